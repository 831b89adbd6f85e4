/*
 * Exercises the COM wrapper of an association item: its identity and reference count, the
 * interfaces it answers, and its behaviour once the item has left the store. The tests obtain a
 * wrapper with Wrap and probe it through QueryInterface, property calls by name, and the internal
 * interface that GetWrapper returns. Item and wrapper have separate lifetimes: a connected item
 * holds one reference of its own and gives it up on leaving, after which only client references
 * keep the wrapper alive. CoCSInstances::Live() shows whether it still exists.
 */
#include "classstore/associationwrapperfixture.h"
#include "classstore/cocsinstances.h"
#include "classstore/ivxcsassociation.h"
#include "platform/classinfo.h"
#include "platform/vartype.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace com = vx::com;
using vxtest::AssociationWrapperTest;
using vxtest::GetProperty;
using vxtest::PutProperty;
using vxtest::ThreadErrorDescription;

// Property calls by name report the error as this whole XML text, whereas the thread's error
// description after a direct call holds just the Desc sentence. Comparison is exact, down to the
// blank before the slash.
constexpr wchar_t kDisconnectedText[] = L"<VXError Desc=\"This object has been disconnected\" HR=\"E_UNEXPECTED\" />";

// The object's identity: its IUnknown, without keeping a reference.
void* Identity(com::IUnknownBase& object)
{
    void* unknown = nullptr;
    EXPECT_EQ(object.QueryInterface(com::kIID_IUnknown, &unknown), S_OK);
    // Gives back the reference QueryInterface added, so that later counts stay exact. The result
    // serves for comparison only, while the caller still holds the object.
    static_cast<com::IUnknownBase*>(unknown)->Release();
    return unknown;
}

// Release returns the count left after it, so the pair reads the count without changing it: with
// two references held it goes 2, 3, 2. The caller must hold one itself, or this Release would be
// the last.
std::uint32_t References(com::IUnknownBase& object)
{
    object.AddRef();
    return object.Release();
}

using Wrappers = AssociationWrapperTest;

TEST_F(Wrappers, TheSameItemAlwaysGivesTheSameWrapper)
{
    CCSAssociation& owns = Owns(s.Root());
    // No wrapper exists until one is asked for.
    EXPECT_EQ(owns.GetWrapper(), nullptr);
    const auto first = Wrap(owns);
    const auto second = Wrap(owns);
    EXPECT_EQ(Identity(*first), Identity(*second));
    // The interface pointer handed to clients is also the object's IUnknown, at the same address.
    EXPECT_EQ(Identity(*first), static_cast<void*>(first.Get()));
    // The item's own reference and the two of this client.
    EXPECT_EQ(References(*first), 3u);
    EXPECT_EQ(CoCSInstances::Live(), 1);
}

TEST_F(Wrappers, QueryInterfaceAnswersTheWrappersInterfacesOnly)
{
    CCSAssociation& owns = Owns(s.Root());
    const auto wrapper = Wrap(owns);
    struct Case {
        const char* name;
        com::Guid iid;
        HRESULT hr;
    };
    // The last two rows are the class store's own interfaces, which an association's wrapper has
    // to refuse.
    const Case cases[] = {
        {"IBXRAssociation", IBXRAssociation::kIID, S_OK},
        {"IUnknown", com::kIID_IUnknown, S_OK},
        {"IDispatch", com::kIID_IDispatch, S_OK},
        {"ivxCSAssociation", ivxCSAssociation::kIID, S_OK},
        {"ivxCSItem", kIID_ivxCSItem, S_OK},
        {"ivxCSBase", kIID_ivxCSBase, S_OK},
        {"IProvideClassInfo2", com::kIID_IProvideClassInfo2, S_OK},
        {"IProvideClassInfo", com::kIID_IProvideClassInfo, S_OK},
        {"ISupportErrorInfo", com::kIID_ISupportErrorInfo, S_OK},
        {"IBXRClassStore",
         {0x38000120, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
         E_NOINTERFACE},
        {"ivxClassStore",
         {0x0AE0D002, 0x020C, 0x4D70, {0x97, 0x47, 0x89, 0xB8, 0x0A, 0x5B, 0x80, 0x56}},
         E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* face = nullptr;
        EXPECT_EQ(wrapper->QueryInterface(c.iid, &face), c.hr);
        EXPECT_EQ(face != nullptr, c.hr == S_OK);
        // The cast works for whichever interface was returned, since each COM interface begins
        // with the IUnknown methods.
        if (face != nullptr) static_cast<com::IUnknownBase*>(face)->Release();
    }
    void* dispatch = nullptr;
    ASSERT_EQ(wrapper->QueryInterface(com::kIID_IDispatch, &dispatch), S_OK);
    EXPECT_EQ(dispatch, static_cast<void*>(wrapper.Get()));
    static_cast<com::IUnknownBase*>(dispatch)->Release();
    // One reference for the item and one for this client; a face left unreleased above would raise
    // the count.
    EXPECT_EQ(References(*wrapper), 2u);
}

TEST_F(Wrappers, ClassInfoAndErrorInfoSupportNameTheAssociationKind)
{
    const auto wrapper = Wrap(Owns(s.Root()));
    void* face = nullptr;
    ASSERT_EQ(wrapper->QueryInterface(com::kIID_ISupportErrorInfo, &face), S_OK);
    const com::ComPtr<com::ISupportErrorInfoBase> errors =
        com::ComPtr<com::ISupportErrorInfoBase>::Adopt(static_cast<com::ISupportErrorInfoBase*>(face));
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IBXRAssociation::kIID), S_OK);
    // Being available through QueryInterface is not enough: error info is promised for
    // IBXRAssociation alone.
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(com::kIID_IDispatch), S_FALSE);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(ivxCSAssociation::kIID), S_FALSE);

    ASSERT_EQ(wrapper->QueryInterface(com::kIID_IProvideClassInfo, &face), S_OK);
    // The request was for the older IProvideClassInfo, so this cast relies on both interface ids
    // giving the same face.
    const com::ComPtr<com::IProvideClassInfo2Base> info =
        com::ComPtr<com::IProvideClassInfo2Base>::Adopt(static_cast<com::IProvideClassInfo2Base*>(face));
    EXPECT_EQ(info->GetClassInfo().coclassName, L"BXRAssociation");
    EXPECT_EQ(info->GetClassInfo().clsid,
              (com::Guid{0x3800020E, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}}));
    EXPECT_EQ(info->GetClassInfo().defaultIID, IBXRAssociation::kIID);
}

TEST_F(Wrappers, TheInternalInterfaceNamesTheItemWhileConnected)
{
    CCSAssociation& owns = Owns(s.Root());
    const auto wrapper = Wrap(owns);
    ivxCSItem* internal = owns.GetWrapper();
    ASSERT_NE(internal, nullptr);
    EXPECT_TRUE(internal->IsConnected());
    EXPECT_EQ(internal->GetType(), ItemAssociation);
    EXPECT_EQ(internal->GetName(), owns.GetName());
    EXPECT_EQ(internal->GetGUID(), owns.GetGUID());
}

TEST_F(Wrappers, CreationForAnInterfaceItLacksFailsAndLeavesNoWrapper)
{
    CCSAssociation& owns = Owns(s.Root());
    // Starts as a non-null pointer so that the null check below proves that the failing call
    // cleared it.
    void* face = reinterpret_cast<void*>(&owns);
    const com::Guid unknownInterface{0x12345678, 0x0001, 0x0002, {0, 1, 2, 3, 4, 5, 6, 7}};
    EXPECT_EQ(CoCSAssociation::CreateInstance(&owns, unknownInterface, &face), E_NOINTERFACE);
    EXPECT_EQ(face, nullptr);
    EXPECT_EQ(ThreadErrorDescription(), L"Invalid interface requested from CS CoClass");
    // The failed creation has to be undone completely: the item keeps no pointer to the wrapper
    // and no instance stays alive, so the Wrap below can start afresh.
    EXPECT_EQ(owns.GetWrapper(), nullptr);
    EXPECT_EQ(CoCSInstances::Live(), 0);
    const auto wrapper = Wrap(owns);
    EXPECT_NE(owns.GetWrapper(), nullptr);
}

// Every way an association leaves the store leaves its wrapper answering the
// disconnect error; the client's last release frees it.
class DisconnectedWrappers : public AssociationWrapperTest,
                             public ::testing::WithParamInterface<const char*> {
protected:
    void TakeAway(CCSAssociation& owns)
    {
        const std::string how = GetParam();
        // Any parameter other than "delete" takes the retire branch, so a further way of leaving
        // needs a branch here as well as a value in the suite.
        if (how == "delete") {
            EXPECT_TRUE(owns.Delete(nullptr));
        } else {
            // What a combine does with an item that no library defines any more.
            s.store.RetireItem(owns);
        }
    }
};

TEST_P(DisconnectedWrappers, AnswerTheDisconnectErrorUntilReleased)
{
    CCSAssociation& owns = Owns(s.Root());
    com::ComPtr<IBXRAssociation> wrapper = Wrap(owns);
    // GetWrapper adds no reference, which is why the count below is 1. This pointer is good only
    // while wrapper holds the object.
    ivxCSItem* internal = owns.GetWrapper();
    TakeAway(owns);
    EXPECT_FALSE(internal->IsConnected());
    EXPECT_EQ(References(*wrapper), 1u);

    // Reads and writes, with and without an index, must all give the same answer, whatever their
    // arguments.
    const vxtest::DispatchReply calls[] = {
        GetProperty(*wrapper, L"Name"),
        PutProperty(*wrapper, L"Name", L"Other"),
        GetProperty(*wrapper, L"RoleName", 0),
        PutProperty(*wrapper, L"RoleName", 5, L"x"),
        GetProperty(*wrapper, L"RoleCustomProperties", 1),
        PutProperty(*wrapper, L"Disciplines", vxtest::TextVector({L"x"})),
    };
    for (const auto& reply : calls) {
        EXPECT_EQ(reply.hr, E_UNEXPECTED);
        EXPECT_EQ(reply.errorText, kDisconnectedText);
    }
    com::Bstr name;
    EXPECT_EQ(wrapper->get_Name(&name), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), L"This object has been disconnected");
    // The internal interface has no HRESULT to return here, so it throws instead. IsConnected
    // still answers, and is the way to ask first.
    EXPECT_THROW((void)internal->GetName(), VXComException);
    EXPECT_THROW((void)internal->GetType(), VXComException);
    EXPECT_THROW((void)internal->GetGUID(), VXComException);

    // The item's reference is gone, yet the client's keeps the object alive until Reset.
    EXPECT_EQ(CoCSInstances::Live(), 1);
    wrapper.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DisconnectedWrappers, ::testing::Values("delete", "retire"));

TEST_F(Wrappers, AWrapperOutlivesItsStore)
{
    // A store of its own, because the fixture's cannot be destroyed in the middle of a test.
    auto store = std::make_unique<vxtest::AttributeStore>();
    store->PlainClass(L"A", 1);
    store->PlainClass(L"C", 3);
    CCSAssociation& owns = store->AddAssociation(store->AssociationDefinition(store->Root(), L"Owns", 5, L"A", L"C"));
    com::ComPtr<IBXRAssociation> wrapper = Wrap(owns);
    // Destroying the store must disconnect the wrapper too, or it would go on using a freed item.
    // From here on owns is dangling.
    store.reset();
    const auto reply = GetProperty(*wrapper, L"RoleClassName", 1);
    EXPECT_EQ(reply.hr, E_UNEXPECTED);
    EXPECT_EQ(reply.errorText, kDisconnectedText);
    wrapper.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

// Deletion also has to cope with an item whose wrapper pointer is still null.
TEST_F(Wrappers, AnItemThatNeverHandedOutAWrapperReleasesNothing)
{
    CCSAssociation& owns = Owns(s.Root());
    EXPECT_TRUE(owns.Delete(nullptr));
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

} // namespace
