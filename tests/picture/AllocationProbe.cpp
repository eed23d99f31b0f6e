// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AllocationProbe.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

bool Probing = false;
std::size_t LargestAllocation = 0;
std::size_t Limit = SIZE_MAX;

}  // namespace

// Replacing the global allocation functions lets the probe see every operator new of the
// program; the array and nothrow forms forward to these by default.
void* operator new(std::size_t size) {
    if (Probing && size > LargestAllocation) LargestAllocation = size;
    if (Probing && size > Limit) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace picture::test {

TAllocationProbe::TAllocationProbe(std::size_t limit) {
    LargestAllocation = 0;
    Limit = limit;
    Probing = true;
}

TAllocationProbe::~TAllocationProbe() {
    Probing = false;
}

std::size_t TAllocationProbe::Largest() const {
    return LargestAllocation;
}

}  // namespace picture::test
