// Starts a program and tells how long it took from exec to its window being mapped, as the X
// server sees it. Prints "<pid> <milliseconds>" and leaves the program running.
//   map_timer program [arguments...]

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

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
            const auto elapsed = std::chrono::steady_clock::now() - start;
            std::printf("%d %.1f\n", static_cast<int>(pid),
                        std::chrono::duration<double, std::milli>(elapsed).count());
            return 0;
        }
    }
    std::fprintf(stderr, "map_timer: no window mapped within 30 s\n");
    return 1;
}
