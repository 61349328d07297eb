/*
 * Drives the X display's pointer through a connection of its own, using the XTest extension.
 * MoveTo, Press and Grab wait with XSync until the server has acted on the request, while Click
 * only flushes. Press records the button's state in m_down, so the destructor can let go of a
 * button still held before it closes the connection.
 */
#include "Hand.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <sstream>

Hand::Hand() : m_display(XOpenDisplay(nullptr)) {}

Hand::~Hand()
{
    // XOpenDisplay returns null when no display can be reached, and then there is nothing to let
    // go or close.
    if (!m_display)
        return;
    if (m_down)
        Press(false);
    XCloseDisplay(m_display);
}

void Hand::MoveTo(const wxPoint& point)
{
    XTestFakeMotionEvent(m_display, -1, point.x, point.y, CurrentTime);
    XSync(m_display, False);
}

void Hand::Click(int ms)
{
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    // XTest's last argument is a delay in milliseconds, so the server itself sends the release ms
    // after the press.
    XTestFakeButtonEvent(m_display, 1, False, static_cast<unsigned long>(ms));
    XFlush(m_display);
}

void Hand::Press(bool down)
{
    XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime);
    XSync(m_display, False);
    m_down = down;
}

void Hand::Grab(bool take)
{
    if (take) {
        XGrabPointer(m_display, DefaultRootWindow(m_display), False, ButtonPressMask | ButtonReleaseMask, GrabModeAsync,
                     GrabModeAsync, None, None, CurrentTime);
    } else {
        XUngrabPointer(m_display, CurrentTime);
    }
    XSync(m_display, False);
}

std::string Hand::Where() const
{
    ::Window root = 0;
    ::Window child = 0;
    int x = 0;
    int y = 0;
    int inX = 0;
    int inY = 0;
    unsigned mask = 0;
    // XQueryPointer returns false when the pointer lies on a screen other than the root window's.
    if (!XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &x, &y, &inX, &inY, &mask))
        return "the pointer is on another screen";
    std::ostringstream where;
    where << "the pointer at (" << x << ", " << y << ") with its first button " << (mask & Button1Mask ? "down" : "up")
          << ", over top window 0x" << std::hex << child;
    return where.str();
}
