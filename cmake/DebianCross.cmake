# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A cross build with one of Debian's cross compilers, its programs run under qemu-user:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/DebianCross.cmake -DBILLIARDS_CROSS=i686-linux-gnu ...
# The emulator is called with the target's libraries named, so that no binfmt registration
# is needed.
set(BILLIARDS_CROSS "" CACHE STRING "The target's GNU triple (i686-linux-gnu, aarch64-linux-gnu...)")
# The compiler's checks read this file again, in a project of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BILLIARDS_CROSS)
if(NOT BILLIARDS_CROSS MATCHES "^([a-z0-9_]+)-linux-gnu$")
  message(FATAL_ERROR "BILLIARDS_CROSS: a triple of Debian's, such as i686-linux-gnu")
endif()
set(processor ${CMAKE_MATCH_1})

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${BILLIARDS_CROSS}-gcc)
set(CMAKE_CXX_COMPILER ${BILLIARDS_CROSS}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${BILLIARDS_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu names the 32-bit x86 after its oldest member.
if(processor MATCHES "^i[3-6]86$")
  set(processor i386)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${processor} -L /usr/${BILLIARDS_CROSS})
