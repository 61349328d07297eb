// The unit pages of the running program, with a unit of every family, on a
// screen smaller than a page: a page that the user scrolled, by the
// keyboard or by the wheel, shows again as the user left it once its tab
// comes back, whether the user went to another unit's tab and back by the
// arrow keys or by clicks; a click back gives the control the user left
// focused there the focus back only where the page shows as left, and a
// page left by the keys forgets it; a press elsewhere in the notebook moves
// no focus; a view switch brings the control with the focus into view; and
// only the page in sight shows, with its scroll bars, after the start,
// after tab switches and after a unit found while another unit's page
// shows. The instantiation names the size of the screen it needs; on any
// other screen its tests are skipped.
#include "WindowFitFixture.h"

#include "FocusRecord.h"
#include "controls/FocusExtentEvent.h"
#include "controls/LightBar.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

using namespace programtest;

namespace {

// A way from one unit's tab to another, with the focus on the unit tabs.
struct TabWay {
    const char* name;
    bool click;
};
const TabWay kByKey{"by an arrow key", false};
const TabWay kByClick{"by a click", true};

std::string PointText(const wxPoint& point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

// The far end of a scroll bar, in its area's scroll units.
int FarEnd(GtkWidget* bar)
{
    GtkAdjustment* adjustment = gtk_range_get_adjustment(GTK_RANGE(bar));
    return static_cast<int>(gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_page_size(adjustment));
}

class PageViewTest : public WindowFitFixture, public ::testing::WithParamInterface<wxSize> {
protected:
    void SetUp() override
    {
        WindowFitFixture::SetUp();
        if (const std::string other = guitest::OtherScreen(GetParam()); !other.empty())
            GTEST_SKIP() << other;
    }

    void StartOnScreen()
    {
        ASSERT_NO_FATAL_FAILURE(StartWith({kEveryFamily, true, 1, GetParam()}));
        LetRecordsArrive();
        Window()->Raise();
    }

    // Started, the first unit's page shown by a click on its tab, in area.
    void StartOnTheFirstPage(wxScrolledWindow*& area)
    {
        StartOnScreen();
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
        area = PageArea();
        ASSERT_NE(area, nullptr);
    }

    // Which pages and scroll bars show otherwise than they should, as the
    // toolkit has them: the device page in sight on the screen and its
    // area's scroll bars shown (each drawn as the view needs it), every
    // other page and its bars hidden.
    std::string ShowingFaults() const
    {
        std::string faults;
        for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
            const bool inSight = Notebook()->GetSelection() == static_cast<int>(i);
            const std::string tab = Notebook()->GetPageText(i).utf8_string();
            const std::string wrong = guitest::PageShowingFaults(Notebook()->GetPage(i), DevicePage(i), inSight);
            if (!wrong.empty())
                faults += tab + ": " + wrong;
        }
        return faults;
    }

    void AssertOnlyThePageInSightShows()
    {
        Settle();
        std::string faults;
        ASSERT_TRUE(guitest::WaitFor([&] { return (faults = ShowingFaults()).empty(); })) << faults;
    }

    // The last unit falls silent and answers again while another unit's
    // page shows: its new page comes last, out of sight.
    void FindTheLastUnitAgain()
    {
        SimBus::Unit* silenced = bus.FindUnit(static_cast<uint8_t>(FitUnits().back().address));
        ASSERT_NE(silenced, nullptr);
        silenced->silent = true;
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == m_unitCount - 1; }));
        silenced->silent = false;
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == m_unitCount; }));
    }

    // Goes to the unit tab of page index the way given.
    void GoToTab(const TabWay& way, size_t index)
    {
        if (way.click) {
            ASSERT_NO_FATAL_FAILURE(ClickUnitTab(index));
            return;
        }
        ASSERT_EQ(wxWindow::FindFocus(), Notebook()) << "the unit tabs do not have the focus";
        const int from = Notebook()->GetSelection();
        Press(static_cast<int>(index) > from ? WXK_RIGHT : WXK_LEFT);
        ASSERT_TRUE(guitest::WaitFor([&] { return Notebook()->GetSelection() == static_cast<int>(index); }))
            << "the key went from unit tab " << from << " to " << Notebook()->GetSelection();
    }

    // The wheel turned over bar of area, one notch after the other, until
    // the view starts at the bar's end that way.
    void WheelToTheEnd(wxScrolledWindow* area, GtkWidget* bar, guitest::Wheel notch)
    {
        const bool down = notch == guitest::Wheel::Down || notch == guitest::Wheel::Up;
        const bool back = notch == guitest::Wheel::Up || notch == guitest::Wheel::Left;
        const auto along = [&] {
            const wxPoint start = area->GetViewStart();
            return down ? start.y : start.x;
        };
        const auto atTheEnd = [&] { return back ? along() <= 0 : along() >= FarEnd(bar); };
        const wxRect rect = guitest::WidgetOnScreen(bar);
        const wxPoint middle = rect.GetPosition() + rect.GetSize() / 2;
        wxUIActionSimulator().MouseMove(middle);
        ASSERT_TRUE(guitest::WaitFor([&] { return wxGetMousePosition() == middle; }));
        for (int notches = 0; !atTheEnd(); ++notches) {
            ASSERT_LT(notches, 200) << "the wheel never took the view to the end";
            const int before = along();
            ASSERT_TRUE(guitest::TurnWheel(notch));
            ASSERT_TRUE(guitest::WaitFor([&] { return along() != before; })) << "the wheel did not scroll";
        }
    }

    // Tab to the page's last stop, far down the page, which scrolls there.
    void TabToTheLastStop(wxScrolledWindow* area, wxWindow*& last)
    {
        ASSERT_NO_FATAL_FAILURE(programtest::TabToTheLastStop(
            area, [this](int key, int modifiers) { Press(key, modifiers); }, last));
        Settle();
        ASSERT_GT(area->GetViewStart().y, 0) << "the last stop " << Describe(last) << " lies in the page's first view";
    }

    // Tab from the unit tabs to the page's first stop, first.
    void TabToTheFirstStop(wxScrolledWindow* area, wxWindow*& first)
    {
        Press(WXK_TAB);
        first = nullptr;
        ASSERT_TRUE(guitest::WaitFor([&] {
            first = wxWindow::FindFocus();
            return first && area->IsDescendant(first);
        })) << "Tab went to "
            << FocusText();
    }

    // Whether control shows whole in area's view, with what its page draws
    // beside it (a light bar beside its spin button).
    static bool IsWholeInView(wxScrolledWindow* area, wxWindow* control)
    {
        CFocusExtentEvent extent(control, nullptr);
        control->HandleWindowEvent(extent);
        return ClientOnScreen(area).Contains(extent.GetExtent());
    }

    // Whether the focus lies on control or on a part of its own, which
    // wxWidgets may know nothing of (a list's button).
    static bool HoldsTheFocus(wxWindow* control)
    {
        auto* top = GTK_WINDOW(gtk_widget_get_toplevel(control->GetHandle()));
        GtkWidget* focus = gtk_window_get_focus(top);
        return focus && (focus == control->GetHandle() || gtk_widget_is_ancestor(focus, control->GetHandle()));
    }

    // A click on the button of a list of the page in area that shows whole
    // in the view opens the list;
    // Escape closes it, the focus left on the list's button.
    void ClickAListInView(wxScrolledWindow* area, wxComboBox*& list)
    {
        list = nullptr;
        for (wxWindow* seen : CollectSeen(area)) {
            auto* candidate = wxDynamicCast(seen, wxComboBox);
            if (candidate && candidate->IsEnabled() && IsWholeInView(area, candidate)) {
                list = candidate;
                break;
            }
        }
        ASSERT_NE(list, nullptr) << "no list of the page shows whole in the view";
        const wxRect rect = ScreenRect(list);
        const wxPoint button(rect.GetRight() - 6, rect.GetTop() + rect.GetHeight() / 2);
        wxUIActionSimulator().MouseMove(button);
        ASSERT_TRUE(guitest::WaitFor([&] { return wxGetMousePosition() == button; }));
        ASSERT_TRUE(guitest::Click());
        ASSERT_TRUE(guitest::WaitFor([&] { return HoldsTheFocus(list); })) << "the focus went to " << FocusText();
        Press(WXK_ESCAPE);
        Settle();
        ASSERT_TRUE(HoldsTheFocus(list)) << "the focus went to " << FocusText();
    }

    // A click on the view switch of the toolbar: the other view shows.
    void ClickTheViewSwitch()
    {
        wxToolBar* bar = Window()->GetToolBar();
        GtkWidget* zoom =
            GTK_WIDGET(gtk_toolbar_get_nth_item(bar->GTKGetToolbar(), bar->GetToolPos(XRCID("IDC_ZOOM"))));
        const wxRect rect = guitest::WidgetOnScreen(zoom);
        const wxPoint middle = rect.GetPosition() + rect.GetSize() / 2;
        wxUIActionSimulator().MouseMove(middle);
        ASSERT_TRUE(guitest::WaitFor([&] { return wxGetMousePosition() == middle; }));
        const bool full = Window()->IsFullView();
        ASSERT_TRUE(guitest::Click());
        ASSERT_TRUE(guitest::WaitFor([&] { return Window()->IsFullView() != full; })) << "the view did not switch";
        Settle();
    }

    static std::string FocusText()
    {
        wxWindow* focus = wxWindow::FindFocus();
        return focus ? Describe(focus) : "none";
    }

    // Names each move of the focus by where it goes: onto the unit tabs,
    // onto the first unit's page, in area, or the second's; elsewhere by
    // the widget's kind.
    guitest::FocusRecord::Namer PlacesOfTheFocus(wxScrolledWindow* area) const
    {
        return [this, area](GtkWidget* focus) -> std::string {
            if (!focus)
                return "none";
            if (focus == Notebook()->GetHandle())
                return "the unit tabs";
            if (gtk_widget_is_ancestor(focus, area->GetHandle()))
                return "the first page";
            if (Notebook()->GetPageCount() > 1 && gtk_widget_is_ancestor(focus, Notebook()->GetPage(1)->GetHandle()))
                return "the second page";
            return G_OBJECT_TYPE_NAME(focus);
        };
    }

    // Tab, stop by stop, until the focus lies on control; also through the
    // stops that wxWidgets knows no window of (a list's button).
    void TabTo(wxWindow* control)
    {
        for (int stops = 0; !HoldsTheFocus(control); ++stops) {
            ASSERT_LT(stops, 80) << "Tab never reached " << Describe(control) << ", the focus is on " << FocusText();
            Press(WXK_TAB);
            ASSERT_FALSE(HasFatalFailure());
        }
        Settle();
    }

    // With the focus on control, on the first unit's page in area, a click
    // on the second unit's tab gives none of that page's controls the focus
    // and scrolls it nowhere; a click back on the first unit's tab shows
    // its page as it was, and the focus goes back to control where it shows
    // whole there (inView), else it stays on the tabs.
    void ExpectClickedAwayAndBack(wxScrolledWindow* area, wxWindow* control, bool inView)
    {
        Settle();
        const wxPoint start = area->GetViewStart();
        const wxRect place = ScreenRect(control);
        // Every move of the focus, also one that rests on a control for a
        // moment only.
        const guitest::FocusRecord record(PlacesOfTheFocus(area));
        ASSERT_NO_FATAL_FAILURE(ClickOnUnitTab(1));
        Settle();
        EXPECT_EQ(record.Since(0), std::vector<std::string>{"the unit tabs"}) << "the focus's moves at the click away";
        EXPECT_EQ(PointText(PageArea()->GetViewStart()), PointText(wxPoint(0, 0))) << "the second page's view start";
        const size_t away = record.Changes();
        ASSERT_NO_FATAL_FAILURE(ClickOnUnitTab(0));
        if (inView) {
            EXPECT_TRUE(guitest::WaitFor([&] { return HoldsTheFocus(control); }))
                << "the focus went to " << FocusText() << ", not back to " << Describe(control);
        }
        Settle();
        EXPECT_EQ(record.Since(away), inView ? std::vector<std::string>{"the first page"} : std::vector<std::string>())
            << "the focus's moves at the click back";
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(start)) << "the view start, in scroll units";
        EXPECT_EQ(RectText(ScreenRect(control)), RectText(place)) << Describe(control);
        EXPECT_EQ(ShowingFaults(), "");
    }

    // The first unit's page, in area, which shows control, left for the
    // second unit's page and back, each way: it shows again as it was, and
    // so does the second page, which is never scrolled.
    void ExpectShownAgainAsLeft(wxScrolledWindow* area, wxWindow* control)
    {
        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
        Settle();
        const wxPoint start = area->GetViewStart();
        const wxRect place = ScreenRect(control);
        wxScrolledWindow* other = nullptr;
        wxPoint otherStart;
        for (const TabWay& away : {kByKey, kByClick}) {
            for (const TabWay& back : {kByKey, kByClick}) {
                SCOPED_TRACE(std::string("away ") + away.name + ", back " + back.name);
                ASSERT_NO_FATAL_FAILURE(GoToTab(away, 1));
                Settle();
                if (!other) {
                    other = PageArea();
                    otherStart = other->GetViewStart();
                }
                EXPECT_EQ(PageArea(), other);
                EXPECT_EQ(PointText(other->GetViewStart()), PointText(otherStart)) << "the second page's view start";
                ASSERT_NO_FATAL_FAILURE(GoToTab(back, 0));
                Settle();
                EXPECT_EQ(PointText(area->GetViewStart()), PointText(start)) << "the view start, in scroll units";
                EXPECT_EQ(RectText(ScreenRect(control)), RectText(place)) << Describe(control);
                EXPECT_EQ(ShowingFaults(), "");
            }
        }
    }
};

// The first unit's page scrolled by the keyboard to its last stop, then by
// the wheel over its scroll bars to its far corner, and each time left for
// the second unit's page and back.
TEST_P(PageViewTest, ScrolledPageShowsAgainAsTheUserLeftIt)
{
    wxScrolledWindow* area = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstPage(area));
    wxWindow* last = nullptr;
    ASSERT_NO_FATAL_FAILURE(TabToTheLastStop(area, last));
    // Back on the tabs, whose arrow keys the test uses.
    ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
    {
        SCOPED_TRACE("scrolled by Tab");
        ExpectShownAgainAsLeft(area, last);
    }
    ASSERT_FALSE(HasFatalFailure());

    auto* bars = GTK_SCROLLED_WINDOW(area->GetHandle());
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, gtk_scrolled_window_get_vscrollbar(bars), guitest::Wheel::Down));
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, gtk_scrolled_window_get_hscrollbar(bars), guitest::Wheel::Right));
    Settle();
    {
        SCOPED_TRACE("scrolled by the wheel to the far corner");
        ExpectShownAgainAsLeft(area, last);
    }
}

// The focus on a control of the first unit's page, there by Tab, or by a
// click on a list's button after the wheel scrolled the page down: clicks
// on the second unit's tab and back leave both pages as they were, and the
// focus comes back to the control while it shows whole; where the wheel
// scrolled it out of view, the tabs keep the focus.
TEST_P(PageViewTest, AClickOnATabShowsThePageAsTheUserLeftItWithTheFocus)
{
    wxScrolledWindow* area = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstPage(area));
    wxWindow* last = nullptr;
    ASSERT_NO_FATAL_FAILURE(TabToTheLastStop(area, last));
    {
        SCOPED_TRACE("the focus on the page's last stop, there by Tab");
        ASSERT_NO_FATAL_FAILURE(ExpectClickedAwayAndBack(area, last, true));
    }
    // The first stop, at the page's top, with the wheel then down at the
    // page's end.
    ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
    wxWindow* first = nullptr;
    ASSERT_NO_FATAL_FAILURE(TabToTheFirstStop(area, first));
    auto* bars = GTK_SCROLLED_WINDOW(area->GetHandle());
    GtkWidget* vertical = gtk_scrolled_window_get_vscrollbar(bars);
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, vertical, guitest::Wheel::Down));
    Settle();
    ASSERT_FALSE(IsWholeInView(area, first)) << Describe(first) << " still shows whole";
    {
        SCOPED_TRACE("the focus on the page's first stop, scrolled out of view");
        ASSERT_NO_FATAL_FAILURE(ExpectClickedAwayAndBack(area, first, false));
    }

    wxComboBox* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(ClickAListInView(area, list));
    {
        SCOPED_TRACE("the focus on " + Describe(list) + ", there by a click on its button");
        ASSERT_NO_FATAL_FAILURE(ExpectClickedAwayAndBack(area, list, true));
    }

    // The aux page's column of values, one stop, whose highlighted field,
    // a text, holds the focus.
    wxWindow* sequence = DevicePage(0)->FindWindow(XRCID("IDC_AU_SEQUENCE"));
    ASSERT_NE(sequence, nullptr) << "the first unit's page has no sequence field";
    ASSERT_TRUE(IsSeen(sequence)) << "the first unit's page shows no aux page";
    ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
    ASSERT_NO_FATAL_FAILURE(TabTo(sequence));
    ASSERT_TRUE(IsWholeInView(area, sequence)) << Describe(sequence);
    {
        SCOPED_TRACE("the focus on the aux page's " + Describe(sequence) + ", there by Tab");
        ASSERT_NO_FATAL_FAILURE(ExpectClickedAwayAndBack(area, sequence, true));
    }
}

// The first unit's page, in a window made smaller, scrolled by Tab to its
// last stop, the aux page's reset button, and by the wheel to its far
// corner, where the button shows whole; the window grows back while the
// second unit's page shows, so that the view can no longer start where the
// user left it. A click back on the first unit's tab shows the page as
// near to that place as it scrolls now, and the tabs keep the focus,
// though the button still shows whole: the user finds the page otherwise
// than left.
TEST_P(PageViewTest, AClickOnATabLeavesTheFocusOnTheTabsWhereThePlaceIsOutOfReach)
{
    wxScrolledWindow* area = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstPage(area));
    wxWindow* last = DevicePage(0)->FindWindow(XRCID("IDC_AU_RESET"));
    ASSERT_NE(last, nullptr);
    const wxSize larger = Window()->GetSize();
    const wxSize smaller = larger - wxSize(120, 80);
    Window()->SetSize(smaller);
    ASSERT_TRUE(guitest::WaitFor([&] { return Window()->GetSize() == smaller; }))
        << "the window stays " << RectText(Window()->GetRect());
    Settle();
    ASSERT_NO_FATAL_FAILURE(TabTo(last));
    auto* bars = GTK_SCROLLED_WINDOW(area->GetHandle());
    GtkWidget* vertical = gtk_scrolled_window_get_vscrollbar(bars);
    GtkWidget* horizontal = gtk_scrolled_window_get_hscrollbar(bars);
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, vertical, guitest::Wheel::Down));
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, horizontal, guitest::Wheel::Right));
    Settle();
    ASSERT_TRUE(HoldsTheFocus(last)) << "the focus went to " << FocusText();
    ASSERT_TRUE(IsWholeInView(area, last)) << Describe(last) << " does not show whole at the far corner";
    const wxPoint place = area->GetViewStart();

    const guitest::FocusRecord record(PlacesOfTheFocus(area));
    ASSERT_NO_FATAL_FAILURE(ClickOnUnitTab(1));
    Settle();
    EXPECT_EQ(record.Since(0), std::vector<std::string>{"the unit tabs"}) << "the focus's moves at the click away";
    const size_t away = record.Changes();
    Window()->SetSize(larger);
    ASSERT_TRUE(guitest::WaitFor([&] { return Window()->GetSize() == larger; }))
        << "the window stays " << RectText(Window()->GetRect());
    Settle();
    ASSERT_NO_FATAL_FAILURE(ClickOnUnitTab(0));
    Settle();
    const wxPoint nearest(std::min(place.x, FarEnd(horizontal)), std::min(place.y, FarEnd(vertical)));
    ASSERT_NE(PointText(nearest), PointText(place)) << "the larger window still scrolls to the place";
    EXPECT_EQ(PointText(area->GetViewStart()), PointText(nearest)) << "the view start, in scroll units";
    EXPECT_TRUE(IsWholeInView(area, last)) << Describe(last);
    EXPECT_EQ(record.Since(away), std::vector<std::string>()) << "the focus's moves at the click back";
    EXPECT_EQ(FocusText(), Describe(Notebook())) << "where the focus is";
}

// The focus on the first unit's page's first stop, which shows whole: a
// click on the second unit's tab and back gives it the focus back; the
// same click away, then Left, which shows the first unit's page by a key,
// and Right, which leaves it by a key, make the page forget the control:
// the click back leaves the focus on the tabs, as the keys did.
TEST_P(PageViewTest, APageLeftByAKeyForgetsTheControlAClickLeftFocused)
{
    wxScrolledWindow* area = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstPage(area));
    wxWindow* first = nullptr;
    ASSERT_NO_FATAL_FAILURE(TabToTheFirstStop(area, first));
    {
        SCOPED_TRACE("clicked away and back");
        ASSERT_NO_FATAL_FAILURE(ExpectClickedAwayAndBack(area, first, true));
    }

    const guitest::FocusRecord record(PlacesOfTheFocus(area));
    ASSERT_NO_FATAL_FAILURE(ClickOnUnitTab(1));
    Settle();
    EXPECT_EQ(record.Since(0), std::vector<std::string>{"the unit tabs"}) << "the focus's moves at the click away";
    const size_t away = record.Changes();
    ASSERT_NO_FATAL_FAILURE(GoToTab(kByKey, 0));
    Settle();
    EXPECT_EQ(record.Since(away), std::vector<std::string>()) << "the focus's moves as Left showed the page";
    ASSERT_NO_FATAL_FAILURE(GoToTab(kByKey, 1));
    ASSERT_NO_FATAL_FAILURE(ClickOnUnitTab(0));
    Settle();
    EXPECT_EQ(record.Since(away), std::vector<std::string>()) << "the focus's moves at Right and the click back";
    EXPECT_EQ(FocusText(), Describe(Notebook())) << "where the focus is";
}

// The focus on the first unit's page's first stop, the main light's spin
// button: a press inside the notebook below its row of tabs, on what takes
// no focus (the page's ground between controls, the main light's bar
// beside the spin button), leaves the focus there and the view as it is.
TEST_P(PageViewTest, APressOnThePageBelowTheTabsLeavesTheFocusWhereItIs)
{
    wxScrolledWindow* area = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstPage(area));
    wxWindow* page = DevicePage(0);
    wxWindow* spin = page->FindWindow(XRCID("IDC_SPIN_MAIN"));
    wxWindow* bar = page->FindWindow(XRCID("IDC_MAIN_LIGHT"));
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(dynamic_cast<CLightBar*>(bar), nullptr) << "the page has no main light bar";
    // A point in view where no window of the page's lies over the page.
    const wxRect view = ClientOnScreen(area);
    std::optional<wxPoint> ground;
    for (int y = view.y + 2; !ground && y < view.GetBottom(); y += 6) {
        for (int x = view.x + 2; !ground && x < view.GetRight(); x += 6) {
            if (wxFindWindowAtPoint(wxPoint(x, y)) == page)
                ground = wxPoint(x, y);
        }
    }
    ASSERT_TRUE(ground) << "the page's ground shows nowhere in view";
    const wxRect barRect = ScreenRect(bar);
    const struct {
        const char* name;
        wxPoint point;
    } presses[] = {
        {"the page's ground", *ground},
        {"the main light's bar", barRect.GetPosition() + barRect.GetSize() / 2},
    };
    const wxPoint start = area->GetViewStart();
    for (const auto& press : presses) {
        SCOPED_TRACE(std::string("a press on ") + press.name + " at " + PointText(press.point));
        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
        ASSERT_NO_FATAL_FAILURE(TabTo(spin));
        const guitest::FocusRecord record(PlacesOfTheFocus(area));
        wxUIActionSimulator().MouseMove(press.point);
        ASSERT_TRUE(guitest::WaitFor([&] { return wxGetMousePosition() == press.point; }));
        ASSERT_TRUE(guitest::Click());
        Settle();
        EXPECT_EQ(record.Since(0), std::vector<std::string>()) << "the focus's moves";
        EXPECT_TRUE(HoldsTheFocus(spin)) << "the focus went to " << FocusText();
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(start)) << "the view start, in scroll units";
    }
}

// The first unit's page scrolled in the full view, by the wheel to its far
// corner with the focus on the tabs, and by Tab to its last stop, which
// the compact view hides: a switch to the compact view and back, made
// while the page shows, and the same made while another unit's page shows,
// end the same: as near to that place as the compact view allows, and
// there again in the full view. The focus that a hidden control hands on
// passes over other controls of the page, which scroll nothing.
TEST_P(PageViewTest, AViewSwitchKeepsThePlaceWhereverItIsMade)
{
    wxScrolledWindow* area = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstPage(area));
    auto* bars = GTK_SCROLLED_WINDOW(area->GetHandle());
    GtkWidget* vertical = gtk_scrolled_window_get_vscrollbar(bars);
    GtkWidget* horizontal = gtk_scrolled_window_get_hscrollbar(bars);
    const auto expectKeptEachWay = [&] {
        Settle();
        const wxPoint place = area->GetViewStart();
        ASSERT_NO_FATAL_FAILURE(ClickTheViewSwitch());
        const wxPoint nearest(std::min(place.x, FarEnd(horizontal)), std::min(place.y, FarEnd(vertical)));
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(nearest)) << "compact, switched on the page";
        ASSERT_NO_FATAL_FAILURE(ClickTheViewSwitch());
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(place)) << "full again, switched on the page";

        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(1));
        ASSERT_NO_FATAL_FAILURE(ClickTheViewSwitch());
        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
        Settle();
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(nearest)) << "compact, switched on another tab";
        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(1));
        ASSERT_NO_FATAL_FAILURE(ClickTheViewSwitch());
        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
        Settle();
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(place)) << "full again, switched on another tab";
        EXPECT_EQ(ShowingFaults(), "");
    };

    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, vertical, guitest::Wheel::Down));
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, horizontal, guitest::Wheel::Right));
    {
        SCOPED_TRACE("scrolled by the wheel to the far corner, the focus on the tabs");
        ASSERT_NO_FATAL_FAILURE(expectKeptEachWay());
    }
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, horizontal, guitest::Wheel::Left));
    wxWindow* last = nullptr;
    ASSERT_NO_FATAL_FAILURE(TabToTheLastStop(area, last));
    {
        SCOPED_TRACE("scrolled by Tab to " + Describe(last));
        ASSERT_NO_FATAL_FAILURE(expectKeptEachWay());
    }
}

// The focus on the power button, which both views show, far right on the
// full view's page: there by Tab in the full view, then cut off by the
// wheel down to the page's end; and there by Tab in the compact view, the
// full view's place at the page's start, left of the button. Each switch
// of the view by the mouse leaves the focus on the button, which comes
// whole into view.
TEST_P(PageViewTest, AViewSwitchBringsTheFocusedControlIntoView)
{
    wxScrolledWindow* area = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstPage(area));
    wxWindow* power = DevicePage(0)->FindWindow(XRCID("IDC_POWER"));
    ASSERT_NE(power, nullptr);
    auto* bars = GTK_SCROLLED_WINDOW(area->GetHandle());
    GtkWidget* vertical = gtk_scrolled_window_get_vscrollbar(bars);
    GtkWidget* horizontal = gtk_scrolled_window_get_hscrollbar(bars);
    const auto expectInViewEachWay = [&] {
        const guitest::FocusRecord record(PlacesOfTheFocus(area));
        for (int i = 0; i < 2; ++i) {
            ASSERT_NO_FATAL_FAILURE(ClickTheViewSwitch());
            const std::string view = Window()->IsFullView() ? "full view" : "compact view";
            EXPECT_TRUE(HoldsTheFocus(power)) << view << ": the focus went to " << FocusText();
            EXPECT_TRUE(IsWholeInView(area, power))
                << view << ": " << Describe(power) << ", the view at " << PointText(area->GetViewStart());
        }
        EXPECT_EQ(record.Since(0), std::vector<std::string>()) << "the focus's moves at the switches";
    };

    ASSERT_NO_FATAL_FAILURE(TabTo(power));
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, vertical, guitest::Wheel::Down));
    Settle();
    ASSERT_FALSE(IsWholeInView(area, power)) << Describe(power) << " still shows whole";
    {
        SCOPED_TRACE("there by Tab in the full view, then the wheel down");
        ASSERT_NO_FATAL_FAILURE(expectInViewEachWay());
    }

    ASSERT_NO_FATAL_FAILURE(ClickUnitTab(0));
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, vertical, guitest::Wheel::Up));
    ASSERT_NO_FATAL_FAILURE(WheelToTheEnd(area, horizontal, guitest::Wheel::Left));
    Settle();
    ASSERT_FALSE(IsWholeInView(area, power)) << Describe(power) << " shows whole at the page's start";
    ASSERT_NO_FATAL_FAILURE(ClickTheViewSwitch());
    ASSERT_NO_FATAL_FAILURE(TabTo(power));
    {
        SCOPED_TRACE("there by Tab in the compact view");
        ASSERT_NO_FATAL_FAILURE(expectInViewEachWay());
    }
}

// After the start, after switches by click and by key, and after a unit
// found again while another unit's page shows: only the page in sight
// shows, with its scroll bars.
TEST_P(PageViewTest, OnlyThePageInSightShowsWithItsScrollBars)
{
    StartOnScreen();
    ASSERT_FALSE(HasFailure());
    {
        SCOPED_TRACE("after the start");
        ASSERT_NO_FATAL_FAILURE(AssertOnlyThePageInSightShows());
    }
    const struct {
        const char* name;
        const TabWay& way;
        size_t tab;
    } switches[] = {
        {"after a click on a tab", kByClick, 2},
        {"after Right", kByKey, 3},
        {"after Left", kByKey, 2},
    };
    for (const auto& change : switches) {
        SCOPED_TRACE(change.name);
        ASSERT_NO_FATAL_FAILURE(GoToTab(change.way, change.tab));
        ASSERT_NO_FATAL_FAILURE(AssertOnlyThePageInSightShows());
    }
    ASSERT_NO_FATAL_FAILURE(FindTheLastUnitAgain());
    ASSERT_EQ(Notebook()->GetSelection(), 2);
    {
        SCOPED_TRACE("after a unit found out of sight");
        ASSERT_NO_FATAL_FAILURE(AssertOnlyThePageInSightShows());
    }
    ASSERT_NO_FATAL_FAILURE(ClickUnitTab(m_unitCount - 1));
    {
        SCOPED_TRACE("after a click on the found unit's tab");
        ASSERT_NO_FATAL_FAILURE(AssertOnlyThePageInSightShows());
    }
}

INSTANTIATE_TEST_SUITE_P(Screen800x600, PageViewTest, ::testing::Values(wxSize(800, 600)));

}  // namespace
