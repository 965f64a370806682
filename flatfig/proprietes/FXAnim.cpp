/*
 * Picks the free objects of a figure that can be moved at random and overwrites their values in
 * the pool. A fixed table ties each supported construction to the positions of its moving values
 * and to a draw code. Names are listed first, the chosen ones are turned into records, and the
 * draws then work from those records alone, so the records hold good only while the figure's
 * object numbering is unchanged.
 */
#include "flatfig/proprietes/FXAnim.h"

#include <optional>

#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;
namespace {

// The second position has a meaning only when nombreValeurs is 2; for single values it is a filler
// 0.
struct TligneLibre {
    TnumeroConstruction construction;
    std::uint8_t nombreValeurs;
    std::array<std::uint8_t, 2> positions;
    TcodeTirage code;
};

namespace k = constructions;
using enum TcodeTirage;

// The free constructions, what moves in each and how it is drawn.
constexpr std::array<TligneLibre, 13> lignesLibres{{
    {k::pointAbscisseEntiere, 1, {2, 0}, entierCentre},
    {k::pointLibreCoordonneesEntieres, 2, {2, 3}, entierCentre},
    {k::pointLibreSurSegment, 1, {2, 0}, fraction},
    {k::pointLibreSurDemiDroite, 1, {2, 0}, reelPositif},
    {k::pointLibreSurDroite, 1, {2, 0}, reelCentre},
    {k::pointLibreSurCercle, 1, {2, 0}, angle},
    {k::pointLibreSurArc, 1, {2, 0}, fraction},
    {k::entierLibreIntervalle, 1, {3, 0}, fraction},
    {k::reelLibreIntervalle, 1, {3, 0}, fraction},
    {k::reelLibre, 1, {0, 0}, reelCentre},
    {k::entierLibre, 1, {0, 0}, entierCentre},
    {k::pointLibre, 2, {0, 1}, reelCentre},
    {k::pointLibreDansCadre, 2, {2, 3}, fraction},
}};

std::optional<TligneLibre> ligneLibre(const TobjetFlatfig& o) {
    if (!objetLibre(o)) return std::nullopt;
    for (const TligneLibre& l : lignesLibres)
        if (l.construction == o.construction) return l;
    // An object that passes objetLibre but whose construction is not in the table is treated as
    // not free, so a new free construction needs a row above to be moved.
    return std::nullopt;
}

double tirage(TcodeTirage code) {
    switch (code) {
        // A draw of 0.75 gives 25, and a draw of 0 gives the lower bound -50.
        case reelCentre: return 100 * hasard() - 50;
        case fraction: return hasard();
        // The two constants as decimals, not pi to full precision: the range
        // of the angles is that of the decimals.
        case angle: return 6.2831854 * hasard() - 3.1415927;
        case entierCentre: return hasardEntier(100) - 50;
        case reelPositif: return 50 * hasard();
        // No random number is consumed, and the value becomes 0 rather than staying as it was.
        case aucun: break;
    }
    return 0;
}

}  // namespace

void listeObjetsLibres(const TfigureFlatfig& f, std::string_view exclus, TlisteNomsLibres& noms, int& nombre) {
    TensembleObjets ensembleExclus;
    while (!exclus.empty()) {
        const std::size_t fin = exclus.find(';');
        const int a = chercheObjetParNomEcrit(f, exclus.substr(0, fin));
        if (a != 0) ensembleExclus.set(static_cast<std::size_t>(a));
        // For "x;y" the first pass takes x and leaves y; the second finds no separator, takes y
        // and empties the text, which ends the loop.
        exclus = fin == std::string_view::npos ? std::string_view{} : exclus.substr(fin + 1);
    }
    nombre = 0;
    for (int a = objetTemps; a <= f.nombreObjets; ++a) {
        if (ensembleExclus.test(static_cast<std::size_t>(a)) || !ligneLibre(f.objets[static_cast<std::size_t>(a)]))
            continue;
        // Reached only when a further free object turns up after the table is full; the names
        // already stored and their count remain valid.
        if (nombre == nombreMaxObjetsAgites) return;
        nomObjet(f, a, noms[static_cast<std::size_t>(nombre++)]);
    }
}

void preparerAgitation(const TfigureFlatfig& f, const TlisteNomsLibres& noms, int nombreNoms,
                       TtableAgitation& agitations, int& nombreAgitations) {
    nombreAgitations = 0;
    if (nombreNoms > nombreMaxObjetsAgites) nombreNoms = nombreMaxObjetsAgites;
    for (int a = objetTemps; a <= f.nombreObjets && nombreAgitations < nombreMaxObjetsAgites; ++a) {
        const std::optional<TligneLibre> ligne = ligneLibre(f.objets[static_cast<std::size_t>(a)]);
        if (!ligne) continue;
        Chaine80 nom;
        nomObjet(f, a, nom);
        bool liste = false;
        // Records follow the order of the objects, not that of the names, and a name given twice
        // still yields one record.
        for (int i = 0; i < nombreNoms && !liste; ++i) liste = noms[static_cast<std::size_t>(i)] == nom;
        if (!liste) continue;
        TagitationObjet& r = agitations[static_cast<std::size_t>(nombreAgitations++)];
        r = TagitationObjet{};
        r.numero = static_cast<std::uint8_t>(a);
        r.nombreValeurs = ligne->nombreValeurs;
        r.positions = ligne->positions;
        // Must come after nombreValeurs is set, since that count bounds how many codes are
        // written.
        fixeCodesTirage(r, ligne->code);
    }
}

void fixeCodesTirage(TagitationObjet& agitation, TcodeTirage code) {
    for (int i = 0; i < agitation.nombreValeurs && i < 2; ++i) agitation.codesTirage[static_cast<std::size_t>(i)] = code;
}

void tireValeursAleatoires(TfigureFlatfig& f, const TtableAgitation& agitations, int nombre) {
    if (nombre > nombreMaxObjetsAgites) nombre = nombreMaxObjetsAgites;
    for (int i = 0; i < nombre; ++i) {
        const TagitationObjet& r = agitations[static_cast<std::size_t>(i)];
        const std::size_t premiere = f.objets[r.numero].premiereValeur;
        for (int j = 0; j < r.nombreValeurs && j < 2; ++j) {
            // With the object's values starting at 40 and positions 2 and 3, slots 42 and 43 are
            // written.
            const std::size_t slot = premiere + r.positions[static_cast<std::size_t>(j)];
            // A slot outside the pool is skipped without drawing, so it does not advance the
            // random source.
            if (slot < f.valeurs.size()) f.valeurs[slot] = tirage(r.codesTirage[static_cast<std::size_t>(j)]);
        }
    }
}

void tireValeursVariable(TfigureFlatfig& f, const TtableAgitation& agitations, int nombre) {
    tireValeursAleatoires(f, agitations, nombre);
}

}  // namespace flatfig
