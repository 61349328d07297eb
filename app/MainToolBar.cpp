#include "app/MainToolBar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/CtrlHelpers.h"
#include "controls/NativeToolkit.h"
#include "text/TextTable.h"

#include "app/images/ToolExit.xpm"
#include "app/images/ToolHelp.xpm"
#include "app/images/ToolZoom.xpm"

namespace {

// Nominal widths of the two lists, in dialog units.
const int kPortListWidth = 70;
const int kLanguageListWidth = 50;
const int kAddressLabelWidth = 32;
const int kToLabelWidth = 20;
// The gap between an address label's word and the controls beside it.
const int kAddressLabelGap = 4;

// Only the full view shows these controls.
const char* const kFullViewControls[] = {"IDC_ADDRESSFROM", "IDC_ADDRESSTO", "IDC_ADDRESS", "IDC_TO", "IDC_LANGUAGE"};

struct NamedText {
    const char* name;
    int textId;  // English
};

const NamedText kLabelTexts[] = {{"IDC_ADDRESS", 2008}, {"IDC_TO", 2009}};

const NamedText kToolHelp[] = {{"IDC_EXIT", 2074}, {"IDC_ZOOM", 2075}, {"IDC_HELPGENERAL", 2078}};

const NamedText kControlToolTips[] = {{"IDC_COMSELECT", 2076},
                                      {"IDC_STUDIOSELECT", 2077},
                                      {"IDC_ADDRESSFROM", 2079},
                                      {"IDC_ADDRESSTO", 2080},
                                      {"IDC_LANGUAGE", 2081}};

}  // namespace

CMainToolBar::CMainToolBar(wxFrame& frame) : m_frame(frame)
{
    wxToolBar* bar = m_frame.CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, wxID_ANY, "toolbar");
    bar->SetToolBitmapSize(wxSize(20, 20));
    // Widths in dialog units of the frame; heights stay the control's own.
    const auto width = [this](int dialogUnits) { return wxSize(DialogWidth(dialogUnits), -1); };

    bar->AddTool(XRCID("IDC_EXIT"), wxString(), wxBitmap(tool_exit_xpm));
    m_portList = new wxComboBox(bar, XRCID("IDC_COMSELECT"), wxString(), wxDefaultPosition, width(kPortListWidth), 0,
                                nullptr, wxCB_READONLY);
    bar->AddControl(m_portList);
    bar->AddControl(new wxStaticText(bar, XRCID("IDC_STUDIO_LA"), " studio"));
    // Narrower than its own buttons on this toolkit at the nominal width.
    m_studioSelect = new wxSpinCtrl(bar, XRCID("IDC_STUDIOSELECT"), "1", wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS | wxALIGN_RIGHT, kFirstStudio, kLastStudio, kFirstStudio);
    bar->AddControl(m_studioSelect);
    // Emptied while the user types, the field still reads as the studio it
    // showed: no search of the lowest studio at the typing's pause or as the
    // field is left.
    KeepValueWithoutNumber(m_studioSelect);
    // The wheel takes a studio typed there in first, as the arrows do.
    StepWheelFromTypedNumber(m_studioSelect);
    bar->AddTool(XRCID("IDC_ZOOM"), wxString(), wxBitmap(tool_zoom_xpm));
    bar->AddTool(XRCID("IDC_HELPGENERAL"), wxString(), wxBitmap(tool_help_xpm));
    m_languageList = new wxComboBox(bar, XRCID("IDC_LANGUAGE"), wxString(), wxDefaultPosition,
                                    width(kLanguageListWidth), 0, nullptr, wxCB_READONLY);
    bar->AddControl(m_languageList);
    bar->AddControl(new wxStaticText(bar, XRCID("IDC_ADDRESS"), "From", wxDefaultPosition, width(kAddressLabelWidth),
                                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE));
    m_addressFrom =
        new wxTextCtrl(bar, XRCID("IDC_ADDRESSFROM"), wxString(), wxDefaultPosition, width(20), wxTE_PROCESS_ENTER);
    bar->AddControl(m_addressFrom);
    bar->AddControl(new wxStaticText(bar, XRCID("IDC_TO"), "To", wxDefaultPosition, width(kToLabelWidth),
                                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE));
    m_addressTo =
        new wxTextCtrl(bar, XRCID("IDC_ADDRESSTO"), wxString(), wxDefaultPosition, width(20), wxTE_PROCESS_ENTER);
    bar->AddControl(m_addressTo);
    for (wxTextCtrl* field : {m_addressFrom, m_addressTo})
        field->SetMaxLength(2);
    bar->Realize();
}

CMainToolBar::~CMainToolBar()
{
    // The fields outlive this while the window's children go; focus changes
    // then must not reach a window that is half gone.
    if (m_fieldLeft) {
        for (wxWindow* field : TypedFields())
            field->Unbind(wxEVT_KILL_FOCUS, &CMainToolBar::OnFieldLeft, this);
    }
}

std::vector<wxWindow*> CMainToolBar::TypedFields() const
{
    return {m_studioSelect, m_addressFrom, m_addressTo};
}

CMainToolBar::Settings CMainToolBar::ReadSettings() const
{
    // As atoi: leading blanks and a sign, digits up to the first other
    // character, 0 without any.
    const auto readAddress = [](const wxTextCtrl* field) {
        return static_cast<uint8_t>(std::atoi(field->GetValue().utf8_str().data()));
    };
    Settings settings;
    settings.port = static_cast<uint8_t>(m_portList->GetSelection() + 1);
    settings.studio = static_cast<uint8_t>(m_studioSelect->GetValue());
    settings.first = readAddress(m_addressFrom);
    settings.last = readAddress(m_addressTo);
    settings.language = static_cast<uint8_t>(m_languageList->GetSelection() + 1);
    return settings;
}

void CMainToolBar::Show(const Settings& settings)
{
    // A studio that the field already reads as stays as the user typed it
    // ("07"): the program writes nothing under the caret.
    if (m_studioSelect->GetValue() == settings.studio)
        SetValueLeavingText(m_studioSelect, settings.studio);
    else
        m_studioSelect->SetValue(settings.studio);
    m_languageList->SetSelection(settings.language > 0 ? settings.language - 1 : wxNOT_FOUND);
    if (settings.port > 0 && settings.port <= m_portList->GetCount())
        m_portList->SetSelection(settings.port - 1);
    // Set quietly: the fields' own changes are no user's.
    m_addressFrom->ChangeValue(wxString::Format("%d", settings.first));
    m_addressTo->ChangeValue(wxString::Format("%d", settings.last));
}

void CMainToolBar::FillLists(const std::vector<wxString>& languages, const std::vector<wxString>& ports)
{
    m_languageList->Clear();
    m_portList->Clear();
    for (const wxString& language : languages)
        m_languageList->Append(language);
    for (const wxString& port : ports)
        m_portList->Append(port);
}

wxString CMainToolBar::PortName(uint8_t port) const
{
    if (port == 0 || port > m_portList->GetCount())
        return wxString();
    return m_portList->GetString(port - 1);
}

void CMainToolBar::WatchFieldsLeft(std::function<void()> left)
{
    m_fieldLeft = std::move(left);
    // Focus events do not rise to the frame.
    for (wxWindow* field : TypedFields())
        field->Bind(wxEVT_KILL_FOCUS, &CMainToolBar::OnFieldLeft, this);
}

void CMainToolBar::OnFieldLeft(wxFocusEvent& event)
{
    event.Skip();
    m_fieldLeft();
}

void CMainToolBar::ShowFullView(bool full)
{
    for (const char* name : kFullViewControls)
        ShowCtrl(&m_frame, XRCID(name), full);
}

void CMainToolBar::SetTexts(uint16_t offset)
{
    for (const NamedText& text : kLabelTexts)
        SetCtrlText(&m_frame, XRCID(text.name), GetString(text.textId + offset));
    FitAddressLabels();
    wxToolBar* bar = m_frame.GetToolBar();
    for (const NamedText& tool : kToolHelp)
        bar->SetToolShortHelp(XRCID(tool.name), GetString(tool.textId + offset));
    for (const NamedText& control : kControlToolTips) {
        if (wxWindow* window = m_frame.FindWindow(XRCID(control.name)))
            window->SetToolTip(GetString(control.textId + offset));
    }
}

void CMainToolBar::FitAddressLabels()
{
    // Each address label is its word with the same gap on either side, in
    // every language: the word stands centred, as far from the field beside
    // it as from the control on its other side. Widths of their own would
    // leave a short word far from its field and make a long one touch it.
    for (const NamedText& text : kLabelTexts) {
        if (wxWindow* label = m_frame.FindWindow(XRCID(text.name))) {
            const int gap = label->ConvertDialogToPixels(wxSize(kAddressLabelGap, 0)).x;
            const wxSize size(label->GetTextExtent(label->GetLabel()).x + 2 * gap, wxDefaultCoord);
            // Its width at creation is its smallest no more.
            label->SetMinSize(size);
            label->SetSize(size);
        }
    }
}

int CMainToolBar::DialogWidth(int dialogUnits) const
{
    return m_frame.ConvertDialogToPixels(wxSize(dialogUnits, 0)).x;
}

void CMainToolBar::FitListWidths()
{
    // The nominal widths cut names off ("deutsc", an adapter's description)
    // with this toolkit's fonts and list buttons. Both lists take the frame
    // and button around their text as the port list has them: it shows in
    // both views, and the toolkit measures a list that is not on the screen
    // too narrow. A hidden list is left as it is: the toolkit would not take
    // its new width; it is fitted when it shows again.
    const int decoration = m_portList->GetSizeFromTextSize(0).x;
    const auto fit = [this, decoration](wxComboBox* list, int dialogUnits) {
        if (!list->IsShown())
            return;
        int longest = 0;
        for (const wxString& entry : list->GetStrings())
            longest = std::max(longest, list->GetTextExtent(entry).x);
        list->SetSize(std::max(DialogWidth(dialogUnits), longest + decoration), wxDefaultCoord);
    };
    fit(m_languageList, kLanguageListWidth);
    fit(m_portList, kPortListWidth);
}
