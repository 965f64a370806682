#pragma once
// Reading an object of a space figure: its values, parents and code entries,
// the vectors, distances, normals and plane equations derived from one to
// three objects, its name in its three written forms, the searches of an
// object by name, and the objects it depends on. Plain reads of the record:
// nothing here changes the figure or allocates.
#include <cstdint>
#include <string_view>
#include <vector>

#include "commun/ChaineCourte.h"
#include "commun/EnteteProgramme.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// ------------------------------------------------------ values, parents

// The k-th value (k from 1) of object a, at its value start + k - 1. The
// caller asks for what a's kind has; an index past the pool reads 0.
double valeur(const TfigureVolfig& f, std::uint8_t a, int k);
inline double valeur1(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 1); }
inline double valeur2(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 2); }
inline double valeur3(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 3); }
inline double valeur4(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 4); }
inline double valeur5(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 5); }
inline double valeur6(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 6); }
inline double valeur7(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 7); }
inline double valeur8(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 8); }
inline double valeur9(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 9); }
inline double valeur10(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 10); }
inline double valeur11(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 11); }
inline double valeur12(const TfigureVolfig& f, std::uint8_t a) { return valeur(f, a, 12); }
// The k-th parent (k from 1); an index past the pool reads 0 (none).
std::uint8_t parent(const TfigureVolfig& f, std::uint8_t a, int k);
inline std::uint8_t parent1(const TfigureVolfig& f, std::uint8_t a) { return parent(f, a, 1); }
inline std::uint8_t parent2(const TfigureVolfig& f, std::uint8_t a) { return parent(f, a, 2); }
inline std::uint8_t parent3(const TfigureVolfig& f, std::uint8_t a) { return parent(f, a, 3); }
inline std::uint8_t parent4(const TfigureVolfig& f, std::uint8_t a) { return parent(f, a, 4); }
inline std::uint8_t parent5(const TfigureVolfig& f, std::uint8_t a) { return parent(f, a, 5); }
// The code directory entries of a's first to fourth compiled arguments.
inline std::uint16_t indexArguments(const TfigureVolfig& f, std::uint8_t a) { return f.objets[a].debutCodes; }
inline std::uint16_t indexArgumentsPlus1(const TfigureVolfig& f, std::uint8_t a) { return indexArguments(f, a) + 1; }
inline std::uint16_t indexArgumentsPlus2(const TfigureVolfig& f, std::uint8_t a) { return indexArguments(f, a) + 2; }
inline std::uint16_t indexArgumentsPlus3(const TfigureVolfig& f, std::uint8_t a) { return indexArguments(f, a) + 3; }
// The first value of a's unit of length; 1.0 without one.
double valeurUnite(const TfigureVolfig& f, std::uint8_t a);

// ------------------------------------------------------ vectors, planes

// With b: b's first three values minus a's. Without (b = 0), by a's kind:
// a segment's end minus start, a line's direction (values 7..9 for a user
// axis and for construction 242 in the alternate-direction set), a
// half-line's direction, a vector itself; other kinds leave v unchanged.
void vecteurEntreObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tvecteur& v);
// a's first three values, then b's (without b, a's fourth to sixth).
void coordonneesDeuxObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tvecteur& p, Tvecteur& q);
double distanceObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b);
// indefini set (1), v left undivided, when the vector is shorter than 1e-10.
void vecteurUnitaire(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tvecteur& v, std::uint8_t& indefini);
// Without b: a plane object's normal. Else (a->b) x (a->c) normalised;
// indefini when it is shorter than 1e-10.
void normaleDuPlan(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, Tvecteur& n,
                   std::uint8_t& indefini);
// The plane through a, b, c (without b: plane object a's equation); D is
// not computed when indefini is set.
void equationDuPlan(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, Tplan& p,
                    std::uint8_t& indefini);

// --------------------------------------------------------------- names

// Empty for 0 and beyond the object count; a line, half-line or segment
// through two points (constructions 30, 33, 34) is named by its two points;
// else its slice of the names text up to the first blank.
commun::Chaine80 nomObjet(const TfigureVolfig& f, std::uint8_t a);
// A point's or display's second word (after the first blank inside its
// slice); empty for other kinds.
commun::Chaine80 secondMotNomObjet(const TfigureVolfig& f, std::uint8_t a);
// A vector as "vec(u)"; others as nomObjet.
commun::Chaine80 nomEcritObjet(const TfigureVolfig& f, std::uint8_t a);
// nomEcritObjet(f, a) read in place, inside the names text, where it stands
// there (every object but a vector and one named by its two points): true
// with `nom` set; false, `nom` untouched, where it must be made. The view
// lasts until the names text changes.
bool nomEcritEnPlace(const TfigureVolfig& f, std::uint8_t a, std::string_view& nom);
// Whether nomObjet(f, a), or nomEcritObjet(f, a), is `texte`: the name is
// compared in place, without being made.
bool nomObjetEst(const TfigureVolfig& f, std::uint8_t a, std::string_view texte);
bool nomEcritEst(const TfigureVolfig& f, std::uint8_t a, std::string_view texte);
// Whether nomObjet(f, a) and `texte` have the same first 10 bytes, the
// part of a name the language reads (both may be shorter); in place.
bool nomObjetMemeNom(const TfigureVolfig& f, std::uint8_t a, std::string_view texte);
// "(AB)", "[AB)", "[AB]" for constructions 30, 33, 34; others as nomEcritObjet.
commun::Chaine80 nomAvecCrochets(const TfigureVolfig& f, std::uint8_t a);
// The names of a's second and first parents joined.
commun::Chaine80 nomInverse(const TfigureVolfig& f, std::uint8_t a);

// Searches by name; the text is compared on its first 10 characters, case
// and accents counting; 0 when nothing matches.
std::uint8_t chercheObjetParNom(const TfigureVolfig& f, std::string_view texte, TgenreObjet genre);
// "(AB)" or "(BA)" a line through A and B; "[AB]" or "[BA]" a segment;
// "[AB)" the half-line from A through B, "(BA]" the same written from B.
std::uint8_t chercheObjetParCrochets(const TfigureVolfig& f, std::string_view texte);
// The highest-numbered object written so, an object with a name of its own
// before one named after its two points; bracketed forms as above.
std::uint8_t chercheObjetParNomEcrit(const TfigureVolfig& f, std::string_view texte);

// -------------------------------------------------------- dependencies

// The objects a depends on directly: its unit of length, its parents and
// the objects its compiled formulas refer to (object 0 left out).
TensembleObjets ensembleDependances(const TfigureVolfig& f, std::uint8_t a);
// Whether `test` holds for one of the objects a depends on directly (as
// ensembleDependances lists them, object 0 left out), stopping at the first.
template <class Test>
bool uneDependance(const TfigureVolfig& f, std::uint8_t a, Test test) {
    const TobjetVolfig& o = f.objets[a];
    if (o.uniteLongueur != 0 && test(o.uniteLongueur)) return true;
    for (int k = 1; k <= o.nombreParents; ++k) {
        const std::uint8_t b = parent(f, a, k);
        if (b != 0 && test(b)) return true;
    }
    for (int k = 0; k < o.nombreCodes; ++k) {
        const int entree = o.debutCodes + k;
        if (entree < 1 || entree > capaciteCodes) break;
        const auto& code = f.codes[static_cast<std::size_t>(entree)];
        const int debut = code.debutInstructions;
        if (code.nombreInstructions == 0 || debut < 1 || debut + code.nombreInstructions - 1 > capaciteInstructions)
            continue;
        for (std::uint8_t b : commun::objetsLus({f.instructions.data() + debut, code.nombreInstructions}))
            if (b != 0 && test(b)) return true;
    }
    return false;
}
// The same below a, in increasing order.
std::vector<std::uint8_t> listeDependances(const TfigureVolfig& f, std::uint8_t a);
// The dependency test of the selection request that asks for it: true for
// every object (free objects at once; the others' dependencies with time
// added are never empty).
bool testeDependances(const TfigureVolfig& f, std::uint8_t a);

}  // namespace volfig
