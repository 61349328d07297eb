// What the in-process GUI tests share. The harness (GuiTestMain.cpp) starts
// the toolkit once per process on the X display of the test run, with its own
// application object, HOME pointed at a fresh temporary folder, and every
// failed toolkit assertion and every logged error or warning turned into a
// failure of the running test, unless the test expects it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/string.h>
#include <wx/window.h>

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

namespace guitest {

// The display's keyboard as the user's hand works it, through the toolkit's
// own connection to the display. Each stroke waits until the top-level
// window of window holds the display's keyboard focus (a window manager may
// hold it a while; without one, the keys go to the window under the
// pointer), strikes its moves at once, and waits until GTK has handed the
// program the last of them, so that the test's next step sees what the key
// did; a stroke that the window never takes fails, naming where the keys go.
// Presses key with modifiers and lets them all go.
::testing::AssertionResult TypeKey(wxWindow* window, int key, int modifiers = wxMOD_NONE);
// The same into a window that the toolkit shows by itself (a message box).
::testing::AssertionResult TypeKey(GtkWindow* window, int key, int modifiers = wxMOD_NONE);
// Presses key and holds it down.
::testing::AssertionResult HoldKey(wxWindow* window, int key);
// Lets a held key go and presses it again at once, as some keyboards repeat
// a key that is held: the program gets both before it can look at the key.
// Returns once struck, as a keyboard repeats at its own pace, not the
// program's: a test that repeats a key while it waits for the program looks
// at the program between any two repeats.
::testing::AssertionResult RepeatKey(wxWindow* window, int key);
// Lets a held key go.
::testing::AssertionResult LetGoKey(wxWindow* window, int key);
// The same where another window has taken the keyboard since, such as one
// the test shows by itself: the release goes to that one.
::testing::AssertionResult LetGoKey(GtkWindow* window, int key);

// Why a test meant for a screen of wanted cannot run on the display's
// screen, naming how to give it one; empty where the screen is of that
// size.
std::string OtherScreen(const wxSize& wanted);
// Where GTK shows widget on the screen, also where that lies off it.
wxRect WidgetOnScreen(GtkWidget* widget);
// Where the display has the pointer in top, a top-level window, as it told
// the program (on a compositor, which tells no program where its window
// lies, the only way to learn that); none while the pointer is not on it.
std::optional<wxPoint> PointerInWindow(GtkWidget* top);

// What of a page area's page and scroll bars shows otherwise than inSight
// says, as GTK has them, each named and followed by "; "; the page in sight
// also on the screen. Empty where all show as they should.
std::string PageShowingFaults(wxWindow* area, wxWindow* page, bool inSight);

// Presses the pointer's left button where the pointer is and lets it go,
// and waits until the toolkit has handed the program the release: a window
// manager holds a click on a window until it has given that window the
// focus, while keys struck meanwhile pass it.
::testing::AssertionResult Click();

// A notch of the pointer's wheel: turned up or down, or tilted left or
// right.
enum class Wheel { Up, Down, Left, Right };
// Turns the pointer's wheel one notch where the pointer is, and waits until
// the toolkit has handed the program the scroll.
::testing::AssertionResult TurnWheel(Wheel notch);

// The harness's own application object.
wxApp* HarnessApp();

// The temporary folder that HOME names for this run.
wxString HomeDir();

// Handles what the toolkit has queued (native events, posted events, timers
// that are due, idle processing and pending deletions) until nothing is left.
void Yield();
// Keeps handling events for about ms milliseconds: lets timers run.
void Pump(int ms);
// How long a wait for a state goes on before it calls the state lost: only a
// hang reaches it, also in a sanitized build on a machine loaded with many
// times its processors of other work.
constexpr int kHangMs = 60000;
// The repeat period of a held arrow from the times of its steps, in order:
// the press's step, the step after the first delay, then the repeats. The
// middle of the periods after the first delay, so that a tick made late by a
// busy machine does not decide; needs at least two such periods.
long RepeatPeriod(const std::vector<long>& stepTimes);

// Handles events until done() holds or timeoutMs have passed; holds done().
::testing::AssertionResult WaitFor(const std::function<bool()>& done, int timeoutMs = kHangMs);
// Handles events until the layout of window's top-level window has settled:
// a frame of the toolkit (which lays out and paints what was queued) has
// passed without any of its windows moving, resizing, showing or hiding, and
// nothing is left to handle. Fails once timeoutMs have passed, which only a
// layout that never ends reaches, naming what still changed.
::testing::AssertionResult WaitForSettledLayout(wxWindow* window, int timeoutMs = kHangMs);

// Loads "VeskStudio.xrc" from the working directory (the repository root)
// with all resource handlers, as the program does; once per process.
bool LoadResourceFile();

// Adds the resources of an XRC text to the loader under the given document
// name (once per name and process): layouts that only a test needs.
bool LoadLayoutText(const wxString& documentName, const wxString& xrc);

// While one of these lives, toolkit errors, warnings and failed assertions
// are collected here instead of failing the test: for a test of a fault that
// the toolkit reports.
class ExpectToolkitErrors {
public:
    ExpectToolkitErrors();
    ExpectToolkitErrors(const ExpectToolkitErrors&) = delete;
    ExpectToolkitErrors& operator=(const ExpectToolkitErrors&) = delete;
    ~ExpectToolkitErrors();

    const std::vector<wxString>& Errors() const { return m_errors; }
    const std::vector<wxString>& Asserts() const { return m_asserts; }
    // Whether any collected error or assertion message contains part.
    bool Saw(const wxString& part) const;

    void AddError(const wxString& message) { m_errors.push_back(message); }
    void AddAssert(const wxString& message) { m_asserts.push_back(message); }

private:
    ExpectToolkitErrors* m_outer;
    std::vector<wxString> m_errors;
    std::vector<wxString> m_asserts;
};

// Another application object, such as the program's own, in the harness's
// place for the guard's life: it is wxTheApp, the test calls its OnInit and
// OnExit itself, and its assertions still reach the test. The toolkit stays the harness's, already initialised.
// Deleting the object at the end puts the harness's application back.
template <class App>
class ScopedApp {
public:
    template <class... Args>
    explicit ScopedApp(Args&&... args) : m_app(new App(std::forward<Args>(args)...))
    {
        // Drops the harness's pending idle source: run under the other
        // application it would leave the harness a stale source to remove.
        HarnessApp()->EventsPending();
        wxApp::SetInstance(m_app);
    }
    ScopedApp(const ScopedApp&) = delete;
    ScopedApp& operator=(const ScopedApp&) = delete;
    ~ScopedApp()
    {
        delete m_app;
        wxApp::SetInstance(HarnessApp());
    }

    App& operator*() const { return *m_app; }
    App* operator->() const { return m_app; }
    App* get() const { return m_app; }

private:
    App* m_app;
};

// Fixture for tests with windows: the resource file is loaded, Frame() gives
// a shown top-level window to put pages in, and every top-level window left
// at the end is destroyed.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    wxFrame* Frame();

private:
    wxFrame* m_frame = nullptr;
};

}  // namespace guitest
