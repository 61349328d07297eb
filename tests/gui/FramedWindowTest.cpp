// The running program in the full view, which is higher than a screen of
// 800x600 pixels, with no unit on the bus answering: once a window manager
// has framed the window, the window with its decorations still lies on the
// screen's work area, though no unit found asks for another fit. Without a
// window manager the window has no decorations and lies there from the
// start. The instantiation names the size of the screen it needs; on any
// other screen its test is skipped.
#include <string>

#include <wx/display.h>
#include <wx/toolbar.h>

#include "ProgramFixture.h"
#include "WindowManagerHints.h"

using namespace programtest;

namespace {

class FramedWindowTest : public ProgramTest, public ::testing::WithParamInterface<wxSize> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (const std::string other = guitest::OtherScreen(GetParam()); !other.empty())
            GTEST_SKIP() << other;
    }

    // The window manager's decorations, as far as the window knows them.
    wxSize Decorations() const
    {
        return Window()->GetSize() - Window()->GetClientSize() - wxSize(0, Window()->GetToolBar()->GetSize().y);
    }
};

TEST_P(FramedWindowTest, WindowStaysOnTheWorkAreaOnceTheWindowManagerFramedIt)
{
    WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) +
                "\nStudio=1\nStart=1\nEnd=6\nLanguage=1\nFULL=1\n");
    ASSERT_TRUE(Start());
    Window()->Show();
    if (guitest::WindowManagerSupports("_NET_FRAME_EXTENTS")) {
        ASSERT_TRUE(guitest::WaitFor([&] { return Decorations() != wxSize(0, 0); }))
            << "the window manager never framed the window";
    }
    ASSERT_TRUE(guitest::WaitForSettledLayout(Window()));
    const wxRect work = wxDisplay(0u).GetClientArea();
    const wxRect rect = Window()->GetRect();
    EXPECT_TRUE(work.Contains(rect)) << "window at " << rect.x << "," << rect.y << " " << rect.width << "x"
                                     << rect.height << " (decorations " << Decorations().x << "x" << Decorations().y
                                     << ") past the work area at " << work.x << "," << work.y << " " << work.width
                                     << "x" << work.height;
    Exit();
}

INSTANTIATE_TEST_SUITE_P(Screen800x600, FramedWindowTest, ::testing::Values(wxSize(800, 600)));

}  // namespace
