# Native build of the engine core (common layer, catalogues, model, formula
# mathematics, language, property tests, screen records), which includes no
# <windows.h>: one clang build serves both the core's unit tests, run under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the libFuzzer targets
# (every object carries the fuzzer's instrumentation, which costs the tests
# nothing but a little speed). Test sources that need windows
# (test/flatfig/fenetre/, test/flatfig/dialogues/, test/hote/) run only in the
# wine run. The sources are compiled from their Windows-1252 copy
# (FIGURES_SOURCES, see the top CMakeLists.txt).
option(FIGURES_SANITISEURS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(fuzz_par_defaut ON)
else()
  set(fuzz_par_defaut OFF)
endif()
option(FIGURES_FUZZ "Build the libFuzzer targets (clang only)" ${fuzz_par_defaut})

if(FIGURES_SANITISEURS)
  set(sanitiseurs -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(FIGURES_FUZZ)
    list(APPEND sanitiseurs -fsanitize=fuzzer-no-link)
  endif()
  target_compile_options(options_projet INTERFACE ${sanitiseurs} -gline-tables-only)
  target_link_options(options_projet INTERFACE -fsanitize=address,undefined)
endif()

# The core's layers are declared by commun/ and flatfig/ (their native part);
# the tests, benches and fuzz targets link them as one archive.
add_library(flatfig_coeur STATIC ${CMAKE_SOURCE_DIR}/cmake/verifie-couche.cpp)
target_link_libraries(flatfig_coeur PUBLIC options_projet)
figures_lie_couches(flatfig_coeur flatfig_ecran)
# The space engine's core on the same common layer.
add_library(volfig_coeur STATIC ${CMAKE_SOURCE_DIR}/cmake/verifie-couche.cpp)
target_link_libraries(volfig_coeur PUBLIC options_projet)
figures_lie_couches(volfig_coeur volfig_ecran)

# Timing programs, built on demand; for figures worth reading, in a Release
# tree without the sanitizers:
#   cmake -S . -B build/natif-bench -DCMAKE_BUILD_TYPE=Release -DFIGURES_SANITISEURS=OFF -DFIGURES_FUZZ=OFF
#   cmake --build build/natif-bench --target Machine_bench
#   Machine_bench, FXexeTex_bench (install of a 250-line figure text) on the
#   plane core; VXenveloppe_bench (the space hull), VXcompilateurFormules_bench
#   (the space formula compiler), VXcalculObjet_bench (the space evaluation)
#   and VXtexteFigure_bench (a 250-object space figure installed from its
#   text) on the space core.
foreach(banc Machine_bench FXexeTex_bench)
  add_executable(${banc} EXCLUDE_FROM_ALL ${FIGURES_SOURCES}/bench/${banc}.cpp)
  target_link_libraries(${banc} PRIVATE flatfig_coeur)
endforeach()
foreach(banc VXenveloppe_bench VXcompilateurFormules_bench VXcalculObjet_bench VXtexteFigure_bench)
  add_executable(${banc} EXCLUDE_FROM_ALL ${FIGURES_SOURCES}/bench/${banc}.cpp)
  target_link_libraries(${banc} PRIVATE volfig_coeur)
endforeach()

if(FIGURES_FUZZ)
  # Each parser's fuzz target, run on demand, for example:
  #   build/natif/bin/FXreconnaissance_fuzz -max_total_time=60 test/fuzz/corpus/FXreconnaissance
  # The recognizer, the expression compiler, the formula notation, the
  # interpreter, the hit test and the pasted pairs' reader on the plane core;
  # the space recognizer, hull, formula compiler, definition arguments,
  # questions asked of a solid record, and figure-text reader on the space core.
  foreach(cible FXreconnaissance FXctExpr Arbana FXexeTex FXdesignation FXcouplesValeurs)
    add_executable(${cible}_fuzz ${FIGURES_SOURCES}/test/fuzz/${cible}_fuzz.cpp)
    target_link_libraries(${cible}_fuzz PRIVATE flatfig_coeur)
    target_link_options(${cible}_fuzz PRIVATE -fsanitize=fuzzer)
  endforeach()
  foreach(cible VXreconnaissance VXenveloppe VXcompilateurFormules VXargumentsDefinition
                VXoperationsSolides VXtexteFigure)
    add_executable(${cible}_fuzz ${FIGURES_SOURCES}/test/fuzz/${cible}_fuzz.cpp)
    target_link_libraries(${cible}_fuzz PRIVATE volfig_coeur)
    target_link_options(${cible}_fuzz PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()

enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The fixture paths, compiled into one unit only (an absolute path in every
# test unit's command line would keep the compiler cache from serving a
# clone in another folder).
set_source_files_properties(${FIGURES_SOURCES}/test/support/CheminsEssai.cpp PROPERTIES
  COMPILE_DEFINITIONS "FIGURES_FIXTURES=\"${CMAKE_SOURCE_DIR}/test/fixtures/figures\"")
set(support_natif ${FIGURES_SOURCES}/test/support/InterfaceEnregistreuse.cpp
                  ${FIGURES_SOURCES}/test/support/CheminsEssai.cpp)

file(GLOB_RECURSE tests_coeur CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/test/commun/*_test.cpp ${CMAKE_SOURCE_DIR}/test/flatfig/*_test.cpp)
list(FILTER tests_coeur EXCLUDE REGEX "/test/flatfig/(fenetre|dialogues)/")
list(TRANSFORM tests_coeur REPLACE "^${CMAKE_SOURCE_DIR}" "${FIGURES_SOURCES}")
add_executable(coeur_unitaires ${tests_coeur} ${support_natif})
target_link_libraries(coeur_unitaires PRIVATE flatfig_coeur GTest::gtest GTest::gtest_main)
include(${CMAKE_SOURCE_DIR}/cmake/SuitesGTest.cmake)
include(${CMAKE_SOURCE_DIR}/cmake/Unite.cmake)
# The test programs' units are compiled in batches (cmake/Unite.cmake) over
# precompiled GoogleTest and standard headers. Their optimisation stays the
# engine's: the inline functions of the engine's headers they compile are the
# ones the linker may keep for the whole program.
function(figures_programme_natif nom)
  target_precompile_headers(${nom} PRIVATE <gtest/gtest.h> <string> <vector> <algorithm>
    <cmath> <memory> <array> <cstdint> <functional>)
  figures_unite(${nom})
endfunction()
figures_programme_natif(coeur_unitaires)
figures_ajoute_suites(TARGET coeur_unitaires TIMEOUT 300 ARGS --gtest_brief=1)

# The space engine's core tests, apart from those that need windows
# (test/volfig/fenetre/, test/volfig/hote/).
file(GLOB_RECURSE tests_volfig_coeur CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/test/volfig/*_test.cpp)
list(FILTER tests_volfig_coeur EXCLUDE REGEX "/test/volfig/(fenetre|hote)/")
list(TRANSFORM tests_volfig_coeur REPLACE "^${CMAKE_SOURCE_DIR}" "${FIGURES_SOURCES}")
add_executable(volfig_coeur_unitaires ${tests_volfig_coeur} ${support_natif})
target_link_libraries(volfig_coeur_unitaires PRIVATE volfig_coeur GTest::gtest GTest::gtest_main)
figures_programme_natif(volfig_coeur_unitaires)
figures_ajoute_suites(TARGET volfig_coeur_unitaires TIMEOUT 300 ARGS --gtest_brief=1)

# The figure-text reference pages (doc/flatfig-texte.md, doc/volfig-texte.md)
# hold the sentence lists the phrase tables give; the check first shows that
# it finds a changed phrase, keyword, tree or construction.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME pages_langage.essai COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/pages-langage.py --essai)
add_test(NAME pages_langage.verifie COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/pages-langage.py --verifie)
