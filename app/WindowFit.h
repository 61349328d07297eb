// The main window's fit to its device pages. The window takes the room,
// inside its decorations and toolbar included, that its view, its toolbar
// and its widest page need, but never more than the display's work area
// holds of the window as it shows (not the invisible margins that the
// toolkit may draw its shadow in); the pages scroll over the rest, and
// where they scroll one way the room grows by the scroll bar that takes
// room the other way. The window stays whole on the work area, moved only
// as far as that takes, where the display lets the program place it (a
// compositor places it itself). A window manager tells the decorations
// only once it has framed the window, and may size it itself: the window
// fits again then. A maximised window keeps the size the window manager
// gave it, and a size that the user drags past the work area comes back
// only once the mouse button is let go.
#pragma once

#include <memory>
#include <vector>

#include <wx/gdicmn.h>

class wxCommandEvent;
class wxFrame;
class wxNotebook;
class wxSizeEvent;
class CFlashDevice;
class CStudioSettings;

class CWindowFit {
public:
    // Fits frame to the device pages of units, which notebook shows in the
    // same order, in the view that settings have. All outlive the fit,
    // which takes the frame's size events and its pages' asking for room.
    CWindowFit(wxFrame& frame, wxNotebook& notebook, const std::vector<std::unique_ptr<CFlashDevice>>& units,
               const CStudioSettings& settings);
    CWindowFit(const CWindowFit&) = delete;
    CWindowFit& operator=(const CWindowFit&) = delete;
    ~CWindowFit();

    // The frame's room inside its decorations, toolbar included: the view's
    // nominal size, or more where the toolbar or the widest device page
    // needs it, but never more than the display's work area holds with the
    // decorations; the pages scroll over what the room cannot hold, and
    // where they scroll one way the room grows by that scroll bar the other
    // way, as far as the work area allows. Exact sets that room; otherwise
    // the frame only grows to it, or shrinks to what the work area holds.
    // The window stays where it is, moved only as far as it takes to lie
    // whole on the work area. A maximised window keeps the size the window
    // manager gave it.
    void FitToContent(bool exact);
    // Fits once the events at hand are handled.
    void RequestFit();
    // Places the notebook, or the block shown while there is no unit, in the
    // frame, and each page in its scrolling area.
    void RelayOut();
    // The page the notebook shows now takes its place, which it may have had
    // before; while the notebook is hidden, its pages take theirs when it
    // shows again.
    void PlaceShownPage();
    // Moves the window to the saved position, only where a screen shows it.
    void RestorePosition(long x, long y);
    // A size past the work area that the user dragged: fitted once no mouse
    // button is held any more, at each tick until the window lies on the
    // work area.
    void FitAfterDrag();

private:
    // What the device pages need of the frame's room, toolbar included;
    // nothing while the notebook shows none.
    wxSize PagesRoom();
    wxSize NeededRoom(const wxSize& pages);
    // room, limited to what the work area holds, and grown where the pages
    // scroll one way by the scroll bar that takes room the other way.
    wxSize WithScrollBarRoom(const wxSize& pages, wxSize room) const;
    wxSize Room() const;
    wxRect WorkArea() const;
    // Where the window shows on the screen, decorations included: not the
    // invisible margins of its shadow.
    wxRect ShownRect() const;
    wxSize LargestRoom() const;
    void KeepOnWorkArea();
    int ToolBarHeight() const;
    // Whether the window lies past the work area in a state that it fits in.
    bool NeedsToComeBack() const;
    void OnPageNeedsRoom(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    wxFrame& m_frame;
    wxNotebook& m_notebook;
    const std::vector<std::unique_ptr<CFlashDevice>>& m_units;
    const CStudioSettings& m_settings;
    // A page asked for room; the frame fits once the asking is over.
    bool m_fitPending = false;
    // The user dragged the window past the work area (FitAfterDrag).
    bool m_fitAfterDrag = false;
};
