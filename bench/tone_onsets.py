#!/usr/bin/env python3
"""Finds when the green cue's 1 kHz tone began after each of several moments of a recording of
the null sink (raw signed 16-bit mono at 48 kHz, made by tests/e2e/helpers/record_sink.py), apart from
any voice sounding with it: the tone counts as begun at the first 2 ms block (two whole periods)
whose 1 kHz amplitude reaches a quarter of the cue's steady amplitude. A voice has little of its
energy in two periods of exactly 1 kHz.

    tone_onsets.py RECORDING ORIGIN MS...

Prints, for each MS (monotonic ms, as the program's trace has it), "latency_ms=<onset less MS>
tone=<the tone's largest amplitude in the 500 ms after MS>", latency_ms=nan where no tone began.
"""
import array
import math
import sys

RATE = 48000
BLOCK = RATE // 500  # 2 ms, two periods of 1 kHz
STEADY = 0.25 * 127 * 256  # a quarter of a full-scale 8-bit cue's amplitude, in 16-bit steps


def amplitude(samples, first):
    c = s = 0.0
    for i in range(BLOCK):
        x = samples[first + i]
        phase = 2.0 * math.pi * 1000.0 * i / RATE
        c += x * math.cos(phase)
        s += x * math.sin(phase)
    return 2.0 * math.hypot(c, s) / BLOCK


def main():
    path, origin_path = sys.argv[1], sys.argv[2]
    with open(origin_path) as f:
        origin_ms = float(f.read().split()[0])
    samples = array.array("h")
    with open(path, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    for moment in sys.argv[3:]:
        at = float(moment)
        first = max(0, int((at - 1 - origin_ms) * RATE / 1000))
        end = min(len(samples) - BLOCK, first + RATE // 2)
        onset = None
        loudest = 0.0
        for start in range(first, end, BLOCK // 4):
            level = amplitude(samples, start)
            loudest = max(loudest, level)
            if onset is None and level >= STEADY:
                onset = origin_ms + start * 1000.0 / RATE
        print("latency_ms=%s tone=%.0f" % ("nan" if onset is None else "%.2f" % (onset - at), loudest))


if __name__ == "__main__":
    main()
