/*
 * Gives a free object of a figure a new value or place read from text fields. The sentence entry
 * points cut their texts and put them in field order, then go through placeObjetLibre, which finds
 * the object, works out the wanted place as a vector and has it turned into construction
 * parameters. ecritParametresLibre then writes those into the figure's shared value array and has
 * the dependants recomputed. This code writes no value before the fields are read and the
 * parameters found, so an earlier refusal leaves the values as they were.
 */
#include "volfig/langage/VXaffectations.h"

#include <algorithm>
#include <span>
#include <vector>

#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesCommuns.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXpositionsLibres.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr std::size_t longueurMaxNomLu = 10;
constexpr std::size_t longueurMaxExpression = 80;

// Where each free construction keeps the parameters that place it: a point
// in space is its own coordinates, the other free points keep them after
// their position, a number in an interval its place in the interval (value
// 4), a free number its value.
struct TrangParametres {
    TnumeroConstruction construction;
    // Counted from 1 within the object's own values: the row {2, 4, 3} means the fourth, fifth and
    // sixth values.
    std::uint8_t premiere;
    std::uint8_t nombre;
};
constexpr TrangParametres rangsParametres[] = {
    {1, 4, 1},  {2, 4, 3},  {3, 4, 1},  {4, 4, 1},   {5, 4, 1},   {6, 4, 1},   {7, 4, 1},   {44, 4, 1},
    {45, 4, 1}, {74, 1, 1}, {75, 1, 1}, {132, 1, 3}, {148, 4, 2}, {189, 4, 2}, {206, 4, 2},
};
// Evaluated at compile time. The limit of three matches the array ecritParametresLibre copies
// from; a longer row would read past its end. Strict order also excludes two rows for one
// construction, of which rangDe would find just the first.
constexpr bool rangsTries() {
    for (std::size_t i = 1; i < std::size(rangsParametres); ++i)
        if (rangsParametres[i - 1].construction >= rangsParametres[i].construction) return false;
    for (const TrangParametres& r : rangsParametres)
        if (r.nombre < 1 || r.nombre > 3) return false;
    return true;
}
static_assert(rangsTries(), "one row per construction, in increasing order, one to three parameters");

const TrangParametres* rangDe(TnumeroConstruction c) {
    for (const TrangParametres& r : rangsParametres)
        if (r.construction == c) return &r;
    return nullptr;
}

void citeNom(const TfigureVolfig& f, std::uint8_t n) { argumentMessage1 = nomObjet(f, n).vue(); }

void demande(TfigureVolfig& f, TactionFenetreVolfig action) { reglages::demandeFenetre(f, action); }

}  // namespace

// A rank becomes an index by adding debutValeurs - 1: with debutValeurs 10 and the row {2, 4, 3},
// t goes to f.valeurs[13] to f.valeurs[15]. The last rank, 4 + 3 - 1 = 6, must not exceed
// nombreValeurs, or the write would reach values beyond the object's own.
bool ecritParametresLibre(TfigureVolfig& f, std::uint8_t n, const std::array<double, 3>& t) {
    if (n == 0 || n > f.nombreObjets) return false;
    const TobjetVolfig& o = f.objets[n];
    const TrangParametres* rang = rangDe(o.construction);
    if (rang == nullptr || o.debutValeurs == 0 || rang->premiere + rang->nombre - 1 > o.nombreValeurs) return false;
    for (int i = 0; i < rang->nombre; ++i)
        f.valeurs[static_cast<std::size_t>(o.debutValeurs + rang->premiere - 1 + i)] = t[static_cast<std::size_t>(i)];
    TensembleObjets depart, recalcules;
    depart.set(n);
    recalculeDependants(f, depart, recalcules);
    return true;
}

// Reads the fields in order through the index i and returns at the first error, so that rang still
// points at the field that caused it. The order of the checks therefore decides which error the
// user sees.
TnumeroPhrase placeObjetLibre(TfigureVolfig& f, Tplacement genre, std::span<const std::string> champs,
                              std::uint8_t mode, bool depuisDialogue, std::size_t& rang, std::uint8_t& objet) {
    static const std::string vide;
    // Records the rank and the text of the field before it is read, so that a failing reader
    // leaves both ready for the message. A field past the end reads as empty text instead of
    // indexing outside the span.
    const auto champ = [&](std::size_t i) -> std::string_view {
        rang = i;
        argumentMessage1 = i < champs.size() ? std::string_view(champs[i]) : std::string_view();
        return i < champs.size() ? std::string_view(champs[i]) : std::string_view(vide);
    };
    const auto expression = [&](std::size_t i, TnumeroPhrase& erreur) {
        return valeurExpressionTexte(f, champ(i).substr(0, longueurMaxExpression), mode, erreur);
    };
    TnumeroPhrase erreur = 0;
    std::size_t i = 0;
    int repere = 0;
    if (genre == Tplacement::dansRepere) {
        repere = chercheObjetArgument(f, TgenreObjet::repere, champ(i++), erreur, mode);
        if (erreur != 0) return erreur;
    }
    const std::string_view nom = champ(i++);
    const int trouve = genre == Tplacement::variable ? chercheObjetArgument(f, TgenreObjet::reel, nom, erreur, mode)
                                                     : chercheObjetPoint(f, nom, mode, erreur);
    // Tested before the number is used as an index into the figure's objects.
    if (erreur != 0) return erreur;
    const auto n = static_cast<std::uint8_t>(trouve);
    if (!objetLibre(f.objets[n])) {
        citeNom(f, n);
        return erreurObjetNonLibre;
    }
    if (depuisDialogue && objetDeplacableBloque(f.objets[n])) {
        citeNom(f, n);
        return erreurPilotageInterdit;
    }
    // A variable fills just x; y and z stay 0 and are passed on as such to positionSurObjet.
    Tvecteur cible{};
    switch (genre) {
        case Tplacement::variable:
            cible.x = expression(i++, erreur);
            break;
        case Tplacement::surPoint: {
            const int autre = chercheObjetPoint(f, champ(i++), mode, erreur);
            if (erreur != 0) break;
            // An undefined point has no place to give.
            if (f.objets[static_cast<std::size_t>(autre)].indefini != 0) {
                erreur = erreurAffectationImpossible;
                break;
            }
            const auto a = static_cast<std::uint8_t>(autre);
            cible = {valeur1(f, a), valeur2(f, a), valeur3(f, a)};
            break;
        }
        case Tplacement::dansRepere: {
            // The loop stops at the first wrong coordinate, which keeps rang on it: in a frame
            // placing, an error in the second coordinate leaves rang at 3, after the frame, the
            // point and the first coordinate.
            std::array<double, 3> c{};
            for (double& v : c) {
                v = expression(i++, erreur);
                if (erreur != 0) break;
            }
            if (erreur != 0) break;
            // Comes after the coordinates, so a badly written coordinate is reported before an
            // undefined frame.
            if (f.objets[static_cast<std::size_t>(repere)].indefini != 0) {
                erreur = erreurAffectationImpossible;
                break;
            }
            cible = imagePointParObjet(f, static_cast<std::uint8_t>(repere), c[0], c[1], c[2]);
            break;
        }
    }
    if (erreur != 0) return erreur;
    std::array<double, 3> t{};
    // Turns the wanted place into the parameters of the object's own construction; the target
    // itself is not what gets stored.
    positionSurObjet(f, n, cible.x, cible.y, cible.z, erreur, t[0], t[1], t[2]);
    if (erreur != 0) return erreur;
    if (!ecritParametresLibre(f, n, t)) {
        citeNom(f, n);
        return erreurAffectationImpossible;
    }
    // Set on success alone; after an error the caller's variable keeps its earlier value.
    objet = n;
    return 0;
}

namespace {

// The cut texts are copied into strings that own their characters, as the list of fields is built
// from them.
std::string nomLu(std::string_view nom) { return std::string(nom.substr(0, longueurMaxNomLu)); }
std::string expressionLue(std::string_view texte) { return std::string(texte.substr(0, longueurMaxExpression)); }

void placeDepuisPhrase(TfigureVolfig& f, Tplacement genre, const std::vector<std::string>& champs,
                       TnumeroPhrase& erreur, bool& affecte, std::uint8_t mode) {
    std::size_t rang = 0;
    std::uint8_t n = 0;
    // The rank of the field at fault is dropped here, since a sentence has no dialog field to
    // mark, and passing false skips the test for locked objects.
    erreur = placeObjetLibre(f, genre, champs, mode, false, rang, n);
    affecte = erreur == 0;
}

}  // namespace

void affecteValeurVariable(TfigureVolfig& f, std::string_view nom, std::string_view valeur, TnumeroPhrase& erreur,
                           bool& affecte, std::uint8_t mode) {
    placeDepuisPhrase(f, Tplacement::variable, {nomLu(nom), expressionLue(valeur)}, erreur, affecte, mode);
    if (affecte) demande(f, TactionFenetreVolfig::publieVariables);
}

void placePointDansRepere(TfigureVolfig& f, std::string_view point, std::string_view repere, TnumeroPhrase& erreur,
                          bool& affecte, std::uint8_t mode, std::string_view x, std::string_view y,
                          std::string_view z) {
    // The frame goes first, although the point comes first in the parameters, because
    // placeObjetLibre reads the frame from field 0.
    placeDepuisPhrase(f, Tplacement::dansRepere,
                      {nomLu(repere), nomLu(point), expressionLue(x), expressionLue(y), expressionLue(z)}, erreur,
                      affecte, mode);
}

void placePointSurPoint(TfigureVolfig& f, std::string_view point, std::string_view autre, TnumeroPhrase& erreur,
                        bool& affecte, std::uint8_t mode) {
    placeDepuisPhrase(f, Tplacement::surPoint, {nomLu(point), nomLu(autre)}, erreur, affecte, mode);
    if (affecte) demande(f, TactionFenetreVolfig::publieVariables);
}

}  // namespace volfig
