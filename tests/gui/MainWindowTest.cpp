// The main window's toolbar and settings as the user meets them: the four
// languages, the port that does not open, the address range and the reopen
// on a port, studio or language change, the two views, the About box, and
// the settings stored when the window closes.
#include "ProgramFixture.h"

#include <wx/combobox.h>
#include <wx/iconbndl.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "app/About.h"
#include "text/TextTable.h"

using namespace programtest;

namespace {

// Adds a bus start helper and readers for combo entries and tool tips to ProgramTest; busPort
// keeps the port number written into the configuration so stored values can be compared with it.
class MainWindowTest : public ProgramTest {
protected:
    // Starts on the bus in the given language, range 1..4.
    void StartOnBus(int language = 1, const std::string& more = "")
    {
        // Port is a position in the port list counted from 1; without extra adapters it equals the
        // list's length, as the language-zero test checks.
        busPort = BusPortNumber();
        // The more lines go after Language, so a caller can add FULL, X or Y to the same section.
        WriteConfig("[VeskStudio]\nPort=" + std::to_string(busPort) +
                    "\nStudio=1\nStart=1\nEnd=4\nLanguage=" + std::to_string(language) + "\n" + more);
        ASSERT_TRUE(Start());
        // A start on a reachable bus must raise no message box.
        ASSERT_TRUE((*app)->messages.empty());
    }

    // Copies the entries in list order, so a whole list compares in one expectation.
    std::vector<wxString> Entries(wxComboBox* list) const
    {
        std::vector<wxString> entries;
        for (unsigned int i = 0; i < list->GetCount(); ++i)
            entries.push_back(list->GetString(i));
        return entries;
    }

    wxString ToolTip(const char* name) const
    {
        wxWindow* window = Window()->FindWindow(XRCID(name));
        // A missing control gives "(missing)" instead of a null dereference, so a bad name shows
        // as a mismatch.
        return window ? window->GetToolTipText() : wxString("(missing)");
    }

    int busPort = 0;
};

TEST_F(MainWindowTest, ToolbarHoldsItsToolsAndControlsInOrder)
{
    StartOnBus();
    wxToolBar* bar = Window()->GetToolBar();
    ASSERT_NE(bar, nullptr);
    std::vector<int> ids;
    // Controls placed on the toolbar count as tools here, so the order covers both kinds.
    for (size_t i = 0; i < bar->GetToolsCount(); ++i)
        ids.push_back(bar->GetToolByPos(static_cast<int>(i))->GetId());
    std::vector<int> expected;
    for (const char* name :
         {"IDC_EXIT", "IDC_COMSELECT", "IDC_STUDIO_LA", "IDC_STUDIOSELECT", "IDC_ZOOM", "IDC_HELPGENERAL",
          "IDC_LANGUAGE", "IDC_ADDRESS", "IDC_ADDRESSFROM", "IDC_TO", "IDC_ADDRESSTO"})
        expected.push_back(XRCID(name));
    EXPECT_EQ(ids, expected);
    for (const char* name : {"IDC_EXIT", "IDC_ZOOM", "IDC_HELPGENERAL"})
        EXPECT_EQ(bar->FindById(XRCID(name))->GetNormalBitmap().GetSize(), wxSize(20, 19)) << name;
    EXPECT_EQ(Label("IDC_STUDIO_LA"), " studio");
    EXPECT_EQ(StudioSelect()->GetMin(), 1);
    EXPECT_EQ(StudioSelect()->GetMax(), 20);
    EXPECT_TRUE(PortList()->HasFlag(wxCB_READONLY));
    EXPECT_TRUE(LanguageList()->HasFlag(wxCB_READONLY));
    EXPECT_TRUE(AddressFrom()->HasFlag(wxTE_PROCESS_ENTER));
    // Two digits at most.
    AddressFrom()->ChangeValue("7");
    AddressFrom()->AppendText("5");
    // The third digit must be refused, leaving "75", so the two-digit limit applies to appended
    // text too.
    AddressFrom()->AppendText("1");
    EXPECT_EQ(AddressFrom()->GetValue(), "75");
    // The program's icon in three sizes.
    const wxIconBundle& icons = Window()->GetIcons();
    // Exactly three icons, each present at its exact size.
    ASSERT_EQ(icons.GetIconCount(), 3u);
    for (const int size : {16, 32, 48})
        EXPECT_EQ(icons.GetIconOfExactSize(size).GetWidth(), size);
}

TEST_F(MainWindowTest, EachLanguageLabelsTheFrameAndListsEveryLanguageInItsOwnName)
{
    // Literal texts per language, checked beside the string table so a wrong table entry cannot
    // pass unnoticed.
    struct Case {
        int language;
        const char* address;
        const char* to;
        const char* notFound;
        const char* exitHelp;
        const char* portTip;
    };
    const Case cases[] = {
        {1, "address", "to", "no flash units could be found", "exit", "serial port"},
        {2, "Adresse", "bis", "es wurden keine Blitzgeräte gefunden", "beenden", "serielle Schnittstelle"},
        {3, "adresse", "à", "aucun appareil flash n'a été trouvé", "quitter", "port série"},
        {4, "dirección", "hasta", "no se ha encontrado ningún aparato de flash", "salir", "puerto serie"},
    };
    // One unit at address 2, so one page appears whose label can be checked.
    bus.AddUnit(2, 1, 37, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        StartOnBus(c.language);
        // String ids lie 500 apart per language: language 3 gives offset 1000, so id 2101 is read
        // as 3101.
        const int offset = (c.language - 1) * 500;
        EXPECT_EQ(Label("IDC_ADDRESS"), wxString::FromUTF8(c.address));
        EXPECT_EQ(Label("IDC_TO"), wxString::FromUTF8(c.to));
        // The last two controls take their ids crosswise: IDC_NOTFOUND4 shows 2106 and
        // IDC_NOTFOUND5 shows 2105.
        const std::pair<const char*, int> texts[] = {{"IDC_NOTFOUND", 2101},  {"IDC_NOTFOUND1", 2102},
                                                     {"IDC_NOTFOUND2", 2103}, {"IDC_NOTFOUND3", 2104},
                                                     {"IDC_NOTFOUND4", 2106}, {"IDC_NOTFOUND5", 2105}};
        for (const auto& [name, id] : texts)
            EXPECT_EQ(Label(name), GetString(id + offset)) << name;
        EXPECT_EQ(Label("IDC_NOTFOUND"), wxString::FromUTF8(c.notFound));
        EXPECT_EQ(Window()->GetToolBar()->GetToolShortHelp(XRCID("IDC_EXIT")), wxString::FromUTF8(c.exitHelp));
        EXPECT_EQ(ToolTip("IDC_COMSELECT"), wxString::FromUTF8(c.portTip));
        wxToolBar* bar = Window()->GetToolBar();
        // Tool short help uses 2074, 2075 and 2078, while the controls' tool tips use 2076, 2077
        // and 2079 to 2081.
        EXPECT_EQ(bar->GetToolShortHelp(XRCID("IDC_EXIT")), GetString(2074 + offset));
        EXPECT_EQ(bar->GetToolShortHelp(XRCID("IDC_ZOOM")), GetString(2075 + offset));
        EXPECT_EQ(bar->GetToolShortHelp(XRCID("IDC_HELPGENERAL")), GetString(2078 + offset));
        EXPECT_EQ(ToolTip("IDC_COMSELECT"), GetString(2076 + offset));
        EXPECT_EQ(ToolTip("IDC_STUDIOSELECT"), GetString(2077 + offset));
        EXPECT_EQ(ToolTip("IDC_ADDRESSFROM"), GetString(2079 + offset));
        EXPECT_EQ(ToolTip("IDC_ADDRESSTO"), GetString(2080 + offset));
        EXPECT_EQ(ToolTip("IDC_LANGUAGE"), GetString(2081 + offset));
        // Whatever the frame's language, the list names each language in its own tongue.
        EXPECT_EQ(Entries(LanguageList()), (std::vector<wxString>{"english", "deutsch", wxString::FromUTF8("français"),
                                                                  wxString::FromUTF8("español")}));
        // The selection counts from 0, the configured language from 1.
        EXPECT_EQ(LanguageList()->GetSelection(), c.language - 1);
        // Pages are labelled in the language too.
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
        // A page label is the language's prefix from id 2011 plus offset, followed by address and
        // model, as in "unit2-Zarit 3200S".
        EXPECT_EQ(Notebook()->GetPageText(0), GetString(2011 + offset) + "2-Zarit 3200S");
        // Closed before the next case, so each language starts afresh.
        Exit();
    }
}

TEST_F(MainWindowTest, SwitchingLanguageReopensAndRebuildsThePagesInTheNewLanguage)
{
    bus.AddUnit(2, 1, 37, 1);
    bus.AddUnit(3, 1, 20, 1);
    StartOnBus();
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 2; }));
    const wxString busName = wxString::FromUTF8(bus.PortName());
    const std::vector<wxString> ports = Entries(PortList());
    // Cleared so only deletions caused by the switch are counted.
    StandInUnit::Journal().clear();

    // Index 1 is German.
    Choose(LanguageList(), 1);
    // The close lost both units and their pages.
    EXPECT_EQ(StandInUnit::JournalOf("deleted"), (std::vector<std::string>{"deleted 2", "deleted 3"}));
    // The pages go as soon as the choice is made, before any search runs.
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    EXPECT_TRUE(Shown("IDC_NOTFOUND"));
    EXPECT_EQ(Label("IDC_ADDRESS"), "Adresse");
    // German is offset 500, so 2101 becomes 2601 and 2075 becomes 2575.
    EXPECT_EQ(Label("IDC_NOTFOUND"), GetString(2601));
    EXPECT_EQ(Window()->GetToolBar()->GetToolShortHelp(XRCID("IDC_ZOOM")), GetString(2575));
    EXPECT_EQ(Entries(LanguageList())[0], "english");
    EXPECT_EQ(LanguageList()->GetSelection(), 1);
    // The port list is filled anew and the bus stays chosen.
    EXPECT_EQ(Entries(PortList()), ports);
    EXPECT_EQ(PortList()->GetStringSelection(), busName);

    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 2; }));
    EXPECT_EQ(PageLabels(),
              (std::vector<wxString>{wxString::FromUTF8("Gerät2-Zarit 3200S"), wxString::FromUTF8("Gerät3-Nuvek N4")}));
    Exit();
    // Stored 1-based: index 1 is stored as 2.
    EXPECT_EQ(StoredValue("Language"), 2);

    // The same language again changes nothing.
    StartOnBus(2);
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 2; }));
    StandInUnit::Journal().clear();
    // German is chosen again while German is on, so no reopen may happen.
    Choose(LanguageList(), 1);
    EXPECT_TRUE(StandInUnit::JournalOf("deleted").empty());
    EXPECT_EQ(Notebook()->GetPageCount(), 2u);
}

TEST_F(MainWindowTest, PortThatDoesNotOpenIsReportedInTheChosenLanguage)
{
    // One port beyond the list has no name; one listed path does not exist.
    setenv("VESKCOMM_PORTS", "/nonexistent/tty-of-vesk", 1);
    for (int language = 1; language <= 4; ++language) {
        for (const int beyond : {0, 1}) {
            // Eight runs: each language with the configured number, and with the number one past
            // it.
            SCOPED_TRACE(testing::Message() << "language " << language << (beyond ? ", beyond the list" : ""));
            WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber() + beyond) +
                        "\nLanguage=" + std::to_string(language) + "\n");
            ASSERT_TRUE(Start());
            const std::vector<Message>& messages = (*app)->messages;
            // Exactly one message per start, whichever of the two port numbers failed.
            ASSERT_EQ(messages.size(), 1u);
            // 2010 is the not-opened text, offset 500 per language.
            EXPECT_EQ(messages[0].text, GetString(2010 + (language - 1) * 500));
            EXPECT_EQ(messages[0].caption, " strahlkon - studio ");
            EXPECT_EQ(messages[0].style, wxOK | wxCENTRE);
            // The window runs all the same; its ticks do nothing harmful.
            EXPECT_TRUE(Window()->IsShown());
            for (int i = 0; i < 5; ++i)
                Tick();
            Exit();
        }
    }
}

// Language 0 in the configuration counts as English: both lists are there to
// choose from, the frame speaks English, and the configured port opens.
TEST_F(MainWindowTest, LanguageZeroShowsTheFrameAsEnglish)
{
    bus.AddUnit(2, 1, 37, 1);
    StartOnBus(0);
    EXPECT_EQ(Entries(LanguageList()), (std::vector<wxString>{"english", "deutsch", wxString::FromUTF8("français"),
                                                              wxString::FromUTF8("español")}));
    // The list holds exactly busPort entries, so the bus is its last one.
    EXPECT_EQ(PortList()->GetCount(), static_cast<unsigned int>(busPort));
    EXPECT_EQ(PortList()->GetStringSelection(), wxString::FromUTF8(bus.PortName()));
    EXPECT_EQ(Label("IDC_ADDRESS"), "address");
    EXPECT_EQ(Label("IDC_TO"), "to");
    EXPECT_EQ(Label("IDC_NOTFOUND4"), "check the cable connection");
    EXPECT_EQ(ToolTip("IDC_LANGUAGE"), "language");
    EXPECT_EQ(Window()->GetToolBar()->GetToolShortHelp(XRCID("IDC_ZOOM")), "zoom");
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    EXPECT_EQ(PageLabels(), std::vector<wxString>{"unit2-Zarit 3200S"});

    // Another language can be chosen from the list.
    Choose(LanguageList(), 3);
    EXPECT_EQ(Label("IDC_ADDRESS"), wxString::FromUTF8("dirección"));
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    EXPECT_EQ(PageLabels(), std::vector<wxString>{"aparato2-Zarit 3200S"});
    Exit();
    // Index 3 is Spanish, stored as 4.
    EXPECT_EQ(StoredValue("Language"), 4);
}

TEST_F(MainWindowTest, RangeChangeKeepsThePortAndItsPages)
{
    bus.AddUnit(2, 1, 37, 1);
    StartOnBus();
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    // Kept to prove the same page object survives the range change.
    wxWindow* page = DevicePage(0);
    StandInUnit::Journal().clear();

    // Clamped to 1..20, then swapped; shown and stored corrected.
    EnterAddresses("25", "2");
    EXPECT_EQ(AddressFrom()->GetValue(), "2");
    EXPECT_EQ(AddressTo()->GetValue(), "20");
    EXPECT_EQ(Notebook()->GetPageCount(), 1u);
    EXPECT_EQ(DevicePage(0), page);
    EXPECT_TRUE(StandInUnit::JournalOf("deleted").empty());

    // The search now covers 2..20: a unit at 17 is found, the one at 2 stays.
    bus.AddUnit(17, 1, 20, 1);
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 2; }));
    // The new unit's page is added after the existing one, which stays first.
    EXPECT_EQ(DevicePage(0), page);

    // Text that is no number reads as 0 and becomes 1.
    EnterAddresses("x", "20");
    // "x" reads as 0, which the clamp raises to 1.
    EXPECT_EQ(AddressFrom()->GetValue(), "1");
    Exit();
    EXPECT_EQ(StoredValue("Start"), 1);
    EXPECT_EQ(StoredValue("End"), 20);
}

TEST_F(MainWindowTest, LeavingAnAddressFieldAppliesIt)
{
    StartOnBus();
    AddressTo()->ChangeValue("9");
    // ChangeValue raises no text event, so a synthesized focus loss stands for the user leaving
    // the field.
    wxFocusEvent leave(wxEVT_KILL_FOCUS, AddressTo()->GetId());
    leave.SetEventObject(AddressTo());
    AddressTo()->ProcessWindowEvent(leave);
    LetSettingApply();
    Exit();
    EXPECT_EQ(StoredValue("End"), 9);
}

TEST_F(MainWindowTest, StudioOrPortChangeReopensAndFindsTheUnitsAnew)
{
    bus.AddUnit(2, 1, 37, 1);
    // Two units share address 2 and differ in the second argument; the page labels show studio 1
    // finding the first and studio 2 the second.
    bus.AddUnit(2, 2, 20, 1);
    // An adapter that is listed but cannot be opened, just before the bus.
    setenv("VESKCOMM_PORTS", ("/nonexistent/tty-of-vesk:" + bus.DevicePath()).c_str(), 1);
    StartOnBus();
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    EXPECT_EQ(PageLabels(), std::vector<wxString>{"unit2-Zarit 3200S"});

    SpinStudio(2);
    // The studio change closes the port, deleting the unit before the search runs again.
    EXPECT_EQ(StandInUnit::JournalOf("deleted"), std::vector<std::string>{"deleted 2"});
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    EXPECT_EQ(PageLabels(), std::vector<wxString>{"unit2-Nuvek N4"});

    // Another port: the bus's units go, the adapter that is not there is
    // reported.
    const int busIndex = PortList()->GetSelection();
    ASSERT_EQ(PortList()->GetString(busIndex - 1), " /nonexistent/tty-of-vesk");
    Choose(PortList(), busIndex - 1);
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    // Opening the missing adapter raises one message with the English not-opened text.
    ASSERT_EQ((*app)->messages.size(), 1u);
    EXPECT_EQ((*app)->messages[0].text, GetString(2010));
    // Back on the bus the unit is found again, so the stored port is the bus.
    Choose(PortList(), busIndex);
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    Exit();
    EXPECT_EQ(StoredValue("Studio"), 2);
    // Port is stored counting from 1: list index busIndex gives busIndex + 1.
    EXPECT_EQ(StoredValue("Port"), busIndex + 1);
}

TEST_F(MainWindowTest, ZoomSwitchesBetweenFullAndCompactView)
{
    bus.AddUnit(2, 1, 37, 1);
    StartOnBus();
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    CStrahlkonStudioDlg* window = Window();
    // Controls that only the full view shows.
    const char* const fullOnly[] = {"IDC_ADDRESSFROM", "IDC_ADDRESSTO", "IDC_ADDRESS", "IDC_TO", "IDC_LANGUAGE"};
    // The space around the notebook must be equal in both views, so the notebook follows the
    // frame's resize.
    const wxSize margin = window->GetClientSize() - Notebook()->GetSize();
    auto* page = dynamic_cast<StandInPage*>(DevicePage(0));
    ASSERT_NE(page, nullptr);

    ClickTool("IDC_ZOOM");
    EXPECT_FALSE(window->IsFullView());
    ExpectView(false);
    EXPECT_FALSE(page->fullView);
    for (const char* name : fullOnly)
        EXPECT_FALSE(Shown(name)) << name;
    for (const char* name : {"IDC_COMSELECT", "IDC_STUDIOSELECT", "IDC_STUDIO_LA"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_EQ(window->GetClientSize() - Notebook()->GetSize(), margin);

    // A unit found meanwhile gets a compact page.
    bus.AddUnit(3, 1, 20, 1);
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 2; }));
    EXPECT_FALSE(dynamic_cast<StandInPage*>(DevicePage(1))->fullView);

    ClickTool("IDC_ZOOM");
    EXPECT_TRUE(window->IsFullView());
    ExpectView(true);
    // Switching back updates the old page as well as the one added in compact view.
    EXPECT_TRUE(page->fullView);
    EXPECT_TRUE(dynamic_cast<StandInPage*>(DevicePage(1))->fullView);
    for (const char* name : fullOnly)
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_EQ(window->GetClientSize() - Notebook()->GetSize(), margin);
}

// Every entry of the language and port lists shows whole, in every
// language, and the wider lists still leave the full view's toolbar inside
// the frame.
TEST_F(MainWindowTest, EachListIsWideEnoughForItsLongestEntry)
{
    // An adapter with a long description, listed before the bus.
    setenv("VESKCOMM_PORTS", ("/nonexistent/vesk-studio-adapter-with-a-long-name:" + bus.DevicePath()).c_str(), 1);
    StartOnBus();
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        // The language list counts from 0, so language 1 is index 0.
        Choose(LanguageList(), language - 1);
        for (wxComboBox* list : {LanguageList(), PortList()}) {
            SCOPED_TRACE(list == LanguageList() ? "language list" : "port list");
            ASSERT_GT(list->GetCount(), 1u);
            for (const wxString& entry : Entries(list)) {
                const int textWidth = list->GetTextExtent(entry).x;
                // GetSizeFromTextSize adds the control's borders and button to the text width, so
                // an entry fits only if the list is at least that wide.
                EXPECT_GE(list->GetSize().x, list->GetSizeFromTextSize(textWidth).x) << entry;
            }
        }
        ExpectView(true);
    }
}

// Each view is as wide as what its toolbar shows needs at the moment of the
// switch, whichever view the program started in and whatever came before:
// the address range fields lie inside the full view, and the compact view
// keeps no room for the controls it hides.
TEST_F(MainWindowTest, EachViewIsAsWideAsItsToolbarNeedsAtTheSwitch)
{
    // Per language, compact and full: as a start in that language and view
    // gives them (the address labels are as wide as their words).
    int width[4][2] = {};
    // Reference widths from a fresh start in each language and view.
    for (int language = 0; language < 4; ++language) {
        for (const bool full : {false, true}) {
            // FULL=0 starts compact; leaving FULL out starts in the full view.
            StartOnBus(language + 1, full ? "" : "FULL=0\n");
            ExpectView(full);
            // The bool indexes the inner pair, 0 for compact and 1 for full.
            width[language][full] = Window()->GetSize().x;
            Exit();
        }
        EXPECT_LT(width[language][false], width[language][true]);
    }

    enum Step { Zoom, Language };
    struct Case {
        const char* what;
        bool startFull;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"compact start, zoom", false, {Zoom}},
        {"full start, zoom, zoom", true, {Zoom, Zoom}},
        {"language switch, zoom, zoom", true, {Language, Zoom, Zoom}},
        {"compact start, zoom, language switch, zoom, zoom", false, {Zoom, Language, Zoom, Zoom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOnBus(1, c.startFull ? "" : "FULL=0\n");
        bool full = c.startFull;
        int language = 0;
        for (const Step step : c.steps) {
            if (step == Zoom) {
                ClickTool("IDC_ZOOM");
                full = !full;
            } else {
                // Languages cycle from English: the first switch picks German, index 1.
                language = (language + 1) % 4;
                Choose(LanguageList(), language);
            }
            SCOPED_TRACE(full ? "full view" : "compact view");
            ASSERT_EQ(Window()->IsFullView(), full);
            ExpectView(full);
            // After each step the width must equal a fresh start's: in the third case the switch
            // to German in full view expects width[1][1].
            EXPECT_EQ(Window()->GetSize().x, width[language][full]);
        }
        Exit();
    }
}

TEST_F(MainWindowTest, CompactViewIsRestoredAtStartAndStoredAtClose)
{
    StartOnBus(1, "FULL=0\n");
    EXPECT_FALSE(Window()->IsFullView());
    ExpectView(false);
    EXPECT_FALSE(Shown("IDC_LANGUAGE"));
    // The unit is added after start, so its page is made while the compact view is restored.
    bus.AddUnit(2, 1, 37, 1);
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
    EXPECT_FALSE(dynamic_cast<StandInPage*>(DevicePage(0))->fullView);
    // Closing through the close box must store FULL as 0.
    CloseBox();
    EXPECT_EQ(StoredValue("FULL"), 0);
}

TEST_F(MainWindowTest, ClosingStoresEverySettingWithExitToolOrCloseBox)
{
    for (const bool exitTool : {true, false}) {
        SCOPED_TRACE(exitTool ? "exit tool" : "close box");
        // Added each round and removed at its end, so both rounds start alike.
        bus.AddUnit(2, 1, 37, 1);
        StartOnBus(3, "X=120\nY=40\n");
        EXPECT_EQ(Window()->GetPosition(), wxPoint(120, 40));
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
        EnterAddresses("2", "7");
        // Moving after start checks that the position at close is stored, not the one read at
        // start.
        Window()->Move(150, 60);
        if (exitTool)
            Exit();
        else
            CloseBox();
        EXPECT_EQ(StoredValue("Port"), busPort);
        EXPECT_EQ(StoredValue("Studio"), 1);
        EXPECT_EQ(StoredValue("Start"), 2);
        EXPECT_EQ(StoredValue("End"), 7);
        EXPECT_EQ(StoredValue("Language"), 3);
        EXPECT_EQ(StoredValue("X"), 150);
        EXPECT_EQ(StoredValue("Y"), 60);
        EXPECT_EQ(StoredValue("FULL"), 1);
        // Removed so the second round writes a fresh configuration.
        RemoveConfig();
        bus.RemoveUnit(2, 1);
    }
}

TEST_F(MainWindowTest, DemoButtonRereadsTheSettingsAndBringsTheDemoUnits)
{
    StartOnBus();
    // The typed value is not applied yet; the demo reread must keep it and store it.
    AddressTo()->ChangeValue("6");
    ClickButton("IDC_DEMO");
    EXPECT_EQ(AddressTo()->GetValue(), "6");
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 2; }, 400));
    EXPECT_EQ(PageLabels(), (std::vector<wxString>{"unit100-Zarit 1600S", "unit101-Zarit 3200E"}));
    Exit();
    EXPECT_EQ(StoredValue("End"), 6);
}

TEST_F(MainWindowTest, AboutBoxShowsPictureAndVersionEachTime)
{
    StartOnBus();
    int shown = 0;
    for (int round = 0; round < 2; ++round) {
        // Queued so it runs inside the modal loop the About tool starts; EndModal ends that loop
        // so ClickTool returns.
        Window()->CallAfter([&] {
            CAbout* about = nullptr;
            // The dialog is found among the top-level windows, the last match winning.
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* candidate = dynamic_cast<CAbout*>(window))
                    about = candidate;
            }
            // A failed assertion only leaves the lambda; the dialog then stays open and shown
            // stays low.
            ASSERT_NE(about, nullptr);
            EXPECT_TRUE(about->IsModal());
            EXPECT_EQ(about->GetParent(), Window());
            wxWindow* version = about->FindWindow(XRCID("IDC_VERSION"));
            ASSERT_NE(version, nullptr);
            EXPECT_EQ(version->GetLabel(), "version " VESK_PROJECT_VERSION);
            // Centred as a whole under the picture, not as the layout's
            // shorter placeholder was.
            const wxRect text = version->GetRect();
            EXPECT_GE(text.width, version->GetBestSize().x);
            // The label's centre must lie within one pixel of the dialog's centre.
            EXPECT_NEAR(text.x + text.width / 2.0, about->GetClientSize().x / 2.0, 1.0);
            auto* picture = dynamic_cast<wxStaticBitmap*>(about->FindWindow(XRCID("IDC_ABOUTIMAGE")));
            ASSERT_NE(picture, nullptr);
            const wxBitmap bitmap = picture->GetBitmap();
            ASSERT_TRUE(bitmap.IsOk());
            EXPECT_EQ(bitmap.GetSize(), wxSize(150, 150));
            // The background colour of the picture, and no transparency.
            const wxImage image = bitmap.ConvertToImage();
            EXPECT_FALSE(image.HasMask());
            // The top-left pixel must be the background colour, full green and blue.
            EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)), wxColour(0, 255, 255));
            ++shown;
            about->EndModal(wxID_OK);
        });
        ClickTool("IDC_HELPGENERAL");
    }
    // Both rounds must have reached the end of the check.
    EXPECT_EQ(shown, 2);
    // The dialog lives only while it is shown.
    guitest::Yield();
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<CAbout*>(window), nullptr);
}

}  // namespace
