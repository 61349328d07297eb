/*
 * Sets up a generic family device property page for a ZaritE unit and turns incoming records into
 * updates on its controls and setting pages. A static traits table names the dialog resources,
 * setting pages, light bars and command steps. Records() maps record numbers to decoders, and the
 * constructor hands both trait tables to CGeneratorPage. Each decoder parses a record through
 * ZaritECodec or ZaritCodec, stops when parsing yields nothing, and then pushes values to
 * whichever setting pages exist. BuildCommand works the other way, gathering light-bar and page
 * state into a codec command state.
 */
#include "units/zarite/ZaritEDevicePropertyPage.h"

#include "app/FlashDevice.h"
#include "controls/VeskAuxCtlZaritE.h"
#include "controls/VeskMainCtlZaritE.h"
#include "pages/CommandCodes.h"
#include "pages/aux/AuxPageZaritE.h"
#include "pages/infos/InfosPageZaritE.h"
#include "pages/lamp/LampPageZaritE.h"
#include "pages/options/OptionsPageZaritE.h"
#include "units/EnergyText.h"
#include "units/core/ZaritECodec.h"

namespace {

using Page = CFamilyDevicePage;
using Self = CZaritEDevicePropertyPage;

// The lamp notebook's page is none of the unit's business here.
const int kLampNotebookUntouched = -1;

// The four setting pages and three light bars are built from the factory templates listed here.
// Both aux bars share one factory and differ only in their control names, an index and the label
// suffix.
const Page::Traits kTraits = {
    "DLG_DEVICE_PAGE_ZARITE",
    Self::Records(),
    {
        {Page::Book::LampMemory, "DLG_LAMP_PAGE_ZARITE", 2015, true, Page::NewSettingPage<CLampPageZaritE>},
        {Page::Book::Options, "DLG_AUX_PAGE_ZARITE", 2014, false, Page::NewSettingPage<CAuxPageZaritE>},
        {Page::Book::Options, "DLG_OPTIONS_PAGE_ZARITE", 2012, false, Page::NewSettingPage<COptionsPageZaritE>},
        // The Zarit's information panel.
        {Page::Book::Options, "DLG_INFOS_PAGE_ZARIT", 2013, false, Page::NewSettingPage<CInfosPageZaritE>},
    },
    {
        {"IDC_MAIN_LIGHT", "IDC_SPIN_MAIN", nullptr, 0, Page::NewMainBar<CVeskMainCtlZaritE>, 2026, "", 0,
         ZaritECodec::kSpinDownLimit},
        {"IDC_AUX_LIGHT1", "IDC_SPIN_AUX1", "IDC_AUX_CHECK1", 1, Page::NewAuxBar<CVeskAuxCtlZaritE>, 2015, " 1", 0,
         ZaritECodec::kSpinDownLimit},
        {"IDC_AUX_LIGHT2", "IDC_SPIN_AUX2", "IDC_AUX_CHECK2", 2, Page::NewAuxBar<CVeskAuxCtlZaritE>, 2015, " 2", 0,
         ZaritECodec::kSpinDownLimit},
    },
    CUnitControls::ModellingLightRadios(),
    "IDC_LM_NONE",
    CUnitControls::TriggerBoxes(false),
    CUnitControls::LampTextRows(false),
    {},
    {{CommandCode::kStepT01, 0}, {CommandCode::kStepColour, 1}},
    ZaritECodec::kAlarmTitleOrder,
    false,
    PowerFace::OnBlue,
};

const CGeneratorPage::GeneratorTraits kGenerator = {
    false,
    false,
    false,
};

}  // namespace

std::vector<CFamilyDevicePage::RecordRoute> CZaritEDevicePropertyPage::Records()
{
    // Records 2, 3 and 5 go to member decoders because they touch several pages. Records 4, 6, 7,
    // 8, 10 and 100 pair a codec decode function with a display method. The status and test-done
    // routes come from the base page.
    return {
        StatusRoute(),
        {2, 2, DecoderOf(&Self::DecodeAuxFunctions)},
        {3, 3, DecoderOf(&Self::DecodeSelections)},
        ShownRecord<&ZaritECodec::DecodeUnitInfo, &Page::ShowUnitInfo>(4),
        {5, 5, DecoderOf(&Self::DecodeOptions)},
        ShownRecord<&ZaritECodec::DecodeCounters, &CSettingBooks::ShowCounters>(6),
        ShownRecord<&ZaritECodec::DecodeAlarms, &Page::ShowAlarms>(7),
        ShownRecord<&ZaritECodec::DecodeDates, &CSettingBooks::ShowDates>(8),
        ShownRecord<&ZaritECodec::DecodeOwner, &CSettingBooks::ShowOwner>(10),
        TestDoneRoute(),
        ShownRecord<&ZaritECodec::DecodeServiceStatus, &Page::ShowServiceStatus>(100),
    };
}

CZaritEDevicePropertyPage::CZaritEDevicePropertyPage(CFlashDevice* unit) : CGeneratorPage(unit, kTraits, kGenerator) {}

CAuxPageZaritE* CZaritEDevicePropertyPage::ZaritEAuxPage() const
{
    // The cast assumes the aux page is the CAuxPageZaritE registered in the traits. A null page
    // stays null, so callers must check it.
    return static_cast<CAuxPageZaritE*>(SettingBooks().GetAuxPage());
}

wxString CZaritEDevicePropertyPage::GetBarText(int16_t value, bool available, bool on, bool inhibited, int16_t channel)
{
    // The bool inhibit flag is passed to the formatter as 1 or 0, together with the page's
    // language offset.
    return FormatEnergyTextZaritE(value, available, on, inhibited ? 1 : 0, channel, GetLanguageOffset());
}

// ---- Records ----

void CZaritEDevicePropertyPage::DecodeAuxFunctions(const RecordView& record)
{
    const std::optional<ZaritECodec::AuxFunctions> functions = ZaritECodec::DecodeAuxFunctions(record);
    if (!functions)
        return;
    // Without an aux page, only the inhibit state, the flags and the status texts are updated. The
    // T0.1 value is written only when the record carries one, so an earlier value is kept
    // otherwise.
    if (CAuxPageZaritE* aux = ZaritEAuxPage()) {
        aux->SetSequence(functions->sequence, false);
        if (functions->t01Value)
            aux->SetT01Value(static_cast<uint16_t>(*functions->t01Value));
        aux->SetT01(functions->t01Mode);
    }
    SetLightsInhibited(functions->lightsInhibited);
    SetAuxFlags(functions->flags);
    // The flags must be stored before this call, since the status rows read them back through
    // GetAuxFlags.
    UpdateAuxStatusTexts();
    EndSteps();
}

void CZaritEDevicePropertyPage::DecodeSelections(const RecordView& record)
{
    const std::optional<Selections> selections = ZaritCodec::DecodeSelections(record, ZaritCodec::kZaritE);
    if (!selections)
        return;
    // The -1 keeps the lamp notebook on its current page, and only the options notebook follows
    // the record.
    SettingBooks().SelectNotebookPages(kLampNotebookUntouched, selections->optionsPage);
    if (CAuxPageBase* aux = SettingBooks().GetAuxPage())
        aux->SelectFieldByIndex(static_cast<int16_t>(selections->auxField));
    if (CLampPageBase* lamp = SettingBooks().GetLampPage()) {
        // Only the first two lamp selections are used.
        lamp->SetLamp1(selections->lamps[0]);
        lamp->SetLamp2(selections->lamps[1]);
    }
}

void CZaritEDevicePropertyPage::DecodeOptions(const RecordView& record)
{
    const std::optional<ZaritECodec::Options> options = ZaritECodec::DecodeOptions(record);
    if (!options)
        return;
    // The flash boxes take the whole options record, even when no options page exists.
    UnitControls().ShowFlashBoxes(*options);
    auto* page = static_cast<COptionsPageZaritE*>(SettingBooks().GetOptionsPage());
    if (page)
        page->SetSlow(options->recycling);
    if (page)
        page->SetBuzzerVolume(options->buzzerVolume);
}

// ---- Status panel and commands ----

void CZaritEDevicePropertyPage::UpdateAuxStatusTexts()
{
    // When there is no aux page, the delay, preset and sequence are each built as 0.
    const CAuxPageZaritE* aux = ZaritEAuxPage();
    // The aux page keeps the T0.1 mode and value in its delay and preset
    // slots.
    const StatusRows rows =
        ZaritECodec::BuildStatusRows(aux ? aux->GetDelay() : 0, aux ? static_cast<uint16_t>(aux->GetPreset()) : 0,
                                     aux ? aux->GetSequence() : 0, GetAuxFlags());
    // Only the first two rows are the unit's; the interval and delay rows
    // keep the layout's texts.
    CStatusPanel& panel = StatusPanel();
    // Row 0 fills the flash entry and row 1 the sequence entry, and each red text is indexed the
    // same way.
    panel.SetFlashText(Language().Text(rows.rows[0].value));
    panel.SetFlashLabel(Language().Text(rows.rows[0].label));
    panel.SetSequenceText(Language().Text(rows.rows[1].value));
    panel.SetSequenceLabel(Language().Text(rows.rows[1].label));
    panel.SetFlashRedText(Language().Text(rows.red[0]));
    panel.SetSequenceRedText(Language().Text(rows.red[1]));
    // The panel is refreshed last, after all its texts are set.
    panel.Update(rows.panel);
}

std::optional<CommandBytes> CZaritEDevicePropertyPage::BuildCommand(const Command& command)
{
    // When there is no options page, slow and buzzerVolume keep the defaults of CommandState.
    ZaritECodec::CommandState state;
    state.auxOn = LightBars().AuxOn();
    state.selections = SettingBooks().GatherSelections();
    if (const auto* options = static_cast<const COptionsPageZaritE*>(SettingBooks().GetOptionsPage())) {
        state.slow = options->IsSlowChecked();
        state.buzzerVolume = options->IsBuzzerVolumeChecked();
    }
    // ZaritCodec builds the bytes for the ZaritE variant, so an empty result means no command is
    // sent.
    return ZaritCodec::BuildCommand(ZaritCodec::kZaritE, command, state);
}
