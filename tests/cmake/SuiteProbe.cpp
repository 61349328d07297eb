// A small GoogleTest program for the check of the suites' registration
// (SuiteRegistrationTest.cmake): one outcome or mix of outcomes per suite.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

TEST(Passes, Passes) {}

TEST(Skips, Passes) {}
TEST(Skips, Skips)
{
    GTEST_SKIP() << "as a case without its locale or screen";
}

TEST(SkipsAndFails, Skips)
{
    GTEST_SKIP() << "as a case without its locale or screen";
}
TEST(SkipsAndFails, Fails)
{
    ADD_FAILURE() << "meant to fail beside a skip";
}

TEST(Long, Passes) {}
TEST(Long, Skips)
{
    GTEST_SKIP() << "as a case without its locale or screen";
}
TEST(Long, Fails)
{
    ADD_FAILURE() << "meant to fail";
}

// Cases that run two to a test (Batched:2): a test passes as its cases do,
// and fails where one of them failed.
TEST(Batched, First) {}
TEST(Batched, Second) {}
TEST(Batched, Fails)
{
    ADD_FAILURE() << "meant to fail beside a case that passed before";
}

// Cases named by a parameter, two to a test (Langs/Worded:2): a test's name
// gives their shared part once.
class Worded : public ::testing::TestWithParam<const char*> {};
TEST_P(Worded, Shows) {}
INSTANTIATE_TEST_SUITE_P(Langs, Worded, ::testing::Values("English", "German", "French"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Cases that each check that no case ran before them in their process, two
// to a test (FirstInProcess:2): without the window manager they share one,
// and the second fails; under it each has a process of its own.
int g_casesRun = 0;
TEST(FirstInProcess, First)
{
    EXPECT_EQ(g_casesRun++, 0) << "another case ran before in this process";
}
TEST(FirstInProcess, Second)
{
    EXPECT_EQ(g_casesRun++, 0) << "another case ran before in this process";
}

// Cases of one parameter in a test of their own (SHARED Langs/Kept), also
// under the window manager, each in one process: the second finds that the
// first of its parameter ran before it there, and no other.
class Kept : public ::testing::TestWithParam<const char*> {};
std::map<std::string, int> g_keptStarts;
TEST_P(Kept, Starts)
{
    ++g_keptStarts[GetParam()];
}
TEST_P(Kept, FindsTheStart)
{
    EXPECT_EQ(g_keptStarts.size(), 1u) << "cases of another parameter ran in this process";
    EXPECT_EQ(g_keptStarts[GetParam()], 1) << "the first case of its parameter ran in another process";
}
INSTANTIATE_TEST_SUITE_P(Langs, Kept, ::testing::Values("English", "German"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// One test for two types (Typed/0, Typed/1): one CTest test, Typed/0+1.
template <class T>
class Typed : public ::testing::Test {
};
using TwoTypes = ::testing::Types<int, char>;
TYPED_TEST_SUITE(Typed, TwoTypes);
TYPED_TEST(Typed, Holds) {}

// Suites that run only in the compositor's session (COMPOSITOR_ONLY), on
// its Wayland backend: on its kiosk shell, or on its desktop shell where
// the suite's name says so, on the screen that the name gives.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

TEST(OnTheCompositor, GetsItsSession)
{
    EXPECT_NE(Variable("WAYLAND_DISPLAY"), "(unset)");
    EXPECT_EQ(Variable("GDK_BACKEND"), "wayland");
}

class Shell : public ::testing::TestWithParam<int> {};
TEST_P(Shell, GetsTheDesktopShell)
{
    EXPECT_NE(Variable("WAYLAND_DISPLAY"), "(unset)");
    EXPECT_EQ(Variable("GDK_BACKEND"), "wayland");
    EXPECT_EQ(Variable("VESK_COMPOSITOR_SHELL"), "desktop");
    EXPECT_EQ(Variable("VESK_SCREEN"), "640x480");
}
INSTANTIATE_TEST_SUITE_P(Screen640x480DesktopShell, Shell, ::testing::Values(0));
