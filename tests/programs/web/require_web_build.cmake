# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DMODULE=PATH -P require_web_build.cmake: fails where the web build's
# module is missing, saying how to build it.
if(NOT EXISTS "${MODULE}")
    message(FATAL_ERROR "${MODULE} is missing: run tools/build-web to build the web edition")
endif()
