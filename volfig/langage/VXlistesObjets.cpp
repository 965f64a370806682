/*
 * Turns the lists written in a sentence into object numbers, values or sets, and refuses those the
 * sentence cannot use. Readers of names share the loop of `lisItems`, each giving it the lookup to
 * apply; the narrower ones call a wider one, then look for the first object that does not qualify.
 * Vertices and point pairs go through `lisListePoints` instead, which takes names written without
 * separators, and hulls accept both forms. An error word already blocking on entry gives an empty
 * output; a refusal met on the way may leave it partly filled, so the error word has to be tested
 * before the output is used.
 */
#include "volfig/langage/VXlistesObjets.h"

#include <algorithm>
#include <span>
#include <string>

#include "commun/ChaineCourte.h"
#include "volfig/langage/VXnomsObjets.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;
using commun::Chaine10;
using commun::Chaine255;

// The last object a sentence may bring the figure to.
constexpr int dernierObjetCreable = 250;

// Sets of construction numbers written as ranges, as the sentences list them.

constexpr TplageConstructions constructionsTracables[] = {
    {1, 21},    {23, 37},   {71, 71},   {105, 105}, {125, 125}, {130, 142}, {144, 144}, {146, 148}, {150, 151},
    {153, 153}, {155, 156}, {161, 162}, {173, 174}, {176, 176}, {181, 182}, {184, 184}, {189, 189}, {192, 192},
    {202, 203}, {206, 206}, {209, 213}, {218, 219}, {227, 227}, {244, 244}, {249, 249},
};
// Points and convex polygons, which a polygon hull takes.
constexpr TplageConstructions elementsEnveloppePolygone[] = {
    {1, 21},    {24, 29},   {105, 105}, {132, 140}, {148, 148}, {155, 156}, {161, 161},
    {189, 189}, {192, 192}, {202, 203}, {206, 206}, {209, 209}, {249, 249},
};
// What a polyhedron hull takes besides: the convex polyhedra.
constexpr TplageConstructions elementsEnveloppePolyedreEnPlus[] = {
    {150, 150}, {174, 174}, {176, 176}, {181, 181}, {211, 213}, {244, 244},
};
// Spot checks of the range tables: 36 falls inside 23 to 37, 22 in the gap after 1 to 21, 249 is
// the last entry and 250 lies past it.
static_assert(dansPlages(constructionsTracables, 36) && !dansPlages(constructionsTracables, 22) &&
              dansPlages(constructionsTracables, 249) && !dansPlages(constructionsTracables, 250));
// 135 is within 132 to 140; 150 is listed only in the polyhedron supplement, so a polygon hull
// must refuse it.
static_assert(dansPlages(elementsEnveloppePolygone, 135) && !dansPlages(elementsEnveloppePolygone, 150));

bool tracable(TnumeroConstruction c) { return dansPlages(constructionsTracables, c); }

// The host-lines flag, which `TlecteurLignesHote` raises to 1 while its lines run.
bool tolerant(const TfigureVolfig& f) { return f.executionDirecte == 1; }

// Sets the quoted text and the error number together, since the message's "#1" is taken from the
// shared `argumentMessage1`.
void erreurCitant(TnumeroPhrase numero, std::string_view cite, TnumeroPhrase& erreur) {
    argumentMessage1 = cite;
    erreur = numero;
}

// The first object of the list for which `refuse` holds gets the error, "#1" = its name.
template <typename Refus>
void refusePremier(const TfigureVolfig& f, const TlisteObjets& liste, TnumeroPhrase numero, TnumeroPhrase& erreur,
                   Refus refuse) {
    // An earlier blocking error keeps its own number and quotation; going on would replace both.
    if (erreurBloquante(erreur)) return;
    for (std::uint8_t n : liste) {
        if (!refuse(f.objets[n])) continue;
        erreurCitant(numero, nomObjet(f, n).vue(), erreur);
        return;
    }
}

bool dans(const TlisteObjets& liste, std::uint8_t n) { return std::find(liste.begin(), liste.end(), n) != liste.end(); }

// Reads the items with `lis`; a refused item stops the list, or is skipped
// (error word put back) when `sauter` and the figure is tolerant.
template <typename Lis>
void lisItems(const TfigureVolfig& f, std::string_view texte, TnumeroPhrase& erreur, bool sauter, bool sansDoublon,
              TlisteObjets& liste, Lis lis) {
    // Emptied before the error test, so that a call made with a blocking error does not hand back
    // the previous content.
    liste.clear();
    if (erreurBloquante(erreur)) return;
    for (const std::string& item : itemsDeListe(texte)) {
        // Kept per item: a warning raised by earlier items must survive when a refused item is
        // skipped.
        const TnumeroPhrase avant = erreur;
        const int n = lis(item, erreur);
        if (erreurBloquante(erreur)) {
            if (sauter && tolerant(f)) {
                erreur = avant;
                continue;
            }
            // Items accepted before the refused one stay in the list.
            return;
        }
        // Narrowed only after the error test, so that the answer of a refused lookup does not
        // enter the list.
        const auto objet = static_cast<std::uint8_t>(n);
        // A repeated object is refused even in a tolerant figure: the skip above covers only what
        // the lookup itself refuses.
        if (sansDoublon && dans(liste, objet)) {
            erreurCitant(erreurPresentDeuxFois, nomAvecCrochets(f, objet).vue(), erreur);
            return;
        }
        liste.push_back(objet);
    }
}

// Cuts at commas and spaces, dropping empty items: "A,, B" gives "A" and "B". With
// `horsParentheses`, separators inside parentheses belong to the item: "(A,B) C" gives "(A,B)" and
// "C", where the plain cut gives "(A", "B)" and "C". A parenthesis left open keeps the rest of the
// text in one item.
std::vector<std::string> decoupeItems(std::string_view texte, bool horsParentheses) {
    std::vector<std::string> items;
    std::string courant;
    int profondeur = 0;
    for (char c : texte) {
        if (horsParentheses && c == '(') ++profondeur;
        // The depth stops at 0, so a stray ")" stays an ordinary character and the separators
        // after it still cut.
        if (horsParentheses && c == ')' && profondeur > 0) --profondeur;
        if (profondeur == 0 && (c == ',' || c == ' ')) {
            if (!courant.empty()) items.push_back(std::move(courant));
            // A moved-from string has unspecified content, so it is cleared explicitly before the
            // next item is gathered.
            courant.clear();
        } else {
            courant += c;
        }
    }
    if (!courant.empty()) items.push_back(std::move(courant));
    return items;
}

}  // namespace

std::vector<std::string> itemsDeListe(std::string_view texte) { return decoupeItems(texte, false); }

std::vector<std::string> itemsHorsParentheses(std::string_view texte) { return decoupeItems(texte, true); }

// The strict reading: an unknown name stops the list even while host lines run, and an object
// written twice is kept twice.
void lisListeObjets(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste) {
    lisItems(f, texte, erreur, false, false, liste, [&](const std::string& nom, TnumeroPhrase& e) {
        return chercheObjetNomVerifie(f, nom, mode, e);
    });
}

// While host lines run, refused names are passed over; an object written twice is an error in
// either case.
void lisListeObjetsSansDoublon(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisItems(f, texte, erreur, true, true, liste, [&](const std::string& nom, TnumeroPhrase& e) {
        return chercheObjetNomVerifie(f, nom, mode, e);
    });
}

// The test for free objects runs on the finished list, so an object that is not free is refused
// even when host lines run, unlike an unknown name.
void listeObjetsLibresDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                              TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListeObjetsSansDoublon(f, texte, mode, erreur, liste);
    refusePremier(f, liste, erreurObjetNonLibre, erreur, [](const TobjetVolfig& o) { return !objetLibre(o); });
}

void lisListeCommandes(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       TlisteObjets& liste) {
    lisListeObjets(f, texte, mode, erreur, liste);
    if (erreurBloquante(erreur)) return;
    for (std::uint8_t n : liste) {
        if (f.objets[n].genre == G::commande) continue;
        // Copied into a 255-character string to leave room for the object's kind, added in
        // parentheses after its name.
        Chaine255 cite(nomObjet(f, n));
        ajouteGenreEntreParentheses(cite, 255, f.objets[n].genre);
        erreurCitant(erreurObjetNeConvientPas, cite.vue(), erreur);
        return;
    }
}

void lisListeObjetsTracables(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListeObjetsSansDoublon(f, texte, mode, erreur, liste);
    refusePremier(f, liste, erreurSansTrace, erreur, [](const TobjetVolfig& o) { return !tracable(o.construction); });
}

// The access test sits inside the lookup, so `lisItems` treats a protected object as it does an
// unknown name: passed over while host lines run, an error otherwise. Duplicates are kept.
void lisListeObjetsAccessibles(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisItems(f, texte, erreur, true, false, liste, [&](const std::string& nom, TnumeroPhrase& e) {
        const int n = chercheObjetNomVerifie(f, nom, mode, e);
        // The error is tested first because `n` may index the object table only when the lookup
        // succeeded; below `modeChargementFichier` the protection bit is not looked at.
        if (!erreurBloquante(e) && mode >= modeChargementFichier && etatBit1(f.objets[n]))
            erreurCitant(erreurNonModifiable, nom, e);
        return n;
    });
}

void lisListeObjetsDessinables(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListeObjetsAccessibles(f, texte, mode, erreur, liste);
    refusePremier(f, liste, erreurNonDessinable, erreur,
                  [](const TobjetVolfig& o) { return !genreObjetDansTable(o.construction); });
}

// Half-lines and segments through two points are refused after the whole list is read, so host
// lines do not pass over them.
void lisListeObjetsRenommables(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListeObjetsAccessibles(f, texte, mode, erreur, liste);
    if (erreurBloquante(erreur)) return;
    for (std::uint8_t n : liste) {
        const TnumeroConstruction c = f.objets[n].construction;
        if (c != construction::demiDroiteDeuxPoints && c != construction::segmentDeuxPoints) continue;
        erreurCitant(erreurNonRenommable, nomAvecCrochets(f, n).vue(), erreur);
        return;
    }
}

void lisListeObjetsOrdonnee(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                            TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListeObjetsSansDoublon(f, texte, mode, erreur, liste);
    // Orders by object number, not by place in the text: objects 30, 14 and 22 come out as 14, 22,
    // 30.
    if (liste.size() >= 2) std::sort(liste.begin(), liste.end());
}

// The lenient reading, without an error word: an item whose lookup answers a number below
// `premierObjetUtilisateur` is left out silently.
TensembleObjets ensembleObjetsDeTexte(const TfigureVolfig& f, std::string_view texte) {
    TensembleObjets ensemble;
    for (const std::string& item : itemsDeListe(texte)) {
        const int n = chercheObjetParNomEcrit(f, item);
        if (n >= premierObjetUtilisateur) ensemble.set(static_cast<std::size_t>(n));
    }
    return ensemble;
}

TensembleObjets ensembleObjetsDeTexteVerifie(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                                             TnumeroPhrase& erreur) {
    TensembleObjets ensemble;
    TlisteObjets liste;
    lisListeObjets(f, texte, mode, erreur, liste);
    // On an error the set stays empty instead of holding the objects read before the refusal.
    // Repeated names simply set the same bit.
    if (!erreurBloquante(erreur))
        for (std::uint8_t n : liste) ensemble.set(n);
    return ensemble;
}

void lisListeValeurs(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                     std::vector<double>& valeurs) {
    valeurs.clear();
    if (erreurBloquante(erreur)) return;
    for (const std::string& item : itemsDeListe(texte)) {
        // Tested before the next item is evaluated: a list of exactly `nombreMaxValeursListe`
        // expressions passes, and one more is refused.
        if (valeurs.size() == nombreMaxValeursListe) {
            erreur = erreurTropExpressions;
            return;
        }
        // The value is stored before its error is tested, so after a refusal the last value is
        // that of the failing expression.
        valeurs.push_back(valeurExpressionTexte(f, item, mode, erreur));
        if (erreurBloquante(erreur)) return;
    }
}

// Blanks, commas, parentheses and brackets are removed first, then point names are cut one by one
// from the front of what is left. "(A,B) [C]" and "ABC" are therefore read alike, and separators
// do not help to tell names apart.
void lisListePoints(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste) {
    liste.clear();
    if (erreurBloquante(erreur)) return;
    std::string colle;
    for (char c : texte)
        if (std::string_view(" (),[]").find(c) == std::string_view::npos) colle += c;
    if (colle.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    std::string_view reste = colle;
    while (!reste.empty()) {
        // The name is read from a copy of at most 255 characters; `reste` alone holds the place in
        // the text and moves on by the length of the name.
        Chaine255 morceau(reste.substr(0, 255));
        TnumeroPhrase erreurNom = 0;
        const Chaine10 nom = lisNomArgument(morceau, erreurNom);
        // The empty-name test also guarantees an end: removing zero characters would repeat the
        // loop forever. The quotation starts at the place where reading stopped.
        if (erreurNom != 0 || nom.empty() || liste.size() == nombreMaxPointsListe) {
            erreurCitant(erreurDonneeIncorrecte, reste, erreur);
            return;
        }
        const int n = chercheObjetPoint(f, nom.vue(), mode, erreur);
        if (erreurBloquante(erreur)) return;
        liste.push_back(static_cast<std::uint8_t>(n));
        reste.remove_prefix(nom.size());
    }
}

void lisSommetsPolygone(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                        TlisteObjets& liste) {
    lisListePoints(f, texte, mode, erreur, liste);
    if (erreurBloquante(erreur)) return;
    if (liste.size() < 3) {
        erreur = erreurNombreSommets;
        return;
    }
    // Each vertex is searched among those before it; finding the end of that stretch means it is
    // new. For A, B, C, A the fourth is found at position 0 and quoted.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (std::find(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(i), liste[i]) !=
            liste.begin() + static_cast<std::ptrdiff_t>(i)) {
            erreurCitant(erreurSommetDeuxFois, nomObjet(f, liste[i]).vue(), erreur);
            return;
        }
}

void lisSommetsPolyedre(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                        TlisteObjets& liste) {
    lisSommetsPolygone(f, texte, mode, erreur, liste);
    // The polygon reading has already refused fewer than three vertices and repeated ones, so only
    // a list of exactly three is caught here.
    if (!erreurBloquante(erreur) && liste.size() < 4) erreur = erreurNombreSommets;
}

// Each item is tried as an object's name, then as point names written together: "ABC" is the
// object of that name if the lookup finds one, else the points A, B and C. The kinds admitted are
// checked once the whole list is read.
void lisElementsEnveloppe(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, bool polygone,
                          TnumeroPhrase& erreur, TlisteObjets& liste) {
    liste.clear();
    if (erreurBloquante(erreur)) return;
    for (const std::string& item : itemsDeListe(texte)) {
        TlisteObjets objets;
        // The lookup works on a copy of the error word, because its failure is not final while the
        // reading as points remains to be tried.
        TnumeroPhrase e = erreur;
        const int n = chercheObjetNomVerifie(f, item, mode, e);
        if (!erreurBloquante(e)) {
            objets.push_back(static_cast<std::uint8_t>(n));
        } else {
            // The second reading may overwrite the quotation. If it fails too, the error reported
            // is the first one, about the name as a whole, with its own quotation.
            const Chaine255 citePremier = argumentMessage1;
            const TnumeroPhrase premiereErreur = e;
            e = erreur;
            lisListePoints(f, item, mode, e, objets);
            if (erreurBloquante(e)) {
                argumentMessage1 = citePremier;
                erreur = premiereErreur;
                return;
            }
        }
        // Takes over any warning left by the reading that succeeded.
        erreur = e;
        for (std::uint8_t o : objets) {
            // Also compares across items: in "A ABC", with ABC read as points, A comes up again
            // and is refused.
            if (dans(liste, o)) {
                erreurCitant(erreurPresentDeuxFois, nomAvecCrochets(f, o).vue(), erreur);
                return;
            }
            liste.push_back(o);
        }
    }
    const TnumeroPhrase refus = polygone ? erreurNiPointNiPolygone : erreurNiPointNiPolyedre;
    refusePremier(f, liste, refus, erreur, [polygone](const TobjetVolfig& o) {
        const int c = o.construction;
        const bool admis = dansPlages(elementsEnveloppePolygone, c) ||
                           (!polygone && dansPlages(elementsEnveloppePolyedreEnPlus, c));
        return !admis;
    });
}

// Takes the points two by two, so that A, B, C, D give the pairs A-B and C-D, and compares each
// pair with the objects of construction `c` already in the figure.
void lisPairesDePoints(const TfigureVolfig& f, TnumeroConstruction c, std::string_view texte, std::uint8_t mode,
                       TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListePoints(f, texte, mode, erreur, liste);
    if (erreurBloquante(erreur)) return;
    if (liste.size() % 2 != 0) {
        erreur = erreurNombreImpairPoints;
        return;
    }
    const std::size_t paires = liste.size() / 2;
    for (std::size_t k = 0; k < paires; ++k) {
        const std::uint8_t a = liste[2 * k], b = liste[2 * k + 1];
        for (int i = premierObjetUtilisateur; i <= f.nombreObjets; ++i) {
            const auto n = static_cast<std::uint8_t>(i);
            // Objects with fewer than two parents are skipped before their parents are read.
            if (f.objets[i].construction != c || f.objets[i].nombreParents < 2) continue;
            const std::uint8_t p = parent1(f, n), q = parent2(f, n);
            // A half-line depends on its origin, so only the same order counts as the same pair;
            // for the other constructions B-A repeats A-B.
            const bool memePaire =
                (p == a && q == b) || (c != construction::demiDroiteDeuxPoints && p == b && q == a);
            if (memePaire) {
                erreurCitant(erreurCreeDeuxFois, nomAvecCrochets(f, n).vue(), erreur);
                return;
            }
        }
        // The last number allowed is 250: with 240 objects, 10 pairs pass, while 11 give 251 and
        // are refused.
        if (paires + f.nombreObjets >= dernierObjetCreable + 1) {
            erreur = erreurTropDeCreations;
            return;
        }
        if (a == b) {
            erreur = erreurPointsIdentiques;
            return;
        }
        // Only a warning, so the loop goes on to the next pair. It is raised when no earlier
        // warning is present and both points are defined, since positions are compared; segments
        // are exempt.
        if (c != construction::segmentDeuxPoints && erreur == 0 && f.objets[a].indefini == 0 &&
            f.objets[b].indefini == 0 &&
            pointsConfondus(f, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)))
            erreur = avertissementPointsConfondus;
    }
}

}  // namespace volfig
