/*
 * Decodes the ZaritE's own records 2, 4 and 5 and builds its status rows. Record 4 starts from the
 * Zarit's decode and only swaps the model name; records 2 and 5 read their bytes straight from the
 * record view. The same suggested-T0.1 flag that leaves record 2's T0.1 value empty also turns the
 * first status row red.
 */
#include "units/core/ZaritECodec.h"

#include "units/core/FamilyRecords.h"
#include "units/core/ValueText.h"

namespace ZaritECodec {

namespace {

// Bit 0 is the lowest, so Bit(0x05, 2) is true and Bit(0x05, 1) is false.
bool Bit(int byte, int bit)
{
    return (byte >> bit) & 1;
}

// ---- Records ----

const int kTypeCode = 137;
// Without a voltage variant: by byte 5 being the type code, then by b8 & 3
// not 0.
const char* const kModels[2][2] = {{"Zarit 1600S", "Zarit 3200S"}, {"Zarit 1600E", "Zarit 3200E"}};

// No infrared, buzzer, reduced or store bit; byte 6 holds the buzzer volume.
const FamilyRecords::OptionBitsRow kOptionBits = {FamilyRecords::kModellingLampBit | FamilyRecords::kCellBit |
                                                      FamilyRecords::kRecyclingBit | FamilyRecords::kRadioBit,
                                                  6};

// ---- Status rows ----

const int kTextSequence = 2017;
const int kTextFlashDurationRow = 2113;

}  // namespace

std::optional<AuxFunctions> DecodeAuxFunctions(const RecordView& record)
{
    // Byte 20, the flags, is the highest byte read, so a shorter record decodes to nothing.
    if (!record.Has(20))
        return std::nullopt;
    AuxFunctions aux;
    aux.flags = record.Byte(20);
    aux.sequence = record.Byte(5);
    if (!(aux.flags & kFlagSuggestedT01))
        aux.t01Value = record.Be16(13);
    aux.t01Mode = record.Byte(6);
    aux.lightsInhibited = Bit(record.Byte(16), 0);
    return aux;
}

std::optional<UnitInfo> DecodeUnitInfo(const RecordView& record)
{
    std::optional<UnitInfo> info = ZaritCodec::DecodeUnitInfo(record);
    const int variant = record.Byte(8);
    // Bits 0x38 of byte 8 mark a voltage variant, which keeps the Zarit's model. Otherwise the row
    // is whether byte 5 is 137 and the column whether bits 0x03 are set: byte 5 = 137 with byte 8
    // = 0x01 gives "Zarit 3200E"; byte 5 = 37 with byte 8 = 0x00 gives "Zarit 1600S".
    if (info && (variant & 0x38) == 0)
        info->model = kModels[record.Byte(5) == kTypeCode][(variant & 0x03) != 0];
    return info;
}

std::optional<Options> DecodeOptions(const RecordView& record)
{
    const std::optional<UnitRecords::OptionBits> bits = FamilyRecords::DecodeOptionBits(record, kOptionBits);
    if (!bits)
        return std::nullopt;
    Options options{*bits};
    // Bits 2 and 3 of byte 6: 0x0C gives 3 and 0x04 gives 1.
    options.buzzerVolume = (record.Byte(6) & 0x0C) >> 2;
    return options;
}

StatusRows BuildStatusRows(int t01Mode, int t01Value, int sequence, int flags)
{
    StatusRows rows;
    if (flags & kFlagSuggestedT01)
        rows.AppendRed(PageText::Id(kTextFlashDurationRow), PageText(), PageText());
    else
        rows.Append(PageText::Id(T01LabelId(t01Mode)), FlashDurationText(t01Value));
    if (sequence)
        rows.Append(PageText::Id(kTextSequence), ValueText::Count(sequence));
    rows.panel = SuggestedSettingsPanel(flags, rows.redShown, kSuggestionFlagsWithColour);
    return rows;
}

}  // namespace ZaritECodec
