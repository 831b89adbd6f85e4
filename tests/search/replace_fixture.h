/*
 * Gives each test its own temporary copy of the library files, loaded into a class store, so that
 * edits and saves stay out of the source folder. The constructor copies, locks and loads in that
 * order. A test then builds found rows with Row and runs a replace on the store; SaveModified
 * writes the changes, and FileBytes can be compared with Golden.
 */
#pragma once

#include "classstore/loadfixture.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "platform/filepath.h"
#include "search/replace/foundrow.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace vxtest {

// The replace fixture (tests/fixtures/search/replace) copied to a temporary
// folder with Locked.vxci made read-only, and loaded with GUIDs from a
// counter so that saved files are stable.
class ReplaceFixtureTest : public ::testing::Test {
protected:
    ReplaceFixtureTest() : guids_(0x100), scopedGuids_(guids_)
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/search/replace", folder_.Path(),
                              std::filesystem::copy_options::recursive);
        ::chmod(folder_.File("Project/Locked.vxci").c_str(), 0444);
        // Comes after the chmod, so the load already meets Locked.vxci as a read-only file.
        EXPECT_EQ(store.LoadRootLibrary(folder_.WideFile("Project/Works.vxcl")).GetRootResult(), S_OK);
        // Drops what the load logged, so that the log holds only entries made from here on.
        log.Clear();
    }

    static FoundRow Row(std::int32_t kind, const wchar_t* construct, const wchar_t* text,
                        const wchar_t* pending = L"")
    {
        FoundRow row;
        row.entry.kind = kind;
        row.entry.name = text;
        row.entry.text = text;
        row.entry.location = {kind, construct, text, 0};
        row.pending = pending;
        return row;
    }

    std::string FileBytes(const std::string& relative) const { return ReadBytes(folder_.File("Project/" + relative)); }

    static std::string Golden(const std::string& fileName)
    {
        return ReadBytes(std::string(VX_FIXTURES_DIR) + "/search/replace/golden/" + fileName);
    }

    // Every changed library that may be saved, saved as the document does.
    void SaveModified()
    {
        for (const auto& library : store.GetLibraries()) {
            // A read-only library is passed over even when it is modified, so its file keeps the
            // bytes it was copied with.
            if (!library->IsModified() || library->IsReadOnly()) continue;
            OMLibraryFileWriter writer;
            EXPECT_EQ(library->Save(writer), S_OK) << std::wstring(library->GetFileName().view());
        }
    }

    ScopedTempFolder folder_;
    // Must stay declared before scopedGuids_, which is constructed from it and is destroyed first.
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    CVXClassStore store;
};

} // namespace vxtest
