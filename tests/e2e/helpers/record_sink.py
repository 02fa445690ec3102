#!/usr/bin/env python3
"""Records the null sink's monitor into a raw file (signed 16-bit mono at 48 kHz) and notes when
its first sample was taken, on the monotonic clock that the program's trace uses.

    record_sink.py RECORDING ORIGIN

ORIGIN receives one number, rewritten as it improves: the monotonic time in milliseconds of the
recording's first sample. Each block that arrives was taken no later than it arrives, so the first
sample was taken no later than (arrival - samples so far / rate); the least of these over all
blocks is the estimate, late by at most the shortest delivery delay (a few milliseconds with the
20 ms latency asked for). Ends when the recorder does (when the sound server goes away) or on
SIGTERM.
"""
import os
import signal
import subprocess
import sys
import time

RATE = 48000


def main():
    recording, origin_path = sys.argv[1], sys.argv[2]
    recorder = subprocess.Popen(
        ["parec", "-d", "nullsink.monitor", "--latency-msec=20", "--raw", "--format=s16le",
         "--rate=%d" % RATE, "--channels=1"],
        stdout=subprocess.PIPE)
    signal.signal(signal.SIGTERM, lambda *_: (recorder.terminate(), sys.exit(0)))
    taken = 0
    origin = None
    with open(recording, "wb", buffering=0) as out:
        while True:
            block = os.read(recorder.stdout.fileno(), 4096)
            arrived_ms = time.monotonic() * 1000.0
            if not block:
                break
            out.write(block)
            taken += len(block) // 2
            estimate = arrived_ms - taken * 1000.0 / RATE
            if origin is None or estimate < origin:
                origin = estimate
                with open(origin_path + ".new", "w") as f:
                    f.write("%.1f\n" % origin)
                os.replace(origin_path + ".new", origin_path)
    recorder.wait()


if __name__ == "__main__":
    main()
