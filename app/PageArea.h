// The place of one device page in the main window's notebook: it holds the
// page and, where the window is smaller than the page, scrolls over what it
// cannot show with scroll bars beside the page's view, while the notebook's
// row of unit tabs stays in view above it. A control that takes the focus,
// or whose part takes it, is scrolled whole into view, with the parts that
// its page draws apart from it (CFocusKeeper::ExtentToShow). The page shows
// only while its area is on the screen: the toolkit restyles every window
// that shows, also on the notebook's pages out of sight, whenever the
// focus moves on or off the unit tabs, which with many units the user
// would wait for. A page that shows again, or is laid out anew, is scrolled
// where the user left it, or as near as its content now allows; shown by a
// click on its tab, it gives the control the user left the focus on there
// the focus back, where that shows whole in the view.
#pragma once

#include <memory>

#include <wx/scrolwin.h>
#include <wx/weakref.h>

class CFocusMark;
class wxChildFocusEvent;

class CPageArea : public wxScrolledWindow {
public:
    // A place in book, in which the page is to be created.
    explicit CPageArea(wxWindow* book);
    ~CPageArea() override;

    // Holds page, the area's only child, as wide and high as the area or as
    // its layout needs, whichever is more; it shows while the area is on
    // the screen.
    void Hold(wxWindow* page);
    // The page it holds; null before Hold.
    wxWindow* Page() const { return m_page; }
    // What the area scrolls over is what the page needs now, or the area's
    // own size where that is more; laid out in it. A page out of sight is
    // fitted once it shows.
    void FitToLayout();
    // The width of the vertical scroll bar and the height of the horizontal
    // one: the room each takes from the page's view while it shows.
    wxSize ScrollBarRoom() const;

    // An area that its notebook selects while the user works elsewhere does
    // not take the focus (CFocusKeeper::PageTakesFocus).
    void SetFocus() override;

    // The toolkit's idle work runs through every window of a notebook; a
    // page that its notebook does not show skips it until it is shown
    // again.
    bool SendIdleEvents(wxIdleEvent& event) override;

    // Sets the scroll bars to what the area scrolls over in its room, and
    // brings the view as near as they allow to where the user put it.
    void AdjustScrollbars() override;

    // While the window rebuilds what lies around the page (a view switch),
    // the place the user put the view at holds: the focus that a control
    // hiding hands on may pass over other controls of the page, which
    // scroll nothing meanwhile. Let go, the view comes as near to the place
    // as the new layout allows, and the control that has the focus then
    // into view.
    void HoldPlace(bool hold);

    // A click on the unit tabs is about to show another page: the control
    // below the area that has the focus, if any, is the one the user leaves
    // there.
    void NoteFocusLeft();
    // The area left the screen otherwise, with no control of its own that
    // the user left the focus on.
    void ForgetFocusLeft();
    // A click on the area's tab showed it again: once the page stands at
    // its view, where that is back where the user left it, the control
    // noted takes the focus back from the tabs, where it shows whole in
    // that view; the tabs keep it otherwise.
    void ShownByClick();

private:
    // The area came on the screen or left it.
    void OnScreen(bool onScreen);
    void OnChildFocus(wxChildFocusEvent& event);
    // Whether the notebook holding the area shows it; true outside one.
    bool IsBooksSelection() const;
    // The page shown by a click stands at its view: the control noted
    // takes the focus back where the rules allow.
    void GiveFocusBack();
    // Scrolls what has the focus below the area into view, with its parts.
    void ShowFocus();
    // Takes where the view starts as the user's place, where the user or
    // the focus scrolled it since it was last set here.
    void NotePlace();
    // Where onPage, a place in the page's client coordinates, lies in the
    // area's.
    wxRect InView(const wxRect& onPage) const;
    // The scroll units that bring rect, in client coordinates, into view.
    wxPoint ShiftToShow(const wxRect& rect) const;
    void OnPageLaidOut(wxCommandEvent& event);

    wxWindow* m_page = nullptr;
    // Where the user put the view's start, by scrolling or by moving the
    // focus, which scrolls to it. Each new layout brings the view as near
    // to it as the room and the page allow: out of sight the area scrolls
    // over nothing (its page hidden), the view going back to the start;
    // shown again, the bars take their room back only once the toolkit
    // places the area anew; and a view switch lays the page out anew.
    wxPoint m_place;
    // Where the view started as it was last set here.
    wxPoint m_viewSet;
    bool m_holdingPlace = false;
    // The focus the user left in the area at a click on another tab, and
    // the control holding it; both may go meanwhile.
    std::unique_ptr<CFocusMark> m_focusLeft;
    wxWeakRef<wxWindow> m_holderLeft;

    wxDECLARE_CLASS(CPageArea);
};
