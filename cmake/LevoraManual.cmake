# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)
include(GNUInstallDirs)

# Fills in the manual page PAGE.1.in of the calling folder and installs it,
# compressed without a time stamp so that the package is reproducible, with
# the programs in the install component "program".
function(levora_install_manual page)
    configure_file(${page}.1.in ${page}.1 @ONLY)
    execute_process(COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/${page}.1 COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${page}.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT program)
endfunction()
