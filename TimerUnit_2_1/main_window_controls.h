#pragma once

#include "TimerUnit_2_1/speech_ranges.h"

#include <QRect>
#include <QRgb>
#include <QVector>

#include <optional>
#include <span>

class QWidget;

// What a control of the main window is made as.
enum class ControlKind {
    Panel,        // a raised one-pixel bevel filled with its colour (the button face without one)
    Lamp,         // a signal lamp; its caption names its colour
    Label,        // a text label
    ProgressBar,  // the bar under the clock
    SmallButton,  // a push button of one letter
    PushButton,   // a push button
    RangeButton,  // a radio button of the range panel
    SpinEdit,     // a number field with arrows
    Rule,         // a one-pixel rectangle
    CheckBox,     // a check box
    WrapCheckBox, // a check box whose caption may take two lines
    BitBtn,       // a large button with a picture and a caption that may wrap
};

// What a control does beyond its kind.
enum ControlFlag : unsigned {
    KeyBound = 1 << 0,    // takes the function keys F1 to F4 when it has the focus
    KeepsSize = 1 << 1,   // moves with the re-layout but keeps its size
    ClickFocus = 1 << 2,  // takes the focus when clicked, never by Tab
    Checked = 1 << 3,     // starts checked
    Hidden = 1 << 4,      // starts hidden
    FillsParent = 1 << 5, // always covers its panel's inside, so the re-layout leaves it alone
    WordWrap = 1 << 6,    // its caption breaks onto further lines
    FitsText = 1 << 7,    // a label as wide as its caption, however long a language makes it
};

// A font of the layout: family and character height in pixels; see layoutFont().
struct LayoutFontSpec {
    const char* family = nullptr; // none: the control keeps its parent's font
    int pixelHeight = 0;
    bool bold = false;
    bool underline = false;
};

// What only some kinds need.
struct ControlDetails {
    std::optional<QRgb> colour{};       // a panel's or a label's background, a lamp's dark colour
    std::optional<QRgb> brightColour{}; // a label's text, a lamp's lit colour
    int maximum = 0;                    // a spin edit's range is 0 to this
    int value = 0;                      // a spin edit's first value
    const char* picture = nullptr;      // a BitBtn's picture resource
    int pictureSize = 0;
    const char* accessibleName = nullptr;
    const char* buddy = nullptr; // the control a label's mnemonic focuses
};

// One control: layout name, kind, the panel it stands on (none: the client area), place and size
// at the design size, caption, font, flags and its place in the Tab order (0: none).
struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* parent;
    QRect place;
    const char* caption;
    LayoutFontSpec font;
    unsigned flags;
    int tabPlace;
    ControlDetails details{};

    bool has(ControlFlag flag) const { return flags & flag; }
};

// The window's own font; the controls without a font of their own show it.
inline constexpr LayoutFontSpec mainWindowFont{"Tahoma", 11};

// The main window's controls in the order they are made, which is also their stacking order.
extern const std::span<const ControlRow> mainWindowControls;

// The manual range's radio button.
inline constexpr const char* manualRangeName = "buttonman";

// Makes the controls on clientArea, of the design's clientWidth, as the table says, in its order;
// returns them in that order. Under a right-to-left language the places are mirrored, save the
// lamps': they light green, yellow, red from left to right, the way the time runs on a clock.
QVector<QWidget*> buildMainWindowControls(QWidget* clientArea, int clientWidth);
