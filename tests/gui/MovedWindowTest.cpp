// The running program on a desktop with a panel along the screen's bottom
// edge, its window framed by the window manager and then moved by the user,
// its size unchanged, partly below the work area's bottom edge: the next fit
// (a unit found) brings it back just onto the work area, with its bottom on
// the work area's edge, in the full view and in the compact one. The move
// comes from the window manager, asked by a connection of the test's own as
// a pager asks on the user's behalf. Needs a window manager; it is skipped
// without one.
#include "DesktopPanel.h"
#include "WindowFitFixture.h"
#include "WindowManagerHints.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>

#include <memory>
#include <string>

#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/toolbar.h>

using namespace programtest;

namespace {

class MovedWindowTest : public WindowFitFixture {
protected:
    void SetUp() override
    {
        WindowFitFixture::SetUp();
        if (!guitest::WindowManagerSupports("_NET_FRAME_EXTENTS") ||
            !guitest::WindowManagerSupports("_NET_MOVERESIZE_WINDOW"))
            GTEST_SKIP() << "needs a window manager that frames and moves windows (tests/with-window-manager.sh)";
        m_panel = std::make_unique<guitest::DesktopPanel>(kPanelHeight);
        ASSERT_TRUE(guitest::WaitFor([&] { return m_panel->IsLeftOut(); })) << "the work area holds the panel";
        StartWith({0, true, 1, wxSize()});
        if (HasFatalFailure())
            return;
        LetRecordsArrive();
        // The window manager's decorations, as far as the window knows them.
        ASSERT_TRUE(guitest::WaitFor([&] {
            return Window()->GetSize() != Window()->GetClientSize() + wxSize(0, Window()->GetToolBar()->GetSize().y);
        })) << "the window manager never framed the window";
        Settle();
    }

    void TearDown() override
    {
        WindowFitFixture::TearDown();
        m_panel.reset();
    }

    // The window with its frame on the screen, asked of the display.
    wxRect FrameOnScreen() const
    {
        GdkRectangle frame{};
        gdk_window_get_frame_extents(gtk_widget_get_window(Window()->GetHandle()), &frame);
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    }

    // The window manager moves the window's frame to place, as the user
    // asks it through a pager; once the display has the frame there and the
    // program has heard of it.
    void MoveFrameTo(const wxPoint& place)
    {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr) << "no connection of its own to the display";
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = GDK_WINDOW_XID(gtk_widget_get_window(Window()->GetHandle()));
        request.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
        request.xclient.format = 32;
        // The frame's top left corner placed, x and y given, by the user.
        const long xGiven = 1L << 8;
        const long yGiven = 1L << 9;
        const long byUser = 2L << 12;
        request.xclient.data.l[0] = NorthWestGravity | xGiven | yGiven | byUser;
        request.xclient.data.l[1] = place.x;
        request.xclient.data.l[2] = place.y;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
        XCloseDisplay(display);
        ASSERT_TRUE(guitest::WaitFor([&] {
            return FrameOnScreen().GetPosition() == place && Window()->GetRect() == FrameOnScreen();
        })) << "the frame never went to "
            << place.x << "," << place.y << ": it stands at " << RectText(FrameOnScreen()) << ", the program has it at "
            << RectText(Window()->GetRect());
    }

    static constexpr int kPanelHeight = 80;
    // How far the user moves the window past the work area's bottom.
    static constexpr int kPast = 40;
    std::unique_ptr<guitest::DesktopPanel> m_panel;
};

TEST_F(MovedWindowTest, AWindowMovedPastTheWorkAreasBottomComesBackWithItsBottomOnTheEdgeAtTheNextFit)
{
    const wxRect work = wxDisplay(0u).GetClientArea();
    uint8_t address = 2;
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full view" : "compact view");
        if (Window()->IsFullView() != full) {
            ClickTool("IDC_ZOOM");
            Settle();
        }
        ASSERT_EQ(Window()->IsFullView(), full);
        const wxRect before = FrameOnScreen();
        ASSERT_TRUE(work.Contains(before))
            << "window at " << RectText(before) << " past the work area at " << RectText(work);
        MoveFrameTo(wxPoint(before.x, work.GetBottom() + 1 + kPast - before.height));
        ASSERT_FALSE(HasFatalFailure());

        // A unit of the same family as the one shown: its page asks for no
        // more room than the window has.
        const size_t pages = Notebook()->GetPageCount();
        bus.AddModelUnit(address++, 1, FitUnits()[0].typeCode);
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == pages + 1; }));
        const wxRect back(before.x, work.GetBottom() + 1 - before.height, before.width, before.height);
        EXPECT_TRUE(guitest::WaitFor([&] { return FrameOnScreen() == back; }))
            << "window at " << RectText(FrameOnScreen()) << ", not at " << RectText(back) << ", with the work area at "
            << RectText(work);
        Settle();
    }
    Exit();
}

}  // namespace
