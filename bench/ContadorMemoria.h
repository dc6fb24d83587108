#pragma once
// Counts the allocations of the whole program, so that a benchmark can show that
// the code it times allocates nothing (or only what it should).

#include <cstddef>

namespace bench {

std::size_t Asignaciones();      // calls of operator new so far
std::size_t BytesAsignados();    // bytes requested from operator new so far

} // namespace bench
