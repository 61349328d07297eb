#include "app/WindowFit.h"

#include <algorithm>
#include <climits>

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "app/CtrlHelpers.h"
#include "app/FlashDevice.h"
#include "app/PageArea.h"
#include "app/Panel.h"
#include "app/StudioSettings.h"
#include "controls/NativeToolkit.h"

namespace {

const wxSize kFullSize(544, 632);
const wxSize kCompactSize(292, 368);

// The room inside the frame's decorations (toolbar included) of the full or
// compact view.
wxSize ViewSize(bool full)
{
    return full ? kFullSize : kCompactSize;
}

}  // namespace

CWindowFit::CWindowFit(wxFrame& frame, wxNotebook& notebook, const std::vector<std::unique_ptr<CFlashDevice>>& units,
                       const CStudioSettings& settings)
    : m_frame(frame), m_notebook(notebook), m_units(units), m_settings(settings)
{
    m_frame.Bind(wxEVT_SIZE, &CWindowFit::OnSize, this);
    m_frame.Bind(VESK_EVT_PAGE_NEEDS_ROOM, &CWindowFit::OnPageNeedsRoom, this);
}

CWindowFit::~CWindowFit()
{
    m_frame.Unbind(wxEVT_SIZE, &CWindowFit::OnSize, this);
    m_frame.Unbind(VESK_EVT_PAGE_NEEDS_ROOM, &CWindowFit::OnPageNeedsRoom, this);
}

int CWindowFit::ToolBarHeight() const
{
    const wxToolBar* bar = m_frame.GetToolBar();
    if (!bar || !bar->IsShown())
        return 0;
    return std::max(bar->GetSize().y, bar->GetBestSize().y);
}

wxSize CWindowFit::Room() const
{
    // The frame's client area leaves the toolbar out.
    return m_frame.GetClientSize() + wxSize(0, ToolBarHeight());
}

wxSize CWindowFit::PagesRoom()
{
    if (!m_notebook.IsShown() || m_notebook.GetPageCount() == 0)
        return wxSize();
    // What the device pages need, not what their areas ask for, which
    // leaves out what they can scroll to; measured afresh each time: it
    // changes with the controls shown, and what the toolkit keeps may be
    // old.
    wxSize widest;
    for (const auto& unit : m_units) {
        if (wxWindow* page = unit->GetPage()) {
            InvalidateBestSizes(page);
            widest.IncTo(page->GetBestSize());
        }
    }
    return m_notebook.CalcSizeFromPage(widest) + wxSize(0, ToolBarHeight());
}

wxSize CWindowFit::NeededRoom(const wxSize& pages)
{
    // This toolkit's controls and texts are wider than the views were laid
    // out for: the view widens rather than cut controls off. What the
    // toolbar needs is measured afresh each time, as the pages are.
    wxSize need = ViewSize(m_settings.fullView);
    wxToolBar* bar = m_frame.GetToolBar();
    bar->InvalidateBestSize();
    need.x = std::max(need.x, bar->GetBestSize().x);
    if (pages != wxSize()) {
        need.IncTo(pages);
    } else {
        InvalidateBestSizes(m_notebook.GetParent());
        if (wxSizer* sizer = m_notebook.GetParent()->GetSizer())
            need.IncTo(sizer->GetMinSize() + wxSize(0, ToolBarHeight()));
    }
    return need;
}

wxSize CWindowFit::WithScrollBarRoom(const wxSize& pages, wxSize room) const
{
    const wxSize largest = LargestRoom();
    room.DecTo(largest);
    const auto* area = wxDynamicCast(m_notebook.GetCurrentPage(), CPageArea);
    if (!area || pages == wxSize())
        return room;
    // A page cut off one way only is not cut off the other way too by the
    // bar that scrolls it: the room grows by that bar where the work area
    // allows. A bar may bring in the other one; bars only come in, so the
    // third pass sizes the room for both.
    const wxSize bars = area->ScrollBarRoom();
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 3; ++pass) {
        const wxSize want = pages + wxSize(down ? bars.x : 0, across ? bars.y : 0);
        room.IncTo(wxSize(std::min(want.x, largest.x), std::min(want.y, largest.y)));
        across = room.x < want.x;
        down = room.y < want.y;
    }
    return room;
}

wxRect CWindowFit::WorkArea() const
{
    const int display = wxDisplay::GetFromWindow(&m_frame);
    return wxDisplay(display == wxNOT_FOUND ? 0 : static_cast<unsigned>(display)).GetClientArea();
}

wxRect CWindowFit::ShownRect() const
{
    // The window's size holds the invisible margins that the toolkit draws
    // the window's shadow in, where it draws the title bar itself: they take
    // nothing of the work area.
    const wxRect part = ShownPartOfWindow(&m_frame);
    // A compositor places the window itself and tells no program where: the
    // window counts as lying at the work area's origin, only its size
    // measured.
    if (!DisplayPlacesWindows())
        return wxRect(WorkArea().GetPosition(), part.GetSize());
    return wxRect(m_frame.GetPosition() + part.GetPosition(), part.GetSize());
}

wxSize CWindowFit::LargestRoom() const
{
    // The whole window as it shows, decorations included, stays on the work
    // area. A window manager tells the decorations only once it has framed
    // the window; the frame fits again when they arrive (OnSize).
    return WorkArea().GetSize() - (ShownRect().GetSize() - Room());
}

void CWindowFit::KeepOnWorkArea()
{
    const wxRect work = WorkArea();
    const wxRect shown = ShownRect();
    if (work.Contains(shown))
        return;
    const wxPoint inside(std::max(work.x, std::min(shown.x, work.GetRight() + 1 - shown.width)),
                         std::max(work.y, std::min(shown.y, work.GetBottom() + 1 - shown.height)));
    if (inside != shown.GetPosition())
        m_frame.Move(m_frame.GetPosition() + (inside - shown.GetPosition()));
}

void CWindowFit::FitToContent(bool exact)
{
    m_fitPending = false;
    // Maximised, the window manager gives the size; a size set now would be
    // the one the window returns to.
    if (!m_frame.IsMaximized() && !m_frame.IsFullScreen()) {
        const wxSize pages = PagesRoom();
        wxSize room = NeededRoom(pages);
        if (!exact)
            room.IncTo(Room());
        room = WithScrollBarRoom(pages, room);
        // The client size, not the outer one: a window manager's decorations
        // come on top.
        if (room != Room())
            m_frame.SetClientSize(room - wxSize(0, ToolBarHeight()));
        if (m_frame.IsShown())
            KeepOnWorkArea();
    }
    // Where the work area holds less than the pages need, the page area
    // scrolls over the rest.
    RelayOut();
    // A page whose content grew within the room it has shares it out anew.
    for (const auto& unit : m_units) {
        if (wxWindow* page = unit->GetPage())
            page->Layout();
    }
}

void CWindowFit::RestorePosition(long x, long y)
{
    if (x < 0 || y < 0 || x > INT_MAX || y > INT_MAX)
        return;
    // A position saved on a screen that is gone would hide the window.
    const wxPoint position(static_cast<int>(x), static_cast<int>(y));
    if (wxDisplay::GetFromPoint(position) == wxNOT_FOUND)
        return;
    m_frame.Move(position);
}

void CWindowFit::PlaceShownPage()
{
    auto* shown = wxDynamicCast(m_notebook.IsShown() ? m_notebook.GetCurrentPage() : nullptr, CPageArea);
    if (!shown)
        return;
    shown->FitToLayout();
    if (wxWindow* page = shown->Page())
        page->Layout();
}

void CWindowFit::RelayOut()
{
    // The panel places the notebook and the not-found block; each page's
    // area scrolls over what its room cannot hold.
    m_notebook.GetParent()->Layout();
    // A hidden notebook's pages take their places when it shows again.
    for (size_t i = 0; m_notebook.IsShown() && i < m_notebook.GetPageCount(); ++i) {
        if (auto* area = wxDynamicCast(m_notebook.GetPage(i), CPageArea))
            area->FitToLayout();
    }
    m_frame.Layout();
}

void CWindowFit::OnPageNeedsRoom(wxCommandEvent&)
{
    // Asked from inside a page's layout: the frame fits once that is over.
    RequestFit();
}

void CWindowFit::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The window manager's decorations, told late, or a size it gave the
    // window, may take the window past the work area.
    if (!NeedsToComeBack())
        return;
    // A size that the user still drags is the window manager's: it would
    // undo a move made meanwhile once the drag ends.
    if (wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
        m_fitAfterDrag = true;
    else
        RequestFit();
}

bool CWindowFit::NeedsToComeBack() const
{
    return m_frame.IsShown() && !m_frame.IsIconized() && !m_frame.IsMaximized() && !m_frame.IsFullScreen() &&
           !WorkArea().Contains(ShownRect());
}

void CWindowFit::FitAfterDrag()
{
    if (!m_fitAfterDrag || wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
        return;
    if (!NeedsToComeBack()) {
        m_fitAfterDrag = false;
        return;
    }
    const wxRect before = m_frame.GetRect();
    FitToContent(false);
    // The window manager may end the drag only after this fit and put the
    // window back where the drag left it: the next tick looks again, unless
    // the fit could change nothing.
    if (m_frame.GetRect() == before)
        m_fitAfterDrag = false;
}

void CWindowFit::RequestFit()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    m_frame.CallAfter([this] {
        if (m_fitPending)
            FitToContent(false);
    });
}
