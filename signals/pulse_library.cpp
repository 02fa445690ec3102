/*
 * Loads the PulseAudio client library and looks up its functions by name, all or nothing. The
 * first call's result is kept for the whole run, failure included, so a later call does not try
 * again.
 */
#include "signals/pulse_library.h"

#include <QLibrary>
#include <optional>

const PulseLibrary* PulseLibrary::load() {
    static const std::optional<PulseLibrary> library = []() -> std::optional<PulseLibrary> {
        QLibrary file(QStringLiteral("pulse"), 0); // stays loaded: QLibrary unloads only when asked
        if (!file.load())
            return std::nullopt;
        PulseLibrary functions;
        bool whole = true;
// decltype takes each pointer's type from the header without linking to the library; one missing
// symbol makes whole false.
#define LECTERNLAMP_PULSE_RESOLVE(name)                                                                      \
    functions.name = reinterpret_cast<decltype(&pa_##name)>(file.resolve("pa_" #name));                      \
    whole = whole && functions.name;
        LECTERNLAMP_PULSE_FUNCTIONS(LECTERNLAMP_PULSE_RESOLVE)
#undef LECTERNLAMP_PULSE_RESOLVE
        if (!whole)
            return std::nullopt;
        return functions;
    }();
    return library ? &*library : nullptr;
}
