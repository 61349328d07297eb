// A control that hides while it has the keyboard's focus hands the focus on
// to the next control, as Tab would: the "ok" of the suggested settings,
// pressed with the keyboard, hides at once, and the focus must stay where the
// user sees it and the next Tab goes on from there.
#include <gtk/gtk.h>

#include <wx/uiaction.h>

#include "FamilyPageFixture.h"
#include "units/UnitFamilies.h"

using namespace guitest;

namespace {

const uint16_t kQuirelA1 = 16;
// Record 2 of the Quirel A1, and its aux status flags that ask for the
// suggested interval and T0.1 value.
const std::size_t kAuxRecordLength = 23;
const int kAuxFlagsByte = 20;
const int kSuggestions = 0x04 | 0x08;

class HiddenFocusTest : public FamilyPageTest<CFlashDevice> {
protected:
    void SetUp() override
    {
        FamilyPageTest::SetUp();
        Open(BuiltFamilies().at(kQuirelA1), kQuirelA1);
        Frame()->Show();
        ASSERT_TRUE(WaitForSettledLayout(page));
        // Keys go to the window under the pointer while no window manager
        // gives the focus.
        wxUIActionSimulator().MouseMove(Frame()->GetScreenRect().GetLeftTop() + wxPoint(20, 60));
        Yield();
    }

    GtkWidget* FocusWidget() { return gtk_window_get_focus(GTK_WINDOW(Frame()->GetHandle())); }
};

TEST_F(HiddenFocusTest, OkOfTheSuggestedSettingsHandsTheFocusOnWhenItHides)
{
    Deliver(2, RecordData(kAuxRecordLength, {{kAuxFlagsByte, kSuggestions}}));
    ASSERT_TRUE(WaitForSettledLayout(page));
    auto* ok = Find<wxWindow>("IDC_ST_SET");
    ASSERT_TRUE(ok && ok->IsShownOnScreen());
    ok->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == ok; }));

    ASSERT_TRUE(TypeKey(Frame(), WXK_SPACE));
    ASSERT_TRUE(WaitFor([&] { return !ok->IsShown(); })) << "the ok did not take the key";
    ASSERT_TRUE(WaitForSettledLayout(page));

    // The focus is on a control the user sees, on the page, not nowhere.
    GtkWidget* focus = FocusWidget();
    ASSERT_NE(focus, nullptr) << "the focus went nowhere";
    EXPECT_TRUE(gtk_widget_is_ancestor(focus, page->GetHandle())) << G_OBJECT_TYPE_NAME(focus) << " is off the page";
    EXPECT_TRUE(gtk_widget_is_visible(focus) && gtk_widget_get_mapped(focus) && gtk_widget_is_sensitive(focus));
    wxWindow* control = wxWindow::FindFocus();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->IsShownOnScreen() && control->IsEnabled());
}

}  // namespace
