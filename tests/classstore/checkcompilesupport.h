#pragma once

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// The path of a fixture file, wide.
inline std::wstring FixturePath(const char* relative)
{
    const std::string path = std::string(VX_FIXTURES_DIR) + "/" + relative;
    return std::wstring(path.begin(), path.end());  // the fixture paths are ASCII
}

// Loads the fixture root library with its includes and combines, the search
// path pointing into the fixture folder so that no installed library joins in.
inline void LoadFixtureRoot(CVXClassStore& store, const char* relative)
{
    store.SetModulePath(FixturePath("bin/vxbxr"));
    ASSERT_EQ(store.LoadRootLibrary(FixturePath(relative)), S_OK) << relative;
}

} // namespace vxtest
