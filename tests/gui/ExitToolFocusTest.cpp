// The keyboard focus never lands on the exit tool, where a Space or Return
// would end the program, not even for a moment: every change of the focus
// the toolkit makes in the window is recorded, from before the window is
// made until twenty units have their pages, and while every unit is lost and
// found again.
#include "ProgramFixture.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include <wx/notebook.h>

using namespace programtest;

namespace {

const int kUnits = 20;

// Every focus change of every window of the program while it lives: the
// widget's kind, and whether it is the exit tool, the toolbar's first.
class FocusRecord {
public:
    FocusRecord()
        : m_signal(g_signal_lookup("set-focus", GTK_TYPE_WINDOW)),
          m_hook(g_signal_add_emission_hook(m_signal, 0, &FocusRecord::OnSetFocus, this, nullptr))
    {
    }
    FocusRecord(const FocusRecord&) = delete;
    FocusRecord& operator=(const FocusRecord&) = delete;
    ~FocusRecord() { g_signal_remove_emission_hook(m_signal, m_hook); }

    size_t Changes() const { return m_changes.size(); }
    // The changes that put the focus on the exit tool, each with the
    // changes before it.
    std::vector<std::string> OnExitTool() const
    {
        std::vector<std::string> found;
        for (size_t i = 0; i < m_changes.size(); ++i) {
            if (!m_changes[i].exitTool)
                continue;
            std::string trail;
            for (size_t j = i >= 3 ? i - 3 : 0; j <= i; ++j)
                trail += (trail.empty() ? "" : " -> ") + m_changes[j].kind;
            found.push_back("change " + std::to_string(i) + ": " + trail);
        }
        return found;
    }

private:
    struct Change {
        std::string kind;
        bool exitTool;
    };

    static gboolean OnSetFocus(GSignalInvocationHint*, guint count, const GValue* values, gpointer data)
    {
        GtkWidget* focus = count > 1 ? static_cast<GtkWidget*>(g_value_get_object(&values[1])) : nullptr;
        Change change{focus ? G_OBJECT_TYPE_NAME(focus) : "nothing", false};
        for (GtkWidget* widget = focus; widget; widget = gtk_widget_get_parent(widget)) {
            GtkWidget* bar = gtk_widget_get_parent(widget);
            if (GTK_IS_TOOL_ITEM(widget) && bar && GTK_IS_TOOLBAR(bar)) {
                change.exitTool = gtk_toolbar_get_item_index(GTK_TOOLBAR(bar), GTK_TOOL_ITEM(widget)) == 0;
                if (change.exitTool)
                    change.kind += " (the exit tool)";
                break;
            }
        }
        static_cast<FocusRecord*>(data)->m_changes.push_back(change);
        return TRUE;
    }

    guint m_signal;
    gulong m_hook;
    std::vector<Change> m_changes;
};

class ExitToolFocusTest : public ProgramTest {};

TEST_F(ExitToolFocusTest, NoFocusChangeAtStartOrWhenUnitsGoAndComeBackReachesTheExitTool)
{
    std::vector<SimBus::Unit*> units;
    for (int address = 1; address <= kUnits; ++address)
        units.push_back(&bus.AddUnit(static_cast<uint8_t>(address), 1, 37, 1));
    WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStart=1\nEnd=" + std::to_string(kUnits) +
                "\n");
    const FocusRecord record;
    ASSERT_TRUE(Start());
    const auto pagesAre = [&](size_t count) {
        return RunUntil(
            [&] {
                guitest::Yield();
                return Notebook()->GetPageCount() == count;
            },
            2000);
    };
    ASSERT_TRUE(pagesAre(kUnits));
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(Notebook()));
    EXPECT_EQ(record.OnExitTool(), std::vector<std::string>()) << "at start";

    // All lost, then all back, twice.
    for (int round = 0; round < 2; ++round) {
        for (SimBus::Unit* unit : units)
            unit->silent = true;
        ASSERT_TRUE(pagesAre(0));
        Settle();
        EXPECT_EQ(wxWindow::FindFocus(), Window()->FindWindow(XRCID("IDC_DEMO")));
        for (SimBus::Unit* unit : units)
            unit->silent = false;
        ASSERT_TRUE(pagesAre(kUnits));
        Settle();
        EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(Notebook()));
    }
    EXPECT_GT(record.Changes(), 0u);
    EXPECT_EQ(record.OnExitTool(), std::vector<std::string>()) << "while units went and came back";
}

}  // namespace
