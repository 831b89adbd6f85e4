#pragma once

#include "importstoretest.h"

#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// The import copy set in a temporary folder: a source store (Source.vxcl
// including Pumps.vxci) and the working store W (W.vxcl including
// Motors.vxci), with GUIDs from a counter so that saved files are stable.
class ImportCopyTest : public ImportStoreTest {
protected:
    ImportCopyTest() : ImportStoreTest("import_copy", 0x100)
    {
        source.SetModulePath(set.ModulePath());
    }

    void LoadBoth()
    {
        EXPECT_EQ(source.LoadRootLibrary(set.WideFile("source/Source.vxcl")).GetRootResult(), S_OK);
        LoadWork();
    }

    CVXClassStore source;
};

} // namespace vxtest
