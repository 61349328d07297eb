#include "app/PagesToGo.h"

#include <wx/event.h>
#include <wx/notebook.h>

CPagesToGo::CPagesToGo(wxWindow& window, wxNotebook& notebook) : m_window(window), m_notebook(notebook)
{
    m_window.Bind(wxEVT_IDLE, &CPagesToGo::OnIdle, this);
}

CPagesToGo::~CPagesToGo()
{
    m_window.Unbind(wxEVT_IDLE, &CPagesToGo::OnIdle, this);
}

void CPagesToGo::Leave()
{
    m_pending = m_notebook.GetPageCount() > 0;
}

void CPagesToGo::GoNow()
{
    if (m_pending)
        m_notebook.DeleteAllPages();
    m_pending = false;
}

void CPagesToGo::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_pending)
        return;
    // One page at a time, from the last.
    const size_t count = m_notebook.GetPageCount();
    if (count > 0)
        m_notebook.DeletePage(count - 1);
    m_pending = count > 1;
    if (m_pending)
        event.RequestMore();
}
