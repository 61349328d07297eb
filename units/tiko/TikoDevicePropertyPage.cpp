/*
 * Builds the device page for Tiko units from one static traits table that routes records 1 to 8,
 * 98, 100 and 101 to 104 to decoders, adds the aux, options and infos setting pages, and describes
 * one light bar, the modelling-light radios, the energy-range box and the control texts. Each
 * decoder turns a record into a TikoCodec value and pushes it into the bar, the setting pages and
 * the unit controls. BuildCommand gathers the current control state back into a
 * TikoCodec::CommandState for each outgoing command. m_modelCode starts as the unit's version and
 * record 4 replaces it; it feeds the modelling-light limit, counter decoding and commands.
 * InitControls runs after the base has built the controls, because it finds them by name and notes
 * which memory-group windows start hidden so that SetFullView keeps them hidden.
 */
#include "units/tiko/TikoDevicePropertyPage.h"

#include <algorithm>
#include <cstring>

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/xrc/xmlres.h>

#include "app/CtrlHelpers.h"
#include "app/FlashDevice.h"
#include "controls/VeskAuxCtlTiko.h"
#include "pages/CommandCodes.h"
#include "pages/aux/AuxPageTiko.h"
#include "pages/infos/InfosPageTiko.h"
#include "pages/memory/MemoryControls.h"
#include "pages/options/OptionsPageTiko.h"
#include "units/EnergyText.h"
#include "units/LedState.h"
#include "units/core/RecordView.h"
#include "units/core/TikoCodec.h"

namespace {

// Memories 5 to 8 of the unit, numbered 1 to 4 on the page.
const MemoryRadioGroup kMemoryRadios = {
    "IDC_ME_MEMORY_UNSET",
    {"IDC_ME_MEMORY5", "IDC_ME_MEMORY6", "IDC_ME_MEMORY7", "IDC_ME_MEMORY8"},
};
// Static boxes whose whole groups SetFullView shows or hides; KeepHiddenMemoryControls scans the
// same two groups.
const char* const kMemoryGroups[] = {"IDC_ME_FR_INFO", "IDC_ME_FR_MEMORY"};

// XRC name of the lamp-function combo box, which FillLampFunctions fills and GetLamp4 reads back.
const char* const kLampFunctions = "IDC_LA_LAMP4";
// One name shared by the trigger box, the text rows, the full-view list and the model table, and
// compared by OnBoxSet.
const char* const kEnergyRange = "IDC_ENERGIEBEREICH";
// Text ids kFirstLampText to kFirstLampText + 20 fill the combo in order, so entry n shows text
// kFirstLampText + n.
const int kFirstLampText = 2126;
const int kLampFunctionCount = 21;

// A bar of the spin button that the aux page may narrow.
const int kAuxSpinWidth = 16;

// The modes start at full light; the highest level comes last and is
// "prop " alone on these units.
const CFamilyDevicePage::TopRadio kTopRadio = {"IDC_LM_PROPMAX", 7, 2065};

// The controls of what a model may lack, by the column of its row.
struct ModelControl {
    // Control name as found in the page's resources.
    const char* name;
    // Pointer to the bool column of TikoCodec::ModelRow that says whether the model has this
    // control; when it is false, UnitHasControl reports the control as absent.
    bool TikoCodec::ModelRow::*has;
};
// clang-format off
const ModelControl kModelControls[] = {
    {"IDC_FL_IR", &TikoCodec::ModelRow::infrared},
    {kEnergyRange, &TikoCodec::ModelRow::energyRange},
};
// clang-format on

wxComboBox* LampFunctions(const wxWindow* page)
{
    // Null when the resource has no such combo; every caller checks for it.
    return FindCtrl<wxComboBox>(page, kLampFunctions);
}

// Depth-first search of a sizer tree for the wxStaticBoxSizer that owns the given box; returns
// null when no sizer in the tree matches.
wxStaticBoxSizer* FindBoxSizer(wxSizer* sizer, const wxStaticBox* box)
{
    // wxDynamicCast yields null for a sizer of another class, so plain sizers fall through to the
    // scan of their children.
    if (auto* boxed = wxDynamicCast(sizer, wxStaticBoxSizer); boxed && boxed->GetStaticBox() == box)
        return boxed;
    // Only nested sizers are searched; window and spacer items cannot hold a box sizer.
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxSizer* nested = item->GetSizer()) {
            if (wxStaticBoxSizer* found = FindBoxSizer(nested, box))
                return found;
        }
    }
    return nullptr;
}

// The static box's group: the sizer of the box, found in the sizer of the
// first window from the box up that has one.
wxStaticBoxSizer* GroupOf(wxWindow* page, const char* name)
{
    // The box is null when the name is not found; the loop then never runs and null is returned.
    auto* box = FindCtrl<wxStaticBox>(page, name);
    // Starts at the box itself and climbs parents. The first window that has any sizer ends the
    // search, even when its tree lacks the box's sizer, and higher parents are not tried.
    for (wxWindow* window = box; window; window = window->GetParent()) {
        if (wxSizer* sizer = window->GetSizer())
            return FindBoxSizer(sizer, box);
    }
    return nullptr;
}

// Calls visit on each window item of the sizer tree in order, descending into nested sizers;
// spacers are skipped and children of a visited window are not walked.
template <class Visit>
void ForEachWindow(wxSizer* sizer, const Visit& visit)
{
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow())
            visit(window);
        else if (wxSizer* nested = item->GetSizer())
            ForEachWindow(nested, visit);
    }
}

}  // namespace

// Function-local static, so the table is built once on first call and outlives every page that
// uses it.
const CFamilyDevicePage::Traits& CTikoDevicePropertyPage::TikoTraits()
{
    // Records 1 to 6 and 98 go to members of this class. Records 7, 8 and 100 decode in TikoCodec
    // and show through a page or book method. Each of 101 to 104 goes to ShowMemory. The single
    // bar ties outlet 1 to IDC_AUX_LIGHT1 and its spin.
    static const Traits traits = {
        "DLG_DEVICE_TROVALEX_PAGE",
        {
            {1, 1, DecoderOf(&CTikoDevicePropertyPage::DecodeStatus)},
            {2, 2, DecoderOf(&CTikoDevicePropertyPage::DecodeAuxFunctions)},
            {3, 3, DecoderOf(&CTikoDevicePropertyPage::DecodeSelections)},
            {4, 4, DecoderOf(&CTikoDevicePropertyPage::DecodeUnitInfo)},
            {5, 5, DecoderOf(&CTikoDevicePropertyPage::DecodeOptions)},
            {6, 6, DecoderOf(&CTikoDevicePropertyPage::DecodeCounters)},
            ShownRecord<&TikoCodec::DecodeAlarms, &CTikoDevicePropertyPage::ShowAlarms>(7),
            ShownRecord<&TikoCodec::DecodeDates, &CSettingBooks::ShowDates>(8),
            {98, 98, DecoderOf(&CTikoDevicePropertyPage::OnTestDone)},
            ShownRecord<&TikoCodec::DecodeServiceStatus, &CTikoDevicePropertyPage::ShowServiceStatus>(100),
            ShownRecords<&TikoCodec::DecodeMemory, &CTikoDevicePropertyPage::ShowMemory>(101, 104),
        },
        {
            {Book::Options, "DLG_AUX_PAGES_TIKO", 2014, false, NewSettingPage<CAuxPageTiko>},
            {Book::Options, "DLG_OPTIONS_PAGE", 2012, false, NewSettingPage<COptionsPageTiko>},
            {Book::Options, "DLG_INFOS_PAGE", 2013, false, NewSettingPage<CInfosPageTiko>},
        },
        {
            {"IDC_AUX_LIGHT1", "IDC_SPIN_AUX1", nullptr, 1, NewMainBar<CVeskAuxCtlTiko>, 2026, "", 0,
             TikoCodec::kSpinDownLimit},
        },
        CUnitControls::ModellingLightRadios(kTopRadio),
        "IDC_LM_NONE",
        CUnitControls::TriggerBoxes(true, {{kEnergyRange, CommandCode::kEnergyRange, 1, 0}}),
        CUnitControls::LampTextRows(true,
                                    {
                                        {"IDC_ME_FR_MEMORY", 2016, ""},
                                        {"IDC_ME_FR_INFO", 2092, ""},
                                        {"IDC_ME_MEMORY5", 2016, " 1"},
                                        {"IDC_ME_MEMORY6", 2016, " 2"},
                                        {"IDC_ME_MEMORY7", 2016, " 3"},
                                        {"IDC_ME_MEMORY8", 2016, " 4"},
                                        {"IDC_ME_REC2", 2093, ""},
                                        {"IDC_ME_STORE2", 2094, ""},
                                        {"IDC_ME_LINE1L_LA", 2026, ""},
                                        {kEnergyRange, 2200, ""},
                                    },
                                    kTopRadio),
        {kLampFunctions, kEnergyRange},
        {},
        TikoCodec::kAlarmTitleOrder,
        false,
        PowerFace::On,
        &kMemoryRadios,
    };
    return traits;
}

// m_modelCode starts from the unit's version and holds until record 4 supplies the model code. The
// handlers are bound by XRC id and react only to controls with those ids.
CTikoDevicePropertyPage::CTikoDevicePropertyPage(CFlashDevice* unit)
    : CFamilyDevicePage(unit, TikoTraits()), m_modelCode(unit->GetVersion())
{
    Bind(wxEVT_COMBOBOX, &CTikoDevicePropertyPage::OnLamp4Selected, this, XRCID(kLampFunctions));
    // One handler serves all four memory radios and tells them apart by event id.
    for (const char* radio : kMemoryRadios.memories)
        Bind(wxEVT_RADIOBUTTON, &CTikoDevicePropertyPage::OnMemorySelected, this, XRCID(radio));
    Bind(wxEVT_BUTTON, &CTikoDevicePropertyPage::OnRecallMemory, this, XRCID("IDC_ME_REC2"));
    Bind(wxEVT_BUTTON, &CTikoDevicePropertyPage::OnStoreMemory, this, XRCID("IDC_ME_STORE2"));
}

// ---- Building the page ----

bool CTikoDevicePropertyPage::InitControls()
{
    // The base builds the controls and setting pages first; everything below finds them by name.
    CFamilyDevicePage::InitControls();
    // Narrows the aux page's spin to kAuxSpinWidth pixels and keeps its height. Both the minimum
    // size and the current size are set, so the sizer does not widen it back.
    if (CAuxPageTiko* aux = GetOptionsOrTikoAuxPage()) {
        if (wxWindow* spin = aux->FindWindow(XRCID("IDC_AU_SPIN"))) {
            spin->SetMinSize(wxSize(kAuxSpinWidth, spin->GetMinSize().y));
            spin->SetSize(wxSize(kAuxSpinWidth, spin->GetSize().y));
        }
    }
    FillLampFunctions();
    // Must run before any SetFullView call, while the resource's initial visibility is intact, so
    // windows hidden by the layout stay hidden later.
    KeepHiddenMemoryControls();
    // The bar starts with the box's lower limit.
    OnBoxSet(kEnergyRange, IsEnergyRangeChecked());
    // Always reports success; a missing control above only skips its step.
    return true;
}

void CTikoDevicePropertyPage::FillLampFunctions()
{
    auto* lamps = LampFunctions(this);
    if (!lamps)
        return;
    // Clearing first keeps a repeated call from adding the 21 entries a second time.
    lamps->Clear();
    for (int entry = 0; entry < kLampFunctionCount; ++entry)
        lamps->Append(Language().Text(kFirstLampText + entry));
}

// Records each window of the two memory groups that is hidden at this moment; ShowMemoryGroup
// consults this list on every view change.
void CTikoDevicePropertyPage::KeepHiddenMemoryControls()
{
    for (const char* box : kMemoryGroups) {
        if (wxStaticBoxSizer* group = GroupOf(this, box)) {
            ForEachWindow(group, [this](wxWindow* window) {
                if (!window->IsShown())
                    m_keptHidden.push_back(window);
            });
        }
    }
}

void CTikoDevicePropertyPage::SetFullView(bool full)
{
    // Both memory groups are toggled before the base applies the rest of the full view.
    for (const char* box : kMemoryGroups)
        ShowMemoryGroup(box, full);
    CFamilyDevicePage::SetFullView(full);
}

// Shows or hides the static box, then every window in its sizer. A window in m_keptHidden gets
// show && !kept, which is false, so it stays hidden even in the full view. If the group's sizer is
// not found, only the box changes.
void CTikoDevicePropertyPage::ShowMemoryGroup(const char* box, bool show)
{
    ShowCtrl(this, XRCID(box), show);
    wxStaticBoxSizer* group = GroupOf(this, box);
    if (!group)
        return;
    ForEachWindow(group, [this, show](wxWindow* window) {
        const bool kept = std::find(m_keptHidden.begin(), m_keptHidden.end(), window) != m_keptHidden.end();
        ShowWindow(window, show && !kept);
    });
}

bool CTikoDevicePropertyPage::UnitHasControl(const char* name) const
{
    // Reads the unit's current version, not m_modelCode. The result is false only when name
    // matches an entry of kModelControls whose column is false for this model; names absent from
    // the table always count as present. Example: with energyRange false and infrared true,
    // kEnergyRange gives false and IDC_FL_IR gives true.
    const TikoCodec::ModelRow& model = TikoCodec::ModelOf(GetDevice()->GetVersion());
    return std::none_of(std::begin(kModelControls), std::end(kModelControls), [&](const ModelControl& control) {
        return !(model.*control.has) && std::strcmp(name, control.name) == 0;
    });
}

// ---- Host and bar ----

void CTikoDevicePropertyPage::OnBoxSet(const char* name, bool checked)
{
    // Only the energy-range box matters; other names and a missing bar are ignored.
    CVeskAuxCtlTiko* bar = GetAuxCtl(1);
    if (bar && std::strcmp(name, kEnergyRange) == 0)
        bar->SetEnergyRange(checked);
}

int CTikoDevicePropertyPage::GetSelectedMemory()
{
    return GetSelectedMemoryOf(this, kMemoryRadios);
}

void CTikoDevicePropertyPage::SelectMemory(int index)
{
    SelectMemoryOn(this, kMemoryRadios, index);
}

// entry indexes the list filled by FillLampFunctions; nothing is sent to the unit.
void CTikoDevicePropertyPage::SetLamp4(int entry)
{
    if (auto* lamps = LampFunctions(this))
        lamps->SetSelection(entry);
}

// GetSelection gives wxNOT_FOUND (-1) when nothing is selected, and std::max maps it to 0; a
// missing combo also gives 0.
int CTikoDevicePropertyPage::GetLamp4() const
{
    const auto* lamps = LampFunctions(this);
    // No function chosen yet is the first entry, "---".
    return lamps ? std::max(0, lamps->GetSelection()) : 0;
}

// Ignores the availability, on, inhibit and channel arguments; only the value and the page's power
// display shape the text.
wxString CTikoDevicePropertyPage::GetBarText(int16_t value, bool, bool, bool, int16_t)
{
    return FormatEnergyTextTiko(value, GetPowerDisplay());
}

// Callers check for null before using the bar.
CVeskAuxCtlTiko* CTikoDevicePropertyPage::GetAuxCtl(int outlet) const
{
    return LightBars().As<CVeskAuxCtlTiko>(outlet);
}

// The static_cast relies on the traits having installed CAuxPageTiko as the aux page; a null page
// stays null and callers check it.
CAuxPageTiko* CTikoDevicePropertyPage::GetOptionsOrTikoAuxPage() const
{
    return static_cast<CAuxPageTiko*>(SettingBooks().GetAuxPage());
}

COptionsPageTiko* CTikoDevicePropertyPage::GetInfosOrTikoOptionsPage() const
{
    return static_cast<COptionsPageTiko*>(SettingBooks().GetOptionsPage());
}

CInfosPageTiko* CTikoDevicePropertyPage::GetLampOrTikoInfosPage() const
{
    return static_cast<CInfosPageTiko*>(SettingBooks().GetInfosPage());
}

// ---- Modelling light and status panel ----

void CTikoDevicePropertyPage::UpdateModellingLightRadios()
{
    // The limit depends on the model code, the current modelling-light mode and the value of bar
    // 1, so both must be set before this runs.
    const TikoCodec::ModellingLimit limit =
        TikoCodec::LimitModellingLight(m_modelCode, UnitControls().GetModellingLightMode(), LightBars().ValueOf(1));
    if (wxWindow* prop4 = FindWindow(XRCID("IDC_LM_PROP4")))
        prop4->Enable(limit.prop4Enabled);
    if (wxWindow* prop5 = FindWindow(XRCID("IDC_LM_PROP5")))
        prop5->Enable(limit.prop5Enabled);
    // The over text and its visibility change only when the limit names a level; otherwise they
    // keep their previous state.
    if (limit.over) {
        UnitControls().SetLmOverText(limit.over->text);
        UnitControls().ShowLmOver(limit.over->shown);
    }
}

void CTikoDevicePropertyPage::UpdateAuxStatusTexts()
{
    // Without an aux page, the sequence and the delay are reported as 0.
    const CAuxPageTiko* aux = GetOptionsOrTikoAuxPage();
    StatusPanel().ShowRows(
        TikoCodec::BuildStatusRows(aux ? aux->GetSequence() : 0, aux ? aux->GetDelay() : 0, m_auxFlags));
}

void CTikoDevicePropertyPage::OnStatusSet()
{
    // The planned flags are stored first, so the status rows rebuilt at the end show them.
    const StatusSet set = PlanStatusSet(m_auxFlags, false);
    m_auxFlags = set.flags;
    if (CAuxPageTiko* aux = GetOptionsOrTikoAuxPage()) {
        // If the plan turns the interval off, 0 is set; if the plan takes the suggestion,
        // GetIntervalAlt becomes the interval. Either way, the new interval is then sent with
        // kInterval. Without an aux page nothing is sent.
        if (set.intervalOff || set.intervalSuggested) {
            aux->SetInterval(set.intervalOff ? 0 : aux->GetIntervalAlt(), true);
            SendCommand(CommandCode::kInterval, aux->GetInterval());
        }
    }
    UpdateAuxStatusTexts();
}

// ---- Records ----

void CTikoDevicePropertyPage::DecodeStatus(const RecordView& record)
{
    // A record that does not decode is dropped whole and changes nothing on the page.
    const std::optional<TikoCodec::Status> status = TikoCodec::DecodeStatus(record);
    if (!status)
        return;
    UnitControls().SetPowerState(status->powerOn);
    // The box first: it tells the bar the lower limit of the value.
    UnitControls().SetBox(kEnergyRange, status->energyRange);
    // Value and warning first, then the percent from them, then the joule rating from record 4's
    // low-voltage flag and rating, which are false and 0 until that record arrives.
    if (CVeskAuxCtlTiko* bar = GetAuxCtl(1)) {
        bar->SetValue(static_cast<int16_t>(status->value), status->warning);
        bar->UpdatePercent();
        bar->SetJoules(m_lowVoltage, static_cast<int16_t>(m_rating));
    }
    // The mode is set before the radios are updated, because UpdateModellingLightRadios reads this
    // mode and the bar value set above.
    UnitControls().SetModellingLightMode(status->modellingLightMode);
    UpdateModellingLightRadios();
    SetPowerDisplay(GetPowerDisplay());
}

void CTikoDevicePropertyPage::DecodeAuxFunctions(const RecordView& record)
{
    const std::optional<TikoCodec::AuxFunctions> functions = TikoCodec::DecodeAuxFunctions(record);
    if (!functions)
        return;
    if (CAuxPageTiko* aux = GetOptionsOrTikoAuxPage()) {
        aux->SetSequence(functions->sequence, false);
        aux->SetDelay(functions->delay, true);
        aux->SetAlternate(functions->alternate, false);
        aux->SetMinInterval(static_cast<uint16_t>(functions->minInterval));
        // A suggested interval goes to the alternate field and leaves the current interval
        // unchanged; otherwise the interval itself is set.
        if (functions->intervalSuggested)
            aux->SetIntervalAlt(static_cast<uint16_t>(functions->interval));
        else
            aux->SetInterval(functions->interval, true);
    }
    // The flags are kept even without an aux page, so the status rows still use them.
    m_auxFlags = functions->flags;
    UpdateAuxStatusTexts();
}

void CTikoDevicePropertyPage::DecodeSelections(const RecordView& record)
{
    const std::optional<TikoCodec::Selections> selections = TikoCodec::DecodeSelections(record);
    if (!selections)
        return;
    // Notebook 0 gets the options tab named by the record.
    SettingBooks().SelectNotebookPages(0, selections->optionsTab);
    if (CAuxPageTiko* aux = GetOptionsOrTikoAuxPage())
        aux->SelectFieldByIndex(static_cast<int16_t>(selections->auxField));
    // Shown on the page only; neither call sends a command back.
    SelectMemory(selections->memory);
    SetLamp4(selections->lamp);
}

void CTikoDevicePropertyPage::DecodeUnitInfo(const RecordView& record)
{
    const std::optional<TikoCodec::UnitInfo> info = TikoCodec::DecodeUnitInfo(record);
    if (!info)
        return;
    // From here on, the unit's model code replaces the version used at construction for the
    // modelling-light limit, counters and commands.
    m_modelCode = static_cast<uint16_t>(info->modelCode);
    // An absent rating keeps the previous one.
    if (info->rating)
        m_rating = *info->rating;
    m_lowVoltage = info->lowVoltage;
    ShowUnitInfo(*info);
}

void CTikoDevicePropertyPage::DecodeOptions(const RecordView& record)
{
    const std::optional<TikoCodec::Options> options = TikoCodec::DecodeOptions(record);
    if (!options)
        return;
    // The options setters are split around the aux page's store flag; a missing options page skips
    // only its own setters.
    UnitControls().ShowFlashBoxes(*options);
    COptionsPageTiko* page = GetInfosOrTikoOptionsPage();
    if (page) {
        page->SetBuzzer(options->buzzer);
        page->SetCell(options->optionCell);
        page->SetSlow(options->recycling);
        page->SetReduced(options->reduced);
    }
    if (CAuxPageTiko* aux = GetOptionsOrTikoAuxPage())
        aux->SetStore(options->store);
    if (page) {
        page->SetPowerDisplay(options->powerDisplay);
        page->SetIrAddress(options->irAddress);
    }
}

// Counters decoded before record 4 arrives use the unit's version as the model code.
void CTikoDevicePropertyPage::DecodeCounters(const RecordView& record)
{
    // The counter's form is the model's.
    if (const std::optional<TikoCodec::Counters> counters = TikoCodec::DecodeCounters(record, m_modelCode))
        SettingBooks().ShowCounters(*counters);
}

// The record's contents are not read: the bar keeps its value but loses its warning, and the LED
// turns red.
void CTikoDevicePropertyPage::OnTestDone(const RecordView&)
{
    if (CVeskAuxCtlTiko* bar = GetAuxCtl(1))
        bar->SetValue(bar->GetValue(), false);
    UnitControls().SetLedState(kLedRed);
}

// ---- Commands ----

std::optional<CommandBytes> CTikoDevicePropertyPage::BuildCommand(const Command& command)
{
    // Fields not set here keep CommandState's defaults; without an options page the four option
    // flags also stay at their defaults.
    TikoCodec::CommandState state;
    state.modelCode = m_modelCode;
    state.optionsTab = SettingBooks().GetOptionsSelection();
    const CAuxPageTiko* aux = GetOptionsOrTikoAuxPage();
    state.auxField = aux ? aux->GetSelectedFieldIndex() : 0;
    state.memory = GetSelectedMemory();
    state.lamp = GetLamp4();
    if (const COptionsPageTiko* options = GetInfosOrTikoOptionsPage()) {
        state.buzzer = options->IsBuzzerChecked();
        state.slow = options->IsSlowChecked();
        state.reduced = options->IsReducedChecked();
        state.cell = options->IsCellChecked();
    }
    return TikoCodec::BuildCommand(command, state);
}

void CTikoDevicePropertyPage::OnLamp4Selected(wxCommandEvent&)
{
    // Any lamp change resends the selections command, and BuildCommand reads the lamp from the
    // combo.
    SendCommand(CommandCode::kSelections, 0);
}

void CTikoDevicePropertyPage::OnMemorySelected(wxCommandEvent& event)
{
    // A radio set while the page is being built is no choice of the user.
    if (!GetDevice()->GetPage())
        return;
    // Matches the event id against the four radios; an id that is not among them does nothing.
    for (int index = 0; index < 4; ++index) {
        if (XRCID(kMemoryRadios.memories[index]) == event.GetId()) {
            SelectMemory(index);
            SendCommand(CommandCode::kSelections, 0);
            // Asks for the record at kFirstMemory + index so that the page shows that memory's
            // contents.
            SendCommand(CommandCode::kRequestRecord, RequestedRecord::kFirstMemory + index);
            return;
        }
    }
}

void CTikoDevicePropertyPage::OnRecallMemory(wxCommandEvent&)
{
    // The command value is the radio index 0..3, not the unit's memory number.
    SendCommand(CommandCode::kRecallMemory, GetSelectedMemory());
}

void CTikoDevicePropertyPage::OnStoreMemory(wxCommandEvent&)
{
    SendCommand(CommandCode::kStoreMemory, GetSelectedMemory());
}
