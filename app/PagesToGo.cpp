#include "app/PagesToGo.h"

#include <utility>

#include <wx/event.h>
#include <wx/notebook.h>

#include "app/FlashDevice.h"

CPagesToGo::CPagesToGo(wxWindow& window, wxNotebook& notebook) : m_window(window), m_notebook(notebook)
{
    m_window.Bind(wxEVT_IDLE, &CPagesToGo::OnIdle, this);
}

CPagesToGo::~CPagesToGo()
{
    m_window.Unbind(wxEVT_IDLE, &CPagesToGo::OnIdle, this);
    GoNow();
}

void CPagesToGo::Leave(std::unique_ptr<CFlashDevice> unit)
{
    // The port closes before the page goes, and a field that commits as the
    // focus leaves it must not reach a unit that is no longer searched.
    if (CFlashDevicePropertyPage* page = unit->GetPage())
        page->StopSending();
    m_units.push_back(std::move(unit));
}

void CPagesToGo::GoNow()
{
    // While pages are to go, the notebook holds no other.
    if (!m_units.empty())
        m_notebook.DeleteAllPages();
    m_units.clear();
}

void CPagesToGo::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_units.empty())
        return;
    // One page at a time, from the last; the units once no page is left.
    const size_t count = m_notebook.GetPageCount();
    if (count > 0)
        m_notebook.DeletePage(count - 1);
    if (count > 1)
        event.RequestMore();
    else
        m_units.clear();
}
