#include "app/automation/automationserver.h"

#include "globalinclude/automationsession.h"

#include <QApplication>
#include <QTimer>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// How soon a request that waits for a modal dialog to close looks again.
constexpr int kModalRetryMs = 50;
constexpr std::size_t kReadChunk = 64 * 1024;

// Writes every byte, waiting while a non-blocking descriptor is full; false
// when the descriptor refuses (the client has gone).
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wait{fd, POLLOUT, 0};
            if (::poll(&wait, 1, -1) < 0 && errno != EINTR) return false;
        } else if (written < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

CAutomationServer::CAutomationServer(AutomationSession& session, ProtocolDescriptors descriptors, QObject* parent,
                                     std::size_t maxLineBytes)
    : QObject(parent),
      session_(session),
      descriptors_(descriptors),
      notifier_(descriptors.input, QSocketNotifier::Read),
      splitter_(maxLineBytes)
{
    notifier_.setEnabled(false);
    connect(&notifier_, &QSocketNotifier::activated, this, &CAutomationServer::OnReadable);
}

CAutomationServer::~CAutomationServer()
{
    Stop();
    ::close(descriptors_.input);
    if (descriptors_.output != descriptors_.input) ::close(descriptors_.output);
}

void CAutomationServer::Start()
{
    if (started_) return;
    started_ = true;
    if (!WriteLine(session_.ReadyLine())) {
        EndInput();
        return;
    }
    // Reads never wait: the event loop must go on while the client is quiet.
    // Should the flag not take, each read still follows a readable notice.
    inputFlags_ = ::fcntl(descriptors_.input, F_GETFL);
    if (inputFlags_ >= 0) (void)::fcntl(descriptors_.input, F_SETFL, inputFlags_ | O_NONBLOCK);
    notifier_.setEnabled(true);
}

void CAutomationServer::Stop()
{
    CloseInput();
    queue_.clear();
    if (!inputEnded_) {
        inputEnded_ = true;
        session_.End();
    }
}

void CAutomationServer::OnReadable()
{
    std::array<char, kReadChunk> buffer{};
    for (;;) {
        const ssize_t got = ::read(descriptors_.input, buffer.data(), buffer.size());
        if (got > 0) {
            for (ProtocolLine& line : splitter_.Feed({buffer.data(), static_cast<std::size_t>(got)})) {
                queue_.push_back(std::move(line));
            }
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            ProtocolLine rest = splitter_.TakeRest();
            if (!rest.text.empty() || rest.overLimit) queue_.push_back(std::move(rest));
            CloseInput();
        }
        break;
    }
    ScheduleServe();
}

void CAutomationServer::ScheduleServe(int delayMs)
{
    if (scheduled_ || inputEnded_) return;
    scheduled_ = true;
    QTimer::singleShot(delayMs, this, &CAutomationServer::ServeNext);
}

void CAutomationServer::ServeNext()
{
    scheduled_ = false;
    // A nested event loop of the request being served (or of a user's modal
    // dialog) must not start the next one; it is served when that is done.
    if (serving_ || inputEnded_) return;
    if (QApplication::activeModalWidget() != nullptr) {
        ScheduleServe(kModalRetryMs);
        return;
    }
    if (queue_.empty()) {
        if (inputClosed_) EndInput();
        return;
    }
    ProtocolLine line = std::move(queue_.front());
    queue_.pop_front();
    serving_ = true;
    const std::string reply = line.overLimit ? session_.RefuseLongLine(splitter_.MaxLineBytes())
                                             : session_.ServeLine(line.text);
    serving_ = false;
    if (!WriteLine(reply)) {
        EndInput();
        return;
    }
    emit requestServed();
    if (!queue_.empty() || inputClosed_) ScheduleServe();
}

bool CAutomationServer::WriteLine(std::string_view line)
{
    std::string bytes(line);
    bytes += '\n';
    return WriteAll(descriptors_.output, bytes);
}

void CAutomationServer::CloseInput()
{
    notifier_.setEnabled(false);
    // Back as it was for whoever shares the descriptor; nothing to do should that fail.
    if (inputFlags_ >= 0 && !inputClosed_) (void)::fcntl(descriptors_.input, F_SETFL, inputFlags_);
    inputClosed_ = true;
}

void CAutomationServer::EndInput()
{
    if (inputEnded_) return;
    CloseInput();
    queue_.clear();
    inputEnded_ = true;
    session_.End();
    emit inputEnded();
}
