cmake_minimum_required(VERSION 3.25)
# Runs the build's check for undeclared folders on a made-up tree:
#   cmake -DDECLARED=<areas> -DFOLDERS=<folders of src> -DWORK=<folder> -P layer_folders.cmake
# It fails (as the configure would) when a folder is neither declared nor platform/components.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Benevant.cmake)
file(REMOVE_RECURSE ${WORK})
foreach(f ${FOLDERS})
    file(MAKE_DIRECTORY ${WORK}/src/${f})
endforeach()
set(CMAKE_SOURCE_DIR ${WORK})
set_property(GLOBAL PROPERTY BENEVANT_AREAS ${DECLARED})
benevant_check_layers()
