// The main window: a toolbar with the port, studio, address range, view and
// language, and a notebook with one device page per unit that the library
// finds. It owns the port and the GUI unit objects, and drives the library
// from its 100 ms timer. The toolbar's making and measures (CMainToolBar),
// the window's fit to its pages (CWindowFit) and where the keyboard focus
// goes (CFocusKeeper) are collaborators it owns.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>

#include "app/StudioSettings.h"
#include "app/UnitFamilies.h"
#include "comm/VeskComm.h"

class wxActivateEvent;
class wxBookCtrlEvent;
class wxConfigBase;
class wxSpinEvent;
class wxNotebook;
class CFlashDevice;
class CFocusKeeper;
class CMainToolBar;
class CMessageShower;
class CPagesToGo;
class CSettingRequest;
class CTabClicks;
class CWindowFit;

class CStrahlkonStudioDlg : public wxFrame {
public:
    // The frame's layout in the resource file.
    static constexpr const char* kResourceName = "DLG_STRAHLKONSTUDIO_DIALOG";

    // Loads the frame and builds its toolbar; units of the given families
    // get pages, any other unit none. The settings are read from and written
    // to config, and messages go to messages; both outlive the frame.
    CStrahlkonStudioDlg(wxWindow* parent, UnitFamilies families, wxConfigBase& config, CMessageShower& messages);
    CStrahlkonStudioDlg(const CStrahlkonStudioDlg&) = delete;
    CStrahlkonStudioDlg& operator=(const CStrahlkonStudioDlg&) = delete;
    // Closes the port, which loses every unit, then deletes what is left.
    ~CStrahlkonStudioDlg() override;

    // Whether the resource file gave the frame with its notebook.
    bool IsLoaded() const;

    bool Show(bool show = true) override;

    // Starts the library and the timer, applies the stored settings, and
    // restores the position and the view.
    virtual bool InitFrame();

    void ApplySettings(uint8_t port, uint8_t studio, uint8_t first, uint8_t last, uint8_t language);
    void ReadSettingsAndApply();
    // The toolbar shows the settings applied.
    void ShowSettings();
    void SetLanguage(uint16_t language);

    static uint16_t GetLanguageTextOffset(int16_t language);
    uint16_t GetTextOffset() const;
    bool IsFullView() const { return m_settings.fullView; }

    void AddDevicePage(CFlashDevice* unit);
    void RemoveDevicePage(CFlashDevice* unit);
    CFlashDevice* GetSelectedDevice() const;

private:
    void ShowNotFound(bool show);
    void DeleteAllUnits();
    CFlashDevice* CreateUnit(VESKCOMM_DEVICE device);

    void OnSettingChanged(wxCommandEvent& event);
    void OnStudioChanged(wxCommandEvent& event);
    void OnStudioSpin(wxSpinEvent& event);
    // The focus left a toolbar field whose typing applies then.
    void OnFieldLeft();
    void OnZoom(wxCommandEvent& event);
    // The unit pages keep the user's place while a view switch lays them
    // out anew (CPageArea::HoldPlace).
    void HoldPagePlaces(bool hold);
    void OnAbout(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnDemo(wxCommandEvent& event);
    void OnDevicePageChanged(wxBookCtrlEvent& event);
    void OnTimer(wxTimerEvent& event);

    // The library's callbacks; the context is the main window.
    static void OnUnitLost(void* context, VESKCOMM_DEVICE device, void* unit);
    static void* OnUnitFound(void* context, VESKCOMM_DEVICE device);
    static VESKCOMM_DEVICE GetFocusedUnit(void* context);
    static void DeliverRecord(void* context, VESKCOMM_DEVICE device, void* unit, const unsigned char* record,
                              int count);

    UnitFamilies m_families;
    wxConfigBase& m_config;
    CMessageShower& m_messages;
    VESKCOMM_PORT m_port = nullptr;
    // In notebook page order: the page of entry i is page i.
    std::vector<std::unique_ptr<CFlashDevice>> m_units;
    wxNotebook* m_notebook = nullptr;
    // The toolbar's controls (m_tools), owned by the toolbar.
    wxTimer m_timer;
    uint8_t m_busy = 0;
    uint16_t m_language = 0;
    // What the frame has applied and shows; its position is taken when the
    // frame closes.
    CStudioSettings m_settings;
    // The library keeps a pointer to it while a port exists.
    CommCallbacks m_callbacks{};
    bool m_loaded = false;
    // The frame's toolbar and its fit to its pages, once the frame is
    // loaded.
    std::unique_ptr<CMainToolBar> m_tools;
    std::unique_ptr<CWindowFit> m_fit;
    // Where the keyboard focus goes.
    std::unique_ptr<CFocusKeeper> m_focus;
    // When the toolbar's settings are applied.
    std::unique_ptr<CSettingRequest> m_settingRequest;
    // The pages of the units a reopening lost, until they have gone.
    std::unique_ptr<CPagesToGo> m_pagesToGo;
    // The focus of the pages as clicks on the unit tabs leave and show them.
    std::unique_ptr<CTabClicks> m_tabClicks;

    wxDECLARE_EVENT_TABLE();
};
