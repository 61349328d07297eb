/*
 * Helpers for the window-fit tests: a table of units to put on the bus, one case per language,
 * names for the cases, and checks on a frame's seen controls. CollectSeen gathers what shows;
 * ExpectEverythingFits wants each control within the client area and toolbar with nothing to
 * scroll, while ExpectEverythingReachable lets controls under the page area lie anywhere its
 * scrolling reaches. Both build one ScreenPlaces per check and share ExpectWholeAndApart and
 * ScrollBarFaults. WindowFitFixture::StartWith must run first: it adds units to the bus, writes
 * the configuration, starts the program and waits for a notebook page per unit. ForEveryPageAndTab
 * then shows each device page and setting tab in turn and runs a check on it.
 */
#include "WindowFitFixture.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <optional>

#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "ScreenPlaces.h"
#include "app/UnitFamilies.h"

namespace programtest {

// Entries are addressed by position: FitCase::unit picks one by index, or all of them when it is
// kEveryFamily, and StartWith adds entries with model set through AddModelUnit and the others
// through AddUnit.
const std::vector<FitUnit>& FitUnits()
{
    // clang-format off
    static const std::vector<FitUnit> units = {
        {"Zarit",    1, 37,  0,    true},
        {"ZaritE",   2, 137, 0,    true},
        {"Nuvek",    3, 20,  1,    false},
        {"Ribex",    4, 32,  1,    false},
        {"QuirelA1", 5, 16,  0x41, false},
        {"Tiko",     6, 18,  8,    false},
    };
    // clang-format on
    return units;
}

std::vector<FitCase> FitCases(int unit, bool full, wxSize screen)
{
    std::vector<FitCase> cases;
    // Languages 1 to 4 match the four names in FitCaseName, so FitCases(2, true, {800, 600}) gives
    // four cases that differ only in language.
    for (int language = 1; language <= 4; ++language)
        cases.push_back({unit, full, language, screen});
    return cases;
}

// GoogleTest prints parameters through this: kEveryFamily reads "every family", any other unit
// indexes FitUnits, so it must lie within the table.
void PrintTo(const FitCase& fit, std::ostream* out)
{
    *out << (fit.unit == kEveryFamily ? "every family" : FitUnits()[static_cast<size_t>(fit.unit)].family) << ", "
         << (fit.full ? "full" : "compact") << " view, language " << fit.language;
    // The screen is printed only when the case names one, i.e. it differs from a
    // default-constructed wxSize.
    if (fit.screen != wxSize())
        *out << ", screen " << fit.screen.x << "x" << fit.screen.y;
}

std::string FitCaseName(const ::testing::TestParamInfo<FitCase>& info)
{
    static const char* const names[] = {"English", "German", "French", "Spanish"};
    // The language must lie from 1 to 4, as FitCases makes it; it picks the suffix of the test's
    // name.
    return names[info.param.language - 1];
}

bool IsSeen(wxWindow* window)
{
    // Walks from the window up to, but not into, its top-level window: any hidden window on the
    // way, or one that is a notebook page other than the current one, makes the window unseen. A
    // top-level window passed in is seen.
    for (wxWindow* w = window; w && !w->IsTopLevel(); w = w->GetParent()) {
        if (!w->IsShown())
            return false;
        if (auto* book = wxDynamicCast(w->GetParent(), wxNotebook); book && book->GetCurrentPage() != w)
            return false;
    }
    return true;
}

wxRect ScreenRect(wxWindow* window)
{
    return ScreenPlaces().Rect(window);
}

wxRect ClientOnScreen(wxWindow* window)
{
    return ScreenPlaces().Client(window);
}

std::string Describe(wxWindow* window)
{
    const wxRect rect = ScreenRect(window);
    // Name, label in quotes and rectangle on the screen, for failure messages.
    return window->GetName().utf8_string() + " \"" + window->GetLabel().utf8_string() + "\" at " +
           std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

namespace {

// The places of the program's own bars and arrows, and what a notebook or a
// static box holds, are no texts that could be cut.
bool HasText(wxWindow* window)
{
    return !wxDynamicCast(window, wxNotebook) && !wxDynamicCast(window, wxStaticBox) &&
           !window->GetName().EndsWith("_container") && !window->GetLabel().empty();
}

// A control of a setting page: its widths are the setting page's own
// business (its own tests), these checks look at where the page puts it.
bool OnSettingPage(wxWindow* window)
{
    // Any notebook on the way up other than the device notebook marks a setting page; the device
    // notebook itself does not count, so a device page's own controls are not on one.
    for (wxWindow* w = window->GetParent(); w && !w->IsTopLevel(); w = w->GetParent()) {
        if (wxDynamicCast(w, wxNotebook) && w->GetId() != XRCID("IDC_DEVICETAB"))
            return true;
    }
    return false;
}

void CollectSeenInto(wxWindow* parent, std::vector<wxWindow*>& out)
{
    // Top-level children (dialogs) and unseen children are skipped with their subtrees; a
    // "_container" child is listed but its children are not.
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() || !IsSeen(child))
            continue;
        out.push_back(child);
        // A place holds the program's own control; what it draws is its own.
        if (!child->GetName().EndsWith("_container"))
            CollectSeenInto(child, out);
    }
}

bool IsBelow(wxWindow* window, wxWindow* ancestor)
{
    // Starts at the parent, so a window is never below itself.
    for (wxWindow* w = window->GetParent(); w; w = w->GetParent()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// The client area with the toolbar above it.
wxRect WindowArea(wxFrame* frame, ScreenPlaces& places)
{
    wxRect area = places.Client(frame);
    // A frame without a toolbar gives just its client rectangle.
    if (wxToolBar* bar = frame->GetToolBar())
        area.Union(places.Rect(bar));
    return area;
}

// The scrolled area of the device page the notebook shows, below the row of
// unit tabs.
wxScrolledWindow* PageAreaOf(wxFrame* frame)
{
    auto* book = dynamic_cast<wxNotebook*>(frame->FindWindow(XRCID("IDC_DEVICETAB")));
    // Null when there is no device notebook or its current page is not a wxScrolledWindow; callers
    // then skip the page-area checks.
    return book ? dynamic_cast<wxScrolledWindow*>(book->GetCurrentPage()) : nullptr;
}

// Where GTK draws widget, in the coordinates of the toplevel window.
wxRect DrawnInWindow(GtkWidget* widget)
{
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &x, &y);
    return wxRect(x, y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
}

// Whole, and apart from its siblings.
void ExpectWholeAndApart(const std::vector<wxWindow*>& seen, ScreenPlaces& places)
{
    // Only controls with text outside setting pages must get at least their best size on both
    // axes; a smaller rectangle means the text is cut.
    for (wxWindow* window : seen) {
        if (HasText(window) && !OnSettingPage(window)) {
            const wxRect rect = places.Rect(window);
            EXPECT_GE(rect.width, window->GetBestSize().x) << Describe(window) << " cut";
            EXPECT_GE(rect.height, window->GetBestSize().y) << Describe(window) << " cut";
        }
    }
    std::vector<wxRect> rects;
    for (wxWindow* window : seen)
        rects.push_back(places.Rect(window));
    // Every pair of listed windows is compared, but only siblings must not overlap: a child always
    // lies within its parent's rectangle.
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = i + 1; j < seen.size(); ++j) {
            if (seen[i]->GetParent() == seen[j]->GetParent()) {
                EXPECT_FALSE(rects[i].Intersects(rects[j])) << Describe(seen[i]) << " covers " << Describe(seen[j]);
            }
        }
    }
}

// Where each tab's label lies on the row of tabs: the stretch that the
// notebook reports as that tab, scanned along the row; empty for a tab that
// is not shown.
std::vector<wxRect> TabRects(wxNotebook* book)
{
    std::vector<wxRect> rects(book->GetPageCount());
    // Tabs are sought in at most the top 48 pixels, sampled every fourth row and every column; a
    // 300-pixel-wide notebook takes 12 x 300 HitTest calls. A tab found at no sampled point stays
    // an empty rectangle.
    const int rowHeight = std::min(book->GetSize().y, 48);
    for (int y = 0; y < rowHeight; y += 4) {
        for (int x = 0; x < book->GetSize().x; ++x) {
            const int tab = book->HitTest(wxPoint(x, y));
            // HitTest gives a negative value off the tabs; anything outside the page range is
            // ignored too.
            if (tab < 0 || tab >= static_cast<int>(rects.size()))
                continue;
            wxRect& rect = rects[static_cast<size_t>(tab)];
            rect = rect.IsEmpty() ? wxRect(x, y, 1, 1) : rect.Union(wxRect(x, y, 1, 1));
        }
    }
    return rects;
}

}  // namespace

std::vector<wxWindow*> CollectSeen(wxWindow* parent)
{
    std::vector<wxWindow*> seen;
    CollectSeenInto(parent, seen);
    return seen;
}

void TabToTheLastStop(wxScrolledWindow* area, const std::function<void(int key, int modifiers)>& press, wxWindow*& last)
{
    // Tabs until the focus leaves the page area; last is the final control inside it. The ASSERTs
    // return early from this void function, so callers must check for a fatal failure after it.
    last = nullptr;
    for (int stops = 0;; ++stops) {
        // Eighty stops bound a focus that cycles among the page's controls and never leaves.
        ASSERT_LT(stops, 80) << "the focus goes round inside the page";
        wxWindow* before = wxWindow::FindFocus();
        press(WXK_TAB, wxMOD_NONE);
        // press may itself fail fatally; a failed press would otherwise look like a focus that
        // never moves.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() != before; }));
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus || !area->IsDescendant(focus))
            break;
        last = focus;
    }
    ASSERT_NE(last, nullptr) << "Tab never brought the focus onto the page";
    // Shift+Tab from the first stop past the page must come back to the page's last control, so
    // the order is the same both ways.
    press(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == last; }))
        << "Shift+Tab went to " << (wxWindow::FindFocus() ? Describe(wxWindow::FindFocus()) : "none");
}

std::vector<wxNotebook*> ShownSettingBooks(wxWindow* page)
{
    std::vector<wxNotebook*> books;
    // Only these two notebooks count, and only when present and shown; a page with neither returns
    // an empty list.
    for (const char* name : {"IDC_LAMPMEMTAB", "IDC_OPTIONSTAB"}) {
        auto* book = dynamic_cast<wxNotebook*>(page->FindWindow(XRCID(name)));
        if (book && book->IsShown())
            books.push_back(book);
    }
    return books;
}

std::string ScrollBarFaults(wxScrolledWindow* area, const wxSize& need)
{
    auto* scrolled = GTK_SCROLLED_WINDOW(area->GetHandle());
    const wxRect whole = DrawnInWindow(area->GetHandle());
    const wxRect view = DrawnInWindow(area->m_wxwindow);
    // whole is the scrolled window with its bars, view the inner window without them. A page that
    // fits whole needs no bar even if it exceeds view.
    const bool fits = need.x <= whole.width && need.y <= whole.height;
    struct Bar {
        const char* name;
        GtkWidget* widget;
        bool larger;
    };
    const Bar bars[] = {
        {"horizontal", gtk_scrolled_window_get_hscrollbar(scrolled), need.x > view.width},
        {"vertical", gtk_scrolled_window_get_vscrollbar(scrolled), need.y > view.height},
    };
    std::string faults;
    for (const Bar& bar : bars) {
        const bool drawn = bar.widget && gtk_widget_get_mapped(bar.widget);
        // A bar is wanted only when the page does not fit the whole and exceeds the view along
        // that bar's axis. With need 700x700, whole 780x500 and view 765x485, only the vertical
        // bar is wanted: 700 does not exceed 765.
        const bool wanted = !fits && bar.larger;
        if (drawn != wanted) {
            faults += std::string(" the ") + bar.name + " bar is " + (drawn ? "drawn" : "not drawn") + ";";
        } else if (drawn) {
            const wxRect place = DrawnInWindow(bar.widget);
            // A drawn bar must take its own strip: no overlay scrolling, no overlap with the view,
            // and lying within the whole.
            if (gtk_scrolled_window_get_overlay_scrolling(scrolled) || place.Intersects(view) ||
                !whole.Contains(place)) {
                faults += std::string(" the ") + bar.name + " bar at " + RectText(place) +
                          " is not on its own beside the view;";
            }
        }
    }
    // Empty means no fault; callers compare with "" or wait for it to become empty.
    if (faults.empty())
        return faults;
    return "a page of " + std::to_string(need.x) + "x" + std::to_string(need.y) + " in an area of " + RectText(whole) +
           " with a view of " + RectText(view) + ":" + faults;
}

void ExpectEverythingFits(wxFrame* frame)
{
    const std::vector<wxWindow*> seen = CollectSeen(frame);
    ASSERT_FALSE(seen.empty());
    ScreenPlaces places;
    const wxRect area = WindowArea(frame, places);
    for (wxWindow* window : seen) {
        const wxRect rect = places.Rect(window);
        EXPECT_TRUE(area.Contains(rect)) << Describe(window) << " outside the client area " << area.width << "x"
                                         << area.height;
        // Direct children of the frame are checked only against the area above, not against the
        // frame's client rectangle.
        if (window->GetParent() != frame) {
            EXPECT_TRUE(places.Client(window->GetParent()).Contains(rect))
                << Describe(window) << " outside its parent " << Describe(window->GetParent());
        }
    }
    ExpectWholeAndApart(seen, places);
    // Where the window has the room, the page area has nothing to scroll.
    if (wxScrolledWindow* pages = PageAreaOf(frame)) {
        const wxSize shown = pages->GetClientSize();
        const wxSize all = pages->GetVirtualSize();
        EXPECT_TRUE(all.x <= shown.x && all.y <= shown.y)
            << "the page area scrolls: " << all.x << "x" << all.y << " in " << shown.x << "x" << shown.y;
        // Passing the virtual size, which must already fit the client size, means neither bar may
        // be drawn.
        EXPECT_EQ(ScrollBarFaults(pages, all), "");
    }
}

void ExpectEveryTabShows(wxWindow* page)
{
    for (wxNotebook* book : ShownSettingBooks(page)) {
        const wxRect inside(wxPoint(0, 0), book->GetSize());
        const std::vector<wxRect> rects = TabRects(book);
        // A tab must be found on the row and lie wholly inside the notebook; an empty rectangle
        // fails only the first expectation.
        for (size_t tab = 0; tab < rects.size(); ++tab) {
            const wxRect& rect = rects[tab];
            EXPECT_FALSE(rect.IsEmpty()) << book->GetName() << " of width " << book->GetSize().x << " hides its tab \""
                                         << book->GetPageText(tab) << "\"";
            EXPECT_TRUE(rect.IsEmpty() || inside.Contains(rect))
                << book->GetName() << " cuts its tab \"" << book->GetPageText(tab) << "\"";
        }
    }
}

void ExpectEverythingReachable(wxFrame* frame)
{
    const std::vector<wxWindow*> seen = CollectSeen(frame);
    ASSERT_FALSE(seen.empty());
    ScreenPlaces places;
    const wxRect area = WindowArea(frame, places);
    wxScrolledWindow* pages = PageAreaOf(frame);
    if (pages) {
        EXPECT_TRUE(area.Contains(places.Rect(pages))) << Describe(pages) << " outside the client area";
    }
    const wxRect scrollable(wxPoint(0, 0), pages ? pages->GetVirtualSize() : wxSize());
    for (wxWindow* window : seen) {
        const wxRect rect = places.Rect(window);
        // Controls under the page area are measured against what it scrolls, not against where the
        // view now shows them.
        if (pages && IsBelow(window, pages)) {
            // Where the window lies in the whole of what the area scrolls.
            const wxPoint inView = rect.GetPosition() - places.ClientOrigin(pages);
            // Adds the scroll offset back: a control 10 pixels below the view's top, with the view
            // scrolled down 200 pixels, lies at 210 in the whole.
            const wxRect placed(pages->CalcUnscrolledPosition(inView), rect.GetSize());
            EXPECT_TRUE(scrollable.Contains(placed)) << Describe(window) << " beyond the scrolled page area of "
                                                     << scrollable.width << "x" << scrollable.height;
        } else {
            EXPECT_TRUE(area.Contains(rect))
                << Describe(window) << " outside the client area " << area.width << "x" << area.height;
        }
    }
    ExpectWholeAndApart(seen, places);
    if (!pages)
        return;
    // The scroll bars reach all of it: scrolled to the far end, the view's
    // far corner is the far corner of the whole.
    const wxPoint start = pages->GetViewStart();
    // Asks for at least the end; the checks then read where the view actually landed, and the old
    // position is restored so later checks see the same view.
    pages->Scroll(scrollable.width, scrollable.height);
    const wxPoint end = pages->CalcUnscrolledPosition(wxPoint(0, 0) + pages->GetClientSize());
    EXPECT_GE(end.x, scrollable.width) << "the page area does not scroll to its right edge";
    EXPECT_GE(end.y, scrollable.height) << "the page area does not scroll to its bottom";
    pages->Scroll(start);
}

void WindowFitFixture::StartWith(const FitCase& fit)
{
    // Counts the units added so the wait below knows how many pages to expect; kEveryFamily adds
    // all six entries and expects six pages.
    families = BuiltFamilies();
    m_unitCount = 0;
    for (int i = 0; i < static_cast<int>(FitUnits().size()); ++i) {
        if (fit.unit != kEveryFamily && fit.unit != i)
            continue;
        const FitUnit& unit = FitUnits()[static_cast<size_t>(i)];
        if (unit.model)
            bus.AddModelUnit(static_cast<uint8_t>(unit.address), 1, unit.typeCode);
        else
            bus.AddUnit(static_cast<uint8_t>(unit.address), 1, unit.typeCode, unit.variant);
        ++m_unitCount;
    }
    // The port must be the bus's own; Start and End bound the addresses the program looks at,
    // which covers each entry in FitUnits.
    WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStart=1\nEnd=6\nLanguage=" +
                std::to_string(fit.language) + "\nFULL=" + (fit.full ? "1" : "0") + "\n");
    ASSERT_TRUE(Start());
    Window()->Show();
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == m_unitCount; }));
}

void WindowFitFixture::LetRecordsArrive()
{
    // Sixty ticks give the program time to read the units' records before the layout is measured.
    for (int i = 0; i < 60; ++i)
        Tick();
    Settle();
}

void WindowFitFixture::ForEveryPageAndTab(const std::string& when, const std::function<void(wxWindow* page)>& check)
{
    for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
        Notebook()->ChangeSelection(i);
        Settle();
        wxWindow* page = DevicePage(i);
        const std::vector<wxNotebook*> books = ShownSettingBooks(page);
        // A page with no setting notebooks is checked once; a page with them is checked only
        // through each of their tabs.
        if (books.empty()) {
            SCOPED_TRACE(when + ", page " + Notebook()->GetPageText(i).utf8_string());
            check(page);
        }
        // Whether the last wait saw the page as it is: a tab that shows
        // already changes nothing to wait for.
        bool settled = true;
        for (wxNotebook* book : books) {
            for (size_t tab = 0; tab < book->GetPageCount(); ++tab) {
                SCOPED_TRACE(when + ", page " + Notebook()->GetPageText(i).utf8_string() + ", " +
                             book->GetName().utf8_string() + " tab " + std::to_string(tab));
                // Each tab is selected in turn; after the last, the notebook goes back to tab 0,
                // so the next page or run starts from the same state.
                if (book->GetSelection() != static_cast<int>(tab)) {
                    book->ChangeSelection(tab);
                    settled = false;
                }
                if (!settled)
                    Settle();
                settled = true;
                check(page);
                // Stops at the first failing check, so one fault does not repeat over every later
                // page and tab.
                if (::testing::Test::HasFailure())
                    return;
            }
            if (book->GetSelection() != 0) {
                book->ChangeSelection(0);
                settled = false;
            }
        }
        if (::testing::Test::HasFailure())
            return;
    }
}

wxScrolledWindow* WindowFitFixture::PageArea() const
{
    return PageAreaOf(Window());
}

namespace {

// Where a unit's tab is on the screen: the middle of the stretch of the row
// of tabs that the notebook reports as that tab; none while the row does not
// show it.
std::optional<wxPoint> UnitTabCentre(wxNotebook* book, int tab)
{
    std::optional<wxRect> found;
    // Same scan as TabRects, for one tab only; the centre is turned into screen coordinates for
    // the pointer.
    for (int y = 0; y < std::min(book->GetSize().y, 48); y += 4) {
        for (int x = 0; x < book->GetSize().x; ++x) {
            if (book->HitTest(wxPoint(x, y)) == tab)
                found = found ? found->Union(wxRect(x, y, 1, 1)) : wxRect(x, y, 1, 1);
        }
    }
    if (!found)
        return std::nullopt;
    return book->ClientToScreen(wxPoint(found->x + found->width / 2, found->y + found->height / 2));
}

}  // namespace

void WindowFitFixture::ClickUnitTab(size_t index)
{
    ASSERT_NO_FATAL_FAILURE(ClickOnUnitTab(index));
    // A click that selected the tab must also leave the focus on the device notebook; other tests
    // rely on Tab starting from there.
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == Notebook(); }))
        << "the click left the focus on " << (wxWindow::FindFocus() ? Describe(wxWindow::FindFocus()) : "none");
}

void WindowFitFixture::ClickOnUnitTab(size_t index)
{
    const int tab = static_cast<int>(index);
    wxUIActionSimulator pointer;
    // The centre is worked out again on each wait, since the row of tabs may move or scroll; the
    // pointer is moved until it stands exactly there.
    ASSERT_TRUE(guitest::WaitFor([&] {
        const std::optional<wxPoint> centre = UnitTabCentre(Notebook(), tab);
        if (centre && wxGetMousePosition() == *centre)
            return true;
        if (centre)
            pointer.MouseMove(*centre);
        return false;
    })) << "the row of tabs does not show the unit's tab";
    // A window manager hands the click on only once it has given the
    // window the focus: a key struck before would pass the click, which
    // then takes the focus back to the tabs.
    ASSERT_TRUE(guitest::Click());
    // The click must select the tab asked for; the message gives the one it did select.
    ASSERT_TRUE(guitest::WaitFor([&] { return Notebook()->GetSelection() == tab; }))
        << "the click selected unit tab " << Notebook()->GetSelection();
}

std::string RectText(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

}  // namespace programtest
