/*
 * Tests the class store as owner of libraries, of items filed by name, and of objects withdrawn
 * from use. The usual path is to add a definition to a library, obtain an item with
 * FindOrCreateItem and attach the definition to it; renaming then has to keep item, definitions
 * and index in step. Retired items and libraries leave the lookups but stay alive until the store
 * is destroyed, since other objects may still point to them. The recent type names are static,
 * shared by all stores, so their tests run in a fixture that empties the list.
 */
#include "classstore/vxclassstore.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/cstestsupport.h"
#include "globalinclude/capturingsinks.h"
#include "globalinclude/stringhelpers.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"
#include "support/threaderror.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vxtest::FakeWrapper;
using vxtest::IndexNames;
using vxtest::Named;
using vxtest::RecordingStoreHost;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using vxtest::Text;
using vxtest::Texts;

// Stands in for the store's automation object.
class FakeStoreObject final : public vx::com::RefCounted<ivxCSBase> {
public:
    // Sets the output to null before failing, as COM asks, so a caller is not left with an
    // undefined pointer.
    HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Just drops the flag. The object lives on through its references, so a test can ask for the
    // state after the store is gone.
    void Disconnect() override { connected_ = false; }
    bool IsConnected() const override { return connected_; }

private:
    bool connected_ = true;
};

// Sorted without regard to case, no two names equal, and every entry filed
// under its item's name.
template <class T>
void ExpectConsistent(const NameIndex<T>& index)
{
    // The filed name and the item's name are compared without case, so a mere difference of case
    // between them passes here; tests that care compare IndexNames exactly.
    for (std::size_t i = 0; i < index.size(); ++i) {
        EXPECT_TRUE(StringEqualNoCase(index[i].name.c_str(), index[i].item->GetName())) << i;
        if (i > 0) {
            // Strictly less, so equal neighbours fail too: "Pump" and "PUMP" compare as 0. In a
            // sorted list this is enough to rule out duplicates anywhere.
            EXPECT_LT(vx::CompareNoCase(index[i - 1].name.view(), index[i].name.view()), 0) << i;
        }
    }
}

// Starts from an empty list because GetRecentTypeNames appends to what it is given.
std::vector<std::wstring> RecentNames()
{
    OwnedStringArray list;
    CVXClassStore::GetRecentTypeNames(list);
    return Texts(list);
}

// Clears the list on both sides of a test: before, so that names left by other code do not count,
// and after, so that none are passed on.
class RecentTypeNames : public ::testing::Test {
protected:
    void SetUp() override { CVXClassStore::ClearRecentTypeNames(); }
    void TearDown() override { CVXClassStore::ClearRecentTypeNames(); }
};

TEST(ClassStore, ANewStoreOwnsOneRootLibraryThatIsItsPrecedenceList)
{
    CVXClassStore store;
    ASSERT_EQ(store.GetLibraries().size(), 1u);
    COMVXClassLibrary* root = store.GetRootLibrary();
    // The library list owns the root, while GetRootLibrary and the precedence list hand out plain
    // pointers to the same object.
    EXPECT_EQ(root, store.GetLibraries().front().get());
    EXPECT_EQ(store.GetPrecedenceList(), std::vector<COMVXClassLibrary*>{root});
    EXPECT_EQ(root->ClassStore, &store);
    EXPECT_TRUE(root->IsRoot());
    EXPECT_TRUE(root->GetPath().IsEmpty());
    EXPECT_EQ(store.GetCustomUOMLibrary(), nullptr);
    EXPECT_FALSE(store.IsUpgraded());
    EXPECT_FALSE(store.KeepsOrphanedDefinitions());
    EXPECT_TRUE(store.GetSearchPath().empty());
    EXPECT_TRUE(store.GetCategoryNames().empty());
    EXPECT_TRUE(store.GetDisciplineNames().empty());
    EXPECT_EQ(store.GetAutomationObject(), nullptr);
    EXPECT_EQ(store.GetClassStoreHost(), nullptr);
    store.SetUpgraded();
    EXPECT_TRUE(store.IsUpgraded());
}

TEST(ClassStore, FindsClassesAndQuantityTypesWithoutRegardToCase)
{
    CVXClassStore store;
    CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
    CCSQuantityType& length = store.FindOrCreateItem<CCSQuantityType>(L"Length");
    EXPECT_EQ(store.FindClass(L"PUMP"), &pump);
    // One letter more finds nothing, so the lookup needs the whole name and does not settle for a
    // prefix.
    EXPECT_EQ(store.FindClass(L"Pumps"), nullptr);
    EXPECT_EQ(store.FindClass(nullptr), nullptr);
    EXPECT_EQ(store.FindQuantityType(L"length"), &length);
    // A class is called Pump, but quantity types are looked up separately, so the name is unknown
    // there.
    EXPECT_EQ(store.FindQuantityType(L"Pump"), nullptr);
    // Asking in another case returns the existing item. The index must still have one entry, or
    // two items would share a name.
    EXPECT_EQ(&store.FindOrCreateItem<CCSClass>(L"pUMP"), &pump);
    EXPECT_EQ(store.Index<CCSClass>().size(), 1u);
}

TEST(ClassStore, AddCategoryNameKeepsTheFirstCaseAndIgnoresNull)
{
    CVXClassStore store;
    store.AddCategoryName(L"Rotating");
    store.AddCategoryName(L"rotating");
    store.AddCategoryName(nullptr);
    store.AddCategoryName(L"Piping");
    ASSERT_EQ(store.GetCategoryNames().size(), 2u);
    // Piping was added last yet comes first, so the names are kept sorted and not in order of
    // arrival. The second "rotating" is dropped and the first spelling stays.
    EXPECT_EQ(store.GetCategoryNames()[0].view(), L"Piping");
    EXPECT_EQ(store.GetCategoryNames()[1].view(), L"Rotating");
}

TEST(ClassStore, ItemsKeepTheIndexSortedAndConsistentThroughAddRenameAndRetire)
{
    CVXClassStore store;
    // The names arrive unsorted and in mixed case. By character code the underscore (0x5F) lies
    // between "Z" and "a", so "_Base" comes first when letters are folded to lower case; folded to
    // upper case it would come after Valve.
    for (const wchar_t* name : {L"Valve", L"pump", L"Agitator", L"_Base", L"Tank"}) {
        CCSClass& item = store.FindOrCreateItem<CCSClass>(name);
        item.AddDefinition(Named(store.GetRootLibrary()->AddClass(), name, TestGuid(1)));
    }
    // Taken once and by reference, so the checks below see the index as it changes.
    const NameIndex<CCSClass>& index = store.Index<CCSClass>();
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"_Base", L"Agitator", L"pump", L"Tank", L"Valve"}));
    ExpectConsistent(index);

    CCSClass* tank = store.FindClass(L"Tank");
    // The new name belongs elsewhere: the entry moves from between pump and Valve to between
    // Agitator and pump. Left in its old place it would break the order the index promises.
    EXPECT_EQ(tank->Rename(L"Boiler"), EditResult::Written);
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"_Base", L"Agitator", L"Boiler", L"pump", L"Valve"}));
    // The same object is found under the new name, so pointers held from before the rename stay
    // good.
    EXPECT_EQ(store.FindClass(L"boiler"), tank);
    EXPECT_EQ(store.FindClass(L"Tank"), nullptr);
    ExpectConsistent(index);

    store.RetireItem(*store.FindClass(L"Agitator"));
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"_Base", L"Boiler", L"pump", L"Valve"}));
    ExpectConsistent(index);
}

TEST(ClassStore, RenameToTheNameOfAnotherItemIsRefusedAndChangesNothing)
{
    CVXClassStore store;
    COMVXClassLibrary& root = *store.GetRootLibrary();
    CCSAssociation& owns = store.FindOrCreateItem<CCSAssociation>(L"Owns");
    owns.AddDefinition(Named(root.AddAssociation(), L"Owns", TestGuid(1)));
    CCSAssociation& holds = store.FindOrCreateItem<CCSAssociation>(L"Holds");
    holds.AddDefinition(Named(root.AddAssociation(), L"Holds", TestGuid(2)));

    // The exact name and two other cases clash alike. The message repeats the name as it was asked
    // for, so HOLDS is reported as HOLDS and not as the existing Holds.
    for (const wchar_t* taken : {L"Holds", L"HOLDS", L"holds"}) {
        EXPECT_EQ(owns.Rename(taken), EditResult::Refused) << taken;
        EXPECT_EQ(vxtest::ThreadErrorDescription(), L"An association with the name " + std::wstring(taken) +
                                                        L" already exists");
    }
    EXPECT_EQ(owns.Rename(L""), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The name of Owns cannot be empty");
    // Null is treated as an empty name and gets the same message.
    EXPECT_EQ(owns.Rename(nullptr), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The name of Owns cannot be empty");
    EXPECT_EQ(IndexNames(store.Index<CCSAssociation>()), (std::vector<std::wstring>{L"Holds", L"Owns"}));
    EXPECT_EQ(Text(owns.GetName()), L"Owns");
    // The definition and the modified flag are checked as well as the item, for a refused rename
    // must have written nothing on its way.
    EXPECT_EQ(root.Associations.front()->Name.view(), L"Owns");
    EXPECT_FALSE(root.IsModified());
}

TEST(ClassStore, ARefusedRenameNamesTheKindOfTheItem)
{
    CVXClassStore store;
    COMVXClassLibrary& root = *store.GetRootLibrary();
    for (const wchar_t* name : {L"Pump", L"Pipe"}) {
        store.FindOrCreateItem<CCSClass>(name).AddDefinition(Named(root.AddClass(), name, TestGuid(1)));
    }
    for (const wchar_t* name : {L"Site", L"Plant"}) {
        store.FindOrCreateItem<CCSUnitSet>(name).AddDefinition(Named(root.AddUnitSet(), name, TestGuid(2)));
    }
    // The article goes with the kind: "A class" and "A unit set" here, "An association" in the
    // test before.
    EXPECT_EQ(store.FindClass(L"Pump")->Rename(L"PIPE"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"A class with the name PIPE already exists");
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"Site")->Rename(L"plant"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"A unit set with the name plant already exists");
    EXPECT_EQ(Text(store.FindClass(L"Pump")->GetName()), L"Pump");
    EXPECT_FALSE(root.IsModified());
}

TEST(ClassStore, RenameRenamesEveryDefinitionAndMarksItsLibraries)
{
    // Made before the store, so it is still in place while the store is destroyed.
    vxtest::ScopedModuleCapture capture(LogSeverity::Progress);
    CVXClassStore store;
    StoreLibraries libraries(store);
    COMVXClassLibrary& include = libraries.Add({L"Include", 1, false, true});
    // One item over two definitions, in Include and in the root, so a rename has to write to both
    // libraries.
    CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
    pump.AddDefinition(Named(include.AddClass(), L"Pump", TestGuid(1)));
    pump.AddDefinition(Named(libraries.Root().AddClass(), L"Pump", {}, TestGuid(1)));

    // The very same name is no edit: nothing is written and no library is marked.
    EXPECT_EQ(pump.Rename(L"Pump"), EditResult::Unchanged);
    EXPECT_FALSE(libraries.Root().IsModified());
    // A change of case alone is an edit. The name is already in the index, but it is the item's
    // own entry, so it must not count as taken.
    EXPECT_EQ(pump.Rename(L"PUMP"), EditResult::Written);
    EXPECT_EQ(IndexNames(store.Index<CCSClass>()), std::vector<std::wstring>{L"PUMP"});
    EXPECT_EQ(include.Classes.front()->Name.view(), L"PUMP");
    EXPECT_EQ(libraries.Root().Classes.front()->Name.view(), L"PUMP");
    EXPECT_TRUE(include.IsModified());
    EXPECT_TRUE(libraries.Root().IsModified());
    // A single line, the warning about Include. That library is written and marked all the same,
    // and neither the root nor the unchanged rename before adds a line.
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines.front().text,
              vx::Format(ReadOnlyLibraryWarning, L"Include", libraries.PathOf(include)));
}

TEST(ClassStore, RetiredItemsLeaveTheIndexStayAliveAndAreDisconnected)
{
    // Both clients are held outside the inner block, so they can be examined once the store is
    // gone.
    const ComPtr<FakeWrapper> classClient = vx::com::MakeRef<FakeWrapper>();
    const ComPtr<FakeWrapper> uomClient = vx::com::MakeRef<FakeWrapper>();
    {
        CVXClassStore store;
        COMQuantityType& definition = Named(store.GetRootLibrary()->AddQuantityType(), L"Length", TestGuid(1));
        Named(definition.AddUOM(), L"m", TestGuid(2));
        CCSQuantityType& length = store.FindOrCreateItem<CCSQuantityType>(L"Length");
        length.AddDefinition(definition);
        // This wrapper sits on a unit inside the quantity type. Retiring the quantity type has to
        // reach down to it, as the check on uomClient shows.
        length.GetOwnUOMs().front()->SetWrapper(ComPtr<ivxCSItem>(uomClient.Get()));
        CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
        pump.AddDefinition(Named(store.GetRootLibrary()->AddClass(), L"Pump", TestGuid(3)));
        pump.SetWrapper(ComPtr<ivxCSItem>(classClient.Get()));

        store.RetireItem(length);
        store.RetireItem(pump);
        // Retiring an item again changes nothing: three calls for two items give a count of 2.
        store.RetireItem(pump);
        EXPECT_EQ(store.GetRetiredItemCount(), 2u);
        EXPECT_EQ(store.FindQuantityType(L"Length"), nullptr);
        EXPECT_FALSE(classClient->IsConnected());
        EXPECT_FALSE(uomClient->IsConnected());
        // The references taken before still work after retirement, down to the unit's name.
        EXPECT_EQ(Text(length.GetOwnUOMs().front()->GetName()), L"m");
        EXPECT_EQ(Text(pump.GetName()), L"Pump");

        // Retire takes over an item that was not filed in the index, and it is counted with the
        // others, making 3.
        store.Retire(std::make_unique<CCSClass>(&store));
        EXPECT_EQ(store.GetRetiredItemCount(), 3u);
    }
    // One reference is the test's own, so the store has released its references.
    EXPECT_EQ(classClient->References(), 1u);
    EXPECT_EQ(uomClient->References(), 1u);
}

TEST(ClassStore, DestroyingTheStoreDisconnectsItsAutomationObject)
{
    const ComPtr<FakeStoreObject> client = vx::com::MakeRef<FakeStoreObject>();
    {
        CVXClassStore store;
        store.SetAutomationObject(ComPtr<ivxCSBase>(client.Get()));
        // The store gives back the very object it was handed, still connected until the store's
        // destruction.
        EXPECT_EQ(store.GetAutomationObject(), client.Get());
    }
    EXPECT_FALSE(client->IsConnected());
}

TEST(ClassStore, RetiredLibrariesAndAReplacedUomLibraryOutliveTheItemsOverThem)
{
    CVXClassStore store;
    COMVXClassLibrary& include = store.AddLibrary();
    // Built outside the store and handed over afterwards. Moving the pointer does not move the
    // library, so the reference to its definition stays good.
    auto uoms = std::make_unique<COMVXClassLibrary>(&store);
    COMQuantityType& definition = Named(uoms->AddQuantityType(), L"Length", TestGuid(1));
    store.SetCustomUOMLibrary(std::move(uoms));
    store.FindOrCreateItem<CCSQuantityType>(L"Length").AddDefinition(definition);
    store.FindOrCreateItem<CCSClass>(L"Pump").AddDefinition(Named(include.AddClass(), L"Pump", TestGuid(2)));

    EXPECT_TRUE(store.RetireLibrary(&include));
    // The first call took the library off the list, so a second finds nothing to retire and says
    // so.
    EXPECT_FALSE(store.RetireLibrary(&include));
    // Replaces the library that Length is defined in. The old one must be kept, because the item
    // still points into it.
    store.SetCustomUOMLibrary(std::make_unique<COMVXClassLibrary>(&store));
    // Just the root is left: Include has been retired, and the unit library is not counted in this
    // list.
    EXPECT_EQ(store.GetLibraries().size(), 1u);
    // Still readable: the retired libraries live as long as the store.
    EXPECT_EQ(store.FindClass(L"Pump")->GetPrimaryDefinition()->Library, &include);
    EXPECT_EQ(store.FindQuantityType(L"Length")->GetPrimaryDefinition()->Name.view(), L"Length");
}

TEST(ClassStore, TheHostLearnsOfModifiedLibraries)
{
    // Declared before the store and so destroyed after it, since the store keeps a plain pointer
    // to it.
    RecordingStoreHost host;
    CVXClassStore store;
    store.SetClassStoreHost(&host);
    EXPECT_EQ(store.GetClassStoreHost(), &host);
    store.GetRootLibrary()->SetModified(true);
    // One change gives exactly one call, carrying the new state of the flag.
    EXPECT_EQ(host.modifiedFlags, std::vector<bool>{true});
}

TEST_F(RecentTypeNames, KeepsTheNewest21NewestFirst)
{
    // One name more than the list holds, so adding T22 pushes out T1, the oldest.
    for (int i = 1; i <= 22; ++i) CVXClassStore::AddRecentTypeName(vx::Format(L"T%d", i).c_str());
    const std::vector<std::wstring> names = RecentNames();
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ(names.front(), L"T22");
    EXPECT_EQ(names.back(), L"T2");
}

TEST_F(RecentTypeNames, ANameChosenAgainMovesToTheFrontInItsNewCase)
{
    for (const wchar_t* name : {L"A", L"ABC", L"B", L"C", L"D", L"E"}) CVXClassStore::AddRecentTypeName(name);
    // Newest first, the list reads E, D, C, B, ABC, A, which puts ABC at index 4.
    ASSERT_EQ(RecentNames().at(4), L"ABC");
    CVXClassStore::AddRecentTypeName(L"abc");
    CVXClassStore::AddRecentTypeName(nullptr);
    CVXClassStore::AddRecentTypeName(L"");
    // The old entry is replaced, so there are still six names, and A keeps its place although
    // "abc" begins with the same letter. Null and the empty name added nothing.
    EXPECT_EQ(RecentNames(), (std::vector<std::wstring>{L"abc", L"E", L"D", L"C", L"B", L"A"}));
}

TEST_F(RecentTypeNames, AreAppendedAtTheEndOfTheList)
{
    for (const wchar_t* name : {L"A", L"B"}) CVXClassStore::AddRecentTypeName(name);
    OwnedStringArray list;
    // An entry already in the caller's list must survive in front, with the recent names behind
    // it, newest first.
    list.Add(OwnedString(L"first"));
    CVXClassStore::GetRecentTypeNames(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].view(), L"first");
    EXPECT_EQ(list[1].view(), L"B");
    EXPECT_EQ(list[2].view(), L"A");
}

} // namespace
