# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)

# Gives a target {fmt} from its headers alone (Debian's libfmt-dev; nothing to
# link), for the number texts where the standard library has no
# floating-point to_chars. The headers are copied into the build tree, so
# that a cross build (the web's) sees them without the host's other headers.
function(levora_use_fmt_headers target)
    find_path(LEVORA_FMT_INCLUDE_DIR fmt/format.h
        PATHS /usr/include
        NO_CMAKE_FIND_ROOT_PATH
        DOC "The folder that holds {fmt}'s headers")
    if(NOT LEVORA_FMT_INCLUDE_DIR)
        message(FATAL_ERROR "${target} needs the headers of {fmt} (Debian's libfmt-dev): no fmt/format.h found")
    endif()
    set(headers ${CMAKE_BINARY_DIR}/fmt-headers)
    file(COPY ${LEVORA_FMT_INCLUDE_DIR}/fmt DESTINATION ${headers})
    target_include_directories(${target} SYSTEM PRIVATE $<BUILD_INTERFACE:${headers}>)
endfunction()
