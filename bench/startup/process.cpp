// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it in no header

namespace levora::bench {

namespace {

// Copies the benchmark's own environ entries, in order, as owned strings.
std::vector<std::string> ownEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

// The pointers stay valid only while `texts` lives and is not resized. The trailing null ends the
// array, as execve requires.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// A program killed by a signal is reported as 128 + signal, so SIGKILL (9) gives 137. Otherwise
// the result is its exit code.
int statusOf(int waitStatus) {
    return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

// Keeps reading after short reads. It returns false on end of file or an error before `size` bytes
// arrive, so the pipe's close reads as false.
bool readAll(int fd, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const auto got = read(fd, bytes + done, size - done);
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

// Each base entry that starts with an override's "NAME=" part is dropped, and the overrides are
// appended in their own order. For example, base {"A=1", "B=2"} with overrides {"A=9"} gives
// {"B=2", "A=9"}.
std::vector<std::string> environmentWith(const std::vector<std::string>& base,
                                         const std::vector<std::string>& overrides) {
    std::vector<std::string> entries;
    for (const auto& entry : base) {
        const auto overridden = [&entry](const std::string& replacement) {
            return entry.starts_with(replacement.substr(0, replacement.find('=') + 1));
        };
        if (std::ranges::none_of(overrides, overridden)) {
            entries.push_back(entry);
        }
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

Process::Process(const std::string& program, const std::vector<std::string>& overrides,
                 const std::vector<std::string>& arguments) {
    // Everything execve needs is built before fork, so the child does no more than write, execve
    // and _exit.
    auto environment = environmentWith(ownEnvironment(), overrides);
    auto environmentPointers = pointersTo(environment);
    std::vector<std::string> commandLine{program};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    auto argumentPointers = pointersTo(commandLine);

    // The child writes its start time, and an errno if the exec fails, into a
    // pipe that a successful exec closes.
    std::array<int, 2> report{-1, -1};
    // With O_CLOEXEC a successful exec closes the child's write end, and the parent then reads end
    // of file right after the start time.
    if (pipe2(report.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        close(report[0]);
        // The start time is sent as a raw tick count of Clock, which the parent turns back into a
        // time_point.
        const auto now = Clock::now().time_since_epoch().count();
        [[maybe_unused]] const auto reported = write(report[1], &now, sizeof now);
        execve(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
        const int error = errno;
        [[maybe_unused]] const auto failed = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    Clock::rep started = 0;
    // The first read takes the start time. The second read succeeds only when the exec failed and
    // its errno was written; end of file there means the exec succeeded.
    const bool gotStart = readAll(report[0], &started, sizeof started);
    int execError = 0;
    const bool execFailed = readAll(report[0], &execError, sizeof execError);
    close(report[0]);
    if (!gotStart || execFailed) {
        // Reaps the failed child, which has reached _exit(127), before throwing. EIO is reported
        // when not even the start time arrived.
        waitForExit(std::chrono::seconds(5));
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(execFailed ? execError : EIO));
    }
    startedAt_ = Clock::time_point(Clock::duration(started));
}

Process::~Process() {
    // A child still running is killed and reaped, so none is left behind as a zombie.
    if (!hasEnded()) {
        kill();
    }
}

// The status is cached once the child is reaped, because waitpid reports a pid only once. Later
// calls answer from status_.
bool Process::hasEnded() {
    if (status_) {
        return true;
    }
    int waitStatus = 0;
    if (waitpid(pid_, &waitStatus, WNOHANG) == pid_) {
        status_ = statusOf(waitStatus);
    }
    return status_.has_value();
}

// Polls every 5 ms. At the deadline it kills and reaps the child and returns nothing, although
// status_ then holds the kill's status.
std::optional<int> Process::waitForExit(Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!hasEnded()) {
        if (Clock::now() >= deadline) {
            kill();
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

// The blocking waitpid after SIGKILL reaps the child and records 128 + 9.
void Process::kill() {
    ::kill(pid_, SIGKILL);
    int waitStatus = 0;
    if (waitpid(pid_, &waitStatus, 0) == pid_) {
        status_ = statusOf(waitStatus);
    }
}

} // namespace levora::bench
