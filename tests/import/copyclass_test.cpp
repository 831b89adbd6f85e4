/*
 * Checks how CopyClass turns a source class into a class of the working store. The tests create an
 * empty class under the same name, copy into it with a filter that accepts every attribute, and
 * read the result back through the class and its attributes. Pump is the rich case, with repeated
 * superclass entries, attributes defined more than once and role attributes; Rotating is the bare
 * one. One test also compares the whole saved library with an expected file, which covers details
 * the single checks do not read.
 */
#include "import/importcopies.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "import/impcopytestsupport.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Text;
using vxtest::Texts;

class CopyClassTest : public vxtest::ImportCopyTest {
protected:
    CopyClassTest() { LoadBoth(); }

    CCSClass& Copied(const wchar_t* name)
    {
        CCSClass* made = store.NewClass(name, &Root());
        EXPECT_NE(made, nullptr);
        // The predicate is asked about source attributes and decides which are copied. Answering
        // true for each one keeps filtering out of these tests, so a missing attribute points to
        // the copy itself.
        CopyClass(*source.FindClass(name), *made, [](const CCSClassAttribute&) { return true; });
        return *made;
    }
};

using vxtest::CustomProperties;

TEST_F(CopyClassTest, ClassTakesItsPropertiesEverySuperclassEntryAndItsAttributes)
{
    CCSClass& pump = Copied(L"Pump");

    EXPECT_EQ(Text(pump.GetDisplayName()), L"Pump");
    EXPECT_EQ(Text(pump.GetDescription()), L"Moves liquid.");
    EXPECT_EQ(Text(pump.GetCategoryName()), L"Rotating");
    EXPECT_EQ(CustomProperties(pump), (std::vector<std::wstring>{L"Owner=Ops", L"Rev=3"}));
    OwnedStringArray superclasses;
    pump.GetSuperClassNames(superclasses);
    // Both source definitions list Equipment: the copy keeps both entries.
    EXPECT_EQ(Texts(superclasses), (std::vector<std::wstring>{L"Equipment", L"Rotating", L"Equipment"}));
    std::vector<std::wstring> names;
    for (const auto& attribute : pump.GetOwnAttributes()) names.emplace_back(attribute->GetName());
    // The own attributes, then the role attributes in the order the source class holds them.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Tag", L"Size", L"Flow", L"Impeller", L"Tank", L"Motor"}));
    // Tank and Motor are role attributes in the source but arrive as own attributes, so the copied
    // class lists no role attributes at all.
    EXPECT_TRUE(pump.GetRoleAttributes().empty());

    // The saved bytes must match exactly, so even a change in the order or form of what is written
    // fails here.
    EXPECT_EQ(SavedBytes(Root()), Expected("W_with_Pump.vxcl"));
    // A copy in which everything can be carried over writes nothing to the log.
    EXPECT_TRUE(log.Lines().empty());
}

// One row of expected values for a copied attribute. A null text means the copy must have no value
// there, which the test tells apart from an empty string by passing both sides through Text.
struct AttributeCase {
    const wchar_t* name;
    AttributeType type;
    const wchar_t* multiplicity;
    TriStateFlag caseFixed;
    TriStateFlag cloneFixed;
    const wchar_t* reference;  // class, enumeration or quantity type
    const wchar_t* displayName;
    const wchar_t* description;
    const wchar_t* category;
    std::vector<std::wstring> customProperties;
    std::vector<std::wstring> disciplines;
};

// Picks the one referenced name that fits the data type, so a single column of the table can serve
// enumerations, classes and quantity types. For other types it gives null, as the String attribute
// Tag expects.
const wchar_t* Reference(const CCSClassAttribute& attribute)
{
    switch (attribute.GetDataType()) {
    case AttributeTypeEnumeration: return attribute.GetEnumName();
    case AttributeTypeObject: return attribute.GetClassName();
    case AttributeTypeReal: return attribute.GetQuantityTypeName();
    default: return nullptr;
    }
}

TEST_F(CopyClassTest, EachAttributeBecomesAnOrdinaryAttributeWithItsValues)
{
    const std::vector<AttributeCase> cases = {
        // The flags of the last definition that sets them; default value and its flag stay behind.
        {L"Tag", AttributeTypeString, L"1", TriStateFalse, TriStateTrue, nullptr, L"Tag number", L"Plant tag.",
         L"Identity", {}, {L"Mechanical", L"Process"}},
        // An empty multiplicity becomes "1".
        {L"Size", AttributeTypeEnumeration, L"1", TriStateFalse, TriStateFalse, L"Size", nullptr, nullptr, nullptr,
         {}, {}},
        {L"Flow", AttributeTypeReal, L"1", TriStateFalse, TriStateFalse, L"Length", nullptr, nullptr, nullptr, {}, {}},
        // An Object attribute is case fixed and not clone fixed whatever the source says.
        {L"Impeller", AttributeTypeObject, L"n", TriStateTrue, TriStateFalse, L"Impeller", nullptr, nullptr, nullptr,
         {}, {}},
        // Role attributes: the role's texts, class and multiplicity, the association's category and disciplines.
        {L"Motor", AttributeTypeObject, L"n", TriStateTrue, TriStateFalse, L"Motor", L"Drive motor",
         L"The motor that turns the shaft.", L"Drives", {L"Kind=Electric"}, {L"Mechanical"}},
        {L"Tank", AttributeTypeObject, L"n", TriStateTrue, TriStateFalse, L"Tank", L"Receiving tank", nullptr,
         L"Process", {}, {}},
    };
    CCSClass& pump = Copied(L"Pump");
    for (const AttributeCase& c : cases) {
        // The name is narrowed character by character for the trace message, which is enough
        // because the names in the table are plain ASCII.
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + std::wcslen(c.name)));
        CCSClassAttribute* attribute = pump.FindAttribute(c.name, true);
        ASSERT_NE(attribute, nullptr);
        ASSERT_FALSE(attribute->IsRoleAttribute());
        // However many definitions the source attribute has, the copy has a single one, so the
        // flags read from the front definition below are all there are.
        ASSERT_EQ(attribute->GetDefinitions().size(), 1u);
        const COMAttribute& definition = *attribute->GetDefinitions().front();
        EXPECT_EQ(attribute->GetDataType(), c.type);
        EXPECT_EQ(Text(attribute->GetMultiplicity()), c.multiplicity);
        EXPECT_EQ(definition.CaseFixed, c.caseFixed);
        EXPECT_EQ(definition.CloneFixed, c.cloneFixed);
        EXPECT_EQ(Text(Reference(*attribute)), Text(c.reference));
        EXPECT_EQ(Text(attribute->GetDisplayName()), Text(c.displayName));
        EXPECT_EQ(Text(attribute->GetDescription()), Text(c.description));
        EXPECT_EQ(Text(attribute->GetCategoryName()), Text(c.category));
        EXPECT_EQ(CustomProperties(*attribute), c.customProperties);
        OwnedStringArray disciplines;
        attribute->GetDisciplines(disciplines);
        EXPECT_EQ(Texts(disciplines), c.disciplines);
        // No row has a column for the default value: it must be absent for every attribute,
        // whatever the source holds.
        EXPECT_EQ(attribute->GetDefaultValue(), nullptr);
        EXPECT_FALSE(attribute->IsDefaultFixed());
    }
}

TEST_F(CopyClassTest, ClassWithoutAnythingToCopyStaysBare)
{
    // Rotating has no display name, attributes or superclasses in the source, so the copy must not
    // invent any of them.
    CCSClass& equipment = Copied(L"Rotating");
    EXPECT_EQ(equipment.GetDisplayName(), nullptr);
    EXPECT_TRUE(equipment.GetOwnAttributes().empty());
    OwnedStringArray superclasses;
    equipment.GetSuperClassNames(superclasses);
    EXPECT_TRUE(superclasses.empty());
}

} // namespace
