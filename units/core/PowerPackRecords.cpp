/*
 * Decodes the records that the Nuvek and Ribex power packs share by passing each one to the common
 * FamilyRecords decoders, or to ::DecodeServiceStatus, with this file's fixed rows. Those rows say
 * where the counter, owner, alarm, date and memory fields sit. Outlet reads one aux outlet of
 * record 1 directly. DecodeMemory hands FamilyRecords a lambda that captures withDistribution, so
 * each memory record calls back into MemoryContents for its energies and entries.
 */
#include "units/core/PowerPackRecords.h"

#include "units/core/FamilyRecords.h"
#include "units/core/MemoryDetail.h"
#include "units/core/ValueText.h"

namespace PowerPackRecords {

namespace {

const int kTextDistribution = 2203;
// The same factor for all three voltages, in line with the single 1.42 V unit the header gives for
// record 100.
const ServiceFactors kServiceFactors = {14200, 14200, 14200};

// nullopt leaves the counter out; {7, 3} is the total counter over bytes 7 to 9; the owner starts
// at byte 10 and is 14 bytes wide, so it ends at byte 23, and it is only displayed.
const FamilyRecords::CountersRow kCounters = {
    std::nullopt,
    {7, 3},
    FamilyRecords::OwnerRow{10, 14, true, UnitRecords::OwnerField::DisplayOnly},
};
const FamilyRecords::AlarmsRow kAlarms = {true, 0, PlanAlarmTexts};
const FamilyRecords::DatesRow kDates = {false, false};

// Outlets 1 and 2 on lines 1 and 2 of the left column; three entries down
// the right column, a fourth on the left column's line 3.
const FamilyRecords::MemoryRow kMemory = {15, {1, 2}, 3};

// Outlet 1's energy in byte 6, outlet 2's in byte 5; the distribution, where
// the family shows it, then the timing entries.
FamilyRecords::MemoryContents MemoryContents(const RecordView& record, bool withDistribution)
{
    FamilyRecords::MemoryContents contents;
    contents.energies = {OutletEnergy(record, 6, 1), OutletEnergy(record, 5, 2)};
    if (withDistribution)
        contents.entries.push_back({PageText::Id(kTextDistribution), (record.Byte(15) & 0x40) ? "asym" : "sym"});
    AppendTimingLines(record, contents.entries);
    return contents;
}

}  // namespace

AuxOutlet Outlet(const RecordView& record, int outlet, bool on, bool available)
{
    // Each outlet takes four bytes from byte 9 on. For outlet 3, first = 9 + 4 * 2 = 17: value is
    // byte 17, percent byte 18, joules bytes 19 and 20. Nothing here checks the length, so the
    // record must already reach byte 24.
    const std::size_t first = 9 + 4 * static_cast<std::size_t>(outlet - 1);
    AuxOutlet state;
    state.on = on;
    state.available = available;
    state.value = record.Byte(first);
    // The warning bit is one bit per outlet: outlet 2 tests bit 1, so a byte 24 of 0x02 marks only
    // outlet 2.
    state.warning = (record.Byte(24) >> (outlet - 1)) & 1;
    state.percent = record.Byte(first + 1);
    state.joules = record.Be16(first + 2);
    return state;
}

std::optional<Counters> DecodeCounters(const RecordView& record)
{
    return FamilyRecords::DecodeCounters(record, kCounters);
}

std::optional<Alarms> DecodeAlarms(const RecordView& record)
{
    return FamilyRecords::DecodeAlarms(record, kAlarms);
}

std::optional<UnitRecords::Dates> DecodeDates(const RecordView& record)
{
    return FamilyRecords::DecodeDates(record, kDates);
}

std::optional<ServiceStatus> DecodeServiceStatus(const RecordView& record)
{
    return ::DecodeServiceStatus(record, kServiceFactors);
}

std::optional<Memory> DecodeMemory(const RecordView& record, bool withDistribution)
{
    return FamilyRecords::DecodeMemory(
        record, kMemory, [withDistribution](const RecordView& held) { return MemoryContents(held, withDistribution); });
}

}  // namespace PowerPackRecords
