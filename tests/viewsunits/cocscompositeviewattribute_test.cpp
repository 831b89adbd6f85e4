/*
 * Checks the automation wrapper of a composite view attribute: the merged values it reads, the
 * side effects of its puts, and the records of the class view attributes mapped to it. Where an
 * attribute's definitions lie decides the outcome of a put, so the tests pick attributes from the
 * root, Base.vxci and the compiled store and then look at the modified flags and the saved text.
 * Other fixtures lock Base.vxci, add mappings to the root's text before the store is built, or
 * delete an attribute while its wrapper is still held. Refused puts are followed by checks that
 * the old values remain.
 */
#include "classstore/cocsinstances.h"
#include "platform/systemmessage.h"
#include "support/disconnectedreplies.h"
#include "support/threaderror.h"
#include "viewsunits/compositewrapperfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::ObjectOf;
using vxtest::PropertyOfEach;
using vxtest::PutProperty;
using vxtest::TextMatrix;
using vxtest::TextOf;
using vxtest::ThreadErrorDescription;
using Names = std::vector<std::wstring>;

using vxtest::kDisconnected;

class CompositeAttributeMembers : public vxtest::CompositeWrapperTest {
protected:
    // The attributes differ in where they are defined. Edits of r1 and r2 can go to the root and
    // those of w1 to Base.vxci; s1 has a compiled primary with a root extension, and f1 exists
    // only in the compiled store.
    CompositeAttributeMembers()
        : b1(WrapAttribute(L"V", L"b1")), b2(WrapAttribute(L"V", L"b2")), r1(WrapAttribute(L"V", L"r1")),
          w1(WrapAttribute(L"W", L"w1")), s1(WrapAttribute(L"S", L"s1")), r2(WrapAttribute(L"S", L"r2")),
          f1(WrapAttribute(L"F", L"f1"))
    {
    }

    // A new attribute of W, with nothing but its name and multiplicity.
    com::ComPtr<IBXRCompositeViewAttribute> Bare()
    {
        // The wrapper of W is a temporary that ends with this statement; the reply keeps its own
        // reference to the new attribute. Each call adds another attribute to W, so a test should
        // call this once.
        const DispatchReply added = CallMethod(*WrapView(L"W"), L"AddAttribute", L"bare");
        EXPECT_EQ(added.hr, S_OK);
        // The reply holds a dispatch pointer, so the typed interface has to be asked for. That
        // adds a reference, which Adopt takes over on return. The checks are EXPECT because the
        // ASSERT macros cannot be used in a function that returns a value.
        IBXRCompositeViewAttribute* face = nullptr;
        EXPECT_EQ(ObjectOf(added)->QueryInterface(IBXRCompositeViewAttribute::kIID, reinterpret_cast<void**>(&face)),
                  S_OK);
        return com::ComPtr<IBXRCompositeViewAttribute>::Adopt(face);
    }

    com::ComPtr<IBXRCompositeViewAttribute> b1;
    com::ComPtr<IBXRCompositeViewAttribute> b2;
    com::ComPtr<IBXRCompositeViewAttribute> r1;
    com::ComPtr<IBXRCompositeViewAttribute> w1;
    com::ComPtr<IBXRCompositeViewAttribute> s1;
    com::ComPtr<IBXRCompositeViewAttribute> r2;
    com::ComPtr<IBXRCompositeViewAttribute> f1;
};

TEST_F(CompositeAttributeMembers, GettersGiveTheMergedValuesAndKeepNullApartFromEmpty)
{
    const com::ComPtr<IBXRCompositeViewAttribute> bare = Bare();
    struct Case {
        IBXRCompositeViewAttribute* attribute;
        const wchar_t* member;
        const wchar_t* expected;
    };
    // r2 has an empty Multiplicity but no DisplayName, so the first must read as an empty text and
    // the second as null. The bare attribute shows what a new one starts with: a multiplicity of
    // 1, and null for its type and the other texts read here.
    const Case cases[] = {
        {b1.Get(), L"Name", L"b1"},
        {b1.Get(), L"Type", L"Real"},
        {b1.Get(), L"QuantityType", L"Length"},
        {b1.Get(), L"Route", L"Size"},
        {b1.Get(), L"ClassName", L"(null)"},
        {b2.Get(), L"Type", L"Enumeration"},
        {b2.Get(), L"EnumName", L"ServiceType"},
        {w1.Get(), L"Type", L"Object"},
        {w1.Get(), L"ClassName", L"Motor"},
        {s1.Get(), L"Type", L"Integer"},
        {s1.Get(), L"Route", L"Seq"},
        {r2.Get(), L"Multiplicity", L""},
        {r2.Get(), L"DisplayName", L"(null)"},
        {r2.Get(), L"Description", L"(null)"},
        {r2.Get(), L"CategoryName", L"(null)"},
        {bare.Get(), L"Type", L"(null)"},
        {bare.Get(), L"Multiplicity", L"1"},
        {bare.Get(), L"Route", L"(null)"},
        {bare.Get(), L"QuantityType", L"(null)"},
        {bare.Get(), L"EnumName", L"(null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        const DispatchReply reply = GetProperty(*c.attribute, c.member);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(TextOf(reply), c.expected);
    }
}

TEST_F(CompositeAttributeMembers, PutTypeTakesTheWordsOfTheTypesWithoutRegardToCase)
{
    struct Case {
        const wchar_t* word;
        const wchar_t* expected;
    };
    // Besides the full names, the short words int, bool and enum are accepted. Reading gives the
    // full name in fixed spelling, so "int" comes back as "Integer" and "DATE" as "Date".
    const Case cases[] = {
        {L"int", L"Integer"}, {L"BOOL", L"Boolean"}, {L"boolean", L"Boolean"}, {L"Enum", L"Enumeration"},
        {L"binary", L"Binary"}, {L"DATE", L"Date"},  {L"object", L"Object"},   {L"real", L"Real"},
        {L"String", L"String"}, {L"integer", L"Integer"},
    };
    // All words go to the same attribute one after another, so each put must also replace the type
    // left by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.word, c.word + wcslen(c.word)));
        EXPECT_EQ(PutProperty(*r1, L"Type", c.word).hr, S_OK);
        EXPECT_EQ(TextOf(GetProperty(*r1, L"Type")), c.expected);
    }
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(CompositeAttributeMembers, PutTypeRefusesOtherWordsAndChangesNothing)
{
    struct Case {
        const wchar_t* word;
        const wchar_t* description;
    };
    // A word has to match in full: "Integer " fails on its trailing blank, which is not trimmed as
    // it is in a description, and "Str" fails because only certain short forms exist. A null
    // counts as an empty word, which leaves two blanks in the message.
    const Case cases[] = {
        {L"Integer ", L"argument Integer  is not a valid attribute type"},
        {L"ClassView", L"argument ClassView is not a valid attribute type"},
        {L"Str", L"argument Str is not a valid attribute type"},
        {L"", L"argument  is not a valid attribute type"},
        {nullptr, L"argument  is not a valid attribute type"},
    };
    for (const Case& c : cases) {
        // wcslen must not be given a null pointer, so the row with the null word gets a fixed
        // label.
        SCOPED_TRACE(testing::Message() << (c.word != nullptr ? std::string(c.word, c.word + wcslen(c.word)) : "null"));
        ExpectError(PutProperty(*r1, L"Type", c.word), E_FAIL, c.description);
    }
    // String is the type r1 starts with, so none of the refused words has replaced it.
    EXPECT_EQ(TextOf(GetProperty(*r1, L"Type")), L"String");
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(CompositeAttributeMembers, AClassNameMakesAnObjectAndATypeClearsTheClassName)
{
    // Setting the class name is enough: the type changes from String to Object without a put of
    // its own.
    EXPECT_EQ(PutProperty(*r1, L"ClassName", L"Pump").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*r1, L"Type")), L"Object");
    EXPECT_EQ(TextOf(GetProperty(*r1, L"ClassName")), L"Pump");
    EXPECT_NE(SavedView(Root(), "V").find("<ClassName>Pump</ClassName>"), std::string::npos);

    // The opposite direction: w1 starts as an Object of class Motor, and a plain type must drop
    // the class name, or the attribute would carry a class that its type does not use.
    EXPECT_EQ(PutProperty(*w1, L"Type", L"String").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*w1, L"Type")), L"String");
    // The check only rules out the old class and leaves open whether the name now reads as null or
    // as empty.
    EXPECT_NE(TextOf(GetProperty(*w1, L"ClassName")), L"Motor");
    const std::string savedW = SavedView(Library(L"Base.vxci"), "W");
    // The search is limited to the element of w1, so that the word Motor elsewhere in the saved
    // view cannot upset the check.
    EXPECT_EQ(Element(savedW, "CompositeViewAttribute Name=\"w1\"", "CompositeViewAttribute").find("Motor"),
              std::string::npos)
        << savedW;

    // r1 is an Object of class Pump at this point. Setting an enumeration name must switch it to
    // Enumeration, just as the class name switched it to Object.
    EXPECT_EQ(PutProperty(*r1, L"EnumName", L"ServiceType").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*r1, L"Type")), L"Enumeration");
    EXPECT_EQ(TextOf(GetProperty(*r1, L"EnumName")), L"ServiceType");
}

TEST_F(CompositeAttributeMembers, TextPutsReachTheAttribute)
{
    struct Case {
        const wchar_t* member;
        const wchar_t* value;
        const wchar_t* expected;
    };
    // Description and DisplayName lose their outer blanks, but Route keeps them: " Tag.Text " is
    // read back, and saved below, exactly as it was put.
    const Case cases[] = {
        {L"Multiplicity", L"n", L"n"},
        {L"Description", L" Tag text ", L"Tag text"},
        {L"DisplayName", L" Tag ", L"Tag"},
        {L"CategoryName", L"Ident", L"Ident"},
        {L"Route", L" Tag.Text ", L" Tag.Text "},
        {L"QuantityType", L"Mass", L"Mass"},
        {L"Name", L"Label", L"Label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        EXPECT_EQ(PutProperty(*r1, c.member, c.value).hr, S_OK);
        EXPECT_EQ(TextOf(GetProperty(*r1, c.member)), c.expected);
    }
    // The view finds the attribute by its new name in another case, and the result is the same
    // item. The wrapper r1 stays tied to that item throughout, since it does not depend on the
    // name.
    EXPECT_EQ(View(L"V").FindAttribute(L"label"), &Attribute(L"V", L"Label"));
    EXPECT_TRUE(Root().IsModified());
    const std::string saved = SavedView(Root(), "V");
    EXPECT_NE(saved.find("Name=\"Label\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Route> Tag.Text </Route>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Description>Tag text</Description>"), std::string::npos) << saved;
}

// s1's primary lies in the compiled store; the root extends it.
TEST_F(CompositeAttributeMembers, PutsNeedingEveryDefinitionEditableAreRefusedForACompiledPrimary)
{
    const std::wstring locked = L"Attribute s1 is not in an editable library";
    // "Real" is a valid word for Type, so the refusal of that row cannot come from the value. It
    // comes from the compiled primary, which the editable root extension does not make up for.
    for (const wchar_t* member : {L"Name", L"Type", L"Route", L"ClassName", L"EnumName", L"QuantityType"}) {
        SCOPED_TRACE(testing::Message() << std::string(member, member + wcslen(member)));
        ExpectError(PutProperty(*s1, member, L"Real"), E_FAIL, locked);
    }
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(TextOf(GetProperty(*s1, L"Type")), L"Integer");

    // These members may be overridden in an extension, so they are accepted for the same attribute
    // and end up in the root.
    EXPECT_EQ(PutProperty(*s1, L"Multiplicity", L"2").hr, S_OK);
    EXPECT_EQ(PutProperty(*s1, L"Description", L"Sequence").hr, S_OK);
    EXPECT_EQ(PutProperty(*s1, L"CustomProperty", L"Unit", L"none").hr, S_OK);
    // Cutting out the element of s1 makes sure that the values were saved with this attribute and
    // not with another one of S.
    const std::string saved =
        Element(SavedView(Root(), "S"), "CompositeViewAttribute Name=\"s1\"", "CompositeViewAttribute");
    EXPECT_NE(saved.find("Multiplicity=\"2\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Description>Sequence</Description>"), std::string::npos) << saved;
}

// F lies only in the compiled store: an edit of f1 that may go to the root
// makes the view's extension there with an extension of f1.
TEST_F(CompositeAttributeMembers, AnAttributeOfACompiledViewTakesItsEditsInANewRootExtension)
{
    // The type would have to change in the compiled definition itself, so the put is refused. It
    // must also leave no empty extension behind: F still has one definition.
    ExpectError(PutProperty(*f1, L"Type", L"Real"), E_FAIL, L"Attribute f1 is not in an editable library");
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(View(L"F").GetDefinitions().size(), 1U);

    // The first accepted put makes the extension and the second uses it again, so F has two
    // definitions afterwards and not three.
    EXPECT_EQ(PutProperty(*f1, L"Description", L"Flag").hr, S_OK);
    EXPECT_EQ(PutProperty(*f1, L"CustomProperty", L"k", L"v").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*f1, L"Description")), L"Flag");
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(View(L"F").GetDefinitions().size(), 2U);
    const std::string saved =
        Element(SavedView(Root(), "F"), "CompositeViewAttribute Name=\"f1\"", "CompositeViewAttribute");
    // The new element refers to another definition by ReferenceGUID and adds only the edited
    // values.
    EXPECT_NE(saved.find("ReferenceGUID=\"{CA000000-0000-0000-0000-000000000007}\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Description>Flag</Description>"), std::string::npos) << saved;
    // The custom properties of an attribute are written to the file, unlike those of a composite
    // view.
    EXPECT_NE(saved.find("Name=\"k\" Value=\"v\""), std::string::npos) << saved;
}

TEST_F(CompositeAttributeMembers, CustomPropertiesTravelAsATwoByNMatrix)
{
    // The property Owner of r2 comes from the library text, whereas b1 has none and answers with
    // an empty matrix of the usual shape.
    EXPECT_EQ(ArrayShape(GetProperty(*r2, L"CustomProperties").result), (Names{L"2@1", L"1@1", L"Owner", L"Root"}));
    EXPECT_EQ(ArrayShape(GetProperty(*b1, L"CustomProperties").result), (Names{L"2@1", L"0@1"}));
    EXPECT_EQ(TextOf(GetProperty(*r2, L"CustomProperty", L"OWNER")), L"Root");
    EXPECT_EQ(TextOf(GetProperty(*r2, L"CustomProperty", L"absent")), L"");

    // A matrix counted from 0 is accepted, and the reply counts from 1 again. The put replaces the
    // whole set, so Owner is gone, and the pairs come back sorted by name: A before b.
    EXPECT_EQ(PutProperty(*r2, L"CustomProperties", TextMatrix(2, 2, 0, {L"b", L"2", L"A", L"1"})).hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*r2, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"A", L"1", L"b", L"2"}));
    ExpectError(PutProperty(*r2, L"CustomProperties", TextMatrix(3, 1, 1, {L"a", L"b", L"c"})), E_FAIL,
                L"Properties Matrix x-first dimension must be 2");
    // Here the number stands in the place of the name and the text in the place of the value. A
    // name is no more converted from a number than a value is.
    com::SafeArrayPtr numbers;
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{2, 1}, {1, 1}}, numbers), S_OK);
    ASSERT_EQ(numbers->PutElement({1, 1}, com::Variant::FromI4(7)), S_OK);
    ASSERT_EQ(numbers->PutElement({2, 1}, vxtest::Arg(L"v")), S_OK);
    ExpectError(PutProperty(*r2, L"CustomProperties", com::Variant::FromArray(std::move(numbers))),
                DISP_E_TYPEMISMATCH, com::FormatSystemMessage(DISP_E_TYPEMISMATCH));
    // The set from the last successful put must still be there after both refusals.
    EXPECT_EQ(ArrayShape(GetProperty(*r2, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"A", L"1", L"b", L"2"}));
}

TEST_F(CompositeAttributeMembers, WithoutMappingsAttributeUsageIsAnEmptyVectorFromOne)
{
    // An attribute that nothing maps is a normal case: the call succeeds with a vector of no
    // elements, counted from 1, and not with a null or an error.
    const DispatchReply usages = CallMethod(*r1, L"AttributeUsage");
    EXPECT_EQ(usages.hr, S_OK);
    EXPECT_EQ(ArrayShape(usages.result), (Names{L"0@1"}));
}

TEST_F(CompositeAttributeMembers, TheItemHandsOutOneWrapperWhateverAsksForIt)
{
    // The attribute is reached through the wrapper of its view and in another case, yet it must be
    // the very object that the fixture has held since its construction.
    const DispatchReply found = CallMethod(*WrapView(L"V"), L"FindAttribute", L"B1");
    ASSERT_NE(ObjectOf(found), nullptr);
    EXPECT_EQ(vxtest::IdentityOf(*ObjectOf(found)), vxtest::IdentityOf(*b1));
    EXPECT_EQ(WrapAttribute(L"V", L"b1").Get(), b1.Get());
    // The downcast is unchecked and relies on the store having made this object as a
    // CoCSCompositeViewAttribute.
    auto& wrapper = static_cast<CoCSCompositeViewAttribute&>(*b1);
    EXPECT_EQ(wrapper.GetClassInfo().coclassName, L"BXRCompositeViewAttribute");
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRCompositeViewAttribute::kIID), S_OK);
    EXPECT_EQ(wrapper.GetType(), ItemCompositeViewAttribute);
    EXPECT_EQ(std::wstring(wrapper.GetName()), L"b1");
}

// Base.vxci is read-only: W and its attribute w1 lie only there.
class LockedCompositeAttributeMembers : public vxtest::CompositeWrapperTest {
protected:
    // Only Base.vxci is locked; the root stays editable. The refusals therefore also show that an
    // edit of w1 is not diverted into a new root extension.
    LockedCompositeAttributeMembers() : CompositeWrapperTest({}, {"Base.vxci"}), w1(WrapAttribute(L"W", L"w1")) {}

    com::ComPtr<IBXRCompositeViewAttribute> w1;
};

TEST_F(LockedCompositeAttributeMembers, EveryPutNamesTheAttributeInItsRefusal)
{
    struct Case {
        const wchar_t* member;
        const wchar_t* description;
    };
    // The wording depends on the member: the first seven say "Attribute w1", while the display
    // name, description and category say "Class Attribute w1". These are exact texts that clients
    // receive, so a change of wording breaks this test.
    const Case cases[] = {
        {L"Name", L"Attribute w1 is not in an editable library"},
        {L"Multiplicity", L"Attribute w1 is not in an editable library"},
        {L"Type", L"Attribute w1 is not in an editable library"},
        {L"Route", L"Attribute w1 is not in an editable library"},
        {L"ClassName", L"Attribute w1 is not in an editable library"},
        {L"EnumName", L"Attribute w1 is not in an editable library"},
        {L"QuantityType", L"Attribute w1 is not in an editable library"},
        {L"DisplayName", L"Class Attribute w1 is not in an editable library"},
        {L"Description", L"Class Attribute w1 is not in an editable library"},
        {L"CategoryName", L"Class Attribute w1 is not in an editable library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        // "String" is a valid type word, so the put of Type fails because of the lock and not
        // because of its value.
        ExpectError(PutProperty(*w1, c.member, L"String"), E_FAIL, c.description);
    }
    // Custom properties have a third wording, which calls the attribute a class.
    ExpectError(PutProperty(*w1, L"CustomProperty", L"k", L"v"), E_FAIL, L"Class w1 is not in an editable library");
    ExpectError(PutProperty(*w1, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"})), E_FAIL,
                L"Class w1 is not in an editable library");
    // w1 was an Object and would read String if the refused put of Type had got through.
    EXPECT_EQ(TextOf(GetProperty(*w1, L"Type")), L"Object");
    EXPECT_EQ(TextOf(GetProperty(*w1, L"Name")), L"w1");
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
}

// Sheet maps its attribute Tag, and its hidden node view its attribute Inner,
// to b1 through the two bindings of V; the records follow V's list of
// bindings, where the node view's comes first.
class MappedCompositeAttribute : public vxtest::CompositeWrapperTest {
protected:
    // Each entry gives a file, a piece of its text and the text that replaces it. The pieces
    // include line breaks and indentation, so they have to follow the layout of Root.vxcl. The
    // first two entries add the attributes Tag and Inner; the last two open an empty
    // Implementation element, replacing its "/>" so that it can hold a mapping to b1. The binding
    // of the node view names it by GUID where the other one uses the name Sheet. The base class
    // takes the edits, so they are in place before b1 is wrapped.
    MappedCompositeAttribute()
        : CompositeWrapperTest({
              {"Root.vxcl", "</ClassViewAttribute>\n  </ClassView>",
               "</ClassViewAttribute>\n    <ClassViewAttribute Name=\"Tag\" "
               "PrimaryGUID=\"{F1E30000-0000-0000-0000-000000000012}\" Multiplicity=\"1\" Type=\"String\"/>\n"
               "  </ClassView>"},
              {"Root.vxcl", "Visible=\"0\"/>",
               "Visible=\"0\">\n    <ClassViewAttribute Name=\"Inner\" "
               "PrimaryGUID=\"{F1E30000-0000-0000-0000-000000000021}\" Multiplicity=\"1\" Type=\"String\"/>\n"
               "  </ClassView>"},
              {"Root.vxcl", "ClassViewName=\"Sheet\" CompositeName=\"V\" MultiMap=\"0\" Read=\"1\" Write=\"0\"/>",
               "ClassViewName=\"Sheet\" CompositeName=\"V\" MultiMap=\"0\" Read=\"1\" Write=\"0\">"
               "<ClassViewMapping From=\"Tag\" To=\"b1\"/></Implementation>"},
              {"Root.vxcl",
               "ClassViewName=\"{F1E30000-0000-0000-0000-000000000002}\" CompositeName=\"V\" MultiMap=\"0\" Read=\"1\" "
               "Write=\"0\"/>",
               "ClassViewName=\"{F1E30000-0000-0000-0000-000000000002}\" CompositeName=\"V\" MultiMap=\"0\" Read=\"1\" "
               "Write=\"0\"><ClassViewMapping From=\"Inner\" To=\"b1\"/></Implementation>"},
          }),
          b1(WrapAttribute(L"V", L"b1"))
    {
    }

    com::ComPtr<IBXRCompositeViewAttribute> b1;
};

TEST_F(MappedCompositeAttribute, AttributeUsageGivesOneRecordPerMappedClassViewAttribute)
{
    const DispatchReply usages = CallMethod(*b1, L"AttributeUsage");
    ASSERT_EQ(usages.hr, S_OK);
    // As in other vectors, the leading "2@1" is the count and the lower bound; the records follow
    // in the same order for each property read here.
    EXPECT_EQ(PropertyOfEach(usages, L"Construct"), (Names{L"2@1", L"Class View Attribute", L"Class View Attribute"}));
    EXPECT_EQ(PropertyOfEach(usages, L"Name"), (Names{L"2@1", L"Inner", L"Tag"}));
    // Both records name Sheet, since In gives the outer class view even when the mapping belongs
    // to its node view. Only the description shows the full path, Sheet::Node.Inner.
    EXPECT_EQ(PropertyOfEach(usages, L"In"), (Names{L"2@1", L"Sheet", L"Sheet"}));
    EXPECT_EQ(PropertyOfEach(usages, L"Description"),
              (Names{L"2@1", L"The Composite Attribute is mapped by Class View attribute Sheet::Node.Inner",
                     L"The Composite Attribute is mapped by Class View attribute Sheet::Tag"}));
    // b2 belongs to the same view with the same two bindings but is the target of no mapping, so
    // the records are picked by attribute and not by view.
    EXPECT_EQ(ArrayShape(CallMethod(*WrapAttribute(L"V", L"b2"), L"AttributeUsage").result), (Names{L"0@1"}));
}

// r1 is deleted from its view: its wrapper lives on while the client holds it.
class DeletedCompositeAttributeMembers : public vxtest::CompositeWrapperTest {
protected:
    // r1 has to be wrapped before the body deletes it, while its name still leads to an item. The
    // view V itself stays in the store, so only the attribute is disconnected.
    DeletedCompositeAttributeMembers() : r1(WrapAttribute(L"V", L"r1"))
    {
        EXPECT_TRUE(View(L"V").DeleteAttribute(&Attribute(L"V", L"r1")));
    }

    com::ComPtr<IBXRCompositeViewAttribute> r1;
};

TEST_F(DeletedCompositeAttributeMembers, EveryMemberAnswersTheDisconnectError)
{
    const std::wstring element = L"<VXError Desc=\"This object has been disconnected\" HR=\"E_UNEXPECTED\" />";
    std::vector<std::pair<std::wstring, DispatchReply>> replies;
    // Eleven getters and ten puts come from this loop. CustomProperties is left out of the puts
    // because it takes a matrix and not a text; it follows below with three more calls, which
    // makes 25 replies.
    for (const wchar_t* member : {L"Name", L"Multiplicity", L"Type", L"DisplayName", L"Description", L"CategoryName",
                                  L"Route", L"ClassName", L"EnumName", L"QuantityType", L"CustomProperties"}) {
        replies.emplace_back(std::wstring(L"get ") + member, GetProperty(*r1, member));
        if (std::wstring(member) != L"CustomProperties") {
            // "x" is no valid type word, so the put of Type must report the disconnection before
            // it looks at the value.
            replies.emplace_back(std::wstring(L"put ") + member, PutProperty(*r1, member, L"x"));
        }
    }
    replies.emplace_back(L"put CustomProperties", PutProperty(*r1, L"CustomProperties", TextMatrix(2, 0, 1, {})));
    replies.emplace_back(L"get CustomProperty", GetProperty(*r1, L"CustomProperty", L"k"));
    replies.emplace_back(L"put CustomProperty", PutProperty(*r1, L"CustomProperty", L"k", L"v"));
    replies.emplace_back(L"AttributeUsage", CallMethod(*r1, L"AttributeUsage"));
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        // The replies were all collected before this loop. Each carries its own error text, so
        // later calls cannot have replaced it.
        EXPECT_EQ(reply.hr, E_UNEXPECTED);
        EXPECT_EQ(reply.errorText, element);
    }
    auto& wrapper = static_cast<CoCSCompositeViewAttribute&>(*r1);
    EXPECT_FALSE(wrapper.IsConnected());
    // GetName has no result code to return, so it reports the lost connection by an exception.
    EXPECT_THROW((void)wrapper.GetName(), VXComException);
}

// The text getters test their out pointer first; the custom property getters
// and AttributeUsage test the disconnection first.
TEST_F(DeletedCompositeAttributeMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    const com::Bstr key(L"k");
    using Getter = HRESULT (IBXRCompositeViewAttribute::*)(com::Bstr*);
    // These ten getters share one signature, so a table of member pointers can call them all. The
    // three calls further down take other parameters and need lambdas.
    const std::pair<Getter, const wchar_t*> getters[] = {
        {&IBXRCompositeViewAttribute::get_Name, L"get_Name"},
        {&IBXRCompositeViewAttribute::get_Multiplicity, L"get_Multiplicity"},
        {&IBXRCompositeViewAttribute::get_Type, L"get_Type"},
        {&IBXRCompositeViewAttribute::get_DisplayName, L"get_DisplayName"},
        {&IBXRCompositeViewAttribute::get_Description, L"get_Description"},
        {&IBXRCompositeViewAttribute::get_CategoryName, L"get_CategoryName"},
        {&IBXRCompositeViewAttribute::get_Route, L"get_Route"},
        {&IBXRCompositeViewAttribute::get_ClassName, L"get_ClassName"},
        {&IBXRCompositeViewAttribute::get_EnumName, L"get_EnumName"},
        {&IBXRCompositeViewAttribute::get_QuantityType, L"get_QuantityType"},
    };
    for (const auto& [getter, member] : getters) {
        // The attribute is already deleted, yet the answer is E_POINTER: for these getters the
        // null pointer is found first. The error text is read straight after the call because the
        // thread's next error may replace it.
        EXPECT_EQ(((*r1).*getter)(nullptr), E_POINTER);
        EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSCompositeViewAttribute", member));
    }
    // The same null pointer gives E_UNEXPECTED here, because these members look at the connection
    // first.
    const std::function<HRESULT()> connectionFirst[] = {
        [&] { return r1->get_CustomProperty(key, nullptr); },
        [&] { return r1->get_CustomProperties(nullptr); },
        [&] { return r1->AttributeUsage(nullptr); },
    };
    for (const auto& call : connectionFirst) {
        EXPECT_EQ(call(), E_UNEXPECTED);
        EXPECT_EQ(ThreadErrorDescription(), kDisconnected);
    }
}

TEST_F(DeletedCompositeAttributeMembers, ReleasedWrappersAreFreed)
{
    // The view no longer has this attribute, so the client's reference is the last one. The count
    // drops to zero only if neither V nor the deleted item still holds the wrapper.
    r1.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

} // namespace
