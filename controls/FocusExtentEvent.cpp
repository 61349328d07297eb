#include "controls/FocusExtentEvent.h"

#include <wx/window.h>

wxDEFINE_EVENT(VESK_EVT_FOCUS_EXTENT, CFocusExtentEvent);

CFocusExtentEvent::CFocusExtentEvent(wxWindow* control)
    : wxEvent(control->GetId(), VESK_EVT_FOCUS_EXTENT),
      m_control(control),
      m_extent(control->GetScreenPosition(), control->GetSize())
{
    SetEventObject(control);
    // Up through every parent to the scrolling window, as a command does.
    m_propagationLevel = wxEVENT_PROPAGATE_MAX;
}

void CFocusExtentEvent::Include(wxWindow* part)
{
    if (part && part->IsShown())
        m_extent.Union(wxRect(part->GetScreenPosition(), part->GetSize()));
}
