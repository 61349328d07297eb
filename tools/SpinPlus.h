// Where a hand finds the parts of a spin control on the screen, for the
// tools and tests that work the display as a user would.
#pragma once

#include <gtk/gtk.h>

#include <optional>

#include <wx/gdicmn.h>
#include <wx/spinctrl.h>

// The middle of one of the input windows of spin's own, the entry's text
// area and its two buttons, left to right: the right-most or the
// left-most. None while the control is not on the screen.
inline std::optional<wxPoint> SpinPartOnScreen(wxSpinCtrl* spin, bool rightMost)
{
    GtkWidget* widget = spin->GetHandle();
    GdkWindow* part = nullptr;
    int partX = 0;
    for (GList* child = gdk_window_peek_children(gtk_widget_get_window(widget)); child; child = child->next) {
        auto* window = static_cast<GdkWindow*>(child->data);
        gpointer owner = nullptr;
        gdk_window_get_user_data(window, &owner);
        int x = 0;
        int y = 0;
        gdk_window_get_position(window, &x, &y);
        if (owner == widget && gdk_window_is_visible(window) && (!part || (rightMost ? x > partX : x < partX))) {
            part = window;
            partX = x;
        }
    }
    if (!part)
        return std::nullopt;
    int x = 0;
    int y = 0;
    gdk_window_get_origin(part, &x, &y);
    return wxPoint(x + gdk_window_get_width(part) / 2, y + gdk_window_get_height(part) / 2);
}

// The middle of spin's "+".
inline std::optional<wxPoint> PlusOnScreen(wxSpinCtrl* spin)
{
    return SpinPartOnScreen(spin, true);
}

// The middle of spin's text area, left of its buttons.
inline std::optional<wxPoint> TextAreaOnScreen(wxSpinCtrl* spin)
{
    return SpinPartOnScreen(spin, false);
}
