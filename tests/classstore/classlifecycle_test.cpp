/*
 * Tests deleting a class and moving it between libraries, on a small set of library files loaded
 * afresh for each test. A class joins its definitions from several libraries, so each test looks
 * at the store's item, at the definition lists and modified flags of the libraries involved, and
 * at the log. Several also compare the bytes a library saves with a stored file. A delete ends in
 * a re-combine that must stay quiet and must not drop definitions whose include is missing,
 * whereas a move runs no combine.
 */
#include "classstore/csclass.h"
#include "classstore/csclasstestsupport.h"
#include "classstore/newitemfixture.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/filepath.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using vxtest::DefinitionNames;
using vxtest::FakeWrapper;

std::string LifecycleGolden(const std::string& name)
{
    return vxtest::ReadBytes(std::string(VX_FIXTURES_DIR) + "/edits/lifecycle/" + name);
}

// The plant set: Pipe is defined in Piping.vxci and extended in the root
// Plant.vxcl; Motor is defined in Piping.vxci alone.
class ClassLifecycle : public vxtest::PlantStoreTest {
protected:
    ClassLifecycle()
    {
        Load();
        // Drops what the load logged, so that the log assertions see only the lines of the edit
        // under test.
        log.Clear();
    }

    COMVXClassLibrary& Piping() { return *Library(L"Piping.vxci"); }

    CCSClass& Class(const wchar_t* name)
    {
        CCSClass* item = store.FindClass(name);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // Changes only the file's permissions, so the library in memory can still be edited; the tests
    // use it to provoke the warning about a read-only library.
    void MakeReadOnly(const COMVXClassLibrary& library)
    {
        ASSERT_EQ(::chmod(vx::ToNativePath(library.GetPath().view()).c_str(), 0444), 0);
    }
};

// Delete returns false because the class lives on: only the root's definition goes, and the one in
// Piping remains. The item stays the same object, so pointers to it held elsewhere remain good,
// and only the root counts as changed.
TEST_F(ClassLifecycle, DeletingTheRootsExtensionKeepsTheClass)
{
    CCSClass& pipe = Class(L"Pipe");
    EXPECT_FALSE(pipe.Delete(&Root()));
    EXPECT_EQ(store.FindClass(L"Pipe"), &pipe);
    ASSERT_EQ(pipe.GetDefinitions().size(), 1u);
    EXPECT_EQ(pipe.GetDefinitions().front()->Library, &Piping());
    EXPECT_EQ(pipe.GetDisplayName(), nullptr);
    EXPECT_FALSE(Piping().IsModified());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Root()), LifecycleGolden("DeletePipeExtension.Plant.vxcl"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClassLifecycle, DeletingInThePrimarysLibraryDeletesTheExtensionsElsewhereToo)
{
    CCSClass& pipe = Class(L"Pipe");
    // One wrapper for the class and one for each of its two own attributes, hence three. The test
    // keeps its own references so that it can still ask them whether they are connected once the
    // class has gone.
    std::vector<vx::com::ComPtr<FakeWrapper>> wrappers{vx::com::MakeRef<FakeWrapper>()};
    pipe.SetWrapper(vx::com::ComPtr<ivxCSItem>(wrappers.back().Get()));
    for (const auto& attribute : pipe.GetOwnAttributes()) {
        wrappers.push_back(vx::com::MakeRef<FakeWrapper>());
        attribute->SetWrapper(vx::com::ComPtr<ivxCSItem>(wrappers.back().Get()));
    }
    ASSERT_EQ(wrappers.size(), 3u);
    // Noted before the delete to show that whatever keeps the re-combine quiet leaves the module's
    // log threshold as it was.
    const LogSeverity threshold = CVXBXRModule::Instance().GetLogThreshold();

    // Naming the library of the primary definition removes the whole class, so the result is true
    // and both saved files differ from before: Piping loses the definition and the root its
    // extension.
    EXPECT_TRUE(pipe.Delete(&Piping()));
    EXPECT_EQ(store.FindClass(L"Pipe"), nullptr);
    for (const auto& wrapper : wrappers) EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), threshold);
    EXPECT_EQ(SavedBytes(Piping()), LifecycleGolden("DeletePipe.Piping.vxci"));
    EXPECT_EQ(SavedBytes(Root()), LifecycleGolden("DeletePipe.Plant.vxcl"));
    // The re-combine is quiet.
    EXPECT_TRUE(log.Lines().empty());
}

// The warning has to be logged before the quiet phase begins, or it would be swallowed with the
// combine's own lines. It does not stop the edit: the class is deleted and the library counts as
// modified, though its file cannot be written yet.
TEST_F(ClassLifecycle, DeletingInAReadOnlyFileWarnsBeforeTheQuietReCombine)
{
    MakeReadOnly(Piping());
    EXPECT_TRUE(Class(L"Motor").Delete(nullptr));
    const std::wstring path(Piping().GetPath().view());
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[3] Warning a change has been made to the read-only library \"Piping\"",
                               L"[3]   The file " + path + L" must be made writeable before you can save your changes",
                           }));
    EXPECT_TRUE(Piping().IsModified());
}

TEST_F(ClassLifecycle, MovingAClassTakesItsDefinitionToTheEndOfTheTargetWithoutACombine)
{
    CCSClass& motor = Class(L"Motor");
    // Remembered to show that the move hands over the definition itself: the same object must turn
    // up at the end of the root's list, not a copy of it.
    const COMClass* definition = motor.GetDefinitions().front();
    motor.MoveToLibrary(Piping(), Root());
    EXPECT_EQ(DefinitionNames(Root().Classes), (std::vector<std::wstring>{L"Pump", L"Equipment", L"Pipe", L"Motor"}));
    EXPECT_EQ(Root().Classes.back().get(), definition);
    EXPECT_EQ(DefinitionNames(Piping().Classes), (std::vector<std::wstring>{L"Pipe"}));
    // With no combine to rebuild it, the store's index must still lead to the same item.
    EXPECT_EQ(store.FindClass(L"Motor"), &motor);
    EXPECT_TRUE(Piping().IsModified());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Piping()), LifecycleGolden("MoveMotor.Piping.vxci"));
    EXPECT_EQ(SavedBytes(Root()), LifecycleGolden("MoveMotor.Plant.vxcl"));
    // No combine ran: it would have logged its first line.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClassLifecycle, MovingMarksTheSourceChangedFirst)
{
    MakeReadOnly(Piping());
    MakeReadOnly(Root());
    Class(L"Motor").MoveToLibrary(Piping(), Root());
    const std::vector<std::wstring> lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], L"[3] Warning a change has been made to the read-only library \"Piping\"");
    EXPECT_EQ(lines[2], L"[3] Warning a change has been made to the read-only library \"Plant\"");
}

// Motor has no definition in the root, so there is nothing to move. Neither library may be marked
// as changed, and Motor keeps its single place in Piping.
TEST_F(ClassLifecycle, MovingFromALibraryWithoutADefinitionChangesNothing)
{
    Class(L"Motor").MoveToLibrary(Root(), Piping());
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Piping().IsModified());
    EXPECT_EQ(DefinitionNames(Piping().Classes), (std::vector<std::wstring>{L"Pipe", L"Motor"}));
}

// MissingInclude.vxcl extends Valve, whose primary would lie in the include
// Missing.vxci that is not there.
class ClassLifecycleWithAMissingInclude : public vxtest::PlantStoreTest {
protected:
    ClassLifecycleWithAMissingInclude()
    {
        (void)store.LoadRootLibrary(set.WideFile("Project/MissingInclude.vxcl"));  // the gap is what is tested
        log.Clear();
    }
};

// Deleting Motor re-combines the whole store, including a root whose Valve and Flow lack a primary
// definition. They may belong to the include that is not there, so they must stay and the root
// must not count as changed; otherwise the next save would lose them for good. Only Piping, which
// held Motor, is modified.
TEST_F(ClassLifecycleWithAMissingInclude, TheReCombineOfADeleteKeepsOrphanedDefinitions)
{
    ASSERT_EQ(DefinitionNames(Root().Classes), (std::vector<std::wstring>{L"Valve"}));
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");
    ASSERT_NE(store.FindClass(L"Motor"), nullptr);
    EXPECT_TRUE(store.FindClass(L"Motor")->Delete(nullptr));
    EXPECT_EQ(DefinitionNames(Root().Classes), (std::vector<std::wstring>{L"Valve"}));
    EXPECT_EQ(DefinitionNames(Root().QuantityTypes), (std::vector<std::wstring>{L"Flow"}));
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(DefinitionNames(piping.Classes), (std::vector<std::wstring>{L"Pipe"}));
    EXPECT_TRUE(piping.IsModified());
}

} // namespace
