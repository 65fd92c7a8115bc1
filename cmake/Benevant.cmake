# Writes a Qt resource file listing FILES (relative to BASE) under PREFIX.
function(benevant_make_qrc OUT PREFIX BASE)
    set(body "<RCC><qresource prefix=\"${PREFIX}\">\n")
    foreach(f ${ARGN})
        string(APPEND body "  <file alias=\"${f}\">${BASE}/${f}</file>\n")
    endforeach()
    string(APPEND body "</qresource></RCC>\n")
    file(CONFIGURE OUTPUT ${OUT} CONTENT "${body}" @ONLY)
endfunction()

# ---- Layers ------------------------------------------------------------------------------
# Every folder of src/ is one layer. A layer may include headers only of itself and of the
# layers it names (and theirs); the configure fails on any other include, so an arrow that
# runs upward or sideways never builds.

# Fails unless every `#include "<folder>/..."` of SOURCES lies under one of ALLOWED (folders
# such as "app" or "platform/db", or single headers).
function(benevant_check_includes WHAT SOURCES ALLOWED)
    foreach(f ${SOURCES})
        file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" path "${line}")
            set(ok FALSE)
            foreach(a ${ALLOWED})
                string(LENGTH "${a}/" n)
                string(SUBSTRING "${path}/" 0 ${n} head)
                if(path STREQUAL a OR head STREQUAL "${a}/")
                    set(ok TRUE)
                    break()
                endif()
            endforeach()
            if(NOT ok)
                file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
                message(FATAL_ERROR "${rel} includes \"${path}\", but ${WHAT} may use only: ${ALLOWED}")
            endif()
        endforeach()
    endforeach()
endfunction()

# benevant_area(NAME DEPENDS area...): src/NAME as the object library benevant_NAME. It sees
# the components, the platform and the areas it names (with what they name). Areas register
# windows from static initialisers, so their objects are linked whole, never picked from an
# archive: a program links the closure of the areas it names (benevant_link_area).
function(benevant_area NAME)
    cmake_parse_arguments(A "" "" "DEPENDS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${NAME}/*.cpp
        ${CMAKE_SOURCE_DIR}/src/${NAME}/*.h)
    foreach(x ${A_EXCLUDE})
        list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${NAME}/${x})
    endforeach()
    set(closure ${NAME})
    foreach(d ${A_DEPENDS})
        if(NOT TARGET benevant_${d})
            message(FATAL_ERROR "area ${NAME} names ${d}, which is not declared before it")
        endif()
        get_property(dc GLOBAL PROPERTY BENEVANT_CLOSURE_${d})
        list(APPEND closure ${dc})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_property(GLOBAL PROPERTY BENEVANT_CLOSURE_${NAME} ${closure})
    set_property(GLOBAL APPEND PROPERTY BENEVANT_AREAS ${NAME})
    benevant_check_includes("src/${NAME}" "${sources}" "${closure};components;platform")
    add_library(benevant_${NAME} OBJECT ${sources})
    target_link_libraries(benevant_${NAME} PUBLIC benevant_components)
    foreach(d ${A_DEPENDS})
        target_link_libraries(benevant_${NAME} PUBLIC benevant_${d})
    endforeach()
endfunction()

# Links the areas named (with every area they use, once each) into a program.
function(benevant_link_area TARGET)
    set(all)
    foreach(a ${ARGN})
        get_property(c GLOBAL PROPERTY BENEVANT_CLOSURE_${a})
        list(APPEND all ${c})
    endforeach()
    list(REMOVE_DUPLICATES all)
    foreach(a ${all})
        target_link_libraries(${TARGET} PRIVATE benevant_${a})
    endforeach()
endfunction()

# Fails on a folder of src/ that no layer declares: it would never be compiled.
function(benevant_check_layers)
    get_property(areas GLOBAL PROPERTY BENEVANT_AREAS)
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*)
    foreach(e ${entries})
        if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${e} AND NOT e IN_LIST areas
           AND NOT e STREQUAL "platform" AND NOT e STREQUAL "components")
            message(FATAL_ERROR "src/${e} is not a declared layer: add it with benevant_area() "
                                "in CMakeLists.txt, naming the areas it uses")
        endif()
    endforeach()
endfunction()

# ---- Shown text --------------------------------------------------------------------------
# A window shows amounts and dates through the db::text forms and makes its date boxes with
# ui::datePicker. Fails on a window source (src/ outside the platform; a file named frm*, or
# holding Window, Dialog, Panel or Page in its name) that sets a display format by hand, writes the
# "MM/dd/yyyy" pattern for a text it makes (reading one with fromString is fine), formats an
# amount with a "#,##0.00"-style pattern or shows Money::toPlainText(). PENDING names the
# files (relative to src/) not converted yet; a listed file that passes fails too, so the
# list only shrinks.
function(benevant_check_shown_text)
    set(pending ${ARGN})
    file(GLOB_RECURSE all RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
    foreach(rel ${all})
        if(rel MATCHES "^platform/")
            continue()
        endif()
        get_filename_component(name ${rel} NAME)
        if(NOT name MATCHES "^frm|Window|Dialog|Panel|Page")
            continue()
        endif()
        file(STRINGS ${CMAKE_SOURCE_DIR}/src/${rel} lines
            REGEX "setDisplayFormat\\(|\"MM/dd/yyyy\"|\\.format\\((QStringLiteral\\()?\"[#0]|toPlainText\\(\\)")
        set(fault "")
        foreach(line ${lines})
            string(REGEX REPLACE "//.*" "" code "${line}")
            if(code MATCHES "setDisplayFormat\\(")
                set(fault "sets a display format by hand (ui::datePicker)")
            elseif(code MATCHES "\"MM/dd/yyyy\"" AND NOT code MATCHES "fromString\\(")
                set(fault "writes a date pattern (db::text::mdy)")
            elseif(code MATCHES "\\.format\\((QStringLiteral\\()?\"[#0]")
                set(fault "formats an amount with a pattern (a db::text form)")
            elseif(code MATCHES "([^>]|^)\\.toPlainText\\(\\)")
                set(fault "shows Money::toPlainText() (a db::text form)")
            endif()
            if(fault)
                break()
            endif()
        endforeach()
        list(FIND pending ${rel} listed)
        if(fault AND listed LESS 0)
            message(FATAL_ERROR "src/${rel} ${fault}: line \"${code}\"")
        elseif(NOT fault AND listed GREATER_EQUAL 0)
            message(FATAL_ERROR "src/${rel} shows its text the one way now: take it off the "
                                "list of files not yet converted (benevant_check_shown_text)")
        endif()
    endforeach()
    foreach(rel ${pending})
        if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${rel})
            message(WARNING "src/${rel} is gone: take it off the list of files not yet "
                            "converted (benevant_check_shown_text)")
        endif()
    endforeach()
endfunction()
