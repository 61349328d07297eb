#include "app/PageArea.h"

#include <wx/bookctrl.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "app/FocusKeeper.h"
#include "app/Panel.h"
#include "controls/NativeToolkit.h"

namespace {

// Pixels of one step of the scroll bars.
const int kScrollStep = 10;

// Scroll units that bring the stretch [from, to) of a line into the view
// [0, extent): as little as possible, its start first where it is longer
// than the view.
int UnitsToShow(int from, int to, int extent, int unit)
{
    if (unit <= 0)
        return 0;
    if (from < 0 || to - from > extent)
        return from >= 0 ? from / unit : -((-from + unit - 1) / unit);
    if (to > extent)
        return (to - extent + unit - 1) / unit;
    return 0;
}

}  // namespace

wxIMPLEMENT_CLASS(CPageArea, wxScrolledWindow);

CPageArea::CPageArea(wxWindow* book)
    : wxScrolledWindow(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxTAB_TRAVERSAL,
                       "page_area")
{
    SetScrollRate(kScrollStep, kScrollStep);
    // Bars that show whenever the page is larger than the area, not the
    // toolkit's overlay indicators, which show only with the pointer near
    // the edge: the user sees that the page goes on.
    MakeScrollBarsTakeRoom(this);
    SetSizer(new wxBoxSizer(wxVERTICAL));
    // The keyboard goes through the area to the page's controls: the page is
    // made hidden, so the area would otherwise count itself as the only
    // place for the focus.
    m_container.DisableSelfFocus();
    Bind(wxEVT_CHILD_FOCUS, &CPageArea::OnChildFocus, this);
    // A list's drop-down button is a stop of the toolkit's own, whose focus
    // wxWidgets tells no window of.
    WatchFocusBelow(this, [this] { ShowFocus(); });
    Bind(VESK_EVT_PAGE_LAID_OUT, &CPageArea::OnPageLaidOut, this);
    WatchOnScreen(this, [this](bool onScreen) { OnScreen(onScreen); });
}

CPageArea::~CPageArea()
{
    // The page goes with the area's children, after this.
    m_page = nullptr;
}

void CPageArea::Hold(wxWindow* page)
{
    m_page = page;
    GetSizer()->Add(page, 1, wxEXPAND);
    const bool onScreen = IsOnScreen(this);
    page->Show(onScreen);
    ShowScrollBars(this, onScreen);
}

void CPageArea::OnScreen(bool onScreen)
{
    if (!m_page || m_page->IsShown() == onScreen)
        return;
    // The bars too: the toolkit restyles them with the page.
    ShowScrollBars(this, onScreen);
    // Shown, the page takes its place in the area's present size before the
    // toolkit draws it.
    m_page->Show(onScreen);
    if (onScreen)
        FitToLayout();
}

void CPageArea::FitToLayout()
{
    // Out of sight, the page keeps its place until it shows again, in the
    // area's room then.
    if (m_page && !m_page->IsShown())
        return;
    FitInside();
    Layout();
}

void CPageArea::AdjustScrollbars()
{
    if (!m_holdingPlace)
        NotePlace();
    wxScrolledWindow::AdjustScrollbars();
    // As near to the user's place as the room and the page allow now;
    // nearer as the room grows back or the page grows.
    if (m_page && m_page->IsShown() && GetViewStart() != m_place)
        Scroll(m_place);
    m_viewSet = GetViewStart();
}

void CPageArea::NotePlace()
{
    // A view that starts elsewhere than it was last set to here was
    // scrolled by the user or to the focus: the user's place now.
    if (GetViewStart() != m_viewSet)
        m_place = GetViewStart();
}

void CPageArea::HoldPlace(bool hold)
{
    if (hold) {
        NotePlace();
        m_holdingPlace = true;
        return;
    }
    m_holdingPlace = false;
    AdjustScrollbars();
    ShowFocus();
}

void CPageArea::NoteFocusLeft()
{
    m_holderLeft = CFocusKeeper::FocusHolderIn(this);
    m_focusLeft.reset();
    if (m_holderLeft)
        m_focusLeft = std::make_unique<CFocusMark>(wxGetTopLevelParent(this));
}

void CPageArea::ForgetFocusLeft()
{
    m_holderLeft = nullptr;
    m_focusLeft.reset();
}

void CPageArea::ShownByClick()
{
    if (!m_holderLeft || !m_focusLeft)
        return;
    // Decided once the page stands at its view: until the toolkit has laid
    // the window out anew, the area may have its old size, its bars no
    // room yet and its windows their old places.
    const wxWeakRef<CPageArea> self(this);
    WhenDrawn(this, [self] {
        if (self)
            self->GiveFocusBack();
    });
}

void CPageArea::GiveFocusBack()
{
    // Only where the page still shows, its view is back where the user left
    // it, and the focus still on the tabs, which the click gave it to.
    wxWindow* holder = m_holderLeft.get();
    if (!holder || !m_focusLeft || !m_page || !m_page->IsShown() || !IsBooksSelection() || GetViewStart() != m_place ||
        HoldsNativeFocus(this) || !HoldsNativeFocus(GetParent()))
        return;
    // Given the focus, a control that does not show whole would scroll the
    // view, which the user left as it is.
    if (ShiftToShow(InView(CFocusKeeper::ExtentToShow(holder, m_page))) != wxPoint(0, 0))
        return;
    m_focusLeft->Restore();
}

wxSize CPageArea::ScrollBarRoom() const
{
    return RoomOfScrollBars(this);
}

void CPageArea::SetFocus()
{
    if (CFocusKeeper::PageTakesFocus(this))
        wxScrolledWindow::SetFocus();
}

bool CPageArea::IsBooksSelection() const
{
    const auto* book = wxDynamicCast(GetParent(), wxBookCtrlBase);
    return !book || book->GetCurrentPage() == this;
}

bool CPageArea::SendIdleEvents(wxIdleEvent& event)
{
    if (!IsBooksSelection())
        return false;
    return wxScrolledWindow::SendIdleEvents(event);
}

void CPageArea::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    ShowFocus();
}

void CPageArea::ShowFocus()
{
    wxWindow* focus = CFocusKeeper::FocusHolderIn(this);
    if (!focus || !m_page || m_holdingPlace)
        return;
    const wxPoint shift = ShiftToShow(InView(CFocusKeeper::ExtentToShow(focus, m_page)));
    if (shift != wxPoint(0, 0))
        Scroll(GetViewStart() + shift);
}

wxRect CPageArea::InView(const wxRect& onPage) const
{
    // The page lies at the start of what the area scrolls over.
    return wxRect(onPage.GetPosition() + CalcScrolledPosition(wxPoint(0, 0)), onPage.GetSize());
}

wxPoint CPageArea::ShiftToShow(const wxRect& rect) const
{
    const wxSize view = GetClientSize();
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    return wxPoint(UnitsToShow(rect.GetLeft(), rect.GetRight() + 1, view.x, unitX),
                   UnitsToShow(rect.GetTop(), rect.GetBottom() + 1, view.y, unitY));
}

void CPageArea::OnPageLaidOut(wxCommandEvent&)
{
    // The toolkit's scrolled window does not pass a resize that a control
    // below it asks for on to the window of the area's client: controls
    // placed anew, or shown after the first placing, would keep their old
    // place (or none) on the screen until the window's size changed.
    QueueClientAllocation(this);
}
