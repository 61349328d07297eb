#include "app/TabClicks.h"

#include <wx/notebook.h>

#include "app/PageArea.h"
#include "controls/NativeToolkit.h"

CTabClicks::CTabClicks(wxNotebook& tabs) : m_tabs(tabs), m_self(std::make_shared<CTabClicks*>(this))
{
    const std::weak_ptr<CTabClicks*> self = m_self;
    WatchTabPresses(&m_tabs, [self] {
        if (const auto clicks = self.lock())
            (*clicks)->Pressing();
    });
}

CTabClicks::~CTabClicks() = default;

CPageArea* CTabClicks::ShownArea() const
{
    return wxDynamicCast(m_tabs.GetCurrentPage(), CPageArea);
}

void CTabClicks::Pressing()
{
    m_shown = ShownArea();
    if (m_shown)
        m_shown->NoteFocusLeft();
    // The toolkit handles the press before the program is next idle: the
    // page it shows meanwhile is shown by the click.
    m_clicking = true;
    const std::weak_ptr<CTabClicks*> self = m_self;
    m_tabs.CallAfter([self] {
        if (const auto clicks = self.lock())
            (*clicks)->Clicked();
    });
    // On the tabs already, the focus stays there as the toolkit shows the
    // page.
    if (m_tabs.GetPageCount() > 0 && (!HoldsNativeFocus(&m_tabs) || (m_shown && HoldsNativeFocus(m_shown))))
        m_tabs.SetFocus();
}

void CTabClicks::Clicked()
{
    m_clicking = false;
    // The toolkit gives the tabs the focus once it has shown the page: the
    // page gives it on only after that.
    CPageArea* shown = m_shownByClick;
    m_shownByClick = nullptr;
    if (shown && shown == ShownArea())
        shown->ShownByClick();
}

void CTabClicks::PageChanged()
{
    CPageArea* now = ShownArea();
    if (now == m_shown)
        return;
    if (m_clicking)
        m_shownByClick = now;
    else if (m_shown)
        m_shown->ForgetFocusLeft();
    m_shown = now;
}
