/*
 * Keeps a figure's shared pools free of gaps and its object numbers consistent while code is
 * stored and objects are removed or reordered. Code entries and objects hold 1-based starts and
 * counts into these pools, so cutting a run also lowers the starts that lay behind it. A new order
 * is first worked out on a list of numbers with the dependency sets; only if that succeeds are the
 * same moves replayed on the real records, renumbering the references to them.
 */
#include "flatfig/model/FXcodesFigure.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "flatfig/catalogues/FXerreurs.h"
#include "commun/FXenteteProgramme.h"
#include "flatfig/model/FXfonction.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

namespace {

constexpr TnumeroPhrase erreurDependancesCroisees = 520;
constexpr TnumeroPhrase erreurAutoDefinition = 546;
// Starts into the code text are 16-bit: the text may not grow past them.
constexpr std::size_t longueurMaxTexteCodes = std::numeric_limits<std::uint16_t>::max();

void signale(TnumeroPhrase& erreur, TnumeroPhrase numero) {
    if (!erreurArret(erreur)) erreur = numero;
}

// True when the 1-based slice [debut, debut + nombre) lies in the used part of a pool.
bool trancheUtilisee(std::size_t debut, std::size_t nombre, std::size_t utilises) {
    // With 7 elements in use, a slice of 3 from 5 passes and one of 4 does not; an empty slice is
    // refused, so callers skip the removal.
    return nombre > 0 && debut >= 1 && debut + nombre - 1 <= utilises;
}

// Moves the elements after a slice down over it and shortens the pool.
template <typename Element, typename Compteur>
void retireTranche(Element* pool, Compteur& utilises, std::size_t debut, std::size_t nombre) {
    // The pools count from 1, so the last used element is at index utilises. With 10 in use,
    // removing 3 from 4 copies 7..10 down to 4..7 and leaves 7 in use.
    std::copy(pool + debut + nombre, pool + utilises + 1, pool + debut);
    utilises = static_cast<Compteur>(utilises - nombre);
}

// Removes the constants, source and program of directory entry d from their
// pools; the entry keeps its place, with nothing in it.
void retireEntreeCode(TfigureFlatfig& f, int d) {
    TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];
    const auto autres = [&f, d](auto action) {
        for (int k = 1; k <= f.codesUtilises; ++k)
            if (k != d) action(f.repertoireCodes[static_cast<std::size_t>(k)]);
    };

    const std::size_t c = e.nombreConstantes, s = e.premiereConstante;
    e.nombreConstantes = 0;
    if (trancheUtilisee(s, c, f.constantesUtilisees)) {
        autres([&](TentreeCode& x) {
            if (x.nombreConstantes > 0 && x.premiereConstante > s) x.premiereConstante = static_cast<std::uint16_t>(x.premiereConstante - c);
        });
        retireTranche(f.constantes.data(), f.constantesUtilisees, s, c);
    }

    const std::size_t l = e.longueurSource, t = e.debutSource;
    e.longueurSource = 0;
    if (trancheUtilisee(t, l, f.texteCodes.size())) {
        autres([&](TentreeCode& x) {
            if (x.debutSource > t) x.debutSource = static_cast<std::uint16_t>(x.debutSource - l);
        });
        f.texteCodes.erase(t - 1, l);
    }

    const std::size_t p = e.longueurProgramme, u = e.debutProgramme;
    e.longueurProgramme = 0;
    if (trancheUtilisee(u, p, f.octetsCodeUtilises)) {
        autres([&](TentreeCode& x) {
            if (x.longueurProgramme > 0 && x.debutProgramme > u) x.debutProgramme = static_cast<std::uint16_t>(x.debutProgramme - p);
        });
        retireTranche(f.octetsCode.data(), f.octetsCodeUtilises, u, p);
    }
}

// The pools an object owns a run of, each as the entry's count and start and
// the figure's pool with its counter.
template <typename Element, typename Compteur, typename Nombre>
void retirePoolObjet(TfigureFlatfig& f, int n, Element* pool, Compteur& utilises, Nombre TobjetFlatfig::*nombre,
                     std::uint16_t TobjetFlatfig::*debut) {
    // Object n's own count and start are left as they were: its record must be dropped or refilled
    // before another removal, or the same range would be cut again.
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
    const std::size_t c = o.*nombre, s = o.*debut;
    if (!trancheUtilisee(s, c, utilises)) return;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        TobjetFlatfig& x = f.objets[static_cast<std::size_t>(a)];
        if (a != n && x.*nombre != 0 && x.*debut > s) x.*debut = static_cast<std::uint16_t>(x.*debut - c);
    }
    retireTranche(pool, utilises, s, c);
}

// The order of the objects worked out on their direct dependencies alone:
// position p holds the object first numbered ordre[p].
struct Reordre {
    // Indexed by an object's first number, not by its position: the sets stay put while only ordre
    // is permuted.
    std::array<TensembleObjets, nombreEntreesObjets> dependances{};
    std::array<std::uint8_t, nombreEntreesObjets> ordre{};
    int nombre = 0;
    std::vector<std::pair<int, int>> deplacements;  // (m, j) in the order made
    int cite1 = 0, cite2 = 0;                       // first numbers of the objects quoted

    bool depend(int p, int q) const { return dependances[ordre[static_cast<std::size_t>(p)]].test(ordre[static_cast<std::size_t>(q)]); }

    void deplace(int m, int j) {
        const auto debut = ordre.begin();
        // The object at m goes to j and those behind it slide down one: with m = 10 and j = 12,
        // the order 10, 11, 12 becomes 11, 12, 10.
        std::rotate(debut + m, debut + m + 1, debut + j + 1);
        deplacements.emplace_back(m, j);
    }

    // The moves that put every object after its dependencies, or the error
    // with the objects it quotes: 546 the object, 520 the later then the
    // earlier object of the pair that could not be solved.
    TnumeroPhrase resous() {
        int depart = premierObjetUtilisateur;
        // Every move puts the first misplaced pair's later object one place
        // lower; the bound only guards against a graph no figure can hold.
        const std::size_t maximum = static_cast<std::size_t>(nombreEntreesObjets) * nombreEntreesObjets;
        for (;;) {
            int i = 0, j = 0;
            for (int p = depart; p <= nombre && j == 0; ++p) {
                if (depend(p, p)) {
                    cite1 = ordre[static_cast<std::size_t>(p)];
                    return erreurAutoDefinition;
                }
                for (int q = p + 1; q <= nombre; ++q) {
                    if (depend(p, q)) {
                        i = p;
                        j = q;
                        break;
                    }
                }
            }
            if (j == 0) return 0;
            // The object at i needs the later one at j. The search goes down from j for the
            // nearest object that nothing from m to j depends on, as it can pass behind j without
            // harm. If 10 needs 12 and 12 needs 11, then 11 is held; 10 is free when 11 does not
            // need it, and moving it gives 11, 12, 10.
            int m = j - 1;
            for (; m >= premierObjetUtilisateur; --m) {
                bool libre = true;
                for (int p = m; p <= j && libre; ++p) libre = !depend(p, m);
                if (libre) break;
            }
            // Two objects that need each other lead here once no lower object is free to move
            // either. The numbers are read through ordre because i and j are positions, which
            // earlier moves may have changed.
            if (m < premierObjetUtilisateur || deplacements.size() >= maximum) {
                cite1 = ordre[static_cast<std::size_t>(j)];
                cite2 = ordre[static_cast<std::size_t>(i)];
                return erreurDependancesCroisees;
            }
            deplace(m, j);
            // Positions below both m and i are unchanged and already in order.
            depart = std::max(premierObjetUtilisateur, std::min(m, i) - 1);
        }
    }

    void prepare(const TfigureFlatfig& f, int nombreObjets) {
        nombre = nombreObjets;
        for (int a = 1; a <= nombre; ++a) {
            ordre[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a);
            // A position past the figure's last object keeps an empty set, which the caller fills
            // for an object not yet added.
            if (a <= f.nombreObjets) ensembleDependances(f, a, dependances[static_cast<std::size_t>(a)]);
        }
    }
};

// Runs the order and reports its error with the written names of the objects it quotes.
bool echecReordre(const TfigureFlatfig& f, Reordre& r, TnumeroPhrase& erreur) {
    const TnumeroPhrase resultat = r.resous();
    if (resultat == 0) return false;
    Chaine80 nom;
    nomEcritObjet(f, r.cite1, nom);
    argumentMessage1 = nom.vue();
    if (resultat == erreurDependancesCroisees) {
        nomEcritObjet(f, r.cite2, nom);
        argumentMessage2 = nom.vue();
    }
    signale(erreur, resultat);
    return true;
}

}  // namespace

// Replaces the code of directory entry d: its old runs are cut, then the new source, program and
// constants go to the ends of their pools. When one does not fit, the old code is already gone and
// the parts stored before it stay. codesUtilises is not raised here.
void rangeCodeObjet(TfigureFlatfig& f, int d, const TcodeARanger& code, TnumeroPhrase& erreur) {
    if (d < 1 || d > capaciteCodes) {
        signale(erreur, erreurStructureSaturee);
        return;
    }
    retireEntreeCode(f, d);
    TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];

    const std::string_view source = code.source.substr(0, std::numeric_limits<std::uint8_t>::max());
    // The extra 1 keeps the start of a further source, one past the end, within 16 bits: the text
    // stops at 65534 characters.
    if (f.texteCodes.size() + source.size() + 1 > longueurMaxTexteCodes) {
        signale(erreur, erreurStructureSaturee);
        return;
    }
    e.longueurSource = static_cast<std::uint8_t>(source.size());
    e.debutSource = static_cast<std::uint16_t>(f.texteCodes.size() + 1);
    f.texteCodes += source;

    const std::size_t p = code.programme.size();
    if (p > 0) {
        if (p > std::numeric_limits<std::uint8_t>::max() || f.octetsCodeUtilises + p > capaciteOctetsCode) {
            signale(erreur, erreurStructureSaturee);
            return;
        }
        e.debutProgramme = static_cast<std::uint16_t>(f.octetsCodeUtilises + 1);
        std::copy(code.programme.begin(), code.programme.end(), f.octetsCode.begin() + e.debutProgramme);
        f.octetsCodeUtilises = static_cast<std::uint16_t>(f.octetsCodeUtilises + p);
        e.longueurProgramme = static_cast<std::uint8_t>(p);
    }

    // A constant formula's value is held by the object itself.
    e.constante = code.constante;
    const std::size_t c = code.constante ? 0 : code.constantes.size();
    if (c > 0) {
        if (c > std::numeric_limits<std::uint8_t>::max() || f.constantesUtilisees + c > capaciteConstantes) {
            signale(erreur, erreurStructureSaturee);
            return;
        }
        e.premiereConstante = static_cast<std::uint16_t>(f.constantesUtilisees + 1);
        std::copy(code.constantes.begin(), code.constantes.end(), f.constantes.begin() + e.premiereConstante);
        f.constantesUtilisees = static_cast<std::uint16_t>(f.constantesUtilisees + c);
        e.nombreConstantes = static_cast<std::uint8_t>(c);
    }
}

// Removes what object n owns in the pools, and its function if its kind has one. The record
// itself, the number of objects and the references others hold to n are not changed here.
void supprimeCodeObjet(TfigureFlatfig& f, int n) {
    if (n < premierObjetUtilisateur || n > f.nombreObjets) return;
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];

    retirePoolObjet(f, n, f.valeurs.data(), f.valeursUtilisees, &TobjetFlatfig::nombreValeurs,
                    &TobjetFlatfig::premiereValeur);

    const std::size_t nombreCodes = o.nombreCodes, premierCode = o.premierCode;
    if (trancheUtilisee(premierCode, nombreCodes, f.codesUtilises)) {
        // The entries are emptied while the directory still has its old layout; cutting them from
        // it first would lose the starts of their constants, sources and programs.
        for (std::size_t k = 0; k < nombreCodes; ++k) retireEntreeCode(f, static_cast<int>(premierCode + k));
        for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
            TobjetFlatfig& x = f.objets[static_cast<std::size_t>(a)];
            if (a != n && x.premierCode > premierCode) x.premierCode = static_cast<std::uint16_t>(x.premierCode - nombreCodes);
        }
        retireTranche(f.repertoireCodes.data(), f.codesUtilises, premierCode, nombreCodes);
    }

    retirePoolObjet(f, n, f.listeParents.data(), f.parentsUtilises, &TobjetFlatfig::nombreParents,
                    &TobjetFlatfig::premierParent);

    const std::size_t l = o.longueurNom, t = o.positionNom;
    if (trancheUtilisee(t, l, f.texteNoms.size())) {
        for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
            TobjetFlatfig& x = f.objets[static_cast<std::size_t>(a)];
            if (a != n && x.longueurNom != 0 && x.positionNom > t) x.positionNom = static_cast<std::uint16_t>(x.positionNom - l);
        }
        f.texteNoms.erase(t - 1, l);
    }

    if (f.tamponTravail)
        retirePoolObjet(f, n, f.tamponTravail.get(), f.cellulesUtilisees, &TobjetFlatfig::nombreCellules,
                        &TobjetFlatfig::premiereCellule);

    if (genreAFonction(o.genre)) libereFonctionObjet(f, n);
}

// Applies a table from old to new numbers, which must map 0 to 0 for a field holding 0 to keep it.
// A new field that holds an object number has to be added here, or it would keep the old number
// after a move.
void renumeroteReferences(TfigureFlatfig& f, const TrenumerotationObjets& nouveau) {
    const auto renumerote = [&nouveau](std::uint8_t& k) { k = nouveau[k]; };
    // Sets of objects; a member mapped to 0 leaves the set. The trace
    // selection keeps numbers 4 and above only: the origin and the two axes
    // are never traced.
    const auto ensembleRenumerote = [&nouveau](const TensembleObjets& e, std::size_t premier) {
        // A second set is filled because changing bits in place could renumber a member twice:
        // with 10 sent to 11 and 11 to 12, member 10 could end on 12.
        TensembleObjets resultat;
        for (std::size_t k = premier; k < e.size(); ++k)
            if (e.test(k)) resultat.set(nouveau[k]);
        return resultat.reset(0);
    };
    f.selectionTrace = ensembleRenumerote(f.selectionTrace, 4);
    f.droitesDonneesDirigees = ensembleRenumerote(f.droitesDonneesDirigees, 1);

    renumerote(f.objetPiloteClavier);
    renumerote(f.objetARedefinir);
    renumerote(f.objetParValeursARedefinir);
    renumerote(f.uniteLongueurParDefaut);
    renumerote(f.repereParDefaut);
    renumerote(f.objetCadreImage);
    renumerote(f.dernierLibreBouge);

    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        renumerote(o.objetDessinLie);
        renumerote(o.uniteLongueur);
        renumerote(o.objetAttache);
        renumerote(o.style.piloteRouge);
        renumerote(o.style.piloteVert);
        renumerote(o.style.piloteBleu);
        if (trancheUtilisee(o.premierParent, o.nombreParents, f.parentsUtilises))
            for (std::size_t p = 0; p < o.nombreParents; ++p) renumerote(f.listeParents[o.premierParent + p]);
    }
    for (int d = 1; d <= f.codesUtilises; ++d) {
        const TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];
        if (!trancheUtilisee(e.debutProgramme, e.longueurProgramme, f.octetsCodeUtilises)) continue;
        // Programs hold object numbers among their bytes; these are overwritten in place, so
        // lengths and starts do not change.
        for (std::uint8_t& k : objetsLusModifiables(std::span(f.octetsCode).subspan(e.debutProgramme, e.longueurProgramme)))
            renumerote(k);
    }
}

// Each record takes its pool starts with it, so the pools need no shifting and only references by
// number change. Equal numbers, or numbers outside the user objects, leave the figure as it is.
void deplaceObjet(TfigureFlatfig& f, int m, int j) {
    if (m == j || std::min(m, j) < premierObjetUtilisateur || std::max(m, j) > f.nombreObjets) return;
    TrenumerotationObjets nouveau;
    for (int k = 0; k < nombreEntreesObjets; ++k) {
        int n = k;
        // Moving 10 to 12 also sends 11 to 10 and 12 to 11; moving 12 to 10 sends 10 to 11 and 11
        // to 12. Other numbers map to themselves.
        if (k == m)
            n = j;
        else if (m < j && k > m && k <= j)
            n = k - 1;
        else if (j < m && k >= j && k < m)
            n = k + 1;
        nouveau[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(n);
    }
    renumeroteReferences(f, nouveau);

    const auto debut = f.objets.begin();
    if (m < j)
        std::rotate(debut + m, debut + m + 1, debut + j + 1);
    else
        std::rotate(debut + j, debut + m, debut + m + 1);
}

// Answers true on failure; the figure then keeps its order, since the search permutes only the
// list in r.
bool reordonneObjets(TfigureFlatfig& f, TnumeroPhrase& erreur) {
    Reordre r;
    r.prepare(f, f.nombreObjets);
    if (echecReordre(f, r, erreur)) return true;
    // Each pair holds positions in the order left by the moves before it, so the moves must be
    // replayed in sequence; deplaceObjet makes the same turn as Reordre::deplace.
    for (const auto& [m, j] : r.deplacements) deplaceObjet(f, m, j);
    return false;
}

// Tries the order as if object n had these dependencies, without touching the figure. n may be one
// past the last object, for one about to be added; outside the accepted range the answer is false
// without a trial.
bool reordreImpossibleAvec(const TfigureFlatfig& f, int n, const TensembleObjets& dependances, TnumeroPhrase& erreur) {
    if (n < premierObjetUtilisateur || n > f.nombreObjets + 1 || n >= nombreEntreesObjets) return false;
    Reordre r;
    r.prepare(f, std::max<int>(f.nombreObjets, n));
    // Overwrites what prepare read for an existing object, so that a redefinition is judged on its
    // new dependencies alone.
    r.dependances[static_cast<std::size_t>(n)] = dependances;
    r.dependances[static_cast<std::size_t>(n)].reset(0);
    return echecReordre(f, r, erreur);
}

bool contientAffichage(const TfigureFlatfig& f) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (f.objets[static_cast<std::size_t>(a)].genre == TgenreObjet::affichage) return true;
    return false;
}

void videMessagesEnAttente(const TfigureFlatfig& f, UINT message) {
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    // Without an interface or a figure window there is nothing to empty; otherwise the loop
    // repeats until the interface answers false.
    const HWND fenetre = fenetreFigure(f);
    if (ui == nullptr || fenetre == nullptr) return;
    while (ui->retireMessageEnAttente(fenetre, message)) {
    }
}

}  // namespace flatfig
