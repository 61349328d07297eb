/*
 * Lays the data bytes of the compact units' commands and decodes their records for the device
 * page. BuildCommand looks the command code up in kCommands, whose layouts read the gathered
 * CommandState. The decoders read a RecordView, and several pass the shared work to FamilyRecords
 * with this family's rows. ModelOf picks one of three model rows by model code, and that row
 * decides the serial and counter layouts, the name and voltage texts, and whether
 * LimitModellingLight acts at all. The model code comes from record 4, so the serial command and
 * counter decoding take it from the caller.
 */
#include "units/core/TikoCodec.h"

#include <algorithm>

#include "units/core/CommandLayouts.h"
#include "units/core/CommandTable.h"
#include "units/core/FamilyRecords.h"
#include "units/core/SpinStepper.h"
#include "units/core/ValueText.h"

namespace TikoCodec {

namespace {

// ---- Commands ----

using Layout = std::optional<CommandBytes> (*)(const Command&, const CommandState&);
// The shared CommandLayouts templates for this state type; RecordRequest is the ZeroAndByte
// layout, used by the record request.
const Layout NoData = CommandLayouts::None<CommandState>;
const Layout OneByte = CommandLayouts::Byte<CommandState>;
const Layout TwoBytes = CommandLayouts::Be16<CommandState>;
const Layout RecordRequest = CommandLayouts::ZeroAndByte<CommandState>;

// Only outlet 1 carries a light here, so any other outlet gives no bytes; the one byte is
// SteppedEnergy of the value and the command's step.
std::optional<CommandBytes> Energy(const Command& command, const CommandState&)
{
    if (command.outlet != 1)
        return std::nullopt;
    return CommandBytes().Byte(SteppedEnergy(command.value, command.step));
}

std::optional<CommandBytes> SelectionBytes(const Command&, const CommandState& state)
{
    // Three bytes: the notebook page plus four times the aux field, then the memory radio, then
    // the lamp entry. Tab 1 with field 3 gives 1 + 12 = 13, which DecodeSelections splits back
    // into bits 0-1 and bits 2-4.
    return CommandBytes().Byte(state.optionsTab + 4 * state.auxField).Byte(state.memory).Byte(state.lamp);
}

std::optional<CommandBytes> OptionBits(const Command&, const CommandState& state)
{
    // Bit 0 buzzer, bit 1 slow, bit 2 reduced, bit 3 cell; buzzer with cell gives 9.
    return CommandBytes().Byte((state.buzzer ? 1 : 0) | (state.slow ? 2 : 0) | (state.reduced ? 4 : 0) |
                               (state.cell ? 8 : 0));
}

std::optional<CommandBytes> Serial(const Command& command, const CommandState& state)
{
    const uint32_t serial = static_cast<uint32_t>(command.value);
    // The row comes from the page's model code, so a page still on a code no row matches lays the
    // Hexor's decimal form.
    if (ModelOf(state.modelCode).binarySerial)
        return CommandBytes().Be32(serial);
    // Four bytes either way: two zeros, then the last four decimal digits as two base-100 digits.
    // 1234567 keeps 4567 and lays 45 and 67.
    return CommandBytes().Byte(0).Byte(0).Byte(serial % 10000 / 100).Byte(serial % 100);
}

// One row per command code with data; BuildCommand hands this table to CommandTable::Lay.
const CommandTable::Row<CommandState> kCommands[] = {
    {CommandCode::kLight, Energy},
    {CommandCode::kRequestRecord, RecordRequest},
    {CommandCode::kModellingLight, OneByte},
    {CommandCode::kFlashControl, OneByte},
    {CommandCode::kSequence, OneByte},
    {CommandCode::kInterval, TwoBytes},
    {CommandCode::kDelay, TwoBytes},
    {CommandCode::kAlternate, OneByte},
    {CommandCode::kSelections, SelectionBytes},
    {CommandCode::kStoreMemory, OneByte},
    {CommandCode::kRecallMemory, OneByte},
    {CommandCode::kRequestAll, NoData},
    {CommandCode::kResetAux, NoData},
    {CommandCode::kStoreFlag, OneByte},
    {CommandCode::kOptions, OptionBits},
    {CommandCode::kResetCounter, NoData},
    {CommandCode::kPowerDisplay, OneByte},
    {CommandCode::kInfraredAddress, OneByte},
    {CommandCode::kDeliveryDate, TwoBytes},
    {CommandCode::kOwner, NoData},
    {CommandCode::kServiceDate, NoData},
    {CommandCode::kResetTotalCounter, NoData},
    {CommandCode::kSerial, Serial},
    {CommandCode::kFactoryDate, TwoBytes},
    {CommandCode::kPowerOff, NoData},
    {CommandCode::kPowerOn, NoData},
    {CommandCode::kEnergyRange, OneByte},
    {CommandCode::kTestFlash, NoData},
};

// ---- Records ----

const ModelName kT160 = {"Trovalex T160", 1200};
const ModelName kS160 = {"Sorvant 160", 1200};
// A null name leaves the page's model and rating as they are (DecodeUnitInfo checks it).
const ModelName kNone = {nullptr, 0};
const char* const kLow = "100V-117V";
const char* const kHigh = "230V";
const char* const kWide = "117V-230V";

const ModelRow kTrovalexRow = {
    kTrovalex,
    {{kT160, kT160, kT160, kT160, kT160, kT160, kT160, kT160}},
    {{"100V", kWide, kWide, kWide, kWide, kWide, kWide, kWide}},
    true,  // binary serial
    true,  // binary counter
    true,  // infrared
    true,  // energy range
    true,  // limits its top levels
};

// clang-format off
const ModelRow kSorvantRow = {
    kSorvant,
    {{{"Sorvant 40", 300}, {"Sorvant 80", 600}, kS160, kS160, kS160, kS160, kS160, kS160}},
    {{kLow, kLow, kHigh, kHigh, kHigh, kHigh, kHigh, kHigh}},
    false,  // binary serial
    false,  // binary counter
    true,  // infrared
    true,  // energy range
    false,  // limits its top levels
};
// clang-format on

const ModelRow kHexorRow = {
    kHexor,
    {{{"Hexor 800", 300}, {"Hexor 1600", 600}, kNone, kNone, kNone, kNone, kNone, kNone}},
    {{kLow, kLow, kHigh, kHigh, kHigh, kHigh, kHigh, kHigh}},
    false,  // binary serial
    false,  // binary counter
    false,  // infrared
    false,  // energy range
    false,  // limits its top levels
};

// Searched in this order by ModelOf.
const ModelRow* const kModels[] = {&kTrovalexRow, &kSorvantRow, &kHexorRow};

const ServiceFactors kServiceFactors = {11740, 22920, 23015};

const FamilyRecords::UnitInfoRow kUnitInfo = {std::nullopt, 8, 9, 0};
// Byte 8 holds the options page's photocell box.
const FamilyRecords::OptionBitsRow kOptionBits = {FamilyRecords::kEveryOptionBit, 8};
// The owner text starts at byte 8 and is 14 bytes wide, so it ends at byte 21.
const FamilyRecords::OwnerRow kOwner = {8, 14, false, UnitRecords::OwnerField::DisplayAndEdit};
// The total counter in 24 bits, or in three base-100 digits (ModelRow).
const FamilyRecords::CountersRow kBinaryCounters = {std::nullopt, {5, 3}, kOwner};
const FamilyRecords::CountersRow kBaseHundredCounters = {std::nullopt, {5, 3, true}, kOwner};
const FamilyRecords::AlarmsRow kAlarms = {false, 0, PlanAlarmTexts};
const FamilyRecords::DatesRow kDates = {true, true};

// The unit's one energy on line 1 of the left column; at most two entries
// down the right column, whose line 3 is emptied with the left column's.
const FamilyRecords::MemoryRow kMemory = {8, {1}, 3};

// Page text ids for the sequence and delay labels, shared by the memory table and the status rows,
// and for the note that a modelling level was lowered.
const int kTextSequence = 2017;
const int kTextDelay = 2023;
const int kTextSetToProp = 2061;

// Caps on stored values before they are shown: a sequence of 63 shows 50, and a delay of 250 shows
// 99.
const int kMaxSequence = 50;
const int kMaxMemoryDelay = 99;

// The energy of the unit's one outlet in byte 5 (bit 7 is not part of it),
// then the sequence and the delay.
FamilyRecords::MemoryContents MemoryContents(const RecordView& record)
{
    FamilyRecords::MemoryContents contents;
    // The energy takes the low seven bits of byte 5, is marked available and on, has no strobe and
    // belongs to outlet 1.
    contents.energies.push_back({record.Byte(5) & 0x7F, true, true, false, 1});
    // Only bits 0-5 of byte 6 count as the sequence; the delay is the 16-bit value at bytes 7-8.
    const int sequence = std::min(record.Byte(6) & 0x3F, kMaxSequence);
    const int delay = std::min<int>(record.Be16(7), kMaxMemoryDelay);
    // A zero sequence or delay adds no entry, so the right column holds none, one or two.
    if (sequence)
        contents.entries.push_back({PageText::Id(kTextSequence), ValueText::Count(sequence)});
    if (delay)
        contents.entries.push_back({PageText::Id(kTextDelay), ValueText::Tenths(delay)});
    return contents;
}

// ---- Light rules ----

const int kModeProp4 = 5;
const int kModeProp5 = 6;
const int kProp4Limit = 95;
const int kProp5Limit = 85;

}  // namespace

const ModelRow& ModelOf(int modelCode)
{
    // A linear search over the three rows. Any code not found, including the state's default 0,
    // falls back to the Hexor row.
    for (const ModelRow* model : kModels)
        if (model->code == modelCode)
            return *model;
    return kHexorRow;
}

std::optional<CommandBytes> BuildCommand(const Command& command, const CommandState& state)
{
    return CommandTable::Lay(kCommands, command, state);
}

std::optional<Status> DecodeStatus(const RecordView& record)
{
    // The record must reach byte 9, the energy-range byte; a shorter record gives nothing.
    if (!record.Has(9))
        return std::nullopt;
    Status status;
    status.powerOn = record.Byte(6) & 0x01;
    status.energyRange = record.Byte(9) & 0x01;
    status.value = record.Byte(5);
    status.warning = record.Byte(6) & 0x02;
    status.modellingLightMode = record.Byte(7) & 0x07;
    return status;
}

std::optional<AuxFunctions> DecodeAuxFunctions(const RecordView& record)
{
    // Byte 13 ends the 16-bit shortest interval at bytes 12-13. The interval sits at bytes 6-7,
    // before the delay at 8-9, which is not the order of the fields.
    if (!record.Has(13))
        return std::nullopt;
    AuxFunctions aux;
    aux.sequence = record.Byte(5);
    aux.delay = record.Be16(8);
    aux.alternate = record.Byte(10);
    aux.minInterval = record.Be16(12);
    aux.interval = record.Be16(6);
    aux.flags = record.Byte(11);
    // Only bit 0 of the flags marks the interval as the suggested one.
    aux.intervalSuggested = aux.flags & 0x01;
    return aux;
}

std::optional<Selections> DecodeSelections(const RecordView& record)
{
    if (!record.Has(7))
        return std::nullopt;
    Selections selections;
    // A page value of 3 is held at 2, the last notebook page.
    selections.optionsTab = std::min(record.Byte(5) & 0x03, 2);
    selections.auxField = (record.Byte(5) >> 2) & 0x07;
    selections.memory = record.Byte(6) & 0x03;
    // A lamp byte above 20, the last list entry, falls back to entry 0.
    selections.lamp = record.Byte(7) > 20 ? 0 : record.Byte(7);
    return selections;
}

std::optional<UnitInfo> DecodeUnitInfo(const RecordView& record)
{
    // The shared decoder fills the common fields and decides whether the record is long enough.
    const std::optional<UnitRecords::UnitInfo> common = FamilyRecords::DecodeUnitInfo(record, kUnitInfo);
    if (!common)
        return std::nullopt;
    UnitInfo info{*common};
    info.modelCode = record.Byte(5);
    const ModelRow& model = ModelOf(info.modelCode);
    // Byte 7 carries both the name index (bits 0-2) and the voltage index (bits 3-5). On a
    // Sorvant, 0x09 gives name 1, the 600 J row, and voltage 1, the low range.
    const ModelName& name = model.names[record.Byte(7) & 0x07];
    if (name.name) {
        info.model = name.name;
        info.rating = name.rating;
    }
    const int voltage = record.Byte(7) & 0x38;
    info.voltage = model.voltages[voltage >> 3];
    // Set only when the voltage bits are all zero, not for every low-range index.
    info.lowVoltage = voltage == 0;
    return info;
}

std::optional<Options> DecodeOptions(const RecordView& record)
{
    const std::optional<UnitRecords::OptionBits> bits = FamilyRecords::DecodeOptionBits(record, kOptionBits);
    if (!bits)
        return std::nullopt;
    Options options{*bits};
    options.optionCell = record.Byte(8) & 0x01;
    options.powerDisplay = std::min<int>(record.Byte(6), 4);
    // Byte 7 is one above the list entry: 0 means no address, 1 to 3 give entries 0 to 2, and
    // higher values stay at 2 (5 gives min(4, 2) = 2).
    options.irAddress = record.Byte(7) == 0 ? -1 : std::min(record.Byte(7) - 1, 2);
    return options;
}

std::optional<Counters> DecodeCounters(const RecordView& record, int modelCode)
{
    // The counter form follows the row of the passed model code: 24-bit binary or base-100 digits.
    return FamilyRecords::DecodeCounters(record,
                                         ModelOf(modelCode).binaryCounter ? kBinaryCounters : kBaseHundredCounters);
}

std::optional<Alarms> DecodeAlarms(const RecordView& record)
{
    return FamilyRecords::DecodeAlarms(record, kAlarms);
}

std::optional<Dates> DecodeDates(const RecordView& record)
{
    return FamilyRecords::DecodeDates(record, kDates);
}

std::optional<ServiceStatus> DecodeServiceStatus(const RecordView& record)
{
    return ::DecodeServiceStatus(record, kServiceFactors);
}

std::optional<Memory> DecodeMemory(const RecordView& record)
{
    // MemoryContents supplies the energy and the entries; kMemory places them in the table.
    return FamilyRecords::DecodeMemory(record, kMemory, MemoryContents);
}

StatusRows BuildStatusRows(int sequence, int delay, int flags)
{
    StatusRows rows;
    if (sequence)
        rows.Append(PageText::Id(kTextSequence), ValueText::Count(sequence));
    if (delay)
        rows.Append(PageText::Id(kTextDelay), ValueText::Tenths(delay));
    // The panel request comes from the flags alone, with an empty second argument, since these
    // rows are never red.
    rows.panel = SuggestedSettingsPanel(flags, {});
    return rows;
}

ModellingLimit LimitModellingLight(int modelCode, int mode, int barValue)
{
    ModellingLimit limit;
    // Models without the limit get the default result: both levels enabled and no over text.
    if (!ModelOf(modelCode).limitsTopLevels)
        return limit;
    limit.prop4Enabled = barValue < kProp4Limit;
    limit.prop5Enabled = barValue < kProp5Limit;
    // A mode above its limit drops. PROP4 (5) goes to 4. PROP5 (6) goes to 4 when PROP4 is also
    // refused, at bar 95 or more, and otherwise to 5 from bar 85. Bar 90 with mode 6 gives level
    // 5.
    int level = mode;
    if (mode == kModeProp4 && !limit.prop4Enabled)
        level = kModeProp4 - 1;
    else if (mode == kModeProp5 && !limit.prop4Enabled)
        level = kModeProp5 - 2;
    else if (mode == kModeProp5 && !limit.prop5Enabled)
        level = kModeProp5 - 1;
    // The text names the level in use as a PROP number, level minus one, so level 5 reads as 4. It
    // is shown only when the level was lowered.
    limit.over = ModellingLimit::Over{level != mode, PageText::Id(kTextSetToProp).Add(ValueText::Count(level - 1))};
    return limit;
}

}  // namespace TikoCodec
