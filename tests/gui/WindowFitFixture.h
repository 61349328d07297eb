// The running program's window with units of the real families, as the fit
// tests take it: started in a language and a view with one family's unit
// alone or a unit of every family, its records shown, each device page and
// each tab of its setting notebooks visited in turn; and the checks of what
// the user sees there.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <wx/gdicmn.h>

#include "ProgramFixture.h"

class wxFrame;
class wxNotebook;
class wxScrolledWindow;
class wxWindow;

namespace programtest {

// A family's unit on the bus.
struct FitUnit {
    const char* family;
    int address;
    uint16_t typeCode;
    uint8_t variant;
    bool model;  // answered by the demo generator model
};
const std::vector<FitUnit>& FitUnits();
// In place of an index into FitUnits(): a unit of every family at once.
constexpr int kEveryFamily = -1;

// A run of the program: the units on the bus, its view and its language (1
// to 4), on a screen of the given size (any screen where it is empty).
struct FitCase {
    int unit;
    bool full;
    int language;
    wxSize screen;
};
void PrintTo(const FitCase& fit, std::ostream* out);
// Each language in one view, with one family or every family on the bus.
std::vector<FitCase> FitCases(int unit, bool full, wxSize screen = wxSize());
// A case's test name: its language.
std::string FitCaseName(const ::testing::TestParamInfo<FitCase>& info);

// Shown, and on the screen: a notebook shows its current page only.
bool IsSeen(wxWindow* window);
// A window's rectangle on the screen, as its parent places it.
wxRect ScreenRect(wxWindow* window);
wxRect ClientOnScreen(wxWindow* window);
std::string Describe(wxWindow* window);
// A rectangle as "x,y widthxheight", for failure messages.
std::string RectText(const wxRect& rect);
// Every window the user sees below parent.
std::vector<wxWindow*> CollectSeen(wxWindow* parent);
// The setting notebooks of a device page, where it shows them.
std::vector<wxNotebook*> ShownSettingBooks(wxWindow* page);
// Tab, struck by press, goes through the stops of the page in area and
// off it; Shift+Tab comes back to the last (last), far down the page,
// which scrolls there. The stops are those wxWidgets knows.
void TabToTheLastStop(wxScrolledWindow* area, const std::function<void(int key, int modifiers)>& press,
                      wxWindow*& last);

// What is wrong with the scroll bars of a page area whose page needs the
// room need; empty where nothing is. Where the page fits the area, it shows
// none; where the page is larger than the area's view in a direction, the
// bar of that direction is drawn, on its own beside the view (not the
// toolkit's overlay indicator, which shows only under the pointer), and
// where it is not, that bar is not drawn.
std::string ScrollBarFaults(wxScrolledWindow* area, const wxSize& need);

// Everything the user sees in the window lies inside the client area
// (toolbar included) and inside its parent, whole, and apart from its
// siblings; the page area shows all of itself without scrolling, and no
// scroll bars.
void ExpectEverythingFits(wxFrame* frame);
// Every tab of the shown setting notebooks of the page lies whole inside
// its notebook: the notebook shows no scroll arrows.
void ExpectEveryTabShows(wxWindow* page);
// Everything the user sees lies inside the client area, or inside the
// scrolled page area where scrolling brings it into view.
void ExpectEverythingReachable(wxFrame* frame);

class WindowFitFixture : public ProgramTest {
protected:
    // The program started with the case's units, language and view, shown,
    // with a page for each unit.
    void StartWith(const FitCase& fit);
    // The records every page asked for, shown; the window as the toolkit
    // placed it after that.
    void LetRecordsArrive();
    // Each device page selected in turn, and each tab of its setting
    // notebooks, then check; stops at the first failure.
    void ForEveryPageAndTab(const std::string& when, const std::function<void(wxWindow* page)>& check);
    // The scrolled area of the device page the notebook shows.
    wxScrolledWindow* PageArea() const;
    // A click on the unit tab of page index, as the user aims it: the pointer
    // on the middle of the tab once the row of tabs has stopped scrolling
    // (it brings a tab that it showed only in part into view); the page
    // shows and the unit tabs have the keyboard's focus.
    void ClickUnitTab(size_t index);
    // The same click, which shows the page, wherever the focus goes.
    void ClickOnUnitTab(size_t index);

    size_t m_unitCount = 0;
};

}  // namespace programtest
