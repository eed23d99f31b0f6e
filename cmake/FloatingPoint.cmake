# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every double rounded to a double, operation by operation, as on any machine with IEEE
# arithmetic. 32-bit x86 computes in the x87's 80-bit registers instead (FLT_EVAL_METHOD 2),
# rounding twice and later, and GCC's C++ has no switch that makes that standard; there the
# game computes in SSE2's registers, which every x86 since 2003 has, as x86-64 always does.
# Neither precision control (an exponent still wider than a double's, double rounding below
# the normal range, a state every thread must set) nor stores (double rounding at each) gives
# the same bits.
include(CheckCXXSourceCompiles)
set(billiards_eval_check [[
#include <cfloat>
#if FLT_EVAL_METHOD != 0
#error arithmetic wider than its type
#endif
int main() { return 0; }
]])
check_cxx_source_compiles("${billiards_eval_check}" BILLIARDS_DOUBLE_ARITHMETIC)
if(NOT BILLIARDS_DOUBLE_ARITHMETIC)
  set(CMAKE_REQUIRED_FLAGS "-msse2 -mfpmath=sse")
  check_cxx_source_compiles("${billiards_eval_check}" BILLIARDS_DOUBLE_ARITHMETIC_SSE2)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT BILLIARDS_DOUBLE_ARITHMETIC_SSE2)
    message(FATAL_ERROR "This compiler evaluates doubles in wider registers (FLT_EVAL_METHOD "
                        "is not 0), so the game would give other bits than everywhere else")
  endif()
  target_compile_options(billiards_flags INTERFACE -msse2 -mfpmath=sse)
  # Every program checks for SSE2 before any code built with it can run, and refuses with a
  # line that says why, where it would otherwise die of an illegal instruction. The check
  # itself is built without SSE (its source's options come after the target's), and without
  # link-time optimisation, which would mix its options with the rest's.
  set(BILLIARDS_REQUIRE_SSE2 ON)
  add_library(billiards_require_sse2 OBJECT ${CMAKE_CURRENT_LIST_DIR}/RequireSse2.cpp)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/RequireSse2.cpp PROPERTIES
                              COMPILE_OPTIONS "-mno-sse;-mfpmath=387;-fno-lto")
  target_sources(billiards_flags INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:billiards_require_sse2>>")
endif()
