// The window on the compositor's own backend (GDK_BACKEND=wayland) with its
// desktop shell (tests/with-compositor.sh, VESK_COMPOSITOR_SHELL=desktop),
// where the toolkit draws the window's title bar itself and lays an
// invisible margin round the window for its shadow: on a small screen the
// full view in French, whose unit's page is wider than the screen and whose
// height is more than the screen's, shows as large as the work area, not
// as large as the window with its margins, nor smaller by them, and every
// control of the toolbar shows and takes the focus from Tab. A window that
// the user then makes a little shorter, dragging its top edge with the
// mouse, keeps that size, though the window with its margins is still
// taller than the work area, and the page area scrolls. The instantiation
// names the size of the screen it needs; on any other screen its tests are
// skipped.
#include "Hand.h"
#include "RunningProgram.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>

#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "TimerTicks.h"
#include "WindowFitFixture.h"

using namespace programtest;

namespace {

const int kFrench = 3;
const int kFirst = 1;
const int kLast = 20;
// The full view's room inside the window's decorations, toolbar included.
const int kFullViewHeight = 632;
// How much shorter the user makes the window: less than the margins of its
// shadow.
const int kShorter = 12;
// How far outside the window as it shows the user takes its edge: inside
// the margin where the toolkit takes a press as one on the edge.
const int kOnTheEdge = 4;

std::string Describe(const GdkRectangle& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

// Adds where a shown child of a window lies to the rectangle at data.
void AddShown(GtkWidget* child, gpointer data)
{
    if (!gtk_widget_get_visible(child))
        return;
    GtkAllocation place;
    gtk_widget_get_allocation(child, &place);
    auto* shown = static_cast<GdkRectangle*>(data);
    if (shown->width <= 0)
        *shown = place;
    else
        gdk_rectangle_union(shown, &place, shown);
}

class WaylandWindowFitTest : public RunningProgramTest, public ::testing::WithParamInterface<wxSize> {
protected:
    void SetUp() override
    {
        RunningProgramTest::SetUp();
        if (const std::string other = guitest::OtherScreen(GetParam()); !other.empty())
            GTEST_SKIP() << other;
    }

    GtkWidget* Top() const { return Window()->GetHandle(); }

    // The whole native window, its shadow's margins included.
    GdkRectangle Whole() const
    {
        GtkAllocation whole;
        gtk_widget_get_allocation(Top(), &whole);
        return whole;
    }

    // What of the window shows: the title bar the toolkit draws and the
    // window's content below it, in the whole window's coordinates.
    GdkRectangle Shown() const
    {
        GdkRectangle shown{};
        gtk_container_forall(GTK_CONTAINER(Top()), AddShown, &shown);
        return shown;
    }

    // Where control lies in the whole window, as the toolkit drew it.
    GdkRectangle PlaceOf(wxWindow* control) const
    {
        GtkWidget* widget = control->GetHandle();
        GdkRectangle place{0, 0, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
        gtk_widget_translate_coordinates(widget, Top(), 0, 0, &place.x, &place.y);
        return place;
    }

    std::optional<wxPoint> PointerInWindow() const { return guitest::PointerInWindow(Top()); }

    // Where the whole window lies on the screen, which the compositor tells
    // no program: learnt from the pointer, taken off the window to the
    // screen's corner, on the desktop shell's panel, then onto the middle of
    // the screen, which the window covers.
    ::testing::AssertionResult FindOnScreen(Hand& hand, wxPoint& origin) const
    {
        hand.MoveTo(wxPoint(0, 0));
        if (!guitest::WaitFor([&] { return !PointerInWindow(); }))
            return ::testing::AssertionFailure() << "the pointer at the screen's corner stays on the window";
        const wxRect screen = wxDisplay(0u).GetGeometry();
        const wxPoint middle(screen.x + screen.width / 2, screen.y + screen.height / 2);
        hand.MoveTo(middle);
        std::optional<wxPoint> inside;
        if (!guitest::WaitFor([&] { return (inside = PointerInWindow()).has_value(); }))
            return ::testing::AssertionFailure() << "the window never had the pointer at the screen's middle";
        origin = middle - *inside;
        return ::testing::AssertionSuccess();
    }

    // The pointer's button pressed where the pointer is, once the program
    // has heard of it and handled it, and the compositor has had what the
    // toolkit asked of it then: a press on the window's edge starts the
    // compositor's resizing, which only the pointer's next moves size.
    ::testing::AssertionResult HoldButton(Hand& hand) const
    {
        hand.Press(true);
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        if (!guitest::WaitFor([&] {
                GdkModifierType held{};
                gdk_window_get_device_position(gtk_widget_get_window(Top()), pointer, nullptr, nullptr, &held);
                return (held & GDK_BUTTON1_MASK) != 0;
            }))
            return ::testing::AssertionFailure() << "the program never heard of the press";
        guitest::Yield();
        gdk_display_sync(gdk_display_get_default());
        return ::testing::AssertionSuccess();
    }

    // Whether the focus lies on control or on a part of it (a list's entry).
    bool FocusLiesIn(wxWindow* control) const
    {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(Top()));
        GtkWidget* widget = control->GetHandle();
        return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    }
};

TEST_P(WaylandWindowFitTest, TheFullViewShowsAsLargeAsTheWorkAreaWithEveryToolbarField)
{
    ASSERT_FALSE(GDK_IS_X11_DISPLAY(gdk_display_get_default())) << "the toolkit runs on X: GDK_BACKEND=wayland";
    ASSERT_TRUE(StartRunning({"1:1:20:1"}, kFrench, true, kFirst, kLast));
    ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(1); }, kPatienceMs)) << "the unit never said all";
    Settle();

    const GdkRectangle whole = Whole();
    const GdkRectangle shown = Shown();
    ASSERT_TRUE(shown.width < whole.width && shown.height < whole.height)
        << "no shadow round the window " << Describe(whole) << ", showing " << Describe(shown)
        << ": run on the compositor's desktop shell (VESK_COMPOSITOR_SHELL=desktop tests/with-compositor.sh)";
    const wxRect work = wxDisplay(0u).GetClientArea();
    ASSERT_GT(DevicePage(0)->GetBestSize().x, work.width) << "the unit's page fits the work area's width";
    ASSERT_GT(kFullViewHeight, work.height) << "the full view fits the work area's height";
    EXPECT_EQ(shown.width, work.width) << "the window shows " << Describe(shown) << " on a work area of " << work.width
                                       << "x" << work.height;
    EXPECT_EQ(shown.height, work.height) << "the window shows " << Describe(shown) << " on a work area of "
                                         << work.width << "x" << work.height;

    // The address range, the toolbar's last fields, are drawn where the
    // window shows.
    const struct {
        const char* name;
        wxWindow* field;
    } fields[] = {{"the first address", AddressFrom()}, {"the last address", AddressTo()}};
    for (const auto& [name, field] : fields) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(gtk_widget_is_drawable(field->GetHandle())) << "the toolbar does not draw the field";
        GdkRectangle place = PlaceOf(field);
        GdkRectangle inside{};
        EXPECT_TRUE(gdk_rectangle_intersect(&place, &shown, &inside) && inside.width == place.width &&
                    inside.height == place.height)
            << "the field at " << Describe(place) << ", the window showing " << Describe(shown);
    }

    // Tab from the language list reaches both.
    wxComboBox* languages = LanguageList();
    languages->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return FocusLiesIn(languages); }));
    Press(WXK_TAB);
    EXPECT_TRUE(guitest::WaitFor([&] { return !FocusLiesIn(languages); }));
    EXPECT_TRUE(FocusLiesIn(AddressFrom())) << "Tab from the language list went elsewhere";
    Press(WXK_TAB);
    EXPECT_TRUE(guitest::WaitFor([&] { return !FocusLiesIn(AddressFrom()); }));
    EXPECT_TRUE(FocusLiesIn(AddressTo())) << "Tab from the first address went elsewhere";
}

TEST_P(WaylandWindowFitTest, AWindowMadeALittleShorterKeepsItsSizeAndScrollsThePage)
{
    ASSERT_TRUE(StartRunning({"1:1:20:1"}, kFrench, true, kFirst, kLast));
    ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(1); }, kPatienceMs)) << "the unit never said all";
    Settle();
    auto* area = dynamic_cast<wxScrolledWindow*>(Notebook()->GetCurrentPage());
    ASSERT_NE(area, nullptr);
    const wxSize need = DevicePage(0)->GetBestSize();

    // The window with its margins stays taller than the work area.
    const GdkRectangle whole = Whole();
    const GdkRectangle shown = Shown();
    const wxRect work = wxDisplay(0u).GetClientArea();
    ASSERT_GT(whole.height - kShorter, work.height)
        << "the window " << Describe(whole) << " with its margins would lie within the work area";

    // The user takes the window's top edge, where the toolkit takes a press
    // in the margin above the title bar, and drags it down.
    Hand hand;
    ASSERT_TRUE(hand.IsThere()) << "no connection of its own to the display";
    wxPoint origin;
    ASSERT_TRUE(FindOnScreen(hand, origin));
    const wxPoint edge(shown.x + shown.width / 2, shown.y - kOnTheEdge);
    hand.MoveTo(origin + edge);
    ASSERT_TRUE(guitest::WaitFor([&] { return PointerInWindow() == edge; }))
        << "the window never had the pointer on its top edge, at " << edge.x << "," << edge.y << " in it";
    ASSERT_TRUE(HoldButton(hand));
    const int steps = 4;
    for (int step = 1; step <= steps; ++step)
        hand.MoveTo(origin + edge + wxPoint(0, kShorter * step / steps));
    const int shorter = shown.height - kShorter;
    EXPECT_TRUE(guitest::WaitFor([&] { return Shown().height == shorter; }))
        << "the window never took the height " << shorter << " but shows " << Describe(Shown());
    Settle();
    hand.Press(false);
    // What the program does once the drag is over, it does by its timer at
    // the latest.
    guitest::TimerTicks ticks(Window());
    EXPECT_TRUE(guitest::WaitFor([&] { return ticks.Count() >= 2; })) << "the program's timer stands still";
    Settle();

    EXPECT_EQ(Shown().height, shorter) << "the window did not keep the height that the user gave it, but shows "
                                       << Describe(Shown());
    EXPECT_EQ(Shown().width, shown.width) << "the window shows " << Describe(Shown());
    std::string faults;
    EXPECT_TRUE(guitest::WaitFor([&] { return (faults = ScrollBarFaults(area, need)).empty(); })) << faults;
    EXPECT_LT(area->GetClientSize().y, need.y) << "the page area shows the whole page";
}

INSTANTIATE_TEST_SUITE_P(Screen800x600DesktopShell, WaylandWindowFitTest, ::testing::Values(wxSize(800, 600)));

}  // namespace
