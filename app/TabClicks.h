// A click on the unit tabs while the keyboard focus is elsewhere: left to
// itself, the toolkit moves the focus on into the page it shows, onto its
// first control, which may lie out of view and which the page then scrolls
// to. Here the tabs take the focus before the toolkit handles the click;
// the page left notes the control the user left the focus on, and gets it
// back when a click on its tab shows it again (CPageArea). A page left
// otherwise (by the keys on the tabs, or as the program selects another)
// was left with no control of its own holding the focus. The main window
// owns one and tells it each change of the page shown.
#pragma once

#include <memory>

#include <wx/weakref.h>

class CPageArea;
class wxNotebook;

class CTabClicks {
public:
    // Watches the presses on tabs, the main window's unit tabs, which
    // outlive this.
    explicit CTabClicks(wxNotebook& tabs);
    CTabClicks(const CTabClicks&) = delete;
    CTabClicks& operator=(const CTabClicks&) = delete;
    ~CTabClicks();

    // The notebook shows another page.
    void PageChanged();

private:
    // A press on the row of tabs, before the toolkit handles it.
    void Pressing();
    // The toolkit has handled the press.
    void Clicked();
    CPageArea* ShownArea() const;

    wxNotebook& m_tabs;
    // A press is being handled: a page shown now is shown by the click.
    bool m_clicking = false;
    // The area the notebook showed at the last change or press.
    wxWeakRef<CPageArea> m_shown;
    // The area the press showed, while the toolkit handles it.
    wxWeakRef<CPageArea> m_shownByClick;
    // What the press's watch reaches this through: the notebook's handler
    // may outlive this while the window's children go.
    std::shared_ptr<CTabClicks*> m_self;
};
