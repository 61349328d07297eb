// The page area on its own: the main window tells it among the windows of
// its unit notebook by its own class, not by the scrolled window it is made
// of; a control that takes the focus comes into its view together with
// the parts that the page draws apart from it; and its page and scroll bars
// show only while the area is on the screen, also where the page was held
// while its notebook was off the screen. A page that shows again goes back
// to where its view was left as soon as its room lets it, unless the user
// scrolled it first.
#include "GuiTestHarness.h"

#include <string>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include "app/PageArea.h"
#include "controls/FocusExtentEvent.h"
#include "controls/FocusKeepingNotebook.h"

using namespace guitest;

namespace {

using PageAreaTest = GuiTest;

std::string PointText(const wxPoint& point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

std::string RectText(const wxRect& rect)
{
    return PointText(rect.GetPosition()) + " " + std::to_string(rect.width) + "x" + std::to_string(rect.height);
}

// The farthest start of area's view, in scroll units, in its room now.
wxPoint FarEnd(const wxScrolledWindow* area)
{
    return wxPoint(area->GetScrollRange(wxHORIZONTAL) - area->GetScrollThumb(wxHORIZONTAL),
                   area->GetScrollRange(wxVERTICAL) - area->GetScrollThumb(wxVERTICAL));
}

// Where the user sees window on the screen.
wxRect SeenAt(wxWindow* window)
{
    return WidgetOnScreen(window->GetHandle());
}

// The window resized to a client area of size, and what it holds laid
// out in it.
::testing::AssertionResult ResizeTo(wxFrame* frame, const wxSize& size)
{
    frame->SetClientSize(size);
    if (!WaitFor([&] { return frame->GetClientSize() == size; }))
        return ::testing::AssertionFailure() << "the window never took a client area of " << size.x << "x" << size.y;
    return WaitForSettledLayout(frame);
}

TEST_F(PageAreaTest, IsToldApartFromAPlainScrolledWindow)
{
    auto* area = new CPageArea(Frame());
    auto* plain = new wxScrolledWindow(Frame());
    EXPECT_EQ(wxDynamicCast(area, CPageArea), area);
    EXPECT_EQ(wxDynamicCast(plain, CPageArea), nullptr);
    EXPECT_NE(wxDynamicCast(area, wxScrolledWindow), nullptr);
}

// A page far wider than its area, with a button whose part (as a light bar
// is to its spin button) lies left of it at the page's edge, and another
// button at the far right.
TEST_F(PageAreaTest, ControlThatTakesTheFocusComesIntoViewWithItsParts)
{
    auto* area = new CPageArea(Frame());
    auto* page = new wxPanel(area);
    auto* part = new wxWindow(page, wxID_ANY, wxPoint(0, 0), wxSize(100, 40));
    auto* button = new wxButton(page, wxID_ANY, "near", wxPoint(110, 0), wxSize(80, 40));
    auto* far = new wxButton(page, wxID_ANY, "far", wxPoint(1500, 0), wxSize(80, 40));
    page->SetMinSize(wxSize(1600, 40));
    page->Bind(VESK_EVT_FOCUS_EXTENT, [&](CFocusExtentEvent& event) {
        event.Skip();
        if (event.GetControl() == button)
            event.Include(part);
    });
    area->Hold(page);
    Frame()->Layout();
    area->FitToLayout();
    ASSERT_TRUE(WaitForSettledLayout(Frame()));
    // Keys and the focus go to the window under the pointer while no window
    // manager gives them.
    wxUIActionSimulator().MouseMove(Frame()->GetScreenRect().GetLeftTop() + wxPoint(20, 60));
    Yield();

    const auto inView = [area](wxWindow* window) {
        return wxRect(area->ClientToScreen(wxPoint(0, 0)), area->GetClientSize())
            .Contains(wxRect(window->GetScreenPosition(), window->GetSize()));
    };
    far->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == far; }));
    ASSERT_TRUE(WaitFor([&] { return inView(far); })) << "the far button never came into view";
    ASSERT_FALSE(inView(part));
    button->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == button; }));
    EXPECT_TRUE(WaitFor([&] { return inView(button) && inView(part); }))
        << "the view starts at " << area->GetViewStart().x << " units";
}

// Two pages held while their notebook is hidden, then shown: only the page
// of the notebook's selection shows, with its bars, as the selection goes
// to the other page and back.
TEST_F(PageAreaTest, PageAndScrollBarsShowOnlyWhileTheAreaIsOnTheScreen)
{
    auto* book = new wxNotebook(Frame(), wxID_ANY);
    book->Hide();
    CPageArea* areas[2] = {};
    for (CPageArea*& area : areas) {
        area = new CPageArea(book);
        auto* page = new wxPanel(area);
        page->SetMinSize(wxSize(800, 800));
        area->Hold(page);
        book->AddPage(area, "unit", area == areas[0]);
    }
    book->SetSize(Frame()->GetClientSize());
    book->Show();
    for (int shown : {0, 1, 0}) {
        SCOPED_TRACE("page " + std::to_string(shown) + " selected");
        book->SetSelection(static_cast<size_t>(shown));
        ASSERT_TRUE(WaitForSettledLayout(Frame()));
        for (int i : {0, 1}) {
            std::string faults;
            ASSERT_TRUE(WaitFor([&] {
                return (faults = PageShowingFaults(areas[i], areas[i]->Page(), i == shown)).empty();
            })) << "page "
                << i << ": " << faults;
        }
    }
}

// A page far larger than its area, scrolled to its far corner, where a
// button lies, is left for another page of the notebook while the window
// grows: shown again in the larger room, the place left is out of reach and
// the view ends as near to it as it can; once the window is back to its
// size, the view starts at the place left again, unless the user scrolled
// it in between, by a notch of the wheel over the page, where it stays.
TEST_F(PageAreaTest, PageShownAgainGoesBackWhereLeftOnceItsRoomAllowsUnlessScrolled)
{
    const wxSize room(640, 680);
    const wxSize largerRoom(1000, 960);
    const struct {
        const char* name;
        bool wheel;
    } cases[] = {{"left alone", false}, {"scrolled by the wheel in between", true}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        ASSERT_TRUE(ResizeTo(Frame(), room));
        auto* book = new CFocusKeepingNotebook;
        book->Create(Frame(), wxID_ANY);
        CPageArea* areas[2] = {};
        for (CPageArea*& area : areas) {
            area = new CPageArea(book);
            auto* page = new wxPanel(area);
            page->SetMinSize(wxSize(1600, 1600));
            area->Hold(page);
            book->AddPage(area, "unit", area == areas[0]);
        }
        CPageArea* area = areas[0];
        auto* corner = new wxButton(area->Page(), wxID_ANY, "corner", wxPoint(1500, 1540), wxSize(80, 40));
        Frame()->Layout();
        ASSERT_TRUE(WaitForSettledLayout(Frame()));

        // As far as the page goes: the bars stop the view at the far end.
        const wxSize pageSize = area->GetVirtualSize();
        area->Scroll(pageSize.x, pageSize.y);
        ASSERT_TRUE(WaitForSettledLayout(Frame()));
        const wxPoint leftAt = area->GetViewStart();
        const wxRect leftPlace = SeenAt(corner);
        ASSERT_EQ(PointText(leftAt), PointText(FarEnd(area))) << "the view never reached the page's far corner";

        // The user goes to the other page and back by the unit tabs, which
        // keep the focus, as the main window's notebook leaves it there: no
        // control of the page takes it and scrolls the view to itself.
        book->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == book; }));
        book->SetSelection(1);
        ASSERT_TRUE(WaitForSettledLayout(Frame()));
        ASSERT_TRUE(ResizeTo(Frame(), largerRoom));
        book->SetSelection(0);
        ASSERT_TRUE(WaitForSettledLayout(Frame()));
        std::string faults;
        ASSERT_TRUE(WaitFor([&] { return (faults = PageShowingFaults(area, area->Page(), true)).empty(); })) << faults;
        ASSERT_EQ(wxWindow::FindFocus(), book) << "the focus left the notebook's tabs";
        const wxPoint nearest = FarEnd(area);
        ASSERT_TRUE(nearest.x < leftAt.x && nearest.y < leftAt.y)
            << "the larger room reaches the place left: the view can start at " << PointText(nearest);
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(nearest))
            << "the view start, in scroll units, shown again";
        const wxRect view(area->ClientToScreen(wxPoint(0, 0)), area->GetClientSize());
        EXPECT_TRUE(view.Contains(SeenAt(corner)))
            << "the corner's button at " << RectText(SeenAt(corner)) << " out of the view at " << RectText(view);

        wxPoint expected = leftAt;
        wxRect expectedPlace = leftPlace;
        if (run.wheel) {
            const wxPoint over = view.GetPosition() + view.GetSize() / 2;
            wxUIActionSimulator().MouseMove(over);
            ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == over; }));
            const wxPoint before = area->GetViewStart();
            ASSERT_TRUE(TurnWheel(Wheel::Up));
            ASSERT_TRUE(WaitFor([&] { return area->GetViewStart() != before; })) << "the wheel did not scroll";
            ASSERT_TRUE(WaitForSettledLayout(Frame()));
            expected = area->GetViewStart();
            expectedPlace = SeenAt(corner);
        }

        ASSERT_TRUE(ResizeTo(Frame(), room));
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(expected)) << "the view start, in scroll units";
        EXPECT_EQ(RectText(SeenAt(corner)), RectText(expectedPlace)) << "where the corner's button shows";
        book->Destroy();
        ASSERT_TRUE(WaitForSettledLayout(Frame()));
    }
}

}  // namespace
