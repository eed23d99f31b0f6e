// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace picture::test {

// Records the largest single allocation made while the probe exists, to show that a
// decoder refuses a picture before it reserves memory for it.
class TAllocationProbe {
public:
    TAllocationProbe();
    ~TAllocationProbe();
    TAllocationProbe(const TAllocationProbe&) = delete;
    TAllocationProbe& operator=(const TAllocationProbe&) = delete;

    std::size_t Largest() const;
};

}  // namespace picture::test
