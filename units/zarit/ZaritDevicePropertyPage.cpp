/*
 * Builds the device page for Zarit power packs on CGeneratorPage: a traits table with the record
 * routes from Records, five setting pages in two notebooks, a main bar and three aux bars, two
 * step commands and the generator switches. Record decoders fill the aux and options pages and
 * then refresh the status panel; BuildCommand collects bar, selection and option state into a
 * ZaritCodec::CommandState. m_speedFlag follows record 5, and together with the speed display and
 * the power display it shapes every energy text, for the bars and for stored memories.
 */
#include "units/zarit/ZaritDevicePropertyPage.h"

#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include "app/FlashDevice.h"
#include "controls/VeskAuxCtlZarit.h"
#include "controls/VeskMainCtlZarit.h"
#include "pages/CommandCodes.h"
#include "pages/aux/AuxPageZarit.h"
#include "pages/infos/InfosPageZarit.h"
#include "pages/lamp/LampPageZarit.h"
#include "pages/memory/MemoryPageZarit.h"
#include "pages/options/OptionsPageZarit.h"
#include "units/EnergyText.h"
#include "units/core/ZaritCodec.h"

namespace {

using Page = CFamilyDevicePage;
using Self = CZaritDevicePropertyPage;

// Command 20's value that takes over the colour the unit suggests.
const int kTakeSuggestedColour = 2;

// clang-format off
const Page::Traits kTraits = {
    "DLG_DEVICE_PAGE_ZARIT",
    Self::Records(),
    {
        {Page::Book::LampMemory, "DLG_LAMP_PAGE_ZARIT", 2015, true, Page::NewSettingPage<CLampPageZarit>},
        {Page::Book::LampMemory, "DLG_MEMORY_PAGE_ZARIT", 2016, true, Page::NewSettingPage<CMemoryPageZarit>},
        {Page::Book::Options, "DLG_AUX_PAGE_ZARIT", 2014, false, Page::NewSettingPage<CAuxPageZarit>},
        {Page::Book::Options, "DLG_OPTIONS_PAGE_ZARIT", 2012, false, Page::NewSettingPage<COptionsPageZarit>},
        {Page::Book::Options, "DLG_INFOS_PAGE_ZARIT", 2013, false, Page::NewSettingPage<CInfosPageZarit>},
    },
    {
        {"IDC_MAIN_LIGHT", "IDC_SPIN_MAIN", nullptr, 0, Page::NewMainBar<CVeskMainCtlZarit>, 2026, "", 0,
         ZaritCodec::kSpinDownLimit},
        {"IDC_AUX_LIGHT1", "IDC_SPIN_AUX1", "IDC_AUX_CHECK1", 1, Page::NewAuxBar<CVeskAuxCtlZarit>, 2015, " 1", 0,
         ZaritCodec::kSpinDownLimit},
        {"IDC_AUX_LIGHT2", "IDC_SPIN_AUX2", "IDC_AUX_CHECK2", 2, Page::NewAuxBar<CVeskAuxCtlZarit>, 2015, " 2", 0,
         ZaritCodec::kSpinDownLimit},
        {"IDC_AUX_LIGHT3", "IDC_SPIN_AUX3", "IDC_AUX_CHECK3", 3, Page::NewAuxBar<CVeskAuxCtlZarit>, 2015, " 3", 2073,
         ZaritCodec::kSpinDownLimit},
    },
    CUnitControls::ModellingLightRadios(),
    "IDC_LM_NONE",
    CUnitControls::TriggerBoxes(true),
    CUnitControls::LampTextRows(true, {
        {"IDC_SPEED", 2231, ""},
        {"IDC_USER", 2232, ""},
    }),
    {},
    {{CommandCode::kStepT01, 0}, {CommandCode::kStepColour, 1}},
    ZaritCodec::kAlarmTitleOrder,
    false,
    PowerFace::OnBlue,
};
// clang-format on

const CGeneratorPage::GeneratorTraits kGenerator = {
    false,
    true,
    true,
};

// XRCCTRL yields null when the name is missing or the control is not a toggle, and then nothing
// happens. wxToggleButton::SetValue emits no toggle event, so no command goes to the unit.
void SetToggle(wxWindow* page, const char* name, bool on)
{
    if (auto* toggle = XRCCTRL(*page, name, wxToggleButton))
        toggle->SetValue(on);
}

}  // namespace

// Records 1 and 98 use the base's shared routes. Records 4, 6, 7, 8, 10 and 100 decode in
// ZaritCodec and show through page or book methods. Records 101 to 104 share one decoder.
std::vector<CFamilyDevicePage::RecordRoute> CZaritDevicePropertyPage::Records()
{
    return {
        StatusRoute(),
        {2, 2, DecoderOf(&Self::DecodeAuxFunctions)},
        {3, 3, DecoderOf(&Self::DecodeSelections)},
        ShownRecord<&ZaritCodec::DecodeUnitInfo, &Page::ShowUnitInfo>(4),
        {5, 5, DecoderOf(&Self::DecodeOptions)},
        ShownRecord<&ZaritCodec::DecodeCounters, &CSettingBooks::ShowCounters>(6),
        ShownRecord<&ZaritCodec::DecodeAlarms, &Page::ShowAlarms>(7),
        ShownRecord<&ZaritCodec::DecodeDates, &CSettingBooks::ShowDates>(8),
        ShownRecord<&ZaritCodec::DecodeOwner, &CSettingBooks::ShowOwner>(10),
        TestDoneRoute(),
        ShownRecord<&ZaritCodec::DecodeServiceStatus, &Page::ShowServiceStatus>(100),
        {101, 104, DecoderOf(&Self::DecodeMemory)},
    };
}

// Only the speed and user toggles need handlers of their own; the generator base handles the rest.
CZaritDevicePropertyPage::CZaritDevicePropertyPage(CFlashDevice* unit) : CGeneratorPage(unit, kTraits, kGenerator)
{
    Bind(wxEVT_TOGGLEBUTTON, &CZaritDevicePropertyPage::OnSpeedToggle, this, XRCID("IDC_SPEED"));
    Bind(wxEVT_TOGGLEBUTTON, &CZaritDevicePropertyPage::OnUserToggle, this, XRCID("IDC_USER"));
}

// The static_cast relies on kTraits installing CAuxPageZarit as the aux page; a null page stays
// null.
CAuxPageZarit* CZaritDevicePropertyPage::ZaritAuxPage() const
{
    return static_cast<CAuxPageZarit*>(SettingBooks().GetAuxPage());
}

COptionsPageZarit* CZaritDevicePropertyPage::ZaritOptionsPage() const
{
    return static_cast<COptionsPageZarit*>(SettingBooks().GetOptionsPage());
}

bool CZaritDevicePropertyPage::IsSpeedDisplayOn() const
{
    const COptionsPageZarit* options = ZaritOptionsPage();
    // False when no options page exists.
    return options && options->IsSpeedDisplayChecked();
}

// ---- Power display, speed and the energy texts ----

void CZaritDevicePropertyPage::SetPowerDisplayMode(uint16_t mode)
{
    // The comparison must come before SetPowerDisplay below, which would otherwise make the two
    // values equal.
    if (mode != GetPowerDisplay())
        SendCommand(CommandCode::kRequestRecord, RequestedRecord::kFirstMemory + GetSelectedMemory());
    SetPowerDisplay(mode);
}

void CZaritDevicePropertyPage::SetSpeedFlag(bool on)
{
    // Stored before the redraw, because GetBarText reads m_speedFlag.
    m_speedFlag = on;
    SetToggle(this, "IDC_SPEED", on);
    SetPowerDisplay(GetPowerDisplay());
}

wxString CZaritDevicePropertyPage::GetBarText(int16_t value, bool available, bool on, bool inhibited, int16_t channel)
{
    // Bars use the unit's current speed flag, not a stored one.
    return EnergyText(value, available, on, inhibited, m_speedFlag, channel);
}

wxString CZaritDevicePropertyPage::MemoryEnergyText(const MemoryEnergy& energy)
{
    // A memory keeps its own speed, whatever the unit's is now.
    return EnergyText(static_cast<int16_t>(energy.value), energy.available, energy.on, energy.inhibited, energy.speed,
                      static_cast<int16_t>(energy.channel));
}

wxString CZaritDevicePropertyPage::EnergyText(int16_t value, bool available, bool on, bool inhibited, bool speed,
                                              int16_t channel) const
{
    // Bit 0 is inhibited and bit 1 is speed: an inhibited light at speed gives 3, and speed alone
    // gives 2.
    const int flags = (inhibited ? 1 : 0) | (speed ? 2 : 0);
    // Also passes the power display, the options page's speed display and the language offset.
    return FormatEnergyTextZarit(value, available, on, flags, channel, GetPowerDisplay(), IsSpeedDisplayOn(),
                                 Language().Offset());
}

void CZaritDevicePropertyPage::OnSpeedToggle(wxCommandEvent& event)
{
    // The speed flag itself follows the unit's record 5, asked for here.
    SendCommand(CommandCode::kSpeed, event.GetInt() ? 1 : 0);
    SendCommand(CommandCode::kRequestRecord, RequestedRecord::kOptions);
}

void CZaritDevicePropertyPage::OnUserToggle(wxCommandEvent& event)
{
    // No record is requested here; the toggle keeps the click until record 5 sets it through
    // DecodeOptions.
    SendCommand(CommandCode::kUser, event.GetInt() ? 1 : 0);
}

// ---- Records ----

void CZaritDevicePropertyPage::DecodeAuxFunctions(const RecordView& record)
{
    const std::optional<ZaritCodec::AuxFunctions> functions = ZaritCodec::DecodeAuxFunctions(record);
    if (!functions)
        return;
    if (CAuxPageZarit* aux = ZaritAuxPage()) {
        aux->SetSequence(functions->sequence, false);
        aux->SetDelay(functions->delay, true);
        aux->SetNoAlternate(functions->packs);
        aux->SetAlternate(functions->place);
        // The t01 value, the colour and the interval each go either to their suggested slot or to
        // their current value, as the record's flag chooses.
        if (functions->t01Suggested)
            aux->SetT01ValueAlt(static_cast<uint16_t>(functions->t01Value));
        else
            aux->SetT01Value(static_cast<uint16_t>(functions->t01Value));
        if (functions->colourSuggested)
            aux->SetColourAlt(static_cast<int16_t>(functions->colour));
        else
            aux->SetColour(static_cast<int16_t>(functions->colour));
        aux->SetT01(functions->t01Mode);
        aux->SetMinInterval(static_cast<uint16_t>(functions->minInterval));
        if (functions->intervalSuggested)
            aux->SetIntervalAlt(static_cast<uint16_t>(functions->interval));
        else
            aux->SetInterval(functions->interval, true);
        aux->SetStrobo(functions->strobe);
    }
    // Strobe inhibits the lights even when there is no aux page.
    SetLightsInhibited(functions->strobe);
    SetAuxFlags(functions->flags);
    UpdateAuxStatusTexts();
    EndSteps();
}

void CZaritDevicePropertyPage::DecodeSelections(const RecordView& record)
{
    // Decoded with the kZarit description, whose auxOutlets also bounds the selections that are
    // shown.
    const std::optional<Selections> selections = ZaritCodec::DecodeSelections(record, ZaritCodec::kZarit);
    if (!selections)
        return;
    SettingBooks().ShowSelections(*selections, ZaritCodec::kZarit.auxOutlets);
}

void CZaritDevicePropertyPage::DecodeOptions(const RecordView& record)
{
    const std::optional<ZaritCodec::Options> options = ZaritCodec::DecodeOptions(record);
    if (!options)
        return;
    UnitControls().ShowFlashBoxes(*options);
    COptionsPageZarit* page = ZaritOptionsPage();
    if (page) {
        page->SetSlow(options->recycling);
        page->SetReduced(options->reduced);
    }
    // The store flag goes through the base aux page type.
    if (CAuxPageBase* aux = SettingBooks().GetAuxPage())
        aux->SetStore(options->store);
    if (page) {
        page->SetPowerDisplay(options->powerDisplay);
        page->SetSpeedDisplay(options->speedDisplay);
        page->SetBuzzerVolume(options->buzzerVolume);
        page->SetBuzzerMode(options->buzzerMode);
        page->SetBrightness(options->brightness);
        page->SetReadiness(options->readiness);
        page->SetSensitivity(options->sensitivity);
    }
    // The speed flag comes last, so its redraw sees the power display and speed display set just
    // above.
    SetSpeedFlag(options->speedFlag);
    SetToggle(this, "IDC_USER", options->user);
}

void CZaritDevicePropertyPage::DecodeMemory(const RecordView& record)
{
    // The strobe entry is worded in the page's language.
    if (const std::optional<ZaritCodec::Memory> memory = ZaritCodec::DecodeMemory(record, GetLanguageOffset()))
        ShowMemory(*memory);
}

// ---- Status panel and commands ----

void CZaritDevicePropertyPage::UpdateAuxStatusTexts()
{
    // Without an aux page, the values keep AuxValues' defaults.
    ZaritCodec::AuxValues values;
    if (const CAuxPageZarit* aux = ZaritAuxPage()) {
        values.colour = aux->GetColour();
        values.colourSuggested = aux->GetColourAlt();
        values.t01Mode = aux->GetT01Mode();
        values.t01Value = static_cast<uint16_t>(aux->GetT01Value());
        values.t01ValueSuggested = static_cast<uint16_t>(aux->GetT01ValueAlt());
        values.sequence = aux->GetSequence();
        values.interval = aux->GetInterval();
        values.intervalSuggested = aux->GetIntervalAlt();
        values.delay = aux->GetDelay();
        // The page keeps the place in its preset slot.
        values.place = aux->GetPreset();
    }
    StatusPanel().ShowRows(ZaritCodec::BuildStatusRows(values, GetAuxFlags()));
}

void CZaritDevicePropertyPage::TakeSuggestedColour()
{
    // Takes the suggested colour locally, then tells the unit with kStepColour and
    // kTakeSuggestedColour; without an aux page only the command goes out.
    if (CAuxPageZarit* aux = ZaritAuxPage())
        aux->SetColour(aux->GetColourAlt());
    SendCommand(CommandCode::kStepColour, kTakeSuggestedColour);
}

std::optional<CommandBytes> CZaritDevicePropertyPage::BuildCommand(const Command& command)
{
    // Fields that are not filled keep CommandState's defaults; the option fields keep them too
    // when no options page exists.
    ZaritCodec::CommandState state;
    state.auxOn = LightBars().AuxOn();
    state.selections = SettingBooks().GatherSelections();
    state.powerDisplayMode = GetPowerDisplay();
    if (const COptionsPageZarit* options = ZaritOptionsPage()) {
        state.slow = options->IsSlowChecked();
        state.reduced = options->IsReducedChecked();
        state.speedDisplay = options->IsSpeedDisplayChecked();
        state.readiness = options->IsReadinessChecked();
        state.sensitivity = options->IsSensitivityChecked();
        state.buzzerVolume = options->GetBuzzerVolume();
        state.buzzerMode = options->GetBuzzerMode();
        state.brightness = options->GetBrightness();
    }
    return ZaritCodec::BuildCommand(ZaritCodec::kZarit, command, state);
}
