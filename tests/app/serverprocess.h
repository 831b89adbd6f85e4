#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// The built program started as an automation server, with the test as its
// client on pipes: no display, no platform named, its own XDG folders, and
// the test's working folder unless another is given.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments = {"/Automation"},
                           const std::vector<std::string>& extraEnvironment = {},
                           const std::string& workingFolder = {});
    // Ends the input and waits; a server still running then is killed.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Writes the line and a line feed to the server's stdin.
    void Send(const std::string& line);
    void CloseInput();
    // The next stdout line without its line feed; none once stdout has ended.
    std::optional<std::string> ReadLine();
    // The exit status once the process has ended; -1 when it did not end
    // normally or did not end at all within the hang guard.
    int Wait();
    // What the server wrote to stderr so far.
    std::string Err() const;
    // The server's XDG_CONFIG_HOME, which lives as long as this object.
    std::string ConfigFolder() const { return folder_ + "/config"; }
    // Every stdout line read so far.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::string folder_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    std::optional<int> exitCode_;
};
