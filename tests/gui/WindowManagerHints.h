// Whether a window manager runs on the display and takes a hint of the
// extended window-manager hints: what a test can expect of the window's
// decorations and of its maximised state.
#pragma once

namespace guitest {

// hint: the hint's atom name, "_NET_WM_STATE_MAXIMIZED_VERT" for instance.
// False where no window manager runs.
bool WindowManagerSupports(const char* hint);

}  // namespace guitest
