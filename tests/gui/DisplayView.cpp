/*
 * Watches a program's top-level X window through a separate Xlib connection. The constructor
 * subscribes that connection to the window's structure events, and Mapped asks the server
 * directly. AwaitUnmap drains those events until an UnmapNotify for the window arrives or kHangMs
 * passes, then falls back to Mapped. AskToClose opens a short-lived connection of its own to send
 * a WM_DELETE_WINDOW request.
 */
#include "DisplayView.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <poll.h>
#include <X11/Xlib.h>

#include <chrono>

#include <wx/window.h>

#include "GuiTestHarness.h"

namespace guitest {

DisplayView::DisplayView(wxWindow* top)
    : m_display(XOpenDisplay(nullptr)), m_window(GDK_WINDOW_XID(gtk_widget_get_window(top->GetHandle())))
{
    if (m_display) {
        XSelectInput(m_display, m_window, StructureNotifyMask);
        // Syncing puts the selection in place on the server before any unmap the test then waits
        // for.
        XSync(m_display, False);
    }
}

DisplayView::~DisplayView()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool DisplayView::Mapped() const
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(m_display, m_window, &attributes) && attributes.map_state != IsUnmapped;
}

::testing::AssertionResult DisplayView::AwaitUnmap() const
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kHangMs);
    while (true) {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == UnmapNotify && event.xunmap.window == m_window)
                return ::testing::AssertionSuccess();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            break;
        // Sleeps on the connection's socket for the time left, so a new event wakes the loop
        // without spinning.
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        ::poll(&connection, 1, static_cast<int>(left));
    }
    // A window unmapped before its events were selected sends no UnmapNotify here, so the server's
    // current state decides at the end.
    if (!Mapped())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the display still shows X window 0x" << std::hex << m_window;
}

bool AskToClose(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    // Closing the connection flushes the queued request to the server.
    XSendEvent(display, window, False, NoEventMask, &request);
    XCloseDisplay(display);
    return true;
}

}  // namespace guitest
