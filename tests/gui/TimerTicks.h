// The ticks of a window's own timer, counted while one of these lives: what
// a program does at its ticks it has done once they have come.
#pragma once

#include <wx/eventfilter.h>

class wxEvtHandler;

namespace guitest {

class TimerTicks : public wxEventFilter {
public:
    // Counts the events of the timers that owner owns.
    explicit TimerTicks(wxEvtHandler* owner);
    TimerTicks(const TimerTicks&) = delete;
    TimerTicks& operator=(const TimerTicks&) = delete;
    ~TimerTicks() override;

    int FilterEvent(wxEvent& event) override;

    int Count() const { return m_count; }

private:
    wxEvtHandler* m_owner;
    int m_count = 0;
};

}  // namespace guitest
