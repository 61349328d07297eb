// The program as its user meets it, in-process: the application object in
// the harness's place, started with OnInit against a simulated bus, its
// configuration file in the private HOME, its message boxes recorded (and
// shown only where a test asks for them), and the library driven tick by
// tick (clock + 100 ms, one timer event to the main window, the bus
// answers).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <wx/string.h>

#include "GuiTestHarness.h"
#include "StandInFamily.h"
#include "app/FlashDevice.h"
#include "app/FlashDevicePropertyPage.h"
#include "app/StrahlkonStudioApp.h"
#include "app/StrahlkonStudioDlg.h"
#include "units/UnitFamilies.h"
#include "tools/SimBus.h"

class wxComboBox;
class wxNotebook;
class wxSpinCtrl;
class wxTextCtrl;

// Texts in failure messages as text, not as a list of characters.
void PrintTo(const wxString& text, std::ostream* out);

namespace programtest {

// The main window's tests start the program on the stand-in family.
using guitest::StandInFamilies;
using guitest::StandInPage;
using guitest::StandInUnit;

struct Message {
    wxString text;
    wxString caption;
    long style;
};

class TestStudioApp : public CStrahlkonStudioApp {
public:
    explicit TestStudioApp(UnitFamilies families) : CStrahlkonStudioApp(std::move(families)) {}
    void ShowMessage(const wxString& text, const wxString& caption, long style) override;

    std::vector<Message> messages;
    // Whether the program's own message box comes up as well, as the user
    // sees it, to be closed on the display.
    bool showsBoxes = false;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Tests that check the same program, started alike, may share one start:
    // a test that names a key here takes over the program that the test
    // before kept under that key (Resumed), as that test left it. A program
    // kept under another key is exited first.
    virtual std::string SharedRunKey() const { return {}; }
    bool Resumed() const { return m_resumed != nullptr; }
    // Leaves the program running, with its bus and the clock, to the next
    // test of this process, instead of exiting it at the end of this test.
    void KeepRunning();
    // Exits a program still kept: at the end of the suites that keep one.
    static void EndKeptRun();
    // The bus the program runs on: the test's own, or the one of the
    // program it took over.
    SimBus& Bus();

    // The configuration file's text, or none.
    static void WriteConfig(const std::string& text);
    static void RemoveConfig();
    // An entry of the configuration file as it is on disk.
    static std::optional<long> StoredValue(const char* key);

    // The 1-based port number under which the simulated bus will be listed
    // once the program has started the library.
    static int BusPortNumber();

    // OnInit of the program; the main window, when it started.
    bool Start();
    CStrahlkonStudioDlg* Window() const;
    // The exit tool, then the toolkit deletes the window, then OnExit.
    void Exit();
    // The close box instead of the exit tool.
    void CloseBox();
    // Once the test itself had the window asked to close: the toolkit
    // deletes it, then OnExit.
    void FinishClosing();

    void Tick();
    // Ticks until done() holds; false after maxTicks.
    bool RunUntil(const std::function<bool()>& done, int maxTicks = 200);
    // The toolkit has laid out and painted what the last step changed: the
    // window's layout has settled.
    void Settle() const;

    // The pointer over the window: without a window manager the keys go to
    // the window under the pointer.
    void PointAtWindow() const;
    // A key typed on the display's keyboard to the window, once the program
    // has been handed its release.
    void Press(int key, int modifiers = wxMOD_NONE) const;

    // The frame's controls.
    wxNotebook* Notebook() const;
    // The device page of the notebook's page index, which scrolls in a
    // place of its own.
    wxWindow* DevicePage(size_t index) const;
    wxComboBox* PortList() const;
    wxComboBox* LanguageList() const;
    wxSpinCtrl* StudioSelect() const;
    wxTextCtrl* AddressFrom() const;
    wxTextCtrl* AddressTo() const;
    wxString Label(const char* name) const;
    bool Shown(const char* name) const;
    std::vector<wxString> PageLabels() const;
    // Lets the toolkit lay the toolbar out at the frame's present width: the
    // positions of its controls are the toolkit's only after that.
    void SettleToolbar() const;
    // The window has the full (544 x 632) or compact (292 x 368) view: the
    // height exactly, the width at least, and, once the toolbar is laid
    // out, wide enough that every shown toolbar control lies inside its
    // client area.
    void ExpectView(bool full) const;

    // What a user does: picks an entry, spins, types and presses enter,
    // clicks a tool or button.
    void Choose(wxComboBox* list, int index);
    void SpinStudio(int studio);
    void EnterAddresses(const wxString& from, const wxString& to);
    void ClickTool(const char* name);
    void ClickButton(const char* name);
    void SelectPage(int index);
    // What the program does once the event of a changed setting is over,
    // until it is idle.
    static void LetSettingApply();

    // A running program that a test leaves to the next: its bus, the
    // application object, the clock and the families it was started with.
    struct Run {
        std::string key;
        std::unique_ptr<SimBus> bus;
        std::unique_ptr<guitest::ScopedApp<TestStudioApp>> app;
        uint32_t now = 0;
        UnitFamilies families;
    };

private:
    std::unique_ptr<SimBus> m_ownBus = std::make_unique<SimBus>();

protected:
    SimBus& bus = *m_ownBus;
    std::unique_ptr<guitest::ScopedApp<TestStudioApp>> app;
    uint32_t now = 1000;
    UnitFamilies families = StandInFamilies();

private:
    // The toolkit deletes the window, then OnExit of program.
    static void FinishExit(std::unique_ptr<guitest::ScopedApp<TestStudioApp>>& program);
    // Exits program where it runs, and takes back what the test set up for
    // it: the clock, the bus's name, the configuration file.
    static void EndProgram(std::unique_ptr<guitest::ScopedApp<TestStudioApp>>& program);
    static void ResetEnvironment();
    static std::unique_ptr<Run>& KeptRun();

    std::unique_ptr<Run> m_resumed;
    bool m_kept = false;
};

}  // namespace programtest
