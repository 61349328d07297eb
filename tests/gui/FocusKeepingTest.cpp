// Where the keyboard's focus stays while the program works on its own, in
// the running program with keys pressed on the display: at start the unit
// tabs take it; a search that a language or studio switch starts leaves it in
// the box the user switched with, also once every unit's page is back; and
// nothing of it sends a unit a command, least of all a record echoed back.
// The toolbar's controls are Tab stops one by one, left to right.
#include "RunningProgram.h"

#include <gtk/gtk.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

using namespace programtest;

namespace {

// Eight units of every family, each page with its notebooks, lists and
// boxes that a record selects and fills, at addresses 1 to 8.
const std::vector<std::string> kUnits = {"1:1:37:model", "2:1:137:model", "3:1:20:1", "4:1:32:1",
                                         "5:1:16:65",    "6:1:18:8",      "7:1:20:1", "8:1:32:1"};
// The page the user looks at meanwhile: not the first unit's.
const int kWatchedPage = 4;
// What the program sends without the user: status polls, identify requests
// and each new page's request for all records.
const int kPoll = 100;
const int kIdentify = 101;
const int kRequestAll = 14;
// The record that selects a page's notebooks, aux field and lamp roles.
const int kSelections = 3;

class FocusKeepingTest : public RunningProgramTest {
protected:
    // The native widget that holds the keyboard's focus.
    GtkWidget* FocusWidget() const { return gtk_window_get_focus(GTK_WINDOW(Window()->GetHandle())); }

    // Whether the focus lies on control or on a part of it (a list's entry).
    bool FocusIn(wxWindow* control) const
    {
        GtkWidget* focus = FocusWidget();
        GtkWidget* widget = control ? control->GetHandle() : nullptr;
        return focus && widget && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    }

    // Every page is back, made for the search'th time, and its unit has
    // reported its selections since, which the page then shows.
    bool EveryPageIsBack(int search) const
    {
        if (Notebook()->GetPageCount() != kUnits.size())
            return false;
        std::map<int, int> requests;
        std::map<int, bool> reported;
        for (const Frame& frame : Frames()) {
            if (frame.sent && frame.number == kRequestAll) {
                ++requests[frame.address];
                reported[frame.address] = false;
            } else if (!frame.sent && frame.number == kSelections) {
                reported[frame.address] = true;
            }
        }
        for (int address = 1; address <= static_cast<int>(kUnits.size()); ++address) {
            if (requests[address] < search || !reported[address])
                return false;
        }
        return true;
    }

    bool EveryUnitHasSaidAll()
    {
        for (int address = 1; address <= static_cast<int>(kUnits.size()); ++address) {
            if (!HasSaidAll(address))
                return false;
        }
        return true;
    }

    // Commands the program sent that no user asked for.
    std::vector<std::string> CommandsOfItsOwn() const
    {
        std::vector<std::string> commands;
        for (const Frame& frame : Frames()) {
            if (frame.sent && frame.number != kPoll && frame.number != kIdentify && frame.number != kRequestAll)
                commands.push_back(frame.line);
        }
        return commands;
    }

private:
    struct Frame {
        bool sent;
        int address;
        int number;
        std::string line;
    };

    // "<time> <- address 3 studio 1 command 14 ..." or
    // "<time> -> address 3 studio 1 record 100 ...".
    std::vector<Frame> Frames() const
    {
        std::vector<Frame> frames;
        std::ifstream log(m_log);
        std::string line;
        while (std::getline(log, line)) {
            std::istringstream words(line);
            std::string time, direction, addressWord, studioWord, kind;
            Frame frame{};
            int studio = 0;
            if (words >> time >> direction >> addressWord >> frame.address >> studioWord >> studio >> kind >>
                frame.number) {
                frame.sent = direction == "<-";
                frame.line = line;
                frames.push_back(frame);
            }
        }
        return frames;
    }
};

TEST_F(FocusKeepingTest, LanguageAndStudioSwitchesLeaveTheFocusInTheirBoxAndSendNothing)
{
    ASSERT_TRUE(StartRunning(kUnits, 1, true, 1, static_cast<int>(kUnits.size())));
    ASSERT_TRUE(guitest::WaitFor([&] { return EveryPageIsBack(1); }, kPatienceMs)) << "the units never said all";
    Settle();
    PointAtWindow();
    // At start the unit tabs have the focus: an arrow key there changes the
    // page shown, never a unit.
    EXPECT_TRUE(FocusIn(Notebook())) << "the focus is on "
                                     << (FocusWidget() ? G_OBJECT_TYPE_NAME(FocusWidget()) : "nothing");

    // The user looks at the fifth unit, then steps through the languages
    // with the keyboard: each Down searches anew, and once every page is
    // back the next Down is still meant for the language box.
    SelectPage(kWatchedPage);
    wxComboBox* languages = LanguageList();
    languages->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return FocusIn(languages); }));
    for (int language = 1; language <= 3; ++language) {
        SCOPED_TRACE("language " + std::to_string(language + 1));
        Press(WXK_DOWN);
        ASSERT_TRUE(guitest::WaitFor([&] { return languages->GetSelection() == language; }));
        ASSERT_TRUE(guitest::WaitFor([&] { return EveryPageIsBack(language + 1); }, kPatienceMs))
            << "the pages never came back";
        Settle();
        EXPECT_TRUE(FocusIn(languages)) << "the focus is on "
                                        << (FocusWidget() ? G_OBJECT_TYPE_NAME(FocusWidget()) : "nothing");
    }

    // The studio field's arrows search another studio, where no unit is,
    // and back: the field keeps the focus throughout.
    wxSpinCtrl* studio = StudioSelect();
    studio->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return FocusIn(studio); }));
    Press(WXK_UP);
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetValue() == 2 && Notebook()->GetPageCount() == 0; }));
    EXPECT_TRUE(FocusIn(studio));
    Press(WXK_DOWN);
    ASSERT_TRUE(guitest::WaitFor([&] { return studio->GetValue() == 1 && EveryPageIsBack(5); }, kPatienceMs));
    Settle();
    EXPECT_TRUE(FocusIn(studio));

    // Whatever the units report after their selections is shown, not sent.
    ASSERT_TRUE(guitest::WaitFor([&] { return EveryUnitHasSaidAll(); }, kPatienceMs)) << "the units never said all";

    EXPECT_EQ(CommandsOfItsOwn(), std::vector<std::string>());
}

// The toolbar's stops in the order of the screen, as Tab reaches them: the
// tools by their names, the controls by theirs.
std::vector<const char*> ToolbarStops(bool full)
{
    if (full)
        return {"IDC_EXIT",        "IDC_COMSELECT", "IDC_STUDIOSELECT", "IDC_ZOOM",
                "IDC_HELPGENERAL", "IDC_LANGUAGE",  "IDC_ADDRESSFROM",  "IDC_ADDRESSTO"};
    return {"IDC_EXIT", "IDC_COMSELECT", "IDC_STUDIOSELECT", "IDC_ZOOM", "IDC_HELPGENERAL"};
}

class ToolbarTabTest : public FocusKeepingTest, public ::testing::WithParamInterface<bool> {
protected:
    // The native place of a stop: a tool's item, a control's own widget.
    GtkWidget* StopWidget(const char* name) const
    {
        wxToolBar* bar = Window()->GetToolBar();
        const int position = bar->GetToolPos(XRCID(name));
        if (position != wxNOT_FOUND && !bar->FindControl(XRCID(name)))
            return GTK_WIDGET(gtk_toolbar_get_nth_item(bar->GTKGetToolbar(), position));
        wxWindow* control = Window()->FindWindow(XRCID(name));
        return control ? control->GetHandle() : nullptr;
    }

    bool FocusOnStop(const char* name) const
    {
        GtkWidget* focus = FocusWidget();
        GtkWidget* stop = StopWidget(name);
        return focus && stop && (focus == stop || gtk_widget_is_ancestor(focus, stop));
    }

    // Tab or Shift+Tab, once the focus has moved.
    void Step(bool forward)
    {
        GtkWidget* before = FocusWidget();
        Press(WXK_TAB, forward ? wxMOD_NONE : wxMOD_SHIFT);
        ASSERT_TRUE(guitest::WaitFor([&] { return FocusWidget() != before; })) << "Tab did not move the focus";
    }
};

TEST_P(ToolbarTabTest, TabAndShiftTabStepThroughEveryToolbarControlInTheOrderOfTheScreen)
{
    const bool full = GetParam();
    ASSERT_TRUE(StartRunning({"5:1:16:65"}, 1, full, 5, 5));
    ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(5); }, kPatienceMs)) << "the unit never said all";
    Settle();
    PointAtWindow();
    ASSERT_TRUE(FocusIn(Notebook()));
    const std::vector<const char*> stops = ToolbarStops(full);
    // Back from the unit tabs into the toolbar, right to left.
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) {
        SCOPED_TRACE(std::string("Shift+Tab to ") + *stop);
        Step(false);
        EXPECT_TRUE(FocusOnStop(*stop));
    }
    // And forward, left to right, then on to the unit tabs.
    for (size_t i = 1; i < stops.size(); ++i) {
        SCOPED_TRACE(std::string("Tab to ") + stops[i]);
        Step(true);
        EXPECT_TRUE(FocusOnStop(stops[i]));
    }
    Step(true);
    EXPECT_TRUE(FocusIn(Notebook()));

    // The view switch, pressed with the keyboard, keeps the focus for the
    // next press, in either view.
    while (!FocusOnStop("IDC_ZOOM") && !HasFatalFailure())
        Step(false);
    for (bool view : {!full, full}) {
        Press(WXK_SPACE);
        ASSERT_TRUE(guitest::WaitFor([&] { return Window()->IsFullView() == view; })) << "the view did not switch";
        Settle();
        EXPECT_TRUE(FocusOnStop("IDC_ZOOM"));
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ToolbarTabTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Full" : "Compact"); });

}  // namespace
