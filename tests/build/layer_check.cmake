cmake_minimum_required(VERSION 3.25)
# Runs the build's include check on one made-up source file:
#   cmake -DINCLUDE=<header> -DALLOWED=<layers> -DWORK=<folder> -P layer_check.cmake
# It fails (as the configure would) when INCLUDE lies outside ALLOWED.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Benevant.cmake)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/probe.cpp "#include \"${INCLUDE}\"\n#include <QString>\n")
benevant_check_includes("probe" "${WORK}/probe.cpp" "${ALLOWED}")
