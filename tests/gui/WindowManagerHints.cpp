/*
 * Asks the default GDK screen whether the running X11 window manager advertises an extended hint,
 * and waits for that window manager to catch up. The wait creates a hidden one-pixel window, sends
 * a frame-extents request for it to the root window, and handles events until a filter on that
 * window sees the _NET_FRAME_EXTENTS property change. The filter and the waiting function share a
 * FrameAnswer on the waiting function's stack.
 */
#include "WindowManagerHints.h"

#include <gdk/gdkx.h>

#include "GuiTestHarness.h"

namespace guitest {

bool WindowManagerSupports(const char* hint)
{
    // Without a default screen, or on a GDK backend other than X11, this returns false before any
    // X11 call is made.
    GdkScreen* screen = gdk_screen_get_default();
    return screen && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern(hint, FALSE));
}

namespace {

// extents is the atom the filter watches for; came turns true once a property change of that atom
// reaches the window.
struct FrameAnswer {
    Atom extents;
    bool came;
};

GdkFilterReturn SeeFrameAnswer(GdkXEvent* native, GdkEvent*, gpointer data)
{
    const auto* event = static_cast<const XEvent*>(native);
    auto* answer = static_cast<FrameAnswer*>(data);
    // Only a property change of the extents atom counts; other events are only looked at.
    if (event->type == PropertyNotify && event->xproperty.atom == answer->extents)
        answer->came = true;
    // Every event still goes on to GDK's normal handling.
    return GDK_FILTER_CONTINUE;
}

}  // namespace

::testing::AssertionResult WaitForWindowManager()
{
    // A window of the test's own, never shown: a window manager answers the
    // request for a window that it does not manage yet.
    GdkWindowAttr attributes{};
    attributes.width = 1;
    attributes.height = 1;
    attributes.wclass = GDK_INPUT_ONLY;
    attributes.window_type = GDK_WINDOW_TOPLEVEL;
    // Without the property-change mask, the PropertyNotify carrying the answer would not reach the
    // filter.
    attributes.event_mask = GDK_PROPERTY_CHANGE_MASK;
    // A null parent makes the window a child of the root window; it is never shown.
    GdkWindow* window = gdk_window_new(nullptr, &attributes, 0);
    Display* display = GDK_WINDOW_XDISPLAY(window);
    FrameAnswer answer{XInternAtom(display, "_NET_FRAME_EXTENTS", False), false};
    gdk_window_add_filter(window, SeeFrameAnswer, &answer);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = GDK_WINDOW_XID(window);
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // The request goes to the root window with the redirect and notify masks, and names the hidden
    // window in its window field.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const ::testing::AssertionResult came = WaitFor([&] { return answer.came; });
    // The filter is removed before the window is destroyed and before answer goes out of scope.
    gdk_window_remove_filter(window, SeeFrameAnswer, &answer);
    gdk_window_destroy(window);
    if (!came)
        return ::testing::AssertionFailure() << "the window manager never answered";
    return came;
}

}  // namespace guitest
