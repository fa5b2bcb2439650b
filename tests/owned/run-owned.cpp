// run-owned: runs a test command so that every process it starts ends with it, however the test ends: by
// itself, told to (SIGTERM, SIGINT, SIGHUP, SIGQUIT), or killed with SIGKILL, which no EXIT trap and no destructor
// survives. CTest starts every test under it.
//
// Usage: run-owned COMMAND [ARGUMENT...]
//
// run-owned forks a keeper and only waits for it. The keeper makes itself a child subreaper
// (PR_SET_CHILD_SUBREAPER) and forks the test command. A process the test starts stays below the keeper even
// when it goes into the background by itself (dbus-launch's bus, speech-dispatcher, `(setsid command &)`): when
// its parent ends it is handed to the keeper, not to init. So at any time the keeper's descendants, found by
// following each process's parent in /proc, are everything of the test that still runs, whatever its session or
// process group.
//
// The keeper ends them all:
//   - when the test command ends: what it left behind is named on standard error, sent SIGTERM and, if still
//     there two seconds later, SIGKILL;
//   - when run-owned is told to end: every process of the test is sent SIGTERM at once, as a terminal's Ctrl+C
//     reaches a whole process group (a test script's EXIT trap still runs and removes its files), and what is
//     still there five seconds later SIGKILL;
//   - when run-owned is killed, even with SIGKILL: the keeper's parent-death signal (PR_SET_PDEATHSIG, SIGHUP)
//     tells it, and it does as when run-owned is told to end.
// run-owned is single-threaded, so its one thread ending is its ending, as the parent-death signal needs. Only
// the keeper itself killed with SIGKILL leaves nobody to do it. CTest, at a test's timeout, kills the whole tree
// of processes below the one it started (a daemon of the test outside that tree outlived it), and below
// run-owned every process of the test is in that tree.
//
// run-owned exits as the test command did: with its exit status, or by the same signal.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int askedToEnd[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

void nothing(int) {}

// Every process on the machine and its parent, from /proc.
std::map<pid_t, pid_t> parents()
{
    std::map<pid_t, pid_t> result;
    DIR *proc = opendir("/proc");
    if (!proc)
        return result;
    while (const dirent *entry = readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end)
            continue;
        const std::string path = std::string("/proc/") + entry->d_name + "/stat";
        FILE *f = std::fopen(path.c_str(), "re");
        if (!f)
            continue; // ended meanwhile
        char line[1024];
        const bool read = std::fgets(line, sizeof line, f) != nullptr;
        std::fclose(f);
        // "pid (command) state ppid ...": the command may hold blanks and parentheses, so read after the last ')'.
        const char *close = read ? std::strrchr(line, ')') : nullptr;
        char state = 0;
        long ppid = 0;
        if (close && std::sscanf(close + 1, " %c %ld", &state, &ppid) == 2)
            result[pid_t(pid)] = pid_t(ppid);
    }
    closedir(proc);
    return result;
}

// The processes below this one.
std::vector<pid_t> descendants()
{
    const std::map<pid_t, pid_t> parent = parents();
    const pid_t self = getpid();
    std::vector<pid_t> result;
    for (const auto &[pid, ppid] : parent) {
        // A chain of parents is at most as long as the table; a loop in it (a pid reused while reading) ends.
        pid_t up = ppid;
        for (size_t steps = 0; up > 1 && up != self && steps < parent.size(); ++steps) {
            const auto next = parent.find(up);
            up = next == parent.end() ? 0 : next->second;
        }
        if (up == self)
            result.push_back(pid);
    }
    return result;
}

std::string commandLine(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/cmdline";
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "re")) {
        char buffer[200];
        const size_t n = std::fread(buffer, 1, sizeof buffer, f);
        std::fclose(f);
        text.assign(buffer, n);
        while (!text.empty() && text.back() == '\0')
            text.pop_back();
        for (char &c : text)
            if (c == '\0')
                c = ' ';
    }
    return text.empty() ? "(ended)" : text;
}

// A process that has ended and waits to be reaped; false for one that is gone.
bool zombie(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE *f = std::fopen(path.c_str(), "re");
    if (!f)
        return false;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    const char *close = read ? std::strrchr(line, ')') : nullptr;
    return close && close[1] == ' ' && close[2] == 'Z';
}

void signalAll(int signal)
{
    for (pid_t pid : descendants()) {
        kill(pid, signal);
        if (signal == SIGTERM)
            kill(pid, SIGCONT); // a stopped process acts on SIGTERM only once it runs again
    }
}

long long nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

struct Keeper {
    pid_t test = 0;
    bool testEnded = false;
    int testStatus = 0;
    sigset_t signals{};

    // Reaps every child that has ended, noting the test command's status; false once no child is left.
    bool reap()
    {
        for (;;) {
            int status = 0;
            const pid_t pid = waitpid(-1, &status, WNOHANG);
            if (pid == 0)
                return true;
            if (pid < 0)
                return errno != ECHILD;
            if (pid == test) {
                testEnded = true;
                testStatus = status;
            }
        }
    }

    // Waits up to the time given for a child to end, or for a signal asking this one to end; true for the latter.
    bool wait(long long ms)
    {
        const timespec timeout{time_t(ms / 1000), long(ms % 1000) * 1000000L};
        siginfo_t info{};
        const int signal = sigtimedwait(&signals, &info, &timeout);
        return signal > 0 && signal != SIGCHLD;
    }

    // Names on standard error the processes still running below the keeper.
    static void name(const char *what, const std::vector<pid_t> &processes)
    {
        std::fprintf(stderr, "run-owned: %s:\n", what);
        for (pid_t pid : processes)
            std::fprintf(stderr, "run-owned:   %d %s\n", int(pid), commandLine(pid).c_str());
    }

    // Ends every process below the keeper: SIGTERM, then, if any is left after the time given, SIGKILL, until
    // none is left.
    void endAll(long long graceMs)
    {
        signalAll(SIGTERM);
        for (const long long until = nowMs() + graceMs; reap() && nowMs() < until;)
            wait(100);
        // A process forked just before its parent was killed is handed to the keeper and killed on the next round.
        for (const long long until = nowMs() + 30000; reap();) {
            signalAll(SIGKILL);
            if (nowMs() > until) {
                name("processes of the test that would not end", descendants());
                break;
            }
            wait(100);
        }
    }

    [[noreturn]] void run(char **command, pid_t parent, const sigset_t &original)
    {
        // As soon as run-owned ends, however, this one hears of it; it may have ended before this was set.
        prctl(PR_SET_PDEATHSIG, SIGHUP);
        bool told = getppid() != parent;
        if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
            std::perror("run-owned: PR_SET_CHILD_SUBREAPER");
            _exit(125);
        }
        // The output may be gone along with run-owned: a message then fails instead of killing the keeper.
        struct sigaction pipe {};
        struct sigaction originalPipe {};
        pipe.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &pipe, &originalPipe);

        test = fork();
        if (test < 0) {
            std::perror("run-owned: fork");
            _exit(125);
        }
        if (test == 0) {
            sigaction(SIGPIPE, &originalPipe, nullptr);
            sigprocmask(SIG_SETMASK, &original, nullptr);
            execvp(command[0], command);
            std::fprintf(stderr, "run-owned: %s: %s\n", command[0], std::strerror(errno));
            _exit(127);
        }

        while (!told && reap() && !testEnded)
            told = wait(60000);
        if (told) {
            endAll(5000);
        } else {
            // What ended already (an orphan not reaped yet) is no leftover.
            std::vector<pid_t> left;
            for (pid_t pid : descendants())
                if (!zombie(pid))
                    left.push_back(pid);
            if (!left.empty())
                name("the test left these processes running; they are ended now", left);
            endAll(2000);
        }

        if (!testEnded)
            _exit(125); // cannot happen: the test command is a child, and no child is left
        if (WIFEXITED(testStatus))
            _exit(WEXITSTATUS(testStatus));
        passOnSignal(WTERMSIG(testStatus));
    }

    // Ends this process by the signal that ended the test command, without a core file of its own.
    [[noreturn]] static void passOnSignal(int signal)
    {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(signal, SIG_DFL);
        sigset_t just;
        sigemptyset(&just);
        sigaddset(&just, signal);
        sigprocmask(SIG_UNBLOCK, &just, nullptr);
        raise(signal);
        _exit(128 + signal);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: run-owned COMMAND [ARGUMENT...]\n");
        return 2;
    }
    Keeper keeper;
    sigemptyset(&keeper.signals);
    sigaddset(&keeper.signals, SIGCHLD);
    for (int signal : askedToEnd)
        sigaddset(&keeper.signals, signal);
    sigset_t original;
    sigprocmask(SIG_BLOCK, &keeper.signals, &original);
    // A handler, not the default: children are then reaped here even where SIGCHLD came in ignored. The exec'd
    // test command gets the default back, as exec does for any handler.
    struct sigaction child {};
    child.sa_handler = nothing;
    sigaction(SIGCHLD, &child, nullptr);

    const pid_t self = getpid();
    const pid_t keeperPid = fork();
    if (keeperPid < 0) {
        std::perror("run-owned: fork");
        return 125;
    }
    if (keeperPid == 0)
        keeper.run(argv + 1, self, original);

    for (;;) {
        siginfo_t info{};
        const int signal = sigwaitinfo(&keeper.signals, &info);
        if (signal == SIGCHLD) {
            int status = 0;
            if (waitpid(keeperPid, &status, WNOHANG) == keeperPid) {
                if (WIFEXITED(status))
                    return WEXITSTATUS(status);
                Keeper::passOnSignal(WTERMSIG(status));
            }
        } else if (signal > 0) {
            kill(keeperPid, SIGTERM);
        }
    }
}
