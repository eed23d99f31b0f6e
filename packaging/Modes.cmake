# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# billiards_package_modes(ROOT [DATA]): folders under ROOT 0755 and files 0644, or 0755 for
# a file its owner may run (none with DATA), whatever the umask they were made under.
function(billiards_package_modes root)
  set(find find "${root}")
  execute_process(COMMAND ${find} -type d -exec chmod 0755 {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  if(ARGV1 STREQUAL "DATA")
    execute_process(COMMAND ${find} -type f -exec chmod 0644 {} + COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND ${find} -type f -perm -u+x -exec chmod 0755 {} +
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${find} -type f ! -perm -u+x -exec chmod 0644 {} +
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()
