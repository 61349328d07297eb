// The page area on its own: the main window tells it among the windows of
// its unit notebook by its own class, not by the scrolled window it is made
// of; a control that takes the focus comes into its view together with
// the parts that the page draws apart from it; and its page and scroll bars
// show only while the area is on the screen, also where the page was held
// while its notebook was off the screen.
#include "GuiTestHarness.h"

#include <string>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include "app/PageArea.h"
#include "controls/FocusExtentEvent.h"

using namespace guitest;

namespace {

using PageAreaTest = GuiTest;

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

}  // namespace
