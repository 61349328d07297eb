// The light bars on a device page built as the families build theirs: the
// layout from the resource file, the bars and spin buttons on its places,
// the page answering the bars. States, limits, caps, texts and colours as
// tables, the check box whose click the bar takes before the page hears of
// it, and the large text clear of that box in every language.
#include "GuiTestHarness.h"

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/CtrlHelpers.h"
#include "app/Panel.h"
#include "controls/LightBarPage.h"
#include "controls/SpinButton.h"
#include "controls/VeskAuxCtl.h"
#include "controls/VeskAuxCtlNuvek.h"
#include "controls/VeskAuxCtlRibex.h"
#include "controls/VeskAuxCtlTiko.h"
#include "controls/VeskAuxCtlZarit.h"
#include "controls/VeskAuxCtlZaritE.h"
#include "controls/VeskMainCtl.h"
#include "controls/VeskMainCtlNuvek.h"
#include "controls/VeskMainCtlRibex.h"
#include "controls/VeskMainCtlZarit.h"
#include "controls/VeskMainCtlZaritE.h"
#include "units/EnergyText.h"

namespace {

// The colours the tests expect as a face's text colour: kGrey while the bar is not powered, kGreen
// or kBlue as the family's powered colour (see each kit's Colour), and kRed when a warning or, on
// the Tiko bar, the flag is set.
const wxColour kGreen(0, 255, 0);
const wxColour kBlue(83, 197, 255);
const wxColour kGrey(180, 180, 180);
const wxColour kRed(255, 0, 0);

// A bar that counts its repaints.
template <class Bar>
class Counted : public Bar {
public:
    using Bar::Bar;
    // Counts each call that reaches the bar through the virtual Refresh, then passes it on so the
    // bar still repaints. Tests only compare the count before and after a call, so a difference of
    // 1 means the call asked for exactly one repaint.
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override
    {
        ++refreshes;
        Bar::Refresh(erase, rect);
    }
    int refreshes = 0;
};

// The arguments of one GetBarText call. Comparing all five fields through std::tie lets a test
// check the last request as a whole.
struct TextRequest {
    int16_t value;
    bool available, on, inhibited;
    int16_t channel;
    bool operator==(const TextRequest& o) const
    {
        return std::tie(value, available, on, inhibited, channel) ==
               std::tie(o.value, o.available, o.on, o.inhibited, o.channel);
    }
};

// Lets gtest print a TextRequest when an EXPECT_EQ on requests fails.
std::ostream& operator<<(std::ostream& out, const TextRequest& r)
{
    return out << "(" << r.value << ", " << r.available << ", " << r.on << ", " << r.inhibited << ", " << r.channel
               << ")";
}

// A click of an aux bar's check box as the page hears it: the bar's outlet,
// and whether the bar had switched it on already.
struct Switch {
    int outlet;
    bool on;
    // Two clicks are equal only when both the outlet and the on state match, so a test also
    // catches a bar that toggled too late.
    bool operator==(const Switch& o) const { return outlet == o.outlet && on == o.on; }
};

std::ostream& operator<<(std::ostream& out, const Switch& s)
{
    return out << "(outlet " << s.outlet << ", on " << s.on << ")";
}

// A device page: its InitControls builds what the test asks for; it answers
// the bars with the Quirel A1 energy text and records what they ask and the
// check boxes' clicks that rise to it.
class BarPage : public CPanel, public CLightBarPage {
public:
    // Command events from a check box travel up from the box through its parent bar to this page.
    // The handler does not call Skip, so the event stops here.
    explicit BarPage(std::function<void(BarPage&)> build) : m_build(std::move(build))
    {
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
            auto* box = static_cast<wxWindow*>(event.GetEventObject());
            // The box's parent must be an aux bar. ASSERT_NE only leaves this lambda, so a box on
            // any other parent fails the test without recording a switch.
            auto* bar = dynamic_cast<CAuxLightBar*>(box->GetParent());
            ASSERT_NE(bar, nullptr);
            // IsOn is read when the event reaches the page. Because the bar sees the click first,
            // {2, true} after a first click shows the bar had already switched on.
            switches.push_back({bar->GetOutlet(), bar->IsOn()});
        });
    }

    // The only place m_build runs. The tests use their bars as soon as MakePage returns, so the
    // page's creation must have reached this point by then.
    bool InitControls() override
    {
        m_build(*this);
        return true;
    }

    // What the pages do for each light: bar on its place, then the spin
    // button on its own place beside it.
    void Attach(wxWindow* bar, const wxString& barName, const wxString& spinName)
    {
        // The bar goes on the layout's place named barName. Passing an empty spinName leaves the
        // page without that spin button, which is how the tests build layouts that lack one.
        AttachControl(barName, bar, this);
        // The spin button takes the id XRCID(spinName), so Find(page, spinName) and Enabled can
        // look it up later by the same name.
        if (!spinName.empty())
            AttachControl(spinName, new CSpinButton(this, XRCID(spinName)), this);
    }

    // Records each request before answering, so requests.back() is always the bar's latest
    // question. The answer uses the current languageOffset, which lets a test switch language
    // between two calls.
    wxString GetBarText(int16_t value, bool available, bool on, bool inhibited, int16_t channel) override
    {
        requests.push_back({value, available, on, inhibited, channel});
        return FormatEnergyTextQuirelA1(value, available, on, inhibited, channel, 0, languageOffset);
    }
    // Public so a test can set it before the next request. The tests use 0, 500, 1000 and 1500.
    uint16_t GetLanguageOffset() override { return languageOffset; }

    uint16_t languageOffset = 0;
    std::vector<TextRequest> requests;
    std::vector<Switch> switches;

private:
    std::function<void(BarPage&)> m_build;
};

class BarPageTest : public guitest::GuiTest {
protected:
    // Loads layout into a page that build fills, shown in the frame.
    BarPage* MakePage(const char* layout, std::function<void(BarPage&)> build)
    {
        // The page is a child of the test frame. SetSizer gives the frame a new sizer holding only
        // this page, which suits a test that makes one page.
        auto* page = new BarPage(std::move(build));
        page->Create(layout, Frame());
        page->Show();
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        Frame()->SetSizer(sizer);
        Frame()->Layout();
        // Waits until the page is really on the display, then lets pending events run, so sizes,
        // positions and the spin buttons' enabled states are settled before the test reads them.
        EXPECT_TRUE(guitest::WaitFor([&] { return page->IsShownOnScreen(); }));
        guitest::Yield();
        return page;
    }

    // Returns nullptr when the page has no window of that name.
    static wxWindow* Find(wxWindow* page, const char* name) { return page->FindWindow(XRCID(name)); }
    // Dereferences Find without a check, so only use it for names the layout is known to have.
    // IsThisEnabled reads the window's own flag, not its parents'.
    static bool Enabled(wxWindow* page, const char* name) { return Find(page, name)->IsThisEnabled(); }
};

// ---------------------------------------------------------------------------
// Main-light bars

struct QuirelMain {
    using Bar = CVeskMainCtl;
    // Each kit gives the typed tests one shape for a family's main bar. Its SetValue takes
    // availability for every family, but Quirel and Zarit bars ignore it. Colour is the powered
    // text colour. Markers pairs a language offset with the large text that preset mode shows at
    // that offset.
    static void SetValue(Bar& bar, int16_t value, bool) { bar.SetValue(value); }
    static wxColour Colour() { return kGreen; }
    static std::vector<std::pair<int, const char*>> Markers() { return {{0, "Pr"}, {1000, "Fix"}}; }
};
struct ZaritMain {
    using Bar = CVeskMainCtlZarit;
    static void SetValue(Bar& bar, int16_t value, bool) { bar.SetValue(value); }
    static wxColour Colour() { return kBlue; }
    static std::vector<std::pair<int, const char*>> Markers() { return {{0, "St"}, {500, "St"}}; }
};
struct ZaritEMain {
    using Bar = CVeskMainCtlZaritE;
    static void SetValue(Bar& bar, int16_t value, bool) { bar.SetValue(value); }
    static wxColour Colour() { return kBlue; }
    static std::vector<std::pair<int, const char*>> Markers() { return {{0, "St"}, {1500, "St"}}; }
};
struct NuvekMain {
    using Bar = CVeskMainCtlNuvek;
    static void SetValue(Bar& bar, int16_t value, bool available) { bar.SetValue(value, available); }
    static wxColour Colour() { return kGreen; }
    static std::vector<std::pair<int, const char*>> Markers() { return {{0, "Pr"}, {1000, "Fix"}}; }
};
struct RibexMain {
    using Bar = CVeskMainCtlRibex;
    static void SetValue(Bar& bar, int16_t value, bool available) { bar.SetValue(value, available); }
    static wxColour Colour() { return kGreen; }
    static std::vector<std::pair<int, const char*>> Markers() { return {{0, "Pr"}, {500, "Pr"}}; }
};

template <class Kit>
class MainBarTest : public BarPageTest {
protected:
    using Bar = Counted<typename Kit::Bar>;

    // The lambda captures withSpin by reference. This is fine because MakePage runs the build
    // before it returns.
    void MakeMainPage(bool withSpin = true)
    {
        page = MakePage("DLG_DEVICE_PAGE", [&](BarPage& p) {
            bar = new Bar(&p);
            p.Attach(bar, "IDC_MAIN_LIGHT", withSpin ? "IDC_SPIN_MAIN" : "");
        });
    }

    BarPage* page = nullptr;
    Bar* bar = nullptr;
};

using MainKits = ::testing::Types<QuirelMain, ZaritMain, ZaritEMain, NuvekMain, RibexMain>;
TYPED_TEST_SUITE(MainBarTest, MainKits);

// A new bar takes the place's id and name and a minimum size of 80 by 60, and it starts at value
// 0.
TYPED_TEST(MainBarTest, SitsOnItsPlaceWithThePlacesId)
{
    this->MakeMainPage();
    EXPECT_EQ(this->bar->GetId(), XRCID("IDC_MAIN_LIGHT"));
    EXPECT_EQ(this->bar->GetName(), "IDC_MAIN_LIGHT");
    EXPECT_EQ(this->bar->GetMinSize(), wxSize(80, 60));
    EXPECT_EQ(this->bar->GetValue(), 0);
}

// Traced: 150 is stored as 100 and repaints, since the value changes from 0. Another 150, and then
// 100, still store 100, so there is no repaint. -5 is stored as 0 and repaints. So values are held
// to 0..100, and only a change in the stored value repaints, not a different request.
TYPED_TEST(MainBarTest, ValueIsLimitedAndRepaintsOnlyOnAChange)
{
    this->MakeMainPage();
    struct Step {
        int16_t value;
        int16_t stored;
        bool repaints;
    };
    const Step steps[] = {{150, 100, true}, {150, 100, false}, {100, 100, false},
                          {-5, 0, true},    {0, 0, false},     {55, 55, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        const int before = this->bar->refreshes;
        TypeParam::SetValue(*this->bar, s.value, true);
        EXPECT_EQ(this->bar->GetValue(), s.stored);
        EXPECT_EQ(this->bar->refreshes - before, s.repaints ? 1 : 0);
    }
}

// A value of 75 shows as "7.5" from the energy text. Main bars ask with on set, not inhibited, and
// channel 0.
TYPED_TEST(MainBarTest, DrawsTheEnergyTextInTheFamilysColourWhilePowered)
{
    this->MakeMainPage();
    TypeParam::SetValue(*this->bar, 75, true);
    BarFace face = this->bar->GetFace();
    EXPECT_EQ(face.large, "7.5");
    EXPECT_EQ(face.textColour, kGrey);
    EXPECT_EQ(face.largePoints, 30);
    EXPECT_EQ(face.largeBox, this->bar->GetClientRect());
    EXPECT_TRUE(face.outline);
    EXPECT_FALSE(face.lowerRow);
    EXPECT_EQ(this->page->requests.back(), (TextRequest{75, true, true, false, 0}));

    // A second SetActive(true) with no change must not repaint, and the powered colour comes from
    // the kit.
    const int before = this->bar->refreshes;
    this->bar->SetActive(true);
    this->bar->SetActive(true);
    EXPECT_EQ(this->bar->refreshes - before, 1);
    EXPECT_EQ(this->bar->GetFace().textColour, TypeParam::Colour());
    this->bar->SetActive(false);
    EXPECT_EQ(this->bar->GetFace().textColour, kGrey);
}

// Each pass first moves languageOffset, so the marker is read in that language. Entering preset
// mode twice repaints once, shows the marker and disables the spin button. Leaving it brings back
// "5.5" and enables the spin button again.
TYPED_TEST(MainBarTest, PresetModeShowsTheMarkerAndLocksTheSpinButton)
{
    this->MakeMainPage();
    TypeParam::SetValue(*this->bar, 55, true);
    for (const auto& [offset, marker] : TypeParam::Markers()) {
        SCOPED_TRACE(offset);
        this->page->languageOffset = offset;
        const int before = this->bar->refreshes;
        this->bar->SetPresetMode(true);
        this->bar->SetPresetMode(true);
        EXPECT_EQ(this->bar->refreshes - before, 1);
        EXPECT_EQ(this->bar->GetFace().large, marker);
        EXPECT_FALSE(this->Enabled(this->page, "IDC_SPIN_MAIN"));

        this->bar->SetPresetMode(false);
        EXPECT_EQ(this->bar->GetFace().large, "5.5");
        EXPECT_TRUE(this->Enabled(this->page, "IDC_SPIN_MAIN"));
    }
}

// languageOffset keeps its default of 0 here, so the expected marker is the first entry. The call
// must work with no spin button on the page.
TYPED_TEST(MainBarTest, PresetModeWithoutASpinButtonOnlyShowsTheMarker)
{
    this->MakeMainPage(false);
    ASSERT_EQ(this->Find(this->page, "IDC_SPIN_MAIN"), nullptr);
    this->bar->SetPresetMode(true);
    EXPECT_EQ(this->bar->GetFace().large, TypeParam::Markers()[0].second);
}

// Nuvek and Ribex: the page reports whether the light is there.
template <class Kit>
class MainBarAvailabilityTest : public MainBarTest<Kit> {
};
using AvailabilityKits = ::testing::Types<NuvekMain, RibexMain>;
TYPED_TEST_SUITE(MainBarAvailabilityTest, AvailabilityKits);

// Only Nuvek and Ribex bars take availability, so this suite runs just those two.
TYPED_TEST(MainBarAvailabilityTest, AvailabilityAloneRepaintsAndEmptiesTheText)
{
    this->MakeMainPage();
    // A new bar's light is not there: grey box and outline, no text.
    EXPECT_EQ(this->bar->GetFace().large, "");
    EXPECT_TRUE(this->bar->GetFace().outline);

    TypeParam::SetValue(*this->bar, 55, true);
    EXPECT_EQ(this->bar->GetFace().large, "5.5");
    const int before = this->bar->refreshes;
    // The same value with availability dropped still repaints once and empties the text. The
    // request keeps on set but passes available as false.
    TypeParam::SetValue(*this->bar, 55, false);
    EXPECT_EQ(this->bar->refreshes - before, 1);
    EXPECT_EQ(this->bar->GetFace().large, "");
    EXPECT_EQ(this->page->requests.back(), (TextRequest{55, false, true, false, 0}));
}

// ---------------------------------------------------------------------------
// Auxiliary-light bars

struct QuirelAux {
    using Bar = CVeskAuxCtl;
    // The aux kits: SetState switches the bar's own outlet, kCap is the joules cap, kHidesCheckBox
    // says whether the family hides the box once a state is set, and kRowLeft is the x of the
    // joules text in the lower row.
    static void SetState(Bar& bar, bool on, bool available) { bar.SetState(on, available); }
    static wxColour Colour() { return kGreen; }
    static constexpr int16_t kCap = 3200;
    static constexpr bool kHidesCheckBox = false;
    static constexpr int kRowLeft = 7;
};
struct ZaritAux {
    using Bar = CVeskAuxCtlZarit;
    static void SetState(Bar& bar, bool on, bool available) { bar.SetState(on, available); }
    static wxColour Colour() { return kBlue; }
    static constexpr int16_t kCap = 3200;
    static constexpr bool kHidesCheckBox = false;
    static constexpr int kRowLeft = 7;
};
struct ZaritEAux {
    using Bar = CVeskAuxCtlZaritE;
    static void SetState(Bar& bar, bool on, bool available) { bar.SetState(on, available); }
    static wxColour Colour() { return kBlue; }
    static constexpr int16_t kCap = 3200;
    static constexpr bool kHidesCheckBox = false;
    static constexpr int kRowLeft = 7;
};
struct NuvekAux {
    using Bar = CVeskAuxCtlNuvek;
    static void SetState(Bar& bar, bool on, bool available) { bar.SetState(on, available); }
    static wxColour Colour() { return kGreen; }
    static constexpr int16_t kCap = 6100;
    static constexpr bool kHidesCheckBox = true;
    static constexpr int kRowLeft = 7;
};
// Its own outlet is pair 1.
struct RibexAux {
    using Bar = CVeskAuxCtlRibex;
    // A Ribex bar's own outlet is set through SetState1. SetState2 drives the bar's second outlet
    // (see RibexBarTest).
    static void SetState(Bar& bar, bool on, bool available) { bar.SetState1(on, available); }
    static wxColour Colour() { return kGreen; }
    static constexpr int16_t kCap = 6100;
    static constexpr bool kHidesCheckBox = true;
    static constexpr int kRowLeft = 11;
};

// Three parallel tables indexed by outlet minus one: the place, spin button and check box names
// for outlets 1 to 3.
const char* const kAuxPlaces[] = {"IDC_AUX_LIGHT1", "IDC_AUX_LIGHT2", "IDC_AUX_LIGHT3"};
const char* const kAuxSpins[] = {"IDC_SPIN_AUX1", "IDC_SPIN_AUX2", "IDC_SPIN_AUX3"};
const char* const kAuxChecks[] = {"IDC_AUX_CHECK1", "IDC_AUX_CHECK2", "IDC_AUX_CHECK3"};

template <class Kit>
class AuxBarTest : public BarPageTest {
protected:
    using Bar = Counted<typename Kit::Bar>;

    // Three bars, as the Quirel A1 layout has them, set up as the pages do.
    void MakeAuxPage(bool withSpins = true, bool withCheckBoxes = true)
    {
        // Bars are made with outlet numbers 1 to 3, then placed. With check boxes, each bar is
        // told its box's id and the id of the spin button that box controls.
        page = MakePage("DLG_DEVICE_PAGE", [&](BarPage& p) {
            for (int16_t n = 1; n <= 3; ++n)
                bars[n - 1] = new Bar(&p, n);
            for (int n = 0; n < 3; ++n) {
                p.Attach(bars[n], kAuxPlaces[n], withSpins ? kAuxSpins[n] : "");
                if (withCheckBoxes)
                    bars[n]->CreateCheckBox(XRCID(kAuxChecks[n]), XRCID(kAuxSpins[n]));
            }
        });
    }

    wxCheckBox* Check(int n) const
    {
        // The box is a child of its bar, so it is looked up from the bar. This returns nullptr
        // when no box was made, so ClickCheck only works on pages built with check boxes.
        return wxDynamicCast(bars[n - 1]->FindWindow(XRCID(kAuxChecks[n - 1])), wxCheckBox);
    }
    bool SpinEnabled(int n) const { return Enabled(page, kAuxSpins[n - 1]); }

    // The user clicks the check box: it toggles, then tells its parent.
    void ClickCheck(int n)
    {
        // Like a user's click, the value toggles first and the event then starts at the box
        // itself. The bar therefore handles it before it rises to the page's recorder.
        wxCheckBox* box = Check(n);
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue());
        box->ProcessWindowEvent(event);
    }

    BarPage* page = nullptr;
    Bar* bars[3] = {};
};

using AuxKits = ::testing::Types<QuirelAux, ZaritAux, ZaritEAux, NuvekAux, RibexAux>;
TYPED_TEST_SUITE(AuxBarTest, AuxKits);

// Before any state is set, every box sits at (4, 8), unticked and shown, even in families that
// hide it later. Each spin button is locked, and the face shows no text and no lower row. An
// outline is drawn for outlets 1 and 2 but not for outlet 3.
TYPED_TEST(AuxBarTest, NewBarShowsTheUnavailableStateAndLocksItsSpinButton)
{
    this->MakeAuxPage();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto* bar = this->bars[n - 1];
        EXPECT_EQ(bar->GetId(), XRCID(kAuxPlaces[n - 1]));
        wxCheckBox* box = this->Check(n);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetPosition(), wxPoint(4, 8));
        EXPECT_FALSE(box->GetValue());
        EXPECT_TRUE(box->IsShown());
        EXPECT_FALSE(this->SpinEnabled(n));
        const BarFace face = bar->GetFace();
        EXPECT_EQ(face.large, "");
        EXPECT_EQ(face.textColour, kGrey);
        EXPECT_FALSE(face.lowerRow);
        EXPECT_EQ(face.outline, n != 3);
        EXPECT_FALSE(bar->IsOn());
    }
}

// on, available, inhibited and channel are the inputs. The fields after them are the expected
// results.
struct StateCase {
    bool on, available, inhibited;
    int channel;
    // what follows
    bool ticked, checkEnabled, spinEnabled, lowerRow, isOn;
    const char* text;
};

// Reading row 1: an outlet that is on, available and not inhibited has its box ticked, box and
// spin button enabled, a lower row, IsOn true and text "5.5". When inhibited, an outlet that is on
// shows "on" and locks its spin button. Outlet 3 in that state also disables its box and shows
// "off", yet IsOn stays true.
const StateCase kStateCases[] = {
    {1, 1, 0, 1, 1, 1, 1, 1, 1, "5.5"},
    {1, 1, 0, 3, 1, 1, 1, 1, 1, "5.5"},
    {0, 1, 0, 2, 0, 1, 0, 0, 0, "off"},
    {1, 0, 0, 1, 0, 0, 0, 0, 0, ""},
    {0, 0, 0, 2, 0, 0, 0, 0, 0, ""},
    // Inhibited: outlets 1 and 2 keep their check box, outlet 3 loses it.
    {1, 1, 1, 1, 1, 1, 0, 0, 1, "on"},
    {1, 1, 1, 2, 1, 1, 0, 0, 1, "on"},
    {1, 1, 1, 3, 1, 0, 0, 0, 1, "off"},
    {0, 1, 1, 3, 0, 0, 0, 0, 0, "off"},
    {1, 0, 1, 1, 0, 0, 0, 0, 0, ""},
};

TYPED_TEST(AuxBarTest, StatesDecideCheckBoxSpinButtonAndTexts)
{
    this->MakeAuxPage();
    // Each case runs twice, with SetInhibit before and after SetState. The cases also share bars,
    // so every outcome must hold whatever order and earlier state led to it.
    for (bool inhibitFirst : {false, true}) {
        for (const StateCase& c : kStateCases) {
            SCOPED_TRACE(testing::Message()
                         << "on " << c.on << " available " << c.available << " inhibited " << c.inhibited << " channel "
                         << c.channel << " inhibit first " << inhibitFirst);
            auto* bar = this->bars[c.channel - 1];
            // Set again each round so the last request always carries 55 and no warning.
            bar->SetValue(55, false);
            if (inhibitFirst)
                bar->SetInhibit(c.inhibited);
            TypeParam::SetState(*bar, c.on, c.available);
            bar->SetInhibit(c.inhibited);

            wxCheckBox* box = this->Check(c.channel);
            EXPECT_EQ(box->GetValue(), c.ticked);
            EXPECT_EQ(box->IsThisEnabled(), c.checkEnabled);
            // Whether the box is shown depends only on the family: Nuvek and Ribex hide it in
            // every state, the others never do.
            EXPECT_EQ(box->IsShown(), !TypeParam::kHidesCheckBox);
            EXPECT_EQ(this->SpinEnabled(c.channel), c.spinEnabled);
            EXPECT_EQ(bar->IsOn(), c.isOn);
            const BarFace face = bar->GetFace();
            EXPECT_EQ(face.large, c.text);
            EXPECT_EQ(face.lowerRow, c.lowerRow);
            // The bar's last request passes the case's inputs unchanged, with its outlet number as
            // the channel.
            EXPECT_EQ(this->page->requests.back(),
                      (TextRequest{55, c.available, c.on, c.inhibited, int16_t(c.channel)}));
        }
    }
}

// The columns of the bar's client in which its painter draws the large text
// of its face: those that differ from the bar's ground, drawn without the
// face's other parts.
struct Columns {
    int first = -1;
    int last = -1;
};

// The copy of the face loses its lower row, indicators and outline, so only the ground and the
// large text are painted. The colour of pixel (0,0) is taken as ground, so the text must not cover
// that corner. For text painted over x 20 to 60, the result is first 20 and last 60.
Columns LargeTextColumns(const CLightBar& bar)
{
    const wxRect client = bar.GetClientRect();
    BarFace face = bar.GetFace();
    face.lowerRow = false;
    face.indicators.clear();
    face.outline = false;
    wxBitmap bitmap(client.GetSize());
    {
        // The memory DC is scoped so it lets go of the bitmap before ConvertToImage reads it.
        wxMemoryDC dc(bitmap);
        DrawBarFace(dc, client, face);
    }
    const wxImage image = bitmap.ConvertToImage();
    const auto ground = [&](int x, int y) {
        return image.GetRed(x, y) == image.GetRed(0, 0) && image.GetGreen(x, y) == image.GetGreen(0, 0) &&
               image.GetBlue(x, y) == image.GetBlue(0, 0);
    };
    Columns columns;
    // Column by column, the inner loop stops at the first pixel that differs from the ground.
    // first is set only once, and last moves to every column that holds ink.
    for (int x = 0; x < image.GetWidth(); ++x) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            if (!ground(x, y)) {
                columns.first = columns.first < 0 ? x : columns.first;
                columns.last = x;
                break;
            }
        }
    }
    return columns;
}

// In every language, the large text of a bar stands whole inside the bar,
// clear of its outline, and clear of its check box by at least half the
// box's width, as the English word of an outlet switched off always stood:
// also the German word, which is wider, and a value.
TYPED_TEST(AuxBarTest, LargeTextKeepsClearOfTheCheckBoxInEveryLanguage)
{
    // All three states use bar 1 at value 55 with its light available, in four languages.
    this->MakeAuxPage();
    struct State {
        const char* name;
        bool on;
        bool inhibited;
    };
    const State states[] = {{"switched off", false, false}, {"locked on", true, true}, {"on", true, false}};
    auto* bar = this->bars[0];
    wxCheckBox* box = this->Check(1);
    bar->SetValue(55, false);
    for (const uint16_t offset : {0, 500, 1000, 1500}) {
        this->page->languageOffset = offset;
        for (const State& state : states) {
            TypeParam::SetState(*bar, state.on, true);
            bar->SetInhibit(state.inhibited);
            const wxString text = bar->GetFace().large;
            SCOPED_TRACE(testing::Message()
                         << "language offset " << offset << ", " << state.name << ": \"" << text.utf8_string() << "\"");
            const Columns drawn = LargeTextColumns(*bar);
            ASSERT_GE(drawn.first, 0) << "nothing drawn";
            // Column 0 and the last column are kept free, so the text must stand clear of a
            // one-pixel edge on both sides.
            EXPECT_GE(drawn.first, 1);
            EXPECT_LE(drawn.last, bar->GetClientSize().x - 2);
            if (!box->IsShown())
                continue;
            const wxRect check = box->GetRect();
            // GetRight is the box's last column. For a box at x 4 and width 16, it is 19, so the
            // text must start at 20 + 8 = 28 or later. Families that hide the box skip this check.
            EXPECT_GE(drawn.first - (check.GetRight() + 1), check.width / 2)
                << "the text from column " << drawn.first << " to " << drawn.last << " beside the check box from "
                << check.GetLeft() << " to " << check.GetRight();
        }
    }
}

// Joules and percent set while the value is 0 draw nothing but are kept. The lower row at 70 shows
// them with the joules at the family's kRowLeft.
TYPED_TEST(AuxBarTest, ValueZeroDrawsNoLowerRow)
{
    this->MakeAuxPage();
    auto* bar = this->bars[0];
    TypeParam::SetState(*bar, true, true);
    bar->SetJoules(100);
    bar->SetPercent(50);
    bar->SetValue(0, false);
    EXPECT_FALSE(bar->GetFace().lowerRow);
    bar->SetValue(70, false);
    const BarFace face = bar->GetFace();
    ASSERT_TRUE(face.lowerRow);
    EXPECT_EQ(face.joules, "100J");
    EXPECT_EQ(face.percent, "50%");
    EXPECT_EQ(face.joulesAt.x, TypeParam::kRowLeft);
}

// Traced on outlet 2: 150 is stored as 100 and repaints. The same call again does not repaint. 100
// with the warning turned on repaints although the value is unchanged. -5 is stored as 0 and
// repaints. 0 with the same warning does not repaint, but dropping the warning does. So a change
// in either the stored value or the warning repaints.
TYPED_TEST(AuxBarTest, ValueIsLimitedAndRepaintsOnValueOrWarning)
{
    this->MakeAuxPage();
    auto* bar = this->bars[1];
    struct Step {
        int16_t value;
        bool warning;
        int16_t stored;
        bool repaints;
    };
    const Step steps[] = {{150, false, 100, true}, {150, false, 100, false}, {100, true, 100, true},
                          {-5, true, 0, true},     {0, true, 0, false},      {0, false, 0, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.value << " warning " << s.warning);
        const int before = bar->refreshes;
        bar->SetValue(s.value, s.warning);
        EXPECT_EQ(bar->GetValue(), s.stored);
        EXPECT_EQ(bar->refreshes - before, s.repaints ? 1 : 0);
    }
}

// Unpowered text stays grey even with a warning. Powered text takes the family colour, or red with
// a warning. Powering an already powered bar must not repaint.
TYPED_TEST(AuxBarTest, TextColourFollowsPowerThenWarning)
{
    this->MakeAuxPage();
    auto* bar = this->bars[0];
    struct Case {
        bool active, warning;
        wxColour colour;
    };
    const Case cases[] = {
        {false, false, kGrey}, {false, true, kGrey}, {true, false, TypeParam::Colour()}, {true, true, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " warning " << c.warning);
        bar->SetActive(c.active);
        bar->SetValue(60, c.warning);
        EXPECT_EQ(bar->GetFace().textColour, c.colour);
    }
    const int before = bar->refreshes;
    bar->SetActive(true);
    EXPECT_EQ(bar->refreshes, before);
}

// The outlet is on and at 90, so the lower row shows. Joules are capped at the family's kCap and
// percent at 100, but negative values pass through unchanged. For example, 7000 shows as "3200J"
// with a 3200 cap and as "6100J" with a 6100 cap.
TYPED_TEST(AuxBarTest, JoulesAndPercentAreCappedAndAlwaysRepaint)
{
    this->MakeAuxPage();
    auto* bar = this->bars[0];
    TypeParam::SetState(*bar, true, true);
    bar->SetValue(90, false);
    struct Case {
        int16_t joules;
        int16_t percent;
        const char* joulesText;
        const char* percentText;
    };
    const Case cases[] = {
        {5000, 150, TypeParam::kCap == 3200 ? "3200J" : "5000J", "100%"},
        {7000, 100, TypeParam::kCap == 3200 ? "3200J" : "6100J", "100%"},
        {3200, 99, "3200J", "99%"},
        {-20, -5, "-20J", "-5%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joules);
        // The twice loop sets the same figures again. Each setter still repaints once, unlike
        // SetValue.
        for (int twice = 0; twice < 2; ++twice) {
            const int before = bar->refreshes;
            bar->SetJoules(c.joules);
            bar->SetPercent(c.percent);
            EXPECT_EQ(bar->refreshes - before, 2);
        }
        const BarFace face = bar->GetFace();
        EXPECT_EQ(face.joules, c.joulesText);
        EXPECT_EQ(face.percent, c.percentText);
    }
}

// Outlet 2 starts available but off, so its spin button is locked. The first click switches it on
// and unlocks the spin button, and the page sees {2, true}. The second click reverses both.
TYPED_TEST(AuxBarTest, CheckBoxClickSwitchesTheOutletThenRisesToThePage)
{
    this->MakeAuxPage();
    auto* bar = this->bars[1];
    TypeParam::SetState(*bar, false, true);
    ASSERT_FALSE(this->SpinEnabled(2));

    this->ClickCheck(2);
    EXPECT_EQ(this->page->switches, (std::vector<Switch>{{2, true}}));
    EXPECT_TRUE(bar->IsOn());
    EXPECT_TRUE(this->SpinEnabled(2));

    this->ClickCheck(2);
    EXPECT_EQ(this->page->switches, (std::vector<Switch>{{2, true}, {2, false}}));
    EXPECT_FALSE(bar->IsOn());
    EXPECT_FALSE(this->SpinEnabled(2));

    // While inhibited the click switches the outlet but not its spin button.
    bar->SetInhibit(true);
    this->ClickCheck(2);
    EXPECT_TRUE(bar->IsOn());
    EXPECT_FALSE(this->SpinEnabled(2));
    // While inhibited, the page still hears the click, which makes three switches.
    EXPECT_EQ(this->page->switches.size(), 3u);
}

// A layout without the outlet's spin button, and a bar whose check box was
// never made: the bar still works and touches no missing window.
TYPED_TEST(AuxBarTest, MissingSpinButtonOrCheckBoxIsLeftAlone)
{
    // Check boxes exist but no spin buttons. Inhibiting, releasing and clicking must work with no
    // spin button to enable or disable, and the page still hears {1, false}.
    this->MakeAuxPage(false);
    auto* bar = this->bars[0];
    TypeParam::SetState(*bar, true, true);
    bar->SetInhibit(true);
    bar->SetInhibit(false);
    EXPECT_TRUE(bar->IsOn());
    this->ClickCheck(1);
    EXPECT_FALSE(bar->IsOn());
    EXPECT_EQ(this->page->switches, (std::vector<Switch>{{1, false}}));
}

TYPED_TEST(AuxBarTest, StatesBeforeTheCheckBoxExistsAreKept)
{
    // No check boxes are made, yet SetState and SetInhibit still set IsOn and produce the "on"
    // text, which matches the inhibited row of kStateCases.
    this->MakeAuxPage(true, false);
    auto* bar = this->bars[0];
    TypeParam::SetState(*bar, true, true);
    bar->SetInhibit(true);
    EXPECT_TRUE(bar->IsOn());
    EXPECT_EQ(bar->GetFace().large, "on");
}

// A real click through the display on a Quirel A1 bar's check box.
TEST_F(BarPageTest, CheckBoxClickedWithTheMouse)
{
    CVeskAuxCtl* bar = nullptr;
    BarPage* page = MakePage("DLG_DEVICE_PAGE", [&](BarPage& p) {
        bar = new CVeskAuxCtl(&p, 1);
        p.Attach(bar, "IDC_AUX_LIGHT1", "IDC_SPIN_AUX1");
        bar->CreateCheckBox(XRCID("IDC_AUX_CHECK1"), XRCID("IDC_SPIN_AUX1"));
    });
    bar->SetState(false, true);
    wxWindow* box = bar->FindWindow(XRCID("IDC_AUX_CHECK1"));
    ASSERT_TRUE(guitest::WaitFor([&] { return box->IsShownOnScreen(); }));
    const wxRect rect = box->GetScreenRect();
    wxUIActionSimulator sim;
    // The pointer goes to the box's centre first. Yield lets the move be processed before the
    // click, and the test then waits for the click to rise to the page.
    sim.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    guitest::Yield();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return !page->switches.empty(); }));
    EXPECT_EQ(page->switches.front(), (Switch{1, true}));
    EXPECT_TRUE(bar->IsOn());
    EXPECT_TRUE(Enabled(page, "IDC_SPIN_AUX1"));
}

// ---------------------------------------------------------------------------
// Ribex: two outlets in one bar

class RibexBarTest : public BarPageTest {
protected:
    // Two Ribex bars for outlets 1 and 2, each with a spin button and a check box. After layout
    // both are sized 100 by 60, so indicator and text positions are fixed numbers.
    void SetUp() override
    {
        BarPageTest::SetUp();
        page = MakePage("DLG_DEVICE_PAGE", [&](BarPage& p) {
            for (int n = 0; n < 2; ++n) {
                bars[n] = new CVeskAuxCtlRibex(&p, int16_t(n + 1));
                p.Attach(bars[n], kAuxPlaces[n], kAuxSpins[n]);
                bars[n]->CreateCheckBox(XRCID(kAuxChecks[n]), XRCID(kAuxSpins[n]));
            }
        });
        for (CVeskAuxCtlRibex* bar : bars)
            bar->SetSize(100, 60);
    }

    BarPage* page = nullptr;
    CVeskAuxCtlRibex* bars[2] = {};
};

TEST_F(RibexBarTest, SecondOutletAloneDrivesTheBarButNotIsOn)
{
    CVeskAuxCtlRibex* bar = bars[1];
    bar->SetValue(55, false);
    bar->SetState1(false, false);
    // Outlet 1 is off and not there, while outlet 2 is on and available.
    bar->SetState2(true, true);

    wxCheckBox* box = wxDynamicCast(bar->FindWindow(XRCID("IDC_AUX_CHECK2")), wxCheckBox);
    EXPECT_TRUE(box->GetValue());
    EXPECT_FALSE(box->IsShown());
    EXPECT_TRUE(box->IsThisEnabled());
    EXPECT_TRUE(Enabled(page, "IDC_SPIN_AUX2"));
    // IsOn follows the first outlet only. The box, spin button, lower row and text follow outlet
    // 2. The request's channel is 2, the bar's own outlet number.
    EXPECT_FALSE(bar->IsOn());
    const BarFace face = bar->GetFace();
    EXPECT_TRUE(face.lowerRow);
    EXPECT_EQ(face.large, "5.5");
    EXPECT_EQ(page->requests.back(), (TextRequest{55, true, true, false, 2}));

    // The check box speaks for the first outlet.
    box->SetValue(false);
    // The box is unticked before the event, as a user's click would do, but the event's int is not
    // set here, unlike ClickCheck. The page records outlet 2 with IsOn false.
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
    EXPECT_FALSE(Enabled(page, "IDC_SPIN_AUX2"));
    EXPECT_EQ(page->switches.back(), (Switch{2, false}));
}

// Bar 1 has a single indicator, centred in a 60-pixel height: 20 + 20 + 20. Bar 2 has two 20-pixel
// indicators at y 6 and 32. An indicator is lit only while the bar is powered and that outlet is
// there.
TEST_F(RibexBarTest, OutletIndicatorsOfA100By60Bar)
{
    const wxColour lit(0, 255, 0);
    const wxColour dark(192, 192, 192);
    bars[0]->SetState1(true, true);
    bars[1]->SetState1(true, true);
    bars[1]->SetState2(true, false);

    std::vector<BarIndicator> one = bars[0]->GetFace().indicators;
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].rect, wxRect(4, 20, 4, 20));
    EXPECT_EQ(one[0].colour, dark);  // not powered

    bars[1]->SetActive(true);
    std::vector<BarIndicator> two = bars[1]->GetFace().indicators;
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].rect, wxRect(4, 6, 4, 20));
    EXPECT_EQ(two[0].colour, lit);
    EXPECT_EQ(two[1].rect, wxRect(4, 32, 4, 20));
    EXPECT_EQ(two[1].colour, dark);  // outlet 3 not there

    bars[1]->SetValue(90, false);
    const BarFace face = bars[1]->GetFace();
    // The lower row's joules start at x 11, which is RibexAux's kRowLeft, and the percent starts
    // at x 58, both at y 42.
    EXPECT_EQ(face.joulesAt, wxPoint(11, 42));
    EXPECT_EQ(face.percentAt, wxPoint(58, 42));
}

// ---------------------------------------------------------------------------
// Tiko

class TikoBarTest : public BarPageTest {
protected:
    // Tiko uses its own layout and makes no check box. The bar is sized 100 by 60 after layout.
    void SetUp() override
    {
        BarPageTest::SetUp();
        page = MakePage("DLG_DEVICE_TROVALEX_PAGE", [&](BarPage& p) {
            bar = new Counted<CVeskAuxCtlTiko>(&p);
            p.Attach(bar, "IDC_AUX_LIGHT1", "IDC_SPIN_AUX1");
        });
        bar->SetSize(100, 60);
    }

    BarPage* page = nullptr;
    Counted<CVeskAuxCtlTiko>* bar = nullptr;
};

// In the wide range the floor is 50, and in the narrow range it is 60. Both ranges have a ceiling
// of 100. Traced: narrow 55 becomes 60, wide -3 becomes 50, and 120 becomes 100 in either range.
TEST_F(TikoBarTest, SettingStaysWithinTheRangeOfTheEnergyRangeBox)
{
    struct Case {
        bool wideRange;
        int16_t value;
        int16_t stored;
    };
    const Case cases[] = {{true, 40, 50}, {false, 40, 60}, {true, 120, 100}, {false, 120, 100},
                          {true, 55, 55}, {false, 55, 60}, {true, -3, 50},   {false, 75, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wide " << c.wideRange << " value " << c.value);
        bar->SetEnergyRange(c.wideRange);
        bar->SetValue(c.value, false);
        EXPECT_EQ(bar->GetValue(), c.stored);
    }

    // The limit is the one the bar was told last before the call.
    bar->SetEnergyRange(true);
    bar->SetValue(55, false);
    // Switching to the narrow range does not bring the stored 55 up to 60. Only the next SetValue
    // applies the new floor.
    bar->SetEnergyRange(false);
    EXPECT_EQ(bar->GetValue(), 55);
    bar->SetValue(55, false);
    EXPECT_EQ(bar->GetValue(), 60);
}

// The wide range lets values down to 50 be stored. UpdatePercent reads the stored value, and
// SetJoules reads the value together with the voltage flag and rating.
TEST_F(TikoBarTest, PercentAndJoulesFromTheTablesAtTheirEnds)
{
    bar->SetEnergyRange(true);
    struct Case {
        int16_t value;
        int16_t rating;
        bool lowVoltage;
        const char* percent;
        const char* joules;
    };
    // Percent depends only on the value, while joules also depend on rating and voltage. For
    // example, value 90 at rating 1200 gives 600J, or 500J at low voltage, and 50% both ways.
    const Case cases[] = {
        {50, 300, false, "3.1%", "9J"},     {50, 300, true, "3.1%", "7J"},     {55, 1200, false, "4.5%", "53J"},
        {66, 600, false, "9.5%", "56J"},    {67, 600, false, "10%", "60J"},    {90, 1200, false, "50%", "600J"},
        {90, 1200, true, "50%", "500J"},    {99, 1200, false, "93%", "1119J"}, {100, 1200, false, "100%", "1200J"},
        {100, 1200, true, "100%", "1000J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " rating " << c.rating << " low " << c.lowVoltage);
        bar->SetValue(c.value, false);
        bar->UpdatePercent();
        bar->SetJoules(c.lowVoltage, c.rating);
        const BarFace face = bar->GetFace();
        ASSERT_TRUE(face.lowerRow);
        EXPECT_EQ(face.percent, c.percent);
        EXPECT_EQ(face.joules, c.joules);
    }
}

// A new bar holds 0, which the tables do not cover.
TEST_F(TikoBarTest, NewBarLeavesPercentAndJoulesAlone)
{
    // The stored 0 lies outside the tables' range of 50 to 100.
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_FALSE(bar->GetFace().lowerRow);
    const int before = bar->refreshes;
    bar->UpdatePercent();
    bar->SetJoules(false, 1200);
    // Both calls repaint once even though nothing is computed at 0.
    EXPECT_EQ(bar->refreshes - before, 2);
    bar->SetValue(60, false);
    const BarFace face = bar->GetFace();
    // SetValue(60) does not recompute them, so the lower row still shows the figures left from
    // value 0.
    EXPECT_EQ(face.percent, "0.0%");
    EXPECT_EQ(face.joules, "0J");
}

TEST_F(TikoBarTest, FaceAndRepaints)
{
    bar->SetValue(75, false);
    BarFace face = bar->GetFace();
    EXPECT_EQ(face.large, "7.5");
    // The large text's box covers the bar's full width and its top 45 rows. The joules and percent
    // texts sit at y 42.
    EXPECT_EQ(face.largeBox, wxRect(0, 0, 100, 45));
    EXPECT_EQ(face.joulesAt, wxPoint(7, 42));
    EXPECT_EQ(face.percentAt, wxPoint(56, 42));
    EXPECT_FALSE(face.outline);
    EXPECT_TRUE(face.indicators.empty());
    EXPECT_EQ(face.textColour, kGrey);
    EXPECT_EQ(page->requests.back().value, 75);

    struct Step {
        int16_t value;
        bool warning;
        bool repaints;
    };
    // Traced: the same value and warning does not repaint, turning the warning on repaints, and
    // repeating it does not.
    for (const Step& s : {Step{75, false, false}, Step{75, true, true}, Step{75, true, false}}) {
        const int before = bar->refreshes;
        bar->SetValue(s.value, s.warning);
        EXPECT_EQ(bar->refreshes - before, s.repaints ? 1 : 0);
    }

    const int before = bar->refreshes;
    // Setting the flag twice repaints once and turns the text red.
    bar->SetFlag(true);
    bar->SetFlag(true);
    EXPECT_EQ(bar->refreshes - before, 1);
    EXPECT_EQ(bar->GetFace().textColour, kRed);
    // With the flag still set, clearing the warning turns the text green. Clearing the flag then
    // turns it grey, as for an unpowered bar.
    bar->SetValue(75, false);
    EXPECT_EQ(bar->GetFace().textColour, kGreen);
    bar->SetFlag(false);
    EXPECT_EQ(bar->GetFace().textColour, kGrey);
}

}  // namespace
