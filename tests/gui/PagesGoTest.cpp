// Pages go at once: a reopening for another studio or language takes the
// notebook off the screen before its pages go and sends the new search
// before it destroys them, one at a time while the program is idle, none of
// them shown or laid out again meanwhile; closing the window, with the exit
// tool or the close box, takes it off the screen, as the display itself has
// it, before the port is closed and any page or unit goes, and stores its
// place and view as they stood. A unit found before the program is next
// idle keeps its page. Every page goes while its unit still lives.
#include "DisplayView.h"
#include "ProgramFixture.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/notebook.h>

using namespace programtest;

namespace {

const int kUnits = 8;

// What the toolkit does to the notebook's pages while the watch lives: each
// page's place shown on the screen (mapped), each device page laid out anew
// (given a size); and how many of the pages are still there.
class PageWatch {
public:
    explicit PageWatch(const std::vector<std::pair<wxWindow*, wxWindow*>>& pages)
    {
        for (const auto& [place, page] : pages) {
            GtkWidget* widget = place->GetHandle();
            m_places.push_back(widget);
            g_object_add_weak_pointer(G_OBJECT(widget), reinterpret_cast<gpointer*>(&m_places.back()));
            g_signal_connect(widget, "map", G_CALLBACK(Count), &m_maps);
            g_signal_connect(widget, "destroy", G_CALLBACK(Count), &m_destroyed);
            m_pages.emplace_back(page);
            page->Bind(wxEVT_SIZE, &PageWatch::OnPageSize, this);
        }
    }
    PageWatch(const PageWatch&) = delete;
    PageWatch& operator=(const PageWatch&) = delete;
    ~PageWatch()
    {
        for (GtkWidget*& widget : m_places) {
            if (widget) {
                g_signal_handlers_disconnect_by_data(widget, &m_maps);
                g_signal_handlers_disconnect_by_data(widget, &m_destroyed);
                g_object_remove_weak_pointer(G_OBJECT(widget), reinterpret_cast<gpointer*>(&widget));
            }
        }
        for (const wxWeakRef<wxWindow>& page : m_pages) {
            if (page)
                page->Unbind(wxEVT_SIZE, &PageWatch::OnPageSize, this);
        }
    }

    int Maps() const { return m_maps; }
    int PageSizes() const { return m_pageSizes; }
    int Left() const { return static_cast<int>(m_places.size()) - m_destroyed; }

private:
    static void Count(GtkWidget*, gpointer counter) { ++*static_cast<int*>(counter); }
    void OnPageSize(wxSizeEvent& event)
    {
        event.Skip();
        ++m_pageSizes;
    }

    // Stable places for the weak pointers.
    std::deque<GtkWidget*> m_places;
    std::vector<wxWeakRef<wxWindow>> m_pages;
    int m_maps = 0;
    int m_pageSizes = 0;
    int m_destroyed = 0;
};

// Notes, as each device page of the stand-in family goes, whether its unit
// had already gone: a page reaches its unit until it is deleted. The
// journal of the units' ends is cleared when the watch starts.
class UnitsAtPageEnd {
public:
    explicit UnitsAtPageEnd(const std::vector<std::pair<wxWindow*, wxWindow*>>& pages)
    {
        StandInUnit::Journal().clear();
        for (const auto& [place, page] : pages) {
            auto* standIn = dynamic_cast<StandInPage*>(page);
            if (!standIn)
                continue;
            const std::string unitEnd = "deleted " + std::to_string(standIn->m_unit->GetAddress());
            // The destruction of a window below the page comes up too.
            page->Bind(wxEVT_DESTROY, [page = page, unitEnd, seen = m_seen](wxWindowDestroyEvent& event) {
                event.Skip();
                if (event.GetEventObject() != page)
                    return;
                ++seen->pagesGone;
                const std::vector<std::string> ends = StandInUnit::JournalOf(unitEnd);
                if (std::find(ends.begin(), ends.end(), unitEnd) != ends.end())
                    seen->gonePastUnit.push_back(unitEnd);
            });
        }
    }

    int PagesGone() const { return m_seen->pagesGone; }
    // The ends of the units whose page went after them.
    const std::vector<std::string>& GonePastUnit() const { return m_seen->gonePastUnit; }

private:
    struct Seen {
        int pagesGone = 0;
        std::vector<std::string> gonePastUnit;
    };
    // Shared with the pages' handlers, which may outlive the watch.
    std::shared_ptr<Seen> m_seen = std::make_shared<Seen>();
};

class PagesGoTest : public ProgramTest {
protected:
    void StartWithUnits()
    {
        // As many on a second studio.
        for (uint8_t studio : {1, 2}) {
            for (int address = 1; address <= kUnits; ++address)
                bus.AddUnit(static_cast<uint8_t>(address), studio, 20, 1);
        }
        WriteConfig("[VeskStudio]\nPort=" + std::to_string(BusPortNumber()) +
                    "\nStudio=1\nStart=1\nEnd=" + std::to_string(kUnits) + "\nLanguage=1\n");
        m_port = BusPortNumber();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == static_cast<size_t>(kUnits); }, 400));
        ASSERT_TRUE(guitest::WaitForSettledLayout(Window()));
        ASSERT_TRUE(Notebook()->IsShownOnScreen());
    }

    std::vector<std::pair<wxWindow*, wxWindow*>> Pages() const
    {
        std::vector<std::pair<wxWindow*, wxWindow*>> pages;
        for (size_t i = 0; i < Notebook()->GetPageCount(); ++i)
            pages.emplace_back(Notebook()->GetPage(i), DevicePage(i));
        return pages;
    }

    // The notebook's tab labels, one after the other, each ended by "; ".
    std::string Tabs() const
    {
        std::string tabs;
        for (const wxString& label : PageLabels())
            tabs += label.utf8_string() + "; ";
        return tabs;
    }

    int m_port = 0;
};

// A reopening as ApplySettings makes it: port, studio and language.
struct Reopening {
    const char* what;
    uint8_t studio;
    uint8_t language;
};

TEST_F(PagesGoTest, AReopeningSendsTheNewSearchBeforeItsPagesGoAndShowsAndLaysOutNoneOfThem)
{
    StartWithUnits();
    std::ostringstream frames;
    bus.SetLog(&frames);
    // Each from the pages of the one before; the page the user looks at
    // first, then one in the middle.
    const Reopening reopenings[] = {
        {"a studio switch", 2, 1},
        {"a switch back", 1, 1},
        {"a language switch", 1, 2},
    };
    size_t watched = 0;
    for (const Reopening& reopening : reopenings) {
        SCOPED_TRACE(reopening.what);
        ASSERT_TRUE(RunUntil([&] { return Notebook()->GetPageCount() == static_cast<size_t>(kUnits); }, 400));
        ASSERT_TRUE(guitest::WaitForSettledLayout(Window()));
        Notebook()->SetSelection(watched);
        watched = kUnits / 2;
        ASSERT_TRUE(guitest::WaitForSettledLayout(Window()));
        PageWatch watch(Pages());
        UnitsAtPageEnd units(Pages());
        frames.str("");
        Window()->ApplySettings(static_cast<uint8_t>(m_port), reopening.studio, 1, kUnits, reopening.language);
        EXPECT_FALSE(Notebook()->IsShown());
        EXPECT_EQ(watch.Left(), kUnits) << "pages went before the new search";
        // The next tick of the service timer sends the search.
        Tick();
        const std::string search = " studio " + std::to_string(reopening.studio) + " command 101";
        EXPECT_NE(frames.str().find(search), std::string::npos) << frames.str();
        EXPECT_EQ(watch.Left(), kUnits) << "pages went before the new search";
        ASSERT_TRUE(guitest::WaitFor([&] { return watch.Left() == 0; })) << "pages were left";
        EXPECT_EQ(watch.Maps(), 0) << "pages were shown again while they went";
        EXPECT_EQ(watch.PageSizes(), 0) << "pages were laid out while they went";
        EXPECT_EQ(units.PagesGone(), kUnits);
        EXPECT_EQ(units.GonePastUnit(), std::vector<std::string>()) << "pages went after their units";
    }
    bus.SetLog(nullptr);
}

// A reopening whose new unit answers before the program is next idle, as on
// a busy machine: the pages that go have gone before the notebook takes the
// new unit's page, which is the one left, and shown, once the program has
// been idle.
TEST_F(PagesGoTest, AUnitFoundBeforeTheProgramIsIdleKeepsTheOnePageLeft)
{
    StartWithUnits();
    // The one unit of another studio, labelled unlike any page that goes.
    const uint8_t studio = 3;
    bus.AddUnit(5, studio, 37, 1);
    const std::string label = "unit5-Zarit 3200S; ";
    UnitsAtPageEnd units(Pages());
    Window()->ApplySettings(static_cast<uint8_t>(m_port), studio, 1, kUnits, 1);
    // The service timer's ticks alone, with no idle time in between.
    ASSERT_EQ(Notebook()->GetPageCount(), static_cast<size_t>(kUnits)) << "the pages went before the search";
    ASSERT_TRUE(RunUntil([&] { return Tabs().find(label) != std::string::npos; })) << "the unit was never found";
    EXPECT_EQ(Tabs(), label);
    EXPECT_EQ(units.PagesGone(), kUnits);
    EXPECT_EQ(units.GonePastUnit(), std::vector<std::string>()) << "pages went after their units";

    guitest::Yield();
    EXPECT_EQ(Tabs(), label);
    EXPECT_TRUE(Notebook()->IsShownOnScreen());
    const CFlashDevice* shown = Window()->GetSelectedDevice();
    ASSERT_NE(shown, nullptr) << "the page shown has no unit";
    EXPECT_EQ(shown->GetAddress(), 5);
    EXPECT_EQ(DevicePage(0), shown->GetPage());
}

// The exit tool or the close box.
class ClosingPagesGoTest : public PagesGoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingPagesGoTest, ClosingTakesTheWindowOffTheScreenBeforeAnyPageOrUnitGoes)
{
    StartWithUnits();
    Window()->Move(130, 50);
    ASSERT_TRUE(guitest::WaitForSettledLayout(Window()));
    const wxPoint place = Window()->GetPosition();
    guitest::DisplayView display(Window());
    ASSERT_TRUE(display.IsThere()) << "no connection of its own to the display";
    ASSERT_TRUE(display.Mapped());
    PageWatch watch(Pages());
    UnitsAtPageEnd units(Pages());
    // What is gone once the window leaves the screen.
    struct Unmapped {
        const PageWatch* watch;
        int pagesLeft = -1;
        size_t unitsDeleted = 0;
    } unmapped{&watch};
    g_signal_connect(Window()->GetHandle(), "unmap", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                         auto* seen = static_cast<Unmapped*>(data);
                         if (seen->pagesLeft < 0) {
                             seen->pagesLeft = seen->watch->Left();
                             seen->unitsDeleted = StandInUnit::JournalOf("deleted").size();
                         }
                     }),
                     &unmapped);
    if (GetParam())
        ClickTool("IDC_EXIT");
    else
        Window()->Close();
    // The toolkit unmaps the window in the program at once; the display has
    // it off the screen too before the program goes on to anything else.
    EXPECT_TRUE(display.AwaitUnmap());
    FinishClosing();
    ASSERT_GE(unmapped.pagesLeft, 0) << "the window never left the screen";
    EXPECT_EQ(unmapped.pagesLeft, kUnits) << "pages went while the window showed";
    EXPECT_EQ(unmapped.unitsDeleted, 0u) << "units went while the window showed";
    EXPECT_EQ(watch.Left(), 0);
    EXPECT_EQ(StandInUnit::JournalOf("deleted").size(), static_cast<size_t>(kUnits));
    EXPECT_EQ(units.PagesGone(), kUnits);
    EXPECT_EQ(units.GonePastUnit(), std::vector<std::string>()) << "pages went after their units";
    EXPECT_EQ(StoredValue("X"), place.x);
    EXPECT_EQ(StoredValue("Y"), place.y);
    EXPECT_EQ(StoredValue("FULL"), 1);
}

INSTANTIATE_TEST_SUITE_P(Closes, ClosingPagesGoTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ExitTool" : "CloseBox"); });

}  // namespace
