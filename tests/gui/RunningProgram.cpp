/*
 * Starts the vesk-simbus program on a pseudo-terminal, logging into a fresh temporary folder, then
 * points the program at its device path through VESKCOMM_PORTS and a written configuration, and
 * waits for the pages of the studio-1 units. Each log helper reads the bus's log anew from its
 * first line. HasSaidAll follows one address's request-all command and the status records after
 * it, SearchesSince picks out bursts of identify requests to address 0, and LogMark counts lines
 * so a later read can skip them. SetUp must come before StartRunning, since it makes the m_log
 * path the bus is told to write.
 */
#include "RunningProgram.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>

#include "app/FlashDevice.h"
#include "app/MainToolBar.h"
#include "comm/TestClock.h"
#include "units/FamilyDevicePage.h"
#include "units/UnitFamilies.h"

namespace programtest {

namespace {

// Status polls answered with nothing more to tell, in a row: the demo
// model answers one now and then between the records it has still to send.
const int kQuietAnswers = 3;
// Numbers matched against a log line's last field: a record 100 counts as a quiet answer, a
// command 14 starts the wait of HasSaidAll, and a command 101 to address 0 marks a search.
const int kRecordStatus = 100;
const int kCommandRequestAll = 14;
const int kIdentify = 101;

}  // namespace

void RunningProgramTest::SetUp()
{
    ProgramTest::SetUp();
    // The library reads the real clock, and the program's own timer drives it.
    TestClockRelease();
    // mkdtemp fills in the X's in place, so folder names the created directory afterwards; the log
    // lies inside it so TearDown can remove both.
    char folder[] = "/tmp/vesk-running-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    m_log = std::string(folder) + "/bus.log";
}

void RunningProgramTest::TearDown()
{
    ProgramTest::TearDown();
    m_bus.reset();
    // An empty m_log means SetUp stopped before making the folder, so there is nothing to remove.
    if (!m_log.empty()) {
        wxRemoveFile(m_log);
        wxRmdir(wxFileName(m_log).GetPath());
    }
}

bool RunningProgramTest::StartRunning(const std::vector<std::string>& units, int language, bool full, int first,
                                      int last, const std::vector<std::string>& otherPorts,
                                      const std::string& moreConfig)
{
    std::vector<std::string> arguments{"--log", m_log};
    arguments.insert(arguments.end(), units.begin(), units.end());
    m_bus = std::make_unique<SimBusProgram>(arguments);
    // The terminal's own short name, as a real adapter's.
    const std::string path = m_bus->DevicePath();
    if (path.empty()) {
        ADD_FAILURE() << "the bus did not start: " << m_bus->Errors();
        return false;
    }
    std::string ports;
    for (const std::string& other : otherPorts)
        ports += other + ":";
    // Other ports come first, each followed by a colon: otherPorts {"/dev/a"} and a bus path
    // "/dev/pts/5" give "/dev/a:/dev/pts/5". The 1 overwrites any earlier value.
    setenv("VESKCOMM_PORTS", (ports + path).c_str(), 1);
    // The program starts on studio 1: units of other studios wait on the
    // line for a search of theirs.
    m_unitCount = static_cast<size_t>(std::count_if(units.begin(), units.end(), [](const std::string& unit) {
        // The studio is the text between the first and second colon: for "1:3:20:1", studio is 2,
        // the next colon is at 3, and "3" is compared with "1", so this unit is not counted.
        const size_t studio = unit.find(':') + 1;
        return unit.compare(studio, unit.find(':', studio) - studio, "1") == 0;
    }));
    families = BuiltFamilies();
    WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStart=" + std::to_string(first) +
                "\nEnd=" + std::to_string(last) + "\nLanguage=" + std::to_string(language) +
                "\nFULL=" + (full ? "1" : "0") + "\n" + moreConfig);
    if (!Start())
        return false;
    Window()->Show();
    // Holds only at an exact count, so a page too many also runs into the timeout.
    return guitest::WaitFor([&] { return Notebook()->GetPageCount() == m_unitCount; }, kPatienceMs);
}

bool RunningProgramTest::HasSaidAll(int address)
{
    std::ifstream log(m_log);
    std::string line;
    bool asked = false;
    int quiet = 0;
    while (std::getline(log, line)) {
        // "<time> <- address 3 studio 1 command 14 ..." or
        // "<time> -> address 3 studio 1 record 100 ...".
        std::istringstream words(line);
        std::string time, direction, addressWord, studioWord, kind;
        int unit = 0;
        int studio = 0;
        int number = 0;
        // Lines that do not parse into all eight fields, or that name another address, are
        // skipped.
        if (!(words >> time >> direction >> addressWord >> unit >> studioWord >> studio >> kind >> number) ||
            unit != address)
            continue;
        // Each new request-all restarts the count, so only answers after the latest request
        // matter.
        if (direction == "<-" && kind == "command" && number == kCommandRequestAll) {
            asked = true;
            quiet = 0;
        } else if (direction == "->" && kind == "record" && asked) {
            // Any other record resets the run: three status records in a row are needed, and
            // records before any request are ignored.
            quiet = number == kRecordStatus ? quiet + 1 : 0;
        }
    }
    return asked && quiet >= kQuietAnswers;
}

void RunningProgramTest::ForEveryPage(const std::function<void(wxWindow* page)>& check)
{
    for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
        SelectPage(static_cast<int>(i));
        auto* page = dynamic_cast<CFamilyDevicePage*>(DevicePage(i));
        ASSERT_NE(page, nullptr);
        const int address = page->GetDevice()->GetAddress();
        ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(address); }, kPatienceMs))
            << "unit " << address << " never said all";
        // Settle runs only after the unit is quiet, so the page's layout reflects every answer.
        Settle();
        SCOPED_TRACE("page " + Notebook()->GetPageText(i).utf8_string());
        check(page);
        // HasFailure also sees failures from before this call, so an earlier non-fatal failure
        // stops the loop after the first page.
        if (::testing::Test::HasFailure())
            return;
    }
}

size_t RunningProgramTest::LogMark() const
{
    std::ifstream log(m_log);
    size_t lines = 0;
    std::string line;
    while (std::getline(log, line))
        ++lines;
    return lines;
}

std::vector<int> RunningProgramTest::SearchesSince(size_t mark) const
{
    std::ifstream log(m_log);
    std::vector<int> searches;
    bool inBurst = false;
    int burstStudio = 0;
    std::string line;
    // Every line advances the burst state, even before the mark, so a burst begun before mark that
    // goes on after it is not counted again.
    for (size_t number = 0; std::getline(log, line); ++number) {
        std::istringstream words(line);
        std::string time, direction, addressWord, studioWord, kind;
        int address = -1;
        int studio = 0;
        int command = 0;
        const bool burst =
            words >> time >> direction >> addressWord >> address >> studioWord >> studio >> kind >> command &&
            direction == "<-" && address == 0 && command == kIdentify;
        // A search is recorded at a burst's first identify line or where its studio changes:
        // identify lines for studios 2, 2, 3 in a row give 2 then 3. Any other line ends the
        // burst.
        if (burst && (!inBurst || studio != burstStudio) && number >= mark)
            searches.push_back(studio);
        inBurst = burst;
        burstStudio = studio;
    }
    return searches;
}

void RunningProgramTest::StartWithStudioFieldFocused(const std::vector<int>& studios, const std::string& moreConfig)
{
    std::vector<std::string> units;
    // Each studio gets a unit at address 1 of type 20; first and last are both 1, so only that
    // address is searched.
    for (const int studio : studios)
        units.push_back("1:" + std::to_string(studio) + ":20:1");
    ASSERT_TRUE(StartRunning(units, 1, true, 1, 1, {}, moreConfig));
    Settle();
    FocusStudioField();
}

void RunningProgramTest::FocusStudioField()
{
    StudioSelect()->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return Focused(StudioSelect()); }));
}

bool RunningProgramTest::Focused(wxWindow* control) const
{
    return Focused(control->GetHandle());
}

bool RunningProgramTest::Focused(GtkWidget* widget) const
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(Window()->GetHandle()));
    // The focus may sit on a widget inside the control, such as a spin control's entry, hence the
    // ancestor check.
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

std::vector<int> RunningProgramTest::EveryStudio()
{
    std::vector<int> studios;
    for (int studio = CMainToolBar::kFirstStudio; studio <= CMainToolBar::kLastStudio; ++studio)
        studios.push_back(studio);
    return studios;
}

::testing::AssertionResult RunningProgramTest::HoldUpOnStudioPast(int steps)
{
    wxSpinCtrl* spin = StudioSelect();
    const int from = spin->GetValue();
    const ::testing::AssertionResult held = guitest::HoldKey(Window(), WXK_UP);
    if (!held)
        return held;
    // The key is let go even when the steps never came, so no key stays held for later checks.
    const bool repeated = guitest::WaitFor([&] { return spin->GetValue() >= from + steps; }, kPatienceMs);
    const ::testing::AssertionResult letGo = guitest::LetGoKey(Window(), WXK_UP);
    if (!letGo)
        return letGo;
    if (!repeated)
        return ::testing::AssertionFailure() << "the held key stepped the field to " << spin->GetValue() << " only";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RunningProgramTest::StudioShownSearchedSince(size_t mark, size_t pages)
{
    wxSpinCtrl* spin = StudioSelect();
    if (guitest::WaitFor(
            [&] {
                const std::vector<int> searches = SearchesSince(mark);
                // The latest search must be of the shown studio, with the page count matching, at
                // the same moment; an earlier search of another studio does not satisfy it.
                return !searches.empty() && searches.back() == spin->GetValue() && Notebook()->GetPageCount() == pages;
            },
            kPatienceMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the search never ended: the field shows " << spin->GetValue()
                                         << ", searches " << ::testing::PrintToString(SearchesSince(mark));
}

}  // namespace programtest
