// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// billiards-trace: the game headless on a virtual clock, driven by commands on standard input
// and answering in JSON lines. The instrument of the golden traces and the benchmarks.
#include <iostream>
#include <string>

#include "TraceSession.h"

int main() {
    std::ios::sync_with_stdio(false);
    trace::TTraceSession session(std::cout);
    session.Start();
    for (std::string line; std::getline(std::cin, line);)
        if (!session.Execute(line)) break;
    std::cout.flush();
    return 0;
}
