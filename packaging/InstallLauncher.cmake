# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs at install time, once the prefix is known: writes the launcher, the desktop entry and
# the manual page with absolute paths into the install, and the compressed changelog.

function(billiards_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

billiards_full_path(bindir "${BILLIARDS_BINDIR}")
billiards_full_path(libexecdir "${BILLIARDS_LIBEXECDIR}")
billiards_full_path(datarootdir "${BILLIARDS_DATAROOTDIR}")
billiards_full_path(pictures_dir "${BILLIARDS_PICTURESDIR}")
billiards_full_path(mandir "${BILLIARDS_MANDIR}")
billiards_full_path(docdir "${BILLIARDS_DOCDIR}")
set(program "${libexecdir}/billiards/billiards")
set(launcher "${bindir}/billiards")

# For sh: single quotes, each quote inside written as '\''.
function(billiards_sh_quote out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()
billiards_sh_quote(BILLIARDS_SH_PICTURES_DIR "${pictures_dir}")
billiards_sh_quote(BILLIARDS_SH_PROGRAM "${program}")

# For a desktop entry's string values a backslash is doubled; Exec also takes its argument in
# double quotes, with \ " ` $ escaped inside them and % doubled.
function(billiards_desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${launcher}")
string(REPLACE "%" "%%" exec "${exec}")
billiards_desktop_string(BILLIARDS_DESKTOP_EXEC "\"${exec}\"")
billiards_desktop_string(BILLIARDS_DESKTOP_PATH "${pictures_dir}")

configure_file("${BILLIARDS_TEMPLATES_DIR}/billiards.sh.in"
               "${BILLIARDS_GENERATED_DIR}/billiards" @ONLY)
configure_file("${BILLIARDS_TEMPLATES_DIR}/${BILLIARDS_APP_ID}.desktop.in"
               "${BILLIARDS_GENERATED_DIR}/${BILLIARDS_APP_ID}.desktop" @ONLY)

file(INSTALL DESTINATION "${bindir}" TYPE PROGRAM FILES "${BILLIARDS_GENERATED_DIR}/billiards")
file(INSTALL DESTINATION "${datarootdir}/applications" TYPE FILE
     FILES "${BILLIARDS_GENERATED_DIR}/${BILLIARDS_APP_ID}.desktop")

# The manual page names the pictures' folder, the documentation's and the maintainer; roff
# takes a backslash as an escape.
string(REPLACE "\\" "\\e" BILLIARDS_MAN_PICTURES_DIR "${pictures_dir}")
string(REPLACE "\\" "\\e" BILLIARDS_MAN_DOC_DIR "${docdir}")
string(REPLACE "\\" "\\e" BILLIARDS_MAN_MAINTAINER "${BILLIARDS_MAINTAINER}")
configure_file("${BILLIARDS_TEMPLATES_DIR}/billiards.6.in" "${BILLIARDS_GENERATED_DIR}/billiards.6"
               @ONLY)

# Compressed as Debian wants them: the most, and without a time stamp.
function(billiards_gzip file)
  execute_process(COMMAND gzip -9 -n -c "${file}" OUTPUT_FILE "${file}.gz"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${file}: ${status}")
  endif()
endfunction()
billiards_gzip("${BILLIARDS_GENERATED_DIR}/billiards.6")
billiards_gzip("${BILLIARDS_GENERATED_DIR}/changelog")
file(INSTALL DESTINATION "${mandir}/man6" TYPE FILE FILES "${BILLIARDS_GENERATED_DIR}/billiards.6.gz")
file(INSTALL DESTINATION "${docdir}" TYPE FILE FILES "${BILLIARDS_GENERATED_DIR}/changelog.gz")
