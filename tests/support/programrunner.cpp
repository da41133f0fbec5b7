#include "support/programrunner.h"

#include "support/patience.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The programs this test process started that have not ended (with their
// logs), and the one named as acted on (a test may type on a thread of its
// own).
struct Started {
    pid_t pid;
    std::string log;
};
std::mutex programs;
std::vector<Started> running;
pid_t named = -1;

// Whether the process has ended (left for its runner to wait for).
bool HasEnded(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// The whole file; false where it cannot be opened.
bool ReadWhole(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

std::string FirstLine(const std::string& path)
{
    std::string text;
    ReadWhole(path, text);
    return text.substr(0, text.find('\n'));
}

// What the process runs and, for each of its threads, its name, its state
// and where in the kernel it waits: what still tells where gdb tells nothing.
std::string ProcessState(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    char exe[4096] = {};
    const ssize_t length = ::readlink((proc + "/exe").c_str(), exe, sizeof exe - 1);
    std::string text = "process " + std::to_string(pid) + " runs " +
                       (length > 0 ? std::string(exe, static_cast<std::size_t>(length)) : "(unknown: gone?)") + "\n";
    DIR* tasks = ::opendir((proc + "/task").c_str());
    if (!tasks) return text;
    while (const dirent* task = ::readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        const std::string dir = proc + "/task/" + task->d_name;
        std::string status, state;
        ReadWhole(dir + "/status", status);
        const std::size_t at = status.find("State:");
        if (at != std::string::npos) state = status.substr(at + 6, status.find('\n', at) - at - 6);
        state.erase(0, state.find_first_not_of(" \t"));
        text += "  thread " + std::string(task->d_name) + " (" + FirstLine(dir + "/comm") + "): " + state +
                ", waits in " + FirstLine(dir + "/wchan") + "\n";
    }
    ::closedir(tasks);
    return text;
}

// A backtrace of every thread of the process, taken with gdb in a process
// group of its own, ended at the bound with anything it started. The
// program is set going again whatever became of gdb.
std::string Backtraces(pid_t pid, std::chrono::milliseconds bound)
{
    char path[] = "/tmp/tolvenmark-backtrace-XXXXXX";
    const int out = ::mkstemp(path);
    if (out < 0) return std::string("no backtrace: no file for gdb's output (") + std::strerror(errno) + ")\n";
    const std::string pidText = std::to_string(pid);
    std::vector<std::string> words = {"gdb",
                                      "-nx",
                                      "-batch",
                                      "-p",
                                      pidText,
                                      "-iex",
                                      "set debuginfod enabled off",
                                      "-ex",
                                      "set pagination off",
                                      "-ex",
                                      "thread apply all bt"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, out, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t gdb = -1;
    const int spawned = ::posix_spawnp(&gdb, "gdb", &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out);
    std::string text;
    if (spawned != 0) {
        text = std::string("no backtrace: gdb could not be started (") + std::strerror(spawned) + ")\n";
    } else {
        const auto end = std::chrono::steady_clock::now() + bound;
        int status = 0;
        pid_t ended = 0;
        while ((ended = ::waitpid(gdb, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (ended == 0) {
            ::kill(-gdb, SIGKILL);
            ::waitpid(gdb, &status, 0);
            text = "gdb did not finish within " + std::to_string(bound.count()) + " ms and was ended\n";
        }
        // Stopped to be looked at and left so where gdb ended with it held.
        ::kill(pid, SIGCONT);
    }
    std::string output;
    ReadWhole(path, output);
    ::unlink(path);
    text = output + text;
    // Attaching needs the right to trace the program.
    std::string scope;
    if (text.find("ptrace:") != std::string::npos && ReadWhole("/proc/sys/kernel/yama/ptrace_scope", scope))
        text += "(kernel.yama.ptrace_scope is " + scope.substr(0, scope.find('\n')) +
                ": gdb may attach only to its own children unless it is 0 or gdb runs as root)\n";
    return text;
}

// The log, the process and the backtraces of one program.
std::string EvidenceOf(pid_t pid, const std::string& logPath, std::chrono::milliseconds bound)
{
    // One program is looked at at a time: a second gdb cannot attach while
    // the first holds it (the server's thread and the test's may both ask).
    static std::mutex looking;
    const std::lock_guard<std::mutex> lock(looking);
    std::string text = "--- evidence of the program (pid " + std::to_string(pid) + ") ---\n";
    std::string log;
    if (!ReadWhole(logPath, log))
        text += "its log " + logPath + " does not exist: the program never opened it\n";
    else if (log.empty())
        text += "its log " + logPath + " is empty: the program wrote not one line\n";
    else
        text += "its log " + logPath + ":\n" + log + (log.back() == '\n' ? "" : "\n");
    // Left for the runner to wait for: its end is read, not taken.
    siginfo_t ended{};
    if (pid > 0 && ::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        ended.si_pid == pid)
        return text + "the process has ended: " + (ended.si_code == CLD_EXITED ? "exit code " : "signal ") +
               std::to_string(ended.si_status) + "\n--- end of the evidence ---\n";
    if (pid <= 0)
        return text + "the process has ended\n--- end of the evidence ---\n";
    text += ProcessState(pid);
    text += "backtraces (gdb -p " + std::to_string(pid) + " -batch -ex 'thread apply all bt'):\n";
    text += Backtraces(pid, bound);
    return text + "--- end of the evidence ---\n";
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
        running.erase(
            std::remove_if(running.begin(), running.end(), [this](const Started& s) { return s.pid == pid_; }),
            running.end());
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
    for (const Started& started : running)
        if (!HasEnded(started.pid)) live.push_back(started.pid);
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
    // Everything the new process needs is made here, before it exists. The
    // test process runs threads of its own (the scripted server's), and the
    // child of a threaded process may take no lock between its fork and its
    // exec: the sanitizers' allocator leaves its locks as another thread
    // held them, and a child that allocates there (a setenv, a string) can
    // wait forever before the program has written a line. posix_spawn does
    // only the exec's own work in the child, and tells when the exec fails.
    std::vector<std::pair<std::string, std::string>> settings = {
        {"HOME", home_}, {"XDG_CONFIG_HOME", home_ + "/.config"}, {"NO_AT_BRIDGE", "1"}};
    settings.insert(settings.end(), env_.begin(), env_.end());
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry)
        environment.emplace_back(*entry);
    for (const auto& [name, value] : settings) {
        // The last value of a name set twice.
        const std::string prefix = name + "=";
        environment.erase(std::remove_if(environment.begin(), environment.end(),
                                         [&prefix](const std::string& e) { return e.rfind(prefix, 0) == 0; }),
                          environment.end());
        environment.push_back(prefix + value);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{exe_};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Its standard error and output both to the log.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 2, 1);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, exe_.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::ofstream(logPath_, std::ios::app)
            << "the test could not start " << exe_ << ": " << std::strerror(failed) << "\n";
        pid_ = -1;
        return false;
    }
    pid_ = pid;
    const std::lock_guard<std::mutex> lock(programs);
    running.push_back({pid_, logPath_});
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

std::string ProgramRunner::Evidence(std::chrono::milliseconds bound) const
{
    return EvidenceOf(pid_, logPath_, bound);
}

std::string ProgramRunner::EvidenceOfRunning()
{
    std::vector<Started> live;
    {
        const std::lock_guard<std::mutex> lock(programs);
        for (const Started& started : running)
            if (!HasEnded(started.pid)) live.push_back(started);
    }
    if (live.empty()) return "no program started by the test runs\n";
    std::string text;
    for (const Started& started : live) text += EvidenceOf(started.pid, started.log, std::chrono::seconds(60));
    return text;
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
