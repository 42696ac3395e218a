#pragma once
// Replaces the global operator new and delete of a benchmark executable so that it can report
// heap allocations: every operator new adds one to bench::allocations. Include it in exactly one
// file of the executable (the replacement functions are defined here).

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};

// Out of line, so that the compiler does not pair the free with operator new.
[[gnu::noinline]] inline void Release(void* p) noexcept {
    std::free(p);
}

}  // namespace bench

void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    bench::Release(p);
}
void operator delete[](void* p) noexcept {
    bench::Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    bench::Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    bench::Release(p);
}
