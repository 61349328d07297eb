/*
 * Describes two power-pack families as Family values and decodes their records and lays their
 * commands from them. Each decoder reads family-specific bytes on top of the shared decoders of
 * FamilyRecords, SelectionCodec and PowerPackRecords, and the Family value decides which bits and
 * fields apply. Commands go through a table from command code to layout function. Each layout gets
 * a Laying that pairs the family with the page state the caller gathered, and BuildCommand runs
 * the lookup. The two status-row functions word each family's status lines.
 */
#include "units/core/PowerPackCodec.h"

#include "units/core/CommandLayouts.h"
#include "units/core/CommandTable.h"
#include "units/core/FamilyRecords.h"
#include "units/core/LightCommand.h"
#include "units/core/ValueText.h"

namespace PowerPackCodec {

// The four model names are picked by bits 0-1 of record 4's byte 7. Each outlet mask is tested for
// any set bit, so either bit of a mask is enough.
const Family kNuvek = {
    {"Nuvek N2", "Nuvek N4", "Nuvek N8", "Nuvek N8 E"},
    2,
    // Outlet 2 answers to either pair of the upper bits.
    0x50,
    0xA0,
    0,
    0,
    true,
    false,
    false,
    true,
};

// clang-format off
const Family kRibex = {
    {"Ribex R2", "Ribex R4", "Ribex R8", "Ribex R8 E"},
    3,
    0x10,
    0x20,
    0x40,
    0x80,
    false,
    true,
    true,
    false,
};
// clang-format on

namespace {

// Page text ids for the status rows' labels.
const int kTextSequence = 2017;
const int kTextInterval = 2022;
const int kTextDelay = 2023;
const int kTextPresetSequence = 2024;
const int kTextAlternate = 2025;
const int kTextNumber = 2100;
const int kTextT01MaxPreset = 2125;
const int kTextDistribution = 2203;

// The owner is laid as text of this many bytes.
const std::size_t kOwnerWidth = 14;

// One program, no supply, the serial number in 32 bits.
const FamilyRecords::UnitInfoRow kUnitInfo = {std::nullopt, std::nullopt, 9, 0};
// Every option bit but the store's; byte 9 holds the ready and cell boxes
// where the family has them.
const unsigned kOptionBits = FamilyRecords::kEveryOptionBit & ~FamilyRecords::kStoreBit;
const std::size_t kOptionByte = 5;
// Families with the ready and cell boxes need record 5 through this byte.
const std::size_t kReadyAndCellByte = 9;

bool Bit(int byte, int bit)
{
    return (byte >> bit) & 1;
}

std::string Symmetry(int byte)
{
    // Bit 6 set reads as asymmetric.
    return Bit(byte, 6) ? "asym" : "sym";
}

// ---- Commands ----

// What the family's layouts read: its row and the gathered page state.
struct Laying {
    const Family& family;
    const CommandState& state;
};

std::optional<CommandBytes> LayLight(const Command& command, const Laying& laying)
{
    const CommandState& state = laying.state;
    // The light command also carries whether outlets 1 and 2 are on.
    return LightCommand::Lay(command.value, command.step, command.outlet, {state.auxOn[0], state.auxOn[1]});
}

std::optional<CommandBytes> LaySelections(const Command&, const Laying& laying)
{
    return SelectionCodec::Lay(laying.state.selections, laying.family.lampsUsed);
}

// The page gathers only the boxes its family has.
std::optional<CommandBytes> LayOptions(const Command&, const Laying& laying)
{
    const CommandState& state = laying.state;
    // Bits 0 to 5 hold buzzer, recycling, reduced, energy range, ready and cell. For example,
    // buzzer and reduced give 0x05.
    return CommandBytes().Byte(state.buzzer | state.recycling << 1 | state.reduced << 2 | state.energyRange << 3 |
                               state.ready << 4 | state.cell << 5);
}

std::optional<CommandBytes> LayOwner(const Command& command, const Laying&)
{
    return CommandBytes().Text(command.text, kOwnerWidth);
}

using Layout = std::optional<CommandBytes> (*)(const Command&, const Laying&);
// Shared layouts that lay the command's value as one byte or as a 16-bit number.
const Layout Byte = CommandLayouts::Byte<Laying>;
const Layout Be16 = CommandLayouts::Be16<Laying>;

const CommandTable::Row<Laying> kCommands[] = {
    {CommandCode::kLight, LayLight},
    {CommandCode::kRequestRecord, CommandLayouts::ZeroAndByte<Laying>},
    {CommandCode::kModellingLight, Byte},
    {CommandCode::kFlashControl, Byte},
    {CommandCode::kSequence, Byte},
    {CommandCode::kStepT01, Byte},
    {CommandCode::kInterval, Be16},
    {CommandCode::kDelay, Be16},
    {CommandCode::kPreset, Byte},
    {CommandCode::kAlternate, Byte},
    {CommandCode::kSelections, LaySelections},
    {CommandCode::kStoreMemory, Byte},
    {CommandCode::kRecallMemory, Byte},
    {CommandCode::kStoreFlag, Byte},
    {CommandCode::kOptions, LayOptions},
    {CommandCode::kPowerDisplay, Byte},
    {CommandCode::kInfraredAddress, Byte},
    {CommandCode::kDeliveryDate, Be16},
    {CommandCode::kOwner, LayOwner},
    {CommandCode::kServiceDate, Be16},
    {CommandCode::kSerial, CommandLayouts::Be32<Laying>},
    {CommandCode::kFactoryDate, Be16},
};

}  // namespace

std::optional<Status> DecodeStatus(const RecordView& record, const Family& family)
{
    // Bytes 5, 21 and 22 are read here, and the outlets read more of the record, so the check
    // requires bytes through 24.
    if (!record.Has(24))
        return std::nullopt;
    const int states = record.Byte(21);
    Status status;
    status.mainValue = record.Byte(5);
    // Either bit 3 or bit 5 shows the main value. For example, a states byte of 0x08 shows it.
    status.mainShown = (states & 0x28) != 0;
    status.power = Bit(states, 0);
    // Outlet 1 is on by bit 2 and available by bit 3 in every family; outlet 2 uses the family's
    // masks.
    status.aux[0] = PowerPackRecords::Outlet(record, 1, Bit(states, 2), Bit(states, 3));
    status.aux[1] =
        PowerPackRecords::Outlet(record, 2, (states & family.outlet2On) != 0, (states & family.outlet2Available) != 0);
    status.outlet3On = (states & family.outlet3On) != 0;
    status.outlet3Available = (states & family.outlet3Available) != 0;
    // Only the low three bits of byte 22 hold the mode.
    status.modellingLightMode = record.Byte(22) & 7;
    return status;
}

std::optional<AuxFunctions> DecodeAuxFunctions(const RecordView& record, const Family& family)
{
    // Only a family with an energy range needs, and reads, byte 6.
    if (!record.Has(family.energyRange ? 6 : 5))
        return std::nullopt;
    AuxFunctions functions;
    functions.sequence = record.Byte(5);
    functions.energyRange = family.energyRange && record.Byte(6) != 0;
    return functions;
}

std::optional<Selections> DecodeSelections(const RecordView& record, const Family& family)
{
    return SelectionCodec::Decode(record, family.lampsUsed);
}

std::optional<UnitInfo> DecodeUnitInfo(const RecordView& record, const Family& family)
{
    const std::optional<UnitRecords::UnitInfo> common = FamilyRecords::DecodeUnitInfo(record, kUnitInfo);
    if (!common)
        return std::nullopt;
    UnitInfo info{*common};
    // The power lock reads as false in a family without one, whatever byte 8 holds.
    info.powerLocked = family.powerLock && record.Byte(8) != 0;
    // The mask keeps the index between 0 and 3, within the four names.
    info.model = family.models[record.Byte(7) & 3];
    info.voltage = "100...230 V";
    if (family.distribution)
        info.symmetry = Symmetry(record.Byte(7));
    return info;
}

std::optional<Options> DecodeOptions(const RecordView& record, const Family& family)
{
    const std::optional<UnitRecords::OptionBits> bits =
        FamilyRecords::DecodeOptionBits(record, {kOptionBits, family.readyAndCell ? kReadyAndCellByte : kOptionByte});
    if (!bits)
        return std::nullopt;
    Options options{*bits};
    if (family.readyAndCell) {
        // Byte 9's bit 0 is the ready box and bit 1 the cell box.
        options.ready = Bit(record.Byte(kReadyAndCellByte), 0);
        options.cellOption = Bit(record.Byte(kReadyAndCellByte), 1);
    }
    return options;
}

std::optional<PowerPackRecords::Memory> DecodeMemory(const RecordView& record, const Family& family)
{
    // The family's distribution setting is passed to the memory decoder.
    return PowerPackRecords::DecodeMemory(record, family.distribution);
}

StatusRows NuvekStatusRows(const std::string& symmetry, int sequence)
{
    StatusRows rows;
    // The distribution is always shown; the sequence is shown only when it is not 0.
    rows.Append(PageText::Id(kTextDistribution), symmetry);
    if (sequence != 0)
        rows.Append(PageText::Id(kTextSequence), ValueText::Count(sequence));
    return rows;
}

StatusRows RibexStatusRows(const AuxValues& aux)
{
    StatusRows rows;
    // With a preset sequence, only the preset, delay and duration lines are shown. Sequence,
    // interval and alternate are left out even when they are set.
    if (aux.preset != 0) {
        rows.Append(PageText::Id(kTextPresetSequence),
                    PageText::Id(kTextNumber).Add(" " + ValueText::Count(aux.preset)));
        if (aux.delay != 0)
            rows.Append(PageText::Id(kTextDelay), ValueText::Hundredths(aux.delay));
        if (aux.t01MaxPreset != 0)
            rows.Append(PageText::Id(kTextT01MaxPreset), ValueText::FlashDuration(aux.t01MaxPreset));
        return rows;
    }
    if (aux.sequence != 0)
        rows.Append(PageText::Id(kTextSequence), ValueText::Count(aux.sequence));
    if (aux.interval != 0)
        rows.Append(PageText::Id(kTextInterval), ValueText::Hundredths(aux.interval));
    if (aux.delay != 0)
        rows.Append(PageText::Id(kTextDelay), ValueText::Hundredths(aux.delay));
    if (aux.alternate != 0)
        rows.Append(PageText::Id(kTextAlternate), ValueText::Count(aux.alternate));
    return rows;
}

std::optional<CommandBytes> BuildCommand(const Family& family, const Command& command, const CommandState& state)
{
    // The Laying only refers to the family and state, so it is valid only during this call.
    return CommandTable::Lay(kCommands, command, Laying{family, state});
}

}  // namespace PowerPackCodec
