# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A cross build with one of Debian's cross compilers, its programs run under qemu-user:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/DebianCross.cmake -DBILLIARDS_CROSS=i686-linux-gnu ...
# The emulator is called with the target's libraries named, so that no binfmt registration
# is needed.
set(BILLIARDS_CROSS "" CACHE STRING "The target's GNU triple (i686-linux-gnu, aarch64-linux-gnu...)")
# The compiler's checks read this file again, in a project of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BILLIARDS_CROSS)

# Debian 12's release architectures but amd64, each as triple, processor and qemu-user's
# emulator: i386, arm64, armhf, armel (soft float), mips64el, mipsel, ppc64el and s390x.
set(billiards_cross_targets
    i686-linux-gnu i686 qemu-i386
    aarch64-linux-gnu aarch64 qemu-aarch64
    arm-linux-gnueabihf arm qemu-arm
    arm-linux-gnueabi arm qemu-arm
    mips64el-linux-gnuabi64 mips64 qemu-mips64el
    mipsel-linux-gnu mips qemu-mipsel
    powerpc64le-linux-gnu ppc64le qemu-ppc64le
    s390x-linux-gnu s390x qemu-s390x)
list(FIND billiards_cross_targets "${BILLIARDS_CROSS}" at)
math(EXPR triple_at "${at} % 3")
if(at LESS 0 OR NOT triple_at EQUAL 0 OR BILLIARDS_CROSS STREQUAL "")
  set(triples "")
  foreach(index RANGE 0 23 3)
    list(GET billiards_cross_targets ${index} triple)
    string(APPEND triples " ${triple}")
  endforeach()
  message(FATAL_ERROR "BILLIARDS_CROSS: \"${BILLIARDS_CROSS}\" is none of Debian's release "
                      "architectures' triples:${triples}")
endif()
math(EXPR at "${at} + 1")
list(GET billiards_cross_targets ${at} processor)
math(EXPR at "${at} + 1")
list(GET billiards_cross_targets ${at} emulator)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${BILLIARDS_CROSS}-gcc)
set(CMAKE_CXX_COMPILER ${BILLIARDS_CROSS}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${BILLIARDS_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator} -L /usr/${BILLIARDS_CROSS})

# GCC for 32-bit Arm notes at each std::span or iterator passed by value that GCC 7.1 changed
# how it is passed. That concerns linking with code built by GCC 6 or older; here one compiler
# builds everything, so the note says nothing.
if(processor STREQUAL "arm")
  set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
endif()
