# Targets compiled as unity units: batches of their sources included into one
# unit each, so the headers every unit parses (the engine's, on top of the
# precompiled ones) and the precompiled header itself are read once a batch
# instead of once a file. The test programs of every build, and the layers of
# the x86_64 and native builds (cmake/Couches.cmake); never the delivered
# i686 libraries.
#
#   figures_unite(<target>)
#       compiles <target>'s sources in batches, but for those of the list
#       below, each compiled alone.
#
# A file stands in the list when it cannot share a unit with the others: it
# declares at file scope, in an unnamed namespace or as static, a name that
# another file of its target declares too (a `precision`, a helper), or its
# macros or using-directives would change what the next file of the batch
# means. Paths from the source root.
include_guard(GLOBAL)
set(FIGURES_UNITE_TAILLE 8)
set(FIGURES_UNITE_SEULS
  commun/FXexecligCommun.cpp
  commun/FonctionsElementaires.cpp
  commun/Reconnaissance.cpp
  flatfig/catalogues/FXchainesAnglais.cpp
  flatfig/catalogues/FXchainesEspagnol.cpp
  flatfig/catalogues/FXchainesFrancais.cpp
  flatfig/catalogues/FXchainesItalien.cpp
  flatfig/dialogues/FXediteurCommentaire.cpp
  flatfig/dialogues/FXediteurFigure.cpp
  flatfig/dialogues/FXfenCommentaire.cpp
  flatfig/dialogues/FXfenDialog.cpp
  flatfig/dialogues/FXfenetreStyle.cpp
  flatfig/dialogues/FXfenetreValFon.cpp
  flatfig/dialogues/FXfiltreMenus.cpp
  flatfig/dialogues/FXrappels.cpp
  flatfig/dialogues/FXtableauDeValeurs.cpp
  flatfig/ecran/FXdispositionDialogue.cpp
  flatfig/ecran/FXlignesRappels.cpp
  flatfig/ecran/FXmiseEnPage.cpp
  flatfig/fenetre/FXediteurTexteMaths.cpp
  flatfig/fenetre/FXformeEditeurMaths.cpp
  flatfig/fenetre/FXposte.cpp
  flatfig/fenetre/FXpreDes.cpp
  flatfig/fenetre/FXsouris.cpp
  flatfig/formule/Partiesr.cpp
  flatfig/langage/FXcreationFonctionValeurs.cpp
  flatfig/langage/FXcreationObjet.cpp
  flatfig/langage/FXdescriptions.cpp
  flatfig/langage/FXdialoguesCommandes.cpp
  flatfig/langage/FXfrigo.cpp
  flatfig/langage/FXmodele.cpp
  flatfig/modele/FXcalculNombres.cpp
  flatfig/modele/FXcalculPoints.cpp
  flatfig/modele/FXcalculTransformations.cpp
  flatfig/modele/FXconstr.cpp
  flatfig/modele/FXconstructions.cpp
  flatfig/modele/FXensembles.cpp
  flatfig/modele/FXmobile.cpp
  flatfig/modele/FXtype.cpp
  test/commun/FonctionsElementaires_test.cpp
  test/commun/Machine_test.cpp
  test/commun/Reconnaissance_test.cpp
  test/flatfig/dialogues/FXfiltreMenus_test.cpp
  test/flatfig/dialogues/FXserviceAnnexes_test.cpp
  test/flatfig/ecran/FXglissement_test.cpp
  test/flatfig/ecran/FXlignesRappels_test.cpp
  test/flatfig/langage/FXctExpr_test.cpp
  test/flatfig/langage/FXdefinitionObjet_test.cpp
  test/flatfig/langage/FXdescriptions_test.cpp
  test/flatfig/langage/FXdialoguesCommandes_test.cpp
  test/flatfig/langage/FXexePhrases_test.cpp
  test/flatfig/langage/FXexeTexFamilles_test.cpp
  test/flatfig/langage/FXexeTex_test.cpp
  test/flatfig/langage/FXfrigo_test.cpp
  test/flatfig/langage/FXparametresObjetLibre_test.cpp
  test/flatfig/langage/FXtexFig_test.cpp
  test/flatfig/modele/FXcalculLignes_test.cpp
  test/flatfig/modele/FXcalculNombres_test.cpp
  test/flatfig/modele/FXcalculPoints_test.cpp
  test/flatfig/modele/FXcalculTransformations_test.cpp
  test/flatfig/modele/FXconstr_test.cpp
  test/flatfig/modele/FXdecoupe_test.cpp
  test/flatfig/modele/FXsauvegardeFigure_test.cpp
  test/hote/boites_test.cpp
  test/hote/commentaire_test.cpp
  test/hote/dialogueCommande_test.cpp
  test/hote/editeursMaths_test.cpp
  test/hote/filtreMenus_test.cpp
  test/hote/fonctionParValeurs_test.cpp
  test/hote/proprietes_test.cpp
  test/vcl/ProcedureFenetre_test.cpp
  test/volfig/catalogues/VXphrases_test.cpp
  test/volfig/fenetre/VXexportsHote_test.cpp
  test/volfig/hote/editeur_test.cpp
  test/volfig/hote/executionDirecte_test.cpp
  test/volfig/hote/palette_test.cpp
  test/volfig/hote/peinture_test.cpp
  test/volfig/hote/pertes_test.cpp
  test/volfig/hote/revue_test.cpp
  test/volfig/modele/VXcalculNombres_test.cpp
  test/volfig/modele/VXcalculPoints_test.cpp
  test/volfig/modele/VXcalculTransformations_test.cpp
  test/volfig/modele/VXcalculVectoriel_test.cpp
  test/volfig/modele/VXlisteVariables_test.cpp
  test/volfig/modele/VXmaillages_test.cpp
  test/volfig/modele/VXoperationsSolides_test.cpp
  test/volfig/modele/VXpointsPolygone_test.cpp
  test/volfig/modele/VXpositionsLibres_test.cpp
  test/volfig/modele/VXsolidesReguliers_test.cpp
  test/volfig/modele/VXsolidesRonds_test.cpp
  vcl/BoiteSaisie.cpp
  vcl/DialogueCommande.cpp
  vcl/EditeurCommentaire.cpp
  vcl/FenetreValFon.cpp
  volfig/catalogues/VXchainesAllemand.cpp
  volfig/catalogues/VXchainesFrancais.cpp
  volfig/catalogues/VXchainesItalien.cpp
  volfig/dialogues/VXediteurFigure.cpp
  volfig/dialogues/VXfenCommentaire.cpp
  volfig/dialogues/VXfenDialog.cpp
  volfig/dialogues/VXfenetreValFon.cpp
  volfig/dialogues/VXrappels.cpp
  volfig/dialogues/VXtableauDeValeurs.cpp
  volfig/ecran/VXpreDessinsSolides.cpp
  volfig/ecran/VXtraces.cpp
  volfig/fenetre/VXcreationFigures.cpp
  volfig/fenetre/VXpeintureRevue.cpp
  volfig/fenetre/VXprimitivesDessin.cpp
  volfig/fenetre/VXsouris.cpp
  volfig/langage/VXaffectations.cpp
  volfig/langage/VXannulation.cpp
  volfig/langage/VXargumentsDefinition.cpp
  volfig/langage/VXchampsDefinition.cpp
  volfig/langage/VXcompilationDefinition.cpp
  volfig/langage/VXcreationObjet.cpp
  volfig/langage/VXdialoguesCommandes.cpp
  volfig/langage/VXecritureFigure.cpp
  volfig/langage/VXecritureObjets.cpp
  volfig/langage/VXetapesDefinition.cpp
  volfig/langage/VXfonctionParValeurs.cpp
  volfig/langage/VXinscriptionObjet.cpp
  volfig/langage/VXphrasesReglages.cpp
  volfig/langage/VXprototypes.cpp
  volfig/langage/VXreferencesObjets.cpp
  volfig/langage/VXreglagesObjets.cpp
  volfig/langage/VXreglagesVue.cpp
  volfig/langage/VXservicesFormules.cpp
  volfig/langage/VXsuppression.cpp
  volfig/langage/VXverificationsCreation.cpp
  volfig/modele/VXcalculLignes.cpp
  volfig/modele/VXcalculNombres.cpp
  volfig/modele/VXcalculPlans.cpp
  volfig/modele/VXcalculPoints.cpp
  volfig/modele/VXcalculPrototype.cpp
  volfig/modele/VXpartiesCachees.cpp
  volfig/modele/VXpatrons.cpp
  volfig/modele/VXpointsPolygone.cpp
  volfig/modele/VXpolyedres.cpp
  volfig/modele/VXpositionsLibres.cpp
  volfig/modele/VXsolidesRonds.cpp
  volfig/proprietes/VXtestsElementaires.cpp
)

function(figures_unite cible)
  set_target_properties(${cible} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${FIGURES_UNITE_TAILLE} UNITY_BUILD_MODE BATCH)
  get_target_property(sources ${cible} SOURCES)
  foreach(source ${sources})
    file(RELATIVE_PATH relatif ${FIGURES_SOURCES} ${source})
    list(FIND FIGURES_UNITE_SEULS "${relatif}" rang)
    if(NOT rang EQUAL -1)
      set_source_files_properties(${source} TARGET_DIRECTORY ${cible}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
