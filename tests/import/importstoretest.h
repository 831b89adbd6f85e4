#pragma once

#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vxtest {

// An import fixture set copied to a temporary folder, with the working store W
// in its w/ folder and GUIDs from a counter of the set's own, so that saved
// files are stable. Expected bytes live in the set's expected/ folder.
class ImportStoreTest : public FixtureStoreTest {
protected:
    ImportStoreTest(const std::string& setName, std::uint64_t firstGuid)
        : FixtureStoreTest(setName), setName_(setName), guids_(firstGuid), scopedGuids_(guids_)
    {
    }

    void LoadWork()
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("w/W.vxcl")).GetRootResult(), S_OK);
        log.Clear();
    }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }
    std::string WorkFile(const std::string& name) const { return set.File("w/" + name); }
    std::wstring WideWorkFile(const std::string& name) const { return set.WideFile("w/" + name); }

    // The library saved to its file, and the bytes written.
    static std::string SavedBytes(COMVXClassLibrary& library)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), S_OK);
        return ReadBytes(vx::ToNativePath(library.GetPath().view()));
    }

    // The bytes a save is expected to give, kept beside the fixture set.
    std::string Expected(const std::string& name) const
    {
        return ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/" + setName_ + "/expected/" + name);
    }

    // A file of the set as it is kept, before any test touched it.
    std::string Original(const std::string& relative) const
    {
        return ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/" + setName_ + "/" + relative);
    }

private:
    std::string setName_;
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

} // namespace vxtest
