// Where a clicked link goes: the table of hrefs and targets through
// DispatchLink with a recording launcher, the script pop-up's numbers, link
// hooks, and the desktop's programs as they are run: the target one
// argument of its own, whatever it holds, and nothing when a program is
// missing.
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "HtmlTestSupport.h"
#include "html/DesktopLauncher.h"
#include "html/HtmlLinkHooks.h"

using namespace htmltest;

namespace {

using Launch = RecordingLauncher::Launched;
using Popup = Viewer::Popup;

// Each test gets a fresh fixture, so the launcher below starts with no launches and the viewer
// from PageViewer is new every time.
class LinkDispatchTest : public HtmlTest {
protected:
    // A viewer showing a page of the folder, recording what leaves it.
    Viewer* PageViewer()
    {
        // Loading index.htm from the test folder makes the parser's path that folder, and the
        // cases below resolve relative hrefs and shell targets against it.
        Viewer* viewer = MakeViewer();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(viewer->LoadPage(folder.Write("index.htm", "index")));
        // The launcher is shared with the viewer, so whatever DispatchLink hands to the desktop
        // can be read back from launcher->launches.
        viewer->SetLauncher(launcher);
        // These flags make the viewer fill its popups and loads lists, which the tests compare.
        viewer->recordPopups = true;
        viewer->recordLoads = true;
        return viewer;
    }
    // The page's folder as the desktop gets it.
    wxString Folder() const { return folder.Path(""); }

    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
};

TEST_F(LinkDispatchTest, EachKindOfLinkGoesWhereItLeads)
{
    struct Case {
        const char* href;
        const char* target;
        // A leading "@" is replaced by Folder(), the folder as the desktop gets it.
        std::vector<Launch> launches;  // folder-relative files start with "@"
        std::vector<Popup> popups;
        // Here the "@" is replaced by base, the parser's path, not by Folder().
        std::vector<wxString> loads;  // likewise
        // When true, loads must still be empty right after DispatchLink and may fill only after
        // Yield.
        bool afterTheEvent;           // the load waits for the event's end
    };
    // Schemes and the targets _SELF and POP match in any case. A shell href splits at its next
    // colon into verb and target, so "shell:c:\\d\\f.txt" has the verb "c"; a relative target goes
    // under the folder. An empty or _self target loads at once as written, pop opens a popup at
    // 10,10,400,300, and _top or an unknown name loads after the event, resolved. DoPopup's two
    // numbers land reversed as the last fields; with three numbers the first fills both leading
    // fields and 99999999999 is capped at 2147483647.
    const Case cases[] = {
        {"http://h/a b?q=$(reboot)|x", "", {{"", "http://h/a b?q=$(reboot)|x"}}, {}, {}, false},
        {"HTTPS://h/p", "", {{"", "HTTPS://h/p"}}, {}, {}, false},
        {"Http://h/", "main", {{"", "Http://h/"}}, {}, {}, false},
        {"mailto:a@b.c", "frame", {{"", "mailto:a@b.c"}}, {}, {}, false},
        {"ftp://h/f", "", {{"", "ftp://h/f"}}, {}, {}, false},
        {"shell:open:a;b $(id)|c.txt", "", {{"open", "@a;b $(id)|c.txt"}}, {}, {}, false},
        {"shell:-rf", "", {{"", "@-rf"}}, {}, {}, false},
        {"shell:print:doc.txt", "", {{"print", "@doc.txt"}}, {}, {}, false},
        {"SHELL:doc.txt", "x", {{"", "@doc.txt"}}, {}, {}, false},
        {"shell:open:/abs/f.txt", "", {{"open", "/abs/f.txt"}}, {}, {}, false},
        {"shell:c:\\d\\f.txt", "", {{"c", "\\d\\f.txt"}}, {}, {}, false},
        {"page.htm", "", {}, {}, {"page.htm"}, false},
        {"page.htm", "_SELF", {}, {}, {"page.htm"}, false},
        {"page.htm", "pop", {}, {{"page.htm", 10, 10, 400, 300}}, {}, false},
        {"http://h/", "POP", {}, {{"http://h/", 10, 10, 400, 300}}, {}, false},
        {"page.htm", "_top", {}, {}, {"@page.htm"}, true},
        {"/abs.htm", "nosuch", {}, {}, {"/abs.htm"}, true},
        {"javascript:DoPopup('p.htm',300,400)", "", {}, {{"p.htm", 0, 0, 400, 300}}, {}, false},
        {"JavaScript:dopopup('q.htm' -5 ,7,99999999999)", "", {}, {{"q.htm", -5, -5, 2147483647, 7}}, {}, false},
        {"javascript:DoPopup('q.htm',-8,-9)", "", {}, {{"q.htm", 0, 0, -9, -8}}, {}, false},
        {"javascript:DoPopup('r.htm'x 12x,+3,4)", "", {}, {{"r.htm", 0, 0, 4, 3}}, {}, false},
        {"javascript:DoPopup('q.htm,1,2", "", {}, {}, {}, false},
        {"javascript:DoPopup('q.htm',1)", "", {}, {}, {}, false},
        {"javascript:alert(1)", "", {}, {}, {"javascript:alert(1)"}, false},
    };
    Viewer* viewer = PageViewer();
    // Read once, after the page has loaded; every deferred load in the table is expected under
    // this path.
    const wxString base = viewer->GetParser()->GetFS()->GetPath();
    // Only a leading "@" is replaced, so "@doc.txt" with prefix P becomes P followed by doc.txt;
    // absolute paths and addresses pass through unchanged.
    const auto inFolder = [&](const wxString& text, const wxString& prefix) {
        return text.StartsWith("@") ? prefix + text.Mid(1) : text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.href) + " / " + c.target);
        // Cleared before each case, so each comparison sees only this case's dispatch.
        launcher->launches.clear();
        viewer->popups.clear();
        viewer->loads.clear();
        viewer->DispatchLink(c.href, c.target);
        std::vector<Launch> launches;
        for (const Launch& launch : c.launches)
            launches.push_back({launch.verb, inFolder(launch.target, Folder())});
        std::vector<wxString> loads;
        for (const wxString& load : c.loads)
            loads.push_back(inFolder(load, base));
        // A deferred load must not be recorded yet; Yield lets the event loop run the queued load
        // before the comparisons.
        if (c.afterTheEvent) {
            EXPECT_TRUE(viewer->loads.empty());
            guitest::Yield();
        }
        // Vector equality also checks order and count, so an extra or repeated launch fails the
        // case. A javascript href that is not DoPopup ends up in loads as written.
        EXPECT_EQ(launcher->launches, launches);
        EXPECT_EQ(viewer->popups, c.popups);
        EXPECT_EQ(viewer->loads, loads);
    }
}

// CommandFor turns a recorded verb and target into the argument list to run. In every case here
// the target is the last element, unchanged, and an empty list means nothing runs.
TEST_F(LinkDispatchTest, TheDesktopGetsOneArgumentAsWrittenAndAnAbsolutePath)
{
    struct Case {
        const char* href;
        std::vector<wxString> command;  // "@" stands for the page's folder
    };
    // The empty verb and open run xdg-open, and print in any case runs lp. The edit verb and
    // drive-letter targets give an empty list.
    const Case cases[] = {
        {"shell:open:a;b $(id)|c.txt", {"xdg-open", "@a;b $(id)|c.txt"}},
        {"shell:-rf", {"xdg-open", "@-rf"}},
        {"shell:print:`reboot` x.txt", {"lp", "@`reboot` x.txt"}},
        {"shell:PRINT:y.txt", {"lp", "@y.txt"}},
        {"shell:edit:y.txt", {}},
        {"shell:c:\\d\\f.txt", {}},
        {"shell:open:c:/d/f.txt", {}},
        {"http://h/a b?q=$(reboot)|x", {"xdg-open", "http://h/a b?q=$(reboot)|x"}},
        {"mailto:a@b.c?subject=\"; rm -rf ~\"", {"xdg-open", "mailto:a@b.c?subject=\"; rm -rf ~\""}},
    };
    Viewer* viewer = PageViewer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        launcher->launches.clear();
        viewer->DispatchLink(c.href, "");
        // Dispatch still hands edit and drive-letter links to the launcher; CommandFor is what
        // refuses them, so exactly one launch is expected for every case.
        ASSERT_EQ(launcher->launches.size(), 1u);
        const Launch& launch = launcher->launches[0];
        std::vector<wxString> command;
        for (const wxString& part : c.command)
            command.push_back(part.StartsWith("@") ? Folder() + part.Mid(1) : part);
        EXPECT_EQ(vhtml::DesktopLauncher::CommandFor(launch.verb, launch.target), command);
    }
    // Nothing that is not an absolute path or an address.
    EXPECT_TRUE(vhtml::DesktopLauncher::CommandFor("", "-rf").empty());
    // Called directly, a relative name or a name starting with a dash gives no command; only
    // dispatch puts the folder in front of them.
    EXPECT_TRUE(vhtml::DesktopLauncher::CommandFor("", "doc.txt").empty());
    // An address gets a command only with the empty verb; with open it gets none.
    EXPECT_TRUE(vhtml::DesktopLauncher::CommandFor("open", "http://h/").empty());
}

// When the parser's path is inside a zip archive or on http, a relative shell target launches
// nothing, while an absolute one still goes out as written.
TEST_F(LinkDispatchTest, ShellLinksInsideAnArchiveOrFromAnotherProtocolReachNothing)
{
    Viewer* viewer = PageViewer();
    for (const char* path : {"file:///tmp/help.zip#zip:dir/", "http://h/dir/"}) {
        SCOPED_TRACE(path);
        launcher->launches.clear();
        // The second argument tells wxFileSystem that the location is a directory, so the whole
        // location becomes the base path.
        viewer->GetParser()->GetFS()->ChangePathTo(path, true);
        viewer->DispatchLink("shell:doc.txt", "");
        EXPECT_TRUE(launcher->launches.empty());
        viewer->DispatchLink("shell:/abs/doc.txt", "");
        EXPECT_EQ(launcher->launches, (std::vector<Launch>{{"", "/abs/doc.txt"}}));
    }
}

// Records every link it is offered as href|target and takes only those whose href starts with
// hook:.
class TakeHook : public vhtml::HtmlLinkHook {
public:
    explicit TakeHook(std::vector<wxString>* seen) : m_seen(seen) {}
    // Returning true ends the dispatch; false lets the next hook, and then the viewer's own
    // handling, see the link.
    bool OnLink(const wxString& href, const wxString& target, vhtml::HtmlWindow*) override
    {
        m_seen->push_back(href + "|" + target);
        return href.StartsWith("hook:");
    }

private:
    // Not owned: it points at the test's vectors, and the test removes the hooks while those
    // vectors still exist.
    std::vector<wxString>* m_seen;
};

// The first hook takes the hook: link, so the second never sees it and no popup opens despite the
// pop target. Both hooks decline the http link, which goes to the launcher. After removal, hook:x
// reaches no hook and is loaded as a page.
TEST_F(LinkDispatchTest, HooksAreAskedFirstAndTheFirstThatTakesALinkEndsIt)
{
    Viewer* viewer = PageViewer();
    std::vector<wxString> first;
    std::vector<wxString> second;
    auto hookOne = std::make_unique<TakeHook>(&first);
    auto hookTwo = std::make_unique<TakeHook>(&second);
    // The raw pointers are kept before the hooks are moved into the registry, because Remove takes
    // the pointer.
    const vhtml::HtmlLinkHook* one = hookOne.get();
    const vhtml::HtmlLinkHook* two = hookTwo.get();
    vhtml::HtmlLinkHooks::Add(std::move(hookOne));
    vhtml::HtmlLinkHooks::Add(std::move(hookTwo));

    viewer->DispatchLink("hook:http://h/", "pop");
    viewer->DispatchLink("http://h/", "");
    // Add and Remove are static, so the hooks are removed here; otherwise they would stay
    // registered for later tests.
    vhtml::HtmlLinkHooks::Remove(one);
    vhtml::HtmlLinkHooks::Remove(two);
    viewer->DispatchLink("hook:x", "");

    EXPECT_EQ(first, (std::vector<wxString>{"hook:http://h/|pop", "http://h/|"}));
    EXPECT_EQ(second, (std::vector<wxString>{"http://h/|"}));
    EXPECT_TRUE(viewer->popups.empty());
    EXPECT_EQ(launcher->launches, (std::vector<Launch>{{"", "http://h/"}}));
    EXPECT_EQ(viewer->loads, (std::vector<wxString>{"hook:x"}));
}

// The processes this one started that have not ended and been waited for.
std::string ChildrenOfThisProcess()
{
    // On Linux this file lists the child process ids of the given thread, separated by spaces. The
    // main thread's id equals the process id, so an empty first line means no children.
    std::ifstream file("/proc/self/task/" + std::to_string(getpid()) + "/children");
    std::string children;
    std::getline(file, children);
    return children;
}

// Programs of the desktop's names in a folder of their own on PATH, which
// write the arguments they get, one a line, after their count.
class DesktopProgramsTest : public HtmlTest {
protected:
    void SetUp() override
    {
        HtmlTest::SetUp();
        // Saved so that TearDown can restore it; otherwise later tests in the process would still
        // find these scripts first.
        m_path = wxGetenv("PATH");
        for (const char* name : {"xdg-open", "lp"}) {
            const wxString script =
                folder.Write(std::string("bin/") + name, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.out\"\n");
            chmod(script.utf8_str(), 0755);
        }
        // Put in front, so these scripts are found before any installed program of the same name.
        wxSetEnv("PATH", folder.Path("bin") + ":" + m_path);
    }
    void TearDown() override
    {
        wxSetEnv("PATH", m_path);
        HtmlTest::TearDown();
    }

    // What the program was run with, once it has run.
    std::string ArgumentsOf(const std::string& program)
    {
        const std::string out = folder.Path("bin/" + program + ".out").utf8_string();
        std::string text;
        // The program runs asynchronously, so the file may be missing or half written; the wait
        // ends once the file ends in a newline. If the wait times out, the last text read is
        // returned and the test's comparison fails.
        guitest::WaitFor([&] {
            std::ifstream file(out);
            std::stringstream read;
            read << file.rdbuf();
            text = read.str();
            return !text.empty() && text.back() == '\n';
        });
        return text;
    }

private:
    wxString m_path;
};

TEST_F(DesktopProgramsTest, RunWithTheTargetAsOneArgumentThatNoShellReads)
{
    // The name holds ;, $(), | and backticks. The scripts must get it back unchanged as one
    // argument, and no pwned file may appear in the folder or the working directory.
    const std::string file = folder.Path("a;b $(touch pwned)|c `id`.txt").utf8_string();
    vhtml::DesktopLauncher launcher;
    launcher.Launch("open", wxString::FromUTF8(file));
    EXPECT_EQ(ArgumentsOf("xdg-open"), "1\n" + file + "\n");
    launcher.Launch("print", wxString::FromUTF8(file));
    EXPECT_EQ(ArgumentsOf("lp"), "1\n" + file + "\n");
    // Removed so that ArgumentsOf waits for the third run instead of reading the first run's
    // output at once.
    wxRemoveFile(folder.Path("bin/xdg-open.out"));
    launcher.Launch("", "https://h/?q=$(touch pwned)");
    EXPECT_EQ(ArgumentsOf("xdg-open"), "1\nhttps://h/?q=$(touch pwned)\n");
    EXPECT_FALSE(wxFileExists(folder.Path("pwned")));
    EXPECT_FALSE(wxFileExists("pwned"));
}

TEST_F(DesktopProgramsTest, AMissingProgramIsNotReported)
{
    // Neither by the toolkit (the harness fails a test on its errors) nor on
    // the error output, which a child that cannot run a program writes to.
    wxSetEnv("PATH", folder.Path("nothing"));
    // Written empty, so any text in it afterwards comes from the launches.
    const wxString errors = folder.Write("errors", "");
    // Flushed before redirecting, so text buffered earlier does not end up in the file.
    fflush(stderr);
    // A copy of the error output, kept so it can be put back afterwards.
    const int saved = dup(STDERR_FILENO);
    const int file = open(errors.utf8_str(), O_WRONLY);
    // Children inherit descriptor 2, so whatever they write after failing to run a program lands
    // in the file.
    dup2(file, STDERR_FILENO);
    close(file);
    vhtml::DesktopLauncher launcher;
    launcher.Launch("", "http://h/");
    // An absolute path with print, which CommandFor turns into an lp command.
    launcher.Launch("print", "/tmp/x.txt");
    // Until the children that could not run their programs have ended.
    EXPECT_TRUE(guitest::WaitFor([] { return ChildrenOfThisProcess().empty(); }));
    // Flushed again before restoring, so anything this process buffered reaches the file.
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ifstream written(errors.utf8_string());
    std::stringstream text;
    text << written.rdbuf();
    // An empty file shows that neither the children nor this process wrote an error.
    EXPECT_EQ(text.str(), "");
}

}  // namespace
