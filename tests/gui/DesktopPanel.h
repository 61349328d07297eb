// A panel along the bottom edge of the screen, as a desktop's task bar: a
// window that the window manager keeps out of the work area, whose bottom
// edge then lies above the screen's. Only a window manager takes it out.
#pragma once

typedef struct _GtkWidget GtkWidget;

namespace guitest {

class DesktopPanel {
public:
    // height: in pixels, across the whole width of the first screen.
    explicit DesktopPanel(int height);
    DesktopPanel(const DesktopPanel&) = delete;
    DesktopPanel& operator=(const DesktopPanel&) = delete;
    ~DesktopPanel();

    // Whether the work area leaves the panel out.
    bool IsLeftOut() const;

private:
    GtkWidget* m_window;
    int m_height;
};

}  // namespace guitest
