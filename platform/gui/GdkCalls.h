#pragma once
// The few GTK and GDK calls the platform layer makes past wxWidgets, found in
// the toolkit the program has loaded through wxWidgets (whose development
// files do not bring GTK's). A call that is not found is null; the callers
// then do what wxWidgets does.
#include <wx/window.h>

namespace platform {

#ifdef __WXGTK3__
struct GdkCalls {
    int (*widgetMapped)(GtkWidget*) = nullptr;
    GdkWindow* (*widgetWindow)(GtkWidget*) = nullptr;
    void (*processUpdates)(GdkWindow*, int) = nullptr;
    void (*setFrameSync)(GdkWindow*, int) = nullptr;
    int (*hasNative)(GdkWindow*) = nullptr;
    int (*isViewable)(GdkWindow*) = nullptr;
    void (*position)(GdkWindow*, int*, int*) = nullptr;
    GdkWindow* (*parent)(GdkWindow*) = nullptr;
    int (*width)(GdkWindow*) = nullptr;
    int (*height)(GdkWindow*) = nullptr;
    unsigned long (*xid)(GdkWindow*) = nullptr;
    void* (*visual)(GdkWindow*) = nullptr;
    void* (*xVisual)(void*) = nullptr;

    static const GdkCalls& Get();

private:
    GdkCalls();
};
#endif

}  // namespace platform
