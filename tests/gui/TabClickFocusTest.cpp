// Clicks on another unit's tab and back, as a hand makes them, with twenty
// units on the line and every processor busy beside the running program,
// many times over: the focus that the user left on the first unit's page
// comes back to that control each time where it shows whole in the view,
// and stays on the unit tabs each time where the view's edge cuts it or it
// lies past that edge; the view stays as the user left it. On X, also under
// a window manager, and on the compositor's kiosk and desktop shells, where
// the toolkit runs on its Wayland backend. The pointer is moved by a
// connection of the test's own to the display, which the compositor's
// window lies on; on the compositor, which tells no program where its
// window lies, the window's place is learnt from the pointer.
#include "BusyLoops.h"
#include "FocusRecord.h"
#include "Hand.h"
#include "RunningProgram.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include "WindowFitFixture.h"
#include "controls/FocusExtentEvent.h"

using namespace programtest;

namespace {

// Where the test runs: the screen's size, and whether the toolkit runs on
// the compositor (GDK_BACKEND=wayland, tests/with-compositor.sh) or on X.
struct Session {
    wxSize screen;
    bool compositor;
};

const int kUnits = 20;
// The window's size as the user made it.
const wxSize kWindow(720, 480);
// The types on the line in turn: every family.
const char* const kTypes[] = {"16", "18", "20", "25", "26", "32:1", "37:model", "137:model"};
// Clicks away and back for each place of the control.
const int kRounds = 8;
// Busy loops beside the program, for each processor.
const int kLoadPerProcessor = 1;
// How far the wheel goes before the view's edge cuts a control: more
// notches than any page needs.
const int kMostNotches = 200;
// Counts of the wheel's notches, each begun anew where the window changed
// its size meanwhile.
const int kCounts = 3;
// Tries at learning where the compositor has the window, each given this
// long for the window to hear of the pointer.
const int kProbes = 20;
const int kProbeMs = 2000;

// Where a control lies against the view.
enum class Showing { Whole, Cut, Past };

const char* Name(Showing showing)
{
    switch (showing) {
    case Showing::Whole:
        return "shows whole";
    case Showing::Cut:
        return "is cut by the view's edge";
    case Showing::Past:
        return "lies past the view's edge";
    }
    return "";
}

void PrintTo(Showing showing, std::ostream* out)
{
    *out << Name(showing);
}

std::string PointText(const wxPoint& point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

class TabClickFocusTest : public RunningProgramTest, public ::testing::WithParamInterface<Session> {
protected:
    void SetUp() override
    {
        RunningProgramTest::SetUp();
        if (const std::string other = guitest::OtherScreen(GetParam().screen); !other.empty())
            GTEST_SKIP() << other;
        const bool onX = GDK_IS_X11_DISPLAY(gdk_display_get_default());
        if (GetParam().compositor == onX)
            GTEST_SKIP() << (onX ? "runs in a Wayland session: tests/with-compositor.sh" : "runs on X");
    }

    GtkWidget* Top() const { return Window()->GetHandle(); }

    std::optional<wxPoint> PointerInWindow() const { return guitest::PointerInWindow(Top()); }

    // Learns how the toolkit's places map onto the display that the hand
    // works: the same on X; on the compositor, which may place the window
    // anew as it changes, from the pointer on the middle of the screen,
    // which the window covers.
    ::testing::AssertionResult FindTheWindow()
    {
        m_offset = wxPoint();
        if (!GetParam().compositor)
            return ::testing::AssertionSuccess();
        const wxRect screen = wxDisplay(0u).GetGeometry();
        const wxPoint middle(screen.x + screen.width / 2, screen.y + screen.height / 2);
        // The window tells where it has the pointer once the compositor has
        // told it, maybe late: where the pointer moves on by a step, the
        // window has it a step further, once it has caught up.
        const wxPoint step(7, 5);
        for (int attempt = 0; attempt < kProbes; ++attempt) {
            // Where the pointer was already there, its place stays.
            const std::optional<wxPoint> before = PointerInWindow();
            m_hand.MoveTo(middle);
            std::optional<wxPoint> inside;
            guitest::WaitFor([&] { return (inside = PointerInWindow()).has_value() && inside != before; }, kProbeMs);
            if (!inside)
                continue;
            m_hand.MoveTo(middle + step);
            if (guitest::WaitFor([&] { return PointerInWindow() == *inside + step; }, kProbeMs)) {
                m_offset = middle - (guitest::WidgetOnScreen(Top()).GetPosition() + *inside);
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "the window never told where it had the pointer at the screen's middle";
    }

    // The hand moves the pointer to the middle of widget and waits until
    // the program has it there.
    ::testing::AssertionResult PointAt(GtkWidget* widget)
    {
        const wxRect rect = guitest::WidgetOnScreen(widget);
        const wxPoint middle = rect.GetPosition() + rect.GetSize() / 2;
        m_hand.MoveTo(middle + m_offset);
        if (guitest::WaitFor(
                [&] { return PointerInWindow() == middle - guitest::WidgetOnScreen(Top()).GetPosition(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the program never had the pointer at " << PointText(middle) << "; " << m_hand.Where();
    }

    // A click on the unit tab of page index, which then shows.
    void ClickTab(size_t index)
    {
        auto* book = GTK_NOTEBOOK(Notebook()->GetHandle());
        GtkWidget* tab = gtk_notebook_get_tab_label(book, Notebook()->GetPage(index)->GetHandle());
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(PointAt(tab));
        ASSERT_TRUE(guitest::Click());
        ASSERT_TRUE(guitest::WaitFor([&] { return Notebook()->GetSelection() == static_cast<int>(index); }))
            << "the click selected unit tab " << Notebook()->GetSelection();
    }

    wxScrolledWindow* Area(size_t index) const { return wxDynamicCast(Notebook()->GetPage(index), wxScrolledWindow); }

    static std::string FocusText()
    {
        wxWindow* focus = wxWindow::FindFocus();
        return focus ? Describe(focus) : "none";
    }

    // How control, with what its page draws beside it, lies against the
    // view of area, as the toolkit shows them.
    static Showing HowItShows(wxScrolledWindow* area, wxWindow* control)
    {
        CFocusExtentEvent extent(control, nullptr);
        control->HandleWindowEvent(extent);
        const wxRect view(area->ClientToScreen(wxPoint(0, 0)), area->GetClientSize());
        if (view.Contains(extent.GetExtent()))
            return Showing::Whole;
        return view.Intersects(extent.GetExtent()) ? Showing::Cut : Showing::Past;
    }

    // The focus on control, which scrolls into view: given anew where the
    // wheel took control out of view.
    void FocusInView(wxScrolledWindow* area, wxWindow* control)
    {
        if (wxWindow::FindFocus() == control && HowItShows(area, control) != Showing::Whole) {
            Notebook()->SetFocus();
            ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == Notebook(); }));
        }
        if (wxWindow::FindFocus() != control) {
            control->SetFocus();
            ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == control; }));
        }
        Settle();
    }

    // The wheel over the view's horizontal bar, towards the page's start,
    // notches times.
    void TurnLeft(wxScrolledWindow* area, int notches)
    {
        if (notches == 0)
            return;
        ASSERT_TRUE(PointAt(gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(area->GetHandle()))));
        for (int notch = 0; notch < notches; ++notch) {
            const int before = area->GetViewStart().x;
            ASSERT_TRUE(guitest::TurnWheel(guitest::Wheel::Left));
            ASSERT_TRUE(guitest::WaitFor([&] { return area->GetViewStart().x != before; }))
                << "the wheel did not scroll at notch " << notch + 1;
        }
        Settle();
    }

    // The fewest notches of the wheel, from the place where the focus
    // brought control into view, after which the view's edge cuts control,
    // and after which it lies past that edge; counted anew where the area
    // lost its room meanwhile (a unit found again makes the window fit its
    // pages).
    void CountNotches(wxScrolledWindow* area, wxWindow* control, int& toCut, int& toPast)
    {
        for (int count = 0; count < kCounts; ++count) {
            toCut = 0;
            toPast = 0;
            ASSERT_NO_FATAL_FAILURE(SizeTheWindow(area));
            ASSERT_NO_FATAL_FAILURE(FocusInView(area, control));
            ASSERT_EQ(HowItShows(area, control), Showing::Whole) << Describe(control) << " did not scroll into view";
            for (int notches = 1; toPast == 0 && HasTheRoom(area); ++notches) {
                ASSERT_LE(notches, kMostNotches) << "the wheel never took " << Describe(control) << " out of view";
                ASSERT_GT(area->GetViewStart().x, 0)
                    << "the view is at the page's start and " << Describe(control) << " still shows";
                ASSERT_NO_FATAL_FAILURE(TurnLeft(area, 1));
                const Showing showing = HowItShows(area, control);
                if (showing == Showing::Cut && toCut == 0)
                    toCut = notches;
                if (showing == Showing::Past)
                    toPast = notches;
            }
            if (HasTheRoom(area)) {
                ASSERT_GT(toCut, 0) << "no notch cut " << Describe(control) << " before it went past the view's edge";
                return;
            }
        }
        FAIL() << "the first page's area never kept its room while the notches were counted";
    }

    // The window as large as the user made it, so that the first page's
    // area has the room it had at first: the program fits the window anew
    // where a unit is found again, or a page
    // asks for more room, which a size that the test set rather than the
    // user does not hold against, and the compositor may size it without
    // the window's own size telling. The size asked a pixel off first, so
    // that it is asked anew.
    void SizeTheWindow(wxScrolledWindow* area)
    {
        for (int tries = 0; tries < 3 && (tries == 0 || !HasTheRoom(area)); ++tries) {
            Window()->SetSize(kWindow + wxSize(1, 0));
            Window()->SetSize(kWindow);
            Settle();
        }
        ASSERT_TRUE(FindTheWindow());
    }

    // Whether the first page's area has the room it had as the test sized
    // the window, and every unit is there.
    bool HasTheRoom(wxScrolledWindow* area) const
    {
        return Notebook()->GetPageCount() == static_cast<size_t>(kUnits) && Area(0) == area &&
               (m_room == wxDefaultSize || area->GetSize() == m_room);
    }

    // The focus on control, the view turned notches to the left, so that
    // control shows as given; a click on the second unit's tab and back on
    // the first's: the focus moves once, onto the tabs, at the click away,
    // and at the click back once onto control where it shows whole, else
    // not at all; the view stays where it was. Judged only where the
    // area had its room throughout.
    void ClickAwayAndBack(wxScrolledWindow* area, wxWindow* control, int notches, Showing showing, bool& judged)
    {
        judged = false;
        if (!HasTheRoom(area)) {
            ASSERT_NO_FATAL_FAILURE(SizeTheWindow(area));
        }
        if (!HasTheRoom(area))
            return;
        ASSERT_TRUE(FindTheWindow());
        ASSERT_NO_FATAL_FAILURE(FocusInView(area, control));
        ASSERT_NO_FATAL_FAILURE(TurnLeft(area, notches));
        ASSERT_EQ(HowItShows(area, control), showing) << "after " << notches << " notches";
        const bool back = showing == Showing::Whole;
        const wxPoint start = area->GetViewStart();
        // The first unit may be lost under the load, its page going.
        const wxWeakRef<wxWindow> held(control);
        const wxWeakRef<wxWindow> page(area);
        const guitest::FocusRecord record([&](GtkWidget* focus) -> std::string {
            if (!focus)
                return "none";
            if (focus == Notebook()->GetHandle())
                return "the unit tabs";
            if (held && (focus == held->GetHandle() || gtk_widget_is_ancestor(focus, held->GetHandle())))
                return "the control left";
            if (page && gtk_widget_is_ancestor(focus, page->GetHandle()))
                return "another control of the first page";
            return G_OBJECT_TYPE_NAME(focus);
        });
        ASSERT_NO_FATAL_FAILURE(ClickTab(1));
        ASSERT_NO_FATAL_FAILURE(ClickTab(0));
        if (back)
            guitest::WaitFor([&] { return !HasTheRoom(area) || Focused(control); });
        Settle();
        if (!HasTheRoom(area))
            return;
        judged = true;
        const std::vector<std::string> moves = back ? std::vector<std::string>{"the unit tabs", "the control left"}
                                                    : std::vector<std::string>{"the unit tabs"};
        EXPECT_EQ(record.Since(0), moves) << "the focus's moves at the clicks; it lies on " << FocusText();
        EXPECT_EQ(PointText(area->GetViewStart()), PointText(start)) << "the view start, in scroll units";
        EXPECT_EQ(HowItShows(area, control), showing);
    }

    Hand m_hand;
    // What to add to where the toolkit has a place on the screen (on X the
    // screen itself, on the compositor the window's own corner) for the
    // display that the hand works.
    wxPoint m_offset;
    // The first page's area as the test sized the window.
    wxSize m_room = wxDefaultSize;
};

std::vector<std::string> TwentyUnits()
{
    std::vector<std::string> units;
    for (int address = 1; address <= kUnits; ++address) {
        const char* type = kTypes[(address - 1) % (sizeof kTypes / sizeof kTypes[0])];
        units.push_back(std::to_string(address) + ":1:" + type);
    }
    return units;
}

TEST_P(TabClickFocusTest, TheFocusComesBackOnlyToAControlLeftWholeInView)
{
    ASSERT_TRUE(m_hand.IsThere()) << "no connection of its own to the display";
    ASSERT_TRUE(StartRunning(TwentyUnits(), 1, true, 1, kUnits));
    // Smaller than the screen's work area, also where the compositor's
    // panel takes room that the toolkit does not know of, so that the
    // page's bars show on the screen; the kiosk shell keeps its window as
    // large as the screen.
    wxScrolledWindow* area = Area(0);
    ASSERT_NE(area, nullptr);
    ASSERT_NO_FATAL_FAILURE(SizeTheWindow(area));
    ASSERT_NO_FATAL_FAILURE(ClickTab(0));
    ASSERT_TRUE(guitest::WaitFor([&] { return Focused(Notebook()); })) << "the click left the focus on " << FocusText();
    Settle();
    m_room = area->GetSize();
    wxWindow* last = nullptr;
    ASSERT_NO_FATAL_FAILURE(TabToTheLastStop(
        area, [this](int key, int modifiers) { Press(key, modifiers); }, last));
    Settle();
    ASSERT_EQ(HowItShows(area, last), Showing::Whole) << Describe(last) << " did not scroll into view";

    // The notches that cut the control, and those that take it past the
    // view's edge, found once.
    int toCut = 0;
    int toPast = 0;
    ASSERT_NO_FATAL_FAILURE(CountNotches(area, last, toCut, toPast));

    const BusyLoops load(BusyLoops::PerProcessor(kLoadPerProcessor));
    ASSERT_GT(load.Count(), 0u);
    const struct {
        Showing showing;
        int notches;
    } places[] = {{Showing::Whole, 0}, {Showing::Cut, toCut}, {Showing::Past, toPast}};
    for (const auto& place : places) {
        int judged = 0;
        for (int round = 1; judged < kRounds; ++round) {
            SCOPED_TRACE(Describe(last) + std::string(" ") + Name(place.showing) + ", round " + std::to_string(round));
            ASSERT_LE(round, 2 * kRounds) << "the first page's area changed its size, or a unit went, in most rounds";
            ASSERT_EQ(Area(0), area) << "the first unit was lost, its page gone";
            bool kept = false;
            ASSERT_NO_FATAL_FAILURE(ClickAwayAndBack(area, last, place.notches, place.showing, kept));
            judged += kept ? 1 : 0;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screen800x600, TabClickFocusTest, ::testing::Values(Session{wxSize(800, 600), false}));
INSTANTIATE_TEST_SUITE_P(Screen800x600Compositor, TabClickFocusTest,
                         ::testing::Values(Session{wxSize(800, 600), true}));
INSTANTIATE_TEST_SUITE_P(Screen800x600DesktopShell, TabClickFocusTest,
                         ::testing::Values(Session{wxSize(800, 600), true}));

}  // namespace
