// The pointer of the X display, worked through a connection of the test's
// own: its button presses keep their own time on the server, whatever the
// program does meanwhile, and where a compositor's window lies on that
// display, the compositor hands them on to the program.
#pragma once

#include <string>

#include <wx/gdicmn.h>

typedef struct _XDisplay Display;

class Hand {
public:
    Hand();
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;
    // Lets a button still held go: the server keeps it down after its
    // client has gone, and the next test's press would make no event.
    ~Hand();

    // Whether the connection to the display is there.
    bool IsThere() const { return m_display != nullptr; }

    void MoveTo(const wxPoint& point);
    // Presses the first button and lets it go ms later.
    void Click(int ms);
    // Presses the first button, or lets it go.
    void Press(bool down);
    // Takes the pointer for the test's own connection, as another program
    // may while a button is held, or gives it back.
    void Grab(bool take);
    // Where the display has the pointer, whether its first button is down
    // and which top window it is over.
    std::string Where() const;

private:
    Display* m_display;
    bool m_down = false;
};
