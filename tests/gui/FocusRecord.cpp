/*
 * Records each keyboard focus change that any GtkWindow makes while the record lives. The
 * constructor installs an emission hook on the "set-focus" signal and the destructor removes it.
 * Each change is turned into text by the namer at the moment it happens and appended to a list.
 * Since and Trails only read that list afterwards.
 */
#include "FocusRecord.h"

namespace guitest {

const char* const FocusRecord::kExitTool = " (the exit tool)";

// An emission hook fires for every window's emission of the signal, with this record as its data.
FocusRecord::FocusRecord(Namer name)
    : m_name(std::move(name)),
      m_signal(g_signal_lookup("set-focus", GTK_TYPE_WINDOW)),
      m_hook(g_signal_add_emission_hook(m_signal, 0, &FocusRecord::OnSetFocus, this, nullptr))
{
}

FocusRecord::~FocusRecord()
{
    g_signal_remove_emission_hook(m_signal, m_hook);
}

std::vector<std::string> FocusRecord::Since(size_t mark) const
{
    // A mark past the end is clamped, giving an empty result.
    return std::vector<std::string>(m_changes.begin() + static_cast<std::ptrdiff_t>(std::min(mark, m_changes.size())),
                                    m_changes.end());
}

std::vector<std::string> FocusRecord::Trails(const std::string& part) const
{
    std::vector<std::string> found;
    for (size_t i = 0; i < m_changes.size(); ++i) {
        if (m_changes[i].find(part) == std::string::npos)
            continue;
        std::string trail;
        // Starts up to three changes earlier: a match at change 1 gives changes 0 and 1.
        for (size_t j = i >= 3 ? i - 3 : 0; j <= i; ++j)
            trail += (trail.empty() ? "" : " -> ") + m_changes[j];
        found.push_back("change " + std::to_string(i) + ": " + trail);
    }
    return found;
}

std::string FocusRecord::KindAndExitTool(GtkWidget* focus)
{
    if (!focus)
        return "nothing";
    std::string kind = G_OBJECT_TYPE_NAME(focus);
    for (GtkWidget* widget = focus; widget; widget = gtk_widget_get_parent(widget)) {
        GtkWidget* bar = gtk_widget_get_parent(widget);
        // Stops at the first tool item that sits directly in a toolbar; only the item at index 0
        // gets the mark.
        if (GTK_IS_TOOL_ITEM(widget) && bar && GTK_IS_TOOLBAR(bar)) {
            if (gtk_toolbar_get_item_index(GTK_TOOLBAR(bar), GTK_TOOL_ITEM(widget)) == 0)
                kind += kExitTool;
            break;
        }
    }
    return kind;
}

gboolean FocusRecord::OnSetFocus(GSignalInvocationHint*, guint count, const GValue* values, gpointer data)
{
    auto* record = static_cast<FocusRecord*>(data);
    // values[0] holds the emitting window; values[1] is the widget taking the focus, which may be
    // null.
    GtkWidget* focus = count > 1 ? static_cast<GtkWidget*>(g_value_get_object(&values[1])) : nullptr;
    record->m_changes.push_back(record->m_name(focus));
    // Returning TRUE keeps the hook installed for later emissions.
    return TRUE;
}

}  // namespace guitest
