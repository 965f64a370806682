/*
 * Works out which objects of a figure may answer a selection request, as a set indexed by object
 * number. A request is looked up first in a table of kinds, then in a table of rules, and the
 * matching helper sets the bits of the admitted objects. A last pass strikes out the
 * access-forbidden ones, so a rule need not test that itself. Two smaller tables turn a menu
 * command or a style code into the request to look up. The tables are constant and the figure is
 * only read, so the functions may be called in any order.
 */
#include "flatfig/modele/FXdemandesSelection.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

namespace {

using G = TgenreObjet;

// ------------------------------------------------------- requests by kind

struct TdemandeParGenres {
    TgenreDemande demande;
    std::array<G, 10> genres;  // unused slots hold G::aucun
};

// Short filler for the unused slots, so that each row spells out its ten entries.
constexpr G a = G::aucun;
constexpr std::array<TdemandeParGenres, 20> demandesParGenres{{
    {1, {G::point, a, a, a, a, a, a, a, a, a}},
    {3, {G::cercle, a, a, a, a, a, a, a, a, a}},
    {4, {G::arc, a, a, a, a, a, a, a, a, a}},
    {5, {G::repere, a, a, a, a, a, a, a, a, a}},
    {7, {G::cadre, a, a, a, a, a, a, a, a, a}},
    {10, {G::point, G::segment, a, a, a, a, a, a, a, a}},
    {11, {G::point, G::demiDroite, a, a, a, a, a, a, a, a}},
    {12, {G::point, G::droite, a, a, a, a, a, a, a, a}},
    {14, {G::transformation, a, a, a, a, a, a, a, a, a}},
    {15, {G::reel, G::complexe, a, a, a, a, a, a, a, a}},
    {22, {G::suite, a, a, a, a, a, a, a, a, a}},
    {83, {G::fonction, a, a, a, a, a, a, a, a, a}},
    {89, {G::vecteur, a, a, a, a, a, a, a, a, a}},
    {90, {G::uniteLongueur, a, a, a, a, a, a, a, a, a}},
    {98, {G::point, G::reel, G::fonction, G::vecteur, G::suite, G::fonction2Variables, G::fonction3Variables,
          G::complexe, G::fonctionComplexe, G::suiteComplexe}},
    {107, {G::fonction2Variables, a, a, a, a, a, a, a, a, a}},
    {108, {G::fonction3Variables, a, a, a, a, a, a, a, a, a}},
    {113, {G::fonctionComplexe, a, a, a, a, a, a, a, a, a}},
    {114, {G::suiteComplexe, a, a, a, a, a, a, a, a, a}},
    {115, {G::suite, G::suiteComplexe, a, a, a, a, a, a, a, a}},
}};

// The test against G::aucun comes first because the unused slots hold that value: without it, an
// object whose kind is G::aucun would match every row that has a free slot.
bool genreListe(const TdemandeParGenres& d, G g) {
    return g != G::aucun && std::find(d.genres.begin(), d.genres.end(), g) != d.genres.end();
}

// With the hit test, a request for points and lines also takes the line
// pieces through two points (line, ray, segment), which a click on the line
// they draw names.
constexpr std::array<TnumeroConstruction, 3> constructionsParDeuxPoints{30, 33, 34};

// ------------------------------------------------------- requests by rule

bool protege(const TobjetFlatfig& o) { return etatContient(o, etatProtege); }
// Used by some rules and again by the final pass of objetsSelectionnables, which clears these
// objects for nearly every request.
bool accesInterdit(const TobjetFlatfig& o) { return etatContient(o, etatAccesInterdit); }
bool visible(const TobjetFlatfig& o) { return objetVisible(o.style); }
bool genreParmi(const TobjetFlatfig& o, std::initializer_list<G> genres) {
    return std::find(genres.begin(), genres.end(), o.genre) != genres.end();
}
// Leaves protection out, so requests 73 to 75, which rest on it, also admit protected objects.
// Request 80 is the reverse: it tests protection but lets undefined objects through.
bool libreModifiable(const TobjetFlatfig& o) { return objetLibre(o) && !o.indefini && !objetDeplacableBloque(o); }
// Looks at the construction alone. Request 95 adds a test of the kind, while request 21 takes the
// object whatever its kind.
bool droiteGraduee(const TobjetFlatfig& o) { return o.construction == 71; }

using Tcritere = bool (*)(const TobjetFlatfig&);

// One request answered by a predicate. Objects from premier to the object count are tried with
// admis; a row starting at 9 passes over the first eight, and repereAdmis is the way to let object
// 4 back in under its own condition. A null admis means every number, so a request that must admit
// nothing needs a predicate returning false, as 97 has.
struct TdemandeParRegle {
    TgenreDemande demande;
    int premier;           // first object examined; the last is the object count
    Tcritere admis;
    Tcritere repereAdmis;  // when object 4 is put in first; null: never
};

// Serves as repereAdmis in rows that take object 4 without condition; it can still be removed
// afterwards if its access is forbidden.
bool toujours(const TobjetFlatfig&) { return true; }

// The row for request 0 must stay last, because objetsSelectionnables takes the last row for a
// kind found in neither table. Add new rows above it; the order of the others is free.
constexpr std::array<TdemandeParRegle, 36> demandesParRegles{{
    {9, 1, [](const TobjetFlatfig& o) { return objetPeutEtrePilote(o); }, nullptr},
    {16, 9, [](const TobjetFlatfig& o) { return !protege(o) && objetDessinable(o) && visible(o); }, visible},
    {17, 9, [](const TobjetFlatfig& o) { return objetDessinable(o) && !o.indefini; }, toujours},
    {18, 9, [](const TobjetFlatfig& o) { return objetDessinable(o) && !genreParmi(o, {G::repere, G::affichage}); }, nullptr},
    {19, 9, [](const TobjetFlatfig& o) { return !protege(o); }, nullptr},
    {20, 9, [](const TobjetFlatfig& o) { return !protege(o) && o.construction != 33 && o.construction != 34; }, nullptr},
    {21, 1, [](const TobjetFlatfig& o) { return o.genre == G::point || droiteGraduee(o); }, nullptr},
    {51, 9, [](const TobjetFlatfig& o) { return !protege(o) && objetDessinable(o); }, toujours},
    {52, 9,
     [](const TobjetFlatfig& o) {
         // The kinds are excluded here, not listed, so a drawable kind added to the enumeration is
         // admitted by request 52 without any change, whereas request 53 would need it named.
         return !protege(o) && objetDessinable(o) && !genreParmi(o, {G::point, G::repere, G::affichage, G::demiPlan});
     },
     nullptr},
    {53, 9,
     [](const TobjetFlatfig& o) {
         return !protege(o) && objetDessinable(o) && genreParmi(o, {G::segment, G::droite, G::demiDroite, G::courbe});
     },
     nullptr},
    {54, 2, [](const TobjetFlatfig& o) { return !protege(o) && o.genre == G::point; }, nullptr},
    {58, 9, [](const TobjetFlatfig& o) { return !protege(o) && o.genre == G::repere; }, toujours},
    {65, 1,
     [](const TobjetFlatfig& o) {
         return !protege(o) && genreParmi(o, {G::cercle, G::arc, G::rectangle, G::polygone, G::demiPlan});
     },
     nullptr},
    {73, 9, [](const TobjetFlatfig& o) { return libreModifiable(o) && o.genre == G::point; }, nullptr},
    {74, 9, [](const TobjetFlatfig& o) { return libreModifiable(o) && o.genre == G::reel; }, nullptr},
    {75, 9, libreModifiable, nullptr},
    {76, 1, [](const TobjetFlatfig& o) { return genreParmi(o, {G::point, G::reel}); }, nullptr},
    {77, 9, protege, protege},
    {78, 9, [](const TobjetFlatfig& o) { return !protege(o); }, [](const TobjetFlatfig& o) { return !protege(o); }},
    {79, 1, [](const TobjetFlatfig& o) { return objetDeplacableBloque(o) && !accesInterdit(o) && !protege(o); }, nullptr},
    {80, 1, [](const TobjetFlatfig& o) { return objetLibre(o) && !objetDeplacableBloque(o) && !protege(o); }, nullptr},
    {81, 1, [](const TobjetFlatfig& o) { return !accesInterdit(o); }, nullptr},
    {82, 1, accesInterdit, nullptr},
    {91, 9, [](const TobjetFlatfig& o) { return objetDessinable(o) && !protege(o) && !visible(o); },
     [](const TobjetFlatfig& o) { return !visible(o); }},
    {95, 9, [](const TobjetFlatfig& o) { return !protege(o) && (o.genre == G::repere || (o.genre == G::droite && droiteGraduee(o))); },
     toujours},
    {96, 1, [](const TobjetFlatfig& o) { return o.objetDessinLie != 0; }, nullptr},
    {97, 1, [](const TobjetFlatfig&) { return false; }, nullptr},
    {99, 9, [](const TobjetFlatfig& o) { return !accesInterdit(o) && !etatContient(o, etatRappelLimite); }, nullptr},
    {100, 9, [](const TobjetFlatfig& o) { return o.genre == G::commande; }, nullptr},
    {101, 1,
     [](const TobjetFlatfig& o) { return variableLibreDansIntervalle(o) && !protege(o) && etatContient(o, etatModeAlternatif); },
     nullptr},
    {102, 1,
     [](const TobjetFlatfig& o) { return variableLibreDansIntervalle(o) && !protege(o) && !etatContient(o, etatModeAlternatif); },
     nullptr},
    {103, 9, [](const TobjetFlatfig& o) { return objetLibre(o); }, nullptr},
    {104, 9, [](const TobjetFlatfig& o) { return objetLibreBorne(o) && !o.indefini; }, nullptr},
    {105, 9, [](const TobjetFlatfig& o) { return objetLibre(o) && !o.indefini; }, toujours},
    {106, 9, [](const TobjetFlatfig& o) { return !protege(o) && objetDessinable(o) && o.genre != G::affichage; }, toujours},
    // Request 0 and every kind without a row: all numbers (see below).
    {0, 0, nullptr, nullptr},
}};

// Each table lists a request once, and no request in both.
constexpr bool tablesDisjointes() {
    // Compares each row with the later rows of its own table, then with the whole rule table. The
    // second loop only has to check the rules among themselves.
    for (std::size_t i = 0; i < demandesParGenres.size(); ++i) {
        for (std::size_t j = i + 1; j < demandesParGenres.size(); ++j) {
            if (demandesParGenres[i].demande == demandesParGenres[j].demande) return false;
        }
        for (const TdemandeParRegle& r : demandesParRegles) {
            if (r.demande == demandesParGenres[i].demande) return false;
        }
    }
    for (std::size_t i = 0; i < demandesParRegles.size(); ++i) {
        for (std::size_t j = i + 1; j < demandesParRegles.size(); ++j) {
            if (demandesParRegles[i].demande == demandesParRegles[j].demande) return false;
        }
    }
    return true;
}
// Lookups stop at the first match and try the kinds table first, so a duplicate row would be
// ignored silently; this turns it into a build error.
static_assert(tablesDisjointes(), "a request kind has two rows");

// No bounds check: callers keep n between 1 and nombreObjets.
const TobjetFlatfig& objet(const TfigureFlatfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

// Starts at object 1, so the predefined objects are candidates too, unlike in the rules that start
// at 9.
void ajouteObjetsDeGenres(const TfigureFlatfig& f, const TdemandeParGenres& d, bool modeDesignation, TensembleObjets& e) {
    // Among the present rows only request 12 lists both kinds. In the hit test it therefore also
    // takes an object of construction 30, 33 or 34 whose own kind is not listed.
    const bool piecesParDeuxPoints = modeDesignation && genreListe(d, G::point) && genreListe(d, G::droite);
    for (int n = 1; n <= f.nombreObjets; ++n) {
        const TobjetFlatfig& o = objet(f, n);
        if (genreListe(d, o.genre)) {
            e.set(static_cast<std::size_t>(n));
        } else if (piecesParDeuxPoints &&
                   std::find(constructionsParDeuxPoints.begin(), constructionsParDeuxPoints.end(), o.construction) !=
                       constructionsParDeuxPoints.end()) {
            e.set(static_cast<std::size_t>(n));
        }
    }
}

void ajouteObjetsSelonRegle(const TfigureFlatfig& f, const TdemandeParRegle& r, TensembleObjets& e) {
    if (r.admis == nullptr) {
        // Sets every number, including those above the object count, then clears 0, which is no
        // object. The set is thus not limited to objects that exist.
        e.set();
        e.reset(0);
        return;
    }
    // Object 4 lies below the usual start of 9, hence the separate test. The comparison with the
    // object count comes before the access to the object.
    if (r.repereAdmis != nullptr && objetRepere <= f.nombreObjets && r.repereAdmis(objet(f, objetRepere))) {
        e.set(objetRepere);
    }
    // When the count is below premier the loop does not run; with 8 objects, a rule starting at 9
    // adds nothing.
    for (int n = r.premier; n <= f.nombreObjets; ++n) {
        if (r.admis(objet(f, n))) e.set(static_cast<std::size_t>(n));
    }
}

// ------------------------------------------------------------ the tables

struct TcommandeDemande {
    std::int32_t commande;
    TgenreDemande demande;
};
// Commands that switch a state ask for objects still in the opposite one: 98 (protect) leads to
// 78, the unprotected objects, and 111 (unprotect) to 77, the protected ones.
constexpr std::array<TcommandeDemande, 11> demandesDeCommandes{{
    {77, 75},    // drive an object with the keyboard
    {84, 18},    // trace selection
    {92, 19},    // delete
    {96, 102},   // loop the driving of a variable
    {97, 101},   // unloop the driving
    {98, 78},    // protect
    {107, 80},   // forbid driving
    {108, 79},   // allow driving
    {109, 82},   // allow access
    {111, 77},   // unprotect
    {116, 96},   // end the limitation to a frame
}};
// Request 81 admits every object, from 1 upwards, whose access is not forbidden.
constexpr TgenreDemande demandeAutresCommandes = 81;

struct TstylesDemande {
    std::int32_t premier, dernier;  // style codes, both included
    TgenreDemande demande;
};
// The ranges follow one another from 16 to 41 without gap or overlap, so at most one row matches a
// code and the order of rows does not affect the result.
constexpr std::array<TstylesDemande, 8> demandesDeStyles{{
    {16, 21, 54},  // point shapes
    {22, 22, 1},   // placement of the name
    {23, 26, 52},  // line width and dashes
    {27, 29, 95},  // coordinate systems and graduated lines
    {30, 30, 58},  // a style of coordinate systems
    {31, 39, 65},  // filling of surfaces
    {40, 40, 16},  // hide
    {41, 41, 91},  // show
}};
constexpr TgenreDemande demandeAutresStyles = 51;  // colours among them

}  // namespace

// The answer is built afresh at each call, so it reflects the figure's present state and must be
// asked for again after objects are added, removed or changed.
TensembleObjets objetsSelectionnables(const TfigureFlatfig& f, TgenreDemande demande, bool modeDesignation) {
    TensembleObjets e;
    const auto parGenres = std::find_if(demandesParGenres.begin(), demandesParGenres.end(),
                                        [demande](const TdemandeParGenres& d) { return d.demande == demande; });
    if (parGenres != demandesParGenres.end()) {
        ajouteObjetsDeGenres(f, *parGenres, modeDesignation, e);
    } else {
        auto regle = std::find_if(demandesParRegles.begin(), demandesParRegles.end(),
                                  [demande](const TdemandeParRegle& r) { return r.demande == demande; });
        // Kinds without a row behave as request 0, the table's last row.
        if (regle == demandesParRegles.end()) regle = demandesParRegles.end() - 1;
        ajouteObjetsSelonRegle(f, *regle, e);
    }
    // Request 82 looks for exactly the access-forbidden objects, so this pass would always empty
    // its set. Request 17 keeps them as well. For a request that admits every number, only numbers
    // up to the object count can be cleared here.
    if (demande != 17 && demande != 82) {
        for (int n = 1; n <= f.nombreObjets; ++n) {
            if (accesInterdit(objet(f, n))) e.reset(static_cast<std::size_t>(n));
        }
    }
    return e;
}

// Builds the whole set just to test it. With request 0 or a kind without a row, numbers above the
// object count also make the answer false, even if no existing object qualifies.
bool ensembleSelectionVide(const TfigureFlatfig& f, std::uint8_t demande) {
    return objetsSelectionnables(f, demande, false).none();
}

// An exact match is needed: 92 gives request 19, while 93 has no row and gives 81.
TgenreDemande genreDemandeSelonCommande(std::int32_t commande) {
    for (const TcommandeDemande& c : demandesDeCommandes) {
        if (c.commande == commande) return c.demande;
    }
    return demandeAutresCommandes;
}

// Both bounds count: 23 and 26 give request 52, 27 gives 95, and a code outside 16 to 41, such as
// 42, gives 51.
TgenreDemande genreDemandeSelonStyle(std::int32_t codeStyle) {
    for (const TstylesDemande& s : demandesDeStyles) {
        if (s.premier <= codeStyle && codeStyle <= s.dernier) return s.demande;
    }
    return demandeAutresStyles;
}

}  // namespace flatfig
