/*
 * Checks what a class answers about itself once its definitions are combined: its attributes in
 * order, the attribute used as display name and the candidates for it, its location, the class
 * views it matches and whether it can be edited. Most tests share a small store in which Pump is
 * split between an include and the root, inherits from Equipment and gains an attribute through an
 * association. The candidate and editability tests build their own libraries, as they need
 * particular multiplicities, flags and locks.
 */
#include "classstore/csclass.h"

#include "classstore/csclasstestsupport.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::ClassStoreTest;
using vxtest::ItemNames;
using vxtest::Text;
using vxtest::Texts;

// Base.vxci defines Pump (b1, Tag) as an Equipment; the root library extends
// Pump with r1 and defines Equipment (e1, Tag), GenericClass (g1) and Motor.
// The association Drives puts its role DrivingMotor into Pump.
class ClassLookups : public ClassStoreTest {
protected:
    // Pump is the first class put into both Base and the root, which is why tests reach its
    // definitions through Classes.front(). Keep that order when adding classes.
    ClassLookups()
    {
        base = &libraries.Add({L"Base", 1});
        COMClass& pump = Define(*base, L"Pump", 1, {L"Equipment"});
        Attribute(pump, L"b1", 11);
        Attribute(pump, L"Tag", 12);
        Attribute(Extend(libraries.Root(), L"Pump", 1), L"r1", 13);
        COMClass& equipment = Define(L"Equipment", 2);
        Attribute(equipment, L"e1", 21);
        Attribute(equipment, L"Tag", 22);
        Attribute(Define(L"GenericClass", 3), L"g1", 31);
        Attribute(Define(L"Motor", 4), L"Speed", 41);
        // A role becomes an attribute of the class at the other end: DrivingMotor, played by
        // Motor, shows up in Pump, and DrivenPump in Motor.
        Associate(L"Drives", L"Motor", L"DrivingMotor", L"Pump", L"DrivenPump");
        Combine();
    }

    COMVXClassLibrary* base = nullptr;
};

// The attributes of Pump's extension come before those of its primary, then the role, then
// Equipment's. GenericClass comes last although neither class names it as a superclass. Tag is
// listed twice, because an inherited attribute is not hidden by one of the same name.
TEST_F(ClassLookups, AllAttributesFollowTheInheritanceListOwnThenRoleAttributes)
{
    std::vector<CCSClassAttribute*> all;
    Class(L"Pump").GetAllAttributes(all);
    EXPECT_EQ(ItemNames(all), (std::vector<std::wstring>{L"r1", L"b1", L"Tag", L"DrivingMotor", L"e1", L"Tag", L"g1"}));

    // The vector starts with r1 in it to show that GetLocalAttributes appends and does not clear.
    // g1 is missing from the result, since inherited attributes are left out.
    std::vector<CCSClassAttribute*> local{all.front()};
    Class(L"Motor").GetLocalAttributes(local);
    EXPECT_EQ(ItemNames(local), (std::vector<std::wstring>{L"r1", L"Speed", L"DrivenPump"}));
}

TEST_F(ClassLookups, FindAttributeSearchesTheClassAloneOrItsInheritance)
{
    CCSClass& pump = Class(L"Pump");
    // False searches the inheritance as well, true the class alone. Both Pump and Equipment have a
    // Tag, and the owner check shows that the class's own is found first.
    const CCSClassAttribute* tag = pump.FindAttribute(L"TAG", false);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetOwnerClass(), &pump);
    EXPECT_EQ(pump.FindAttribute(L"e1", true), nullptr);
    const CCSClassAttribute* inherited = pump.FindAttribute(L"E1", false);
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->GetOwnerClass(), &Class(L"Equipment"));
    // A role attribute counts as the class's own, so the narrow search finds it too.
    const CCSClassAttribute* role = pump.FindAttribute(L"drivingmotor", true);
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(role->IsRoleAttribute());
    EXPECT_EQ(pump.FindAttribute(L"Speed", false), nullptr);
    EXPECT_EQ(pump.FindAttribute(nullptr, false), nullptr);
}

TEST_F(ClassLookups, FindAttributeIndexCountsInTheAllAttributesOrder)
{
    CCSClass& pump = Class(L"Pump");
    // The start value is no possible position, so a call that left it alone would be noticed.
    std::size_t index = 99;
    // The search goes by the attribute object and not by its name. The list is r1, b1, Tag,
    // DrivingMotor, e1, Tag, g1, so Equipment's Tag is at 5 while Pump's own is at 2.
    EXPECT_TRUE(pump.FindAttributeIndex(Class(L"Equipment").FindAttribute(L"Tag", true), index));
    EXPECT_EQ(index, 5u);
    EXPECT_TRUE(pump.FindAttributeIndex(pump.FindAttribute(L"r1", true), index));
    EXPECT_EQ(index, 0u);
    EXPECT_FALSE(pump.FindAttributeIndex(Class(L"Motor").FindAttribute(L"Speed", true), index));
    // When the attribute is not found, the index ends up as the length of the list, 7, one past
    // the last position. Callers have to go by the returned bool.
    EXPECT_EQ(index, 7u);
}

TEST_F(ClassLookups, TheDisplayNameAttributeIsTheLastKnownNameAndSetOnlyWhenItDiffers)
{
    CCSClass& pump = Class(L"Pump");
    EXPECT_EQ(pump.GetDisplayNameAttribute(), nullptr);
    base->Classes.front()->KnownName.Assign(L"Tag");
    libraries.Root().Classes.front()->KnownName.Assign(L"");
    EXPECT_EQ(Text(pump.GetDisplayNameAttribute()), L"Tag");

    // Names that differ only in case count as equal, so nothing is written and Base stays
    // unmarked.
    EXPECT_EQ(pump.SetDisplayNameAttribute(L"TAG"), EditResult::Unchanged);
    EXPECT_FALSE(base->IsModified());
    // The new name goes into Pump's primary in Base, and the root's extension is left alone.
    EXPECT_EQ(pump.SetDisplayNameAttribute(L"b1"), EditResult::Written);
    EXPECT_EQ(Text(base->Classes.front()->KnownName.c_str()), L"b1");
    EXPECT_TRUE(base->IsModified());
    EXPECT_FALSE(libraries.Root().IsModified());

    // The extension follows the primary, so its name wins over the b1 just written to Base.
    libraries.Root().Classes.front()->KnownName.Assign(L"r1");
    EXPECT_EQ(Text(pump.GetDisplayNameAttribute()), L"r1");
}

// Both libraries have to be locked, because an extension in a writable root would still make the
// class editable.
TEST_F(ClassLookups, TheDisplayNameAttributeOfALockedClassIsRefused)
{
    libraries.MakeReadOnly(*base);
    libraries.MakeReadOnly(libraries.Root());
    EXPECT_EQ(Class(L"Pump").SetDisplayNameAttribute(L"b1"), EditResult::Refused);
    EXPECT_EQ(Class(L"Pump").GetDisplayNameAttribute(), nullptr);
}

TEST_F(ClassLookups, TheLocationNamesTheClass)
{
    // Each field starts with a foreign value, so the comparison also proves that the sub name and
    // the index are reset.
    CLocationObject location{5, L"Other", L"Sub", 3};
    Class(L"Pump").GetLocation(location);
    EXPECT_EQ(location, (CLocationObject{ItemClass, L"Pump", L"", 0}));
}

TEST_F(ClassLookups, AClassMatchesABindingOfItsOwnOrOfASuperclassCompositeView)
{
    // The match runs from view V over its binding to the composite view EquipmentForm, and from
    // there to the class equipment, found despite its case. Pump matches only because Equipment is
    // its superclass.
    COMCompositeView& compositeDefinition = vxtest::Named(libraries.Root().AddCompositeView(), L"EquipmentForm",
                                                          vxtest::TestGuid(51));
    compositeDefinition.ClassName.Assign(L"equipment");
    store.FindOrCreateItem<CCSCompositeView>(L"EquipmentForm").AddDefinition(compositeDefinition);
    COMClassViewBinding& bindingDefinition =
        vxtest::Named(libraries.Root().AddClassViewBinding(), L"V::EquipmentForm", vxtest::TestGuid(52));
    bindingDefinition.ClassViewName.Assign(L"V");
    bindingDefinition.CompositeName.Assign(L"EquipmentForm");
    CCSClassViewBinding& binding = store.FindOrCreateItem<CCSClassViewBinding>(L"V::EquipmentForm");
    binding.AddDefinition(bindingDefinition);
    CCSClassView& view = store.FindOrCreateItem<CCSClassView>(L"V");
    view.AddBinding(&binding);
    // These two classes are each other's superclass. The walk up the inheritance must still end,
    // and answer false.
    Define(L"Loop1", 61, {L"Loop2"});
    Define(L"Loop2", 62, {L"Loop1"});
    Combine();

    EXPECT_TRUE(Class(L"Equipment").MatchesClassViewBinding(&view));
    EXPECT_TRUE(Class(L"Pump").MatchesClassViewBinding(&view));
    EXPECT_FALSE(Class(L"Motor").MatchesClassViewBinding(&view));
    EXPECT_FALSE(Class(L"Loop1").MatchesClassViewBinding(&view));
    EXPECT_FALSE(Class(L"Pump").MatchesClassViewBinding(nullptr));
}

// One attribute of Pump with the case flag in both of its definitions. A flag set in the extension
// overrides the primary's, and TriStateNotSet lets the primary's stand.
struct CandidateLine {
    const wchar_t* name;
    AttributeType type;
    const wchar_t* multiplicity;
    TriStateFlag primaryCaseFixed;
    TriStateFlag extensionCaseFixed;
};

using ClassCandidates = ClassStoreTest;

TEST_F(ClassCandidates, DisplayNameCandidatesAreSingleValuedCaseFixedStrings)
{
    // ManyUpper and ManyLower fail on multiplicity, while 0..n passes and so does the missing one
    // of MadeFixed. Count fails on its type and Loose for want of a flag. MadeFixed and MadeLoose
    // have their flags turned round by the extension, so the first is a candidate and the second
    // is not.
    const std::vector<CandidateLine> lines = {
        {L"Tag", AttributeTypeString, L"1", TriStateTrue, TriStateNotSet},
        {L"ManyUpper", AttributeTypeString, L"N", TriStateTrue, TriStateNotSet},
        {L"ManyLower", AttributeTypeString, L"n", TriStateTrue, TriStateNotSet},
        {L"Optional", AttributeTypeString, L"0..n", TriStateTrue, TriStateNotSet},
        {L"Count", AttributeTypeInteger, L"1", TriStateTrue, TriStateNotSet},
        {L"Loose", AttributeTypeString, L"1", TriStateNotSet, TriStateNotSet},
        {L"MadeFixed", AttributeTypeString, nullptr, TriStateFalse, TriStateTrue},
        {L"MadeLoose", AttributeTypeString, L"1", TriStateTrue, TriStateFalse},
        {L"KeptFixed", AttributeTypeString, L"1", TriStateTrue, TriStateNotSet},
    };
    COMVXClassLibrary& base = libraries.Add({L"Base", 1});
    COMClass& primary = Define(base, L"Pump", 1);
    COMClass& extension = Extend(libraries.Root(), L"Pump", 1);
    std::uint32_t guid = 10;
    for (const CandidateLine& line : lines) {
        // The number goes up once per line and is used for both definitions, which ties the
        // extension's attribute to the primary's.
        COMAttribute& attribute = Attribute(primary, line.name, ++guid, line.type);
        attribute.Multiplicity.Assign(line.multiplicity);
        attribute.CaseFixed = line.primaryCaseFixed;
        vxtest::Named(extension.AddAttribute(), line.name, {}, vxtest::TestGuid(guid)).CaseFixed =
            line.extensionCaseFixed;
    }
    Define(L"Motor", 2);
    // Gives Pump the role attribute Driver, which must not turn up among the candidates.
    Associate(L"Drives", L"Motor", L"Driver", L"Pump", L"Driven");
    Combine();

    SortedStringSet candidates;
    // The set is not empty beforehand: candidates are added to what the caller already has.
    candidates.Add(L"Kept");
    Class(L"Pump").GetDisplayNameAttributeCandidates(candidates);
    EXPECT_EQ(Texts(candidates), (std::vector<std::wstring>{L"Kept", L"KeptFixed", L"MadeFixed", L"Optional", L"Tag"}));
}

// The flags describe where Pump is defined and which libraries are locked, and expected is what
// IsEditable must answer.
struct EditableCase {
    const char* what;
    bool primaryCompiled;
    bool primaryFileReadOnly;
    bool rootExtension;
    bool rootFileReadOnly;
    bool expected;
};

TEST(ClassEditable, AnEditIsPossibleWhereTheEditableDefinitionOrTheRootMayChange)
{
    // A compiled primary can be edited through a writable root even without an extension there. A
    // primary in a read-only file cannot: it needs an extension already in the root, as the fourth
    // and fifth cases show.
    const std::vector<EditableCase> cases = {
        {"writable include", false, false, false, false, true},
        {"compiled primary, writable root", true, false, false, false, true},
        {"compiled primary, read-only root", true, false, false, true, false},
        {"read-only include only", false, true, false, false, false},
        {"read-only include, extension in a writable root", false, true, true, false, true},
        {"read-only include and root", false, true, true, true, false},
    };
    for (const EditableCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case has its own store and libraries, so locks and definitions do not add up over
        // the loop.
        CVXClassStore store;
        vxtest::StoreLibraries libraries(store);
        COMVXClassLibrary& base = libraries.Add({L"Base", 1, test.primaryCompiled, test.primaryFileReadOnly});
        CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
        pump.AddDefinition(vxtest::Named(base.AddClass(), L"Pump", vxtest::TestGuid(1)));
        if (test.rootExtension) {
            pump.AddDefinition(vxtest::Named(libraries.Root().AddClass(), L"Pump", {}, vxtest::TestGuid(1)));
        }
        // The root is locked last, after the extension has been added to it.
        if (test.rootFileReadOnly) libraries.MakeReadOnly(libraries.Root());
        EXPECT_EQ(pump.IsEditable(), test.expected);
    }
}

} // namespace
