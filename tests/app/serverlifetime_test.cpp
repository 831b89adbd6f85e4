/*
 * Checks when an automation server decides to end: on a lock check that finds no object held and
 * no user in control, or on a direct request. Control needs both a shown window and a display that
 * gives it. The tests change these inputs, call the check and count the signals; the last one
 * reads the line written about dropped changes. The lock count is global to the module, so the
 * fixture insists that it starts at zero.
 */
#include "app/automation/serverlifetime.h"
#include "globalinclude/vxbxrmodule.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// Holds the module's lock as a client's object does.
class HeldObject {
public:
    HeldObject() { CVXBXRModule::Instance().Lock(); }
    ~HeldObject() { CVXBXRModule::Instance().Unlock(); }
    // A copy would release a lock it never took and drive the count below the number of holders.
    HeldObject(const HeldObject&) = delete;
    HeldObject& operator=(const HeldObject&) = delete;
};

// A lifetime writing its line into a temporary file.
class ServerLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CVXBXRModule::Instance().GetLockCount(), 0); }
    // The lifetimes are locals of the test bodies and are gone by now, so none outlives the stream
    // it was given. Closing also removes the temporary file.
    void TearDown() override { std::fclose(stream_); }

    static std::string Written(std::FILE* stream)
    {
        // Buffered output is flushed and the position moved to the start, since the stream was
        // last used for writing and stands at its end.
        std::fflush(stream);
        std::rewind(stream);
        std::string text;
        for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) text += static_cast<char>(c);
        return text;
    }

    std::FILE* stream_ = std::tmpfile();
};

struct LockCase {
    const char* name;
    bool displayGivesControl;
    bool shown;
    bool held;
    bool ends;
};

// In the fourth case the window is shown but the display gives no control, so true && false leaves
// the user without it, and with nothing held the server ends. The third differs only in the
// display and stays.
const LockCase kLockCases[] = {
    {"nothing held, no window", true, false, false, true},
    {"an object held", true, false, true, false},
    {"the window shown on a display", true, true, false, false},
    {"the window shown where nobody sees it", false, true, false, true},
    {"the window shown offscreen with an object held", false, true, true, false},
};

TEST_F(ServerLifetimeTest, TheServerEndsWhenNothingIsHeldAndTheUserHasNoControl)
{
    for (const LockCase& c : kLockCases) {
        CServerLifetime lifetime(c.displayGivesControl, stream_);
        QSignalSpy ending(&lifetime, &CServerLifetime::ending);
        lifetime.SetWindowShown(c.shown);
        EXPECT_EQ(lifetime.UserHasControl(), c.shown && c.displayGivesControl) << c.name;
        {
            // The optional releases its lock at the end of the block, after CheckLock. The counts
            // below therefore also expect that the release alone announces no end.
            std::optional<HeldObject> held;
            if (c.held) held.emplace();
            lifetime.CheckLock();
        }
        EXPECT_EQ(ending.count(), c.ends ? 1 : 0) << c.name;
        EXPECT_EQ(lifetime.IsEnding(), c.ends) << c.name;
    }
}

TEST_F(ServerLifetimeTest, ControlFollowsTheWindowAndIsAnnouncedWhenItChanges)
{
    CServerLifetime lifetime(true, stream_);
    QSignalSpy changes(&lifetime, &CServerLifetime::userControlChanged);
    lifetime.SetWindowShown(true);
    // Showing a window already shown changes nothing, so three calls give two signals: true, then
    // false.
    lifetime.SetWindowShown(true);
    lifetime.SetWindowShown(false);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].toBool(), true);
    EXPECT_EQ(changes[1][0].toBool(), false);
    lifetime.CheckLock();
    EXPECT_TRUE(lifetime.IsEnding());
}

TEST_F(ServerLifetimeTest, TheEndIsAnnouncedOnceHoweverOftenTheLockFallsToZero)
{
    CServerLifetime lifetime(false, stream_);
    int endings = 0;
    // The handler re-enters the lifetime from within its own signal: it takes and drops a lock,
    // then asks for another check. Without a guard set before the signal, this would recurse or
    // count twice.
    QObject::connect(&lifetime, &CServerLifetime::ending, [&] {
        ++endings;
        { const HeldObject released; }  // an object let go of on the way out
        lifetime.CheckLock();
    });
    lifetime.CheckLock();
    lifetime.End();
    EXPECT_EQ(endings, 1);
}

struct UnsavedCase {
    const char* name;
    bool shown;
    // What the query hands to the lifetime: the path of the modified library, or no value when
    // there is nothing to save.
    std::optional<std::wstring> modified;
    std::string line;
};

TEST_F(ServerLifetimeTest, DroppedChangesAreNamedInOneLineWhenNoUserCouldSaveThem)
{
    const UnsavedCase cases[] = {
        {"a modified library", false, L"/t/Pl\u00e4nt.vxcl",
         "vxbxr: the automation server ends without a user; the unsaved changes to /t/Pl\xc3\xa4nt.vxcl are dropped\n"},
        {"nothing modified", false, std::nullopt, ""},
        {"a user who could save", true, L"/t/Plant.vxcl", ""},
    };
    for (const UnsavedCase& c : cases) {
        // A fresh stream for each case, because Written reads from the start and would return the
        // lines of earlier cases too.
        std::FILE* stream = std::tmpfile();
        CServerLifetime lifetime(true, stream);
        lifetime.SetUnsavedChangesQuery([&c] { return c.modified; });
        lifetime.SetWindowShown(c.shown);
        lifetime.End();
        // The second request must not write the line again.
        lifetime.End();
        EXPECT_EQ(Written(stream), c.line) << c.name;
        std::fclose(stream);
    }
}

} // namespace
