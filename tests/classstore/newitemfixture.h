#pragma once

#include "classstore/loadfixture.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// The plant fixture set, loaded after an optional change of its copied files,
// with GUIDs from a counter so that written files are stable.
class PlantStoreTest : public FixtureStoreTest {
protected:
    PlantStoreTest() : FixtureStoreTest("plant"), guids_(0x100), scopedGuids_(guids_) {}

    void Load() { EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Project/Plant.vxcl")).GetRootResult(), S_OK); }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }
    COMVXClassLibrary* Library(const wchar_t* fileName) { return store.FindIncludedLibrary(fileName); }

    // The library saved to its file, and the bytes written.
    std::string SavedBytes(COMVXClassLibrary& library)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), S_OK);
        return ReadBytes(vx::ToNativePath(library.GetPath().view()));
    }

private:
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

} // namespace vxtest
