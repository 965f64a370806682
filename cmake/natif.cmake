# Native build of the engine core (common layer, catalogues, model, formula
# mathematics, language, property tests, screen records), which includes no
# <windows.h>: the core's unit tests run here
# under AddressSanitizer and UndefinedBehaviorSanitizer, and, with clang, the
# fuzz targets are built. Test sources that need windows (test/flatfig/window/,
# test/flatfig/dialogs/, test/hote/) run only in the wine run.
option(FIGURES_SANITISEURS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" ON)
option(FIGURES_FUZZ "Build the libFuzzer targets (clang only)" OFF)

set(sanitiseurs -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)# The space evaluation's (same tree, target VXcalculObjet_bench).
add_executable(VXcalculObjet_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/VXcalculObjet_bench.cpp)
target_link_libraries(VXcalculObjet_bench PRIVATE volfig_coeur)

if(FIGURES_FUZZ)
  set(sanitiseurs -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()
if(FIGURES_SANITISEURS)
  target_compile_options(options_projet INTERFACE ${sanitiseurs} -g)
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
figures_lie_couches(volfig_coeur volfig_langage)

# The machine's timing program, built on demand; for figures worth reading,
# in a Release tree without the sanitizers:
#   cmake -S . -B build/natif-bench -DCMAKE_BUILD_TYPE=Release -DFIGURES_SANITISEURS=OFF
#   cmake --build build/natif-bench --target FXmachine_bench
add_executable(FXmachine_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/FXmachine_bench.cpp)
target_link_libraries(FXmachine_bench PRIVATE flatfig_coeur)
# The interpreter's: install of a 250-line figure text (same tree, target FXexeTex_bench).
add_executable(FXexeTex_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/FXexeTex_bench.cpp)
target_link_libraries(FXexeTex_bench PRIVATE flatfig_coeur)
# The space hull's (same tree, target VXenveloppe_bench).
add_executable(VXenveloppe_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/VXenveloppe_bench.cpp)
target_link_libraries(VXenveloppe_bench PRIVATE volfig_coeur)
# The space formula compiler's (same tree, target VXcompilateurFormules_bench).
add_executable(VXcompilateurFormules_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/VXcompilateurFormules_bench.cpp)
target_link_libraries(VXcompilateurFormules_bench PRIVATE volfig_coeur)

if(FIGURES_FUZZ)
  # Run on demand, for example:
  #   build/fuzz/bin/FXreconnaissance_fuzz -max_total_time=60 test/fuzz/corpus/FXreconnaissance
  add_executable(FXreconnaissance_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/FXreconnaissance_fuzz.cpp)
  target_link_libraries(FXreconnaissance_fuzz PRIVATE flatfig_coeur)
  target_link_options(FXreconnaissance_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/FXctExpr_fuzz -max_total_time=60 test/fuzz/corpus/FXctExpr
  add_executable(FXctExpr_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/FXctExpr_fuzz.cpp)
  target_link_libraries(FXctExpr_fuzz PRIVATE flatfig_coeur)
  target_link_options(FXctExpr_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/Arbana_fuzz -max_total_time=60 test/fuzz/corpus/Arbana
  add_executable(Arbana_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/Arbana_fuzz.cpp)
  target_link_libraries(Arbana_fuzz PRIVATE flatfig_coeur)
  target_link_options(Arbana_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/FXexeTex_fuzz -max_total_time=60 test/fuzz/corpus/FXexeTex
  add_executable(FXexeTex_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/FXexeTex_fuzz.cpp)
  target_link_libraries(FXexeTex_fuzz PRIVATE flatfig_coeur)
  target_link_options(FXexeTex_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/FXdesignation_fuzz -max_total_time=60 test/fuzz/corpus/FXdesignation
  add_executable(FXdesignation_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/FXdesignation_fuzz.cpp)
  target_link_libraries(FXdesignation_fuzz PRIVATE flatfig_coeur)
  target_link_options(FXdesignation_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/FXcouplesValeurs_fuzz -max_total_time=60 test/fuzz/corpus/FXcouplesValeurs
  add_executable(FXcouplesValeurs_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/FXcouplesValeurs_fuzz.cpp)
  target_link_libraries(FXcouplesValeurs_fuzz PRIVATE flatfig_coeur)
  target_link_options(FXcouplesValeurs_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/VXreconnaissance_fuzz -max_total_time=60 test/fuzz/corpus/VXreconnaissance
  add_executable(VXreconnaissance_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/VXreconnaissance_fuzz.cpp)
  target_link_libraries(VXreconnaissance_fuzz PRIVATE volfig_coeur)
  target_link_options(VXreconnaissance_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/VXenveloppe_fuzz -max_total_time=60 test/fuzz/corpus/VXenveloppe
  add_executable(VXenveloppe_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/VXenveloppe_fuzz.cpp)
  target_link_libraries(VXenveloppe_fuzz PRIVATE volfig_coeur)
  target_link_options(VXenveloppe_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/VXcompilateurFormules_fuzz -max_total_time=60 test/fuzz/corpus/VXcompilateurFormules
  add_executable(VXcompilateurFormules_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/VXcompilateurFormules_fuzz.cpp)
  target_link_libraries(VXcompilateurFormules_fuzz PRIVATE volfig_coeur)
  target_link_options(VXcompilateurFormules_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/VXargumentsDefinition_fuzz -max_total_time=60 test/fuzz/corpus/VXargumentsDefinition
  add_executable(VXargumentsDefinition_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/VXargumentsDefinition_fuzz.cpp)
  target_link_libraries(VXargumentsDefinition_fuzz PRIVATE volfig_coeur)
  target_link_options(VXargumentsDefinition_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/VXoperationsSolides_fuzz -max_total_time=60 test/fuzz/corpus/VXoperationsSolides
  add_executable(VXoperationsSolides_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/VXoperationsSolides_fuzz.cpp)
  target_link_libraries(VXoperationsSolides_fuzz PRIVATE volfig_coeur)
  target_link_options(VXoperationsSolides_fuzz PRIVATE -fsanitize=fuzzer)
  #   build/fuzz/bin/VXtexteFigure_fuzz -max_total_time=60 test/fuzz/corpus/VXtexteFigure
  add_executable(VXtexteFigure_fuzz ${CMAKE_SOURCE_DIR}/test/fuzz/VXtexteFigure_fuzz.cpp)
  target_link_libraries(VXtexteFigure_fuzz PRIVATE volfig_coeur)
  target_link_options(VXtexteFigure_fuzz PRIVATE -fsanitize=fuzzer)
  return()
endif()

enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB_RECURSE tests_coeur CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/test/commun/*_test.cpp ${CMAKE_SOURCE_DIR}/test/flatfig/*_test.cpp)
list(FILTER tests_coeur EXCLUDE REGEX "/test/flatfig/(window|dialogs)/")
add_executable(coeur_unitaires ${tests_coeur} ${CMAKE_SOURCE_DIR}/test/support/InterfaceEnregistreuse.cpp)
target_link_libraries(coeur_unitaires PRIVATE flatfig_coeur GTest::gtest GTest::gtest_main)
target_compile_definitions(coeur_unitaires PRIVATE FIGURES_FIXTURES="${CMAKE_SOURCE_DIR}/test/fixtures/figures")
include(${CMAKE_SOURCE_DIR}/cmake/SuitesGTest.cmake)
figures_ajoute_suites(TARGET coeur_unitaires TIMEOUT 300 ARGS --gtest_brief=1)

# The space engine's core tests, apart from those that need windows
# (test/volfig/window/, test/volfig/hote/).
file(GLOB_RECURSE tests_volfig_coeur CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/test/volfig/*_test.cpp)
list(FILTER tests_volfig_coeur EXCLUDE REGEX "/test/volfig/(window|hote)/")
add_executable(volfig_coeur_unitaires ${tests_volfig_coeur} ${CMAKE_SOURCE_DIR}/test/support/InterfaceEnregistreuse.cpp)
target_link_libraries(volfig_coeur_unitaires PRIVATE volfig_coeur GTest::gtest GTest::gtest_main)
figures_ajoute_suites(TARGET volfig_coeur_unitaires TIMEOUT 300 ARGS --gtest_brief=1)
