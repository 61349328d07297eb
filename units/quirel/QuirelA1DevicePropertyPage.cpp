/*
 * Wires the Quirel A1 device page into the generator page. A table built once maps record numbers
 * to decoders, names the setting pages of both notebooks and lays out the main bar and three aux
 * bars. Records 2, 3 and 5 run through this page's own members, which decode with QuirelA1Codec
 * and push the values into the aux, options and lamp pages. The status rows are rebuilt from what
 * the aux page then holds, plus the aux flags. Commands are built from the current state of the
 * bars, notebooks and options page.
 */
#include "units/quirel/QuirelA1DevicePropertyPage.h"

#include "app/FlashDevice.h"
#include "controls/VeskAuxCtl.h"
#include "controls/VeskMainCtl.h"
#include "pages/CommandCodes.h"
#include "pages/aux/AuxPage.h"
#include "pages/infos/InfosPage.h"
#include "pages/lamp/LampPage.h"
#include "pages/memory/MemoryPage.h"
#include "pages/options/OptionsPage.h"
#include "units/core/QuirelA1Codec.h"
#include "units/core/RecordView.h"

namespace {

using Page = CFamilyDevicePage;

// Handed to the generator base together with the page traits.
const CGeneratorPage::GeneratorTraits kGenerator = {
    true,
    true,
    false,
};

}  // namespace

// The table is a function-local static, built on the first call. The constructor's reference to it
// therefore stays valid for as long as the program runs. Records 101 to 104 share one decoder and
// one show call.
const CFamilyDevicePage::Traits& CQuirelA1DevicePropertyPage::PageTraits()
{
    using Self = CQuirelA1DevicePropertyPage;
    static const Traits traits = {
        "DLG_DEVICE_PAGE",
        {
            StatusRoute(),
            {2, 2, DecoderOf(&Self::DecodeAuxFunctions)},
            {3, 3, DecoderOf(&Self::DecodeSelections)},
            ShownRecord<&QuirelA1Codec::DecodeUnitInfo, &Page::ShowUnitInfo>(4),
            {5, 5, DecoderOf(&Self::DecodeOptions)},
            ShownRecord<&QuirelA1Codec::DecodeCounters, &CSettingBooks::ShowCounters>(6),
            ShownRecord<&QuirelA1Codec::DecodeAlarms, &Page::ShowAlarms>(7),
            ShownRecord<&QuirelA1Codec::DecodeDates, &CSettingBooks::ShowDates>(8),
            TestDoneRoute(),
            ShownRecord<&QuirelA1Codec::DecodeServiceStatus, &Page::ShowServiceStatus>(100),
            ShownRecords<&QuirelA1Codec::DecodeMemory, &Page::ShowMemory>(101, 104),
        },
        {
            {Page::Book::LampMemory, "DLG_LAMP_PAGE", 2015, true, Page::NewSettingPage<CLampPage>},
            {Page::Book::LampMemory, "DLG_MEMORY_PAGE", 2016, true, Page::NewSettingPage<CMemoryPage>},
            {Page::Book::Options, "DLG_AUX_PAGE", 2014, false, Page::NewSettingPage<CAuxPage>},
            {Page::Book::Options, "DLG_OPTIONS_PAGE", 2012, false, Page::NewSettingPage<COptionsPage>},
            {Page::Book::Options, "DLG_INFOS_PAGE", 2013, false, Page::NewSettingPage<CInfosPage>},
        },
        {
            {"IDC_MAIN_LIGHT", "IDC_SPIN_MAIN", nullptr, 0, Page::NewMainBar<CVeskMainCtl>, 2026, "", 0,
             QuirelA1Codec::SpinDownLimit(QuirelA1Codec::kMainLight)},
            {"IDC_AUX_LIGHT1", "IDC_SPIN_AUX1", "IDC_AUX_CHECK1", 1, Page::NewAuxBar<CVeskAuxCtl>, 2015, " 1", 0,
             QuirelA1Codec::SpinDownLimit(QuirelA1Codec::kAuxLight1)},
            {"IDC_AUX_LIGHT2", "IDC_SPIN_AUX2", "IDC_AUX_CHECK2", 2, Page::NewAuxBar<CVeskAuxCtl>, 2015, " 2", 0,
             QuirelA1Codec::SpinDownLimit(QuirelA1Codec::kAuxLight2)},
            // Outlet 3 shares the supply with the modelling lamp.
            {"IDC_AUX_LIGHT3", "IDC_SPIN_AUX3", "IDC_AUX_CHECK3", 3, Page::NewAuxBar<CVeskAuxCtl>, 2015, " 3", 2073,
             QuirelA1Codec::SpinDownLimit(QuirelA1Codec::kAuxLight3)},
        },
        CUnitControls::ModellingLightRadios(),
        "IDC_LM_NONE",
        CUnitControls::TriggerBoxes(true),
        CUnitControls::LampTextRows(true),
        {},
        {{CommandCode::kStepT01, 0}},
        QuirelA1Codec::kAlarmTitleOrder,
        true,
    };
    return traits;
}

// PageTraits() is evaluated before the base is constructed; the base only receives references to
// the static tables.
CQuirelA1DevicePropertyPage::CQuirelA1DevicePropertyPage(CFlashDevice* unit)
    : CGeneratorPage(unit, PageTraits(), kGenerator)
{
}

// ---- Records ----

void CQuirelA1DevicePropertyPage::DecodeAuxFunctions(const RecordView& record)
{
    // An undecodable record returns early and leaves the flags, the status texts and the pending
    // steps as they were.
    const std::optional<QuirelA1Codec::AuxFunctions> functions = QuirelA1Codec::DecodeAuxFunctions(record);
    if (!functions)
        return;
    // The setters used here belong to CAuxPage. When the aux page is missing or of another class,
    // they are skipped, but the flags, the status texts and the end of the steps still run.
    if (auto* aux = dynamic_cast<CAuxPage*>(SettingBooks().GetAuxPage())) {
        aux->SetSequence(functions->sequence, false);
        aux->SetDelay(functions->delay, true);
        aux->SetPreset(functions->preset, false);
        aux->SetAlternate(functions->alternate, false);
        // A suggested T0.1 value goes to the alternate slot, so the page's own value stays.
        if (functions->t01Suggested)
            aux->SetT01ValueAlt(static_cast<uint16_t>(functions->t01Value));
        else
            aux->SetT01Value(static_cast<uint16_t>(functions->t01Value));
        aux->SetT01(functions->t01Mode);
        // The interval setter holds the interval above the shortest one.
        aux->SetMinInterval(static_cast<uint16_t>(functions->minInterval));
        // A suggested interval goes to the alternate slot; otherwise the interval is set against
        // the minimum set just before.
        if (functions->intervalSuggested)
            aux->SetIntervalAlt(static_cast<uint16_t>(functions->interval));
        else
            aux->SetInterval(functions->interval, true);
        const auto& times = functions->presetTimes;
        aux->SetPresetTimes(static_cast<uint16_t>(times[0]), static_cast<uint16_t>(times[1]),
                            static_cast<uint16_t>(times[2]));
        aux->SetT01MaxPreset(static_cast<uint16_t>(functions->t01MaxPreset));
    }
    // The flags must be stored before UpdateAuxStatusTexts, which reads them back through
    // GetAuxFlags.
    SetAuxFlags(functions->flags);
    UpdateAuxStatusTexts();
    EndSteps();
}

void CQuirelA1DevicePropertyPage::DecodeSelections(const RecordView& record)
{
    // Shows the selections only when the record decodes, limited to kLampsUsed lamp roles.
    if (const std::optional<Selections> selections = QuirelA1Codec::DecodeSelections(record))
        SettingBooks().ShowSelections(*selections, QuirelA1Codec::kLampsUsed);
}

void CQuirelA1DevicePropertyPage::DecodeOptions(const RecordView& record)
{
    const std::optional<QuirelA1Codec::Options> options = QuirelA1Codec::DecodeOptions(record);
    if (!options)
        return;
    // The flash boxes are updated even when the options page or aux page is absent.
    UnitControls().ShowFlashBoxes(*options);
    if (COptionsPageBase* page = SettingBooks().GetOptionsPage()) {
        page->SetBuzzer(options->buzzer);
        page->SetSlow(options->recycling);
        page->SetReduced(options->reduced);
    }
    // The store bit goes to the aux page rather than the options page.
    if (CAuxPageBase* aux = SettingBooks().GetAuxPage())
        aux->SetStore(options->store);
    if (COptionsPageBase* page = SettingBooks().GetOptionsPage()) {
        // The options page hands the scale on to SetPowerDisplay.
        page->SetPowerDisplay(options->powerDisplay);
        page->SetIrAddress(options->irAddress);
    }
}

// ---- Status panel and spin ----

void CQuirelA1DevicePropertyPage::UpdateAuxStatusTexts()
{
    // Without an aux page, the rows are built from AuxValues' defaults and the current flags.
    QuirelA1Codec::AuxValues values;
    if (const CAuxPageBase* aux = SettingBooks().GetAuxPage()) {
        values.preset = aux->GetPreset();
        values.t01Value = aux->GetT01Value();
        values.t01ValueSuggested = aux->GetT01ValueAlt();
        values.t01Mode = aux->GetT01Mode();
        values.interval = aux->GetInterval();
        values.intervalSuggested = aux->GetIntervalAlt();
        values.sequence = aux->GetSequence();
        values.delay = aux->GetDelay();
        values.alternate = aux->GetAlternate();
        values.t01MaxPreset = aux->GetT01MaxPreset();
    }
    StatusPanel().ShowRows(QuirelA1Codec::BuildStatusRows(values, GetAuxFlags()));
}

SpinStepper::Landing CQuirelA1DevicePropertyPage::SpinLanding() const
{
    // The third-stop scale: a click lands on its next point.
    const int kThirdStopDisplay = 4;
    // Any other display mode yields no landing function.
    return GetPowerDisplay() == kThirdStopDisplay ? &QuirelA1Codec::ThirdStopStep : nullptr;
}

// ---- Commands ----

std::optional<CommandBytes> CQuirelA1DevicePropertyPage::BuildCommand(const Command& command)
{
    // The state is gathered anew for each command. The options page's boxes are read only when
    // that page exists; otherwise CommandState's own defaults stand.
    QuirelA1Codec::CommandState state;
    state.auxOn = LightBars().AuxOn();
    state.selections = SettingBooks().GatherSelections();
    if (const COptionsPageBase* options = SettingBooks().GetOptionsPage()) {
        state.buzzer = options->IsBuzzerChecked();
        state.slow = options->IsSlowChecked();
        state.reduced = options->IsReducedChecked();
    }
    // No family row is passed: the Quirel codec takes only the command and the state.
    return QuirelA1Codec::BuildCommand(command, state);
}
