#pragma once

#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "shell/icommandtarget.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vxtest {

// The pane as the owner of a list's or tree's context menu: takes every
// command and runs none.
class IdleCommandOwner final : public ICommandTarget {
public:
    bool Handles(Cmd) const override { return true; }
    void Update(Cmd, CommandState&) const override {}
    void Execute(Cmd) override {}
};

// The lists fixture set (tests/fixtures/workspace/lists) copied to a
// temporary folder and loaded, with the log, the error display and the
// prompts recorded.
class ListsStoreTest : public ::testing::Test {
protected:
    ListsStoreTest()
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/workspace/lists", folder.Path(),
                              std::filesystem::copy_options::recursive);
        EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("Lists.vxcl")).GetRootResult(), S_OK);
    }

    template <class T>
    T& Item(const wchar_t* name)
    {
        T* item = store.FindItem<T>(name);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    ScopedTempFolder folder;
    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    CVXClassStore store;
    IdleCommandOwner owner;
};

} // namespace vxtest
