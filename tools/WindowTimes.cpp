// vesk-windowtimes: how soon the main window answers what a user does, with
// the units that are on the line:
//   - the first click on the studio field's "+" (a press of 150 ms), with
//     the focus where the program put it at start: on the unit tabs, or on
//     the demo button while no unit is there: the click a user meets
//     first, as the focus leaves the unit tabs, which the toolkit restyles
//     with what they show;
//   - a later click on "+" while the field has the focus;
//     each from the button's release to the new search's first frame on the
//     line, as the bus's frame log times it (before the release where the
//     search starts at the press);
//   - a close request, as a window manager's close box sends it, from the
//     request to the window leaving the screen.
//
// Runs the program in-process on studio 1 against the bus that
// VESKCOMM_PORTS names (vesk-simbus with --log LOG), with the configuration
// in HOME; UNITS is the number of units on the bus of each of studios 1, 2
// and 3, which the clicks step through and whose pages are awaited before
// each step. A helper process with a connection of its own to the display
// clicks and asks to close, keeping its own time whatever the program does
// meanwhile. Prints the three times in milliseconds; the program must end by
// itself after the close. A log whose frames go back in time gives no
// figures but a failure. Needs the resource file in the working directory
// and an X display without a window manager.
//
//   vesk-windowtimes LOG UNITS
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "app/StrahlkonStudioApp.h"
#include "tools/SpinPlus.h"
#include "units/UnitFamilies.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kPressMs = 150;
const int kPollMs = 5;
// How long the line must have carried nothing but status polls, empty
// answers and searches before a step: the pages have had what they asked
// their units for.
const int64_t kQuietMicroseconds = 2000000;
const int kStatus = 100;
const auto kPointedBeforeClick = std::chrono::seconds(1);
const auto kPatience = std::chrono::seconds(300);
const int kIdentify = 101;
// The first click on "+" and a later one.
const size_t kClicks = 2;

// What the helper is asked to do, and what it answers: a time in
// microseconds.
struct Request {
    enum Kind : int { Point, Click, Close } kind;
    int x;
    int y;
    unsigned long window;
};

int64_t Microseconds(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

// Microseconds since midnight, local time, as the bus's log writes its times.
int64_t TimeOfDayNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t fraction = Microseconds(now.time_since_epoch()) - static_cast<int64_t>(seconds) * 1000000;
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * int64_t{1000000} + fraction;
}

// The helper: a hand on the display's pointer and an eye on the window.
// A click answers with the time of day of its release, a close request with
// the time until the window left the screen.
[[noreturn]] void RunHelper(int in, int out)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        _exit(1);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Request request{};
    while (read(in, &request, sizeof request) == static_cast<ssize_t>(sizeof request)) {
        int64_t answer = -1;
        if (request.kind == Request::Point) {
            XTestFakeMotionEvent(display, -1, request.x, request.y, CurrentTime);
            XSync(display, False);
            answer = 0;
        } else if (request.kind == Request::Click) {
            XTestFakeMotionEvent(display, -1, request.x, request.y, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XSync(display, False);
            usleep(kPressMs * 1000);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XSync(display, False);
            answer = TimeOfDayNow();
        } else {
            const Window window = request.window;
            XSelectInput(display, window, StructureNotifyMask);
            XSync(display, False);
            XEvent message{};
            message.xclient.type = ClientMessage;
            message.xclient.window = window;
            message.xclient.message_type = protocols;
            message.xclient.format = 32;
            message.xclient.data.l[0] = static_cast<long>(deleteWindow);
            message.xclient.data.l[1] = CurrentTime;
            const auto asked = Clock::now();
            XSendEvent(display, window, False, NoEventMask, &message);
            XFlush(display);
            for (;;) {
                XEvent event;
                XNextEvent(display, &event);
                if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                    (event.type == DestroyNotify && event.xdestroywindow.window == window))
                    break;
            }
            answer = Microseconds(Clock::now() - asked);
        }
        if (write(out, &answer, sizeof answer) != static_cast<ssize_t>(sizeof answer))
            break;
    }
    XCloseDisplay(display);
    _exit(0);
}

// A line of the bus's log: "10:15:02.125 <- address 0 studio 2 command 101
// data 00" or "10:15:02.126 -> address 3 studio 1 record 100 data 80 00".
struct Frame {
    int64_t time;  // microseconds since midnight
    bool sent;
    int studio;
    int number;
};

// One line of the log as a frame; false for a line that is none.
bool ParseFrame(const std::string& line, Frame& frame)
{
    std::istringstream words(line);
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    char colon = 0;
    char colon2 = 0;
    std::string direction, addressWord, studioWord, kind;
    int address = 0;
    if (!(words >> hours >> colon >> minutes >> colon2 >> seconds >> direction >> addressWord >> address >>
          studioWord >> frame.studio >> kind >> frame.number))
        return false;
    frame.time = static_cast<int64_t>(((hours * 60 + minutes) * 60 + seconds) * 1e6 + 0.5);
    frame.sent = direction == "<-";
    return true;
}

// The bus's log, read as it grows: each look reads only the lines written
// since the last, so that watching the line takes the program under test,
// which shares the thread, next to no time.
class FrameLog {
public:
    explicit FrameLog(std::string path) : m_path(std::move(path)) {}

    // The frames written since the last look.
    std::vector<Frame> Update()
    {
        if (!m_file.is_open())
            m_file.open(m_path);
        m_file.clear();
        std::vector<Frame> frames;
        std::string line;
        while (std::getline(m_file, line)) {
            if (m_file.eof()) {
                // A line still being written: the rest comes later.
                m_partial += line;
                break;
            }
            line = m_partial + line;
            m_partial.clear();
            Frame frame{};
            if (ParseFrame(line, frame))
                frames.push_back(frame);
        }
        return frames;
    }

private:
    const std::string m_path;
    std::ifstream m_file;
    std::string m_partial;
};

// What the line has carried, from the frames of the log in their order.
class LineWatch {
public:
    // Takes in the next frames; false once a frame has come before one
    // taken earlier. The bus writes its frames in the order of their times,
    // so the log was then read twice, written anew or stamped by a clock
    // that went back (past midnight too): times across that step measure
    // nothing.
    bool Take(const std::vector<Frame>& frames)
    {
        for (const Frame& frame : frames) {
            m_inOrder = m_inOrder && frame.time >= m_lastFrame;
            if (!m_inOrder)
                break;
            m_lastFrame = frame.time;
            if (frame.sent && frame.number == kIdentify && m_firstSearch.count(frame.studio) == 0)
                m_firstSearch[frame.studio] = frame.time;
            const bool routine = frame.number == kStatus || (frame.sent && frame.number == kIdentify);
            if (!routine)
                m_lastNews = frame.time;
        }
        return m_inOrder;
    }

    // The time of the first request to identify the units of studio; -1
    // while there is none.
    int64_t FirstSearch(int studio) const
    {
        const auto found = m_firstSearch.find(studio);
        return found == m_firstSearch.end() ? -1 : found->second;
    }

    // Whether the line has carried nothing but status polls, empty answers
    // and searches for a while, or nothing at all.
    bool IsQuiet() const { return m_lastNews == 0 || TimeOfDayNow() - m_lastNews >= kQuietMicroseconds; }

private:
    std::map<int, int64_t> m_firstSearch;
    int64_t m_lastNews = 0;
    int64_t m_lastFrame = 0;
    bool m_inOrder = true;
};

class TimesApp : public CStrahlkonStudioApp {
public:
    // The clicks' times go to clicks, which outlives the application object.
    TimesApp(std::string log, size_t units, int toHelper, int fromHelper, std::vector<int64_t>& clicks)
        : CStrahlkonStudioApp(BuiltFamilies()),
          m_frames(std::move(log)),
          m_units(units),
          m_toHelper(toHelper),
          m_fromHelper(fromHelper),
          m_clickTimes(clicks),
          m_poll(this, wxWindow::NewControlId())
    {
    }

    bool OnInit() override
    {
        if (!CStrahlkonStudioApp::OnInit())
            return false;
        m_since = Clock::now();
        Bind(wxEVT_TIMER, &TimesApp::OnPoll, this, m_poll.GetId());
        m_poll.Start(kPollMs);
        return true;
    }

    int OnRun() override
    {
        CStrahlkonStudioApp::OnRun();
        return m_status;
    }

private:
    enum class Step { Pages, Pointed, Clicked, Closing };

    // The window's control of name, found once: a search through every
    // page at each look would take the program's time.
    template <class Control>
    Control* Find(wxWeakRef<Control>& found, const char* name)
    {
        wxWindow* frame = GetTopWindow();
        if (!found && frame)
            found = dynamic_cast<Control*>(frame->FindWindow(XRCID(name)));
        return found;
    }

    wxNotebook* Book() { return Find(m_book, "IDC_DEVICETAB"); }

    // Every unit of the studio searched has its page, and has told it what
    // it asked for.
    bool Settled()
    {
        wxNotebook* book = Book();
        if (!book || book->GetPageCount() != m_units)
            return false;
        if (!m_quietSince)
            m_quietSince = Clock::now();
        // A while for the pages to ask, then a line that has gone quiet.
        if (!LookAtLine())
            return false;
        return Clock::now() - *m_quietSince >= std::chrono::milliseconds(kQuietMicroseconds / 1000) && m_line.IsQuiet();
    }

    void Fail(const char* what)
    {
        std::fprintf(stderr, "vesk-windowtimes: %s\n", what);
        m_status = 1;
        m_poll.Stop();
        if (wxWindow* frame = GetTopWindow())
            frame->Destroy();
    }

    // Takes in the bus's log as it has grown; a log out of order fails the
    // run rather than give a figure.
    bool LookAtLine()
    {
        if (m_line.Take(m_frames.Update()))
            return true;
        Fail("the bus's log goes back in time: it was read twice, written anew or the clock went back");
        return false;
    }

    // The helper's answer, once it has come.
    bool Answered(int64_t& answer)
    {
        pollfd ready{m_fromHelper, POLLIN, 0};
        return poll(&ready, 1, 0) == 1 &&
               read(m_fromHelper, &answer, sizeof answer) == static_cast<ssize_t>(sizeof answer);
    }

    void Ask(const Request& request)
    {
        if (write(m_toHelper, &request, sizeof request) != static_cast<ssize_t>(sizeof request))
            Fail("the helper is gone");
    }

    void OnPoll(wxTimerEvent&)
    {
        if (Clock::now() - m_since > kPatience) {
            Fail("the program never got there");
            return;
        }
        wxWindow* frame = GetTopWindow();
        wxSpinCtrl* spin = Find(m_spin, "IDC_STUDIOSELECT");
        switch (m_step) {
        case Step::Pages: {
            if (!Settled())
                return;
            if (m_clickTimes.size() == kClicks) {
                Ask({Request::Close, 0, 0, GDK_WINDOW_XID(gtk_widget_get_window(frame->GetHandle()))});
                m_poll.Stop();
                m_step = Step::Closing;
                return;
            }
            const std::optional<wxPoint> plus = spin ? PlusOnScreen(spin) : std::nullopt;
            if (!plus) {
                Fail("no studio field with a \"+\"");
                return;
            }
            // The pointer comes to the window well before the click, as a
            // hand's does: the toolkit restyles the window when it gets the
            // focus, which no figure counts.
            m_plus = *plus;
            // A later click finds the focus in the field, as the click
            // before left it; the first finds it where the program put it.
            if (!m_clickTimes.empty())
                spin->SetFocus();
            Ask({Request::Point, m_plus.x, m_plus.y, 0});
            m_pointed = false;
            m_focusedSince.reset();
            m_step = Step::Pointed;
            m_since = Clock::now();
            return;
        }
        case Step::Pointed: {
            int64_t pointed = -1;
            if (!m_pointed && !Answered(pointed))
                return;
            m_pointed = true;
            if (!gtk_window_has_toplevel_focus(GTK_WINDOW(frame->GetHandle())))
                return;
            if (!m_focusedSince)
                m_focusedSince = Clock::now();
            if (Clock::now() - *m_focusedSince < kPointedBeforeClick)
                return;
            // Else the first figure would be a later click's.
            const wxWindow* focus = wxWindow::FindFocus();
            if (m_clickTimes.empty() && (m_units > 0 ? focus != Book() : focus == spin)) {
                Fail(m_units > 0 ? "the unit tabs do not have the focus before the first click"
                                 : "the studio field has the focus before the first click");
                return;
            }
            Ask({Request::Click, m_plus.x, m_plus.y, 0});
            m_release = -1;
            m_step = Step::Clicked;
            m_since = Clock::now();
            return;
        }
        case Step::Clicked: {
            if (m_release < 0 && !Answered(m_release))
                return;
            // Each click steps from studio 1 on to the next.
            if (!LookAtLine())
                return;
            const int64_t first = m_line.FirstSearch(static_cast<int>(m_clickTimes.size()) + 2);
            if (first < 0)
                return;
            // Before the release where the search starts at the press.
            m_clickTimes.push_back(first - m_release);
            m_quietSince.reset();
            m_step = Step::Pages;
            m_since = Clock::now();
            return;
        }
        case Step::Closing:
            return;
        }
    }

    FrameLog m_frames;
    LineWatch m_line;
    wxWeakRef<wxNotebook> m_book;
    wxWeakRef<wxSpinCtrl> m_spin;
    const size_t m_units;
    const int m_toHelper;
    const int m_fromHelper;
    std::vector<int64_t>& m_clickTimes;
    wxTimer m_poll;
    Step m_step = Step::Pages;
    Clock::time_point m_since;
    std::optional<Clock::time_point> m_quietSince;
    wxPoint m_plus;
    bool m_pointed = false;
    std::optional<Clock::time_point> m_focusedSince;
    int64_t m_release = -1;
    int m_status = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vesk-windowtimes LOG UNITS\n");
        return 2;
    }
    int toHelper[2];
    int fromHelper[2];
    if (pipe(toHelper) != 0 || pipe(fromHelper) != 0)
        return 1;
    // Before the toolkit starts a thread of its own.
    const pid_t helper = fork();
    if (helper < 0)
        return 1;
    if (helper == 0) {
        close(toHelper[1]);
        close(fromHelper[0]);
        RunHelper(toHelper[0], fromHelper[1]);
    }
    close(toHelper[0]);
    close(fromHelper[1]);

    std::vector<int64_t> clicks;
    wxApp::SetInstance(
        new TimesApp(argv[1], static_cast<size_t>(std::atoi(argv[2])), toHelper[1], fromHelper[0], clicks));
    int arguments = 1;
    const int status = wxEntry(arguments, argv);

    // The close's answer comes once the window has left the screen, which
    // may be after the program has ended.
    int64_t close = -1;
    pollfd ready{fromHelper[0], POLLIN, 0};
    if (status == 0 && poll(&ready, 1, 10000) == 1 &&
        read(fromHelper[0], &close, sizeof close) != static_cast<ssize_t>(sizeof close))
        close = -1;
    ::close(toHelper[1]);
    ::close(fromHelper[0]);
    waitpid(helper, nullptr, 0);
    if (status != 0 || clicks.size() != kClicks || close < 0)
        return 1;
    std::printf("first click to first frame %.1f ms\nclick to first frame %.1f ms\nclose to off screen %.1f ms\n",
                clicks[0] / 1000.0, clicks[1] / 1000.0, close / 1000.0);
    return 0;
}
