/*
 * Checks where an edit of a class or attribute lands when its definitions are spread over several
 * libraries. The tests ask an item for its editable definition, then look at the pointer returned,
 * at the libraries' contents and modified marks, and at what the recording host was told. A
 * writable definition that exists is expected back; failing that, an extension that refers to the
 * primary by GUID is made in a library that may be edited. The fixture's libraries are shared
 * state, which some tests change first by closing the root or making the include read-only.
 */
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Named;
using vxtest::RecordingStoreHost;
using vxtest::StoreLibraries;
using vxtest::TestGuid;

// A root library, the include Piping.vxci and the compiled SystemModel.vxcs, in
// that order of precedence. Equipment lies only in the compiled store; Pipe has
// its primary in Piping and an extension in the root library.
class EditableDefinition : public ::testing::Test {
protected:
    EditableDefinition() : capture(LogSeverity::Progress), libraries(store)
    {
        store.SetClassStoreHost(&host);
        piping = &libraries.Add({L"Piping", 1});
        systemModel = &libraries.Add({L"SystemModel", 2, true});
        equipment = &store.FindOrCreateItem<CCSClass>(L"Equipment");
        equipment->AddDefinition(Named(systemModel->AddClass(), L"Equipment", TestGuid(1)));
        // The GUIDs after the name are the primary and then the reference: Pipe in Piping owns
        // TestGuid(2), while the root's Pipe leaves the first null and refers to TestGuid(2).
        pipe = &store.FindOrCreateItem<CCSClass>(L"Pipe");
        pipe->AddDefinition(Named(piping->AddClass(), L"Pipe", TestGuid(2)));
        pipe->AddDefinition(Named(libraries.Root().AddClass(), L"Pipe", {}, TestGuid(2)));
        // Drops whatever the setup reported, so that a test can compare the whole vector with the
        // effect of its own edit.
        host.modifiedFlags.clear();
    }

    // New classes are appended, so the fixture's Pipe stays at the front of its library whatever a
    // test adds.
    COMClass* PipingPipe() const { return piping->Classes.front().get(); }
    COMClass* RootPipe() const { return libraries.Root().Classes.front().get(); }

    // Bars the root from edits without setting its modified mark, which the tests still expect to
    // be false afterwards.
    void CloseRoot() { libraries.Root().AddRevision().Status.Assign(L"Closed"); }

    // Members are destroyed in reverse order: the libraries helper goes before the store it was
    // built on, and the store before the host it points to.
    vxtest::ScopedModuleCapture capture;
    RecordingStoreHost host;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* piping = nullptr;
    COMVXClassLibrary* systemModel = nullptr;
    CCSClass* equipment = nullptr;
    CCSClass* pipe = nullptr;
};

TEST_F(EditableDefinition, AnItemOnlyInACompiledStoreGetsAnExtensionInTheRootLibrary)
{
    // The arguments say whether to create an extension, which library should take it (null leaves
    // the choice to the item), and whether a read-only definition will do.
    COMClass* extension = equipment->GetEditableDefinition(true, nullptr, false);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(libraries.Root().Classes.back().get(), extension);
    EXPECT_EQ(equipment->GetDefinitions().back(), extension);
    EXPECT_EQ(extension->Name.view(), L"Equipment");
    EXPECT_EQ(extension->ReferenceGUID, TestGuid(1));
    EXPECT_TRUE(extension->PrimaryGUID.IsNull());
    EXPECT_EQ(extension->Library, &libraries.Root());
    EXPECT_TRUE(extension->Attributes.empty());
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_FALSE(systemModel->IsModified());
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].kind, ItemClass);
    EXPECT_EQ(host.added[0].library, &libraries.Root());
    EXPECT_EQ(host.added[0].name, L"Equipment");
    EXPECT_EQ(host.added[0].item, equipment);
    // One new extension must give exactly one report of the modified state.
    EXPECT_EQ(host.modifiedFlags, std::vector<bool>{true});
    EXPECT_TRUE(capture.pane.lines.empty());

    // The second request finds the extension made by the first, so the definitions stay at two and
    // the host hears nothing new.
    EXPECT_EQ(equipment->GetEditableDefinition(true, nullptr, false), extension);
    EXPECT_EQ(equipment->GetDefinitions().size(), 2u);
    EXPECT_EQ(host.added.size(), 1u);
}

TEST_F(EditableDefinition, TheCandidateIsTheFirstWritableDefinitionOrTheLastReadOnlyOne)
{
    const struct {
        const char* label;
        bool pipingReadOnly;
        bool rootReadOnly;
        bool allowReadOnly;
        bool closedRoot;
        // With both libraries read-only there is no answer unless read-only is allowed, and then
        // it is the later definition, the root's. A writable one comes first otherwise: in
        // "include read-only, allowed" the root is chosen because it can be written.
        const char* expected;
    } cases[] = {
        {"include writable", false, false, false, false, "piping"},
        {"include read-only", true, false, false, false, "root"},
        {"both read-only", true, true, false, false, "none"},
        {"both read-only, allowed", true, true, true, false, "root"},
        {"include read-only, allowed", true, false, true, false, "root"},
        {"root closed", false, false, false, true, "piping"},
    };
    for (const auto& c : cases) {
        // A fresh store for each row keeps a read-only or closed mark from reaching the next row.
        CVXClassStore local;
        StoreLibraries localLibraries(local);
        COMVXClassLibrary& include = localLibraries.Add({L"Piping", 1});
        CCSClass& item = local.FindOrCreateItem<CCSClass>(L"Pipe");
        item.AddDefinition(Named(include.AddClass(), L"Pipe", TestGuid(2)));
        item.AddDefinition(Named(localLibraries.Root().AddClass(), L"Pipe", {}, TestGuid(2)));
        if (c.pipingReadOnly) localLibraries.MakeReadOnly(include);
        if (c.rootReadOnly) localLibraries.MakeReadOnly(localLibraries.Root());
        if (c.closedRoot) localLibraries.Root().AddRevision().Status.Assign(L"Closed");

        const COMClass* found = item.GetEditableDefinition(true, nullptr, c.allowReadOnly);
        const std::string where = found == nullptr                                  ? "none"
                                  : found == include.Classes.front().get()          ? "piping"
                                  : found == localLibraries.Root().Classes.front().get() ? "root"
                                                                                    : "other";
        EXPECT_EQ(where, c.expected) << c.label;
        // Pipe is already defined in both libraries, so nothing may be added although creation is
        // asked for. Even "both read-only", which finds nothing, must leave two definitions and an
        // unmodified root.
        EXPECT_EQ(item.GetDefinitions().size(), 2u) << c.label;
        EXPECT_EQ(localLibraries.Root().Classes.size(), 1u) << c.label;
        EXPECT_FALSE(localLibraries.Root().IsModified()) << c.label;
    }
}

TEST_F(EditableDefinition, NoExtensionIsMadeWhereTheLibraryMayNotBeEdited)
{
    CloseRoot();
    // Piping holds a writable definition of Pipe, so the closed root does not matter here.
    EXPECT_EQ(pipe->GetEditableDefinition(true, nullptr, false), PipingPipe());
    // Equipment would need a new extension, and the root that would take it is closed.
    EXPECT_EQ(equipment->GetEditableDefinition(true, nullptr, false), nullptr);
    // A library named by the caller is held to the same rule: the compiled SystemModel takes no
    // extension.
    EXPECT_EQ(equipment->GetEditableDefinition(true, systemModel, false), nullptr);
    EXPECT_EQ(libraries.Root().Classes.size(), 1u);
    EXPECT_EQ(equipment->GetDefinitions().size(), 1u);
    EXPECT_TRUE(host.added.empty());
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(EditableDefinition, WithoutCreateOrWithoutPrimaryNothingIsMade)
{
    EXPECT_EQ(equipment->GetEditableDefinition(false, nullptr, false), nullptr);
    EXPECT_EQ(equipment->GetExistingEditableDefinition(), nullptr);
    CCSClass& orphan = store.FindOrCreateItem<CCSClass>(L"Orphan");
    // This definition has a reference GUID but no primary one, so the item has no primary for an
    // extension to refer to.
    orphan.AddDefinition(Named(systemModel->AddClass(), L"Orphan", {}, TestGuid(9)));
    EXPECT_EQ(orphan.GetEditableDefinition(true, nullptr, false), nullptr);
    EXPECT_EQ(libraries.Root().Classes.size(), 1u);
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(EditableDefinition, AGivenWritableLibraryTakesTheExtension)
{
    // Without a named library this extension would have gone to the root, as the first test shows.
    COMClass* extension = equipment->GetEditableDefinition(true, piping, false);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(piping->Classes.back().get(), extension);
    EXPECT_TRUE(piping->IsModified());
    EXPECT_FALSE(libraries.Root().IsModified());
    // Pipe's lookup is unaffected, since its primary in Piping was there before and comes first.
    EXPECT_EQ(pipe->GetExistingEditableDefinition(), PipingPipe());
}

TEST_F(EditableDefinition, AnAttributeExtensionLiesInTheClassEditableDefinition)
{
    CCSClassAttribute tag(equipment);
    tag.AddDefinition(Named(equipment->GetDefinitions().front()->AddAttribute(), L"Tag", TestGuid(5)));

    // One call makes two objects: an extension of Equipment in the root, then the attribute's
    // extension inside it. An attribute definition cannot stand without a class definition as its
    // owner.
    COMAttribute* extension = tag.GetEditableDefinition(true, nullptr, false);
    ASSERT_NE(extension, nullptr);
    COMClass* classExtension = libraries.Root().Classes.back().get();
    EXPECT_EQ(extension->Owner, classExtension);
    EXPECT_EQ(classExtension->ReferenceGUID, TestGuid(1));
    EXPECT_EQ(extension->Name.view(), L"Tag");
    EXPECT_EQ(extension->ReferenceGUID, TestGuid(5));
    EXPECT_TRUE(extension->PrimaryGUID.IsNull());
    EXPECT_EQ(tag.GetDefinitions().back(), extension);
    // The host is told of the new class extension alone; the attribute's extension adds no entry
    // of its own.
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].kind, ItemClass);
    EXPECT_EQ(tag.GetEditableDefinition(true, nullptr, false), extension);
}

TEST_F(EditableDefinition, TheClassMayHoldTheAttributeExtensionInAnotherLibraryThanTheTarget)
{
    CCSClassAttribute tag(equipment);
    tag.AddDefinition(Named(equipment->GetDefinitions().front()->AddAttribute(), L"Tag", TestGuid(5)));
    // Gives Equipment a writable extension in Piping beforehand. The attribute's extension must go
    // into that one, so the root stays untouched and no new item is reported.
    equipment->AddDefinition(Named(piping->AddClass(), L"Equipment", {}, TestGuid(1)));

    COMAttribute* extension = tag.GetEditableDefinition(true, nullptr, false);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->Owner, piping->Classes.back().get());
    EXPECT_TRUE(piping->IsModified());
    EXPECT_FALSE(libraries.Root().IsModified());
    EXPECT_TRUE(host.added.empty());
}

TEST_F(EditableDefinition, AnAttributeWhoseOnlyDefinitionIsReadOnlyGetsNoExtension)
{
    CCSClassAttribute size(pipe);
    size.AddDefinition(Named(PipingPipe()->AddAttribute(), L"Size", TestGuid(6)));
    libraries.MakeReadOnly(*piping);
    // The root's Pipe is writable and could hold an extension of Size, yet none is made there: the
    // expected answer is null.
    EXPECT_EQ(size.GetEditableDefinition(true, nullptr, false), nullptr);
    // Allowing read-only definitions returns the existing one in Piping, with nothing created.
    EXPECT_EQ(size.GetEditableDefinition(false, nullptr, true), PipingPipe()->Attributes.front().get());
    EXPECT_TRUE(RootPipe()->Attributes.empty());
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(EditableDefinition, CanEditFollowsTheLibraryThatAnEditWouldGoTo)
{
    // Equipment has no writable definition, but the root could take an extension, and that is
    // enough.
    EXPECT_TRUE(equipment->CanEdit());
    EXPECT_TRUE(pipe->CanEdit());
    EXPECT_TRUE(pipe->AreAllDefinitionsWritable());
    libraries.MakeReadOnly(*piping);
    EXPECT_FALSE(pipe->AreAllDefinitionsWritable());
    // One writable definition, the root's, is enough here, although not all of them are writable
    // any more.
    EXPECT_TRUE(pipe->CanEdit());
    CloseRoot();
    // Piping is read-only and the root closed, so neither an existing definition nor a new
    // extension could take the edit.
    EXPECT_FALSE(pipe->CanEdit());
    EXPECT_FALSE(equipment->CanEdit());
}

} // namespace
