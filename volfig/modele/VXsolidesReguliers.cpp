/*
 * Turns a regular object's parents and values into polyhedron vertices. The two object-level
 * functions fetch the object's record, have the base checked and computed as a centre and two
 * perpendicular vectors of equal length, then pass it to a placing function that writes the
 * points. Every check comes before the first write, so a refused object keeps its record's
 * previous vertices.
 */
#include "volfig/modele/VXsolidesReguliers.h"

#include <cmath>
#include <numbers>

#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr TnumeroConstruction prismeRegulier = 211;

// Success never comes through here and does not clear the flag, so an earlier indefini stays set.
void echoue(TfigureVolfig& f, std::uint8_t objet, TnumeroPhrase erreur) {
    f.objets[objet].indefini = 1;
    f.objets[objet].phraseErreur = erreur;
}

// The axis and first vertex of a regular object's parents, with its base.
TnumeroPhrase baseDeObjet(const TfigureVolfig& f, std::uint8_t objet, double cotes, TbaseReguliere& base) {
    Tvecteur u;
    vecteurEntreObjets(f, parent1(f, objet), parent2(f, objet), u);
    const Tvecteur o{valeur1(f, parent1(f, objet)), valeur2(f, parent1(f, objet)), valeur3(f, parent1(f, objet))};
    const std::uint8_t p3 = parent3(f, objet);
    const Tvecteur v{valeur1(f, p3), valeur2(f, p3), valeur3(f, p3)};
    return baseReguliere(o, u, v, cotes, base);
}

}  // namespace

int nombreCotesRegulier(double s) {
    // Negated so that not-a-number is refused too. The range applies before rounding: 2.9999999
    // gives 0, not 3.
    if (!(s >= 3 && s <= nombreMaxSommetsFace)) return 0;
    const int n = arrondiBorne(s);
    return s - n <= 1e-6 ? n : 0;
}

Tvecteur TbaseReguliere::sommet(int i) const {
    const double angle = 2 * std::numbers::pi * i / nombreCotes;
    // The minus sign makes the turn clockwise. With 4 sides, i = 1 gives a quarter turn: centre -
    // travers.
    return centre + (std::cos(angle) * rayon - std::sin(angle) * travers);
}

TnumeroPhrase baseReguliere(const Tvecteur& o, const Tvecteur& u, const Tvecteur& v, double s, TbaseReguliere& base) {
    base.axe = u;
    if (!normaliseSiPossible(base.axe)) return erreurRegulier::axeNonValide;
    base.nombreCotes = nombreCotesRegulier(s);
    if (base.nombreCotes == 0) return erreurRegulier::nombreCotes;
    // The projection onto the axis is right only because axe is already a unit vector.
    base.centre = o + produitScalaire(v - o, base.axe) * base.axe;
    base.rayon = v - base.centre;
    if (norme(base.rayon) < toleranceEgalite) return erreurRegulier::sommetSurAxe;
    // As axe is unit and perpendicular to rayon, travers has the same length, which keeps all
    // vertices on one circle.
    base.travers = produitVectoriel(base.axe, base.rayon);
    return 0;
}

void placePolygoneRegulier(const TbaseReguliere& base, TsolidePolyedre& s) {
    const int n = base.nombreCotes;
    s.nombreSommets = static_cast<std::uint8_t>(n);
    // Vertices are numbered from 1; entry 0 is not written.
    for (int i = 0; i < n; ++i) s.sommets[i + 1] = base.sommet(i);
}

void placePyramideReguliere(const TbaseReguliere& base, double hauteur, TsolidePolyedre& s) {
    const int n = base.nombreCotes;
    s.nombreSommets = static_cast<std::uint8_t>(n + 1);
    // A negative height puts the apex on the side of the base opposite to axe.
    s.sommets[1] = base.centre + hauteur * base.axe;
    for (int i = 0; i < n; ++i) s.sommets[i + 2] = base.sommet(i);
}

void placePrismeRegulier(const TbaseReguliere& base, double hauteur, TsolidePolyedre& s) {
    const int n = base.nombreCotes;
    const Tvecteur haut = hauteur * base.axe;
    s.nombreSommets = static_cast<std::uint8_t>(2 * n);
    for (int i = 0; i < n; ++i) s.sommets[i + 2] = base.sommet(i);
    // The top: over the first base vertex, then the copies of base vertices
    // 3..n+1 in reverse order, at 2n down to n+2.
    s.sommets[1] = s.sommets[2] + haut;
    // With n = 4 the base is 2..5, and 3, 4, 5 are copied to 8, 7, 6.
    for (int j = 3; j <= n + 1; ++j) s.sommets[2 * n + 3 - j] = s.sommets[j] + haut;
}

void polygoneRegulier(TfigureVolfig& f, std::uint8_t objet) {
    TsolidePolyedre* s = polyedreDePlace(f, f.objets[objet].emplacementAnnexe);
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    TbaseReguliere base;
    if (const TnumeroPhrase e = baseDeObjet(f, objet, valeur1(f, objet), base)) return echoue(f, objet, e);
    placePolygoneRegulier(base, *s);
}

void prismeOuPyramideRegulier(TfigureVolfig& f, std::uint8_t objet) {
    TsolidePolyedre* s = polyedreDePlace(f, f.objets[objet].emplacementAnnexe);
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    TbaseReguliere base;
    if (const TnumeroPhrase e = baseDeObjet(f, objet, valeur2(f, objet), base)) return echoue(f, objet, e);
    const double hauteur = valeur3(f, objet);
    // Any construction other than the prism's is placed as a pyramid.
    if (f.objets[objet].construction == prismeRegulier) placePrismeRegulier(base, hauteur, *s);
    else placePyramideReguliere(base, hauteur, *s);
}

}  // namespace volfig
