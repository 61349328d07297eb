// The page area on its own: the main window tells it among the windows of
// its unit notebook by its own class, not by the scrolled window it is made
// of; and a control that takes the focus comes into its view together with
// the parts that the page draws apart from it.
#include "GuiTestHarness.h"

#include <wx/button.h>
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

}  // namespace
