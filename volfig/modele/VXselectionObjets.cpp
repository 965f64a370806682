/*
 * Turns a numbered request into the set of object numbers it may accept. objetsSelectionnables
 * clears the set, fills it from one row of a switch that tests genre, construction number, state
 * bits, style or dependencies, then takes out the objects whose state bit 2 is set, except in rows
 * 17 and 82. Command and style numbers are mapped to such rows by two small functions, and
 * ensembleSelectionVide tells whether a row yields nothing. The construction tables are built on
 * first use and only read afterwards.
 */
#include "volfig/modele/VXselectionObjets.h"

#include <initializer_list>

#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using commun::TensembleObjets;
using G = TgenreObjet;
constexpr int premierObjetTrace = 7;  // the frame origin o, first drawn object

// A set of construction numbers from single numbers and ranges.
struct Constructions {
    std::bitset<256> bits;
    Constructions(std::initializer_list<std::pair<int, int>> plages) {
        for (const auto& [debut, fin] : plages)
            for (int c = debut; c <= fin; ++c) bits.set(static_cast<std::size_t>(c));
    }
    // The range is checked first because bitset's test throws outside 0..255.
    bool contient(int c) const { return c >= 0 && c < 256 && bits.test(static_cast<std::size_t>(c)); }
};

// Used by row 18, which also requires testeDependances. A gap between ranges is an exclusion: 22
// is left out between {1, 21} and {23, 37}.
const Constructions& tracables() {
    static const Constructions e{{1, 21},    {23, 37},   {71, 71},   {105, 105}, {125, 125}, {130, 142}, {144, 144},
                                 {146, 148}, {150, 151}, {153, 153}, {155, 156}, {161, 162}, {173, 174}, {176, 176},
                                 {181, 182}, {184, 184}, {189, 189}, {192, 192}, {202, 203}, {206, 206}, {209, 213},
                                 {218, 219}, {227, 227}, {244, 244}, {249, 249}};
    return e;
}
const Constructions& solides() {
    static const Constructions e{{150, 150}, {172, 172}, {174, 176}, {181, 181}, {188, 188},
                                 {197, 197}, {201, 201}, {207, 207}, {211, 213}, {244, 248}};
    return e;
}
// Holds the numbers of solides except 175, which row 65 adds by its own test; a number added to
// solides should be considered here too.
const Constructions& convexes() {
    static const Constructions e{{35, 36},   {135, 135}, {138, 138}, {146, 147}, {150, 151}, {155, 156},
                                 {172, 174}, {176, 176}, {181, 181}, {188, 188}, {197, 197}, {201, 201},
                                 {207, 207}, {209, 213}, {227, 227}, {244, 249}};
    return e;
}
// This is pointsPolygones plus 150, 174, 176, 181, 211 to 213 and 244, which are also in solides.
// Row 29 contains row 30 only as long as additions to pointsPolygones are repeated here.
const Constructions& pointsPolygonesPolyedres() {
    static const Constructions e{{1, 21},    {24, 29},   {105, 105}, {132, 140}, {148, 148}, {150, 150},
                                 {155, 156}, {161, 161}, {174, 174}, {176, 176}, {181, 181}, {189, 189},
                                 {192, 192}, {202, 203}, {206, 206}, {209, 209}, {211, 213}, {244, 244}, {249, 249}};
    return e;
}
const Constructions& pointsPolygones() {
    static const Constructions e{{1, 21},    {24, 29},   {105, 105}, {132, 140}, {148, 148}, {155, 156}, {161, 161},
                                 {189, 189}, {192, 192}, {202, 203}, {206, 206}, {209, 209}, {249, 249}};
    return e;
}

bool genreParmi(const TobjetVolfig& o, std::initializer_list<G> genres) {
    for (G g : genres)
        if (o.genre == g) return true;
    return false;
}

bool constructionParmi(const TobjetVolfig& o, std::initializer_list<int> cs) {
    for (int c : cs)
        if (o.construction == c) return true;
    return false;
}

// State bit 1. Rows that must leave such objects out test it themselves, since the closing loop of
// objetsSelectionnables looks at bit 2 alone.
bool protege(const TobjetVolfig& o) { return etatBit1(o); }
// State bit 2, removed after the switch, so most rows need not test it.
bool accesInterdit(const TobjetVolfig& o) { return etatBit2(o); }
// Depends on the construction number alone; whether the object is currently visible is a separate
// test on its style.
bool dessine(const TobjetVolfig& o) { return genreObjetDansTable(o.construction); }
bool libreNonBloque(const TobjetVolfig& o) { return objetLibre(o) && !objetDeplacableBloque(o); }

// The pilots of the loci of the figure (second parent of a locus).
TensembleObjets pilotesDeLieux(const TfigureVolfig& f) {
    TensembleObjets e;
    for (int n = 1; n <= f.nombreObjets; ++n) {
        // The parent count is checked before parent2 is read, so a locus with fewer than two
        // parents adds no pilot.
        const auto a = static_cast<std::uint8_t>(n);
        if (f.objets[a].construction == 37 && f.objets[a].nombreParents >= 2) e.set(parent2(f, a));
    }
    return e;
}

}  // namespace

// The former content of ensemble is lost. saisie matters to row 12 only. A genre with no row of
// its own, such as 2, 6 or 13, falls to the default and admits every number.
void objetsSelectionnables(const TfigureVolfig& f, TgenreDemande genre, bool saisie, TensembleObjets& ensemble) {
    ensemble.reset();
    const int dernier = f.nombreObjets;
    // Rows admitting every number 1..255 (unlisted kinds included).
    const auto tous = [&] {
        // Goes past the figure's last object, and the closing loop does not: with 40 objects, 41
        // to 255 stay in the set.
        for (int n = 1; n <= nombreMaxObjets; ++n) ensemble.set(static_cast<std::size_t>(n));
    };
    // Objects `depuis`..last meeting the test.
    const auto selon = [&](int depuis, auto test) {
        // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the
        // loop in a figure of 255 objects.
        for (int n = depuis; n <= dernier; ++n) {
            const auto a = static_cast<std::uint8_t>(n);
            if (test(f.objets[a], a)) ensemble.set(a);
        }
    };
    const auto parGenres = [&](std::initializer_list<G> genres) {
        selon(1, [&](const TobjetVolfig& o, std::uint8_t) { return genreParmi(o, genres); });
    };
    const auto parConstructions = [&](int depuis, const Constructions& cs) {
        selon(depuis, [&](const TobjetVolfig& o, std::uint8_t) { return cs.contient(o.construction); });
    };
    switch (genre) {
        case 1: parGenres({G::point}); break;
        case 3: parGenres({G::cercle}); break;
        case 4: parGenres({G::arc}); break;
        case 5: parGenres({G::repere}); break;
        case 7: case 27: parConstructions(premierObjetUtilisateur, convexes()); break;
        case 8: parGenres({G::point, G::plan}); break;
        case 9: {
            // Collected once before the scan, so that each object is checked by a bit test instead
            // of another search through the loci.
            const TensembleObjets pilotes = pilotesDeLieux(f);
            selon(1, [&](const TobjetVolfig& o, std::uint8_t a) {
                // A pilot is accepted whatever its construction and even if it is not free; other
                // objects need both conditions.
                return (objetLibre(o) && constructionParmi(o, {3, 6, 7, 44, 45})) || pilotes.test(a);
            });
            break;
        }
        case 10: parGenres({G::point, G::segment}); break;
        case 11: parGenres({G::point, G::demiDroite}); break;
        case 12:
            selon(1, [&](const TobjetVolfig& o, std::uint8_t) {
                // Constructions 30, 33 and 34 are accepted only with saisie; ensembleSelectionVide
                // passes false, so they do not make this row non-empty there.
                return genreParmi(o, {G::point, G::droite}) || (saisie && constructionParmi(o, {30, 33, 34}));
            });
            break;
        case 14: parGenres({G::transformation}); break;
        case 15: parGenres({G::reel}); break;
        case 16:
            // Rows 16 and 91 split row 51 in two by visibility, so a change to the conditions of
            // one belongs in all three.
            selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) {
                return dessine(o) && !protege(o) && objetVisible(o.style);
            });
            break;
        // Also keeps protected objects and, through the early return after the switch, those with
        // bit 2.
        case 17: selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) { return dessine(o); }); break;
        case 18:
            selon(premierObjetUtilisateur, [&](const TobjetVolfig& o, std::uint8_t a) {
                // The table is tested first, so testeDependances runs only for constructions it
                // lists.
                return tracables().contient(o.construction) && testeDependances(f, a);
            });
            break;
        case 19: selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) { return !protege(o); }); break;
        case 20:
            selon(premierObjetUtilisateur,
                  [](const TobjetVolfig& o, std::uint8_t) { return !protege(o) && !constructionParmi(o, {33, 34}); });
            break;
        case 21:
            selon(1, [](const TobjetVolfig& o, std::uint8_t) {
                return o.genre == G::point || (o.genre == G::droite && o.construction == 71);
            });
            break;
        case 22: parGenres({G::suite}); break;
        case 23:
            selon(1, [](const TobjetVolfig& o, std::uint8_t) {
                return o.genre == G::point || (o.genre == G::plan && o.construction == 166);
            });
            break;
        case 24: parGenres({G::polyedreConvexe}); break;
        case 25: parGenres({G::sphere}); break;
        case 26: parConstructions(premierObjetUtilisateur, solides()); break;
        case 28: parGenres({G::polygoneConvexe}); break;
        case 29: parConstructions(1, pointsPolygonesPolyedres()); break;
        case 30: parConstructions(1, pointsPolygones()); break;
        case 51:
            selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) { return !protege(o) && dessine(o); });
            break;
        case 52:
            // Rows 51, 52 and 53 narrow in steps: 52 drops four genres from the drawn objects, and
            // 53 keeps four of those that remain.
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) {
                return !protege(o) && dessine(o) && !genreParmi(o, {G::point, G::repere, G::affichage, G::maillage});
            });
            break;
        case 53:
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) {
                return !protege(o) && dessine(o) && genreParmi(o, {G::segment, G::droite, G::demiDroite, G::courbe});
            });
            break;
        // Starts at 2, so object 1 is never offered even when it is an unprotected point.
        case 54: selon(2, [](const TobjetVolfig& o, std::uint8_t) { return !protege(o) && o.genre == G::point; }); break;
        case 58:
            selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) { return !protege(o) && o.genre == G::repere; });
            break;
        case 65:
            selon(1, [](const TobjetVolfig& o, std::uint8_t) {
                return !protege(o) && (convexes().contient(o.construction) || o.construction == 175);
            });
            break;
        case 73:
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) {
                // Row 73 also asks that the point be defined; rows 74 and 75 accept undefined
                // objects.
                return libreNonBloque(o) && o.genre == G::point && o.indefini == 0;
            });
            break;
        case 74:
            selon(premierObjetUtilisateur,
                  [](const TobjetVolfig& o, std::uint8_t) { return libreNonBloque(o) && o.genre == G::reel; });
            break;
        case 75: selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) { return libreNonBloque(o); }); break;
        // Rows 77 and 78 share the objects from 7 upwards between them by bit 1, before the
        // closing loop takes out those with bit 2.
        case 77: selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) { return protege(o); }); break;
        case 78: selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) { return !protege(o); }); break;
        case 79:
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) {
                // The counterpart of row 80: a blocked object can appear here and not there,
                // because libreNonBloque refuses it.
                return objetDeplacableBloque(o) && !accesInterdit(o) && !protege(o);
            });
            break;
        case 80:
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) {
                return libreNonBloque(o) && !accesInterdit(o) && !protege(o);
            });
            break;
        case 81: selon(1, [](const TobjetVolfig& o, std::uint8_t) { return !accesInterdit(o); }); break;
        // Returns at once: the closing loop removes exactly the objects this row has gathered and
        // would leave the set empty.
        case 82: selon(1, [](const TobjetVolfig& o, std::uint8_t) { return accesInterdit(o); }); return;
        case 83: parGenres({G::fonction}); break;
        case 89: parGenres({G::vecteur}); break;
        case 90: parGenres({G::uniteLongueur}); break;
        case 91:
            selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) {
                return dessine(o) && !protege(o) && !objetVisible(o.style);
            });
            break;
        case 95:
            selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) { return !protege(o) && o.construction == 71; });
            break;
        // Wants a limiting convex where row 106 wants none, so no object is in both rows.
        case 96: selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) { return o.convexeLimitant != 0; }); break;
        // Deliberately selects nothing; without this row 97 would reach the default and admit
        // every number.
        case 97: break;
        case 98: parGenres({G::point, G::reel, G::fonction, G::vecteur, G::suite}); break;
        case 99:
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) { return !accesInterdit(o) && !etatBit7(o); });
            break;
        case 100: parGenres({G::commande}); break;
        case 101: case 102:
            selon(premierObjetUtilisateur, [&](const TobjetVolfig& o, std::uint8_t) {
                return objetLibre(o) && constructionParmi(o, {44, 45}) && !accesInterdit(o) && !protege(o) &&
                       etatBit4(o) == (genre == 101);
            });
            break;
        case 103: case 105: selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) { return objetLibre(o); }); break;
        case 104:
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) {
                // The constructions row 9 accepts for free objects, plus 189 and 206, and without
                // the pilots of loci.
                return objetLibre(o) && constructionParmi(o, {3, 6, 7, 44, 45, 189, 206});
            });
            break;
        case 106:
            selon(premierObjetTrace, [](const TobjetVolfig& o, std::uint8_t) {
                return !protege(o) && dessine(o) && o.genre != G::affichage && o.convexeLimitant == 0;
            });
            break;
        case 107: parGenres({G::fonction2Variables}); break;
        case 108: parGenres({G::fonction3Variables}); break;
        case 109: parGenres({G::cone}); break;
        case 110: parGenres({G::troncCone}); break;
        case 111: parGenres({G::cylindre}); break;
        case 112:
            selon(premierObjetUtilisateur, [](const TobjetVolfig& o, std::uint8_t) {
                return !protege(o) && dessine(o) && o.genre == G::maillage;
            });
            break;
        default: tous(); break;
    }
    if (genre == 17) return;
    // Stops at the last object, since numbers beyond it have no state bits to read for this
    // purpose.
    for (int n = 1; n <= dernier; ++n)
        if (accesInterdit(f.objets[static_cast<std::size_t>(n)])) ensemble.reset(static_cast<std::size_t>(n));
}

bool ensembleSelectionVide(const TfigureVolfig& f, TgenreDemande genre) {
    TensembleObjets e;
    // Multiples of 256 are dropped from the request: 331 is tested as row 75.
    objetsSelectionnables(f, static_cast<TgenreDemande>(genre % 256), false, e);
    return e.none();
}

// Command and row numbers overlap without matching: command 96 gives row 102, not row 96. A
// command not listed gets row 81, the objects without state bit 2.
TgenreDemande genreDemandeSelonCommande(int commande) {
    switch (commande) {
        case 77: return 75;
        case 84: return 18;
        case 92: return 19;
        // Crossed with the next case: command 96 asks for objects with bit 4 clear, command 97 for
        // those with it set.
        case 96: return 102;
        case 97: return 101;
        case 98: return 78;
        case 107: return 80;
        case 108: return 79;
        case 109: return 82;
        case 111: return 77;
        case 116: return 96;
        default: return 81;
    }
}

// The ranges are closed and do not overlap, so their order does not matter. Styles below 16 or
// above 46 get row 51, the unprotected drawn objects.
TgenreDemande genreDemandeSelonStyle(int style) {
    if (style >= 16 && style <= 22) return 54;
    if (style == 23 || style == 24) return 52;
    if (style == 25 || style == 26) return 53;
    if (style >= 27 && style <= 34) return 112;
    if (style >= 35 && style <= 37) return 95;
    if (style == 38) return 58;
    if (style >= 39 && style <= 44) return 65;
    // Style 45 is offered the objects now visible, and 46 those now invisible, so that each
    // applies where it changes something.
    if (style == 45) return 16;
    if (style == 46) return 91;
    return 51;
}

}  // namespace volfig
