#pragma once

#include <QByteArray>

#include <array>
#include <optional>

// Switches Qt's own high-dpi scaling off for this program alone. Qt reads its scale settings from
// the environment once, as the application object is made (screens that come later are scaled by
// what it read then), so the settings go into the environment just before and the user's own are
// put back right after: the programs this one starts (the browser the links open) get the user's.
class QtScalingOff {
public:
    // Notes the user's values and sets the program's: no scaling by the platform, no global and no
    // per-screen scale factor.
    QtScalingOff();
    // Puts each value back exactly as it was, set (even to nothing) or unset.
    void restoreUserSettings();
    ~QtScalingOff() { restoreUserSettings(); }

    QtScalingOff(const QtScalingOff&) = delete;
    QtScalingOff& operator=(const QtScalingOff&) = delete;

    // The variables Qt 6 reads for its scaling, and what the program sets each to (none: unset).
    struct Setting {
        const char* name;
        const char* programValue;
    };
    static const std::array<Setting, 3> settings;

private:
    std::array<std::optional<QByteArray>, 3> m_user;
    bool m_restored = false;
};
