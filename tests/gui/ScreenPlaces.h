// Where windows lie on the screen, asked of the toolkit once per window for
// the life of one check: the toolkit asks the X server on every call, a round
// trip that waits for the server, and long on a loaded machine, where a
// check of every window of the program would ask thousands of times. Holds
// while nothing moves, as within one check, which handles no events.
#pragma once

#include <unordered_map>

#include <wx/gdicmn.h>

class wxWindow;

namespace programtest {

class ScreenPlaces {
public:
    // Where the window's client area begins on the screen.
    wxPoint ClientOrigin(wxWindow* window);
    // A window's rectangle on the screen, as its parent places it.
    wxRect Rect(wxWindow* window);
    // Its client area on the screen.
    wxRect Client(wxWindow* window);

private:
    std::unordered_map<const wxWindow*, wxPoint> m_origins;
};

}  // namespace programtest
