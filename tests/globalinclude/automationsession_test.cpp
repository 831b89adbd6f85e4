/*
 * Feeds an AutomationSession JSON requests one line at a time and compares its replies as exact
 * strings, so key order and number form count as well as meaning. The session starts with a toy
 * application as handle 1 and can create more toys through a table of two registered classes.
 * Lines within a test build on each other: handle numbers and property values carry over, so their
 * order matters. Beside the replies, the tests read reference counts to see who still owns an
 * object, and check that no error info stays on the thread.
 */
#include "globalinclude/automationsession.h"
#include "globalinclude/tracecapture.h"
#include "platform/errorinfo.h"
#include "platform/progidtable.h"
#include "platform/vartype.h"
#include "support/toydispatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using vx::com::ComPtr;
using vxtest::ToyObject;

// A toy whose failures name their source, as a named method's do.
class SourcedToy : public ToyObject {
public:
    // Error info is set only when the caller passes a text. With a code alone the method returns
    // it bare, which lets one member produce failures with and without a description.
    [[nodiscard]] HRESULT Outcome(std::int32_t code, const vx::com::Variant& errorText) override
    {
        if (errorText.vt() != vx::com::VT_BSTR) return code;
        vx::com::ErrorInfoFields fields;
        fields.description = errorText.text();
        fields.source = L"IToy::Outcome";
        // The info travels on the thread and not in the return value, so the session has to
        // collect it after the call.
        vx::com::SetErrorInfo(vx::com::CreateErrorInfo(std::move(fields)));
        return code;
    }
};

HRESULT CreateToy(vx::com::IUnknownBase* outer, const vx::com::Guid& iid, void** out)
{
    // The toy cannot be part of an outer object, so a request for that is refused before anything
    // is made.
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    // The temporary reference ends with this statement. On success the one QueryInterface hands
    // out through the pointer keeps the toy alive; if the interface is not supported, the toy is
    // destroyed here.
    return vx::com::MakeRef<ToyObject>()->QueryInterface(iid, out);
}

// Throws instead of returning an HRESULT, so the failure comes from creation itself and not from a
// member of an object.
HRESULT CreateNothing(vx::com::IUnknownBase*, const vx::com::Guid&, void**)
{
    throw std::logic_error("the creator broke");
}

// Each class answers to a plain and a numbered ProgID. The application's own ProgID is left out on
// purpose of the lookup tests: it names handle 1 but cannot be created.
constexpr vx::com::RegisteredClass kToyClasses[] = {
    {L"Toy.Thing", L"Toy.Thing.1", vx::com::Guid{0x5A3C0002, 0, 0, {}}, L"Toy Thing Class", &CreateToy},
    {L"Toy.Broken", L"Toy.Broken.1", vx::com::Guid{0x5A3C0003, 0, 0, {}}, L"Toy Broken Class", &CreateNothing},
};

class AutomationSessionTest : public ::testing::Test {
protected:
    // Error info is kept per thread and would outlast the fixture, so a test that fails halfway
    // could otherwise upset the next one.
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }

    // Declared before the session, which is built from it, and so destroyed after it.
    ComPtr<SourcedToy> application = vx::com::MakeRef<SourcedToy>();
    AutomationSession session{*application, L"VXBXR.Application", vx::com::ProgIdTable(kToyClasses)};
};

struct Exchange {
    const char* request;
    const char* reply;
};

// Runs the lines in order on one session. The checks do not stop at a mismatch, so later lines
// still run and each failure names its request.
void ExpectReplies(AutomationSession& session, std::initializer_list<Exchange> exchanges)
{
    for (const Exchange& exchange : exchanges) {
        EXPECT_EQ(session.ServeLine(exchange.request), exchange.reply) << exchange.request;
        // Checked after every line, successes included: info left behind could be taken for the
        // description of a later failure.
        EXPECT_FALSE(vx::com::GetErrorInfo()) << "left on the thread by " << exchange.request;
    }
}

TEST_F(AutomationSessionTest, TheReadyLineHandsOutTheApplicationAsHandleOne)
{
    EXPECT_EQ(session.ReadyLine(), R"({"ready":true,"progid":"VXBXR.Application","object":1,"interface":"IToy"})");
    // Handing out the application counts as one reference held by the client. The other tests use
    // handle 1 without asking for the ready line, so the handle exists from construction on.
    EXPECT_EQ(session.Handles().ClientReferences(1), 1u);
}

TEST_F(AutomationSessionTest, GetsPutsAndMethodsRoundTripAsExactLines)
{
    // Member names ignore case (id 2) and args may be left out (id 3). A null BSTR comes back as a
    // BSTR with a null value, distinct from EMPTY (ids 4 and 5). Arguments are converted to the
    // parameter's type: Scale takes 6 and "7" and returns 42. Out values follow in parameter
    // order, so Split("Pump") gives its length 4, then "P".
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"Name","invoke":"get","args":[]})",
         R"({"id":1,"hr":0,"result":{"vt":"BSTR","v":"toy"},"out":[]})"},
        {R"({"id":2,"object":1,"member":"name","invoke":"put","args":["Rotor"]})",
         R"({"id":2,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":3,"object":1,"member":"Name","invoke":"get"})",
         R"({"id":3,"hr":0,"result":{"vt":"BSTR","v":"Rotor"},"out":[]})"},
        {R"({"id":4,"object":1,"member":"Name","invoke":"put","args":[{"vt":"BSTR","v":null}]})",
         R"({"id":4,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":5,"object":1,"member":"Name","invoke":"get","args":[]})",
         R"({"id":5,"hr":0,"result":{"vt":"BSTR","v":null},"out":[]})"},
        {R"({"id":6,"object":1,"member":"Count","invoke":"get","args":[]})",
         R"({"id":6,"hr":0,"result":{"vt":"I4","v":7},"out":[]})"},
        {R"({"id":7,"object":1,"member":"Enabled","invoke":"put","args":[true]})",
         R"({"id":7,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":8,"object":1,"member":"Enabled","invoke":"get","args":[]})",
         R"({"id":8,"hr":0,"result":{"vt":"BOOL","v":true},"out":[]})"},
        {R"({"id":9,"object":1,"member":"Scale","invoke":"method","args":[6,"7"]})",
         R"({"id":9,"hr":0,"result":{"vt":"I4","v":42},"out":[]})"},
        {R"({"id":10,"object":1,"member":"Split","invoke":"method","args":["Pump"]})",
         R"({"id":10,"hr":0,"result":{"vt":"BOOL","v":true},"out":[{"vt":"I4","v":4},{"vt":"BSTR","v":"P"}]})"},
    });
    // The null put in id 4 reached the object as a null string and did not leave "Rotor" behind.
    EXPECT_EQ(application->name, vx::com::Bstr());
    // COM's true is -1, so the JSON true must have been converted and not stored as 1.
    EXPECT_EQ(application->enabled, vx::com::VARIANT_TRUE);
}

TEST_F(AutomationSessionTest, SFalseTravelsAsOne)
{
    // S_FALSE is a success code: the reply keeps the result and out fields, and no name or
    // description appears. A client that tests hr against 0 alone would misread it.
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"NameOf","invoke":"method","args":[{"vt":"DISPATCH","v":null}]})",
         R"({"id":1,"hr":1,"result":{"vt":"BSTR","v":null},"out":[]})"},
        {R"({"id":2,"object":1,"member":"Outcome","invoke":"method","args":[1]})",
         R"({"id":2,"hr":1,"result":{"vt":"EMPTY"},"out":[]})"},
    });
}

TEST_F(AutomationSessionTest, AFailingMemberRepliesWithItsNameDescriptionAndSource)
{
    // The first call passes a text, so description and source are filled from the error info. The
    // second passes only a code and gets null for both; its name falls back to hexadecimal, as
    // -2147221164 is 0x80040154 unsigned. The third shows that neither failure sticks.
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"Outcome","invoke":"method","args":[-2147467259,"<VXError Desc=\"gears\" HR=\"E_FAIL\" />"]})",
         R"({"id":1,"hr":-2147467259,"name":"E_FAIL","description":"<VXError Desc=\"gears\" HR=\"E_FAIL\" />","source":"IToy::Outcome"})"},
        {R"({"id":2,"object":1,"member":"Outcome","invoke":"method","args":[-2147221164]})",
         R"({"id":2,"hr":-2147221164,"name":"0x80040154","description":null,"source":null})"},
        {R"({"id":3,"object":1,"member":"Count","invoke":"get","args":[]})",
         R"({"id":3,"hr":0,"result":{"vt":"I4","v":7},"out":[]})"},
    });
}

TEST_F(AutomationSessionTest, BindingFailuresNameTheArgument)
{
    // argerr counts from zero in the order the client wrote the arguments: in Scale(6, "x") the
    // bad one is 1, and in Scale(6) the missing one is 1 as well. An unknown name, or a put on
    // Count, which has no put, fails before any argument is looked at, so argerr is absent.
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"Scale","invoke":"method","args":[6,"x"]})",
         R"({"id":1,"hr":-2147352571,"name":"0x80020005","description":"<VXError Desc=\"Type mismatch.\" HR=\"0x80020005\" />","source":null,"argerr":1})"},
        {R"({"id":2,"object":1,"member":"Scale","invoke":"method","args":[6]})",
         R"({"id":2,"hr":-2147352572,"name":"0x80020004","description":"<VXError Desc=\"Parameter not found.\" HR=\"0x80020004\" />","source":null,"argerr":1})"},
        {R"({"id":3,"object":1,"member":"Spin","invoke":"method","args":[]})",
         R"({"id":3,"hr":-2147352570,"name":"0x80020006","description":"<VXError Desc=\"Unknown name.\" HR=\"0x80020006\" />","source":null})"},
        {R"({"id":4,"object":1,"member":"Count","invoke":"put","args":[3]})",
         R"({"id":4,"hr":-2147352573,"name":"0x80020003","description":"<VXError Desc=\"Member not found.\" HR=\"0x80020003\" />","source":null})"},
    });
}

TEST_F(AutomationSessionTest, AMemberThatThrowsAnswersUnexpectedAndTheNextLineWorks)
{
    const vxtest::TraceCapture trace;
    // Explode throws differently by argument: 1 ends as E_UNEXPECTED with the member named in the
    // description, 0 as E_OUTOFMEMORY with its usual text. Source stays null in both, as the toy
    // never set error info.
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"Explode","invoke":"method","args":[1]})",
         R"({"id":1,"hr":-2147418113,"name":"E_UNEXPECTED","description":"<VXError Desc=\"Unexpected exception in IToy::Explode\" HR=\"E_UNEXPECTED\" />","source":null})"},
        {R"({"id":2,"object":1,"member":"Explode","invoke":"method","args":[0]})",
         R"({"id":2,"hr":-2147024882,"name":"E_OUTOFMEMORY","description":"<VXError Desc=\"Not enough memory resources are available to complete this operation.\" HR=\"E_OUTOFMEMORY\" />","source":null})"},
        {R"({"id":3,"object":1,"member":"Name","invoke":"get","args":[]})",
         R"({"id":3,"hr":0,"result":{"vt":"BSTR","v":"toy"},"out":[]})"},
    });
}

TEST_F(AutomationSessionTest, CreatesRegisteredClassesByEitherProgId)
{
    // Each create makes a new object even for the same class: renaming handle 3 leaves handle 2
    // with its initial name. The lookup ignores case, as the second request shows.
    ExpectReplies(session, {
        {R"({"id":1,"create":"Toy.Thing"})",
         R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IToy"},"out":[]})"},
        {R"({"id":2,"create":"toy.thing.1"})",
         R"({"id":2,"hr":0,"result":{"vt":"DISPATCH","v":3,"interface":"IToy"},"out":[]})"},
        {R"({"id":3,"object":3,"member":"Name","invoke":"put","args":["second"]})",
         R"({"id":3,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":4,"object":2,"member":"Name","invoke":"get","args":[]})",
         R"({"id":4,"hr":0,"result":{"vt":"BSTR","v":"toy"},"out":[]})"},
    });
    // The application and the two created toys.
    EXPECT_EQ(session.Handles().Size(), 3u);
}

TEST_F(AutomationSessionTest, AnUnknownProgIdIsNotRegistered)
{
    // A numbered ProgID must match exactly: version 2 does not fall back to the registered version
    // 1. The application's ProgID fails too, since it is only a label given to the session.
    ExpectReplies(session, {
        {R"({"id":1,"create":"Toy.Thing.2"})",
         R"({"id":1,"hr":-2147221164,"name":"0x80040154","description":"<VXError Desc=\"Class not registered\" HR=\"0x80040154\" />","source":null})"},
        {R"({"id":2,"create":"VXBXR.Application"})",
         R"({"id":2,"hr":-2147221164,"name":"0x80040154","description":"<VXError Desc=\"Class not registered\" HR=\"0x80040154\" />","source":null})"},
    });
    // A failed create must not use up a handle; only the application's is left.
    EXPECT_EQ(session.Handles().Size(), 1u);
}

TEST_F(AutomationSessionTest, AnExceptionWhileServingBecomesAReplyAndTheSessionGoesOn)
{
    const vxtest::TraceCapture trace;
    // The creator throws outside any member call, so the description speaks of serving a request
    // and names no member, unlike the reply for Explode. The id is still echoed, so the client can
    // match the failure to its request.
    ExpectReplies(session, {
        {R"({"id":1,"create":"Toy.Broken"})",
         R"({"id":1,"hr":-2147418113,"name":"E_UNEXPECTED","description":"<VXError Desc=\"Unexpected exception while serving a request\" HR=\"E_UNEXPECTED\" />","source":null})"},
        {R"({"id":2,"object":1,"member":"Count","invoke":"get","args":[]})",
         R"({"id":2,"hr":0,"result":{"vt":"I4","v":7},"out":[]})"},
    });
    // The reply hides what was thrown, so the trace is where the exception must show.
    EXPECT_NE(trace.Text().find(L"!!!! Unhandled Exception !!!!"), std::wstring::npos) << trace.Text();
}

TEST_F(AutomationSessionTest, AReleasedHandleIsRefusedByName)
{
    const ComPtr<ToyObject> child = vx::com::MakeRef<ToyObject>();
    application->child = child;
    // Getting the same child twice returns the same handle and counts two client references. The
    // first release therefore leaves handle 2 usable and the second ends it. Later uses are
    // refused with the field that carried the handle, "object" or "release".
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"Child","invoke":"get","args":[]})",
         R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IToy"},"out":[]})"},
        {R"({"id":2,"object":1,"member":"Child","invoke":"get","args":[]})",
         R"({"id":2,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IToy"},"out":[]})"},
        {R"({"id":3,"release":2})", R"({"id":3,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":4,"object":2,"member":"Name","invoke":"get","args":[]})",
         R"({"id":4,"hr":0,"result":{"vt":"BSTR","v":"toy"},"out":[]})"},
        {R"({"id":5,"release":2})", R"({"id":5,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":6,"object":2,"member":"Name","invoke":"get","args":[]})",
         R"({"id":6,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Malformed request: object: handle 2 was released\" HR=\"E_INVALIDARG\" />","source":null})"},
        {R"({"id":7,"release":2})",
         R"({"id":7,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Malformed request: release: handle 2 was released\" HR=\"E_INVALIDARG\" />","source":null})"},
    });
    // The local pointer and the application's child member; the session must hold nothing more.
    EXPECT_EQ(child->References(), 2u);
}

TEST_F(AutomationSessionTest, AMalformedLineIsRefusedAndTheSessionGoesOn)
{
    // The first line is readable JSON with a wrong invoke kind, so its id comes back; the second
    // cannot be parsed, so there is no id to echo and null is sent. Neither ends the session.
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"Name","invoke":"fetch","args":[]})",
         R"({"id":1,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Malformed request: invoke: the invoke kind is 'get', 'put' or 'method'; got 'fetch'\" HR=\"E_INVALIDARG\" />","source":null})"},
        {R"(not json)",
         R"({"id":null,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Malformed request: parse error at line 1, column 2: syntax error while parsing value - invalid literal; last read: 'no'\" HR=\"E_INVALIDARG\" />","source":null})"},
        {R"({"id":3,"object":1,"member":"Count","invoke":"get"})",
         R"({"id":3,"hr":0,"result":{"vt":"I4","v":7},"out":[]})"},
    });
}

TEST_F(AutomationSessionTest, EndReleasesEveryHandleTheClientHolds)
{
    const ComPtr<ToyObject> child = vx::com::MakeRef<ToyObject>();
    application->child = child;
    // Read after the session was built, so it includes the reference held for handle 1.
    const std::uint32_t applicationReferences = application->References();
    ExpectReplies(session, {
        {R"({"id":1,"object":1,"member":"Child","invoke":"get","args":[]})",
         R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IToy"},"out":[]})"},
        {R"({"id":2,"create":"Toy.Thing"})",
         R"({"id":2,"hr":0,"result":{"vt":"DISPATCH","v":3,"interface":"IToy"},"out":[]})"},
    });
    // The local pointer, the application's member and handle 2.
    EXPECT_EQ(child->References(), 3u);
    session.End();
    EXPECT_EQ(session.Handles().Size(), 0u);
    EXPECT_EQ(child->References(), 2u);
    // Exactly one less: End gives up the session's hold on the application and leaves the
    // fixture's own reference alone.
    EXPECT_EQ(application->References(), applicationReferences - 1);
    // An ended session still answers, and it remembers that handle 1 once existed: the refusal
    // says released, in the same form as after an explicit release.
    EXPECT_EQ(session.ServeLine(R"({"id":3,"object":1,"member":"Count","invoke":"get"})"),
              R"({"id":3,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Malformed request: object: handle 1 was released\" HR=\"E_INVALIDARG\" />","source":null})");
}

} // namespace
