// The keyboard focus never lands on the exit tool, where a Space or Return
// would end the program, not even for a moment: every change of the focus
// the toolkit makes in the window is recorded, from before the window is
// made until twenty units have their pages, and while every unit is lost and
// found again.
#include "FocusRecord.h"
#include "ProgramFixture.h"

#include <string>
#include <vector>

#include <wx/notebook.h>

using namespace programtest;

namespace {

const int kUnits = 20;

class ExitToolFocusTest : public ProgramTest {};

TEST_F(ExitToolFocusTest, NoFocusChangeAtStartOrWhenUnitsGoAndComeBackReachesTheExitTool)
{
    std::vector<SimBus::Unit*> units;
    for (int address = 1; address <= kUnits; ++address)
        units.push_back(&bus.AddUnit(static_cast<uint8_t>(address), 1, 37, 1));
    WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStart=1\nEnd=" + std::to_string(kUnits) +
                "\n");
    const guitest::FocusRecord record;
    ASSERT_TRUE(Start());
    const auto pagesAre = [&](size_t count) {
        return RunUntil(
            [&] {
                guitest::Yield();
                return Notebook()->GetPageCount() == count;
            },
            2000);
    };
    ASSERT_TRUE(pagesAre(kUnits));
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(Notebook()));
    EXPECT_EQ(record.Trails(guitest::FocusRecord::kExitTool), std::vector<std::string>()) << "at start";

    // All lost, then all back, twice.
    for (int round = 0; round < 2; ++round) {
        for (SimBus::Unit* unit : units)
            unit->silent = true;
        ASSERT_TRUE(pagesAre(0));
        Settle();
        EXPECT_EQ(wxWindow::FindFocus(), Window()->FindWindow(XRCID("IDC_DEMO")));
        for (SimBus::Unit* unit : units)
            unit->silent = false;
        ASSERT_TRUE(pagesAre(kUnits));
        Settle();
        EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(Notebook()));
    }
    EXPECT_GT(record.Changes(), 0u);
    EXPECT_EQ(record.Trails(guitest::FocusRecord::kExitTool), std::vector<std::string>())
        << "while units went and came back";
}

}  // namespace
