"""Drives real browsers through the lectern page's views for the end-to-end checks.

Usage: lectern_browser.py drive       reads one command a line on standard input, its words
                                      separated by tabs, and answers each with one line, "ok ..."
                                      or "fail REASON" (see COMMANDS below)
       lectern_browser.py screensaver serves org.freedesktop.ScreenSaver on the session bus and
                                      prints "inhibit REASON" / "uninhibit" as a browser asks for
                                      the screen to stay on and lets it go

Chromium starts at once; Firefox ESR and WebKitGTK when the command "start" names them. Each page
has a browser window of its own, named by the check, in the engine it was opened in (Chromium
unless "open" names another); every command then reads that page the same way in any engine.
Chromium (Selenium and chromedriver) runs with its windows at (1000, 400) on the X server in
DISPLAY, not headless: there Chromium asks the desktop to keep the screen on, as it asks a phone,
where a headless one never asks. WebKitGTK (Selenium and WebKitWebDriver, with its MiniBrowser)
puts its windows there too; Firefox (firefox_marionette.py) runs headless.
"""
import glob
import json
import os
import signal
import sys
import threading
import time

# What a page shows, read the way a user sees it: computed colours, texts, sizes.
LOOK = """
const body = document.body, view = document.documentElement;
const text = (id) => { const e = document.getElementById(id); return e ? e.textContent : null; };
const box = (id) => { const e = document.getElementById(id);
  if (!e || !e.getClientRects().length) return null;
  const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
const style = (id, what) => { const e = document.getElementById(id);
  return e ? getComputedStyle(e)[what] : null; };
// Where the glyphs of an element's text are drawn (a Range over the text, not the element's box,
// which a line height of 1 makes smaller than its letters).
const ink = (id) => { const e = document.getElementById(id);
  if (!e || !e.textContent || !e.getClientRects().length) return null;
  const range = document.createRange(); range.selectNodeContents(e);
  const r = range.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
// An element's text as a reader sees it: drawn, not hidden or transparent, wholly on the screen;
// otherwise empty.
const seen = (id) => { const e = document.getElementById(id);
  if (!e || !e.getClientRects().length) return '';
  const r = e.getBoundingClientRect(), s = getComputedStyle(e);
  if (s.visibility !== 'visible' || Number(s.opacity) === 0 || r.width < 1 || r.height < 1) return '';
  if (r.left < 0 || r.top < 0 || r.right > window.innerWidth || r.bottom > window.innerHeight) return '';
  return e.innerText.trim(); };
// An element's characters in the order they are drawn from the left, each placed by a Range over
// it alone, spaces left out: what a reader sees, whatever order the text has in the document.
const drawn = (id) => { const e = document.getElementById(id);
  if (!e || !e.textContent || !e.getClientRects().length) return null;
  const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT), glyphs = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    for (let i = 0; i < node.data.length; ++i) {
      if (!node.data[i].trim()) continue;
      const range = document.createRange(); range.setStart(node, i); range.setEnd(node, i + 1);
      const rects = range.getClientRects();
      if (rects.length) glyphs.push([rects[0].left + rects[0].width / 2, node.data[i]]);
    }
  glyphs.sort((a, b) => a[0] - b[0]); return glyphs.map((g) => g[1]).join(''); };
const commands = [...document.querySelectorAll('button[data-command]')];
return {
  link: body.dataset.link, awake: body.dataset.awake || 'none',
  background: getComputedStyle(body).backgroundColor, colour: getComputedStyle(body).color,
  clock: text('clock'), clockBox: box('clock'), clockFont: style('clock', 'fontSize'),
  status: text('status'), statusBox: box('status'), live: text('live'), clockInk: ink('clock'),
  hint: seen('hint'), hintBox: box('hint'),
  clockDrawn: drawn('clock'), rangeDrawn: drawn('range'),
  signalName: text('signal-name'), range: text('range'), startStop: text('start-stop'),
  reset: text('reset'), language: view.lang, direction: view.dir, title: document.title,
  commandsEnabled: commands.length ? commands.every((b) => !b.disabled) : null,
  lamp: style('lamp', 'backgroundColor'), lampBorder: style('lamp', 'borderTopColor'), lampBox: box('lamp'),
  htmlBackground: getComputedStyle(view).backgroundColor,
  viewport: [window.innerWidth, window.innerHeight], bodyBox: (() => { const r = body.getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom]; })(),
  overflow: [view.scrollWidth > window.innerWidth, view.scrollHeight > window.innerHeight],
  overtime: body.hasAttribute('data-overtime'), animation: getComputedStyle(body).animationName,
  lampAnimation: style('lamp', 'animationName'),
  fullscreen: !!document.fullscreenElement, hash: location.hash, secure: window.isSecureContext,
  visible: document.visibilityState, vibrateShown: seen('vibrate') !== '',
  vibrations: window.lecternVibrations || null,
  message: seen('message'), messageText: text('message'), messageBox: box('message'), notice: text('notice'),
  messageElements: (() => { const e = document.getElementById('message');
    return e ? e.getElementsByTagName('*').length : null; })(),
  scripts: document.scripts.length,
};
"""

# Put in place of navigator.vibrate before the page's script runs: it keeps each pattern asked
# for, and whether the page had been tapped by then (without that a phone's browser refuses).
RECORD_VIBRATIONS = """
window.lecternVibrations = [];
navigator.vibrate = (pattern) => {
  window.lecternVibrations.push({ pattern: [].concat(pattern),
                                  tapped: navigator.userActivation.hasBeenActive });
  return true;
};
"""

# Pixel 7 in portrait: CSS pixels, device pixel ratio, a touch screen and a phone's browser.
PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.625, "mobile": True}
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/156.0.0.0 Mobile Safari/537.36")


# WebKitGTK's own small browser, which WebKitWebDriver drives (in the library's folder of the
# machine's architecture).
MINIBROWSER = next(iter(sorted(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser"))), "MiniBrowser")
# Where the windows on the X server go: to the right of and below the program's windows.
WINDOW_RECT = {"x": 1000, "y": 400, "width": 800, "height": 600}


def start_chromium():
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    options = Options()
    for argument in ("--no-sandbox", "--no-first-run", "--window-size=%(width)d,%(height)d" % WINDOW_RECT,
                     "--window-position=%(x)d,%(y)d" % WINDOW_RECT,
                     "--autoplay-policy=user-gesture-required", "--disable-background-timer-throttling",
                     "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def start_webkitgtk():
    from selenium import webdriver
    from selenium.webdriver.webkitgtk.options import Options
    options = Options()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options,
                                 service_log_path=os.devnull)
    driver.set_window_rect(**WINDOW_RECT)
    return driver


def start_firefox():
    from firefox_marionette import FirefoxDriver
    return FirefoxDriver()


ENGINES = {"chromium": start_chromium, "firefox": start_firefox, "webkitgtk": start_webkitgtk}


class Browser:
    def __init__(self):
        self.drivers = {}
        self.spare = {}    # engine -> its first window, not yet given to a page
        self.windows = {}  # page name -> (engine, window handle)
        self.locks = {}    # engine -> held while its driver runs a command (waitall's threads)
        self.start(["chromium"])

    def start(self, engines):
        """Starts the engines not yet running, side by side; returns the seconds each took."""
        engines = [engine for engine in engines if engine not in self.drivers]
        taken, errors = {}, {}

        def start_one(engine):
            began = time.monotonic()
            try:
                driver = ENGINES[engine]()
            except Exception as error:  # reported below, with the engine's name
                errors[engine] = error
                return
            self.drivers[engine] = driver
            self.locks[engine] = threading.Lock()
            self.spare[engine] = driver.current_window_handle
            taken[engine] = round(time.monotonic() - began, 2)
        threads = [threading.Thread(target=start_one, args=(engine,)) for engine in engines]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        if errors:
            raise RuntimeError("; ".join("%s did not start: %s" % (e, str(x).splitlines()[0] if str(x) else
                                                                    type(x).__name__) for e, x in errors.items()))
        return taken

    def quit(self):
        for driver in self.drivers.values():
            try:
                driver.quit()
            except Exception:  # the others are still ended
                pass

    def engine(self, name):
        if name not in self.windows:
            raise KeyError("no page named " + name)
        return self.windows[name][0]

    def window(self, name):
        driver = self.drivers[self.engine(name)]
        driver.switch_to.window(self.windows[name][1])
        return driver

    def look(self, name):
        with self.locks[self.engine(name)]:
            look = self.window(name).execute_script(LOOK)
        look["contrast"] = round(contrast(look["colour"], look["background"]), 2)
        return look

    def wait(self, name, test, seconds):
        """Polls the page's look until test(look) holds; returns the look and the seconds waited."""
        start = time.monotonic()
        while True:
            look = self.look(name)
            if test(look):
                return look, time.monotonic() - start
            if time.monotonic() - start > seconds:
                raise TimeoutError("after %.1f s: %s" % (seconds, json.dumps(look)))
            time.sleep(0.05)

    def wait_all(self, names, test, seconds):
        """Waits for test(look) on every page named, the pages of each engine polled by a thread of
        their own; returns the seconds each page took from the call, as a dict."""
        start = time.monotonic()
        taken, failures = {}, {}

        def follow(pages):
            pages = list(pages)
            while pages:
                for name in list(pages):
                    try:
                        look = self.look(name)
                    except Exception as error:  # reported with the page's name
                        failures[name] = "%s: %s" % (type(error).__name__, error)
                        pages.remove(name)
                        continue
                    if test(look):
                        taken[name] = round(time.monotonic() - start, 2)
                        pages.remove(name)
                    elif time.monotonic() - start > seconds:
                        failures[name] = "after %.1f s: %s" % (seconds, json.dumps(look))
                        pages.remove(name)
                time.sleep(0.05)
        by_engine = {}
        for name in names:
            by_engine.setdefault(self.engine(name), []).append(name)
        threads = [threading.Thread(target=follow, args=(pages,)) for pages in by_engine.values()]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        if failures:
            raise TimeoutError("; ".join("%s %s" % item for item in sorted(failures.items())))
        return taken

    def open(self, name, url, engine="chromium"):
        if engine not in self.drivers:
            raise KeyError("%s is not started" % engine)
        driver = self.drivers[engine]
        with self.locks[engine]:
            if self.spare.get(engine):
                handle = self.spare.pop(engine)
            else:
                driver.switch_to.new_window("window")
                handle = driver.current_window_handle
                if engine == "webkitgtk":
                    driver.set_window_rect(**WINDOW_RECT)
            self.windows[name] = (engine, handle)
            self.window(name).get(url)

    def chromium(self, name):
        if self.engine(name) != "chromium":
            raise ValueError("only Chromium can do that, and %s is in %s" % (name, self.engine(name)))
        return self.window(name)

    def phone(self, name, landscape):
        metrics = dict(PHONE)
        if landscape:
            metrics["width"], metrics["height"] = metrics["height"], metrics["width"]
        driver = self.chromium(name)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": PHONE_AGENT, "platform": "Android"})

    def record_vibrations(self, name):
        """Loads the page again with navigator.vibrate recording its calls (Chromium)."""
        driver = self.chromium(name)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_VIBRATIONS})
        driver.refresh()

    def viewport(self, name, width, height):
        """Gives the page a viewport of width x height CSS pixels at one device pixel each, as a
        streaming tool's browser source of that size does."""
        self.chromium(name).execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        # The page lays itself out again on the resize.
        return self.wait(name, lambda look: look["viewport"] == [width, height], 5)[0]

    def problems(self):
        """What Chromium logged as errors on its pages (a refused script or style among them),
        leaving out failed loads the checks cause on purpose."""
        found = []
        for entry in self.drivers["chromium"].get_log("browser"):
            message = entry.get("message", "")
            if entry.get("level") == "SEVERE" and "Content Security Policy" in message:
                found.append(message)
            elif entry.get("level") == "SEVERE" and entry.get("source") == "javascript":
                found.append(message)
        return found


def contrast(first, second):
    """The WCAG contrast ratio of two CSS colours "rgb(R, G, B)"."""
    def luminance(css):
        channels = [int(float(c)) / 255 for c in css[css.index("(") + 1:css.index(")")].split(",")[:3]]
        linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def inside(look, keys):
    """Whether each box of the look named lies whole within the viewport."""
    width, height = look["viewport"]
    return all(look[key] is not None and look[key][0] >= 0 and look[key][1] >= 0 and
               look[key][2] <= width and look[key][3] <= height for key in keys)


def fits(look):
    """Whether the clock (or, with no link, what the page says instead, its hint too) lies whole
    on the screen and the page covers the screen without scrolling."""
    width, height = look["viewport"]
    boxes = ["clockBox"] if look["clock"] else ["statusBox"] + (["hintBox"] if look["hint"] else [])
    page = look["bodyBox"]
    return (inside(look, boxes) and
            page[0] <= 0 and page[1] <= 0 and page[2] >= width and page[3] >= height and
            not any(look["overflow"]))


def shown(value):
    """A value of the look as the check reads it: a text as it is, anything else as JSON."""
    return value if isinstance(value, str) else json.dumps(value)


def key_is(key, value):
    def test(look):
        return shown(look.get(key)) == value
    return test


COMMANDS = """
start ENGINE...               starts firefox and/or webkitgtk beside Chromium, side by side; prints
                              the seconds each took, as JSON
open NAME URL [ENGINE]        opens URL in a new window called NAME of ENGINE (chromium, firefox,
                              webkitgtk; Chromium unless named)
look NAME                     prints what the page shows, as JSON
get NAME KEY                  prints one thing of the look (a text as it is)
wait NAME KEY VALUE SECONDS [KEY2 VALUE2]  waits until the look's KEY reads VALUE; prints the
                              seconds waited; fails at once if KEY2 ever reads VALUE2 meanwhile
waitnot NAME KEY VALUE SECONDS  waits until the look's KEY no longer reads VALUE
waitall KEY VALUE SECONDS NAME...  waits until the look's KEY reads VALUE on every page named,
                              each engine's pages watched at once; prints the seconds each took
                              from the command, as JSON
click NAME ID                 clicks the element with that id as a user does
type NAME ID TEXT             types TEXT into the field with that id (emptied first) as a user does
phone NAME portrait|landscape emulates a Pixel 7 held that way, touch screen and all (Chromium);
                              prints the look and whether the page and its clock (or what it says
                              instead) fit the screen, once it does or after 5 s
vibrations NAME               loads the page again with navigator.vibrate recording the patterns
                              asked for into the look's "vibrations" (Chromium)
viewport NAME WIDTH HEIGHT    gives the page a viewport of that size at one device pixel to the CSS
                              pixel (Chromium), as a streaming tool's browser source does
inside NAME KEY...            prints the look and whether its boxes KEY... lie within the viewport,
                              once they do or after 5 s
screenshot NAME FILE          saves what the window shows as PNG
problems                      prints the errors Chromium's pages logged (refused scripts or styles)
"""


def run(browser, words):
    command, args = words[0], words[1:]
    if command == "start":
        return json.dumps(browser.start(args))
    if command == "open":
        browser.open(*args[:3])
        return ""
    if command == "look":
        return json.dumps(browser.look(args[0]))
    if command == "get":
        return shown(browser.look(args[0])[args[1]])
    if command in ("wait", "waitnot"):
        name, key, value, seconds = args[:4]
        test = key_is(key, value)
        never = key_is(*args[4:6]) if len(args) >= 6 else (lambda look: False)

        def done(look):
            if never(look):
                raise AssertionError("%s read %s: %s" % (args[4], args[5], json.dumps(look)))
            return test(look) if command == "wait" else not test(look)
        _, waited = browser.wait(name, done, float(seconds))
        return "%.2f" % waited
    if command == "waitall":
        key, value, seconds = args[:3]
        return json.dumps(browser.wait_all(args[3:], key_is(key, value), float(seconds)))
    if command == "click":
        with browser.locks[browser.engine(args[0])]:
            browser.window(args[0]).find_element("id", args[1]).click()
        return ""
    if command == "type":
        with browser.locks[browser.engine(args[0])]:
            field = browser.window(args[0]).find_element("id", args[1])
            field.clear()
            field.send_keys(args[2] if len(args) > 2 else "")
        return ""
    if command == "phone":
        browser.phone(args[0], args[1] == "landscape")
        size = [PHONE["width"], PHONE["height"]]
        if args[1] == "landscape":
            size.reverse()
        # The page lays itself out again at the resize event, which comes after the new size.
        try:
            look, _ = browser.wait(args[0], lambda look: look["viewport"] == size and fits(look), 5)
        except TimeoutError:
            look = browser.look(args[0])
        return json.dumps({"fits": fits(look), "look": look})
    if command == "vibrations":
        browser.record_vibrations(args[0])
        return ""
    if command == "viewport":
        browser.viewport(args[0], int(args[1]), int(args[2]))
        return ""
    if command == "inside":
        try:
            look, _ = browser.wait(args[0], lambda look: inside(look, args[1:]), 5)
        except TimeoutError:
            look = browser.look(args[0])
        return json.dumps({"inside": inside(look, args[1:]), "look": look})
    if command == "screenshot":
        with browser.locks[browser.engine(args[0])]:
            browser.window(args[0]).save_screenshot(args[1])
        return ""
    if command == "problems":
        return json.dumps(browser.problems())
    raise ValueError("unknown command " + command)


def drive():
    # Ended by its PID, it still closes the browsers it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    browser = Browser()
    print("ok ready", flush=True)
    try:
        for line in sys.stdin:
            words = line.rstrip("\n").split("\t")
            if not words[0]:
                continue
            if words[0] == "quit":
                break
            try:
                print(("ok " + run(browser, words)).rstrip(), flush=True)
            except Exception as error:  # the check reads the reason and fails
                print("fail %s: %s" % (type(error).__name__, str(error).splitlines()[0] if str(error) else ""),
                      flush=True)
    finally:
        browser.quit()


def screensaver():
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()

    class ScreenSaver(dbus.service.Object):
        cookies = 0

        @dbus.service.method("org.freedesktop.ScreenSaver", in_signature="ss", out_signature="u")
        def Inhibit(self, application, reason):
            ScreenSaver.cookies += 1
            print("inhibit", reason, flush=True)
            return ScreenSaver.cookies

        @dbus.service.method("org.freedesktop.ScreenSaver", in_signature="u")
        def UnInhibit(self, cookie):
            print("uninhibit", flush=True)

    name = dbus.service.BusName("org.freedesktop.ScreenSaver", bus)
    objects = [ScreenSaver(bus, path) for path in ("/org/freedesktop/ScreenSaver", "/ScreenSaver")]
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, objects


if __name__ == "__main__":
    {"drive": drive, "screensaver": screensaver}[sys.argv[1]]()
