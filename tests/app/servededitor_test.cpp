/*
 * Runs the served editor inside the test process and plays both of its partners: the client, which
 * sends JSON lines over a pipe, and the user, who works through the main frame's command router. A
 * call writes one request and then runs the event loop until a reply line arrives, because the
 * server works in the same thread. Most tests let one side act and then check what the other side
 * sees: the tree, the title, the active document or an error. SetUp must read the server's ready
 * line before the first request, and TearDown shuts the server down before it closes the client's
 * pipe ends.
 */
#include "shell/documenttestsupport.h"
#include "preferencesfixture.h"

#include "app/automation/servededitor.h"
#include "app/frame/qtuserprompt.h"
#include "app/output/outputbar.h"
#include "app/output/outputlist.h"
#include "app/settings/mainwindowlayout.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "shell/qstringwide.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTreeWidgetItem>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace served_editor_test {

using nlohmann::json;

// Only keeps a test from hanging when the server never answers.
constexpr int kNoReplyGuardMs = 20000;

// The handle of the application object, which the client can use from the start. Document handles
// come out of replies.
constexpr int kApplication = 1;

// Every text of the tree, from the top down.
void CollectTexts(const QTreeWidgetItem& node, std::vector<std::string>& texts)
{
    // A node goes in before its children, so the first text of the list is that of the topmost
    // item, which the tests compare with the root library's name.
    texts.push_back(node.text(0).toStdString());
    for (int at = 0; at < node.childCount(); ++at) CollectTexts(*node.child(at), texts);
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    // Compares whole texts, so "Pump" is not found merely because the tree holds "Pumps".
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The server's editor in this process on the offscreen platform, with the
// test as its client on two pipes, and copies of the pump library (which
// includes PumpParts.vxci) and of the library "Other".
class ServedEditorTest : public vxtest::PreferencesTest {
protected:
    // The flag is handed to the editor and is off by default; the fixture for a visible display
    // turns it on.
    explicit ServedEditorTest(bool displayGivesControl = false) : editor(displayGivesControl)
    {
        // Copied next to the pump library, so both can be opened from the same folder. copy_file
        // throws if the target already exists.
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/stores/ui_mainframe/Other.vxcl",
                                   pumps.File("Other.vxcl"));
    }

    void SetUp() override
    {
        // Writing to a pipe that has lost its reader would otherwise kill the test process.
        // Ignored, the signal becomes a failed write, which Call reports.
        std::signal(SIGPIPE, SIG_IGN);
        // The server reads from requests_[0] and the test writes to requests_[1]; for replies_ the
        // roles are reversed. Close-on-exec keeps child processes from inheriting an end and
        // holding a pipe open.
        ASSERT_EQ(::pipe2(requests_, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(replies_, O_CLOEXEC), 0);
        ::fcntl(replies_[0], F_SETFL, O_NONBLOCK);
        ASSERT_TRUE(editor.Serve({requests_[0], replies_[1]}));
        // The server speaks first. If this line were left unread, the first Call would take it for
        // its own reply.
        ASSERT_TRUE(NextReply().value("ready", false));
    }
    void TearDown() override
    {
        // The server stops while its pipes are still whole. After that only the test's own ends
        // are closed here, not the two passed to Serve.
        editor.ShutDown();
        for (int fd : {requests_[1], replies_[0]}) ::close(fd);
    }

    json Call(const json& target, const char* member, const char* invoke, const json& args = json::array())
    {
        // The target already names the object, and the request's own fields are added to it.
        // Replies are not matched by id, which works because a call waits for its reply before the
        // next request is sent.
        json request = target;
        request.update({{"id", ++id_}, {"member", member}, {"invoke", invoke}, {"args", args}});
        // dump() escapes line breaks inside strings, so the added one is the only one and marks
        // the end of the request.
        const std::string line = request.dump() + "\n";
        EXPECT_EQ(::write(requests_[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        return NextReply();
    }
    static json On(int handle) { return {{"object", handle}}; }
    // The handle of the document object that a reply hands out; 0 for none.
    static int DocumentHandle(const json& reply)
    {
        // The reply is const, so the "result" key must be present: operator[] cannot add a missing
        // one here.
        const json& result = reply["result"];
        return result.value("vt", "") == "DISPATCH" && result["v"].is_number() ? result["v"].get<int>() : 0;
    }

    int OpenDocument(const std::string& path)
    {
        // The default of -1 makes a reply without "hr" fail as well. A test that expects an open
        // to fail uses Call directly.
        const json reply = Call(On(kApplication), "OpenDocument", "method", {path});
        EXPECT_EQ(reply.value("hr", -1), 0) << reply.dump();
        return DocumentHandle(reply);
    }
    void ShowWindow(bool show)
    {
        const json reply = Call(On(kApplication), "Visible", "put", {show});
        EXPECT_EQ(reply.value("hr", -1), 0) << reply.dump();
    }
    // The root library's file name as the client's active document reads it;
    // "" when no document is open.
    std::string ActiveFileName()
    {
        // Takes two requests: one for the active document's handle and one for its name. Without a
        // document the handle is 0 and there is no object to ask.
        const int document = DocumentHandle(Call(On(kApplication), "ActiveDocument", "get"));
        if (document == 0) return "";
        return Call(On(document), "FileName", "get")["result"].value("v", "");
    }

    CMainFrame& Frame() { return editor.GetEditor().GetMainFrame(); }
    // The router works the state out at the time of the call, so no update pass is needed first.
    bool Enabled(Cmd id) { return Frame().GetCommandRouter().StateOf(id).enabled; }
    std::vector<std::string> TreeTexts()
    {
        std::vector<std::string> texts;
        CVXBXRTree& tree = editor.GetEditor().GetWorkspaceBar().Tree();
        for (int at = 0; at < tree.topLevelItemCount(); ++at) CollectTexts(*tree.topLevelItem(at), texts);
        return texts;
    }
    QString Log() { return editor.GetEditor().GetOutputBar().Log().toPlainText(); }

    // Prompt and files are declared before the editor, so they exist when it is built and are
    // destroyed after it.
    doctest::ScriptedPrompt prompt;
    doctest::PumpFiles pumps;
    CServedEditor editor;

private:
    json NextReply()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kNoReplyGuardMs) {
            // One read may bring half a line or more than one. The buffer keeps what is left over
            // for the next round or the next call.
            const std::size_t end = received_.find('\n');
            if (end != std::string::npos) {
                const std::string line = received_.substr(0, end);
                received_.erase(0, end + 1);
                // With exceptions turned off, a malformed line gives a discarded value instead of
                // throwing.
                return json::parse(line, nullptr, false);
            }
            // The server can read the request and answer only while events are processed here. A
            // blocking read at this point would wait forever, which is why the reply pipe is
            // non-blocking.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            char buffer[4096];
            const ssize_t got = ::read(replies_[0], buffer, sizeof buffer);
            // Nothing to read gives -1 and a closed pipe gives 0. In both cases the loop goes
            // round again until the guard time is over.
            if (got > 0) received_.append(buffer, static_cast<std::size_t>(got));
        }
        ADD_FAILURE() << "no reply from the server";
        // The failure is recorded without leaving the test, and the empty object lets value() fall
        // back to its defaults.
        return json::object();
    }

    int requests_[2] = {-1, -1};
    int replies_[2] = {-1, -1};
    std::string received_;
    int id_ = 0;
};

TEST_F(ServedEditorTest, TheWindowAClientMakesVisibleShowsItsLibraryAndOffersItsCommands)
{
    // The library is opened while the window is still hidden, so showing it must bring in a
    // library that is already loaded.
    ASSERT_NE(OpenDocument(pumps.File("Pumps.vxcl")), 0);
    ShowWindow(true);

    ASSERT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Pumps.vxcl - Tolvik Ferrano V12 - tolvikHUB - BXR");
    const std::vector<std::string> texts = TreeTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Pumps");
    EXPECT_TRUE(Contains(texts, "Pump")) << "the root library's class";
    EXPECT_TRUE(Log().contains(ToQString(L"Loading Root Library " + pumps.Path("Pumps.vxcl"))))
        << Log().toStdString();
    for (const Cmd id : {Cmd::New, Cmd::Open, Cmd::Close, Cmd::Exit, Cmd::CheckLibrary}) {
        EXPECT_TRUE(Enabled(id)) << static_cast<int>(id);
    }
    EXPECT_FALSE(Enabled(Cmd::Save)) << "nothing is modified yet";
    // Setting the flag is enough to enable Save; the library itself is not changed.
    editor.GetEditor().GetApplication().GetLibraryDocument()->SetModifiedFlag(true);
    EXPECT_TRUE(Enabled(Cmd::Save));
}

// A window a client makes visible opens where the user last had it.
TEST_F(ServedEditorTest, TheWindowAClientMakesVisibleOpensWhereItWas)
{
    const QRect remembered(30, 40, 500, 400);
    // Saved after the fixture has built the editor, so the window has to read its place when it is
    // first shown.
    SaveMainWindowLayout(MainWindowLayout{remembered, false, {}, std::nullopt});

    ShowWindow(true);

    ASSERT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().geometry(), remembered);
}

TEST_F(ServedEditorTest, ClosingTheLibraryInTheWindowEmptiesThePanesAndClosesTheClientsObject)
{
    const int document = OpenDocument(pumps.File("Pumps.vxcl"));
    ShowWindow(true);
    ASSERT_FALSE(TreeTexts().empty());

    // The user closes the library while the client still holds a handle to it.
    ASSERT_TRUE(Frame().GetCommandRouter().Execute(Cmd::Close));

    EXPECT_TRUE(TreeTexts().empty());
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Tolvik Ferrano V12 - tolvikHUB - BXR");
    EXPECT_FALSE(Enabled(Cmd::Close));
    EXPECT_TRUE(Enabled(Cmd::Open));
    // The old handle still gets a reply, but an error with a description. The default of 0 makes a
    // reply without "hr" fail.
    const json closed = Call(On(document), "FileName", "get");
    EXPECT_EQ(closed.value("hr", 0), -2147467259) << closed.dump();
    EXPECT_NE(closed.value("description", "").find("The document object has been closed"), std::string::npos);
    EXPECT_EQ(ActiveFileName(), "");
}

// What either side opens is what the other sees.
TEST_F(ServedEditorTest, TheUserAndTheClientWorkOnTheSameLibrary)
{
    ShowWindow(true);
    EXPECT_TRUE(TreeTexts().empty());

    // The scripted prompt answers the Open command's file question with this path.
    prompt.files = {pumps.Path("Pumps.vxcl")};
    ASSERT_TRUE(Frame().GetCommandRouter().Execute(Cmd::Open));
    EXPECT_EQ(ActiveFileName(), "Pumps.vxcl");

    // The client's open replaces the library that the user opened: the tree now starts with
    // "Other", and the active document changes with it.
    ASSERT_NE(OpenDocument(pumps.File("Other.vxcl")), 0);
    const std::vector<std::string> texts = TreeTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Other");
    EXPECT_TRUE(Contains(texts, "Valve"));
    EXPECT_EQ(ActiveFileName(), "Other.vxcl");
}

// Exit, as the close button, closes the library; the client still holds its
// application object, so the window hides and the server serves on until the
// client's input ends.
TEST_F(ServedEditorTest, ExitWhileTheClientHoldsObjectsHidesTheWindowAndServingGoesOn)
{
    OpenDocument(pumps.File("Pumps.vxcl"));
    ShowWindow(true);
    // The spy counts signals from its creation on, so it must exist before Exit runs.
    QSignalSpy ending(&editor.GetLifetime(), &CServerLifetime::ending);

    ASSERT_TRUE(Frame().GetCommandRouter().Execute(Cmd::Exit));

    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(ending.count(), 0);
    EXPECT_EQ(ActiveFileName(), "");
    // The default is true, so a reply without a value does not pass for a hidden window.
    EXPECT_EQ(Call(On(kApplication), "Visible", "get")["result"].value("v", true), false);
    EXPECT_TRUE(TreeTexts().empty());
}

// Where a user sees the window, showing it hands him the questions: the
// message boxes serve until the client hides it again.
// The number of error elements a reply's description holds.
std::size_t ErrorElements(const json& reply)
{
    const std::string description = reply.value("description", "");
    std::size_t count = 0;
    // The search text stops before the closing bracket, so elements with attributes count too.
    // Each search starts one past the last hit so as not to find it again, and a reply without a
    // description gives 0.
    for (std::size_t at = description.find("<VXError"); at != std::string::npos;
         at = description.find("<VXError", at + 1)) {
        ++count;
    }
    return count;
}

// A reply's error is its own request's: an open that failed in the window, or
// one the client asked for, leaves nothing in a later request's error.
TEST_F(ServedEditorTest, EachFailedRequestDescribesItsOwnErrorOnly)
{
    const int document = OpenDocument(pumps.File("Pumps.vxcl"));
    ShowWindow(true);
    // No file of this name is created, so opening it fails from either side.
    const std::string gone = pumps.File("Gone.vxcl");
    prompt.files = {pumps.Path("Gone.vxcl")};
    ASSERT_TRUE(Frame().GetCommandRouter().Execute(Cmd::Open));
    ASSERT_EQ(ActiveFileName(), "") << "the window's open failed and closed the library";

    // The failed open closed the library, so this request has an error of its own. A second
    // element would be left over from the window.
    const json afterTheWindow = Call(On(document), "FileName", "get");
    EXPECT_EQ(ErrorElements(afterTheWindow), 1u) << afterTheWindow.dump();
    EXPECT_NE(afterTheWindow.value("description", "").find("The document object has been closed"), std::string::npos);

    // Here the client's own open fails, and its error names the path. The next request must again
    // hold one element and no trace of that path.
    const json open = Call(On(kApplication), "OpenDocument", "method", {gone});
    EXPECT_NE(open.value("hr", 0), 0);
    EXPECT_NE(open.value("description", "").find("Unable to open document " + gone), std::string::npos) << open.dump();

    const json afterTheClient = Call(On(document), "FileName", "get");
    EXPECT_EQ(ErrorElements(afterTheClient), 1u) << afterTheClient.dump();
    EXPECT_EQ(afterTheClient.value("description", "").find("Gone.vxcl"), std::string::npos);
}

class ServedEditorOnADisplay : public ServedEditorTest {
protected:
    // Builds the editor so that showing its window gives the user control.
    ServedEditorOnADisplay() : ServedEditorTest(true) {}
};

TEST_F(ServedEditorOnADisplay, TheUserAnswersTheQuestionsExactlyWhileTheWindowIsShown)
{
    ShowWindow(true);
    EXPECT_TRUE(editor.GetLifetime().UserHasControl());
    // While the window is shown, questions go to real message boxes instead of the script.
    EXPECT_NE(dynamic_cast<QtUserPrompt*>(&UserPromptRegistry::Current()), nullptr);

    ShowWindow(false);
    // Compares addresses: hiding must bring back the very prompt that was registered before, not
    // another of its kind.
    EXPECT_EQ(&UserPromptRegistry::Current(), &prompt);
}

} // namespace served_editor_test
