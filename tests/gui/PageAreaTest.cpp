// The page area as the main window tells it among the windows of its unit
// notebook: by its own class, not by the scrolled window it is made of.
#include "GuiTestHarness.h"

#include <wx/scrolwin.h>

#include "app/PageArea.h"

using namespace guitest;

namespace {

using PageAreaTest = GuiTest;

TEST_F(PageAreaTest, IsToldApartFromAPlainScrolledWindow)
{
    auto* area = new CPageArea(Frame());
    auto* plain = new wxScrolledWindow(Frame());
    EXPECT_EQ(wxDynamicCast(area, CPageArea), area);
    EXPECT_EQ(wxDynamicCast(plain, CPageArea), nullptr);
    EXPECT_NE(wxDynamicCast(area, wxScrolledWindow), nullptr);
}

}  // namespace
