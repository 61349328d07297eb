/*
 * Builds the setting pages named by the rows into the lamp/memory and options notebooks of the
 * device page, keeps typed pointers to the pages it recognises, and passes the unit's records and
 * selections between them and those pages. The constructor only binds the page-changed handler.
 * Build must run before the other calls do any work: until then the notebook and page pointers
 * stay null, and the methods that need them return 0 or skip them. ShowSelections and
 * GatherSelections move the same Selections value in opposite directions. OnPageChanged lays out
 * the page that just became visible and reports a user's choice through the chosen callback.
 */
#include "units/SettingBooks.h"

#include <algorithm>
#include <utility>

#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include "app/CtrlHelpers.h"
#include "app/FlashDevice.h"
#include "controls/TabRowNotebook.h"
#include "pages/SettingPage.h"
#include "pages/SettingPageHost.h"
#include "pages/aux/AuxPageBase.h"
#include "pages/infos/InfosPageBase.h"
#include "pages/lamp/LampPageBase.h"
#include "pages/memory/MemoryPageBase.h"
#include "pages/options/OptionsPageBase.h"
#include "units/PageLanguage.h"

CSettingBooks::CSettingBooks(wxWindow& page, CFlashDevice* unit, CSettingPageHost& host, const std::vector<Row>& rows,
                             const CPageLanguage& language, std::function<void()> chosen)
    : m_page(page), m_unit(unit), m_host(host), m_rows(rows), m_language(language), m_chosen(std::move(chosen))
{
    // Bound on the page window by each notebook's id rather than on the notebooks themselves.
    // Page-changed events propagate up to the parent, so the binding works even though Build has
    // not yet looked the notebooks up.
    m_page.Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSettingBooks::OnPageChanged, this, XRCID("IDC_LAMPMEMTAB"));
    m_page.Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSettingBooks::OnPageChanged, this, XRCID("IDC_OPTIONSTAB"));
}

void CSettingBooks::Build()
{
    m_lampMemoryBook = FindCtrl<CTabRowNotebook>(&m_page, "IDC_LAMPMEMTAB");
    m_optionsBook = FindCtrl<CTabRowNotebook>(&m_page, "IDC_OPTIONSTAB");
    for (const Row& row : m_rows) {
        wxNotebook* book = row.book == Book::LampMemory ? m_lampMemoryBook : m_optionsBook;
        // A notebook missing from the layout leaves its pointer null, so its rows are skipped
        // rather than built.
        if (!book)
            continue;
        // AddPage hands the page to the notebook, which destroys it with itself. The object keeps
        // only the typed pointers that Keep takes.
        CSettingPage* page = row.create(m_unit, &m_host);
        // The notebook must be the page's parent before AddPage accepts it.
        page->Create(row.panel, book);
        // A GTK notebook does not show a hidden page.
        page->Show(true);
        // Selecting a page here can raise a page-changed event while the page is still being
        // built. OnPageChanged tells that apart from a user's choice.
        book->AddPage(page, m_language.Text(row.label), row.selected);
        Keep(page);
    }
}

// Each cast is checked on its own, so a page deriving from several bases fills each matching slot,
// and a later row of the same kind replaces the earlier pointer. The options and information pages
// start at level 0 until ShowServiceLevel raises it.
void CSettingBooks::Keep(CSettingPage* page)
{
    if (auto* aux = dynamic_cast<CAuxPageBase*>(page))
        m_auxPage = aux;
    if (auto* lamp = dynamic_cast<CLampPageBase*>(page))
        m_lampPage = lamp;
    if (auto* memory = dynamic_cast<CMemoryPageBase*>(page))
        m_memoryPage = memory;
    if (auto* options = dynamic_cast<COptionsPageBase*>(page)) {
        m_optionsPage = options;
        options->ShowResetTotal(0);
    }
    if (auto* infos = dynamic_cast<CInfosPageBase*>(page)) {
        m_infosPage = infos;
        infos->SetServiceLevel(0);
    }
}

void CSettingBooks::Show(bool shown)
{
    ShowCtrl(&m_page, XRCID("IDC_LAMPMEMTAB"), shown);
    ShowCtrl(&m_page, XRCID("IDC_OPTIONSTAB"), shown);
}

void CSettingBooks::LayoutChangedPages()
{
    for (wxNotebook* book : {m_lampMemoryBook, m_optionsBook}) {
        for (size_t i = 0; book && i < book->GetPageCount(); ++i) {
            // Only CPanel pages can lay out on change; any other page is left alone.
            if (auto* page = dynamic_cast<CPanel*>(book->GetPage(i)))
                page->LayoutIfChanged();
        }
    }
}

int CSettingBooks::SelectedMemory() const
{
    return m_memoryPage ? m_memoryPage->GetSelectedMemory() : 0;
}

void CSettingBooks::ShowServiceLevel(int level)
{
    if (m_infosPage)
        m_infosPage->SetServiceLevel(level);
    if (m_optionsPage)
        m_optionsPage->ShowResetTotal(level);
}

void CSettingBooks::OnPageChanged(wxBookCtrlEvent& event)
{
    // Skip lets the notebook's own handling of the event run as well.
    event.Skip();
    // A page that shows now takes its place, which it may have had before.
    if (auto* book = wxDynamicCast(event.GetEventObject(), wxNotebook)) {
        // A notebook with no pages has no current page, so the null check is needed.
        if (wxWindow* shown = book->GetCurrentPage())
            shown->Layout();
    }
    // Pages added while the page is being built are no choice of the user.
    if (m_unit->GetPage())
        m_chosen();
}

void CSettingBooks::SelectNotebookPages(int lampMemoryPage, int optionsPage)
{
    const std::pair<wxNotebook*, int> wanted[] = {{m_lampMemoryBook, lampMemoryPage}, {m_optionsBook, optionsPage}};
    for (const auto& [book, page] : wanted) {
        // A negative or out-of-range index is ignored. For example, with 3 pages, index 3 changes
        // nothing. A page that is already selected is not set again, so no page-changed event
        // fires.
        if (book && page >= 0 && page < static_cast<int>(book->GetPageCount()) && book->GetSelection() != page)
            book->SetSelection(static_cast<size_t>(page));
    }
}

void CSettingBooks::ShowSelections(const Selections& selections, int lampsUsed)
{
    // The notebooks are set before the pages' own controls.
    SelectNotebookPages(selections.lampMemoryPage, selections.optionsPage);
    if (m_auxPage)
        m_auxPage->SelectFieldByIndex(static_cast<int16_t>(selections.auxField));
    if (m_memoryPage)
        m_memoryPage->SelectMemory(selections.memory);
    if (m_lampPage) {
        m_lampPage->SetLamp1(selections.lamps[0]);
        m_lampPage->SetLamp2(selections.lamps[1]);
        // Only a unit with more than two lamps sets the third. With lampsUsed 2, lamps[2] is
        // ignored.
        if (lampsUsed > 2)
            m_lampPage->SetLamp3(selections.lamps[2]);
    }
}

int CSettingBooks::GetLampMemorySelection() const
{
    // Selection 0 or none (-1) gives 0, and any later page gives 1. For example, selection 2 gives
    // 1.
    return m_lampMemoryBook && m_lampMemoryBook->GetSelection() > 0 ? 1 : 0;
}

int CSettingBooks::GetOptionsSelection() const
{
    // max turns "no selection" (-1) into 0.
    return m_optionsBook ? std::max(0, m_optionsBook->GetSelection()) : 0;
}

Selections CSettingBooks::GatherSelections() const
{
    Selections selections;
    selections.lampMemoryPage = GetLampMemorySelection();
    selections.optionsPage = GetOptionsSelection();
    selections.auxField = m_auxPage ? m_auxPage->GetSelectedFieldIndex() : 0;
    // The memory comes from the host, not from m_memoryPage as in SelectedMemory.
    selections.memory = m_host.GetSelectedMemory();
    // Without a lamp page, the lamps keep the values Selections starts with. With one, all three
    // lamps are read, whatever the number of lamps used.
    if (m_lampPage)
        selections.lamps = {m_lampPage->GetLamp1(), m_lampPage->GetLamp2(), m_lampPage->GetLamp3()};
    return selections;
}

void CSettingBooks::ShowUnitInfo(const UnitRecords::UnitInfo& info)
{
    if (!m_infosPage)
        return;
    m_infosPage->SetProgVersion(CPageLanguage::UnitText(info.version));
    m_infosPage->SetType(CPageLanguage::UnitText(info.model));
    m_infosPage->SetVoltageVersion(CPageLanguage::UnitText(info.voltage));
    // The supply text is set only when the record reports a supply, so the control otherwise keeps
    // its text.
    if (info.supplyTextId)
        m_infosPage->SetActualVoltage(m_language.Text(*info.supplyTextId));
    m_infosPage->SetSerial(CPageLanguage::UnitText(info.serial));
}

void CSettingBooks::ShowCounters(const UnitRecords::Counters& counters)
{
    if (m_optionsPage) {
        if (counters.counter)
            m_optionsPage->SetCounter(CPageLanguage::UnitText(*counters.counter));
        m_optionsPage->SetTotalCounter(CPageLanguage::UnitText(counters.totalCounter));
    }
    // The owner is passed on even without an options page; ShowOwner itself checks for the
    // information page.
    if (counters.owner)
        ShowOwner(*counters.owner);
}

void CSettingBooks::ShowDates(const UnitRecords::Dates& dates)
{
    if (!m_infosPage)
        return;
    m_infosPage->SetDelivery(CPageLanguage::UnitText(dates.delivery));
    if (dates.service)
        m_infosPage->SetServiceDate(CPageLanguage::UnitText(*dates.service));
    if (dates.factory)
        m_infosPage->SetFactoryDate(CPageLanguage::UnitText(*dates.factory));
}

void CSettingBooks::ShowOwner(const UnitRecords::Owner& owner)
{
    if (!m_infosPage)
        return;
    // A display-only owner goes to the owner text, and any other field goes to the owner control.
    if (owner.field == UnitRecords::OwnerField::DisplayOnly)
        m_infosPage->SetOwnerText(CPageLanguage::UnitText(owner.text));
    else
        m_infosPage->SetOwner(CPageLanguage::UnitText(owner.text));
}

void CSettingBooks::ShowVoltages(const ServiceVoltages& voltages)
{
    if (!m_infosPage)
        return;
    m_infosPage->SetPosFlashVoltage(CPageLanguage::UnitText(voltages.positive));
    m_infosPage->SetNegFlashVoltage(CPageLanguage::UnitText(voltages.negative));
    m_infosPage->SetLineVoltage(CPageLanguage::UnitText(voltages.line));
    m_infosPage->SetLineFrequency(CPageLanguage::UnitText(voltages.frequency));
    // The nominal voltage is optional; without it, the control keeps its text.
    if (voltages.nominal)
        m_infosPage->SetNominalFlashVoltage(CPageLanguage::UnitText(*voltages.nominal));
}
