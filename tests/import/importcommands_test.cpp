/*
 * Runs the 12.1 library import and the library merge as commands on the working store and checks
 * what the user is shown. NoticePrompt stands in for the registered prompt while a test runs and
 * keeps the completion notices, while error texts are read from the base fixture's errors. Success
 * must give one notice per command, failure one error and no notice.
 */
#include "import/importcommands.h"

#include "globalinclude/userpromptregistry.h"
#include "import/impwalktestsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the information notices the commands show.
class NoticePrompt final : public IUserPrompt {
public:
    // Install hands back the prompt it replaces, and the destructor puts that one back. A copy
    // would restore it a second time, hence no copying.
    NoticePrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~NoticePrompt() { UserPromptRegistry::Install(previous_); }
    NoticePrompt(const NoticePrompt&) = delete;
    NoticePrompt& operator=(const NoticePrompt&) = delete;

    void Notify(std::wstring_view text) override { shown.emplace_back(text); }
    bool AskYesNo(std::wstring_view, bool defaultAnswer) override { return defaultAnswer; }
    // Text and icon are stored together, so equal positions in shown and icons belong to one box.
    // Notify adds a text without an icon.
    PromptAnswer Ask(const PromptMessage& message) override
    {
        shown.emplace_back(message.text);
        icons.push_back(message.icon);
        return PromptAnswer::Ok;
    }

    std::vector<std::wstring> shown;
    std::vector<PromptIcon> icons;

private:
    IUserPrompt* previous_;
};

class ImportCommandsTest : public vxtest::ImportWalkTest {
protected:
    ImportCommandsTest() { LoadWork(); }

    NoticePrompt notices;
};

TEST_F(ImportCommandsTest, CompletedNoticesFollowSuccessOnly)
{
    EXPECT_EQ(RunImport121LibraryCommand(store, File("legacy/Plant.qcl"), File("legacy/PlantUnits.xml"), nullptr),
              S_OK);
    EXPECT_EQ(RunMergeLibraryCommand(store, File("merge/Other.vxcl"), false, nullptr), S_OK);
    EXPECT_EQ(notices.shown, (std::vector<std::wstring>{L"Import completed", L"Merge completed"}));
    EXPECT_EQ(notices.icons, (std::vector<PromptIcon>{PromptIcon::Information, PromptIcon::Information}));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(ImportCommandsTest, FailedLoadShowsOneErrorAndNoNotice)
{
    EXPECT_TRUE(Failed(RunImport121LibraryCommand(store, File("legacy/Missing.qcl"), L"", nullptr)));
    EXPECT_TRUE(Failed(RunMergeLibraryCommand(store, File("bad/Truncated.qcl"), true, nullptr)));
    // A root read whole with an include that was not fails all the same.
    EXPECT_TRUE(Failed(RunImport121LibraryCommand(store, File("bad/TruncatedInclude.qcl"), L"", nullptr)));
    EXPECT_TRUE(Failed(RunMergeLibraryCommand(store, File("bad/MissingInclude.qcl"), true, nullptr)));

    EXPECT_TRUE(notices.shown.empty());
    // Four failed commands, four errors: a load that reported both the include and its root would
    // push the count higher.
    EXPECT_EQ(errors.shown.size(), 4u);
    // A failed load must leave the working library unmodified.
    EXPECT_FALSE(Root().IsModified());
}

} // namespace
