#include "controls/FocusKeepingNotebook.h"

#include <gtk/gtk.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFocusKeepingNotebook, wxNotebook);

CFocusKeepingNotebook::~CFocusKeepingNotebook()
{
    // The base removes the pages of a notebook that goes, past DoRemovePage:
    // its tabs are hidden for that too, and not shown again.
    if (m_widget)
        gtk_notebook_set_show_tabs(GTK_NOTEBOOK(m_widget), FALSE);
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
    // Hiding the tabs also takes the notebook out of the keyboard's stops.
    auto* book = GTK_NOTEBOOK(m_widget);
    const gboolean tabs = gtk_notebook_get_show_tabs(book);
    const gboolean focusable = gtk_widget_get_can_focus(m_widget);
    gtk_notebook_set_show_tabs(book, FALSE);
    wxNotebookPage* removed = wxNotebook::DoRemovePage(page);
    gtk_notebook_set_show_tabs(book, tabs);
    gtk_widget_set_can_focus(m_widget, focusable);
    // A size measured meanwhile left the tabs out.
    InvalidateBestSize();
    return removed;
}
