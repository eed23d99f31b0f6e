// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every program of a build for 32-bit x86, which computes in SSE2's registers
// (cmake/FloatingPoint.cmake). The compiler may use SSE2 anywhere in code built so, static
// initialisers included, so on a processor without it the program would die of an illegal
// instruction somewhere before main. This file is built without SSE, includes nothing of C++,
// and runs from the program's pre-initialisation array, which the C library calls before any
// initialiser of the program or of its libraries: a processor without SSE2 gets one line that
// says so, and status 1.

#include <unistd.h>

namespace {

void Say(const char* text) {
    const char* end = text;
    while (*end != '\0') {
        ++end;
    }
    // Nothing better to do when standard error cannot be written.
    if (write(STDERR_FILENO, text, static_cast<size_t>(end - text)) < 0) {
        return;
    }
}

void RequireSse2(int argc, char** argv, char**) {
    // Called this early, before libgcc's own constructor has read the processor's features.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2")) {
        return;
    }
    const char* name = "billiards";
    if (argc > 0 && argv != nullptr && argv[0] != nullptr && argv[0][0] != '\0') {
        name = argv[0];
        for (const char* c = argv[0]; *c != '\0'; ++c) {
            if (*c == '/' && c[1] != '\0') {
                name = c + 1;
            }
        }
    }
    Say(name);
    Say(": this processor has no SSE2, which this build for 32-bit x86 needs\n");
    _exit(1);
}

// Kept, though nothing but the section refers to it.
using TPreinit = void (*)(int, char**, char**);
[[gnu::used, gnu::section(".preinit_array")]] TPreinit RequireSse2First = RequireSse2;

}  // namespace
