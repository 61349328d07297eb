/*
 * Counts timer events from the owner's timers by staying registered as a global event filter for
 * its whole life.
 */
#include "TimerTicks.h"

#include <wx/timer.h>

namespace guitest {

TimerTicks::TimerTicks(wxEvtHandler* owner) : m_owner(owner)
{
    wxEvtHandler::AddFilter(this);
}

TimerTicks::~TimerTicks()
{
    wxEvtHandler::RemoveFilter(this);
}

int TimerTicks::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_TIMER && static_cast<wxTimerEvent&>(event).GetTimer().GetOwner() == m_owner)
        ++m_count;
    // Skipping lets every event, counted or not, still reach its usual handlers.
    return Event_Skip;
}

}  // namespace guitest
