# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack before it packs: the staged files get the modes a package has.
include(${CMAKE_CURRENT_LIST_DIR}/Modes.cmake)
billiards_package_modes("${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
