/*
 * Carries out what command objects ask of the figure: finding the commands tied to a key, drawing
 * new random parameters for a command's parents, and reproducing a group of objects with their
 * references moved on to other objects. A reproduction validates the parents, adds up the pool
 * space needed and refuses early if it does not fit. It then takes a backup of the figure, appends
 * the copies one by one through a shared substitution table, redirects the command to them and
 * restores the object order. A failure after the backup brings the figure back from it.
 */
#include "volfig/modele/VXcommandesObjets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string>

#include "commun/CodesFigure.h"
#include "commun/EnteteProgramme.h"
#include "commun/FXBasCal.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXordreObjets.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;

// The iterative creation leaves room for a few objects after it.
constexpr int nombreMaxObjetsIteration = 250;
// Bounds the names nomLibreSuivant returns, and is also what besoins charges for each named
// object. The check on the name pool holds only while both use the same limit.
constexpr std::size_t longueurMaxNomLibre = 10;
// With both bounds within this limit, the count passed to hasardEntier is at most 30000 + 30000 +
// 1 = 60001, well inside 32 bits.
constexpr double borneEntierAleatoire = 30000;
constexpr TnumeroConstruction polygoneLibre = 189;
constexpr TnumeroConstruction fonctionParValeurs = 128;

// besoins counts solid places and annexePropre takes them from this same list, so the places
// checked beforehand are the places used.
constexpr TnumeroConstruction constructionsSolides[] = {35,  36,  135, 138, 146, 147, 150, 151, 155, 156, 172,
                                                         173, 174, 175, 176, 181, 188, 197, 201, 209, 210, 211,
                                                         212, 213, 227, 244, 245, 246, 247, 248, 249};

bool possedeSolide(TnumeroConstruction c) {
    return std::find(std::begin(constructionsSolides), std::end(constructionsSolides), c) !=
           std::end(constructionsSolides);
}

bool possedeMaillage(TnumeroConstruction c) {
    return c == construction::grapheMaillage || c == construction::lieuMaillage;
}

// A vector is searched under its written form, vec(name), so the caller must say which kind of
// name it wants tested.
bool nomExiste(const TfigureVolfig& f, std::string_view nom, bool vecteur) {
    return chercheObjetParNomEcrit(f, vecteur ? "vec(" + std::string(nom) + ")" : std::string(nom)) != 0;
}

// The parents of c, each an object of the figure; empty when one is not.
std::vector<std::uint8_t> parentsValides(const TfigureVolfig& f, std::uint8_t c) {
    const TobjetVolfig& o = f.objets[c];
    std::vector<std::uint8_t> p;
    // An empty result means either no parents or an unusable list. A caller that must tell them
    // apart compares the size with nombreParents, as reproduitObjets does.
    if (o.nombreParents != 0 && !commun::codes_figure::trancheUtilisee(o.debutParents, o.nombreParents, f.parentsUtilises))
        return p;
    for (int k = 1; k <= o.nombreParents; ++k) {
        const std::uint8_t b = parent(f, c, k);
        // One bad number discards the whole list, so no caller works on part of the parents.
        if (b == 0 || b > f.nombreObjets) return {};
        p.push_back(b);
    }
    return p;
}

// What copying the objects takes from each pool, and whether every slice
// they hold lies inside its pool.
struct Tbesoins {
    long valeurs = 0, parents = 0, codes = 0, cellules = 0, constantes = 0, instructions = 0, texteCodes = 0,
         noms = 0;
    int solides = 0;
    bool intacts = true;
};

Tbesoins besoins(const TfigureVolfig& f, std::span<const std::uint8_t> objets) {
    using commun::codes_figure::trancheUtilisee;
    Tbesoins b;
    for (std::uint8_t x : objets) {
        const TobjetVolfig& o = f.objets[x];
        b.valeurs += o.nombreValeurs;
        b.parents += o.nombreParents;
        b.codes += o.nombreCodes;
        b.cellules += o.nombreCellules;
        // The new name can be longer than the one it derives from, as when "A9" leads to "A10", so
        // the maximum length is charged instead of the present one.
        b.noms += o.longueurNom != 0 ? static_cast<long>(longueurMaxNomLibre) : 0;
        if (o.nombreValeurs != 0 && !trancheUtilisee(o.debutValeurs, o.nombreValeurs, f.valeursUtilisees))
            b.intacts = false;
        // With an unusable code slice its entries cannot be read, so the rest of this object's
        // count is skipped. The totals are then too low, which does no harm because place refuses
        // as soon as intacts is false.
        if (o.nombreCodes != 0 && !trancheUtilisee(o.debutCodes, o.nombreCodes, f.codesUtilises)) {
            b.intacts = false;
            continue;
        }
        for (int k = 0; k < o.nombreCodes; ++k) {
            const auto& e = f.codes[static_cast<std::size_t>(o.debutCodes + k)];
            b.constantes += e.nombreConstantes;
            b.instructions += e.nombreInstructions;
            b.texteCodes += e.longueurTexte;
            // A slice is tested only when its count is not zero, as the start of an empty slice
            // carries no meaning.
            if ((e.nombreConstantes != 0 && !trancheUtilisee(e.debutConstantes, e.nombreConstantes, f.constantesUtilisees)) ||
                (e.nombreInstructions != 0 &&
                 !trancheUtilisee(e.debutInstructions, e.nombreInstructions, f.instructionsUtilisees)) ||
                (e.longueurTexte != 0 && !trancheUtilisee(e.debutTexte, e.longueurTexte, f.texteCodes.size())))
                b.intacts = false;
        }
        if (possedeSolide(o.construction)) ++b.solides;
    }
    return b;
}

bool place(const TfigureVolfig& f, const Tbesoins& b, int nombre) {
    // With 240 objects, 10 copies are accepted and 11 refused.
    if (!b.intacts || f.nombreObjets + nombre > nombreMaxObjetsIteration) return false;
    if (f.valeursUtilisees + b.valeurs > capaciteValeurs || f.parentsUtilises + b.parents > capaciteParents ||
        f.codesUtilises + b.codes > capaciteCodes || f.cellulesUtilisees + b.cellules > capaciteCellules ||
        f.constantesUtilisees + b.constantes > capaciteConstantes ||
        f.instructionsUtilisees + b.instructions > capaciteInstructions)
        return false;
    if (f.texteCodes.size() + static_cast<std::size_t>(b.texteCodes) > commun::codes_figure::longueurMaxTexteCodes ||
        f.texteNoms.size() + static_cast<std::size_t>(b.noms) > static_cast<std::size_t>(capaciteNoms))
        return false;
    // Only solids are counted among the side tables. A group with solids is refused when there is
    // no solid table, whereas annexePropre creates the polygon table when it is needed.
    if (b.solides == 0) return true;
    const TtableSolides* table = tableSolides(f);
    return table != nullptr && nombrePlacesSolidesLibres(*table) >= b.solides;
}

// The substitution of the iterative creation: a listed object's image, any
// other object itself.
struct Tcarte {
    // The flag is kept apart from the image so that an unlisted number maps to itself, and 0,
    // meaning no object, stays 0 unless listed. Substitution is a single step, not a chain: with
    // 10 to 20 and 20 to 31 listed, 10 gives 20. Adding a number again replaces its image.
    std::array<std::uint8_t, nombreMaxObjets + 1> image{};
    std::array<bool, nombreMaxObjets + 1> listee{};
    void ajoute(std::uint8_t a, std::uint8_t b) {
        image[a] = b;
        listee[a] = true;
    }
    std::uint8_t operator()(std::uint8_t a) const { return listee[a] ? image[a] : a; }
};

// The new object's own side record of the kind the original owns; false
// when its table has no room.
bool annexePropre(TfigureVolfig& f, std::uint8_t x, TobjetVolfig& copie) {
    // The caller has set both slots of the copy to 0, and a kind that owns no side record leaves
    // them so. A creation that returns 0 means no place was obtained.
    const TobjetVolfig& o = f.objets[x];
    if (possedeSolide(o.construction)) {
        copie.emplacementAnnexe = static_cast<std::uint8_t>(creeSolidePourObjet(f, o.genre));
        return copie.emplacementAnnexe != 0;
    }
    if (o.construction == polygoneLibre) {
        if (tablePolygones(f) == nullptr) creeTablePolygones(f);
        copie.emplacementAnnexe = creePolygonePourObjet(f, o.construction);
        return copie.emplacementAnnexe != 0;
    }
    if (possedeMaillage(o.construction)) {
        copie.emplacementAnnexe = creeMaillagePourObjet(f, o.construction);
        return copie.emplacementAnnexe != 0;
    }
    if (genreAFonction(o.genre)) {
        const int p = creeFonctionPourObjet(f, o.construction);
        if (p == 0) return false;
        copie.emplacementFonction = static_cast<std::uint8_t>(p);
        // Both records are looked up after the creation, so they reflect whatever it did to the
        // table.
        const TfonctionNumerique* source = fonctionDeObjet(f, x);
        TfonctionNumerique* cible = tableFonctions(f)->places[static_cast<std::size_t>(p)].get();
        // For this construction the abscissas, ordinates and interpolation settings live in the
        // function record itself, out of reach of the value copy in copieObjet, so they are
        // carried over here. The other function kinds only receive their new record.
        if (o.construction == fonctionParValeurs && source != nullptr && cible != nullptr) {
            cible->premiereAbscisse = source->premiereAbscisse;
            cible->derniereAbscisse = source->derniereAbscisse;
            cible->interpolation = source->interpolation;
            cible->nombrePoints = source->nombrePoints;
            cible->abscisses = source->abscisses;
            cible->ordonnees = source->ordonnees;
        }
    }
    return true;
}

// Copies of x's code entries into fresh places, their object references
// substituted. The room was checked before.
void copieCodes(TfigureVolfig& f, std::uint8_t x, TobjetVolfig& copie, const Tcarte& carte) {
    const TobjetVolfig& o = f.objets[x];
    if (o.nombreCodes == 0) {
        copie.debutCodes = 0;
        return;
    }
    std::uint16_t debut = 0;
    reserveCodes(f, o.nombreCodes, debut);
    copie.debutCodes = debut;
    for (int k = 0; k < o.nombreCodes; ++k) {
        const TfigureVolfig::TentreeCode source = f.codes[static_cast<std::size_t>(o.debutCodes + k)];
        TfigureVolfig::TentreeCode e = source;
        // Starts are cleared so that an empty slice of the copy does not keep pointing into the
        // source entry's space; each one is set again below only if its count is not zero.
        e.debutConstantes = e.debutInstructions = e.debutTexte = 0;
        if (source.nombreConstantes != 0) {
            reserveConstantes(f, source.nombreConstantes, e.debutConstantes);
            std::copy_n(f.constantes.begin() + source.debutConstantes, source.nombreConstantes,
                        f.constantes.begin() + e.debutConstantes);
        }
        if (source.longueurTexte != 0) {
            const std::string texte = f.texteCodes.substr(source.debutTexte - 1u, source.longueurTexte);
            // Text starts count from 1: when the code text holds 40 characters, the copy begins at
            // 41.
            e.debutTexte = static_cast<std::uint16_t>(f.texteCodes.size() + 1);
            f.texteCodes += texte;
        }
        if (source.nombreInstructions != 0) {
            reserveInstructions(f, source.nombreInstructions, e.debutInstructions);
            std::copy_n(f.instructions.begin() + source.debutInstructions, source.nombreInstructions,
                        f.instructions.begin() + e.debutInstructions);
            const std::span<std::uint8_t> programme(f.instructions.data() + e.debutInstructions, e.nombreInstructions);
            // Only the object list in the copied head is substituted, and the source program keeps
            // its own. The text needs no change, since its capital letters stand for positions in
            // that list and not for object numbers.
            for (std::uint8_t& b : commun::objetsLusModifiables(programme)) b = carte(b);
        }
        f.codes[static_cast<std::size_t>(debut + k)] = e;
    }
}

// Appends the copy of x as the next object. The room was checked before;
// false only when a side table is full.
bool copieObjet(TfigureVolfig& f, std::uint8_t x, Tcarte& carte) {
    // The number is chosen now, but nombreObjets rises only once the record is complete, so the
    // name search and the other calls made meanwhile do not meet a half-built object.
    const auto n = static_cast<std::uint8_t>(f.nombreObjets + 1);
    const TobjetVolfig& o = f.objets[x];
    TobjetVolfig copie = o;
    // Keeping the slots would make two objects share one record, and deleting either would free
    // the record of the other.
    copie.emplacementAnnexe = 0;
    copie.emplacementFonction = 0;
    if (!annexePropre(f, x, copie)) return false;
    // Registered before the references below are substituted, and kept for the copies that follow.
    // A later copy that refers to x will use n, while a copy made earlier keeps its reference to
    // x, so the order of the list matters.
    carte.ajoute(x, n);
    copie.pointColle = carte(o.pointColle);
    copie.uniteLongueur = carte(o.uniteLongueur);
    copie.convexeLimitant = carte(o.convexeLimitant);
    copie.style.objetRouge = carte(o.style.objetRouge);
    copie.style.objetVert = carte(o.style.objetVert);
    copie.style.objetBleu = carte(o.style.objetBleu);
    copie.longueurNom = 0;
    copie.debutNom = 0;
    if (o.longueurNom != 0) {
        const commun::Chaine80 nom = nomLibreSuivant(f, nomObjet(f, x).vue(), o.genre == G::vecteur);
        // When no free name is found the copy stays unnamed, with length and start at 0.
        if (!nom.empty()) {
            copie.debutNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
            copie.longueurNom = static_cast<std::uint8_t>(nom.size());
            f.texteNoms.append(nom.vue());
        }
    }
    // The pool is filled from index 1 and the counter is the last used index: with 100 in use and
    // three parents, the start is 101 and the counter ends at 103. Values follow the same scheme.
    copie.debutParents = static_cast<std::uint16_t>(o.nombreParents != 0 ? f.parentsUtilises + 1 : 0);
    for (int k = 1; k <= o.nombreParents; ++k)
        f.parents[static_cast<std::size_t>(++f.parentsUtilises)] = carte(parent(f, x, k));
    copie.debutValeurs = static_cast<std::uint16_t>(o.nombreValeurs != 0 ? f.valeursUtilisees + 1 : 0);
    for (int k = 0; k < o.nombreValeurs; ++k)
        f.valeurs[static_cast<std::size_t>(++f.valeursUtilisees)] = f.valeurs[static_cast<std::size_t>(o.debutValeurs + k)];
    // Work cells are reserved without copying their contents.
    copie.debutCellules = 0;
    if (o.nombreCellules != 0) reserveCellules(f, o.nombreCellules, copie.debutCellules);
    copieCodes(f, x, copie, carte);
    // The count and the record are set before the calculation, which is asked for by object
    // number.
    f.nombreObjets = n;
    f.objets[n] = copie;
    calculeObjet(f, n);
    return true;
}

}  // namespace

std::vector<std::uint8_t> commandesDeTouche(const TfigureVolfig& f, std::uint8_t touche) {
    std::vector<std::uint8_t> liste;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (o.genre == G::commande && toucheObjet(o) == touche) liste.push_back(static_cast<std::uint8_t>(n));
    }
    return liste;
}

// The pair gives the index of the first free value and how many there are: {4, 2} for 206 means
// values 4 and 5, the two that tireParametresAleatoires draws. {0, 0} means the construction has
// none.
std::array<int, 2> parametresObjetLibre(TnumeroConstruction c) {
    switch (c) {
        case 1: case 3: case 4: case 5: case 6: case 7: case 44: case 45: return {4, 1};
        case 74: case 75: return {1, 1};
        case 2: return {4, 3};
        case 132: return {1, 3};
        case 148: case 189: case 206: return {4, 2};
        default: return {0, 0};
    }
}

commun::Chaine80 nomLibreSuivant(const TfigureVolfig& f, std::string_view nom, bool vecteur) {
    // Splits the name into a root and its trailing digits, then counts up from that number, or
    // from 1 when there are no digits. "A" tries A1 first, while "A7" tries A7 itself and then A8.
    // Cutting to ten characters first also keeps the digits within what stoull can convert.
    nom = nom.substr(0, longueurMaxNomLibre);
    std::size_t finRacine = nom.size();
    while (finRacine > 0 && nom[finRacine - 1] >= '0' && nom[finRacine - 1] <= '9') --finRacine;
    std::string racine(nom.substr(0, finRacine));
    unsigned long long numero = 1;
    if (finRacine < nom.size()) numero = std::stoull(std::string(nom.substr(finRacine)));
    // A name of its own numbers at most 255 objects: as many tries find a free one.
    for (int essai = 0; essai <= nombreMaxObjets + 1; ++essai, ++numero) {
        const std::string chiffres = std::to_string(numero);
        if (chiffres.size() >= longueurMaxNomLibre) break;
        // The root gives way to the digits: after "triangle99" comes "triangl100", still ten
        // characters.
        const std::string candidat =
            racine.substr(0, std::min(racine.size(), longueurMaxNomLibre - chiffres.size())) + chiffres;
        if (!nomExiste(f, candidat, vecteur)) return commun::Chaine80(candidat);
    }
    return {};
}

bool tireParametresAleatoires(TfigureVolfig& f, std::uint8_t c, TensembleObjets& ensemble) {
    const std::vector<std::uint8_t> parents = parentsValides(f, c);
    // Every bound checked before the first write.
    for (std::uint8_t p : parents) {
        if (f.objets[p].construction != 44) continue;
        const double a = valeur2(f, p), b = valeur3(f, p);
        // Written as a negated test so that a bound that is not a number is refused as well, every
        // comparison with it being false.
        if (!(std::fabs(a) <= borneEntierAleatoire && std::fabs(b) <= borneEntierAleatoire)) return false;
    }
    for (std::uint8_t p : parents) {
        // Each parent is reported to the caller, including those whose construction has nothing to
        // draw. An unusable parent list gives no entry here, and the method still returns true.
        ensemble.set(p);
        switch (f.objets[p].construction) {
            case 3: case 4: case 5: case 7: case 45: ecritValeur(f, p, 4, commun::hasard()); break;
            case 6: ecritValeur(f, p, 4, commun::hasard() * 2 * std::numbers::pi); break;
            case 1: ecritValeur(f, p, 4, commun::arrondiDemiPair(3 * commun::hasard() - 3)); break;
            case 44: {
                // The two bounds may come in either order. What is stored is a fraction of the
                // interval: bounds 2 and 6 with a draw of 3 store 3 / 4 = 0.75. Equal bounds store
                // 0, avoiding 0 / 0.
                const double a = std::min(valeur2(f, p), valeur3(f, p)), b = std::max(valeur2(f, p), valeur3(f, p));
                const double h = commun::hasardEntier(static_cast<std::int32_t>(commun::arrondiDemiPair(b - a)) + 1);
                ecritValeur(f, p, 4, a == b ? 0 : h / (b - a));
                break;
            }
            case 206: {
                const double u = commun::hasard(), v = commun::hasard();
                // Two angles in degrees. The sine of the second equals 2v - 1, so v = 0, 0.5 and 1
                // give -90, 0 and 90; drawing the sine evenly, and not the angle, avoids crowding
                // directions near the two ends.
                ecritValeur(f, p, 4, (2 * u - 1) * 180);
                ecritValeur(f, p, 5, 90 - commun::arcCosinus(2 * v - 1) * 180 / std::numbers::pi);
                break;
            }
            default: break;
        }
    }
    return true;
}

bool reproduitObjets(TfigureVolfig& f, std::uint8_t c, commun::TrenumerotationObjets& nouveauxNumeros) {
    // The table starts as the identity, so a caller may apply it even after a refusal.
    for (std::size_t i = 0; i < nouveauxNumeros.size(); ++i) nouveauxNumeros[i] = static_cast<std::uint8_t>(i);
    if (f.modeTrace != 0 || f.traceALaDemande != 0 || c == 0 || c > f.nombreObjets) return false;
    const std::vector<std::uint8_t> liste = parentsValides(f, c);
    // For the command, debutCellules holds the number of leading parents to copy, not a place in
    // the cell pool. It is cut to the length of the list, and zero is refused just below.
    const int k = std::min<int>(f.objets[c].debutCellules, static_cast<int>(liste.size()));
    if (k <= 0 || liste.size() != static_cast<std::size_t>(f.objets[c].nombreParents)) return false;
    // After the k objects to copy come m objects to replace, then their m images. With 7 parents
    // and k = 3, m is 2: the 4th and 5th parents are replaced by the 6th and 7th. An odd one left
    // over is ignored.
    const int m = (static_cast<int>(liste.size()) - k) / 2;
    const std::span<const std::uint8_t> aCopier(liste.data(), static_cast<std::size_t>(k));
    const Tbesoins b = besoins(f, aCopier);
    if (!place(f, b, k)) return false;
    // A side table other than the solids' may still lack room midway, and
    // the order may not come back: the figure then comes back whole.
    const std::unique_ptr<TfigureVolfig> avant = copieCompleteFigure(f);
    const auto renonce = [&] {
        restaureDepuisCopie(f, *avant);
        return false;
    };
    Tcarte carte;
    // These pairs must be in the table before the first copy, whose references to the replaced
    // objects then go to the images.
    for (int i = 0; i < m; ++i)
        carte.ajoute(liste[static_cast<std::size_t>(k + i)], liste[static_cast<std::size_t>(k + m + i)]);
    for (std::uint8_t x : aCopier)
        if (!copieObjet(f, x, carte)) return renonce();
    const TobjetVolfig& commande = f.objets[c];
    for (int i = 0; i < commande.nombreParents; ++i) {
        std::uint8_t& p = f.parents[static_cast<std::size_t>(commande.debutParents + i)];
        // Moves the command on, so the next run continues from the new copies. With parents 20,
        // 10, 20, k = 1 and 30 objects, the copy is 31 and its references to 10 become 20; the
        // command's parents become 31, 20, 31. The next run copies 31 with its references to 20
        // moved to 31.
        p = carte(p);
    }
    TnumeroPhrase erreur = 0;
    commun::Chaine255 a1, a2;
    // The command now depends on objects numbered above it, hence the reordering. Numbers the
    // caller held before the call have to be read through nouveauxNumeros afterwards.
    reordonneObjets(f, erreur, a1, a2, &nouveauxNumeros);
    if (erreur == 0) return true;
    // The restored figure has its former numbers again, so whatever the reordering wrote in the
    // table is replaced by the identity.
    for (std::size_t i = 0; i < nouveauxNumeros.size(); ++i) nouveauxNumeros[i] = static_cast<std::uint8_t>(i);
    return renonce();
}

}  // namespace volfig
