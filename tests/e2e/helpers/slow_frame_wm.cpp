// A window manager for the checks that frames each window in the steps openbox takes, with a
// pause in the middle: it puts the window into the corner of a new frame, sizes the frame around
// it, waits (SLOW_FRAME_WM_PAUSE_MS, default 300 ms), moves the window into its place inside the
// frame, tells the frame's extents (_NET_FRAME_EXTENTS) and maps it. Under load openbox now and
// then takes as long between these steps; a program that reads its frame meanwhile reads the
// unfinished one. With SLOW_FRAME_WM_ORDER=map-then-frame it maps the window and its frame before
// the pause, as KWin under Xwayland now and then does, so that the unfinished frame is read from a
// window already shown. The frame is 1, 1, 20, 1 (left, right, top, bottom), as openbox's dialog
// frame.
// It gives the focus to the window it maps, and back to the window mapped before when one goes,
// and closes a window as its close box would when asked (wmctrl -c).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace {
constexpr int frameLeft = 1, frameRight = 1, frameTop = 20, frameBottom = 1;

struct Managed {
    Window client;
    Window frame;
};

Display* display;
std::vector<Managed> managed; // in the order mapped: the last one has the focus

Managed* find(Window client) {
    for (Managed& m : managed)
        if (m.client == client)
            return &m;
    return nullptr;
}

// Whether the window asks for its position to be read as its own (static gravity) rather than
// as its frame's.
bool staticGravity(Window client) {
    XSizeHints hints;
    long supplied = 0;
    return XGetWMNormalHints(display, client, &hints, &supplied) && (hints.flags & PWinGravity) &&
           hints.win_gravity == StaticGravity;
}

void setProperty(Window window, const char* name, Atom type, const long* values, int count) {
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

void frameAndMap(Window client, int pauseMs, bool mapFirst) {
    Managed* m = find(client);
    if (!m) {
        XWindowAttributes a;
        XGetWindowAttributes(display, client, &a);
        const Window frame =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0x336699);
        XSelectInput(display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
        XAddToSaveSet(display, client);
        XReparentWindow(display, client, frame, 0, 0);
        const int shift = staticGravity(client) ? 1 : 0;
        XMoveResizeWindow(display, frame, a.x - shift * frameLeft, a.y - shift * frameTop,
                          a.width + frameLeft + frameRight, a.height + frameTop + frameBottom);
        if (mapFirst) {
            XMapWindow(display, client);
            XMapWindow(display, frame);
        }
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        XMoveWindow(display, client, frameLeft, frameTop);
        const long extents[4] = {frameLeft, frameRight, frameTop, frameBottom};
        setProperty(client, "_NET_FRAME_EXTENTS", XA_CARDINAL, extents, 4);
        managed.push_back({client, frame});
        m = &managed.back();
    }
    XMapWindow(display, client);
    XMapWindow(display, m->frame);
    XSetInputFocus(display, client, RevertToPointerRoot, CurrentTime);
}

// Moves and sizes a framed window as asked, reading the position by the window's gravity, and
// tells it where it is now.
void configureFramed(const XConfigureRequestEvent& r, const Managed& m) {
    XWindowAttributes client, frame;
    XGetWindowAttributes(display, r.window, &client);
    XGetWindowAttributes(display, m.frame, &frame);
    const bool own = staticGravity(r.window);
    const int x = r.value_mask & CWX ? r.x + (own ? 0 : frameLeft) : frame.x + frameLeft;
    const int y = r.value_mask & CWY ? r.y + (own ? 0 : frameTop) : frame.y + frameTop;
    const int width = r.value_mask & CWWidth ? r.width : client.width;
    const int height = r.value_mask & CWHeight ? r.height : client.height;
    XMoveResizeWindow(display, m.frame, x - frameLeft, y - frameTop, width + frameLeft + frameRight,
                      height + frameTop + frameBottom);
    XResizeWindow(display, r.window, width, height);
    XConfigureEvent told{};
    told.type = ConfigureNotify;
    told.event = told.window = r.window;
    told.x = x;
    told.y = y;
    told.width = width;
    told.height = height;
    XSendEvent(display, r.window, False, StructureNotifyMask, reinterpret_cast<XEvent*>(&told));
}

// A window gone or withdrawn: its frame goes, the window goes back to the root where it stood
// (framed anew when mapped again), and the focus to the window mapped before.
void release(Window client) {
    for (auto it = managed.begin(); it != managed.end(); ++it) {
        if (it->client != client)
            continue;
        XWindowAttributes frame;
        if (XGetWindowAttributes(display, it->frame, &frame))
            XReparentWindow(display, client, DefaultRootWindow(display), frame.x + frameLeft,
                            frame.y + frameTop);
        XRemoveFromSaveSet(display, client);
        XDestroyWindow(display, it->frame);
        managed.erase(it);
        break;
    }
    if (!managed.empty())
        XSetInputFocus(display, managed.back().client, RevertToPointerRoot, CurrentTime);
}

// Asks the window to close, as a close box does (_NET_CLOSE_WINDOW, as wmctrl -c sends).
void askToClose(Window client) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = client;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, client, False, NoEventMask, &e);
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

int main() {
    const char* pause = std::getenv("SLOW_FRAME_WM_PAUSE_MS");
    const int pauseMs = pause ? std::atoi(pause) : 300;
    const char* order = std::getenv("SLOW_FRAME_WM_ORDER");
    const bool mapFirst = order && std::string_view(order) == "map-then-frame";
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "slow_frame_wm: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    const long checkId = static_cast<long>(check);
    const long supported[2] = {static_cast<long>(XInternAtom(display, "_NET_FRAME_EXTENTS", False)),
                               static_cast<long>(XInternAtom(display, "_NET_CLOSE_WINDOW", False))};
    const long workArea[4] = {0, 0, DisplayWidth(display, DefaultScreen(display)),
                              DisplayHeight(display, DefaultScreen(display))};
    setProperty(check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &checkId, 1);
    setProperty(root, "_NET_SUPPORTED", XA_ATOM, supported, 2);
    setProperty(root, "_NET_WORKAREA", XA_CARDINAL, workArea, 4);
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    // Announced last: a check waits for this before it starts the program.
    setProperty(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &checkId, 1);
    XSync(display, False);
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == MapRequest) {
            frameAndMap(e.xmaprequest.window, pauseMs, mapFirst);
        } else if (e.type == ConfigureRequest) {
            const XConfigureRequestEvent& r = e.xconfigurerequest;
            if (const Managed* m = find(r.window)) {
                configureFramed(r, *m);
            } else {
                XWindowChanges changes{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
                XConfigureWindow(display, r.window, static_cast<unsigned>(r.value_mask), &changes);
            }
        } else if (e.type == ClientMessage &&
                   e.xclient.message_type == XInternAtom(display, "_NET_CLOSE_WINDOW", False)) {
            askToClose(e.xclient.window);
        } else if (e.type == UnmapNotify && !e.xunmap.send_event) {
            release(e.xunmap.window);
        } else if (e.type == DestroyNotify) {
            release(e.xdestroywindow.window);
        }
        XSync(display, False);
    }
}
