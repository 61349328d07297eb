/*
 * Builds the focus-extent event. The constructor places the control, Include widens the extent by
 * the shown parts as the event rises, and PlaceOf measures each window either on the screen or
 * below m_within.
 */
#include "controls/FocusExtentEvent.h"

#include <wx/window.h>

#include "controls/NativeToolkit.h"

wxDEFINE_EVENT(VESK_EVT_FOCUS_EXTENT, CFocusExtentEvent);

CFocusExtentEvent::CFocusExtentEvent(wxWindow* control, const wxWindow* within)
    : wxEvent(control->GetId(), VESK_EVT_FOCUS_EXTENT), m_control(control), m_within(within)
{
    m_extent = PlaceOf(control);
    SetEventObject(control);
    // Up through every parent to the scrolling window, as a command does.
    m_propagationLevel = wxEVENT_PROPAGATE_MAX;
}

wxRect CFocusExtentEvent::PlaceOf(const wxWindow* window) const
{
    if (!m_within)
        return wxRect(window->GetScreenPosition(), window->GetSize());
    return wxRect(PlaceBelow(window, m_within), window->GetSize());
}

void CFocusExtentEvent::Include(wxWindow* part)
{
    // Null and hidden parts add nothing.
    if (part && part->IsShown())
        m_extent.Union(PlaceOf(part));
}
