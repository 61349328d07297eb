/*
 * Remembers which GTK widget holds a top-level window's focus through a GLib weak pointer, which
 * GLib nulls if that widget is destroyed. Restore gives the focus back only while the widget is
 * still in that window, visible and sensitive.
 */
#include "app/FocusMark.h"

#include <gtk/gtk.h>

#include <wx/window.h>

CFocusMark::CFocusMark(wxWindow* top) : m_window(GTK_WINDOW(top->GetHandle()))
{
    m_widget = gtk_window_get_focus(m_window);
    if (m_widget)
        g_object_add_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
}

CFocusMark::~CFocusMark()
{
    // Removed here so that GLib will not later write null into a destroyed mark.
    if (m_widget)
        g_object_remove_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
}

bool CFocusMark::Restore() const
{
    if (!m_widget || gtk_widget_get_toplevel(m_widget) != GTK_WIDGET(m_window) || !gtk_widget_is_visible(m_widget) ||
        !gtk_widget_is_sensitive(m_widget))
        return false;
    if (gtk_window_get_focus(m_window) != m_widget)
        gtk_widget_grab_focus(m_widget);
    return true;
}
