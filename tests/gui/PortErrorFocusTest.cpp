// The running program under a window manager, with an adapter listed that
// does not open: the user steps the port list onto it with the keyboard, the
// program's own message box reports it, Return closes the box, and the
// keyboard's focus is back in the port list, where the user left it. Needs a
// window manager, which gives the box the focus as a desktop does; it is
// skipped without one.
#include "RunningProgram.h"

#include <gtk/gtk.h>

#include <string>

#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/stopwatch.h>

#include "WindowManagerHints.h"
#include "text/TextTable.h"

using namespace programtest;

namespace {

const char* const kMissingAdapter = "/nonexistent/tty-of-vesk";
const int kPortErrorText = 2010;

// The message box the program shows, once it is on the screen.
GtkWindow* ShownMessageBox()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWindow* found = nullptr;
    for (GList* item = windows; item; item = item->next) {
        if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            found = GTK_WINDOW(item->data);
    }
    g_list_free(windows);
    return found;
}

// Closes the program's message box with Return as its user does, once the
// box holds the keyboard's focus. The box runs a loop of its own until it
// is closed, so this looks for it from the main loop's timer.
class ReturnOnMessageBox {
public:
    ReturnOnMessageBox() : m_source(g_timeout_add(10, &ReturnOnMessageBox::Look, this)) {}
    ReturnOnMessageBox(const ReturnOnMessageBox&) = delete;
    ReturnOnMessageBox& operator=(const ReturnOnMessageBox&) = delete;
    ~ReturnOnMessageBox()
    {
        if (m_source)
            g_source_remove(m_source);
    }

    // Return was typed on a box that had the focus.
    bool Typed() const { return m_typed; }
    // The box never took the focus and was closed without a key.
    bool GaveUp() const { return m_gaveUp; }

private:
    static gboolean Look(gpointer self)
    {
        auto* closer = static_cast<ReturnOnMessageBox*>(self);
        GtkWindow* box = ShownMessageBox();
        if (!box)
            return G_SOURCE_CONTINUE;
        if (!closer->m_shown) {
            closer->m_shown = true;
            closer->m_clock.Start();
        }
        if (gtk_window_has_toplevel_focus(box) && guitest::TypeKey(box, WXK_RETURN)) {
            closer->m_typed = true;
        } else if (closer->m_clock.Time() > guitest::kHangMs) {
            // Left open, the box would hold the test for ever.
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CLOSE);
            closer->m_gaveUp = true;
        } else {
            return G_SOURCE_CONTINUE;
        }
        closer->m_source = 0;
        return G_SOURCE_REMOVE;
    }

    guint m_source;
    wxStopWatch m_clock;
    bool m_shown = false;
    bool m_typed = false;
    bool m_gaveUp = false;
};

class PortErrorFocusTest : public RunningProgramTest {
protected:
    void SetUp() override
    {
        // Before the bus and its log are made.
        if (!guitest::WindowManagerSupports("_NET_ACTIVE_WINDOW"))
            GTEST_SKIP() << "needs a window manager that gives windows the focus (tests/with-window-manager.sh)";
        RunningProgramTest::SetUp();
    }

    GtkWidget* FocusWidget() const { return gtk_window_get_focus(GTK_WINDOW(Window()->GetHandle())); }

    // Whether the keyboard's focus lies on control or on a part of it (a
    // list's entry), in the window that holds the display's focus.
    bool HasKeyboardFocus(wxWindow* control) const
    {
        GtkWidget* focus = FocusWidget();
        GtkWidget* widget = control->GetHandle();
        return gtk_window_has_toplevel_focus(GTK_WINDOW(Window()->GetHandle())) && focus &&
               (focus == widget || gtk_widget_is_ancestor(focus, widget));
    }

    std::string FocusName() const
    {
        GtkWidget* focus = FocusWidget();
        wxWindow* control = wxWindow::FindFocus();
        return std::string(focus ? G_OBJECT_TYPE_NAME(focus) : "nothing") + " of " +
               (control ? control->GetName().utf8_string() : std::string("no control"));
    }
};

TEST_F(PortErrorFocusTest, ThePortListHasTheFocusBackOnceTheBoxOfAPortThatDoesNotOpenIsClosed)
{
    ASSERT_TRUE(StartRunning({"5:1:16:65"}, 1, true, 5, 5, {kMissingAdapter}));
    ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(5); }, kPatienceMs)) << "the unit never said all";
    Settle();
    (*app)->showsBoxes = true;
    wxComboBox* ports = PortList();
    const int busPort = ports->GetSelection();
    ASSERT_EQ(ports->GetString(busPort - 1), wxString(" ") + kMissingAdapter);
    ports->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return HasKeyboardFocus(ports); })) << "the focus is on " << FocusName();

    {
        ReturnOnMessageBox closer;
        ASSERT_TRUE(guitest::TypeKey(ports, WXK_UP));
        ASSERT_TRUE(guitest::WaitFor([&] { return (closer.Typed() || closer.GaveUp()) && !ShownMessageBox(); }))
            << "no message box came";
        ASSERT_FALSE(closer.GaveUp()) << "the message box never had the keyboard's focus";
    }
    EXPECT_EQ(ports->GetSelection(), busPort - 1);
    ASSERT_EQ((*app)->messages.size(), 1u);
    EXPECT_EQ((*app)->messages[0].text, GetString(kPortErrorText));
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    Settle();
    EXPECT_TRUE(guitest::WaitFor([&] { return HasKeyboardFocus(ports); })) << "the focus is on " << FocusName();
}

}  // namespace
