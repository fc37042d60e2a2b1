/*
 * Looks up the toolkit's functions by name at run time, once, when Get is first called; the
 * pointers then stay fixed for the life of the process.
 */
#include "GdkCalls.h"

#include <dlfcn.h>

namespace platform {

#ifdef __WXGTK3__
namespace {
template <class F>
void Find(F& call, const char* name) {
    // A name that no globally visible library exports gives null, so a caller must test each
    // pointer before using it.
    call = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}
}  // namespace

GdkCalls::GdkCalls() {
    Find(widgetMapped, "gtk_widget_get_mapped");
    Find(widgetWindow, "gtk_widget_get_window");
    Find(processUpdates, "gdk_window_process_updates");
    Find(setFrameSync, "gdk_x11_window_set_frame_sync_enabled");
    Find(hasNative, "gdk_window_has_native");
    Find(isViewable, "gdk_window_is_viewable");
    Find(position, "gdk_window_get_position");
    Find(parent, "gdk_window_get_parent");
    Find(width, "gdk_window_get_width");
    Find(height, "gdk_window_get_height");
    Find(xid, "gdk_x11_window_get_xid");
    Find(visual, "gdk_window_get_visual");
    Find(xVisual, "gdk_x11_visual_get_xvisual");
}

const GdkCalls& GdkCalls::Get() {
    static const GdkCalls calls;
    return calls;
}
#endif

}  // namespace platform
