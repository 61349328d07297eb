// A page whose unit a reopening lost goes with its unit, and sends nothing
// while it goes: an edit that the focus leaving its field would commit, and
// a spin's key press whose end is still queued, reach neither the deleted
// unit nor the closed port (the sanitizers would stop the test) nor the bus;
// the step that press ends neither turns the unit's LED red nor makes the
// cursor busy.
// The program in-process on a family's own page, at the service level that
// offers the information page's fields for editing, with keys typed on the
// display.
#include "ProgramFixture.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "controls/SpinButton.h"
#include "units/LedState.h"
#include "pages/infos/InfosPageBase.h"
#include "units/FamilyDevicePage.h"
#include "units/UnitFamilies.h"
#include "tools/SimBus.h"

using namespace programtest;

namespace {

const uint8_t kAddress = 3;
const uint8_t kStudio = 1;
const uint8_t kOtherStudio = 2;
const uint16_t kRecordStatus = 100;
// The status record's data: the unit ready, at service level 2, with the
// voltages that level shows.
const std::vector<uint8_t> kServiceStatus = {0x80, 2, 100, 50, 220, 50};

// Runs reopen once the key event of key on control has been handled, ahead
// of what that event queued: as a setting applied once the control's event
// is over comes before work that the control queued after it.
class ReopenAtRelease : public wxEventFilter {
public:
    ReopenAtRelease(wxWindow& window, const wxWindow* control, int key, std::function<void()> reopen)
        : m_window(window), m_control(control), m_key(key), m_reopen(std::move(reopen))
    {
        wxEvtHandler::AddFilter(this);
    }
    ReopenAtRelease(const ReopenAtRelease&) = delete;
    ReopenAtRelease& operator=(const ReopenAtRelease&) = delete;
    ~ReopenAtRelease() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (!m_queued && event.GetEventType() == wxEVT_KEY_UP && event.GetEventObject() == m_control &&
            static_cast<wxKeyEvent&>(event).GetKeyCode() == m_key) {
            m_queued = true;
            m_window.CallAfter(m_reopen);
        }
        return Event_Skip;
    }

private:
    wxWindow& m_window;
    const wxWindow* m_control;
    int m_key;
    std::function<void()> m_reopen;
    bool m_queued = false;
};

// What the page is left doing when the port reopens.
enum class Left { TypedField, SpinKeyLetGo };

void PrintTo(Left left, std::ostream* out)
{
    *out << (left == Left::TypedField ? "TypedField" : "SpinKeyLetGo");
}

class GoingPageTest : public ProgramTest, public ::testing::WithParamInterface<Left> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        families = BuiltFamilies();
    }

    // A Nuvek unit alone on its studio, and its page once it shows the
    // information page's fields for editing.
    CFamilyDevicePage* StartWithUnit()
    {
        bus.AddUnit(kAddress, kStudio, 20, 1).records[kRecordStatus] = kServiceStatus;
        WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStudio=" + std::to_string(kStudio) +
                    "\nStart=1\nEnd=4\nLanguage=1\n");
        if (!Start() || !RunUntil([&] { return Notebook()->GetPageCount() == 1; }))
            return nullptr;
        auto* page = dynamic_cast<CFamilyDevicePage*>(DevicePage(0));
        if (!page || !RunUntil([&] { return page->FindWindow(XRCID("IDC_IN_SER"))->IsShown(); }))
            return nullptr;
        Settle();
        PointAtWindow();
        return page;
    }

    // A serial number typed into the information page's field, which sends
    // it once the focus leaves; the port reopens with the focus still there.
    wxWindow* LeaveTypedField(CFamilyDevicePage* page)
    {
        CInfosPageBase* infos = page->SettingBooks().GetInfosPage();
        auto* book = dynamic_cast<wxNotebook*>(infos->GetParent());
        // As a click on its tab.
        book->SetSelection(static_cast<size_t>(book->FindPage(infos)));
        auto* field = dynamic_cast<wxTextCtrl*>(infos->FindWindow(XRCID("IDC_IN_SER")));
        FocusOn(field);
        for (const int key : {'4', '7', '1', '1'})
            Press(key);
        EXPECT_EQ(field->GetValue(), "4711");
        Reopen();
        return field;
    }

    // Up typed on the main light's spin, a click that sends its step once
    // the press ends: the port reopens after the release, before the end of
    // the press that the release queued.
    wxWindow* LeaveSpinKeyLetGo(CFamilyDevicePage* page)
    {
        auto* spin = dynamic_cast<CSpinButton*>(page->FindWindow(XRCID("IDC_SPIN_MAIN")));
        FocusOn(spin);
        m_ledBeforeStep = page->UnitControls().GetLedState();
        bool pressed = false;
        ReopenAtRelease reopen(*Window(), spin, WXK_UP, [&] {
            pressed = spin->IsRepeating();
            Reopen();
            // Queued on the spin behind the end of its press, and so behind
            // the step that end makes.
            spin->CallAfter([this, page] {
                m_afterStep = AfterStep{wxIsBusy(), page->IsBusy(), page->UnitControls().GetLedState()};
            });
        });
        Press(WXK_UP);
        EXPECT_TRUE(guitest::WaitFor([&] { return !Notebook()->IsShown(); })) << "the port was never reopened";
        EXPECT_TRUE(pressed) << "the press had ended before the reopening";
        return spin;
    }

    // The studio switch, once the bus has read what the program has sent.
    void Reopen()
    {
        m_focusAtReopening = wxWindow::FindFocus();
        Bus().Pump();
        m_commandsAtReopening = Commands();
        Window()->ApplySettings(static_cast<uint8_t>(BusPortNumber()), kOtherStudio, 1, 4, 1);
    }

    // The commands that have reached the unit.
    size_t Commands() { return Bus().FindUnit(kAddress, kStudio)->commands.size(); }

    void FocusOn(wxWindow* control)
    {
        // As a click would.
        control->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == control; }));
    }

    wxWindow* m_focusAtReopening = nullptr;
    size_t m_commandsAtReopening = 0;
    // The page as the end of the spin's press left it.
    struct AfterStep {
        bool cursorBusy;
        bool pageBusy;
        LedState led;
    };
    std::optional<AfterStep> m_afterStep;
    LedState m_ledBeforeStep = kLedNone;
};

TEST_P(GoingPageTest, APageLeftToGoReachesNeitherItsUnitNorTheBus)
{
    CFamilyDevicePage* page = StartWithUnit();
    ASSERT_NE(page, nullptr) << "the unit's page never offered its fields";
    const wxWindow* control = GetParam() == Left::TypedField ? LeaveTypedField(page) : LeaveSpinKeyLetGo(page);
    EXPECT_EQ(m_focusAtReopening, control) << "the focus had left the page before the reopening";

    // The page goes while the program is idle, and the new search goes on.
    ASSERT_TRUE(guitest::WaitFor([&] { return Notebook()->GetPageCount() == 0; })) << "the page never went";
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(Commands(), m_commandsAtReopening) << "the page that went sent its unit a command";
    if (GetParam() == Left::SpinKeyLetGo) {
        ASSERT_TRUE(m_afterStep) << "the page went before the press ended";
        EXPECT_FALSE(m_afterStep->cursorBusy) << "the step of a going page made the cursor busy";
        EXPECT_FALSE(m_afterStep->pageBusy);
        EXPECT_EQ(m_afterStep->led, m_ledBeforeStep) << "the step of a going page changed the unit's LED";
    }
}

INSTANTIATE_TEST_SUITE_P(Left, GoingPageTest, ::testing::Values(Left::TypedField, Left::SpinKeyLetGo),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
