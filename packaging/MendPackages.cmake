# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack after it packed: packs each package again with dpkg-deb, whose archives hold
# fixed modes and times (CPack's hold the umask's modes), and mends the billiards-dbgsym
# package as Debian's debug packages are: its md5sums list paths inside the package (CPack
# writes the staging folder's), its documentation folder is the main package's, linked, and
# its symbol files are not executable.
include(${CMAKE_CURRENT_LIST_DIR}/Modes.cmake)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(root "${package}.tree")
  file(REMOVE_RECURSE "${root}")
  execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${root}" COMMAND_ERROR_IS_FATAL ANY)

  if(package MATCHES "/([^/_]+)-dbgsym_[^/]*\\.ddeb$")
    set(name ${CMAKE_MATCH_1})
    file(MAKE_DIRECTORY "${root}/usr/share/doc")
    file(CREATE_LINK ${name} "${root}/usr/share/doc/${name}-dbgsym" SYMBOLIC)

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
    list(SORT files)
    set(md5sums "")
    foreach(file IN LISTS files)
      if(NOT IS_SYMLINK "${root}/${file}")
        file(MD5 "${root}/${file}" sum)
        string(APPEND md5sums "${sum}  ${file}\n")
      endif()
    endforeach()
    file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")
    billiards_package_modes("${root}" DATA)
  else()
    billiards_package_modes("${root}")
  endif()

  # Every entry at the packages' time, the folders the unpacking made too: dpkg-deb only
  # lowers later times to it, and left a folder made now, before a time to come, as it is.
  execute_process(COMMAND find "${root}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${root}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${root}")
endforeach()
