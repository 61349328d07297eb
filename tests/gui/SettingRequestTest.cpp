// The toolbar's request to apply its settings, as the keys on the studio
// field make it: a key that types (a digit, Backspace) waits for the typing
// to rest, a key that steps applies once let go, and leaving the field
// applies what was typed at once. The service timer never ticks here, so
// typing that waits never applies by itself. Keys are struck on the display.
#include "GuiTestHarness.h"

#include <functional>
#include <memory>
#include <vector>

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include "app/SettingRequest.h"

using namespace guitest;

namespace {

class SettingRequestTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_studio = new wxSpinCtrl(Frame(), wxID_ANY, "5", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 20, 5);
        m_request = std::make_unique<CSettingRequest>(
            *Frame(), *m_studio, [] { return true; },
            [this] {
                // As the window applies: every change waiting is taken.
                m_request->Taken();
                m_applied.push_back(m_studio->GetValue());
            });
        // The window asks on every change of the field's text.
        m_studio->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_request->Request(); });
        Frame()->SetSizer(new wxBoxSizer(wxVERTICAL));
        Frame()->GetSizer()->Add(m_studio);
        Frame()->Layout();
        // Keys go to the window under the pointer while no window manager
        // gives the focus.
        wxUIActionSimulator().MouseMove(Frame()->GetScreenRect().GetLeftTop() + wxPoint(20, 20));
        m_studio->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_studio; }));
        ASSERT_TRUE(WaitForSettledLayout(Frame()));
    }

    void TearDown() override
    {
        m_request.reset();
        GuiTest::TearDown();
    }

    void Type(const std::vector<int>& keys)
    {
        ASSERT_TRUE(TypeKey(m_studio, 'A', wxMOD_CONTROL));
        for (const int key : keys)
            ASSERT_TRUE(TypeKey(m_studio, key));
        // The release of the last key and what it queued.
        Yield();
    }

    wxSpinCtrl* m_studio = nullptr;
    std::unique_ptr<CSettingRequest> m_request;
    // The studio shown at each apply.
    std::vector<int> m_applied;
};

TEST_F(SettingRequestTest, TypedKeysWaitForTheTypingToRestAndLeavingTheFieldAppliesThemAtOnce)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        int shown;
    };
    const Case cases[] = {
        {"12 typed", {'1', '2'}, 12},
        {"12, Backspace and 5 typed", {'1', '2', WXK_BACK, '5'}, 15},
        {"12 and Backspace typed", {'1', '2', WXK_BACK}, 1},
    };
    for (const Case& typed : cases) {
        SCOPED_TRACE(typed.what);
        m_applied.clear();
        Type(typed.keys);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(m_studio->GetValue(), typed.shown);
        EXPECT_EQ(m_applied, std::vector<int>()) << "applied while the user typed";
        // As the field is left.
        m_request->Commit();
        Yield();
        EXPECT_EQ(m_applied, std::vector<int>{typed.shown}) << "leaving the field did not apply what was typed, once";
    }
}

TEST_F(SettingRequestTest, AKeyThatStepsAppliesOnceLetGo)
{
    Type({WXK_UP});
    EXPECT_EQ(m_applied, std::vector<int>{6});
}

}  // namespace
