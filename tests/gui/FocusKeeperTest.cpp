// Where the main window's focus goes when what lies around it is rebuilt:
// back to the control the user had; where that went, to the unit tabs; with
// no unit, to the demo button. And back after the window is activated again,
// unless the control went with the pages.
#include "GuiTestHarness.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/FocusKeeper.h"

using namespace guitest;

namespace {

class FocusKeeperTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        field = new wxTextCtrl(Frame(), wxID_ANY);
        demo = new wxButton(Frame(), XRCID("IDC_DEMO"), "demo");
        tabs = new wxNotebook(Frame(), wxID_ANY);
        page = new wxPanel(tabs);
        pageField = new wxTextCtrl(page, wxID_ANY);
        tabs->AddPage(page, "unit 1");
        for (wxWindow* win : std::initializer_list<wxWindow*>{field, demo, tabs})
            sizer->Add(win, 0, wxEXPAND);
        Frame()->SetSizer(sizer);
        Frame()->Layout();
        keeper = std::make_unique<CFocusKeeper>(*Frame(), *tabs);
        // The display gives the keyboard to the window under the pointer
        // while no window manager gives it.
        wxUIActionSimulator().MouseMove(Frame()->GetScreenRect().GetLeftTop() + wxPoint(20, 20));
        ASSERT_TRUE(WaitForSettledLayout(Frame()));
    }

    void TearDown() override
    {
        keeper.reset();
        GuiTest::TearDown();
    }

    ::testing::AssertionResult Focus(wxWindow* win)
    {
        win->SetFocus();
        return WaitFor([win] { return wxWindow::FindFocus() == win; });
    }

    // The focus lands on expected once the toolkit has told it.
    ::testing::AssertionResult FocusLandsOn(wxWindow* expected)
    {
        if (WaitFor([expected] { return wxWindow::FindFocus() == expected; }))
            return ::testing::AssertionSuccess();
        wxWindow* focus = wxWindow::FindFocus();
        return ::testing::AssertionFailure()
               << "the focus is on " << (focus ? focus->GetClassInfo()->GetClassName() : L"nothing");
    }

    wxTextCtrl* field = nullptr;
    wxButton* demo = nullptr;
    wxNotebook* tabs = nullptr;
    wxPanel* page = nullptr;
    wxTextCtrl* pageField = nullptr;
    std::unique_ptr<CFocusKeeper> keeper;
};

TEST_F(FocusKeeperTest, GivesTheFocusBackElseToTheTabsElseToTheDemoButton)
{
    // The control the user had, though the rebuild moved the focus away.
    ASSERT_TRUE(Focus(field));
    {
        const CFocusMark focus = keeper->Remember();
        ASSERT_TRUE(Focus(demo));
        keeper->GiveBack(focus);
        EXPECT_TRUE(FocusLandsOn(field));
    }
    // The control hid meanwhile: the unit tabs, not the window's first stop.
    {
        const CFocusMark focus = keeper->Remember();
        field->Hide();
        keeper->GiveBack(focus);
        EXPECT_TRUE(FocusLandsOn(tabs));
    }
    // No unit page: the demo button.
    ASSERT_TRUE(Focus(pageField));
    {
        const CFocusMark focus = keeper->Remember();
        tabs->DeleteAllPages();
        tabs->Hide();
        keeper->GiveBack(focus);
        EXPECT_TRUE(FocusLandsOn(demo));
    }
}

TEST_F(FocusKeeperTest, GivesTheFocusBackOnActivationUnlessThePagesWent)
{
    ASSERT_TRUE(Focus(pageField));
    keeper->Activated(false);
    ASSERT_TRUE(Focus(field));
    keeper->Activated(true);
    EXPECT_TRUE(FocusLandsOn(pageField));

    keeper->Activated(false);
    ASSERT_TRUE(Focus(field));
    keeper->PagesGone();
    keeper->Activated(true);
    EXPECT_TRUE(FocusLandsOn(field)) << "the focus went to a control of the pages that went";
}

}  // namespace
