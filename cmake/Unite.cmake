# Test programs compiled as unity units: batches of their sources included
# into one unit each, so the headers every test unit parses (the engine's, on
# top of the precompiled GoogleTest and platform headers) are parsed once a
# batch instead of once a file.
#
#   figures_unite(<target>)
#       compiles <target>'s sources in batches, but for those of the list
#       below, each compiled alone.
#
# A file stands in the list when it cannot share a unit with the others: it
# declares at file scope, in an unnamed namespace or as static, a name that
# another test file of its program declares too (a `precision`, a fixture's
# helper), or its macros or using-directives would change what the next file
# of the batch means.
set(FIGURES_UNITE_TAILLE 8)
set(FIGURES_UNITE_SEULS
  commun/FonctionsElementaires_test.cpp
  commun/Machine_test.cpp
  commun/Reconnaissance_test.cpp
  flatfig/dialogues/FXfiltreMenus_test.cpp
  flatfig/dialogues/FXserviceAnnexes_test.cpp
  flatfig/ecran/FXglissement_test.cpp
  flatfig/ecran/FXlignesRappels_test.cpp
  flatfig/langage/FXctExpr_test.cpp
  flatfig/langage/FXdefinitionObjet_test.cpp
  flatfig/langage/FXdescriptions_test.cpp
  flatfig/langage/FXdialoguesCommandes_test.cpp
  flatfig/langage/FXexePhrases_test.cpp
  flatfig/langage/FXexeTexFamilles_test.cpp
  flatfig/langage/FXexeTex_test.cpp
  flatfig/langage/FXfrigo_test.cpp
  flatfig/langage/FXparametresObjetLibre_test.cpp
  flatfig/langage/FXtexFig_test.cpp
  flatfig/modele/FXcalculLignes_test.cpp
  flatfig/modele/FXcalculNombres_test.cpp
  flatfig/modele/FXcalculPoints_test.cpp
  flatfig/modele/FXcalculTransformations_test.cpp
  flatfig/modele/FXconstr_test.cpp
  flatfig/modele/FXdecoupe_test.cpp
  flatfig/modele/FXsauvegardeFigure_test.cpp
  hote/boites_test.cpp
  hote/commentaire_test.cpp
  hote/dialogueCommande_test.cpp
  hote/editeursMaths_test.cpp
  hote/filtreMenus_test.cpp
  hote/fonctionParValeurs_test.cpp
  hote/proprietes_test.cpp
  vcl/ProcedureFenetre_test.cpp
  volfig/catalogues/VXphrases_test.cpp
  volfig/fenetre/VXexportsHote_test.cpp
  volfig/hote/editeur_test.cpp
  volfig/hote/executionDirecte_test.cpp
  volfig/hote/palette_test.cpp
  volfig/hote/peinture_test.cpp
  volfig/hote/pertes_test.cpp
  volfig/hote/revue_test.cpp
  volfig/modele/VXcalculNombres_test.cpp
  volfig/modele/VXcalculPoints_test.cpp
  volfig/modele/VXcalculTransformations_test.cpp
  volfig/modele/VXcalculVectoriel_test.cpp
  volfig/modele/VXlisteVariables_test.cpp
  volfig/modele/VXmaillages_test.cpp
  volfig/modele/VXoperationsSolides_test.cpp
  volfig/modele/VXpointsPolygone_test.cpp
  volfig/modele/VXpositionsLibres_test.cpp
  volfig/modele/VXsolidesReguliers_test.cpp
  volfig/modele/VXsolidesRonds_test.cpp
)

function(figures_unite cible)
  set_target_properties(${cible} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${FIGURES_UNITE_TAILLE} UNITY_BUILD_MODE BATCH)
  get_target_property(sources ${cible} SOURCES)
  foreach(source ${sources})
    string(REGEX REPLACE "^.*/test/" "" relatif "${source}")
    list(FIND FIGURES_UNITE_SEULS "${relatif}" rang)
    if(NOT rang EQUAL -1)
      set_source_files_properties(${source} TARGET_DIRECTORY ${cible}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
