/*
 * Replaces the global operator new and delete with malloc and free, counting calls and requested
 * bytes in two relaxed atomics, so that no thread's increment is lost. The totals only grow: a
 * caller subtracts two readings.
 */
#include "ContadorMemoria.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> asignaciones{0};
std::atomic<std::size_t> bytes{0};
} // namespace

namespace bench {
std::size_t Asignaciones() { return asignaciones.load(std::memory_order_relaxed); }
std::size_t BytesAsignados() { return bytes.load(std::memory_order_relaxed); }
} // namespace bench

void* operator new(std::size_t n)
{
    asignaciones.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(n, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken here for exhausted memory, so a request of
    // zero bytes asks for one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
