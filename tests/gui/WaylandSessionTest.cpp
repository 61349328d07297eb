// The program in the session a desktop starts by default: a Wayland
// compositor, with an X server beside it (tests/with-compositor.sh nests
// one in the test's X display). Started as the desktop menu starts it, with
// both offered and no backend named, the program runs on X, where its
// window comes back at the place stored; with the user's GDK_BACKEND=wayland
// it runs on the compositor all the same, and with no X server too. There,
// in-process (GDK_BACKEND=wayland), where no display tells which keys are
// down: Up held on the studio field past several repeats searches once, the
// studio shown at the release, also where another window takes the
// keyboard before the release; and closing keeps the stored place, which
// the compositor does not tell the program, and stores the view the user
// switched to.
#include "RunningProgram.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "DisplayView.h"
#include "SimBusProgram.h"
#include "comm/AdapterList.h"

extern char** environ;

using namespace programtest;

namespace {

const char* const kTitle = "vesk studio";
const int kStoredX = 200;
const int kStoredY = 150;
// A studio that Up held reaches after several of the keyboard's repeats.
const int kHeldPast = 4;
// Pixels of the screen that a window of the program changes at least: its
// compact view is larger.
const size_t kWindowPixels = 200 * 200;

// The program's own command in a process of its own, started from the
// working directory (which holds the resource file) as the desktop starts
// it: the test's environment with the given variables set, or unset where
// the value is none.
class ProgramProcess {
public:
    explicit ProgramProcess(const std::map<std::string, std::optional<std::string>>& changes)
    {
        std::map<std::string, std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const size_t equals = text.find('=');
            if (equals != std::string::npos)
                variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        for (const auto& [name, value] : changes) {
            if (value)
                variables[name] = *value;
            else
                variables.erase(name);
        }
        std::vector<std::string> texts;
        for (const auto& [name, value] : variables)
            texts.push_back(name + "=" + value);
        std::vector<char*> environment;
        for (std::string& text : texts)
            environment.push_back(text.data());
        environment.push_back(nullptr);
        std::string program = VESK_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        if (::posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv, environment.data()) != 0)
            m_pid = -1;
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    ~ProgramProcess()
    {
        if (Running()) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    bool Started() const { return m_pid > 0; }
    // Whether it still runs; its exit status is kept once it has ended.
    bool Running()
    {
        if (m_pid <= 0 || m_ended)
            return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) != m_pid)
            return true;
        m_ended = true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    int ExitStatus() const { return m_status; }

private:
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = -1;
};

// The X display that DISPLAY names, as another program on it sees it.
class XView {
public:
    XView() : m_display(XOpenDisplay(nullptr)) {}
    XView(const XView&) = delete;
    XView& operator=(const XView&) = delete;
    ~XView()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool IsThere() const { return m_display != nullptr; }

    // A top-level window on the screen whose title is title; none where
    // there is none.
    ::Window Shown(const char* title) const
    {
        ::Window root = DefaultRootWindow(m_display);
        ::Window parent = None;
        ::Window* children = nullptr;
        unsigned count = 0;
        ::Window found = None;
        if (!XQueryTree(m_display, root, &root, &parent, &children, &count))
            return None;
        for (unsigned i = 0; i < count && found == None; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable &&
                Title(children[i]) == title)
                found = children[i];
        }
        if (children)
            XFree(children);
        return found;
    }

    // The screen's pixels, as the display shows them.
    std::vector<unsigned long> Pixels() const
    {
        const int screen = DefaultScreen(m_display);
        const int width = DisplayWidth(m_display, screen);
        const int height = DisplayHeight(m_display, screen);
        std::vector<unsigned long> pixels;
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!image)
            return pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                pixels.push_back(XGetPixel(image, x, y));
        }
        XDestroyImage(image);
        return pixels;
    }

    wxPoint Place(::Window window) const
    {
        int x = 0;
        int y = 0;
        ::Window child = None;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return wxPoint(x, y);
    }

private:
    std::string Title(::Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False), 0, 256, False,
                               XInternAtom(m_display, "UTF8_STRING", False), &type, &format, &items, &left,
                               &data) == Success &&
            data) {
            title.assign(reinterpret_cast<const char*>(data), items);
            XFree(data);
        }
        return title;
    }

    Display* m_display;
};

class WaylandSessionTest : public RunningProgramTest {
protected:
    // The bus with a unit at address 1 and the configuration, with the
    // stored place, for the program started in a process of its own; the
    // variables it is started with, beside those changes.
    std::map<std::string, std::optional<std::string>> PrepareProgram(
        std::map<std::string, std::optional<std::string>> changes)
    {
        m_bus = std::make_unique<SimBusProgram>(std::vector<std::string>{"--log", m_log, "1:1:20:1"});
        const std::string path = m_bus->DevicePath();
        EXPECT_FALSE(path.empty()) << "the bus did not start: " << m_bus->Errors();
        // A process of its own lists the USB adapters, then the bus alone.
        setenv("VESKCOMM_PORTS", path.c_str(), 1);
        WriteConfig("[VeskStudio]\nPort=" + std::to_string(ListAdapters().size()) +
                    "\nStudio=1\nStart=1\nEnd=1\nLanguage=1\nX=" + std::to_string(kStoredX) +
                    "\nY=" + std::to_string(kStoredY) + "\n");
        changes["VESKCOMM_PORTS"] = path;
        changes["HOME"] = guitest::HomeDir().utf8_string();
        return changes;
    }
};

// Both a compositor and an X server, no backend named: the program's window
// is on the X display, where it stored it; closed there, it stores the
// place again.
TEST_F(WaylandSessionTest, StartedWithBothOfferedTheProgramOpensOnXAtTheStoredPlace)
{
    ASSERT_NE(std::getenv("WAYLAND_DISPLAY"), nullptr) << "no compositor: run under tests/with-compositor.sh";
    const XView x;
    ASSERT_TRUE(x.IsThere());
    ProgramProcess program(PrepareProgram({{"GDK_BACKEND", std::nullopt}}));
    ASSERT_TRUE(program.Started());
    ::Window window = None;
    ASSERT_TRUE(
        guitest::WaitFor([&] { return (window = x.Shown(kTitle)) != None || !program.Running(); }, kPatienceMs) &&
        window != None)
        << "no window of the program on the X display; the program "
        << (program.Running() ? "runs" : "ended with status " + std::to_string(program.ExitStatus()));
    EXPECT_EQ(x.Place(window), wxPoint(kStoredX, kStoredY));

    ASSERT_TRUE(guitest::AskToClose(window));
    ASSERT_TRUE(guitest::WaitFor([&] { return !program.Running(); }, kPatienceMs)) << "the program never ended";
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_EQ(StoredValue("X"), kStoredX);
    EXPECT_EQ(StoredValue("Y"), kStoredY);
}

// The compositor alone: the program runs there and searches its bus.
TEST_F(WaylandSessionTest, WithoutAnXServerTheProgramRunsOnTheCompositor)
{
    ASSERT_NE(std::getenv("WAYLAND_DISPLAY"), nullptr) << "no compositor: run under tests/with-compositor.sh";
    ProgramProcess program(PrepareProgram({{"GDK_BACKEND", std::nullopt}, {"DISPLAY", std::nullopt}}));
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(guitest::WaitFor([&] { return !SearchesSince(0).empty() || !program.Running(); }, kPatienceMs));
    EXPECT_TRUE(program.Running()) << "the program ended with status " << program.ExitStatus();
    EXPECT_EQ(SearchesSince(0), std::vector<int>{1});
}

// Both offered, and the user's own GDK_BACKEND=wayland: the program's window
// shows on the compositor, and none on the X display.
TEST_F(WaylandSessionTest, WithBothOfferedTheUsersWaylandBackendKeepsTheProgramOnTheCompositor)
{
    ASSERT_NE(std::getenv("WAYLAND_DISPLAY"), nullptr) << "no compositor: run under tests/with-compositor.sh";
    const XView x;
    ASSERT_TRUE(x.IsThere());
    // The compositor's output lies on the X display, all of its ground's
    // colour while it shows no window (once a program of an earlier test has
    // gone): a window on the compositor changes its pixels, as one on the X
    // display over it would.
    const auto changed = [&](unsigned long ground) {
        const std::vector<unsigned long> pixels = x.Pixels();
        return static_cast<size_t>(
            std::count_if(pixels.begin(), pixels.end(), [&](unsigned long pixel) { return pixel != ground; }));
    };
    unsigned long ground = 0;
    ASSERT_TRUE(guitest::WaitFor([&] {
        const std::vector<unsigned long> pixels = x.Pixels();
        ground = pixels.empty() ? 0 : pixels.front();
        return !pixels.empty() &&
               std::all_of(pixels.begin(), pixels.end(), [&](unsigned long pixel) { return pixel == ground; });
    })) << "the screen never came to show no window";
    ProgramProcess program(PrepareProgram({{"GDK_BACKEND", "wayland"}}));
    ASSERT_TRUE(program.Started());
    ::Window onX = None;
    bool drawn = false;
    // A window that changed the pixels on the X display is there by then.
    ASSERT_TRUE(guitest::WaitFor(
        [&] {
            drawn = changed(ground) >= kWindowPixels;
            onX = x.Shown(kTitle);
            return drawn || onX != None || !program.Running();
        },
        kPatienceMs));
    EXPECT_EQ(onX, None) << "the program's window is on the X display";
    ASSERT_TRUE(program.Running()) << "the program ended with status " << program.ExitStatus();
    EXPECT_TRUE(drawn) << "the compositor shows no window of the program";
    ASSERT_TRUE(guitest::WaitFor([&] { return !SearchesSince(0).empty(); }, kPatienceMs));
    EXPECT_EQ(SearchesSince(0), std::vector<int>{1});
    EXPECT_EQ(x.Shown(kTitle), None) << "the program's window is on the X display";
}

// On the compositor, in-process: a held key is known from the program's own
// key events alone.
TEST_F(WaylandSessionTest, OnTheCompositorAHeldKeySearchesOnceAndClosingKeepsThePlaceAndStoresTheView)
{
    ASSERT_FALSE(GDK_IS_X11_DISPLAY(gdk_display_get_default())) << "the toolkit runs on X: GDK_BACKEND=wayland";
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused(
        EveryStudio(), "X=" + std::to_string(kStoredX) + "\nY=" + std::to_string(kStoredY) + "\n"));
    wxSpinCtrl* spin = StudioSelect();

    const size_t mark = LogMark();
    ASSERT_TRUE(HoldUpOnStudioPast(kHeldPast));
    const int shown = spin->GetValue();
    ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
    Settle();
    EXPECT_EQ(spin->GetValue(), shown);
    EXPECT_EQ(SearchesSince(mark), std::vector<int>{shown});

    // The compact view, from the keyboard: Tab on to the view switch, Space.
    wxToolBar* bar = Window()->GetToolBar();
    GtkWidget* zoom = GTK_WIDGET(gtk_toolbar_get_nth_item(bar->GTKGetToolbar(), bar->GetToolPos(XRCID("IDC_ZOOM"))));
    Press(WXK_TAB);
    ASSERT_TRUE(guitest::WaitFor([&] { return Focused(zoom); }))
        << "Tab from the studio field did not reach the view switch";
    Press(WXK_SPACE);
    ASSERT_TRUE(guitest::WaitFor([&] { return !Window()->IsFullView(); })) << "the view did not switch";
    Settle();

    CloseBox();
    EXPECT_EQ(StoredValue("X"), kStoredX);
    EXPECT_EQ(StoredValue("Y"), kStoredY);
    EXPECT_EQ(StoredValue("Studio"), shown);
    EXPECT_EQ(StoredValue("FULL"), 0) << "the compact view the user chose is not stored";
}

// On the compositor, in-process: Up held on the studio field while another
// window takes the keyboard, whose release then goes to that window; the
// program searches once, the studio shown as it lost the keyboard.
TEST_F(WaylandSessionTest, OnTheCompositorAKeyHeldAsAnotherWindowTakesTheKeyboardSearchesOnce)
{
    ASSERT_FALSE(GDK_IS_X11_DISPLAY(gdk_display_get_default())) << "the toolkit runs on X: GDK_BACKEND=wayland";
    ASSERT_NO_FATAL_FAILURE(StartWithStudioFieldFocused(EveryStudio()));
    wxSpinCtrl* spin = StudioSelect();

    const size_t mark = LogMark();
    const int from = spin->GetValue();
    ASSERT_TRUE(guitest::HoldKey(Window(), WXK_UP));
    const bool repeated = guitest::WaitFor([&] { return spin->GetValue() >= from + 2; }, kPatienceMs);
    // Another window of the desktop comes up and takes the keyboard.
    const std::unique_ptr<GtkWidget, void (*)(GtkWidget*)> other(gtk_window_new(GTK_WINDOW_TOPLEVEL),
                                                                 gtk_widget_destroy);
    gtk_window_set_title(GTK_WINDOW(other.get()), "another window");
    gtk_window_set_default_size(GTK_WINDOW(other.get()), 200, 100);
    gtk_widget_show(other.get());
    const bool taken = guitest::WaitFor([&] {
        return gtk_window_has_toplevel_focus(GTK_WINDOW(other.get())) &&
               !gtk_window_has_toplevel_focus(GTK_WINDOW(Window()->GetHandle()));
    });
    const int shown = spin->GetValue();
    ASSERT_TRUE(guitest::LetGoKey(GTK_WINDOW(other.get()), WXK_UP));
    ASSERT_TRUE(repeated) << "the held key stepped the field to " << spin->GetValue() << " only";
    ASSERT_TRUE(taken) << "the other window never took the keyboard";

    ASSERT_TRUE(StudioShownSearchedSince(mark, 1));
    Settle();
    EXPECT_EQ(spin->GetValue(), shown);
    EXPECT_EQ(SearchesSince(mark), std::vector<int>{shown});
}

}  // namespace
