#include "app/FocusKeeper.h"

#include <wx/notebook.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "app/Panel.h"
#include "controls/FocusExtentEvent.h"
#include "controls/FocusKeepingNotebook.h"

namespace {

// Whether the keyboard focus is on win or on a window below it.
bool HoldsFocus(const wxWindow* win)
{
    wxWindow* focus = wxWindow::FindFocus();
    return focus && (focus == win || win->IsDescendant(focus));
}

// The outermost page that holds win: a unit's page, below the frame.
wxWindow* OutermostPage(wxWindow* win)
{
    wxWindow* page = nullptr;
    for (wxWindow* above = win->GetParent(); above && !above->IsTopLevel(); above = above->GetParent()) {
        if (wxDynamicCast(above, CPanel))
            page = above;
    }
    return page;
}

// The innermost window on or below win that holds the focus, itself or
// through a part of its own that the toolkit keeps to itself (a list's
// button, which wxWidgets sees as no window and as no focus); null where
// the focus lies elsewhere.
wxWindow* FocusHolderBelow(wxWindow* win)
{
    if (!HoldsNativeFocus(win))
        return nullptr;
    wxWindow* holder = win;
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (wxWindow* child : holder->GetChildren()) {
            if (!child->IsTopLevel() && HoldsNativeFocus(child)) {
                holder = child;
                deeper = true;
                break;
            }
        }
    }
    return holder;
}

// Moves the focus from win to the next stop of scope, forward or back;
// false where scope holds none there, the focus then left inside win. The
// toolkit's focus is asked: it moves at once, where the program hears of it
// only later.
bool StepOut(const wxWindow* win, wxWindow* scope, bool forward)
{
    while (HoldsNativeFocus(win)) {
        if (!StepNativeFocus(scope, forward))
            return false;
    }
    return true;
}

}  // namespace

CFocusKeeper::CFocusKeeper(wxWindow& frame, wxNotebook& tabs) : m_frame(frame), m_tabs(tabs) {}

void CFocusKeeper::GiveFirst()
{
    // Left to itself, the toolkit gives a window shown the first time the
    // focus on its first control, the exit tool.
    if (!wxWindow::FindFocus())
        GiveBack(Remember());
}

CFocusMark CFocusKeeper::Remember() const
{
    return CFocusMark(&m_frame);
}

void CFocusKeeper::GiveBack(const CFocusMark& focus)
{
    if (focus.Restore())
        return;
    // Arrow keys on the unit tabs, or on the demo button while there are
    // none, change the page shown, never a unit.
    if (m_tabs.IsShown() && m_tabs.GetPageCount() > 0) {
        m_tabs.SetFocus();
    } else if (wxWindow* demo = m_frame.FindWindow(XRCID("IDC_DEMO"))) {
        if (demo->IsShown())
            demo->SetFocus();
    }
}

void CFocusKeeper::Activated(bool active)
{
    if (!active) {
        wxWindow* focus = wxWindow::FindFocus();
        if (focus && wxGetTopLevelParent(focus) == &m_frame)
            m_focusAtDeactivation = focus;
    } else if (m_focusAtDeactivation) {
        m_focusAtDeactivation->SetFocus();
    }
}

void CFocusKeeper::PagesGone()
{
    m_focusAtDeactivation = nullptr;
}

void CFocusKeeper::PageGoing(wxWindow* page)
{
    // Left there, the focus would go to the page the toolkit shows next,
    // onto its first control, until the program gives it on.
    if (page && HoldsNativeFocus(page) && m_tabs.IsShown())
        m_tabs.SetFocus();
}

void CFocusKeeper::TabThroughTools(wxToolBar* bar)
{
    StepTabThroughTools(bar);
}

void CFocusKeeper::HandOnFrom(wxWindow* win)
{
    if (!win || !HoldsFocus(win))
        return;
    // Left on a hidden control, the focus would be nowhere: no mark on the
    // screen, and the next Tab would start over at the window's first
    // control. It stays on the page the user works on where it can: the next
    // stop, or the one before where win holds the page's last. Outside a
    // page, or where win holds every stop of it, the window's stops take it:
    // round them until one lies outside win, or back at the first.
    if (wxWindow* page = OutermostPage(win)) {
        if (StepOut(win, page, true) || StepOut(win, page, false))
            return;
    }
    const wxWindow* first = wxWindow::FindFocus();
    while (win->Navigate() && HoldsFocus(win) && wxWindow::FindFocus() != first) {
    }
}

void CFocusKeeper::HandOver(wxWindow* from, wxWindow* to)
{
    // Hidden with the focus, from would leave it to the toolkit, which hands
    // it to the window's first control until the program gives it on.
    if (from && to && to->IsShown() && HoldsFocus(from))
        to->SetFocus();
}

bool CFocusKeeper::PageTakesFocus(const wxWindow* page)
{
    return !CFocusKeepingNotebook::IsSelectingQuietly(page->GetParent());
}

void CFocusKeeper::FollowStop(wxWindow* old, wxWindow* now)
{
    if (old && now && old != now && wxWindow::FindFocus() == old)
        now->SetFocus();
}

wxWindow* CFocusKeeper::FocusHolderIn(wxWindow* area)
{
    wxWindow* focus = FocusHolderBelow(area);
    return focus == area ? nullptr : focus;
}

wxRect CFocusKeeper::ExtentToShow(wxWindow* control, const wxWindow* page)
{
    // The toolkit's own scrolling to the focus leaves out controls inside
    // panels below the area, which the device page is, and knows nothing of
    // a control's parts that the page draws beside it.
    CFocusExtentEvent extent(control, page);
    control->HandleWindowEvent(extent);
    return extent.GetExtent();
}
