// The main window's toolbar: the exit tool, the port list, the studio, the
// view and help tools, the language list and the address range, which only
// the full view shows. Its lists are as wide as their longest entries need
// and its address labels as wide as their words, in every language.
#pragma once

#include <cstdint>

class wxComboBox;
class wxFrame;
class wxSpinCtrl;
class wxTextCtrl;

class CMainToolBar {
public:
    // The studio numbers that the studio control offers.
    static constexpr int kFirstStudio = 1;
    static constexpr int kLastStudio = 20;

    // Builds the toolbar of frame, which outlives it, with its tools and
    // controls.
    explicit CMainToolBar(wxFrame& frame);
    CMainToolBar(const CMainToolBar&) = delete;
    CMainToolBar& operator=(const CMainToolBar&) = delete;

    // The controls, owned by the toolbar.
    wxComboBox* PortList() const { return m_portList; }
    wxSpinCtrl* StudioSelect() const { return m_studioSelect; }
    wxComboBox* LanguageList() const { return m_languageList; }
    wxTextCtrl* AddressFrom() const { return m_addressFrom; }
    wxTextCtrl* AddressTo() const { return m_addressTo; }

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

    wxFrame& m_frame;
    wxComboBox* m_portList = nullptr;
    wxSpinCtrl* m_studioSelect = nullptr;
    wxComboBox* m_languageList = nullptr;
    wxTextCtrl* m_addressFrom = nullptr;
    wxTextCtrl* m_addressTo = nullptr;
};
