// A top-level window as the display itself has it, asked through a
// connection of the test's own: what the program asked of the display
// counts there only once it has reached the display, and the program's own
// connection may still hold it back.
#pragma once

#include <gtest/gtest.h>

class wxWindow;
struct _XDisplay;

namespace guitest {

class DisplayView {
public:
    // top: a shown top-level window of the program.
    explicit DisplayView(wxWindow* top);
    DisplayView(const DisplayView&) = delete;
    DisplayView& operator=(const DisplayView&) = delete;
    ~DisplayView();

    // Whether the connection opened.
    bool IsThere() const { return m_display != nullptr; }
    // Whether the display has the window mapped.
    bool Mapped() const;
    // Waits until the display unmaps the window, reading the test's
    // connection only: none of the program's events is handled meanwhile,
    // which would also send what the program has not yet sent.
    ::testing::AssertionResult AwaitUnmap() const;

private:
    _XDisplay* m_display;
    unsigned long m_window;
};

// Asks the X window window to close, as a window manager's close box does:
// the protocol's request to delete it, sent by a connection of the test's
// own. False where no connection opened.
bool AskToClose(unsigned long window);

}  // namespace guitest
