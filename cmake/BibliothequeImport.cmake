# The import library a host links with, for i686 (cmake -P this file).
#
# The libraries export undecorated names (ld's --kill-at), and the import
# library ld writes beside them holds those names only. A host compiled on
# i686 refers to a stdcall or register-convention function as Name@N, so it
# could not link with that one. This writes one whose symbols are the names a
# host compiled against the public header refers to, each importing the
# undecorated export: a C file that takes the address of every export the
# module-definition file lists is compiled against the header, the compiler's
# references are read back (nm), and dlltool makes the library from them.
#
# Variables: NOM (library name), DEF, ENTETE (the public header), CC, NM,
# DLLTOOL, TRAVAIL (a work folder), SORTIE (the import library to write).

file(STRINGS ${DEF} lignes)
set(dansExports FALSE)
set(noms)
foreach(ligne ${lignes})
  string(STRIP "${ligne}" ligne)
  # An entry exported by ordinal only has no name a host could refer to.
  if(ligne STREQUAL "" OR ligne MATCHES "^;" OR ligne MATCHES "[ \t]NONAME$")
    continue()
  endif()
  if(ligne STREQUAL "EXPORTS")
    set(dansExports TRUE)
  elseif(dansExports)
    string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" nom "${ligne}")
    list(APPEND noms ${nom})
  endif()
endforeach()
if(NOT noms)
  message(FATAL_ERROR "${DEF}: no export")
endif()

get_filename_component(dossierEntete ${ENTETE} DIRECTORY)
get_filename_component(nomEntete ${ENTETE} NAME)
file(MAKE_DIRECTORY ${TRAVAIL})
set(source "#include \"${nomEntete}\"\ntypedef void (*Fonction)(void);\nconst Fonction references[] = {\n")
foreach(nom ${noms})
  string(APPEND source "    (Fonction)${nom},\n")
endforeach()
string(APPEND source "};\n")
file(WRITE ${TRAVAIL}/references.c "${source}")
execute_process(COMMAND ${CC} -std=c99 -c ${TRAVAIL}/references.c -I${dossierEntete} -o ${TRAVAIL}/references.o
                RESULT_VARIABLE echec)
if(echec)
  message(FATAL_ERROR "${ENTETE} does not declare every export of ${DEF}")
endif()
execute_process(COMMAND ${NM} -u ${TRAVAIL}/references.o OUTPUT_VARIABLE references RESULT_VARIABLE echec)
if(echec)
  message(FATAL_ERROR "${NM} failed")
endif()

set(def "LIBRARY ${NOM}.dll\nEXPORTS\n")
foreach(nom ${noms})
  # "U _Name@N" for stdcall and register functions, "U _Name" otherwise.
  string(REGEX MATCH "U _(${nom}(@[0-9]+)?)\n" trouve "${references}")
  if(NOT trouve)
    message(FATAL_ERROR "no reference to ${nom} in ${TRAVAIL}/references.o")
  endif()
  string(APPEND def "    ${CMAKE_MATCH_1}\n")
endforeach()
file(WRITE ${TRAVAIL}/${NOM}.def "${def}")
# --kill-at: each symbol imports the export's undecorated name.
execute_process(COMMAND ${DLLTOOL} --kill-at --input-def ${TRAVAIL}/${NOM}.def --dllname ${NOM}.dll
                        --output-lib ${SORTIE}
                RESULT_VARIABLE echec)
if(echec)
  message(FATAL_ERROR "${DLLTOOL} failed")
endif()
