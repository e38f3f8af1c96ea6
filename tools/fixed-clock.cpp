// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with the wall clock standing at SOURCE_DATE_EPOCH, so that a build that stamps
// its output with the time gives the same bytes every time. The help compiler asks the kernel
// for the time itself, past the C library, so neither the variable nor a preloaded library
// reaches it: the answers of those system calls are rewritten under ptrace, and its memory is
// laid out without randomisation. Without the variable the program simply runs.
#include <sys/personality.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

namespace {

struct Call {
    std::uint64_t number = 0;
    std::uint64_t args[6] = {};
};

bool Poke(pid_t pid, std::uint64_t address, long value) {
    return ptrace(PTRACE_POKEDATA, pid, reinterpret_cast<void*>(address), reinterpret_cast<void*>(value)) == 0;
}

// The answer of a finished call that reads the wall clock, set to the fixed time.
void FixAnswer(pid_t pid, const Call& call, long epoch) {
    switch (call.number) {
#ifdef SYS_time
        case SYS_time: {
            if (call.args[0]) Poke(pid, call.args[0], epoch);
#if defined(__x86_64__)
            user_regs_struct regs{};
            if (ptrace(PTRACE_GETREGS, pid, nullptr, &regs) == 0) {
                regs.rax = static_cast<unsigned long long>(epoch);
                ptrace(PTRACE_SETREGS, pid, nullptr, &regs);
            }
#endif
            break;
        }
#endif
        case SYS_gettimeofday:
            if (call.args[0]) {
                Poke(pid, call.args[0] + offsetof(timeval, tv_sec), epoch);
                Poke(pid, call.args[0] + offsetof(timeval, tv_usec), 0);
            }
            break;
        case SYS_clock_gettime:
            if ((call.args[0] == CLOCK_REALTIME || call.args[0] == CLOCK_REALTIME_COARSE) && call.args[1]) {
                Poke(pid, call.args[1] + offsetof(timespec, tv_sec), epoch);
                Poke(pid, call.args[1] + offsetof(timespec, tv_nsec), 0);
            }
            break;
        default: break;
    }
}

int Trace(pid_t child, long epoch) {
    int status = 0;
    if (waitpid(child, &status, __WALL) < 0 || !WIFSTOPPED(status)) return 127;
    ptrace(PTRACE_SETOPTIONS, child, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
               PTRACE_O_TRACEEXEC);
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);

    std::map<pid_t, Call> pending;
    int exitCode = 127;
    for (;;) {
        const pid_t pid = waitpid(-1, &status, __WALL);
        if (pid < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            pending.erase(pid);
            if (pid == child) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            continue;
        }
        if (!WIFSTOPPED(status)) continue;
        int signal = 0;
        const int stop = WSTOPSIG(status);
        if (stop == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) > 0) {
                if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                    Call call;
                    call.number = info.entry.nr;
                    std::memcpy(call.args, info.entry.args, sizeof call.args);
                    pending[pid] = call;
                } else if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
                    const auto it = pending.find(pid);
                    if (it != pending.end() && !info.exit.is_error) FixAnswer(pid, it->second, epoch);
                    pending.erase(pid);
                }
            }
        } else if (stop == SIGTRAP && (status >> 16) != 0) {
            // A clone, fork or exec event: the new thread or process is traced with the same options.
        } else if (stop != SIGSTOP || pending.count(pid)) {
            signal = stop;
        }
        ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT]...\n", argv[0]);
        return 2;
    }
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    char* end = nullptr;
    const long epoch = value ? std::strtol(value, &end, 10) : 0;
    if (!value || !*value || *end) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        return 127;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 127;
    }
    if (child == 0) {
        // The compiler also writes bytes that follow where its memory lies: the same place each time.
        personality(ADDR_NO_RANDOMIZE);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    return Trace(child, epoch);
}
