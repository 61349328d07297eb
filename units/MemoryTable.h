// The memory table a device page shows records 101 to 104 in: the one on its
// memory page, or the page's own where its layout carries the memories. Only
// the memory the user has chosen is shown; an empty one the unit is told to
// fill with its present settings (command 12), whose record then has
// something to show.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/string.h>

#include "units/core/MemoryDetail.h"
#include "units/core/UnitRecords.h"

class CPageLanguage;
class CSettingBooks;
struct MemoryRadioGroup;
class wxWindow;

class CMemoryTable {
public:
    // The table's words for an outlet's stored energy, and the seam that
    // hands a command to the unit.
    using EnergyText = std::function<wxString(const MemoryEnergy& energy)>;
    using Send = std::function<void(int16_t code, int32_t value)>;

    // ownRadios: the radios of the memories on the page itself, whose table
    // stands there too; none: the memory page's.
    CMemoryTable(wxWindow& page, const CSettingBooks& books, const MemoryRadioGroup* ownRadios,
                 const CPageLanguage& language, EnergyText energyText, Send send);

    void Show(const UnitRecords::Memory& memory) const;

private:
    wxWindow& m_page;
    const CSettingBooks& m_books;
    const MemoryRadioGroup* m_ownRadios;
    const CPageLanguage& m_language;
    EnergyText m_energyText;
    Send m_send;
};
