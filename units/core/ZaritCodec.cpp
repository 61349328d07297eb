/*
 * Lays the command data and decodes the records for two family rows, which differ in their aux
 * outlet count and in whether they have memories. BuildCommand wraps the family row and the
 * gathered state in a Laying, so the table's layouts see both. The light, selection, options,
 * buzzer and text commands have their own layouts. Most record decoders pass the work to
 * FamilyRecords with this family's rows and then fill in the family's own bits. Memories go
 * through MemoryContents with the page's language offset. BuildStatusRows and PlanAlarmTexts build
 * the aux status rows and the alarm lines; the alarm row's cooling-time adapter also calls
 * PlanAlarmTexts.
 */
#include "units/core/ZaritCodec.h"

#include "units/core/CommandLayouts.h"
#include "units/core/CommandTable.h"
#include "units/core/FamilyRecords.h"
#include "units/core/LightCommand.h"
#include "units/core/MemoryDetail.h"
#include "units/core/ValueText.h"

namespace ZaritCodec {

namespace {

bool Bit(int byte, int bit)
{
    return (byte >> bit) & 1;
}

// ---- Commands ----

const std::size_t kOwnerWidth = 20;
const std::size_t kSerialWidth = 8;

// What the family's layouts read: its row and the gathered page state.
struct Laying {
    const Family& family;
    const CommandState& state;
};

// Command 1 for no light of the family has nothing to lay.
std::optional<CommandBytes> LayLight(const Command& command, const Laying& laying)
{
    const CommandState& state = laying.state;
    const int light = command.outlet;
    // Outlets from kMainLight up to the family's aux count are accepted; on a family with two aux
    // outlets, outlet 3 lays nothing.
    if (light < kMainLight || light > laying.family.auxOutlets)
        return std::nullopt;
    // Only the family's aux outlets copy their on state; the rest stay false, so a two-outlet
    // family always sends the third as off.
    std::array<bool, 3> on{};
    for (int n = 0; n < laying.family.auxOutlets; ++n)
        on[n] = state.auxOn[n];
    return LightCommand::Lay(command.value, command.step, light, {on[0], on[1], on[2]});
}

std::optional<CommandBytes> LaySelections(const Command&, const Laying& laying)
{
    Selections selections = laying.state.selections;
    // A family without memories sends the memory page and the memory as 0, whatever the page
    // holds.
    if (!laying.family.memories) {
        selections.lampMemoryPage = 0;
        selections.memory = 0;
    }
    return SelectionCodec::Lay(selections, laying.family.auxOutlets);
}

std::optional<CommandBytes> LayOptions(const Command&, const Laying& laying)
{
    const CommandState& state = laying.state;
    // Bit 0 power display (any nonzero mode), bit 1 slow, bit 2 reduced, bit 3 speed display, bit
    // 4 readiness, bit 5 sensitivity; slow with readiness gives 18.
    return CommandBytes().Byte((state.powerDisplayMode != 0) | state.slow << 1 | state.reduced << 2 |
                               state.speedDisplay << 3 | state.readiness << 4 | state.sensitivity << 5);
}

std::optional<CommandBytes> LayBuzzerAndDisplay(const Command&, const Laying& laying)
{
    const CommandState& state = laying.state;
    // Volume in bits 0-2, mode in bits 3-4, brightness in bits 5-7, each masked to its field;
    // volume 2, mode 1 and brightness 3 give 2 + 8 + 96 = 106.
    return CommandBytes().Byte((state.buzzerVolume & 7) + (state.buzzerMode & 3) * 8 + (state.brightness & 7) * 32);
}

std::optional<CommandBytes> LayOwner(const Command& command, const Laying&)
{
    return CommandBytes().Text(command.text, kOwnerWidth);
}

std::optional<CommandBytes> LaySerial(const Command& command, const Laying&)
{
    return CommandBytes().Text(command.text, kSerialWidth);
}

using Layout = std::optional<CommandBytes> (*)(const Command&, const Laying&);
const Layout NoData = CommandLayouts::None<Laying>;
const Layout Byte = CommandLayouts::Byte<Laying>;
const Layout Be16 = CommandLayouts::Be16<Laying>;

// One row per code with data; the text commands use the widths above and the rest share the
// generic layouts.
const CommandTable::Row<Laying> kCommands[] = {
    {CommandCode::kLight, LayLight},
    {CommandCode::kRequestRecord, CommandLayouts::ZeroAndByte<Laying>},
    {CommandCode::kModellingLight, Byte},
    {CommandCode::kFlashControl, Byte},
    {CommandCode::kSequence, Byte},
    {CommandCode::kStepT01, Byte},
    {CommandCode::kInterval, Be16},
    {CommandCode::kDelay, Be16},
    {CommandCode::kSpeed, Byte},
    {CommandCode::kAlternate, Be16},
    {CommandCode::kSelections, LaySelections},
    {CommandCode::kStoreMemory, Byte},
    {CommandCode::kRecallMemory, Byte},
    {CommandCode::kRequestAll, NoData},
    {CommandCode::kResetAux, NoData},
    {CommandCode::kStoreFlag, Byte},
    {CommandCode::kOptions, LayOptions},
    {CommandCode::kResetCounter, NoData},
    {CommandCode::kBuzzerAndDisplay, LayBuzzerAndDisplay},
    {CommandCode::kStepColour, Byte},
    {CommandCode::kDeliveryDate, Be16},
    {CommandCode::kOwner, LayOwner},
    {CommandCode::kServiceDate, Be16},
    {CommandCode::kResetTotalCounter, NoData},
    {CommandCode::kSerial, LaySerial},
    {CommandCode::kFactoryDate, Be16},
    {CommandCode::kPowerOff, NoData},
    {CommandCode::kPowerOn, NoData},
    {CommandCode::kStrobe, Byte},
    {CommandCode::kUser, Byte},
    {CommandCode::kTestFlash, NoData},
};

// ---- Records ----

const std::size_t kSerialIndex = 10;

// By b8 & 3 not 0, then by b8 & 0x38 being 0.
const char* const kModels[2][2] = {{"Zarit Z2", "Zarit Z2S"}, {"Zarit Z4", "Zarit Z4S"}};
// By (b8 & 0x38) >> 3.
const char* const kVoltages[8] = {"100-230V", "230V", "117V", "100V", "100V", "100V", "100V", "100V"};

// The flash voltages are the byte x 14200 / 5000.
const ServiceFactors kServiceFactors = {28400, 28400, 0, 2, false};

// Two programs, and the serial number in characters.
const FamilyRecords::UnitInfoRow kUnitInfo = {FamilyRecords::UnitInfoRow::Programs{37, 38}, 9, kSerialIndex,
                                              kSerialWidth};
// Byte 5 has no buzzer bit: bytes 6 and 7 hold the buzzer, the display and
// the toggles.
const FamilyRecords::OptionBitsRow kOptionBits = {FamilyRecords::kEveryOptionBit & ~FamilyRecords::kBuzzerBit, 7};

// The owner has a record of its own (10).
const FamilyRecords::CountersRow kCounters = {FamilyRecords::Number{5, 3}, {8, 4}, std::nullopt};
// The owner record reads from byte 5 with the same width that LayOwner sends.
const FamilyRecords::OwnerRow kOwner = {5, kOwnerWidth, false, UnitRecords::OwnerField::DisplayAndEdit};

// The cooling time in seconds, in this family's words.
AlarmLines CoolingSecondsLines(const AlarmState& alarms, std::optional<int> seconds)
{
    // A missing cooling time counts as 0 seconds, which PlanAlarmTexts then shows in seconds.
    return ZaritCodec::PlanAlarmTexts(alarms, seconds.value_or(0));
}
const FamilyRecords::AlarmsRow kAlarms = {false, 2, CoolingSecondsLines};

const FamilyRecords::DatesRow kDates = {true, false};

// ---- Memories ----

const int kTextFlashDuration = 2095;
const int kTextMin = 2097;
const int kTextOpt = 2098;
const int kTextFlashDurationT01 = 2019;
const int kTextAlternate = 2239;
const int kGermanOffset = 500;

// The denominators of a stored flash duration by its index 0 to 63.
unsigned DurationDenominator(int index)
{
    // Index 0 gives 0, 1 to 9 all give 85, 10 to 19 step through kSteps (13 gives 1000), and 20 up
    // to 63 give 15000.
    static const unsigned kSteps[] = {125, 250, 500, 1000, 2000, 4000, 6000, 8000, 10000, 12000};
    if (index == 0)
        return 0;
    if (index < 10)
        return 85;
    if (index < 20)
        return kSteps[index - 10];
    return 15000;
}

// Byte 13: with bit 7 clear the steps of the generators' memories; bits 7
// and 6 the shortest; bit 7 alone an index into the duration table.
MemoryLine MemoryFlashDurationLine(int code)
{
    if (!(code & 0x80))
        return FlashDurationLine(code);
    if (code & 0x40)
        return {PageText::Id(kTextFlashDuration), PageText::Id(kTextMin)};
    // 0x8D gives index 13 and a duration from denominator 1000. 0x80 gives index 0 and the optimum
    // text, so DurationDenominator never sees 0 from here.
    const int index = code & 0x3F;
    if (index == 0)
        return {PageText::Id(kTextFlashDuration), PageText::Id(kTextOpt)};
    return {PageText::Id(kTextFlashDurationT01), ValueText::FlashDuration(DurationDenominator(index))};
}

MemoryLine StrobeLine(int languageOffset)
{
    // The German wording is chosen only for that exact offset; any other offset gets the English
    // words.
    if (languageOffset == kGermanOffset)
        return {PageText("Strobo"), PageText("ein")};
    return {PageText("strobo"), PageText("on")};
}

// Lamps counted upwards: outlets 1, 2, 3 on lines 2, 3, 4 of the left
// column; the entries down the right column, a sixth on the left column's
// line 5.
const FamilyRecords::MemoryRow kMemory = {15, {2, 3, 4}, 5};

// The outlets' energies from bytes 5 to 7 with their available (byte 15 bits
// 0-2) and on bits (bits 4-6) and the memory's strobe and speed (byte 14 bits
// 0 and 1); the flash duration, the sequence's timing, the alternation and
// the strobe.
FamilyRecords::MemoryContents MemoryContents(const RecordView& record, int languageOffset)
{
    const int switches = record.Byte(15);
    const int flags = record.Byte(14);
    FamilyRecords::MemoryContents contents;
    // Always three outlets, whatever the family. Outlet n reads byte 4 + n, its available bit n -
    // 1 and its on bit n + 3, so outlet 2 takes byte 6 and bits 1 and 5.
    for (int n = 1; n <= 3; ++n)
        contents.energies.push_back(
            {record.Byte(4 + n) & 0x7F, Bit(switches, n - 1), Bit(switches, n + 3), Bit(flags, 0), n, Bit(flags, 1)});
    contents.entries.push_back(MemoryFlashDurationLine(record.Byte(13)));
    AppendSequenceTimingLines(record, contents.entries);
    // A byte 8 above 63 adds the alternate label with an empty value.
    if (record.Byte(8) > 63)
        contents.entries.push_back({PageText::Id(kTextAlternate), PageText()});
    if (Bit(flags, 0))
        contents.entries.push_back(StrobeLine(languageOffset));
    return contents;
}

// ---- Status rows ----

const int kTextSequence = 2017;
const int kTextInterval = 2022;
const int kTextDelay = 2023;
const int kTextAlternateOrder = 2025;
const int kTextFlashDurationRow = 2113;
const int kTextInactiveOnSlow = 2117;
const int kTextColourTemperature = 2207;
const int kTextOptimum = 2208;
const int kTextActive = 2226;
const int kTextWait = 2227;

const int kOptimumColour = 4;
const int kKelvinPerColourStep = 200;

// A colour step as the difference from the optimum in kelvin: "+400", or
// "optimum".
PageText ColourText(int step)
{
    // Step 6 gives +400, step 2 gives -400 (to_string supplies the minus), and step 4 gives the
    // optimum text.
    const int kelvin = (step - kOptimumColour) * kKelvinPerColourStep;
    if (kelvin == 0)
        return PageText::Id(kTextOptimum);
    return PageText((kelvin > 0 ? "+" : "") + std::to_string(kelvin));
}

void AppendFirstRow(StatusRows& rows, const AuxValues& aux, int flags)
{
    // The first row is picked by priority. A suggested colour comes first, then a suggested flash
    // duration; both are red, with the present and the suggested value. Otherwise the flash
    // duration is shown when its mode is set or the colour is at optimum, and the colour in every
    // other case.
    if (flags & kFlagSuggestedColour)
        rows.AppendRed(PageText::Id(kTextColourTemperature), ColourText(aux.colour), ColourText(aux.colourSuggested));
    else if (flags & kFlagSuggestedT01)
        rows.AppendRed(PageText::Id(kTextFlashDurationRow), FlashDurationText(aux.t01Value),
                       FlashDurationText(aux.t01ValueSuggested));
    else if (aux.t01Mode != 0 || aux.colour == kOptimumColour)
        rows.Append(PageText::Id(T01LabelId(aux.t01Mode)), FlashDurationText(aux.t01Value));
    else
        rows.Append(PageText::Id(kTextColourTemperature), ColourText(aux.colour));
}

// ---- Alarms ----

const int kTextApprox = 2110;
const int kTextMinutes = 2118;
const int kTextSeconds = 2236;
const int kTextCoolBreak = 2235;
const int kLongestInSeconds = 60;

}  // namespace

// The aggregates give kZarit three aux outlets with memories, and kZaritE two aux outlets without
// them.
const Family kZarit = {3, true};
const Family kZaritE = {2, false};

std::optional<CommandBytes> BuildCommand(const Family& family, const Command& command, const CommandState& state)
{
    return CommandTable::Lay(kCommands, command, Laying{family, state});
}

std::optional<AuxFunctions> DecodeAuxFunctions(const RecordView& record)
{
    // Byte 22 ends the shortest interval at bytes 21-22, the last field read.
    if (!record.Has(22))
        return std::nullopt;
    AuxFunctions aux;
    // The flags are read first, since the suggested marks below come from them.
    aux.flags = record.Byte(20);
    aux.sequence = record.Byte(5);
    aux.delay = record.Be16(9);
    aux.packs = record.Byte(11);
    aux.place = record.Byte(12);
    aux.t01Value = record.Be16(13);
    aux.t01Suggested = aux.flags & kFlagSuggestedT01;
    aux.colour = record.Byte(15);
    aux.colourSuggested = aux.flags & kFlagSuggestedColour;
    aux.t01Mode = record.Byte(6);
    aux.minInterval = record.Be16(21);
    aux.interval = record.Be16(7);
    aux.intervalSuggested = aux.flags & kFlagSuggestedInterval;
    aux.strobe = Bit(record.Byte(16), 0);
    return aux;
}

std::optional<Selections> DecodeSelections(const RecordView& record, const Family& family)
{
    // The selection layout depends on the family's aux outlet count, as it does when selections
    // are laid.
    return SelectionCodec::Decode(record, family.auxOutlets);
}

std::optional<UnitInfo> DecodeUnitInfo(const RecordView& record)
{
    std::optional<UnitInfo> info = FamilyRecords::DecodeUnitInfo(record, kUnitInfo);
    if (!info)
        return std::nullopt;
    // In byte 8, nonzero bits 0-1 choose the second model row, and zero voltage bits 3-5 choose
    // the second column. 0x01 gives row 1, column 1 and voltage 0; 0x08 gives row 0, column 0 and
    // voltage 1.
    const int variant = record.Byte(8);
    info->model = kModels[(variant & 0x03) != 0][(variant & 0x38) == 0];
    info->voltage = kVoltages[(variant >> 3) & 0x07];
    return info;
}

std::optional<Options> DecodeOptions(const RecordView& record)
{
    const std::optional<UnitRecords::OptionBits> bits = FamilyRecords::DecodeOptionBits(record, kOptionBits);
    if (!bits)
        return std::nullopt;
    const int display = record.Byte(6);
    const int extra = record.Byte(7);
    Options options{*bits};
    options.powerDisplay = Bit(display, 0);
    options.speedDisplay = Bit(display, 1);
    // Volume and brightness come back as two-bit fields, 0 to 3, from byte 6; byte 7 supplies the
    // four toggles.
    options.buzzerVolume = (display & 0x0C) >> 2;
    options.buzzerMode = Bit(display, 4);
    options.brightness = (display & 0x60) >> 5;
    options.readiness = Bit(extra, 0);
    options.sensitivity = Bit(extra, 1);
    options.speedFlag = Bit(extra, 2);
    options.user = Bit(extra, 3);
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

std::optional<UnitRecords::Owner> DecodeOwner(const RecordView& record)
{
    return FamilyRecords::DecodeOwner(record, kOwner);
}

std::optional<ServiceStatus> DecodeServiceStatus(const RecordView& record)
{
    return ::DecodeServiceStatus(record, kServiceFactors);
}

std::optional<Memory> DecodeMemory(const RecordView& record, int languageOffset)
{
    // The lambda carries the language offset into MemoryContents, since the row's callback takes
    // only the record.
    return FamilyRecords::DecodeMemory(
        record, kMemory, [languageOffset](const RecordView& held) { return MemoryContents(held, languageOffset); });
}

StatusRows BuildStatusRows(const AuxValues& aux, int flags)
{
    StatusRows rows;
    // The rows go in a fixed order: first row, sequence, interval, delay, alternation order.
    AppendFirstRow(rows, aux, flags);
    if (aux.sequence)
        rows.Append(PageText::Id(kTextSequence), ValueText::Count(aux.sequence));
    // The interval turns red when it is suggested or inactive on slow, and inactive wins the red
    // value. Without these flags, a zero interval adds no row.
    if (flags & (kFlagSuggestedInterval | kFlagInactiveOnSlow))
        rows.AppendRed(
            PageText::Id(kTextInterval), HundredthsText(aux.interval),
            flags & kFlagInactiveOnSlow ? PageText::Id(kTextInactiveOnSlow) : HundredthsText(aux.intervalSuggested));
    else if (aux.interval)
        rows.Append(PageText::Id(kTextInterval), HundredthsText(aux.interval));
    if (aux.delay)
        rows.Append(PageText::Id(kTextDelay), HundredthsText(aux.delay));
    // Place 1 reads as active; a higher place shows the wait text with place - 1, so place 3 gives
    // 2. The row is hidden while any suggestion flag with colour is set.
    if (aux.place && !(flags & kSuggestionFlagsWithColour))
        rows.Append(PageText::Id(kTextAlternateOrder),
                    aux.place == 1 ? PageText::Id(kTextActive) : PageText().AddId(kTextWait, aux.place - 1));
    // The panel is told whether any red row was appended above.
    rows.panel = SuggestedSettingsPanel(flags, rows.redShown, kSuggestionFlagsWithColour);
    return rows;
}

AlarmLines PlanAlarmTexts(const AlarmState& alarms, int coolingSeconds)
{
    // The shared plan builds the base lines without a cooling time, and the title is then always
    // cleared.
    AlarmLines lines = ::PlanAlarmTexts(alarms, std::nullopt);
    lines.clearTitle = true;
    if (alarms.thermo) {
        // Up to 60 seconds is shown in seconds; a longer time is shown in whole minutes by integer
        // division, so 150 gives 2, while 60 still gives 60 seconds.
        const bool seconds = coolingSeconds <= kLongestInSeconds;
        lines.line1 = PageText::Id(kTextApprox)
                          .Add(" " + ValueText::Count(seconds ? coolingSeconds : coolingSeconds / 60) + " ")
                          .AddId(seconds ? kTextSeconds : kTextMinutes);
        lines.line2 = PageText::Id(kTextCoolBreak);
        lines.line3 = PageText();
    }
    return lines;
}

}  // namespace ZaritCodec
