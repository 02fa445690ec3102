"""Whether the lectern page's views fit a narrow browser in every language.

Usage: lectern_page_fit.py WEB_FOLDER TRANSLATIONS_FOLDER WIDTH...

Each translation file's page words go into the view, control and overlay pages as the program's
server gives them (the language and direction on <html>, the words as the "texts" data block),
served from loopback; headless Chromium opens each page at each width and fills in what the
timer's state would show, the longest words of each kind. A page fits when the document has no
horizontal scroll and every button and the control page's header hold their text: no box wider
inside than out or past the screen's edge, every rendered line of its text within the box, and
no word of a button broken across two lines. Prints one line a page and
width with the document's scroll width, and one line a fault; exits 1 on any fault.
"""
import functools
import http.server
import json
import os
import re
import sys
import threading
import xml.etree.ElementTree as ET

# What the state would show, in place of the server's messages: the widest of each kind.
FILL = """
const [texts, range] = arguments;
const set = (id, text) => { const e = document.getElementById(id); if (e) e.textContent = text; };
const widest = (...keys) => keys.map((k) => texts[k] || '').sort((a, b) => b.length - a.length)[0];
set('clock', '120:00');
set('range', range);
set('signal-name', widest('green', 'yellow', 'red'));
set('start-stop', widest('start', 'stop'));
set('status', widest('lost', 'expired', 'rate', 'refused', 'noSignal'));
set('hint', texts.changedNetwork || '');
window.dispatchEvent(new Event('resize'));
"""

# What a reader sees cut off: rendered positions, read after the fill above.
MEASURE = """
const faults = [];
const root = document.scrollingElement;
// The screen's width: a phone's browser widens its layout to a page that overflows, so not innerWidth.
const screen = root.clientWidth;
if (root.scrollWidth > root.clientWidth)
  faults.push(`the page scrolls sideways: ${root.scrollWidth} > ${root.clientWidth}`);
const boxes = [...document.querySelectorAll('button, header, .status, .hint, .signal-name')];
for (const e of boxes) {
  if (!e.getClientRects().length || !e.textContent.trim()) continue;
  const name = e.id || e.tagName.toLowerCase();
  if (e.scrollWidth > e.clientWidth)
    faults.push(`${name} is wider inside than out: ${e.scrollWidth} > ${e.clientWidth}`);
  const box = e.getBoundingClientRect();
  if (box.left < -0.5 || box.right > screen + 0.5)
    faults.push(`${name} is cut by the screen's edge: ${Math.round(box.left)}..${Math.round(box.right)} of 0..${screen}`);
  const range = document.createRange();
  range.selectNodeContents(e);
  // A word of a button broken across two lines reads as two words.
  if (e.tagName === 'BUTTON')
    for (const node of e.childNodes)
      for (const word of node.nodeType === Node.TEXT_NODE ? node.data.matchAll(/\S+/g) : []) {
        const part = document.createRange();
        part.setStart(node, word.index);
        part.setEnd(node, word.index + word[0].length);
        if (new Set([...part.getClientRects()].filter((r) => r.width >= 1).map((r) => Math.round(r.top))).size > 1)
          faults.push(`${name}'s word "${word[0]}" is broken across lines`);
      }
  for (const r of range.getClientRects()) {
    if (r.width < 1) continue;
    if (r.left < box.left - 0.5 || r.right > box.right + 0.5 || r.left < -0.5 || r.right > screen + 0.5)
      faults.push(`${name}'s text "${e.textContent.trim()}" is cut: ${Math.round(r.left)}..${Math.round(r.right)} `
        + `outside ${Math.round(box.left)}..${Math.round(box.right)}`);
  }
}
return { scrollWidth: root.scrollWidth, clientWidth: root.clientWidth, faults: faults };
"""


def page_words(path):
    """The LecternPageWeb words of translation file path, keyed as the page's script keys them, and
    the language's code and direction."""
    sources = {}
    direction = "ltr"
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source, translation = message.findtext("source"), message.find("translation")
            text = translation.text or ""
            if translation.get("type") == "unfinished" or not text:
                text = source
            if name == "LecternPageWeb":
                sources[source] = text
            elif name == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION" and text == "RTL":
                direction = "rtl"
    return sources, direction


# The page script's keys of its words, from its English defaults ("key: 'English',").
def script_keys(script):
    return dict(re.findall(r"^\s+(\w+): '([^']*)',$", script, re.M))


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    web, translations, widths = sys.argv[1], sys.argv[2], [int(w) for w in sys.argv[3:]]
    import tempfile
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service

    script = open(os.path.join(web, "lectern.js"), encoding="utf-8").read()
    keys = script_keys(script)
    folder = tempfile.mkdtemp()
    files = sorted(f for f in os.listdir(translations) if re.fullmatch(r"lecternlamp_\w+\.ts", f))
    for file in files:
        language = file[len("lecternlamp_"):-len(".ts")]
        words, direction = page_words(os.path.join(translations, file))
        texts = {key: words.get(english, english) for key, english in keys.items()}
        code = words.get("en", "en")
        os.makedirs(os.path.join(folder, language))
        for name in ("lectern.css", "lectern.js"):
            with open(os.path.join(web, name), "rb") as source, open(os.path.join(folder, language, name), "wb") as copy:
                copy.write(source.read())
        block = json.dumps(texts, ensure_ascii=False).replace("<", "\\u003c")
        for page in ("view", "control", "overlay"):
            html = open(os.path.join(web, page + ".html"), encoding="utf-8").read()
            html = html.replace('<html lang="en">', '<html lang="%s" dir="%s">' % (code, direction))
            html = html.replace("</head>", '<script type="application/json" id="texts">%s</script>\n</head>' % block)
            with open(os.path.join(folder, language, page + ".html"), "w", encoding="utf-8") as out:
                out.write(html)

    server = serve(folder)
    options = Options()
    for argument in ("--headless=new", "--no-sandbox", "--no-first-run", "--window-size=800,600"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    faults = 0
    try:
        for file in files:
            language = file[len("lecternlamp_"):-len(".ts")]
            words, _ = page_words(os.path.join(translations, file))
            texts = {key: words.get(english, english) for key, english in keys.items()}
            range_text = texts["range"].replace("%1", "10").replace("%2", "12")
            for width in widths:
                for page in ("view", "control", "overlay"):
                    # A phone's browser for the view and the control page, a streaming tool's
                    # browser source (no phone's wide default viewport) for the overlay.
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": 640, "deviceScaleFactor": 1, "mobile": page != "overlay"})
                    driver.get("http://127.0.0.1:%d/%s/%s.html" % (server.server_port, language, page))
                    driver.execute_script(FILL, texts, range_text)
                    result = driver.execute_script(MEASURE)
                    print("%s %s %dpx: scroll width %d of %d" % (language, page, width,
                                                                 result["scrollWidth"], result["clientWidth"]))
                    for fault in result["faults"]:
                        print("  FAULT %s %s %dpx: %s" % (language, page, width, fault))
                        faults += 1
    finally:
        driver.quit()
        server.shutdown()
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
