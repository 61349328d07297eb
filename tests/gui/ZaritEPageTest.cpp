// The ZaritE device page as its user meets it: the cut-down Zarit page with
// two aux bars and no memories, infrared box, toggles or power display; the
// unit's records shown in its controls, and each action sent as the exact
// command.
#include "FamilyPageFixture.h"

#include <array>

#include <wx/textctrl.h>
#include <wx/utils.h>

#include "pages/aux/AuxPageZaritE.h"
#include "pages/infos/InfosPageBase.h"
#include "pages/lamp/LampPageBase.h"
#include "pages/options/OptionsPageZaritE.h"
#include "units/zarite/ZaritEDevice.h"

using namespace guitest;

namespace {

// The eight modelling-light radios in the order EnabledRadios reports them;
// RadioLimitOverTwoBarsFollowsTheRadiosAndTheStrobe expects the first four to stay enabled after
// LOW.
const char* const kRadios[] = {"IDC_LM_PROPMAX", "IDC_LM_FULL",  "IDC_LM_LOW",   "IDC_LM_PROP1",
                               "IDC_LM_PROP2",   "IDC_LM_PROP3", "IDC_LM_PROP4", "IDC_LM_PROP5"};

// Power on; outlets 1 and 2 on and available.
const int kAllOn = 0x01 | 0x0C | 0x30;

// Record 1: main light, the two outlets' values, the switches (byte 21),
// modelling-light mode and level (byte 22), "IDC_LM_OVER" (byte 23) and the
// warnings (byte 24).
std::vector<uint8_t> Status(int main, int switches, int aux1 = 0, int aux2 = 0, int lamp = 0, int over = 0,
                            int warnings = 0)
{
    // This builds a 25-byte record with the given values at their offsets: main at 5, the outlets
    // at 9 and 13. Offsets that are not listed are left to RecordData.
    return RecordData(25, {{5, main}, {9, aux1}, {13, aux2}, {21, switches}, {22, lamp}, {23, over}, {24, warnings}});
}

// Record 2 read whole (to byte 20).
std::vector<uint8_t> AuxFunctions(int sequence, int t01Mode, int t01Value, int strobe = 0, int flags = 0)
{
    // t01Value is split high byte first over bytes 13 and 14, so 1000 gives 0x03 then 0xE8.
    return RecordData(
        21, {{5, sequence}, {6, t01Mode}, {13, t01Value >> 8}, {14, t01Value & 0xFF}, {16, strobe}, {20, flags}});
}

// Each test works on a ZaritE page opened in SetUp. page, unit and the helpers (Deliver, Commands,
// Click, Tick and the rest) come from FamilyPageTest. Commands() returns only what was sent since
// its last call, as FlashDurationStepsKeepOneCursorUntilTheAuxFunctions shows when its second
// check holds the command 20 alone.
class ZaritEPageTest : public FamilyPageTest<CZaritEDevice> {
protected:
    void SetUp() override
    {
        FamilyPageTest::SetUp();
        // A busy cursor left over from an earlier test would make this fixture's busy checks
        // meaningless.
        ASSERT_FALSE(wxIsBusy());
        // The type byte 137 selects the ZaritE page; what it sends while opening is kept apart in
        // firstCommands.
        Open(137);
    }
    void TearDown() override
    {
        FamilyPageTest::TearDown();
        // This is checked after the base teardown, so a busy cursor left while the page is torn
        // down also fails the test. The loop then ends every nested busy cursor, so the next test
        // starts unbusy.
        EXPECT_FALSE(wxIsBusy());
        while (wxIsBusy())
            wxEndBusyCursor();
    }

    CZaritEDevicePropertyPage* ZaritE() const { return static_cast<CZaritEDevicePropertyPage*>(page); }
    // The static casts rely on the page and its setting books being the ZaritE variants; the first
    // test checks the aux page with a dynamic_cast.
    CAuxPageZaritE* Aux() const { return static_cast<CAuxPageZaritE*>(page->SettingBooks().GetAuxPage()); }
    COptionsPageZaritE* Options() const
    {
        return static_cast<COptionsPageZaritE*>(page->SettingBooks().GetOptionsPage());
    }

    std::vector<bool> EnabledRadios() const
    {
        std::vector<bool> enabled;
        for (const char* name : kRadios)
            enabled.push_back(page->FindWindow(XRCID(name))->IsEnabled());
        return enabled;
    }
};

// ---- The page as it is built ----

TEST_F(ZaritEPageTest, HoldsTheLampPageAloneAndTheZaritInformationPanel)
{
    // Opening sends one command, 14 with no data, and nothing else.
    EXPECT_EQ(firstCommands, (std::vector<Sent>{{14, {}}}));
    auto* lamp = Find<wxNotebook>("IDC_LAMPMEMTAB");
    auto* options = Find<wxNotebook>("IDC_OPTIONSTAB");
    // These are ASSERTs because the page-text checks below index into both notebooks.
    ASSERT_EQ(lamp->GetPageCount(), 1u);
    ASSERT_EQ(options->GetPageCount(), 3u);
    EXPECT_EQ(lamp->GetPageText(0), "lamp");
    EXPECT_EQ(options->GetPageText(0), "auxiliary flash functions");
    EXPECT_EQ(options->GetPageText(1), "options");
    EXPECT_EQ(options->GetPageText(2), "infos");
    EXPECT_EQ(page->SettingBooks().GetMemoryPage(), nullptr);
    EXPECT_NE(dynamic_cast<CAuxPageZaritE*>(page->SettingBooks().GetAuxPage()), nullptr);
    EXPECT_EQ(page->SettingBooks().GetInfosPage()->GetPanelName(), std::string("DLG_INFOS_PAGE_ZARIT"));
    // The light bars are indexed from 1, and there is no third one here.
    EXPECT_EQ(page->LightBars().Aux(3), nullptr);
    // Neither infrared, nor toggles, nor a third outlet.
    for (const char* name : {"IDC_FL_IR", "IDC_SPEED", "IDC_USER", "IDC_AUX_LIGHT3", "IDC_SPIN_AUX3"})
        EXPECT_EQ(page->FindWindow(XRCID(name)), nullptr) << name;
}

TEST_F(ZaritEPageTest, LabelsAndToolTips)
{
    const std::pair<const char*, const char*> labels[] = {
        {"IDC_FLASH", "flash control"}, {"IDC_LM_PROPMAX", "p. max"}, {"IDC_FL_CELL", "cell"},
        {"IDC_FL_TEST", "test"},        {"IDC_ST_SET", "ok"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(Label(name), text) << name;
    const std::pair<const char*, const char*> tips[] = {
        {"IDC_MAIN_LIGHT", "energy"}, {"IDC_SPIN_MAIN", "energy"},  {"IDC_AUX_CHECK1", "lamp 1"},
        {"IDC_SPIN_AUX1", "lamp 1"},  {"IDC_AUX_CHECK2", "lamp 2"}, {"IDC_SPIN_AUX2", "lamp 2"},
    };
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(page->FindWindow(XRCID(name))->GetToolTipText(), tip) << name;
    // The RF box exists, because the options record ticks it, but it is not shown.
    EXPECT_FALSE(Shown("IDC_FL_RF"));
}

// ---- Records in ----

TEST_F(ZaritEPageTest, StatusOfTwoOutletsAndTheirLampBoxes)
{
    // Power, outlets 1 and 2 on and available, 60 and 40 with a warning on
    // outlet 2, mode LOW.
    Deliver(1, Status(70, 0x3D, 60, 40, 0x02, 0, 0x02));
    // Light values show in tenths: 70 reads "7.0", and 60 and 40 read "6.0" and "4.0".
    EXPECT_EQ(MainText(), "7.0");
    EXPECT_EQ(AuxText(1), "6.0");
    EXPECT_EQ(AuxText(2), "4.0");
    EXPECT_NE(page->LightBars().Aux(1)->GetFace().textColour, wxColour(255, 0, 0));
    // Warning bit 0x02 colours only outlet 2's text red.
    EXPECT_EQ(page->LightBars().Aux(2)->GetFace().textColour, wxColour(255, 0, 0));
    EXPECT_TRUE(Find<wxWindow>("IDC_LA_LAMP1")->IsEnabled());
    EXPECT_TRUE(Find<wxWindow>("IDC_LA_LAMP2")->IsEnabled());
    EXPECT_TRUE(Checked("IDC_LM_LOW"));
    EXPECT_FALSE(Shown("IDC_LM_OVER"));

    // The test flash's end puts both back without warning.
    page->LightBars().Aux(1)->SetValue(10, true);
    Deliver(98, {});
    EXPECT_EQ(page->LightBars().Aux(1)->GetValue(), 60);
    EXPECT_EQ(page->LightBars().Aux(2)->GetValue(), 40);
    EXPECT_NE(page->LightBars().Aux(2)->GetFace().textColour, wxColour(255, 0, 0));
    EXPECT_EQ(page->UnitControls().GetLedState(), 1);

    // 0x01|0x0C leaves out 0x30, so outlet 2's lamp box is disabled. A non-zero byte 23 shows
    // IDC_LM_OVER, with its label text taken from the record.
    Deliver(1, Status(70, 0x01 | 0x0C, 60, 40, 0x52, 0x01));
    EXPECT_FALSE(Find<wxWindow>("IDC_LA_LAMP2")->IsEnabled());
    EXPECT_TRUE(Shown("IDC_LM_OVER"));
    EXPECT_EQ(Label("IDC_LM_OVER"), "set to prop3");
    // Incoming records never send a command.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritEPageTest, TestFlashEndBeforeAnyStatusPutsTheBarsAtZero)
{
    // No status record has arrived yet, so record 98 has no values to restore and both bars drop
    // to 0.
    page->LightBars().Aux(1)->SetValue(90, true);
    page->LightBars().Aux(2)->SetValue(80, true);
    Deliver(98, {});
    EXPECT_EQ(page->LightBars().Aux(1)->GetValue(), 0);
    EXPECT_EQ(page->LightBars().Aux(2)->GetValue(), 0);
}

TEST_F(ZaritEPageTest, RadioLimitOverTwoBarsFollowsTheRadiosAndTheStrobe)
{
    // At energy class 2 with outlet 1 at 100, picking LOW sends 3 with 0x42 and disables the last
    // four radios. At class 0, once the aux functions arrive, all eight radios are enabled again.
    unit->SetEnergyType(2);
    Deliver(1, Status(50, kAllOn, 100, 30));
    EXPECT_EQ(EnabledRadios(), std::vector<bool>(8, true));
    PickRadio("IDC_LM_LOW");
    EXPECT_EQ(EnabledRadios(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {0x42}}}));
    // Both outlets off, class 0: fifteen levels, every radio.
    unit->SetEnergyType(0);
    Deliver(1, Status(50, 0x01 | 0x08 | 0x20, 100, 30));
    Deliver(2, AuxFunctions(0, 0, 0));
    EXPECT_EQ(EnabledRadios(), std::vector<bool>(8, true));
}

TEST_F(ZaritEPageTest, StrobeLocksTheLights)
{
    Deliver(1, Status(50, kAllOn, 60, 40));
    // A non-zero strobe byte (16) replaces the main text with "St" and each outlet's text with
    // "on". A record with the strobe at 0 shows the values again.
    Deliver(2, AuxFunctions(0, 0, 0, 1));
    EXPECT_EQ(MainText(), "St");
    EXPECT_EQ(AuxText(1), "on");
    EXPECT_EQ(AuxText(2), "on");
    Deliver(2, AuxFunctions(0, 0, 0, 0));
    EXPECT_EQ(AuxText(2), "4.0");
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritEPageTest, AuxFunctionsKeepTheFlashDurationWhileOneIsSuggested)
{
    // Sequence 3 with mode 0x81 stores 1000 and writes the status rows. The next record, still at
    // sequence 3, carries 2000, yet 1000 is kept; flag 0x04 shows the suggested row, the red mark
    // and OK, and hides IDC_FLASH. Only the record with sequence 0 takes 2000 and relabels the row
    // as a minimum.
    Deliver(2, AuxFunctions(3, 0x81, 1000));
    EXPECT_EQ(Aux()->GetSequence(), 3);
    EXPECT_EQ(Aux()->GetT01Value(), 1000);
    EXPECT_EQ(Label("IDC_ST_FLASH_LA"), "flash duration t0.1");
    EXPECT_EQ(Label("IDC_ST_FLASH"), "1/1000");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE_LA"), "sequence");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE"), "3");
    Deliver(2, AuxFunctions(3, 0x80, 2000, 0, 0x04));
    EXPECT_EQ(Aux()->GetT01Value(), 1000);
    EXPECT_EQ(Label("IDC_STATUS2"), "suggested settings");
    EXPECT_EQ(Label("IDC_ST_FLASH_LA2"), "flash duration");
    EXPECT_EQ(Label("IDC_ST_FLASH2"), "");
    EXPECT_TRUE(Shown("IDC_ST_FLASH_RED"));
    EXPECT_TRUE(Shown("IDC_ST_SET"));
    EXPECT_FALSE(Shown("IDC_FLASH"));
    Deliver(2, AuxFunctions(0, 0x80, 2000));
    EXPECT_EQ(Aux()->GetT01Value(), 2000);
    EXPECT_EQ(Label("IDC_ST_FLASH_LA"), "flash duration t0.1 min.");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE_LA"), "");
    EXPECT_TRUE(Shown("IDC_FLASH"));
}

TEST_F(ZaritEPageTest, StatusPanelWritesTwoRowsAndLeavesTheOthers)
{
    // The two labels are read before the record arrives, so the test can show that rows other than
    // the two written stay as they were.
    const wxString interval = Label("IDC_ST_INTERVAL_LA");
    const wxString delay = Label("IDC_ST_DELAY");
    Deliver(2, AuxFunctions(0, 0, 0, 0, 0x02));
    EXPECT_EQ(Label("IDC_STATUS2"), "suggested settings");
    EXPECT_EQ(Label("IDC_ST_FLASH_LA2"), "flash duration t0.1 opt.");
    EXPECT_EQ(Label("IDC_ST_FLASH2"), "off");
    EXPECT_FALSE(Shown("IDC_ST_SET"));
    EXPECT_EQ(Label("IDC_ST_INTERVAL_LA"), interval);
    EXPECT_EQ(Label("IDC_ST_DELAY"), delay);
}

TEST_F(ZaritEPageTest, OkOnlyRedrawsTheRows)
{
    // Flags 0x94 are kept by the page as delivered. OK with a changed sequence only redraws the
    // suggested row: it sends nothing and leaves the page not busy.
    Deliver(2, AuxFunctions(3, 0x81, 500, 0, 0x94));
    Aux()->SetSequence(7, true);
    Click("IDC_ST_SET");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE2"), "7");
    EXPECT_EQ(ZaritE()->GetAuxFlags(), 0x94);
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(page->IsBusy());
}

TEST_F(ZaritEPageTest, FlashDurationStepsKeepOneCursorUntilTheAuxFunctions)
{
    page->SendCommand(6, 1);
    page->SendCommand(6, 0);
    // Two steps of command 6 leave one step pending. The aux-functions record clears it and leaves
    // no busy cursor.
    EXPECT_TRUE(page->IsStepPending());
    EXPECT_EQ(Commands(), (std::vector<Sent>{{6, {1}}, {6, {0}}}));
    Deliver(2, AuxFunctions(0, 0, 0));
    EXPECT_FALSE(page->IsStepPending());
    EXPECT_FALSE(wxIsBusy());
    // The builder still lays the second step.
    page->SendCommand(20, 1);
    // Command 20 sets the second-step flag.
    EXPECT_TRUE(page->IsSecondStepPending());
    EXPECT_EQ(Commands(), (std::vector<Sent>{{20, {1}}}));
    page->Destroy();
    // page is cleared because its window is gone. Yield handles pending events before the check
    // that no busy cursor outlives the page.
    page = nullptr;
    Yield();
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(ZaritEPageTest, SelectionsOfTheOptionsNotebookAndTwoLamps)
{
    // Lamp notebook bit, options page 3 (taken as 2), T0.1 field; memory
    // byte and third role unused; role 25 taken as 0.
    Deliver(3, RecordData(10, {{5, 0x0F}, {6, 3}, {7, 25}, {8, 7}, {9, 9}}));
    EXPECT_EQ(Find<wxNotebook>("IDC_LAMPMEMTAB")->GetSelection(), 0);
    EXPECT_EQ(Find<wxNotebook>("IDC_OPTIONSTAB")->GetSelection(), 2);
    // A field value of 9 in byte 9 selects field index 1 on the aux page.
    EXPECT_EQ(Aux()->GetSelectedFieldIndex(), 1);
    EXPECT_EQ(page->SettingBooks().GetLampPage()->GetLamp1(), 0);
    EXPECT_EQ(page->SettingBooks().GetLampPage()->GetLamp2(), 7);
    // The notebook and the field changed as the unit said: it hears nothing
    // back. The user's tab then reports the selections: 1 x 2 + 8, then 0,
    // the two roles and 0.
    EXPECT_TRUE(Commands().empty());

    SelectTab("IDC_OPTIONSTAB", 1);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{11, {10, 0, 0, 7, 0}}}));
}

TEST_F(ZaritEPageTest, UnitInformationOfItsModels)
{
    struct Case {
        int typeByte;
        int variant;
        const char* model;
        const char* voltage;
    };
    const Case cases[] = {
        {137, 0x00, "Zarit 1600E", "100-230V"}, {137, 0x01, "Zarit 3200E", "100-230V"},
        {37, 0x02, "Zarit 3200S", "100-230V"},  {137, 0x09, "Zarit Z4", "230V"},
        {137, 0x10, "Zarit Z2", "117V"},        {137, 0x38, "Zarit Z2", "100V"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data = RecordData(18, {{5, c.typeByte}, {6, 3}, {7, 4}, {8, c.variant}, {9, 1}});
        // Byte 5 is set to the character '9' after the record is built; the caption shows it as
        // the serial number.
        data[5] = '9';
        Deliver(4, data);
        EXPECT_EQ(Label("IDC_IN_TYPE"), c.model);
        EXPECT_EQ(Label("IDC_IN_VVERSION"), c.voltage);
        EXPECT_EQ(unit->GetCaption(), wxString("unit 3 ") + c.model + " (ser. nr. 9)");
    }
    // After the loop, the labels show the last record: program bytes 3 and 4 appear as ".03" and
    // ".04", and the page reports program version 3.
    EXPECT_EQ(Label("IDC_IN_VERSION"), "37.03 / 38.04");
    EXPECT_EQ(Label("IDC_IN_VNOW"), "bivoltage");
    EXPECT_EQ(page->GetProgramVersion(), 3);
}

TEST_F(ZaritEPageTest, OptionsOfTheCutDownPage)
{
    // Byte 5's bits set the modelling light, cell, RF and slow boxes. Byte 6 at 0x04 gives buzzer
    // volume 2.
    Deliver(5, RecordData(7, {{5, 0x01 | 0x02 | 0x04 | 0x10 | 0x20 | 0x80}, {6, 0x04}}));
    EXPECT_TRUE(page->UnitControls().IsModellingLightOn());
    EXPECT_TRUE(Checked("IDC_FL_CELL"));
    EXPECT_TRUE(Checked("IDC_FL_RF"));
    EXPECT_TRUE(Options()->IsSlowChecked());
    EXPECT_EQ(Options()->IsBuzzerVolumeChecked(), 2);
    // Byte 6 at 0x0C still reads as volume 2. Slow clears because byte 5 is zero in this record.
    Deliver(5, RecordData(7, {{6, 0x0C}}));
    EXPECT_EQ(Options()->IsBuzzerVolumeChecked(), 2);
    EXPECT_FALSE(Options()->IsSlowChecked());
    Deliver(5, RecordData(7, {}));
    EXPECT_EQ(Options()->IsBuzzerVolumeChecked(), 0);
    // Nothing is asked for again: no power or speed display here.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritEPageTest, CountersAlarmsDatesOwnerAndServiceAsOnTheZarit)
{
    // Bytes 8 to 11, all 0xFF, read as the 32-bit total 4294967295.
    Deliver(6, RecordData(12, {{7, 9}, {8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}}));
    EXPECT_EQ(Find<wxTextCtrl>("IDC_OP_COUNTER")->GetValue(), "9");
    EXPECT_EQ(Find<wxTextCtrl>("IDC_OP_TOTALCOUNTER")->GetValue(), "4294967295");

    Deliver(7, RecordData(9, {{6, 1}, {7, 0}, {8, 60}}));
    EXPECT_EQ(Label("IDC_ST_ALARM1"), "approx. 60 sec");
    EXPECT_EQ(Label("IDC_STATUS"), " thermo ");
    // Up to 60 the alarm time is shown in seconds; 61 is shown as "approx. 1 min".
    Deliver(7, RecordData(9, {{6, 1}, {7, 0}, {8, 61}}));
    EXPECT_EQ(Label("IDC_ST_ALARM1"), "approx. 1 min");
    // Byte 5 at 0x80 adds service mode to the status, hides the alarm and puts the LED in state 2.
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 2}, {7, 100}, {9, 220}, {10, 60}}));
    EXPECT_EQ(Label("IDC_STATUS"), " thermo - service mode ");
    EXPECT_FALSE(Shown("IDC_ST_ALARM1"));
    EXPECT_EQ(Label("IDC_IN_POS_FLASH_V"), "284");
    EXPECT_EQ(Label("IDC_IN_LINE_V"), "230");
    EXPECT_EQ(page->UnitControls().GetLedState(), 2);

    // Each date is a month and two-digit year byte: 12 shows as 2012, 50 as 2050 and 51 as 1951.
    Deliver(8, RecordData(12, {{6, 12}, {7, 3}, {8, 51}, {9, 11}, {10, 50}, {11, 1}}));
    EXPECT_EQ(Label("IDC_IN_DELIVERY_STAT"), "3.2012");
    EXPECT_EQ(Label("IDC_IN_DATE_SERVICE"), "11.1951");
    EXPECT_EQ(Label("IDC_IN_DATE_TOVR_STAT"), "1.2050");
    // The trailing spaces of the owner record are dropped from the label.
    Deliver(10, std::vector<uint8_t>{'A', 'n', 'n', 'a', ' ', 'S', 'm', 'i', 't', 'h', ' ', ' '});
    EXPECT_EQ(Label("IDC_IN_OWNER"), "Anna Smith");
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritEPageTest, MemoryAndOtherRecordsChangeNothing)
{
    // The same status bytes under other record numbers leave the main bar at 0 and the power off.
    for (uint16_t number : {9, 11, 101, 102, 103, 104}) {
        Deliver(number, Status(55, kAllOn, 60, 60));
        EXPECT_EQ(page->LightBars().Main()->GetValue(), 0) << number;
        EXPECT_FALSE(page->UnitControls().IsPowerOn()) << number;
    }
    EXPECT_TRUE(Commands().empty());
}

// ---- The user's actions ----

TEST_F(ZaritEPageTest, FlashBoxesPowerLampAndRadios)
{
    Tick("IDC_FL_CELL", true);
    Tick("IDC_FL_RF", true);
    Tick("IDC_FL_RF", false);
    Click("IDC_FL_TEST");
    Click("IDC_POWER");
    Click("IDC_LM_LIGHT");
    PickRadio("IDC_LM_PROP4");
    // Each action sends exactly one command, in the order performed. The test button sends 102
    // with no data, and the LED goes to state 1.
    EXPECT_EQ(Commands(), (std::vector<Sent>{
                              {4, {0x41}}, {4, {0x21}}, {4, {0x20}}, {102, {}}, {28, {}}, {3, {0x81}}, {3, {0x46}}}));
    EXPECT_EQ(page->UnitControls().GetLedState(), 1);
}

TEST_F(ZaritEPageTest, LightCommandsCarryTheTwoOutlets)
{
    // Outlet 1 off, outlet 2 on; aux 2 at 40.
    Deliver(1, Status(70, 0x01 | 0x08 | 0x30, 20, 40));
    // Spin steps send nothing until release. Two steps up from 40 then send one command: value 50
    // for light 2.
    SpinLine("IDC_SPIN_AUX2", true);
    SpinLine("IDC_SPIN_AUX2", true);
    SpinRelease("IDC_SPIN_AUX2");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {50, 2, 5}}}));
    EXPECT_EQ(page->UnitControls().GetLedState(), 1);
    // Switching outlet 1 on sends its energy with both outlets on.
    Tick("IDC_AUX_CHECK1", true);
    // Ticking outlet 1 sends that outlet's stored value of 20.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {20, 1, 7}}}));
    // Held down at 5 lays 0; a third spin is none of this page's.
    Deliver(1, Status(5, kAllOn, 20, 40));
    SpinLine("IDC_SPIN_MAIN", false);
    SpinLine("IDC_SPIN_MAIN", false);
    SpinRelease("IDC_SPIN_MAIN");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {0, 0, 7}}}));
    // The page has no third outlet, so IDC_SPIN_AUX3 steps and its release send nothing.
    SpinLine("IDC_SPIN_AUX3", true);
    SpinRelease("IDC_SPIN_AUX3");
    EXPECT_TRUE(Commands().empty());
}

// Every light's held down arrow still steps at 2 and stops at 1, where a
// click sends 0.
TEST_F(ZaritEPageTest, HeldDownArrowGoesOnToOne)
{
    const char* const spins[] = {"IDC_SPIN_MAIN", "IDC_SPIN_AUX1", "IDC_SPIN_AUX2"};
    for (uint8_t light = 0; light < 3; ++light) {
        SCOPED_TRACE(spins[light]);
        // The light's index is the command's second byte.
        const std::vector<Sent> zero = {{1, {0, light, 7}}};
        for (int value : {2, 1}) {
            std::array<int, 3> values = {50, 50, 50};
            values[light] = value;
            // A fresh status each pass starts the spin from value. From 2, two held steps send 0;
            // from 1 they send nothing.
            Deliver(1, Status(values[0], kAllOn, values[1], values[2]));
            SpinLine(spins[light], false);
            SpinLine(spins[light], false);
            SpinRelease(spins[light]);
            EXPECT_EQ(Commands(), value == 2 ? zero : std::vector<Sent>()) << "held at " << value;
        }
        // One more click at 1 then sends 0.
        SpinLine(spins[light], false);
        SpinRelease(spins[light]);
        EXPECT_EQ(Commands(), zero);
    }
}

TEST_F(ZaritEPageTest, OptionsPageSendsItsOptionAndBuzzerByte)
{
    Tick("IDC_OP_SLOW", true);
    Tick("ID_OP_BUZZER_VOL", true);
    Tick("IDC_OP_BUZZER", true);
    Tick("ID_OP_BUZZER_VOL", false);
    // Slow sends 17 with 0x02. Ticking the volume box or the buzzer box sends 19 with 2, and
    // unticking the volume box sends 19 with 0.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{17, {0x02}}, {19, {2}}, {19, {2}}, {19, {0}}}));
}

}  // namespace
