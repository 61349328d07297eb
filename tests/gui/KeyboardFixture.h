// The running program under the keyboard: keys pressed on the display (with
// no window manager, to the window under the pointer), the screen's pixels where a control
// shows its focus, and the unit of each family that the keyboard's suites
// start the program with.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "RunningProgram.h"
#include "units/FamilyDevicePage.h"

namespace programtest {

// The pixels of a stretch of the screen, as the display shows them.
class Snapshot {
public:
    explicit Snapshot(const wxRect& rect) : m_rect(rect)
    {
        GdkPixbuf* pixbuf =
            gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width, rect.height);
        if (!pixbuf)
            return;
        const int stride = gdk_pixbuf_get_rowstride(pixbuf);
        const int channels = gdk_pixbuf_get_n_channels(pixbuf);
        const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const guchar* pixel = data + y * stride + x * channels;
                m_pixels.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
            }
        }
        g_object_unref(pixbuf);
    }

    const wxRect& Rect() const { return m_rect; }

    // Pixels of this stretch that differ from other's, which was taken of
    // the same stretch, in some colour channel by at least contrast.
    size_t Differences(const Snapshot& other, int contrast = 1) const
    {
        if (other.m_pixels.size() != m_pixels.size() || m_pixels.empty())
            return 0;
        size_t count = 0;
        for (size_t i = 0; i < m_pixels.size(); ++i) {
            int most = 0;
            for (int shift : {0, 8, 16}) {
                const int mine = static_cast<int>(m_pixels[i] >> shift & 0xff);
                const int theirs = static_cast<int>(other.m_pixels[i] >> shift & 0xff);
                most = std::max(most, std::abs(mine - theirs));
            }
            count += most >= contrast ? 1 : 0;
        }
        return count;
    }

private:
    wxRect m_rect;
    std::vector<unsigned> m_pixels;
};

class KeyboardTest : public RunningProgramTest {
protected:
    // The native widget that holds the keyboard's focus: a control of the
    // program, or a part of one (a list's drop-down button, a tool).
    GtkWidget* FocusWidget() const { return gtk_window_get_focus(GTK_WINDOW(Window()->GetHandle())); }

    // Where widget lies on the screen: the toolkit draws its focus marks
    // inside a control.
    wxRect ScreenRectOf(GtkWidget* widget) const
    {
        return guitest::WidgetOnScreen(widget).Intersect(wxRect(wxGetDisplaySize()));
    }

    CFamilyDevicePage* UnitPage(size_t index) const { return dynamic_cast<CFamilyDevicePage*>(DevicePage(index)); }

    // Starts the program with unit alone, in the full or compact view, once
    // the unit has said all its page asked for and the window has settled.
    void StartWith(const std::string& unit, int address, int language = 1, bool full = true)
    {
        ASSERT_TRUE(StartRunning({unit}, language, full, address, address));
        ASSERT_TRUE(guitest::WaitFor([&] { return HasSaidAll(address); }, kPatienceMs)) << "the unit never said all";
        Settle();
        PointAtWindow();
    }

    // Whether the stretch of the screen that unfocused holds has changed
    // plainly round a control of size: at least as many pixels as its
    // outline has, each by a contrast of 96 or more, not a faint dotted line.
    static bool ShowsPlainMark(const Snapshot& unfocused, const wxSize& size)
    {
        const size_t outline = 2 * (size.x + size.y);
        return Snapshot(unfocused.Rect()).Differences(unfocused, 96) >= outline;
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
