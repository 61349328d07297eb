// The main window's settings in the configuration: what is saved reads back
// the same, in the keys and layout the program has always written, and a
// file of the program loads with defaults for what it lacks or cannot give.
#include <gtest/gtest.h>

#include <string>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "app/StudioSettings.h"

namespace {

// Parses the text as an INI file through a string stream, so each test starts from exact file
// contents; an empty string gives a configuration with no groups or keys.
wxFileConfig ConfigOf(const std::string& text)
{
    wxStringInputStream input(wxString::FromUTF8(text));
    return wxFileConfig(input);
}

// Serialises the configuration back to UTF-8 text, so tests compare the exact bytes a file would
// hold. A failed Save is reported but the text is still returned.
std::string TextOf(wxFileConfig& config)
{
    wxString text;
    wxStringOutputStream output(&text);
    EXPECT_TRUE(config.Save(output));
    return text.utf8_string();
}

// Checks the eight fields separately, so a failure names the field that differs instead of only
// reporting that two objects differ.
void ExpectSame(const CStudioSettings& actual, const CStudioSettings& expected)
{
    EXPECT_EQ(actual.port, expected.port);
    EXPECT_EQ(actual.studio, expected.studio);
    EXPECT_EQ(actual.first, expected.first);
    EXPECT_EQ(actual.last, expected.last);
    EXPECT_EQ(actual.language, expected.language);
    EXPECT_EQ(actual.fullView, expected.fullView);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}

// The arguments follow the field order used by ExpectSame: port, studio, first, last, language,
// fullView, x, y.
CStudioSettings Settings(uint8_t port, uint8_t studio, uint8_t first, uint8_t last, uint8_t language, bool fullView,
                         long x, long y)
{
    CStudioSettings settings;
    settings.port = port;
    settings.studio = studio;
    settings.first = first;
    settings.last = last;
    settings.language = language;
    settings.fullView = fullView;
    settings.x = x;
    settings.y = y;
    return settings;
}

TEST(StudioSettingsTest, SavedSettingsReadBackTheSame)
{
    const CStudioSettings saved = Settings(3, 17, 2, 19, 4, false, 150, 60);
    wxFileConfig config = ConfigOf("");
    saved.SaveAddresses(config);
    saved.SaveConnection(config);
    saved.SavePlace(config);
    saved.SaveView(config);

    // Reloads from the saved text rather than reusing the same object, so the write format and the
    // parser are both exercised.
    wxFileConfig reread = ConfigOf(TextOf(config));
    ExpectSame(CStudioSettings::Load(reread), saved);
}

TEST(StudioSettingsTest, ANewFileHasTheProgramsKeysInTheOrderItWritesThem)
{
    const CStudioSettings saved = Settings(3, 1, 2, 7, 3, true, 150, 60);
    wxFileConfig config = ConfigOf("");
    saved.SaveAddresses(config);
    saved.SaveConnection(config);
    saved.SavePlace(config);
    saved.SaveView(config);
    // Start and End come before Port because keys appear in the order the Save calls are made, all
    // under one group.
    EXPECT_EQ(TextOf(config), "[VeskStudio]\nStart=2\nEnd=7\nPort=3\nStudio=1\nLanguage=3\nX=150\nY=60\nFULL=1\n");
}

TEST(StudioSettingsTest, EachPartWritesOnlyItsOwnKeys)
{
    const CStudioSettings saved = Settings(3, 1, 2, 7, 3, false, 150, 60);
    // Pairs each save method, as a member pointer, with the only text it should produce.
    const struct {
        void (CStudioSettings::*save)(wxConfigBase&) const;
        const char* text;
    } parts[] = {{&CStudioSettings::SaveAddresses, "[VeskStudio]\nStart=2\nEnd=7\n"},
                 {&CStudioSettings::SaveConnection, "[VeskStudio]\nPort=3\nStudio=1\nLanguage=3\n"},
                 {&CStudioSettings::SavePlace, "[VeskStudio]\nX=150\nY=60\n"},
                 {&CStudioSettings::SaveView, "[VeskStudio]\nFULL=0\n"}};
    for (const auto& part : parts) {
        // Each part gets a fresh empty configuration, so keys from an earlier part cannot hide a
        // stray write.
        wxFileConfig config = ConfigOf("");
        (saved.*part.save)(config);
        EXPECT_EQ(TextOf(config), part.text);
    }
}

TEST(StudioSettingsTest, AWrittenPartKeepsTheOtherEntriesAndTheirPlaces)
{
    wxFileConfig config = ConfigOf("[VeskStudio]\nX=5\nPort=2\nStart=3\nOther=x\n");
    Settings(4, 6, 1, 9, 2, true, -1, -1).SaveConnection(config);
    // Port is overwritten where it stood, and the new Studio and Language keys go at the end of
    // the group. X, Start and Other are untouched because SaveConnection does not write them.
    EXPECT_EQ(TextOf(config), "[VeskStudio]\nX=5\nPort=4\nStart=3\nOther=x\nStudio=6\nLanguage=2\n");
}

TEST(StudioSettingsTest, AFileOfTheProgramLoads)
{
    wxFileConfig config =
        ConfigOf("[VeskStudio]\nStart=2\nEnd=7\nPort=5\nStudio=12\nLanguage=3\nX=150\nY=60\nFULL=0\n");
    ExpectSame(CStudioSettings::Load(config), Settings(5, 12, 2, 7, 3, false, 150, 60));
}

TEST(StudioSettingsTest, MissingOrDamagedEntriesTakeTheirDefaults)
{
    // Defaults expected when nothing usable is found: port 1, studio 1, first 1, last 4, language
    // 1, full view on, and x and y at -1.
    const CStudioSettings defaults = Settings(1, 1, 1, 4, 1, true, -1, -1);
    // Cases: an empty file, the right key in the wrong group, and every key present but
    // unparseable.
    for (const char* text : {"", "[Other]\nPort=5\n",
                             "[VeskStudio]\nPort=abc\nStudio=\nStart=x7\nEnd=9x\n"
                             "Language=two\nX=left\nY=\nFULL=yes\n"}) {
        // Labels any failure with the input text that caused it.
        SCOPED_TRACE(text);
        wxFileConfig config = ConfigOf(text);
        ExpectSame(CStudioSettings::Load(config), defaults);
    }
}

TEST(StudioSettingsTest, StoredBytesKeepTheirLowBits)
{
    wxFileConfig config =
        ConfigOf("[VeskStudio]\nPort=257\nStudio=259\nStart=258\nEnd=-1\nLanguage=7\nX=-20\nY=70000\nFULL=2\n");
    // Byte fields keep the value modulo 256: 257 gives 1, 259 gives 3, 258 gives 2 and -1 gives
    // 255. X and Y are long, so -20 and 70000 survive. FULL=2 is nonzero and reads as true.
    ExpectSame(CStudioSettings::Load(config), Settings(1, 3, 2, 255, 7, true, -20, 70000));
}

}  // namespace
