#pragma once
// Counts the program's heap allocations while `counting` is set, for the tests that show a steady
// frame allocates nothing. It replaces the global operator new and delete, so include it in one
// source file of a test program only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace test::alloc {
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};
}  // namespace test::alloc

void* operator new(std::size_t n) {
    if (test::alloc::counting.load(std::memory_order_relaxed))
        test::alloc::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The standard library asks for temporary buffers (stable_sort) through the nothrow form: it must
// come from the same heap as the delete below.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (test::alloc::counting.load(std::memory_order_relaxed))
        test::alloc::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
