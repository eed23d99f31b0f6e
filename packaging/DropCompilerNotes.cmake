# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack before it packs: drops the compilers' identification strings (.comment) from
# the staged program, as Debian's own packages have it. The debugging symbols are split off
# afterwards and are not touched.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_BILLIARDS_PROGRAM}")
execute_process(COMMAND objcopy --remove-section=.comment "${program}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objcopy --remove-section=.comment ${program}: ${status}")
endif()
