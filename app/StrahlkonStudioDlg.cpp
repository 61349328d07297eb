#include "app/StrahlkonStudioDlg.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/iconbndl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/About.h"
#include "app/CtrlHelpers.h"
#include "app/FlashDevice.h"
#include "app/FocusKeeper.h"
#include "app/MainToolBar.h"
#include "app/MessageShower.h"
#include "app/PageArea.h"
#include "app/PagesToGo.h"
#include "app/SettingRequest.h"
#include "app/TabClicks.h"
#include "app/WindowFit.h"
#include "controls/NativeToolkit.h"
#include "text/TextTable.h"

#include "app/images/Icon16.xpm"
#include "app/images/Icon32.xpm"
#include "app/images/Icon48.xpm"

namespace {

const int kTimerId = 1;
const int kTimerMs = 100;
const char* const kPortErrorCaption = " strahlkon - studio ";

// Shown while no unit is present, hidden while the notebook shows.
const char* const kNotFoundControls[] = {"IDC_DEMO",      "IDC_NOTFOUND",  "IDC_NOTFOUND1", "IDC_NOTFOUND2",
                                         "IDC_NOTFOUND3", "IDC_NOTFOUND4", "IDC_NOTFOUND5"};

struct NamedText {
    const char* name;
    int textId;  // English
};

const NamedText kNotFoundTexts[] = {{"IDC_NOTFOUND", 2101},  {"IDC_NOTFOUND1", 2102}, {"IDC_NOTFOUND2", 2103},
                                    {"IDC_NOTFOUND3", 2104}, {"IDC_NOTFOUND4", 2106}, {"IDC_NOTFOUND5", 2105}};

const int kLanguageNameText = 2001;
const int kInitializeText = 2003;
const int kPortErrorText = 2010;
const int kUnitText = 2011;

CStrahlkonStudioDlg* Self(void* context)
{
    return static_cast<CStrahlkonStudioDlg*>(context);
}

}  // namespace

wxBEGIN_EVENT_TABLE(CStrahlkonStudioDlg, wxFrame)
    EVT_ACTIVATE(CStrahlkonStudioDlg::OnActivate)
    EVT_COMBOBOX(XRCID("IDC_COMSELECT"), CStrahlkonStudioDlg::OnSettingChanged)
    EVT_TEXT(XRCID("IDC_STUDIOSELECT"), CStrahlkonStudioDlg::OnStudioChanged)
    EVT_SPINCTRL(XRCID("IDC_STUDIOSELECT"), CStrahlkonStudioDlg::OnStudioSpin)
    EVT_COMBOBOX(XRCID("IDC_LANGUAGE"), CStrahlkonStudioDlg::OnSettingChanged)
    EVT_NOTEBOOK_PAGE_CHANGED(XRCID("IDC_DEVICETAB"), CStrahlkonStudioDlg::OnDevicePageChanged)
    EVT_TIMER(kTimerId, CStrahlkonStudioDlg::OnTimer)
    EVT_TOOL(XRCID("IDC_ZOOM"), CStrahlkonStudioDlg::OnZoom)
    EVT_TOOL(XRCID("IDC_HELPGENERAL"), CStrahlkonStudioDlg::OnAbout)
    EVT_TOOL(XRCID("IDC_EXIT"), CStrahlkonStudioDlg::OnExit)
    EVT_CLOSE(CStrahlkonStudioDlg::OnClose)
    EVT_TEXT_ENTER(wxID_ANY, CStrahlkonStudioDlg::OnSettingChanged)
    EVT_BUTTON(XRCID("IDC_DEMO"), CStrahlkonStudioDlg::OnDemo)
    EVT_MENU(wxID_EXIT, CStrahlkonStudioDlg::OnExit)
    EVT_MENU(wxID_ABOUT, CStrahlkonStudioDlg::OnAbout)
wxEND_EVENT_TABLE()

CStrahlkonStudioDlg::CStrahlkonStudioDlg(wxWindow* parent, UnitFamilies families, wxConfigBase& config,
                                         CMessageShower& messages)
    : m_families(std::move(families)), m_config(config), m_messages(messages), m_timer(this, kTimerId)
{
    if (!wxXmlResource::Get()->LoadFrame(this, parent, kResourceName))
        return;
    m_notebook = FindCtrl<wxNotebook>(this, "IDC_DEVICETAB");
    m_loaded = m_notebook != nullptr;
    if (!m_loaded)
        return;

    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    SetBackgroundColour(face);
    for (const char* name : kNotFoundControls) {
        if (wxWindow* control = FindWindow(XRCID(name)))
            control->SetBackgroundColour(face);
    }

    wxIconBundle icons;
    icons.AddIcon(wxIcon(icon16_xpm));
    icons.AddIcon(wxIcon(icon32_xpm));
    icons.AddIcon(wxIcon(icon48_xpm));
    SetIcons(icons);

    m_tools = std::make_unique<CMainToolBar>(*this);
    m_tools->WatchFieldsLeft([this] { OnFieldLeft(); });
    m_focus = std::make_unique<CFocusKeeper>(*this, *m_notebook);
    CFocusKeeper::TabThroughTools(GetToolBar());
    m_settingRequest = std::make_unique<CSettingRequest>(
        *this, m_tools->StudioSelect(), [this] { return m_busy == 0; }, [this] { ReadSettingsAndApply(); });
    m_fit = std::make_unique<CWindowFit>(*this, *m_notebook, m_units, m_settings);
    m_pagesToGo = std::make_unique<CPagesToGo>(*this, *m_notebook);
    m_tabClicks = std::make_unique<CTabClicks>(*m_notebook);
}

CStrahlkonStudioDlg::~CStrahlkonStudioDlg()
{
    m_timer.Stop();
    // Focus changes while the children die must not reach a frame that is
    // half gone: the toolbar stops watching its fields.
    m_tools.reset();
    // Each page goes before its unit and sends nothing meanwhile: a field
    // that commits as the focus leaves it may still do so while the window
    // tree goes.
    for (auto& unit : m_units)
        m_pagesToGo->Leave(std::move(unit));
    m_units.clear();
    m_notebook = nullptr;
    // The units the library loses now are the window's no more.
    VeskCommPortClose(m_port);
    m_port = nullptr;
    // A window whose resource did not load has none.
    if (m_pagesToGo)
        m_pagesToGo->GoNow();
}

bool CStrahlkonStudioDlg::IsLoaded() const
{
    return m_loaded;
}

bool CStrahlkonStudioDlg::Show(bool show)
{
    if (show && m_loaded)
        m_focus->GiveFirst();
    const bool changed = wxFrame::Show(show);
    // Measured again now that the port list is on the screen.
    if (changed && show && m_loaded) {
        m_tools->FitListWidths();
        m_fit->FitToContent(false);
    }
    return changed;
}

bool CStrahlkonStudioDlg::InitFrame()
{
    const CStudioSettings stored = CStudioSettings::Load(m_config);
    // The control cannot show any other studio; the one shown is the one
    // searched and stored.
    const uint8_t studio =
        static_cast<uint8_t>(std::clamp<int>(stored.studio, CMainToolBar::kFirstStudio, CMainToolBar::kLastStudio));

    m_callbacks = CommCallbacks{};
    m_callbacks.pfnDeviceLost = &CStrahlkonStudioDlg::OnUnitLost;
    m_callbacks.pfnDeviceFound = &CStrahlkonStudioDlg::OnUnitFound;
    m_callbacks.pfnGetFocusedDevice = &CStrahlkonStudioDlg::GetFocusedUnit;
    m_callbacks.pfnDataReceived = &CStrahlkonStudioDlg::DeliverRecord;
    m_callbacks.pContext = this;
    VeskCommInitialize(GetString(kInitializeText + GetTextOffset()).utf8_str().data(), &m_callbacks);

    // Lists, labels and tool tips in English first: a configured language
    // of 0 counts as English and is never applied as a change.
    SetLanguage(m_language);
    m_timer.Start(kTimerMs);
    ShowCtrl(this, XRCID("IDC_DEMO"), true);
    Layout();

    ApplySettings(stored.port, studio, stored.first, stored.last, stored.language);

    m_fit->RestorePosition(stored.x, stored.y);
    if (stored.fullView) {
        m_fit->FitToContent(true);
    } else {
        wxCommandEvent zoom(wxEVT_TOOL, XRCID("IDC_ZOOM"));
        OnZoom(zoom);
    }
    return true;
}

void CStrahlkonStudioDlg::ApplySettings(uint8_t port, uint8_t studio, uint8_t first, uint8_t last, uint8_t language)
{
    if (port == m_settings.port && studio == m_settings.studio && first == m_settings.first &&
        last == m_settings.last && language == m_settings.language)
        return;

    if (first != m_settings.first || last != m_settings.last) {
        first = std::min<uint8_t>(std::max<uint8_t>(first, 1), 20);
        last = std::min<uint8_t>(std::max<uint8_t>(last, 1), 20);
        if (first > last)
            std::swap(first, last);
        m_settings.first = first;
        m_settings.last = last;
        m_settings.SaveAddresses(m_config);
        if (m_port)
            VeskCommPortSetRange(m_port, first, last);
    }

    if (port == m_settings.port && studio == m_settings.studio && language == m_settings.language) {
        ShowSettings();
    } else {
        m_busy = 1;
        // The lists are filled anew and the pages go.
        const CFocusMark focus = m_focus->Remember();
        // Closing loses every unit through the callback, which removes its page.
        VESKCOMM_PORT old = m_port;
        m_port = nullptr;
        VeskCommPortClose(old);

        if (port == 0)
            port = 1;
        if (language > 4)
            language = 4;
        m_settings.port = port;
        m_settings.studio = studio;
        const bool languageChanged = language != m_settings.language;
        m_settings.language = language;
        m_settings.SaveConnection(m_config);

        DeleteAllUnits();
        if (languageChanged) {
            m_language = language;
            SetLanguage(language);
        }

        ShowSettings();
        const wxString portName = m_tools->PortName(port);
        m_port = VeskCommPortOpen(portName.utf8_str().data(), studio, m_settings.first, m_settings.last);
        if (m_port && !VeskCommPortIsOpen(m_port))
            m_messages.ShowMessage(GetString(kPortErrorText + GetTextOffset()), kPortErrorCaption, wxOK | wxCENTRE);
        m_focus->GiveBack(focus);
        m_busy = 0;
    }
}

void CStrahlkonStudioDlg::ReadSettingsAndApply()
{
    // Every change waiting is read with the rest.
    m_settingRequest->Taken();
    const CMainToolBar::Settings read = m_tools->ReadSettings();
    ApplySettings(read.port, read.studio, read.first, read.last, read.language);
}

void CStrahlkonStudioDlg::ShowSettings()
{
    CMainToolBar::Settings shown;
    shown.port = m_settings.port;
    shown.studio = m_settings.studio;
    shown.first = m_settings.first;
    shown.last = m_settings.last;
    shown.language = m_settings.language;
    m_tools->Show(shown);
    m_settingRequest->StudioShown(m_settings.studio);
}

void CStrahlkonStudioDlg::SetLanguage(uint16_t language)
{
    const uint16_t offset = GetLanguageTextOffset(static_cast<int16_t>(language));
    // Each language is listed under its own name.
    std::vector<wxString> languages;
    for (int16_t n = 1; n <= 4; ++n)
        languages.push_back(GetString(kLanguageNameText + GetLanguageTextOffset(n)));
    std::vector<wxString> ports;
    for (int i = 0; i < VeskCommGetNumberOfPorts(); ++i)
        ports.push_back(wxString::FromUTF8(VeskCommGetPortName(i)));
    m_tools->FillLists(languages, ports);
    m_tools->FitListWidths();
    for (const NamedText& text : kNotFoundTexts)
        SetCtrlText(this, XRCID(text.name), GetString(text.textId + offset));
    m_tools->SetTexts(offset);
    m_fit->FitToContent(true);
}

uint16_t CStrahlkonStudioDlg::GetLanguageTextOffset(int16_t language)
{
    return static_cast<uint16_t>((std::clamp<int>(language, 1, 4) - 1) * 500);
}

uint16_t CStrahlkonStudioDlg::GetTextOffset() const
{
    return GetLanguageTextOffset(static_cast<int16_t>(m_language));
}

void CStrahlkonStudioDlg::ShowNotFound(bool show)
{
    // What shows comes first and takes the focus from what hides.
    wxWindow* demo = FindWindow(XRCID("IDC_DEMO"));
    if (show) {
        for (const char* name : kNotFoundControls)
            ShowCtrl(this, XRCID(name), true);
        CFocusKeeper::HandOver(m_notebook, demo);
        if (m_notebook)
            m_notebook->Hide();
    } else {
        if (m_notebook)
            m_notebook->Show();
        CFocusKeeper::HandOver(demo, m_notebook);
        for (const char* name : kNotFoundControls)
            ShowCtrl(this, XRCID(name), false);
    }
}

void CStrahlkonStudioDlg::DeleteAllUnits()
{
    // The pages wait out of sight in the hidden notebook, each with its
    // unit: the new search does not wait for them.
    for (auto& unit : m_units)
        m_pagesToGo->Leave(std::move(unit));
    m_units.clear();
    m_focus->PagesGone();
    ShowNotFound(true);
    m_fit->RelayOut();
}

CFlashDevice* CStrahlkonStudioDlg::CreateUnit(VESKCOMM_DEVICE device)
{
    const int typeCode = VeskCommDeviceGetVersion(device);
    const auto family = m_families.find(typeCode);
    if (family == m_families.end() || !m_notebook)
        return nullptr;

    CFlashDevice* unit = family->second(m_port, GetTextOffset());
    unit->SetUnitHandle(device);
    unit->SetAddress(VeskCommDeviceGetAdresse(device));
    unit->SetEnergyType(VeskCommDeviceGetEnergietyp(device));
    unit->SetVersion(static_cast<uint16_t>(typeCode));
    unit->SetRFStat(VeskCommDeviceGetRF_Stat(device) != 0 ? 1 : 0);
    char longName[256];
    char shortName[256];
    VeskCommDeviceGetGeraetetyp(device, longName, sizeof longName);
    VeskCommDeviceGetGeraetetypKurz(device, shortName, sizeof shortName);
    unit->SetTypeNames(wxString::FromUTF8(longName), wxString::FromUTF8(shortName));
    AddDevicePage(unit);
    return unit;
}

void CStrahlkonStudioDlg::AddDevicePage(CFlashDevice* unit)
{
    const wxString label =
        GetString(kUnitText + GetTextOffset()) + wxString::Format("%d", unit->GetAddress()) + "-" + unit->GetTypeName();
    m_pagesToGo->GoNow();
    const size_t n = m_notebook->GetPageCount();
    const CFocusMark focus = m_focus->Remember();
    m_units.emplace_back(unit);
    // The page scrolls in its own area, below the row of unit tabs.
    auto* area = new CPageArea(m_notebook);
    CFlashDevicePropertyPage* page = unit->CreatePage(area);
    area->Hold(page);
    if (!IsFullView())
        page->SetFullView(false);
    if (n == 0)
        ShowNotFound(false);
    // The page shows once its area is the one the notebook shows.
    m_notebook->InsertPage(n, area, label, n == 0);
    m_fit->FitToContent(false);
    m_fit->RelayOut();
    m_focus->GiveBack(focus);
    // Repainted on the toolkit's next frame, not at once: GTK gives the new
    // tab its size only then, and a tab painted before has none.
    m_notebook->Refresh(true);
}

void CStrahlkonStudioDlg::RemoveDevicePage(CFlashDevice* unit)
{
    const auto entry =
        std::find_if(m_units.begin(), m_units.end(), [unit](const auto& listed) { return listed.get() == unit; });
    if (entry != m_units.end() && m_busy) {
        // A reopening: the page stays in the notebook, which hides with the
        // last unit, until the new search is under way (DeleteAllUnits),
        // and the unit with it.
        m_pagesToGo->Leave(std::move(*entry));
        m_units.erase(entry);
        m_focus->PagesGone();
        if (m_units.empty()) {
            ShowNotFound(true);
            m_fit->RelayOut();
        }
        return;
    }
    if (entry != m_units.end()) {
        if (m_notebook)
            m_pagesToGo->GoNow();
        const CFocusMark focus = m_focus->Remember();
        const int index = static_cast<int>(entry - m_units.begin());
        const bool last = m_units.size() == 1;
        // The focus on the page goes on before the page does: to the demo
        // button, which shows first, or to the unit tabs.
        if (last)
            ShowNotFound(true);
        bool wasSelected = false;
        if (m_notebook) {
            wasSelected = m_notebook->GetSelection() == index;
            if (!last)
                m_focus->PageGoing(m_notebook->GetPage(static_cast<size_t>(index)));
            m_notebook->DeletePage(index);
            m_focus->PagesGone();
        }
        m_units.erase(entry);

        if (last) {
            if (m_notebook)
                m_fit->RelayOut();
        } else if (m_notebook && (wasSelected || m_notebook->GetSelection() == wxNOT_FOUND)) {
            // The toolkit selects a neighbour of a deleted selected page;
            // the first unit takes over instead.
            m_notebook->SetSelection(0);
        }
        if (m_notebook)
            m_focus->GiveBack(focus);
    }
    if (m_notebook)
        m_notebook->Refresh(true);
}

CFlashDevice* CStrahlkonStudioDlg::GetSelectedDevice() const
{
    if (!m_notebook)
        return nullptr;
    const int selection = m_notebook->GetSelection();
    if (selection == wxNOT_FOUND)
        return nullptr;
    // By the page, not the index: the toolkit may report a selection while a
    // page and its unit are being taken apart.
    const wxWindow* area = m_notebook->GetPage(static_cast<size_t>(selection));
    for (const auto& unit : m_units) {
        if (unit->GetPage() && unit->GetPage()->GetParent() == area)
            return unit.get();
    }
    return nullptr;
}

void CStrahlkonStudioDlg::OnSettingChanged(wxCommandEvent&)
{
    // The frame's own updates of its controls while it reopens the port
    // raise events too.
    if (!m_busy)
        m_settingRequest->Request();
}

void CStrahlkonStudioDlg::OnStudioChanged(wxCommandEvent& event)
{
    if (!m_busy && m_settingRequest->StudioChangeCounts())
        OnSettingChanged(event);
}

void CStrahlkonStudioDlg::OnStudioSpin(wxSpinEvent& event)
{
    OnStudioChanged(event);
}

void CStrahlkonStudioDlg::OnFieldLeft()
{
    if (!m_busy && !IsBeingDeleted())
        m_settingRequest->Commit();
}

void CStrahlkonStudioDlg::OnZoom(wxCommandEvent&)
{
    const CFocusMark focus = m_focus->Remember();
    HoldPagePlaces(true);
    const wxSize margin = GetClientSize() - m_notebook->GetSize();
    m_settings.fullView = !m_settings.fullView;
    const bool full = IsFullView();
    m_tools->ShowFullView(full);
    for (const auto& unit : m_units) {
        if (CFlashDevicePropertyPage* page = unit->GetPage())
            page->SetFullView(full);
    }
    m_tools->FitListWidths();
    m_fit->FitToContent(true);
    // A notebook hidden while no unit is present may be larger than the
    // compact frame; its sizer places it once it shows, as it places a
    // shown one.
    if (!m_notebook->IsShown()) {
        const wxSize size = GetClientSize() - margin;
        m_notebook->SetSize(std::max(size.x, 0), std::max(size.y, 0));
    }
    m_focus->GiveBack(focus);
    HoldPagePlaces(false);
}

void CStrahlkonStudioDlg::HoldPagePlaces(bool hold)
{
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
        if (auto* area = wxDynamicCast(m_notebook->GetPage(i), CPageArea))
            area->HoldPlace(hold);
    }
}

void CStrahlkonStudioDlg::OnAbout(wxCommandEvent&)
{
    CAbout about(this);
    if (!about.IsLoaded())
        return;
    about.Centre(wxBOTH);
    about.ShowModal();
}

void CStrahlkonStudioDlg::OnExit(wxCommandEvent&)
{
    VeskCommFinalize();
    Close(false);
}

void CStrahlkonStudioDlg::OnClose(wxCloseEvent& event)
{
    // A display that does not tell where the window lies (a Wayland
    // compositor) leaves the place stored as it was: the one the user had
    // on a display that tells.
    if (DisplayPlacesWindows()) {
        const wxPoint position = GetPosition();
        m_settings.x = position.x;
        m_settings.y = position.y;
        m_settings.SavePlace(m_config);
    }
    m_settings.SaveView(m_config);
    // The window leaves the screen at once; the port and the pages go once
    // it is out of sight. What the focus leaving it changes is not applied.
    m_settingRequest->Close();
    Hide();
    FlushDisplay();
    // The frame is deleted when the program is next idle, which a hidden
    // window alone would not bring.
    wxWakeUpIdle();
    event.Skip();
}

void CStrahlkonStudioDlg::OnActivate(wxActivateEvent& event)
{
    if (m_focus)
        m_focus->Activated(event.GetActive());
    event.Skip();
}

void CStrahlkonStudioDlg::OnDemo(wxCommandEvent&)
{
    if (m_port)
        VeskCommPortSetDemo(m_port);
    ReadSettingsAndApply();
}

void CStrahlkonStudioDlg::OnDevicePageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (m_notebook) {
        m_fit->PlaceShownPage();
        m_tabClicks->PageChanged();
    }
    if (m_port) {
        CFlashDevice* unit = GetSelectedDevice();
        VeskCommPortSetFocusedDevice(m_port, unit ? unit->GetUnitHandle() : nullptr);
    }
}

void CStrahlkonStudioDlg::OnTimer(wxTimerEvent&)
{
    if (m_port)
        VeskCommPortIdle(m_port);
    m_settingRequest->Tick();
    m_fit->FitAfterDrag();
}

void CStrahlkonStudioDlg::OnUnitLost(void* context, VESKCOMM_DEVICE, void* unit)
{
    if (unit)
        Self(context)->RemoveDevicePage(static_cast<CFlashDevice*>(unit));
}

void* CStrahlkonStudioDlg::OnUnitFound(void* context, VESKCOMM_DEVICE device)
{
    return Self(context)->CreateUnit(device);
}

VESKCOMM_DEVICE CStrahlkonStudioDlg::GetFocusedUnit(void* context)
{
    CFlashDevice* unit = Self(context)->GetSelectedDevice();
    return unit ? unit->GetUnitHandle() : nullptr;
}

void CStrahlkonStudioDlg::DeliverRecord(void*, VESKCOMM_DEVICE, void* unit, const unsigned char* record, int count)
{
    if (unit)
        static_cast<CFlashDevice*>(unit)->OnRecord(record, static_cast<uint8_t>(count));
}
