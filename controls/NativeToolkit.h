// The one place that talks to the toolkit's GTK underneath: what wxWidgets
// 3.2 offers no call for, in wxWidgets' own terms. No other file of the
// program calls GTK, GDK or GLib, nor sees their headers: what the program
// decides with these (where the focus goes, which frame marks it) stays with
// the program's own classes.
#pragma once

#include <functional>
#include <optional>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

class wxNotebook;
class wxSpinCtrl;
class wxToolBar;

// The display.

// Before the toolkit starts: where the desktop offers both a Wayland
// compositor and an X server beside it (XWayland), the program runs on X,
// where a window is placed where the program asks; a backend that the
// user's environment names (GDK_BACKEND) stays the user's choice. With no
// X server it runs on Wayland.
void PreferXDisplay();
// Whether the display tells where a window lies and lets the program place
// it: X does; a Wayland compositor places windows itself and tells no
// program where.
bool DisplayPlacesWindows();
// The part of top, a top-level window, that shows on the screen, in the
// coordinates of its whole (wxWindow::GetRect's size, from its origin):
// the whole less the margins around it, invisible, that the toolkit
// draws its shadow in where it draws the window's title bar itself (on a
// Wayland compositor), and which wxWidgets counts in the window's size.
// The whole on X, and while top is not on the screen.
wxRect ShownPartOfWindow(const wxWindow* top);

// The keyboard focus.

// The control that has the keyboard focus in a top-level window, remembered
// while the program rebuilds what lies around it (pages found or lost, lists
// filled anew, controls of a view shown or hidden). It may be a part that
// the toolkit keeps to itself (a tool of the toolbar, a list's entry), and
// it may die meanwhile with a page that goes: it is held weakly.
class CFocusMark {
public:
    // Remembers the focus of top, a top-level window.
    explicit CFocusMark(wxWindow* top);
    CFocusMark(const CFocusMark&) = delete;
    CFocusMark& operator=(const CFocusMark&) = delete;
    ~CFocusMark();

    // Gives the focus back to the control, where it is still there, shown
    // and enabled, straight away and without the toolkit's own detours of
    // SetFocus; false where it is not.
    bool Restore() const;

private:
    WXWidget m_window;
    WXWidget m_widget = nullptr;
};

// Whether the focus lies on win or below it: it moves at once, where the
// program hears of it (wxWindow::FindFocus) only later.
bool HoldsNativeFocus(const wxWindow* win);

// Moves the focus one stop on within scope, forward or back, as Tab or
// Shift+Tab would within it; false where scope holds no further stop that
// way.
bool StepNativeFocus(wxWindow* scope, bool forward);

// Tells moved each time the focus moves onto win or below it, once the
// toolkit has moved it: also onto a part of a control that wxWidgets knows
// no window of and tells no focus event for (a list's drop-down button,
// which the toolkit makes a stop of its own). Once for a window.
void WatchFocusBelow(wxWindow* win, std::function<void()> moved);

// Makes every shown, enabled control of bar a stop of Tab and Shift+Tab of
// its own, left to right, left only past the first or last: the toolkit's
// toolbar is one stop, entered at its first or last control and left with
// the next Tab. A control takes the focus where Tab would enter it from the
// left, in either direction: a list at its entry, not at its button.
void StepTabThroughTools(wxToolBar* bar);

// A text (wxStaticText) that takes the focus where it may (SetCanFocus),
// also from the toolkit's moves of the focus, though its text cannot be
// selected: the toolkit's text takes the focus only where its text can be
// selected, and then also claims to have taken it when asked to, which
// stops Tab at the stop before it. Once for a text; again does nothing.
void LetLabelTakeFocus(wxWindow* label);
// Gives such a text the focus.
void GiveLabelFocus(wxWindow* label);

// Pointer buttons and the display.

// Tells pressed of each press of a pointer button on win (not the second
// or third of a double click), released of each release there, and lost
// when win may not see the release: another window (a message box) takes
// the pointer, another program breaks the grab, or win leaves the screen;
// each is told before win handles the event.
void WatchPointerButtons(wxWindow* win, std::function<void(unsigned button)> pressed,
                         std::function<void(unsigned button)> released, std::function<void()> lost);
// Whether the display shows a pointer button (1 left, 2 middle, 3 right)
// down right now, whatever events the program has yet to see.
bool IsPointerButtonDown(unsigned button);

// The key press the program handles right now, where the event at hand is
// one: the key's code on the display (0 for none), and whether it types
// into a field (a character, Backspace or Delete) rather than steps a value
// or moves the focus.
struct KeyStroke {
    unsigned code = 0;
    bool types = false;
};
KeyStroke CurrentKeyPress();
// Whether the display shows the key of code down right now, whatever
// events the program has yet to see; none where the display does not tell
// (a Wayland compositor tells a program only of its own keys' presses and
// releases).
std::optional<bool> DisplayShowsKeyDown(unsigned code);
// Tells released of the code of each key let go in top, a top-level
// window, before the control with the focus handles it, and lost when top
// loses the keyboard to another window, which then gets the releases of
// the keys still held.
void WatchKeyReleases(wxWindow* top, std::function<void(unsigned code)> released, std::function<void()> lost);
// Whether the program handles an event of the display right now: not while
// the toolkit acts from a timer of its own, as a held arrow's repeat does.
bool HandlingDisplayEvent();
// Sends what the program asked of the display so far at once: a window
// hidden leaves the screen before the program goes on.
void FlushDisplay();

// Number fields.

// A number field whose text holds no number (emptied, or with no digit
// where a number starts) reads as the value it held before, not as its
// lowest, and shows that value again where the toolkit takes its text in
// (Return, the focus leaving it): a field that the user empties and leaves
// keeps the number it had.
void KeepValueWithoutNumber(wxSpinCtrl* field);
// The number that field's text reads as where the toolkit takes the text in,
// before the toolkit brings it into the field's range: a number typed past
// either end of the range lies outside it until the field is left.
double ReadTypedNumber(const wxSpinCtrl* field);
// Gives field value and leaves its text as it is: a number that the user
// typed in a form of their own ("07") is not written anew under the caret.
void SetValueLeavingText(wxSpinCtrl* field, int value);
// The wheel over field steps from the number typed there, taken in first
// (brought into the range) as the field's arrows and keys take it: the
// toolkit's wheel steps from the value the field held before and throws
// the text away.
void StepWheelFromTypedNumber(wxSpinCtrl* field);

// Scroll bars.

// Scroll bars of scrolled that show beside its view whenever what it
// scrolls over is larger than the view, each taking its room: not the
// toolkit's overlay indicators, which show only with the pointer near the
// edge.
void MakeScrollBarsTakeRoom(wxWindow* scrolled);
// The width of scrolled's vertical scroll bar and the height of its
// horizontal one: the room each takes from the view while it shows.
wxSize RoomOfScrollBars(const wxWindow* scrolled);
// Shows or hides scrolled's scroll bars themselves: hidden, the toolkit
// neither styles nor draws them; shown, each shows as the view needs it.
void ShowScrollBars(wxWindow* scrolled, bool show);
// Places the windows of scrolled's client area anew, at the toolkit's next
// layout: the toolkit's scrolled window does not pass on a resize that a
// window below it asks for.
void QueueClientAllocation(wxWindow* scrolled);

// Focus frames.

// A solid outline of width pixels in colour, where the toolkit draws its
// focus mark while win has the focus (a check box's faint dotted frame).
void OutlineFocus(wxWindow* win, const wxColour& colour, int width);
// A frame of width pixels in colour, inset pixels inside win's edge, the
// gap in win's background colour, until HideFrameInside: drawn as shadows
// laid inside, which take no room, so win keeps its size.
void ShowFrameInside(wxWindow* win, const wxColour& colour, int inset, int width);
void HideFrameInside(wxWindow* win);

// Windows on the screen.

// Tells told each time win comes on the screen (true) or leaves it (false)
// with what holds it: a notebook's page as the notebook shows it or another
// one, a window that shows or hides. Told as soon as win is on the screen,
// before the toolkit goes on with what brought it there (a notebook moving
// the focus onto the page it shows), so that what win holds can come with
// it. For the life of win.
void WatchOnScreen(wxWindow* win, std::function<void(bool onScreen)> told);
// Whether win is on the screen now, as far as the program's windows go: it
// and every window holding it shown, and each shown by what holds it (a
// notebook shows one page).
bool IsOnScreen(const wxWindow* win);
// Where win lies in the client area of ancestor, one of the windows holding
// it: from the place the program gave each window on the way, and where the
// toolkit places a window itself (a notebook's page, the inside of a box
// below its title), from that. Not from the screen: the toolkit moves the
// windows there only at its next layout, so that right after the program
// scrolled or laid out a page they still show at their old places.
wxPoint PlaceBelow(const wxWindow* win, const wxWindow* ancestor);
// Tells drawn once the toolkit has laid out and drawn win's window next,
// which it does after what the program asked of it so far: its windows
// stand then where the program placed them. Never where win goes first,
// nor while its window does not show.
void WhenDrawn(wxWindow* win, std::function<void()> drawn);

// Notebooks.

// Tells pressing of each press of the left pointer button on book's row of
// tabs (a tab, or an arrow that scrolls the row), before the toolkit
// handles it: it shows the page the press selects, and moves the focus
// from a control elsewhere into that page, onto its first control. For the
// life of book.
void WatchTabPresses(wxNotebook* book, std::function<void()> pressing);
// Hides book's row of tabs for good.
void HideTabs(wxNotebook* book);
// Runs act with book's row of tabs hidden, then shows the tabs as they were
// and gives book back whether it takes the focus as it did before.
void WithTabsHidden(wxNotebook* book, const std::function<void()>& act);
// The width book asks the toolkit for as its whole row of tabs: no scroll
// arrows, and pages that ask for no width. A hidden book asks for nothing;
// layouts measure only those that show.
int MeasureAsTabRow(const wxNotebook* book);
