"""Sends the lectern page's live server what no browser would: malformed and oversized HTTP,
requests that never end, WebSocket handshakes and frames that break the protocol, and text that is
no command. Standard library only, raw sockets, every read bounded by a timeout.

Usage: lectern_hostile.py CONTROL_URL ROUNDS
Prints one line per kind of input with what the server did ("closed", "answered 403", ...), and
"server still answers" at the end if a well-formed request for the page is still answered 200.
Exits non-zero if any valid command got through (an "ack" with "done"): nothing here may run the
timer.
"""
import base64
import os
import socket
import struct
import sys
import time
import urllib.parse

TIMEOUT = 3.0


def connect(host, port):
    s = socket.create_connection((host, port), timeout=TIMEOUT)
    s.settimeout(TIMEOUT)
    return s


def outcome(s):
    """What the server did after we sent: its status line, or closed, or silent."""
    try:
        data = s.recv(4096)
    except socket.timeout:
        return "silent"
    except OSError:
        return "closed"
    if not data:
        return "closed"
    line = data.split(b"\r\n", 1)[0].decode("latin-1")
    parts = line.split(" ")
    return "answered " + parts[1] if len(parts) > 1 and line.startswith("HTTP/") else "sent bytes"


def raw(host, port, payload, half_close=False):
    s = connect(host, port)
    try:
        s.sendall(payload)
        if half_close:
            s.shutdown(socket.SHUT_WR)
        return outcome(s)
    except OSError:
        return "closed"
    finally:
        s.close()


def http_cases(key):
    big = b"x" * 100_000
    return [
        ("empty line", b"\r\n\r\n"),
        ("not HTTP", os.urandom(512)),
        ("request line only", b"GET\r\n\r\n"),
        ("bad version", b"GET /%s/view HTTP/9.9\r\n\r\n" % key),
        ("NUL in path", b"GET /%s/vi\x00ew HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % key),
        ("traversal", b"GET /%s/../../../../etc/passwd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % key),
        ("encoded traversal", b"GET /%s/%%2e%%2e/%%2e%%2e/etc/passwd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % key),
        ("encoded key", b"GET /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % urllib.parse.quote(key.decode(), safe="").replace("-", "%2D").encode()),
        ("100 kB header", b"GET /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\nX: " % key + big + b"\r\n\r\n"),
        ("10,000 headers", b"GET /%s/view HTTP/1.1\r\n" % key + b"A: b\r\n" * 10_000 + b"\r\n"),
        ("huge Content-Length", b"POST /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99999999999999999999\r\n\r\nabc" % key),
        ("negative Content-Length", b"POST /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: -5\r\n\r\n" % key),
        ("chunked junk", b"POST /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\nZZZ\r\n" % key),
        ("pipelined junk", b"GET /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % key + os.urandom(2048)),
        ("upgrade without key", b"GET /%s/socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n" % key),
        ("upgrade, wrong version", b"GET /%s/socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 7\r\n\r\n" % key),
        ("upgrade, wrong secret", b"GET /AAAAAAAAAAAAAAAAAAAAAA/socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n"),
    ]


def websocket(host, port, key):
    s = connect(host, port)
    nonce = base64.b64encode(os.urandom(16))
    s.sendall(b"GET /%s/socket HTTP/1.1\r\nHost: %s:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              b"Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n" % (key, host.encode(), port, nonce))
    head = b""
    while b"\r\n\r\n" not in head:
        chunk = s.recv(4096)
        if not chunk:
            raise RuntimeError("the server closed the handshake")
        head += chunk
    if not head.startswith(b"HTTP/1.1 101"):
        raise RuntimeError("handshake refused: " + head.split(b"\r\n")[0].decode("latin-1"))
    return s


def frame(opcode, payload, mask=True, fin=True, length=None):
    first = (0x80 if fin else 0) | opcode
    n = len(payload) if length is None else length
    if n < 126:
        head = struct.pack("!BB", first, (0x80 if mask else 0) | n)
    elif n < 65536:
        head = struct.pack("!BBH", first, (0x80 if mask else 0) | 126, n)
    else:
        head = struct.pack("!BBQ", first, (0x80 if mask else 0) | 127, n)
    if not mask:
        return head + payload
    m = os.urandom(4)
    return head + m + bytes(b ^ m[i % 4] for i, b in enumerate(payload))


def frames_of(data):
    """Decodes the server's (unmasked) frames; returns the text messages and whether it closed."""
    texts, closed, i = [], False, 0
    while i + 2 <= len(data):
        opcode, n = data[i] & 0x0F, data[i + 1] & 0x7F
        i += 2
        if n == 126:
            n = struct.unpack("!H", data[i:i + 2])[0]
            i += 2
        elif n == 127:
            n = struct.unpack("!Q", data[i:i + 8])[0]
            i += 8
        payload = data[i:i + n]
        i += n
        if opcode == 1:
            texts.append(payload.decode("utf-8", "replace"))
        elif opcode == 8:
            closed = True
    return texts, closed


def ws_case(host, port, key, payload):
    """Sends payload on a fresh socket; returns (what the server did, text messages it sent)."""
    try:
        s = websocket(host, port, key)
    except (OSError, RuntimeError) as e:
        return "no socket: %s" % e, []
    data = b""
    try:
        s.sendall(payload)
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            try:
                chunk = s.recv(65536)
            except socket.timeout:
                break
            if not chunk:
                break
            data += chunk
    except OSError:
        pass
    finally:
        s.close()
    texts, closed = frames_of(data)
    errors = sum('"error"' in t for t in texts)
    return ("closed by the server" if closed else "kept open") + (", %d error replies" % errors if errors else ""), texts


def ws_cases():
    junk_texts = [b"", b"{", b"null", b"[]", b'{"id":1}', b'{"command":"start-stop"}',
                  b'{"id":"short","command":"start-stop"}', b'{"id":"' + b"a" * 65 + b'","command":"reset"}',
                  b'{"id":"abcdefgh!","command":"reset"}', b'{"id":"abcdefghij","command":"self-destruct"}',
                  b'{"id":"abcdefghij","command":"START-STOP"}', b'{"id":"abcdefghij","command":"start-stop "}',
                  b'{"id":"abcdefghij","command":["start-stop"]}', b"\xff\xfe\xfd not UTF-8"]
    return [
        ("text junk", b"".join(frame(1, t) for t in junk_texts)),
        ("unmasked frame", frame(1, b"hello", mask=False)),
        ("binary", frame(2, os.urandom(64))),
        ("reserved opcode", frame(3, b"x")),
        ("fragmented ping", frame(9, b"x", fin=False)),
        ("continuation first", frame(0, b"x")),
        ("2 kB message", frame(1, b"a" * 2048)),
        ("length of 2^63", frame(1, b"", length=2 ** 63 - 1)[:14]),
        ("20 bad messages", b"".join(frame(1, b"{bad") for _ in range(20))),
        ("random bytes", os.urandom(4096)),
    ]


def slow_connections(host, port, count):
    """Opens count connections that each send half a request head and then nothing."""
    held = []
    for _ in range(count):
        try:
            s = connect(host, port)
            s.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")
            held.append(s)
        except OSError:
            break
    return held


def page_answers(host, port, key):
    s = connect(host, port)
    try:
        s.sendall(b"GET /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n" % key)
        return outcome(s) == "answered 200"
    finally:
        s.close()


def main():
    url = urllib.parse.urlsplit(sys.argv[1])
    rounds = int(sys.argv[2])
    host, port = url.hostname, url.port
    key = url.path.split("/")[1].encode()
    ran_a_command = False
    for r in range(rounds):
        for name, payload in http_cases(key):
            what = raw(host, port, payload)
            if r == 0:
                print("HTTP %-24s %s" % (name, what))
        what = raw(host, port, b"GET /%s/view HTTP/1.1\r\nHost: 127.0.0.1\r\n" % key, half_close=True)
        if r == 0:
            print("HTTP %-24s %s" % ("half-open", what))
        for name, payload in ws_cases():
            what, texts = ws_case(host, port, key, payload)
            if any('"done"' in t for t in texts):
                ran_a_command = True
                print("WS   %-24s RAN A COMMAND: %s" % (name, texts))
            if r == 0:
                print("WS   %-24s %s" % (name, what))
    # More connections than a device may keep, each holding half a request: a page with the key is
    # answered all the same, as the half requests hold none of the room of those that showed one.
    held = slow_connections(host, port, 80)
    answered_meanwhile = page_answers(host, port, key)
    print("held %d half requests open; a page request meanwhile: %s" % (
        len(held), "answered" if answered_meanwhile else "refused"))
    for s in held:
        s.close()
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        try:
            if page_answers(host, port, key):
                print("server still answers")
                break
        except OSError:
            pass
        time.sleep(0.2)
    else:
        print("server no longer answers")
        return 1
    return 1 if ran_a_command or not answered_meanwhile else 0


if __name__ == "__main__":
    sys.exit(main())
