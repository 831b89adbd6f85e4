#pragma once

#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// The import copy set in a temporary folder: a source store (Source.vxcl
// including Pumps.vxci) and the working store W (W.vxcl including
// Motors.vxci), with GUIDs from a counter so that saved files are stable.
class ImportCopyTest : public FixtureStoreTest {
protected:
    ImportCopyTest() : FixtureStoreTest("import_copy"), guids_(0x100), scopedGuids_(guids_)
    {
        source.SetModulePath(set.ModulePath());
    }

    // Only the working store, for the library choice.
    void LoadWork()
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("w/W.vxcl")).GetRootResult(), S_OK);
        log.Clear();
    }

    void LoadBoth()
    {
        EXPECT_EQ(source.LoadRootLibrary(set.WideFile("source/Source.vxcl")).GetRootResult(), S_OK);
        LoadWork();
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
    static std::string Expected(const std::string& name)
    {
        return ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/import_copy/expected/" + name);
    }

    CVXClassStore source;

private:
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

} // namespace vxtest
