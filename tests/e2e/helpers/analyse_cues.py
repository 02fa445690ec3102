#!/usr/bin/env python3
"""Finds the cues in a recording of the sound server (raw signed 16-bit mono at 48 kHz).

Prints one line for each stretch of one sound: its start and end in seconds from the beginning of
the recording, what it is ("1k" or "2k" for a steady tone of that pitch, "horn" for a buzz whose
fundamental lies between 50 and 80 Hz, "other" for anything else) and its fundamental in Hz.
Sounds that follow each other with no silence between (a cue cut off by the next) are told apart
by their pitch, to the nearest 10 ms. Plain python3, no numpy.

    analyse_cues.py RECORDING                  the sounds, times from the recording's start
    analyse_cues.py RECORDING ORIGIN           times in seconds of the monotonic clock, ORIGIN
                                               being record_sink.py's file of the first sample's time
    analyse_cues.py --ended N RECORDING        succeeds once N sounds have ended in the recording
                                               and it goes on silent for a tenth of a second after
"""
import array
import math
import sys

RATE = 48000
BLOCK = RATE // 100  # 10 ms
SILENT = 64  # sample level below which the recording counts as silent
LONGEST_PAUSE = RATE // 50  # quieter stretches shorter than 20 ms belong to the sound


def load(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def sounding_runs(samples):
    """(first, end) sample ranges where something sounds."""
    runs = []
    for i, x in enumerate(samples):
        if abs(x) < SILENT:
            continue
        if runs and i - runs[-1][1] <= LONGEST_PAUSE:
            runs[-1][1] = i + 1
        else:
            runs.append([i, i + 1])
    return runs


def tone_share(block, hz):
    """Share of the block's energy in the sine of frequency hz."""
    c = s = energy = 0.0
    step = 2.0 * math.pi * hz / RATE
    for i, x in enumerate(block):
        c += x * math.cos(step * i)
        s += x * math.sin(step * i)
        energy += x * x
    if energy == 0.0:
        return 0.0
    amplitude = 2.0 * math.hypot(c, s) / len(block)
    return amplitude * amplitude / 2.0 / (energy / len(block))


def block_label(block):
    for name, hz in (("1k", 1000.0), ("2k", 2000.0)):
        if tone_share(block, hz) > 0.8:
            return name
    return "sound"


def crossings_pitch(part):
    crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
    return crossings / 2.0 / (len(part) / RATE)


def fundamental(part):
    """Fundamental between 40 and 120 Hz from self-similarity over the first 0.3 s, on an 8-fold
    decimated copy. The range spans less than two octaves, so twice the period cannot win."""
    head = part[: int(0.3 * RATE)]
    low = [sum(head[i : i + 8]) / 8.0 for i in range(0, len(head) - 8, 8)]
    rate = RATE / 8
    best, best_score = 1, -1.0
    for lag in range(int(rate / 120), min(int(rate / 40), len(low) // 2)):
        a, b = low[: len(low) - lag], low[lag:]
        score = sum(x * y for x, y in zip(a, b)) / math.sqrt((sum(x * x for x in a) * sum(y * y for y in b)) or 1.0)
        if score > best_score:
            best, best_score = lag, score
    return rate / best


def segments(samples, first, end):
    """[label, first, end] pieces of one sounding run, split where its pitch changes."""
    groups = []
    for at in range(first, end, BLOCK):
        # A last block of a few samples is too short to tell a pitch: it ends the sound before it.
        if groups and end - at < BLOCK:
            groups[-1][2] = end
            break
        label = block_label(samples[at : min(at + BLOCK, end)])
        if groups and groups[-1][0] == label:
            groups[-1][2] = min(at + BLOCK, end)
        else:
            groups.append([label, at, min(at + BLOCK, end)])
    # A single unclear block at either end of a tone is the tone starting or stopping part-way.
    if len(groups) > 1 and groups[0][0] == "sound" and groups[0][2] - groups[0][1] <= BLOCK:
        groups[1][1] = groups[0][1]
        del groups[0]
    if len(groups) > 1 and groups[-1][0] == "sound" and groups[-1][2] - groups[-1][1] <= BLOCK:
        groups[-2][2] = groups[-1][2]
        del groups[-1]
    return groups


def sounds(samples):
    """(start, end, label, fundamental) of each sound, times in seconds from the start."""
    found = []
    for first, end in sounding_runs(samples):
        for label, start, stop in segments(samples, first, end):
            part = samples[start:stop]
            if label == "sound":
                hz = fundamental(part)
                label = "horn" if 50.0 <= hz <= 80.0 else "other"
            else:
                hz = crossings_pitch(part)
            found.append((start / RATE, stop / RATE, label, hz))
    return found


def ended(count, samples):
    """Whether count sounds have ended and the recording goes on silent for 0.1 s after the last."""
    runs = sounding_runs(samples)
    return len(runs) >= count and len(samples) - runs[count - 1][1] >= RATE // 10


def main():
    if sys.argv[1] == "--ended":
        sys.exit(0 if ended(int(sys.argv[2]), load(sys.argv[3])) else 1)
    origin = 0.0
    if len(sys.argv) > 2:
        with open(sys.argv[2]) as f:
            origin = float(f.read()) / 1000.0
    for start, stop, label, hz in sounds(load(sys.argv[1])):
        print("%.3f %.3f %s %.1f" % (origin + start, origin + stop, label, hz))


if __name__ == "__main__":
    main()
