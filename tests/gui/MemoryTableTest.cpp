// Every family's memory record fills the cells of its memory table that the
// family's table has, and keeps the others as they were: one table over the
// families with memories, as the unit factory makes them.
#include "FamilyPageFixture.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "pages/memory/MemoryControls.h"
#include "pages/memory/MemoryPageBase.h"
#include "units/UnitFamilies.h"
#include "units/tiko/TikoDevicePropertyPage.h"

using namespace guitest;

namespace {

struct FamilyRow {
    const char* name;
    uint16_t type;
    // The memory table stands on the device page itself, not on a memory
    // page.
    bool ownTable;
    // A record of memory 1 with every entry the family shows.
    std::vector<uint8_t> full;
    // The cells it writes, "IDC_ME_LINE3L_LA" and the like.
    std::set<std::string> written;
};

void PrintTo(const FamilyRow& row, std::ostream* out)
{
    *out << row.name;
}

// The cells of the given lines of one column.
std::set<std::string> Cells(std::initializer_list<int> lines, MemoryCell value, std::optional<MemoryCell> label)
{
    std::set<std::string> cells;
    for (int line : lines) {
        cells.insert(MemoryCellName(line, value).ToStdString());
        if (label)
            cells.insert(MemoryCellName(line, *label).ToStdString());
    }
    return cells;
}

std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts)
{
    std::set<std::string> all;
    for (const std::set<std::string>& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// Outlets 1 to 3 at 5.0, 6.0 and 7.0, on and available; the shortest flash,
// sequence 3 with alternation, delay 2.00 s, interval 1.50 s, preset 2.
const std::vector<uint8_t> kGeneratorMemory =
    RecordData(16, {{5, 50}, {6, 60}, {7, 70}, {8, 0x40 | 3}, {10, 200}, {12, 150}, {13, 0x08}, {14, 2}, {15, 0x3F}});

const FamilyRow kFamilies[] = {
    {"QuirelA1", 16, false, kGeneratorMemory,
     Join({Cells({2, 3, 4}, MemoryCell::LeftValue, std::nullopt),
           Cells({1, 2, 3, 4, 5}, MemoryCell::RightValue, MemoryCell::RightLabel),
           Cells({5}, MemoryCell::LeftValue, MemoryCell::LeftLabel)})},
    {"Trovalex", 18, true, RecordData(9, {{5, 55}, {6, 5}, {8, 25}}),
     Join({Cells({1}, MemoryCell::LeftValue, std::nullopt),
           Cells({1, 2, 3}, MemoryCell::RightValue, MemoryCell::RightLabel),
           Cells({3}, MemoryCell::LeftValue, MemoryCell::LeftLabel)})},
    {"Nuvek", 20, false, kGeneratorMemory,
     Join({Cells({1, 2}, MemoryCell::LeftValue, std::nullopt),
           Cells({1, 2, 3}, MemoryCell::RightValue, MemoryCell::RightLabel),
           Cells({3}, MemoryCell::LeftValue, MemoryCell::LeftLabel)})},
    {"Ribex", 32, false, kGeneratorMemory,
     Join({Cells({1, 2}, MemoryCell::LeftValue, std::nullopt),
           Cells({1, 2, 3}, MemoryCell::RightValue, MemoryCell::RightLabel),
           Cells({3}, MemoryCell::LeftValue, MemoryCell::LeftLabel)})},
    {"Zarit", 37, false, kGeneratorMemory,
     Join({Cells({2, 3, 4}, MemoryCell::LeftValue, std::nullopt),
           Cells({1, 2, 3, 4, 5}, MemoryCell::RightValue, MemoryCell::RightLabel),
           Cells({5}, MemoryCell::LeftValue, MemoryCell::LeftLabel)})},
};

const char* const kOld = "old";
const MemoryCell kCells[] = {MemoryCell::LeftValue, MemoryCell::LeftLabel, MemoryCell::RightValue,
                             MemoryCell::RightLabel};

class MemoryTableTest : public FamilyPageTest<CFlashDevice>, public ::testing::WithParamInterface<FamilyRow> {
protected:
    void SetUp() override
    {
        FamilyPageTest::SetUp();
        Open(BuiltFamilies().at(GetParam().type), GetParam().type);
        if (GetParam().ownTable) {
            table = page;
            static_cast<CTikoDevicePropertyPage*>(page)->SelectMemory(0);
        } else {
            CMemoryPageBase* memoryPage = page->SettingBooks().GetMemoryPage();
            ASSERT_NE(memoryPage, nullptr);
            memoryPage->SelectMemory(0);
            table = memoryPage;
        }
        Commands();
    }

    // Each cell of the table that the layout has, with its text.
    std::map<std::string, wxString> Table() const
    {
        std::map<std::string, wxString> texts;
        for (int line = 1; line <= 5; ++line) {
            for (MemoryCell cell : kCells) {
                const wxString name = MemoryCellName(line, cell);
                if (table->FindWindow(XRCID(name)))
                    GetCtrlText(table, XRCID(name), texts[name.ToStdString()]);
            }
        }
        return texts;
    }
    void FillTable(const wxString& text)
    {
        for (const auto& cell : Table())
            SetCtrlText(table, XRCID(cell.first.c_str()), text);
    }

    wxWindow* table = nullptr;
};

TEST_P(MemoryTableTest, FillsTheCellsOfTheFamilysTableAndKeepsTheOthers)
{
    FillTable(kOld);
    Deliver(101, GetParam().full);
    const std::map<std::string, wxString> texts = Table();
    for (const std::string& cell : GetParam().written) {
        ASSERT_EQ(texts.count(cell), 1u) << cell;
        EXPECT_NE(texts.at(cell), kOld) << cell;
    }
    for (const auto& [cell, text] : texts) {
        if (!GetParam().written.count(cell)) {
            EXPECT_EQ(text, kOld) << cell;
        }
    }
    EXPECT_TRUE(Commands().empty());
}

TEST_P(MemoryTableTest, AnotherMemorysRecordChangesNothingAndAnEmptyChosenOneIsFilled)
{
    FillTable(kOld);
    std::vector<uint8_t> empty = GetParam().full;
    empty[6 - 5] = 0xFF;
    Deliver(102, GetParam().full);
    Deliver(102, empty);
    EXPECT_TRUE(Commands().empty());
    Deliver(101, empty);
    EXPECT_EQ(Commands(), (std::vector<Sent>{{12, {0}}}));
    for (const auto& [cell, text] : Table())
        EXPECT_EQ(text, kOld) << cell;
}

INSTANTIATE_TEST_SUITE_P(Families, MemoryTableTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyRow>& info) { return std::string(info.param.name); });

}  // namespace
