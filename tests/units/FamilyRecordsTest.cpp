// The records every family lays out alike but for where their fields stand,
// read through each family's codec and so through its row: one table over
// the families, each stating what its record holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestRecord.h"
#include "units/core/PowerPackCodec.h"
#include "units/core/QuirelA1Codec.h"
#include "units/core/TikoCodec.h"
#include "units/core/UnitRecords.h"
#include "units/core/ZaritCodec.h"
#include "units/core/ZaritECodec.h"

namespace {

using UnitRecords::OptionBits;
using UnitRecords::UnitInfo;

// The boxes of record 5's byte of option bits, by their bit.
enum Box : unsigned {
    // Each box has a bit of its own, and SetBoxes builds the same pattern from the decoded fields,
    // so it can be compared with a row's bits.
    kLamp = 0x01,
    kIr = 0x02,
    kCell = 0x04,
    kBuzzer = 0x08,
    kRecycling = 0x10,
    kReduced = 0x20,
    kStore = 0x40,
    kRadio = 0x80,
};

// The boxes that are set, as their bits.
unsigned SetBoxes(const OptionBits& bits)
{
    // Pairs each bit with its decoded field. ir is optional and counts only when present and true.
    // Example: with only modellingLightOn and rf set, the result is 0x01 | 0x80 = 0x81.
    const std::pair<unsigned, bool> boxes[] = {
        {kLamp, bits.modellingLightOn}, {kIr, bits.ir.value_or(false)}, {kCell, bits.cell},   {kBuzzer, bits.buzzer},
        {kRecycling, bits.recycling},   {kReduced, bits.reduced},       {kStore, bits.store}, {kRadio, bits.rf},
    };
    unsigned set = 0;
    for (const auto& box : boxes)
        set |= box.second ? box.first : 0u;
    return set;
}

// Converts a codec's own decoded type to OptionBits and keeps an empty result empty, so every
// family's decoder fits the row's one function pointer type.
template <class Decoded>
std::optional<OptionBits> BitsOf(const std::optional<Decoded>& options)
{
    if (!options)
        return std::nullopt;
    return OptionBits(*options);
}

// The same conversion for unit information, keeping an empty result empty.
template <class Decoded>
std::optional<UnitInfo> InfoOf(const std::optional<Decoded>& info)
{
    if (!info)
        return std::nullopt;
    return UnitInfo(*info);
}

// One family per row. Every test reads the same byte layout through the row's decoders and checks
// it against the row's expectations.
struct FamilyRow {
    std::string name;
    // Record 5: the family's decoder, the record's size that reaches its
    // last option byte, and the bits its byte 5 has.
    std::optional<OptionBits> (*options)(const RecordView& record);
    // Differs between families, from 6 for the Nuvek to 10 for the Ribex.
    std::size_t optionsSize;
    // Boxes missing from this value must stay unset, whatever byte 5 holds.
    unsigned bits;
    // Record 4 as the shared record below holds it (bytes 5 to 17: 3, 7, 12,
    // 1, 2, then "C1234567"): version, supply and serial number.
    std::optional<UnitInfo> (*unitInfo)(const RecordView& record);
    const char* version;
    // Empty for the Nuvek and Ribex rows, whose decoders give no supply text.
    std::optional<int> supplyTextId;
    // Either the text at bytes 10 to 17 or kSerialInBinary, depending on how the family reads its
    // serial.
    const char* serial;
};

// gtest calls this to print a row in failure output, so the row's name is shown rather than its
// raw bytes.
void PrintTo(const FamilyRow& row, std::ostream* out)
{
    *out << row.name;
}

// Bytes 9 to 12 as a 32-bit number: 2, 'C', '1', '2'.
const char* const kSerialInBinary = "37957938";

// Zarit lacks the buzzer box, ZaritE keeps only lamp, cell, recycling and radio, and the Nuvek and
// Ribex lack store. The two Zarit rows also read the version differently and take the serial as
// text.
const FamilyRow kFamilies[] = {
    {"QuirelA1", [](const RecordView& r) { return BitsOf(QuirelA1Codec::DecodeOptions(r)); }, 8,
     kLamp | kIr | kCell | kBuzzer | kRecycling | kReduced | kStore | kRadio,
     [](const RecordView& r) { return InfoOf(QuirelA1Codec::DecodeUnitInfo(r)); }, "3.07", 2089, kSerialInBinary},
    {"Tiko", [](const RecordView& r) { return BitsOf(TikoCodec::DecodeOptions(r)); }, 9,
     kLamp | kIr | kCell | kBuzzer | kRecycling | kReduced | kStore | kRadio,
     [](const RecordView& r) { return InfoOf(TikoCodec::DecodeUnitInfo(r)); }, "3.07", 2089, kSerialInBinary},
    {"Zarit", [](const RecordView& r) { return BitsOf(ZaritCodec::DecodeOptions(r)); }, 8,
     kLamp | kIr | kCell | kRecycling | kReduced | kStore | kRadio,
     [](const RecordView& r) { return InfoOf(ZaritCodec::DecodeUnitInfo(r)); }, "37.07 / 38.12", 2090, "C1234567"},
    {"ZaritE", [](const RecordView& r) { return BitsOf(ZaritECodec::DecodeOptions(r)); }, 7,
     kLamp | kCell | kRecycling | kRadio, [](const RecordView& r) { return InfoOf(ZaritECodec::DecodeUnitInfo(r)); },
     "37.07 / 38.12", 2090, "C1234567"},
    {"Nuvek", [](const RecordView& r) { return BitsOf(PowerPackCodec::DecodeOptions(r, PowerPackCodec::kNuvek)); }, 6,
     kLamp | kIr | kCell | kBuzzer | kRecycling | kReduced | kRadio,
     [](const RecordView& r) { return InfoOf(PowerPackCodec::DecodeUnitInfo(r, PowerPackCodec::kNuvek)); }, "3.07",
     std::nullopt, kSerialInBinary},
    {"Ribex", [](const RecordView& r) { return BitsOf(PowerPackCodec::DecodeOptions(r, PowerPackCodec::kRibex)); }, 10,
     kLamp | kIr | kCell | kBuzzer | kRecycling | kReduced | kRadio,
     [](const RecordView& r) { return InfoOf(PowerPackCodec::DecodeUnitInfo(r, PowerPackCodec::kRibex)); }, "3.07",
     std::nullopt, kSerialInBinary},
};

// Runs each TEST_P below once for every row of kFamilies.
class FamilyRecords : public testing::TestWithParam<FamilyRow> {};

// Eight single-bit records are tried. For example, ZaritE with byte 5 = 0x08 must show no box,
// because its row has no buzzer bit. Then 0xFF must show exactly the row's bits.
TEST_P(FamilyRecords, EachOptionBitSetsItsOwnBoxWhereTheFamilyHasIt)
{
    const FamilyRow& family = GetParam();
    // bit doubles from 0x01 up to 0x80; the next shift gives 0x100 and ends the loop.
    for (unsigned bit = 0x01; bit <= 0x80; bit <<= 1) {
        SCOPED_TRACE(bit);
        const std::optional<OptionBits> bits = family.options(TestRecord(5, family.optionsSize, {{5, int(bit)}}));
        ASSERT_TRUE(bits.has_value());
        EXPECT_EQ(SetBoxes(*bits), bit & family.bits);
    }
    const std::optional<OptionBits> all = family.options(TestRecord(5, family.optionsSize, {{5, 0xFF}}));
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(SetBoxes(*all), family.bits);
}

TEST_P(FamilyRecords, TheInfraredBoxIsLeftAloneWhereTheFamilyHasNoInfraredBit)
{
    const FamilyRow& family = GetParam();
    // Every option byte is zero, so only the presence of ir is under test, not its value.
    const std::optional<OptionBits> none = family.options(TestRecord(5, family.optionsSize));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->ir.has_value(), (family.bits & kIr) != 0);
}

TEST_P(FamilyRecords, UnitInformationReadsVersionSupplyAndSerialWhereTheFamilyHasThem)
{
    const FamilyRow& family = GetParam();
    // Record 4 with 18 bytes, so that bytes 10 to 17 exist for SetText.
    TestRecord record(4, 18, {{5, 3}, {6, 7}, {7, 12}, {8, 1}, {9, 2}});
    record.SetText(10, "C1234567");
    const std::optional<UnitInfo> info = family.unitInfo(record);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->version, family.version);
    // Byte 6 is 7, and every family must report it as the minor version.
    EXPECT_EQ(info->versionMinor, 7);
    EXPECT_EQ(info->supplyTextId, family.supplyTextId);
    EXPECT_EQ(info->serial, family.serial);
}

// The name generator uses each row's name, giving test names such as
// Families/FamilyRecords.X/Tiko, so names must stay valid gtest names.
INSTANTIATE_TEST_SUITE_P(Families, FamilyRecords, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<FamilyRow>& info) { return info.param.name; });

// The families with memories, and their memory tables.
struct MemoryRow {
    std::string name;
    // Each family's memory decoder; Zarit's takes an extra argument, fixed here at 0.
    std::optional<UnitRecords::Memory> (*decode)(const RecordView& record);
    // A record of this size with every entry the family shows.
    std::size_t size;
    // Pairs of position and value that MemoryRecord writes into the record.
    std::vector<std::pair<int, int>> bytes;
    // The left column's lines of outlets 1, 2, ...
    std::vector<int> energyLines;
    // The entries go down the right column's lines 1 to rightLines, then to
    // the left column's line rightLines.
    int rightLines;
};

// Prints only the row's name in gtest failure output.
void PrintTo(const MemoryRow& row, std::ostream* out)
{
    *out << row.name;
}

// Outlets on and available, the shortest flash, sequence 3 with alternation,
// delay 2.00 s, interval 1.50 s, preset 2.
const std::vector<std::pair<int, int>> kGeneratorMemory = {{5, 50},   {6, 60},    {7, 70}, {8, 0x40 | 3}, {10, 200},
                                                           {12, 150}, {13, 0x08}, {14, 2}, {15, 0x3F}};

const MemoryRow kMemoryFamilies[] = {
    {"QuirelA1", &QuirelA1Codec::DecodeMemory, 16, kGeneratorMemory, {4, 3, 2}, 5},
    // Energy 5.0, sequence 3, delay 0.2 s.
    {"Tiko", &TikoCodec::DecodeMemory, 9, {{5, 50}, {6, 3}, {8, 2}}, {1}, 3},
    {"Zarit", [](const RecordView& r) { return ZaritCodec::DecodeMemory(r, 0); }, 16, kGeneratorMemory, {2, 3, 4}, 5},
    {"Nuvek",
     [](const RecordView& r) { return PowerPackCodec::DecodeMemory(r, PowerPackCodec::kNuvek); },
     16,
     kGeneratorMemory,
     {1, 2},
     3},
    {"Ribex",
     [](const RecordView& r) { return PowerPackCodec::DecodeMemory(r, PowerPackCodec::kRibex); },
     16,
     kGeneratorMemory,
     {1, 2},
     3},
};

// Builds the row's bytes under any record number, so one row can be tried as different memories.
TestRecord MemoryRecord(const MemoryRow& family, int number)
{
    TestRecord record(number, family.size);
    for (const auto& byte : family.bytes)
        record.Set(byte.first, byte.second);
    return record;
}

class FamilyMemoryRecords : public testing::TestWithParam<MemoryRow> {};

TEST_P(FamilyMemoryRecords, OutletsAndEntriesStandOnTheLinesOfTheFamilysTable)
{
    const MemoryRow& family = GetParam();
    const std::optional<UnitRecords::Memory> memory = family.decode(MemoryRecord(family, 103));
    ASSERT_TRUE(memory.has_value());
    EXPECT_EQ(memory->index, 2);
    EXPECT_FALSE(memory->empty);
    for (int line = 1; line <= UnitRecords::kMemoryLines; ++line) {
        SCOPED_TRACE(line);
        const std::size_t at = static_cast<std::size_t>(line - 1);
        const auto outlet = std::find(family.energyLines.begin(), family.energyLines.end(), line);
        if (outlet == family.energyLines.end()) {
            EXPECT_FALSE(memory->energies[at].has_value());
        } else {
            ASSERT_TRUE(memory->energies[at].has_value());
            // The channel is the outlet's position in energyLines plus one.
            EXPECT_EQ(memory->energies[at]->channel, 1 + (outlet - family.energyLines.begin()));
        }
        EXPECT_EQ(memory->right[at].has_value(), line <= family.rightLines);
        // On the left column, only line rightLines holds an entry.
        EXPECT_EQ(memory->left[at].has_value(), line == family.rightLines);
    }
    // The first entry on the right column's first line.
    ASSERT_TRUE(memory->right[0].has_value());
    // The label must differ from a default PageText.
    EXPECT_NE(memory->right[0]->label, PageText());
}

// 0xFF in byte 5 marks record 104 empty. It still decodes, as index 3, with every line left
// unfilled. Records 100 and 105, just outside the four memory records, give no result.
TEST_P(FamilyMemoryRecords, AnEmptyMemoryShowsNothingAndOthersThanTheFourAreIgnored)
{
    const MemoryRow& family = GetParam();
    TestRecord empty = MemoryRecord(family, 104);
    empty.Set(5, 0xFF);
    const std::optional<UnitRecords::Memory> memory = family.decode(empty);
    ASSERT_TRUE(memory.has_value());
    EXPECT_TRUE(memory->empty);
    EXPECT_EQ(memory->index, 3);
    for (std::size_t at = 0; at < UnitRecords::kMemoryLines; ++at) {
        EXPECT_FALSE(memory->energies[at].has_value());
        EXPECT_FALSE(memory->left[at].has_value());
        EXPECT_FALSE(memory->right[at].has_value());
    }
    EXPECT_FALSE(family.decode(MemoryRecord(family, 100)).has_value());
    EXPECT_FALSE(family.decode(MemoryRecord(family, 105)).has_value());
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyMemoryRecords, testing::ValuesIn(kMemoryFamilies),
                         [](const testing::TestParamInfo<MemoryRow>& info) { return info.param.name; });

}  // namespace
