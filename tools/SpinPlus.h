// Where a hand finds a spin control's "+" on the screen, for the tools and
// tests that work the display as a user would.
#pragma once

#include <gtk/gtk.h>

#include <optional>

#include <wx/gdicmn.h>
#include <wx/spinctrl.h>

// The middle of spin's "+" on the screen: the right-most of the input
// windows of its own, the entry's text area and its two buttons. None while
// the control is not on the screen.
inline std::optional<wxPoint> PlusOnScreen(wxSpinCtrl* spin)
{
    GtkWidget* widget = spin->GetHandle();
    GdkWindow* plus = nullptr;
    int plusX = 0;
    for (GList* child = gdk_window_peek_children(gtk_widget_get_window(widget)); child; child = child->next) {
        auto* window = static_cast<GdkWindow*>(child->data);
        gpointer owner = nullptr;
        gdk_window_get_user_data(window, &owner);
        int x = 0;
        int y = 0;
        gdk_window_get_position(window, &x, &y);
        if (owner == widget && gdk_window_is_visible(window) && (!plus || x > plusX)) {
            plus = window;
            plusX = x;
        }
    }
    if (!plus)
        return std::nullopt;
    int x = 0;
    int y = 0;
    gdk_window_get_origin(plus, &x, &y);
    return wxPoint(x + gdk_window_get_width(plus) / 2, y + gdk_window_get_height(plus) / 2);
}
