"""Drives Chromium through the lectern page's views for the end-to-end checks.

Usage: lectern_browser.py drive       reads one command a line on standard input, its words
                                      separated by tabs, and answers each with one line, "ok ..."
                                      or "fail REASON" (see COMMANDS below)
       lectern_browser.py screensaver serves org.freedesktop.ScreenSaver on the session bus and
                                      prints "inhibit REASON" / "uninhibit" as a browser asks for
                                      the screen to stay on and lets it go

The browser runs with its windows at (1000, 400) on the X server in DISPLAY, not headless: there
Chromium asks the desktop to keep the screen on, as it asks a phone, where a headless one never
asks. Each page has a browser window of its own, named by the check.
"""
import json
import signal
import sys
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
const commands = [...document.querySelectorAll('button[data-command]')];
return {
  link: body.dataset.link, awake: body.dataset.awake || 'none',
  background: getComputedStyle(body).backgroundColor, colour: getComputedStyle(body).color,
  clock: text('clock'), clockBox: box('clock'), clockFont: style('clock', 'fontSize'),
  status: text('status'), statusBox: box('status'), live: text('live'),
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
  visible: document.visibilityState,
};
"""

# Pixel 7 in portrait: CSS pixels, device pixel ratio, a touch screen and a phone's browser.
PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.625, "mobile": True}
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/156.0.0.0 Mobile Safari/537.36")


class Browser:
    def __init__(self):
        from selenium import webdriver
        from selenium.webdriver.chrome.options import Options
        from selenium.webdriver.chrome.service import Service
        options = Options()
        for argument in ("--no-sandbox", "--no-first-run", "--window-size=800,600",
                         "--window-position=1000,400",
                         "--autoplay-policy=user-gesture-required", "--disable-background-timer-throttling",
                         "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.windows = {}
        self.spare = self.driver.current_window_handle

    def window(self, name):
        if name not in self.windows:
            raise KeyError("no page named " + name)
        self.driver.switch_to.window(self.windows[name])
        return self.driver

    def look(self, name):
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

    def open(self, name, url):
        if self.spare:
            self.windows[name], self.spare = self.spare, None
        else:
            self.driver.switch_to.new_window("window")
            self.windows[name] = self.driver.current_window_handle
        self.window(name).get(url)

    def phone(self, name, landscape):
        metrics = dict(PHONE)
        if landscape:
            metrics["width"], metrics["height"] = metrics["height"], metrics["width"]
        driver = self.window(name)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": PHONE_AGENT, "platform": "Android"})

    def problems(self):
        """What the browser logged as errors on the pages (a refused script or style among them),
        leaving out failed loads the checks cause on purpose."""
        found = []
        for entry in self.driver.get_log("browser"):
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


def fits(look):
    """Whether the clock (or, with no link, what the page says instead) lies whole on the screen
    and the page covers the screen without scrolling."""
    width, height = look["viewport"]
    left, top, right, bottom = look["clockBox"] if look["clock"] else look["statusBox"]
    page = look["bodyBox"]
    return (left >= 0 and top >= 0 and right <= width and bottom <= height and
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
open NAME URL                 opens URL in a new browser window called NAME
look NAME                     prints what the page shows, as JSON
get NAME KEY                  prints one thing of the look (a text as it is)
wait NAME KEY VALUE SECONDS [KEY2 VALUE2]  waits until the look's KEY reads VALUE; prints the
                              seconds waited; fails at once if KEY2 ever reads VALUE2 meanwhile
waitnot NAME KEY VALUE SECONDS  waits until the look's KEY no longer reads VALUE
click NAME ID                 clicks the element with that id as a user does
phone NAME portrait|landscape emulates a Pixel 7 held that way, touch screen and all; prints the look
                              and whether the page and its clock (or what it says instead) fit the
                              screen
screenshot NAME FILE          saves what the window shows as PNG
problems                      prints the errors the pages logged (refused scripts or styles)
"""


def run(browser, words):
    command, args = words[0], words[1:]
    if command == "open":
        browser.open(args[0], args[1])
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
    if command == "click":
        browser.window(args[0]).find_element("id", args[1]).click()
        return ""
    if command == "phone":
        browser.phone(args[0], args[1] == "landscape")
        size = [PHONE["width"], PHONE["height"]]
        if args[1] == "landscape":
            size.reverse()
        # The page lays itself out again on the resize.
        look, _ = browser.wait(args[0], lambda look: look["viewport"] == size, 5)
        return json.dumps({"fits": fits(look), "look": look})
    if command == "screenshot":
        browser.window(args[0]).save_screenshot(args[1])
        return ""
    if command == "problems":
        return json.dumps(browser.problems())
    raise ValueError("unknown command " + command)


def drive():
    # Ended by its PID, it still closes the browser it started.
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
        browser.driver.quit()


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
