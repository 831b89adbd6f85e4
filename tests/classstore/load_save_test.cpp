#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

// A library loaded into a store and combined must save as the file it came
// from: the combine reads every kind of definition (views, bindings, unit sets,
// quantity types with their units, enumerations, classes) and changes only what
// its own rules change. The measure is the same file read alone, with no store
// and no combine, and written by the same writer.

namespace {

using vxtest::ReadBytes;

class PlantSave : public vxtest::FixtureStoreTest {
protected:
    PlantSave() : FixtureStoreTest("plant") {}

    // The library as the writer writes it, in a file of its own.
    std::string Written(COMVXClassLibrary& library)
    {
        const std::string name = "written" + std::to_string(++written_);
        OMLibraryFileWriter writer;
        EXPECT_EQ(writer.WriteLibraryFile(library, out.WideFile(name)), S_OK);
        return ReadBytes(out.File(name));
    }

    // The file read on its own and written again.
    std::string AsReadAlone(const std::string& relative)
    {
        COMVXClassLibrary alone;
        EXPECT_EQ(alone.Load(set.WideFile(relative)), S_OK) << relative;
        return Written(alone);
    }

    COMVXClassLibrary& Loaded(const wchar_t* fileName) const
    {
        COMVXClassLibrary* library = store.FindIncludedLibrary(fileName);
        EXPECT_NE(library, nullptr);
        return *library;
    }

    vxtest::ScopedTempFolder out;

private:
    int written_ = 0;
};

TEST_F(PlantSave, EveryKindOfDefinitionIsWrittenBackAsItWasRead)
{
    ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Project/Plant.vxcl")).GetRootResult(), S_OK);
    const std::string root = Written(*store.GetRootLibrary());
    EXPECT_EQ(root, AsReadAlone("Project/Plant.vxcl"));
    for (const char* element : {"<UnitSet Name=\"Site\"", "<UOM Name=\"m\"", "<Option Name=\"Green\"",
                                "<ClassView Name=\"PumpDatasheet\"", "<CompositeView Name=\"PumpComposite\"",
                                "<Implementation Name=\"PumpDatasheet::PumpComposite\""}) {
        EXPECT_NE(root.find(element), std::string::npos) << element;
    }
    EXPECT_EQ(Written(Loaded(L"Piping.vxci")), AsReadAlone("Project/Piping.vxci"));
}

// The extensions whose primaries lie in the include that did not load are the
// user's data: a save of the root, made for any other edit, keeps them.
TEST_F(PlantSave, ExtensionsOfAMissingIncludeSurviveTheNextSave)
{
    ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Project/MissingInclude.vxcl")).GetRootResult(), S_OK);
    COMVXClassLibrary& root = *store.GetRootLibrary();
    root.Comments.Assign(L"Edited after the load");
    root.SetModified(true);
    OMLibraryFileWriter writer;
    ASSERT_EQ(root.Save(writer), S_OK);

    COMVXClassLibrary reread;
    ASSERT_EQ(reread.Load(set.WideFile("Project/MissingInclude.vxcl")), S_OK);
    EXPECT_EQ(std::wstring(reread.Comments.view()), L"Edited after the load");
    ASSERT_EQ(reread.QuantityTypes.size(), 1u);
    EXPECT_EQ(std::wstring(reread.QuantityTypes.front()->Name.view()), L"Flow");
    ASSERT_EQ(reread.Classes.size(), 1u);
    EXPECT_EQ(std::wstring(reread.Classes.front()->Name.view()), L"Valve");
    EXPECT_EQ(std::wstring(reread.Classes.front()->Description.view()), L"Valves of the pump station.");
}

} // namespace
