#include "WindowManagerHints.h"

#include <gdk/gdkx.h>

namespace guitest {

bool WindowManagerSupports(const char* hint)
{
    GdkScreen* screen = gdk_screen_get_default();
    return screen && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern(hint, FALSE));
}

}  // namespace guitest
