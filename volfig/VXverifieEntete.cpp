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
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXsauveFigure.h"
#include "volfig/fenetre/VXtexteFigureNouvelle.h"
#include "volfig/VXexportTests.h"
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
static_assert(VOLFIG_ECHANGE_NOIR_BLANC == offsetof(commun::TtableDesVariablesPartagees, echangeNoirBlanc));
