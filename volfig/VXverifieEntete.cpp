// The public header against the engine, in the order that the library's entry
// unit does not take: first the engine's declaration of every export, then the
// header's. Two declarations of one C function that differ in a type stop the
// build; GCC lets a later declaration that leaves out a calling convention
// inherit it, so this order catches a convention the engine's declarations
// lack (volfig.cpp catches one the header lacks).
#include "volfig/fenetre/VXcharge.h"
#include "volfig/fenetre/VXclose.h"
#include "volfig/fenetre/VXcreationFigures.h"
#include "volfig/fenetre/VXexportsTextes.h"
#include "volfig/fenetre/VXexportsValeurs.h"
#include "volfig/fenetre/VXimagesFigure.h"
#include "volfig/fenetre/VXinterf.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXsauveFigure.h"
#include "volfig/fenetre/VXtexteFigureNouvelle.h"
#include "volfig/VXexportTests.h"
#include "volfig/langage/VXaffectations.h"
#include "volfig/dialogues/VXfenCommentaire.h"
#include "volfig/dialogues/VXrappels.h"
#include "volfig/proprietes/VXphrasesTest.h"

#include "volfig/volfig.h"

#include <cstddef>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/Messages.h"

static_assert(std::string_view(VOLFIG_VERSION) == volfig::numeroVersion);
static_assert(VOLFIG_REEL_INDEFINI == commun::valeurReelIndefini);
static_assert(VOLFIG_REEL_ABSENT == commun::valeurReelAbsent);
static_assert(VOLFIG_TEST_VRAI == volfig::reponseVraie && VOLFIG_TEST_REJETE == volfig::reponseRejetee &&
              VOLFIG_TEST_INTROUVABLE == volfig::reponseIntrouvable && VOLFIG_TEST_FAUX == volfig::reponseFausse &&
              VOLFIG_TEST_MAINTENANT == volfig::reponseMaintenantSeulement &&
              VOLFIG_TEST_INDEFINI == volfig::reponseIndefinie &&
              VOLFIG_TEST_PAS_ANTECEDENT == volfig::reponsePasAntecedent &&
              VOLFIG_TEST_AUTRE_GENRE == volfig::reponseAutreGenre &&
              VOLFIG_TEST_PAS_VARIABLE == volfig::reponsePasVariable &&
              VOLFIG_TEST_PREMIER_INDEFINI == volfig::reponsePremierIndefini &&
              VOLFIG_TEST_SECOND_INDEFINI == volfig::reponseSecondIndefini &&
              VOLFIG_TEST_INTERVALLE == volfig::reponseIntervalleInutilisable);
static_assert(VOLFIG_MENU_CHANGE == commun::messageMenuFigureChange);
static_assert(VOLFIG_MESSAGE_FICHIER_REFUSE == commun::messageFichierRefuse);
static_assert(VOLFIG_MESSAGE_IMPRESSION == commun::messageImpressionDemandee);
// The notices, and the causes of a move as the space engine sends them
// (those of command objects are the plane engine's numbers, kept in the
// common list).
static_assert(VOLFIG_AVIS_FIGURE_MODIFIEE == commun::avisFigureModifiee);
static_assert(VOLFIG_AVIS_SECOND == commun::avisSecondAvis);
static_assert(VOLFIG_AVIS_TEXTE_FIGURE == commun::avisTexteFigure);
static_assert(VOLFIG_AVIS_MOUVEMENT == commun::avisMouvementMobile);
static_assert(VOLFIG_AVIS_CLIC_MAJ_ALT == commun::avisClicMajAlt);
static_assert(VOLFIG_CAUSE_SOURIS == volfig::mouvementSouris && VOLFIG_CAUSE_CLAVIER == volfig::mouvementClavier &&
              VOLFIG_CAUSE_HORLOGE == volfig::mouvementHorloge && VOLFIG_CAUSE_SAISIE_SOURIS == volfig::mouvementSaisie);
static_assert(VOLFIG_CAUSE_VARIABLE_PAR_DIALOGUE == volfig::mouvementVariableDialogue &&
              VOLFIG_CAUSE_POINT_SUR_POINT == volfig::mouvementPointSurPoint &&
              VOLFIG_CAUSE_POINT_PAR_COORDONNEES == volfig::mouvementPointDansRepere);
using Cause = commun::TcauseMouvement;
static_assert(VOLFIG_CAUSE_AFFECTATIONS_DIRECTES == static_cast<int>(Cause::affectationsDirectes) &&
              VOLFIG_CAUSE_AFFECTATIONS_MEMORISEES == static_cast<int>(Cause::affectationsMemorisees) &&
              VOLFIG_CAUSE_AFFECTATIONS_ALEATOIRES == static_cast<int>(Cause::affectationsAleatoires));
static_assert(VOLFIG_ECHANGE_NOIR_BLANC == offsetof(commun::TtableDesVariablesPartagees, echangeNoirBlanc));
