/*
 * Device page of a power-pack family. Records() lists the record numbers the page decodes; the
 * rest are ignored. Each decoder reads its record with PowerPackCodec according to the family row
 * m_family, does nothing when decoding fails, and sets the light bars, unit controls, setting
 * books and status panel. m_auxOutlets shows the aux outlets from the status record and restores
 * them when a test is done.
 */
#include "units/PowerPackPage.h"

#include "app/FlashDevice.h"
#include "controls/MainLightBar.h"
#include "controls/VeskAuxCtlRibex.h"
#include "pages/aux/AuxPageBase.h"
#include "pages/infos/InfosPageBase.h"
#include "pages/lamp/LampPageBase.h"
#include "pages/options/OptionsPageBase.h"
#include "units/core/ModellingLight.h"
#include "units/core/RecordView.h"

namespace {

// The "IDC_LM_OVER" text the decoders set: "set to prop" 5.
const int kLmOverLevel = 7;

}  // namespace

// The base keeps a reference to traits, and m_auxOutlets is built from its bars, so traits must
// outlive the page.
CPowerPackPage::CPowerPackPage(CFlashDevice* unit, const Traits& traits, const PowerPackCodec::Family& family)
    : CFamilyDevicePage(unit, traits), m_family(family), m_auxOutlets(*this, traits.bars)
{
}

std::vector<CFamilyDevicePage::RecordRoute> CPowerPackPage::Records()
{
    // The ShownRecord rows decode and show in one step and show nothing for a record too short for
    // its fields. Records 101 to 104 share one decoder, one per memory.
    return {
        {1, 1, DecoderOf(&CPowerPackPage::OnStatusRecord)},
        {2, 2, DecoderOf(&CPowerPackPage::OnAuxFunctionsRecord)},
        {3, 3, DecoderOf(&CPowerPackPage::OnSelectionsRecord)},
        {4, 4, DecoderOf(&CPowerPackPage::OnUnitInfoRecord)},
        {5, 5, DecoderOf(&CPowerPackPage::OnOptionsRecord)},
        ShownRecord<&PowerPackRecords::DecodeCounters, &CSettingBooks::ShowCounters>(6),
        ShownRecord<&PowerPackRecords::DecodeAlarms, &CFamilyDevicePage::ShowAlarms>(7),
        ShownRecord<&PowerPackRecords::DecodeDates, &CSettingBooks::ShowDates>(8),
        {98, 98, DecoderOf(&CPowerPackPage::OnTestDoneRecord)},
        ShownRecord<&PowerPackRecords::DecodeServiceStatus, &CFamilyDevicePage::ShowServiceStatus>(100),
        {101, 104, DecoderOf(&CPowerPackPage::OnMemoryRecord)},
    };
}

// ---- The records whose fields differ ----

void CPowerPackPage::OnUnitInfoRecord(const RecordView& record)
{
    DecodeUnitInfo(record);
}

void CPowerPackPage::OnOptionsRecord(const RecordView& record)
{
    DecodeOptions(record);
}

void CPowerPackPage::ShowOptions(const PowerPackCodec::Options& options)
{
    // The options page is optional; without it only the flash boxes are set.
    UnitControls().ShowFlashBoxes(options);
    if (COptionsPageBase* page = SettingBooks().GetOptionsPage()) {
        page->SetBuzzer(options.buzzer);
        page->SetReduced(options.reduced);
    }
}

// ---- The records both families send alike ----

void CPowerPackPage::OnStatusRecord(const RecordView& record)
{
    // Whether the status record holds a third outlet follows from the family row, so decoding
    // takes m_family.
    const std::optional<PowerPackCodec::Status> status = PowerPackCodec::DecodeStatus(record, m_family);
    if (!status)
        return;
    if (CMainLightBar* main = LightBars().Main())
        main->SetValue(static_cast<int16_t>(status->mainValue), status->mainShown);
    UnitControls().SetPowerState(status->power);
    m_auxOutlets.Show(status->aux);
    if (m_family.HasThirdOutlet()) {
        // The second bar also stands for the third outlet.
        if (auto* bar = LightBars().As<CVeskAuxCtlRibex>(2))
            bar->SetState2(status->outlet3On, status->outlet3Available);
        if (CLampPageBase* lamp = SettingBooks().GetLampPage())
            lamp->SetLampChoice(3, status->outlet3Available);
    }
    UnitControls().SetModellingLightMode(status->modellingLightMode);
    // The lights are inhibited only while an aux page exists and its preset is not 0; without an
    // aux page they are freed.
    SetLightsInhibited(SettingBooks().GetAuxPage() && SettingBooks().GetAuxPage()->GetPreset() != 0);
    UnitControls().ShowLmOver(false);
    UnitControls().SetLmOverText(ModellingLight::OverText(kLmOverLevel));
}

// The sequence from the unit and the energy-range box where the family has
// one, then the status rows; a step's answer ends the busy state.
void CPowerPackPage::OnAuxFunctionsRecord(const RecordView& record)
{
    const std::optional<PowerPackCodec::AuxFunctions> decoded = PowerPackCodec::DecodeAuxFunctions(record, m_family);
    if (!decoded)
        return;
    const PowerPackCodec::AuxFunctions functions = *decoded;
    if (CAuxPageBase* aux = SettingBooks().GetAuxPage())
        aux->SetSequence(functions.sequence, false);
    // The box is only touched for families with an energy range. Otherwise its state is left as it
    // was.
    if (m_family.energyRange)
        UnitControls().SetBox("IDC_ENERGIEBEREICH", functions.energyRange);
    // The status rows are rebuilt first, and EndSteps then clears the step marks and ends the busy
    // state.
    UpdateAuxStatusTexts();
    EndSteps();
}

void CPowerPackPage::OnSelectionsRecord(const RecordView& record)
{
    const std::optional<Selections> selections = PowerPackCodec::DecodeSelections(record, m_family);
    if (!selections)
        return;
    // lampsUsed tells ShowSelections how many lamps the family has.
    SettingBooks().ShowSelections(*selections, m_family.lampsUsed);
}

void CPowerPackPage::OnTestDoneRecord(const RecordView&)
{
    // Record 98 only restores the aux outlets; its fields are not read.
    m_auxOutlets.Restore();
}

void CPowerPackPage::OnMemoryRecord(const RecordView& record)
{
    // The family's row says whether the distribution leads the entries.
    if (const std::optional<PowerPackRecords::Memory> memory = PowerPackCodec::DecodeMemory(record, m_family))
        ShowMemory(*memory);
}

// ---- Status rows and commands ----

void CPowerPackPage::UpdateAuxStatusTexts()
{
    StatusPanel().ShowRows(BuildStatusRows());
}

int CPowerPackPage::AuxPageSequence() const
{
    // Without an aux page the sequence counts as 0.
    return SettingBooks().GetAuxPage() ? SettingBooks().GetAuxPage()->GetSequence() : 0;
}

std::array<bool, 2> CPowerPackPage::AuxOn() const
{
    // Only outlets 1 and 2, unlike CLightBars::AuxOn, which also gives outlet 3.
    return {LightBars().IsAuxOn(1), LightBars().IsAuxOn(2)};
}
