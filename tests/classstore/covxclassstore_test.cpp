/*
 * Checks the class store's automation object as a whole: its COM identity and interfaces, its
 * counts, positions and searches, its include lists, and how it behaves once its store is gone.
 * Tests on the fixture call Open, which loads the project and provides the wrapper, or load a root
 * of their own. The lifetime and null pointer tests build a bare store on the heap or in an inner
 * scope, because they need to destroy it while watching the wrapper or the count of live objects.
 * Calls mostly go through dispatch; the null pointer checks call the interface directly.
 */
#include "classstore/classstorewrapperfixture.h"
#include "classstore/cocsinstances.h"
#include "platform/systemmessage.h"
#include "support/comidentity.h"
#include "support/disconnectedreplies.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::ResultName;
using vxtest::ResultObject;

// One text shared by all seven members that take a position, compared in full.
constexpr wchar_t kIndexOutOfRange[] = L"Index should be between 1 and Count (inclusive)";

using vxtest::IdentityOf;

using ClassStoreObject = vxtest::ClassStoreWrapperTest;

// COM requires that every interface of an object leads back to the same identity pointer. The
// table asks for each interface in turn and compares that identity, and it includes two interfaces
// of other objects that must be refused.
TEST_F(ClassStoreObject, AnswersForItsInterfacesInOneObject)
{
    Open();
    void* const self = IdentityOf(*classStore);
    EXPECT_EQ(self, static_cast<com::IUnknownBase*>(classStore.Get()));
    struct Case {
        const com::Guid* iid;
        HRESULT hr;
    };
    const Case cases[] = {
        {&IBXRClassStore::kIID, S_OK},       {&ivxClassStore::kIID, S_OK},
        {&kIID_ivxCSBase, S_OK},             {&com::kIID_IDispatch, S_OK},
        {&com::kIID_IProvideClassInfo2, S_OK}, {&com::kIID_IProvideClassInfo, S_OK},
        {&com::kIID_ISupportErrorInfo, S_OK}, {&kIID_ivxCSItem, E_NOINTERFACE},
        {&IBXRAssociation::kIID, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        // Starts as null so that a refused interface can be told from a granted one and the
        // identity check skipped for it.
        void* face = nullptr;
        EXPECT_EQ(classStore->QueryInterface(*c.iid, &face), c.hr) << com::GuidToText(*c.iid);
        if (face == nullptr) continue;
        // The cast from void is valid because each COM interface begins with the functions of
        // IUnknown.
        auto* unknown = static_cast<com::IUnknownBase*>(face);
        EXPECT_EQ(IdentityOf(*unknown), self);
        // QueryInterface hands over a reference, which has to be given back or the wrapper would
        // never be freed.
        unknown->Release();
    }
    void* dispatch = nullptr;
    ASSERT_EQ(classStore->QueryInterface(com::kIID_IDispatch, &dispatch), S_OK);
    // The address itself is compared, not only the identity: IDispatch must be the one beneath
    // IBXRClassStore, so that calls by name reach the store's members.
    EXPECT_EQ(dispatch, static_cast<com::IDispatchBase*>(classStore.Get()));
    static_cast<com::IUnknownBase*>(dispatch)->Release();

    // A cast takes no reference, so nothing is released here, unlike after the queries above.
    auto* info = dynamic_cast<com::IProvideClassInfo2Base*>(classStore.Get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetClassInfo().coclassName, L"BXRClassStore");
    EXPECT_EQ(com::GuidToText(info->GetClassInfo().clsid), L"{38000220-C110-4D6D-8299-BF19AB8AF9F5}");
    EXPECT_EQ(info->GetClassInfo().defaultIID, IBXRClassStore::kIID);
    auto* errors = dynamic_cast<com::ISupportErrorInfoBase*>(classStore.Get());
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IBXRClassStore::kIID), S_OK);
    // S_FALSE is a success code in COM, so the exact value has to be compared; a test for failure
    // would miss the difference.
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IBXRAssociation::kIID), S_FALSE);
}

// Wrapping the store again returns the object it already has, and an association reached by name
// or by position is the same object. Clients can therefore compare pointers to tell whether they
// hold the same item.
TEST_F(ClassStoreObject, TheStoreKeepsOneObjectAndItsItemsOneWrapperEach)
{
    Open();
    const auto again = vxtest::WrapStore(store);
    EXPECT_EQ(again.Get(), classStore.Get());
    ASSERT_NE(store.GetAutomationObject(), nullptr);
    // Compared by identity because the store returns its object through another interface, whose
    // address may differ.
    EXPECT_EQ(IdentityOf(*store.GetAutomationObject()), IdentityOf(*classStore));

    const DispatchReply found = CallMethod(*classStore, L"FindAssociation", L"pumpdrivenby");
    const DispatchReply listed = GetProperty(*classStore, L"Association", 1);
    ASSERT_EQ(found.hr, S_OK);
    ASSERT_EQ(listed.hr, S_OK);
    EXPECT_EQ(ResultObject(found), ResultObject(listed));
    EXPECT_EQ(ResultName(found), L"PumpDrivenBy");
}

TEST_F(ClassStoreObject, CountsEveryKindOfItsIndexes)
{
    Open();
    struct Case {
        const wchar_t* member;
        std::size_t expected;
    };
    // These numbers describe the project that Open loads, so adding an item to it means changing
    // them here and in the other tests that rely on fixed counts.
    const Case cases[] = {
        {L"ClassCount", 5},
        {L"EnumerationCount", 2},
        {L"ClassViewCount", 2},
        {L"CompositeViewCount", 2},
        {L"AssociationCount", 1},
        {L"QuantityTypeCount", 3},
        {L"UnitSetCount", 3},
    };
    for (const Case& c : cases) {
        const DispatchReply reply = GetProperty(*classStore, c.member);
        EXPECT_EQ(reply.hr, S_OK) << c.member;
        EXPECT_EQ(reply.result.vt(), com::VT_I4) << c.member;
        EXPECT_EQ(reply.result.i4(), static_cast<std::int32_t>(c.expected)) << c.member;
    }
}

// Positions run from 1 to the count. For classes, of which there are 5, the positions 0, -1 and 6
// are tried: both sides of the range and a negative number, which must not wrap round into a large
// valid one.
TEST_F(ClassStoreObject, PositionsCountFromOneAndStayWithinTheCount)
{
    Open();
    struct Case {
        const wchar_t* member;
        std::int32_t count;
    };
    const Case cases[] = {
        {L"Class", 5},
        {L"Enumeration", 2},
        {L"ClassView", 2},
        {L"CompositeView", 2},
        {L"Association", 1},
        {L"QuantityType", 3},
        {L"UnitSet", 3},
    };
    for (const Case& c : cases) {
        for (std::int32_t index : {0, -1, c.count + 1}) {
            const DispatchReply reply = GetProperty(*classStore, c.member, index);
            EXPECT_EQ(reply.hr, E_INVALIDARG) << c.member << " " << index;
            EXPECT_EQ(reply.description, kIndexOutOfRange) << c.member << " " << index;
            EXPECT_EQ(ResultObject(reply), nullptr) << c.member;
        }
    }
    // Positions follow name order: MotorComposite comes before PumpComposite, which is therefore
    // second.
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"Association", 1)), L"PumpDrivenBy");
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"Enumeration", 2)), L"Material");
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"CompositeView", 2)), L"PumpComposite");
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"QuantityType", 1)), L"Length");
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"UnitSet", 1)), L"Imperial");
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"ClassView", 1)), L"PumpDatasheet");
}

// An unknown name is not an error. The reply is S_OK with an object variant holding null, so
// callers have to test the object and not the result code. Empty and null names are treated the
// same way.
TEST_F(ClassStoreObject, FindsByNameWithoutRegardToCaseAndAnswersNothingForAnUnknownName)
{
    Open();
    for (const wchar_t* member : {L"FindClass", L"FindEnumeration", L"FindClassView", L"FindCompositeView",
                                  L"FindAssociation", L"FindQuantityType", L"FindUnitSet"}) {
        // The cast gives the null pointer the type of its neighbours; a bare nullptr would keep
        // the list from having one element type.
        for (const wchar_t* name : {L"nope", L"", static_cast<const wchar_t*>(nullptr)}) {
            const DispatchReply reply = CallMethod(*classStore, member, name);
            EXPECT_EQ(reply.hr, S_OK) << member;
            EXPECT_EQ(reply.result.vt(), com::VT_DISPATCH) << member;
            EXPECT_EQ(ResultObject(reply), nullptr) << member;
            EXPECT_EQ(reply.errorText, L"(none)") << member;
        }
    }
    EXPECT_EQ(ResultName(CallMethod(*classStore, L"FindAssociation", L"PUMPDRIVENBY")), L"PumpDrivenBy");
    EXPECT_EQ(ResultName(CallMethod(*classStore, L"FindEnumeration", L"material")), L"Material");
    EXPECT_EQ(ResultName(CallMethod(*classStore, L"FindCompositeView", L"MOTORCOMPOSITE")), L"MotorComposite");
    EXPECT_EQ(ResultName(CallMethod(*classStore, L"FindQuantityType", L"mass")), L"Mass");
    EXPECT_EQ(ResultName(CallMethod(*classStore, L"FindUnitSet", L"si")), L"SI");
    EXPECT_EQ(ResultName(CallMethod(*classStore, L"FindClassView", L"pumpdatasheet")), L"PumpDatasheet");
}

// DirectIncludes leaves out the root and keeps the order stored in it, while AllIncludes starts
// with the root and follows the precedence list.
TEST_F(ClassStoreObject, ListsTheRootsIncludesAsStoredAndEveryLibraryInPrecedenceOrder)
{
    Open();
    const DispatchReply direct = GetProperty(*classStore, L"DirectIncludes");
    ASSERT_EQ(direct.hr, S_OK);
    // ArrayShape puts a text about the array in front of its entries; the number before the @ is
    // how many entries follow, here 2.
    EXPECT_EQ(ArrayShape(direct.result), (std::vector<std::wstring>{L"2@1", L"Piping.vxci", L"SystemModel.vxcs"}));
    const DispatchReply all = GetProperty(*classStore, L"AllIncludes");
    ASSERT_EQ(all.hr, S_OK);
    std::vector<std::wstring> expected{std::to_wstring(store.GetPrecedenceList().size()) + L"@1"};
    for (const COMVXClassLibrary* library : store.GetPrecedenceList()) {
        expected.emplace_back(library->GetFileName().view());
    }
    EXPECT_EQ(ArrayShape(all.result), expected);
    // Position 0 holds the shape text, so 1 is the first library, the root's own file.
    EXPECT_EQ(expected.at(1), L"Plant.vxcl");
}

// With no includes, DirectIncludes still gives an array, with no entries, while AllIncludes lists
// the root alone.
TEST_F(ClassStoreObject, ARootWithoutIncludesListsOnlyItself)
{
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded below.
    std::ofstream(set.File("Project/Lone.vxcl")) << "<?xml version=\"1.0\"?>\n"
                                                    "<VXClassLibrary Name=\"Lone\" Format=\"1\">\n"
                                                    "  <Header><Version Major=\"1\" Minor=\"0\"/></Header>\n"
                                                    "</VXClassLibrary>\n";
    ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Project/Lone.vxcl")).GetRootResult(), S_OK);
    // Open is not used here, so the wrapper has to be fetched by hand once the root is loaded.
    classStore = vxtest::WrapStore(store);
    EXPECT_EQ(ArrayShape(GetProperty(*classStore, L"DirectIncludes").result), std::vector<std::wstring>{L"0@1"});
    EXPECT_EQ(ArrayShape(GetProperty(*classStore, L"AllIncludes").result),
              (std::vector<std::wstring>{L"1@1", L"Lone.vxcl"}));
}

// Three outcomes are kept apart: an empty or null text fails with E_INVALIDARG, the root's own
// path gives S_FALSE without error text, and a file in another folder fails with E_FAIL. None of
// them may change the root's two includes.
TEST_F(ClassStoreObject, AddIncludeRefusesAnEmptyTextAndPassesTheRootsOwnFileThrough)
{
    Open();
    for (const wchar_t* library : {L"", static_cast<const wchar_t*>(nullptr)}) {
        const DispatchReply reply = CallMethod(*classStore, L"AddInclude", library);
        EXPECT_EQ(reply.hr, E_INVALIDARG);
        EXPECT_EQ(reply.description, L"An empty library was given");
    }
    const std::wstring rootPath(Root().GetPath().view());
    const DispatchReply own = CallMethod(*classStore, L"AddInclude", rootPath.c_str());
    EXPECT_EQ(own.hr, S_FALSE);
    EXPECT_EQ(own.errorText, L"(none)");
    EXPECT_EQ(Root().Includes.size(), 2u);

    const std::wstring outside = set.WideFile("Elsewhere/Other.vxci");
    const DispatchReply refused = CallMethod(*classStore, L"AddInclude", outside.c_str());
    EXPECT_EQ(refused.hr, E_FAIL);
    // Only the opening words are looked for; what follows them is left open.
    EXPECT_NE(refused.description.find(L"Cannot add include:"), std::wstring::npos) << refused.description;
    EXPECT_EQ(Root().Includes.size(), 2u);
}

// The new include goes to the end of the list and appears by its file name alone, although a full
// path was passed.
TEST_F(ClassStoreObject, AddIncludeAddsALibraryBesideTheRoot)
{
    Open();
    const std::wstring extras = set.WideFile("Project/Extras.vxci");
    const DispatchReply reply = CallMethod(*classStore, L"AddInclude", extras.c_str());
    EXPECT_EQ(reply.hr, S_OK) << reply.errorText;
    EXPECT_EQ(vxtest::ArrayShape(GetProperty(*classStore, L"DirectIncludes").result),
              (std::vector<std::wstring>{L"3@1", L"Piping.vxci", L"SystemModel.vxcs", L"Extras.vxci"}));
}

// Every member, called with well-typed arguments.
struct MemberCall {
    std::wstring name;
    com::MemberKind kind;
    std::vector<com::Variant> args;
};

// Ten calls are written out, and each of the seven kinds adds three whose names are built from it,
// such as ClassCount, Class and FindClass: 10 + 7 * 3 = 31. The arguments have the right types, so
// that a failure comes from the member and not from converting them.
std::vector<MemberCall> EveryMember()
{
    using vxtest::Arg;
    const auto get = com::MemberKind::PropGet;
    const auto method = com::MemberKind::Method;
    std::vector<MemberCall> calls{
        {L"AddInclude", method, {Arg(L"X.vxci")}},
        {L"DirectIncludes", get, {}},
        {L"AllIncludes", get, {}},
        {L"CreateClass", method, {Arg(L"X")}},
        {L"CreateEnumeration", method, {Arg(L"X")}},
        {L"CreateClassView", method, {Arg(L"X")}},
        {L"CreateCompositeView", method, {Arg(L"V"), Arg(L"Pump")}},
        {L"CreateAssociation", method, {Arg(L"A"), Arg(L"a"), Arg(L"Pump"), Arg(L"b"), Arg(L"Pipe")}},
        {L"CreateQuantityType", method, {Arg(L"Q")}},
        {L"CreateUnitSet", method, {Arg(L"X")}},
    };
    for (const std::wstring kind :
         {L"Class", L"Enumeration", L"ClassView", L"CompositeView", L"Association", L"QuantityType", L"UnitSet"}) {
        calls.push_back({kind + L"Count", get, {}});
        calls.push_back({kind, get, {Arg(1)}});
        calls.push_back({L"Find" + kind, method, {Arg(L"X")}});
    }
    return calls;
}

// A client may keep its reference after the store is destroyed. The wrapper then stays alive but
// disconnected, and each member answers E_UNEXPECTED instead of reaching into the lost store. It
// is freed only when the client lets go, which the count of live objects shows.
TEST(ClassStoreObjectLifetime, TheObjectOutlivesItsStoreDisconnected)
{
    const std::int32_t liveBefore = CoCSInstances::Live();
    auto store = std::make_unique<CVXClassStore>();
    com::ComPtr<IBXRClassStore> held = vxtest::WrapStore(*store);
    EXPECT_EQ(CoCSInstances::Live(), liveBefore + 1);
    // The two interfaces are separate bases of the wrapper, so the cast has to go down to the
    // concrete class and up again.
    auto* internal = static_cast<ivxClassStore*>(static_cast<CoVXClassStore*>(held.Get()));
    EXPECT_TRUE(internal->IsConnected());
    store.reset();
    EXPECT_FALSE(internal->IsConnected());

    const std::vector<MemberCall> calls = EveryMember();
    // Guards the list itself: a call dropped from it would otherwise go unnoticed. A new member
    // has to be added there and this number raised.
    EXPECT_EQ(calls.size(), 31u);
    for (const MemberCall& call : calls) {
        const DispatchReply reply = vxtest::CallByName(*held, call.name, call.kind, call.args);
        EXPECT_EQ(reply.hr, E_UNEXPECTED) << call.name;
        EXPECT_EQ(reply.errorText, vxtest::kDisconnectedErrorText) << call.name;
    }
    held.Reset();
    EXPECT_EQ(CoCSInstances::Live(), liveBefore);
}

// The wrapper is made on first request, so a store that was never wrapped has none, and destroying
// it in the inner scope must cope with that and leave the live count as it was.
TEST(ClassStoreObjectLifetime, AStoreThatNeverHandedItOutHasNothingToDisconnect)
{
    const std::int32_t liveBefore = CoCSInstances::Live();
    {
        CVXClassStore store;
        EXPECT_EQ(store.GetAutomationObject(), nullptr);
    }
    EXPECT_EQ(CoCSInstances::Live(), liveBefore);
}

// The out pointer is tested after the disconnect test, except by the counts
// and CreateUnitSet, which test it first.
TEST(ClassStoreObjectChecks, ANullOutPointerIsRefusedInItsPlaceAmongTheChecks)
{
    using Call = std::function<HRESULT(IBXRClassStore&)>;
    // The lambdas below capture these two by reference, so they have to live as long as the table.
    const com::Bstr name(L"X");
    const com::Variant none = com::Variant::Missing();
    struct Case {
        const char* member;
        // Decides only the second round, after the store is gone: true expects E_POINTER, false
        // expects E_UNEXPECTED.
        bool pointerFirst;
        Call call;
    };
    // Many of the other arguments are bad too. Position 0 and an empty name would each give
    // E_INVALIDARG, so E_POINTER from a connected store shows that the pointer is tested before
    // them.
    const Case cases[] = {
        {"ClassCount", true, [](IBXRClassStore& s) { return s.get_ClassCount(nullptr); }},
        {"EnumerationCount", true, [](IBXRClassStore& s) { return s.get_EnumerationCount(nullptr); }},
        {"ClassViewCount", true, [](IBXRClassStore& s) { return s.get_ClassViewCount(nullptr); }},
        {"CompositeViewCount", true, [](IBXRClassStore& s) { return s.get_CompositeViewCount(nullptr); }},
        {"AssociationCount", true, [](IBXRClassStore& s) { return s.get_AssociationCount(nullptr); }},
        {"QuantityTypeCount", true, [](IBXRClassStore& s) { return s.get_QuantityTypeCount(nullptr); }},
        {"UnitSetCount", true, [](IBXRClassStore& s) { return s.get_UnitSetCount(nullptr); }},
        {"CreateUnitSet", true, [&](IBXRClassStore& s) { return s.CreateUnitSet(com::Bstr(), none, nullptr); }},
        {"Class", false, [](IBXRClassStore& s) { return s.get_Class(0, nullptr); }},
        {"Enumeration", false, [](IBXRClassStore& s) { return s.get_Enumeration(0, nullptr); }},
        {"ClassView", false, [](IBXRClassStore& s) { return s.get_ClassView(0, nullptr); }},
        {"CompositeView", false, [](IBXRClassStore& s) { return s.get_CompositeView(0, nullptr); }},
        {"Association", false, [](IBXRClassStore& s) { return s.get_Association(0, nullptr); }},
        {"QuantityType", false, [](IBXRClassStore& s) { return s.get_QuantityType(0, nullptr); }},
        {"UnitSet", false, [](IBXRClassStore& s) { return s.get_UnitSet(0, nullptr); }},
        {"FindClass", false, [&](IBXRClassStore& s) { return s.FindClass(name, nullptr); }},
        {"FindEnumeration", false, [&](IBXRClassStore& s) { return s.FindEnumeration(name, nullptr); }},
        {"FindClassView", false, [&](IBXRClassStore& s) { return s.FindClassView(name, nullptr); }},
        {"FindCompositeView", false, [&](IBXRClassStore& s) { return s.FindCompositeView(name, nullptr); }},
        {"FindAssociation", false, [&](IBXRClassStore& s) { return s.FindAssociation(name, nullptr); }},
        {"FindQuantityType", false, [&](IBXRClassStore& s) { return s.FindQuantityType(name, nullptr); }},
        {"FindUnitSet", false, [&](IBXRClassStore& s) { return s.FindUnitSet(name, nullptr); }},
        {"DirectIncludes", false, [](IBXRClassStore& s) { return s.get_DirectIncludes(nullptr); }},
        {"AllIncludes", false, [](IBXRClassStore& s) { return s.get_AllIncludes(nullptr); }},
        {"CreateClass", false, [&](IBXRClassStore& s) { return s.CreateClass(com::Bstr(), none, nullptr); }},
        {"CreateEnumeration", false,
         [&](IBXRClassStore& s) { return s.CreateEnumeration(com::Bstr(), none, nullptr); }},
        {"CreateClassView", false, [&](IBXRClassStore& s) { return s.CreateClassView(com::Bstr(), none, nullptr); }},
        {"CreateCompositeView", false,
         [&](IBXRClassStore& s) { return s.CreateCompositeView(com::Bstr(), name, none, nullptr); }},
        {"CreateAssociation", false,
         [&](IBXRClassStore& s) {
             return s.CreateAssociation(com::Bstr(), name, name, name, name, none, nullptr);
         }},
        {"CreateQuantityType", false,
         [&](IBXRClassStore& s) { return s.CreateQuantityType(com::Bstr(), none, none, nullptr); }},
    };
    const std::wstring pointerText = com::FormatSystemMessage(E_POINTER);
    // Held by pointer so that it can be destroyed between the two rounds while the wrapper lives
    // on.
    auto store = std::make_unique<CVXClassStore>();
    const auto held = vxtest::WrapStore(*store);
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(*held), E_POINTER) << c.member;
        // The result code alone is not enough; each refusal must also leave its text on the thread
        // for the caller to read.
        EXPECT_EQ(vxtest::ThreadErrorDescription(), pointerText) << c.member;
    }
    store.reset();
    // The same calls again, now disconnected. This is what separates the two groups, which
    // answered alike in the first round.
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(*held), c.pointerFirst ? E_POINTER : E_UNEXPECTED) << c.member;
        EXPECT_EQ(vxtest::ThreadErrorDescription(),
                  c.pointerFirst ? pointerText : std::wstring(L"This object has been disconnected"))
            << c.member;
    }
}

} // namespace
