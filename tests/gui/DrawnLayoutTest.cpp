// The running program with one unit of a family alone, in the full view:
// once the unit's records are shown, and with each tab of its setting
// notebooks chosen in turn, GTK draws what the device page laid out: every
// control the user sees at the size the layout gave it, each setting
// notebook at its place, and the setting page it shows inside it. The same
// on a screen smaller than the pages, where the page area's scroll bars
// take room beside the page.
#include "WindowFitFixture.h"

#include <gtk/gtk.h>

#include <string>

#include <wx/notebook.h>

using namespace programtest;

namespace {

// Where GTK draws a window, in the coordinates of its parent.
wxRect Drawn(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, window->GetParent()->GetHandle(), 0, 0, &x, &y);
    return wxRect(x, y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
}

class DrawnLayoutTest : public WindowFitFixture, public ::testing::WithParamInterface<int> {
protected:
    void ExpectDrawnAsLaidOut(wxWindow* page)
    {
        for (wxWindow* window : CollectSeen(page)) {
            const wxSize drawn = Drawn(window).GetSize();
            EXPECT_TRUE(drawn == window->GetSize())
                << Describe(window) << " as laid out, drawn at " << drawn.x << "x" << drawn.y;
        }
        for (wxNotebook* book : ShownSettingBooks(page)) {
            // A notebook's parent is the device page, whose client area is
            // its whole window.
            EXPECT_EQ(RectText(Drawn(book)), RectText(book->GetRect()))
                << book->GetName() << " drawn elsewhere than the device page laid it out";
            wxWindow* setting = book->GetCurrentPage();
            ASSERT_NE(setting, nullptr) << book->GetName();
            // The setting page's own window as drawn, the notebook as laid
            // out.
            EXPECT_TRUE(ClientOnScreen(book).Contains(ScreenRect(setting)))
                << Describe(setting) << " outside its notebook " << Describe(book);
        }
    }
};

TEST_P(DrawnLayoutTest, SettingPagesAreDrawnInsideTheirNotebooks)
{
    StartWith({GetParam(), true, 1, wxSize()});
    ASSERT_FALSE(HasFailure());
    LetRecordsArrive();
    {
        SCOPED_TRACE("as the records left it");
        ExpectDrawnAsLaidOut(DevicePage(static_cast<size_t>(Notebook()->GetSelection())));
    }
    ForEveryPageAndTab("with each tab chosen", [this](wxWindow* page) { ExpectDrawnAsLaidOut(page); });
    Exit();
}

std::string FamilyName(const ::testing::TestParamInfo<int>& info)
{
    return FitUnits()[static_cast<size_t>(info.param)].family;
}

INSTANTIATE_TEST_SUITE_P(Families, DrawnLayoutTest, ::testing::Range(0, static_cast<int>(FitUnits().size())),
                         FamilyName);
INSTANTIATE_TEST_SUITE_P(Screen800x600Families, DrawnLayoutTest,
                         ::testing::Range(0, static_cast<int>(FitUnits().size())), FamilyName);

}  // namespace
