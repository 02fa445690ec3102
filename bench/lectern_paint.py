"""Times the lectern page in a real browser: from each tick of the program to the browser's frame
that shows it.

Usage: lectern_paint.py record --url URL --out FILE --ready FILE --stop FILE [--timeout S]
           Opens URL (the view page) in headless Chromium with a measuring script added to every
           document before the page's own, which notes for each state message its arrival and the
           first animation frame after it (the page has applied the message by then), both on the
           browser's clock (performance.timeOrigin + performance.now()). Measures the offset of that
           clock from CLOCK_MONOTONIC, touches the ready file once the page has its first state,
           and writes what it noted to FILE once the stop file appears.
       lectern_paint.py latencies FILE TRACE
           Joins those notes with the program's timing trace ("<monotonic ms> clock mm : ss" and
           "<monotonic ms> Green lamp lit"): prints "tick clock=... ms=..." for each clock text
           shown after the last Start and "colour signal=... ms=..." for each lamp that lit.
"""
import argparse
import os
import shutil
import signal
import sys
import tempfile
import time

# Added before the page's script runs: every WebSocket the page makes notes its state messages.
# Its listener is the socket's first, so the frame asked for here is the first after the page's
# own handler has applied the message.
PROBE = r"""
(() => {
  const records = [];
  const Native = window.WebSocket;
  const now = () => performance.timeOrigin + performance.now();
  function Probed(url, protocols) {
    const ws = protocols === undefined ? new Native(url) : new Native(url, protocols);
    ws.addEventListener('message', (event) => {
      const arrived = now();
      let message;
      try { message = JSON.parse(event.data); } catch (e) { return; }
      if (!message || message.type !== 'state') return;
      requestAnimationFrame(() => {
        const frame = now();
        const record = {
          arrived, frame, clock: message.clock, signal: message.signal, colour: message.colour,
          running: message.running, textShown: document.body.innerText.includes(message.clock),
          background: getComputedStyle(document.body).backgroundColor,
        };
        // A task after the frame's callbacks runs once the frame has been painted.
        setTimeout(() => { record.afterPaint = now(); records.push(record); }, 0);
      });
    });
    return ws;
  }
  Probed.prototype = Native.prototype;
  Object.assign(Probed, { CONNECTING: 0, OPEN: 1, CLOSING: 2, CLOSED: 3 });
  window.WebSocket = Probed;
  window.__lecternProbe = { take: () => records.splice(0), count: () => records.length };
})();
"""


def monotonic_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1000.0


def browser_offset(driver, samples=40):
    """Browser epoch ms less CLOCK_MONOTONIC ms: the tightest of `samples` brackets of a script
    that reads the browser's clock; returns (offset, bracket width)."""
    best = None
    for _ in range(samples):
        before = monotonic_ms()
        browser = driver.execute_script("return performance.timeOrigin + performance.now()")
        after = monotonic_ms()
        if best is None or after - before < best[1]:
            best = (browser - (before + after) / 2, after - before)
    return best


def system_offset(samples=200):
    """CLOCK_REALTIME ms less CLOCK_MONOTONIC ms, read by the tightest bracket."""
    best = None
    for _ in range(samples):
        before = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        real = time.clock_gettime_ns(time.CLOCK_REALTIME)
        after = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        if best is None or after - before < best[1]:
            best = (real - (before + after) / 2, after - before)
    return best[0] / 1e6


def rgb(hex_colour):
    value = hex_colour.lstrip("#")
    return "rgb(%d, %d, %d)" % (int(value[0:2], 16), int(value[2:4], 16), int(value[4:6], 16))


def record(args):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    # A profile of its own for each run, so that no earlier browser's lock is in the way.
    profile = tempfile.mkdtemp(prefix="lectern-paint-")
    # Ended by its PID (a failed run's clean-up), it still closes the browser and its driver,
    # which would otherwise outlive it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("lectern_paint: ended"))
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--window-size=412,915", "--no-first-run",
                 "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                 "--disable-backgrounding-occluded-windows",
                 "--user-data-dir=" + profile):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        driver.get(args.url)
        deadline = time.monotonic() + 30
        while driver.execute_script("return window.__lecternProbe ? window.__lecternProbe.count() : 0") < 1:
            if time.monotonic() > deadline:
                sys.exit("lectern_paint: the page had no state within 30 s")
            time.sleep(0.1)
        start_offset, start_width = browser_offset(driver)
        system_start = system_offset()
        with open(args.ready, "w") as ready:
            ready.write("offset_ms=%.3f\n" % start_offset)
        # Nothing is asked of the browser while the clock runs: the notes wait in the page.
        deadline = time.monotonic() + args.timeout
        while not os.path.exists(args.stop) and time.monotonic() < deadline:
            time.sleep(0.2)
        records = driver.execute_script("return window.__lecternProbe.take()")
        end_offset, end_width = browser_offset(driver)
        system_end = system_offset()
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    # The browser's clock is taken as running at the offset's mean over the run.
    offset = (start_offset + end_offset) / 2
    with open(args.out, "w") as out:
        out.write("offset start_ms=%.3f end_ms=%.3f bracket_ms=%.3f,%.3f system_start_ms=%.3f system_end_ms=%.3f\n"
                  % (start_offset, end_offset, start_width, end_width, system_start, system_end))
        for r in records:
            out.write("state arrived_ms=%.3f frame_ms=%.3f after_paint_ms=%.3f clock=%s signal=%s running=%d "
                      "text_shown=%d colour_shown=%d\n"
                      % (r["arrived"] - offset, r["frame"] - offset, r["afterPaint"] - offset,
                         r["clock"].replace(" ", ""), r["signal"], 1 if r["running"] else 0,
                         1 if r["textShown"] else 0, 1 if r["background"] == rgb(r["colour"]) else 0))


def fields(line):
    return dict(part.split("=", 1) for part in line.split()[1:] if "=" in part)


def latencies(args):
    ticks, lamps, start = {}, [], None
    with open(args.trace) as trace:
        for line in trace:
            parts = line.split()
            if len(parts) < 2:
                continue
            at = float(parts[0])
            if parts[1] == "start":
                start, ticks, lamps = at, {}, []
            elif start is not None and parts[1] == "clock":
                ticks.setdefault("".join(parts[2:]), at)
            elif start is not None and parts[-2:] == ["lamp", "lit"] and len(parts) == 4:
                lamps.append((parts[1].lower(), at))
    if start is None:
        sys.exit("lectern_paint: the trace has no Start")
    shown_lamps = set()
    with open(args.records) as records:
        for line in records:
            if not line.startswith("state "):
                continue
            r = fields(line)
            frame = float(r["frame_ms"])
            if r["running"] != "1" or frame < start:
                continue
            tick = ticks.get(r["clock"])
            if tick is not None and frame >= tick:
                print("tick clock=%s ms=%.1f arrived_ms=%.1f after_paint_ms=%.1f text_shown=%s"
                      % (r["clock"], frame - tick, float(r["arrived_ms"]) - tick,
                         float(r["after_paint_ms"]) - tick, r["text_shown"]))
            for signal, lit in lamps:
                if signal == r["signal"] and signal not in shown_lamps and frame >= lit:
                    shown_lamps.add(signal)
                    print("colour signal=%s ms=%.1f after_paint_ms=%.1f colour_shown=%s"
                          % (signal, frame - lit, float(r["after_paint_ms"]) - lit, r["colour_shown"]))


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    rec = commands.add_parser("record")
    rec.add_argument("--url", required=True)
    rec.add_argument("--out", required=True)
    rec.add_argument("--ready", required=True)
    rec.add_argument("--stop", required=True)
    rec.add_argument("--timeout", type=float, default=600)
    lat = commands.add_parser("latencies")
    lat.add_argument("records")
    lat.add_argument("trace")
    args = parser.parse_args()
    record(args) if args.command == "record" else latencies(args)


if __name__ == "__main__":
    main()
