// The program as it runs for its user: its own application object and main
// window in the test's process, but driven by its own 100 ms timer on the
// real clock against the vesk-simbus program on a pseudo-terminal, with no
// tick made by the test. Every frame on the line goes to the bus's log, from
// which the test learns when a unit has said all it had to say.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "SimBusProgram.h"

class wxWindow;

namespace programtest {

// Real time that units on the line may take to answer what the program asks
// of them: they answer at their own pace, and the program, sanitized, on a
// loaded machine, reads them late; only a hang takes this long.
constexpr int kPatienceMs = 4 * guitest::kHangMs;

class RunningProgramTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the bus with the units (vesk-simbus's ADDRESS:STUDIO:TYPE...
    // words), then the program on studio 1 in the language (1 to 4) and
    // view, searching addresses first to last; true once it shows a page for
    // each unit of studio 1. The adapters of otherPorts (device paths) are
    // listed before the bus's; moreConfig adds lines to the configuration.
    bool StartRunning(const std::vector<std::string>& units, int language, bool full, int first, int last,
                      const std::vector<std::string>& otherPorts = {}, const std::string& moreConfig = "");
    // Selects each device page in turn, as a user clicking its tab, waits
    // until its unit has answered every request its page made and the
    // window's layout has settled, then runs check on it; stops at the
    // first failure.
    void ForEveryPage(const std::function<void(wxWindow* page)>& check);
    // Whether the unit at address has answered the page's request for its
    // records and then its status polls with nothing more to tell.
    bool HasSaidAll(int address);
    // Lines in the bus's log so far: what comes after them is new.
    size_t LogMark() const;
    // The searches made after the log's first mark lines, by the studio
    // each asked: a search starts with a burst of identify requests to
    // address 0, one after the other on the line; a burst that turns to
    // another studio is that studio's search.
    std::vector<int> SearchesSince(size_t mark) const;
    // Starts the bus with a unit at address 1 of each of the studios, then
    // the program on studio 1 searching that address alone, as StartRunning;
    // once it shows its page, the studio field takes the focus.
    void StartWithStudioFieldFocused(const std::vector<int>& studios, const std::string& moreConfig = "");
    void FocusStudioField();
    // Whether the keyboard's focus lies on control or a part of it.
    bool Focused(wxWindow* control) const;
    bool Focused(GtkWidget* widget) const;
    // Every studio the field offers.
    static std::vector<int> EveryStudio();
    // Up held on the studio field, which has the focus, until it has
    // stepped steps on, then let go.
    ::testing::AssertionResult HoldUpOnStudioPast(int steps);
    // Waits until a search of the studio the field shows has come since
    // the log's mark and found pages units.
    ::testing::AssertionResult StudioShownSearchedSince(size_t mark, size_t pages);

    std::unique_ptr<SimBusProgram> m_bus;
    std::string m_log;
    size_t m_unitCount = 0;
};

}  // namespace programtest
