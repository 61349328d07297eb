// Every setting the mouse changes, changed with keys pressed on the display
// of the running program, checked by what the bus's frame log shows: a held
// key on a light's spin button sends what a held mouse button sends, and
// steps no further once let go, also while the program is busy; an aux
// bar's on/off box is a stop of its own that Space switches; on each
// family's aux page the column of value fields is one stop whose keys pick
// the fields as clicks do, and the editors beside it step as the mouse
// steps them.
#include "KeyboardFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <glib.h>

#include <wx/checkbox.h>
#include <wx/eventfilter.h>
#include <wx/notebook.h>
#include <wx/scrolbar.h>
#include <wx/spinbutt.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "controls/MainLightBar.h"
#include "controls/SpinButton.h"
#include "pages/aux/AuxPageBase.h"
#include "pages/CommandCodes.h"

using namespace programtest;

namespace {

// What the library sends by itself: status polls and the search.
const int kCommandPoll = 100;
const int kCommandIdentify = 101;
const int kRecordStatus = 100;

// A command frame as the bus's log shows it.
struct Sent {
    int command;
    std::vector<int> data;
};

void PrintTo(const Sent& frame, std::ostream* out)
{
    *out << "command " << frame.command << " data";
    for (int byte : frame.data)
        *out << ' ' << byte;
}

class KeyboardSettingTest : public KeyboardTest {
protected:
    // The frames to and from the unit at address after the log's first
    // mark lines, in their order: for each, whether the program sent it, and
    // the command or record with its data.
    struct Frame {
        bool sent;
        Sent content;
    };
    std::vector<Frame> FramesSince(size_t mark, int address) const
    {
        std::ifstream log(m_log);
        std::vector<Frame> frames;
        std::string line;
        for (size_t number = 0; std::getline(log, line); ++number) {
            // "<time> <- address 3 studio 1 command 1 data 3C 00 07, changes ..."
            // or "<time> -> address 3 studio 1 record 100 data 80 00".
            std::istringstream words(line);
            std::string time, direction, addressWord, studioWord, kind, dataWord;
            int unit = 0;
            int studio = 0;
            Frame frame{};
            if (number < mark ||
                !(words >> time >> direction >> addressWord >> unit >> studioWord >> studio >> kind >>
                  frame.content.command) ||
                unit != address)
                continue;
            frame.sent = direction == "<-";
            if (words >> dataWord && dataWord == "data") {
                std::string byte;
                while (words >> byte) {
                    frame.content.data.push_back(std::stoi(byte.substr(0, 2), nullptr, 16));
                    if (byte.back() == ',')
                        break;
                }
            }
            frames.push_back(frame);
        }
        return frames;
    }

    // The commands that the program sent to the unit at address after the
    // log's first mark lines; the library's own polls and search left out
    // unless withPolls.
    std::vector<Sent> SentSince(size_t mark, int address, bool withPolls = false) const
    {
        std::vector<Sent> sent;
        for (const Frame& frame : FramesSince(mark, address)) {
            const int command = frame.content.command;
            if (frame.sent && (withPolls || (command != kCommandPoll && command != kCommandIdentify)))
                sent.push_back(frame.content);
        }
        return sent;
    }

    // Whether, since the log's first mark lines, the unit at address has
    // answered the last command the program sent it and then three status
    // polls with nothing more to tell; the program asks the next poll only
    // once it has handled the answer before.
    bool SaidAllSince(size_t mark, int address) const
    {
        int quiet = 0;
        for (const Frame& frame : FramesSince(mark, address)) {
            const int number = frame.content.command;
            if (frame.sent && number != kCommandPoll && number != kCommandIdentify)
                quiet = 0;
            else if (!frame.sent)
                quiet = number == kRecordStatus ? quiet + 1 : 0;
        }
        return quiet >= 3;
    }

    // Does act, then waits until the unit has answered what it was sent and
    // has nothing more to tell; what the program sent it meanwhile.
    std::vector<Sent> SentBy(int address, const std::function<void()>& act, size_t atLeast = 1)
    {
        const size_t mark = LogMark();
        act();
        EXPECT_TRUE(guitest::WaitFor([&] { return SentSince(mark, address).size() >= atLeast; }, kPatienceMs))
            << "nothing was sent";
        EXPECT_TRUE(guitest::WaitFor([&] { return SaidAllSince(mark, address); }, kPatienceMs))
            << "the unit never said all";
        return SentSince(mark, address);
    }

    // Does act, then waits for the unit's next status poll, which the
    // library sends only once the commands before it have gone out; whether
    // act sent the unit nothing.
    bool NothingSentBy(int address, const std::function<void()>& act)
    {
        const size_t mark = LogMark();
        act();
        const size_t acted = LogMark();
        EXPECT_TRUE(guitest::WaitFor(
            [&] {
                const std::vector<Sent> sent = SentSince(acted, address, true);
                return std::any_of(sent.begin(), sent.end(),
                                   [](const Sent& frame) { return frame.command == kCommandPoll; });
            },
            kPatienceMs))
            << "the unit is polled no more";
        return SentSince(mark, address).empty();
    }

    static wxPoint CentreOf(wxWindow* window)
    {
        const wxRect rect = window->GetScreenRect();
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }

    void Click(int x, int y) { Click(wxPoint(x, y)); }
    void Click(const wxPoint& point)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(point);
        mouse.MouseClick();
        guitest::Yield();
    }
};

// A light's spin held until the bar shows the unit's answer to the first
// whole step: the key's own repeat, much faster than the arrow's, must not
// step again, so one command goes out, as under the mouse.
class HeldKeyTest : public KeyboardSettingTest {};

TEST_F(HeldKeyTest, HeldKeyOnALightSpinSendsWhatAHeldMouseButtonSends)
{
    StartWith("3:1:20:1", 3);
    CFamilyDevicePage* page = UnitPage(0);
    ASSERT_NE(page, nullptr);
    auto* spin = dynamic_cast<CSpinButton*>(page->FindWindow(XRCID("IDC_SPIN_MAIN")));
    ASSERT_NE(spin, nullptr);
    CMainLightBar* bar = page->LightBars().Main();
    const wxPoint upperArrow = spin->GetScreenRect().GetPosition() + wxPoint(spin->GetSize().x / 2, 4);

    // Keyboards repeat a held key by pressing it again, or by letting it go
    // and pressing it again at once.
    struct Holder {
        const char* name;
        std::function<void()> down;
        std::function<void()> repeat;
        std::function<void()> up;
    };
    const Holder holders[] = {
        {"Up key", [&] { EXPECT_TRUE(guitest::HoldKey(Window(), WXK_UP)); }, [] {},
         [&] { EXPECT_TRUE(guitest::LetGoKey(Window(), WXK_UP)); }},
        {"Up key repeated as let go and pressed", [&] { EXPECT_TRUE(guitest::HoldKey(Window(), WXK_UP)); },
         [&] { EXPECT_TRUE(guitest::RepeatKey(Window(), WXK_UP)); },
         [&] { EXPECT_TRUE(guitest::LetGoKey(Window(), WXK_UP)); }},
        {"mouse",
         [&] {
             wxUIActionSimulator mouse;
             mouse.MouseMove(upperArrow);
             mouse.MouseDown();
         },
         [] {}, [] { wxUIActionSimulator().MouseUp(); }},
    };
    FocusOn(spin);
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.name);
        const int start = bar->GetValue();
        ASSERT_LE(start, 90);
        const std::vector<Sent> sent = SentBy(3, [&] {
            holder.down();
            EXPECT_TRUE(guitest::WaitFor(
                [&] {
                    holder.repeat();
                    return bar->GetValue() == start + 10;
                },
                kPatienceMs))
                << "the light stands at " << bar->GetValue();
            holder.up();
            EXPECT_TRUE(guitest::WaitFor([&] { return !spin->IsRepeating(); }));
        });
        ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(sent);
        EXPECT_EQ(sent[0].command, CommandCode::kLight);
        ASSERT_FALSE(sent[0].data.empty());
        EXPECT_EQ(sent[0].data[0], start + 10);
        EXPECT_EQ(bar->GetValue(), start + 10);
    }
}

// The steps of one spin button, and a busy spell of the program right after
// the key that holds it is let go: once the release has been handled, the
// main loop is kept busy before it handles anything else, as a program busy
// with a page or a record is when the release arrives. Timers due meanwhile
// come first after it, before the work that the release left queued.
class BusyAtRelease : public wxEventFilter {
public:
    BusyAtRelease(wxWindow* spin, int key) : m_spin(spin), m_key(key) { wxEvtHandler::AddFilter(this); }
    BusyAtRelease(const BusyAtRelease&) = delete;
    BusyAtRelease& operator=(const BusyAtRelease&) = delete;
    ~BusyAtRelease() override
    {
        wxEvtHandler::RemoveFilter(this);
        if (m_spell)
            g_source_remove(m_spell);
    }

    // What the bar shows, read at the release.
    void ReadAtRelease(std::function<int()> shown) { m_shown = std::move(shown); }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if ((type == wxEVT_SPIN_UP || type == wxEVT_SPIN_DOWN) && event.GetEventObject() == m_spin) {
            m_steps.push_back(m_clock.Time());
        } else if (type == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == m_key && !Released()) {
            m_stepsAtRelease = m_steps.size();
            m_shownAtRelease = m_shown ? m_shown() : 0;
            m_spell = g_idle_add_full(G_PRIORITY_HIGH, &BusyAtRelease::Spell, this, nullptr);
        }
        return Event_Skip;
    }

    size_t Steps() const { return m_steps.size(); }
    bool Released() const { return m_stepsAtRelease != kNotYet; }
    bool SpellOver() const { return m_spellMs > 0 && !m_spell; }
    size_t StepsAfterRelease() const { return Released() ? m_steps.size() - m_stepsAtRelease : 0; }
    int ShownAtRelease() const { return m_shownAtRelease; }
    long SpellMs() const { return m_spellMs; }

private:
    static constexpr size_t kNotYet = static_cast<size_t>(-1);

    // Busy for three of the repeat periods that the arrow has kept so far
    // (the time between its last two steps), however slow the machine.
    static gboolean Spell(gpointer self)
    {
        auto* busy = static_cast<BusyAtRelease*>(self);
        const size_t count = busy->m_steps.size();
        const long period = count >= 2 ? busy->m_steps[count - 1] - busy->m_steps[count - 2] : 0;
        busy->m_spellMs = 3 * std::max(period, 1L);
        wxMilliSleep(static_cast<unsigned long>(busy->m_spellMs));
        busy->m_spell = 0;
        return G_SOURCE_REMOVE;
    }

    wxWindow* m_spin;
    int m_key;
    std::function<int()> m_shown;
    wxStopWatch m_clock;
    std::vector<long> m_steps;
    size_t m_stepsAtRelease = kNotYet;
    int m_shownAtRelease = 0;
    guint m_spell = 0;
    long m_spellMs = 0;
};

// Up held on a light's spin until its timer repeats and the bar shows the
// unit's answer to the first whole step, then let go while the program is
// busy for more than two repeat periods: the timer, due meanwhile, steps no
// further though the spin button has not yet told the release from the
// keyboard's repeat, and the one command sent stands at the value the bar
// showed at the release.
TEST_F(HeldKeyTest, AKeyLetGoWhileTheProgramIsBusyStepsNoFurther)
{
    StartWith("3:1:20:1", 3);
    CFamilyDevicePage* page = UnitPage(0);
    ASSERT_NE(page, nullptr);
    auto* spin = dynamic_cast<CSpinButton*>(page->FindWindow(XRCID("IDC_SPIN_MAIN")));
    ASSERT_NE(spin, nullptr);
    CMainLightBar* bar = page->LightBars().Main();
    const int start = bar->GetValue();
    ASSERT_LE(start, 90);
    FocusOn(spin);

    BusyAtRelease busy(spin, WXK_UP);
    busy.ReadAtRelease([bar] { return bar->GetValue(); });
    const std::vector<Sent> sent = SentBy(3, [&] {
        EXPECT_TRUE(guitest::HoldKey(Window(), WXK_UP));
        // The press's step, the first repeat's and one more of the timer.
        EXPECT_TRUE(guitest::WaitFor([&] { return busy.Steps() >= 3 && bar->GetValue() == start + 10; }, kPatienceMs))
            << busy.Steps() << " steps, the light stands at " << bar->GetValue();
        EXPECT_TRUE(guitest::LetGoKey(Window(), WXK_UP));
        EXPECT_TRUE(guitest::WaitFor([&] { return busy.SpellOver() && !spin->IsRepeating(); }, kPatienceMs))
            << "the press never ended";
    });
    EXPECT_EQ(busy.StepsAfterRelease(), 0u)
        << "the arrow stepped after the release, which came during a busy spell of " << busy.SpellMs() << " ms";
    EXPECT_EQ(busy.ShownAtRelease(), start + 10);
    ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(sent);
    EXPECT_EQ(sent[0].command, CommandCode::kLight);
    ASSERT_FALSE(sent[0].data.empty());
    EXPECT_EQ(sent[0].data[0], busy.ShownAtRelease());
    EXPECT_EQ(bar->GetValue(), busy.ShownAtRelease());
}

class OutletBoxKeyTest : public KeyboardSettingTest {};

// The box of an outlet that is off is reached with Tab; Space switches the
// outlet on with the command a click on the box sends.
TEST_F(OutletBoxKeyTest, TabReachesTheBoxOfAnOutletThatIsOffAndSpaceSwitchesItOn)
{
    StartWith("5:1:16:65", 5);
    CFamilyDevicePage* page = UnitPage(0);
    ASSERT_NE(page, nullptr);
    auto* box = wxDynamicCast(page->FindWindow(XRCID("IDC_AUX_CHECK3")), wxCheckBox);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(page->LightBars().IsAuxOn(3)) << "the unit's third outlet is on already";
    ASSERT_TRUE(box->IsShownOnScreen() && box->IsEnabled());

    FocusOn(Notebook());
    Settle();
    // GTK draws the mark round the box, a little outside its place.
    const Snapshot unfocused(box->GetScreenRect().Inflate(4));
    for (int i = 0; i < 60 && wxWindow::FindFocus() != box; ++i)
        Press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), box) << "Tab never reached the box";
    EXPECT_TRUE(guitest::WaitFor([&] { return ShowsPlainMark(unfocused, box->GetSize()); }))
        << "the box shows its focus faintly, if at all: " << Snapshot(unfocused.Rect()).Differences(unfocused, 96)
        << " of " << unfocused.Rect().width << "x" << unfocused.Rect().height << " changed plainly, "
        << Snapshot(unfocused.Rect()).Differences(unfocused, 1) << " at all";

    const std::vector<Sent> byKey = SentBy(5, [&] { Press(WXK_SPACE); });
    EXPECT_TRUE(guitest::WaitFor([&] { return page->LightBars().IsAuxOn(3); }));
    const wxPoint boxCentre = CentreOf(box);
    SentBy(5, [&] { Click(boxCentre); });
    ASSERT_TRUE(guitest::WaitFor([&] { return !page->LightBars().IsAuxOn(3); }));
    const std::vector<Sent> byClick = SentBy(5, [&] { Click(boxCentre); });
    ASSERT_EQ(byKey.size(), 1u);
    ASSERT_EQ(byClick.size(), 1u);
    EXPECT_EQ(byKey[0].command, CommandCode::kLight);
    EXPECT_EQ(byKey[0].data, byClick[0].data);
}

class AuxPageKeysTest : public KeyboardSettingTest, public ::testing::WithParamInterface<FamilyUnit> {
protected:
    void SetUp() override
    {
        KeyboardSettingTest::SetUp();
        StartWith(GetParam().unit, GetParam().address);
        CFamilyDevicePage* page = UnitPage(0);
        ASSERT_NE(page, nullptr);
        aux = page->SettingBooks().GetAuxPage();
        ASSERT_NE(aux, nullptr);
        book = dynamic_cast<wxNotebook*>(aux->GetParent());
        ASSERT_NE(book, nullptr);
        // In view as its tab's click would bring it, without that click's
        // command.
        book->ChangeSelection(book->FindPage(aux));
        Settle();
    }

    int Address() const { return GetParam().address; }

    wxWindow* Named(const char* name) const { return aux->FindWindow(XRCID(name)); }

    // The page's value fields.
    std::vector<wxWindow*> Fields() const
    {
        std::vector<wxWindow*> fields;
        for (const char* name : {"IDC_AU_SEQUENCE", "IDC_AU_T01", "IDC_AU_COLOR", "IDC_AU_INTERVAL", "IDC_AU_DELAY",
                                 "IDC_AU_PRESET", "IDC_AU_ALTERNATE", "IDC_AU_NO_ALTERNATE"}) {
            if (wxWindow* field = Named(name))
                fields.push_back(field);
        }
        return fields;
    }

    bool IsField(wxWindow* window) const
    {
        const std::vector<wxWindow*> fields = Fields();
        return std::find(fields.begin(), fields.end(), window) != fields.end();
    }

    // The value fields the user can pick, top to bottom.
    std::vector<wxWindow*> Column() const
    {
        std::vector<wxWindow*> fields;
        for (wxWindow* field : Fields()) {
            if (field->IsShownOnScreen() && field->IsEnabled())
                fields.push_back(field);
        }
        std::stable_sort(fields.begin(), fields.end(),
                         [](wxWindow* a, wxWindow* b) { return a->GetPosition().y < b->GetPosition().y; });
        return fields;
    }

    // The field the page shows picked.
    wxWindow* Highlighted() const
    {
        for (wxWindow* field : Fields()) {
            if (field->GetBackgroundColour() == wxColour(0, 0, 255))
                return field;
        }
        return nullptr;
    }

    // What one act sends, exactly one command, which the page then shows.
    int ValueSentBy(int command, const std::function<void()>& act, const std::function<int()>& shown)
    {
        const std::vector<Sent> sent = SentBy(Address(), act);
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty())
            return -1;
        EXPECT_EQ(sent[0].command, command);
        int value = 0;
        for (int byte : sent[0].data)
            value = value * 256 + byte;
        EXPECT_EQ(value, shown());
        return value;
    }

    // A key that moves the highlight to field with the focus, sending one
    // selection; its data.
    std::vector<int> MoveBy(int key, wxWindow* field)
    {
        const std::vector<Sent> sent = SentBy(Address(), [&] { Press(key); });
        EXPECT_EQ(Highlighted(), field);
        EXPECT_EQ(wxWindow::FindFocus(), field);
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty())
            return {};
        EXPECT_EQ(sent[0].command, CommandCode::kSelections);
        return sent[0].data;
    }

    // A key that picks nothing: at the column's end, or with the field
    // already picked.
    void StayBy(int key)
    {
        wxWindow* before = Highlighted();
        EXPECT_TRUE(NothingSentBy(Address(), [&] { Press(key); }));
        EXPECT_EQ(Highlighted(), before);
    }

    // Moves the highlight to field with Down or Up, from the column.
    void PickByKeys(wxWindow* field)
    {
        const std::vector<wxWindow*> column = Column();
        const auto target = std::find(column.begin(), column.end(), field);
        ASSERT_NE(target, column.end());
        for (int i = 0; i < int(column.size()) && Highlighted() != field; ++i) {
            const auto at = std::find(column.begin(), column.end(), Highlighted());
            ASSERT_NE(at, column.end());
            MoveBy(at < target ? WXK_DOWN : WXK_UP, at < target ? *(at + 1) : *(at - 1));
        }
        ASSERT_EQ(Highlighted(), field);
    }

    // The column: Tab stops at the highlighted field alone and picks
    // nothing; Down, Up, Home and End pick the shown, enabled fields in
    // their order on the screen, each sending what a click on it sends.
    void WalkTheColumn()
    {
        const std::vector<wxWindow*> column = Column();
        ASSERT_FALSE(column.empty());
        wxWindow* first = Highlighted();
        ASSERT_EQ(first, column.front()) << "the page starts with another field picked";

        FocusOn(book);
        Settle();
        const Snapshot unfocused(first->GetScreenRect());
        EXPECT_TRUE(NothingSentBy(Address(), [&] {
            Press(WXK_TAB);
            ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == first; })) << "Tab passed it by";
            EXPECT_TRUE(guitest::WaitFor([&] { return ShowsPlainMark(unfocused, first->GetSize()); }))
                << "the field shows its focus faintly, if at all";
            Press(WXK_TAB);
            ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() != first; }));
            EXPECT_FALSE(IsField(wxWindow::FindFocus())) << "a second field is a stop";
            Press(WXK_TAB, wxMOD_SHIFT);
            ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == first; }));
        })) << "moving the focus sent the unit something";
        EXPECT_EQ(Highlighted(), first);

        std::vector<std::vector<int>> byKey(column.size());
        StayBy(WXK_UP);
        for (size_t i = 1; i < column.size(); ++i) {
            SCOPED_TRACE("down to field " + std::to_string(i));
            byKey[i] = MoveBy(WXK_DOWN, column[i]);
        }
        StayBy(WXK_DOWN);
        StayBy(WXK_END);
        if (column.size() > 1) {
            MoveBy(WXK_UP, column[column.size() - 2]);
            MoveBy(WXK_END, column.back());
            byKey[0] = MoveBy(WXK_HOME, column.front());
        }
        StayBy(WXK_HOME);

        for (size_t i = column.size(); i-- > 0;) {
            if (column.size() == 1)
                break;
            SCOPED_TRACE("click on field " + std::to_string(i));
            const std::vector<Sent> sent = SentBy(Address(), [&] { Click(CentreOf(column[i])); });
            ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(sent);
            EXPECT_EQ(sent[0].data, byKey[i]);
        }
        EXPECT_EQ(Highlighted(), first);
    }

    // The spin button, the stop after the column: Up, Down, + and - step
    // the sequence as its arrows do under the mouse, shown, and sent once
    // when the key comes up.
    void StepTheSequence()
    {
        auto* spin = dynamic_cast<CSpinButton*>(Named("IDC_AU_SPIN"));
        ASSERT_NE(spin, nullptr);
        ASSERT_TRUE(spin->IsShownOnScreen());
        const wxRect rect = spin->GetScreenRect();
        const wxPoint upperArrow = rect.GetPosition() + wxPoint(rect.width / 2, 4);
        const wxPoint lowerArrow = rect.GetBottomLeft() + wxPoint(rect.width / 2, -4);
        FocusOn(Highlighted());
        Press(WXK_TAB);
        ASSERT_EQ(wxWindow::FindFocus(), spin);

        const auto sequence = [&] { return int(aux->GetSequence()); };
        const int start = sequence();
        const int up = ValueSentBy(
            CommandCode::kSequence, [&] { Press(WXK_UP); }, sequence);
        EXPECT_GT(up, start);
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kSequence, [&] { Press(WXK_DOWN); }, sequence),
                  start);
        // Shift and = type the plus.
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kSequence, [&] { Press('=', wxMOD_SHIFT); }, sequence),
                  up);
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kSequence, [&] { Press('-'); }, sequence),
                  start);
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kSequence, [&] { Click(upperArrow); }, sequence),
                  up);
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kSequence, [&] { Click(lowerArrow); }, sequence),
                  start);
    }

    // A field whose every step the unit makes: one key, one step command.
    void StepTheFlashDuration()
    {
        wxWindow* field = Named("IDC_AU_T01");
        if (!field)
            return;
        FocusOn(Highlighted());
        PickByKeys(field);
        Press(WXK_TAB);
        ASSERT_EQ(wxWindow::FindFocus(), Named("IDC_AU_SPIN"));
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kStepT01, [&] { Press(WXK_UP); }, [] { return 1; }),
                  1);
    }

    // The inverted scroll bar edits the delay: Up and + lengthen it by a
    // line, Page Up by a page, Down, - and Page Down shorten it, each sent
    // once; the Zarit's second arrows beside it step it by a line, and by a
    // page with Page Up and Page Down.
    void StepTheDelay()
    {
        wxWindow* field = Named("IDC_AU_DELAY");
        if (!field || !field->IsShown())
            return;
        FocusOn(Highlighted());
        PickByKeys(field);
        auto* bar = wxDynamicCast(Named("IDC_AU_SCROLL"), wxScrollBar);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(guitest::WaitFor([&] { return bar->IsShownOnScreen(); }));
        Press(WXK_TAB);
        ASSERT_EQ(wxWindow::FindFocus(), bar);

        const auto delay = [&] { return int(aux->GetDelay()); };
        const int start = delay();
        const struct {
            int key;
            int modifiers;
            int step;
        } steps[] = {
            {WXK_UP, wxMOD_NONE, 1}, {WXK_PAGEUP, wxMOD_NONE, 10}, {'=', wxMOD_SHIFT, 1},
            {'-', wxMOD_NONE, -1},   {WXK_DOWN, wxMOD_NONE, -1},   {WXK_PAGEDOWN, wxMOD_NONE, -10},
        };
        int expected = start;
        for (const auto& step : steps) {
            SCOPED_TRACE("key " + std::to_string(step.key));
            expected += step.step;
            EXPECT_EQ(ValueSentBy(
                          CommandCode::kDelay, [&] { Press(step.key, step.modifiers); }, delay),
                      expected);
        }
        EXPECT_TRUE(NothingSentBy(Address(), [&] { Press(WXK_HOME); }));

        wxWindow* arrows = Named("IDC_AU_SPINSCROLL");
        if (!arrows)
            return;
        Press(WXK_TAB);
        ASSERT_EQ(wxWindow::FindFocus(), arrows);
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kDelay, [&] { Press(WXK_UP); }, delay),
                  start + 1);
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kDelay, [&] { Press('-'); }, delay),
                  start);
        // Pages step as in the scroll bar's trough, whose arrows these are.
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kDelay, [&] { Press(WXK_PAGEUP); }, delay),
                  start + 10);
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kDelay, [&] { Press(WXK_PAGEDOWN); }, delay),
                  start);
        EXPECT_TRUE(NothingSentBy(Address(), [&] { Press(WXK_HOME); }));
        // Its plus is its right half.
        const wxRect rect = arrows->GetScreenRect();
        EXPECT_EQ(
            ValueSentBy(
                CommandCode::kDelay, [&] { Click(rect.GetRight() - rect.width / 4, rect.y + rect.height / 2); }, delay),
            start + 1);
    }

    // A preset sequence, stepped on with the keys, locks all fields but the
    // delay and the preset: the keys pass the locked ones by.
    void WalkPastLockedFields()
    {
        wxWindow* preset = Named("IDC_AU_PRESET");
        wxWindow* delay = Named("IDC_AU_DELAY");
        if (!preset)
            return;
        FocusOn(Highlighted());
        PickByKeys(preset);
        Press(WXK_TAB);
        ASSERT_EQ(wxWindow::FindFocus(), Named("IDC_AU_SPIN"));
        EXPECT_EQ(ValueSentBy(
                      CommandCode::kPreset, [&] { Press(WXK_UP); }, [&] { return int(aux->GetPreset()); }),
                  1);
        ASSERT_EQ(Column(), (std::vector<wxWindow*>{delay, preset}));
        Press(WXK_TAB, wxMOD_SHIFT);
        ASSERT_EQ(wxWindow::FindFocus(), preset);
        StayBy(WXK_DOWN);
        StayBy(WXK_END);
        MoveBy(WXK_HOME, delay);
        StayBy(WXK_UP);
        MoveBy(WXK_DOWN, preset);
    }

    CAuxPageBase* aux = nullptr;
    wxNotebook* book = nullptr;
};

TEST_P(AuxPageKeysTest, EveryFieldAndEditorAnswersTheKeysAsTheMouseDoes)
{
    {
        SCOPED_TRACE("the column of fields");
        WalkTheColumn();
    }
    {
        SCOPED_TRACE("the spin button on the sequence");
        StepTheSequence();
    }
    {
        SCOPED_TRACE("the spin button on the flash duration");
        StepTheFlashDuration();
    }
    {
        SCOPED_TRACE("the scroll bar on the delay");
        StepTheDelay();
    }
    {
        SCOPED_TRACE("the fields a preset sequence locks");
        WalkPastLockedFields();
    }
}

INSTANTIATE_TEST_SUITE_P(Families, AuxPageKeysTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
