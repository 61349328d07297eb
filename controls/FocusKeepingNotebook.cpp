#include "controls/FocusKeepingNotebook.h"

wxIMPLEMENT_DYNAMIC_CLASS(CFocusKeepingNotebook, wxNotebook);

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
