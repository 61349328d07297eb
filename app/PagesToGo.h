// The pages of the units that a reopening lost. They stay in the notebook,
// which hides with the last unit, and go one at a time while the program is
// idle, the service timer's tick first in between: the new search does not
// wait for them, and none of them is laid out again meanwhile. Before the
// notebook takes or loses a page of its own, they go all at once.
#pragma once

class wxIdleEvent;
class wxNotebook;
class wxWindow;

class CPagesToGo {
public:
    // Idle time comes through window, which holds notebook.
    CPagesToGo(wxWindow& window, wxNotebook& notebook);
    CPagesToGo(const CPagesToGo&) = delete;
    CPagesToGo& operator=(const CPagesToGo&) = delete;
    ~CPagesToGo();

    // Every page the notebook holds now is to go.
    void Leave();
    // Those still there go now.
    void GoNow();

private:
    void OnIdle(wxIdleEvent& event);

    wxWindow& m_window;
    wxNotebook& m_notebook;
    bool m_pending = false;
};
