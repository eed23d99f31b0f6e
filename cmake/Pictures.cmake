# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The pictures the game reads, declared once: the painter paints them, the view finds their
# finer copies, the install and the package carry them and the tests check them, all from
# these two lists. A name NAME is the game's picture NAME.bmp (the table first, then the
# balls); a factor F is a copy NAME@Fx.png beside each, F times finer, for screens of more
# pixels. The copies are compressed: only the view reads them, through Qt.
set(BILLIARDS_PICTURE_NAMES table b1 b2 b3 b4 b5 b6)
set(BILLIARDS_PICTURE_FACTORS 2 3)
set(BILLIARDS_PICTURE_EXTENSION .bmp)
set(BILLIARDS_PICTURE_COPY_EXTENSION .png)

set(BILLIARDS_PICTURES_DIR ${CMAKE_BINARY_DIR}/pictures)
# Every file painted, by name: the pictures, then their copies factor by factor. Cached so that
# packaging/check.sh reads the same list from the build folder.
set(billiards_picture_files)
foreach(name ${BILLIARDS_PICTURE_NAMES})
  list(APPEND billiards_picture_files ${name}${BILLIARDS_PICTURE_EXTENSION})
endforeach()
foreach(factor ${BILLIARDS_PICTURE_FACTORS})
  foreach(name ${BILLIARDS_PICTURE_NAMES})
    list(APPEND billiards_picture_files ${name}@${factor}x${BILLIARDS_PICTURE_COPY_EXTENSION})
  endforeach()
endforeach()
set(BILLIARDS_PICTURE_FILES ${billiards_picture_files} CACHE INTERNAL "")

# The same lists for code, as a generated header "picture/PictureSet.h".
list(LENGTH BILLIARDS_PICTURE_NAMES billiards_picture_count)
list(LENGTH BILLIARDS_PICTURE_FACTORS billiards_factor_count)
list(JOIN BILLIARDS_PICTURE_NAMES "\", \"" billiards_picture_list)
list(JOIN BILLIARDS_PICTURE_FACTORS ", " billiards_factor_list)
set(billiards_picture_set_dir ${CMAKE_BINARY_DIR}/include/picture_set)
configure_file(${CMAKE_CURRENT_LIST_DIR}/PictureSet.h.in
               ${billiards_picture_set_dir}/picture/PictureSet.h @ONLY)
add_library(picture_set INTERFACE)
target_include_directories(picture_set INTERFACE ${billiards_picture_set_dir})
