// The running program with a unit of every family on a screen smaller than
// its pages, in every language and in both views: the window stays on the
// screen, and every control the user sees lies inside its client area or
// inside the page area, which scrolls to bring it into view; the keyboard's
// focus or a scroll brings the power button into view, and each control that
// Tab brings the focus to comes whole into view, a light bar beside its spin
// button included. Each instantiation names the size of the screen it needs;
// on any other screen its tests are skipped (the CTest tests give each the
// screen it names). The tests of one language and view check one start of
// the program, one after the other; the last of them switches the language
// and exits.
#include "WindowFitFixture.h"

#include <sstream>
#include <string>

#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/xrc/xmlres.h>

using namespace programtest;

namespace {

class SmallScreenTest : public WindowFitFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override
    {
        WindowFitFixture::SetUp();
        if (const std::string other = guitest::OtherScreen(GetParam().screen); !other.empty())
            GTEST_SKIP() << other;
    }

    static void TearDownTestSuite() { EndKeptRun(); }

    // The tests of one case check one program: the first starts it and lets
    // the records arrive, and each but the last leaves it running to the
    // next (KeepRunning).
    std::string SharedRunKey() const override
    {
        std::ostringstream key;
        PrintTo(GetParam(), &key);
        return key.str();
    }

    void StartOrResume()
    {
        if (Resumed())
            return;
        StartWith(GetParam());
        if (!HasFailure())
            LetRecordsArrive();
    }

    void ExpectEveryControlReachable(const std::string& when)
    {
        ForEveryPageAndTab(when, [this](wxWindow*) { ExpectEverythingReachable(Window()); });
        // The whole window on the screen's work area.
        const wxRect work = wxDisplay(0u).GetClientArea();
        EXPECT_TRUE(work.Contains(Window()->GetRect()))
            << "window at " << Window()->GetPosition().x << "," << Window()->GetPosition().y << " "
            << Window()->GetSize().x << "x" << Window()->GetSize().y;
    }
};

TEST_P(SmallScreenTest, EveryControlCanBeScrolledIntoView)
{
    StartOrResume();
    ASSERT_FALSE(HasFailure());
    ExpectEveryControlReachable("after the records");
    ClickTool("IDC_ZOOM");
    Settle();
    ClickTool("IDC_ZOOM");
    Settle();
    ExpectEveryControlReachable("after a zoom out and back");
    KeepRunning();
}

// Each page that is larger than its area shows scroll bars that the user
// sees without moving the pointer to the edge, and that take room of their
// own beside the page's view; a page that fits shows none. The window grows
// before a page scrolls: by the bars too, so that a page cut off one way is
// not cut off the other way by the bar alone.
TEST_P(SmallScreenTest, PageAreaShowsScrollBarsWhereThePageIsLarger)
{
    StartOrResume();
    ASSERT_FALSE(HasFailure());
    const wxRect work = wxDisplay(0u).GetClientArea();
    for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
        SCOPED_TRACE(Notebook()->GetPageText(i).utf8_string());
        SelectPage(static_cast<int>(i));
        Settle();
        wxScrolledWindow* pages = PageArea();
        ASSERT_NE(pages, nullptr);
        const wxSize need = DevicePage(i)->GetBestSize();
        std::string faults;
        EXPECT_TRUE(guitest::WaitFor([&] { return (faults = ScrollBarFaults(pages, need)).empty(); })) << faults;
        const wxSize view = pages->GetClientSize();
        const wxSize window = Window()->GetSize();
        if (need.x > view.x) {
            EXPECT_GE(window.x, work.width) << "a page of " << need.x << " scrolls across in a view of " << view.x
                                            << " while the window of " << window.x << " could grow";
        }
        if (need.y > view.y) {
            EXPECT_GE(window.y, work.height) << "a page of " << need.y << " scrolls down in a view of " << view.y
                                             << " while the window of " << window.y << " could grow";
        }
    }
    KeepRunning();
}

// A light bar and the spin button that sets it, which the user reads as one
// control.
struct BarAndSpin {
    const char* bar;
    const char* spin;
};
const BarAndSpin kBarsAndSpins[] = {
    {"IDC_MAIN_LIGHT", "IDC_SPIN_MAIN"},
    {"IDC_AUX_LIGHT1", "IDC_SPIN_AUX1"},
    {"IDC_AUX_LIGHT2", "IDC_SPIN_AUX2"},
    {"IDC_AUX_LIGHT3", "IDC_SPIN_AUX3"},
};

// Where a control that has the focus lies on the screen with its parts: a
// spin button, or the check box inside a bar, with the bar that shows its
// light and the spin button beside it.
wxRect WholeOnScreen(wxWindow* control, wxWindow* page)
{
    wxRect whole = ScreenRect(control);
    for (const BarAndSpin& pair : kBarsAndSpins) {
        wxWindow* bar = page->FindWindow(XRCID(pair.bar));
        wxWindow* spin = page->FindWindow(XRCID(pair.spin));
        if (control != spin && (!bar || control->GetParent() != bar))
            continue;
        for (wxWindow* part : {bar, spin}) {
            if (part && part->IsShown())
                whole.Union(ScreenRect(part));
        }
    }
    return whole;
}

// With each page scrolled to its bottom right corner, a click on its unit's
// tab and then Tab after Tab: each control of the page that takes the focus
// comes whole into the page area's view, with the bar beside a spin button.
TEST_P(SmallScreenTest, EachControlThatTabFocusesComesWholeIntoView)
{
    StartOrResume();
    ASSERT_FALSE(HasFailure());
    Window()->Raise();
    for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
        SCOPED_TRACE(Notebook()->GetPageText(i).utf8_string());
        Notebook()->ChangeSelection(i);
        Settle();
        wxScrolledWindow* pages = PageArea();
        ASSERT_NE(pages, nullptr);
        pages->Scroll(pages->GetVirtualSize().x, pages->GetVirtualSize().y);
        Settle();
        ASSERT_NO_FATAL_FAILURE(ClickUnitTab(i));
        int stops = 0;
        for (;; ++stops) {
            ASSERT_LT(stops, 80) << "the focus goes round inside the page";
            wxWindow* before = wxWindow::FindFocus();
            Press(WXK_TAB);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() != before; }))
                << "Tab did not move the focus from " << (before ? Describe(before) : "none");
            wxWindow* focus = wxWindow::FindFocus();
            if (!focus || !pages->IsDescendant(focus))
                break;
            const auto whole = [&] { return WholeOnScreen(focus, DevicePage(i)); };
            const auto view = [&] { return ClientOnScreen(pages); };
            EXPECT_TRUE(guitest::WaitFor([&] { return view().Contains(whole()); }))
                << "stop " << stops << ": " << Describe(focus) << " with its parts at " << whole().x << "," << whole().y
                << " " << whole().width << "x" << whole().height << " outside the page area's view at " << view().x
                << "," << view().y << " " << view().width << "x" << view().height;
        }
        EXPECT_GT(stops, 0) << "Tab never brought the focus onto the page";
    }
    KeepRunning();
}

// The power button comes into view with a scroll to where it is, and as the
// keyboard's navigation gives it the focus (as Tab does) with the view
// scrolled back to the top left corner; a control at the page's left comes
// into view as it takes the focus with the view at the bottom right.
TEST_P(SmallScreenTest, KeyboardFocusOrAScrollBringsThePowerButtonIntoView)
{
    StartOrResume();
    ASSERT_FALSE(HasFailure());
    Window()->Raise();
    for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
        SCOPED_TRACE(Notebook()->GetPageText(i).utf8_string());
        Notebook()->ChangeSelection(i);
        Settle();
        // Each page scrolls in an area of its own.
        wxScrolledWindow* pages = PageArea();
        ASSERT_NE(pages, nullptr);
        const auto expectInView = [pages](wxWindow* power) {
            EXPECT_TRUE(ClientOnScreen(pages).Contains(ScreenRect(power)))
                << Describe(power) << " outside the page area's view " << ClientOnScreen(pages).x << ","
                << ClientOnScreen(pages).y << " " << ClientOnScreen(pages).width << "x" << ClientOnScreen(pages).height;
        };
        wxWindow* power = DevicePage(i)->FindWindow(XRCID("IDC_POWER"));
        ASSERT_NE(power, nullptr);

        // Scrolled to where the page has it, as with the scroll bars.
        pages->Scroll(0, 0);
        const wxPoint placed = pages->CalcUnscrolledPosition(pages->ScreenToClient(ScreenRect(power).GetPosition()));
        int unitX = 0;
        int unitY = 0;
        pages->GetScrollPixelsPerUnit(&unitX, &unitY);
        pages->Scroll(unitX > 0 ? placed.x / unitX : 0, unitY > 0 ? placed.y / unitY : 0);
        Settle();
        expectInView(power);

        // A unit may lock its power button; the keyboard passes over it then.
        if (!power->IsEnabled())
            continue;
        // The focus comes from the toolbar, with the view scrolled back.
        PortList()->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() != power; }));
        pages->Scroll(0, 0);
        Settle();
        power->SetFocusFromKbd();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == power; }))
            << "focus on " << Describe(wxWindow::FindFocus());
        Settle();
        expectInView(power);

        // Back to a control at the page's left, with the view scrolled to
        // the bottom right corner, as Shift+Tab goes back.
        wxWindow* left = DevicePage(i)->FindWindow(XRCID("IDC_FL_CELL"));
        if (!left || !left->IsShown() || !left->IsEnabled())
            continue;
        pages->Scroll(pages->GetVirtualSize().x, pages->GetVirtualSize().y);
        Settle();
        left->SetFocusFromKbd();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == left; }))
            << "focus on " << Describe(wxWindow::FindFocus());
        Settle();
        EXPECT_TRUE(ClientOnScreen(pages).Contains(ScreenRect(left)))
            << Describe(left) << " outside the page area's view";
    }
    KeepRunning();
}

// clang-format off

// The window with its decorations stays on the work area after a switch of
// language and after it was maximised and restored.
TEST_P(SmallScreenTest, WindowStaysOnTheWorkAreaThroughALanguageSwitchAndAMaximise)
{
    StartOrResume();
    ASSERT_FALSE(HasFailure());
    const wxRect work = wxDisplay(0u).GetClientArea();
    const auto expectOnWorkArea = [&](const char* when) {
        EXPECT_TRUE(work.Contains(Window()->GetRect()))
            << when << ": window at " << Window()->GetPosition().x << "," << Window()->GetPosition().y << " "
            << Window()->GetSize().x << "x" << Window()->GetSize().y;
    };
    Choose(LanguageList(), 2);
    LetRecordsArrive();
    expectOnWorkArea("after a switch of language");
    Window()->Maximize(true);
    Settle();
    Window()->Maximize(false);
    ASSERT_TRUE(guitest::WaitFor([&] { return !Window()->IsMaximized(); }));
    Settle();
    expectOnWorkArea("after a maximise and restore");
    Exit();
}

INSTANTIATE_TEST_SUITE_P(Screen1024x768Full, SmallScreenTest, ::testing::ValuesIn(FitCases(kEveryFamily, true, wxSize(1024, 768))), FitCaseName);
INSTANTIATE_TEST_SUITE_P(Screen1024x768Compact, SmallScreenTest, ::testing::ValuesIn(FitCases(kEveryFamily, false, wxSize(1024, 768))), FitCaseName);
INSTANTIATE_TEST_SUITE_P(Screen800x600Full, SmallScreenTest, ::testing::ValuesIn(FitCases(kEveryFamily, true, wxSize(800, 600))), FitCaseName);
INSTANTIATE_TEST_SUITE_P(Screen800x600Compact, SmallScreenTest, ::testing::ValuesIn(FitCases(kEveryFamily, false, wxSize(800, 600))), FitCaseName);
// clang-format on

}  // namespace
