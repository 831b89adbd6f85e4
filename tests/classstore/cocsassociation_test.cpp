/*
 * Drives an association's automation object by member name and compares each reply, with its code,
 * error description and result, to the association behind it. One fixture takes the association
 * from the root library, where edits are accepted, and the other from the compiled store, where
 * they are refused. Both write their starting values straight into the roles and then clear the
 * library's modified flag, so a later IsModified tells whether the calls under test changed
 * anything. Most tests go through GetProperty and PutProperty; the out pointer test calls the
 * interface itself and reads the error text from the thread.
 */
#include "classstore/associationwrapperfixture.h"
#include "platform/systemmessage.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::PutProperty;
using vxtest::TextMatrix;
using vxtest::TextVector;
using vxtest::ThreadErrorDescription;

// A text result as the client sees it; "(null)" for a null text.
std::wstring TextOf(const DispatchReply& reply)
{
    // Null and empty texts stay distinct here because the members differ: a description that was
    // never set reads as null, a missing custom property as an empty text.
    if (reply.result.vt() != com::VT_BSTR) return L"(not a text)";
    return reply.result.text().IsNull() ? L"(null)" : std::wstring(reply.result.text().View());
}

class AssociationMembers : public vxtest::AssociationWrapperTest {
protected:
    AssociationMembers() : owns(Owns(s.Root())), wrapper(Wrap(owns))
    {
        Role(owns, 0).Multiplicity.Assign(L"1");
        Role(owns, 1).Multiplicity.Assign(L"n");
        Role(owns, 1).Description.Assign(L"What is owned");
        Role(owns, 0).CustomProperties = vxtest::Pairs({{L"Colour", L"red"}, {L"Empty", L""}});
        // The flag is cleared after the assignments above, so that a test which expects no change
        // can demand an unmodified library.
        s.Root().SetModified(false);
    }

    // An error reply with its code and the description of its one element.
    static void ExpectError(const DispatchReply& reply, HRESULT hr, const std::wstring& description)
    {
        EXPECT_EQ(reply.hr, hr);
        EXPECT_EQ(reply.description, description);
        EXPECT_FALSE(reply.errorLeftOnThread);
    }

    // The order of these two members matters: members are initialised in the order of their
    // declaration, and wrapper is made from owns.
    CCSAssociation& owns;
    com::ComPtr<IBXRAssociation> wrapper;
};

TEST_F(AssociationMembers, GettersGiveTheRolesOfThePrimary)
{
    struct Case {
        const wchar_t* member;
        int role;
        const wchar_t* expected;
    };
    // The two roles carry different values, so a getter that mixed up the indexes would fail. The
    // null rows are texts that the constructor leaves unset.
    const Case cases[] = {
        {L"RoleName", 0, L"Owner"},
        {L"RoleName", 1, L"Item"},
        {L"RoleClassName", 0, L"A"},
        {L"RoleClassName", 1, L"C"},
        {L"RoleMultiplicity", 0, L"1"},
        {L"RoleMultiplicity", 1, L"n"},
        {L"RoleDescription", 1, L"What is owned"},
        {L"RoleDescription", 0, L"(null)"},
        {L"RoleDisplayName", 0, L"(null)"},
        {L"RoleCategoryName", 1, L"(null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)) << " " << c.role);
        const DispatchReply reply = GetProperty(*wrapper, c.member, c.role);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(TextOf(reply), c.expected);
    }
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"Name")), L"Owns");
}

// A missing name, a null name and a role without the property all give an empty text. The last
// call asks role 1 for a name that only role 0 has, which shows that each role keeps its own set.
TEST_F(AssociationMembers, ARoleCustomPropertyIsFoundWithoutRegardToCaseAndIsNeverNull)
{
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleCustomProperty", 0, L"COLOUR")), L"red");
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleCustomProperty", 0, L"missing")), L"");
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleCustomProperty", 0, static_cast<const wchar_t*>(nullptr))), L"");
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleCustomProperty", 1, L"Colour")), L"");
}

TEST_F(AssociationMembers, ARoleIndexOtherThanZeroOrOneIsRefusedByEveryRoleMember)
{
    // A well-formed matrix of one name and value, so that the role index is the only thing the put
    // can be refused for.
    const auto matrix = TextMatrix(2, 1, 1, {L"K", L"V"});
    // These are the nearest values outside the range on either side.
    for (const int role : {2, -1}) {
        SCOPED_TRACE(role);
        const DispatchReply replies[] = {
            GetProperty(*wrapper, L"RoleName", role),
            GetProperty(*wrapper, L"RoleMultiplicity", role),
            GetProperty(*wrapper, L"RoleDisplayName", role),
            GetProperty(*wrapper, L"RoleDescription", role),
            GetProperty(*wrapper, L"RoleCategoryName", role),
            GetProperty(*wrapper, L"RoleClassName", role),
            GetProperty(*wrapper, L"RoleCustomProperty", role, L"Colour"),
            GetProperty(*wrapper, L"RoleCustomProperties", role),
            PutProperty(*wrapper, L"RoleName", role, L"x"),
            PutProperty(*wrapper, L"RoleMultiplicity", role, L"x"),
            PutProperty(*wrapper, L"RoleDisplayName", role, L"x"),
            PutProperty(*wrapper, L"RoleDescription", role, L"x"),
            PutProperty(*wrapper, L"RoleCategoryName", role, L"x"),
            PutProperty(*wrapper, L"RoleClassName", role, L"B"),
            PutProperty(*wrapper, L"RoleCustomProperty", role, L"K", L"V"),
            PutProperty(*wrapper, L"RoleCustomProperties", role, matrix),
        };
        for (const DispatchReply& reply : replies) ExpectError(reply, E_INVALIDARG, L"Role index should be 0 or 1");
    }
    // Half of the calls were puts, so this also shows that the index is checked before anything is
    // changed.
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AssociationMembers, ARoleRenameRenamesTheRoleAttributeInTheOtherRolesClass)
{
    EXPECT_EQ(PutProperty(*wrapper, L"RoleName", 1, L"Holder").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleName", 1)), L"Holder");
    // The attribute that stands for role 1 sits in class A, the class of role 0, so that is where
    // the new name must appear.
    EXPECT_NE(a->FindAttribute(L"Holder", true), nullptr);
    EXPECT_TRUE(s.Root().IsModified());
}

TEST_F(AssociationMembers, ARoleRenameToANameItsClassHasIsRefused)
{
    // Both ends are class B, which brings the clash about: each role's attribute sits in the class
    // of the other role, so B holds both Owner and Item. Renaming role 1 from Item to owner then
    // meets the attribute of role 0, as names are compared without regard to case.
    CCSAssociation& likes = s.AddAssociation(s.AssociationDefinition(s.Root(), L"Likes", 6, L"B", L"B"));
    ASSERT_TRUE(likes.PostCombine(L"Likes"));
    const auto likesWrapper = Wrap(likes);
    // Adding the association is not what is measured, so the flag is cleared again before the
    // refused rename.
    s.Root().SetModified(false);
    ExpectError(PutProperty(*likesWrapper, L"RoleName", 1, L"owner"), E_FAIL,
                L"An attribute with the name owner already exists");
    EXPECT_EQ(TextOf(GetProperty(*likesWrapper, L"RoleName", 1)), L"Item");
    EXPECT_FALSE(s.Root().IsModified());
    // The role's own attribute is no clash; role texts equal without regard to
    // case are the same value.
    EXPECT_EQ(PutProperty(*likesWrapper, L"RoleName", 1, L"ITEM").hr, S_OK);
    // The old spelling stays, because a text that differs only in case counts as unchanged and is
    // not stored. The association's own Name behaves differently: there a change of case is taken
    // over.
    EXPECT_EQ(TextOf(GetProperty(*likesWrapper, L"RoleName", 1)), L"Item");
}

TEST_F(AssociationMembers, ARoleCategoryNameIsKeptPerRole)
{
    EXPECT_EQ(PutProperty(*wrapper, L"RoleCategoryName", 0, L"Mech").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleCategoryName", 0)), L"Mech");
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleCategoryName", 1)), L"(null)");
}

// Role 0 already has the multiplicity 1 from the constructor, so the put succeeds without an error
// text and without marking the library as modified.
TEST_F(AssociationMembers, AnUnchangedValueIsASilentSuccess)
{
    const DispatchReply reply = PutProperty(*wrapper, L"RoleMultiplicity", 0, L"1");
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(reply.errorText, L"(none)");
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AssociationMembers, RenamesAreRefusedForAnotherAssociationsNameOnly)
{
    s.AddAssociation(s.AssociationDefinition(s.Root(), L"Likes", 6, L"B", L"B"));
    ExpectError(PutProperty(*wrapper, L"Name", L"LIKES"), E_FAIL, L"An Associaiton with the name LIKES already exists");
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"Name")), L"Owns");
    // The only association that matches this name is the one being renamed, so it is no clash, and
    // the new spelling is kept.
    EXPECT_EQ(PutProperty(*wrapper, L"Name", L"owns").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"Name")), L"owns");
    EXPECT_EQ(s.store.FindItem<CCSAssociation>(L"owns"), &owns);
}

TEST_F(AssociationMembers, ARoleClassMustNameAClass)
{
    ExpectError(PutProperty(*wrapper, L"RoleClassName", 0, L"Nope"), E_FAIL, L"Could not find class Nope");
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleClassName", 0)), L"A");
    EXPECT_FALSE(s.Root().IsModified());
    EXPECT_EQ(PutProperty(*wrapper, L"RoleClassName", 1, L"B").hr, S_OK);
    // Moving role 1 from C to B takes the attribute of role 0 along: Owner disappears from C and
    // appears in B.
    EXPECT_EQ(c->FindAttribute(L"Owner", true), nullptr);
    EXPECT_NE(b->FindAttribute(L"Owner", true), nullptr);
}

TEST_F(AssociationMembers, DisciplinesAreSortedWithoutDuplicatesOrNullTexts)
{
    // Of the four entries the null is dropped, a is a duplicate of A when case is ignored, and the
    // rest is sorted, which leaves A and b. The vector read back counts from 1.
    EXPECT_EQ(PutProperty(*wrapper, L"Disciplines", TextVector({L"b", L"A", nullptr, L"a"}, 0)).hr, S_OK);
    const DispatchReply reply = GetProperty(*wrapper, L"Disciplines");
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(ArrayShape(reply.result), (std::vector<std::wstring>{L"2@1", L"A", L"b"}));
    // A null array clears the list, and the getter then gives an empty vector rather than no
    // array.
    EXPECT_EQ(PutProperty(*wrapper, L"Disciplines", com::Variant::FromArray(nullptr)).hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*wrapper, L"Disciplines").result), (std::vector<std::wstring>{L"0@1"}));
}

TEST_F(AssociationMembers, DisciplinesOfAWrongShapeOrTypeChangeNothing)
{
    // A known list is stored first, so that the refusals below have something they could have
    // damaged.
    EXPECT_EQ(PutProperty(*wrapper, L"Disciplines", TextVector({L"Process"})).hr, S_OK);
    com::SafeArrayPtr numbers;
    // Two elements with indexes from 1. The first is a valid text and the second a number, so a
    // setter that stored entries while still checking them would lose the old list.
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{2, 1}}, numbers), S_OK);
    ASSERT_EQ(numbers->PutElement({1}, com::Variant::FromText(com::Bstr(L"x"))), S_OK);
    ASSERT_EQ(numbers->PutElement({2}, com::Variant::FromI4(7)), S_OK);
    ExpectError(PutProperty(*wrapper, L"Disciplines", com::Variant::FromArray(std::move(numbers))),
                DISP_E_TYPEMISMATCH, com::FormatSystemMessage(DISP_E_TYPEMISMATCH));
    ExpectError(PutProperty(*wrapper, L"Disciplines", TextMatrix(2, 1, 1, {L"x", L"y"})), E_INVALIDARG,
                L"Safe array is not a 1-Dimensional vector");
    EXPECT_EQ(ArrayShape(GetProperty(*wrapper, L"Disciplines").result),
              (std::vector<std::wstring>{L"1@1", L"Process"}));
}

TEST_F(AssociationMembers, RoleCustomPropertiesTravelAsATwoByNMatrix)
{
    const DispatchReply reply = GetProperty(*wrapper, L"RoleCustomProperties", 0);
    EXPECT_EQ(reply.hr, S_OK);
    // After the two bounds come the entries, each name followed by its value. A property with an
    // empty value is still listed.
    EXPECT_EQ(ArrayShape(reply.result), (std::vector<std::wstring>{L"2@1", L"2@1", L"Colour", L"red", L"Empty", L""}));
    EXPECT_EQ(ArrayShape(GetProperty(*wrapper, L"RoleCustomProperties", 1).result),
              (std::vector<std::wstring>{L"2@1", L"0@1"}));

    // The pairs go in as b, a and are read back as a, b. After the single put of C below, the
    // order is a, b, C, so case is ignored in sorting too; the put adds to the set rather than
    // replacing it.
    EXPECT_EQ(PutProperty(*wrapper, L"RoleCustomProperties", 1, TextMatrix(2, 2, 0, {L"b", L"2", L"a", L"1"})).hr,
              S_OK);
    EXPECT_EQ(vxtest::AsMap(Role(owns, 1).CustomProperties),
              (std::map<std::wstring, std::wstring>{{L"a", L"1"}, {L"b", L"2"}}));
    EXPECT_EQ(PutProperty(*wrapper, L"RoleCustomProperty", 1, L"C", L"3").hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*wrapper, L"RoleCustomProperties", 1).result),
              (std::vector<std::wstring>{L"2@1", L"3@1", L"a", L"1", L"b", L"2", L"C", L"3"}));
    // A matrix with no columns is valid and removes all properties of the role.
    EXPECT_EQ(PutProperty(*wrapper, L"RoleCustomProperties", 1, TextMatrix(2, 0, 1, {})).hr, S_OK);
    EXPECT_TRUE(Role(owns, 1).CustomProperties.empty());
}

TEST_F(AssociationMembers, RoleCustomPropertiesOfAWrongShapeChangeNothing)
{
    struct Case {
        const char* name;
        com::Variant matrix;
        HRESULT hr;
        const wchar_t* description;
    };
    // A null array is refused here, while Disciplines accepts one as an empty list. It gets the
    // same answer as a wrong first dimension, whereas a wrong number of dimensions has its own
    // code and text.
    const Case cases[] = {
        {"3 x 2", TextMatrix(3, 2, 1, {L"a", L"1", L"x", L"b", L"2", L"y"}), E_FAIL,
         L"Properties Matrix x-first dimension must be 2"},
        {"null", com::Variant::FromArray(nullptr), E_FAIL, L"Properties Matrix x-first dimension must be 2"},
        {"vector", TextVector({L"a", L"1"}), E_INVALIDARG, L"Safe array is not a 2-Dimensional vector"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(PutProperty(*wrapper, L"RoleCustomProperties", 0, c.matrix), c.hr, c.description);
    }
    EXPECT_EQ(vxtest::AsMap(Role(owns, 0).CustomProperties),
              (std::map<std::wstring, std::wstring>{{L"Colour", L"red"}, {L"Empty", L""}}));
    EXPECT_FALSE(s.Root().IsModified());
}

// The getters differ in what they check first. With a live association, a null out pointer is
// reported even when the role index is 7, so the pointer is tested before the index. Once the
// association is deleted, get_RoleDescription still reports the pointer, but
// get_RoleCustomProperty and get_RoleCustomProperties report the disconnection, so they test for
// that first.
TEST_F(AssociationMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    const std::wstring pointerText = com::FormatSystemMessage(E_POINTER);
    EXPECT_EQ(wrapper->get_Name(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(wrapper->get_RoleName(0, nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(wrapper->get_Disciplines(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(wrapper->get_RoleCustomProperties(7, nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);

    // The wrapper outlives the association: the reference held by the fixture keeps it callable,
    // and its members then answer that it is disconnected.
    EXPECT_TRUE(owns.Delete(nullptr));
    EXPECT_EQ(wrapper->get_RoleDescription(7, nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(wrapper->get_RoleCustomProperty(0, com::Bstr(L"k"), nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), L"This object has been disconnected");
    EXPECT_EQ(wrapper->get_RoleCustomProperties(0, nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), L"This object has been disconnected");
}

// An association defined in the compiled class store.
class LockedAssociationMembers : public vxtest::AssociationWrapperTest {
protected:
    LockedAssociationMembers() : owns(Owns(*s.base)), wrapper(Wrap(owns))
    {
        // Written straight into the role, since the setters refuse every change to this
        // association's properties.
        Role(owns, 0).CustomProperties = vxtest::Pairs({{L"Colour", L"red"}});
        s.base->SetModified(false);
    }

    static void ExpectDisciplinesRefused(const DispatchReply& reply)
    {
        EXPECT_EQ(reply.hr, E_FAIL);
        EXPECT_EQ(reply.description, L"Class Attribute Owns is not in an editable library");
    }

    CCSAssociation& owns;
    com::ComPtr<IBXRAssociation> wrapper;
};

TEST_F(LockedAssociationMembers, EditsAreRefusedWithTheMembersMessage)
{
    const wchar_t* attributeText = L"Class Attribute Owns is not in an editable library";
    const wchar_t* classText = L"Class Owns is not in an editable library";
    struct Case {
        const char* name;
        DispatchReply reply;
        const wchar_t* description;
    };
    // The two custom property members word their refusal as for a class, the others as for a class
    // attribute. All puts run while the table is built, so the checks after the loop see their
    // combined effect.
    const Case cases[] = {
        {"Name", PutProperty(*wrapper, L"Name", L"Holds"), attributeText},
        {"RoleName", PutProperty(*wrapper, L"RoleName", 0, L"Boss"), attributeText},
        {"RoleMultiplicity", PutProperty(*wrapper, L"RoleMultiplicity", 1, L"n"), attributeText},
        {"RoleDisplayName", PutProperty(*wrapper, L"RoleDisplayName", 1, L"n"), attributeText},
        {"RoleDescription", PutProperty(*wrapper, L"RoleDescription", 1, L"n"), attributeText},
        {"RoleCategoryName", PutProperty(*wrapper, L"RoleCategoryName", 1, L"n"), attributeText},
        {"RoleClassName", PutProperty(*wrapper, L"RoleClassName", 1, L"B"), attributeText},
        {"RoleCustomProperty", PutProperty(*wrapper, L"RoleCustomProperty", 0, L"Colour", L"blue"), classText},
        {"RoleCustomProperties", PutProperty(*wrapper, L"RoleCustomProperties", 0, TextMatrix(2, 0, 1, {})),
         classText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reply.hr, E_FAIL);
        EXPECT_EQ(c.reply.description, c.description);
    }
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"Name")), L"Owns");
    EXPECT_EQ(TextOf(GetProperty(*wrapper, L"RoleName", 0)), L"Owner");
    EXPECT_EQ(vxtest::AsMap(Role(owns, 0).CustomProperties),
              (std::map<std::wstring, std::wstring>{{L"Colour", L"red"}}));
    EXPECT_FALSE(s.base->IsModified());
}

// The name differs from the stored one only in case, so the set counts as the same. The comparison
// comes before the test for an editable library; otherwise this put would be refused like the one
// in the test above.
TEST_F(LockedAssociationMembers, TheSamePropertiesAgainAreASilentSuccess)
{
    const DispatchReply reply =
        PutProperty(*wrapper, L"RoleCustomProperties", 0, TextMatrix(2, 1, 1, {L"colour", L"red"}));
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(reply.errorText, L"(none)");
    EXPECT_FALSE(s.base->IsModified());
}

// Nowhere to keep a change: the primary is compiled and the root library's file
// may not be written.
TEST_F(LockedAssociationMembers, DisciplinesThatCannotBeStoredAreRefused)
{
    s.libraries.MakeReadOnly(s.Root());
    ExpectDisciplinesRefused(PutProperty(*wrapper, L"Disciplines", TextVector({L"Process"})));
    EXPECT_EQ(ArrayShape(GetProperty(*wrapper, L"Disciplines").result), (std::vector<std::wstring>{L"0@1"}));
    // The list is already empty, so there is nothing to store and the put succeeds even here.
    EXPECT_EQ(PutProperty(*wrapper, L"Disciplines", TextVector({})).hr, S_OK);
}

} // namespace
