#include "support/programrunner.h"

#include "support/patience.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The programs this test process started that have not ended, and the one
// named as acted on (a test may type on a thread of its own).
std::mutex programs;
std::vector<pid_t> running;
pid_t named = -1;

// Whether the process has ended (left for its runner to wait for).
bool HasEnded(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

}  // namespace

ProgramRunner::ProgramRunner(std::string exe, std::string home) : exe_(std::move(exe)), home_(std::move(home)) {
    if (home_.empty()) {
        char tmpl[] = "/tmp/tolvenmark-e2e-XXXXXX";
        if (const char* dir = mkdtemp(tmpl)) home_ = dir;
    }
    logPath_ = home_ + "/stderr.log";
}

ProgramRunner::~ProgramRunner() {
    if (pid_ > 0 && Running()) {
        Signal(SIGKILL);
        Wait(std::chrono::seconds(5));
    }
    Ended();
}

void ProgramRunner::Ended()
{
    const std::lock_guard<std::mutex> lock(programs);
    if (pid_ > 0) {
        running.erase(std::remove(running.begin(), running.end(), pid_), running.end());
        if (named == pid_)
            named = -1;
    }
}

void ProgramRunner::ActOn()
{
    const std::lock_guard<std::mutex> lock(programs);
    if (pid_ > 0)
        named = pid_;
}

pid_t ProgramRunner::ActedOn(std::string* why)
{
    std::string reason;
    pid_t program = -1;
    const std::lock_guard<std::mutex> lock(programs);
    std::vector<pid_t> live;
    std::copy_if(running.begin(), running.end(), std::back_inserter(live), [](pid_t pid) { return !HasEnded(pid); });
    if (named > 0)
        program = named;
    else if (live.size() == 1)
        program = live.front();
    else if (live.empty())
        reason = "no program started by the test runs";
    else
        reason = std::to_string(live.size()) +
                 " programs started by the test run, none named as the one acted on (ProgramRunner::ActOn)";
    if (why)
        *why = reason;
    return program;
}

void ProgramRunner::SetEnv(const std::string& name, const std::string& value) {
    env_.emplace_back(name, value);
}

bool ProgramRunner::Start(const std::vector<std::string>& args) {
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ > 0) {
        const std::lock_guard<std::mutex> lock(programs);
        running.push_back(pid_);
    }
    if (pid_ == 0) {
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        for (auto& [k, v] : env_) setenv(k.c_str(), v.c_str(), 1);
        int fd = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            dup2(fd, 2);
            dup2(fd, 1);
            close(fd);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe_.c_str()));
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe_.c_str(), argv.data());
        _exit(127);
    }
    return true;
}

bool ProgramRunner::Running() {
    if (pid_ <= 0) return false;
    int st = 0;
    pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        status_ = st;
        Ended();
        pid_ = -1;
        return false;
    }
    return r == 0;
}

int ProgramRunner::Wait(std::chrono::milliseconds timeout) {
    auto end = PatientDeadline(timeout);
    while (pid_ > 0 && Running()) {
        if (std::chrono::steady_clock::now() > end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status_)) return WEXITSTATUS(status_);
    return -1;
}

void ProgramRunner::Signal(int sig) {
    if (pid_ > 0) kill(pid_, sig);
}

std::string ProgramRunner::Log() const {
    std::ifstream in(logPath_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool ProgramRunner::WaitForLog(const std::string& text, std::chrono::milliseconds timeout, int times) const {
    auto end = PatientDeadline(timeout);
    while (std::chrono::steady_clock::now() < end) {
        const std::string log = Log();
        int found = 0;
        for (size_t at = log.find(text); at != std::string::npos && found < times; at = log.find(text, at + 1))
            ++found;
        if (found >= times) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool ProgramRunner::WriteSettingsFile(const std::string& text) const
{
    const std::string dir = ConfigDir() + "/tolvenmark";
    ::mkdir(ConfigDir().c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    std::ofstream out(dir + "/tolvenmark.conf");
    out << text;
    return static_cast<bool>(out);
}
