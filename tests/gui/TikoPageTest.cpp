// The Tiko device page (Trovalex 18, Sorvant 25, Hexor 26) as its user meets
// it on a simulated bus: the page built with its one notebook, the unit's
// records shown in the bar, radios, memory table, lamp function, status
// panel and setting pages, and each action of the user read off the line as
// the exact command the unit gets.
#include "FamilyPageFixture.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "PageUserActions.h"
#include "controls/VeskAuxCtlTiko.h"
#include "pages/aux/AuxPageTiko.h"
#include "pages/infos/InfosPageTiko.h"
#include "pages/options/OptionsPageTiko.h"
#include "units/tiko/TikoDevice.h"

using namespace guitest;

namespace {

// Record 1: energy, power (bit 0) and warning (bit 1), modelling-light mode,
// energy range.
std::vector<uint8_t> Status(int value, int power = 0x01, int mode = 0, int range = 0)
{
    // Status builds record 1 with ten bytes. The value is one byte of tenths of a stop, so 90
    // shows as "9.0". Power defaults to 0x01 (on, no warning), so a bare Status(v) stands for a
    // switched-on unit in its first modelling mode with the energy range box off.
    return RecordData(10, {{5, value}, {6, power}, {7, mode}, {9, range}});
}

// Record 2: sequence, interval, delay in tenths, aux status flags.
std::vector<uint8_t> AuxFunctions(int sequence, int interval, int delay, int flags)
{
    // Interval and delay each take two bytes, high byte first. For example, an interval of 300
    // puts 1 at offset 6 and 44 at offset 7, and a delay of 25 tenths puts 0 and 25 at offsets 8
    // and 9.
    return RecordData(
        14, {{5, sequence}, {6, interval >> 8}, {7, interval & 0xFF}, {8, delay >> 8}, {9, delay & 0xFF}, {11, flags}});
}

// Record 4: model code, program version, model and voltage bits, supply,
// serial number.
std::vector<uint8_t> UnitInfo(int model, int variant, uint32_t serial = 123456, int version = 5, int supply = 0)
{
    // The serial goes in high byte first over offsets 9 to 12. 123456 is 0x0001E240, giving 0x00,
    // 0x01, 0xE2, 0x40. The default version 5 is what the information page shows after the model
    // code, as in "18.05".
    return RecordData(13, {{5, model},
                           {6, version},
                           {7, variant},
                           {8, supply},
                           {9, int(serial >> 24)},
                           {10, int(serial >> 16 & 0xFF)},
                           {11, int(serial >> 8 & 0xFF)},
                           {12, int(serial & 0xFF)}});
}

// Command 11: notebook page + 4 x aux field, memory, lamp function.
Sent Selections(int tabs, int memory, int lamp)
{
    // The first byte packs the page into the low two bits and the aux field above them. Page 0
    // with the delay field (3) is 4 * 3 = 12, and page 1 with field 0 is 1.
    return {11, {uint8_t(tabs), uint8_t(memory), uint8_t(lamp)}};
}

// The user lets the mouse button go on a field of a setting page.
void ClickField(wxWindow* settingPage, const char* name)
{
    // The field is looked up by its resource id among the setting page's children, not the whole
    // device page. This lets aux, options and infos fields be reached by name on their own page.
    wxWindow* field = settingPage->FindWindow(XRCID(name));
    // Only a button release is sent, with no press before it. The page acts on the release alone.
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.SetEventObject(field);
    event.SetPosition(wxPoint(2, 2));
    // ProcessEvent runs the handler before returning. Any command the click sends is already
    // waiting when the test reads Commands() next.
    field->GetEventHandler()->ProcessEvent(event);
}

// Entry i is memory i as the page counts it: labels "memory 1" to "memory 4", memory records 101 +
// i, and the index in the store and recall commands.
const char* const kMemoryRadios[] = {"IDC_ME_MEMORY5", "IDC_ME_MEMORY6", "IDC_ME_MEMORY7", "IDC_ME_MEMORY8"};

// Type is the model code handed to Open, and Radio and Language go to Open beside it. The aliases
// below use 18, 25 and 26, a radio Trovalex (Radio 1), and language 500, whose labels read in
// German.
template <uint16_t Type, uint8_t Radio = 0, uint16_t Language = 0>
class TikoPageTestOf : public FamilyPageTest<CTikoDevice> {
protected:
    void SetUp() override
    {
        // The fixture's own setup runs first so that page and unit exist before Open builds the
        // device page on them.
        FamilyPageTest::SetUp();
        Open(Type, Radio, Language);
        tiko = unit->GetPropertyPage();
        // An assertion failing in SetUp stops the test before its body, so every test may use tiko
        // without checking it.
        ASSERT_NE(tiko, nullptr);
    }

    // Index 1 is the only bar this page has; GetAuxCtl(2) is null, as the notebook test asserts.
    CVeskAuxCtlTiko* Bar() const { return tiko->GetAuxCtl(1); }
    // The large text is the value as the bar prints it in stops, after the power display shift.
    wxString BarText() const { return Bar()->GetFace().large; }
    // The control is searched over the whole device page, so any of its notebook pages' fields can
    // be checked by name.
    bool Enabled(const char* name) const { return page->FindWindow(XRCID(name))->IsEnabled(); }
    // The lamp function combo: 21 entries, entry 0 a dash for none, entries 1 to 20 the functions
    // in the page's language.
    wxComboBox* Lamps() const { return Find<wxComboBox>("IDC_LA_LAMP4"); }

    // Set by SetUp and null before it.
    CTikoDevicePropertyPage* tiko = nullptr;
};

using TrovalexPageTest = TikoPageTestOf<18>;
using SorvantPageTest = TikoPageTestOf<25>;
using HexorPageTest = TikoPageTestOf<26>;
using RadioTrovalexPageTest = TikoPageTestOf<18, 1>;
using GermanTrovalexPageTest = TikoPageTestOf<18, 0, 500>;

// ---- The page as it is built ----

TEST_F(TrovalexPageTest, AsksForAllRecordsOnceAndSendsNothingWhileItsPagesAreAdded)
{
    // While the device page and its notebook pages are built, the line carries only command 14
    // with no payload, sent once.
    EXPECT_EQ(firstCommands, (std::vector<Sent>{{14, {}}}));
}

TEST_F(TrovalexPageTest, OneNotebookHoldsTheAuxOptionsAndInformationPages)
{
    // These units have no separate lamp and memory notebook; everything sits in the options
    // notebook.
    EXPECT_EQ(Find<wxNotebook>("IDC_LAMPMEMTAB"), nullptr);
    auto* book = Find<wxNotebook>("IDC_OPTIONSTAB");
    ASSERT_EQ(book->GetPageCount(), 3u);
    EXPECT_EQ(book->GetPageText(0), "auxiliary flash functions");
    EXPECT_EQ(book->GetPageText(1), "options");
    EXPECT_EQ(book->GetPageText(2), "infos");
    EXPECT_EQ(book->GetSelection(), 0);
    // The getters are named after other families' pages, but here they return the Tiko aux,
    // options and infos pages, in the notebook's order.
    EXPECT_EQ(book->GetPage(0), tiko->GetOptionsOrTikoAuxPage());
    EXPECT_EQ(book->GetPage(1), tiko->GetInfosOrTikoOptionsPage());
    EXPECT_EQ(book->GetPage(2), tiko->GetLampOrTikoInfosPage());
    // Service level 0 until the unit reports one.
    EXPECT_FALSE(Shown("IDC_OP_RESET_TOTAL"));
    EXPECT_FALSE(Shown("IDC_IN_SER"));
    // The aux page's spin button 16 pixels wide.
    EXPECT_EQ(tiko->GetOptionsOrTikoAuxPage()->FindWindow(XRCID("IDC_AU_SPIN"))->GetSize().x, 16);
    // The one bar, and no other.
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(tiko->GetAuxCtl(2), nullptr);
    EXPECT_EQ(page->LightBars().Main(), nullptr);
    EXPECT_FALSE(Shown("IDC_STATUS2"));
    EXPECT_FALSE(Shown("IDC_FL_RF"));
    EXPECT_TRUE(Shown("IDC_FL_IR"));
    EXPECT_TRUE(Shown("IDC_ENERGIEBEREICH"));
}

TEST_F(TrovalexPageTest, ModelCodeAndRatingBeforeTheUnitInformation)
{
    // Before record 4 arrives, the model code comes from the Type the page was opened with, and
    // the rating is 0. So any value reads as "0J".
    EXPECT_EQ(tiko->GetModelCode(), 18);
    EXPECT_EQ(tiko->GetEnergyRating(), 0);
    Deliver(1, Status(90));
    EXPECT_EQ(Bar()->GetFace().joules, "0J");
}

TEST_F(TrovalexPageTest, NothingMakesThePageBusy)
{
    // Asking for busy is ignored. Neither the page nor the application's busy cursor turns on,
    // even where the OK button is clicked on a suggestion that sends nothing.
    tiko->SetBusy(1);
    EXPECT_FALSE(tiko->IsBusy());
    EXPECT_FALSE(wxIsBusy());
    Deliver(2, AuxFunctions(0, 0, 0, 0x04));
    Click("IDC_ST_SET");
    EXPECT_FALSE(wxIsBusy());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, LabelsToolTipAndLampFunctionsInThePagesLanguage)
{
    const std::pair<const char*, const char*> labels[] = {
        {"IDC_FLASH", "flash control"},
        {"IDC_MODELING", "modeling light"},
        {"IDC_STATUS", "status"},
        {"IDC_LM_FULL", "full"},
        {"IDC_LM_LOW", "low"},
        {"IDC_LM_PROP1", "prop  1"},
        {"IDC_LM_PROP5", "prop  5"},
        {"IDC_LM_PROPMAX", "prop "},
        {"IDC_FL_CELL", "cell"},
        {"IDC_FL_IR", "ir"},
        {"IDC_FL_RF", "rfs"},
        {"IDC_FL_TEST", "test"},
        {"IDC_ST_SET", "ok"},
        {"IDC_ME_FR_MEMORY", "memory"},
        {"IDC_ME_FR_INFO", "info memory"},
        {"IDC_ME_MEMORY5", "memory 1"},
        {"IDC_ME_MEMORY8", "memory 4"},
        {"IDC_ME_REC2", "recall"},
        {"IDC_ME_STORE2", "store"},
        {"IDC_ME_LINE1L_LA", "energy"},
        {"IDC_ENERGIEBEREICH", "energy range over 4 stops"},
    };
    // Each pair is a control's resource id and the English label it should carry; the id is
    // streamed so a failure names the control.
    for (const auto& [name, text] : labels)
        EXPECT_EQ(Label(name), text) << name;
    EXPECT_EQ(page->FindWindow(XRCID("IDC_SPIN_AUX1"))->GetToolTipText(), "energy");

    // 21 entries means "---" plus twenty functions, and no entry is selected until a selections
    // record or the user picks one.
    ASSERT_EQ(Lamps()->GetCount(), 21u);
    EXPECT_EQ(Lamps()->GetString(0), "     ---");
    EXPECT_EQ(Lamps()->GetString(1), "main light");
    EXPECT_EQ(Lamps()->GetString(20), "rimlight right");
    EXPECT_EQ(Lamps()->GetSelection(), wxNOT_FOUND);
}

TEST_F(GermanTrovalexPageTest, LabelsAndLampFunctionsFollowTheLanguage)
{
    // Language 500 switches labels, lamp function names and notebook tabs together.
    EXPECT_EQ(Label("IDC_ME_MEMORY6"), "Speicher 2");
    EXPECT_EQ(Label("IDC_ME_REC2"), "abrufen");
    EXPECT_EQ(Lamps()->GetString(1), "Hauptlicht");
    EXPECT_EQ(Find<wxNotebook>("IDC_OPTIONSTAB")->GetPageText(1), "Optionen");
}

// ---- The bar ----

TEST_F(TrovalexPageTest, EnergyRangeBoxIsSetBeforeTheBarsValue)
{
    struct Case {
        int value;
        int range;
        int stored;
        const char* text;
    };
    // The box's state in the same record decides the lower limit.
    const Case cases[] = {{55, 0, 60, "6.0"}, {55, 1, 55, "5.5"},  {40, 1, 50, "5.0"},
                          {40, 0, 60, "6.0"}, {120, 0, 100, "10"}, {120, 1, 100, "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " range " << c.range);
        Deliver(1, Status(c.value, 0x01, 0, c.range));
        // The box follows the record's range byte first, so the limit applied to the value is the
        // one this record carries.
        EXPECT_EQ(Checked("IDC_ENERGIEBEREICH"), c.range != 0);
        EXPECT_EQ(Bar()->GetValue(), c.stored);
        EXPECT_EQ(BarText(), c.text);
    }
    // The box changing from a record must not echo the energy range command back to the unit.
    EXPECT_TRUE(Commands().empty());
}

// The user's click on the box limits the value the bar takes next (at the
// end of a test flash it takes its own again); the value it shows stays.
TEST_F(TrovalexPageTest, UsersEnergyRangeBoxLimitsTheBarsNextValue)
{
    // With the range on, 55 is inside the limits and kept as it is.
    Deliver(1, Status(55, 0x01, 0, 1));
    ASSERT_EQ(Bar()->GetValue(), 55);
    Tick("IDC_ENERGIEBEREICH", false);
    // Unticking alone leaves the bar's value as shown, though 55 is now under the lower limit of
    // 60.
    EXPECT_EQ(Bar()->GetValue(), 55);
    // Record 98 with no bytes marks the end of a test flash. The bar takes its stored value again
    // under the new limit, so 55 rises to 60.
    Deliver(98, {});
    EXPECT_EQ(Bar()->GetValue(), 60);
}

TEST_F(TrovalexPageTest, BarShowsPowerWarningPercentAndTheJoulesOfTheRating)
{
    // 117V-230V: the full rating at full setting.
    Deliver(4, UnitInfo(18, 0x08));
    // Model 18 with variant bit 0x08 is the dual-voltage unit: a rating of 1200 and not low
    // voltage.
    EXPECT_EQ(tiko->GetEnergyRating(), 1200);
    EXPECT_FALSE(tiko->IsLowVoltage());
    Deliver(1, Status(90));
    BarFace face = Bar()->GetFace();
    EXPECT_EQ(face.large, "9.0");
    EXPECT_EQ(face.joules, "600J");
    // 9.0 is one stop under the top value of 10, so half the rating: 600 J and 50%.
    EXPECT_EQ(face.percent, "50%");
    EXPECT_EQ(face.textColour, wxColour(0, 255, 0));
    EXPECT_TRUE(tiko->UnitControls().IsPowerOn());
    EXPECT_TRUE(Shown("IDC_LED"));

    // The 100 V variant: five sixths; at 55 tenths of a percent.
    Deliver(4, UnitInfo(18, 0x00));
    // Variant 0x00 is the 100 V unit, and its rating becomes five sixths of 1200, i.e. 1000. So
    // 9.0, half of it, reads 500 J.
    EXPECT_TRUE(tiko->IsLowVoltage());
    Deliver(1, Status(90));
    EXPECT_EQ(Bar()->GetFace().joules, "500J");
    // Bit 0x02 is the warning, which turns the text red; the range byte 1 lets 55 stand.
    Deliver(1, Status(55, 0x01 | 0x02, 0, 1));
    face = Bar()->GetFace();
    EXPECT_EQ(face.percent, "4.5%");
    EXPECT_EQ(face.joules, "44J");
    EXPECT_EQ(face.textColour, wxColour(255, 0, 0));

    // Off: grey, without the LED.
    Deliver(1, Status(55, 0x00, 0, 1));
    // Power bit clear: grey text, and the LED is hidden even though the earlier record showed it.
    EXPECT_EQ(Bar()->GetFace().textColour, wxColour(180, 180, 180));
    EXPECT_FALSE(Shown("IDC_LED"));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, PowerDisplayShiftsTheBarAndTheMemoryTable)
{
    Deliver(1, Status(100));
    EXPECT_EQ(BarText(), "10");
    // Record 5 byte 6: modes 1 to 3 shift by 0.4, 1.4, 2.4 stops.
    Deliver(5, RecordData(9, {{6, 1}}));
    EXPECT_EQ(tiko->GetPowerDisplay(), 1);
    EXPECT_EQ(BarText(), "9.6");
    Deliver(5, RecordData(9, {{6, 3}}));
    Deliver(1, Status(57, 0x01, 0, 1));
    // Mode 3 takes 2.4 off: 5.7 shows as 3.3.
    EXPECT_EQ(BarText(), "3.3");
    tiko->SelectMemory(0);
    Deliver(101, RecordData(9, {{5, 100}}));
    // The memory table is shifted the same way as the bar: record 101 for memory 0 with 100 shows
    // 10.0 - 2.4 = 7.6.
    EXPECT_EQ(Label("IDC_ME_LINE1L"), "7.6");
    // Values above 4 count as 4, which shows tenths.
    Deliver(5, RecordData(9, {{6, 9}}));
    EXPECT_EQ(tiko->GetPowerDisplay(), 4);
    // Mode 9 is clamped to 4, which shifts nothing, so the bar shows its own 5.7.
    EXPECT_EQ(BarText(), "5.7");
    EXPECT_TRUE(Commands().empty());
}

// ---- Modelling light ----

TEST_F(TrovalexPageTest, ModellingRadiosSendTheTikoCodesOnlyWhenSelected)
{
    Deliver(1, Status(60));
    struct Case {
        const char* radio;
        int mode;
        uint8_t code;
    };
    // The command 3 byte is 0x40 plus the mode, from 0x40 for full to 0x47 for the maximum
    // proportional level.
    const Case cases[] = {{"IDC_LM_FULL", 0, 0x40},  {"IDC_LM_LOW", 1, 0x41},    {"IDC_LM_PROP1", 2, 0x42},
                          {"IDC_LM_PROP2", 3, 0x43}, {"IDC_LM_PROP3", 4, 0x44},  {"IDC_LM_PROP4", 5, 0x45},
                          {"IDC_LM_PROP5", 6, 0x46}, {"IDC_LM_PROPMAX", 7, 0x47}};
    for (const Case& c : cases) {
        PickRadio(c.radio);
        EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {c.code}}})) << c.radio;
        EXPECT_EQ(tiko->UnitControls().GetModellingLightMode(), c.mode);
        EXPECT_TRUE(Checked(c.radio));
    }
    // A radio event that reports the radio as not selected sends no command.
    PickRadio("IDC_LM_FULL", false);
    EXPECT_TRUE(Commands().empty());
    // The unit's mode checks its radio.
    for (const Case& c : cases) {
        // Each mode from record 1 offset 7 checks the matching radio, without a command going
        // back.
        Deliver(1, Status(60, 0x01, c.mode));
        EXPECT_TRUE(Checked(c.radio)) << c.radio;
    }
}

TEST_F(TrovalexPageTest, TrovalexRefusesItsTwoHighestLevelsNearFullEnergy)
{
    // At 97 the fifth level runs at the third.
    Deliver(1, Status(97));
    // The chosen code 0x46 still goes out unchanged; the refusal shows only on the page.
    PickRadio("IDC_LM_PROP5");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {0x46}}}));
    EXPECT_TRUE(Shown("IDC_LM_OVER"));
    EXPECT_EQ(Label("IDC_LM_OVER"), "set to prop3");
    EXPECT_FALSE(Enabled("IDC_LM_PROP4"));
    EXPECT_FALSE(Enabled("IDC_LM_PROP5"));
    // The chosen radio stays checked even though it is now disabled, and the over label names the
    // level that actually runs.
    EXPECT_TRUE(Checked("IDC_LM_PROP5"));

    // The unit's record at 90: the fourth.
    Deliver(1, Status(90, 0x01, 6));
    // At 90 only the fifth level is refused, so the label now says prop4 and the fourth radio is
    // enabled again.
    EXPECT_TRUE(Shown("IDC_LM_OVER"));
    EXPECT_EQ(Label("IDC_LM_OVER"), "set to prop4");
    EXPECT_TRUE(Enabled("IDC_LM_PROP4"));
    EXPECT_FALSE(Enabled("IDC_LM_PROP5"));

    // At 84 the fourth level runs as chosen.
    Deliver(1, Status(84, 0x01, 5));
    EXPECT_FALSE(Shown("IDC_LM_OVER"));
    EXPECT_TRUE(Enabled("IDC_LM_PROP4"));
    EXPECT_TRUE(Enabled("IDC_LM_PROP5"));
    for (const char* radio : {"IDC_LM_FULL", "IDC_LM_LOW", "IDC_LM_PROP1", "IDC_LM_PROPMAX"})
        EXPECT_TRUE(Enabled(radio)) << radio;
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, EachLevelIsRefusedFromItsLimitOnNotOnlyAboveIt)
{
    // The unit reports its mode at the bar's value; then the user picks the
    // first proportional level, which works the limit out again.
    struct Case {
        int value;
        const char* radio;
        int mode;
        bool prop4;
        bool prop5;
        const char* over;  // nullptr: hidden
    };
    // The rows mark the limits. At 84 every level is allowed. From 85 through 94 the fifth is
    // refused and runs at the fourth. From 95 both the fourth and fifth are refused and run at the
    // third. The over label shows only when the checked level is one of the refused ones.
    const Case cases[] = {
        {84, "IDC_LM_PROP5", 6, true, true, nullptr},          {85, "IDC_LM_PROP5", 6, true, false, "set to prop4"},
        {85, "IDC_LM_PROP4", 5, true, false, nullptr},         {94, "IDC_LM_PROP4", 5, true, false, nullptr},
        {94, "IDC_LM_PROP5", 6, true, false, "set to prop4"},  {95, "IDC_LM_PROP4", 5, false, false, "set to prop3"},
        {95, "IDC_LM_PROP5", 6, false, false, "set to prop3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radio << " at " << c.value);
        Deliver(1, Status(c.value, 0x01, c.mode));
        ASSERT_EQ(Bar()->GetValue(), c.value);
        EXPECT_TRUE(Checked(c.radio));
        EXPECT_EQ(Enabled("IDC_LM_PROP4"), c.prop4);
        EXPECT_EQ(Enabled("IDC_LM_PROP5"), c.prop5);
        EXPECT_EQ(Shown("IDC_LM_OVER"), c.over != nullptr);
        if (c.over) {
            EXPECT_EQ(Label("IDC_LM_OVER"), c.over);
        }

        // The first proportional level is never refused. Picking it hides the over label while the
        // enabled states stay as the value sets them.
        PickRadio("IDC_LM_PROP1");
        EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {0x42}}}));
        EXPECT_EQ(Enabled("IDC_LM_PROP4"), c.prop4);
        EXPECT_EQ(Enabled("IDC_LM_PROP5"), c.prop5);
        EXPECT_FALSE(Shown("IDC_LM_OVER"));
    }
}

// On model 25 nothing is refused even at 97. The over label stays hidden, with its base text that
// carries no level number.
TEST_F(SorvantPageTest, OtherModelsKeepEveryLevelAndLeaveTheOverLabel)
{
    Deliver(1, Status(97, 0x01, 6));
    EXPECT_TRUE(Enabled("IDC_LM_PROP4"));
    EXPECT_TRUE(Enabled("IDC_LM_PROP5"));
    EXPECT_FALSE(Shown("IDC_LM_OVER"));
    EXPECT_EQ(Label("IDC_LM_OVER"), "set to prop");
    PickRadio("IDC_LM_PROP4");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {0x45}}}));
    EXPECT_FALSE(Shown("IDC_LM_OVER"));
}

TEST_F(TrovalexPageTest, LampButtonTogglesTheModellingLamp)
{
    // The lamp button flips the modelling light each click: 0x81 switches it on, 0x80 off.
    Click("IDC_LM_LIGHT");
    EXPECT_TRUE(tiko->UnitControls().IsModellingLightOn());
    Click("IDC_LM_LIGHT");
    EXPECT_FALSE(tiko->UnitControls().IsModellingLightOn());
    EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {0x81}}, {3, {0x80}}}));
}

// ---- Memories and lamp function ----

TEST_F(TrovalexPageTest, MemoryRadioSendsTheSelectionsThenAsksForItsRecord)
{
    // The lamp function goes out inside a selections command with the memory byte still 0.
    ChooseEntry(page, "IDC_LA_LAMP4", 4);
    EXPECT_EQ(Commands(), (std::vector<Sent>{Selections(0, 0, 4)}));
    PickRadio("IDC_ME_MEMORY7");
    // The third memory radio sends the selections with memory 2, then asks for record 101 + 2 =
    // 103 with command 2.
    EXPECT_EQ(Commands(), (std::vector<Sent>{Selections(0, 2, 4), {2, {0, 103}}}));
    EXPECT_EQ(tiko->GetSelectedMemory(), 2);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(Checked(kMemoryRadios[index]), index == 2) << kMemoryRadios[index];
    // Store (command 12) and recall (command 13) name the checked memory, here 2.
    Click("IDC_ME_STORE2");
    Click("IDC_ME_REC2");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{12, {2}}, {13, {2}}}));

    // With no memory chosen both go to the first.
    tiko->SelectMemory(-1);
    EXPECT_FALSE(Checked("IDC_ME_MEMORY7"));
    Click("IDC_ME_STORE2");
    Click("IDC_ME_REC2");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{12, {0}}, {13, {0}}}));
}

TEST_F(TrovalexPageTest, MemoryRecordFillsTheTableOfTheCheckedMemoryOnly)
{
    // Memory 0 is checked, so only record 101 fills the table.
    tiko->SelectMemory(0);
    for (const char* cell : {"IDC_ME_LINE3L", "IDC_ME_LINE3L_LA", "IDC_ME_LINE3R", "IDC_ME_LINE3R_LA"})
        SetCtrlText(page, XRCID(cell), "old");
    // Memory 6 is not the checked one.
    Deliver(102, RecordData(9, {{5, 60}, {6, 3}}));
    EXPECT_EQ(Label("IDC_ME_LINE1L"), "");
    EXPECT_TRUE(Commands().empty());

    // 5.5 (bit 7 not part of it), sequence 5, delay 2.5 s.
    Deliver(101, RecordData(9, {{5, 0x80 | 55}, {6, 5}, {7, 0}, {8, 25}}));
    EXPECT_EQ(Label("IDC_ME_LINE1L"), "5.5");
    EXPECT_EQ(Label("IDC_ME_LINE1R_LA"), "sequence");
    EXPECT_EQ(Label("IDC_ME_LINE1R"), "5");
    EXPECT_EQ(Label("IDC_ME_LINE2R_LA"), "delay");
    EXPECT_EQ(Label("IDC_ME_LINE2R"), "2.5s");
    for (const char* cell : {"IDC_ME_LINE3L", "IDC_ME_LINE3L_LA", "IDC_ME_LINE3R", "IDC_ME_LINE3R_LA"})
        EXPECT_EQ(Label(cell), "") << cell;

    // Only a delay, clamped to 9.9 s: it takes the first line.
    Deliver(101, RecordData(9, {{5, 70}, {6, 0}, {7, 1}, {8, 0}}));
    EXPECT_EQ(Label("IDC_ME_LINE1R_LA"), "delay");
    EXPECT_EQ(Label("IDC_ME_LINE1R"), "9.9s");
    EXPECT_EQ(Label("IDC_ME_LINE2R_LA"), "");
    EXPECT_EQ(Label("IDC_ME_LINE2R"), "");
    EXPECT_TRUE(Commands().empty());

    // An empty memory gets the unit's present settings; the table stays.
    Deliver(101, RecordData(9, {{5, 50}, {7, 0xFF}}));
    EXPECT_EQ(Commands(), (std::vector<Sent>{{12, {0}}}));
    EXPECT_EQ(Label("IDC_ME_LINE1L"), "7.0");

    tiko->SelectMemory(3);
    // Memory 3 reads record 104; all bytes 0xFF is empty as well, so command 12 goes out with 3.
    Deliver(104, RecordData(9, {{5, 0xFF}, {6, 0xFF}, {7, 0xFF}, {8, 0xFF}}));
    EXPECT_EQ(Commands(), (std::vector<Sent>{{12, {3}}}));
}

TEST_F(TrovalexPageTest, SelectionsRecordSelectsPageFieldMemoryAndLampAndSendsNothingBack)
{
    // The information page (3 counts as 2), the delay field (3), memory 7,
    // lamp function 21 counts as 0.
    Deliver(3, RecordData(8, {{5, 0x03 | 3 << 2}, {6, 2}, {7, 21}}));
    EXPECT_EQ(Find<wxNotebook>("IDC_OPTIONSTAB")->GetSelection(), 2);
    EXPECT_EQ(tiko->GetOptionsOrTikoAuxPage()->GetSelectedField(), CAuxPageTiko::DELAY);
    EXPECT_TRUE(Checked("IDC_ME_MEMORY7"));
    EXPECT_EQ(Lamps()->GetSelection(), 0);
    // The notebook and the field changed as the unit said: it hears
    // nothing back.
    EXPECT_TRUE(Commands().empty());

    // 0x02 | 12 = 14 selects page 2 plainly; lamp 5 is a valid entry and is selected as it stands.
    Deliver(3, RecordData(8, {{5, 0x02 | 3 << 2}, {6, 2}, {7, 5}}));
    EXPECT_EQ(Lamps()->GetSelection(), 5);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(SorvantPageTest, SelectionsOfTheDelayFieldSelectTheSequenceOnUnitsWithoutOne)
{
    // On model 25 field 3 lands on the sequence field, and memory byte 1 checks the second memory
    // radio.
    Deliver(3, RecordData(8, {{5, 3 << 2}, {6, 1}, {7, 2}}));
    EXPECT_EQ(tiko->GetOptionsOrTikoAuxPage()->GetSelectedField(), CAuxPageTiko::SEQUENCE);
    EXPECT_TRUE(Checked("IDC_ME_MEMORY6"));
    EXPECT_TRUE(Commands().empty());
}

// ---- Unit information, options, counters, dates, service ----

TEST_F(TrovalexPageTest, UnitInformationFillsTheInformationPageAndCaption)
{
    struct Case {
        int model, variant, supply;
        uint32_t serial;
        const char* type;
        const char* version;
        const char* voltage;
        const char* actual;
        const char* serialText;
        int rating;
        bool lowVoltage;
    };
    // Rows: model, variant, supply byte, serial, then the texts and values expected. 0x80000000
    // and 4294967295 show the serial read as an unsigned 32-bit number, and variant 0x00 on model
    // 25 gives the low-voltage 300 rating.
    const Case cases[] = {
        {18, 0x08, 1, 123456, "Trovalex T160", "18.05", "117V-230V", "bivoltage", "123456", 1200, false},
        {25, 0x0D, 2, 0x80000000u, "Sorvant 160", "25.05", "100V-117V", "batterie", "2147483648", 1200, false},
        {25, 0x00, 3, 42, "Sorvant 40", "25.05", "100V-117V", "standard", "42", 300, true},
        {26, 0x11, 0, 4294967295u, "Hexor 1600", "26.05", "230V", "standard", "4294967295", 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Deliver(4, UnitInfo(c.model, c.variant, c.serial, 5, c.supply));
        EXPECT_EQ(Label("IDC_IN_TYPE"), c.type);
        EXPECT_EQ(Label("IDC_IN_VERSION"), c.version);
        EXPECT_EQ(Label("IDC_IN_VVERSION"), c.voltage);
        EXPECT_EQ(Label("IDC_IN_VNOW"), c.actual);
        EXPECT_EQ(Label("IDC_IN_SER_STAT"), c.serialText);
        // The caption is "unit 3 ", the type name, then the serial in parentheses.
        EXPECT_EQ(unit->GetCaption(), wxString("unit 3 ") + c.type + " (ser. nr. " + c.serialText + ")");
        EXPECT_EQ(tiko->GetModelCode(), c.model);
        EXPECT_EQ(tiko->GetEnergyRating(), c.rating);
        EXPECT_EQ(tiko->IsLowVoltage(), c.lowVoltage);
        EXPECT_EQ(tiko->GetProgramVersion(), 5);
    }
    // A Hexor model the table does not name: no name, the rating stays.
    Deliver(4, UnitInfo(26, 0x02, 7));
    EXPECT_EQ(Label("IDC_IN_TYPE"), "");
    EXPECT_EQ(tiko->GetEnergyRating(), 600);
    EXPECT_EQ(unit->GetCaption(), "unit 3  (ser. nr. 7)");
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, OptionsRecordSetsFlashBoxesLampAndTheSettingPages)
{
    // 0xFF at offset 5 sets every flag bit at once. Offset 6 is the power display, offset 7 the
    // infrared address, and offset 8 bit 0 the aux page's store box.
    Deliver(5, RecordData(9, {{5, 0xFF}, {6, 2}, {7, 3}, {8, 0x01}}));
    EXPECT_TRUE(tiko->UnitControls().IsModellingLightOn());
    EXPECT_TRUE(Checked("IDC_FL_IR"));
    EXPECT_TRUE(Checked("IDC_FL_CELL"));
    EXPECT_TRUE(Checked("IDC_FL_RF"));
    COptionsPageTiko* options = tiko->GetInfosOrTikoOptionsPage();
    EXPECT_TRUE(options->IsBuzzerChecked());
    EXPECT_TRUE(options->IsSlowChecked());
    EXPECT_TRUE(options->IsReducedChecked());
    EXPECT_TRUE(options->IsCellChecked());
    EXPECT_TRUE(tiko->GetOptionsOrTikoAuxPage()->IsStoreChecked());
    EXPECT_EQ(Find<wxComboBox>("IDC_OP_POWERDISPLAY")->GetSelection(), 2);
    EXPECT_EQ(tiko->GetPowerDisplay(), 2);
    // Address 3 selects entry 2, and below address 0 selects none, so entry i stands for address i
    // + 1.
    EXPECT_EQ(Find<wxComboBox>("IDC_OP_IRADDRESS")->GetSelection(), 2);
    EXPECT_TRUE(Commands().empty());

    Deliver(5, RecordData(9, {{5, 0x00}, {6, 0}, {7, 0}, {8, 0x00}}));
    EXPECT_FALSE(tiko->UnitControls().IsModellingLightOn());
    EXPECT_FALSE(Checked("IDC_FL_CELL"));
    EXPECT_FALSE(options->IsBuzzerChecked());
    EXPECT_FALSE(options->IsCellChecked());
    EXPECT_FALSE(tiko->GetOptionsOrTikoAuxPage()->IsStoreChecked());
    EXPECT_EQ(Find<wxComboBox>("IDC_OP_IRADDRESS")->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, CountersByModelAndOwnerTrimmed)
{
    // The three counter bytes are 1, 2 and 3, and the owner text is copied over the record's bytes
    // from index 3.
    std::vector<uint8_t> data = RecordData(22, {{5, 1}, {6, 2}, {7, 3}});
    const std::string owner = "Studio A      ";
    std::copy(owner.begin(), owner.end(), data.begin() + 3);
    Deliver(6, data);
    // On model 18 the three bytes form one number, high byte first: 0x010203 = 66051. The owner's
    // trailing blanks are cut off.
    EXPECT_EQ(Find<wxTextCtrl>("IDC_OP_TOTALCOUNTER")->GetValue(), "66051");
    EXPECT_EQ(Label("IDC_IN_OWNER"), "Studio A");
    EXPECT_EQ(Label("IDC_IN_OWNER_SERVICE"), "Studio A");
    // The same bytes from a unit that names itself a Hexor.
    Deliver(4, UnitInfo(26, 0x00));
    Deliver(6, data);
    // From a unit reporting model 26, the same bytes read as 1 * 10000 + 2 * 100 + 3 = 10203.
    EXPECT_EQ(Find<wxTextCtrl>("IDC_OP_TOTALCOUNTER")->GetValue(), "10203");
}

TEST_F(TrovalexPageTest, DatesWithTheirCenturyAndOutOfRangeBytesAsZero)
{
    // Delivery, service and factory date, each a year and a month.
    Deliver(8, RecordData(12, {{6, 98}, {7, 11}, {8, 120}, {9, 13}, {10, 7}, {11, 3}}));
    EXPECT_EQ(Label("IDC_IN_DELIVERY_STAT"), "11.1998");
    EXPECT_EQ(Label("IDC_IN_DATE_SERVICE"), "13.2000");
    EXPECT_EQ(Label("IDC_IN_DATE_TOVR_STAT"), "3.2007");
}

TEST_F(TrovalexPageTest, ServiceStatusSetsLedLevelAndTheFamilysVoltages)
{
    // Bit 0x80 at offset 5 of record 100 sets the LED state to 2; a clear bit sets 1.
    Deliver(100, RecordData(7, {{5, 0x80}, {6, 0}}));
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 2);
    Deliver(100, RecordData(7, {{5, 0x00}, {6, 0}}));
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 1);

    SetCtrlText(page, XRCID("IDC_IN_SOLL_FLASH_V"), "none");
    // At length 11 with level 2, the measured voltages and line frequency fill in and the
    // service-only controls show.
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 2}, {7, 100}, {8, 100}, {9, 220}, {10, 50}}));
    EXPECT_EQ(Label("IDC_IN_POS_FLASH_V"), "117");
    EXPECT_EQ(Label("IDC_IN_NEG_FLASH_V"), "229");
    EXPECT_EQ(Label("IDC_IN_LINE_V"), "230");
    EXPECT_EQ(Label("IDC_IN_LINE_F"), "50");
    // Length 11: no nominal flash voltage.
    EXPECT_EQ(Label("IDC_IN_SOLL_FLASH_V"), "none");
    EXPECT_TRUE(Shown("IDC_OP_RESET_TOTAL"));
    EXPECT_TRUE(Shown("IDC_IN_SER"));
    // Length 12 adds the nominal flash voltage, read from offset 11.
    Deliver(100, RecordData(12, {{5, 0x80}, {6, 2}, {9, 220}, {11, 100}}));
    EXPECT_EQ(Label("IDC_IN_SOLL_FLASH_V"), "230");

    // Back at level 0 the values stay as they were.
    Deliver(100, RecordData(12, {{5, 0x80}, {6, 0}, {9, 100}}));
    EXPECT_FALSE(Shown("IDC_OP_RESET_TOTAL"));
    EXPECT_FALSE(Shown("IDC_IN_SER"));
    EXPECT_EQ(Label("IDC_IN_LINE_V"), "230");
}

TEST_F(TrovalexPageTest, TestFlashTurnsTheLedRedAndItsEndClearsTheWarning)
{
    // The warning bit turns the bar red before the test flash.
    Deliver(1, Status(70, 0x01 | 0x02));
    EXPECT_EQ(Bar()->GetFace().textColour, wxColour(255, 0, 0));
    // The test flash sends command 102 with no payload and sets the LED state to 1.
    Click("IDC_FL_TEST");
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 1);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{102, {}}}));
    // Although the bit 0x80 record set the LED to 2 elsewhere, after the test flash it stays at 1.
    Deliver(100, RecordData(7, {{5, 0x80}}));
    // The end record 98 keeps the value at 70 and clears the warning, so the text turns green.
    Deliver(98, {});
    EXPECT_EQ(Bar()->GetValue(), 70);
    EXPECT_EQ(Bar()->GetFace().textColour, wxColour(0, 255, 0));
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 1);
}

TEST_F(TrovalexPageTest, ServiceValuesNeedTheirBytesAtALevel)
{
    // A level without the voltages' bytes is no service record at all.
    Deliver(100, RecordData(10, {{5, 0x80}, {6, 2}}));
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 0);
    EXPECT_FALSE(Shown("IDC_OP_RESET_TOTAL"));
    // Length 11 is enough, and offset 10 gives the line frequency.
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 2}, {10, 50}}));
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 2);
    EXPECT_EQ(Label("IDC_IN_LINE_F"), "50");
}

// ---- Status panel ----

TEST_F(TrovalexPageTest, StatusRowsShowSequenceAndDelayOnly)
{
    // A delay alone takes the first status row; the other rows and the sequence label are blank.
    Deliver(2, AuxFunctions(0, 0, 25, 0));
    EXPECT_EQ(Label("IDC_ST_FLASH_LA"), "delay");
    EXPECT_EQ(Label("IDC_ST_FLASH"), "2.5s");
    for (const char* row : {"IDC_ST_SEQUENCE", "IDC_ST_INTERVAL", "IDC_ST_DELAY", "IDC_ST_SEQUENCE_LA"})
        EXPECT_EQ(Label(row), "") << row;
    // Sequence 4 takes the first row and the delay of 10 tenths the second, as "1.0s". The
    // interval of 300 shows nowhere.
    Deliver(2, AuxFunctions(4, 300, 10, 0));
    EXPECT_EQ(Label("IDC_ST_FLASH_LA"), "sequence");
    EXPECT_EQ(Label("IDC_ST_FLASH"), "4");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE_LA"), "delay");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE"), "1.0s");
    EXPECT_EQ(Label("IDC_ST_FLASH2"), "4");
    // The interval stays off on these units.
    EXPECT_EQ(tiko->GetOptionsOrTikoAuxPage()->GetInterval(), 0);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, SuggestedSettingsTakeThePanelAndTheOkButtonTakesTheIntervalOver)
{
    Deliver(1, Status(70));
    struct Case {
        int flags;
        bool group2;
        bool ok;
    };
    // Flags, whether the suggested-settings group replaces the status panel, and whether the OK
    // button shows. 0x80, 0x08, 0x04 and 0x06 show both. 0x02 shows the group without OK. 0x01 and
    // 0x70 show neither.
    const Case cases[] = {{0x02, true, false}, {0x80, true, true},   {0x08, true, true},  {0x04, true, true},
                          {0x06, true, true},  {0x01, false, false}, {0x70, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Deliver(2, AuxFunctions(0, 0, 0, c.flags));
        EXPECT_EQ(Shown("IDC_STATUS2"), c.group2);
        EXPECT_EQ(Shown("IDC_STATUS"), !c.group2);
        EXPECT_EQ(Label("IDC_STATUS2"), c.group2 ? "suggested settings" : "status");
        EXPECT_EQ(Shown("IDC_ST_SET"), c.ok);
        for (const char* flash : {"IDC_FLASH", "IDC_FL_CELL", "IDC_FL_IR", "IDC_FL_TEST", "IDC_LED"})
            EXPECT_EQ(Shown(flash), !c.group2) << flash;
        EXPECT_FALSE(Shown("IDC_FL_RF"));
        for (const char* red : {"IDC_ST_FLASH_RED", "IDC_ST_SEQUENCE_RED", "IDC_ST_INTERVAL_RED"})
            EXPECT_FALSE(Shown(red)) << red;
    }

    // The unit suggests an interval: it goes out as the aux page keeps it.
    Deliver(2, AuxFunctions(0, 150, 0, 0x08 | 0x01));
    Click("IDC_ST_SET");
    // OK sends command 7 with the aux page's interval, which is 0 on these units, not the
    // suggested 150. It clears 0x08, keeps 0x01, and brings the status panel back.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{7, {0, 0}}}));
    EXPECT_EQ(tiko->GetAuxStatusFlags(), 0x01);
    EXPECT_TRUE(Shown("IDC_STATUS"));
    EXPECT_TRUE(Shown("IDC_FL_TEST"));
    EXPECT_TRUE(Shown("IDC_LED"));

    // Inactive on slow recycling: the interval off, both flags cleared.
    Deliver(2, AuxFunctions(0, 0, 0, 0x80 | 0x08));
    Click("IDC_ST_SET");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{7, {0, 0}}}));
    EXPECT_EQ(tiko->GetAuxStatusFlags(), 0);

    // A suggested flash duration is nothing these units take over.
    Deliver(2, AuxFunctions(0, 0, 0, 0x04));
    // A duration suggestion (0x04) sends nothing on OK. The flag stays, and the button still
    // shows.
    Click("IDC_ST_SET");
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(tiko->GetAuxStatusFlags(), 0x04);
    EXPECT_TRUE(Shown("IDC_ST_SET"));
}

TEST_F(TrovalexPageTest, AlarmsNameOverTemperatureFirstWithoutACoolingTime)
{
    // Offset 5 of 1 with offset 6 of 1 is over-temperature. Row 1 stays blank since no cooling
    // time is shown, and the flash value rows hide behind the alarms.
    Deliver(7, RecordData(7, {{5, 1}, {6, 1}}));
    EXPECT_EQ(Label("IDC_STATUS"), " thermo ");
    EXPECT_EQ(Label("IDC_ST_ALARM1"), "");
    EXPECT_EQ(Label("IDC_ST_ALARM2"), "cool - break");
    EXPECT_EQ(Label("IDC_ST_ALARM3"), "do not switch off");
    for (const char* alarm : {"IDC_ST_ALARM", "IDC_ST_ALARM1", "IDC_ST_ALARM2", "IDC_ST_ALARM3"})
        EXPECT_TRUE(Shown(alarm)) << alarm;
    EXPECT_FALSE(Shown("IDC_ST_FLASH"));
    EXPECT_FALSE(Shown("IDC_ST_FLASH2"));
    EXPECT_TRUE(Shown("IDC_FL_TEST"));

    // At a service level the rows stay and the title says so.
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 1}}));
    EXPECT_EQ(Label("IDC_STATUS"), " thermo - service mode ");
    EXPECT_FALSE(Shown("IDC_ST_ALARM1"));
    EXPECT_TRUE(Shown("IDC_ST_FLASH"));
    // Level 0 again so the charge error below is shown as an ordinary user sees it.
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 0}}));

    // Offset 6 of 0 with offset 5 set is a charge error, with its own two lines and the third
    // blank.
    Deliver(7, RecordData(7, {{5, 1}, {6, 0}}));
    EXPECT_EQ(Label("IDC_STATUS"), " charge error ");
    EXPECT_EQ(Label("IDC_ST_ALARM1"), "charge error");
    EXPECT_EQ(Label("IDC_ST_ALARM2"), "switch unit off");
    EXPECT_EQ(Label("IDC_ST_ALARM3"), "");

    // Both bytes 0 clear the alarm: the title reads "status" and the flash rows return.
    Deliver(7, RecordData(7, {{5, 0}, {6, 0}}));
    EXPECT_EQ(Label("IDC_STATUS"), "status");
    EXPECT_EQ(Label("IDC_ST_ALARM"), "");
    EXPECT_FALSE(Shown("IDC_ST_ALARM1"));
    EXPECT_TRUE(Shown("IDC_ST_FLASH"));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(RadioTrovalexPageTest, RadioReleaseGoesWithTheFlashControlsAndShowsNoLed)
{
    // The radio variant shows the radio release box, which hides and returns with the other flash
    // controls.
    EXPECT_TRUE(Shown("IDC_FL_RF"));
    Deliver(2, AuxFunctions(0, 0, 0, 0x08));
    EXPECT_FALSE(Shown("IDC_FL_RF"));
    Deliver(2, AuxFunctions(0, 0, 0, 0));
    EXPECT_TRUE(Shown("IDC_FL_RF"));
    Click("IDC_FL_TEST");
    // On the radio variant the test flash leaves the LED state at 0.
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 0);
    // The service level is not forced to 0 on these units.
    Deliver(100, RecordData(12, {{5, 0x80}, {6, 2}}));
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 0);
    EXPECT_TRUE(Shown("IDC_OP_RESET_TOTAL"));
    EXPECT_TRUE(Shown("IDC_IN_SER"));
    // Reads and drops the commands the clicks sent, making no claim on them.
    Commands();
}

// ---- Views ----

TEST_F(TrovalexPageTest, CompactViewHidesTheNotebookLampFunctionEnergyRangeAndMemories)
{
    // Every control the compact view hides and the full view shows again.
    const char* const full[] = {"IDC_OPTIONSTAB", "IDC_LA_LAMP4",   "IDC_ENERGIEBEREICH", "IDC_ME_FR_MEMORY",
                                "IDC_ME_FR_INFO", "IDC_ME_MEMORY5", "IDC_ME_MEMORY8",     "IDC_ME_REC2",
                                "IDC_ME_STORE2",  "IDC_ME_LINE1L",  "IDC_ME_LINE1L_LA",   "IDC_ME_LINE3R"};
    page->SetFullView(false);
    for (const char* name : full)
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(Shown("IDC_AUX_LIGHT1"));
    EXPECT_TRUE(Shown("IDC_FL_TEST"));
    page->SetFullView(true);
    for (const char* name : full)
        EXPECT_TRUE(Shown(name)) << name;
    // The group's hidden radio stays hidden in either view.
    EXPECT_FALSE(Shown("IDC_ME_MEMORY_UNSET"));
    // Its group still works.
    PickRadio("IDC_ME_MEMORY6");
    tiko->SelectMemory(-1);
    EXPECT_EQ(tiko->GetSelectedMemory(), 0);
    EXPECT_FALSE(Checked("IDC_ME_MEMORY6"));
    // Reads and drops the commands the memory radio sent.
    Commands();
}

TEST_F(HexorPageTest, InfraredAndEnergyRangeStayHiddenWhateverShowsThemAgain)
{
    // Model 26 has neither the infrared box nor the energy range box, and switching views does not
    // bring them back.
    EXPECT_FALSE(Shown("IDC_FL_IR"));
    EXPECT_FALSE(Shown("IDC_ENERGIEBEREICH"));
    EXPECT_TRUE(Shown("IDC_FL_CELL"));
    page->SetFullView(false);
    page->SetFullView(true);
    EXPECT_FALSE(Shown("IDC_FL_IR"));
    EXPECT_FALSE(Shown("IDC_ENERGIEBEREICH"));
    EXPECT_TRUE(Shown("IDC_LA_LAMP4"));
    // The flash controls come back after the suggested settings.
    Deliver(2, AuxFunctions(0, 0, 0, 0x08));
    Deliver(2, AuxFunctions(0, 0, 0, 0));
    EXPECT_TRUE(Shown("IDC_FL_CELL"));
    EXPECT_TRUE(Shown("IDC_FL_TEST"));
    EXPECT_FALSE(Shown("IDC_FL_IR"));
}

// ---- The user's actions ----

TEST_F(TrovalexPageTest, FlashBoxesAndTheEnergyRangeSendTheirCodes)
{
    struct Case {
        const char* box;
        uint16_t code;
        uint8_t on;
        uint8_t off;
    };
    // The flash boxes share command 4 and differ in bit: cell 0x40, infrared 0x80, radio 0x20,
    // with bit 0 set for on. The energy range uses command 29 with 1 or 0.
    const Case cases[] = {{"IDC_FL_CELL", 4, 0x41, 0x40},
                          {"IDC_FL_IR", 4, 0x81, 0x80},
                          {"IDC_FL_RF", 4, 0x21, 0x20},
                          {"IDC_ENERGIEBEREICH", 29, 1, 0}};
    for (const Case& c : cases) {
        Tick(c.box, true);
        Tick(c.box, false);
        EXPECT_EQ(Commands(), (std::vector<Sent>{{c.code, {c.on}}, {c.code, {c.off}}})) << c.box;
    }
}

// The LED shows only while the unit is on: suggestions that come and go
// while it is off bring the flash controls back without it.
TEST_F(TrovalexPageTest, SuggestedSettingsLeavingAnOffUnitBringNoLed)
{
    // The unit is off, so the LED is hidden from the start.
    Deliver(1, Status(70, 0x00));
    EXPECT_FALSE(Shown("IDC_LED"));
    Deliver(2, AuxFunctions(0, 150, 0, 0x08));
    EXPECT_TRUE(Shown("IDC_STATUS2"));
    EXPECT_FALSE(Shown("IDC_FL_TEST"));
    Deliver(2, AuxFunctions(0, 0, 0, 0));
    EXPECT_FALSE(Shown("IDC_STATUS2"));
    EXPECT_TRUE(Shown("IDC_FL_TEST"));
    // The flash controls return with the group gone, but the LED does not while power is off.
    EXPECT_FALSE(Shown("IDC_LED"));

    Deliver(1, Status(70, 0x01));
    // Only the power bit shows the LED again.
    EXPECT_TRUE(Shown("IDC_LED"));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, PowerButtonSwitchesTheUnitAndTheBar)
{
    // Power clicks send 28 to switch on and 27 to switch off, changing the bar's colour and the
    // LED at once without waiting for the unit.
    Deliver(1, Status(70, 0x00));
    Click("IDC_POWER");
    EXPECT_TRUE(tiko->UnitControls().IsPowerOn());
    EXPECT_TRUE(Shown("IDC_LED"));
    EXPECT_EQ(Bar()->GetFace().textColour, wxColour(0, 255, 0));
    Click("IDC_POWER");
    EXPECT_FALSE(Shown("IDC_LED"));
    EXPECT_EQ(Bar()->GetFace().textColour, wxColour(180, 180, 180));
    EXPECT_EQ(Commands(), (std::vector<Sent>{{28, {}}, {27, {}}}));
}

TEST_F(TrovalexPageTest, ShortSpinClickSendsOneTenthOnRelease)
{
    Deliver(1, Status(60));
    // A single line step sends nothing yet and leaves the LED alone.
    SpinLine("IDC_SPIN_AUX1", true);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 0);
    SpinRelease("IDC_SPIN_AUX1");
    // The release sends the value one tenth up, 60 + 1 = 61, and sets the LED state to 1.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {61}}}));
    EXPECT_EQ(tiko->UnitControls().GetLedState(), 1);
    SpinLine("IDC_SPIN_AUX1", false);
    SpinRelease("IDC_SPIN_AUX1");
    // A step down sends 60 - 1 = 59, the bar's own value less a tenth, since no record has changed
    // it.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {59}}}));

    // A release of another control disarms a click and sends nothing.
    SpinLine("IDC_SPIN_AUX1", true);
    // A release on another control disarms the pending step, and the next step starts afresh.
    SpinRelease("IDC_ST_SET");
    SpinLine("IDC_SPIN_AUX1", true);
    EXPECT_TRUE(Commands().empty());
    SpinRelease("IDC_SPIN_AUX1");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {61}}}));
}

TEST_F(TrovalexPageTest, HeldSpinSendsWholeStopsEveryFifthRepeatWithinItsLimits)
{
    // Held up at 95: the second event and the seventh; nothing on release.
    Deliver(1, Status(95));
    // Held up at 95, the second event sends 105 (a whole stop up) and every fifth event after
    // sends it again, the seventh here; the release adds nothing.
    for (int event = 0; event < 7; ++event)
        SpinLine("IDC_SPIN_AUX1", true);
    SpinRelease("IDC_SPIN_AUX1");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {105}}, {1, {105}}}));

    // Down steps only while the bar is above 33.
    Deliver(1, Status(50, 0x01, 0, 1));
    for (int event = 0; event < 2; ++event)
        SpinLine("IDC_SPIN_AUX1", false);
    SpinRelease("IDC_SPIN_AUX1");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {40}}}));
    Deliver(1, Status(100));
    // At 100, the top, held steps up send nothing.
    for (int event = 0; event < 2; ++event)
        SpinLine("IDC_SPIN_AUX1", true);
    SpinRelease("IDC_SPIN_AUX1");
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrovalexPageTest, UsersNotebookChangeReportsTheSelections)
{
    // The unit's selections record sets page 0, memory 1 and lamp 7; Commands() then drops
    // anything the record caused.
    Deliver(3, RecordData(8, {{5, 0}, {6, 1}, {7, 7}}));
    Commands();
    SelectTab("IDC_OPTIONSTAB", 1);
    // A user's tab change sends the selections with the new page and the memory and lamp the page
    // keeps.
    EXPECT_EQ(Commands(), (std::vector<Sent>{Selections(1, 1, 7)}));
}

TEST_F(TrovalexPageTest, SettingPagesSendThroughTheTikoBuilder)
{
    CAuxPageTiko* aux = tiko->GetOptionsOrTikoAuxPage();
    COptionsPageTiko* options = tiko->GetInfosOrTikoOptionsPage();
    CInfosPageTiko* infos = tiko->GetLampOrTikoInfosPage();
    // Memory 1 is checked, so the selections below carry it.
    tiko->SelectMemory(1);

    // A click on the delay field: the selections with the delay field.
    ClickField(aux, "IDC_AU_DELAY");
    // The click selects the delay field: page 0 plus 4 * 3 gives 12, with memory 1 and no lamp.
    EXPECT_EQ(Commands(), (std::vector<Sent>{Selections(4 * 3, 1, 0)}));
    // Reset on the aux page sends command 15 with no payload.
    ClickButton(aux, "IDC_AU_RESET");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{15, {}}}));

    // Buzzer and photocell: the options as one byte.
    Tick("IDC_OP_BUZZER", true);
    // The options go out as one byte in command 17: buzzer alone is 0x01, and adding the photocell
    // gives 0x09, so the cell is bit 0x08.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{17, {0x01}}}));
    Tick("IDC_OP_CELL", true);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{17, {0x09}}}));
    // The power display: the bar follows, the unit hears the mode and is
    // asked for the memory shown.
    Deliver(1, Status(100));
    // Entry 2 shifts the bar by 1.4, 10 to 8.6. The unit hears command 19 with the mode, then the
    // page asks for record 102 for memory 1.
    ChooseEntry(options, "IDC_OP_POWERDISPLAY", 2);
    EXPECT_EQ(BarText(), "8.6");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{19, {2}}, {2, {0, 102}}}));
    // Entry 1 of the infrared combo goes out as address 2 with command 20.
    ChooseEntry(options, "IDC_OP_IRADDRESS", 1);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{20, {2}}}));

    // The information page at service level 2: serial (as long as the
    // unit's) and dates.
    Deliver(4, UnitInfo(18, 0x08, 4000000000u));
    Deliver(100, RecordData(12, {{5, 0x80}, {6, 2}}));
    // Both leaving the field and Enter send the serial, high byte first: 123456 is 0x0001E240 and
    // 3000000000 is 0xB2D05E00. The delivery date "3.2012" goes out as year 12 then month 3 with
    // command 21.
    Type(infos, "IDC_IN_SER", "123456");
    LeaveField(infos, "IDC_IN_SER");
    Type(infos, "IDC_IN_SER", "3000000000");
    PressEnter(infos, "IDC_IN_SER");
    Type(infos, "IDC_IN_DELIVERY", "3.2012");
    PressEnter(infos, "IDC_IN_DELIVERY");
    EXPECT_EQ(Commands(),
              (std::vector<Sent>{{25, {0x00, 0x01, 0xE2, 0x40}}, {25, {0xB2, 0xD0, 0x5E, 0x00}}, {21, {12, 3}}}));
}

TEST_F(SorvantPageTest, SerialGoesOutAsItsLastFourDigits)
{
    // A Sorvant serial of 100000 with level 2 set, so its serial field takes input.
    Deliver(4, UnitInfo(25, 0x02, 100000));
    Deliver(100, RecordData(12, {{5, 0x80}, {6, 2}}));
    CInfosPageTiko* infos = tiko->GetLampOrTikoInfosPage();
    Type(infos, "IDC_IN_SER", "123456");
    LeaveField(infos, "IDC_IN_SER");
    // 123456 goes out as its last four digits, 3456, each pair of decimal digits a byte: 34 and 56
    // after two zero bytes.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{25, {0, 0, 34, 56}}}));
}

}  // namespace
