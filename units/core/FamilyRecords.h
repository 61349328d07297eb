// The records that every family lays out alike but for where their fields
// stand: the unit information's version, supply and serial number (4), the
// option bits (5), counters and owner (6), alarms (7), dates (8), the owner
// record of the Zarit packs (10) and the memories (101 to 104) in the
// family's memory table. A family states its layout of each as a row, and
// one decoder reads a record by the row, as the service status does with its
// factors. Each decoder is empty for a record too short for the bytes its
// row names.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "units/core/StatusPlan.h"
#include "units/core/UnitRecords.h"

class RecordView;

namespace FamilyRecords {

// A number of count bytes from index on, high byte first; with baseHundred
// each byte is a digit of base 100 instead.
struct Number {
    std::size_t index;
    std::size_t count;
    bool baseHundred = false;
};

// The owner text of count bytes from index on. It ends at a zero byte and
// drops the blanks at its end (UnitInfoText::Owner); with blanksFirst the
// blanks at the end of the whole field go before the zero byte ends it
// (UnitInfoText::OwnerTrimmedFirst).
struct OwnerRow {
    std::size_t index;
    std::size_t count;
    bool blanksFirst;
    UnitRecords::OwnerField field;
};

// Record 4: the program version (its minor part byte 6), the supply and the
// serial number; the family's decoder adds the model and the voltage of its
// variant byte.
struct UnitInfoRow {
    // The codes of two programs, each followed by "." and its minor byte from
    // byte 6 on ("37.05 / 38.12"); none: one program, byte 5 "." byte 6
    // ("3.07").
    struct Programs {
        int first;
        int second;
    };
    std::optional<Programs> programs;
    // The byte whose bits 0-1 name the supply, where the record reports it.
    std::optional<std::size_t> supply;
    // The serial number from byte serial on: serialText characters up to a
    // zero byte, or with none a 32-bit number, high byte first, unsigned.
    std::size_t serial;
    std::size_t serialText;
};
std::optional<UnitRecords::UnitInfo> DecodeUnitInfo(const RecordView& record, const UnitInfoRow& row);

// Record 5: the option bits of byte 5, each at the same bit in every family
// that has it.
enum OptionBit : unsigned {
    kModellingLampBit = 0x01,
    kInfraredBit = 0x02,
    kCellBit = 0x04,
    kBuzzerBit = 0x08,
    kRecyclingBit = 0x10,
    kReducedBit = 0x20,
    kStoreBit = 0x40,
    kRadioBit = 0x80,
};
const unsigned kEveryOptionBit = 0xFF;
// The bits the family's byte 5 has, and the last byte its own option bytes
// after it reach.
struct OptionBitsRow {
    unsigned bits;
    std::size_t lastByte;
};
std::optional<UnitRecords::OptionBits> DecodeOptionBits(const RecordView& record, const OptionBitsRow& row);

// Record 6: the options page's counter where the family shows one, the total
// counter and the owner where the record carries it.
struct CountersRow {
    std::optional<Number> counter;
    Number total;
    std::optional<OwnerRow> owner;
};
std::optional<UnitRecords::Counters> DecodeCounters(const RecordView& record, const CountersRow& row);

// Record 7: the charge alarm in byte 5 and the thermal alarm in byte 6, then
// the cooling time in coolingCount bytes from byte 7 where the family
// reports it (none: 0), from which the family's lines word the alarms.
struct AlarmsRow {
    bool bitZeroOnly;  // each alarm is bit 0 of its byte, else the whole byte
    std::size_t coolingCount;
    AlarmLines (*lines)(const AlarmState& alarms, std::optional<int> cooling);
};
std::optional<UnitRecords::Alarms> DecodeAlarms(const RecordView& record, const AlarmsRow& row);

// Record 8: dates of a year byte and a month byte each, from byte 6 on: the
// delivery date, then the service and the factory date where the family
// reports them.
struct DatesRow {
    bool serviceAndFactory;
    bool bytesAbove99AsZero;  // a year or month byte above 99 reads as 0
};
std::optional<UnitRecords::Dates> DecodeDates(const RecordView& record, const DatesRow& row);

// A record of the owner alone: the bytes of the row that the record has.
// Empty only for a record without its five header bytes.
std::optional<UnitRecords::Owner> DecodeOwner(const RecordView& record, const OwnerRow& row);

// Records 101 to 104, memories 1 to 4, read to lastByte (any other number
// is empty too); bytes 5 to 8 of an empty memory hold 0xFF (IsEmptyMemory).
// The family reads what a memory holds: its outlets' energies, outlet 1
// first, and the entries of its table in their order. Its table shows outlet n's energy on the left
// column's line energyLines[n - 1], and the entries down the right column's
// lines 1 to rightLines, then on the left column's line rightLines: a place
// the entries do not reach is emptied, an entry past the places is not
// shown.
struct MemoryContents {
    std::vector<MemoryEnergy> energies;
    std::vector<MemoryLine> entries;
};
struct MemoryRow {
    std::size_t lastByte;
    std::vector<int> energyLines;
    std::size_t rightLines;
};
std::optional<UnitRecords::Memory> DecodeMemory(const RecordView& record, const MemoryRow& row,
                                                const std::function<MemoryContents(const RecordView&)>& contents);

}  // namespace FamilyRecords
