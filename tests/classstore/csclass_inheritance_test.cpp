/*
 * Pins down how classes find their ancestors and descendants through superclass names. Small
 * hierarchies are built from tables of names, straight from definitions and without a combine, and
 * each query is checked against them: the ordered inheritance list, the gathered superclass names,
 * the depth-limited subclass test and the direct subclasses. Names are matched without regard to
 * case, may point to classes that don't exist, and may form cycles, on which every walk still has
 * to end.
 */
#include "classstore/csclass.h"

#include "classstore/csclasstestsupport.h"
#include "classstore/vxclassstore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::ItemNames;
using vxtest::TestGuid;
using vxtest::Texts;

// One class of a table. Its superclasses are plain names, so they may come later in the table,
// differ in case or be defined nowhere.
struct ClassLine {
    const wchar_t* name;
    std::vector<const wchar_t*> superclasses;
};

// A store whose root library defines the classes, each with its superclasses.
class Hierarchy {
public:
    explicit Hierarchy(const std::vector<ClassLine>& lines)
    {
        std::uint32_t guid = 0;
        for (const ClassLine& line : lines) {
            // The GUID is counted up before use, so the classes get 1, 2, 3 and so on.
            COMClass& definition = vxtest::Named(store_.GetRootLibrary()->AddClass(), line.name, TestGuid(++guid));
            for (const wchar_t* superclass : line.superclasses) definition.Superclasses.Add(OwnedString(superclass));
            store_.FindOrCreateItem<CCSClass>(line.name).AddDefinition(definition);
        }
    }

    // The result of the lookup is dereferenced unchecked, so the name must be one of the table's.
    CCSClass& operator[](const wchar_t* name) { return *store_.FindClass(name); }
    CVXClassStore& Store() { return store_; }

private:
    CVXClassStore store_;
};

std::vector<std::wstring> InheritanceOf(Hierarchy& hierarchy, const wchar_t* name)
{
    std::vector<CCSClass*> list;
    hierarchy[name].GetInheritanceList(list);
    return ItemNames(list);
}

struct InheritanceCase {
    const char* what;
    std::vector<ClassLine> classes;
    const wchar_t* asked;
    std::vector<std::wstring> expected;
};

// For the diamond a depth-first walk meets A, B, D, C, D; keeping only the last mention of each
// gives A, B, C, D. The same rule puts the asked class last in a cycle: A, B, A becomes B, A.
// GenericClass, where the store has it, ends every list even if no class names it. It is not added
// when it is last already, but an earlier mention stays, hence the row that lists it twice.
TEST(ClassInheritance, ListsTheClassAndItsAncestorsDepthFirstWithSharedOnesLast)
{
    const std::vector<InheritanceCase> cases = {
        {"diamond", {{L"A", {L"B", L"C"}}, {L"B", {L"D"}}, {L"C", {L"D"}}, {L"D", {}}}, L"A", {L"A", L"B", L"C", L"D"}},
        {"diamond with GenericClass",
         {{L"A", {L"B", L"C"}}, {L"B", {L"D"}}, {L"C", {L"D"}}, {L"D", {}}, {L"GenericClass", {}}},
         L"A",
         {L"A", L"B", L"C", L"D", L"GenericClass"}},
        {"GenericClass alone", {{L"GenericClass", {L"Other"}}, {L"Other", {}}}, L"GenericClass", {L"GenericClass"}},
        {"no superclasses", {{L"X", {}}, {L"GenericClass", {}}}, L"X", {L"X", L"GenericClass"}},
        {"names without regard to case", {{L"A", {L"b"}}, {L"B", {}}}, L"A", {L"A", L"B"}},
        {"missing superclass skipped", {{L"A", {L"Zzz", L"B"}}, {L"B", {}}}, L"A", {L"A", L"B"}},
        {"GenericClass met early is listed twice",
         {{L"A", {L"GenericClass", L"B"}}, {L"B", {}}, {L"GenericClass", {}}},
         L"A",
         {L"A", L"GenericClass", L"B", L"GenericClass"}},
        {"GenericClass met last is listed once",
         {{L"A", {L"B", L"GenericClass"}}, {L"B", {}}, {L"GenericClass", {}}},
         L"A",
         {L"A", L"B", L"GenericClass"}},
        {"cycle of two", {{L"A", {L"B"}}, {L"B", {L"A"}}}, L"A", {L"B", L"A"}},
        {"cycle of three", {{L"A", {L"B"}}, {L"B", {L"C"}}, {L"C", {L"A"}}}, L"A", {L"B", L"C", L"A"}},
        {"class naming itself", {{L"A", {L"A"}}}, L"A", {L"A"}},
    };
    for (const InheritanceCase& test : cases) {
        SCOPED_TRACE(test.what);
        Hierarchy hierarchy(test.classes);
        EXPECT_EQ(InheritanceOf(hierarchy, test.asked), test.expected);
    }
}

// Names come in the order of the definitions and then in the order within each. Nothing is
// filtered: Equipment and equipment are both kept although they name the same class.
TEST(ClassInheritance, GathersTheSuperclassNamesOfEveryDefinitionInOrder)
{
    CVXClassStore store;
    vxtest::StoreLibraries libraries(store);
    COMVXClassLibrary& base = libraries.Add({L"Base", 1});
    COMClass& primary = vxtest::Named(base.AddClass(), L"Pump", TestGuid(1));
    primary.Superclasses.Add(OwnedString(L"Equipment"));
    COMClass& extension = vxtest::Named(libraries.Root().AddClass(), L"Pump", {}, TestGuid(1));
    extension.Superclasses.Add(OwnedString(L"Rotating"));
    extension.Superclasses.Add(OwnedString(L"equipment"));
    CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
    pump.AddDefinition(primary);
    pump.AddDefinition(extension);

    OwnedStringArray names;
    // The entry must be gone afterwards, as the call replaces the content of the array instead of
    // adding to it.
    names.Add(OwnedString(L"stale"));
    pump.GetSuperClassNames(names);
    EXPECT_EQ(Texts(names), (std::vector<std::wstring>{L"Equipment", L"Rotating", L"equipment"}));
    EXPECT_TRUE(pump.HasSuperClass(L"ROTATING"));
    // The whole name has to match, and a prefix is not enough.
    EXPECT_FALSE(pump.HasSuperClass(L"Rotat"));
    EXPECT_FALSE(pump.HasSuperClass(nullptr));
}

// The depth is the number of superclass steps allowed: 1 reaches only the direct superclasses, 0
// sets no limit, and a negative depth finds nothing.
struct SubClassCase {
    const wchar_t* asked;
    const wchar_t* name;
    std::int32_t depth;
    bool expected;
};

TEST(ClassInheritance, IsSubClassOfFollowsTheHierarchyToTheGivenDepth)
{
    // A -> B -> C -> D. E reaches G directly and through F and H; G leads to J,
    // which names Far. P reaches S through Q and through R and T; S leads to U,
    // which names Far. Whichever way is walked first, the long way must not
    // hide the short one.
    Hierarchy hierarchy({{L"A", {L"B"}},
                         {L"B", {L"C", L"Missing"}},
                         {L"C", {L"D"}},
                         {L"D", {}},
                         {L"E", {L"F", L"G"}},
                         {L"F", {L"H"}},
                         {L"H", {L"G"}},
                         {L"G", {L"J"}},
                         {L"J", {L"Far"}},
                         {L"P", {L"Q", L"R"}},
                         {L"Q", {L"S"}},
                         {L"R", {L"T"}},
                         {L"T", {L"S"}},
                         {L"S", {L"U"}},
                         {L"U", {L"Far"}}});
    // E lists its long way first and P its short one. E reaches Far in three steps by G and J, but
    // in five by F, H, G and J. With depth 4 the long way runs out after having passed G, so a
    // walk that merely remembers G as visited would miss the short way. Missing is found although
    // no such class exists, because the names are compared, not the classes.
    const std::vector<SubClassCase> cases = {
        {L"A", L"B", 1, true},       {L"A", L"b", 1, true},    {L"A", L"C", 1, false},
        {L"A", L"C", 2, true},       {L"A", L"D", 2, false},   {L"A", L"D", 3, true},
        {L"A", L"D", 0, true},       {L"A", L"Zzz", 0, false}, {L"A", L"Missing", 2, true},
        {L"A", L"C", -1, false},     {L"D", L"A", 0, false},   {L"A", L"A", 0, false},
        {L"E", L"Far", 4, true},     {L"E", L"Far", 3, true},  {L"E", L"Far", 2, false},
        {L"E", L"Far", 0, true},     {L"P", L"Far", 4, true},  {L"P", L"Far", 3, false},
    };
    for (const SubClassCase& test : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(test.asked) << " of " << std::wstring(test.name) << " depth "
                                        << test.depth);
        EXPECT_EQ(hierarchy[test.asked].IsSubClassOf(test.name, test.depth), test.expected);
    }
}

// Zzz is never found, so the walk must exhaust the cycle, both without a limit and with a depth of
// 50, far beyond the cycle's length. On a cycle a class counts as its own subclass, unlike A in
// the acyclic table.
TEST(ClassInheritance, IsSubClassOfEndsOnCycles)
{
    const std::vector<std::pair<const char*, std::vector<ClassLine>>> cycles = {
        {"cycle of two", {{L"A", {L"B"}}, {L"B", {L"A"}}}},
        {"cycle of three", {{L"A", {L"B"}}, {L"B", {L"C"}}, {L"C", {L"a"}}}},
        {"class naming itself", {{L"A", {L"A"}}}},
    };
    for (const auto& [what, lines] : cycles) {
        SCOPED_TRACE(what);
        Hierarchy hierarchy(lines);
        EXPECT_FALSE(hierarchy[L"A"].IsSubClassOf(L"Zzz", 0));
        EXPECT_FALSE(hierarchy[L"A"].IsSubClassOf(L"Zzz", 50));
        EXPECT_TRUE(hierarchy[L"A"].IsSubClassOf(L"A", 0));
    }
}

TEST(ClassInheritance, SubClassesAreTheClassesThatNameTheClassDirectly)
{
    Hierarchy hierarchy({{L"A", {L"B"}}, {L"C", {L"d"}}, {L"B", {L"D"}}, {L"D", {}}, {L"Self", {L"Self"}}});
    // The vector starts with an entry that must vanish, since the call replaces its content. A
    // would also be wrong as a result: it reaches D only through B.
    std::vector<CCSClass*> subclasses{&hierarchy[L"A"]};
    hierarchy[L"D"].GetSubClasses(subclasses);
    // C precedes B in the table, so the result follows the order of names rather than that of
    // definition. C names its superclass as d, in the other case.
    EXPECT_EQ(ItemNames(subclasses), (std::vector<std::wstring>{L"B", L"C"}));
    EXPECT_TRUE(hierarchy[L"D"].HasSubClasses());
    EXPECT_FALSE(hierarchy[L"A"].HasSubClasses());
    hierarchy[L"Self"].GetSubClasses(subclasses);
    EXPECT_EQ(ItemNames(subclasses), (std::vector<std::wstring>{L"Self"}));
    EXPECT_TRUE(hierarchy[L"Self"].HasSubClasses());
}

} // namespace
