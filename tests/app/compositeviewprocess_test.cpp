/*
 * Drives the automation server as a separate process, exchanging one line of JSON for each request
 * and reply. Handle passes on the number of a returned object, which then serves as the target of
 * the next call: document, class store, view, attributes. Call returns the whole reply, for checks
 * on arrays, null texts and errors. The test ends by closing the server's input and expecting exit
 * status 0.
 */
#include "shell/documenttestsupport.h"
#include "serverprocess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A client that drives a composite view of a copy of the pump library through
// the server: handles inside arrays, a 2 x N matrix and a null text.
class CompositeViewClient : public ::testing::Test {
protected:
    // The server writes one line before any request. It has to be read here, or each reply would
    // be taken for the answer to the following request.
    void SetUp() override { ASSERT_TRUE(server.ReadLine().has_value()); }

    json Call(int object, const std::string& member, const std::string& invoke, const json& args = json::array())
    {
        const json request = {{"id", ++id}, {"object", object}, {"member", member}, {"invoke", invoke}, {"args", args}};
        server.Send(request.dump());
        const std::optional<std::string> line = server.ReadLine();
        EXPECT_TRUE(line.has_value()) << member;
        // A missing line is parsed as an empty object, and malformed text yields a discarded
        // value, as exceptions are turned off.
        return json::parse(line.value_or("{}"), nullptr, false);
    }
    // The default of -1 makes a reply without "hr" count as failed. Without a result the handle is
    // 0.
    int Handle(int object, const std::string& member, const std::string& invoke, const json& args = json::array())
    {
        const json reply = Call(object, member, invoke, args);
        EXPECT_EQ(reply.value("hr", -1), 0) << member << ": " << reply.dump();
        return reply.contains("result") ? reply["result"].value("v", 0) : 0;
    }

    doctest::PumpFiles files;
    ServerProcess server;
    int id = 0;
};

TEST_F(CompositeViewClient, AttributesMatricesAndNullTextsTravelWhole)
{
    // Object 1 is used without having been asked for: it is the application, the starting point
    // for all other handles.
    const int document = Handle(1, "OpenDocument", "method", {files.File("Pumps.vxcl")});
    const int store = Handle(document, "ClassStore", "get");
    const int view = Handle(store, "CreateCompositeView", "method", {"PumpView", "Pump"});
    std::vector<int> added;
    for (const char* name : {"a", "b", "c"}) added.push_back(Handle(view, "AddAttribute", "method", {name}));

    const json attributes = Call(view, "Attributes", "get")["result"];
    EXPECT_EQ(attributes["dims"], json({3}));
    EXPECT_EQ(attributes["lbounds"], json({1}));
    std::vector<std::string> names;
    for (const json& element : attributes["v"]) {
        EXPECT_EQ(element.value("interface", ""), "IBXRCompositeViewAttribute");
        names.push_back(Call(element["v"].get<int>(), "Name", "get")["result"]["v"].get<std::string>());
    }
    // The array does not follow the order of adding: a, b, c come back as a, c, b.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(attributes["v"][0]["v"].get<int>(), added[0]) << "one item, one handle";

    // A null text travels as JSON null, distinct from an empty string.
    EXPECT_EQ(Call(added[0], "Type", "get")["result"], json({{"vt", "BSTR"}, {"v", nullptr}}));
    EXPECT_EQ(Call(added[0], "Multiplicity", "get")["result"], json({{"vt", "BSTR"}, {"v", "1"}}));

    // The first dimension runs fastest in "v", so K2, v2 is one pair and K1, v1 the next. Read
    // back, the pairs are in key order, K1, v1, K2, v2, and the lower bounds are 1 although 0 was
    // sent.
    const json matrix = {{"vt", "ARRAY"},          {"type", "VARIANT"}, {"dims", {2, 2}},
                         {"lbounds", {0, 0}},      {"v", {"K2", "v2", "K1", "v1"}}};
    const json put = Call(view, "CustomProperties", "put", json::array({matrix}));
    EXPECT_EQ(put.value("hr", -1), 0) << put.dump();
    const json read = Call(view, "CustomProperties", "get")["result"];
    ASSERT_EQ(read["dims"], json({2, 2}));
    EXPECT_EQ(read["lbounds"], json({1, 1}));
    EXPECT_EQ(read["v"][0]["v"], "K1");
    EXPECT_EQ(read["v"][3]["v"], "v2");

    // Three by one: the first dimension must be 2, one place for the key and one for the value.
    const json wrongShape = {{"vt", "ARRAY"}, {"type", "VARIANT"}, {"dims", {3, 1}}, {"lbounds", {1, 1}},
                             {"v", {"a", "b", "c"}}};
    const json refused = Call(view, "CustomProperties", "put", json::array({wrongShape}));
    EXPECT_EQ(refused.value("name", ""), "E_FAIL");
    EXPECT_NE(refused.value("description", "").find("Properties Matrix x-first dimension must be 2"),
              std::string::npos);
    server.CloseInput();
    // Reads the remaining output to its end before waiting, so that the server cannot be held up
    // by a full pipe.
    while (server.ReadLine().has_value()) {
    }
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

} // namespace
