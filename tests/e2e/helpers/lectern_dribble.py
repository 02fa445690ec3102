"""Holds connections to the lectern page's server that never finish a request's head, as a
neighbour on the same network might, to starve it of threads.

Usage: lectern_dribble.py HOST PORT CONNECTIONS SECONDS

Opens CONNECTIONS connections; each sends "GET / HTTP/1.1\\r\\n" and then one byte of a header a
second, never the blank line that ends the head, and shows no key. When the server closes one, a
new one takes its place, so that CONNECTIONS stay open until SECONDS (at most 30) have passed
since the start; then the ones still open are closed and it ends. Prints "ready" once the first
CONNECTIONS are open, and at the end one line of figures: how many connections it opened, how many
the server closed, the longest life of one the server closed ("max_life", seconds from its connect
to its end), how many were still open at the end and the oldest of those ("max_left").
"""
import selectors
import socket
import sys
import time

LONGEST_RUN = 30.0
HEAD_START = b"GET / HTTP/1.1\r\n"
# Bytes of a header line that never ends; one goes out each second.
DRIBBLE = b"X-Neighbour: " + b"a" * 64


class Dribbler:
    def __init__(self, host, port):
        self.opened = time.monotonic()
        self.sock = socket.create_connection((host, port), timeout=5)
        self.sock.sendall(HEAD_START)
        self.sock.setblocking(False)
        self.sent = 0
        self.next_byte = self.opened + 1.0

    def dribble(self, now):
        """Sends the next byte when it is due; False when the server has closed the connection."""
        if now < self.next_byte:
            return True
        try:
            self.sock.send(DRIBBLE[self.sent % len(DRIBBLE) : self.sent % len(DRIBBLE) + 1])
        except OSError:
            return False
        self.sent += 1
        self.next_byte += 1.0
        return True

    def closed_by_server(self):
        """Reads what the server sent; True once it has closed the connection."""
        try:
            while True:
                data = self.sock.recv(4096)
                if not data:
                    return True
        except BlockingIOError:
            return False
        except OSError:
            return True


def main():
    host, port, count, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    seconds = min(seconds, LONGEST_RUN)
    # However briskly the server closes them, the connections opened stay few.
    most = count * int(LONGEST_RUN + 2)
    start = time.monotonic()
    selector = selectors.DefaultSelector()
    opened, lives = 0, []

    def open_one():
        nonlocal opened
        one = Dribbler(host, port)
        opened += 1
        selector.register(one.sock, selectors.EVENT_READ, one)

    for _ in range(count):
        open_one()
    print("ready", flush=True)
    while time.monotonic() - start < seconds:
        now = time.monotonic()
        live = [key.data for key in selector.get_map().values()]
        ended = [one for one in live if not one.dribble(now)]
        wait = min([one.next_byte for one in live] + [start + seconds]) - now
        for key, _ in selector.select(max(0.0, wait)):
            if key.data.closed_by_server():
                ended.append(key.data)
        for one in set(ended):
            lives.append(time.monotonic() - one.opened)
            selector.unregister(one.sock)
            one.sock.close()
            if time.monotonic() - start < seconds and opened < most:
                open_one()
    now = time.monotonic()
    left = [now - key.data.opened for key in selector.get_map().values()]
    for key in list(selector.get_map().values()):
        key.data.sock.close()
    print(
        "opened %d closed_by_server %d max_life %.2f left %d max_left %.2f"
        % (opened, len(lives), max(lives, default=0.0), len(left), max(left, default=0.0)),
        flush=True,
    )


if __name__ == "__main__":
    main()
