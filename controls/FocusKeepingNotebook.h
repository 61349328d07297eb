// A notebook whose pages, when the program selects one, leave the keyboard
// focus where the user has it. This toolkit's notebook hands the focus to
// every page it selects, added pages and pages a unit's record selects
// included: the control the user works with lost the focus, and the next
// arrow key changed a control on that page. The focus moves with the
// selection only from the page that goes; on the tabs it stays. The resource file
// makes a notebook one of these with subclass="CFocusKeepingNotebook"; a
// page takes part by asking IsSelectingQuietly before it takes the focus
// (the program's pages ask through their focus rules).
// Its pages go without a message on stderr while a screen reader listens.
#pragma once

#include <wx/notebook.h>

class CFocusKeepingNotebook : public wxNotebook {
public:
    CFocusKeepingNotebook() = default;
    ~CFocusKeepingNotebook() override;

    // Whether book is such a notebook selecting a page while the focus is
    // not on the page it shows: the page it selects does not take the focus
    // then.
    static bool IsSelectingQuietly(const wxWindow* book);

protected:
    int DoSetSelection(size_t page, int flags = 0) override;
    wxNotebookPage* DoRemovePage(size_t page) override;

private:
    bool m_quiet = false;

    wxDECLARE_DYNAMIC_CLASS(CFocusKeepingNotebook);
};
