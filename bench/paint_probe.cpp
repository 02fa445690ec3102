// bench_paint_probe: preloaded (LD_PRELOAD) into a Qt program under Xvfb, it writes the
// CLOCK_MONOTONIC microseconds at which the program first hands a finished image to the X server
// into the file that BENCH_FIRST_PAINT names. That moment is the end of the first paint: Qt's xcb
// backing store flushes a painted window with one of the three calls below. The program itself is
// not changed, so the bare window and Lecternlamp are timed in exactly the same way.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {
struct VoidCookie {
    unsigned int sequence;
};
struct Connection;
struct Image;

std::atomic<bool> noted{false};

void noteFirstPaint() {
    if (noted.exchange(true))
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = std::getenv("BENCH_FIRST_PAINT");
    if (!path)
        return;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (write(fd, line, static_cast<size_t>(length)) != length)
        unlink(path);
    close(fd);
}

// Qt loads libxcb through its platform plugin, outside the global scope that RTLD_NEXT searches,
// so the library is asked for the function itself.
template <class Function> Function next(const char* library, const char* name) {
    if (void* function = dlsym(RTLD_NEXT, name))
        return reinterpret_cast<Function>(function);
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
}
} // namespace

extern "C" {

VoidCookie xcb_shm_put_image(Connection* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                             uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                             uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                             uint8_t sendEvent, uint32_t shmseg, uint32_t offset) {
    using Function =
        VoidCookie (*)(Connection*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                       uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const auto real = next<Function>("libxcb-shm.so.0", "xcb_shm_put_image");
    const VoidCookie cookie = real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight,
                                   dstX, dstY, depth, format, sendEvent, shmseg, offset);
    noteFirstPaint();
    return cookie;
}

VoidCookie xcb_image_put(Connection* c, uint32_t drawable, uint32_t gc, Image* image, int16_t x, int16_t y,
                         uint8_t leftPad) {
    using Function = VoidCookie (*)(Connection*, uint32_t, uint32_t, Image*, int16_t, int16_t, uint8_t);
    static const auto real = next<Function>("libxcb-image.so.0", "xcb_image_put");
    const VoidCookie cookie = real(c, drawable, gc, image, x, y, leftPad);
    noteFirstPaint();
    return cookie;
}

VoidCookie xcb_copy_area(Connection* c, uint32_t src, uint32_t dst, uint32_t gc, int16_t srcX, int16_t srcY,
                         int16_t dstX, int16_t dstY, uint16_t width, uint16_t height) {
    using Function = VoidCookie (*)(Connection*, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t,
                                    int16_t, uint16_t, uint16_t);
    static const auto real = next<Function>("libxcb.so.1", "xcb_copy_area");
    const VoidCookie cookie = real(c, src, dst, gc, srcX, srcY, dstX, dstY, width, height);
    noteFirstPaint();
    return cookie;
}
}
