// The running program with a unit on the bus, on a desktop with a panel
// along the screen's bottom edge, its window framed by the window manager
// and then resized by the user, who drags its bottom edge with the mouse: a
// window made smaller than its page needs, but still on the work area, keeps
// the size the user gave it, and the page area shows its scroll bars; a
// window stretched past the work area's bottom edge, over the panel, comes
// back onto the work area once the user lets go. Needs a window manager; it
// is skipped without one.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "DesktopPanel.h"
#include "TimerTicks.h"
#include "WindowManagerHints.h"
#include "WindowFitFixture.h"

using namespace programtest;

namespace {

class UserSizedWindowTest : public WindowFitFixture {
protected:
    void SetUp() override
    {
        WindowFitFixture::SetUp();
        if (!guitest::WindowManagerSupports("_NET_FRAME_EXTENTS"))
            GTEST_SKIP() << "needs a window manager that frames windows (tests/with-window-manager.sh)";
        m_panel = std::make_unique<guitest::DesktopPanel>(kPanelHeight);
        ASSERT_TRUE(guitest::WaitFor([&] { return m_panel->IsLeftOut(); })) << "the work area holds the panel";
        StartWith({0, true, 1, wxSize()});
        if (HasFatalFailure())
            return;
        LetRecordsArrive();
        ASSERT_TRUE(guitest::WaitFor([&] { return Decorations() != wxSize(0, 0); }))
            << "the window manager never framed the window";
        Settle();
        Window()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            m_sizes.push_back(Contents());
        });
    }

    // The window with its frame on the screen, asked of the display.
    wxRect FrameOnScreen() const
    {
        GdkRectangle frame{};
        gdk_window_get_frame_extents(gtk_widget_get_window(Window()->GetHandle()), &frame);
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    }

    // The window manager's decorations, as far as the window knows them.
    wxSize Decorations() const { return Window()->GetSize() - Contents(); }

    // The window without its decorations: the client area with the toolbar.
    wxSize Contents() const { return Window()->GetClientSize() + wxSize(0, Window()->GetToolBar()->GetSize().y); }

    // The user's drag of the window's bottom edge by by pixels (down where
    // positive) with the mouse: the pointer down on the edge, moved, held
    // there until the window has taken the size that the window manager gave
    // it for the drag and the layout has settled, and let go.
    void DragBottomEdge(int by)
    {
        // The edge where the display has it once the window manager has
        // done all it was asked: on a loaded machine the toolkit may not
        // yet have heard of the frame's last move.
        EXPECT_TRUE(guitest::WaitForWindowManager());
        const wxRect rect = FrameOnScreen();
        const wxPoint from(rect.x + rect.width / 2, rect.GetBottom() - 1);
        const wxSize dragged = Contents() + wxSize(0, by);
        m_sizes.clear();
        wxUIActionSimulator mouse;
        mouse.MouseMove(from);
        mouse.MouseDown();
        const int steps = 4;
        for (int step = 1; step <= steps; ++step)
            mouse.MouseMove(from + wxPoint(0, by * step / steps));
        EXPECT_TRUE(guitest::WaitFor([&] { return std::count(m_sizes.begin(), m_sizes.end(), dragged) > 0; }))
            << "the window never took the size " << dragged.x << "x" << dragged.y << ": pressed at " << from.x << ","
            << from.y << " on the frame at " << RectText(rect) << ", which stands at " << RectText(FrameOnScreen());
        Settle();
        mouse.MouseUp();
        EXPECT_TRUE(guitest::WaitForWindowManager());
        // What the program does once the drag is over, it does by its timer
        // at the latest.
        guitest::TimerTicks ticks(Window());
        EXPECT_TRUE(guitest::WaitFor([&] { return ticks.Count() >= 2; })) << "the program's timer stands still";
        Settle();
    }

    void TearDown() override
    {
        WindowFitFixture::TearDown();
        m_panel.reset();
    }

    static constexpr int kPanelHeight = 80;
    std::unique_ptr<guitest::DesktopPanel> m_panel;
    std::vector<wxSize> m_sizes;
};

TEST_F(UserSizedWindowTest, AWindowMadeSmallerThanItsPageKeepsItsSizeAndScrollsThePage)
{
    wxScrolledWindow* area = PageArea();
    ASSERT_NE(area, nullptr);
    const wxSize need = DevicePage(0)->GetBestSize();
    const wxSize before = Contents();
    const wxSize smaller(before.x, before.y * 2 / 3);
    ASSERT_LT(area->GetClientSize().y - (before.y - smaller.y), need.y) << "the page would still fit";
    DragBottomEdge(smaller.y - before.y);
    EXPECT_TRUE(Contents() == smaller) << "the window did not keep the size " << smaller.x << "x" << smaller.y
                                       << " that the user gave it, but has " << Contents().x << "x" << Contents().y;
    const wxRect work = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(work.Contains(Window()->GetRect()))
        << "window at " << RectText(Window()->GetRect()) << " past the work area at " << RectText(work);
    std::string faults;
    EXPECT_TRUE(guitest::WaitFor([&] { return (faults = ScrollBarFaults(area, need)).empty(); })) << faults;
    EXPECT_LT(area->GetClientSize().y, need.y) << "the page area shows the whole page";
    Exit();
}

TEST_F(UserSizedWindowTest, AWindowStretchedPastTheWorkAreaComesBackOntoIt)
{
    const wxRect work = wxDisplay(0u).GetClientArea();
    const wxRect rect = Window()->GetRect();
    ASSERT_TRUE(work.Contains(rect)) << "window at " << RectText(rect) << " past the work area at " << RectText(work);
    // The bottom edge dragged below the work area's, far enough that the
    // window manager's resistance at the panel's edge gives way.
    const int beyond = work.GetBottom() - rect.GetBottom() + kPanelHeight * 3 / 4;
    DragBottomEdge(beyond);
    EXPECT_TRUE(guitest::WaitFor([&] { return work.Contains(Window()->GetRect()); }))
        << "window at " << RectText(Window()->GetRect()) << " past the work area at " << RectText(work);
    Exit();
}

}  // namespace
