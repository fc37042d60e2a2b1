#include "WxCloseBoxWatch.h"

#include <dlfcn.h>

#include <cstring>

#include "GdkCalls.h"

namespace platform {

#ifdef __WXGTK3__
namespace {
// GDK's event handler and GTK's, found in the toolkit the program has loaded.
struct HandlerCalls {
    using Handler = void (*)(void* event, void* data);
    void (*setHandler)(Handler handler, void* data, void (*notify)(void*)) = nullptr;
    void (*gtkHandler)(void* event) = nullptr;
    // The same as GDK holds it when GTK's is set (GDK passes it a data
    // pointer, which it does not read).
    Handler gtkAsHandler = nullptr;
    HandlerCalls() {
        setHandler = reinterpret_cast<decltype(setHandler)>(dlsym(RTLD_DEFAULT, "gdk_event_handler_set"));
        gtkHandler = reinterpret_cast<decltype(gtkHandler)>(dlsym(RTLD_DEFAULT, "gtk_main_do_event"));
        gtkAsHandler = reinterpret_cast<Handler>(dlsym(RTLD_DEFAULT, "gtk_main_do_event"));
    }
};

const HandlerCalls& Calls() {
    static const HandlerCalls calls;
    return calls;
}

// The head of every GdkEvent: its type (GDK_DELETE is 0) and its window.
struct EventHead {
    int type;
    GdkWindow* window;
};
constexpr int kDeleteEvent = 0;
}  // namespace
#endif

WxCloseBoxWatch::WxCloseBoxWatch(wxWindow& window, Closed closed, void* context)
    : window_(window), closed_(closed), context_(context) {}

WxCloseBoxWatch::~WxCloseBoxWatch() {
#ifdef __WXGTK3__
    const HandlerCalls& c = Calls();
    if (watching_) c.setHandler(c.gtkAsHandler, nullptr, nullptr);
#endif
}

void WxCloseBoxWatch::Watch() {
#ifdef __WXGTK3__
    const HandlerCalls& c = Calls();
    if (!c.setHandler || !c.gtkHandler || !GdkCalls::Get().widgetWindow) return;
    c.setHandler(&WxCloseBoxWatch::Handle, this, nullptr);
    watching_ = true;
#endif
}

void WxCloseBoxWatch::Handle(void* event, void* data) {
#ifdef __WXGTK3__
    auto* self = static_cast<WxCloseBoxWatch*>(data);
    EventHead head{};
    std::memcpy(&head.type, event, sizeof head.type);
    std::memcpy(&head.window, static_cast<const char*>(event) + offsetof(EventHead, window), sizeof head.window);
    if (head.type == kDeleteEvent && head.window &&
        head.window == GdkCalls::Get().widgetWindow(static_cast<GtkWidget*>(self->window_.GetHandle())))
        self->closed_(self->context_);
    Calls().gtkHandler(event);
#else
    (void)event, (void)data;
#endif
}

}  // namespace platform
