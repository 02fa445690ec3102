"""Firefox ESR driven through its own Marionette protocol, for the lectern page's checks.

Debian 12 packages no geckodriver, the program that turns WebDriver's HTTP into Marionette, so
this module speaks Marionette itself: messages of JSON, each "LENGTH:" and the text, a command
[0, id, name, parameters] answered by [1, id, error, result], the names those of WebDriver
("WebDriver:Navigate"). FirefoxDriver offers the few calls of a Selenium driver that
lectern_browser.py makes, so that the checks drive Firefox as they drive the others.

Firefox runs headless in a profile of its own, asked to pick a free port for Marionette, which it
writes into the profile's MarionetteActivePort; when it ends, the profile goes.
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

FIREFOX = "/usr/bin/firefox-esr"
# WebDriver's name for an element reference in a command's parameters and answers.
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"
# Marionette sets most of the preferences that keep a driven browser from calling home; these are
# the rest. (The checks run it in a network namespace of their own, which has no way out anyway.)
PREFERENCES = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "app.normandy.enabled": False,
    "services.settings.server": "data:,",
}


class MarionetteError(Exception):
    pass


class Element:
    def __init__(self, driver, reference):
        self.driver = driver
        self.reference = reference

    def click(self):
        self.driver.command("WebDriver:ElementClick", {"id": self.reference})


class SwitchTo:
    def __init__(self, driver):
        self.driver = driver

    def window(self, handle):
        self.driver.command("WebDriver:SwitchToWindow", {"handle": handle, "focus": True})

    def new_window(self, kind="window"):
        handle = self.driver.command("WebDriver:NewWindow", {"type": kind})["handle"]
        self.window(handle)


class FirefoxDriver:
    def __init__(self, start_seconds=60):
        self.profile = tempfile.mkdtemp(prefix="lectern-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in PREFERENCES.items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.log = open(os.path.join(self.profile, "firefox.log"), "w")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--marionette", "--no-remote", "--profile", self.profile, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        self.socket = None
        self.buffer = b""
        self.last_id = 0
        try:
            self.socket = socket.create_connection(("127.0.0.1", self.port(start_seconds)), timeout=start_seconds)
            hello = self.receive()
            if hello.get("marionetteProtocol") != 3:
                raise MarionetteError("Marionette protocol %r" % hello)
            self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"pageLoadStrategy": "normal"}}})
        except BaseException:
            self.end()
            raise
        self.switch_to = SwitchTo(self)

    def port(self, seconds):
        path = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise MarionetteError("Firefox ended at start with %d" % self.process.returncode)
            try:
                with open(path) as written:
                    text = written.read().strip()
                if text:
                    return int(text)
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise MarionetteError("Firefox named no Marionette port within %d s" % seconds)

    def receive(self):
        while b":" not in self.buffer:
            self.read_more()
        length, rest = self.buffer.split(b":", 1)
        length = int(length)
        while len(rest) < length:
            self.buffer = rest
            self.read_more()
            rest = self.buffer
        self.buffer = rest[length:]
        return json.loads(rest[:length])

    def read_more(self):
        data = self.socket.recv(65536)
        if not data:
            raise MarionetteError("Firefox closed the Marionette connection")
        self.buffer += data

    def command(self, name, parameters=None):
        self.last_id += 1
        data = json.dumps([0, self.last_id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(data)).encode() + b":" + data)
        while True:
            kind, answer_id, error, result = self.receive()
            if kind == 1 and answer_id == self.last_id:
                if error:
                    raise MarionetteError("%s: %s" % (error.get("error"), error.get("message")))
                return result

    # ---- What lectern_browser.py calls, as Selenium names it ----------------------------------

    @property
    def current_window_handle(self):
        return self.command("WebDriver:GetWindowHandle")["value"]

    def get(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def execute_script(self, script, *args):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})["value"]

    def find_element(self, by, value):
        using = {"id": "css selector"}[by]
        found = self.command("WebDriver:FindElement", {"using": using, "value": "#" + value})["value"]
        return Element(self, found[ELEMENT])

    def set_window_rect(self, x=None, y=None, width=None, height=None):
        self.command("WebDriver:SetWindowRect", {"x": x, "y": y, "width": width, "height": height})

    def save_screenshot(self, path):
        picture = self.command("WebDriver:TakeScreenshot", {"full": False, "hash": False})["value"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(picture))
        return True

    def quit(self):
        asked = False
        try:
            if self.socket:
                self.socket.settimeout(10)
                self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
                asked = True
        except (OSError, MarionetteError, ValueError):
            pass
        finally:
            self.end(10 if asked else 0)

    # Ends Firefox (after `seconds` to end by itself) and removes its profile.
    def end(self, seconds=0):
        if self.socket:
            self.socket.close()
            self.socket = None
        for stop in (None, self.process.terminate, self.process.kill):
            if stop:
                stop()
            try:
                self.process.wait(seconds if stop is None else 5)
                break
            except subprocess.TimeoutExpired:
                pass
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
