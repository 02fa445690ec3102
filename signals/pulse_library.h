#pragma once

#include <pulse/pulseaudio.h>

// The functions of the PulseAudio client library that the cue player calls, each named as in the
// library without its "pa_" prefix.
#define LECTERNLAMP_PULSE_FUNCTIONS(F)                                                                       \
    F(threaded_mainloop_new)                                                                                 \
    F(threaded_mainloop_start)                                                                               \
    F(threaded_mainloop_stop)                                                                                \
    F(threaded_mainloop_free)                                                                                \
    F(threaded_mainloop_lock)                                                                                \
    F(threaded_mainloop_unlock)                                                                              \
    F(threaded_mainloop_get_api)                                                                             \
    F(proplist_new)                                                                                          \
    F(proplist_sets)                                                                                         \
    F(proplist_free)                                                                                         \
    F(context_new_with_proplist)                                                                             \
    F(context_set_state_callback)                                                                            \
    F(context_connect)                                                                                       \
    F(context_disconnect)                                                                                    \
    F(context_get_state)                                                                                     \
    F(context_unref)                                                                                         \
    F(stream_new_with_proplist)                                                                              \
    F(stream_set_write_callback)                                                                             \
    F(stream_connect_playback)                                                                               \
    F(stream_write)                                                                                          \
    F(stream_drain)                                                                                          \
    F(stream_get_state)                                                                                      \
    F(stream_disconnect)                                                                                     \
    F(stream_unref)                                                                                          \
    F(operation_unref)

// The PulseAudio client library (libpulse.so.0), loaded when the first cue is played rather than
// at start-up: a run that never sounds never loads it and the sound-file codecs it brings (about
// 1.5 MB), and a machine without it simply stays silent.
struct PulseLibrary {
#define LECTERNLAMP_PULSE_DECLARE(name) decltype(&pa_##name) name = nullptr;
    LECTERNLAMP_PULSE_FUNCTIONS(LECTERNLAMP_PULSE_DECLARE)
#undef LECTERNLAMP_PULSE_DECLARE

    // The library's functions, loaded at the first call; nullptr where it cannot be loaded whole.
    static const PulseLibrary* load();
};
