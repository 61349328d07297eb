/*
 * Decodes the records that every family shares by a family row that says where each field stands.
 * Each decoder first works out the last byte index its row reaches and returns nullopt when the
 * record lacks it, then reads fixed or row-given offsets. Numbers are built by ValueOf, either
 * high byte first or one base-100 digit per byte. Text comes from UnitInfoText and ValueText.
 * DecodeMemory also relies on a family callback that reads the memory's contents, and the row then
 * places those contents into the page's table.
 */
#include "units/core/FamilyRecords.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "units/core/RecordView.h"
#include "units/core/UnitInfoText.h"
#include "units/core/ValueText.h"

namespace FamilyRecords {

namespace {

// The bytes before a record's data.
const std::size_t kHeaderBytes = 5;

// Offsets are counted from the record's start, so byte 5 is the first byte after the header.
const std::size_t kVersionByte = 5;
const std::size_t kMinorByte = 6;
const std::size_t kSerialBytes = 4;
const std::size_t kOptionByte = 5;

const std::size_t kChargeByte = 5;
const std::size_t kThermoByte = 6;
const std::size_t kCoolingByte = 7;
const std::size_t kFirstDateByte = 6;
const int kHighestDateByte = 99;
// Record numbers 101 to 104 become memory indexes 0 to 3.
const int kFirstMemory = 101;
const int kLastMemory = 104;
// A digit of a base-100 number.
const int kBase = 100;

// The index of a field's last byte. For example, index 9 with count 4 gives 12.
std::size_t LastByte(std::size_t index, std::size_t count)
{
    return index + count - 1;
}

// Bytes 0x01 0x02 give 258 high byte first, or 102 as base-100 digits. A count of 0 gives 0.
uint32_t ValueOf(const RecordView& record, const Number& number)
{
    uint32_t value = 0;
    for (std::size_t n = 0; n < number.count; ++n) {
        const uint8_t byte = record.Byte(number.index + n);
        value = number.baseHundred ? value * kBase + byte : value << 8 | byte;
    }
    return value;
}

UnitRecords::Owner OwnerOf(const RecordView& record, const OwnerRow& row)
{
    if (row.blanksFirst)
        return {UnitInfoText::OwnerTrimmedFirst(record, row.index, row.count), row.field};
    return {UnitInfoText::Owner(record, row.index, row.count), row.field};
}

// A text serial spans serialText bytes, and a number serial spans 4. For example, serial 9 with no
// text ends at byte 12.
std::size_t SerialEnd(const UnitInfoRow& row)
{
    return LastByte(row.serial, row.serialText ? row.serialText : kSerialBytes);
}

// With two programs, the major codes come from the row and the minors from bytes 6 and 7.
// Otherwise bytes 5 and 6 give the single version.
std::string VersionOf(const RecordView& record, const UnitInfoRow& row)
{
    if (!row.programs)
        return UnitInfoText::Version(record.Byte(kVersionByte), record.Byte(kMinorByte));
    return UnitInfoText::Version(row.programs->first, record.Byte(kMinorByte)) + " / " +
           UnitInfoText::Version(row.programs->second, record.Byte(kMinorByte + 1));
}

// The boxes of the option bits; the infrared box, which a unit may lack,
// has its own presence.
struct OptionBox {
    OptionBit bit;
    // The OptionBits member that the bit fills.
    bool UnitRecords::OptionBits::*box;
};
// Infrared is left out of this table; DecodeOptionBits sets it only for families that have it.
const OptionBox kOptionBoxes[] = {
    {kModellingLampBit, &UnitRecords::OptionBits::modellingLightOn},
    {kCellBit, &UnitRecords::OptionBits::cell},
    {kBuzzerBit, &UnitRecords::OptionBits::buzzer},
    {kRecyclingBit, &UnitRecords::OptionBits::recycling},
    {kReducedBit, &UnitRecords::OptionBits::reduced},
    {kStoreBit, &UnitRecords::OptionBits::store},
    {kRadioBit, &UnitRecords::OptionBits::rf},
};

int DateByte(const RecordView& record, std::size_t index, const DatesRow& row)
{
    const int value = record.Byte(index);
    // For example, with the flag set, a byte of 0xFF reads as 0. Without the flag, it reads as
    // 255.
    return row.bytesAbove99AsZero && value > kHighestDateByte ? 0 : value;
}

// The date of the year byte at index and the month byte after it.
std::string DateAt(const RecordView& record, std::size_t index, const DatesRow& row)
{
    return UnitInfoText::Date(DateByte(record, index, row), DateByte(record, index + 1, row));
}

}  // namespace

std::optional<UnitRecords::UnitInfo> DecodeUnitInfo(const RecordView& record, const UnitInfoRow& row)
{
    // Only the serial's last byte is checked.
    if (!record.Has(SerialEnd(row)))
        return std::nullopt;
    UnitRecords::UnitInfo info;
    info.version = VersionOf(record, row);
    info.versionMinor = record.Byte(kMinorByte);
    if (row.supply)
        info.supplyTextId = UnitInfoText::SupplyTextId(record.Byte(*row.supply));
    // A text serial reads up to serialText characters; otherwise bytes serial to serial+3 form an
    // unsigned 32-bit number.
    info.serial =
        row.serialText ? record.Text(row.serial, row.serialText) : ValueText::Unsigned(record.Be32(row.serial));
    return info;
}

std::optional<UnitRecords::OptionBits> DecodeOptionBits(const RecordView& record, const OptionBitsRow& row)
{
    // Byte 5, and any later family option bytes, must both be present.
    if (!record.Has(std::max(kOptionByte, row.lastByte)))
        return std::nullopt;
    // Masking with the family's bits makes every box the family lacks read false. For example, a
    // row without 0x40 leaves store false even if the unit sets that bit.
    const unsigned byte = record.Byte(kOptionByte) & row.bits;
    UnitRecords::OptionBits bits;
    for (const OptionBox& box : kOptionBoxes)
        bits.*box.box = byte & box.bit;
    // Without infrared in the row, ir keeps the value OptionBits starts with.
    if (row.bits & kInfraredBit)
        bits.ir = byte & kInfraredBit;
    return bits;
}

std::optional<UnitRecords::Counters> DecodeCounters(const RecordView& record, const CountersRow& row)
{
    // The check covers the furthest byte of every field the row names.
    std::size_t last = LastByte(row.total.index, row.total.count);
    if (row.counter)
        last = std::max(last, LastByte(row.counter->index, row.counter->count));
    if (row.owner)
        last = std::max(last, LastByte(row.owner->index, row.owner->count));
    if (!record.Has(last))
        return std::nullopt;
    UnitRecords::Counters counters;
    if (row.counter)
        counters.counter = ValueText::Unsigned(ValueOf(record, *row.counter));
    counters.totalCounter = ValueText::Unsigned(ValueOf(record, row.total));
    if (row.owner)
        counters.owner = OwnerOf(record, *row.owner);
    return counters;
}

std::optional<UnitRecords::Alarms> DecodeAlarms(const RecordView& record, const AlarmsRow& row)
{
    // For example, a coolingCount of 2 needs bytes through 8; with none, byte 6 is enough.
    if (!record.Has(row.coolingCount ? LastByte(kCoolingByte, row.coolingCount) : kThermoByte))
        return std::nullopt;
    // With bitZeroOnly, a byte of 0x03 reads as 1. Otherwise it reads as 3.
    const int mask = row.bitZeroOnly ? 0x01 : 0xFF;
    UnitRecords::Alarms alarms;
    alarms.charge = record.Byte(kChargeByte) & mask;
    alarms.thermo = record.Byte(kThermoByte) & mask;
    std::optional<int> cooling;
    if (row.coolingCount)
        cooling = static_cast<int>(ValueOf(record, Number{kCoolingByte, row.coolingCount}));
    // The third alarm state is always passed as 0 here.
    alarms.lines = row.lines({alarms.charge, alarms.thermo, 0}, cooling);
    return alarms;
}

std::optional<UnitRecords::Dates> DecodeDates(const RecordView& record, const DatesRow& row)
{
    const std::size_t dates = row.serviceAndFactory ? 3 : 1;
    // One date needs bytes 6 and 7; three dates need bytes 6 to 11.
    if (!record.Has(LastByte(kFirstDateByte, 2 * dates)))
        return std::nullopt;
    UnitRecords::Dates result;
    result.delivery = DateAt(record, kFirstDateByte, row);
    if (row.serviceAndFactory) {
        result.service = DateAt(record, kFirstDateByte + 2, row);
        result.factory = DateAt(record, kFirstDateByte + 4, row);
    }
    return result;
}

std::optional<UnitRecords::Owner> DecodeOwner(const RecordView& record, const OwnerRow& row)
{
    // Only the header is required. OwnerOf reads whatever part of the row the record holds.
    if (!record.Has(kHeaderBytes - 1))
        return std::nullopt;
    return OwnerOf(record, row);
}

std::optional<UnitRecords::Memory> DecodeMemory(const RecordView& record, const MemoryRow& row,
                                                const std::function<MemoryContents(const RecordView&)>& contents)
{
    const int number = record.Number();
    // The number is checked as well, so a record 105 with enough bytes still gives nothing.
    if (!record.Has(row.lastByte) || number < kFirstMemory || number > kLastMemory)
        return std::nullopt;
    UnitRecords::Memory memory;
    memory.index = number - kFirstMemory;
    memory.empty = IsEmptyMemory(record);
    // An empty memory carries only its index and the empty flag.
    if (memory.empty)
        return memory;
    const MemoryContents held = contents(record);
    for (std::size_t n = 0; n < row.energyLines.size() && n < held.energies.size(); ++n)
        memory.energies[row.energyLines[n] - 1] = held.energies[n];
    // A missing entry becomes a blank MemoryLine, which empties its place.
    const auto entry = [&held](std::size_t n) { return n < held.entries.size() ? held.entries[n] : MemoryLine(); };
    for (std::size_t n = 0; n < row.rightLines; ++n)
        memory.right[n] = entry(n);
    memory.left[row.rightLines - 1] = entry(row.rightLines);
    return memory;
}

}  // namespace FamilyRecords
