// Asked of a control as it takes the focus, rising through its parents to
// the window that scrolls it: where the control lies with its parts, in the
// client area of a window holding it (its page). A window that draws a part
// of the control apart from it (a light bar beside the spin button that
// sets it) adds that part on the way; the scrolling window then brings the
// whole into view.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>

class wxWindow;

class CFocusExtentEvent : public wxEvent {
public:
    // Starts as control's own place in within, one of the windows holding
    // it, as the program placed the windows (PlaceBelow); on the screen
    // where within is null, as the screen shows it now.
    CFocusExtentEvent(wxWindow* control, const wxWindow* within);

    wxWindow* GetControl() const { return m_control; }
    const wxRect& GetExtent() const { return m_extent; }
    // Adds part's place where part is shown.
    void Include(wxWindow* part);

    wxEvent* Clone() const override { return new CFocusExtentEvent(*this); }

private:
    wxRect PlaceOf(const wxWindow* window) const;

    wxWindow* m_control;
    const wxWindow* m_within;
    wxRect m_extent;
};

wxDECLARE_EVENT(VESK_EVT_FOCUS_EXTENT, CFocusExtentEvent);
