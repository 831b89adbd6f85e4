/*
 * Talks to the server process as a client would, one JSON line per request and per reply. Objects
 * are addressed by number: 1 is there from the start, and others are handles taken from earlier
 * replies. Call sends a request and checks its reply, Handle picks the handle out of that reply,
 * and the tests then end the server either by releasing everything or by closing its input.
 */
#include "shell/documenttestsupport.h"
#include "serverprocess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

// A client of a server that serves a copy of the pump library.
class DocumentClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        original = doctest::ReadBytes(Library());
        // The server writes a line of its own on starting; it must be read here or Call would take
        // it for the first reply.
        ASSERT_TRUE(server.ReadLine().has_value());
    }

    std::string Library() const { return files.File("Pumps.vxcl"); }

    // Sends the request and reads its reply, which must succeed.
    json Call(int object, const std::string& member, const std::string& invoke, const json& args = json::array())
    {
        const json request = {{"id", ++id}, {"object", object}, {"member", member}, {"invoke", invoke}, {"args", args}};
        server.Send(request.dump());
        const std::optional<std::string> line = server.ReadLine();
        EXPECT_TRUE(line.has_value()) << member;
        // A missing line is parsed as an empty object, whose absent hr becomes -1 and fails the
        // check below.
        const json reply = json::parse(line.value_or("{}"), nullptr, false);
        EXPECT_EQ(reply.value("hr", -1), 0) << member << ": " << line.value_or("");
        return reply;
    }
    // The handle of the object that a call answered with.
    int Handle(int object, const std::string& member, const std::string& invoke, const json& args = json::array())
    {
        const json reply = Call(object, member, invoke, args);
        return reply.contains("result") ? reply["result"].value("v", 0) : 0;
    }
    // Opens the library and gives its Pump's Service attribute a description;
    // the handles of the document, store, class and attribute.
    std::vector<int> EditTheLibrary()
    {
        const int document = Handle(1, "OpenDocument", "method", {Library()});
        const int store = Handle(document, "ClassStore", "get");
        const int pump = Handle(store, "FindClass", "method", {"Pump"});
        const int service = Handle(pump, "FindAttribute", "method", {"Service"});
        Call(service, "Description", "put", {"Duty point of the pump"});
        // Innermost first, so releasing in this order ends with the document, which back() gives.
        return {service, pump, store, document};
    }
    void ExpectEveryLineIsJson() const
    {
        for (const std::string& line : server.Lines()) EXPECT_TRUE(json::accept(line)) << line;
    }

    doctest::PumpFiles files;
    std::string original;
    ServerProcess server;
    int id = 0;
};

TEST_F(DocumentClient, AnEditSavedByTheClientIsInTheFileOnceTheServerHasEnded)
{
    // A server starts without a library.
    EXPECT_EQ(Call(1, "ActiveDocument", "get")["result"], json({{"vt", "DISPATCH"}, {"v", nullptr}, {"interface", nullptr}}));
    const std::vector<int> handles = EditTheLibrary();
    Call(handles.back(), "Save", "method");
    // Replies to the releases are not read one by one; the loop below drains them until output
    // ends.
    for (int handle : handles) server.Send(json{{"id", ++id}, {"release", handle}}.dump());
    // Releasing object 1 as well lets the server end while its input is still open.
    server.Send(json{{"id", ++id}, {"release", 1}}.dump());
    while (server.ReadLine().has_value()) {
    }
    EXPECT_EQ(server.Wait(), 0) << server.Err();
    const std::string saved = doctest::ReadBytes(Library());
    EXPECT_NE(saved.find("Duty point of the pump"), std::string::npos);
    EXPECT_NE(saved.find("<Class Name=\"Pump\""), std::string::npos);
    ExpectEveryLineIsJson();
}

TEST_F(DocumentClient, UnsavedChangesAtTheEndOfInputAreDroppedWithOneLine)
{
    EditTheLibrary();
    server.CloseInput();
    // No reply is due; the end of output must come next.
    EXPECT_EQ(server.ReadLine(), std::nullopt);
    EXPECT_EQ(server.Wait(), 0) << server.Err();
    EXPECT_EQ(doctest::ReadBytes(Library()), original);
    const std::string line = "the unsaved changes to " + Library() + " are dropped\n";
    const std::string err = server.Err();
    const auto first = err.find(line);
    EXPECT_NE(first, std::string::npos) << err;
    // Searching on from one past the first match shows that the line was written only once.
    EXPECT_EQ(err.find(line, first + 1), std::string::npos) << err;
    ExpectEveryLineIsJson();
}

} // namespace
