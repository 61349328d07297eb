// The program's small spin control: an up and a down arrow, each stepping
// while held. Steps reach the page as spin-up and spin-down events with this
// control's id (EVT_SPIN_UP/EVT_SPIN_DOWN), the end of a press as a scroll
// thumb-release event (EVT_SCROLL_THUMBRELEASE). With the focus, Up and +
// hold the upper arrow and Down and - the lower one, as a mouse button does:
// a held key steps at the arrow's own pace, whatever the keyboard repeats.
#pragma once

#include <wx/control.h>

class CSpinArrowButton;

class CSpinButton : public wxControl {
public:
    CSpinButton(wxWindow* parent, wxWindowID id);

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    // Interval of the steps after the first repeat (150 ms unless set).
    void SetRepeatPeriod(unsigned short ms);
    // Whether a held arrow has more steps to come; once false, none comes
    // before the next press.
    bool IsRepeating() const;

private:
    void OnSize(wxSizeEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    // The arrow that key stands for; null for any other key.
    CSpinArrowButton* ArrowOf(const wxKeyEvent& event) const;
    // The key that holds an arrow came up: that press ends.
    void EndKeyPress();

    CSpinArrowButton* m_up;
    CSpinArrowButton* m_down;
    // The arrow a key holds and that key's code; how often keys went down
    // on arrows, which tells whether a press followed a release.
    CSpinArrowButton* m_keyArrow = nullptr;
    int m_key = 0;
    unsigned m_keyDowns = 0;

    wxDECLARE_EVENT_TABLE();
};
