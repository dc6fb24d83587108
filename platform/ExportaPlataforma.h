#pragma once
// The platform layer's own interface that the design-time package, the demonstration
// program and the tests share with the library: the dialog and cursor hooks, the
// raster, number formatting. It is exported from the shared library so that there is
// one hook per process, but its headers are not installed: it is not part of the
// public API and may change between versions.

#include <MathVYR/mathvyr_export.h>

#define MATHVYR_PLATFORM_EXPORT MATHVYR_EXPORT
