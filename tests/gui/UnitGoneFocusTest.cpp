// The keyboard focus on the page of a unit that is lost goes straight to
// the unit tabs, or to the demo button where no unit is left, before the
// page goes: never for a moment to a control of another unit's page, where
// a Space or Return landing then would switch that unit. Every change of
// the focus is recorded, each named by where it lands.
#include "FocusRecord.h"
#include "ProgramFixture.h"

#include <string>
#include <vector>

#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/xrc/xmlres.h>

#include "units/FamilyDevicePage.h"
#include "units/UnitFamilies.h"
#include "tools/SimBus.h"

using namespace programtest;

namespace {

const int kUnits = 20;
const uint16_t kNuvek = 20;
const char* const kTabs = "the unit tabs";
const char* const kDemo = "the demo button";

class UnitGoneFocusTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        families = BuiltFamilies();
    }

    // Where the focus lands: the unit tabs, the demo button, a control of a
    // unit's page (named by its tab), or another widget by its kind.
    std::string Place(GtkWidget* focus) const
    {
        if (!focus)
            return "nothing";
        GtkWidget* tabs = Notebook()->GetHandle();
        if (focus == tabs)
            return kTabs;
        if (focus == Window()->FindWindow(XRCID("IDC_DEMO"))->GetHandle())
            return kDemo;
        for (GtkWidget* widget = focus; widget; widget = gtk_widget_get_parent(widget)) {
            if (gtk_widget_get_parent(widget) != tabs)
                continue;
            std::string tab = "a page going";
            for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
                if (Notebook()->GetPage(i)->GetHandle() == widget)
                    tab = Notebook()->GetPageText(i).utf8_string();
            }
            return std::string(G_OBJECT_TYPE_NAME(focus)) + " on " + tab;
        }
        return G_OBJECT_TYPE_NAME(focus);
    }

    // The index of the page of the unit at address, or -1.
    int PageOf(int address) const
    {
        for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
            auto* page = dynamic_cast<CFamilyDevicePage*>(DevicePage(i));
            if (page && page->GetDevice()->GetAddress() == address)
                return static_cast<int>(i);
        }
        return -1;
    }

    // The user's focus on the main light's spin of the unit at address, on
    // its page as a click on its tab shows it.
    ::testing::AssertionResult FocusOnMainSpin(int address)
    {
        const int index = PageOf(address);
        if (index < 0)
            return ::testing::AssertionFailure() << "no page of unit " << address;
        SelectPage(index);
        Settle();
        wxWindow* spin = DevicePage(static_cast<size_t>(index))->FindWindow(XRCID("IDC_SPIN_MAIN"));
        if (!spin)
            return ::testing::AssertionFailure() << "no main spin on the page of unit " << address;
        spin->SetFocus();
        if (!guitest::WaitFor([&] { return wxWindow::FindFocus() == spin; }))
            return ::testing::AssertionFailure() << "the main spin of unit " << address << " never took the focus";
        return ::testing::AssertionSuccess();
    }

    // Silences the unit, until its page has gone and the window has
    // settled.
    ::testing::AssertionResult Lose(SimBus::Unit& unit)
    {
        const size_t pages = Notebook()->GetPageCount();
        unit.silent = true;
        if (!RunUntil([&] { return Notebook()->GetPageCount() == pages - 1 || !Notebook()->IsShown(); }))
            return ::testing::AssertionFailure() << "unit " << int{unit.address} << " was never lost";
        Settle();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(UnitGoneFocusTest, TheFocusOnALostUnitsPageGoesStraightToTheTabsOrTheDemoButton)
{
    std::vector<SimBus::Unit*> units;
    for (int address = 1; address <= kUnits; ++address)
        units.push_back(&bus.AddUnit(static_cast<uint8_t>(address), 1, kNuvek, 1));
    WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStart=1\nEnd=" + std::to_string(kUnits) +
                "\nLanguage=1\n");
    const guitest::FocusRecord record([this](GtkWidget* focus) { return Place(focus); });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == static_cast<size_t>(kUnits); }));
    Settle();
    PointAtWindow();

    struct Loss {
        const char* what;
        int address;
        // The unit is the last: the demo button takes the focus, not the
        // tabs.
        bool last;
    };
    // A page between others, the last tab's, and the last unit's.
    const Loss losses[] = {{"unit 19 between others", 19, false},
                           {"unit 20, the last tab", 20, false},
                           {"unit 1, the last unit", 1, true}};
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.what);
        const std::string to = loss.last ? kDemo : kTabs;
        if (loss.last) {
            // The others go first, with the focus on the tabs.
            for (SimBus::Unit* unit : units) {
                if (unit->address != loss.address && !unit->silent) {
                    ASSERT_TRUE(Lose(*unit));
                }
            }
        }
        ASSERT_TRUE(FocusOnMainSpin(loss.address));
        const size_t mark = record.Changes();
        ASSERT_TRUE(Lose(*units[static_cast<size_t>(loss.address - 1)]));
        EXPECT_EQ(PageOf(loss.address), -1);
        EXPECT_EQ(record.Since(mark), std::vector<std::string>{to});
        EXPECT_EQ(Place(gtk_window_get_focus(GTK_WINDOW(Window()->GetHandle()))), to);
    }
}

// The user types in the studio field while a unit goes: the focus stays on
// the field, so what is typed there is neither applied by the focus
// leaving it nor selected anew by its coming back.
TEST_F(UnitGoneFocusTest, TypingInTheStudioFieldGoesOnWhileAUnitGoes)
{
    std::vector<SimBus::Unit*> units;
    for (int address = 1; address <= 3; ++address)
        units.push_back(&bus.AddUnit(static_cast<uint8_t>(address), 1, kNuvek, 1));
    WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStart=1\nEnd=3\nLanguage=1\n");
    const guitest::FocusRecord record([this](GtkWidget* focus) { return Place(focus); });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == units.size(); }));
    Settle();
    PointAtWindow();
    // The going unit's page is the one shown.
    SelectPage(PageOf(2));
    Settle();
    wxSpinCtrl* studio = StudioSelect();
    studio->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == studio; }));
    ASSERT_TRUE(guitest::TypeKey(Window(), 'A', wxMOD_CONTROL));
    ASSERT_TRUE(guitest::TypeKey(Window(), '3'));
    ASSERT_EQ(studio->GetTextValue(), "3");

    const size_t mark = record.Changes();
    ASSERT_TRUE(Lose(*units[1]));
    EXPECT_EQ(PageOf(2), -1);
    EXPECT_EQ(record.Since(mark), std::vector<std::string>());
    EXPECT_EQ(wxWindow::FindFocus(), studio);
    EXPECT_EQ(studio->GetTextValue(), "3");
    EXPECT_FALSE(gtk_editable_get_selection_bounds(GTK_EDITABLE(studio->GetHandle()), nullptr, nullptr))
        << "the typed text was selected anew";
}

}  // namespace
