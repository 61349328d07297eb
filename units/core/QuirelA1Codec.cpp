/*
 * Lays the Quirel A1's command data bytes through a table that maps each command code to a layout
 * function. Decodes its records, most by passing this file's rows to the shared FamilyRecords
 * decoders and record 2 field by field. It also derives the status rows from the aux values and
 * status flags, the enabled modelling-light radios, the spin's third-stop step and its down limit.
 * The functions keep no state: the page passes in what it gathered from its controls and moves the
 * results back into them.
 */
#include "units/core/QuirelA1Codec.h"

#include <algorithm>

#include "units/core/CommandLayouts.h"
#include "units/core/CommandTable.h"
#include "units/core/FamilyRecords.h"
#include "units/core/LightCommand.h"
#include "units/core/MemoryDetail.h"
#include "units/core/ModellingLight.h"
#include "units/core/ValueText.h"

namespace QuirelA1Codec {

namespace {

// ---- Commands ----

const std::size_t kOwnerWidth = 14;

using Layout = std::optional<CommandBytes> (*)(const Command&, const CommandState&);
// All layouts share one function-pointer type, so the table can mix the generic CommandLayouts
// with this file's own functions.
const Layout NoData = CommandLayouts::None<CommandState>;
const Layout OneByte = CommandLayouts::Byte<CommandState>;
const Layout TwoBytes = CommandLayouts::Be16<CommandState>;
const Layout RecordRequest = CommandLayouts::ZeroAndByte<CommandState>;
const Layout Serial = CommandLayouts::Be32<CommandState>;

// Command 1 for no light has nothing to lay.
std::optional<CommandBytes> LightEnergy(const Command& command, const CommandState& state)
{
    const int light = command.outlet;
    // An outlet outside 0 to 3 names no light and yields an empty result rather than bytes. The
    // three aux on flags go along with the value and step.
    if (light < kMainLight || light > kAuxLight3)
        return std::nullopt;
    return LightCommand::Lay(command.value, command.step, light, {state.auxOn[0], state.auxOn[1], state.auxOn[2]});
}

std::optional<CommandBytes> SelectionBytes(const Command&, const CommandState& state)
{
    return SelectionCodec::Lay(state.selections, kLampsUsed);
}

std::optional<CommandBytes> OptionBits(const Command&, const CommandState& state)
{
    // Bit 0 is the buzzer, bit 1 slow, bit 2 reduced; for example, buzzer and reduced on with slow
    // off gives 0x05.
    return CommandBytes().Byte((state.buzzer ? 1 : 0) | (state.slow ? 2 : 0) | (state.reduced ? 4 : 0));
}

std::optional<CommandBytes> OwnerText(const Command& command, const CommandState&)
{
    // The width is the same kOwnerWidth that the counters row reads the owner with, so the edited
    // text and record 6 agree.
    return CommandBytes().Text(command.text, kOwnerWidth);
}

// Each row pairs a command code with the layout of its data bytes; CommandTable::Lay picks the row
// by the command's code.
const CommandTable::Row<CommandState> kCommands[] = {
    {CommandCode::kLight, LightEnergy},
    {CommandCode::kRequestRecord, RecordRequest},
    {CommandCode::kModellingLight, OneByte},
    {CommandCode::kFlashControl, OneByte},
    {CommandCode::kSequence, OneByte},
    {CommandCode::kStepT01, OneByte},
    {CommandCode::kInterval, TwoBytes},
    {CommandCode::kDelay, TwoBytes},
    {CommandCode::kPreset, OneByte},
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
    {CommandCode::kOwner, OwnerText},
    {CommandCode::kServiceDate, TwoBytes},
    {CommandCode::kResetTotalCounter, NoData},
    {CommandCode::kSerial, Serial},
    {CommandCode::kFactoryDate, TwoBytes},
    {CommandCode::kPowerOff, NoData},
    {CommandCode::kPowerOn, NoData},
    {CommandCode::kTestFlash, NoData},
};

// ---- Records ----

const ServiceFactors kServiceFactors = {14200, 14200, 14200};

const FamilyRecords::UnitInfoRow kUnitInfo = {std::nullopt, 8, 9, 0};
const FamilyRecords::OptionBitsRow kOptionBits = {FamilyRecords::kEveryOptionBit, 7};
// The counter is over bytes 5 and 6, the total counter over bytes 7 to 9, and the owner from byte
// 10, kOwnerWidth bytes wide, for both display and edit.
const FamilyRecords::CountersRow kCounters = {
    FamilyRecords::Number{5, 2},
    {7, 3},
    FamilyRecords::OwnerRow{10, kOwnerWidth, false, UnitRecords::OwnerField::DisplayAndEdit},
};
// The cooling time in minutes.
const FamilyRecords::AlarmsRow kAlarms = {false, 1, PlanAlarmTexts};
const FamilyRecords::DatesRow kDates = {true, false};

// Outlets 1, 2, 3 on lines 4, 3, 2 of the left column; the entries down the
// right column, a sixth on the left column's line 5.
const FamilyRecords::MemoryRow kMemory = {15, {4, 3, 2}, 5};

// The outlets' energies from bytes 5 to 7, the flash duration and the
// timing entries.
FamilyRecords::MemoryContents MemoryContents(const RecordView& record)
{
    FamilyRecords::MemoryContents contents;
    for (int outlet = 1; outlet <= 3; ++outlet)
        contents.energies.push_back(OutletEnergy(record, 4 + outlet, outlet));
    // Byte 13 gives the flash duration line, which comes before the timing lines in the right
    // column.
    contents.entries.push_back(FlashDurationLine(record.Byte(13)));
    AppendTimingLines(record, contents.entries);
    return contents;
}

// ---- Status rows ----

const int kTextSequence = 2017;
const int kTextInterval = 2022;
const int kTextDelay = 2023;
const int kTextPresetSequence = 2024;
const int kTextAlternateOrder = 2025;
const int kTextNumber = 2100;
const int kTextFlashDurationRow = 2113;
const int kTextAsymmetry = 2114;
const int kTextLimitOfVariation = 2115;
const int kTextOverThreeStops = 2116;
const int kTextInactiveOnSlow = 2117;
const int kTextT01MaxPreset = 2125;

// ---- Light rules ----

const int kThirdStopFloor = 33;
const int kTopValue = 100;

}  // namespace

std::optional<CommandBytes> BuildCommand(const Command& command, const CommandState& state)
{
    return CommandTable::Lay(kCommands, command, state);
}

std::optional<AuxFunctions> DecodeAuxFunctions(const RecordView& record)
{
    // The last field read, minInterval, is a 16-bit value over bytes 21 and 22, so a shorter
    // record yields nothing.
    if (!record.Has(22))
        return std::nullopt;
    AuxFunctions aux;
    aux.sequence = record.Byte(5);
    aux.t01Mode = record.Byte(6);
    // Flags come from byte 20 and are read before the two suggested booleans below, which are
    // taken from their bits.
    aux.flags = record.Byte(20);
    // The 16-bit fields lie at bytes 7 and 8 (interval), 9 and 10 (delay), 13 and 14 (T0.1), 18
    // and 19 (T0.1 maximum) and 21 and 22 (shortest interval).
    aux.interval = record.Be16(7);
    aux.intervalSuggested = aux.flags & kFlagSuggestedInterval;
    aux.delay = record.Be16(9);
    aux.preset = record.Byte(11);
    aux.alternate = record.Byte(12);
    aux.t01Value = record.Be16(13);
    aux.t01Suggested = aux.flags & kFlagSuggestedT01;
    aux.presetTimes = {record.Byte(15), record.Byte(16), record.Byte(17)};
    aux.t01MaxPreset = record.Be16(18);
    aux.minInterval = record.Be16(21);
    return aux;
}

std::optional<Selections> DecodeSelections(const RecordView& record)
{
    return SelectionCodec::Decode(record, kLampsUsed);
}

std::optional<UnitInfo> DecodeUnitInfo(const RecordView& record)
{
    // The shared decoder fills the version, supply and serial number; if it gives no value, model
    // and voltage are never read.
    std::optional<UnitInfo> info = FamilyRecords::DecodeUnitInfo(record, kUnitInfo);
    if (!info)
        return std::nullopt;
    static const char* const kModels[2][2] = {{"Quirel 2", "Quirel 4"}, {"Quirel Q2", "Quirel Q4"}};
    const int variant = record.Byte(7);
    // The row is chosen by whether bit 6 or 7 is set, the column by whether bit 0 or 1 is set. For
    // example, 0x41 gives "Quirel Q4", 0x02 gives "Quirel 4" and 0x00 gives "Quirel 2".
    info->model = kModels[(variant & 0xC0) != 0][(variant & 0x03) != 0];
    // Only bits 3 to 5 count: 0x08 gives 117V, 0x10 gives 100V, and any other pattern (0x00, 0x18,
    // 0x38) falls to 230V.
    switch (variant & 0x38) {
    case 0x08:
        info->voltage = "117V";
        break;
    case 0x10:
        info->voltage = "100V";
        break;
    default:
        info->voltage = "230V";
    }
    return info;
}

std::optional<Options> DecodeOptions(const RecordView& record)
{
    const std::optional<UnitRecords::OptionBits> bits = FamilyRecords::DecodeOptionBits(record, kOptionBits);
    if (!bits)
        return std::nullopt;
    Options options{*bits};
    // Values above 4 are capped: a byte 6 of 7 shows mode 4.
    options.powerDisplay = std::min<int>(record.Byte(6), 4);
    // 0 means no address (-1); 1 to 3 map to entries 0 to 2; anything higher stays at entry 2.
    options.irAddress = record.Byte(7) == 0 ? -1 : std::min(record.Byte(7) - 1, 2);
    return options;
}

std::optional<Counters> DecodeCounters(const RecordView& record)
{
    return FamilyRecords::DecodeCounters(record, kCounters);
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
    return FamilyRecords::DecodeMemory(record, kMemory, MemoryContents);
}

StatusRows BuildStatusRows(const AuxValues& aux, int flags)
{
    StatusRows rows;
    // A preset sequence returns early with only its own rows, so the flags are not read and
    // neither red rows nor rows.panel are set.
    if (aux.preset) {
        rows.Append(PageText::Id(kTextPresetSequence),
                    PageText::Id(kTextNumber).Add(" " + ValueText::Count(aux.preset)));
        if (aux.delay)
            rows.Append(PageText::Id(kTextDelay), HundredthsText(aux.delay));
        if (aux.t01MaxPreset)
            rows.Append(PageText::Id(kTextT01MaxPreset), ValueText::FlashDuration(aux.t01MaxPreset));
        return rows;
    }

    // With a suggested T0.1, the red row shows the current and the suggested value, and the plain
    // T0.1 row further down is skipped, so the value appears only once.
    if (flags & kFlagSuggestedT01)
        rows.AppendRed(PageText::Id(kTextFlashDurationRow), FlashDurationText(aux.t01Value),
                       FlashDurationText(aux.t01ValueSuggested));
    // The interval's red row shows the inactive-on-slow text when that flag is set, even if the
    // suggested flag is set too; otherwise it shows the suggested interval. Either flag removes
    // the plain interval row below.
    if (flags & (kFlagSuggestedInterval | kFlagInactiveOnSlow))
        rows.AppendRed(
            PageText::Id(kTextInterval), HundredthsText(aux.interval),
            flags & kFlagInactiveOnSlow ? PageText::Id(kTextInactiveOnSlow) : HundredthsText(aux.intervalSuggested));
    // The asymmetry red row wins over the over-three-stops row; the latter is a plain row with no
    // red text.
    if (flags & kFlagAsymmetry)
        rows.AppendRed(PageText::Id(kTextAsymmetry), PageText(), PageText::Id(kTextLimitOfVariation));
    else if (flags & kFlagOverThreeStops)
        rows.Append(PageText::Id(kTextAsymmetry), PageText::Id(kTextOverThreeStops));

    // The label depends on t01Mode, and this row is added even when t01Value is 0, unlike the rows
    // that follow.
    if (!(flags & kFlagSuggestedT01))
        rows.Append(PageText::Id(T01LabelId(aux.t01Mode)), FlashDurationText(aux.t01Value));
    if (aux.sequence)
        rows.Append(PageText::Id(kTextSequence), ValueText::Count(aux.sequence));
    if (!(flags & (kFlagSuggestedInterval | kFlagInactiveOnSlow)) && aux.interval)
        rows.Append(PageText::Id(kTextInterval), HundredthsText(aux.interval));
    if (aux.delay)
        rows.Append(PageText::Id(kTextDelay), HundredthsText(aux.delay));
    if (aux.alternate)
        rows.Append(PageText::Id(kTextAlternateOrder), ValueText::Count(aux.alternate));
    // The panel is requested from the flags together with whether any red row went in.
    rows.panel = SuggestedSettingsPanel(flags, rows.redShown);
    return rows;
}

std::array<bool, 8> EnabledModellingRadios(bool presetActive, const std::array<int, 3>& auxValue,
                                           const std::array<bool, 3>& auxOn, int energyClass)
{
    // An empty initializer leaves all eight radios disabled while a preset runs.
    if (presetActive)
        return {};
    return ModellingLight::EnabledRadios({{auxValue[0], auxOn[0]}, {auxValue[1], auxOn[1]}, {auxValue[2], auxOn[2]}},
                                         energyClass);
}

int ThirdStopStep(int value, int step)
{
    // Any step that is not above 0 moves down. Worked examples: value 50, step +1 gives target 53,
    // rest 3, landing 53, so the result is 3. Value 53 up gives target 56, rest 6, landing 57,
    // result 4. Value 57 down gives target 54, rest 4, landing 53, result -4.
    const int target = value + (step > 0 ? 3 : -3);
    const int rest = target % 10;
    int landing = target - rest;
    // Rest 0 or 1 lands on the ten, 2 to 4 on the ten plus 3, 5 to 8 on the ten plus 7, and 9 on
    // the next ten. A negative target has a negative rest and keeps its truncated ten, which the
    // clamp then lifts.
    if (rest >= 2 && rest <= 4)
        landing += 3;
    else if (rest >= 5 && rest <= 8)
        landing += 7;
    else if (rest == 9)
        landing += 10;
    // The clamp can give 0 at the ends: value 100 stepping up targets 103, is clamped to 100, and
    // returns 0.
    return std::clamp(landing, kThirdStopFloor, kTopValue) - value;
}

int SpinDownLimit(Light light)
{
    // Aux light 3 stops going down at 60; every other light stops at 33, the same as
    // kThirdStopFloor.
    return light == kAuxLight3 ? 60 : 33;
}

}  // namespace QuirelA1Codec
