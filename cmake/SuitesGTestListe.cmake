# Read by CTest (through the file figures_ajoute_suites generates): lists the
# suites of one test program and adds a test for each, named
# <program>.<suite> and running the program with --gtest_filter=<suite>.*,
# or for each group of suites_groupe suites of the same kind (below).
if(NOT EXISTS "${suites_cache}" OR "${suites_executable}" IS_NEWER_THAN "${suites_cache}")
  execute_process(
    COMMAND ${suites_runner} "${suites_executable}" --gtest_list_tests
    OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code
    TIMEOUT 300)
  set(suites "")
  if(code EQUAL 0)
    # Suite lines start in the first column and end with a dot (a typed or
    # parameterised suite may carry a comment after it); test lines are indented.
    string(REPLACE "\r" "" sortie "${sortie}")
    string(REPLACE ";" "," sortie "${sortie}")
    string(REPLACE "\n" ";" lignes "${sortie}")
    foreach(ligne IN LISTS lignes)
      if(ligne MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        list(APPEND suites "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
  if(suites)
    string(REPLACE ";" "\n" texte "${suites}")
    file(WRITE "${suites_cache}" "${texte}\n")
  else()
    file(REMOVE "${suites_cache}")
    message(WARNING "${suites_programme}: could not list its suites "
      "(exit ${code}):\n${sortie}\n${erreurs}")
    # A failing test, so the run cannot pass without the program's tests.
    add_test("${suites_programme}.liste" "${suites_cmake}" -E false)
    return()
  endif()
endif()

# Suites that read the keyboard focus, the mouse capture or the real cursor
# (one of each for the whole display) after pumping messages, that hold a
# key down for the whole display (Shift), that find their windows by
# title among every window of the display, that show a pop-up menu (its
# owner must stay in the foreground) or that count the notices a figure's
# form sends when it loses the activation; those that read the screen
# itself (another program's windows, raised or mapped meanwhile, restack
# the display under them); and those that install a printer in the Wine
# prefix for their time (no other test may see it).
set(suites_premier_plan FenetreMere FormeFigure Souris EditeurFigureHote
  DialogueCommandeBoutons DialogueCommandeDesignations DialogueCommandeErreurs
  DialogueCommandeNavigation FonctionParValeursCurseur FenetresMaths FiguresVX PeintureVX InteractionVX VueVX
  MenusVX PaletteVX ExecutionDirecteVX ExecutionDirecteHote EditeurFigureVX RappelsDialogueVX
  ImpressionDialogueVX EditeurCommentaireVX DialoguesVX FenetresEcran AvisHote AvisHoteVX)
# Suites that write or read the clipboard, one for the whole display: they
# take turns, so one's text never lands in another's reading.
set(suites_presse_papiers ServicesTextePressePapiers ServicesTexteMenus Images ImageIndependante ImagesHote
  FonctionParValeursHote FonctionParValeursChargement EditeurFigureChargement EditeurFigureFichiersHote
  ChoixRappelsHote RappelsChargement RappelsHote EditeurExpressionHote EditeurTexteHote EditeursMathsDechargement
  DialogueCommandeChargement DialogueCommandeCopie DialogueCommandeHote DialogueCommandeModeles
  DialogueCommandeRappels DialogueCommandeRedefinition DialogueCommandeTouches ConventionRegistre
  ConventionRegistreDoublures TableauValeursChargement TableauValeursHote Hote ExportsSousExceptionsDemasquees
  ImagesVX CopiesVX CopieRappelsVX EditeurFigureVXArbre
  EditeurFigureVXFichiers Pertes PertesVolfig)
# Suites whose work is long by nature (thousands of random geometric cases):
# the i686 programs run under emulation, several times slower than the others.
set(suites_longues SolidesRondsHasard)
file(STRINGS "${suites_cache}" suites)

# Each suite's kind: how it is scheduled beside the others.
set(suites_ordinaires "")
set(suites_seules "")
set(suites_tour "")
set(suites_a_part "")
foreach(suite IN LISTS suites)
  list(FIND suites_longues "${suite}" rang_longue)
  list(FIND suites_premier_plan "${suite}" rang_premier_plan)
  list(FIND suites_presse_papiers "${suite}" rang_presse_papiers)
  if(NOT rang_longue EQUAL -1)
    list(APPEND suites_a_part "${suite}")
  elseif(NOT rang_premier_plan EQUAL -1)
    list(APPEND suites_seules "${suite}")
  elseif(NOT rang_presse_papiers EQUAL -1)
    list(APPEND suites_tour "${suite}")
  else()
    list(APPEND suites_ordinaires "${suite}")
  endif()
endforeach()

# figures_test_suites(<kind> <suites...>): one test running those suites in
# one start of the program, named <program>.<suite> for one suite and
# <program>.<suite>+<suite>+... for several. Several suites in one run print
# every test they start (no --gtest_brief), so the output of a crash or of a
# hang names the test it stopped in; their time limit grows by a minute a
# suite.
function(figures_test_suites genre)
  set(groupe ${ARGN})
  list(LENGTH groupe n)
  list(JOIN groupe "+" nom)
  set(nom "${suites_programme}.${nom}")
  list(TRANSFORM groupe APPEND ".*" OUTPUT_VARIABLE filtres)
  list(JOIN filtres ":" filtre)
  set(args ${suites_args})
  set(limite ${suites_timeout})
  if(n GREATER 1)
    list(REMOVE_ITEM args --gtest_brief=1)
    math(EXPR limite "${suites_timeout} + 60 * (${n} - 1)")
  endif()
  add_test("${nom}" ${suites_runner} "${suites_executable}" ${args} "--gtest_filter=${filtre}")
  set_tests_properties("${nom}" PROPERTIES TIMEOUT ${limite})
  if(genre STREQUAL "longue")
    # Started first (CTest starts the costliest first, and a fresh build
    # has no record of the tests' times yet), so it does not end the run
    # alone on one core.
    set_tests_properties("${nom}" PROPERTIES TIMEOUT 1200 COST 1000)
  elseif(genre STREQUAL "seule")
    # They run alone: a window of another test program on the same display
    # would take the focus or the capture from them, or move the cursor.
    set_tests_properties("${nom}" PROPERTIES RUN_SERIAL TRUE)
  elseif(genre STREQUAL "tour")
    set_tests_properties("${nom}" PROPERTIES RESOURCE_LOCK presse-papiers)
  endif()
endfunction()

# The suites of each kind, in their order, by groups of suites_groupe (one
# by default): where a program's start is slow (the i686 programs under the
# emulated Wine), a start serves several suites.
if(NOT suites_groupe)
  set(suites_groupe 1)
endif()
foreach(genre ordinaire seule tour)
  if(genre STREQUAL "ordinaire")
    set(liste ${suites_ordinaires})
  elseif(genre STREQUAL "seule")
    set(liste ${suites_seules})
  else()
    set(liste ${suites_tour})
  endif()
  set(groupe "")
  foreach(suite IN LISTS liste)
    list(APPEND groupe "${suite}")
    list(LENGTH groupe n)
    if(n EQUAL suites_groupe)
      figures_test_suites(${genre} ${groupe})
      set(groupe "")
    endif()
  endforeach()
  if(groupe)
    figures_test_suites(${genre} ${groupe})
  endif()
endforeach()
foreach(suite IN LISTS suites_a_part)
  figures_test_suites(longue "${suite}")
endforeach()
