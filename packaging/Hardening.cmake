# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening for the package build, unless the caller's flags hold hardening of their
# own (a distribution's build passes its whole set, and ours on top would redefine or weaken
# it). None of these changes what a floating-point formula computes.
set(caller_flags "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
if(CMAKE_BUILD_TYPE)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  string(APPEND caller_flags " ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
endif()
if(caller_flags MATCHES "_FORTIFY_SOURCE|-fstack-protector|-fstack-clash-protection|-fcf-protection|relro|-z,now|-f(PIE|pie)|(^| )-pie( |$)")
  message(STATUS "Hardening: the caller's own flags")
  return()
endif()

# A compiler that defines _FORTIFY_SOURCE itself (as some distributions' do when optimising)
# keeps its level: defining it again would warn "redefined" in every file.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("
#ifndef _FORTIFY_SOURCE
#error not fortified
#endif
int main() { return 0; }" BILLIARDS_COMPILER_FORTIFIES)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT BILLIARDS_COMPILER_FORTIFIES)
  add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
add_compile_options(-fstack-protector-strong)
add_link_options(-Wl,-z,relro,-z,now)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
