# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Paints the pictures again into OUTPUT and compares the FILES (separated by commas) byte for byte with EXPECTED.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${PAINTER} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The painter failed: ${result}")
endif()
string(REPLACE "," ";" files "${FILES}")
foreach(name ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED}/${name} ${OUTPUT}/${name}
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${name} differs when painted again")
  endif()
endforeach()
