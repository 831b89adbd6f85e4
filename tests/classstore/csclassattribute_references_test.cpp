/*
 * Tests how an attribute's references to classes, enumerations and quantity types are renamed and
 * searched for, and how its values are copied to another attribute. The fixture combines one class
 * from a compiled and an editable library, so the same call can be seen to succeed on one
 * attribute and only warn on the other. Module output is captured, which lets the tests check the
 * exact lines a correction reports. The copy tests build further targets and compare the raw
 * definitions afterwards.
 */
#include "classstore/csclassattribute_testsupport.h"
#include "globalinclude/usageinfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using vxtest::AttributeStore;
using vxtest::NameList;
using vxtest::Text;
using vxtest::Texts;

// Other has the attribute Ref in the root library and the attribute Link in
// the compiled Base; both refer to the class Pump, the enumeration Colour and
// the quantity type Length.
class AttributeReferences : public ::testing::Test {
protected:
    AttributeReferences() : capture(LogSeverity::Detail)
    {
        COMClass& baseOther = AttributeStore::ClassDefinition(*s.base, L"Other", 1);
        Refer(AttributeStore::Attribute(baseOther, L"Link", 12), L"Pump");
        COMClass& rootOther = AttributeStore::ClassDefinition(s.Root(), L"Other", 1, false);
        // The reference is spelled in capitals here and as Pump in Base, so the rename and usage
        // tests also prove that names match without regard to case.
        Refer(AttributeStore::Attribute(rootOther, L"Ref", 11), L"PUMP");
        other = &s.Combine({&baseOther, &rootOther});
        // Ref is at index 0 although its definition is passed second to Combine. The first test
        // asserts the name, so a changed order fails there first.
        ref = other->GetOwnAttributes()[0].get();
        link = other->GetOwnAttributes()[1].get();
    }

    // Fills all three reference names whatever the type needs, so one attribute can serve the
    // class, enumeration and quantity type tests alike.
    static void Refer(COMAttribute& attribute, const wchar_t* className)
    {
        attribute.Type = AttributeTypeObject;
        attribute.ClassName.Assign(className);
        attribute.EnumName.Assign(L"Colour");
        attribute.QuantityType.Assign(L"Length");
    }

    vxtest::ScopedModuleCapture capture;
    AttributeStore s;
    CCSClass* other = nullptr;
    CCSClassAttribute* ref = nullptr;
    CCSClassAttribute* link = nullptr;
};

TEST_F(AttributeReferences, ARenameIsFollowedExceptInACompiledStore)
{
    ASSERT_EQ(Text(ref->GetName()), L"Ref");
    ref->CorrectClassName(L"Pump", L"Pompe");
    link->CorrectClassName(L"Pump", L"Pompe");
    EXPECT_EQ(Text(ref->GetClassName()), L"Pompe");
    // The compiled store keeps the old name; the attempt leaves just a warning, and Base stays
    // unmodified.
    EXPECT_EQ(Text(link->GetClassName()), L"Pump");
    EXPECT_EQ(capture.pane.Texts(),
              (std::vector<std::wstring>{
                  L"Correcting Class Name of attribute Other::Ref\n",
                  L"WARNING: Unable to correct Class Name of attribute Other::Link - it is part of the Class Store Base\n"}));
    EXPECT_FALSE(capture.pane.lines[0].bringToFront);
    EXPECT_TRUE(capture.pane.lines[1].bringToFront);
    EXPECT_TRUE(s.Root().IsModified());
    EXPECT_FALSE(s.base->IsModified());
}

TEST_F(AttributeReferences, EnumerationAndQuantityTypeRenamesHaveTheirOwnLines)
{
    ref->CorrectEnumerationName(L"colour", L"Shade");
    link->CorrectEnumerationName(L"Colour", L"Shade");
    ref->CorrectQuantityTypeName(L"LENGTH", L"Distance");
    link->CorrectQuantityTypeName(L"Length", L"Distance");
    // Ref refers to Length, so renaming Mass does not concern it. It must add no line, which is
    // why the list below ends after four.
    ref->CorrectQuantityTypeName(L"Mass", L"Weight");
    EXPECT_EQ(Text(ref->GetEnumName()), L"Shade");
    EXPECT_EQ(Text(ref->GetQuantityTypeName()), L"Distance");
    EXPECT_EQ(Text(link->GetQuantityTypeName()), L"Length");
    EXPECT_EQ(capture.pane.Texts(),
              (std::vector<std::wstring>{
                  L"Correcting Enumeration Name of attribute Other::Ref\n",
                  L"WARNING: Unable to correct Enumeration Name of attribute Other::Link - it is defined in the Class "
                  L"Store Base\n",
                  L"Updating Quantity Type of attribute Other::Ref\n",
                  L"WARNING: Unable to update Quantity Type of attribute Other::Link - it is defined in the Class Store "
                  L"Base\n"}));
}

TEST_F(AttributeReferences, UsagesPointAtTheTypeColumns)
{
    CUsageInfo usages;
    ref->FindClassUsages(L"pump", usages);
    // No match, so nothing is added: four searches give three usages.
    ref->FindClassUsages(L"Motor", usages);
    link->FindEnumerationUsages(L"COLOUR", usages);
    ref->FindQuantityTypeUsages(L"Length", usages);
    ASSERT_EQ(usages.GetCount(), 3u);
    EXPECT_EQ(usages.GetAt(0).text, L"The class is used as the type of attribute Other::Ref");
    EXPECT_EQ(usages.GetAt(0).name, L"Ref");
    EXPECT_EQ(usages.GetAt(0).kind, ItemAttribute);
    // The index is the column of the type. Class and enumeration usages share column 6, while a
    // quantity type usage points at column 10.
    EXPECT_EQ(usages.GetAt(0).location, (CLocationObject{ItemAttribute, L"Other", L"Ref", 6}));
    EXPECT_EQ(usages.GetAt(1).text, L"The Enumeration is used as the type of attribute Other::Link");
    EXPECT_EQ(usages.GetAt(1).location.index, 6);
    EXPECT_EQ(usages.GetAt(2).text, L"The Quantity Type is used as the type of attribute Other::Ref");
    EXPECT_EQ(usages.GetAt(2).location.index, 10);
}

TEST_F(AttributeReferences, CopyingWritesEveryValueOntoAnOwnAttribute)
{
    COMAttribute& source = *ref->GetPrimaryDefinition();
    source.Multiplicity.Assign(L"N");
    source.DisplayName.Assign(L"Reference");
    source.Description.Assign(L"Points at a pump");
    source.CategoryName.Assign(L"Links");
    source.CustomProperties = vxtest::Pairs({{L"Kind", L"hard"}});
    source.DisciplineNames.Add(L"Mechanical");
    // Makes the final check telling: the copy ends with CloneFixed false, so this value did not
    // survive the change to an Object.
    source.CloneFixed = TriStateTrue;

    COMClass& definition = AttributeStore::ClassDefinition(*s.piping, L"Target", 2);
    COMAttribute& target = AttributeStore::Attribute(definition, L"Copy", 21);
    // The target starts as a Real with a quantity type, which the copy has to clear when it turns
    // the target into an Object.
    target.Type = AttributeTypeReal;
    target.QuantityType.Assign(L"Mass");
    CCSClassAttribute& copy = *s.Combine({&definition}).GetOwnAttributes().front();
    // With true as the second argument the target also takes the source's GUID, so 21 becomes 11
    // below. The next test passes false and the target keeps its own.
    ref->CopyPropertiesTo(copy, true);

    EXPECT_EQ(target.DisplayName.view(), L"Reference");
    EXPECT_EQ(target.Description.view(), L"Points at a pump");
    EXPECT_EQ(target.CategoryName.view(), L"Links");
    EXPECT_EQ(vxtest::AsMap(target.CustomProperties), (std::map<std::wstring, std::wstring>{{L"Kind", L"hard"}}));
    EXPECT_EQ(target.Multiplicity.view(), L"N");
    EXPECT_EQ(target.Type, AttributeTypeObject);
    EXPECT_EQ(target.ClassName.view(), L"PUMP");
    EXPECT_TRUE(target.QuantityType.IsNull());
    // The copy became an Object: the class name setter gave it the Object flags.
    EXPECT_EQ(target.CaseFixed, TriStateTrue);
    EXPECT_EQ(target.CloneFixed, TriStateFalse);
    OwnedStringArray disciplines;
    copy.GetDisciplines(disciplines);
    EXPECT_EQ(Texts(disciplines), std::vector<std::wstring>{L"Mechanical"});
    EXPECT_EQ(target.PrimaryGUID, vxtest::TestGuid(11));
    // The item answers with the GUID its file now holds.
    EXPECT_EQ(copy.GetGUID(), vxtest::TestGuid(11));
    EXPECT_TRUE(s.piping->IsModified());
}

TEST_F(AttributeReferences, CopiedFlagsFollowTheSourceUnlessTheTargetIsAnObject)
{
    // In the second row the source flag is not set and the target ends as false, not as unset:
    // copying always leaves a definite value on a target that is no Object. In the third row the
    // target is an Object, so the source's true is not taken over and the flag stays unset.
    const struct {
        AttributeType sourceType;
        TriStateFlag sourceCase;
        AttributeType targetType;
        TriStateFlag expectedCase;
    } cases[] = {
        {AttributeTypeString, TriStateTrue, AttributeTypeInteger, TriStateTrue},
        {AttributeTypeString, TriStateNotSet, AttributeTypeInteger, TriStateFalse},
        {AttributeTypeString, TriStateTrue, AttributeTypeObject, TriStateNotSet},
    };
    for (const auto& c : cases) {
        AttributeStore local;
        COMClass& definition = AttributeStore::ClassDefinition(local.Root(), L"Pump", 1);
        COMAttribute& from = AttributeStore::Attribute(definition, L"From", 11);
        from.Type = c.sourceType;
        from.CaseFixed = c.sourceCase;
        COMAttribute& to = AttributeStore::Attribute(definition, L"To", 12);
        const CCSClass& pump = local.Combine({&definition});
        // The merge made the Object target case-fixed; start every case unset.
        to.Type = c.targetType;
        to.CaseFixed = TriStateNotSet;
        // Index 0 is From and index 1 is To, in the order they were added to the definition.
        pump.GetOwnAttributes()[0]->CopyPropertiesTo(*pump.GetOwnAttributes()[1], false);
        EXPECT_EQ(to.CaseFixed, c.expectedCase) << c.targetType;
        // The source's CloneFixed is never assigned in this test, so a target that is no Object
        // gets false by the same rule as CaseFixed.
        EXPECT_EQ(to.CloneFixed, c.targetType == AttributeTypeObject ? TriStateNotSet : TriStateFalse) << c.targetType;
        // The type is copied even onto an Object target. Whether flags are copied therefore
        // depends on the type the target had before: in the third row it ends as a String with its
        // flags still unset.
        EXPECT_EQ(to.Type, c.sourceType);
        EXPECT_EQ(to.PrimaryGUID, vxtest::TestGuid(12));
    }
}

} // namespace
