// The aux page's highlight moves while the keyboard's focus lies elsewhere:
// the unit reports another field picked, or the user clicks a field. The
// focus stays where the user left it, on the toolbar's studio field or on
// the main light's spin button of the unit's page: only where the column's
// stop holds the focus does the focus follow the highlight.
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/spinctrl.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "ProgramFixture.h"
#include "pages/aux/AuxPageBase.h"
#include "units/FamilyDevicePage.h"

using namespace programtest;

namespace {

// A Quirel A1 unit, whose records the bus holds and changes.
const uint8_t kAddress = 5;
const uint8_t kStudio = 1;
const uint16_t kQuirelA1 = 16;
const uint8_t kQuirelQ4 = 65;
const uint16_t kRequestAll = 14;
// The record of the page's selections: its first data byte holds the aux
// page's field in bits 3 to 5.
const uint16_t kSelections = 3;
const int kAuxFieldShift = 3;
const int kAuxFieldBits = 7 << kAuxFieldShift;
// The delay's number among the aux page's fields.
const int kDelayField = 4;

class AuxHighlightFocusTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        families = BuiltFamilies();
        unit = &bus.AddUnit(kAddress, kStudio, kQuirelA1, kQuirelQ4);
        WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) + "\nStart=" + std::to_string(kAddress) +
                    "\nEnd=" + std::to_string(kAddress) + "\nFULL=1\n");
        ASSERT_TRUE(Start());
        Window()->Show();
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == 1; }));
        page = dynamic_cast<CFamilyDevicePage*>(DevicePage(0));
        ASSERT_NE(page, nullptr);
        aux = page->SettingBooks().GetAuxPage();
        ASSERT_NE(aux, nullptr);
        ASSERT_TRUE(LetTheUnitSayAll()) << "the unit never told all its records";
        Settle();
        PointAtWindow();
    }

    // Ticks until the unit has told every record the page asked for, and
    // the program has polled it once more: it asks again only once it has
    // read the answer before.
    bool LetTheUnitSayAll()
    {
        size_t told = 0;
        return RunUntil([&] {
            const bool asked =
                std::any_of(unit->commands.begin(), unit->commands.end(),
                            [](const SimBus::Unit::Command& command) { return command.code == kRequestAll; });
            if (!asked || !unit->pending.empty()) {
                told = unit->commands.size();
                return false;
            }
            return unit->commands.size() > told;
        });
    }

    wxWindow* Named(const char* name) const { return aux->FindWindow(XRCID(name)); }

    // The field the page shows picked.
    wxWindow* Highlighted() const
    {
        for (const char* name : {"IDC_AU_SEQUENCE", "IDC_AU_T01", "IDC_AU_INTERVAL", "IDC_AU_DELAY", "IDC_AU_PRESET",
                                 "IDC_AU_ALTERNATE"}) {
            wxWindow* field = Named(name);
            if (field && field->GetBackgroundColour() == wxColour(0, 0, 255))
                return field;
        }
        return nullptr;
    }

    // The unit reports its selections with field picked on its aux page, the
    // rest as it has them.
    void Report(int field)
    {
        std::vector<uint8_t>& selections = unit->records[kSelections];
        ASSERT_FALSE(selections.empty());
        selections[0] = static_cast<uint8_t>((selections[0] & ~kAuxFieldBits) | field << kAuxFieldShift);
        unit->pending.push_back(kSelections);
    }

    void ClickOn(wxWindow* window)
    {
        const wxRect rect = window->GetScreenRect();
        wxUIActionSimulator().MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        ASSERT_TRUE(guitest::Click());
    }

    // The native widget that holds the keyboard's focus.
    GtkWidget* FocusWidget() const { return gtk_window_get_focus(GTK_WINDOW(Window()->GetHandle())); }

    // Whether the focus lies on control or on a part of it (a field's entry).
    bool FocusIn(wxWindow* control) const
    {
        GtkWidget* focus = FocusWidget();
        GtkWidget* widget = control->GetHandle();
        return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    }

    std::string FocusName() const
    {
        wxWindow* focus = wxWindow::FindFocus();
        return std::string(FocusWidget() ? G_OBJECT_TYPE_NAME(FocusWidget()) : "nothing") + " of " +
               (focus ? focus->GetName().utf8_string() : std::string("no window"));
    }

    SimBus::Unit* unit = nullptr;
    CFamilyDevicePage* page = nullptr;
    CAuxPageBase* aux = nullptr;
};

TEST_F(AuxHighlightFocusTest, HighlightMovedByTheUnitOrAClickLeavesTheFocusWhereItWas)
{
    const struct {
        const char* name;
        wxWindow* control;
    } places[] = {
        {"the studio field", StudioSelect()},
        {"the main light's spin button", page->FindWindow(XRCID("IDC_SPIN_MAIN"))},
    };
    wxWindow* delay = Named("IDC_AU_DELAY");
    wxWindow* interval = Named("IDC_AU_INTERVAL");
    ASSERT_TRUE(delay && interval);
    const struct {
        const char* name;
        std::function<void()> move;
        wxWindow* field;
    } moves[] = {
        {"a record from the unit", [&] { Report(kDelayField); }, delay},
        {"a click on a field", [&] { ClickOn(interval); }, interval},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_NE(place.control, nullptr);
        place.control->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return FocusIn(place.control); }));
        for (const auto& move : moves) {
            SCOPED_TRACE(move.name);
            ASSERT_NE(Highlighted(), move.field);
            move.move();
            ASSERT_TRUE(RunUntil([&] { return Highlighted() == move.field; })) << "the highlight did not move";
            guitest::Yield();
            EXPECT_TRUE(FocusIn(place.control)) << "the focus went to " << FocusName();
        }
    }
}

}  // namespace
