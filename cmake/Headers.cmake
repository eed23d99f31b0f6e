# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# billiards_headers(TARGET FOLDER [FILE...])
#
# Code names a header by its folder in the tree ("game/Ports.h"), but the tree's root is no
# include directory: each library hands its users a directory of its own under the build
# folder, holding a link to its folder (or to only the FILEs of it). So a target reaches the
# headers of the libraries it links and of no other, and including any other fails to build.
function(billiards_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # A build folder configured before may hold the other kind: file links made through an old
  # link to the folder would replace the sources with links to themselves.
  if(IS_SYMLINK ${root}/${folder} OR (ARGN STREQUAL "" AND IS_DIRECTORY ${root}/${folder}))
    file(REMOVE_RECURSE ${root}/${folder})
  endif()
  if(ARGN)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(file ${ARGN})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${file} ${root}/${folder}/${file}
           SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
