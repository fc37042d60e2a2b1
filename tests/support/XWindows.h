#pragma once
// What the window tests need of the X server from outside a program: find a
// process's windows by title, where a window stands, and a part of the screen
// as the server shows it.
#include <string>
#include <vector>

#include "Picture.h"

// Last: the X11 headers define macros such as None and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport {

// The process that owns a window (_NET_WM_PID), 0 when it does not say.
inline long WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == 0) return 0;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        if (items == 1 && format == 32) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// One window and the windows below it (FindWindows walks with it).
inline void WalkWindows(Display* display, Window window, const std::string& prefix, long pid,
                        std::vector<Window>& found) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        XWindowAttributes attributes;
        if (std::string(name).rfind(prefix, 0) == 0 && WindowPid(display, window) == pid &&
            XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            found.push_back(window);
        XFree(name);
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) WalkWindows(display, children[i], prefix, pid, found);
        if (children) XFree(children);
    }
}

// The walk meets the windows of the other programs on the display, which may
// close while it reads them: a window that has gone is passed over, any other
// error goes to the handler that was set before.
inline XErrorHandler previousErrorHandler = nullptr;
inline int PassOverGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// Viewable windows of the process whose title begins with the prefix, in
// the order of the window tree.
inline void FindWindows(Display* display, Window window, const std::string& prefix, long pid,
                        std::vector<Window>& found) {
    XSync(display, False);
    previousErrorHandler = XSetErrorHandler(PassOverGoneWindows);
    WalkWindows(display, window, prefix, pid, found);
    XSync(display, False);
    XSetErrorHandler(previousErrorHandler);
}

// The first such window; 0 for none.
inline Window FindWindow(Display* display, Window window, const std::string& prefix, long pid) {
    std::vector<Window> found;
    FindWindows(display, window, prefix, pid, found);
    return found.empty() ? 0 : found.front();
}

// The window's position on the screen and its size.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};
inline Place PlaceOf(Display* display, Window window) {
    Place p;
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a)) return p;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &p.x, &p.y, &child);
    p.width = a.width;
    p.height = a.height;
    return p;
}

// A part of the screen as the X server shows it.
inline draw::Picture Grab(Display* display, const Place& p) {
    draw::Picture picture(p.width, p.height);
    XImage* image = XGetImage(display, DefaultRootWindow(display), p.x, p.y, static_cast<unsigned>(p.width),
                              static_cast<unsigned>(p.height), AllPlanes, ZPixmap);
    if (!image) return picture;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const unsigned long v = XGetPixel(image, x, y);
            picture.SetPixel(x, y, draw::Rgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
        }
    XDestroyImage(image);
    return picture;
}

}  // namespace testsupport
