/*
 * Loads the main window's settings from the configuration and saves them back as whole numbers,
 * each key prefixed with one group name. The byte settings sit in two tables of key, default and
 * member pointer, so one loop reads or writes each table. Load fills every field, while each Save
 * method writes only its own part.
 */
#include "app/StudioSettings.h"

#include <cstddef>

#include <wx/config.h>

namespace {

const char* const kGroup = "VeskStudio/";

struct ByteKey {
    const char* key;
    long def;
    // A pointer to the member this key fills, so one loop can reach any byte field.
    uint8_t CStudioSettings::*value;
};

// Start defaults to 1 and End to 4.
const ByteKey kAddressKeys[] = {{"Start", 1, &CStudioSettings::first}, {"End", 4, &CStudioSettings::last}};

const ByteKey kConnectionKeys[] = {{"Port", 1, &CStudioSettings::port},
                                   {"Studio", 1, &CStudioSettings::studio},
                                   {"Language", 1, &CStudioSettings::language}};

long ReadLong(const wxConfigBase& config, const char* key, long def)
{
    long value = def;
    config.Read(wxString(kGroup) + key, &value, def);
    return value;
}

void WriteLong(wxConfigBase& config, const char* key, long value)
{
    config.Write(wxString(kGroup) + key, value);
}

template <size_t N>
void ReadBytes(const wxConfigBase& config, const ByteKey (&keys)[N], CStudioSettings& settings)
{
    for (const ByteKey& entry : keys)
        settings.*entry.value = static_cast<uint8_t>(ReadLong(config, entry.key, entry.def));
}

template <size_t N>
void WriteBytes(wxConfigBase& config, const ByteKey (&keys)[N], const CStudioSettings& settings)
{
    for (const ByteKey& entry : keys)
        WriteLong(config, entry.key, settings.*entry.value);
}

}  // namespace

CStudioSettings CStudioSettings::Load(const wxConfigBase& config)
{
    CStudioSettings settings;
    ReadBytes(config, kConnectionKeys, settings);
    ReadBytes(config, kAddressKeys, settings);
    // Any nonzero stored value means the full view; a missing key gives 1, so true.
    settings.fullView = ReadLong(config, "FULL", 1) != 0;
    settings.x = ReadLong(config, "X", -1);
    settings.y = ReadLong(config, "Y", -1);
    return settings;
}

void CStudioSettings::SaveAddresses(wxConfigBase& config) const
{
    WriteBytes(config, kAddressKeys, *this);
}

void CStudioSettings::SaveConnection(wxConfigBase& config) const
{
    WriteBytes(config, kConnectionKeys, *this);
}

void CStudioSettings::SavePlace(wxConfigBase& config) const
{
    WriteLong(config, "X", x);
    WriteLong(config, "Y", y);
}

void CStudioSettings::SaveView(wxConfigBase& config) const
{
    WriteLong(config, "FULL", fullView ? 1 : 0);
}
