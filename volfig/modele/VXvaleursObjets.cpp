#include "volfig/modele/VXvaleursObjets.h"

#include <algorithm>
#include <cmath>

#include "commun/EnteteProgramme.h"
#include "commun/NomsObjets.h"
#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

namespace {

// The part of a name the language reads.
constexpr std::size_t longueurRecherche = commun::longueurLueNomObjet;

using C = commun::Chaine80;

bool existe(const TfigureVolfig& f, std::uint8_t a) { return a != 0 && a <= f.nombreObjets; }

std::string_view coupe(std::string_view texte) { return texte.substr(0, longueurRecherche); }

// The object's slice of the names text, kept inside the text.
std::string_view trancheNom(const TfigureVolfig& f, std::uint8_t a) {
    const TobjetVolfig& o = f.objets[a];
    if (o.longueurNom == 0 || o.debutNom == 0 || o.debutNom > f.texteNoms.size()) return {};
    return std::string_view(f.texteNoms).substr(o.debutNom - 1u, o.longueurNom);
}

bool nommeParSesPoints(TnumeroConstruction c) {
    return c == construction::droiteDeuxPoints || c == construction::demiDroiteDeuxPoints ||
           c == construction::segmentDeuxPoints;
}

// Walks a's name as nomObjet makes it, before its cut to the capacity,
// along `texte` from `pos`: false at the first byte that differs;
// otherwise `pos` has passed the name's bytes, and `depasse` tells that the
// name goes on past the end of the text. A name cut to the capacity differs
// from the whole name only in a text at least as long as the capacity.
bool suitNom(const TfigureVolfig& f, std::uint8_t a, std::string_view texte, std::size_t& pos, bool& depasse);

// The same for the names of `premier` then `second` joined, each left out
// unless lower than `a` (as nomObjet and nomInverse join a pair's parents).
bool suitDeuxNoms(const TfigureVolfig& f, std::uint8_t a, std::uint8_t premier, std::uint8_t second,
                  std::string_view texte, std::size_t& pos, bool& depasse) {
    if (premier < a && !suitNom(f, premier, texte, pos, depasse)) return false;
    return depasse || second >= a || suitNom(f, second, texte, pos, depasse);
}

bool suitNom(const TfigureVolfig& f, std::uint8_t a, std::string_view texte, std::size_t& pos, bool& depasse) {
    if (!existe(f, a)) return true;
    if (nommeParSesPoints(f.objets[a].construction))
        return suitDeuxNoms(f, a, parent1(f, a), parent2(f, a), texte, pos, depasse);
    for (const char c : trancheNom(f, a)) {
        if (c == ' ') break;
        if (pos == texte.size()) {
            depasse = true;
            return true;
        }
        if (texte[pos] != c) return false;
        ++pos;
    }
    return true;
}

// Whether a's name may begin as `texte` does, told from its first byte
// alone: a name of its own (not one made of its points' names) that is
// empty, or whose first byte is not the text's, is not the text, nor
// anything that begins as the text does.
bool debutPossible(const TfigureVolfig& f, std::uint8_t a, std::string_view texte) {
    if (!existe(f, a)) return texte.empty();
    const TobjetVolfig& o = f.objets[a];
    if (nommeParSesPoints(o.construction)) return true;
    // The first byte, a blank for an empty name (a name ends at a blank);
    // a slice starting at 0 starts past the text.
    const std::size_t debut = o.debutNom - std::size_t{1};
    const char premier = o.longueurNom != 0 && debut < f.texteNoms.size() ? f.texteNoms[debut] : ' ';
    return texte.empty() ? premier == ' ' : premier == texte.front() && premier != ' ';
}

// Whether a walk that went through ended exactly at the end of the text.
bool finiAuBout(bool suivi, std::size_t pos, bool depasse, std::string_view texte) {
    return suivi && !depasse && pos == texte.size();
}

// Whether nomInverse(f, a) is `texte`, shorter than the capacity.
bool nomInverseEst(const TfigureVolfig& f, std::uint8_t a, std::string_view texte) {
    if (!existe(f, a)) return texte.empty();
    std::size_t pos = 0;
    bool depasse = false;
    const bool suivi = suitDeuxNoms(f, a, parent2(f, a), parent1(f, a), texte, pos, depasse);
    return finiAuBout(suivi, pos, depasse, texte);
}

C joint(const C& a, const C& b) {
    C r = a;
    r.ajoute(b.vue());
    return r;
}

C entoure(std::string_view avant, const C& nom, std::string_view apres) {
    C r(avant);
    r.ajoute(nom.vue());
    r.ajoute(apres);
    return r;
}

Tvecteur troisValeurs(const TfigureVolfig& f, std::uint8_t a, int premiere) {
    return {valeur(f, a, premiere), valeur(f, a, premiere + 1), valeur(f, a, premiere + 2)};
}

// A line whose direction the vector accessors read from values 7..9.
bool directionEnSeptieme(const TfigureVolfig& f, std::uint8_t a) {
    const TobjetVolfig& o = f.objets[a];
    if (a < premierObjetUtilisateur) return false;
    return o.construction == construction::axe ||
           (o.construction == construction::droiteDirectionAlternee && f.directionsAlternees.test(a));
}

}  // namespace

double valeur(const TfigureVolfig& f, std::uint8_t a, int k) {
    const int index = f.objets[a].debutValeurs + k - 1;
    return index >= 1 && index <= capaciteValeurs ? f.valeurs[static_cast<std::size_t>(index)] : 0.0;
}

std::uint8_t parent(const TfigureVolfig& f, std::uint8_t a, int k) {
    const int index = f.objets[a].debutParents + k - 1;
    return index >= 1 && index <= capaciteParents ? f.parents[static_cast<std::size_t>(index)] : 0;
}

double valeurUnite(const TfigureVolfig& f, std::uint8_t a) {
    const std::uint8_t u = f.objets[a].uniteLongueur;
    return u == 0 ? 1.0 : valeur1(f, u);
}

void vecteurEntreObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tvecteur& v) {
    if (b != 0) {
        v = troisValeurs(f, b, 1) - troisValeurs(f, a, 1);
        return;
    }
    switch (f.objets[a].genre) {
        case TgenreObjet::segment: {
            v = troisValeurs(f, a, 4) - troisValeurs(f, a, 1);
            break;
        }
        case TgenreObjet::droite: v = troisValeurs(f, a, directionEnSeptieme(f, a) ? 7 : 4); break;
        case TgenreObjet::demiDroite: v = troisValeurs(f, a, 4); break;
        case TgenreObjet::vecteur: v = troisValeurs(f, a, 1); break;
        default: break;
    }
}

void coordonneesDeuxObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tvecteur& p, Tvecteur& q) {
    p = troisValeurs(f, a, 1);
    q = b != 0 ? troisValeurs(f, b, 1) : troisValeurs(f, a, 4);
}

double distanceObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b) {
    Tvecteur v;
    vecteurEntreObjets(f, a, b, v);
    return norme(v);
}

void vecteurUnitaire(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tvecteur& v, std::uint8_t& indefini) {
    vecteurEntreObjets(f, a, b, v);
    if (!normaliseSiPossible(v)) indefini = 1;
}

void normaleDuPlan(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, Tvecteur& n,
                   std::uint8_t& indefini) {
    if (b == 0) {
        n = troisValeurs(f, a, 1);
        return;
    }
    Tvecteur u, v;
    vecteurEntreObjets(f, a, b, u);
    vecteurEntreObjets(f, a, c, v);
    n = produitVectoriel(u, v);
    if (!normaliseSiPossible(n)) indefini = 1;
}

void equationDuPlan(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, Tplan& p,
                    std::uint8_t& indefini) {
    if (b == 0) {
        p = {valeur1(f, a), valeur2(f, a), valeur3(f, a), valeur4(f, a)};
        return;
    }
    std::uint8_t plat = 0;
    Tvecteur n;
    normaleDuPlan(f, a, b, c, n, plat);
    p.a = n.x;
    p.b = n.y;
    p.c = n.z;
    if (plat != 0) {
        indefini = 1;
        return;
    }
    const Tvecteur o = troisValeurs(f, a, 1);
    p.d = -produitScalaire(n, o);
}

C nomObjet(const TfigureVolfig& f, std::uint8_t a) {
    if (!existe(f, a)) return {};
    if (nommeParSesPoints(f.objets[a].construction)) {
        // Parents have lower numbers, so this ends.
        const std::uint8_t p1 = parent1(f, a), p2 = parent2(f, a);
        return joint(p1 < a ? nomObjet(f, p1) : C{}, p2 < a ? nomObjet(f, p2) : C{});
    }
    const std::string_view tranche = trancheNom(f, a);
    return C(tranche.substr(0, tranche.find(' ')));
}

C secondMotNomObjet(const TfigureVolfig& f, std::uint8_t a) {
    if (!existe(f, a)) return {};
    const TgenreObjet g = f.objets[a].genre;
    if (g != TgenreObjet::point && g != TgenreObjet::affichage) return {};
    const std::string_view tranche = trancheNom(f, a);
    if (tranche.size() < 3) return {};
    // A blank at either end of the slice is no separator.
    const std::size_t blanc = tranche.substr(1, tranche.size() - 2).find(' ');
    if (blanc == std::string_view::npos) return {};
    return C(tranche.substr(blanc + 2));
}

bool nomObjetEst(const TfigureVolfig& f, std::uint8_t a, std::string_view texte) {
    if (texte.size() >= C::capacite) return nomObjet(f, a).vue() == texte;
    if (!debutPossible(f, a, texte)) return false;
    std::size_t pos = 0;
    bool depasse = false;
    const bool suivi = suitNom(f, a, texte, pos, depasse);
    return finiAuBout(suivi, pos, depasse, texte);
}

bool nomObjetMemeNom(const TfigureVolfig& f, std::uint8_t a, std::string_view texte) {
    texte = coupe(texte);
    if (!debutPossible(f, a, texte)) return false;
    std::size_t pos = 0;
    bool depasse = false;
    // Ten bytes that agree are enough; fewer must be the whole name.
    return suitNom(f, a, texte, pos, depasse) && pos == texte.size() && (!depasse || texte.size() == longueurRecherche);
}

C nomEcritObjet(const TfigureVolfig& f, std::uint8_t a) {
    if (existe(f, a) && f.objets[a].genre == TgenreObjet::vecteur) return entoure("vec(", nomObjet(f, a), ")");
    return nomObjet(f, a);
}

bool nomEcritEnPlace(const TfigureVolfig& f, std::uint8_t a, std::string_view& nom) {
    if (!existe(f, a)) {
        nom = {};
        return true;
    }
    if (nommeParSesPoints(f.objets[a].construction) || f.objets[a].genre == TgenreObjet::vecteur) return false;
    const std::string_view tranche = trancheNom(f, a);
    nom = tranche.substr(0, std::min(tranche.find(' '), C::capacite));
    return true;
}

bool nomEcritEst(const TfigureVolfig& f, std::uint8_t a, std::string_view texte) {
    if (!existe(f, a) || f.objets[a].genre != TgenreObjet::vecteur) return nomObjetEst(f, a, texte);
    if (texte.size() >= C::capacite) return nomEcritObjet(f, a).vue() == texte;
    constexpr std::string_view avant = "vec(", apres = ")";
    return texte.size() >= avant.size() + apres.size() && texte.starts_with(avant) && texte.ends_with(apres) &&
           nomObjetEst(f, a, texte.substr(avant.size(), texte.size() - avant.size() - apres.size()));
}

C nomAvecCrochets(const TfigureVolfig& f, std::uint8_t a) {
    if (!existe(f, a)) return {};
    switch (f.objets[a].construction) {
        case construction::droiteDeuxPoints: return entoure("(", nomObjet(f, a), ")");
        case construction::demiDroiteDeuxPoints: return entoure("[", nomObjet(f, a), ")");
        case construction::segmentDeuxPoints: return entoure("[", nomObjet(f, a), "]");
        default: return nomEcritObjet(f, a);
    }
}

C nomInverse(const TfigureVolfig& f, std::uint8_t a) {
    if (!existe(f, a)) return {};
    const std::uint8_t p1 = parent1(f, a), p2 = parent2(f, a);
    return joint(p2 < a ? nomObjet(f, p2) : C{}, p1 < a ? nomObjet(f, p1) : C{});
}

std::uint8_t chercheObjetParNom(const TfigureVolfig& f, std::string_view texte, TgenreObjet genre) {
    texte = coupe(texte);
    for (int n = 1; n <= f.nombreObjets; ++n) {
        const auto a = static_cast<std::uint8_t>(n);
        if (f.objets[a].genre == genre && nomObjetEst(f, a, texte)) return a;
    }
    return 0;
}

std::uint8_t chercheObjetParCrochets(const TfigureVolfig& f, std::string_view texte) {
    texte = coupe(texte);
    if (texte.size() < 3) return 0;
    const char ouvre = texte.front(), ferme = texte.back();
    if ((ouvre != '(' && ouvre != '[') || (ferme != ')' && ferme != ']')) return 0;
    const std::string_view dedans = texte.substr(1, texte.size() - 2);
    TnumeroConstruction c = 0;
    bool direct = true, inverse = true;
    if (ouvre == '(' && ferme == ')') c = construction::droiteDeuxPoints;
    else if (ouvre == '[' && ferme == ']') c = construction::segmentDeuxPoints;
    else if (ouvre == '[') c = construction::demiDroiteDeuxPoints, inverse = false;  // "[AB)": from A
    else c = construction::demiDroiteDeuxPoints, direct = false;                      // "(BA]": from A
    for (int n = 1; n <= f.nombreObjets; ++n) {
        const auto a = static_cast<std::uint8_t>(n);
        if (f.objets[a].construction != c) continue;
        if ((direct && nomObjetEst(f, a, dedans)) || (inverse && nomInverseEst(f, a, dedans))) return a;
    }
    return 0;
}

std::uint8_t chercheObjetParNomEcrit(const TfigureVolfig& f, std::string_view texte) {
    texte = coupe(texte);
    if (!texte.empty() && (texte.front() == '(' || texte.front() == '[')) return chercheObjetParCrochets(f, texte);
    // One pass from the last object down, each name compared in place: the
    // first with a name of its own that matches is the answer; the first
    // named by its points that matches, only when none does.
    std::uint8_t parSesPoints = 0;
    for (int n = f.nombreObjets; n >= 1; --n) {
        const auto a = static_cast<std::uint8_t>(n);
        if (!nommeParSesPoints(f.objets[a].construction)) {
            if (nomEcritEst(f, a, texte)) return a;
        } else if (parSesPoints == 0 && nomEcritEst(f, a, texte)) {
            parSesPoints = a;
        }
    }
    return parSesPoints;
}

TensembleObjets ensembleDependances(const TfigureVolfig& f, std::uint8_t a) {
    TensembleObjets e;
    uneDependance(f, a, [&e](std::uint8_t b) {
        e.set(b);
        return false;
    });
    return e;
}

std::vector<std::uint8_t> listeDependances(const TfigureVolfig& f, std::uint8_t a) {
    const TensembleObjets e = ensembleDependances(f, a);
    std::vector<std::uint8_t> liste;
    for (int n = 1; n < a; ++n)
        if (e.test(static_cast<std::size_t>(n))) liste.push_back(static_cast<std::uint8_t>(n));
    return liste;
}

bool testeDependances(const TfigureVolfig& f, std::uint8_t a) {
    if (objetLibre(f.objets[a])) return true;
    TensembleObjets e = ensembleDependances(f, a);
    for (int n = 0; n < premierObjetUtilisateur; ++n) e.reset(static_cast<std::size_t>(n));
    e.set(3);  // time
    return e.any();
}

}  // namespace volfig
