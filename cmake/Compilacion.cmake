# How MathVYR's own targets are compiled, as a target that they link privately: the
# language standard, warnings and sanitizers apply to them alone, never to a project
# that adds MathVYR with add_subdirectory.
add_library(mathvyr_compilacion INTERFACE)
target_compile_features(mathvyr_compilacion INTERFACE cxx_std_20)
target_compile_options(mathvyr_compilacion INTERFACE -Wall -Wextra -Wshadow $<$<BOOL:${MATHVYR_WERROR}>:-Werror>)
# No product and sum fused into one rounding where the source has two: the engine's values
# and the error bounds of its double-precision functions count every rounding, also in a
# build for processors with fused multiply-add (which uses it only where it says so).
target_compile_options(mathvyr_compilacion INTERFACE -ffp-contract=off)
# Qt's lower-case keywords are off in our code, as in projects that also use Boost or TBB.
target_compile_definitions(mathvyr_compilacion INTERFACE QT_NO_KEYWORDS)
# The library's own sources also go without Qt's implicit conversions between 8-bit
# strings and QString: they compile under the strictest settings of a project that adds
# MathVYR with add_subdirectory.
set(MATHVYR_DEFINICIONES_ESTRICTAS QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
if(MATHVYR_SANITIZE)
  target_compile_options(mathvyr_compilacion INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(mathvyr_compilacion INTERFACE -fsanitize=address,undefined)
endif()
if(MATHVYR_TSAN)
  target_compile_options(mathvyr_compilacion INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(mathvyr_compilacion INTERFACE -fsanitize=thread)
endif()
