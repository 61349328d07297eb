/*
 * Checks the Quirel A1 codec in both directions. BuildCommand turns a Command and a CommandState
 * into the exact bytes sent to a unit. The Decode functions turn TestRecord byte layouts into
 * status, aux, selection, unit, option, counter, alarm, date, service and memory structures. Most
 * tests are case tables run in a loop, each row named through SCOPED_TRACE so a failure shows
 * which row broke. The last tests cover display rules: status rows, modelling light radios and
 * third-stop stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "TestRecord.h"
#include "units/core/GeneratorRecords.h"
#include "units/core/QuirelA1Codec.h"
#include "units/core/UnitInfoText.h"

using namespace QuirelA1Codec;

// Each case names a command, prepares the state it reads through gather, and gives the exact bytes
// expected. Commands that carry only their code expect an empty vector.
TEST(QuirelA1Commands, LayTheirDataExactly)
{
    struct Case {
        // Built by a constructor: in a table of aggregates, GCC 12 at -O3
        // takes the command's text for maybe uninitialized.
        Case(const char* what, Command command, std::function<void(CommandState&)> gather, std::vector<uint8_t> data)
            : what(what), command(std::move(command)), gather(std::move(gather)), data(std::move(data))
        {
        }
        // Label passed to SCOPED_TRACE, so a failing row can be told apart from the others.
        const char* what;
        Command command;
        // Runs against a fresh CommandState in every loop pass. State-dependent bytes (aux bars,
        // selections, option bits) therefore never leak from one case into the next.
        std::function<void(CommandState&)> gather;
        std::vector<uint8_t> data;
    };
    // The step is added to the value before sending. It is held at 0 below, but from 100 a step up
    // goes out unchanged as 101. Multi-byte values go out high byte first: 300 as 0x01 0x2C, 5000
    // as 0x13 0x88, 123456 as 0x00 0x01 0xE2 0x40. INT32_MIN keeps its bit pattern 0x80000000.
    const std::vector<Case> cases = {
        {"aux 2 stepped down, bars 1 and 3 on",
         {1, 60, kAuxLight2, -10},
         [](CommandState& s) {
             // Worked light command: 60 - 10 = 50 (0x32) goes first, then light 2, then 0x0B,
             // which is 0x01 plus 0x02 for bar 1 and 0x08 for bar 3.
             s.auxOn = {true, false, true};
         },
         Bytes({0x32, 0x02, 0x0B})},
        {"main light, all aux off", {1, 70, kMainLight}, [](CommandState&) {}, Bytes({70, 0x00, 0x01})},
        {"aux 3 with every bar on",
         {1, 80, kAuxLight3},
         [](CommandState& s) {
             // With all three bars on, 0x02, 0x04 and 0x08 join the 0x01 that is always set,
             // giving 0x0F.
             s.auxOn = {true, true, true};
         },
         Bytes({80, 0x03, 0x0F})},
        {"a step down from 0 stays at 0", {1, 0, kMainLight, -1}, [](CommandState&) {}, Bytes({0x00, 0x00, 0x01})},
        {"a step up from 100 goes out, the unit limits it",
         {1, 100, kMainLight, 1},
         [](CommandState&) {},
         Bytes({101, 0x00, 0x01})},
        {"record request", {2, 102}, [](CommandState&) {}, Bytes({0x00, 0x66})},
        {"modelling light", {3, 0x47}, [](CommandState&) {}, Bytes({0x47})},
        {"flash control", {4, 0x81}, [](CommandState&) {}, Bytes({0x81})},
        {"T0.1 step", {6, 1}, [](CommandState&) {}, Bytes({0x01})},
        {"interval", {7, 300}, [](CommandState&) {}, Bytes({0x01, 0x2C})},
        {"delay", {8, 5000}, [](CommandState&) {}, Bytes({0x13, 0x88})},
        {"selections: memory page, infos, delay field",
         {11, 0},
         [](CommandState& s) {
             // The small selection fields share the first byte (37 here). It is followed by memory
             // 2 and the three lamp values 5, 7 and 20 (0x14).
             s.selections = {1, 2, 4, 2, {5, 7, 20}};
         },
         Bytes({37, 0x02, 0x05, 0x07, 0x14})},
        {"store", {12, 3}, [](CommandState&) {}, Bytes({0x03})},
        {"options: buzzer and reduced", {17, 0}, [](CommandState& s) { s.buzzer = s.reduced = true; }, Bytes({0x05})},
        {"options: slow", {17, 0}, [](CommandState& s) { s.slow = true; }, Bytes({0x02})},
        {"power display", {19, 4}, [](CommandState&) {}, Bytes({0x04})},
        {"delivery date", {21, 12 * 256 + 3}, [](CommandState&) {}, Bytes({0x0C, 0x03})},
        {"owner of three characters",
         {22, 0, 0, 0, "abc"},
         [](CommandState&) {},
         Bytes({'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"owner cut after 14 characters",
         {22, 0, 0, 0, "0123456789ABCDEFG"},
         [](CommandState&) {},
         Bytes({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D'})},
        {"service date", {23, 0x3205}, [](CommandState&) {}, Bytes({0x32, 0x05})},
        {"serial number", {25, 123456}, [](CommandState&) {}, Bytes({0x00, 0x01, 0xE2, 0x40})},
        {"serial number of 2^31", {25, INT32_MIN}, [](CommandState&) {}, Bytes({0x80, 0x00, 0x00, 0x00})},
        {"factory date", {26, 0x0B0C}, [](CommandState&) {}, Bytes({0x0B, 0x0C})},
        {"initial request", {14, 0}, [](CommandState&) {}, {}},
        {"aux reset", {15, 0}, [](CommandState&) {}, {}},
        {"reset", {18, 0}, [](CommandState&) {}, {}},
        {"reset total", {24, 0}, [](CommandState&) {}, {}},
        {"power off", {27, 0}, [](CommandState&) {}, {}},
        {"power on", {28, 0}, [](CommandState&) {}, {}},
        {"test flash", {102, 0}, [](CommandState&) {}, {}},
    };
    // The owner command always yields 14 bytes: "abc" is padded with zeros and a 17-character text
    // is cut to its first 14. ASSERT_TRUE returns from the test at the first case with no bytes,
    // so later rows would not run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandState state;
        // The state must be filled before BuildCommand, since the light, selection and option
        // bytes are taken from it rather than from the Command.
        c.gather(state);
        const std::optional<CommandBytes> data = BuildCommand(c.command, state);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->Bytes(), c.data);
    }
}

// Unknown and data-free codes still build, so the optional holds a value, but their 0x1234 value
// is never written. A data code such as 7 would send it as 0x12 0x34.
TEST(QuirelA1Commands, CodesWithoutDataOfTheirOwnGoOutWithNone)
{
    for (int16_t code : {0, 9999, 29, 30, 100, 101, 103}) {
        SCOPED_TRACE(code);
        const std::optional<CommandBytes> data = BuildCommand({code, 0x1234}, CommandState());
        ASSERT_TRUE(data.has_value());
        EXPECT_TRUE(data->Bytes().empty());
    }
}

// A light outside the accepted set, 4 or -1, gives nullopt rather than empty bytes, so callers can
// tell a rejected command from one without data.
TEST(QuirelA1Commands, LightCommandOnlyForItsFourLights)
{
    EXPECT_FALSE(BuildCommand({1, 0, 4}, CommandState()).has_value());
    EXPECT_FALSE(BuildCommand({1, 0, -1}, CommandState()).has_value());
}

// Outlets repeat every four bytes: bytes 9, 13 and 17 give the values 40, 55 and 90. The outlet
// count comes from the second argument of DecodeStatus, not from the record.
TEST(QuirelA1Records, StatusSpreadsOverBarsAndModellingLight)
{
    const TestRecord record(1, 25,
                            {{5, 77},
                             {9, 40},
                             {10, 25},
                             {11, 0x01},
                             {12, 0x2C},
                             {13, 55},
                             {17, 90},
                             {21, 0x5D},
                             {22, 0x53},
                             {23, 0x01},
                             {24, 0x05}});
    const std::optional<GeneratorRecords::Status> status = GeneratorRecords::DecodeStatus(record, 3);
    ASSERT_TRUE(status.has_value());
    ASSERT_EQ(status->outlets.size(), 3u);
    EXPECT_EQ(status->mainValue, 77);
    EXPECT_TRUE(status->powerOn);
    const bool on[3] = {true, true, true};
    const bool available[3] = {true, false, false};
    const int values[3] = {40, 55, 90};
    const bool warning[3] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(status->outlets[i].on, on[i]);
        EXPECT_EQ(status->outlets[i].available, available[i]);
        EXPECT_EQ(status->outlets[i].value, values[i]);
        EXPECT_EQ(status->outlets[i].warning, warning[i]);
    }
    // The first outlet's percent is byte 10 (25), and its joules are bytes 11 and 12 read high
    // first: 0x012C = 300.
    EXPECT_EQ(status->outlets[0].percent, 25);
    EXPECT_EQ(status->outlets[0].joules, 300);
    EXPECT_EQ(status->modellingLightMode, 3);
    EXPECT_TRUE(status->lmOverShown);
    EXPECT_EQ(Shown(status->lmOverText), "{2061}3");
}

// Aux fields sit at fixed offsets, with 16-bit values read high byte first. Interval 0x012C = 300,
// delay 0x0096 = 150, T0.1 value 0x03E8 = 1000 and max preset 0x07D0 = 2000. The three preset
// times are bytes 15 to 17.
TEST(QuirelA1Records, AuxFunctionsMarkTheSuggestedValues)
{
    const TestRecord record(2, 23,
                            {{5, 7},
                             {6, 0x81},
                             {7, 0x01},
                             {8, 0x2C},
                             {9, 0x00},
                             {10, 150},
                             {11, 3},
                             {12, 2},
                             {13, 0x03},
                             {14, 0xE8},
                             {15, 10},
                             {16, 20},
                             {17, 30},
                             {18, 0x07},
                             {19, 0xD0},
                             {20, 0x0C},
                             {21, 0x00},
                             {22, 50}});
    const std::optional<AuxFunctions> aux = DecodeAuxFunctions(record);
    ASSERT_TRUE(aux.has_value());
    EXPECT_EQ(aux->sequence, 7);
    EXPECT_EQ(aux->t01Mode, 0x81);
    EXPECT_EQ(aux->interval, 300);
    EXPECT_TRUE(aux->intervalSuggested);
    EXPECT_EQ(aux->delay, 150);
    EXPECT_EQ(aux->preset, 3);
    EXPECT_EQ(aux->alternate, 2);
    EXPECT_EQ(aux->t01Value, 1000);
    EXPECT_TRUE(aux->t01Suggested);
    EXPECT_EQ(aux->presetTimes, (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(aux->t01MaxPreset, 2000);
    EXPECT_EQ(aux->flags, 0x0C);
    EXPECT_EQ(aux->minInterval, 50);

    // The suggestion marks follow bits of byte 20, not the byte being nonzero: 0x0C set both
    // above, while 0x02 sets neither.
    const std::optional<AuxFunctions> plain = DecodeAuxFunctions(TestRecord(2, 23, {{20, 0x02}}));
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->intervalSuggested);
    EXPECT_FALSE(plain->t01Suggested);
}

// Out-of-range bytes come back in range: memory 7 reads as 3, and lamp values 21 and 255 read as 0
// while 20 is kept. The first byte, 0x2F, yields page 1, page 2 and aux field 5.
TEST(QuirelA1Records, SelectionsBringOutOfRangeValuesIn)
{
    const std::optional<Selections> selections =
        DecodeSelections(TestRecord(3, 10, {{5, 0x2F}, {6, 0x07}, {7, 20}, {8, 21}, {9, 255}}));
    ASSERT_TRUE(selections.has_value());
    EXPECT_EQ(selections->lampMemoryPage, 1);
    EXPECT_EQ(selections->optionsPage, 2);
    EXPECT_EQ(selections->auxField, 5);
    EXPECT_EQ(selections->memory, 3);
    EXPECT_EQ(selections->lamps, (std::array<int, 3>{20, 0, 0}));
}

// The version is byte 5, a dot, then byte 6 as two digits: 3 and 7 give "3.07". The serial is read
// high byte first up to byte 12: 0x30 0x39 = 12345. Model text comes from variant byte 7; voltage
// and its text id come from supply byte 8.
TEST(QuirelA1Records, UnitInformationByItsTables)
{
    struct Case {
        int variant, supply;
        const char* model;
        const char* voltage;
        int supplyText;
    };
    // Supply codes 0 and 3 both read as 230V with text 2091. Variant 0x23 reads as "Quirel 4",
    // like 0x12.
    const Case cases[] = {
        {0xC1, 0, "Quirel Q4", "230V", 2091},       {0x48, 1, "Quirel Q2", "117V", 2089},
        {0x12, 2, "Quirel 4", "100V", 2090},        {0x18, 3, "Quirel 2", "230V", 2091},
        {0x03 | 0x20, 0, "Quirel 4", "230V", 2091},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const std::optional<UnitInfo> info =
            DecodeUnitInfo(TestRecord(4, 13, {{5, 3}, {6, 7}, {7, c.variant}, {8, c.supply}, {11, 0x30}, {12, 0x39}}));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->version, "3.07");
        EXPECT_EQ(info->versionMinor, 7);
        EXPECT_EQ(info->model, c.model);
        EXPECT_EQ(info->voltage, c.voltage);
        EXPECT_EQ(info->supplyTextId, c.supplyText);
        EXPECT_EQ(info->serial, "12345");
    }
}

// The serial is read unsigned. 0x80 in byte 9, its top byte, gives 2147483648 rather than a
// negative number. Caption then joins version, model and serial into one line.
TEST(QuirelA1Records, SerialNumbersAboveTwoToTheThirtyFirstStayPositive)
{
    const std::optional<UnitInfo> info = DecodeUnitInfo(TestRecord(4, 13, {{9, 0x80}}));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->serial, "2147483648");
    EXPECT_EQ(Shown(UnitInfoText::Caption(3, "Quirel Q4", "12345")), "{2011} 3 Quirel Q4 ({2084} 12345)");
}

// Each of the eight bits of byte 5 maps to one flag, from bit 0 modellingLightOn up to bit 7 rf.
// Power display from byte 6 keeps 0, 2 and 4 and reads 7 as 4. IR address from byte 7 reads 0 as
// -1, 1 as 0, 3 as 2 and 9 as 2.
TEST(QuirelA1Records, OptionsFromTheirBits)
{
    struct Case {
        int bits, display, ir;
        int powerDisplay, irAddress;
    };
    const Case cases[] = {{0xFF, 7, 0, 4, -1}, {0x00, 2, 1, 2, 0}, {0x55, 4, 3, 4, 2}, {0xAA, 0, 9, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const std::optional<Options> options =
            DecodeOptions(TestRecord(5, 8, {{5, c.bits}, {6, c.display}, {7, c.ir}}));
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(options->modellingLightOn, bool(c.bits & 0x01));
        EXPECT_EQ(options->ir, bool(c.bits & 0x02));
        EXPECT_EQ(options->cell, bool(c.bits & 0x04));
        EXPECT_EQ(options->buzzer, bool(c.bits & 0x08));
        EXPECT_EQ(options->recycling, bool(c.bits & 0x10));
        EXPECT_EQ(options->reduced, bool(c.bits & 0x20));
        EXPECT_EQ(options->store, bool(c.bits & 0x40));
        EXPECT_EQ(options->rf, bool(c.bits & 0x80));
        EXPECT_EQ(options->powerDisplay, c.powerDisplay);
        EXPECT_EQ(options->irAddress, c.irAddress);
    }
}

// The counter is 16 bits from bytes 5 and 6 (0x0102 = 258). The total is 24 bits from bytes 7 to 9
// (0x010000 = 65536). The owner text starting at byte 10 loses only its trailing spaces: inner
// spaces stay, and all spaces give an empty string.
TEST(QuirelA1Records, CountersAndOwner)
{
    struct Case {
        const char* owner;
        const char* shown;
    };
    const Case cases[] = {{"ABC           ", "ABC"},
                          {"A B           ", "A B"},
                          {"              ", ""},
                          {"Studio Nord   ", "Studio Nord"},
                          {"FourteenChars!", "FourteenChars!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        TestRecord record(6, 24, {{5, 0x01}, {6, 0x02}, {7, 0x01}, {8, 0x00}, {9, 0x00}});
        record.SetText(10, c.owner);
        const std::optional<Counters> counters = DecodeCounters(record);
        ASSERT_TRUE(counters.has_value());
        EXPECT_EQ(counters->counter, "258");
        EXPECT_EQ(counters->totalCounter, "65536");
        ASSERT_TRUE(counters->owner.has_value());
        EXPECT_EQ(counters->owner->text, c.shown);
        EXPECT_EQ(counters->owner->field, UnitRecords::OwnerField::DisplayAndEdit);
    }
    // A zero byte ends the owner text, so "CD" after the zero at byte 12 is never read. Set and
    // SetText return the record, which lets the calls chain.
    TestRecord zero(6, 24);
    zero.SetText(10, "AB").Set(12, 0).SetText(13, "CD");
    EXPECT_EQ(DecodeCounters(zero).value().owner.value().text, "AB");
}

// Charge is byte 5, thermo byte 6 and minutes byte 7. A nonzero thermo brings the minutes line
// even for 0 minutes. Charge alone gives two lines and an empty third; both zero give the clear
// lines.
TEST(QuirelA1Records, AlarmsWithTheirLines)
{
    struct Case {
        int charge, thermo, minutes;
        const char* lines;
    };
    const Case cases[] = {
        {1, 2, 5, "{2110} 5 {2118} | {2111} | {2112}"},
        {0, 1, 0, "{2110} 0 {2118} | {2111} | {2112}"},
        {1, 0, 5, "{2108} | {2109} | "},
        {0, 0, 5, "clear; - | - | -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::optional<Alarms> alarms =
            DecodeAlarms(TestRecord(7, 9, {{5, c.charge}, {6, c.thermo}, {7, c.minutes}}));
        ASSERT_TRUE(alarms.has_value());
        EXPECT_EQ(alarms->charge, c.charge);
        EXPECT_EQ(alarms->thermo, c.thermo);
        EXPECT_EQ(ShownLines(alarms->lines), c.lines);
    }
}

// Each date is a year byte followed by a month byte. 50 and 3 give 3.2050, but 51 and 3 give
// 3.1951, so 50 counts in the 2000s and 51 in the 1900s. The factory bytes 12 and 11 give 11.2012.
TEST(QuirelA1Records, Dates)
{
    const std::optional<Dates> dates =
        DecodeDates(TestRecord(8, 12, {{6, 50}, {7, 3}, {8, 51}, {9, 3}, {10, 12}, {11, 11}}));
    ASSERT_TRUE(dates.has_value());
    EXPECT_EQ(dates->delivery, "3.2050");
    EXPECT_EQ(dates->service, "3.1951");
    EXPECT_EQ(dates->factory, "11.2012");
}

// Ready follows bit 0x80 of byte 5 (0x80 ready, 0x7F not), and level is byte 6. Bytes 100, 50,
// 220, 50 and 200 read as voltages 142, 71, 230, 50 and 284.
TEST(QuirelA1Records, ServiceStatusVoltages)
{
    const std::optional<ServiceStatus> service =
        DecodeServiceStatus(TestRecord(100, 12, {{5, 0x80}, {6, 2}, {7, 100}, {8, 50}, {9, 220}, {10, 50}, {11, 200}}));
    ASSERT_TRUE(service.has_value());
    EXPECT_TRUE(service->ready);
    EXPECT_EQ(service->level, 2);
    ASSERT_TRUE(service->voltages.has_value());
    EXPECT_EQ(service->voltages->positive, "142");
    EXPECT_EQ(service->voltages->negative, "71");
    EXPECT_EQ(service->voltages->line, "230");
    EXPECT_EQ(service->voltages->frequency, "50");
    EXPECT_EQ(service->voltages->nominal, std::optional<std::string>("284"));

    // With byte 0 set to 11, nominal is absent although byte 11 still holds 200. Level 2 still
    // yields voltages here, even though byte 5 is 0 and ready is false.
    TestRecord eleven(100, 12, {{6, 2}, {11, 200}});
    eleven.Set(0, 11);
    ASSERT_TRUE(DecodeServiceStatus(eleven).has_value());
    ASSERT_TRUE(DecodeServiceStatus(eleven)->voltages.has_value());
    EXPECT_FALSE(DecodeServiceStatus(eleven)->voltages->nominal.has_value());

    // Level 0 gives no voltages at all, even with byte 7 filled.
    const std::optional<ServiceStatus> user = DecodeServiceStatus(TestRecord(100, 12, {{5, 0x7F}, {7, 100}}));
    ASSERT_TRUE(user.has_value());
    EXPECT_FALSE(user->ready);
    EXPECT_EQ(user->level, 0);
    EXPECT_FALSE(user->voltages.has_value());
}

// The flash duration code is byte 13 of a memory record. Here 0x0F reads like 0x07 and 0x18 like
// 0x08.
TEST(QuirelA1Records, MemoryFlashDurations)
{
    struct Case {
        int code;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {0x0B, "{2019}", "1/500"},  {0x08, "{2095}", "{2097}"}, {0x07, "{2096}", "1/6000"}, {0x0F, "{2096}", "1/6000"},
        {0x00, "{2095}", "{2098}"}, {0x01, "{2019}", "1/125"},  {0x06, "{2019}", "1/4000"}, {0x18, "{2095}", "{2097}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<Memory> memory = DecodeMemory(TestRecord(101, 16, {{13, c.code}}));
        ASSERT_TRUE(memory.has_value());
        EXPECT_EQ(Shown(memory->right[0].value().label), c.label);
        EXPECT_EQ(Shown(memory->right[0].value().value), c.value);
    }
}

TEST(QuirelA1Records, MemoryTableMovesEntriesUp)
{
    // Every entry: flash duration, sequence, interval, delay, alternate and
    // preset; the sixth goes to the left column's line 5.
    const std::optional<Memory> full = DecodeMemory(TestRecord(103, 16,
                                                               {{5, 0x80 | 50},
                                                                {6, 60},
                                                                {7, 70},
                                                                {8, 0x80 | 5},
                                                                {9, 0x00},
                                                                {10, 150},
                                                                {11, 0x01},
                                                                {12, 0x2C},
                                                                {13, 3},
                                                                {14, 2},
                                                                {15, 0x3F}}));
    // Record 103 gives memory index 2, as record 101 gives 0. Times are hundredths of a second:
    // interval 0x012C = 300 shows as 3.00s and delay 150 as 1.50s.
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->index, 2);
    EXPECT_FALSE(full->empty);
    const char* right[5][2] = {
        {"{2019}", "1/500"}, {"{2017}", "5"}, {"{2022}", "3.00s"}, {"{2023}", "1.50s"}, {"{2239}", "2"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Shown(full->right[i].value().label), right[i][0]);
        EXPECT_EQ(Shown(full->right[i].value().value), right[i][1]);
    }
    EXPECT_EQ(Shown(full->left[4].value().label), "{2099}");
    EXPECT_EQ(Shown(full->left[4].value().value), "{2100}2");
    // Outlets 1, 2, 3 on lines 4, 3, 2 of the left column, no energy on
    // lines 1 and 5.
    const int values[3] = {50, 60, 70};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const MemoryEnergy outlet = full->energies[3 - i].value();
        EXPECT_EQ(outlet.value, values[i]);
        EXPECT_TRUE(outlet.available);
        EXPECT_TRUE(outlet.on);
        EXPECT_TRUE(outlet.inhibited);
        // Channels are numbered from 1, following the outlet rather than the line it is shown on.
        EXPECT_EQ(outlet.channel, i + 1);
    }
    EXPECT_FALSE(full->energies[0].has_value());
    EXPECT_FALSE(full->energies[4].has_value());

    // Only the delay besides the flash duration: it moves up to line 2.
    const std::optional<Memory> sparse = DecodeMemory(TestRecord(102, 16, {{9, 0x00}, {10, 25}, {15, 0x11}}));
    // Record 102 has flag byte 0x11. It makes outlet 1 on but neither available nor inhibited, and
    // outlet 2 available but off; with 0x3F all three outlets were both.
    ASSERT_TRUE(sparse.has_value());
    EXPECT_EQ(Shown(sparse->right[1].value().label), "{2023}");
    EXPECT_EQ(Shown(sparse->right[1].value().value), "0.25s");
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(sparse->right[i], MemoryLine());
    EXPECT_EQ(sparse->left[4], MemoryLine());
    EXPECT_TRUE(sparse->energies[3].value().on);
    EXPECT_FALSE(sparse->energies[3].value().available);
    EXPECT_TRUE(sparse->energies[2].value().available);
    EXPECT_FALSE(sparse->energies[2].value().on);
    EXPECT_FALSE(sparse->energies[3].value().inhibited);
}

// 0xFF in any one of bytes 5 to 8 marks the memory empty. That also withholds the flash duration
// line, although byte 13 holds 3.
TEST(QuirelA1Records, EmptyMemoryIsMarkedNotShown)
{
    for (int index : {5, 6, 7, 8}) {
        SCOPED_TRACE(index);
        const std::optional<Memory> memory = DecodeMemory(TestRecord(101, 16, {{index, 0xFF}, {13, 3}}));
        ASSERT_TRUE(memory.has_value());
        EXPECT_TRUE(memory->empty);
        EXPECT_EQ(memory->index, 0);
        EXPECT_FALSE(memory->right[0].has_value());
    }
}

// BuildStatusRows fills four label/value rows, three red texts and a panel request. Flagged items
// move to the top with their suggested value in red. For example, 0x04 puts T0.1 first and shows
// the suggested 1000 as 1/1000; 0x08 puts the interval first and shows 250 as 2.50s.
TEST(QuirelA1StatusRows, FollowFlagsAndAuxPage)
{
    struct Case {
        const char* what;
        AuxValues aux;
        int flags;
        std::vector<std::array<const char*, 2>> rows;
        std::array<const char*, 3> red;
        PanelRequest panel;
    };
    AuxValues suggestedT01;
    suggestedT01.t01Value = 500;
    suggestedT01.t01ValueSuggested = 1000;
    AuxValues plain;
    plain.sequence = 5;
    plain.delay = 150;
    AuxValues preset;
    preset.preset = 3;
    preset.t01MaxPreset = 2000;
    AuxValues shortest;
    shortest.t01Mode = 0x40;
    shortest.t01Value = 4000;
    AuxValues busy;
    busy.t01Mode = 0x81;
    busy.t01Value = 250;
    busy.sequence = 2;
    busy.interval = 100;
    busy.delay = 20;
    busy.alternate = 1;
    // Intervals show in hundredths: interval 100 reads as 1.00s and the suggested 250 as 2.50s.
    busy.intervalSuggested = 250;
    // With a preset set, flags 0x0E change nothing: the preset and max-preset rows show, with no
    // red and a default panel. Busy holds five items with no flags, so the fifth, alternate, is
    // dropped to keep four rows.
    const std::vector<Case> cases = {
        {"suggested T0.1",
         suggestedT01,
         0x04,
         {{"{2113}", "1/500"}},
         {"1/1000", "", ""},
         {true, 2123, true, false, false, true}},
        {"asymmetry alone",
         AuxValues(),
         0x02,
         {{"{2114}", ""}, {"{2018}", "{2028}"}},
         {"{2115}", "", ""},
         {true, 2123, true, false, false, false}},
        {"more than three stops alone",
         AuxValues(),
         0x10,
         {{"{2114}", "{2116}"}, {"{2018}", "{2028}"}},
         {"", "", ""},
         {}},
        {"no flags", plain, 0x00, {{"{2018}", "{2028}"}, {"{2017}", "5"}, {"{2023}", "1.50s"}}, {"", "", ""}, {}},
        {"T0.1 mode without a step reads the shortest duration",
         shortest,
         0x00,
         {{"{2020}", "1/4000"}},
         {"", "", ""},
         {}},
        {"preset sequence keeps the normal view",
         preset,
         0x0E,
         {{"{2024}", "{2100} 3"}, {"{2125}", "1/2000"}},
         {"", "", ""},
         {}},
        {"suggested interval",
         busy,
         0x08,
         {{"{2022}", "1.00s"}, {"{2019}", "1/250"}, {"{2017}", "2"}, {"{2023}", "0.20s"}},
         {"2.50s", "", ""},
         {true, 2123, true, false, false, true}},
        {"interval inactive on slow recycling, and asymmetry",
         busy,
         0x82,
         {{"{2022}", "1.00s"}, {"{2114}", ""}, {"{2019}", "1/250"}, {"{2017}", "2"}},
         {"{2117}", "{2115}", ""},
         {true, 2123, true, true, false, true}},
        {"every suggestion",
         busy,
         0x0E,
         {{"{2113}", "1/250"}, {"{2022}", "1.00s"}, {"{2114}", ""}, {"{2017}", "2"}},
         {"{2028}", "2.50s", "{2115}"},
         {true, 2123, true, true, true, true}},
        {"four rows at most",
         busy,
         0x00,
         {{"{2019}", "1/250"}, {"{2017}", "2"}, {"{2022}", "1.00s"}, {"{2023}", "0.20s"}},
         {"", "", ""},
         {}},
    };
    // Rows beyond those a case lists are expected to have empty label and value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StatusRows rows = BuildStatusRows(c.aux, c.flags);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            const char* label = i < c.rows.size() ? c.rows[i][0] : "";
            const char* value = i < c.rows.size() ? c.rows[i][1] : "";
            EXPECT_EQ(Shown(rows.rows[i].label), label);
            EXPECT_EQ(Shown(rows.rows[i].value), value);
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(rows.red[i]), c.red[i]);
        // Cases without a suggestion or asymmetry flag expect a default-constructed PanelRequest,
        // compared with ==.
        EXPECT_TRUE(rows.panel == c.panel);
    }
}

// The highest value among switched-on outlets decides. With {100, 40, 0} and outlets 1 and 2 on it
// is 100, leaving PROP4 and PROP5 off at class 0. 81 turns off only PROP5, and 80 leaves all
// eight. Outlets that are off don't count. No outlet on enables everything, and a preset enables
// nothing. Class 1 also drops PROP3, class 3 every PROP radio, and class 5 every radio.
TEST(QuirelA1LightRules, ModellingRadiosFollowTheHighestSwitchedOnOutlet)
{
    struct Case {
        bool preset;
        std::array<int, 3> values;
        std::array<bool, 3> on;
        int energyClass;
        std::array<bool, 8> enabled;  // PROPMAX, FULL, LOW, PROP1..PROP5
    };
    const Case cases[] = {
        {false, {100, 100, 100}, {false, false, false}, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
        {true, {0, 0, 0}, {false, false, false}, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {false, {100, 40, 0}, {true, true, false}, 0, {1, 1, 1, 1, 1, 1, 0, 0}},
        {false, {100, 40, 0}, {true, true, false}, 1, {1, 1, 1, 1, 1, 0, 0, 0}},
        {false, {40, 95, 0}, {false, true, true}, 0, {1, 1, 1, 1, 1, 1, 0, 0}},
        {false, {81, 0, 0}, {true, false, false}, 0, {1, 1, 1, 1, 1, 1, 1, 0}},
        {false, {80, 0, 0}, {true, false, false}, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
        {false, {100, 0, 0}, {true, false, false}, 3, {1, 1, 1, 0, 0, 0, 0, 0}},
        {false, {100, 0, 0}, {true, false, false}, 5, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values[0] << "/" << c.values[1] << "/" << c.values[2] << " class "
                                        << c.energyClass << (c.preset ? " preset" : ""));
        EXPECT_EQ(EnabledModellingRadios(c.preset, c.values, c.on, c.energyClass), c.enabled);
    }
}

// ThirdStopStep returns an offset, not the new value, so the test adds it to the start. Upward
// steps go 50 to 53, 53 to 57 and 57 to 60, but 59 goes to 63. Downward, 34 goes to 33 and 40 to
// 37. 98 up is held at 100, and 100 up yields an offset of 0.
TEST(QuirelA1LightRules, ThirdStopGridAndSpinLimits)
{
    struct Case {
        int value, step, landing;
    };
    const Case cases[] = {{50, 1, 53},  {53, 1, 57},  {57, 1, 60},  {59, 1, 63},   {34, -1, 33},
                          {60, -1, 57}, {57, -1, 53}, {98, 1, 100}, {100, 1, 100}, {40, -1, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.step > 0 ? " up" : " down"));
        EXPECT_EQ(c.value + ThirdStopStep(c.value, c.step), c.landing);
    }
    // The floor a spin can reach: 33 for the main light and aux 1, 60 for aux 3.
    EXPECT_EQ(SpinDownLimit(kMainLight), 33);
    EXPECT_EQ(SpinDownLimit(kAuxLight1), 33);
    EXPECT_EQ(SpinDownLimit(kAuxLight3), 60);
}
