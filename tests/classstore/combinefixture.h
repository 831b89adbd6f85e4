#pragma once

#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// A store whose libraries are made in memory: the root and others with paths
// (no files), linked by include entries as a load would link them.
class MemoryStoreTest : public ::testing::Test {
protected:
    MemoryStoreTest() { Root().SetPath(L"/lib/Root.vxcl"); }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }

    COMVXClassLibrary& Add(const wchar_t* fileName)
    {
        COMVXClassLibrary& library = store.AddLibrary();
        library.SetPath(std::wstring(L"/lib/") + fileName);
        library.Name.Assign(fileName);
        library.Format = 1;
        return library;
    }

    static void Include(COMVXClassLibrary& from, const wchar_t* text)
    {
        COMInclude& include = from.AddInclude();
        include.Library = &from;
        include.FileName.Assign(text);
    }

    // Adds a library that the root includes.
    COMVXClassLibrary& AddIncluded(const wchar_t* fileName)
    {
        Include(Root(), fileName);
        return Add(fileName);
    }

    LogTranscript log;
    RecordingPrompt prompt;
    CVXClassStore store;
};

} // namespace vxtest
