/*
 * Creates, links, copies, prepares and evaluates the records by which a figure's functions and
 * sequences are computed. An object finds its record through a slot number in the figure's table;
 * records find each other through raw pointers in appelees, which lead into that table or, in a
 * copied record, to copies it owns. Preparation comes before evaluation: for a formula it loads
 * the program, the current object values and the links, and a call then adds its arguments and
 * runs. Registers belong to the record, so one record cannot serve two evaluations at once.
 */
#include "volfig/modele/VXfonctions.h"

#include <cmath>

#include "commun/CodesFigure.h"
#include "volfig/modele/VXcalculPrototype.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXexecutionProgramme.h"
#include "volfig/modele/VXfonctionsValeurs.h"
#include "volfig/modele/VXsuites.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using G = TgenreObjet;
using K = TgenreFonction;

// Slot 0 means that the object has no record, so the range starts at 1.
bool emplacementValide(int s) { return s >= 1 && s <= nombreMaxFonctions; }

// Whether r owns x among its copies, at any depth.
bool possede(const TfonctionNumerique& r, const TfonctionNumerique& x) {
    // Ownership runs through copies, not through appelees, which may lead to records owned
    // elsewhere. As each copy has a single owner, the descent follows a tree and ends.
    for (const auto& copie : r.copies.places)
        if (copie != nullptr && (copie.get() == &x || possede(*copie, x))) return true;
    return false;
}

void valeurFonctionFormule(TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x, double y,
                           double z) {
    // The shortcuts come before the program test: a record answered by one of them has no
    // instruction loaded, and programmePret would refuse it.
    if (r.constante) {
        resultat = r.valeurConstante;
        return;
    }
    const double arguments[3] = {x, y, z};
    for (int k = 0; k < 3; ++k)
        if (r.renvoieArgument[static_cast<std::size_t>(k)]) {
            resultat = arguments[k];
            return;
        }
    if (!programmePret(r)) {
        erreur = 1;
        return;
    }
    auto& registres = r.calcul.registres;
    // Only the argument registers are written here. Constants, object values and the length unit
    // stay as the last preparation left them, so a changed object is seen only after a new
    // preparation.
    registres[commun::registrePremierArgument] = x;
    registres[commun::registrePremierArgument + 1] = y;
    registres[commun::registrePremierArgument + 2] = z;
    executeProgrammeFonction(r, erreur);
    if (erreur == 0) resultat = registres[commun::registreResultat];
}

}  // namespace

// ------------------------------------------------------------ kinds

bool genreAFonction(TgenreObjet genre) {
    return genre == G::fonction || genre == G::suite || genre == G::fonction2Variables ||
           genre == G::fonction3Variables;
}

TgenreFonction genreFonctionDeConstruction(TnumeroConstruction construction) {
    switch (construction) {
        case 54:
        case 216:
        case 217: return K::formule;
        case 101: return K::suiteExplicite;
        case 102:
        case 103: return K::suiteRecurrente;
        case 128: return K::parValeurs;
        case 238:
        case 239:
        case 240: return K::prototype;
        default: return K::autre;
    }
}

bool programmePret(const TfonctionNumerique& r) { return r.calcul.fin != 0 && r.calcul.debut < r.calcul.fin; }

// ------------------------------------------------------------ records

TcopiesAppelees::TcopiesAppelees() = default;
TcopiesAppelees::TcopiesAppelees(const TcopiesAppelees&) {}
// Drops the target's copies and takes none from the source. In a whole-record assignment the
// appelees pointers are still copied as they are, so copieFonctionDans must then replace them.
TcopiesAppelees& TcopiesAppelees::operator=(const TcopiesAppelees& autre) {
    if (this != &autre)
        for (auto& p : places) p.reset();
    return *this;
}
TcopiesAppelees::~TcopiesAppelees() = default;

TfigurePrivee::TfigurePrivee() = default;
TfigurePrivee::TfigurePrivee(const TfigurePrivee& autre) {
    // An empty source leaves the new holder empty.
    if (autre.figure_) copieDe(*autre.figure_);
}
TfigurePrivee& TfigurePrivee::operator=(const TfigurePrivee& autre) {
    if (this == &autre) return *this;
    if (autre.figure_) copieDe(*autre.figure_);
    else libere();
    return *this;
}
TfigurePrivee::~TfigurePrivee() { libere(); }

void TfigurePrivee::copieDe(const TfigureVolfig& f) {
    // The copy is made before the old figure goes: f may be held by a
    // record that this figure owns.
    std::unique_ptr<TfigureVolfig> copie;
    copieTemporaireFigure(f, copie);
    libere();
    figure_ = std::move(copie);
}

void TfigurePrivee::libere() {
    figure_.reset();
}

void nouvelleFonction(TgenreFonction genre, std::unique_ptr<TfonctionNumerique>& fonction) {
    fonction.reset();
    fonction = std::make_unique<TfonctionNumerique>();
    fonction->genre = genre;
    commun::initialiseRegistres(fonction->calcul);
}

void libereFonction(std::unique_ptr<TfonctionNumerique>& fonction) { fonction.reset(); }

std::unique_ptr<TfonctionNumerique> copieFonction(const TfonctionNumerique& source) {
    auto copie = std::make_unique<TfonctionNumerique>();
    copieFonctionDans(source, *copie);
    return copie;
}

void copieFonctionDans(const TfonctionNumerique& source, TfonctionNumerique& cible) {
    if (&source == &cible) return;
    if (possede(cible, source)) {
        // The assignment below frees the target's copies, this source among them.
        const auto intermediaire = copieFonction(source);
        // The intermediate copy is owned by this call and not by the target, so the second pass
        // takes the direct path below.
        copieFonctionDans(*intermediaire, cible);
        return;
    }
    // The record is copied whole (a private figure too); its copies start
    // empty and are made below, from the records the source links to.
    cible = source;
    // The source may be copied while it runs. A mark carried over would make evalueFonction refuse
    // the copy, as no guard would ever clear it.
    cible.enCours = false;
    // After the assignment the links still point to the source's callees; each is copied in depth
    // and the link moved to the copy. A callee reached by two paths is copied twice: if A calls B
    // and C and both call D, the copy of A holds two separate D.
    for (std::size_t k = 0; k < cible.appelees.size(); ++k) {
        if (cible.appelees[k] == nullptr) continue;
        cible.copies.places[k] = copieFonction(*cible.appelees[k]);
        cible.appelees[k] = cible.copies.places[k].get();
    }
}

// ------------------------------------------------------------ the table

void ReglesTablesFigure::libere(TtableFonctions* table) { delete table; }  // each slot frees its record

// Each record keeps its slot number, so the slots stored in the copied objects stay right. The
// copies link to callees of their own, not to neighbours in the new table, until
// chargeCorpsFonction links them again. The caller owns the returned table.
TtableFonctions* ReglesTablesFigure::duplique(const TtableFonctions& de) {
    auto vers = std::make_unique<TtableFonctions>();
    for (int s = 1; s <= nombreMaxFonctions; ++s)
        if (de.places[static_cast<std::size_t>(s)])
            vers->places[static_cast<std::size_t>(s)] = copieFonction(*de.places[static_cast<std::size_t>(s)]);
    return vers.release();
}

TtableFonctions* tableFonctions(TfigureVolfig& f) { return f.tableFonctions.get(); }
const TtableFonctions* tableFonctions(const TfigureVolfig& f) { return f.tableFonctions.get(); }
void nouvelleListeFonctions(TfigureVolfig& f) { f.tableFonctions.reset(new TtableFonctions()); }
void libereListeFonctions(TfigureVolfig& f) { f.tableFonctions.reset(); }

void copieListeFonctions(const TfigureVolfig& source, TfigureVolfig& cible) {
    cible.tableFonctions = source.tableFonctions;
}

int premiereFonctionLibre(const TtableFonctions& table) {
    for (int s = 1; s <= nombreMaxFonctions; ++s)
        if (!table.places[static_cast<std::size_t>(s)]) return s;
    return 0;
}

int creeFonctionPourObjet(TfigureVolfig& f, TnumeroConstruction construction) {
    if (tableFonctions(f) == nullptr) nouvelleListeFonctions(f);
    TtableFonctions& table = *tableFonctions(f);
    const int s = premiereFonctionLibre(table);
    // The slot is only returned, not stored: the caller has to put it in the object's
    // emplacementFonction. With a full table nothing is made and 0 goes back.
    if (s != 0) nouvelleFonction(genreFonctionDeConstruction(construction), table.places[static_cast<std::size_t>(s)]);
    return s;
}

void libereFonctionObjet(TfigureVolfig& f, int objet) {
    // The bound is the capacity and not the object count, unlike fonctionDeObjet, so an object
    // past the count can still give back its slot.
    if (objet < 1 || objet > nombreMaxObjets) return;
    TobjetVolfig& o = f.objets[static_cast<std::size_t>(objet)];
    if (!genreAFonction(o.genre) || o.emplacementFonction == 0) return;
    TtableFonctions* table = tableFonctions(f);
    if (table != nullptr && emplacementValide(o.emplacementFonction)) {
        // The records that call this one lose their link: until they are
        // prepared again, a call through it is not computable instead of
        // reading a freed record.
        const TfonctionNumerique* liberee = table->places[o.emplacementFonction].get();
        // The links are cleared before the record is freed, since they are found by comparing them
        // with its address.
        for (auto& r : table->places)
            if (r)
                for (TfonctionNumerique*& lien : r->appelees)
                    if (lien == liberee) lien = nullptr;
        libereFonction(table->places[o.emplacementFonction]);
    }
    // Cleared even when there is no table or the slot is out of range, so the object keeps no
    // stale number.
    o.emplacementFonction = 0;
}

// The record comes back writable from a constant figure, because evaluating it writes its
// registers and its running mark.
TfonctionNumerique* fonctionDeObjet(const TfigureVolfig& f, int objet) {
    if (objet < 1 || objet > f.nombreObjets) return nullptr;
    const TtableFonctions* table = tableFonctions(f);
    const int s = f.objets[static_cast<std::size_t>(objet)].emplacementFonction;
    if (table == nullptr || !emplacementValide(s)) return nullptr;
    return table->places[static_cast<std::size_t>(s)].get();
}

// ------------------------------------------------------------ preparation

std::span<const std::uint8_t> octetsEntreeCode(const TfigureVolfig& f, int e) {
    if (e < 1 || e > capaciteCodes) return {};
    const TfigureVolfig::TentreeCode& entree = f.codes[static_cast<std::size_t>(e)];
    if (!commun::codes_figure::trancheUtilisee(entree.debutInstructions, entree.nombreInstructions,
                                                f.instructionsUtilisees))
        return {};
    // A view into the figure's pool, not a copy: it holds only as long as the pool stays in place.
    return std::span<const std::uint8_t>(f.instructions).subspan(entree.debutInstructions, entree.nombreInstructions);
}

// The result is no success flag: true only asks the caller to set a shortcut from `operande`.
// False covers a loaded program, a constant and a failure alike; what the record then holds tells
// them apart.
bool chargeCorpsFonction(TfigureVolfig& f, int objet, int e, double valeurConstante, TfonctionNumerique& r,
                         std::uint8_t& operande) {
    // Everything is cleared first, so that an early return leaves a record that fails instead of
    // one answering with old values. The links go before the copies they may point to.
    r.appelees = {};
    for (auto& copie : r.copies.places) copie.reset();
    r.constante = false;
    r.renvoieArgument = {};
    r.renvoieIndice = false;
    r.alternee = false;
    commun::dechargeProgramme(r.calcul);
    if (e < 1 || e > capaciteCodes) return false;
    if (f.codes[static_cast<std::size_t>(e)].formuleConstante != 0) {
        r.constante = true;
        r.valeurConstante = valeurConstante;
        return false;
    }
    const std::span<const std::uint8_t> octets = octetsEntreeCode(f, e);
    if (octets.size() < commun::longueurProgrammeSansInstruction ||
        !chargeProgrammeEspace(r.calcul, octets.data(), octets.size()))
        return false;
    r.nombreObjets = octets[1];
    r.nombreVariables = octets[2];
    if (!programmePret(r)) {
        operande = octets[3];
        if (r.nombreObjets != 1) return true;
        r.constante = true;
        // An operand that names no object of the figure gives the constant 0, not a failure.
        r.valeurConstante = operande >= 1 && operande <= f.nombreObjets ? valeur1(f, operande) : 0.0;
        return false;
    }
    const TfigureVolfig::TentreeCode& entree = f.codes[static_cast<std::size_t>(e)];
    // The slice is checked before the pool is indexed. If the constants cannot be loaded, the
    // program is unloaded so that it never runs without them.
    if (entree.nombreConstantes > 0 &&
        (!commun::codes_figure::trancheUtilisee(entree.debutConstantes, entree.nombreConstantes,
                                                 f.constantesUtilisees) ||
         !commun::chargeConstantes(r.calcul, &f.constantes[entree.debutConstantes], entree.nombreConstantes))) {
        commun::dechargeProgramme(r.calcul);
        return false;
    }
    std::uint8_t registre = premierRegistreObjet;
    std::size_t emplacement = 0;
    for (const std::uint8_t lu : commun::objetsLus(octets)) {
        // The place counts every object of the head, skipped ones and plain values included,
        // because call opcodes number them so. With objects 15, 20 and 22 in the head and 22 a
        // function, its link goes to place 2, which opcode 203 reaches as call slot 3.
        const std::size_t k = emplacement++;
        if (lu < 1 || lu > f.nombreObjets) continue;
        const TgenreObjet genre = f.objets[lu].genre;
        if (genreAFonction(genre)) {
            // A callable object takes no value register. The link may be null, when the object has
            // no record, or lead back to this record; both make the call fail at evaluation, not
            // here.
            r.appelees[k] = fonctionDeObjet(f, lu);
            continue;
        }
        // Values lie end to end: after an object of size 1 in register 41, one of size 3 takes 42
        // to 44. One refused value unloads the whole program.
        for (int j = 1; j <= tailleValeur(genre); ++j)
            if (!commun::chargeValeurParent(r.calcul, registre, valeur(f, lu, j))) {
                commun::dechargeProgramme(r.calcul);
                return false;
            }
    }
    r.calcul.registres[commun::registreUnite] = valeurUnite(f, static_cast<std::uint8_t>(objet));
    return false;
}

void prepareFonctionFormule(TfigureVolfig& f, int objet) {
    TfonctionNumerique* r = fonctionDeObjet(f, objet);
    if (r == nullptr || r->genre != K::formule) return;
    const auto o = static_cast<std::uint8_t>(objet);
    std::uint8_t operande = 0;
    // Without instruction, the fourth byte is the variable's register less 3.
    if (chargeCorpsFonction(f, objet, indexArguments(f, o), valeur1(f, o), *r, operande) && operande >= 1 &&
        operande <= 3)
        r->renvoieArgument[operande - 1u] = true;
}

// ------------------------------------------------------------ evaluation

void evalueFonction(TfonctionNumerique* fonction, std::uint8_t& erreur, double& resultat, double x, double y,
                    double z) {
    // Set before any test, so that every failing path leaves 0.
    resultat = 0;
    if (fonction == nullptr) {
        erreur = 1;
        return;
    }
    // Holds the running mark until return. A nested call on the same record would overwrite the
    // registers of the outer one, and a function calling itself would never end.
    const GardeExecutionFonction execution(*fonction);
    if (!execution.admise()) {
        erreur = 1;
        return;
    }
    // A local flag keeps an error already set by the caller from stopping this evaluation; the
    // caller's flag is raised on failure and never cleared.
    std::uint8_t echec = 0;
    double valeur = 0;
    switch (fonction->genre) {
        case K::formule: valeurFonctionFormule(*fonction, echec, valeur, x, y, z); break;
        case K::suiteExplicite: termeSuiteExplicite(*fonction, echec, valeur, x); break;
        case K::suiteRecurrente: termeSuiteRecurrente(*fonction, echec, valeur, x); break;
        case K::parValeurs: valeurFonctionTable(*fonction, echec, valeur, x); break;
        case K::prototype: valeurFonctionPrototype(*fonction, echec, valeur, x, y, z); break;
        default: echec = 1; break;  // kind 5
    }
    // The finite test also covers the shortcuts, whose constant or argument passed through no
    // program check.
    if (echec != 0 || !std::isfinite(valeur)) {
        erreur = 1;
        return;
    }
    resultat = valeur;
}

void appelleFonctionUtilisateur(const TfigureVolfig& f, int objet, std::uint8_t& erreur, double& resultat, double x,
                                double y, double z) {
    // An object without a record gives a null pointer, which evalueFonction turns into a failure.
    evalueFonction(fonctionDeObjet(f, objet), erreur, resultat, x, y, z);
}

}  // namespace volfig
