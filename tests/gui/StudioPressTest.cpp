// One press on the studio field's "+", as a hand makes it, searches the next
// studio and nothing else, also with twenty units on the line and every
// processor kept busy several times over: the running program against the
// vesk-simbus program, the press and its release sent to the display by a
// connection of the test's own, each search read from the bus's frame log.
#include "BusyLoops.h"
#include "Hand.h"
#include "RunningProgram.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/SettingRequest.h"
#include "tools/SpinPlus.h"

using namespace programtest;

namespace {

const int kIdentify = 101;
// The most units the program searches: addresses 1 to 20.
const int kUnitsPerStudio = 20;
const int kStudios = 4;
// As long as a hand holds a quick click.
const int kPressMs = 150;
// A studio that "+" held reaches after several of the toolkit's repeats.
const int kStudioHeldTo = 4;
// Longer than the toolkit's delay before a held arrow repeats (500 ms).
const int kBusyPastRepeatMs = 800;
// Busy loops for each processor.
const int kLoadPerProcessor = 3;

// What a press met on its way to the studio field, for a failure's message:
// whether the program's process got a press from the display, whether the
// field got it, and what the toolkit has under the pointer.
class PressTrail {
public:
    explicit PressTrail(wxSpinCtrl* spin) : m_spin(spin)
    {
        int event = 0;
        int error = 0;
        XQueryExtension(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), "XInputExtension", &m_input, &event, &error);
        gdk_window_add_filter(nullptr, &PressTrail::OnDisplayEvent, this);
        m_handler =
            g_signal_connect(spin->GetHandle(), "button-press-event", G_CALLBACK(&PressTrail::OnFieldPress), this);
    }
    PressTrail(const PressTrail&) = delete;
    PressTrail& operator=(const PressTrail&) = delete;
    ~PressTrail()
    {
        gdk_window_remove_filter(nullptr, &PressTrail::OnDisplayEvent, this);
        g_signal_handler_disconnect(m_spin->GetHandle(), m_handler);
    }

    std::string Told(const std::string& hand) const
    {
        GdkWindow* top = gtk_widget_get_window(gtk_widget_get_toplevel(m_spin->GetHandle()));
        gint x = 0;
        gint y = 0;
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        GdkWindow* under = gdk_device_get_window_at_position(pointer, &x, &y);
        gpointer owner = nullptr;
        if (under)
            gdk_window_get_user_data(under, &owner);
        const wxPoint plus = PlusOnScreen(m_spin).value_or(wxDefaultPosition);
        GtkWidget* grab = gtk_grab_get_current();
        std::ostringstream told;
        told << hand << " (the program's is 0x" << std::hex << (top ? GDK_WINDOW_XID(top) : 0) << std::dec
             << "); presses the process got: " << m_pressesSeen << ", the field got: " << m_fieldPresses
             << "; the toolkit has under the pointer "
             << (owner   ? G_OBJECT_TYPE_NAME(owner)
                 : under ? "a window of no widget"
                         : "nothing")
             << (owner == m_spin->GetHandle() ? " (the field)" : "") << "; \"+\" at (" << plus.x << ", " << plus.y
             << "); the field " << (m_spin->IsEnabled() ? "enabled" : "disabled") << " at " << m_spin->GetValue()
             << "; a grab " << (grab ? G_OBJECT_TYPE_NAME(grab) : "none");
        return told.str();
    }

private:
    static GdkFilterReturn OnDisplayEvent(GdkXEvent* native, GdkEvent*, gpointer data)
    {
        auto* trail = static_cast<PressTrail*>(data);
        const auto* event = static_cast<XEvent*>(native);
        if (event->type == ButtonPress || (event->type == GenericEvent && event->xcookie.extension == trail->m_input &&
                                           event->xcookie.evtype == XI_ButtonPress))
            ++trail->m_pressesSeen;
        return GDK_FILTER_CONTINUE;
    }

    static gboolean OnFieldPress(GtkWidget*, GdkEventButton*, gpointer data)
    {
        ++static_cast<PressTrail*>(data)->m_fieldPresses;
        return FALSE;
    }

    wxSpinCtrl* m_spin;
    int m_input = 0;
    gulong m_handler = 0;
    int m_pressesSeen = 0;
    int m_fieldPresses = 0;
};

class StudioPressTest : public RunningProgramTest {
protected:
    // The program on a unit at address 1 of each of studios 1 to studios,
    // searching that address alone, and the hand on the studio field's "+"
    // once the window holds the focus; the log's mark then.
    ::testing::AssertionResult StartWithHandOnPlus(int studios, Hand& hand, size_t& mark)
    {
        std::vector<std::string> units;
        for (int studio = 1; studio <= studios; ++studio)
            units.push_back("1:" + std::to_string(studio) + ":20:1");
        if (!StartRunning(units, 1, true, 1, 1))
            return ::testing::AssertionFailure() << "the program did not show its units";
        Settle();
        if (!hand.IsThere())
            return ::testing::AssertionFailure() << "no connection of its own to the display";
        // The hand follows "+" until the window holds the focus with "+"
        // where the hand is: a window placed anew after the settle would
        // otherwise take the press beside it.
        m_plus = wxDefaultPosition;
        const bool onPlus = guitest::WaitFor([&] {
            const wxPoint plus = PlusOnScreen(StudioSelect()).value_or(wxDefaultPosition);
            if (plus != m_plus) {
                m_plus = plus;
                if (plus != wxDefaultPosition)
                    hand.MoveTo(plus);
                return false;
            }
            return plus != wxDefaultPosition && WindowHasFocus();
        });
        if (m_plus == wxDefaultPosition)
            return ::testing::AssertionFailure() << "the spin control shows no buttons";
        if (!onPlus)
            return ::testing::AssertionFailure() << "the window never had the focus";
        mark = LogMark();
        return ::testing::AssertionSuccess();
    }

    // Presses "+" and has the hand go on with next the moment the field
    // steps, while the press is still being handled: on a loaded machine
    // the toolkit's repeat could otherwise step the field on, as the held
    // button asks, before the test looks.
    ::testing::AssertionResult PressThen(Hand& hand, const std::function<void()>& next)
    {
        struct Step {
            const std::function<void()>& next;
            bool taken;
        } step{next, false};
        const auto onStep = +[](GtkSpinButton*, gpointer data) {
            auto* first = static_cast<Step*>(data);
            if (!first->taken) {
                first->taken = true;
                first->next();
            }
        };
        wxSpinCtrl* spin = StudioSelect();
        const PressTrail trail(spin);
        const gulong handler = g_signal_connect(spin->GetHandle(), "value-changed", G_CALLBACK(onStep), &step);
        hand.Press(true);
        const bool stepped = guitest::WaitFor([&] { return step.taken; });
        g_signal_handler_disconnect(spin->GetHandle(), handler);
        if (!stepped)
            return ::testing::AssertionFailure() << "the field never stepped: " << trail.Told(hand.Where());
        return ::testing::AssertionSuccess();
    }

    // The studios asked to identify their units after the log's first mark
    // lines: "<time> <- address 0 studio 2 command 101 data 00".
    std::set<int> SearchedSince(size_t mark) const
    {
        std::ifstream log(m_log);
        std::set<int> studios;
        std::string line;
        for (size_t number = 0; std::getline(log, line); ++number) {
            std::istringstream words(line);
            std::string time, direction, addressWord, studioWord, kind;
            int address = 0;
            int studio = 0;
            int command = 0;
            if (number >= mark &&
                words >> time >> direction >> addressWord >> address >> studioWord >> studio >> kind >> command &&
                direction == "<-" && kind == "command" && command == kIdentify)
                studios.insert(studio);
        }
        return studios;
    }

    bool WindowHasFocus() const { return gtk_window_has_toplevel_focus(GTK_WINDOW(Window()->GetHandle())); }

    // Where StartWithHandOnPlus found "+".
    wxPoint m_plus;
};

std::string Studios(const std::set<int>& studios)
{
    std::string text;
    for (int studio : studios)
        text += (text.empty() ? "" : ", ") + std::to_string(studio);
    return "{" + text + "}";
}

// Beside the busy loops, which slow every other test down: a suite of its
// own, started among the first.
class StudioPressUnderLoadTest : public StudioPressTest {};

TEST_F(StudioPressUnderLoadTest, EachQuickPressOnPlusSearchesTheNextStudioAloneWhileEveryProcessorIsBusy)
{
    std::vector<std::string> units;
    for (int studio = 1; studio <= kStudios; ++studio) {
        for (int address = 1; address <= kUnitsPerStudio; ++address)
            units.push_back(std::to_string(address) + ":" + std::to_string(studio) + (address % 2 ? ":20:1" : ":32:1"));
    }
    ASSERT_TRUE(StartRunning(units, 1, true, 1, kUnitsPerStudio));
    Settle();
    Hand hand;
    ASSERT_TRUE(hand.IsThere()) << "no connection of its own to the display";
    const BusyLoops load(BusyLoops::PerProcessor(kLoadPerProcessor));
    ASSERT_GT(load.Count(), 0u);

    wxSpinCtrl* spin = StudioSelect();
    for (int studio = 2; studio <= kStudios; ++studio) {
        SCOPED_TRACE("press towards studio " + std::to_string(studio));
        ASSERT_EQ(spin->GetValue(), studio - 1);
        const wxPoint plus = PlusOnScreen(spin).value_or(wxDefaultPosition);
        ASSERT_NE(plus, wxDefaultPosition) << "the spin control shows no buttons";
        hand.MoveTo(plus);
        ASSERT_TRUE(guitest::WaitFor([&] { return WindowHasFocus(); })) << "the window never had the focus";
        const size_t mark = LogMark();
        hand.Click(kPressMs);
        // Over once the program shows every unit of the studio it shows,
        // which it has searched since the press.
        ASSERT_TRUE(guitest::WaitFor(
            [&] {
                return Notebook()->GetPageCount() == static_cast<size_t>(kUnitsPerStudio) &&
                       SearchedSince(mark).count(spin->GetValue()) > 0;
            },
            kPatienceMs))
            << "the search never ended: studio " << spin->GetValue() << ", " << Notebook()->GetPageCount()
            << " pages, studios searched " << Studios(SearchedSince(mark));
        EXPECT_EQ(spin->GetValue(), studio);
        ASSERT_EQ(SearchedSince(mark), std::set<int>{studio});
        EXPECT_EQ(wxWindow::FindFocus(), spin);
    }
}

// A window of the program's own that takes the pointer while the button is
// held on "+" (as a message box does) stops the arrow and gets the release:
// the field searches the studio it shows all the same.
TEST_F(StudioPressTest, APressThatAnotherWindowTakesOverSearchesTheStudioShown)
{
    Hand hand;
    size_t mark = 0;
    ASSERT_TRUE(StartWithHandOnPlus(3, hand, mark));
    wxSpinCtrl* spin = StudioSelect();
    wxFrame* other = nullptr;
    ASSERT_TRUE(PressThen(hand, [&] {
        other = new wxFrame(nullptr, wxID_ANY, "other", wxPoint(600, 600), wxSize(100, 100));
        other->Show();
        gtk_grab_add(other->GetHandle());
        hand.Press(false);
    }));
    const bool searched = guitest::WaitFor(
        [&] { return SearchedSince(mark).count(spin->GetValue()) > 0 && Notebook()->GetPageCount() == 1; });
    gtk_grab_remove(other->GetHandle());
    other->Destroy();
    ASSERT_TRUE(searched) << "the studio shown was never searched: studio " << spin->GetValue() << ", studios searched "
                          << Studios(SearchedSince(mark));
    EXPECT_EQ(spin->GetValue(), 2);
    EXPECT_EQ(SearchedSince(mark), std::set<int>{spin->GetValue()});
}

// The program too busy to see the release before the toolkit's repeat is
// due (other work, or the toolkit restyling the window as the focus moves):
// the arrow's late step is taken back, and the field searches the studio
// the press stepped to.
TEST_F(StudioPressTest, AStepDueWhileTheReleaseWaitsIsTakenBack)
{
    Hand hand;
    size_t mark = 0;
    ASSERT_TRUE(StartWithHandOnPlus(3, hand, mark));
    wxSpinCtrl* spin = StudioSelect();
    // The hand moves a little and lets go as the field steps, while the
    // program is busy past the toolkit's repeat delay: the repeat and the
    // events come due together, the release behind the move.
    ASSERT_TRUE(PressThen(hand, [&] {
        hand.MoveTo(m_plus + wxPoint(1, 0));
        hand.Press(false);
        wxMilliSleep(kBusyPastRepeatMs);
    }));
    ASSERT_TRUE(guitest::WaitFor(
        [&] { return SearchedSince(mark).count(spin->GetValue()) > 0 && Notebook()->GetPageCount() == 1; },
        kPatienceMs))
        << "the search never ended";
    EXPECT_EQ(spin->GetValue(), 2);
    EXPECT_EQ(SearchedSince(mark), std::set<int>{2});
}

// "+" held, and its release lost to the field: the window leaves the screen
// or another program takes the pointer before the button is let go. The
// hold ends all the same, and a setting changed afterwards by the keyboard
// searches at once.
TEST_F(StudioPressTest, AHoldWhoseReleaseIsLostHoldsNoLaterChangeBack)
{
    Hand hand;
    size_t mark = 0;
    ASSERT_TRUE(StartWithHandOnPlus(3, hand, mark));
    wxSpinCtrl* spin = StudioSelect();
    struct LostRelease {
        const char* what;
        std::function<void()> letGo;
    };
    const LostRelease losses[] = {
        {"the window hidden",
         [&] {
             Window()->Hide();
             hand.Press(false);
             Window()->Show();
         }},
        {"another program's grab",
         [&] {
             hand.Grab(true);
             hand.Press(false);
             hand.Grab(false);
         }},
    };
    for (const LostRelease& loss : losses) {
        SCOPED_TRACE(loss.what);
        const PressTrail trail(spin);
        const int studio = spin->GetValue();
        hand.MoveTo(PlusOnScreen(spin).value_or(wxDefaultPosition));
        ASSERT_TRUE(guitest::WaitFor([&] { return WindowHasFocus(); })) << "the window never had the focus";
        ASSERT_TRUE(PressThen(hand, loss.letGo));
        // The step the press made searches once the hold is over.
        ASSERT_TRUE(guitest::WaitFor(
            [&] { return SearchedSince(mark).count(studio + 1) > 0 && Notebook()->GetPageCount() == 1; }, kPatienceMs))
            << "the studio pressed to was never searched: studio " << spin->GetValue() << ", studios searched "
            << Studios(SearchedSince(mark)) << "; " << trail.Told(hand.Where());
        Settle();
        EXPECT_EQ(spin->GetValue(), studio + 1);

        // The language list's Down, by the keyboard.
        wxComboBox* languages = LanguageList();
        const int language = languages->GetSelection();
        languages->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == languages; }));
        mark = LogMark();
        ASSERT_TRUE(guitest::TypeKey(Window(), language == 0 ? WXK_DOWN : WXK_UP));
        ASSERT_TRUE(guitest::WaitFor(
            [&] { return SearchedSince(mark).count(studio + 1) > 0 && Notebook()->GetPageCount() == 1; }, kPatienceMs))
            << "the language's search never came: language " << languages->GetSelection() << ", studios searched "
            << Studios(SearchedSince(mark));
        EXPECT_NE(languages->GetSelection(), language);
        mark = LogMark();
    }
}

// "+" held past several of the toolkit's repeats steps the field on, and
// the search waits for the release: it searches the studio shown then, and
// none of those the field passed.
TEST_F(StudioPressTest, AHeldPlusSearchesTheStudioShownAtTheReleaseAlone)
{
    Hand hand;
    size_t mark = 0;
    // A unit on every studio the field offers.
    ASSERT_TRUE(StartWithHandOnPlus(20, hand, mark));
    wxSpinCtrl* spin = StudioSelect();
    const PressTrail trail(spin);
    hand.Press(true);
    ASSERT_TRUE(guitest::WaitFor([&] { return spin->GetValue() >= kStudioHeldTo; })) << trail.Told(hand.Where());
    hand.Press(false);
    ASSERT_TRUE(guitest::WaitFor(
        [&] { return SearchedSince(mark).count(spin->GetValue()) > 0 && Notebook()->GetPageCount() == 1; },
        kPatienceMs))
        << "the search never ended: studio " << spin->GetValue() << ", studios searched "
        << Studios(SearchedSince(mark));
    EXPECT_EQ(SearchedSince(mark), std::set<int>{spin->GetValue()});
}

// Each key on the toolbar's settings, pressed on the display, makes exactly
// one search, of the studio the field then shows: Up and Down in the studio
// field, a value typed there and left with Tab or Enter, the language list's
// Down; a new address range makes none.
class ToolbarKeySearchTest : public StudioPressTest {
protected:
    // A key pressed and let go once the window holds the keyboard's focus,
    // handled by the program.
    void Press(int key, int modifiers = wxMOD_NONE) { ASSERT_TRUE(guitest::TypeKey(Window(), key, modifiers)); }

    // The program at work well past the typing's pause since typed started:
    // its timer has ticked since, as frames it sent after the pause show.
    ::testing::AssertionResult WorkedPastThePause(const wxStopWatch& typed) const
    {
        if (!guitest::WaitFor([&] { return typed.Time() > 2 * CSettingRequest::kTypingPause.count(); }, kPatienceMs))
            return ::testing::AssertionFailure() << "the pause never passed";
        const size_t paused = LogMark();
        if (!guitest::WaitFor([&] { return LogMark() >= paused + 4; }, kPatienceMs))
            return ::testing::AssertionFailure() << "the program fell silent";
        return ::testing::AssertionSuccess();
    }

    // The studio in force made studio, typed over the field and left with
    // Tab; the field has the focus again once the search has ended.
    void ApplyStudio(int studio)
    {
        wxSpinCtrl* spin = StudioSelect();
        if (spin->GetValue() == studio && spin->GetTextValue() == std::to_string(studio))
            return;
        const size_t mark = LogMark();
        Press('A', wxMOD_CONTROL);
        for (const char digit : std::to_string(studio))
            Press(digit);
        Press(WXK_TAB);
        ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
        Settle();
        ASSERT_EQ(spin->GetValue(), studio);
        ASSERT_NO_FATAL_FAILURE(FocusStudioField());
    }
};

// Every text the studio field shows, for as long as this lives: each text
// the toolkit sets there, or each it draws, once in a row, which is what a
// user sees of it: a notch of the wheel sets the studio it takes in and
// then the one it steps to, within one event, and only the second is ever
// drawn.
class FieldTexts {
public:
    enum class Seen { Set, Drawn };

    explicit FieldTexts(wxSpinCtrl* field, Seen seen = Seen::Set) : m_field(field)
    {
        GtkWidget* widget = field->GetHandle();
        m_handler = seen == Seen::Set ? g_signal_connect(widget, "changed", G_CALLBACK(&FieldTexts::OnChanged), this)
                                      : g_signal_connect(widget, "draw", G_CALLBACK(&FieldTexts::OnDraw), this);
    }
    FieldTexts(const FieldTexts&) = delete;
    FieldTexts& operator=(const FieldTexts&) = delete;
    ~FieldTexts() { g_signal_handler_disconnect(m_field->GetHandle(), m_handler); }

    // The texts shown since the last call.
    std::vector<std::string> Take() { return std::exchange(m_texts, {}); }
    // The last text shown, empty before any.
    std::string Last() const { return m_texts.empty() ? std::string() : m_texts.back(); }

private:
    static void OnChanged(GtkEditable* editable, gpointer data)
    {
        static_cast<FieldTexts*>(data)->m_texts.push_back(gtk_entry_get_text(GTK_ENTRY(editable)));
    }

    static gboolean OnDraw(GtkWidget* widget, cairo_t*, gpointer data)
    {
        auto* texts = static_cast<FieldTexts*>(data);
        const std::string text = gtk_entry_get_text(GTK_ENTRY(widget));
        if (texts->m_texts.empty() || texts->m_texts.back() != text)
            texts->m_texts.push_back(text);
        return FALSE;
    }

    wxSpinCtrl* m_field;
    gulong m_handler = 0;
    std::vector<std::string> m_texts;
};

TEST_F(ToolbarKeySearchTest, EachKeyOnASettingSearchesOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused({1, 2, 3, 4}));
    Hand hand;
    ASSERT_TRUE(hand.IsThere());
    hand.MoveTo(Window()->GetScreenRect().GetLeftTop() + wxPoint(20, 60));
    wxSpinCtrl* spin = StudioSelect();

    struct KeyCase {
        const char* what;
        std::function<void()> keys;
        // The studio searched, or 0 for no search.
        int studio;
    };
    const auto typeInto = [&](char digit, int leave) {
        Press('A', wxMOD_CONTROL);
        Press(digit);
        Press(leave);
    };
    const KeyCase cases[] = {
        {"Up in the studio field", [&] { Press(WXK_UP); }, 2},
        {"Down in the studio field", [&] { Press(WXK_DOWN); }, 1},
        {"3 typed and Tab", [&] { typeInto('3', WXK_TAB); }, 3},
        {"4 typed and Enter",
         [&] {
             spin->SetFocus();
             ASSERT_TRUE(guitest::WaitFor([&] { return Focused(spin); }));
             typeInto('4', WXK_RETURN);
         },
         4},
        {"Down in the language list",
         [&] {
             LanguageList()->SetFocus();
             ASSERT_TRUE(guitest::WaitFor([&] { return Focused(LanguageList()); }));
             Press(WXK_DOWN);
         },
         4},
        {"a range typed and Tab",
         [&] {
             AddressFrom()->SetFocus();
             ASSERT_TRUE(guitest::WaitFor([&] { return Focused(AddressFrom()); }));
             typeInto('1', WXK_TAB);
             Press('A', wxMOD_CONTROL);
             Press('2');
             Press(WXK_TAB);
         },
         0},
    };
    for (const KeyCase& key : cases) {
        SCOPED_TRACE(key.what);
        const size_t mark = LogMark();
        key.keys();
        if (HasFatalFailure())
            return;
        if (key.studio == 0) {
            ASSERT_TRUE(guitest::WaitFor([&] { return AddressTo()->GetValue() == "2"; }));
            Settle();
            EXPECT_EQ(SearchesSince(mark), std::vector<int>());
            continue;
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return !SearchesSince(mark).empty() && Notebook()->GetPageCount() == 1; },
                                     kPatienceMs))
            << "the search never ended";
        Settle();
        EXPECT_EQ(spin->GetValue(), key.studio);
        EXPECT_EQ(SearchesSince(mark), std::vector<int>{key.studio});
    }
}

// The user settles on a studio by the keyboard: Up held in the studio field
// past several of the keyboard's repeats searches once, the studio shown at
// the release; digits typed over the field, Backspace among them, search
// once, the number they make, when Tab leaves the field or when the typing
// rests; a studio the field only passed is never asked.
TEST_F(ToolbarKeySearchTest, AHeldKeyOrTypedDigitsSearchTheStudioSettledOnAlone)
{
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused(EveryStudio()));
    wxSpinCtrl* spin = StudioSelect();

    // Between two keys the program talks on the bus, as it does at a user's
    // pace: a search that a key started shows. '\b' is Backspace.
    const auto typeOver = [&](const char* digits) {
        Press('A', wxMOD_CONTROL);
        for (const char* digit = digits; *digit; ++digit) {
            const size_t before = LogMark();
            Press(*digit);
            if (digit[1]) {
                ASSERT_TRUE(guitest::WaitFor([&] { return LogMark() > before + 1; }, kPatienceMs))
                    << "the program fell silent";
            }
        }
    };
    // Tab leaves the field; the focus comes back for the next case.
    const auto tabAway = [&] {
        Press(WXK_TAB);
        spin->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return Focused(spin); }));
    };
    struct SettleCase {
        const char* what;
        std::function<void()> keys;
        // The studio the field shows and searches once the user has settled.
        std::function<int()> studio;
    };
    int heldFrom = 0;
    const SettleCase cases[] = {
        {"Up held past several repeats",
         [&] {
             heldFrom = spin->GetValue();
             ASSERT_TRUE(HoldUpOnStudioPast(4));
         },
         [&] { return spin->GetValue() >= heldFrom + 4 ? spin->GetValue() : -1; }},
        {"12 typed over the field and Tab",
         [&] {
             typeOver("12");
             tabAway();
         },
         [] { return 12; }},
        {"12, Backspace and 5 typed over the field and Tab",
         [&] {
             typeOver("12\b5");
             tabAway();
         },
         [] { return 15; }},
        {"20 typed over the field, then nothing", [&] { typeOver("20"); }, [] { return 20; }},
        {"3 typed over the field and Return",
         [&] {
             typeOver("3");
             Press(WXK_RETURN);
         },
         [] { return 3; }},
    };
    for (const SettleCase& settle : cases) {
        SCOPED_TRACE(settle.what);
        const size_t mark = LogMark();
        settle.keys();
        if (HasFatalFailure())
            return;
        const int studio = settle.studio();
        ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
        Settle();
        EXPECT_EQ(spin->GetValue(), studio);
        EXPECT_EQ(SearchesSince(mark), std::vector<int>{studio});
    }
}

// A studio field that the user empties, or leaves with a lone minus sign
// that starts no number, applies nothing, when the typing rests or when the
// field is left, and the program writes nothing into it meanwhile: digits
// typed after the pause search once, the studio they make; such a field
// left with Tab or Return shows the studio in force again and searches
// nothing.
TEST_F(ToolbarKeySearchTest, AnEmptiedStudioFieldAppliesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused({1, 5, 7}));
    wxSpinCtrl* spin = StudioSelect();
    ASSERT_NO_FATAL_FAILURE(ApplyStudio(5));

    struct Emptying {
        const char* what;
        int key;
        // What the field then shows.
        const char* text;
    };
    const Emptying backspace{"Backspace", WXK_BACK, ""};
    // Everything selected and the key, then the program at work well past
    // the typing's pause.
    const auto emptyPastThePause = [&](const Emptying& emptying) {
        Press('A', wxMOD_CONTROL);
        Press(emptying.key);
        const wxStopWatch emptied;
        ASSERT_EQ(spin->GetTextValue().utf8_string(), emptying.text);
        ASSERT_TRUE(WorkedPastThePause(emptied));
    };

    size_t mark = LogMark();
    emptyPastThePause(backspace);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(spin->GetTextValue(), wxString()) << "the program wrote into the field";
    EXPECT_EQ(SearchesSince(mark), std::vector<int>());
    // The user goes on typing.
    Press('7');
    Press(WXK_TAB);
    ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
    Settle();
    EXPECT_EQ(spin->GetTextValue(), "7");
    EXPECT_EQ(SearchesSince(mark), std::vector<int>{7});

    for (const Emptying& emptying : {backspace, Emptying{"a lone minus", '-', "-"}}) {
        for (const int leave : {WXK_TAB, WXK_RETURN}) {
            SCOPED_TRACE(std::string(emptying.what) + (leave == WXK_TAB ? ", left with Tab" : ", left with Return"));
            ASSERT_NO_FATAL_FAILURE(FocusStudioField());
            mark = LogMark();
            emptyPastThePause(emptying);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(spin->GetTextValue().utf8_string(), emptying.text) << "the program wrote into the field";
            EXPECT_EQ(SearchesSince(mark), std::vector<int>()) << "at the pause";
            // The toolkit takes the text in as the field is left.
            Press(leave);
            ASSERT_TRUE(guitest::WaitFor([&] { return spin->GetTextValue() != emptying.text; }))
                << "the field still shows \"" << emptying.text << "\"";
            // Time for a search to start, had the leaving asked for one.
            const size_t left = LogMark();
            ASSERT_TRUE(guitest::WaitFor([&] { return LogMark() >= left + 4; }, kPatienceMs))
                << "the program fell silent";
            EXPECT_EQ(spin->GetTextValue().utf8_string(), "7");
            EXPECT_EQ(spin->GetValue(), 7);
            EXPECT_EQ(SearchesSince(mark), std::vector<int>());
        }
    }
}

// A studio typed outside the field's range applies nothing when the typing
// rests, and the field keeps it as typed; leaving the field brings it into
// the range, shows that and searches it once where it is not the studio in
// force. A studio typed inside the range applies at the pause without the
// program writing it into the field. The field shows no text but those the
// user typed until it is left.
TEST_F(ToolbarKeySearchTest, AStudioTypedOutsideTheRangeWaitsForTheFieldToBeLeft)
{
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused(EveryStudio()));
    wxSpinCtrl* spin = StudioSelect();
    struct RangeCase {
        const char* what;
        // The studio in force before the typing.
        int from;
        // Typed over the whole field before the pause, and after it.
        std::string typed;
        std::string then;
        // The studios searched at the pause.
        std::vector<int> atPause;
        int leave;
        // The studio the field shows once left, and every search since the
        // typing began.
        int shown;
        std::vector<int> searches;
    };
    const RangeCase cases[] = {
        {"25 over studio 5, a pause, Tab", 5, "25", "", {}, WXK_TAB, 20, {20}},
        {"25 over studio 20, a pause, Return", 20, "25", "", {}, WXK_RETURN, 20, {}},
        {"0 over studio 20, a pause, Tab", 20, "0", "", {}, WXK_TAB, 1, {1}},
        {"0 over studio 20, a pause, 7, Tab", 20, "0", "7", {}, WXK_TAB, 7, {7}},
        {"07 over studio 20, a pause, Tab", 20, "07", "", {7}, WXK_TAB, 7, {7}},
    };
    for (const RangeCase& range : cases) {
        SCOPED_TRACE(range.what);
        ASSERT_NO_FATAL_FAILURE(ApplyStudio(range.from));
        // What the user typed, at each key: the selection typed over leaves
        // the field empty for a moment.
        const std::string typedAll = range.typed + range.then;
        std::vector<std::string> userTexts{""};
        for (size_t length = 1; length <= typedAll.size(); ++length)
            userTexts.push_back(typedAll.substr(0, length));
        const auto notTyped = [&](const std::vector<std::string>& texts) {
            std::vector<std::string> others;
            for (const std::string& text : texts) {
                if (std::find(userTexts.begin(), userTexts.end(), text) == userTexts.end())
                    others.push_back(text);
            }
            return others;
        };

        FieldTexts texts(spin);
        const size_t mark = LogMark();
        Press('A', wxMOD_CONTROL);
        for (const char key : range.typed)
            Press(key);
        const wxStopWatch typed;
        ASSERT_EQ(spin->GetTextValue().utf8_string(), range.typed);
        ASSERT_TRUE(WorkedPastThePause(typed));
        if (!range.atPause.empty()) {
            ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
            Settle();
        }
        EXPECT_EQ(SearchesSince(mark), range.atPause) << "at the pause";
        EXPECT_EQ(spin->GetTextValue().utf8_string(), range.typed) << "at the pause";

        for (const char key : range.then)
            Press(key);
        EXPECT_EQ(notTyped(texts.Take()), std::vector<std::string>()) << "the field showed texts the user never typed";
        Press(range.leave);
        if (range.searches.empty()) {
            // Time for a search to start, had the leaving asked for one.
            const size_t left = LogMark();
            ASSERT_TRUE(guitest::WaitFor([&] { return LogMark() >= left + 4; }, kPatienceMs))
                << "the program fell silent";
        } else {
            ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
        }
        Settle();
        EXPECT_EQ(spin->GetTextValue().utf8_string(), std::to_string(range.shown));
        EXPECT_EQ(spin->GetValue(), range.shown);
        EXPECT_EQ(SearchesSince(mark), range.searches);
        ASSERT_NO_FATAL_FAILURE(FocusStudioField());
    }
}

// A notch of the wheel over the studio field steps from the studio typed
// there, as the field's arrows and Up and Down do: a studio typed outside
// the range, which applied nothing at the pause, is brought into the range
// first; one typed inside it steps on from there, whether it applied at the
// pause or the notch comes before. The notch searches once, the studio the
// field then shows. Until the notch the field shows no text but those the
// user typed; after it, it draws none but those and the one stepped to.
TEST_F(ToolbarKeySearchTest, TheWheelStepsFromTheStudioTyped)
{
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused(EveryStudio()));
    wxSpinCtrl* spin = StudioSelect();
    Hand hand;
    ASSERT_TRUE(hand.IsThere()) << "no connection of its own to the display";
    const wxPoint text = TextAreaOnScreen(spin).value_or(wxDefaultPosition);
    ASSERT_NE(text, wxDefaultPosition) << "the studio field is not on the screen";
    hand.MoveTo(text);

    struct WheelCase {
        const char* what;
        // The studio in force before the typing.
        int from;
        // Typed over the whole field.
        std::string typed;
        // Whether the typing rests past the pause before the notch, and the
        // studios searched then.
        bool pause;
        std::vector<int> atPause;
        guitest::Wheel notch;
        // The studio the field shows after the notch, and every search since
        // the typing began.
        int shown;
        std::vector<int> searches;
    };
    using guitest::Wheel;
    const WheelCase cases[] = {
        {"25 over studio 5, a pause, a notch down", 5, "25", true, {}, Wheel::Down, 19, {19}},
        {"0 over studio 4, a pause, a notch up", 4, "0", true, {}, Wheel::Up, 2, {2}},
        {"07 over studio 20, a pause, a notch up", 20, "07", true, {7}, Wheel::Up, 8, {7, 8}},
        {"12 over studio 3, at once a notch up", 3, "12", false, {}, Wheel::Up, 13, {13}},
    };
    // A notch meant to come before the pause that a busy machine held back
    // past it is tried again, up to this many times.
    const int kNotchTries = 3;
    for (const WheelCase& wheel : cases) {
        SCOPED_TRACE(wheel.what);
        std::vector<std::string> userTexts{""};
        for (size_t length = 1; length <= wheel.typed.size(); ++length)
            userTexts.push_back(wheel.typed.substr(0, length));
        const auto notAmong = [](const std::vector<std::string>& texts, const std::vector<std::string>& allowed) {
            std::vector<std::string> others;
            for (const std::string& shown : texts) {
                if (std::find(allowed.begin(), allowed.end(), shown) == allowed.end())
                    others.push_back(shown);
            }
            return others;
        };

        size_t mark = 0;
        std::vector<std::string> typedTexts;
        std::vector<std::string> drawnTexts;
        for (int attempt = 1;; ++attempt) {
            ASSERT_NO_FATAL_FAILURE(ApplyStudio(wheel.from));
            FieldTexts texts(spin);
            mark = LogMark();
            const wxStopWatch typing;
            Press('A', wxMOD_CONTROL);
            for (const char key : wheel.typed)
                Press(key);
            ASSERT_EQ(spin->GetTextValue().utf8_string(), wheel.typed);
            if (wheel.pause) {
                ASSERT_TRUE(WorkedPastThePause(typing));
                if (!wheel.atPause.empty()) {
                    ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
                    Settle();
                }
                EXPECT_EQ(SearchesSince(mark), wheel.atPause) << "at the pause";
                EXPECT_EQ(spin->GetTextValue().utf8_string(), wheel.typed) << "at the pause";
            }
            typedTexts = texts.Take();
            FieldTexts drawn(spin, FieldTexts::Seen::Drawn);
            ASSERT_TRUE(guitest::TurnWheel(wheel.notch));
            const long notched = typing.Time();
            // The field handles the notch as it gets it: a field left as typed
            // never got it.
            ASSERT_NE(spin->GetTextValue().utf8_string(), wheel.typed)
                << "the notch did not reach the field: " << hand.Where();
            ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
            Settle();
            ASSERT_TRUE(guitest::WaitFor([&] { return drawn.Last() == spin->GetTextValue().utf8_string(); }))
                << "the field never drew \"" << spin->GetTextValue() << "\"";
            drawnTexts = drawn.Take();
            if (wheel.pause || notched < CSettingRequest::kTypingPause.count())
                break;
            ASSERT_LT(attempt, kNotchTries)
                << "the notch never came within the pause, last " << notched << " ms after the typing began";
        }
        EXPECT_EQ(spin->GetTextValue().utf8_string(), std::to_string(wheel.shown));
        EXPECT_EQ(spin->GetValue(), wheel.shown);
        EXPECT_EQ(SearchesSince(mark), wheel.searches);
        EXPECT_EQ(notAmong(typedTexts, userTexts), std::vector<std::string>())
            << "before the notch the field showed texts the user never typed: " << ::testing::PrintToString(typedTexts);
        userTexts.push_back(std::to_string(wheel.shown));
        EXPECT_EQ(notAmong(drawnTexts, userTexts), std::vector<std::string>())
            << "the field drew texts the user neither typed nor stepped to: " << ::testing::PrintToString(drawnTexts);
    }
}

// Up held on the studio field holds the search while another key comes and
// goes: Shift pressed and let go meanwhile applies nothing; the search, of
// the studio shown, comes once Up is let go.
TEST_F(ToolbarKeySearchTest, AnotherKeyLetGoWhileUpIsHeldAppliesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused(EveryStudio()));
    wxSpinCtrl* spin = StudioSelect();
    const size_t mark = LogMark();
    const int from = spin->GetValue();
    ASSERT_TRUE(guitest::HoldKey(Window(), WXK_UP));
    const bool stepped = guitest::WaitFor([&] { return spin->GetValue() > from; }, kPatienceMs);
    const bool shift = guitest::HoldKey(Window(), WXK_SHIFT) && guitest::LetGoKey(Window(), WXK_SHIFT);
    // The program at work since: its timer has ticked.
    const size_t shiftGone = LogMark();
    const bool working = guitest::WaitFor([&] { return LogMark() >= shiftGone + 4; }, kPatienceMs);
    const std::vector<int> searchesWhileHeld = SearchesSince(mark);
    ASSERT_TRUE(guitest::LetGoKey(Window(), WXK_UP));
    ASSERT_TRUE(stepped) << "Up never stepped the field";
    ASSERT_TRUE(shift) << "Shift was not struck";
    ASSERT_TRUE(working) << "the program fell silent";
    EXPECT_EQ(searchesWhileHeld, std::vector<int>()) << "searched while Up was still held";
    ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
    Settle();
    EXPECT_EQ(SearchesSince(mark), std::vector<int>{spin->GetValue()});
}
}  // namespace
