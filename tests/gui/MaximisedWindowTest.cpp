// The running program with a unit on the bus, its window maximised by the
// window manager: a switch of view or of language fits the window's content
// into it, and leaves the window maximised, filling the work area at every
// size it takes meanwhile. Needs a window manager that maximises; it
// is skipped without one.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/display.h>
#include <wx/toolbar.h>

#include "WindowFitFixture.h"
#include "WindowManagerHints.h"

using namespace programtest;

namespace {

class MaximisedWindowTest : public WindowFitFixture {
protected:
    void SetUp() override
    {
        WindowFitFixture::SetUp();
        if (!guitest::WindowManagerSupports("_NET_WM_STATE_MAXIMIZED_VERT"))
            GTEST_SKIP() << "needs a window manager that maximises (tests/with-window-manager.sh)";
    }

    // The client area with the toolbar above it, on the screen.
    wxRect ClientWithToolbar() const { return ClientOnScreen(Window()).Union(ScreenRect(Window()->GetToolBar())); }

    // Maximised, the window's client area reaches the work area's left,
    // right and bottom edges; the window manager's title bar lies above.
    void ExpectFillingTheWorkArea(const std::string& when) const
    {
        const wxRect work = wxDisplay(0u).GetClientArea();
        const wxRect area = ClientWithToolbar();
        EXPECT_TRUE(Window()->IsMaximized()) << when << ": no longer maximised";
        EXPECT_TRUE(area.GetLeft() == work.GetLeft() && area.GetRight() == work.GetRight() &&
                    area.GetBottom() == work.GetBottom() && area.GetTop() >= work.GetTop())
            << when << ": client area at " << area.x << "," << area.y << " " << area.width << "x" << area.height
            << ", the work area at " << work.x << "," << work.y << " " << work.width << "x" << work.height;
    }

    // Every size the window took since the last call.
    std::vector<wxSize> TakeSizes() { return std::exchange(m_sizes, {}); }

    std::vector<wxSize> m_sizes;
};

TEST_F(MaximisedWindowTest, ASwitchOfLanguageOrViewLeavesTheWindowMaximised)
{
    StartWith({0, true, 1, wxSize()});
    ASSERT_FALSE(HasFailure());
    Settle();
    Window()->Maximize(true);
    ASSERT_TRUE(guitest::WaitFor([&] { return Window()->IsMaximized(); })) << "the window manager did not maximise";
    Settle();
    ExpectFillingTheWorkArea("maximised");
    const wxSize maximised = Window()->GetSize();
    Window()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        m_sizes.push_back(event.GetSize());
    });

    struct Switch {
        const char* what;
        std::function<void()> make;
    };
    const Switch switches[] = {
        {"a switch to the compact view", [this] { ClickTool("IDC_ZOOM"); }},
        {"a switch back to the full view", [this] { ClickTool("IDC_ZOOM"); }},
        {"a switch of language", [this] { Choose(LanguageList(), 1); }},
    };
    for (const Switch& change : switches) {
        change.make();
        Settle();
        ExpectFillingTheWorkArea(std::string("after ") + change.what);
        for (const wxSize& size : TakeSizes()) {
            EXPECT_TRUE(size == maximised) << "the maximised window of " << maximised.x << "x" << maximised.y
                                           << " took the size " << size.x << "x" << size.y << " with " << change.what;
        }
    }
    Exit();
}

}  // namespace
