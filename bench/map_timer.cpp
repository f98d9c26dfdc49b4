// Starts a program and tells how long it took from exec to its window being mapped, as the X
// server sees it, and to its first frame drawn: the first time a row through the middle of the
// window shows anything but black. Xvfb's root is black, and a window that is mapped but not
// yet drawn shows what lies beneath it (the toolkit gives its windows no background to clear
// to). Prints "<pid> <milliseconds to mapped> <milliseconds to drawn>" and leaves the program
// running.
//   map_timer program [arguments...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Whether the row through the middle of the window shows anything but black.
bool drawn(Display* display, Window window, const XWindowAttributes& attributes)
{
    XImage* row = XGetImage(display, window, 0, attributes.height / 2,
                            static_cast<unsigned>(attributes.width), 1, AllPlanes, ZPixmap);
    if (!row)
        return false;
    bool seen = false;
    for (int x = 0; x < attributes.width && !seen; ++x)
        seen = XGetPixel(row, x, 0) != 0;
    XDestroyImage(row);
    return seen;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer program [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    // Listen before the program starts, so no map is missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const auto deadline = start + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            usleep(200);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        XWindowAttributes attributes;
        // Toolkits map tiny helper windows too; the program's window is the first real one.
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width > 50 &&
            attributes.height > 50) {
            const double mapped = millisecondsSince(start);
            while (!drawn(display, event.xmap.window, attributes)) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    std::fprintf(stderr, "map_timer: the window was not drawn within 30 s\n");
                    return 1;
                }
                usleep(200);
            }
            std::printf("%d %.1f %.1f\n", static_cast<int>(pid), mapped, millisecondsSince(start));
            return 0;
        }
    }
    std::fprintf(stderr, "map_timer: no window mapped within 30 s\n");
    return 1;
}
