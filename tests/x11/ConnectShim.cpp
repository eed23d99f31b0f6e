// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program, it turns the first connect() (the X connection, made while the
// window system opens) into what a test asks of BILLIARDS_TEST_CONNECT, words in any order:
// "crash" raises a segmentation fault there, "fault" writes where nothing is mapped (0x1234),
// "overflow" recurses until the stack runs out, "flood" first writes 1.5 MiB to standard error,
// "wait" writes a line to it and then waits 20 s for a signal. With "report", a crash reporter
// installed before the program starts prints the fault it is handed, as one of a desktop or a
// sanitizer would.
#include <dlfcn.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

bool Asked(const char* word) {
    const char* mode = std::getenv("BILLIARDS_TEST_CONNECT");
    const std::size_t length = std::strlen(word);
    for (const char* at = mode; at && (at = std::strstr(at, word)); at += length)
        if ((at == mode || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

void Report(int signal, siginfo_t* info, void*) {
    char line[] = "billiards-test: signal 00, code 000, address 0x0000000000000000\n";
    line[23] = static_cast<char>('0' + signal / 10 % 10);
    line[24] = static_cast<char>('0' + signal % 10);
    const int code = info->si_code < 0 ? 0 : info->si_code;
    line[32] = static_cast<char>('0' + code / 100 % 10);
    line[33] = static_cast<char>('0' + code / 10 % 10);
    line[34] = static_cast<char>('0' + code % 10);
    auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (int i = 62; i >= 47; --i, address >>= 4) line[i] = "0123456789abcdef"[address & 15];
    [[maybe_unused]] const ssize_t wrote = write(STDERR_FILENO, line, sizeof line - 1);
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

__attribute__((constructor)) void InstallReporter() {
    if (!Asked("report")) return;
    struct sigaction action = {};
    action.sa_sigaction = Report;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSEGV, &action, nullptr);
}

unsigned Deeper(unsigned depth) {
    volatile char room[1024];
    room[0] = static_cast<char>(depth);
    if (depth == 0) return 0;
    return Deeper(depth + 1) + static_cast<unsigned>(room[0]);
}

}  // namespace

extern "C" int connect(int fd, const sockaddr* address, socklen_t length) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    static const auto real = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
    static std::atomic<bool> done = false;
    if (std::getenv("BILLIARDS_TEST_CONNECT") && !done.exchange(true)) {
        if (Asked("flood")) {
            char line[1024];
            std::memset(line, 'x', sizeof line);
            line[sizeof line - 1] = '\n';
            for (int i = 0; i < 1536; ++i)
                if (write(STDERR_FILENO, line, sizeof line) != sizeof line) break;
        }
        if (Asked("wait")) {
            const char line[] = "billiards-test: waiting\n";
            [[maybe_unused]] const ssize_t wrote = write(STDERR_FILENO, line, sizeof line - 1);
            timespec left = {20, 0};
            while (nanosleep(&left, &left) != 0) continue;
        }
        if (Asked("crash")) raise(SIGSEGV);
        if (Asked("fault")) *reinterpret_cast<volatile int*>(0x1234) = 1;
        if (Asked("overflow")) Deeper(1);
    }
    return real(fd, address, length);
}
