// Asked of a control as it takes the focus, rising through its parents to
// the window that scrolls it: where on the screen the control lies with its
// parts. A window that draws a part of the control apart from it (a light
// bar beside the spin button that sets it) adds that part on the way; the
// scrolling window then brings the whole into view.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>

class wxWindow;

class CFocusExtentEvent : public wxEvent {
public:
    // Starts as control's own place on the screen.
    explicit CFocusExtentEvent(wxWindow* control);

    wxWindow* GetControl() const { return m_control; }
    // In screen coordinates.
    const wxRect& GetExtent() const { return m_extent; }
    // Adds part's place on the screen where part is shown.
    void Include(wxWindow* part);

    wxEvent* Clone() const override { return new CFocusExtentEvent(*this); }

private:
    wxWindow* m_control;
    wxRect m_extent;
};

wxDECLARE_EVENT(VESK_EVT_FOCUS_EXTENT, CFocusExtentEvent);
