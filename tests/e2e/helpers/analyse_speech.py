#!/usr/bin/env python3
"""Finds speech after a moment of a recording of the sound server (raw signed 16-bit mono at
48 kHz), apart from the program's cues.

The cues are steady tones of 1 and 2 kHz and a horn; a voice has most of its energy between about
100 and 700 Hz. A moving average over 48 samples (1 ms) has its zeros at 1, 2, 3 … kHz, so it
takes the tones away whole and passes the voice: what remains is measured in 10 ms blocks.

    analyse_speech.py RECORDING ORIGIN AT_MS [SPAN_MS]

ORIGIN is record_sink.py's file of the first sample's monotonic time. Prints, for the SPAN_MS
(default 1000) after monotonic time AT_MS, "loudest=RMS onset_ms=MS": the loudest block's level
after the filter, held for 30 ms (the least of three blocks in a row), and the first block, in ms
after AT_MS, that begins 30 ms at least half as loud.
"""
import array
import math
import sys

RATE = 48000
BLOCK = RATE // 100
AVERAGE = RATE // 1000
SUSTAINED = 3  # blocks


def main():
    path, origin_path, at_ms = sys.argv[1], sys.argv[2], float(sys.argv[3])
    span_ms = float(sys.argv[4]) if len(sys.argv) > 4 else 1000.0
    with open(origin_path) as f:
        origin_ms = float(f.read().split()[0])
    samples = array.array("h")
    with open(path, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    first = int((at_ms - origin_ms) * RATE / 1000)
    last = min(len(samples), first + int(span_ms * RATE / 1000))
    if first < AVERAGE or last <= first:
        sys.exit("the recording does not hold that moment")
    # Running sum over the last AVERAGE samples.
    window = sum(samples[first - AVERAGE:first])
    levels = []
    energy = 0.0
    for i in range(first, last):
        window += samples[i] - samples[i - AVERAGE]
        value = window / AVERAGE
        energy += value * value
        if (i - first + 1) % BLOCK == 0:
            levels.append(math.sqrt(energy / BLOCK))
            energy = 0.0
    # A cue's end is a click of one block; a voice sounds on for many.
    sustained = [min(levels[i:i + SUSTAINED]) for i in range(len(levels) - SUSTAINED + 1)]
    loudest = max(sustained) if sustained else 0.0
    onset = next(i for i, level in enumerate(sustained) if level >= loudest / 2) * 10 if sustained else -1
    if "-v" in sys.argv: print(" ".join("%d" % l for l in levels), file=sys.stderr)
    print("loudest=%.1f onset_ms=%d" % (loudest, onset))


if __name__ == "__main__":
    main()
