// The main window's toolbar: the exit tool, the port list, the studio, the
// view and help tools, the language list and the address range, which only
// the full view shows. Its lists are as wide as their longest entries need
// and its address labels as wide as their words, in every language. The
// studio field, emptied, still reads as the studio it showed, and shows it
// again once left; a studio typed there in a form of its own ("07") stays
// as typed when the toolbar shows that studio.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

class wxComboBox;
class wxFocusEvent;
class wxFrame;
class wxSpinCtrl;
class wxTextCtrl;
class wxWindow;

class CMainToolBar {
public:
    // The studio numbers that the studio control offers.
    static constexpr int kFirstStudio = 1;
    static constexpr int kLastStudio = 20;

    // What the toolbar's controls show: the port and the language by their
    // place in their lists, from 1 (0 where the list shows none), the
    // studio, and the address range as typed, read as atoi reads a number.
    struct Settings {
        uint8_t port = 0;
        uint8_t studio = 0;
        uint8_t first = 0;
        uint8_t last = 0;
        uint8_t language = 0;
    };

    // Builds the toolbar of frame, which outlives it, with its tools and
    // controls.
    explicit CMainToolBar(wxFrame& frame);
    CMainToolBar(const CMainToolBar&) = delete;
    CMainToolBar& operator=(const CMainToolBar&) = delete;
    ~CMainToolBar();

    Settings ReadSettings() const;
    // Shows settings; a port the list does not hold leaves the list as it
    // is.
    void Show(const Settings& settings);
    // The lists' entries anew, in their order.
    void FillLists(const std::vector<wxString>& languages, const std::vector<wxString>& ports);
    // The name of the port at place port of its list, from 1; empty where
    // the list holds none there.
    wxString PortName(uint8_t port) const;
    // Tells left when the focus leaves a field whose typing applies then
    // (the studio and the address range), as long as the toolbar lives.
    void WatchFieldsLeft(std::function<void()> left);
    // The studio field, which the window watches for held buttons.
    wxSpinCtrl& StudioSelect() const { return *m_studioSelect; }

    // Shows the controls of the full view, or hides them for the compact one.
    void ShowFullView(bool full);
    // The address labels' words, the tools' help and the controls' tips in
    // the language of the text offset.
    void SetTexts(uint16_t offset);
    // Each list at its nominal width, or wider where its longest entry
    // needs it.
    void FitListWidths();

private:
    // The address labels as wide as their words with the same gap on
    // either side.
    void FitAddressLabels();
    int DialogWidth(int dialogUnits) const;
    void OnFieldLeft(wxFocusEvent& event);
    std::vector<wxWindow*> TypedFields() const;

    wxFrame& m_frame;
    wxComboBox* m_portList = nullptr;
    wxSpinCtrl* m_studioSelect = nullptr;
    wxComboBox* m_languageList = nullptr;
    wxTextCtrl* m_addressFrom = nullptr;
    wxTextCtrl* m_addressTo = nullptr;
    std::function<void()> m_fieldLeft;
};
