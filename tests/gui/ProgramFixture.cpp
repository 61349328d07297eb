/*
 * Drives the studio program in-process for GUI tests. ProgramTest starts the application object
 * against a simulated bus and reaches the main frame's controls through their resource ids. It
 * acts as the user by sending the events the controls themselves would send. Time moves only
 * through Tick, which advances the test clock by 100, sends one timer event to the frame and pumps
 * the bus. One static slot, KeptRun, can hand a running program to the next test: SetUp takes it
 * over when the keys match and ends it otherwise, and EndProgram takes back the clock, the port
 * variable and the configuration file.
 */
#include "ProgramFixture.h"

#include <cstdlib>
#include <fstream>

#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/PageArea.h"
#include "comm/AdapterList.h"
#include "comm/PortNames.h"
#include "comm/TestClock.h"

void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

namespace programtest {

void TestStudioApp::ShowMessage(const wxString& text, const wxString& caption, long style)
{
    // Recording comes first, so messages lists every box even while showsBoxes is false and
    // nothing appears on screen.
    messages.push_back({text, caption, style});
    if (showsBoxes)
        CStrahlkonStudioApp::ShowMessage(text, caption, style);
}

namespace {

wxString ConfigPath()
{
    return wxFileName(guitest::HomeDir(), ".VeskStudio").GetFullPath();
}

CStrahlkonStudioDlg* MainWindow()
{
    // A frame that was asked to Destroy can stay in the top-level list until the toolkit deletes
    // it, so it is skipped; the first live main window wins.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* frame = dynamic_cast<CStrahlkonStudioDlg*>(window); frame && !frame->IsBeingDeleted())
            return frame;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ProgramTest::Run>& ProgramTest::KeptRun()
{
    // One slot per process, shared by every fixture, so at most one program is kept at any time.
    static std::unique_ptr<Run> kept;
    return kept;
}

void ProgramTest::SetUp()
{
    ASSERT_TRUE(m_ownBus->IsOpen());
    const std::string key = SharedRunKey();
    // A test with an empty key shares nothing, so a kept program ends here as well. Example: kept
    // under "A", this key "B": the program is ended and this test starts afresh.
    if (KeptRun() && (key.empty() || KeptRun()->key != key))
        EndKeptRun();
    if (KeptRun()) {
        // The whole Run moves into m_resumed, so Bus() answers with the kept program's bus, and
        // the kept clock and families replace the defaults.
        m_resumed = std::move(KeptRun());
        app = std::move(m_resumed->app);
        now = m_resumed->now;
        families = m_resumed->families;
        return;
    }
    // The library finds the simulated bus through this variable; the third argument 1 overwrites
    // whatever a test before left there.
    setenv("VESKCOMM_PORTS", bus.DevicePath().c_str(), 1);
    ResetEnvironment();
    TestClockSet(now);
}

void ProgramTest::ResetEnvironment()
{
    // The program starts with the adapters of a fresh process: every start
    // of the library in the tests before lists its adapters once more, and
    // the stored port number has only 8 bits.
    g_PortNames.clear();
    StandInUnit::Journal().clear();
    RemoveConfig();
}

void ProgramTest::TearDown()
{
    // A test that called KeepRunning leaves its program to the next test or to EndKeptRun.
    if (!m_kept)
        EndProgram(app);
}

void ProgramTest::EndProgram(std::unique_ptr<guitest::ScopedApp<TestStudioApp>>& program)
{
    if (program) {
        // Destroy comes first: FinishExit yields so the toolkit deletes the frame, then expects no
        // main window before OnExit.
        if (CStrahlkonStudioDlg* window = MainWindow())
            window->Destroy();
        FinishExit(program);
    }
    // These run even without a program, so a test that never started one still leaves no clock,
    // port variable or configuration file behind.
    TestClockRelease();
    unsetenv("VESKCOMM_PORTS");
    RemoveConfig();
}

void ProgramTest::KeepRunning()
{
    // A resumed test reuses its Run and so keeps that bus; otherwise the test's own bus moves into
    // a new Run, and Bus() then reaches it through m_resumed.
    if (!m_resumed) {
        m_resumed = std::make_unique<Run>();
        m_resumed->bus = std::move(m_ownBus);
    }
    m_resumed->key = SharedRunKey();
    m_resumed->app = std::move(app);
    m_resumed->now = now;
    m_resumed->families = families;
    KeptRun() = std::move(m_resumed);
    // m_kept makes TearDown skip EndProgram for this test.
    m_kept = true;
}

void ProgramTest::EndKeptRun()
{
    // Moving the Run out empties the slot before the program is exited.
    if (const std::unique_ptr<Run> run = std::move(KeptRun()))
        EndProgram(run->app);
}

SimBus& ProgramTest::Bus()
{
    return m_resumed ? *m_resumed->bus : *m_ownBus;
}

void ProgramTest::WriteConfig(const std::string& text)
{
    // The stream opens in truncating mode, so the file holds only text.
    std::ofstream(ConfigPath().utf8_string()) << text;
}

void ProgramTest::RemoveConfig()
{
    if (wxFileName::FileExists(ConfigPath()))
        wxRemoveFile(ConfigPath());
}

std::optional<long> ProgramTest::StoredValue(const char* key)
{
    // A fresh wxFileConfig reads the file from disk, so the value is what the program wrote out,
    // under the group "VeskStudio/".
    wxFileConfig config("VeskStudio", "", "", "", wxCONFIG_USE_LOCAL_FILE);
    long value;
    if (!config.Read(wxString("VeskStudio/") + key, &value))
        return std::nullopt;
    return value;
}

int ProgramTest::BusPortNumber()
{
    // Every start of the library lists the adapters again behind those
    // already listed; the bus is the last of them.
    return VeskCommGetNumberOfPorts() + static_cast<int>(ListAdapters().size());
}

bool ProgramTest::Start()
{
    app = std::make_unique<guitest::ScopedApp<TestStudioApp>>(families);
    // OnInit is called directly, in place of the toolkit's start-up; its result tells whether the
    // program started.
    return (*app)->OnInit();
}

CStrahlkonStudioDlg* ProgramTest::Window() const
{
    return MainWindow();
}

void ProgramTest::Exit()
{
    ClickTool("IDC_EXIT");
    FinishExit(app);
}

void ProgramTest::CloseBox()
{
    Window()->Close();
    FinishExit(app);
}

void ProgramTest::FinishClosing()
{
    FinishExit(app);
}

void ProgramTest::FinishExit(std::unique_ptr<guitest::ScopedApp<TestStudioApp>>& program)
{
    // Yield lets the toolkit delete the destroyed frame; the check then proves it is gone before
    // OnExit runs.
    guitest::Yield();
    EXPECT_EQ(MainWindow(), nullptr);
    (*program)->OnExit();
    program.reset();
}

void ProgramTest::Tick()
{
    // Each tick is 100 on the test clock; the uint32_t wraps on overflow.
    now += 100;
    TestClockSet(now);
    // An event as the frame's own timer sends it.
    wxTimer timer(Window(), 1);
    wxTimerEvent event(timer);
    Window()->ProcessWindowEvent(event);
    Bus().Pump();
}

void ProgramTest::Settle() const
{
    EXPECT_TRUE(guitest::WaitForSettledLayout(Window()));
}

void ProgramTest::PointAtWindow() const
{
    // A point 20 right and 60 down from the window's top-left corner, where the pointer lies over
    // the window itself.
    wxUIActionSimulator().MouseMove(Window()->GetScreenRect().GetLeftTop() + wxPoint(20, 60));
    guitest::Yield();
}

void ProgramTest::Press(int key, int modifiers) const
{
    ASSERT_TRUE(guitest::TypeKey(Window(), key, modifiers));
}

bool ProgramTest::RunUntil(const std::function<bool()>& done, int maxTicks)
{
    // done() is checked before each tick, so a condition already met costs no tick; maxTicks 200
    // means at most 200 ticks and 201 checks.
    for (int i = 0; i < maxTicks; ++i) {
        if (done())
            return true;
        Tick();
    }
    return done();
}

wxNotebook* ProgramTest::Notebook() const
{
    return dynamic_cast<wxNotebook*>(Window()->FindWindow(XRCID("IDC_DEVICETAB")));
}

wxWindow* ProgramTest::DevicePage(size_t index) const
{
    wxWindow* place = Notebook()->GetPage(index);
    auto* area = dynamic_cast<CPageArea*>(place);
    // A page wrapped in a CPageArea yields the page inside it; any other page is returned as it
    // is.
    return area ? area->Page() : place;
}

wxComboBox* ProgramTest::PortList() const
{
    return dynamic_cast<wxComboBox*>(Window()->FindWindow(XRCID("IDC_COMSELECT")));
}

wxComboBox* ProgramTest::LanguageList() const
{
    return dynamic_cast<wxComboBox*>(Window()->FindWindow(XRCID("IDC_LANGUAGE")));
}

wxSpinCtrl* ProgramTest::StudioSelect() const
{
    return dynamic_cast<wxSpinCtrl*>(Window()->FindWindow(XRCID("IDC_STUDIOSELECT")));
}

wxTextCtrl* ProgramTest::AddressFrom() const
{
    return dynamic_cast<wxTextCtrl*>(Window()->FindWindow(XRCID("IDC_ADDRESSFROM")));
}

wxTextCtrl* ProgramTest::AddressTo() const
{
    return dynamic_cast<wxTextCtrl*>(Window()->FindWindow(XRCID("IDC_ADDRESSTO")));
}

wxString ProgramTest::Label(const char* name) const
{
    wxWindow* window = Window()->FindWindow(XRCID(name));
    // "(missing)" turns an absent control into a failed comparison that shows this text.
    return window ? window->GetLabel() : wxString("(missing)");
}

bool ProgramTest::Shown(const char* name) const
{
    wxWindow* window = Window()->FindWindow(XRCID(name));
    return window && window->IsShown();
}

void ProgramTest::SettleToolbar() const
{
    wxToolBar* bar = Window()->GetToolBar();
    // Waits until the toolbar spans the client width; only then are the controls' positions final.
    guitest::WaitFor([&] { return bar->GetSize().x == Window()->GetClientSize().x; });
    guitest::Yield();
}

void ProgramTest::ExpectView(bool full) const
{
    // The compact size whenever full is false.
    const wxSize nominal = full ? wxSize(544, 632) : wxSize(292, 368);
    const wxSize size = Window()->GetSize();
    EXPECT_EQ(size.y, nominal.y);
    EXPECT_GE(size.x, nominal.x);
    SettleToolbar();
    wxToolBar* bar = Window()->GetToolBar();
    const int clientWidth = Window()->GetClientSize().x;
    EXPECT_EQ(bar->GetSize().x, clientWidth);
    for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
        // Only tools that hold a control are checked, and only while that control is shown.
        wxControl* control = tool->IsControl() ? tool->GetControl() : nullptr;
        if (control && control->IsShown()) {
            const wxRect rect = control->GetRect();
            EXPECT_GE(rect.GetLeft(), 0) << control->GetName();
            EXPECT_LT(rect.GetRight(), clientWidth) << control->GetName();
        }
    }
    // The last control of the full view, placed by the toolkit.
    if (full) {
        const wxRect rect = AddressTo()->GetRect();
        EXPECT_GT(rect.GetLeft(), 0);
        EXPECT_LT(rect.GetRight(), clientWidth);
    }
}

std::vector<wxString> ProgramTest::PageLabels() const
{
    std::vector<wxString> labels;
    for (size_t i = 0; i < Notebook()->GetPageCount(); ++i)
        labels.push_back(Notebook()->GetPageText(i));
    return labels;
}

void ProgramTest::Choose(wxComboBox* list, int index)
{
    // SetSelection sends no event, so the selection event is built with the index, as a pick from
    // the list would carry it.
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->ProcessWindowEvent(event);
    LetSettingApply();
}

void ProgramTest::SpinStudio(int studio)
{
    StudioSelect()->SetValue(studio);
    wxSpinEvent event(wxEVT_SPINCTRL, StudioSelect()->GetId());
    event.SetEventObject(StudioSelect());
    event.SetPosition(studio);
    StudioSelect()->ProcessWindowEvent(event);
    LetSettingApply();
}

void ProgramTest::EnterAddresses(const wxString& from, const wxString& to)
{
    // ChangeValue sends no text event, so the program hears only the one enter event, covering
    // both fields.
    AddressFrom()->ChangeValue(from);
    AddressTo()->ChangeValue(to);
    wxCommandEvent event(wxEVT_TEXT_ENTER, AddressTo()->GetId());
    event.SetEventObject(AddressTo());
    AddressTo()->ProcessWindowEvent(event);
    LetSettingApply();
}

void ProgramTest::LetSettingApply()
{
    // The program applies a setting once the control's event is over, and
    // takes the pages it leaves down while it is idle.
    wxTheApp->ProcessPendingEvents();
    // Bounded, as an idle handler may ask for more for ever.
    for (int round = 0; round < 1000 && wxTheApp->ProcessIdle(); ++round) {
    }
}

void ProgramTest::ClickTool(const char* name)
{
    wxToolBar* bar = Window()->GetToolBar();
    wxCommandEvent event(wxEVT_TOOL, XRCID(name));
    event.SetEventObject(bar);
    // The tool event carries the tool's resource id with the toolbar as its source, as a click on
    // the tool sends it.
    bar->ProcessWindowEvent(event);
}

void ProgramTest::ClickButton(const char* name)
{
    wxWindow* button = Window()->FindWindow(XRCID(name));
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void ProgramTest::SelectPage(int index)
{
    // As a click on a tab: the notebook tells its change.
    Notebook()->SetSelection(static_cast<size_t>(index));
}

}  // namespace programtest
