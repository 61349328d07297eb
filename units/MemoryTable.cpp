#include "units/MemoryTable.h"

#include <optional>
#include <utility>

#include <wx/xrc/xmlres.h>

#include "pages/CommandCodes.h"
#include "pages/memory/MemoryControls.h"
#include "pages/memory/MemoryPageBase.h"
#include "units/PageLanguage.h"
#include "units/SettingBooks.h"

namespace {

// A line with no entry keeps whatever its two cells already show.
void ShowEntry(wxWindow* table, int line, const std::optional<MemoryLine>& entry, MemoryCell value, MemoryCell label,
               const CPageLanguage& language)
{
    if (!entry)
        return;
    SetMemoryCell(table, line, value, language.Text(entry->value));
    SetMemoryCell(table, line, label, language.Text(entry->label));
}

}  // namespace

CMemoryTable::CMemoryTable(wxWindow& page, const CSettingBooks& books, const MemoryRadioGroup* ownRadios,
                           const CPageLanguage& language, EnergyText energyText, Send send)
    : m_page(page),
      m_books(books),
      m_ownRadios(ownRadios),
      m_language(language),
      m_energyText(std::move(energyText)),
      m_send(std::move(send))
{
}

// Only the memory whose radio is checked is shown. The table is the page's own when the family
// supplies its own radios, otherwise the memory page's, and with no memory page nothing happens.
void CMemoryTable::Show(const UnitRecords::Memory& memory) const
{
    wxWindow* table = m_ownRadios ? &m_page : m_books.GetMemoryPage();
    const MemoryRadioGroup& radios = m_ownRadios ? *m_ownRadios : kMemoryPageRadios;
    if (!table || !IsRadioChecked(table, XRCID(radios.memories[memory.index])))
        return;
    // An empty memory is not drawn. The unit is sent kStoreMemory with its index, and the record
    // that follows has contents.
    if (memory.empty) {
        m_send(CommandCode::kStoreMemory, memory.index);
        return;
    }
    for (int line = 1; line <= UnitRecords::kMemoryLines; ++line) {
        const std::size_t at = static_cast<std::size_t>(line - 1);
        if (const std::optional<MemoryEnergy>& energy = memory.energies[at])
            SetMemoryCell(table, line, MemoryCell::LeftValue, m_energyText(*energy));
        // The left entry is written after the energy, so where a line has both, the entry's value
        // text replaces the energy text.
        ShowEntry(table, line, memory.left[at], MemoryCell::LeftValue, MemoryCell::LeftLabel, m_language);
        ShowEntry(table, line, memory.right[at], MemoryCell::RightValue, MemoryCell::RightLabel, m_language);
    }
}
