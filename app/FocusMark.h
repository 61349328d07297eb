// The control that has the keyboard focus in a window, remembered while the
// program rebuilds what lies around it (pages found or lost, lists filled
// anew, controls of a view shown or hidden). It may be a part that the
// toolkit keeps to itself (a tool of the toolbar, a list's entry), and it
// may die meanwhile with a page that goes.
#pragma once

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
class wxWindow;

class CFocusMark {
public:
    // Remembers the focus of top, a top-level window.
    explicit CFocusMark(wxWindow* top);
    CFocusMark(const CFocusMark&) = delete;
    CFocusMark& operator=(const CFocusMark&) = delete;
    ~CFocusMark();

    // Gives the focus back to the control, where it is still there, shown
    // and enabled; false where it is not.
    bool Restore() const;

private:
    GtkWindow* m_window;
    GtkWidget* m_widget = nullptr;
};
