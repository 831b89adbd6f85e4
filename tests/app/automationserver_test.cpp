/*
 * Tests the server object inside the test process, with a toy as the application and pipes in
 * place of standard input and output. Server and client share one thread, so the server gets to
 * work only while the test runs the event loop, which NextReply and WaitFor do. Requests written
 * before that wait in the pipe. The tests pin down how bytes become lines, that requests do not
 * overlap even when a nested event loop or a modal dialog runs, and that handles are released when
 * the input ends, a reply cannot be written or the server is stopped.
 */
#include "app/automation/automationserver.h"
#include "globalinclude/automationsession.h"
#include "globalinclude/vxbxrmodule.h"
#include "classstore/creatableclasses.h"
#include "platform/errorinfo.h"
#include "support/toydispatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using vx::com::Bstr;

// Only keeps a test from hanging when the server never answers.
constexpr int kHangGuardMs = 20000;

// A toy whose Name put runs a nested event loop, as a modal dialog does, and
// counts members that are called while it runs.
class NestingToy : public vxtest::ToyObject {
public:
    // The name is stored only after duringPut has returned, so a get served in between would see
    // the old name and also be counted in calledInside.
    [[nodiscard]] HRESULT put_Name(const Bstr& name) override
    {
        inside = true;
        if (duringPut) duringPut();
        inside = false;
        return ToyObject::put_Name(name);
    }
    [[nodiscard]] HRESULT get_Name(Bstr* name) override
    {
        if (inside) ++calledInside;
        return ToyObject::get_Name(name);
    }

    std::function<void()> duringPut;
    bool inside = false;
    int calledInside = 0;
};

// The server on two pipes, with the test as its client.
class AutomationServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writing to a pipe whose reader is gone would otherwise kill the whole test program;
        // ignored, the signal turns into a failed write.
        std::signal(SIGPIPE, SIG_IGN);
        ASSERT_EQ(::pipe2(requests_, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(replies_, O_CLOEXEC), 0);
        ::fcntl(replies_[0], F_SETFL, O_NONBLOCK);
        // Built here and not with the other members, because it needs the open pipes and the line
        // limit that a derived fixture sets in its constructor. It gets the read end of the
        // requests and the write end of the replies.
        server_.emplace(session_, ProtocolDescriptors{requests_[0], replies_[1]}, nullptr, maxLineBytes_);
    }
    void TearDown() override
    {
        // The server goes first, while the session and the test's ends of the pipes still exist.
        server_.reset();
        CloseRequests();
        CloseReplies();
        // Error details left by a refused request must not reach the next test.
        vx::com::SetErrorInfo(nullptr);
    }

    void Send(const std::string& bytes)
    {
        // Must fit into the pipe at once: this end blocks, and the server that would empty it runs
        // on the same thread.
        ASSERT_EQ(::write(requests_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void CloseRequests() { CloseEnd(requests_[1]); }
    void CloseReplies() { CloseEnd(replies_[0]); }

    // The next reply line, running the event loop until it comes.
    std::optional<std::string> NextReply()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kHangGuardMs) {
            // One read may bring several lines. What follows the first newline stays in received_
            // for the next call, which then returns it without running the event loop.
            const std::size_t end = received_.find('\n');
            if (end != std::string::npos) {
                std::string line = received_.substr(0, end);
                received_.erase(0, end + 1);
                return line;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            char buffer[4096];
            // This end does not block: with nothing to read it returns -1 at once and the loop
            // goes back to the events, without which no reply could ever be written.
            const ssize_t got = ::read(replies_[0], buffer, sizeof buffer);
            if (got > 0) received_.append(buffer, static_cast<std::size_t>(got));
        }
        return std::nullopt;
    }

    // Runs the event loop until the spy has seen its signal.
    static bool WaitFor(QSignalSpy& spy)
    {
        QElapsedTimer clock;
        clock.start();
        while (spy.count() == 0 && clock.elapsed() < kHangGuardMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return spy.count() > 0;
    }

    static std::string GetName(int id)
    {
        return R"({"id":)" + std::to_string(id) + R"(,"object":1,"member":"Name","invoke":"get"})";
    }
    static std::string NameReply(int id, const char* name)
    {
        return R"({"id":)" + std::to_string(id) + R"(,"hr":0,"result":{"vt":"BSTR","v":")" + name +
               R"("},"out":[]})";
    }

    // SetUp reads this, so a derived fixture has to set it in its constructor; later changes have
    // no effect on the server.
    std::size_t maxLineBytes_ = kMaxRequestLineBytes;
    // The order of these members matters: the session is built on the toy and the server on the
    // session, and they are destroyed in reverse.
    vx::com::ComPtr<NestingToy> toy_ = vx::com::MakeRef<NestingToy>();
    AutomationSession session_{*toy_, L"VXBXR.Application", CreatableClasses()};
    std::optional<CAutomationServer> server_;

private:
    // Takes the descriptor by reference and marks it closed, so TearDown can close again what a
    // test has closed, without hitting a number reused since.
    static void CloseEnd(int& fd)
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    int requests_[2] = {-1, -1};
    int replies_[2] = {-1, -1};
    std::string received_;
};

constexpr char kToyReadyLine[] = R"({"ready":true,"progid":"VXBXR.Application","object":1,"interface":"IToy"})";

TEST_F(AutomationServerTest, TheReadyLineComesFirstThenOneReplyPerLineInOrder)
{
    Send(GetName(1) + "\n" + GetName(2) + "\r\n" + R"({"id":3,"object":1,"member":"Name","invo)");
    server_->Start();
    EXPECT_EQ(NextReply(), kToyReadyLine);
    EXPECT_EQ(NextReply(), NameReply(1, "toy"));
    EXPECT_EQ(NextReply(), NameReply(2, "toy"));
    Send(R"(ke":"put","args":["wheel"]})" "\n" + GetName(4) + "\n");
    EXPECT_EQ(NextReply(), R"({"id":3,"hr":0,"result":{"vt":"EMPTY"},"out":[]})");
    EXPECT_EQ(NextReply(), NameReply(4, "wheel"));
}

TEST_F(AutomationServerTest, EveryMalformedLineGetsOneInvalidArgReplyAndServingGoesOn)
{
    server_->Start();
    ASSERT_EQ(NextReply(), kToyReadyLine);
    // The empty line counts as a request and is refused, not skipped; the last entry is not valid
    // UTF-8.
    const char* const malformed[] = {
        "{",
        "[1]",
        R"({"id":1})",
        R"({"id":2,"object":1,"member":"Name","invoke":"call"})",
        R"({"id":3,"object":9,"member":"Name","invoke":"get"})",
        "",
        "\xff\xfe",
    };
    // Each good request gets its own id, from 101 on, so a late reply to an earlier one cannot
    // pass for it.
    int id = 100;
    for (const char* line : malformed) {
        Send(std::string(line) + "\n" + GetName(++id) + "\n");
        const std::optional<std::string> reply = NextReply();
        ASSERT_TRUE(reply) << line;
        EXPECT_NE(reply->find(R"("hr":-2147024809,"name":"E_INVALIDARG")"), std::string::npos) << *reply;
        EXPECT_NE(reply->find("Malformed request"), std::string::npos) << *reply;
        EXPECT_EQ(NextReply(), NameReply(id, "toy")) << line;
    }
}

class AutomationServerLimitTest : public AutomationServerTest {
protected:
    // Runs before SetUp, which hands the limit to the server.
    AutomationServerLimitTest() { maxLineBytes_ = 100; }
};

TEST_F(AutomationServerLimitTest, ALineOverTheLimitGetsOneReplyNamingItAndTheNextLineIsServed)
{
    server_->Start();
    ASSERT_EQ(NextReply(), kToyReadyLine);
    const std::string put = R"({"id":1,"object":1,"member":"Name","invoke":"put","args":[""]})";
    // The request with an empty name has 62 bytes, so 38 letters bring it to exactly 100, the
    // longest line that is still taken.
    const std::string name(100 - put.size(), 'a');
    const std::string atLimit = R"({"id":1,"object":1,"member":"Name","invoke":"put","args":[")" + name + R"("]})";
    ASSERT_EQ(atLimit.size(), 100u);
    // With its carriage return the line has 101 bytes and must still pass: the line ending does
    // not count towards the limit.
    Send(atLimit + "\r\n" + GetName(2) + "\n");
    EXPECT_EQ(NextReply(), R"({"id":1,"hr":0,"result":{"vt":"EMPTY"},"out":[]})");
    EXPECT_EQ(NextReply(), NameReply(2, name.c_str()));

    const std::string longLine = R"({"id":3,"object":1,"member":"Name","invoke":"put","args":[")" +
                                 std::string(5000, 'b') + R"("]})";
    // The line has 5062 bytes and goes out in six pieces without a newline. However many reads it
    // takes, it may cause only one reply.
    for (std::size_t at = 0; at < longLine.size(); at += 1000) Send(longLine.substr(at, 1000));
    Send("\n" + GetName(4) + "\n");
    const std::optional<std::string> refused = NextReply();
    ASSERT_TRUE(refused);
    // The id is null because a line that was not read has no known id. Searching backwards from
    // position 0 tests that the reply starts with this text.
    EXPECT_EQ(refused->rfind(R"({"id":null,"hr":-2147024809,"name":"E_INVALIDARG")", 0), 0u) << *refused;
    EXPECT_NE(refused->find("Malformed request: the line is longer than 100 bytes, the most a request line may "
                            "hold; it was not read"),
              std::string::npos)
        << *refused;
    // The name is still the 38 letters, so the refused put has changed nothing.
    EXPECT_EQ(NextReply(), NameReply(4, name.c_str()));
}

TEST_F(AutomationServerTest, ALineArrivingDuringARequestWaitsUntilItIsDone)
{
    // Sends request 2 from inside request 1 and then runs events for 200 ms, time enough for the
    // server to pick it up if it did not hold back.
    toy_->duringPut = [this] {
        Send(GetName(2) + "\n");
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    server_->Start();
    ASSERT_EQ(NextReply(), kToyReadyLine);
    Send(R"({"id":1,"object":1,"member":"Name","invoke":"put","args":["gear"]})" "\n");
    EXPECT_EQ(NextReply(), R"({"id":1,"hr":0,"result":{"vt":"EMPTY"},"out":[]})");
    EXPECT_EQ(NextReply(), NameReply(2, "gear"));
    EXPECT_EQ(toy_->calledInside, 0);
}

TEST_F(AutomationServerTest, NothingIsServedWhileAModalDialogIsOpen)
{
    server_->Start();
    ASSERT_EQ(NextReply(), kToyReadyLine);
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // Without an active modal widget the silence below would prove nothing.
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    Send(GetName(1) + "\n");
    QSignalSpy served(&*server_, &CAutomationServer::requestServed);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(served.count(), 0);
    // No further bytes are sent: hiding the dialog has to be enough for the waiting line to be
    // served.
    dialog.hide();
    EXPECT_EQ(NextReply(), NameReply(1, "toy"));
}

TEST_F(AutomationServerTest, TheEndOfInputServesWhatWasSentThenReleasesEveryHandle)
{
    // Taken after the fixture has built the session, so it already includes whatever that holds.
    const std::int32_t lockBefore = CVXBXRModule::Instance().GetLockCount();
    QSignalSpy ended(&*server_, &CAutomationServer::inputEnded);
    server_->Start();
    ASSERT_EQ(NextReply(), kToyReadyLine);
    // The second request has no newline; the end of the input has to complete it.
    Send(R"({"id":1,"create":"VXBXR.AttributeUsage"})" "\n" + GetName(2));
    CloseRequests();
    EXPECT_EQ(NextReply(),
              R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IBXRAttributeUsage"},"out":[]})");
    EXPECT_EQ(NextReply(), NameReply(2, "toy"));
    ASSERT_TRUE(WaitFor(ended));
    EXPECT_TRUE(server_->InputEnded());
    // The usage record was never released by the client, so the count is back only if the server
    // dropped handle 2 itself.
    EXPECT_EQ(CVXBXRModule::Instance().GetLockCount(), lockBefore);
    // The one reference left is toy_'s own.
    EXPECT_EQ(toy_->References(), 1u);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(AutomationServerTest, AReplyTheClientCannotTakeEndsTheInput)
{
    QSignalSpy ended(&*server_, &CAutomationServer::inputEnded);
    server_->Start();
    ASSERT_EQ(NextReply(), kToyReadyLine);
    CloseReplies();
    Send(GetName(1) + "\n" + R"({"id":2,"object":1,"member":"Name","invoke":"put","args":["late"]})" "\n");
    ASSERT_TRUE(WaitFor(ended));
    EXPECT_EQ(toy_->References(), 1u);
    EXPECT_EQ(toy_->name.View(), L"toy");
}

TEST_F(AutomationServerTest, StoppingReleasesEveryHandleAndServesNothingMore)
{
    // The spy listens from before Start, so the count of 0 at the end also shows that the ready
    // line is not counted as a served request.
    QSignalSpy served(&*server_, &CAutomationServer::requestServed);
    server_->Start();
    ASSERT_EQ(NextReply(), kToyReadyLine);
    server_->Stop();
    EXPECT_EQ(toy_->References(), 1u);
    Send(GetName(1) + "\n");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(served.count(), 0);
}

} // namespace
