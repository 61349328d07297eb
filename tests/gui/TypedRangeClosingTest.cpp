// The running program closed while the user still types an address range
// into the toolbar: a range typed into a field that still has the focus,
// not yet applied, is neither stored nor searched when the window closes,
// whether the window manager's close request closes it or the exit tool
// clicked with the pointer. The keys and the click go to the display; the
// close request comes from a connection of the test's own to the display,
// as a window manager sends it.
#include "DisplayView.h"
#include "RunningProgram.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

using namespace programtest;

namespace {

// The unit the program finds in its range, and an address beyond the range
// that only a search of the typed range asks.
const int kInRange = 3;
const int kBeyond = 9;

enum class CloseBy { CloseBox, ExitTool };

class TypedRangeClosingTest : public RunningProgramTest, public ::testing::WithParamInterface<CloseBy> {
protected:
    // The window manager's close: the protocol's request to delete the
    // window, sent to the program's window by another client of the display.
    void RequestClose() const
    {
        ASSERT_TRUE(guitest::AskToClose(GDK_WINDOW_XID(gtk_widget_get_window(Window()->GetHandle()))))
            << "no connection of its own to the display";
    }

    // Where a tool of the toolbar shows on the screen.
    wxPoint ToolCentre(const char* name) const
    {
        wxToolBar* bar = Window()->GetToolBar();
        GtkWidget* item = GTK_WIDGET(gtk_toolbar_get_nth_item(bar->GTKGetToolbar(), bar->GetToolPos(XRCID(name))));
        int x = 0;
        int y = 0;
        gtk_widget_translate_coordinates(item, Window()->GetHandle(), 0, 0, &x, &y);
        int originX = 0;
        int originY = 0;
        gdk_window_get_origin(gtk_widget_get_window(Window()->GetHandle()), &originX, &originY);
        return wxPoint(originX + x + gtk_widget_get_allocated_width(item) / 2,
                       originY + y + gtk_widget_get_allocated_height(item) / 2);
    }

    // The pointer's click on a point of the screen.
    static void ClickAt(const wxPoint& point)
    {
        wxUIActionSimulator().MouseMove(point);
        guitest::Yield();
        ASSERT_TRUE(guitest::Click());
    }

    // The frames the program sent to an address since the log's mark.
    std::vector<std::string> SentTo(int address, size_t mark) const
    {
        std::vector<std::string> sent;
        std::ifstream log(m_log);
        std::string line;
        for (size_t n = 0; std::getline(log, line); ++n) {
            std::istringstream words(line);
            std::string time, direction, addressWord;
            int unit = 0;
            if (n >= mark && words >> time >> direction >> addressWord >> unit && direction == "<-" && unit == address)
                sent.push_back(line);
        }
        return sent;
    }
};

TEST_P(TypedRangeClosingTest, ARangeTypedButNotAppliedIsNeitherStoredNorSearchedWhenTheWindowCloses)
{
    ASSERT_TRUE(StartRunning({std::to_string(kInRange) + ":1:20:1"}, 1, true, kInRange, kInRange));
    ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(kInRange); }, kPatienceMs)) << "the unit never said all";
    Settle();
    PointAtWindow();

    // Into the field with the pointer, its number taken back with the
    // keyboard and another typed, and the focus left there.
    wxTextCtrl* to = AddressTo();
    ClickAt(to->GetScreenRect().GetPosition() + to->GetScreenRect().GetSize() / 2);
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == to; })) << "the click left the field unfocused";
    Press(WXK_END);
    Press(WXK_BACK);
    Press(WXK_BACK);
    Press('0' + kBeyond);
    ASSERT_TRUE(guitest::WaitFor([&] { return to->GetValue() == std::to_string(kBeyond); }))
        << "the field shows \"" << to->GetValue() << "\"";
    ASSERT_EQ(wxWindow::FindFocus(), to);

    const size_t mark = LogMark();
    if (GetParam() == CloseBy::CloseBox)
        RequestClose();
    else
        ClickAt(ToolCentre("IDC_EXIT"));
    ASSERT_TRUE(guitest::WaitFor([&] { return Window() == nullptr; })) << "the window never closed";
    FinishClosing();

    EXPECT_EQ(StoredValue("Start"), kInRange);
    EXPECT_EQ(StoredValue("End"), kInRange);
    EXPECT_EQ(SentTo(kBeyond, mark), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Closes, TypedRangeClosingTest, ::testing::Values(CloseBy::CloseBox, CloseBy::ExitTool),
                         [](const auto& info) {
                             return std::string(info.param == CloseBy::CloseBox ? "CloseBox" : "ExitTool");
                         });

}  // namespace
