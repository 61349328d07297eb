// The Nuvek and Ribex auxiliary-function pages, which edit the sequence
// alone, and the sequence's step rule on every page that has it.
#include "AuxPageDriver.h"

#include <string>
#include <vector>

#include <wx/stopwatch.h>

#include "pages/aux/AuxPage.h"
#include "pages/aux/AuxPageNuvek.h"
#include "pages/aux/AuxPageRibex.h"

using namespace guitest;

namespace {

// The three pages that have a sequence field. Only Nuvek and Ribex run through the parameterized
// suite below; the Quirel A1 page appears only in the step-rule and repeat tests.
enum class Kind { QuirelA1, Nuvek, Ribex };

// Gives the label used in the SCOPED_TRACE messages and as the suffix of the instantiated suite's
// test names.
const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::QuirelA1:
        return "Quirel A1";
    case Kind::Nuvek:
        return "Nuvek";
    case Kind::Ribex:
        return "Ribex";
    }
    return "";
}

class SequencePageTest : public AuxPageTest {
protected:
    // Each family's page class is built on its own resource panel.
    CAuxPageBase* MakeKind(Kind kind)
    {
        switch (kind) {
        case Kind::QuirelA1:
            return Make<CAuxPage>("DLG_AUX_PAGE");
        case Kind::Nuvek:
            return Make<CAuxPageNuvek>("DLG_AUX_PAGE_NUVEK");
        case Kind::Ribex:
            return Make<CAuxPageRibex>("DLG_AUX_PAGE_RIBEX");
        }
        return nullptr;
    }
};

// One arrow press from start: units before program version 4 have no
// sequence of 1, so the step passes over it in its direction.
TEST_F(SequencePageTest, SequenceStepRuleAndLimits)
{
    // Fields of each case: version is the host's program version; start is the sequence as the
    // unit reported it; the sign of delta picks the arrow; shown is the field's text afterwards;
    // sent is the value both sent and queued.
    struct Case {
        Kind kind;
        uint16_t version;
        int start;
        int delta;
        const char* shown;
        int sent;
    };
    // Traced: at version 3, up from 0 gives 2 and down from 2 gives off, because 1 is passed over.
    // At version 4, 1 is reachable. Nuvek stops at 8, Ribex at 50. At a limit the unchanged value
    // is still sent, so {Nuvek, 4, 8, 1} sends 8.
    const Case cases[] = {
        {Kind::QuirelA1, 3, 0, 1, "2", 2},    {Kind::QuirelA1, 3, 2, -1, "off", 0}, {Kind::QuirelA1, 3, 3, -1, "2", 2},
        {Kind::QuirelA1, 4, 0, 1, "1", 1},    {Kind::QuirelA1, 4, 2, -1, "1", 1},   {Kind::QuirelA1, 0, 1, 1, "2", 2},
        {Kind::QuirelA1, 4, 0, -1, "off", 0}, {Kind::QuirelA1, 4, 50, 1, "50", 50}, {Kind::Nuvek, 3, 0, 1, "2", 2},
        {Kind::Nuvek, 4, 0, 1, "1", 1},       {Kind::Nuvek, 3, 2, -1, "off", 0},    {Kind::Nuvek, 4, 8, 1, "8", 8},
        {Kind::Nuvek, 4, 7, 1, "8", 8},       {Kind::Ribex, 3, 0, 1, "2", 2},       {Kind::Ribex, 4, 0, 1, "1", 1},
        {Kind::Ribex, 4, 8, 1, "9", 9},       {Kind::Ribex, 4, 50, 1, "50", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Name(c.kind) << " version " << c.version << " from " << c.start << " by "
                                        << c.delta);
        host->programVersion = c.version;
        CAuxPageBase* page = MakeKind(c.kind);
        page->SetSequence(c.start, false);
        // Arrow 0 steps up and arrow 1 steps down.
        ClickArrow(page, c.delta > 0 ? 0 : 1);
        EXPECT_EQ(TextOf(page, "IDC_AU_SEQUENCE"), c.shown);
        EXPECT_EQ(page->GetSequence(), c.sent);
        // Every case expects exactly one command, with code 5 and the new sequence, and the same
        // value waiting in queue 0 for the unit's echo.
        EXPECT_EQ(Sent(), (Commands{{5, c.sent}}));
        EXPECT_EQ(Queue(page, 0), (std::vector<int>{c.sent}));
    }
}

// A held arrow repeats every 70 ms on the Quirel A1 page; the Nuvek and
// Ribex pages keep the spin button's own 150 ms.
TEST_F(SequencePageTest, HeldArrowRepeatsAtThePagesPeriod)
{
    // The low and high bounds in milliseconds bracket 70 ms or 150 ms, leaving room for timer
    // jitter.
    struct Case {
        Kind kind;
        long low;
        long high;
    };
    for (const Case& c : {Case{Kind::QuirelA1, 65, 115}, Case{Kind::Nuvek, 145, 220}, Case{Kind::Ribex, 145, 220}}) {
        SCOPED_TRACE(Name(c.kind));
        CAuxPageBase* page = MakeKind(c.kind);
        // The spin control's first child is taken as the up arrow, and the press lands at (3, 3)
        // inside it.
        wxWindow* up = Spin(page)->GetChildren()[0];
        wxStopWatch clock;
        std::vector<long> steps;
        // This records when each up step happens. Skip lets the page's own handler still step the
        // value.
        Spin(page)->Bind(wxEVT_SPIN_UP, [&](wxSpinEvent& event) {
            steps.push_back(clock.Time());
            event.Skip();
        });
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(up);
        press.SetPosition(wxPoint(3, 3));
        up->GetEventHandler()->ProcessEvent(press);
        // Seven steps give several intervals for RepeatPeriod. The release that follows stops the
        // repeat before the period is measured.
        ASSERT_TRUE(WaitFor([&] { return steps.size() >= 7; }));
        wxMouseEvent release(wxEVT_LEFT_UP);
        release.SetEventObject(up);
        up->GetEventHandler()->ProcessEvent(release);
        const long period = RepeatPeriod(steps);
        EXPECT_GE(period, c.low);
        EXPECT_LE(period, c.high);
    }
}

// SetUp builds a fresh page for the family the parameter names.
class SequenceOnlyPageTest : public SequencePageTest, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override
    {
        SequencePageTest::SetUp();
        page = MakeKind(GetParam());
    }

    // Matches the step cases above: Nuvek stops at 8 and Ribex at 50.
    int Max() const { return GetParam() == Kind::Nuvek ? 8 : 50; }

    CAuxPageBase* page = nullptr;
};

TEST_P(SequenceOnlyPageTest, ShowsTheSequenceWithItsHelp)
{
    EXPECT_TRUE(IsHighlighted(page, "IDC_AU_SEQUENCE"));
    EXPECT_EQ(TextOf(page, "IDC_AU_LA_SEQUENCE"), "sequence");
    EXPECT_EQ(TextOf(page, "IDC_AU_RESET"), "reset");
    EXPECT_EQ(Control(page, "IDC_AU_RESET")->GetToolTipText(), "switches off all auxiliary functions");
    EXPECT_EQ(TextOf(page, "IDC_AU_HELPGROUP"), "help sequence");
    EXPECT_EQ(TextOf(page, "IDC_AU_HELPTEXT"), "each sync. signal will trigger the selected number of flashes");
    EXPECT_TRUE(IsShown(page, "IDC_AU_HELPTEXT"));
    EXPECT_TRUE(IsShown(page, "IDC_AU_HELPGROUP"));
    ASSERT_NE(Spin(page), nullptr);
    EXPECT_EQ(Spin(page)->GetParent(), page->FindWindow("IDC_AU_SPIN_container"));
    EXPECT_TRUE(Sent().empty());
}

// A report above the limit is shown clamped to Max, and a negative report reads back as 0.
TEST_P(SequenceOnlyPageTest, ReportsClampAndEchoesAreSwallowed)
{
    page->SetSequence(Max() + 4, false);
    EXPECT_EQ(TextOf(page, "IDC_AU_SEQUENCE"), wxString::Format("%d", Max()));
    page->SetSequence(0, false);
    EXPECT_EQ(TextOf(page, "IDC_AU_SEQUENCE"), "off");
    page->SetSequence(-2, false);
    EXPECT_EQ(page->GetSequence(), 0);

    page->SetSequence(Max(), false);
    ClickArrow(page, 0);
    EXPECT_EQ(Sent(), (Commands{{5, Max()}}));
    EXPECT_EQ(Queue(page, 0), (std::vector<int>{Max()}));
    // The echo of the queued Max removes it from the queue.
    page->SetSequence(Max(), false);
    EXPECT_TRUE(Queue(page, 0).empty());

    // A report of a value never sent empties the queue and is shown.
    ClickArrow(page, 1);
    EXPECT_EQ(Sent(), (Commands{{5, Max() - 1}}));
    // This report clamps to Max, which does not match the queued Max − 1. The queue is emptied and
    // Max is shown.
    page->SetSequence(Max() + 4, false);
    EXPECT_TRUE(Queue(page, 0).empty());
    EXPECT_EQ(TextOf(page, "IDC_AU_SEQUENCE"), wxString::Format("%d", Max()));
}

// The one field stays selected: the page never reports a selection.
TEST_P(SequenceOnlyPageTest, SelectionNeverChanges)
{
    // Every index from 0 to 7 leaves the selection at 0. Each call writes the help text again over
    // "stale", even though the selection does not move.
    for (int16_t index = 0; index < 8; ++index) {
        SetCtrlText(page, XRCID("IDC_AU_HELPTEXT"), "stale");
        page->SelectFieldByIndex(index);
        EXPECT_EQ(page->GetSelectedFieldIndex(), 0);
        EXPECT_EQ(TextOf(page, "IDC_AU_HELPTEXT"), "each sync. signal will trigger the selected number of flashes");
    }
    // A release on the field counts as a hit and one at (1, 1) does not. Neither one sends
    // anything or moves the highlight.
    EXPECT_TRUE(ReleaseMouseAt(page, CentreOf(page, "IDC_AU_SEQUENCE")));
    EXPECT_FALSE(ReleaseMouseAt(page, wxPoint(1, 1)));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(IsHighlighted(page, "IDC_AU_SEQUENCE"));
}

// Reset sends command 15 with value 0 and leaves the shown sequence at 5 until the unit reports.
// Every getter for a field these pages lack stays 0.
TEST_P(SequenceOnlyPageTest, ResetAsksTheUnitAndOtherWordsStayZero)
{
    page->SetSequence(5, false);
    ClickButton(page, "IDC_AU_RESET");
    EXPECT_EQ(Sent(), (Commands{{15, 0}}));
    EXPECT_EQ(page->GetSequence(), 5);
    EXPECT_EQ(page->GetDelay(), 0);
    EXPECT_EQ(page->GetPreset(), 0);
    EXPECT_EQ(page->GetAlternate(), 0);
    EXPECT_EQ(page->GetT01Value(), 0);
    EXPECT_EQ(page->GetT01ValueAlt(), 0);
    EXPECT_EQ(page->GetInterval(), 0);
    EXPECT_EQ(page->GetIntervalAlt(), 0);
    EXPECT_EQ(page->GetT01MaxPreset(), 0);
}

// The suite's names come from Name, so they read Nuvek and Ribex.
INSTANTIATE_TEST_SUITE_P(Families, SequenceOnlyPageTest, testing::Values(Kind::Nuvek, Kind::Ribex),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(Name(info.param)); });

}  // namespace
