// The pages of the units that a reopening lost, each with its unit. They
// stay in the notebook, which hides with the last unit, and go one at a time
// while the program is idle, the service timer's tick first in between: the
// new search does not wait for them, and none of them is laid out again
// meanwhile. The units go once the last of their pages has gone: a page
// points at its unit until it is deleted. Before the notebook takes or loses
// a page of its own, they go all at once.
#pragma once

#include <memory>
#include <vector>

class wxIdleEvent;
class wxNotebook;
class wxWindow;
class CFlashDevice;

class CPagesToGo {
public:
    // Idle time comes through window, which holds notebook.
    CPagesToGo(wxWindow& window, wxNotebook& notebook);
    CPagesToGo(const CPagesToGo&) = delete;
    CPagesToGo& operator=(const CPagesToGo&) = delete;
    // Those still there go, pages first.
    ~CPagesToGo();

    // The page of unit, which the notebook holds, is to go, and unit with
    // it; the page sends nothing from now on.
    void Leave(std::unique_ptr<CFlashDevice> unit);
    // Those still there go now.
    void GoNow();

private:
    void OnIdle(wxIdleEvent& event);

    wxWindow& m_window;
    wxNotebook& m_notebook;
    std::vector<std::unique_ptr<CFlashDevice>> m_units;
};
