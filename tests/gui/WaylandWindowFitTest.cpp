// The window on the compositor's own backend (GDK_BACKEND=wayland) with its
// desktop shell (tests/with-compositor.sh, VESK_COMPOSITOR_SHELL=desktop),
// where the toolkit draws the window's title bar itself and lays an
// invisible margin round the window for its shadow: on a small screen the
// full view in French, whose toolbar is wider than the screen, fits the
// work area as the window shows, not as wide as its margins, and every
// control of the toolbar shows and takes the focus from Tab. The
// instantiation names the size of the screen it needs; on any other screen
// its test is skipped.
#include "RunningProgram.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <string>

#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

using namespace programtest;

namespace {

const int kFrench = 3;
const int kFirst = 1;
const int kLast = 20;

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

    // Whether the focus lies on control or on a part of it (a list's entry).
    bool FocusLiesIn(wxWindow* control) const
    {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(Top()));
        GtkWidget* widget = control->GetHandle();
        return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    }
};

TEST_P(WaylandWindowFitTest, TheFullViewShowsEveryToolbarFieldWithinTheWorkArea)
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
    EXPECT_LE(shown.width, work.width) << "the window shows " << Describe(shown);
    EXPECT_LE(shown.height, work.height) << "the window shows " << Describe(shown);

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

INSTANTIATE_TEST_SUITE_P(Screen800x600DesktopShell, WaylandWindowFitTest, ::testing::Values(wxSize(800, 600)));

}  // namespace
