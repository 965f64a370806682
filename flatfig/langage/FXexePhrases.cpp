/*
 * Maps the number of a recognised sentence to the function that carries it out. The rows are
 * written as a sorted list, checked while compiling, then spread into an array indexed by phrase
 * number, so a lookup is one bounds test and one read. The interpreter in FXexeTex asks for a
 * handler after recognition and calls it with the figure and the line; a null answer means the
 * sentence has nothing to run here. The one mutable state is the parameter count, which is put
 * back to zero at start-up.
 */
#include "flatfig/langage/FXexePhrases.h"

#include <array>

#include "flatfig/langage/FXappliqueDialogue.h"
#include "flatfig/langage/FXreglagesGestionnaires.h"

namespace flatfig {

// One count for the whole program, not one per figure, so it carries over from one executed line
// to the next.
int compteurParametres = 0;

namespace {

using namespace reglages;

// ---------------------------------------------------------------- table

struct LigneGestionnaire {
    // Read only while compiling, for the order check and to place the handler; a lookup uses the
    // array position instead.
    TnumeroPhrase phrase;
    TgestionnairePhrase gestionnaire;
};

// Several numbers may share a handler, yet be dispatched differently: 2248 and 2265 both run
// tempsActif, but while a text is installed FXexeTex puts 2248 aside and ignores 2265. A sentence
// left without a row is still accepted and does nothing, because the dispatcher skips a null
// handler and leaves the result at 0.
constexpr std::array tableGestionnaires = {
    LigneGestionnaire{2001, substitutNormal},
    LigneGestionnaire{2002, substitutEnGrand},
    LigneGestionnaire{2003, dessinObjet},
    LigneGestionnaire{2004, parametresObjetLibre},
    LigneGestionnaire{2005, parametresObjetLibre},
    LigneGestionnaire{2195, periodeHorloge},
    LigneGestionnaire{2196, anglesEnDegres},
    LigneGestionnaire{2197, cadrageInterdit},
    LigneGestionnaire{2198, positionVovi},
    LigneGestionnaire{2200, selectionPourTrace},
    LigneGestionnaire{2201, objetPiloteClavier},
    LigneGestionnaire{2202, importationActive},
    LigneGestionnaire{2203, hauteurZoneAffichages},
    LigneGestionnaire{2204, objetsBloques},
    LigneGestionnaire{2205, objetsAccesInterdit},
    LigneGestionnaire{2206, objetsProteges},
    LigneGestionnaire{2207, repereParDefaut},
    LigneGestionnaire{2208, uniteParDefaut},
    LigneGestionnaire{2209, dessinsLimitesAuCadre},
    LigneGestionnaire{2210, pilotageEnBoucle},
    LigneGestionnaire{2211, suiteSelectionPourTrace},
    LigneGestionnaire{2213, nomsPointsNonAffiches},
    LigneGestionnaire{2214, positionAffichage},
    LigneGestionnaire{2215, parametresCommande},
    LigneGestionnaire{2218, optionsInterdites},
    LigneGestionnaire{2219, pasPilotageClavier},
    LigneGestionnaire{2222, copieAjustee},
    LigneGestionnaire{2223, parametresDoubleCadre},
    LigneGestionnaire{2224, doubleCadre},
    LigneGestionnaire{2227, valeursFonction},
    LigneGestionnaire{2229, uniteReference},
    LigneGestionnaire{2231, typeCopie},
    LigneGestionnaire{2237, protegeSaufRedefinition},
    LigneGestionnaire{2238, protegesRappelLimite},
    LigneGestionnaire{2239, exportationInterdite},
    LigneGestionnaire{2240, colleAuPoint},
    LigneGestionnaire{2241, interditNonValides},
    LigneGestionnaire{2242, autoriseNonValides},
    LigneGestionnaire{2243, grosCaracteres},
    LigneGestionnaire{2244, demarreModeTrace},
    LigneGestionnaire{2245, demarreModeTraceALaDemande},
    LigneGestionnaire{2246, demarreCommandesTouche},
    LigneGestionnaire{2247, demarreCommandes},
    LigneGestionnaire{2248, tempsActif},
    LigneGestionnaire{2249, afficheCommentaire},
    LigneGestionnaire{2250, couleurDuFond},
    LigneGestionnaire{2251, prototypesHorsMenu},
    LigneGestionnaire{2253, effaceValeursFonction},
    LigneGestionnaire{2254, autoriseAcces},
    LigneGestionnaire{2255, deprotege},
    LigneGestionnaire{2256, gereRenommer},
    LigneGestionnaire{2257, gereAffecteVariable},
    LigneGestionnaire{2258, gereAffectePointSurPoint},
    LigneGestionnaire{2259, gereAffectePointCoordonnees},
    LigneGestionnaire{2260, historique},
    LigneGestionnaire{2261, objetsDebloques},
    LigneGestionnaire{2262, quitteModeTrace},
    LigneGestionnaire{2263, modeTrace},
    LigneGestionnaire{2264, modeTraceALaDemande},
    LigneGestionnaire{2265, tempsActif},
    LigneGestionnaire{2266, tempsInactif},
    LigneGestionnaire{2267, cadrageAutorise},
    LigneGestionnaire{2268, nomsPointsAffiches},
    LigneGestionnaire{2269, dessiner},
    LigneGestionnaire{2270, gommer},
    LigneGestionnaire{2271, objetsDebloques},
    LigneGestionnaire{2272, optionsAutorisees},
    LigneGestionnaire{2275, importationInactive},
    LigneGestionnaire{2276, exportationAutorisee},
    LigneGestionnaire{2277, executeCommandesTouche},
    LigneGestionnaire{2278, executeCommandes},
    LigneGestionnaire{2279, supprime},
    LigneGestionnaire{2280, changeDessin},
    LigneGestionnaire{2281, texteFigure},
    LigneGestionnaire{2282, phraseCreation},
    LigneGestionnaire{2283, phrasesCreationApres},
    LigneGestionnaire{2284, dernierLibreBouge},
    LigneGestionnaire{2285, nomObjetPilote},
    LigneGestionnaire{2286, ecritureEnsemble},
    LigneGestionnaire{2287, phraseRappel},
    LigneGestionnaire{2288, phrasesRappelApres},
    LigneGestionnaire{2289, conditionEnsemble},
    LigneGestionnaire{2377, dessinObjet},
};

constexpr bool tableGestionnairesValide() {
    for (std::size_t i = 0; i < tableGestionnaires.size(); ++i) {
        const TnumeroPhrase n = tableGestionnaires[i].phrase;
        // Keeps the subtraction of premierModele below within the array.
        if (n < premierModele || n > dernierModele) return false;
        // Equality is refused too: with two rows for 2248, the later would silently replace the
        // earlier in the array.
        if (i > 0 && tableGestionnaires[i - 1].phrase >= n) return false;
    }
    return true;
}
static_assert(tableGestionnairesValide(), "one row per phrase, in increasing order, within the templates");

// The table by phrase number, for a lookup in one step.
constexpr std::array<TgestionnairePhrase, nombreModeles> gestionnairesParNumero = [] {
    // Value-initialised, so numbers without a row, such as 2006 or 2252, stay null.
    std::array<TgestionnairePhrase, nombreModeles> t{};
    for (const LigneGestionnaire& l : tableGestionnaires)
        t[static_cast<std::size_t>(l.phrase - premierModele)] = l.gestionnaire;
    return t;
}();

}  // namespace

// The result must be tested before it is called. FXexeTex also uses null as information: for 2246
// and 2247 it decides whether the handler or the dispatcher puts the line aside.
TgestionnairePhrase gestionnaireDePhrase(TnumeroPhrase phrase) {
    // Must come before the subtraction, since a number outside the templates would index outside
    // the array.
    if (phrase < premierModele || phrase > dernierModele) return nullptr;
    return gestionnairesParNumero[static_cast<std::size_t>(phrase - premierModele)];
}

// The tables are compile-time constants, so only the count needs resetting.
void demarreFXexePhrases() { compteurParametres = 0; }

}  // namespace flatfig
