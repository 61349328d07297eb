#include "controls/FocusKeepingNotebook.h"

#include "controls/NativeToolkit.h"

wxIMPLEMENT_DYNAMIC_CLASS(CFocusKeepingNotebook, wxNotebook);

CFocusKeepingNotebook::~CFocusKeepingNotebook()
{
    // The base removes the pages of a notebook that goes, past DoRemovePage:
    // its tabs are hidden for that too, and not shown again.
    HideTabs(this);
}

bool CFocusKeepingNotebook::IsSelectingQuietly(const wxWindow* book)
{
    const auto* keeping = dynamic_cast<const CFocusKeepingNotebook*>(book);
    return keeping && keeping->m_quiet;
}

int CFocusKeepingNotebook::DoSetSelection(size_t page, int flags)
{
    // The focus moves on only from the page that goes; on the tabs it stays.
    wxWindow* focus = FindFocus();
    wxWindow* shown = GetCurrentPage();
    const bool onPage = focus && shown && (focus == shown || shown->IsDescendant(focus));
    const bool wasQuiet = m_quiet;
    m_quiet = !onPage;
    const int previous = wxNotebook::DoSetSelection(page, flags);
    m_quiet = wasQuiet;
    return previous;
}

wxNotebookPage* CFocusKeepingNotebook::DoRemovePage(size_t page)
{
    // GTK tells a page's accessible tab that it goes only once the page has
    // left the notebook. A screen reader's bridge then asks the tab for its
    // state, for which GTK looks up the tab's label among the pages that are
    // left, and reports on stderr that the page is not there. A notebook
    // that shows no tabs is asked for no label.
    // Hiding the tabs also takes the notebook out of the keyboard's stops,
    // which it is given back with the tabs.
    wxNotebookPage* removed = nullptr;
    WithTabsHidden(this, [&] { removed = wxNotebook::DoRemovePage(page); });
    // A size measured meanwhile left the tabs out.
    InvalidateBestSize();
    return removed;
}
