// The public header against the engine, in the order that the library's entry
// unit does not take: first the engine's declaration of every export (the
// headers of the units that define them), then the header's. Two declarations
// of one C function that differ in a type stop the build; GCC lets a later
// declaration that leaves out a calling convention inherit it, so this order
// catches a convention the engine's declarations lack (flatfig.cpp catches one
// the header lacks). Then the records a host passes by address, the header's
// sentinels and the numbers of what a host window receives against the engine's.
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXalerte.h"
#include "flatfig/dialogues/FXfenCommentaire.h"
#include "flatfig/dialogues/FXediteurFigure.h"
#include "flatfig/dialogues/FXrappels.h"
#include "flatfig/dialogues/FXtableauDeValeurs.h"
#include "flatfig/formule/Arbana.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/Partiesr.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/proprietes/fxexetes.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXediteurExpression.h"
#include "flatfig/fenetre/FXediteurTexteMaths.h"
#include "flatfig/fenetre/FXclose.h"
#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXfenetreExpression.h"
#include "flatfig/fenetre/FXimages.h"
#include "flatfig/fenetre/FXinfoObj.h"
#include "flatfig/fenetre/FXinterf.h"
#include "flatfig/fenetre/FXlangueFenetre.h"
#include "flatfig/fenetre/FXpeintureHote.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXsauveFigure.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "flatfig/fenetre/baseProcFenetre.h"
#include "flatfig/fenetre/desTextFenetre.h"
#include "flatfig/fenetre/fxexetesFenetre.h"

#include "flatfig/flatfig.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// The records a host passes by address have the engine's layout.
static_assert(sizeof(FXChaine255) == sizeof(commun::Chaine255) && alignof(FXChaine255) == alignof(commun::Chaine255));
static_assert(offsetof(FXChaine255, longueur) == offsetof(commun::Chaine255, longueur));
static_assert(offsetof(FXChaine255, car) == offsetof(commun::Chaine255, car));
static_assert(sizeof(FXChaine255::car) == commun::Chaine255::capacite);
static_assert(sizeof(FXMessageFigure) == sizeof(commun::TMessageFigure) &&
              alignof(FXMessageFigure) == alignof(commun::TMessageFigure));
static_assert(offsetof(FXMessageFigure, message) == offsetof(commun::TMessageFigure, message));
static_assert(offsetof(FXMessageFigure, wParam) == offsetof(commun::TMessageFigure, wParam));
static_assert(offsetof(FXMessageFigure, x) == offsetof(commun::TMessageFigure, x));
static_assert(offsetof(FXMessageFigure, y) == offsetof(commun::TMessageFigure, y));
static_assert(offsetof(FXMessageFigure, resultat) == offsetof(commun::TMessageFigure, resultat));

// The one byte of the shared record a host writes.
static_assert(FLATFIG_ECHANGE_NOIR_BLANC == offsetof(commun::TtableDesVariablesPartagees, echangeNoirBlanc));

// Sentinels, sizes and the version.
static_assert(FLATFIG_REEL_INDEFINI == commun::valeurReelIndefini);
static_assert(FLATFIG_REEL_ABSENT == commun::valeurReelAbsent);
static_assert(std::string_view(FLATFIG_VERSION) == flatfig::numeroVersion);
static_assert(FLATFIG_TAILLE_TEXTE == flatfig::tailleTamponTexte);

// What the host window receives.
static_assert(FLATFIG_AVIS_FIGURE_MODIFIEE == commun::avisFigureModifiee);
static_assert(FLATFIG_AVIS_SECOND == commun::avisSecondAvis);
static_assert(FLATFIG_AVIS_TEXTE_FIGURE == commun::avisTexteFigure);
static_assert(FLATFIG_AVIS_MOUVEMENT == commun::avisMouvementMobile);
static_assert(FLATFIG_AVIS_CLIC_MAJ_ALT == commun::avisClicMajAlt);
static_assert(FLATFIG_MESSAGE_MENU_CHANGE == commun::messageMenuFigureChange);
static_assert(FLATFIG_MESSAGE_FICHIER_REFUSE == commun::messageFichierRefuse);
static_assert(FLATFIG_MESSAGE_IMPRESSION == commun::messageImpressionDemandee);
using Cause = commun::TcauseMouvement;
constexpr std::array<std::pair<int, Cause>, 10> causesPubliees = {{
    {FLATFIG_CAUSE_SOURIS, Cause::glisserSouris},
    {FLATFIG_CAUSE_CLAVIER, Cause::pasClavier},
    {FLATFIG_CAUSE_AFFECTATIONS_DIRECTES, Cause::affectationsDirectes},
    {FLATFIG_CAUSE_AFFECTATIONS_MEMORISEES, Cause::affectationsMemorisees},
    {FLATFIG_CAUSE_AFFECTATIONS_ALEATOIRES, Cause::affectationsAleatoires},
    {FLATFIG_CAUSE_HORLOGE, Cause::tickHorloge},
    {FLATFIG_CAUSE_VARIABLE_PAR_DIALOGUE, Cause::variableParDialogue},
    {FLATFIG_CAUSE_POINT_SUR_POINT, Cause::pointSurPoint},
    {FLATFIG_CAUSE_POINT_PAR_COORDONNEES, Cause::pointParCoordonnees},
    {FLATFIG_CAUSE_SAISIE_SOURIS, Cause::saisieSouris},
}};
static_assert(std::ranges::all_of(causesPubliees, [](const auto& c) {
    return FLATFIG_AVIS_MOUVEMENT + c.first == static_cast<int>(commun::avisMouvement(c.second));
}));

// The test export's answers.
constexpr std::array<std::pair<int, std::uint8_t>, 12> reponsesPubliees = {{
    {FLATFIG_TEST_VRAI, flatfig::reponseVraie},
    {FLATFIG_TEST_REJETE, flatfig::reponseRejetee},
    {FLATFIG_TEST_INTROUVABLE, flatfig::reponseIntrouvable},
    {FLATFIG_TEST_FAUX, flatfig::reponseFausse},
    {FLATFIG_TEST_MAINTENANT, flatfig::reponseMaintenantSeulement},
    {FLATFIG_TEST_INDEFINI, flatfig::reponseIndefinie},
    {FLATFIG_TEST_PAS_ANTECEDENT, flatfig::reponsePasAntecedent},
    {FLATFIG_TEST_AUTRE_GENRE, flatfig::reponseAutreGenre},
    {FLATFIG_TEST_PAS_VARIABLE, flatfig::reponsePasVariable},
    {FLATFIG_TEST_PREMIER_INDEFINI, flatfig::reponsePremierIndefini},
    {FLATFIG_TEST_SECOND_INDEFINI, flatfig::reponseSecondIndefini},
    {FLATFIG_TEST_INTERVALLE, flatfig::reponseIntervalleInutilisable},
}};
static_assert(std::ranges::all_of(reponsesPubliees, [](const auto& r) { return r.first == r.second; }));

}  // namespace
