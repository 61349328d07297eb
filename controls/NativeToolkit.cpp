#include "controls/NativeToolkit.h"

#include <gtk/gtk.h>

#include <wx/toolbar.h>

namespace {

GtkDirectionType TabDirection(bool forward)
{
    return forward ? GTK_DIR_TAB_FORWARD : GTK_DIR_TAB_BACKWARD;
}

// Whether the focus of widget's window lies on widget or below it.
bool HoldsFocus(GtkWidget* widget)
{
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    GtkWidget* focus = GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

// Tab or Shift+Tab on a control of the toolbar: the focus goes to the next
// shown, enabled control that way, where there is one.
gboolean OnToolBarKey(GtkWidget* bar, GdkEventKey* key, gpointer)
{
    const bool forward = key->keyval == GDK_KEY_Tab;
    const bool backward =
        key->keyval == GDK_KEY_ISO_Left_Tab || (key->keyval == GDK_KEY_Tab && key->state & GDK_SHIFT_MASK);
    if (!(forward || backward) || key->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))
        return FALSE;
    GtkToolbar* toolbar = GTK_TOOLBAR(bar);
    const int count = gtk_toolbar_get_n_items(toolbar);
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i) {
        if (HoldsFocus(GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, i))))
            at = i;
    }
    if (at < 0)
        return FALSE;
    const int step = backward ? -1 : 1;
    for (int i = at + step; i >= 0 && i < count; i += step) {
        GtkWidget* item = GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, i));
        if (gtk_widget_is_visible(item) && gtk_widget_is_sensitive(item) &&
            gtk_widget_child_focus(item, GTK_DIR_TAB_FORWARD))
            return TRUE;
    }
    return FALSE;
}

}  // namespace

CFocusMark::CFocusMark(wxWindow* top) : m_window(top->GetHandle())
{
    m_widget = gtk_window_get_focus(GTK_WINDOW(m_window));
    if (m_widget)
        g_object_add_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
}

CFocusMark::~CFocusMark()
{
    if (m_widget)
        g_object_remove_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
}

bool CFocusMark::Restore() const
{
    if (!m_widget || gtk_widget_get_toplevel(m_widget) != m_window || !gtk_widget_is_visible(m_widget) ||
        !gtk_widget_is_sensitive(m_widget))
        return false;
    if (gtk_window_get_focus(GTK_WINDOW(m_window)) != m_widget)
        gtk_widget_grab_focus(m_widget);
    return true;
}

bool HoldsNativeFocus(const wxWindow* win)
{
    return HoldsFocus(win->GetHandle());
}

bool StepNativeFocus(wxWindow* scope, bool forward)
{
    return gtk_widget_child_focus(scope->GetHandle(), TabDirection(forward));
}

void StepTabThroughTools(wxToolBar* bar)
{
    g_signal_connect(bar->GTKGetToolbar(), "key-press-event", G_CALLBACK(OnToolBarKey), nullptr);
}
