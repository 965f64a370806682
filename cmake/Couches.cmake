# The layers of the engines, each its own target, and what is built from them.
#
# A layer is an object library of the sources of its folders that sees only
# the layers it stands on (their include folders and options come through
# them). Below every layer stands the common layer; each engine then stacks
# its model, formula and math writing, language, window, dialogs and entry.
#
#   figures_couche(<name> DOSSIERS <folders...> [SUR <layers below...>]
#                  [LIBS <system libraries...>])
#       declares a layer; a layer without sources yet is an empty interface.
#   figures_lie_couches(<target> <layers...>)
#       links into the target the objects of the layers and of every layer
#       below them.
#   figures_verifie_couche(<name>)
#       (the i686 build) a throw-away DLL linked from the layer and the layers
#       below it only: a call from the layer to a layer above leaves a symbol
#       unresolved and stops the build. Both Windows builds compile the same
#       sources, so the delivered build's links are enough. The include
#       check is scripts/verifie-couches.py.

include(${CMAKE_CURRENT_LIST_DIR}/Unite.cmake)

function(figures_couche nom)
  cmake_parse_arguments(C "" "" "DOSSIERS;SUR;LIBS" ${ARGN})
  set(sources)
  foreach(dossier ${C_DOSSIERS})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp)
    list(APPEND sources ${s})
  endforeach()
  list(SORT sources)
  # The whole stack of the layer, itself first, lowest last.
  set(pile ${nom})
  foreach(c ${C_SUR})
    get_property(p GLOBAL PROPERTY figures_pile_${c})
    list(APPEND pile ${p})
  endforeach()
  list(REMOVE_DUPLICATES pile)
  set_property(GLOBAL PROPERTY figures_pile_${nom} ${pile})
  if(NOT sources)
    add_library(${nom} INTERFACE)
    target_link_libraries(${nom} INTERFACE options_projet ${C_SUR} ${C_LIBS})
    set_property(GLOBAL PROPERTY figures_vide_${nom} TRUE)
    return()
  endif()
  # Compiled from FIGURES_SOURCES (the Windows-1252 copy for clang).
  list(TRANSFORM sources REPLACE "^${CMAKE_SOURCE_DIR}" "${FIGURES_SOURCES}")
  add_library(${nom} OBJECT ${sources})
  target_link_libraries(${nom} PUBLIC options_projet ${C_SUR} ${C_LIBS})
  figures_compilation_couche(${nom})
endfunction()

# The headers nearly every unit of a layer parses (on Windows <windows.h>,
# which commun/Plateforme.h includes, is most of a small unit's compile
# time), precompiled once per layer, and the layer's units compiled in
# batches (cmake/Unite.cmake): in the x86_64 build the tests run and in the
# native build, not in the delivered i686 build, whose libraries are
# compiled as they always were, each unit on its own.
function(figures_compilation_couche nom)
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    return()
  endif()
  set(entetes <string> <vector> <algorithm> <cmath> <memory> <array> <cstdint>
      <cstring> <utility> <string_view> <span> <bitset> <functional>)
  if(WIN32)
    list(PREPEND entetes <windows.h>)
  endif()
  target_precompile_headers(${nom} PRIVATE ${entetes})
  figures_unite(${nom})
endfunction()

function(figures_lie_couches cible)
  set(pile)
  foreach(c ${ARGN})
    get_property(p GLOBAL PROPERTY figures_pile_${c})
    list(APPEND pile ${p})
  endforeach()
  list(REMOVE_DUPLICATES pile)
  # An object library linked directly gives its objects; linked through
  # another layer it would only give its include folders.
  target_link_libraries(${cible} PRIVATE ${pile})
endfunction()

function(figures_verifie_couche nom)
  get_property(vide GLOBAL PROPERTY figures_vide_${nom})
  if(vide OR NOT WIN32 OR NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
    return()
  endif()
  add_library(verifie_${nom} SHARED ${CMAKE_SOURCE_DIR}/cmake/verifie-couche.cpp)
  figures_lie_couches(verifie_${nom} ${nom})
  set_target_properties(verifie_${nom} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/verifie-couches
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/verifie-couches
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/verifie-couches)
  target_link_options(verifie_${nom} PRIVATE -Wl,--no-undefined)
endfunction()

# figures_bibliotheque(<name> ENTREE <sources...> DEF <file> COUCHES <layers...>
#                      [IMPORTE <libraries of the project...>] [EXEMPLES <files...>])
#   the shared library <name>.dll of an engine: its entry units over its top
#   layers, exporting what its .def lists under undecorated names in both
#   builds. Each library of the project it IMPORTES is linked by name, from
#   the DLL itself (GNU ld matches a stdcall call's decorated name to the
#   DLL's undecorated export), so loading it loads that one first.
#   Afterwards build/<target>/hote/<name>/ holds what a host author takes:
#   the DLL, the DLLs of the project it imports (Windows looks for them
#   beside the host program, so they travel with it), its public header
#   <name>/<name>.h and its import library (on i686 one made from the
#   header, whose symbols carry the stdcall decoration a host's calls refer
#   to), and the EXEMPLES, the sources of example hosts, copied again
#   whenever one of them changes.
function(figures_bibliotheque nom)
  cmake_parse_arguments(B "" "DEF" "ENTREE;COUCHES;IMPORTE;EXEMPLES" ${ARGN})
  list(TRANSFORM B_ENTREE PREPEND ${CMAKE_SOURCE_DIR}/)
  add_library(${nom} SHARED ${B_ENTREE} ${CMAKE_SOURCE_DIR}/${B_DEF})
  figures_lie_couches(${nom} ${B_COUCHES})
  set_target_properties(${nom} PROPERTIES PREFIX "" OUTPUT_NAME ${nom})
  target_link_options(${nom} PRIVATE -Wl,--kill-at -Wl,--enable-stdcall-fixup)
  foreach(autre ${B_IMPORTE})
    add_dependencies(${nom} ${autre})
    target_link_libraries(${nom} PRIVATE $<TARGET_FILE:${autre}>)
  endforeach()
  set(livraison ${CMAKE_BINARY_DIR}/hote/${nom})
  set(entete ${CMAKE_SOURCE_DIR}/${nom}/${nom}.h)
  set(copies COMMAND ${CMAKE_COMMAND} -E make_directory ${livraison}
             COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${nom}> ${livraison}/)
  foreach(autre ${B_IMPORTE})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${autre}> ${livraison}/)
  endforeach()
  if(EXISTS ${entete})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy ${entete} ${livraison}/)
  endif()
  if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND EXISTS ${entete})
    # i686: the import library of the names a host compiled against the
    # header refers to (cmake/BibliothequeImport.cmake).
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -DNOM=${nom} -DDEF=${CMAKE_SOURCE_DIR}/${B_DEF}
      -DENTETE=${entete} -DCC=${CMAKE_C_COMPILER} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
      -DTRAVAIL=${CMAKE_CURRENT_BINARY_DIR}/importation_${nom}
      -DSORTIE=${livraison}/$<TARGET_LINKER_FILE_NAME:${nom}>
      -P ${CMAKE_SOURCE_DIR}/cmake/BibliothequeImport.cmake)
  else()
    # x86_64 names carry no decoration: ld's import library serves hosts.
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_LINKER_FILE:${nom}> ${livraison}/)
  endif()
  add_custom_command(TARGET ${nom} POST_BUILD ${copies} VERBATIM)
  if(B_EXEMPLES)
    set(exemples)
    foreach(source ${B_EXEMPLES})
      get_filename_component(fichier ${source} NAME)
      add_custom_command(OUTPUT ${livraison}/${fichier}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${livraison}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${source} ${livraison}/
        DEPENDS ${CMAKE_SOURCE_DIR}/${source} VERBATIM)
      list(APPEND exemples ${livraison}/${fichier})
    endforeach()
    add_custom_target(${nom}_exemples DEPENDS ${exemples})
    add_dependencies(${nom} ${nom}_exemples)
  endif()
endfunction()
