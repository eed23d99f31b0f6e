# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it makes a package.

# The source archive is the committed tree, which only git knows; CPack would pack the folder
# as it lies, build folders and all.
if(CPACK_INSTALLED_DIRECTORIES)
  message(FATAL_ERROR "The source release is made by packaging/release.sh, from the committed tree")
endif()

# The archives' times, CPack's and dpkg-deb's when it packs them again.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_BILLIARDS_RELEASE_EPOCH})
endif()
