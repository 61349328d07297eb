// The GUI test harness: the toolkit in-process on the test run's X display,
// with every toolkit assertion and logged error, and every warning or
// critical message of GTK and GLib, routed to the running test (a modal
// assertion or log dialog would hang a headless run; a GTK message would
// only scroll past on stderr).
#include "GuiTestHarness.h"

#include <glib.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/stopwatch.h>
#include <wx/thread.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

namespace guitest {
namespace {

ExpectToolkitErrors* g_expected = nullptr;
wxApp* g_harnessApp = nullptr;
wxString g_home;
// Problems reported while no test runs (start-up, clean-up).
int g_strayProblems = 0;

void Report(const wxString& what, bool isAssert, const char* file, int line)
{
    if (g_expected) {
        if (isAssert)
            g_expected->AddAssert(what);
        else
            g_expected->AddError(what);
        return;
    }
    if (::testing::UnitTest::GetInstance()->current_test_info()) {
        ADD_FAILURE_AT(file ? file : "(toolkit)", line) << what.utf8_string();
        return;
    }
    std::fprintf(stderr, "%s\n", what.utf8_str().data());
    ++g_strayProblems;
}

void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    wxString what = "toolkit assertion \"" + cond + "\" failed";
    if (!func.empty())
        what << " in " << func << "()";
    if (!msg.empty())
        what << ": " << msg;
    Report(what, true, file.empty() ? nullptr : file.utf8_str().data(), line);
}

class GuiTestApp : public wxApp {
public:
    ~GuiTestApp() override { g_harnessApp = nullptr; }

    // The base would parse the command line, which holds the test runner's.
    bool OnInit() override { return true; }

    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override
    {
        const auto text = [](const wxChar* s) { return s ? wxString(s) : wxString(); };
        ReportAssert(text(file), line, text(func), text(cond), text(msg));
    }
};

// Reaches the harness's application also while another one is wxTheApp, and
// stderr before and after the harness's application lives.
void AssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    if (g_harnessApp)
        g_harnessApp->OnAssertFailure(file.wc_str(), line, func.wc_str(), cond.wc_str(), msg.wc_str());
    else
        ReportAssert(file, line, func, cond, msg);
}

class TestLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override
    {
        if (level > wxLOG_Warning)
            return;
        const wxString what = (level == wxLOG_Warning ? "toolkit warning: " : "toolkit error: ") + msg;
        Report(what, false, info.filename, info.line);
    }
};

// The message domains of the native toolkit beneath wxWidgets: their
// warnings and critical messages are faults of the program (a control given
// less than its minimum size, a widget drawn before it has one).
bool IsToolkitDomain(const char* domain)
{
    static const char* const domains[] = {"Gtk", "Gdk", "GLib-GObject", "GLib"};
    for (const char* name : domains) {
        if (domain && std::strcmp(domain, name) == 0)
            return true;
    }
    return false;
}

GLogWriterOutput NativeLogWriter(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    const char* domain = nullptr;
    const char* message = nullptr;
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = static_cast<const char*>(fields[i].value);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
            message = static_cast<const char*>(fields[i].value);
    }
    const bool critical = level & G_LOG_LEVEL_CRITICAL;
    const bool warning = level & G_LOG_LEVEL_WARNING;
    // Only the GUI thread runs the tests; another thread's message is printed.
    if ((critical || warning) && IsToolkitDomain(domain) && wxIsMainThread()) {
        const wxString what = wxString::Format("%s-%s: %s", domain, critical ? "CRITICAL" : "WARNING",
                                               wxString::FromUTF8(message ? message : ""));
        Report(what, false, nullptr, 0);
        return G_LOG_WRITER_HANDLED;
    }
    return g_log_writer_default(level, fields, count, data);
}

// HOME, and the folders that follow it, point into a fresh folder: the
// program's configuration file and the toolkit's caches stay out of the
// real home.
class TemporaryHome {
public:
    TemporaryHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vesk-gui-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_path = pattern;
        setenv("HOME", m_path.c_str(), 1);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            unsetenv(name);
        g_home = wxString::FromUTF8(m_path);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    ~TemporaryHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::string m_path;
};

void EnsureResourceHandlers()
{
    static bool added = false;
    if (!added) {
        wxXmlResource::Get()->InitAllHandlers();
        added = true;
    }
}

}  // namespace

wxApp* HarnessApp()
{
    return g_harnessApp;
}

std::string OtherScreen(const wxSize& wanted)
{
    const wxSize screen = wxDisplay(0u).GetGeometry().GetSize();
    if (screen == wanted)
        return {};
    const std::string size = std::to_string(wanted.x) + "x" + std::to_string(wanted.y);
    return "needs a screen of " + size + " (VESK_SCREEN=" + size + " tests/own-display.sh ...), has " +
           std::to_string(screen.x) + "x" + std::to_string(screen.y);
}

wxRect WidgetOnScreen(GtkWidget* widget)
{
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    return wxRect(originX + x, originY + y, gtk_widget_get_allocated_width(widget),
                  gtk_widget_get_allocated_height(widget));
}

std::optional<wxPoint> PointerInWindow(GtkWidget* top)
{
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    GdkWindow* window = gtk_widget_get_window(top);
    if (!under || gdk_window_get_toplevel(under) != window)
        return std::nullopt;
    int x = 0;
    int y = 0;
    gdk_window_get_device_position(window, pointer, &x, &y, nullptr);
    return wxPoint(x, y);
}

std::string PageShowingFaults(wxWindow* area, wxWindow* page, bool inSight)
{
    auto* bars = GTK_SCROLLED_WINDOW(area->GetHandle());
    const struct {
        const char* name;
        GtkWidget* widget;
    } parts[] = {
        {"page", page->GetHandle()},
        {"vertical scroll bar", gtk_scrolled_window_get_vscrollbar(bars)},
        {"horizontal scroll bar", gtk_scrolled_window_get_hscrollbar(bars)},
    };
    std::string faults;
    for (const auto& part : parts) {
        if (gtk_widget_get_visible(part.widget) != inSight)
            faults += std::string(part.name) + (inSight ? " hidden; " : " shown; ");
    }
    if (inSight && !gtk_widget_get_mapped(page->GetHandle()))
        faults += "page in sight not on the screen; ";
    return faults;
}

wxString HomeDir()
{
    return g_home;
}

namespace {

// The X key symbol of a key code of the toolkit: printable characters are
// their own Latin-1 symbols.
KeySym KeySymOf(int key)
{
    static const std::map<int, KeySym> kSymbols = {
        {WXK_TAB, XK_Tab},       {WXK_RETURN, XK_Return},    {WXK_ESCAPE, XK_Escape}, {WXK_BACK, XK_BackSpace},
        {WXK_DELETE, XK_Delete}, {WXK_INSERT, XK_Insert},    {WXK_LEFT, XK_Left},     {WXK_RIGHT, XK_Right},
        {WXK_UP, XK_Up},         {WXK_DOWN, XK_Down},        {WXK_HOME, XK_Home},     {WXK_END, XK_End},
        {WXK_PAGEUP, XK_Prior},  {WXK_PAGEDOWN, XK_Next},    {WXK_F1, XK_F1},         {WXK_SHIFT, XK_Shift_L},
        {WXK_ALT, XK_Alt_L},     {WXK_CONTROL, XK_Control_L}};
    const auto found = kSymbols.find(key);
    if (found != kSymbols.end())
        return found->second;
    return key >= 0x20 && key < 0x7f ? static_cast<KeySym>(key) : NoSymbol;
}

// Watches the toolkit hand the program the input of one key or button: from
// its start on, whether GTK has emitted the event of signal (a widget's
// "key-release-event", for example) for the key of the display's code or the
// button of that number, to any widget. The emission starts with the
// toplevel window for a key and with the widget under the pointer for a
// button, before any handler can stop it.
class InputWatch {
public:
    InputWatch(const char* signal, guint code)
        : m_signal(g_signal_lookup(signal, GTK_TYPE_WIDGET)),
          m_code(code),
          m_hook(g_signal_add_emission_hook(m_signal, 0, OnEmission, this, nullptr))
    {
    }
    InputWatch(const InputWatch&) = delete;
    InputWatch& operator=(const InputWatch&) = delete;
    ~InputWatch() { g_signal_remove_emission_hook(m_signal, m_hook); }

    bool Seen() const { return m_seen; }

private:
    static gboolean OnEmission(GSignalInvocationHint*, guint count, const GValue* values, gpointer data)
    {
        auto* watch = static_cast<InputWatch*>(data);
        const auto* event = count > 1 ? static_cast<const GdkEvent*>(g_value_get_boxed(&values[1])) : nullptr;
        if (event && CodeOf(*event) == watch->m_code)
            watch->m_seen = true;
        return TRUE;
    }

    // The X button of a wheel's notch: 4 to 7 for up, down, left and
    // right, also where the toolkit tells it as a smooth scroll.
    static guint WheelButton(const GdkEventScroll& scroll)
    {
        switch (scroll.direction) {
        case GDK_SCROLL_UP:
            return 4;
        case GDK_SCROLL_DOWN:
            return 5;
        case GDK_SCROLL_LEFT:
            return 6;
        case GDK_SCROLL_RIGHT:
            return 7;
        default:
            if (scroll.delta_y != 0)
                return scroll.delta_y < 0 ? 4 : 5;
            return scroll.delta_x < 0 ? 6 : 7;
        }
    }

    static guint CodeOf(const GdkEvent& event)
    {
        switch (event.type) {
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE:
            return event.key.hardware_keycode;
        case GDK_BUTTON_PRESS:
        case GDK_BUTTON_RELEASE:
            return event.button.button;
        case GDK_SCROLL:
            return WheelButton(event.scroll);
        default:
            return 0;
        }
    }

    guint m_signal;
    guint m_code;
    gulong m_hook;
    bool m_seen = false;
};

// The X display that the hand's keys and buttons go to: the program's own,
// or, where the program runs on a Wayland compositor nested in it, the one
// the compositor's window lies on, which hands them on to the program.
Display* XDisplay()
{
    GdkDisplay* display = gdk_display_get_default();
    if (GDK_IS_X11_DISPLAY(display))
        return gdk_x11_display_get_xdisplay(display);
    static Display* const nesting = XOpenDisplay(nullptr);
    return nesting;
}

// Whether the X window inner is outer or lies inside it.
bool IsInside(Display* display, ::Window inner, ::Window outer)
{
    for (::Window window = inner; window != None;) {
        if (window == outer)
            return true;
        ::Window root = None;
        ::Window parent = None;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        window = window == root ? None : parent;
    }
    return false;
}

// The X window that the display's next key goes to: the innermost window
// under the pointer where that lies inside the focus window (the focus on
// the pointer's root counting as on the root window), else the focus window.
::Window KeyboardTarget(Display* display)
{
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == None)
        return None;
    const ::Window rootWindow = DefaultRootWindow(display);
    if (focus == PointerRoot)
        focus = rootWindow;
    ::Window pointed = rootWindow;
    for (;;) {
        ::Window root = None;
        ::Window child = None;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned mask = 0;
        if (!XQueryPointer(display, pointed, &root, &child, &rootX, &rootY, &x, &y, &mask) || child == None)
            break;
        pointed = child;
    }
    return IsInside(display, pointed, focus) ? pointed : focus;
}

// The toolkit's top-level widget of window.
GtkWidget* TopWidget(wxWindow* window)
{
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    return top ? top->GetHandle() : nullptr;
}

// Handles events until the top-level widget top holds the display's
// keyboard focus.
::testing::AssertionResult WaitForKeyboardFocus(GtkWidget* top)
{
    GdkWindow* native = top ? gtk_widget_get_window(top) : nullptr;
    if (!native)
        return ::testing::AssertionFailure() << "no window on the display to type to";
    Display* display = XDisplay();
    if (!display)
        return ::testing::AssertionFailure() << "no X display to type on";
    if (!GDK_IS_X11_WINDOW(native)) {
        // The compositor tells the program that its window has the
        // keyboard; the X display's keys go to the compositor's window.
        if (WaitFor([&] {
                return gtk_window_has_toplevel_focus(GTK_WINDOW(top)) &&
                       KeyboardTarget(display) != DefaultRootWindow(display);
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the compositor never gave the window under test the keyboard";
    }
    const ::Window own = GDK_WINDOW_XID(native);
    ::Window target = None;
    if (WaitFor([&] { return IsInside(display, target = KeyboardTarget(display), own); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the display's keys went to X window 0x" << std::hex << target
                                         << ", not into the window under test, 0x" << own;
}

enum class KeyMove { Press, Release };

// One stroke of the hand on key: once the window holds the keyboard focus,
// the modifiers go down, key makes its moves, the modifiers come up, all at
// once; then, unless the stroke is only struck, the wait for the program to
// be handed key's last move.
::testing::AssertionResult StrikeKey(GtkWidget* top, int key, int modifiers, std::initializer_list<KeyMove> moves,
                                     bool onlyStruck = false)
{
    Display* display = XDisplay();
    const KeyCode code = XKeysymToKeycode(display, KeySymOf(key));
    if (!code)
        return ::testing::AssertionFailure() << "no key on the keyboard for " << key;
    struct Modifier {
        int flag;
        KeySym sym;
    };
    static const Modifier kModifiers[] = {
        {wxMOD_SHIFT, XK_Shift_L}, {wxMOD_ALT, XK_Alt_L}, {wxMOD_CONTROL, XK_Control_L}};
    std::vector<KeyCode> held;
    for (const Modifier& modifier : kModifiers) {
        if (modifiers & modifier.flag)
            held.push_back(XKeysymToKeycode(display, modifier.sym));
    }
    const ::testing::AssertionResult focus = WaitForKeyboardFocus(top);
    if (!focus)
        return focus;
    const bool pressLast = *std::prev(moves.end()) == KeyMove::Press;
    InputWatch last(pressLast ? "key-press-event" : "key-release-event", code);
    for (KeyCode modifier : held)
        XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    for (KeyMove move : moves)
        XTestFakeKeyEvent(display, code, move == KeyMove::Press, CurrentTime);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        XTestFakeKeyEvent(display, *modifier, False, CurrentTime);
    XFlush(display);
    if (onlyStruck || WaitFor([&] { return last.Seen(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program was never handed the " << (pressLast ? "press" : "release")
                                         << " of key " << key;
}

}  // namespace

::testing::AssertionResult TypeKey(wxWindow* window, int key, int modifiers)
{
    return StrikeKey(TopWidget(window), key, modifiers, {KeyMove::Press, KeyMove::Release});
}

::testing::AssertionResult TypeKey(GtkWindow* window, int key, int modifiers)
{
    return StrikeKey(GTK_WIDGET(window), key, modifiers, {KeyMove::Press, KeyMove::Release});
}

::testing::AssertionResult HoldKey(wxWindow* window, int key)
{
    return StrikeKey(TopWidget(window), key, wxMOD_NONE, {KeyMove::Press});
}

::testing::AssertionResult RepeatKey(wxWindow* window, int key)
{
    return StrikeKey(TopWidget(window), key, wxMOD_NONE, {KeyMove::Release, KeyMove::Press}, true);
}

::testing::AssertionResult LetGoKey(wxWindow* window, int key)
{
    return StrikeKey(TopWidget(window), key, wxMOD_NONE, {KeyMove::Release});
}

::testing::AssertionResult LetGoKey(GtkWindow* window, int key)
{
    return StrikeKey(GTK_WIDGET(window), key, wxMOD_NONE, {KeyMove::Release});
}

namespace {

// Presses the pointer's button and lets it go where the pointer is; whether
// GTK then emitted signal for that button.
bool PressButton(unsigned button, const char* signal)
{
    Display* display = XDisplay();
    InputWatch handed(signal, button);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
    return WaitFor([&] { return handed.Seen(); });
}

}  // namespace

::testing::AssertionResult Click()
{
    if (PressButton(1, "button-release-event"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program was never handed the click's release";
}

::testing::AssertionResult TurnWheel(Wheel notch)
{
    const unsigned button = 4 + static_cast<unsigned>(notch);
    if (PressButton(button, "scroll-event"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program was never handed the wheel's notch " << button;
}

void Yield()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Idle handlers may ask for more idle time for ever: bounded.
    for (int round = 0; round < 20; ++round) {
        if (loop)
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessPendingEvents();
        const bool moreIdle = wxTheApp->ProcessIdle();
        if (!moreIdle && !wxTheApp->HasPendingEvents() && !(loop && loop->Pending()))
            break;
    }
}

void Pump(int ms)
{
    wxStopWatch watch;
    do {
        Yield();
        wxMilliSleep(2);
    } while (watch.Time() < ms);
}

long RepeatPeriod(const std::vector<long>& stepTimes)
{
    if (stepTimes.size() < 4) {
        ADD_FAILURE() << "a repeat period needs four steps, got " << stepTimes.size();
        return 0;
    }
    std::vector<long> periods;
    for (size_t n = 2; n < stepTimes.size(); ++n)
        periods.push_back(stepTimes[n] - stepTimes[n - 1]);
    std::sort(periods.begin(), periods.end());
    return periods[periods.size() / 2];
}

namespace {

gboolean Woken(gpointer woken)
{
    *static_cast<bool*>(woken) = true;
    return G_SOURCE_REMOVE;
}

// Sleeps in the main loop until it has something to handle (a native event,
// a timer that is due) or ms have passed: a state that waits for the program
// or a unit costs no processor while nothing happens.
void Doze(int ms)
{
    bool woken = false;
    const guint alarm = g_timeout_add(static_cast<guint>(std::max(ms, 1)), Woken, &woken);
    wxStopWatch watch;
    g_main_context_iteration(nullptr, TRUE);
    if (!woken)
        g_source_remove(alarm);
    // Idle work of the toolkit ends the sleep at once; a short one keeps a
    // wait on it from spinning.
    if (watch.Time() == 0)
        wxMilliSleep(2);
}

}  // namespace

::testing::AssertionResult WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    // Often enough to see a state soon after it comes, which no event may
    // announce (another process wrote a file, the pointer moved).
    constexpr int kLookMs = 10;
    wxStopWatch watch;
    while (!done()) {
        const long left = timeoutMs - watch.Time();
        if (left <= 0) {
            if (done())
                break;
            return ::testing::AssertionFailure() << "the state waited for did not come within " << timeoutMs << " ms";
        }
        Yield();
        if (done())
            break;
        Doze(static_cast<int>(std::min<long>(kLookMs, left)));
    }
    return ::testing::AssertionSuccess();
}

namespace {

// Where every window under top is in its parent and whether it shows, and
// where top is on the screen (asking the X server for each window's place on
// the screen would take a round trip each).
struct Place {
    const wxWindow* window;  // null for top's place on the screen
    wxRect rect;
    bool shown;

    bool operator==(const Place& other) const
    {
        return window == other.window && rect == other.rect && shown == other.shown;
    }
};
using Geometry = std::vector<Place>;

void AddGeometry(const wxWindow* window, Geometry& geometry)
{
    geometry.push_back({window, window->GetRect(), window->IsShown()});
    for (const wxWindow* child : window->GetChildren())
        AddGeometry(child, geometry);
}

Geometry GeometryOf(const wxWindow* top)
{
    Geometry geometry{{nullptr, top->GetScreenRect(), top->IsShown()}};
    AddGeometry(top, geometry);
    return geometry;
}

std::string RectText(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

std::string WindowText(const wxWindow* window)
{
    return std::string(wxString(window->GetClassInfo()->GetClassName()).utf8_string()) + " \"" +
           window->GetName().utf8_string() + "\" \"" + window->GetLabel().Left(40).utf8_string() + "\"";
}

// What changed from one frame to the next: the first few windows that moved,
// resized, showed, hid, came or went. Every window of after still lives; one
// that only before holds may be gone and is only counted.
std::string Changes(const wxWindow* top, const Geometry& before, const Geometry& after)
{
    std::map<const wxWindow*, const Place*> old;
    for (const Place& place : before)
        old[place.window] = &place;
    std::vector<std::string> changes;
    size_t kept = 0;
    for (const Place& place : after) {
        const auto found = old.find(place.window);
        const std::string who = place.window ? WindowText(place.window) : WindowText(top) + " on the screen";
        if (found == old.end()) {
            changes.push_back(who + " came at " + RectText(place.rect));
            continue;
        }
        ++kept;
        const Place& was = *found->second;
        if (was.rect != place.rect)
            changes.push_back(who + " moved or resized from " + RectText(was.rect) + " to " + RectText(place.rect));
        if (was.shown != place.shown)
            changes.push_back(who + (place.shown ? " showed" : " hid"));
    }
    if (kept < before.size())
        changes.push_back(std::to_string(before.size() - kept) + " window(s) went");
    std::string text;
    for (size_t i = 0; i < changes.size() && i < 3; ++i)
        text += (i ? "; " : "") + changes[i];
    if (changes.size() > 3)
        text += "; and " + std::to_string(changes.size() - 3) + " more";
    return text;
}

void OnAfterPaint(GdkFrameClock*, gpointer painted)
{
    *static_cast<bool*>(painted) = true;
}

// Handles events until the next frame of top has been laid out and painted;
// a window that is not on the screen has no frames, and only its events are
// handled. False where the frame did not come within timeoutMs.
bool WaitForFrame(wxWindow* top, int timeoutMs)
{
    GtkWidget* widget = top->GetHandle();
    GdkFrameClock* clock = widget && gtk_widget_get_realized(widget) ? gtk_widget_get_frame_clock(widget) : nullptr;
    if (!clock || !top->IsShownOnScreen()) {
        Yield();
        return true;
    }
    bool painted = false;
    const gulong handler = g_signal_connect(clock, "after-paint", G_CALLBACK(OnAfterPaint), &painted);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    const bool came = WaitFor([&] { return painted; }, timeoutMs);
    g_signal_handler_disconnect(clock, handler);
    Yield();
    return came;
}

}  // namespace

::testing::AssertionResult WaitForSettledLayout(wxWindow* window, int timeoutMs)
{
    wxWindow* top = wxGetTopLevelParent(window);
    if (!top)
        top = window;
    wxStopWatch watch;
    Yield();
    Geometry before = GeometryOf(top);
    std::string last = "nothing was seen";
    while (watch.Time() < timeoutMs) {
        if (!WaitForFrame(top, static_cast<int>(std::max(0L, timeoutMs - watch.Time())))) {
            // The limit can end the wait for a frame after others came:
            // what the last of them changed says more than its absence.
            if (last == "nothing was seen")
                last = "no frame of the toolkit came";
            break;
        }
        Geometry after = GeometryOf(top);
        const bool pending = wxTheApp->HasPendingEvents();
        if (after == before && !pending)
            return ::testing::AssertionSuccess();
        last = after == before ? "events still waited to be handled" : Changes(top, before, after);
        before = std::move(after);
    }
    return ::testing::AssertionFailure() << "the layout of " << WindowText(top) << " never settled within " << timeoutMs
                                         << " ms: at the last frame " << last;
}

bool LoadResourceFile()
{
    static bool loaded = false;
    if (!loaded) {
        EnsureResourceHandlers();
        loaded = wxXmlResource::Get()->LoadFile(wxFileName(wxGetCwd(), "VeskStudio.xrc"));
    }
    return loaded;
}

bool LoadLayoutText(const wxString& documentName, const wxString& xrc)
{
    static std::set<wxString> loaded;
    if (loaded.count(documentName))
        return true;
    EnsureResourceHandlers();
    wxStringInputStream input(xrc);
    auto doc = std::make_unique<wxXmlDocument>();
    if (!doc->Load(input) || !wxXmlResource::Get()->LoadDocument(doc.release(), documentName))
        return false;
    loaded.insert(documentName);
    return true;
}

ExpectToolkitErrors::ExpectToolkitErrors() : m_outer(g_expected)
{
    g_expected = this;
}

ExpectToolkitErrors::~ExpectToolkitErrors()
{
    g_expected = m_outer;
}

bool ExpectToolkitErrors::Saw(const wxString& part) const
{
    for (const auto* list : {&m_errors, &m_asserts}) {
        for (const wxString& message : *list) {
            if (message.Contains(part))
                return true;
        }
    }
    return false;
}

void GuiTest::SetUp()
{
    ASSERT_TRUE(LoadResourceFile()) << "VeskStudio.xrc in " << wxGetCwd().utf8_string();
}

void GuiTest::TearDown()
{
    const wxWindowList windows = wxTopLevelWindows;
    for (wxWindow* window : windows)
        window->Destroy();
    m_frame = nullptr;
    Yield();
}

wxFrame* GuiTest::Frame()
{
    if (!m_frame) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(640, 720));
        m_frame->Show();
    }
    return m_frame;
}

}  // namespace guitest

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    guitest::TemporaryHome home;
    // Before the toolkit starts: GTK's own start-up is checked too.
    g_log_set_writer_func(guitest::NativeLogWriter, nullptr, nullptr);
    guitest::g_harnessApp = new guitest::GuiTestApp;
    wxApp::SetInstance(guitest::g_harnessApp);
    wxSetAssertHandler(guitest::AssertHandler);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "the toolkit did not start: is there an X display?\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new guitest::TestLog);

    int result;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        result = RUN_ALL_TESTS();
        guitest::Yield();
    }
    wxEntryCleanup();
    return result != 0 || guitest::g_strayProblems != 0 ? 1 : result;
}
