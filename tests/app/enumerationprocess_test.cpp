/*
 * Runs a server process and speaks to it in JSON, one request per line out and one reply line
 * back. The fixture opens a copied library and follows numbered object handles from the document
 * to its class store and on to one enumeration. The test then adds and reads options through that
 * handle, checks how refused calls are reported, and looks for the new options in the saved file.
 * Requests and replies are paired by order alone, so each request must be answered before the next
 * one is sent.
 */
#include "shell/documenttestsupport.h"
#include "serverprocess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

// The same 32 bits as 0x80020005, the form in which the refusal's description shows the code.
constexpr int kTypeMismatch = -2147352571;  // DISP_E_TYPEMISMATCH
// Stands in for an argument the caller leaves out, so that the enumeration picks the option's
// value itself.
const json kMissing = {{"vt", "ERROR"}, {"v", -2147352572}};

// A client that drives the "Seal Type" enumeration of a copied pump library
// (closed, options Packing = 1 and Mechanical Seal = 2) over the protocol.
class EnumerationClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server writes one line before any request. Left unread, it would be taken for the
        // first reply and shift all later ones by one.
        ASSERT_TRUE(server.ReadLine().has_value());
        document = Handle(1, "OpenDocument", "method", {files.File("Pumps.vxcl")});
        store = Handle(document, "ClassStore", "get");
        seal = Handle(store, "FindEnumeration", "method", {"seal type"});
        // Zero is what Handle returns when the result has no value, so it cannot pass for an
        // object here.
        ASSERT_NE(seal, 0);
    }

    json Request(int object, const std::string& member, const std::string& invoke, const json& args = json::array())
    {
        const json request = {{"id", ++id}, {"object", object}, {"member", member}, {"invoke", invoke}, {"args", args}};
        server.Send(request.dump());
        const std::optional<std::string> line = server.ReadLine();
        EXPECT_TRUE(line.has_value()) << member;
        // A missing line is recorded as a failure and read as an empty object. Malformed text
        // gives a discarded value instead of a parse exception.
        return json::parse(line.value_or("{}"), nullptr, false);
    }
    json Result(int object, const std::string& member, const std::string& invoke, const json& args = json::array())
    {
        const json reply = Request(object, member, invoke, args);
        // The default of -1 makes a reply without a result code count as a failure.
        EXPECT_EQ(reply.value("hr", -1), 0) << member << ": " << reply.dump();
        return reply.contains("result") ? reply["result"] : json();
    }
    int Handle(int object, const std::string& member, const std::string& invoke, const json& args = json::array())
    {
        return Result(object, member, invoke, args).value("v", 0);
    }

    doctest::PumpFiles files;
    ServerProcess server;
    int id = 0;
    int document = 0;
    int store = 0;
    int seal = 0;
};

TEST_F(EnumerationClient, OptionsFlagsAndErrorsTravelTagged)
{
    EXPECT_EQ(Result(seal, "EnumIsClosed", "get"), json({{"vt", "BOOL"}, {"v", true}}));
    EXPECT_EQ(Result(seal, "Description", "get"), json({{"vt", "BSTR"}, {"v", nullptr}}));
    // Without a value Gland gets 3, one above the highest existing value, 2. Lip then takes the 7
    // it was given.
    Result(seal, "AddOption", "method", {"Gland", kMissing});
    Result(seal, "AddOption", "method", {"Lip", 7});
    EXPECT_EQ(Result(seal, "OptionValue", "get", {"GLAND"}), json({{"vt", "I4"}, {"v", 3}}));

    // The call is refused, yet Cup stays in the enumeration: it is the fifth name below and is
    // saved with 8, one above Lip's 7.
    const json refused = Request(seal, "AddOption", "method", {"Cup", "abc"});
    EXPECT_EQ(refused.value("hr", 0), kTypeMismatch);
    EXPECT_EQ(refused.value("description", ""),
              "<VXError Desc=\"Option value must be an integer\" HR=\"0x80020005\" />");
    const json unknown = Request(seal, "OptionValue", "put", {"Nope", 4});
    EXPECT_EQ(unknown.value("name", ""), "E_FAIL");
    EXPECT_EQ(unknown.value("description", ""), "<VXError Desc=\"Unknown option Nope\" HR=\"E_FAIL\" />");

    const json options = Result(seal, "Options", "get");
    EXPECT_EQ(options.value("vt", ""), "ARRAY");
    // The array has one dimension of five elements, counted from 1.
    EXPECT_EQ(options["lbounds"], json({1}));
    EXPECT_EQ(options["dims"], json({5}));
    json names = json::array();
    for (const json& element : options["v"]) names.push_back(element.value("v", ""));
    EXPECT_EQ(names, json({"Packing", "Mechanical Seal", "Gland", "Lip", "Cup"}));
    // Looking the enumeration up again, in another letter case, must give the handle already held
    // and not a second one.
    EXPECT_EQ(Handle(store, "FindEnumeration", "method", {"SEAL TYPE"}), seal);

    Result(document, "Save", "method");
    const std::string saved = doctest::ReadBytes(files.File("Pumps.vxcl"));
    EXPECT_NE(saved.find("<Option Name=\"Gland\" IntegerValue=\"3\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Option Name=\"Lip\" IntegerValue=\"7\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Option Name=\"Cup\" IntegerValue=\"8\""), std::string::npos) << saved;
    // The input is closed before the wait, since its end is what tells the server to finish, here
    // with exit code 0.
    server.CloseInput();
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

} // namespace
