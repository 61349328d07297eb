// On a screen smaller than the full view's unit page, every stop that Tab
// and Shift+Tab bring the keyboard's focus to on a Zarit unit's page, in
// French, comes whole into the view of the page's area: also a list's
// drop-down button, a stop that the toolkit keeps to itself and tells the
// program's windows nothing of. The instantiation names the size of the
// screen it needs; on any other screen its test is skipped.
#include "KeyboardFixture.h"

#include <string>

#include <wx/notebook.h>

#include "app/PageArea.h"
#include "pages/aux/AuxPageBase.h"

using namespace programtest;

namespace {

const int kFrench = 3;
// More stops than a unit's page has: a walk that goes on past them goes
// round in the page.
const int kMostStops = 200;

class FocusInViewTest : public KeyboardTest, public ::testing::WithParamInterface<wxSize> {
protected:
    void SetUp() override
    {
        KeyboardTest::SetUp();
        if (const std::string other = guitest::OtherScreen(GetParam()); !other.empty())
            GTEST_SKIP() << other;
    }

    static wxRect View(CPageArea* area) { return wxRect(area->ClientToScreen(wxPoint(0, 0)), area->GetClientSize()); }

    static std::string Describe(GtkWidget* widget, CPageArea* area)
    {
        const wxRect rect = guitest::WidgetOnScreen(widget);
        const wxRect view = View(area);
        return std::string(G_OBJECT_TYPE_NAME(widget)) + " at " + std::to_string(rect.x) + "," +
               std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" + std::to_string(rect.height) +
               ", the view at " + std::to_string(view.x) + "," + std::to_string(view.y) + " " +
               std::to_string(view.width) + "x" + std::to_string(view.height);
    }

    // Presses key with modifiers until the focus leaves area, each time
    // checking that the stop it reached lies whole in area's view; how many
    // stops were a list's drop-down button.
    int WalkOut(CPageArea* area, int key, int modifiers)
    {
        int buttons = 0;
        for (int step = 0; step < kMostStops; ++step) {
            GtkWidget* before = FocusWidget();
            Press(key, modifiers);
            EXPECT_TRUE(guitest::WaitFor([&] { return FocusWidget() != before; })) << "the focus stayed";
            GtkWidget* focus = FocusWidget();
            if (!focus || !gtk_widget_is_ancestor(focus, area->GetHandle()))
                return buttons;
            SCOPED_TRACE("step " + std::to_string(step + 1));
            EXPECT_TRUE(guitest::WaitFor([&] { return View(area).Contains(guitest::WidgetOnScreen(focus)); }))
                << Describe(focus, area);
            GtkWidget* list = gtk_widget_get_ancestor(focus, GTK_TYPE_COMBO_BOX);
            if (list && GTK_IS_TOGGLE_BUTTON(focus))
                ++buttons;
        }
        ADD_FAILURE() << "the focus never left the page";
        return buttons;
    }
};

TEST_P(FocusInViewTest, EveryStopOfTheUnitPageComesIntoView)
{
    StartWith("1:1:37:model", 1, kFrench);
    CFamilyDevicePage* page = UnitPage(0);
    ASSERT_NE(page, nullptr);
    auto* area = wxDynamicCast(page->GetParent(), CPageArea);
    ASSERT_NE(area, nullptr);
    CAuxPageBase* aux = page->SettingBooks().GetAuxPage();
    ASSERT_NE(aux, nullptr);
    auto* book = dynamic_cast<wxNotebook*>(aux->GetParent());
    ASSERT_NE(book, nullptr);
    book->ChangeSelection(book->FindPage(aux));
    Settle();
    wxWindow* sequence = aux->FindWindow(XRCID("IDC_AU_SEQUENCE"));
    ASSERT_NE(sequence, nullptr);

    // The aux page's first row, from its tab.
    FocusOn(book);
    Press(WXK_TAB);
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == sequence; }));
    {
        SCOPED_TRACE("back from the sequence");
        EXPECT_GT(WalkOut(area, WXK_TAB, wxMOD_SHIFT), 0) << "no list's button was a stop";
    }
    FocusOn(sequence);
    {
        SCOPED_TRACE("on from the sequence");
        WalkOut(area, WXK_TAB, wxMOD_NONE);
    }
}

INSTANTIATE_TEST_SUITE_P(Screen800x600, FocusInViewTest, ::testing::Values(wxSize(800, 600)));

}  // namespace
