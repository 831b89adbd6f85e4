/*
 * Tests the automation object that clients see as the application, with a fake application behind
 * it that records show, hide and front calls and the object linked to it. The fixture installs the
 * fake as the current automation application, which is where the class factory looks for one. Most
 * tests obtain their object from Linked and call it directly, through dispatch by name, or through
 * a session that serves JSON lines. They then compare the replies and thread error texts with what
 * the fake recorded.
 */
#include "fakeautomationapplication.h"

#include "app/automation/automationapplication.h"
#include "app/automation/covxbxrapp.h"
#include "app/automation/serverclasses.h"
#include "classstore/dispatchtabledescription.h"
#include "globalinclude/automationsession.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/classinfo.h"
#include "platform/errorinfo.h"
#include "support/dispatchcall.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vx::com::VARIANT_BOOL;
using vxtest::DispatchReply;

// The created pointer already carries a reference for the caller. Adopt takes that reference over
// without adding another, so the object ends when the last ComPtr lets go.
ComPtr<IBXRApplication> Linked(FakeApplication& application)
{
    void* made = nullptr;
    EXPECT_EQ(CoVXBXRApp::CreateInstance(&application, IBXRApplication::kIID, &made), S_OK);
    return ComPtr<IBXRApplication>::Adopt(static_cast<IBXRApplication*>(made));
}

// The installed application and the thread's error info outlast a single test. Both are therefore
// set before each test and put back afterwards, while the fake still exists.
class ApplicationObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::com::SetErrorInfo(nullptr);
        previous_ = InstallAutomationApplication(&application);
    }
    void TearDown() override
    {
        InstallAutomationApplication(previous_);
        vx::com::SetErrorInfo(nullptr);
    }

    static std::int32_t LockCount() { return CVXBXRModule::Instance().GetLockCount(); }

    FakeApplication application;

private:
    IAutomationApplication* previous_ = nullptr;
};

TEST_F(ApplicationObjectTest, TheTableDescribesTheWindowAndDocumentMembers)
{
    const ComPtr<IBXRApplication> object = Linked(application);
    const vx::com::DispatchTable& table = object->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRApplication");
    EXPECT_EQ(table.iid, IBXRApplication::kIID);
    // Each line gives the kind, name, dispatch id, parameters and help text. Get and put of
    // Visible share one id, as they are two sides of a single property. The order of the entries
    // is compared too.
    const std::vector<std::wstring> described = {
        L"get Visible 0x60020001 (retval:pVal ) Application visible",
        L"put Visible 0x60020001 (in:newVal ) Application visible",
        L"method BringToFront 0x60020102 () Bring Application to the Front",
        L"get ActiveDocument 0x60020003 (retval:ppDocument ) Active document",
        L"method NewDocument 0x60020104 (in:strLibraryName in:strBaseFolder in:IncludedClassStores "
        L"retval:ppDocument ) Create a new library",
        L"method OpenDocument 0x60020105 (in:strFilePath retval:ppDocument ) Open an existing library",
        L"method DoFileNew 0x60020106 () Show the new library dialog",
    };
    EXPECT_EQ(vxtest::DescribeDispatchTable(table), described);
    EXPECT_EQ(vx::com::GuidToText(CLSID_BXRApplication), L"{38000222-C110-4D6D-8299-BF19AB8AF9F5}");
    EXPECT_EQ(vx::com::GuidToText(IBXRApplication::kIID), L"{38000122-C110-4D6D-8299-BF19AB8AF9F5}");
}

TEST_F(ApplicationObjectTest, VisibleShowsAndHidesTheMainWindow)
{
    const ComPtr<IBXRApplication> object = Linked(application);
    struct Step {
        const char* name;
        vx::com::Variant put;
        VARIANT_BOOL read;
    };
    // A client may send a number where a boolean is expected: I4 1 has to act as true and I4 0 as
    // false.
    const Step steps[] = {
        {"true", vx::com::Variant::FromBool(true), vx::com::VARIANT_TRUE},
        {"false", vx::com::Variant::FromBool(false), vx::com::VARIANT_FALSE},
        {"an I4 1", vx::com::Variant::FromI4(1), vx::com::VARIANT_TRUE},
        {"an I4 0", vx::com::Variant::FromI4(0), vx::com::VARIANT_FALSE},
    };
    for (const Step& step : steps) {
        // Written in lower case here and as "Visible" in the read below, so member names have to
        // match regardless of case.
        EXPECT_EQ(vxtest::PutProperty(*object, L"visible", step.put).hr, S_OK) << step.name;
        const DispatchReply read = vxtest::GetProperty(*object, L"Visible");
        EXPECT_EQ(read.hr, S_OK) << step.name;
        EXPECT_EQ(read.result.boolVal(), step.read) << step.name;
    }
    // Any nonzero value shows the window, and it reads back as VARIANT_TRUE, not as the 5 that was
    // put.
    EXPECT_EQ(object->put_Visible(5), S_OK);
    VARIANT_BOOL visible = 0;
    EXPECT_EQ(object->get_Visible(&visible), S_OK);
    EXPECT_EQ(visible, vx::com::VARIANT_TRUE);
    // Five puts leave five entries. The reads in between add none.
    EXPECT_EQ(application.calls, (std::vector<std::wstring>{L"show", L"hide", L"show", L"hide", L"show"}));
}

// A hidden window could not come to the front, so the order of the two recorded calls matters.
TEST_F(ApplicationObjectTest, BringToFrontShowsTheWindowFirst)
{
    const ComPtr<IBXRApplication> object = Linked(application);
    const DispatchReply reply = vxtest::CallMethod(*object, L"BRINGTOFRONT");
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(application.calls, (std::vector<std::wstring>{L"show", L"front"}));
}

// The refusal also leaves a text for the thread that names the method, which a client can show.
TEST_F(ApplicationObjectTest, ANullOutPointerIsRefusedByName)
{
    const ComPtr<IBXRApplication> object = Linked(application);
    EXPECT_EQ(object->get_Visible(nullptr), E_POINTER);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"Invalid pointer passed to method CoVXBXRApp::get_Visible");
}

TEST_F(ApplicationObjectTest, TheObjectHoldsTheLockAndItsLinkWhileItLives)
{
    // The lock count belongs to the whole module, so it is compared with its earlier value and not
    // with zero.
    const std::int32_t before = LockCount();
    {
        const ComPtr<IBXRApplication> object = Linked(application);
        EXPECT_EQ(LockCount(), before + 1);
        // Both sides are brought to the same interface type, so that the comparison is of one
        // object's identity.
        EXPECT_EQ(static_cast<IBXRApplication*>(application.linked), object.Get());
    }
    // Leaving the block dropped the only reference. The object then gave back its lock and cleared
    // its link in the application.
    EXPECT_EQ(LockCount(), before);
    EXPECT_EQ(application.linked, nullptr);
}

TEST_F(ApplicationObjectTest, AnObjectOutlivingItsApplicationAnswersThatItHasEnded)
{
    const ComPtr<IBXRApplication> object = Linked(application);
    // Plays the end of the application while a client still holds a reference: the object stays
    // alive but has nothing behind it.
    application.linked->Unlink();
    application.linked = nullptr;
    VARIANT_BOOL visible = 0;
    struct Call {
        const char* name;
        std::function<HRESULT()> run;
    };
    const Call calls[] = {
        {"get", [&] { return object->get_Visible(&visible); }},
        {"put", [&] { return object->put_Visible(vx::com::VARIANT_TRUE); }},
        {"front", [&] { return object->BringToFront(); }},
    };
    // The text is checked after each call, so every one of the three members is seen to fail with
    // the same message.
    for (const Call& call : calls) {
        EXPECT_EQ(call.run(), E_UNEXPECTED) << call.name;
        EXPECT_EQ(vxtest::ThreadErrorDescription(), kApplicationEnded) << call.name;
    }
    EXPECT_TRUE(application.calls.empty());
}

// With an object already linked, the factory returns that one instead of making a second, so
// clients share a single application object.
TEST_F(ApplicationObjectTest, TheClassFactoryHandsOutTheLinkedObject)
{
    const ComPtr<IBXRApplication> object = Linked(application);
    void* made = nullptr;
    ASSERT_EQ(CoVXBXRApp::CreateObject(nullptr, vx::com::kIID_IDispatch, &made), S_OK);
    using Dispatch = vx::com::IDispatchBase;
    const ComPtr<Dispatch> again = ComPtr<Dispatch>::Adopt(static_cast<Dispatch*>(made));
    EXPECT_EQ(static_cast<Dispatch*>(object.Get()), again.Get());
    // A non-null outer object asks for aggregation, which is refused. The pointer still held the
    // object from the call above, so the null check shows that a refusal clears it.
    EXPECT_EQ(CoVXBXRApp::CreateObject(object.Get(), IBXRApplication::kIID, &made), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(made, nullptr);
}

TEST_F(ApplicationObjectTest, TheClassFactoryLinksANewObjectWhenThereIsNone)
{
    void* made = nullptr;
    ASSERT_EQ(CoVXBXRApp::CreateObject(nullptr, IBXRApplication::kIID, &made), S_OK);
    const ComPtr<IBXRApplication> object = ComPtr<IBXRApplication>::Adopt(static_cast<IBXRApplication*>(made));
    EXPECT_EQ(static_cast<IBXRApplication*>(application.linked), object.Get());
    // Without an installed application there is nothing to link a new object to, and creation
    // fails. TearDown installs the earlier application in any case.
    InstallAutomationApplication(nullptr);
    EXPECT_EQ(CoVXBXRApp::CreateObject(nullptr, IBXRApplication::kIID, &made), E_UNEXPECTED);
}

TEST_F(ApplicationObjectTest, TheObjectAnswersForItsClassAndErrorInfo)
{
    const ComPtr<IBXRApplication> object = Linked(application);
    void* face = nullptr;
    ASSERT_EQ(object->QueryInterface(vx::com::kIID_IProvideClassInfo2, &face), S_OK);
    // The void pointer has to be cast to the very interface that was asked for. QueryInterface
    // added a reference, which is released by hand below.
    auto* info = static_cast<vx::com::IProvideClassInfo2Base*>(face);
    EXPECT_EQ(info->GetClassInfo().clsid, CLSID_BXRApplication);
    EXPECT_EQ(info->GetClassInfo().coclassName, L"BXRApplication");
    info->Release();
    ASSERT_EQ(object->QueryInterface(vx::com::kIID_ISupportErrorInfo, &face), S_OK);
    auto* errors = static_cast<vx::com::ISupportErrorInfoBase*>(face);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IBXRApplication::kIID), S_OK);
    // S_FALSE is the answer for an interface without rich error info. Only the application's own
    // interface is claimed.
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(vx::com::kIID_IDispatch), S_FALSE);
    errors->Release();
}

TEST_F(ApplicationObjectTest, AClientCreatingTheApplicationGetsHandleOneAgain)
{
    ComPtr<IBXRApplication> object = Linked(application);
    AutomationSession session(*object, L"VXBXR.Application", ServerClasses());
    // Drops the test's own reference, so the requests below depend on the one the session holds.
    object.Reset();
    // Both spellings must give handle 1, the object the session began with. The second differs in
    // case and carries a version suffix.
    for (const char* progId : {"VXBXR.Application", "vxbxr.application.380"}) {
        EXPECT_EQ(session.ServeLine(std::string(R"({"id":1,"create":")") + progId + R"("})"),
                  R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":1,"interface":"IBXRApplication"},"out":[]})")
            << progId;
    }
    // A different class makes a new object, which takes the next handle, 2.
    EXPECT_EQ(session.ServeLine(R"({"id":2,"create":"VXBXR.AttributeUsage"})"),
              R"({"id":2,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IBXRAttributeUsage"},"out":[]})");
    EXPECT_EQ(session.ServeLine(R"({"id":3,"object":1,"member":"Visible","invoke":"put","args":[true]})"),
              R"({"id":3,"hr":0,"result":{"vt":"EMPTY"},"out":[]})");
    // The put sent to handle 1 arrived at the fake, so that handle does lead to the linked
    // application.
    EXPECT_TRUE(application.visible);
}

} // namespace
