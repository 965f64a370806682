/*
 * Dispatches a recognised setting or command sentence to the handler that carries it out. A
 * constant table pairs each phrase number with its handler and with what happens to the sentence
 * while a figure text is being installed. The executor clears the line's error, finds the row,
 * applies the installation rule, then calls the handler with the figure and the line. A
 * compile-time check ties the table to the phrase ranges declared in the header, so the two must
 * be changed together.
 */
#include "volfig/langage/VXphrasesReglages.h"

#include <array>

#include "volfig/langage/VXreglagesGestionnaires.h"

namespace volfig {

namespace {

using namespace reglages;

// What a sentence does while a figure text is being installed.
enum class Tinstallation : std::uint8_t {
    // The handler runs even during an installation and may still refuse the sentence itself, as
    // the rows 2270 and 2271 do.
    execute,  // as at any time
    // The handler is not called; the caller learns of the refusal only through the line's error.
    differe,  // a start-up command: refused with 98 and kept for later
    // The handler is not called and the error stays 0, so the caller sees a success.
    ignore,   // nothing
};

// One row of the dispatch table. The installation rule defaults to `execute`, so a row names one
// only when it departs from that.
struct TligneReglage {
    TnumeroPhrase phrase;
    Tgestionnaire gestionnaire;
    Tinstallation installation = Tinstallation::execute;
};

constexpr Tinstallation differe = Tinstallation::differe;
constexpr Tinstallation ignore = Tinstallation::ignore;

// Several phrases may share a handler, which receives the whole line and so can read the phrase
// number: 2202, 2203 and 2232 do. The rule belongs to the phrase, not to the handler: `tempsActif`
// is deferred under 2272 but ignored under 2289.
constexpr std::array tableReglages = {
    TligneReglage{2001, texteALaPlace},
    TligneReglage{2002, texteALaPlaceEnGrand},
    TligneReglage{2202, parametresObjetLibre},
    TligneReglage{2203, parametresObjetLibre},
    TligneReglage{2204, dessinObjet},
    TligneReglage{2205, uniteRelative},
    TligneReglage{2206, rotationsRepere},
    TligneReglage{2209, objetClavier},
    TligneReglage{2210, hauteurZoneAffichages},
    TligneReglage{2211, objetsBloques},
    TligneReglage{2212, objetsAccesInterdit},
    TligneReglage{2213, objetsProteges},
    TligneReglage{2214, repereParDefaut},
    TligneReglage{2215, uniteParDefaut},
    TligneReglage{2216, dessinsLimitesAuConvexe},
    TligneReglage{2217, pilotageEnBoucle},
    TligneReglage{2218, valeursFonction},
    TligneReglage{2220, grandsCaracteres},
    TligneReglage{2221, nomsPointsNonAffiches},
    TligneReglage{2222, positionAffichage},
    TligneReglage{2223, parametresCommande},
    TligneReglage{2225, pasPilotageClavier},
    TligneReglage{2226, optionsInterdites},
    TligneReglage{2227, periodeTemps},
    TligneReglage{2228, anglesEnDegres},
    TligneReglage{2229, cadrageInterdit},
    TligneReglage{2230, filDeFer},
    TligneReglage{2231, partiesCacheesPointillees},
    TligneReglage{2232, parametresObjetLibre},
    TligneReglage{2233, repereAffiche},
    TligneReglage{2234, positionRepere},
    TligneReglage{2235, doubleCadre},
    TligneReglage{2237, copieAjustee},
    TligneReglage{2238, projectionOblique},
    TligneReglage{2239, parametresProjection},
    TligneReglage{2240, planDeFaceParDefaut},
    TligneReglage{2241, planIsoleParDefaut},
    TligneReglage{2242, isolePlan},
    TligneReglage{2243, planDeFaceMaintenu},
    TligneReglage{2244, pasRotationClavier},
    TligneReglage{2246, changementVueInterdit},
    TligneReglage{2247, selectionPourTrace},
    TligneReglage{2248, importationActive},
    TligneReglage{2249, suiteSelectionPourTrace},
    TligneReglage{2255, uniteReference},
    TligneReglage{2256, typeCopie},
    TligneReglage{2261, protegeSaufRedefinition},
    TligneReglage{2262, protegesRappelLimite},
    TligneReglage{2263, exportationInterdite},
    TligneReglage{2264, colleAuPoint},
    TligneReglage{2265, interditNonValides},
    TligneReglage{2266, autoriseNonValides},
    TligneReglage{2267, demarreGrandsCaracteres},
    TligneReglage{2268, demarreModeTrace, differe},
    TligneReglage{2269, demarreModeTraceALaDemande, differe},
    TligneReglage{2270, demarreCommandesTouche},  // refused after its arguments are checked
    TligneReglage{2271, demarreCommandes},        // the same
    TligneReglage{2272, tempsActif, differe},
    TligneReglage{2273, demarreCommentaire, differe},
    TligneReglage{2274, couleurDuFond},
    TligneReglage{2275, prototypesHorsMenu},
    TligneReglage{2277, effaceValeursFonction},
    TligneReglage{2278, autoriseAcces},
    TligneReglage{2279, deprotege},
    TligneReglage{2280, renomme},
    TligneReglage{2281, affecteVariable},
    TligneReglage{2282, affectePointSurPoint},
    TligneReglage{2283, affectePointDansRepere},
    TligneReglage{2284, historique},
    TligneReglage{2285, objetsDebloques},
    TligneReglage{2286, sortModeTrace},
    TligneReglage{2287, modeTrace},
    TligneReglage{2288, modeTraceALaDemande},
    TligneReglage{2289, tempsActif, ignore},
    TligneReglage{2290, tempsInactif, ignore},
    TligneReglage{2291, cadrageAutorise},
    TligneReglage{2292, nomsPointsAffiches, ignore},
    TligneReglage{2293, dessiner},
    TligneReglage{2294, gommer},
    TligneReglage{2295, objetsDebloques},
    TligneReglage{2296, optionsAutorisees, ignore},
    TligneReglage{2299, importationInactive},
    TligneReglage{2300, exportationAutorisee, ignore},
    TligneReglage{2301, executeCommandesTouche},
    TligneReglage{2302, executeCommandes},
    TligneReglage{2304, nePlusIsolerPlan},
    TligneReglage{2305, projectionOrthogonale},
    TligneReglage{2306, modeOpaque},
    TligneReglage{2307, repereNonAffiche},
    TligneReglage{2308, planDeFaceNonMaintenu},
    TligneReglage{2309, modePointilles},
    TligneReglage{2310, changementVueAutorise},
    TligneReglage{2311, importationRotations},
    TligneReglage{2312, sansImportationRotations},
    TligneReglage{2313, exportationRotations},
    TligneReglage{2314, sansExportationRotations},
    TligneReglage{2315, supprime},
    TligneReglage{2316, changeDessin},
    TligneReglage{2421, dessinObjet},
};

// Each phrase the line executor hands over has its row.
constexpr bool tableReglagesValide() {
    // Both ends of a range count, so 2202 to 2206 asks for five rows.
    std::size_t attendues = 0;
    for (const TplageReglages& p : phrasesReglages) attendues += static_cast<std::size_t>(p.derniere - p.premiere + 1);
    // Comparing the sizes first keeps the index `i` below within the table.
    if (attendues != tableReglages.size()) return false;
    // `i` runs on across the ranges: 2001 and 2002 take rows 0 and 1, so row 2 must hold 2202.
    std::size_t i = 0;
    for (const TplageReglages& p : phrasesReglages)
        for (int n = p.premiere; n <= p.derniere; ++n, ++i)
            if (tableReglages[i].phrase != n) return false;
    return true;
}
// A range added to the header without its rows, or a row out of place, stops the build here.
static_assert(tableReglagesValide(), "one row per setting or command phrase, in increasing order");

// Linear search by phrase number. The pointer refers to the constant table, so it stays valid and
// the caller must not free it.
const TligneReglage* ligneDe(TnumeroPhrase phrase) {
    for (const TligneReglage& l : tableReglages)
        if (l.phrase == phrase) return &l;
    // Reached for a number outside the ranges, such as 2207.
    return nullptr;
}

}  // namespace

// Sets the error to 0 before anything else, so a phrase without a row, or one ignored during an
// installation, returns with no error left from earlier use of the line.
void executePhraseReglage(TfigureVolfig& f, TphraseAnalysee& ligne) {
    ligne.erreur = 0;
    const TligneReglage* l = ligneDe(ligne.numeroPhrase);
    if (l == nullptr) return;
    // The rule is tested before the handler is called, so a deferred or ignored sentence changes
    // nothing in the figure here.
    if (installationEnCours() && l->installation != Tinstallation::execute) {
        if (l->installation == Tinstallation::differe) ligne.erreur = reponseDemarrageDifferee;
        return;
    }
    // The error is still 0 at this point; any other result comes from the handler writing to the
    // line.
    l->gestionnaire(f, ligne);
}

// This progress is stored in the figure, not in the line, so it would outlast a run if it were not
// cleared. Both fields are reset together, so that no count remains from the object being filled
// before.
void recommenceParametresCommande(TfigureVolfig& f) {
    f.objetParametres = 0;
    f.compteurParametres = 0;
}

}  // namespace volfig
