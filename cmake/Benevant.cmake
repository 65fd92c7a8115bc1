# Writes a Qt resource file listing FILES (relative to BASE) under PREFIX.
function(benevant_make_qrc OUT PREFIX BASE)
    set(body "<RCC><qresource prefix=\"${PREFIX}\">\n")
    foreach(f ${ARGN})
        string(APPEND body "  <file alias=\"${f}\">${BASE}/${f}</file>\n")
    endforeach()
    string(APPEND body "</qresource></RCC>\n")
    file(CONFIGURE OUTPUT ${OUT} CONTENT "${body}" @ONLY)
endfunction()
