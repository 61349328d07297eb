// The running program under the keyboard: keys pressed on the display (with
// no window manager, to the window under the pointer), each waited for until
// the program has handled its release, and the unit of each family that the
// keyboard's suites start the program with.
#pragma once

#include <gtk/gtk.h>

#include <ostream>
#include <string>

#include <wx/uiaction.h>

#include "KeyReleases.h"
#include "RunningProgram.h"
#include "units/FamilyDevicePage.h"

namespace programtest {

class KeyboardTest : public RunningProgramTest {
protected:
    // Keys go to the window under the pointer while no window manager gives
    // the focus.
    void PointAtWindow()
    {
        wxUIActionSimulator().MouseMove(Window()->GetScreenRect().GetLeftTop() + wxPoint(20, 60));
        guitest::Yield();
    }

    // A key pressed and let go on the keyboard, once the program has handled
    // its release.
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        guitest::KeyReleases releases;
        wxUIActionSimulator().Char(key, modifiers);
        ASSERT_TRUE(guitest::WaitFor([&] { return releases.Saw(key); })) << "key " << key << " never arrived";
    }

    // The native widget that holds the keyboard's focus: a control of the
    // program, or a part of one (a list's drop-down button, a tool).
    GtkWidget* FocusWidget() const { return gtk_window_get_focus(GTK_WINDOW(Window()->GetHandle())); }

    // Where widget lies on the screen: the toolkit draws its focus marks
    // inside a control.
    wxRect ScreenRectOf(GtkWidget* widget) const
    {
        GtkWidget* top = gtk_widget_get_toplevel(widget);
        int x = 0;
        int y = 0;
        gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
        int originX = 0;
        int originY = 0;
        gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
        const wxRect rect(originX + x, originY + y, gtk_widget_get_allocated_width(widget),
                          gtk_widget_get_allocated_height(widget));
        return rect.Intersect(wxRect(wxGetDisplaySize()));
    }

    CFamilyDevicePage* UnitPage(size_t index) const { return dynamic_cast<CFamilyDevicePage*>(DevicePage(index)); }

    // Starts the program with unit alone, once the unit has said all its
    // page asked for and the window has settled.
    void StartWith(const std::string& unit, int address, int language = 1)
    {
        ASSERT_TRUE(StartRunning({unit}, language, true, address, address));
        ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(address); }, 90000)) << "the unit never said all";
        Settle();
        PointAtWindow();
    }

    // Gives the focus to window with the toolkit, as a click would.
    void FocusOn(wxWindow* window)
    {
        window->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == window; }));
    }
};

struct FamilyUnit {
    const char* name;
    const char* unit;
    int address;
};

inline void PrintTo(const FamilyUnit& family, std::ostream* out)
{
    *out << family.name;
}

inline const FamilyUnit kFamilies[] = {
    {"Zarit", "1:1:37:model", 1}, {"ZaritE", "2:1:137:model", 2}, {"Nuvek", "3:1:20:1", 3},
    {"Ribex", "4:1:32:1", 4},     {"QuirelA1", "5:1:16:65", 5},   {"Tiko", "6:1:18:8", 6},
};

}  // namespace programtest
