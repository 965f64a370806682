# One CTest test per GoogleTest suite of a test program, so that a hang or a
# crash names its suite and each suite has its own time limit.
#
# The suites are read from the program itself (--gtest_list_tests) when CTest
# starts, through the same runner as the tests (wine for the Windows builds),
# and again only after the program was rebuilt. Nothing runs at build time, so
# building needs no runner.
#
#   figures_ajoute_suites(TARGET <target> [RUNNER <command;args>] TIMEOUT <s>
#                         [ARGS <arguments of every run>] [GROUPE <n>])
# GROUPE: a test runs n suites of the same kind in one start of the program
# (1 by default), for programs whose start is slow.
set(FIGURES_SUITES_LISTE ${CMAKE_CURRENT_LIST_DIR}/SuitesGTestListe.cmake)

function(figures_ajoute_suites)
  cmake_parse_arguments(S "" "TARGET;TIMEOUT;GROUPE" "RUNNER;ARGS" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(include_file ${dir}/${S_TARGET}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(suites_programme [==[${S_TARGET}]==])
set(suites_executable [==[$<TARGET_FILE:${S_TARGET}>]==])
set(suites_runner [==[${S_RUNNER}]==])
set(suites_args [==[${S_ARGS}]==])
set(suites_timeout [==[${S_TIMEOUT}]==])
set(suites_groupe [==[${S_GROUPE}]==])
set(suites_cache [==[${dir}/${S_TARGET}_suites.txt]==])
set(suites_cmake [==[${CMAKE_COMMAND}]==])
include([==[${FIGURES_SUITES_LISTE}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
