// The Zarit device page as its user meets it: the unit's records shown in
// bars, radios, toggles, status panel and setting pages, and each action
// sent as the exact command.
#include "FamilyPageFixture.h"

#include <array>
#include <chrono>

#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include "pages/aux/AuxPageZarit.h"
#include "pages/infos/InfosPageBase.h"
#include "pages/lamp/LampPageBase.h"
#include "pages/memory/MemoryPageBase.h"
#include "pages/options/OptionsPageZarit.h"
#include "units/DevicePictures.h"
#include "units/zarit/ZaritDevice.h"

using namespace guitest;

namespace {

// Tests of the Zarit device page: each one delivers unit records through the FamilyPageTest
// fixture, then checks what the page shows and which commands it sends back. Status and AuxRecord
// build records 1 and 2 from named fields through RecordData. The fixture class adds casts to the
// Zarit setting pages, a toggle press that fires the real event, and a read of radio enablement in
// kRadios order. SetUp opens every page with 37. Many tests drain Commands() between steps, so
// each later expectation sees only what the following step sent.
const char* const kRadios[] = {"IDC_LM_PROPMAX", "IDC_LM_FULL",  "IDC_LM_LOW",   "IDC_LM_PROP1",
                               "IDC_LM_PROP2",   "IDC_LM_PROP3", "IDC_LM_PROP4", "IDC_LM_PROP5"};

// Power on; outlets 1 to 3 on and available.
const int kAllOn = 0x01 | 0x0C | 0x30 | 0xC0;

// Record 1: main light, the three outlets' values, the switches (byte 21),
// modelling-light mode and level (byte 22), "IDC_LM_OVER" (byte 23) and the
// warnings (byte 24).
std::vector<uint8_t> Status(int main, int switches, int aux1 = 0, int aux2 = 0, int aux3 = 0, int lamp = 0,
                            int over = 0, int warnings = 0)
{
    // Builds a 25-byte record with each named value at its offset. Bytes 10 to 12 hold the same
    // values in every status record, so tests vary only the arguments.
    return RecordData(25, {{5, main},
                           {9, aux1},
                           {10, 30},
                           {11, 0x01},
                           {12, 0x2C},
                           {13, aux2},
                           {17, aux3},
                           {21, switches},
                           {22, lamp},
                           {23, over},
                           {24, warnings}});
}

// Record 2 read whole (to byte 22).
struct AuxRecord {
    int sequence = 0;
    int t01Mode = 0;
    int interval = 0;
    int delay = 0;
    // The defaults are packs 2 and colour 4, with everything else zero. AuxRecord().Data() is this
    // plain record, which the tests deliver to end a strobe or a pending step.
    int packs = 2;
    int place = 0;
    int t01Value = 0;
    int colour = 4;
    int strobe = 0;
    // Byte 20. The tests set 0x02, 0x04, 0x08, 0x10 and 0x94 here to move the status panel to its
    // suggested-settings view.
    int flags = 0;
    int minInterval = 0;

    std::vector<uint8_t> Data() const
    {
        // Each 16-bit value goes out high byte first. For example, interval 150 gives byte 7 = 0
        // and byte 8 = 150, and t01Value 1000 gives byte 13 = 3 and byte 14 = 232 (3 * 256 + 232 =
        // 1000). Bytes 17 to 19 are not set by any field.
        return RecordData(23, {{5, sequence},
                               {6, t01Mode},
                               {7, interval >> 8},
                               {8, interval & 0xFF},
                               {9, delay >> 8},
                               {10, delay & 0xFF},
                               {11, packs},
                               {12, place},
                               {13, t01Value >> 8},
                               {14, t01Value & 0xFF},
                               {15, colour},
                               {16, strobe},
                               {20, flags},
                               {21, minInterval >> 8},
                               {22, minInterval & 0xFF}});
    }
};

// Compares a shown bitmap with a known picture by size and then by RGB bytes. wxImage keeps alpha
// apart from GetData, so transparency is not compared.
bool SamePicture(const wxBitmap& shown, PictureData picture)
{
    const wxImage a = shown.ConvertToImage();
    const wxImage b = wxBitmap(picture).ConvertToImage();
    // The size check comes first, so std::equal never reads past the end of b's pixel data.
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

// Fixture for a Zarit unit. Its helpers reach the Zarit-specific pages, press toggles as the user
// would, and read the eight proportional radios.
class ZaritPageTest : public FamilyPageTest<CZaritDevice> {
protected:
    void SetUp() override
    {
        FamilyPageTest::SetUp();
        // A busy cursor left over from an earlier test would make this test's wxIsBusy checks
        // meaningless.
        ASSERT_FALSE(wxIsBusy());
        Open(37);
    }
    void TearDown() override
    {
        FamilyPageTest::TearDown();
        // The wx busy cursor nests, so the loop ends every level still open. A leak in one test
        // fails that test but does not carry into the next.
        EXPECT_FALSE(wxIsBusy());
        while (wxIsBusy())
            wxEndBusyCursor();
    }

    // Unchecked downcast. It relies on a CZaritDevice building this page type, which the first
    // test confirms with dynamic_cast for the aux and options pages.
    CZaritDevicePropertyPage* Zarit() const { return static_cast<CZaritDevicePropertyPage*>(page); }
    CAuxPageZarit* Aux() const { return static_cast<CAuxPageZarit*>(page->SettingBooks().GetAuxPage()); }
    COptionsPageZarit* Options() const
    {
        return static_cast<COptionsPageZarit*>(page->SettingBooks().GetOptionsPage());
    }

    // wxToggleButton::SetValue raises no event, so the handler is reached by building and
    // processing the toggle event by hand, as a user's click would.
    void Toggle(const char* name, bool on)
    {
        auto* toggle = Find<wxToggleButton>(name);
        // ASSERT_NE in a void helper only returns from the helper. The calling test goes on but is
        // already marked failed.
        ASSERT_NE(toggle, nullptr) << name;
        toggle->SetValue(on);
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, toggle->GetId());
        event.SetEventObject(toggle);
        event.SetInt(on);
        toggle->ProcessWindowEvent(event);
    }
    // Returns false for a missing button as well as an unpressed one.
    bool Pressed(const char* name) const
    {
        auto* toggle = Find<wxToggleButton>(name);
        return toggle && toggle->GetValue();
    }
    // Results come in kRadios order: PROPMAX, FULL, LOW, then PROP1 to PROP5. Each name must
    // exist, because FindWindow's result is used without a check.
    std::vector<bool> EnabledRadios() const
    {
        std::vector<bool> enabled;
        for (const char* name : kRadios)
            enabled.push_back(page->FindWindow(XRCID(name))->IsEnabled());
        return enabled;
    }
};

// ---- The page as it is built ----

TEST_F(ZaritPageTest, AsksForAllRecordsAndHoldsTheZaritSettingPages)
{
    // Opening the page sends exactly one command, code 14 with no data, before any record arrives.
    EXPECT_EQ(firstCommands, (std::vector<Sent>{{14, {}}}));
    auto* lampMemory = Find<wxNotebook>("IDC_LAMPMEMTAB");
    auto* options = Find<wxNotebook>("IDC_OPTIONSTAB");
    // ASSERT rather than EXPECT, so the page-text reads below never index past the notebook's
    // pages.
    ASSERT_EQ(lampMemory->GetPageCount(), 2u);
    ASSERT_EQ(options->GetPageCount(), 3u);
    EXPECT_EQ(lampMemory->GetPageText(0), "lamp");
    EXPECT_EQ(lampMemory->GetPageText(1), "memory");
    EXPECT_EQ(options->GetPageText(0), "auxiliary flash functions");
    EXPECT_EQ(options->GetPageText(1), "options");
    EXPECT_EQ(options->GetPageText(2), "infos");
    // These dynamic_casts show that the static_casts in Aux() and Options() hit the right types.
    EXPECT_NE(dynamic_cast<CAuxPageZarit*>(page->SettingBooks().GetAuxPage()), nullptr);
    EXPECT_NE(dynamic_cast<COptionsPageZarit*>(page->SettingBooks().GetOptionsPage()), nullptr);
    EXPECT_EQ(page->SettingBooks().GetInfosPage()->GetPanelName(), std::string("DLG_INFOS_PAGE_ZARIT"));
    // The third outlet's bar exists; later tests read and set Aux(3) directly.
    ASSERT_NE(page->LightBars().Aux(3), nullptr);
}

TEST_F(ZaritPageTest, LabelsAndToolTipsIncludeTheTogglesAndTheThirdOutletsHint)
{
    // Text must match exactly, including the double blank in "prop  3".
    const std::pair<const char*, const char*> labels[] = {
        {"IDC_FLASH", "flash control"}, {"IDC_LM_PROPMAX", "p. max"}, {"IDC_LM_PROP3", "prop  3"}, {"IDC_FL_IR", "ir"},
        {"IDC_ST_SET", "ok"},           {"IDC_SPEED", "speed"},       {"IDC_USER", "user"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(Label(name), text) << name;
    const std::pair<const char*, const char*> tips[] = {
        {"IDC_MAIN_LIGHT", "energy"},
        {"IDC_AUX_CHECK1", "lamp 1"},
        {"IDC_SPIN_AUX2", "lamp 2"},
        {"IDC_AUX_CHECK3", "lamp 3, use outlet 1 or 2 if possible"},
        {"IDC_SPIN_AUX3", "lamp 3, use outlet 1 or 2 if possible"},
    };
    for (const auto& [name, tip] : tips) {
        wxWindow* window = page->FindWindow(XRCID(name));
        // A missing window stops the test here instead of dereferencing null.
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->GetToolTipText(), tip) << name;
    }
    // Without a radio setting the RF box stays hidden. Compare RadioUnitStillTakesTheServiceLevel,
    // where SetRFStat(1) shows it.
    EXPECT_FALSE(Shown("IDC_FL_RF"));
}

TEST_F(ZaritPageTest, GermanLabelsOfTheToggles)
{
    // The page is rebuilt on a new unit made with 500 as its second argument. The expected labels
    // below are German.
    page->Destroy();
    unit = std::make_unique<CZaritDevice>(port, 500);
    unit->SetAddress(kAddress);
    page = static_cast<CFamilyDevicePage*>(unit->CreatePage(Frame()));
    EXPECT_EQ(Label("IDC_SPEED"), "Geschwindigkeit");
    EXPECT_EQ(Label("IDC_USER"), "Benutzer");
    // Drains the commands the rebuilt page sent while opening.
    Commands();
}

// ---- Records in ----

TEST_F(ZaritPageTest, StatusShowsBarsPowerRadiosAndTheModellingLevel)
{
    // Mode PROP2 (4), the unit runs level 5, "IDC_LM_OVER" shown; warning
    // on outlet 2.
    Deliver(1, Status(75, kAllOn, 60, 40, 20, 0x04 | 0x50, 0x01, 0x02));
    // Main light 75 shows as "7.5", one tenth per unit. The aux bars follow the same scale.
    EXPECT_EQ(MainText(), "7.5");
    EXPECT_EQ(AuxText(1), "6.0");
    EXPECT_EQ(AuxText(2), "4.0");
    EXPECT_EQ(AuxText(3), "2.0");
    // Warning bit 0x02 colours outlet 2's text red.
    EXPECT_EQ(page->LightBars().Aux(2)->GetFace().textColour, wxColour(255, 0, 0));
    EXPECT_TRUE(page->UnitControls().IsPowerOn());
    EXPECT_TRUE(SamePicture(Find<wxBitmapButton>("IDC_POWER")->GetBitmapLabel(), PowerPicture(PowerFace::OnBlue)));
    // The low nibble 4 of the lamp byte picks the radio at kRadios index 4, PROP2.
    EXPECT_TRUE(Checked("IDC_LM_PROP2"));
    EXPECT_TRUE(Shown("IDC_LM_OVER"));
    EXPECT_EQ(Label("IDC_LM_OVER"), "set to prop3");
    EXPECT_TRUE(Find<wxWindow>("IDC_LA_LAMP3")->IsEnabled());
    // A status record only updates the display; it never triggers a command.
    EXPECT_TRUE(Commands().empty());

    // Outlet 3 not available: its lamp box is disabled and its bar empty.
    Deliver(1, Status(75, 0x01 | 0x0C | 0x30, 60, 40, 20));
    EXPECT_FALSE(Find<wxWindow>("IDC_LA_LAMP3")->IsEnabled());
    EXPECT_EQ(AuxText(3), "");
    EXPECT_FALSE(Shown("IDC_LM_OVER"));
}

TEST_F(ZaritPageTest, RadioLimitFollowsTheRadiosAndTheStrobeButNotTheStatusRecord)
{
    // Energy type 2 is the setting under which the radio limit below comes into play.
    unit->SetEnergyType(2);
    Deliver(1, Status(50, kAllOn, 100, 30, 20));
    // The status record leaves the radios as they were.
    EXPECT_EQ(EnabledRadios(), std::vector<bool>(8, true));
    // A pick works them out: (150 - 100) / 10 - 2 = 3 levels.
    PickRadio("IDC_LM_FULL");
    EXPECT_EQ(EnabledRadios(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {0x41}}}));

    // Outlet 1 off: the record changes nothing, the strobe's end does.
    Deliver(1, Status(50, kAllOn & ~0x04, 100, 30, 20));
    EXPECT_EQ(EnabledRadios(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    // A record 2 without strobe recomputes the radios and enables all eight again.
    Deliver(2, AuxRecord().Data());
    EXPECT_EQ(EnabledRadios(), std::vector<bool>(8, true));
    Commands();
}

TEST_F(ZaritPageTest, PlaceInTheAlternationLeavesTheRadiosToTheOutlets)
{
    // The aux page's preset slot holds this pack's place: unlike a Quirel
    // A1 preset sequence, it takes no level from the modelling lamp.
    unit->SetEnergyType(2);
    // With outlet 1 at 30: (150 - 30) / 10 - 2 = 10 levels. That is more than eight radios, so all
    // stay enabled before and after the PROP5 pick.
    Deliver(1, Status(50, kAllOn, 30, 30, 20));
    AuxRecord placed;
    placed.packs = 3;
    placed.place = 2;
    Deliver(2, placed.Data());
    ASSERT_EQ(Aux()->GetPreset(), 2);
    EXPECT_EQ(EnabledRadios(), std::vector<bool>(8, true));
    PickRadio("IDC_LM_PROP5");
    EXPECT_EQ(EnabledRadios(), std::vector<bool>(8, true));

    // Outlet 1 at 100: (150 - 100) / 10 - 2 = 3 levels, place or not.
    Deliver(1, Status(50, kAllOn, 100, 30, 20));
    PickRadio("IDC_LM_FULL");
    EXPECT_EQ(EnabledRadios(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    // At 70 the record of the aux functions works out 6 levels.
    Deliver(1, Status(50, kAllOn, 70, 30, 20));
    // With outlet 1 at 70: (150 - 70) / 10 - 2 = 6. The radios up to index 6 stay enabled and only
    // PROP5 is disabled, even though the aux record carries place 2.
    Deliver(2, placed.Data());
    EXPECT_EQ(Aux()->GetPreset(), 2);
    EXPECT_EQ(EnabledRadios(), (std::vector<bool>{true, true, true, true, true, true, true, false}));
    // Only the two radio picks were sent; delivering the records added nothing.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{3, {0x47}}, {3, {0x41}}}));
}

TEST_F(ZaritPageTest, StrobeLocksTheLightsAndSelectsTheColourFieldAfterTheRecord)
{
    // A selection record (3) and a status record come first. Neither sends anything, so any
    // command later would have to come from the strobe record.
    Deliver(3, RecordData(10, {{5, 0x01}, {7, 1}, {8, 2}, {9, 3}}));
    Deliver(1, Status(50, kAllOn, 60, 40, 20));
    EXPECT_TRUE(Commands().empty());
    AuxRecord strobe;
    strobe.strobe = 1;
    Deliver(2, strobe.Data());
    // With strobe set in record 2, the main bar reads "St" and the outlets read "on" or "off"
    // instead of values. The main spin is locked.
    EXPECT_EQ(MainText(), "St");
    EXPECT_EQ(AuxText(1), "on");
    EXPECT_EQ(AuxText(3), "off");
    EXPECT_FALSE(Find<wxWindow>("IDC_SPIN_MAIN")->IsEnabled());
    EXPECT_EQ(Aux()->GetSelectedFieldIndex(), 5);
    // The page selected its colour field for the strobe the unit reported:
    // no choice of the user, so the unit hears nothing of it.
    EXPECT_TRUE(Commands().empty());

    // A plain record 2 ends the strobe. The main bar shows its status value 50 as "5.0" again and
    // the spin is unlocked, still without a command.
    Deliver(2, AuxRecord().Data());
    EXPECT_EQ(MainText(), "5.0");
    EXPECT_TRUE(Find<wxWindow>("IDC_SPIN_MAIN")->IsEnabled());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritPageTest, AuxFunctionsGoToTheAuxPageAndItsSuggestionsToTheirSlots)
{
    AuxRecord record;
    record.sequence = 5;
    record.t01Mode = 0x81;
    record.interval = 150;
    record.delay = 200;
    record.packs = 3;
    record.place = 2;
    record.t01Value = 1000;
    record.colour = 6;
    // With flags 0, every value lands in the aux page's own slots, and place 2 lands in the preset
    // slot.
    Deliver(2, record.Data());
    EXPECT_EQ(Aux()->GetSequence(), 5);
    EXPECT_EQ(Aux()->GetT01Value(), 1000);
    EXPECT_EQ(Aux()->GetT01Mode(), 0x81);
    EXPECT_EQ(Aux()->GetColour(), 6);
    EXPECT_EQ(Aux()->GetInterval(), 150);
    EXPECT_EQ(Aux()->GetDelay(), 200);
    EXPECT_EQ(Aux()->GetPreset(), 2);
    // Four rows; the place has no row left.
    EXPECT_EQ(Label("IDC_ST_FLASH_LA"), "flash duration t0.1");
    EXPECT_EQ(Label("IDC_ST_FLASH"), "1/1000");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE"), "5");
    EXPECT_EQ(Label("IDC_ST_INTERVAL_LA"), "interval");
    EXPECT_EQ(Label("IDC_ST_INTERVAL"), "1.50s");
    EXPECT_EQ(Label("IDC_ST_DELAY_LA"), "delay");
    EXPECT_EQ(Label("IDC_ST_DELAY"), "2.00s");
    EXPECT_TRUE(Shown("IDC_ST_FLASH"));
    // The OK button appears only when there is a suggestion to take over.
    EXPECT_FALSE(Shown("IDC_ST_SET"));

    // With the flags the values are the unit's suggestions; the aux page
    // keeps its own.
    record.flags = 0x04 | 0x08 | 0x10;
    record.t01Value = 2000;
    record.colour = 2;
    record.interval = 300;
    Deliver(2, record.Data());
    EXPECT_EQ(Aux()->GetT01Value(), 1000);
    EXPECT_EQ(Aux()->GetT01ValueAlt(), 2000);
    EXPECT_EQ(Aux()->GetColour(), 6);
    EXPECT_EQ(Aux()->GetColourAlt(), 2);
    EXPECT_EQ(Aux()->GetInterval(), 150);
    EXPECT_EQ(Aux()->GetIntervalAlt(), 300);
    EXPECT_EQ(Label("IDC_STATUS2"), "suggested settings");
    EXPECT_EQ(Label("IDC_ST_FLASH_LA2"), "color temperature");
    EXPECT_EQ(Label("IDC_ST_FLASH2"), "+400");
    EXPECT_EQ(Label("IDC_ST_FLASH_RED"), "-400");
    // The suggested interval 300 is shown as "3.00s" in the red column next to the current value.
    EXPECT_EQ(Label("IDC_ST_INTERVAL_RED"), "3.00s");
    EXPECT_TRUE(Shown("IDC_ST_SET"));
    // While suggestions are shown, the flash control label is hidden.
    EXPECT_FALSE(Shown("IDC_FLASH"));
    Commands();
}

TEST_F(ZaritPageTest, SuggestedViewWithoutSuggestionAndThePlaceRow)
{
    AuxRecord record;
    record.sequence = 5;
    record.packs = 3;
    // Place 3 of 3 packs takes the interval row, labelled "alternate the order". A t01 value of 0
    // reads "off".
    record.place = 3;
    Deliver(2, record.Data());
    EXPECT_EQ(Label("IDC_ST_FLASH_LA"), "flash duration t0.1 opt.");
    EXPECT_EQ(Label("IDC_ST_FLASH"), "off");
    EXPECT_EQ(Label("IDC_ST_INTERVAL_LA"), "alternate the order");
    EXPECT_EQ(Label("IDC_ST_INTERVAL"), "wait 2");
    // Flag 0x02 shows the suggested settings with nothing suggested, and no
    // place row.
    record.flags = 0x02;
    Deliver(2, record.Data());
    EXPECT_EQ(Label("IDC_STATUS2"), "suggested settings");
    EXPECT_TRUE(Shown("IDC_ST_SEQUENCE2"));
    EXPECT_FALSE(Shown("IDC_ST_SET"));
    EXPECT_EQ(Label("IDC_ST_INTERVAL_LA2"), "");
}

TEST_F(ZaritPageTest, OkTakesOverIntervalFlashDurationAndColourInThisOrder)
{
    AuxRecord record;
    record.interval = 150;
    record.t01Mode = 0x81;
    record.t01Value = 500;
    record.colour = 6;
    Deliver(2, record.Data());
    // 0x94 is 0x80 | 0x10 | 0x04. The new t01 value 2000 and colour 3 become suggestions beside
    // the 500 and 6 already taken.
    record.flags = 0x94;
    record.t01Value = 2000;
    record.colour = 3;
    Deliver(2, record.Data());
    // No sequence: the interval takes the second row.
    EXPECT_EQ(Label("IDC_ST_SEQUENCE_LA2"), "interval");
    EXPECT_EQ(Label("IDC_ST_SEQUENCE_RED"), "inactive on slow");
    EXPECT_TRUE(Shown("IDC_ST_SEQUENCE_RED"));
    // Drains any commands the records sent, so the next expectation sees only what OK sends.
    Commands();

    Click("IDC_ST_SET");
    // OK sends three commands in a fixed order: code 7 with two zero bytes, code 6, then code 20.
    // The page then takes the suggested values and clears its aux flags.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{7, {0, 0}}, {6, {1}}, {20, {2}}}));
    EXPECT_EQ(Zarit()->GetAuxFlags(), 0);
    EXPECT_EQ(Aux()->GetInterval(), 0);
    EXPECT_EQ(Aux()->GetT01Value(), 2000);
    EXPECT_EQ(Aux()->GetColour(), 3);
    EXPECT_FALSE(Shown("IDC_ST_SET"));
    EXPECT_TRUE(Shown("IDC_FLASH"));
    // Both steps stay pending until the unit answers with a record 2.
    EXPECT_TRUE(page->IsStepPending());
    EXPECT_TRUE(page->IsSecondStepPending());

    // One answering record 2 clears both steps and ends the busy cursor.
    Deliver(2, AuxRecord().Data());
    EXPECT_FALSE(page->IsStepPending());
    EXPECT_FALSE(page->IsSecondStepPending());
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(ZaritPageTest, ColourStepWhileAFlashDurationStepIsBusyKeepsOneCursor)
{
    // A code 6 step makes the page busy and marks the first step pending.
    page->SendCommand(6, 1);
    EXPECT_TRUE(page->IsBusy());
    EXPECT_TRUE(page->IsStepPending());
    EXPECT_FALSE(page->IsSecondStepPending());
    // A code 20 step during the first one marks the second step without opening a second cursor
    // level. That is why a single record 2 leaves wxIsBusy false.
    page->SendCommand(20, 0);
    EXPECT_TRUE(page->IsSecondStepPending());
    EXPECT_EQ(Commands(), (std::vector<Sent>{{6, {1}}, {20, {0}}}));
    // One record 2 ends the one cursor: none is left behind.
    Deliver(2, AuxRecord().Data());
    EXPECT_FALSE(page->IsBusy());
    EXPECT_FALSE(wxIsBusy());
    EXPECT_FALSE(page->IsSecondStepPending());
}

TEST_F(ZaritPageTest, StepWhileBusyStartsTheSecondsWaitAfresh)
{
    AuxRecord record;
    record.t01Mode = 0x81;
    record.t01Value = 250;
    record.colour = 5;
    // Gives the aux page a t01 mode and value and a colour, so a spin step on either field has a
    // value to move.
    Deliver(2, record.Data());
    using Clock = std::chrono::steady_clock;
    // A click on a field of the aux page, then a press of the spin button's
    // upper arrow, as the button reports them.
    const auto step = [this](const char* field) {
        wxWindow* clicked = Aux()->FindWindow(XRCID(field));
        wxWindow* spin = Aux()->FindWindow(XRCID("IDC_AU_SPIN"));
        ASSERT_TRUE(clicked && spin);
        wxMouseEvent click(wxEVT_LEFT_UP);
        click.SetEventObject(clicked);
        click.SetPosition(wxPoint(2, 2));
        clicked->GetEventHandler()->ProcessEvent(click);
        wxSpinEvent up(wxEVT_SPIN_UP, spin->GetId());
        up.SetEventObject(spin);
        spin->GetEventHandler()->ProcessEvent(up);
        wxScrollEvent release(wxEVT_SCROLL_THUMBRELEASE, spin->GetId(), 0, 0);
        release.SetEventObject(spin);
        spin->GetEventHandler()->ProcessEvent(release);
    };

    step("IDC_AU_T01");
    const Clock::time_point first = Clock::now();
    ASSERT_TRUE(page->IsBusy());
    // Half way through the wait the colour step goes out. The program is
    // busy with other work meanwhile, so no event runs and the first wait
    // still stands at the second step, however loaded the machine.
    wxMilliSleep(500);
    ASSERT_TRUE(page->IsBusy());
    ASSERT_TRUE(wxIsBusy());
    step("IDC_AU_COLOR");
    const Clock::time_point second = Clock::now();
    // Checks that the second step went out while the first wait could still be running; otherwise
    // the timing below would prove nothing.
    ASSERT_LT(second - first, std::chrono::milliseconds(1000));
    ASSERT_TRUE(WaitFor([&] { return !page->IsBusy(); }));
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - second);
    // A timer never ticks early: the cursor lasts a whole second after the
    // second step, not merely the rest of the first one's.
    EXPECT_GE(waited.count(), 980);
    EXPECT_FALSE(wxIsBusy());
    // The wait ending does not clear the steps; only a record 2 does, as the earlier tests show.
    EXPECT_TRUE(page->IsStepPending());
    EXPECT_TRUE(page->IsSecondStepPending());
    const std::vector<Sent> sent = Commands();
    // Keeps only codes 6 and 20 from everything the two steps sent, so any other commands the spin
    // produced don't affect the order check.
    const std::vector<uint16_t> steps = [&] {
        std::vector<uint16_t> codes;
        for (const Sent& each : sent) {
            if (each.code == 6 || each.code == 20)
                codes.push_back(each.code);
        }
        return codes;
    }();
    EXPECT_EQ(steps, (std::vector<uint16_t>{6, 20}));
}

TEST_F(ZaritPageTest, PageDestroyedWhileBusyLeavesNoCursor)
{
    // A code 20 step opens the busy cursor without a code 6 step before it.
    page->SendCommand(20, 1);
    EXPECT_TRUE(wxIsBusy());
    page->Destroy();
    // The pointer is cleared because the window it named is destroyed.
    page = nullptr;
    // Lets pending events run before the check, so any cleanup the destruction leaves queued has
    // happened.
    Yield();
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(ZaritPageTest, SelectionsAreShownAndNotSentBack)
{
    // Memory page, information page, field 7 (taken as 6), memory 3, roles
    // 5, 7 and 25 (taken as 0).
    Deliver(3, RecordData(10, {{5, 0x01 | 0x04 | 0x38}, {6, 2}, {7, 5}, {8, 7}, {9, 25}}));
    EXPECT_EQ(Find<wxNotebook>("IDC_LAMPMEMTAB")->GetSelection(), 1);
    EXPECT_EQ(Find<wxNotebook>("IDC_OPTIONSTAB")->GetSelection(), 2);
    EXPECT_EQ(Aux()->GetSelectedFieldIndex(), 6);
    // Memory numbers in the record are one higher than GetSelectedMemory's index.
    EXPECT_EQ(page->GetSelectedMemory(), 2);
    EXPECT_EQ(page->SettingBooks().GetLampPage()->GetLamp3(), 0);
    // The options notebook and the aux field changed as the unit said: it
    // hears nothing back.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritPageTest, UnitInformationNamesTheModelAndTheCaption)
{
    std::vector<uint8_t> data = RecordData(18, {{6, 5}, {7, 12}, {8, 0x0A}, {9, 2}});
    const std::string serial = "A1234567";
    // Copies the eight serial characters over bytes 5 to 12 of the record.
    std::copy(serial.begin(), serial.end(), data.begin() + 5);
    Deliver(4, data);
    EXPECT_EQ(Label("IDC_IN_VERSION"), "37.05 / 38.12");
    EXPECT_EQ(Label("IDC_IN_TYPE"), "Zarit Z4");
    EXPECT_EQ(Label("IDC_IN_VVERSION"), "230V");
    EXPECT_EQ(Label("IDC_IN_VNOW"), "batterie");
    EXPECT_EQ(Label("IDC_IN_SER_STAT"), "A1234567");
    // The unit's caption gains the model name and the serial once record 4 arrives.
    EXPECT_EQ(unit->GetCaption(), "unit 3 Zarit Z4 (ser. nr. A1234567)");
    EXPECT_EQ(page->GetProgramVersion(), 5);
}

TEST_F(ZaritPageTest, OptionsSetBoxesTogglesAndTheSpeedFlag)
{
    // Lamp, cell, reduced, store, radio; speed display, volume 2, mode 1,
    // brightness 3; readiness, speed, user.
    Deliver(5,
            RecordData(
                8, {{5, 0x01 | 0x04 | 0x20 | 0x40 | 0x80}, {6, 0x02 | 0x08 | 0x10 | 0x60}, {7, 0x01 | 0x04 | 0x08}}));
    EXPECT_TRUE(page->UnitControls().IsModellingLightOn());
    EXPECT_FALSE(Checked("IDC_FL_IR"));
    EXPECT_TRUE(Checked("IDC_FL_CELL"));
    EXPECT_TRUE(Checked("IDC_FL_RF"));
    EXPECT_FALSE(Options()->IsSlowChecked());
    EXPECT_TRUE(Options()->IsReducedChecked());
    EXPECT_TRUE(page->SettingBooks().GetAuxPage()->IsStoreChecked());
    EXPECT_TRUE(Options()->IsSpeedDisplayChecked());
    EXPECT_EQ(Options()->GetBuzzerVolume(), 2);
    EXPECT_EQ(Options()->GetBuzzerMode(), 1);
    EXPECT_EQ(Options()->GetBrightness(), 3);
    EXPECT_TRUE(Options()->IsReadinessChecked());
    EXPECT_FALSE(Options()->IsSensitivityChecked());
    // The speed flag and both toggles follow bits of record 5's byte 7.
    EXPECT_TRUE(Zarit()->GetSpeedFlag());
    EXPECT_TRUE(Pressed("IDC_SPEED"));
    EXPECT_TRUE(Pressed("IDC_USER"));
    // The speed display changed: the selected memory is asked for again.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{2, {0, 101}}}));

    // A record 5 with only 0x02 in byte 6 clears byte 7. The speed flag and both toggles go off
    // with no request, since the speed display bit is unchanged.
    Deliver(5, RecordData(8, {{6, 0x02}}));
    EXPECT_FALSE(Zarit()->GetSpeedFlag());
    EXPECT_FALSE(Pressed("IDC_SPEED"));
    EXPECT_FALSE(Pressed("IDC_USER"));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritPageTest, PowerAndSpeedDisplayChangedTogetherAskForTheMemoryTwice)
{
    page->SettingBooks().GetMemoryPage()->SelectMemory(2);
    // 0x03 changes both the power display and the speed display. Each change requests memory index
    // 2 once, giving two identical code 2 commands with 103.
    Deliver(5, RecordData(8, {{6, 0x03}}));
    EXPECT_EQ(Zarit()->GetPowerDisplayMode(), 1);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{2, {0, 103}}, {2, {0, 103}}}));
    // Unchanged, nothing is asked for.
    Deliver(5, RecordData(8, {{6, 0x03}}));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritPageTest, EnergyTextsFollowPowerDisplaySpeedDisplayAndTheSpeedFlag)
{
    Deliver(1, Status(75, kAllOn, 75, 5, 100));
    // Power display mode 1 re-scales the energy texts: main 75 reads "6.5", outlet 2 at 5 reads
    // "0", and outlet 3 at 100 reads "9.0".
    Zarit()->SetPowerDisplayMode(1);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{2, {0, 101}}}));
    EXPECT_EQ(MainText(), "6.5");
    EXPECT_EQ(AuxText(2), "0");
    EXPECT_EQ(AuxText(3), "9.0");
    // The same mode again only redraws.
    Zarit()->SetPowerDisplayMode(1);
    EXPECT_TRUE(Commands().empty());

    // Back to mode 0. Its memory request is drained, so the speed checks start from no pending
    // commands.
    Zarit()->SetPowerDisplayMode(0);
    Commands();
    // The speed flag alone changes nothing; with the speed display 0.4 stops
    // more.
    Zarit()->SetSpeedFlag(true);
    EXPECT_EQ(MainText(), "7.5");
    // Turning on the speed display sends a request that is drained below. The second SetSpeedFlag
    // call then applies the 0.4 stop to the texts.
    Options()->SetSpeedDisplay(true);
    Zarit()->SetSpeedFlag(true);
    EXPECT_EQ(MainText(), "7.9");
    EXPECT_EQ(AuxText(1), "7.9");
    // Outlet 3 at 100 gains 0.4 stops but is shown as "10", with no decimal.
    EXPECT_EQ(AuxText(3), "10");
    Commands();
}

TEST_F(ZaritPageTest, TogglesSendTheirCommandsAndTheSpeedFollowsTheUnitOnly)
{
    // Each speed toggle sends code 9 with its new state, then a code 2 request.
    Toggle("IDC_SPEED", true);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{9, {1}}, {2, {0, 5}}}));
    // Pressing the toggle does not set the speed flag; only a record 5 from the unit does.
    EXPECT_FALSE(Zarit()->GetSpeedFlag());
    Toggle("IDC_SPEED", false);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{9, {0}}, {2, {0, 5}}}));
    Toggle("IDC_USER", true);
    Toggle("IDC_USER", false);
    // The user toggle sends code 30 with its state and no request.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{30, {1}}, {30, {0}}}));
}

TEST_F(ZaritPageTest, OptionsPageActionsGoThroughTheZaritBuilder)
{
    page->SettingBooks().GetMemoryPage()->SelectMemory(1);
    Tick("IDC_OP_POWERDISPLAY", true);
    // With memory index 1, the power display tick first requests memory 102, then sends the
    // options byte 0x01 under code 17.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{2, {0, 102}}, {17, {0x01}}}));
    EXPECT_EQ(Zarit()->GetPowerDisplayMode(), 1);
    Tick("IDC_OP_SLOW", true);
    Tick("ID_OP_SENSITIVITY", true);
    // Each tick adds its bit to the same options byte: 0x01 plus slow 0x02 gives 0x03, and
    // sensitivity 0x20 then gives 0x23.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{17, {0x03}}, {17, {0x23}}}));
    // These setters send nothing themselves; the buzzer tick sends one code 19 byte built from
    // volume, mode and brightness.
    Options()->SetBuzzerVolume(3);
    Options()->SetBuzzerMode(1);
    Options()->SetBrightness(2);
    Tick("IDC_OP_BUZZER", true);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{19, {75}}}));
}

TEST_F(ZaritPageTest, CountersShowTheTotalUnsigned)
{
    Deliver(6, RecordData(12, {{5, 0x01}, {6, 0x00}, {7, 0x02}, {8, 0x80}}));
    EXPECT_EQ(Find<wxTextCtrl>("IDC_OP_COUNTER")->GetValue(), "65538");
    // 2147483648 is 2^31. It is shown as an unsigned value, not as the negative number a signed
    // 32-bit read would give.
    EXPECT_EQ(Find<wxTextCtrl>("IDC_OP_TOTALCOUNTER")->GetValue(), "2147483648");
}

TEST_F(ZaritPageTest, AlarmsNameTheChargeErrorFirstAndTheCoolingTime)
{
    // A thermo alarm (byte 6) with byte 8 = 45 shows the cooling time in seconds. The alarm rows
    // replace the flash row.
    Deliver(7, RecordData(9, {{6, 1}, {8, 45}}));
    EXPECT_EQ(Label("IDC_STATUS"), " thermo ");
    EXPECT_EQ(Label("IDC_ST_ALARM1"), "approx. 45 sec");
    EXPECT_EQ(Label("IDC_ST_ALARM2"), "cool - break");
    EXPECT_EQ(Label("IDC_ST_ALARM3"), "");
    EXPECT_TRUE(Shown("IDC_ST_ALARM1"));
    EXPECT_FALSE(Shown("IDC_ST_FLASH"));
    // A charge error (byte 5) names the status before the thermo alarm. A cooling time of 150 s is
    // shown as "approx. 2 min", which drops the half minute.
    Deliver(7, RecordData(9, {{5, 1}, {6, 1}, {7, 0}, {8, 150}}));
    EXPECT_EQ(Label("IDC_STATUS"), " charge error ");
    EXPECT_EQ(Label("IDC_ST_ALARM1"), "approx. 2 min");
    Deliver(7, RecordData(9, {{5, 1}}));
    EXPECT_EQ(Label("IDC_ST_ALARM1"), "charge error");
    EXPECT_EQ(Label("IDC_ST_ALARM2"), "switch unit off");
    // An empty record clears every alarm and brings back the flash row.
    Deliver(7, RecordData(9, {}));
    EXPECT_EQ(Label("IDC_STATUS"), "status");
    EXPECT_FALSE(Shown("IDC_ST_ALARM1"));
    EXPECT_TRUE(Shown("IDC_ST_FLASH"));
}

TEST_F(ZaritPageTest, DatesAndOwnerGoToTheInformationPage)
{
    // Year bytes up to 50 are this century's.
    Deliver(8, RecordData(12, {{6, 12}, {7, 3}, {8, 51}, {9, 11}, {10, 50}, {11, 1}}));
    EXPECT_EQ(Label("IDC_IN_DELIVERY_STAT"), "3.2012");
    EXPECT_EQ(Label("IDC_IN_DATE_SERVICE"), "11.1951");
    EXPECT_EQ(Label("IDC_IN_DATE_TOVR_STAT"), "1.2050");

    // The owner keeps its inner blank; blanks at the end go.
    std::vector<uint8_t> owner(20, ' ');
    const std::string name = "Anna Smith";
    std::copy(name.begin(), name.end(), owner.begin());
    // A 20-byte owner padded with blanks loses only its trailing blanks.
    Deliver(10, owner);
    EXPECT_EQ(Label("IDC_IN_OWNER"), "Anna Smith");
    // A record of 14 owner bytes, as the demo unit sends it, is taken whole.
    Deliver(10, std::vector<uint8_t>{'S', 't', 'u', 'd', 'i', 'o', ' ', 'N', 'o', 'r', 'd', 0, 0, 0});
    EXPECT_EQ(Label("IDC_IN_OWNER_SERVICE"), "Studio Nord");
    // The page's own owner is no edit of the user's: nothing goes out.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ZaritPageTest, TestFlashEndRestoresTheThreeBarsFromZeroOnward)
{
    Click("IDC_FL_TEST");
    // The test flash button sends code 102 with no data.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{102, {}}}));
    page->LightBars().Aux(3)->SetValue(90, true);
    // Record 98 ends the test flash. With no status record seen yet, the bar is restored to 0.
    Deliver(98, {});
    EXPECT_EQ(page->LightBars().Aux(3)->GetValue(), 0);

    // A status record with outlet values 60, 70 and 80 becomes what the next test-flash end
    // restores to.
    Deliver(1, Status(50, kAllOn, 60, 70, 80, 0, 0, 0x07));
    for (int outlet = 1; outlet <= 3; ++outlet)
        page->LightBars().Aux(outlet)->SetValue(10, true);
    Deliver(100, RecordData(7, {{5, 0x80}}));
    // Record 100 with byte 5 = 0x80 sets LED state 2; the end of the test flash returns it to 1.
    EXPECT_EQ(page->UnitControls().GetLedState(), 2);
    Deliver(98, {});
    EXPECT_EQ(page->LightBars().Aux(1)->GetValue(), 60);
    EXPECT_EQ(page->LightBars().Aux(2)->GetValue(), 70);
    EXPECT_EQ(page->LightBars().Aux(3)->GetValue(), 80);
    EXPECT_EQ(page->UnitControls().GetLedState(), 1);
}

TEST_F(ZaritPageTest, ServiceVoltagesOnlyFromLevelTwoAndTheLevelOnlyToTheInformationPage)
{
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 1}, {7, 100}, {8, 50}, {9, 220}, {10, 50}}));
    // Service level 1 is stored in the status panel but shows no voltages.
    EXPECT_EQ(page->StatusPanel().Alarms().serviceLevel, 1);
    EXPECT_EQ(Label("IDC_IN_POS_FLASH_V"), "");
    // From level 2 the voltage and line fields are filled and the serial field is shown.
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 2}, {7, 100}, {8, 50}, {9, 220}, {10, 50}}));
    EXPECT_EQ(Label("IDC_IN_POS_FLASH_V"), "284");
    EXPECT_EQ(Label("IDC_IN_NEG_FLASH_V"), "142");
    EXPECT_EQ(Label("IDC_IN_LINE_V"), "230");
    EXPECT_EQ(Label("IDC_IN_LINE_F"), "50");
    EXPECT_TRUE(Shown("IDC_IN_SER"));
}

TEST_F(ZaritPageTest, RadioUnitStillTakesTheServiceLevel)
{
    page->Destroy();
    // A unit made with 0 as its second argument and an RF setting of 1 shows the RF box.
    unit = std::make_unique<CZaritDevice>(port, 0);
    unit->SetAddress(kAddress);
    unit->SetRFStat(1);
    page = static_cast<CFamilyDevicePage*>(unit->CreatePage(Frame()));
    page->Show();
    Commands();
    EXPECT_TRUE(Shown("IDC_FL_RF"));
    Deliver(100, RecordData(11, {{5, 0x80}, {6, 2}}));
    // The same record 100 leaves this unit's LED at 0, yet the service level still shows the
    // serial field.
    EXPECT_EQ(page->UnitControls().GetLedState(), 0);
    EXPECT_TRUE(Shown("IDC_IN_SER"));
}

TEST_F(ZaritPageTest, MemoryShowsItsOutletsAndSixRowsForTheChosenMemoryOnly)
{
    // Memory index 0 is selected, so only record 101 is shown; record 102 belongs to index 1 and
    // is ignored.
    page->SettingBooks().GetMemoryPage()->SelectMemory(0);
    // Outlets 1 to 3 available, 1 and 3 on; duration index 1 (1/85),
    // sequence 5 with alternate, delay 2.00 s, interval 1.50 s, strobe.
    const std::vector<uint8_t> memory = RecordData(16, {{5, 0x80 | 60},
                                                        {6, 50},
                                                        {7, 40},
                                                        {8, 0x40 | 5},
                                                        {9, 0},
                                                        {10, 200},
                                                        {11, 0},
                                                        {12, 150},
                                                        {13, 0x81},
                                                        {14, 0x00},
                                                        {15, 0x07 | 0x10 | 0x40}});
    Deliver(102, memory);
    EXPECT_EQ(Label("IDC_ME_LINE2L"), "");
    Deliver(101, memory);
    EXPECT_EQ(Label("IDC_ME_LINE2L"), "6.0");
    EXPECT_EQ(Label("IDC_ME_LINE3L"), "off");
    EXPECT_EQ(Label("IDC_ME_LINE4L"), "4.0");
    const std::pair<const char*, const char*> lines[] = {
        {"IDC_ME_LINE1R_LA", "flash duration t0.1"},
        {"IDC_ME_LINE1R", "1/85"},
        {"IDC_ME_LINE2R_LA", "sequence"},
        {"IDC_ME_LINE2R", "5"},
        {"IDC_ME_LINE3R_LA", "interval"},
        {"IDC_ME_LINE3R", "1.50s"},
        {"IDC_ME_LINE4R_LA", "delay"},
        {"IDC_ME_LINE4R", "2.00s"},
        {"IDC_ME_LINE5R_LA", "alternate"},
        {"IDC_ME_LINE5R", ""},
        {"IDC_ME_LINE5L_LA", ""},
        {"IDC_ME_LINE5L", ""},
    };
    for (const auto& [name, text] : lines)
        EXPECT_EQ(Label(name), text) << name;
    // Showing a stored memory sends nothing.
    EXPECT_TRUE(Commands().empty());

    // An empty memory is filled with the unit's settings.
    Deliver(101, RecordData(16, {{7, 0xFF}}));
    EXPECT_EQ(Commands(), (std::vector<Sent>{{12, {0}}}));
    EXPECT_EQ(Label("IDC_ME_LINE3R"), "1.50s");
}

TEST_F(ZaritPageTest, MemoryWithStrobeAndSpeedInGerman)
{
    page->Destroy();
    unit = std::make_unique<CZaritDevice>(port, 500);
    unit->SetAddress(kAddress);
    page = static_cast<CFamilyDevicePage*>(unit->CreatePage(Frame()));
    page->Show();
    Commands();
    // Memory index 3 is shown from record 104. The speed display must be on for the stored speed
    // to matter.
    page->SettingBooks().GetMemoryPage()->SelectMemory(3);
    Options()->SetSpeedDisplay(true);
    Commands();
    // Sequence 2, interval, delay, alternate and strobe: the strobe is the
    // sixth row, on line 5 left. Speed and strobe stored.
    Deliver(
        104,
        RecordData(
            16, {{5, 60}, {6, 50}, {7, 40}, {8, 0x40 | 2}, {10, 100}, {12, 100}, {13, 0x03}, {14, 0x03}, {15, 0x77}}));
    EXPECT_EQ(Label("IDC_ME_LINE1R_LA"), "Blitzdauer t0.1");
    EXPECT_EQ(Label("IDC_ME_LINE1R"), "1/500");
    EXPECT_EQ(Label("IDC_ME_LINE5L_LA"), "Strobo");
    EXPECT_EQ(Label("IDC_ME_LINE5L"), "ein");
    EXPECT_EQ(Label("IDC_ME_LINE2L"), "ein");
    EXPECT_EQ(Label("IDC_ME_LINE4L"), "aus");

    // Without strobe the stored speed adds 0.4 stops with the speed display.
    Deliver(104, RecordData(16, {{5, 60}, {6, 50}, {7, 40}, {14, 0x02}, {15, 0x77}}));
    EXPECT_EQ(Label("IDC_ME_LINE2L"), "6.4");
    EXPECT_EQ(Label("IDC_ME_LINE5L_LA"), "");
}

// ---- The user's actions ----

TEST_F(ZaritPageTest, FlashBoxesSendTheirCodes)
{
    Tick("IDC_FL_CELL", true);
    Tick("IDC_FL_IR", true);
    Tick("IDC_FL_IR", false);
    Tick("IDC_FL_RF", true);
    // Each flash box sends code 4 with its own byte, for checking and unchecking alike.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{4, {0x41}}, {4, {0x81}}, {4, {0x80}}, {4, {0x21}}}));
}

TEST_F(ZaritPageTest, PowerLampAndRadiosSendTheirCodes)
{
    Click("IDC_POWER");
    EXPECT_TRUE(SamePicture(Find<wxBitmapButton>("IDC_POWER")->GetBitmapLabel(), PowerPicture(PowerFace::OnBlue)));
    Click("IDC_POWER");
    Click("IDC_LM_LIGHT");
    PickRadio("IDC_LM_PROPMAX");
    PickRadio("IDC_LM_PROP5");
    PickRadio("IDC_LM_LOW", false);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{28, {}}, {27, {}}, {3, {0x81}}, {3, {0x40}}, {3, {0x47}}}));
    // After the radio picks, the modelling light mode is 7.
    EXPECT_EQ(page->UnitControls().GetModellingLightMode(), 7);
}

TEST_F(ZaritPageTest, LightCommandsCarryEveryOutletThatIsOn)
{
    // Power, outlet 1 (0x0C) and outlet 3 (0xC0) are on; outlet 2 is available but off.
    Deliver(1, Status(70, 0x01 | 0x0C | 0xC0, 40, 60, 5));
    Tick("IDC_AUX_CHECK1", true);
    // A light command carries the value, the light index and the outlet byte 0x0B. Ticking outlet
    // 1 sends its value 40 with index 1.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {40, 1, 0x0B}}}));
    SpinLine("IDC_SPIN_MAIN", true);
    SpinRelease("IDC_SPIN_MAIN");
    // One up-arrow step on main 70 sends 71, with index 0 and the same outlet byte.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {71, 0, 0x0B}}}));
    EXPECT_EQ(page->UnitControls().GetLedState(), 1);
}

TEST_F(ZaritPageTest, HeldDownArrowGoesOnToOneAndLaysZeroNotAWrappedByte)
{
    Deliver(1, Status(50, kAllOn, 40, 60, 5));
    // Held at 5: the whole-stop step lays 0, not 251.
    SpinLine("IDC_SPIN_AUX3", false);
    SpinLine("IDC_SPIN_AUX3", false);
    SpinRelease("IDC_SPIN_AUX3");
    EXPECT_EQ(Commands(), (std::vector<Sent>{{1, {0, 3, 0x0F}}}));
    // Every light's held arrow still steps at 2 and stops at 1, where a
    // click sends 0.
    const char* const spins[] = {"IDC_SPIN_MAIN", "IDC_SPIN_AUX1", "IDC_SPIN_AUX2", "IDC_SPIN_AUX3"};
    for (uint8_t light = 0; light < 4; ++light) {
        SCOPED_TRACE(spins[light]);
        // With all outlets on, the outlet byte is 0x0F; each light sends its own index 0 to 3.
        const std::vector<Sent> zero = {{1, {0, light, 0x0F}}};
        for (int value : {2, 1}) {
            std::array<int, 4> values = {50, 50, 50, 50};
            values[light] = value;
            Deliver(1, Status(values[0], kAllOn, values[1], values[2], values[3]));
            SpinLine(spins[light], false);
            SpinLine(spins[light], false);
            SpinRelease(spins[light]);
            // Held at 2, the step lays 0. Held at 1, it sends nothing.
            EXPECT_EQ(Commands(), value == 2 ? zero : std::vector<Sent>()) << "held at " << value;
        }
        // The status left from the loop holds this light at 1. A single click there sends 0.
        SpinLine(spins[light], false);
        SpinRelease(spins[light]);
        EXPECT_EQ(Commands(), zero);
    }
}

TEST_F(ZaritPageTest, NotebookChangeReportsTabsFieldMemoryAndThreeRoles)
{
    // The selection record holds memory page and field bits, field 3, memory 1 and roles 2 and 3.
    Deliver(3, RecordData(10, {{5, 0x01 | 0x10}, {6, 3}, {7, 1}, {8, 2}, {9, 3}}));
    Commands();
    SelectTab("IDC_OPTIONSTAB", 1);
    // Changing the options tab sends code 11: the tab and flag byte 0x13, the field, the memory
    // number and the three roles.
    EXPECT_EQ(Commands(), (std::vector<Sent>{{11, {0x01 | 0x02 | 0x10, 3, 1, 2, 3}}}));
}

TEST_F(ZaritPageTest, InformationEditsSendOwnerAndSerialTexts)
{
    // A service level 2 record shows the serial field; earlier tests show it hidden below level 2.
    Deliver(100, RecordData(11, {{6, 2}}));
    Commands();
    auto* owner = Find<wxTextCtrl>("IDC_IN_OWNER_SERVICE");
    ASSERT_NE(owner, nullptr);
    owner->SetValue("Nordl");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, owner->GetId());
    enter.SetEventObject(owner);
    owner->ProcessWindowEvent(enter);
    auto* serial = Find<wxTextCtrl>("IDC_IN_SER");
    serial->SetValue("AB1234");
    wxCommandEvent enterSerial(wxEVT_TEXT_ENTER, serial->GetId());
    enterSerial.SetEventObject(serial);
    serial->ProcessWindowEvent(enterSerial);
    // The owner goes out zero-padded to 20 bytes under code 22. The serial goes out zero-padded to
    // 8 bytes under code 25.
    std::vector<uint8_t> ownerBytes(20, 0);
    std::copy_n("Nordl", 5, ownerBytes.begin());
    EXPECT_EQ(Commands(), (std::vector<Sent>{{22, ownerBytes}, {25, {'A', 'B', '1', '2', '3', '4', 0, 0}}}));
}

}  // namespace
