/*
 * Drives the wrapper of a class view attribute as a client would: properties are read and put by
 * name, and the reply is judged by its HRESULT, value and error text. The fixtures build on
 * ClassViewWrapperTest, which also reaches the same data from the library side, so a put is
 * checked again in the saved text and in the modified flags. Three fixtures stand for three states
 * of the item: editable or extendable, locked, and deleted while a client still holds the wrapper.
 * Several tests edit one wrapper step by step, so the order of their statements matters.
 */
#include "classstore/cocsinstances.h"
#include "platform/systemmessage.h"
#include "support/disconnectedreplies.h"
#include "support/threaderror.h"
#include "viewsunits/classviewwrapperfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::IdentityOf;
using vxtest::ObjectOf;
using vxtest::PutProperty;
using vxtest::TextMatrix;
using vxtest::TextOf;
using vxtest::TextVector;
using vxtest::ThreadErrorDescription;
using Names = std::vector<std::wstring>;

using vxtest::kDisconnected;
using vxtest::kNodeView;

class ClassViewAttributeMembers : public vxtest::ClassViewWrapperTest {
protected:
    // The base class is constructed before these members, so the libraries that WrapAttribute
    // looks into are there when the initialisers run. gtest builds a new fixture object for each
    // test, so the wrappers are taken afresh too.
    ClassViewAttributeMembers()
        : r1(WrapAttribute(L"V", L"r1")), b1(WrapAttribute(L"V", L"b1")), b2(WrapAttribute(L"V", L"b2")),
          node(WrapAttribute(L"Top", L"Node")), tag(WrapAttribute(L"Top", L"Tag")),
          flow(WrapAttribute(L"Datasheet", L"Flow")), kind(WrapAttribute(L"Datasheet", L"Kind")),
          storeTag(WrapAttribute(L"StoreOnly", L"Tag"))
    {
    }

    // A new attribute of V with nothing but its name.
    com::ComPtr<IBXRClassViewAttribute> Bare()
    {
        // The checks in here are EXPECT and not ASSERT because an ASSERT returns without a value,
        // which a function with a result cannot do.
        const DispatchReply added = CallMethod(*WrapView(L"V"), L"AddAttribute", L"bare");
        EXPECT_EQ(added.hr, S_OK);
        IBXRClassViewAttribute* face = nullptr;
        EXPECT_EQ(ObjectOf(added)->QueryInterface(IBXRClassViewAttribute::kIID, reinterpret_cast<void**>(&face)),
                  S_OK);
        // QueryInterface has already counted this reference, so Adopt takes it over. Counting it
        // once more would keep the wrapper alive after the last ComPtr is gone.
        return com::ComPtr<IBXRClassViewAttribute>::Adopt(face);
    }

    com::ComPtr<IBXRClassViewAttribute> r1;
    com::ComPtr<IBXRClassViewAttribute> b1;
    com::ComPtr<IBXRClassViewAttribute> b2;
    com::ComPtr<IBXRClassViewAttribute> node;
    com::ComPtr<IBXRClassViewAttribute> tag;
    com::ComPtr<IBXRClassViewAttribute> flow;
    com::ComPtr<IBXRClassViewAttribute> kind;
    com::ComPtr<IBXRClassViewAttribute> storeTag;
};

// An unset type reads "", an unset text null: the client tells them apart.
TEST_F(ClassViewAttributeMembers, GettersGiveTheMergedValuesAndKeepNullApartFromEmpty)
{
    // Kept in a local for the whole test, since the table below stores plain pointers that hold no
    // reference.
    const com::ComPtr<IBXRClassViewAttribute> bare = Bare();
    struct Case {
        IBXRClassViewAttribute* attribute;
        const wchar_t* member;
        const wchar_t* expected;
    };
    // The text (null) stands for a null string and differs from the empty one: bare reads "" for
    // Type but (null) for Units. Its Multiplicity was not set either and reads 1, the default,
    // while b1 shows a stored n.
    const Case cases[] = {
        {r1.Get(), L"Name", L"r1"},
        {r1.Get(), L"Type", L"Real"},
        {r1.Get(), L"QuantityType", L"Length"},
        {r1.Get(), L"Units", L"cm"},
        {r1.Get(), L"Multiplicity", L"1"},
        {b1.Get(), L"Multiplicity", L"n"},
        {b1.Get(), L"Type", L"Integer"},
        {b1.Get(), L"QuantityType", L"(null)"},
        {b1.Get(), L"Units", L"(null)"},
        {b1.Get(), L"DisplayName", L"(null)"},
        {b1.Get(), L"Description", L"(null)"},
        {b1.Get(), L"CategoryName", L"(null)"},
        {b2.Get(), L"Type", L"Enumeration"},
        {b2.Get(), L"EnumName", L"Finish"},
        {node.Get(), L"Type", L"Object"},
        {node.Get(), L"ClassViewName", kNodeView},
        {flow.Get(), L"QuantityType", L"VolumeFlow"},
        {flow.Get(), L"Units", L"m3/h"},
        {bare.Get(), L"Type", L""},
        {bare.Get(), L"Multiplicity", L"1"},
        {bare.Get(), L"Units", L"(null)"},
    };
    for (const Case& c : cases) {
        // The index comes from the distance between the row's address and the start of the array,
        // so c has to stay a reference; a copy would give a meaningless number.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        const DispatchReply reply = GetProperty(*c.attribute, c.member);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(TextOf(reply), c.expected);
    }
}

TEST_F(ClassViewAttributeMembers, ClassViewIsTheViewTheAttributeLeadsToOrNull)
{
    const DispatchReply hidden = GetProperty(*node, L"ClassView");
    // Fatal, because the next lines dereference the object.
    ASSERT_NE(ObjectOf(hidden), nullptr);
    EXPECT_EQ(TextOf(GetProperty(*ObjectOf(hidden), L"Name")), kNodeView);
    // Equal identity means that the property hands out the same wrapper a client gets by asking
    // for the view directly, not a second one for the same item.
    EXPECT_EQ(IdentityOf(*ObjectOf(hidden)), IdentityOf(*WrapView(kNodeView)));
    EXPECT_EQ(TextOf(GetProperty(*ObjectOf(GetProperty(*kind, L"ClassView")), L"Name")), L"Top");

    // Neither attribute leads to a view. The answer is still a success, an object-typed result
    // that holds null, so a client can test the object without handling an error.
    for (IBXRClassViewAttribute* attribute : {tag.Get(), b1.Get()}) {
        const DispatchReply none = GetProperty(*attribute, L"ClassView");
        EXPECT_EQ(none.hr, S_OK);
        EXPECT_EQ(none.result.vt(), com::VT_DISPATCH);
        EXPECT_EQ(ObjectOf(none), nullptr);
    }
    // Writes a name that no view has straight into the definition, past the wrapper. The same
    // property gave Top a few lines above, so the null shows that the name is looked up at each
    // read and not remembered.
    View(L"Datasheet").FindAttribute(L"Kind")->GetPrimaryDefinition()->ClassViewName.Assign(L"Nope");
    EXPECT_EQ(ObjectOf(GetProperty(*kind, L"ClassView")), nullptr);
}

TEST_F(ClassViewAttributeMembers, TypeNamesAreTheWordsOfLibraryFilesInAnyCase)
{
    struct Case {
        const wchar_t* given;
        HRESULT hr;
        const wchar_t* read;
    };
    // The rows run in order on the same b1, so the last column is the state after the row. String
    // from the fourth row must survive the four refusals after it. The row with a trailing blank
    // shows that type names are not trimmed.
    const Case cases[] = {
        {L"int", S_OK, L"Integer"},
        {L"BOOL", S_OK, L"Boolean"},
        {L"enum", S_OK, L"Enumeration"},
        {L"String", S_OK, L"String"},
        {L"ClassView", E_FAIL, L"String"},
        {L"Integer ", E_FAIL, L"String"},
        {L"", E_FAIL, L"String"},
        {nullptr, E_FAIL, L"String"},
    };
    for (const Case& c : cases) {
        // A wstring must not be built from a null pointer. Null therefore counts as empty here,
        // and both rows expect the same text, with two blanks in a row where the argument would
        // stand.
        const std::wstring given = c.given != nullptr ? c.given : L"";
        SCOPED_TRACE(testing::Message() << std::string(given.begin(), given.end()));
        const DispatchReply reply = PutProperty(*b1, L"Type", c.given);
        EXPECT_EQ(reply.hr, c.hr);
        if (c.hr != S_OK) {
            EXPECT_EQ(reply.description, L"argument " + given + L" is not a valid attribute type");
        }
        EXPECT_EQ(TextOf(GetProperty(*b1, L"Type")), c.read);
    }
    // The file gets the full word of the last accepted put, and the refused ones leave no trace in
    // it.
    const std::string saved = SavedClassView(Library(L"B.vxci"), "V");
    EXPECT_NE(saved.find("Name=\"b1\" PrimaryGUID=\"{F1E3A000-0000-0000-0000-0000000000B1}\" Multiplicity=\"n\" "
                         "Type=\"String\""),
              std::string::npos)
        << saved;
}

// Flow's primary lies in the compiled store: the values all definitions share
// are refused, the others go to its extension in R.vxcl. StoreOnly's Tag gets
// an extension, and its view one, in R.vxcl.
TEST_F(ClassViewAttributeMembers, AnAttributeOfACompiledStoreTakesOnlyWhatAnExtensionCanHold)
{
    const std::wstring flowLocked = L"Attribute Flow is not in an editable library";
    // All six names are put with the same value. The expected text speaks of the library, so the
    // refusal must not depend on whether the value would suit the member.
    for (const wchar_t* member : {L"Units", L"Name", L"Type", L"ClassViewName", L"EnumName", L"QuantityType"}) {
        SCOPED_TRACE(testing::Message() << std::string(member, member + wcslen(member)));
        ExpectError(PutProperty(*flow, member, L"Real"), E_FAIL, flowLocked);
    }
    ExpectError(PutProperty(*storeTag, L"Units", L"mm"), E_FAIL, L"Attribute Tag is not in an editable library");
    // Has to stand before the accepted puts below, which do modify a library. Here it proves that
    // the seven refusals changed nothing.
    EXPECT_FALSE(AnyLibraryModified());

    EXPECT_EQ(PutProperty(*flow, L"Description", L"Rate through").hr, S_OK);
    EXPECT_EQ(PutProperty(*flow, L"Multiplicity", L"0..1").hr, S_OK);
    EXPECT_EQ(PutProperty(*storeTag, L"Description", L"Plate").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*storeTag, L"Description")), L"Plate");
    EXPECT_TRUE(Root().IsModified());
    const std::string datasheet = SavedClassView(Root(), "Datasheet");
    EXPECT_NE(datasheet.find("<Description>Rate through</Description>"), std::string::npos) << datasheet;
    EXPECT_NE(datasheet.find("Multiplicity=\"0..1\""), std::string::npos) << datasheet;
    const std::string storeOnly = SavedClassView(Root(), "StoreOnly");
    // The definition added to R.vxcl does not repeat the compiled one; it points to what it
    // extends by ReferenceGUID.
    EXPECT_NE(storeOnly.find("ReferenceGUID=\"{F1E3A000-0000-0000-0000-000000000012}\""), std::string::npos)
        << storeOnly;
    EXPECT_NE(storeOnly.find("<Description>Plate</Description>"), std::string::npos) << storeOnly;
}

TEST_F(ClassViewAttributeMembers, PutsReachTheSavedFile)
{
    // The blanks around the word are dropped on the way in: both the getter and the saved file
    // give Count.
    EXPECT_EQ(PutProperty(*b1, L"DisplayName", L" Count ").hr, S_OK);
    EXPECT_EQ(PutProperty(*b1, L"CategoryName", L"Sizes").hr, S_OK);
    EXPECT_EQ(PutProperty(*b1, L"Multiplicity", L"0..n").hr, S_OK);
    EXPECT_EQ(PutProperty(*b1, L"QuantityType", L"Length").hr, S_OK);
    EXPECT_EQ(PutProperty(*b1, L"Units", L"mm").hr, S_OK);
    // The rename leaves the wrapper tied to its attribute, so the reads below still go through the
    // same b1.
    EXPECT_EQ(PutProperty(*b1, L"Name", L"bore").hr, S_OK);
    EXPECT_EQ(PutProperty(*b2, L"EnumName", L"Colour").hr, S_OK);
    EXPECT_EQ(PutProperty(*tag, L"ClassViewName", L"V").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*b1, L"Type")), L"Real") << "a quantity type makes it Real";
    EXPECT_EQ(TextOf(GetProperty(*b1, L"DisplayName")), L"Count");
    EXPECT_EQ(TextOf(GetProperty(*tag, L"Type")), L"Object") << "a class view name makes it an Object";
    EXPECT_EQ(TextOf(GetProperty(*ObjectOf(GetProperty(*tag, L"ClassView")), L"Name")), L"V");

    const std::string v = SavedClassView(Library(L"B.vxci"), "V");
    for (const char* text : {"Name=\"bore\"", "Multiplicity=\"0..n\"", "<DisplayName>Count</DisplayName>",
                             "<CategoryName>Sizes</CategoryName>", "<QuantityType>Length</QuantityType>",
                             "<Units>mm</Units>", "<EnumName>Colour</EnumName>"}) {
        EXPECT_NE(v.find(text), std::string::npos) << text << "\n" << v;
    }
    const std::string top = SavedClassView(Library(L"N.vxci"), "Top");
    EXPECT_NE(top.find("<ClassViewName>V</ClassViewName>"), std::string::npos) << top;
    // These attributes have their primary definitions in editable libraries, so the edits land
    // there, b1 and b2 in B.vxci and tag in N.vxci. Unlike an edit to the compiled store's
    // attributes, they put no extension into the root library.
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(ClassViewAttributeMembers, CustomPropertiesTravelAsATwoByNMatrix)
{
    const DispatchReply none = GetProperty(*b1, L"CustomProperties");
    EXPECT_EQ(none.hr, S_OK);
    // An entry such as 2@1 gives the size and lower bound of a dimension. No properties thus means
    // two rows and zero columns, both counted from 1, and not a null result.
    EXPECT_EQ(ArrayShape(none.result), (Names{L"2@1", L"0@1"}));
    EXPECT_EQ(TextOf(GetProperty(*b1, L"CustomProperty", L"absent")), L"");

    // The lower bound here is 5, yet the matrix reads back from 1, so the setter has to go by the
    // bounds of the array it is given. A column is one name and value pair. K2 is given first but
    // K1 comes back first: the order of the input is not kept.
    EXPECT_EQ(PutProperty(*b1, L"CustomProperties", TextMatrix(2, 2, 5, {L"K2", L"v2", L"K1", L"v1"})).hr, S_OK);
    // The lower-case k2 finds K2, replaces its value and keeps the stored spelling of the name, as
    // the next read shows.
    EXPECT_EQ(PutProperty(*b1, L"CustomProperty", L"k2", L"w").hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*b1, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"K1", L"v1", L"K2", L"w"}));
    const std::string saved = SavedClassView(Library(L"B.vxci"), "V");
    EXPECT_NE(saved.find("<CustomProperty Name=\"K1\" Value=\"v1\""), std::string::npos) << saved;

    // Clears the flag set by the puts above, so that the check at the end of the test speaks for
    // the refused puts alone.
    Library(L"B.vxci").SetModified(false);
    ExpectError(PutProperty(*b1, L"CustomProperties", TextMatrix(3, 1, 1, {L"a", L"b", L"c"})), E_FAIL,
                L"Properties Matrix x-first dimension must be 2");
    // A wrong number of dimensions is a different error from a wrong size: the three-row matrix
    // gives E_FAIL, this flat vector E_INVALIDARG.
    ExpectError(PutProperty(*b1, L"CustomProperties", TextVector({L"a", L"b"})), E_INVALIDARG,
                L"Safe array is not a 2-Dimensional vector");
    com::SafeArrayPtr numbers;
    // Two rows and one column, both from index 1, of the right shape but with the number 1.5 where
    // the name belongs. The number is refused and not turned into text.
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{2, 1}, {1, 1}}, numbers), S_OK);
    ASSERT_EQ(numbers->PutElement({1, 1}, com::Variant::FromR8(1.5)), S_OK);
    ASSERT_EQ(numbers->PutElement({2, 1}, vxtest::Arg(L"v")), S_OK);
    ExpectError(PutProperty(*b1, L"CustomProperties", com::Variant::FromArray(std::move(numbers))),
                DISP_E_TYPEMISMATCH, com::FormatSystemMessage(DISP_E_TYPEMISMATCH));
    // A refused matrix must leave the earlier set whole, so the values are the same as before the
    // three failures.
    EXPECT_EQ(ArrayShape(GetProperty(*b1, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"K1", L"v1", L"K2", L"w"}));
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(ClassViewAttributeMembers, TheItemHandsOutOneWrapperWhateverAsksForIt)
{
    // The name is asked for as R1 and still finds r1, so the lookup ignores case.
    const DispatchReply found = CallMethod(*WrapView(L"V"), L"FindAttribute", L"R1");
    EXPECT_EQ(IdentityOf(*ObjectOf(found)), IdentityOf(*r1));
    // Compares the interface pointers themselves: asking again while r1 is held gives the existing
    // wrapper.
    EXPECT_EQ(WrapAttribute(L"V", L"r1").Get(), r1.Get());

    auto& wrapper = static_cast<CoCSClassViewAttribute&>(*r1);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClassViewAttribute::kIID), S_OK);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClassView::kIID), S_FALSE);
    EXPECT_EQ(wrapper.GetClassInfo().coclassName, L"BXRClassViewAttribute");
    EXPECT_EQ(wrapper.GetType(), ItemClassViewAttribute);
    EXPECT_EQ(std::wstring(wrapper.GetName()), L"r1");
    EXPECT_EQ(wrapper.GetGUID(), Attribute(L"V", L"r1").GetGUID());
    void* internal = nullptr;
    // The internal interface is reached through the same object. Its reference is not in a ComPtr,
    // so it is released by hand below; otherwise the wrapper would outlive r1.
    EXPECT_EQ(r1->QueryInterface(ivxCSClassViewAttribute::kIID, &internal), S_OK);
    static_cast<ivxCSClassViewAttribute*>(internal)->Release();
}

// R.vxcl is read-only: StoreOnly's Tag, only in the compiled store, takes no edit.
class LockedClassViewAttributeMembers : public vxtest::ClassViewWrapperTest {
protected:
    LockedClassViewAttributeMembers() : ClassViewWrapperTest({"R.vxcl"}), tag(WrapAttribute(L"StoreOnly", L"Tag")) {}

    com::ComPtr<IBXRClassViewAttribute> tag;
};

TEST_F(LockedClassViewAttributeMembers, EditsAreRefusedWithTheTextOfTheirKindAndChangeNothing)
{
    // The wording depends on the group of the value: plain attribute values, texts for display,
    // and custom properties. Multiplicity falls in the first group, although an extension can hold
    // it when the root library is editable.
    const std::wstring attribute = L"Attribute Tag is not in an editable library";
    const std::wstring text = L"Class Attribute Tag is not in an editable library";
    const std::wstring property = L"Class Tag is not in an editable library";
    struct Case {
        const wchar_t* member;
        std::wstring description;
    };
    const Case cases[] = {
        {L"Name", attribute},       {L"Multiplicity", attribute}, {L"Type", attribute},
        {L"Units", attribute},      {L"ClassViewName", attribute}, {L"EnumName", attribute},
        {L"QuantityType", attribute}, {L"DisplayName", text},     {L"Description", text},
        {L"CategoryName", text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        ExpectError(PutProperty(*tag, c.member, L"Integer"), E_FAIL, c.description);
    }
    ExpectError(PutProperty(*tag, L"CustomProperty", L"k", L"v"), E_FAIL, property);
    ExpectError(PutProperty(*tag, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"})), E_FAIL, property);
    // Zero columns equal the empty set the attribute already has. The setter finds nothing to
    // change and succeeds, even though no library could take an edit.
    EXPECT_EQ(PutProperty(*tag, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK) << "an unchanged set";
    EXPECT_EQ(TextOf(GetProperty(*tag, L"Type")), L"String");
    EXPECT_EQ(TextOf(GetProperty(*tag, L"Name")), L"Tag");
    EXPECT_FALSE(AnyLibraryModified());
    // An accepted edit would give the view an extension in R.vxcl. A count of one shows that a
    // refused edit does not leave an empty extension behind.
    EXPECT_EQ(View(L"StoreOnly").GetDefinitions().size(), 1U);
}

// b2 is deleted from its view: its wrapper lives on while the client holds it.
class DeletedClassViewAttributeMembers : public vxtest::ClassViewWrapperTest {
protected:
    DeletedClassViewAttributeMembers() : b2(WrapAttribute(L"V", L"b2"))
    {
        // Runs in the body, after b2 was wrapped, because the attribute can no longer be found by
        // name once it is deleted.
        EXPECT_TRUE(View(L"V").DeleteAttribute(&Attribute(L"V", L"b2")));
    }

    com::ComPtr<IBXRClassViewAttribute> b2;
};

TEST_F(DeletedClassViewAttributeMembers, EveryMemberAnswersTheDisconnectError)
{
    struct Case {
        std::string name;
        DispatchReply reply;
    };
    std::vector<Case> cases;
    for (const wchar_t* member : {L"Name", L"Multiplicity", L"Type", L"DisplayName", L"Description", L"CategoryName",
                                  L"Units", L"ClassViewName", L"EnumName", L"QuantityType"}) {
        const std::string name(member, member + wcslen(member));
        cases.push_back({"get " + name, GetProperty(*b2, member)});
        cases.push_back({"put " + name, PutProperty(*b2, member, L"x")});
    }
    cases.push_back({"get ClassView", GetProperty(*b2, L"ClassView")});
    cases.push_back({"get CustomProperty", GetProperty(*b2, L"CustomProperty", L"k")});
    cases.push_back({"put CustomProperty", PutProperty(*b2, L"CustomProperty", L"k", L"v")});
    cases.push_back({"get CustomProperties", GetProperty(*b2, L"CustomProperties")});
    // The locked fixture accepts this same empty matrix as unchanged. Here it must fail, so the
    // test for a lost item has to come before the comparison with the present set.
    cases.push_back({"put CustomProperties", PutProperty(*b2, L"CustomProperties", TextMatrix(2, 0, 1, {}))});
    vxtest::ExpectEveryReplyDisconnected(cases);
    auto& wrapper = static_cast<CoCSClassViewAttribute&>(*b2);
    EXPECT_FALSE(wrapper.IsConnected());
    // GetName returns the text itself and has no HRESULT to carry the error, so it throws instead.
    EXPECT_THROW((void)wrapper.GetName(), VXComException);
}

TEST_F(DeletedClassViewAttributeMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    const com::Bstr key(L"k");
    struct Case {
        const wchar_t* member;
        // The call is stored and not its result, because the error text belongs to the thread and
        // has to be read right after the call that set it.
        std::function<HRESULT()> call;
        HRESULT hr;
    };
    // With a null out pointer and a lost item at once, the result shows which test comes first.
    // The four text getters listed check the pointer first and give E_POINTER; the other three
    // check the connection first and give E_UNEXPECTED.
    const Case cases[] = {
        {L"get_Name", [&] { return b2->get_Name(nullptr); }, E_POINTER},
        {L"get_Type", [&] { return b2->get_Type(nullptr); }, E_POINTER},
        {L"get_Units", [&] { return b2->get_Units(nullptr); }, E_POINTER},
        {L"get_EnumName", [&] { return b2->get_EnumName(nullptr); }, E_POINTER},
        {L"get_ClassView", [&] { return b2->get_ClassView(nullptr); }, E_UNEXPECTED},
        {L"get_CustomProperty", [&] { return b2->get_CustomProperty(key, nullptr); }, E_UNEXPECTED},
        {L"get_CustomProperties", [&] { return b2->get_CustomProperties(nullptr); }, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.call(), c.hr);
        EXPECT_EQ(ThreadErrorDescription(),
                  c.hr == E_POINTER ? vxtest::InvalidPointerText(L"CoCSClassViewAttribute", c.member) : kDisconnected);
    }
}

TEST_F(DeletedClassViewAttributeMembers, AReleasedWrapperIsFreed)
{
    // Drops the client's reference. Zero live instances then means that nothing else holds the
    // wrapper: a reference kept on behalf of the deleted attribute would leave the count above
    // zero.
    b2.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

} // namespace
