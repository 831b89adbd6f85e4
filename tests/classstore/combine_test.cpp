/*
 * Checks which libraries a combine uses and in what order, how their definitions are joined into
 * items, and what becomes of items that lose their primary. A table-driven test builds one store
 * per case and compares the precedence list with the log; the other tests use the in-memory
 * fixture. The list steers the rest: definitions arrive from its last library up to the root, so
 * the order of the include entries decides whose texts and spellings win. Items live on between
 * combines, which is why several tests change a library and combine again.
 */
#include "classstore/combinefixture.h"
#include "classstore/csclass.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csunitset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::FileNames;
using vxtest::Named;
using vxtest::TestGuid;
using vxtest::Texts;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Combine : public vxtest::MemoryStoreTest {};

// The include texts of one library, in the order of its entries; that order feeds the precedence
// list.
struct IncludeCase {
    const wchar_t* from;
    std::vector<const wchar_t*> includes;
};

// The libraries are those added besides the root, while the expected list starts with the root,
// which always heads it.
struct PrecedenceCase {
    const char* title;
    std::vector<const wchar_t*> libraries;
    std::vector<IncludeCase> includes;
    std::vector<const wchar_t*> expected;
};

// What the combine logged while it computed the precedence list: the lines
// after its step starts, up to the first library it retires or processes.
std::vector<std::wstring> PrecedenceLines(const std::vector<std::wstring>& log)
{
    auto first = std::find(log.begin(), log.end(), L"[1]     Compute library precedence list");
    // The end iterator must not be advanced. If the heading is absent, both iterators stay at the
    // end and the result is empty.
    if (first != log.end()) ++first;
    const auto last = std::find_if(first, log.end(), [](const std::wstring& line) {
        return line.starts_with(L"[3]     Removing library") || line.starts_with(L"[1]   Processing Library");
    });
    return std::vector<std::wstring>(first, last);
}

// Every library of the case exists; the root is "Root.vxcl".
TEST(PrecedenceList, FollowsTheRootAndTheClassStores)
{
    // The root comes first, and libraries stand before class stores. Includes of a class store
    // (.vxcs) are followed, those of a library (.vxci) are not. In the plant set Piping therefore
    // does not bring in Extras, while SystemModel brings in Units, giving Root, Piping,
    // SystemModel, Units. In the last case L is found only through T, the second class store, yet
    // it is put in front of S, the first one.
    const PrecedenceCase cases[] = {
        {"a library met again moves back before the class stores",
         {L"A.vxci", L"B.vxcs", L"C.vxcs"},
         {{L"Root.vxcl", {L"A.vxci", L"B.vxcs"}}, {L"B.vxcs", {L"C.vxcs", L"A.vxci"}}},
         {L"Root.vxcl", L"A.vxci", L"B.vxcs", L"C.vxcs"}},
        {"a class store included twice stands at its last place",
         {L"X.vxcs", L"Y.vxcs"},
         {{L"Root.vxcl", {L"X.vxcs", L"Y.vxcs", L"X.vxcs"}}},
         {L"Root.vxcl", L"Y.vxcs", L"X.vxcs"}},
        {"a library only a library includes is left out",
         {L"A.vxci", L"D.vxci"},
         {{L"Root.vxcl", {L"A.vxci"}}, {L"A.vxci", {L"D.vxci"}}},
         {L"Root.vxcl", L"A.vxci"}},
        {"class stores that include each other",
         {L"B.vxcs", L"C.vxcs"},
         {{L"Root.vxcl", {L"B.vxcs"}}, {L"B.vxcs", {L"C.vxcs"}}, {L"C.vxcs", {L"B.vxcs"}}},
         {L"Root.vxcl", L"B.vxcs", L"C.vxcs"}},
        {"includes that name no library and the root itself are passed over",
         {L"A.vxci"},
         {{L"Root.vxcl", {L"Gone.vxci", L"ROOT.VXCL", L"a.VXCI"}}},
         {L"Root.vxcl", L"A.vxci"}},
        {"the plant set",
         {L"Piping.vxci", L"Extras.vxci", L"SystemModel.vxcs", L"Units.vxcs"},
         {{L"Root.vxcl", {L"Piping.vxci", L"SystemModel.vxcs"}},
          {L"Piping.vxci", {L"Extras.vxci"}},
          {L"SystemModel.vxcs", {L"Units.vxcs", L"Piping.vxci"}}},
         {L"Root.vxcl", L"Piping.vxci", L"SystemModel.vxcs", L"Units.vxcs"}},
        {"a library that a class store includes after a class store",
         {L"S.vxcs", L"T.vxcs", L"L.vxci"},
         {{L"Root.vxcl", {L"S.vxcs", L"T.vxcs"}}, {L"T.vxcs", {L"L.vxci"}}},
         {L"Root.vxcl", L"L.vxci", L"S.vxcs", L"T.vxcs"}},
    };
    for (const PrecedenceCase& c : cases) {
        // Log and store are new for each case, so no line or library is carried over from the case
        // before.
        vxtest::LogTranscript log;
        CVXClassStore store;
        store.GetRootLibrary()->SetPath(L"/lib/Root.vxcl");
        for (const wchar_t* name : c.libraries) store.AddLibrary().SetPath(std::wstring(L"/lib/") + name);
        for (const IncludeCase& include : c.includes) {
            // The libraries have to be in the store before this lookup. It finds the root by file
            // name too, so a case lists the root's includes like those of any other library.
            COMVXClassLibrary* from = store.FindIncludedLibrary(include.from);
            ASSERT_NE(from, nullptr) << c.title;
            for (const wchar_t* text : include.includes) from->AddInclude().FileName.Assign(text);
        }
        store.Combine();
        std::vector<std::wstring> expected(c.expected.begin(), c.expected.end());
        EXPECT_EQ(FileNames(store.GetPrecedenceList()), expected) << c.title;
        // The log must hold this heading and then one line per library in list order; a line too
        // many fails the comparison as well.
        std::vector<std::wstring> lines{L"[1] Library precedence order is : "};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            lines.push_back(L"[1]   " + expected[i]);
            // Each library also stores its own position in the list, with 0 for the root.
            EXPECT_EQ(store.GetPrecedenceList()[i]->PrecedenceIndex, static_cast<std::int32_t>(i)) << c.title;
        }
        EXPECT_EQ(PrecedenceLines(log.Lines()), lines) << c.title;
    }
}

// Only A names D, and the includes of a .vxci library are not followed, so D counts as
// unreferenced and its class Strainer never becomes an item.
TEST_F(Combine, LibraryNoLongerReachedLeavesTheStoreButStaysAlive)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    COMVXClassLibrary& d = Add(L"D.vxci");
    Include(a, L"D.vxci");
    Named(d.AddClass(), L"Strainer", TestGuid(1));
    store.Combine();
    EXPECT_TRUE(log.Contains(L"[3]     Removing library D.vxci - it is no longer referenced directly or indirectly"));
    EXPECT_EQ(store.GetLibraries().size(), 2u);
    EXPECT_EQ(store.FindClass(L"Strainer"), nullptr);
    // Reads through the old reference: the library has left the store's list, but the object must
    // still exist for whoever holds it.
    EXPECT_EQ(std::wstring(d.GetFileName().view()), L"D.vxci");
}

// The includes are written A, B, so the precedence is Root, A, B and the definitions arrive as B,
// A, Root. The names differ in case only and give one item. Its description is the last one to
// arrive, from the root, while its name keeps the spelling that came first, PUMP from B.
TEST_F(Combine, DefinitionsArriveFromTheLowestPrecedenceToTheRoot)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    COMVXClassLibrary& b = AddIncluded(L"B.vxci");
    Named(Root().AddClass(), L"Pump", TestGuid(1)).Description.Assign(L"root");
    Named(b.AddClass(), L"PUMP", {}, TestGuid(1)).Description.Assign(L"b");
    Named(a.AddClass(), L"pump", {}, TestGuid(1));
    store.Combine();
    const CCSClass* pump = store.FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    ASSERT_EQ(pump->GetDefinitions().size(), 3u);
    EXPECT_EQ(pump->GetDefinitions()[0]->Library, &b);
    EXPECT_EQ(pump->GetDefinitions()[1]->Library, &a);
    EXPECT_EQ(pump->GetDefinitions()[2]->Library, &Root());
    EXPECT_EQ(vxtest::Text(pump->GetDescription()), L"root");
    EXPECT_EQ(std::wstring(pump->GetName()), L"PUMP");
    EXPECT_EQ(store.Index<CCSClass>().size(), 1u);
}

// The second combine must fill the existing item again: the pointer stays the same, and there is
// one definition, not two.
TEST_F(Combine, ItemsKeepTheirObjectsAcrossCombines)
{
    Named(Root().AddClass(), L"Pump", TestGuid(1));
    store.Combine();
    const CCSClass* first = store.FindClass(L"Pump");
    store.Combine();
    EXPECT_EQ(store.FindClass(L"Pump"), first);
    EXPECT_EQ(first->GetDefinitions().size(), 1u);
}

// Names that differ in case only are merged and the first to arrive keeps its spelling: library A
// comes before the root, so rotating stays and Rotating from Valve adds nothing. The lists are
// sorted without regard to case, which puts mechanical before Process.
TEST_F(Combine, CategoryAndDisciplineNamesComeFromEveryDefinition)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    COMClass& pump = Named(a.AddClass(), L"Pump", TestGuid(1));
    pump.CategoryName.Assign(L"rotating");
    // The attribute adds a category and a discipline of its own, so the collection has to look
    // inside the class.
    COMAttribute& flow = Named(pump.AddAttribute(), L"Flow", TestGuid(2));
    flow.CategoryName.Assign(L"Process data");
    flow.DisciplineNames.Add(L"Process");
    Named(Root().AddClass(), L"Valve", TestGuid(3)).CategoryName.Assign(L"Rotating");
    Named(Root().AddEnumeration(), L"Colour", TestGuid(4)).CategoryName.Assign(L"Finish");
    COMAssociation& driven = Named(Root().AddAssociation(), L"DrivenBy", TestGuid(5));
    driven.DisciplineNames.Add(L"mechanical");
    Named(Root().AddQuantityType(), L"Mass", TestGuid(6)).CategoryName.Assign(L"Units");
    // This entry is missing from the expected names, because a combine builds the list anew and
    // does not add to the old one.
    store.GetCategoryNames().Add(L"From an earlier combine");
    store.Combine();
    EXPECT_THAT(Texts(store.GetCategoryNames()), ElementsAre(L"Finish", L"Process data", L"rotating", L"Units"));
    EXPECT_THAT(Texts(store.GetDisciplineNames()), ElementsAre(L"mechanical", L"Process"));
}

// The item is retired, but its extension remains in the root, which is not marked as modified. A
// unit set in the same position loses its extension, as combine_postprocess_test.cpp shows.
TEST_F(Combine, EnumerationWithoutPrimaryLeavesButItsExtensionStays)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    Named(a.AddEnumeration(), L"Finish", TestGuid(1));
    Named(Root().AddEnumeration(), L"Finish", {}, TestGuid(1));
    store.Combine();
    CCSEnumeration* finish = store.FindItem<CCSEnumeration>(L"Finish");
    ASSERT_NE(finish, nullptr);
    const std::size_t retired = store.GetRetiredItemCount();
    a.Enumerations.clear();
    store.Combine();
    EXPECT_TRUE(log.Contains(L"[2]     Removing enumeration Finish, it is no longer in any included library"));
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Finish"), nullptr);
    EXPECT_EQ(store.GetRetiredItemCount(), retired + 1);
    EXPECT_EQ(Root().Enumerations.size(), 1u);
    EXPECT_FALSE(Root().IsModified());
}

// The retired item is still there for whoever holds it; its wrapper is cut off.
TEST_F(Combine, RemovedItemsAreRetiredWithTheirWrappersDisconnected)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    Named(a.AddUnitSet(), L"SI", TestGuid(1));
    store.Combine();
    CCSUnitSet* si = store.FindItem<CCSUnitSet>(L"SI");
    ASSERT_NE(si, nullptr);
    auto wrapper = vx::com::MakeRef<vxtest::FakeWrapper>();
    si->SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    // Removes the definition that the item still refers to, so the next combine has to drop that
    // link; the last check looks for this.
    a.UnitSets.clear();
    store.Combine();
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"SI"), nullptr);
    EXPECT_FALSE(wrapper->IsConnected());
    // The item keeps its name itself, so it can be read although no definition is left.
    EXPECT_EQ(std::wstring(si->GetName()), L"SI");
    EXPECT_TRUE(si->GetDefinitions().empty());
}

} // namespace
