// Every change of the keyboard focus in every window of the program while
// the record lives, as GTK makes it: each named at the moment it happens,
// so that a focus that rests on a control for a moment only, between two
// the program means, shows.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace guitest {

class FocusRecord {
public:
    // Names the place of the widget that takes the focus, null for none.
    using Namer = std::function<std::string(GtkWidget* focus)>;

    // By default a change is named by the widget's kind, and marked where
    // the widget is the exit tool, the toolbar's first.
    explicit FocusRecord(Namer name = KindAndExitTool);
    FocusRecord(const FocusRecord&) = delete;
    FocusRecord& operator=(const FocusRecord&) = delete;
    ~FocusRecord();

    size_t Changes() const { return m_changes.size(); }
    // The names of the changes from the mark on (a count of Changes).
    std::vector<std::string> Since(size_t mark) const;
    // The changes whose name holds part, each with the three before it.
    std::vector<std::string> Trails(const std::string& part) const;

    static std::string KindAndExitTool(GtkWidget* focus);
    // What the default name adds for the exit tool.
    static const char* const kExitTool;

private:
    static gboolean OnSetFocus(GSignalInvocationHint*, guint count, const GValue* values, gpointer data);

    Namer m_name;
    guint m_signal;
    gulong m_hook;
    std::vector<std::string> m_changes;
};

}  // namespace guitest
