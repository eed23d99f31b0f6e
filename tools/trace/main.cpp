// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// billiards-trace: the game headless on a virtual clock, driven by commands on standard input
// and answering in JSON lines. The instrument of the golden traces and the benchmarks.
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "TraceSession.h"

int main() {
    std::ios::sync_with_stdio(false);
    // Answers that cannot be written end the session at once, while the failed write's reason
    // is still in errno: whoever reads them would miss some.
    std::cout.exceptions(std::ios::badbit);
    int error = 0;
    try {
        trace::TTraceSession session(std::cout);
        session.Start();
        // Flushed here after every command, so that the flush the next read does on its own
        // (std::cin is tied to std::cout) never meets a failure it cannot report.
        std::cout.flush();
        for (bool more = true; more;) {
            more = session.ExecuteNext(std::cin);
            std::cout.flush();
        }
    } catch (const std::exception&) {
        // The library's own type for it does not always match std::ios_base::failure.
        error = errno;
        if (std::cout) throw;
    }
    if (!std::cout) {
        std::cerr.tie(nullptr);  // its flush of the answers would fail once more
        std::cerr << "billiards-trace: cannot write the answers to standard output"
                  << (error ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
        return 1;
    }
    return 0;
}
