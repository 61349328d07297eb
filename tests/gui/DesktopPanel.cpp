/*
 * Builds a borderless dock window along the first display's bottom edge and sets a strut of its
 * height there. A window manager that honours _NET_WM_STRUT_PARTIAL then shrinks the work area,
 * and IsLeftOut compares that work area with the screen.
 */
#include "DesktopPanel.h"

#include <gtk/gtk.h>

#include <wx/display.h>

namespace guitest {

DesktopPanel::DesktopPanel(int height) : m_window(gtk_window_new(GTK_WINDOW_TOPLEVEL)), m_height(height)
{
    const wxRect screen = wxDisplay(0u).GetGeometry();
    GtkWindow* window = GTK_WINDOW(m_window);
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DOCK);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_default_size(window, screen.width, height);
    gtk_window_move(window, screen.x, screen.y + screen.height - height);
    // Realizing gives the widget its GDK window, which the strut property is set on.
    gtk_widget_realize(m_window);
    // Left, right, top and bottom, then the start and end of each edge's
    // stretch: the bottom one, the screen's whole width.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, screen.x, screen.x + screen.width - 1};
    gdk_property_change(gtk_widget_get_window(m_window), gdk_atom_intern_static_string("_NET_WM_STRUT_PARTIAL"),
                        gdk_atom_intern_static_string("CARDINAL"), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(strut), 12);
    gtk_widget_show(m_window);
}

DesktopPanel::~DesktopPanel()
{
    gtk_widget_destroy(m_window);
}

bool DesktopPanel::IsLeftOut() const
{
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const wxRect work = wxDisplay(0u).GetClientArea();
    // For a screen at y 0 that is 1080 tall and a panel of 40, the screen's bottom is 1079, so the
    // work area must end at 1039 or above.
    return work.GetBottom() <= screen.GetBottom() - m_height;
}

}  // namespace guitest
