// The running program's window dragged past the work area's bottom edge by
// a window manager that ends the drag late: once the mouse button is let
// go, the program's next tick fits the window back onto the work area, the
// window manager then puts it back where the drag left it, and the ticks
// after that bring it back again. The test is that window manager, on a
// display that has none: a connection of its own holds the pointer's button
// and sizes and places the window, and the test gives the program its
// ticks one by one, in between. Skipped under a real window manager.
#include "WindowFitFixture.h"
#include "WindowManagerHints.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>

#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>

using namespace programtest;

namespace {

// Holds the events of the main window's own timer while it lives: the
// window ticks only when the test ticks it.
class HeldTimer : public wxEventFilter {
public:
    explicit HeldTimer(wxEvtHandler* owner) : m_owner(owner) { wxEvtHandler::AddFilter(this); }
    HeldTimer(const HeldTimer&) = delete;
    HeldTimer& operator=(const HeldTimer&) = delete;
    ~HeldTimer() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const bool own = event.GetEventType() == wxEVT_TIMER &&
                         static_cast<wxTimerEvent&>(event).GetTimer().GetOwner() == m_owner && !m_letThrough;
        return own ? Event_Ignore : Event_Skip;
    }

    // Runs tick, whose timer events reach the window.
    template <class Tick>
    void LetThrough(Tick tick)
    {
        m_letThrough = true;
        tick();
        m_letThrough = false;
    }

private:
    wxEvtHandler* m_owner;
    bool m_letThrough = false;
};

// What a window manager does to the program's window, through a connection
// of its own to the display: holds the pointer's first button as a drag
// does, and gives the window a place and size.
class WindowManagerStandIn {
public:
    explicit WindowManagerStandIn(wxWindow* top)
        : m_display(XOpenDisplay(nullptr)), m_window(GDK_WINDOW_XID(gtk_widget_get_window(top->GetHandle())))
    {
    }
    WindowManagerStandIn(const WindowManagerStandIn&) = delete;
    WindowManagerStandIn& operator=(const WindowManagerStandIn&) = delete;
    ~WindowManagerStandIn()
    {
        if (!m_display)
            return;
        // The server keeps a button down after its client has gone.
        if (m_down)
            Hold(false);
        XCloseDisplay(m_display);
    }

    bool IsThere() const { return m_display != nullptr; }

    // The button held down, or let go, with the pointer at point.
    void Hold(bool down, const wxPoint& point = wxDefaultPosition)
    {
        if (point != wxDefaultPosition)
            XTestFakeMotionEvent(m_display, -1, point.x, point.y, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime);
        XSync(m_display, False);
        m_down = down;
    }

    void Place(const wxRect& rect)
    {
        XMoveResizeWindow(m_display, m_window, rect.x, rect.y, static_cast<unsigned>(rect.width),
                          static_cast<unsigned>(rect.height));
        XSync(m_display, False);
    }

private:
    Display* m_display;
    ::Window m_window;
    bool m_down = false;
};

class DragEndTest : public WindowFitFixture {
protected:
    void SetUp() override
    {
        WindowFitFixture::SetUp();
        if (guitest::WindowManagerSupports("_NET_FRAME_EXTENTS"))
            GTEST_SKIP() << "the test is the window manager: it needs a display without one";
    }

    // The window on the screen, asked of the display.
    wxRect OnScreen() const
    {
        GdkRectangle frame{};
        gdk_window_get_frame_extents(gtk_widget_get_window(Window()->GetHandle()), &frame);
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    }

    // The window stands at rect on the display, and the program has heard
    // of it.
    bool StandsAt(const wxRect& rect) const { return OnScreen() == rect && Window()->GetRect() == rect; }

    // How far the drag takes the window's bottom edge past the work area's.
    static constexpr int kPast = 40;
};

TEST_F(DragEndTest, AWindowPutBackPastTheWorkAreaAfterTheFirstFitComesBackAtTheNextTicks)
{
    StartWith({0, true, 1, wxSize()});
    ASSERT_FALSE(HasFatalFailure());
    LetRecordsArrive();
    WindowManagerStandIn manager(Window());
    ASSERT_TRUE(manager.IsThere()) << "no connection of its own to the display";
    HeldTimer timer(Window());
    const auto tick = [&] { timer.LetThrough([this] { Tick(); }); };

    // Placed inside the work area, then its bottom edge dragged past the
    // work area's, with the button held where the window is not.
    const wxRect work = wxDisplay(0u).GetClientArea();
    const wxSize size = Window()->GetSize();
    const wxRect placed(work.x, work.y + work.height / 5, size.x, size.y);
    ASSERT_TRUE(work.Contains(placed)) << "window of " << RectText(placed) << " on the work area at " << RectText(work);
    manager.Place(placed);
    ASSERT_TRUE(guitest::WaitFor([&] { return StandsAt(placed); }))
        << "the window stands at " << RectText(OnScreen()) << ", the program has it at "
        << RectText(Window()->GetRect());
    const wxPoint hand(work.GetRight(), work.y);
    ASSERT_FALSE(placed.Contains(hand));
    manager.Hold(true, hand);
    const wxRect dragged(placed.x, placed.y, placed.width, work.GetBottom() + 1 + kPast - placed.y);
    ASSERT_LE(dragged.height, work.height);
    manager.Place(dragged);
    ASSERT_TRUE(guitest::WaitFor([&] { return StandsAt(dragged); }))
        << "the window stands at " << RectText(OnScreen()) << ", the program has it at "
        << RectText(Window()->GetRect());
    manager.Hold(false);

    // The first tick's fit brings the window onto the work area; the
    // window manager, ending the drag only now, puts it back.
    tick();
    ASSERT_TRUE(guitest::WaitFor([&] { return StandsAt(Window()->GetRect()) && work.Contains(OnScreen()); }))
        << "the first tick left the window at " << RectText(OnScreen());
    // Moved only: a size put back as well would bring a fit of its own.
    ASSERT_EQ(OnScreen().GetSize(), dragged.GetSize());
    manager.Place(dragged);
    ASSERT_TRUE(guitest::WaitFor([&] { return StandsAt(dragged); }))
        << "the window stands at " << RectText(OnScreen()) << ", the program has it at "
        << RectText(Window()->GetRect());

    EXPECT_TRUE(guitest::WaitFor([&] {
        tick();
        return StandsAt(Window()->GetRect()) && work.Contains(OnScreen());
    })) << "the window stays at "
        << RectText(OnScreen()) << ", past the work area at " << RectText(work);
    Exit();
}

}  // namespace
