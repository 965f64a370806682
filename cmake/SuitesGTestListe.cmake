# Read by CTest (through the file figures_ajoute_suites generates): lists the
# suites of one test program and adds a test for each, named
# <program>.<suite> and running the program with --gtest_filter=<suite>.*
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
foreach(suite IN LISTS suites)
  add_test("${suites_programme}.${suite}" ${suites_runner} "${suites_executable}"
    ${suites_args} "--gtest_filter=${suite}.*")
  set_tests_properties("${suites_programme}.${suite}" PROPERTIES TIMEOUT ${suites_timeout})
  list(FIND suites_longues "${suite}" rang_longue)
  if(NOT rang_longue EQUAL -1)
    set_tests_properties("${suites_programme}.${suite}" PROPERTIES TIMEOUT 1200)
  endif()
  # Those suites run alone: a window of another test program on the same
  # display would take the focus or the capture from them, or move the cursor.
  list(FIND suites_premier_plan "${suite}" rang_premier_plan)
  if(NOT rang_premier_plan EQUAL -1)
    set_tests_properties("${suites_programme}.${suite}" PROPERTIES RUN_SERIAL TRUE)
  endif()
  list(FIND suites_presse_papiers "${suite}" rang_presse_papiers)
  if(NOT rang_presse_papiers EQUAL -1)
    set_tests_properties("${suites_programme}.${suite}" PROPERTIES RESOURCE_LOCK presse-papiers)
  endif()
endforeach()
