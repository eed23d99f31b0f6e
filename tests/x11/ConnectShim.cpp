// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program, it turns the first connect() (the X connection, made while the
// window system opens) into what a test asks of BILLIARDS_TEST_CONNECT: "crash" dies there
// of a segmentation fault, "flood" first writes 1.5 MiB to standard error.
#include <dlfcn.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

extern "C" int connect(int fd, const sockaddr* address, socklen_t length) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    static const auto real = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
    static std::atomic<bool> done = false;
    const char* mode = std::getenv("BILLIARDS_TEST_CONNECT");
    if (mode && !done.exchange(true)) {
        if (std::strcmp(mode, "crash") == 0) raise(SIGSEGV);
        if (std::strcmp(mode, "flood") == 0) {
            char line[1024];
            std::memset(line, 'x', sizeof line);
            line[sizeof line - 1] = '\n';
            for (int i = 0; i < 1536; ++i)
                if (write(STDERR_FILENO, line, sizeof line) != sizeof line) break;
        }
    }
    return real(fd, address, length);
}
