// The record kinds that every family's page shows in the same way, as the
// families' decoders read them: unit information, the option bits, counters,
// alarms, dates, owner and memories (the service status has its own
// header). A field
// that a family's record does not carry stays empty, and the page leaves its
// control as it is.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "units/core/MemoryDetail.h"
#include "units/core/StatusPlan.h"

namespace UnitRecords {

// Record 4: the information page's fields, the minor program version that
// the aux pages compare, and the unit's notebook caption
// (UnitInfoText::Caption(address, model, serial)).
struct UnitInfo {
    std::string version;
    int versionMinor = 0;
    std::string model;
    std::string voltage;
    std::optional<int> supplyTextId;  // where the unit reports its supply
    std::string serial;
};

// Record 5's part that every family has: the modelling lamp and the flash
// controls' trigger boxes.
struct FlashBoxes {
    bool modellingLightOn = false;
    std::optional<bool> ir;  // IDC_FL_IR, where the unit has the infrared trigger
    bool cell = false;       // IDC_FL_CELL
    bool rf = false;         // IDC_FL_RF
};

// Record 5's byte of option bits, which every family lays alike: the flash
// boxes, the options page's buzzer, recycling and reduced boxes and the aux
// page's store box (IDC_AU_STORE). A box whose bit the family's record lacks
// stays false. A family's options add their own fields.
struct OptionBits : FlashBoxes {
    bool buzzer = false;
    bool recycling = false;  // slow recycling; on the Ribex fast recycling
    bool reduced = false;
    bool store = false;
};

// Where the information page shows an owner text.
enum class OwnerField {
    DisplayAndEdit,  // the owner display and the owner's edit field
    DisplayOnly,
};

struct Owner {
    std::string text;
    OwnerField field = OwnerField::DisplayAndEdit;
};

// Record 6: the options page's counters, and the owner where the record
// carries it.
struct Counters {
    std::optional<std::string> counter;
    std::string totalCounter;
    std::optional<Owner> owner;
};

// Record 7: the alarm words, as the status plan's AlarmState takes them,
// and the alarm lines in the family's wording.
struct Alarms {
    int charge = 0;
    int thermo = 0;
    AlarmLines lines;
};

// Record 8: the information page's dates, "3.2012".
struct Dates {
    std::string delivery;
    std::optional<std::string> service;
    std::optional<std::string> factory;
};

// Records 101 to 104: a memory as the family's memory table shows it. The
// page shows only the memory the user has chosen, and answers an empty one
// with command 12 and its index, leaving the table as it is, since the unit
// then stores its present settings there and sends the memory again. Else
// lines 1 to 5 of the table take an outlet's energy in the left column, and
// the label and value of an entry in either column; a cell the family's
// table has nothing for keeps its text.
const int kMemoryLines = 5;
struct Memory {
    int index = 0;  // 0 to 3
    bool empty = false;
    std::array<std::optional<MemoryEnergy>, kMemoryLines> energies;
    std::array<std::optional<MemoryLine>, kMemoryLines> left;
    std::array<std::optional<MemoryLine>, kMemoryLines> right;
};

}  // namespace UnitRecords
