# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack after it packed: mends the billiards-dbgsym package CPack made, as Debian's
# debug packages are: its md5sums list paths inside the package (CPack writes the staging
# folder's), its documentation folder is the main package's, linked, and its symbol files are
# not executable.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "/([^/_]+)-dbgsym_[^/]*\\.ddeb$")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  set(root "${package}.tree")
  file(REMOVE_RECURSE "${root}")
  execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${root}" COMMAND_ERROR_IS_FATAL ANY)

  file(MAKE_DIRECTORY "${root}/usr/share/doc")
  file(CREATE_LINK ${name} "${root}/usr/share/doc/${name}-dbgsym" SYMBOLIC)

  # Symbol files are data, not programs to run.
  file(GLOB_RECURSE symbols LIST_DIRECTORIES false "${root}/usr/lib/debug/*.debug")
  if(symbols)
    file(CHMOD ${symbols} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()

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

  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${root}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${root}")
endforeach()
