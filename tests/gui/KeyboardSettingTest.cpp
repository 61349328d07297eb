// Every setting the mouse changes, changed with keys pressed on the display
// of the running program, checked by what the bus's frame log shows: a held
// key on a light's spin button sends what a held mouse button sends; an aux
// bar's on/off box is a stop of its own that Space switches.
#include "KeyboardFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/xrc/xmlres.h>

#include "controls/MainLightBar.h"
#include "controls/SpinButton.h"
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
    // Lines in the bus's log so far: what comes after them is new.
    size_t LogMark() const
    {
        std::ifstream log(m_log);
        size_t lines = 0;
        std::string line;
        while (std::getline(log, line))
            ++lines;
        return lines;
    }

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
        EXPECT_TRUE(guitest::WaitFor([&] { return SentSince(mark, address).size() >= atLeast; }, 10000))
            << "nothing was sent";
        EXPECT_TRUE(guitest::WaitFor([&] { return SaidAllSince(mark, address); }, 30000)) << "the unit never said all";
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
            10000))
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
        {"Up key", [] { wxUIActionSimulator().KeyDown(WXK_UP); }, [] {}, [] { wxUIActionSimulator().KeyUp(WXK_UP); }},
        {"Up key repeated as let go and pressed", [] { wxUIActionSimulator().KeyDown(WXK_UP); },
         [] {
             wxUIActionSimulator keys;
             keys.KeyUp(WXK_UP);
             keys.KeyDown(WXK_UP);
         },
         [] { wxUIActionSimulator().KeyUp(WXK_UP); }},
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
                10000))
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
    for (int i = 0; i < 60 && wxWindow::FindFocus() != box; ++i)
        Press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), box) << "Tab never reached the box";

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

}  // namespace
