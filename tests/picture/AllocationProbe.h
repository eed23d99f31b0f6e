// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

namespace picture::test {

// Records the largest single allocation made while the probe exists, to show that a
// decoder refuses a picture before it reserves memory for it; with a limit, any larger
// allocation fails as it would when memory runs out.
class TAllocationProbe {
public:
    explicit TAllocationProbe(std::size_t limit = SIZE_MAX);
    ~TAllocationProbe();
    TAllocationProbe(const TAllocationProbe&) = delete;
    TAllocationProbe& operator=(const TAllocationProbe&) = delete;

    std::size_t Largest() const;
};

}  // namespace picture::test
