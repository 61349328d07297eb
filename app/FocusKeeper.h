// Where the keyboard focus goes, in one place. The main window, the page
// bases and the pages ask here instead of deciding themselves:
// - At start, the unit tabs take the focus, or the demo button while no unit
//   is there; never the window's first control (the exit tool, which Space
//   would press), not even for a moment: as the first unit comes or the last
//   goes, the focus passes straight between the demo button and the tabs.
// - A search (a port, studio or language switch), a view switch, a unit
//   found or a page lost leave the focus on the control the user worked
//   with; where that is gone or hidden, the unit tabs take it, else the
//   demo button.
// - A unit's page that goes with the focus hands it on before it goes,
//   straight to the unit tabs, or to the demo button where it was the last
//   page: never for a moment to a control of another page, which the
//   toolkit would give it to.
// - A window activated again gives the focus back to the control that had
//   it, unless that went with a page meanwhile.
// - Tab and Shift+Tab stop at each control of the toolbar in turn.
// - A control that hides with the focus hands it to the next stop of its
//   unit's page, or the stop before; outside a page to the window's next.
// - A page that a record selects while the user works elsewhere does not
//   take the focus.
// - A click on a unit's tab gives the tabs the focus before the page shows,
//   never a control of that page; a page that such a click shows again
//   gives the control the user left the focus on there the focus back,
//   once the toolkit has laid the window out, where the view is back at
//   the user's place and the control shows whole in it (CTabClicks and
//   CPageArea, which the main window holds).
// - The aux page's value column keeps the focus while its highlight moves.
// - A control that takes the focus scrolls into its page's view, with the
//   parts its page draws beside it; so does one whose part takes it, also a
//   part that the toolkit keeps to itself (a list's drop-down button).
#pragma once

#include <wx/gdicmn.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "controls/NativeToolkit.h"

class wxNotebook;
class wxToolBar;

class CFocusKeeper {
public:
    // Keeps the focus of frame, the main window, whose unit tabs are tabs.
    CFocusKeeper(wxWindow& frame, wxNotebook& tabs);
    CFocusKeeper(const CFocusKeeper&) = delete;
    CFocusKeeper& operator=(const CFocusKeeper&) = delete;

    // The window is about to show: where nothing has the focus yet, the unit
    // tabs or the demo button take it.
    void GiveFirst();
    // What has the focus before the window rebuilds what lies around it
    // (pages found or lost, lists filled anew, a view's controls shown or
    // hidden), for GiveBack afterwards.
    CFocusMark Remember() const;
    void GiveBack(const CFocusMark& focus);
    // The window was activated (active) or deactivated.
    void Activated(bool active);
    // The unit pages went or are going: the control kept at deactivation may
    // be one of theirs.
    void PagesGone();
    // page, one of the unit tabs' pages, is about to go, and others stay:
    // where it holds the focus, the tabs take it now. (The last page's
    // focus goes to the demo button as that shows: HandOver.)
    void PageGoing(wxWindow* page);

    // Makes each control of bar a Tab stop of its own.
    static void TabThroughTools(wxToolBar* bar);
    // Moves the focus away from win, which is about to hide, where win or a
    // window below it holds it.
    static void HandOnFrom(wxWindow* win);
    // from is about to hide and to has shown in its place (the demo button
    // and the unit tabs): where from holds the focus, to takes it first.
    static void HandOver(wxWindow* from, wxWindow* to);
    // Whether page, a unit's page or a page area, takes the focus asked of
    // it: not while its notebook selects it quietly.
    static bool PageTakesFocus(const wxWindow* page);
    // The aux column's stop moved from old to now: the focus follows where
    // old had it.
    static void FollowStop(wxWindow* old, wxWindow* now);
    // The control below area that holds the focus, itself or through a part
    // of its own (also a part that the toolkit keeps to itself: a list's
    // drop-down button); null where the focus lies elsewhere or on area
    // itself.
    static wxWindow* FocusHolderIn(wxWindow* area);
    // What of control should show in its page's view while it has the
    // focus: control with what its page draws beside it, in the client
    // area of page, which holds it, as the program placed the windows.
    static wxRect ExtentToShow(wxWindow* control, const wxWindow* page);

private:
    wxWindow& m_frame;
    wxNotebook& m_tabs;
    // The window that had the focus when the frame was deactivated; it may
    // die meanwhile (a page of a lost unit).
    wxWeakRef<wxWindow> m_focusAtDeactivation;
};
