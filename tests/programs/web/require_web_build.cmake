# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFILE=PATH -P require_web_build.cmake: fails where a file of the web
# build is missing, saying how to build it.
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "${FILE} is missing: run tools/build-web to build the web edition")
endif()
