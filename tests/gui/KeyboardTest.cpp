// The keyboard in the running program, keys pressed on the display: Tab stops on a device page only at controls that
// are shown and enabled and that show the focus; a spin button with the focus steps its light with the arrow keys; a
// picture button wears a plain mark while it has the focus; a button that hides when pressed leaves the focus on its
// page.
#include "KeyboardFixture.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include "controls/MainLightBar.h"

using namespace programtest;

namespace {

class TabStopTest : public KeyboardTest, public ::testing::WithParamInterface<FamilyUnit> {};

TEST_P(TabStopTest, EveryStopOnThePageIsAShownEnabledControlThatShowsTheFocus)
{
    StartWith(GetParam().unit, GetParam().address);
    FocusOn(Notebook());
    GtkWidget* page = DevicePage(0)->GetHandle();
    // From the unit tab through the page, until the focus leaves it. Each
    // stop is looked at while it has the focus and again once the focus has
    // moved on: the two must differ.
    int stops = 0;
    GtkWidget* focus = FocusWidget();
    std::optional<Snapshot> focused;
    std::string name;
    for (;;) {
        Press(WXK_TAB);
        ASSERT_TRUE(guitest::WaitFor([&] { return FocusWidget() != focus; })) << "Tab did not move the focus";
        if (focused) {
            EXPECT_TRUE(guitest::WaitFor([&] { return Snapshot(focused->Rect()).Differences(*focused) > 0; }))
                << "stop " << stops << " (" << name << "): nothing on the screen shows its focus";
        }
        focus = FocusWidget();
        if (!focus || !gtk_widget_is_ancestor(focus, page))
            break;
        ASSERT_LT(++stops, 60) << "the focus goes round inside the page";
        wxWindow* control = wxWindow::FindFocus();
        name = control ? wxXmlResource::FindXRCIDById(control->GetId()).utf8_string() : G_OBJECT_TYPE_NAME(focus);
        SCOPED_TRACE("stop " + std::to_string(stops) + ": " + name);
        EXPECT_TRUE(gtk_widget_is_visible(focus) && gtk_widget_get_mapped(focus));
        EXPECT_TRUE(gtk_widget_is_sensitive(focus));
        if (control) {
            EXPECT_TRUE(control->IsShownOnScreen());
            EXPECT_TRUE(control->IsEnabled());
        }
        Settle();
        focused.emplace(ScreenRectOf(focus));
    }
    EXPECT_GT(stops, 5);
}

INSTANTIATE_TEST_SUITE_P(Families, TabStopTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, SpinButtonWithTheFocusStepsItsLightWithTheArrowKeys)
{
    StartWith("5:1:16:65", 5);
    CFamilyDevicePage* page = UnitPage(0);
    ASSERT_NE(page, nullptr);
    wxWindow* spin = page->FindWindow(XRCID("IDC_SPIN_MAIN"));
    ASSERT_NE(spin, nullptr);
    const int start = page->LightBars().Main()->GetValue();
    FocusOn(spin);
    // Each press is one step, sent when the key is let go; the bar shows
    // what the unit then reports.
    const auto step = [&](int key, int value) {
        ASSERT_TRUE(guitest::WaitFor([&] { return !page->IsBusy(); }));
        Press(key);
        EXPECT_TRUE(guitest::WaitFor([&] { return page->LightBars().Main()->GetValue() == value; }))
            << "the light stands at " << page->LightBars().Main()->GetValue() << ", not " << value;
    };
    step(WXK_UP, start + 1);
    step(WXK_DOWN, start);
    step(WXK_DOWN, start - 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return HasSaidAll(5); }, kPatienceMs));
    EXPECT_EQ(page->LightBars().Main()->GetValue(), start - 1);
    // Other keys leave the light alone.
    Press(WXK_SPACE);
    Press(WXK_RIGHT);
    Settle();
    EXPECT_EQ(page->LightBars().Main()->GetValue(), start - 1);
}

TEST_F(KeyboardTest, PictureButtonWearsAPlainMarkWhileItHasTheFocus)
{
    StartWith("5:1:16:65", 5);
    wxWindow* power = DevicePage(0)->FindWindow(XRCID("IDC_POWER"));
    ASSERT_NE(power, nullptr);
    FocusOn(Notebook());
    Settle();
    const Snapshot unfocused(power->GetScreenRect());
    // Reached with the keyboard, where the toolkit draws its focus marks.
    for (int i = 0; i < 60 && wxWindow::FindFocus() != power; ++i)
        Press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), power);
    // A frame all round the picture, not a faint dotted line: at least as
    // many pixels as the button's outline has change plainly.
    const size_t outline = 2 * (power->GetSize().x + power->GetSize().y);
    const int plain = 96;
    EXPECT_TRUE(guitest::WaitFor([&] { return Snapshot(unfocused.Rect()).Differences(unfocused, plain) >= outline; }))
        << Snapshot(unfocused.Rect()).Differences(unfocused, plain) << " pixels changed plainly, " << outline
        << " wanted";
}

// The ok of the unit's suggested settings hides as soon as it is pressed;
// in the compact view it is the page's last stop. Pressed with Space, it
// leaves the focus on the page, on a control the user sees, never on the
// window's first control, the exit tool, which the next Space would press.
TEST_F(KeyboardTest, OkOfTheSuggestedSettingsLeavesTheFocusOnItsPageWhenItHides)
{
    StartWith("1:1:37:model", 1, 1, false);
    wxWindow* page = DevicePage(0);
    wxWindow* ok = page->FindWindow(XRCID("IDC_ST_SET"));
    wxWindow* spin = page->FindWindow(XRCID("IDC_SPIN_MAIN"));
    ASSERT_TRUE(ok && spin);
    // A step of the main light makes the unit suggest settings.
    FocusOn(spin);
    Press(WXK_UP);
    ASSERT_TRUE(guitest::WaitFor([&] { return ok->IsShownOnScreen(); })) << "the unit suggested nothing";
    Settle();
    for (int i = 0; i < 60 && wxWindow::FindFocus() != ok; ++i)
        Press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), ok) << "Tab never reached the ok";

    Press(WXK_SPACE);
    ASSERT_TRUE(guitest::WaitFor([&] { return !ok->IsShown(); })) << "the ok did not take the key";
    Settle();
    GtkWidget* focus = FocusWidget();
    ASSERT_NE(focus, nullptr) << "the focus went nowhere";
    EXPECT_TRUE(gtk_widget_is_ancestor(focus, page->GetHandle()))
        << "the focus left the page for " << G_OBJECT_TYPE_NAME(focus);
    EXPECT_TRUE(gtk_widget_is_visible(focus) && gtk_widget_get_mapped(focus) && gtk_widget_is_sensitive(focus));
    wxWindow* control = wxWindow::FindFocus();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->IsShownOnScreen() && control->IsEnabled());
}

}  // namespace
