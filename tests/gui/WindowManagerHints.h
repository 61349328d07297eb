// Whether a window manager runs on the display and takes a hint of the
// extended window-manager hints: what a test can expect of the window's
// decorations and of its maximised state; and a wait for the window manager
// to have handled what reached it.
#pragma once

#include <gtest/gtest.h>

namespace guitest {

// hint: the hint's atom name, "_NET_WM_STATE_MAXIMIZED_VERT" for instance.
// False where no window manager runs.
bool WindowManagerSupports(const char* hint);

// Handles events until the window manager has handled everything that
// reached it before, the pointer's and keyboard's events included, and what
// it sent meanwhile has been handled here: it answers a request for the
// frame of a window, which it takes in turn (_NET_REQUEST_FRAME_EXTENTS).
::testing::AssertionResult WaitForWindowManager();

}  // namespace guitest
