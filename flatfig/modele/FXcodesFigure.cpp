/*
 * Keeps a plane figure consistent while the code of its objects is stored or removed and while
 * objects change number. Storage work goes to the codes_figure templates, which learn from
 * MagasinPlan where the figure keeps its pools. Reordering gathers the dependencies of the
 * objects, has planifieOrdre turn them into a list of moves, and applies these one by one through
 * deplaceObjet, which renumbers the references and shifts the records together. A plan that fails
 * is reported before a single object has moved. Two small helpers look for display objects and
 * drain pending window messages.
 */
#include "flatfig/modele/FXcodesFigure.h"

#include <algorithm>

#include "flatfig/catalogues/FXerreurs.h"
#include "commun/EnteteProgramme.h"
#include "commun/ObjetsSuivis.h"
#include "flatfig/modele/FXfonction.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

using namespace commun;

namespace {

// reordreImpossibleAvec checks an object number against the first constant before using it as an
// index, so the two must agree.
static_assert(nombreEntreesObjets == nombreNumerosObjets);

// Where the plane record keeps its code store and object pools.
struct MagasinPlan {
    using Figure = TfigureFlatfig;
    using Objet = TobjetFlatfig;
    using Entree = TentreeCode;
    // These are pointers to members, not data: the templates apply them to whichever figure,
    // object or entry they are given.
    static constexpr auto repertoire = &Figure::repertoireCodes;
    static constexpr auto codesUtilises = &Figure::codesUtilises;
    static constexpr auto constantes = &Figure::constantes;
    static constexpr auto constantesUtilisees = &Figure::constantesUtilisees;
    static constexpr auto octets = &Figure::octetsCode;
    static constexpr auto octetsUtilises = &Figure::octetsCodeUtilises;
    static constexpr auto texteCodes = &Figure::texteCodes;
    static constexpr auto nombreConstantes = &Entree::nombreConstantes;
    static constexpr auto debutConstantes = &Entree::premiereConstante;
    static constexpr auto longueurSource = &Entree::longueurSource;
    static constexpr auto debutSource = &Entree::debutSource;
    static constexpr auto longueurProgramme = &Entree::longueurProgramme;
    static constexpr auto debutProgramme = &Entree::debutProgramme;
    static constexpr auto constante = &Entree::constante;
    static constexpr auto objets = &Figure::objets;
    static constexpr auto nombreObjets = &Figure::nombreObjets;
    static constexpr int premierUtilisateur = premierObjetUtilisateur;
    static constexpr auto nombreCodes = &Objet::nombreCodes;
    static constexpr auto debutCodes = &Objet::premierCode;
};
static_assert(codes_figure::capaciteRepertoire<MagasinPlan>() == capaciteCodes);

// An error for which erreurArret answers true stays in place; another value is replaced by the new
// number.
void signale(TnumeroPhrase& erreur, TnumeroPhrase numero) {
    if (!erreurArret(erreur)) erreur = numero;
}

// Reports a failed plan with the written names of the objects it quotes.
bool echecPlan(const TfigureFlatfig& f, const TplanOrdre& plan, TnumeroPhrase& erreur) {
    // Answers true for a failed plan even when signale kept an earlier error, so callers must rely
    // on the answer rather than on the number in erreur.
    if (plan.erreur == 0) return false;
    Chaine80 nom;
    nomEcritObjet(f, plan.cite1, nom);
    argumentMessage1 = nom.vue();
    // Only crossed dependencies quote a second object.
    if (plan.erreur == erreurDependancesCroisees) {
        nomEcritObjet(f, plan.cite2, nom);
        argumentMessage2 = nom.vue();
    }
    signale(erreur, plan.erreur);
    return true;
}

// Indexed by object number from 1, so the objects below the first user object have their sets
// filled too. Entry 0 and those beyond nombreObjets stay empty.
TdependancesObjets dependancesFigure(const TfigureFlatfig& f) {
    TdependancesObjets dependances{};
    for (int a = 1; a <= f.nombreObjets; ++a) ensembleDependances(f, a, dependances[static_cast<std::size_t>(a)]);
    return dependances;
}

}  // namespace

void rangeCodeObjet(TfigureFlatfig& f, int d, const TcodeARanger& code, TnumeroPhrase& erreur) {
    codes_figure::rangeCode<MagasinPlan>(f, d, code, erreur);
}

void supprimeCodeObjet(TfigureFlatfig& f, int n) {
    // Numbers below the first user object, or past the last object, are ignored without an error.
    if (n < premierObjetUtilisateur || n > f.nombreObjets) return;
    using namespace codes_figure;
    // Each call names a pool, its fill count and the two fields of the object record that locate
    // its slice. The record itself keeps its place and nombreObjets does not change here, nor are
    // references from other objects touched.
    retireRunObjet<MagasinPlan>(f, n, f.valeurs.data(), f.valeursUtilisees, &TobjetFlatfig::nombreValeurs,
                                &TobjetFlatfig::premiereValeur);
    retireCodesObjet<MagasinPlan>(f, n);
    retireRunObjet<MagasinPlan>(f, n, f.listeParents.data(), f.parentsUtilises, &TobjetFlatfig::nombreParents,
                                &TobjetFlatfig::premierParent);
    retireTexteObjet<MagasinPlan>(f, n, f.texteNoms, &TobjetFlatfig::longueurNom, &TobjetFlatfig::positionNom);
    // The work buffer may not be allocated, in which case there are no cells to give back.
    if (f.tamponTravail)
        retireRunObjet<MagasinPlan>(f, n, f.tamponTravail.get(), f.cellulesUtilisees, &TobjetFlatfig::nombreCellules,
                                    &TobjetFlatfig::premiereCellule);

    if (genreAFonction(f.objets[static_cast<std::size_t>(n)].genre)) libereFonctionObjet(f, n);
}

// Replaces each stored object number k by nouveau[k], without moving the records: the caller must
// shift them to match, as deplaceObjet does. A new field that holds an object number has to be
// added here, or it will point to the wrong object after a move.
void renumeroteReferences(TfigureFlatfig& f, const TrenumerotationObjets& nouveau) {
    const auto renumerote = [&nouveau](std::uint8_t& k) { k = nouveau[k]; };
    // The trace selection keeps numbers 4 and above only: the origin and the
    // two axes are never traced.
    f.selectionTrace = renumeroteEnsemble(f.selectionTrace, nouveau, 4);
    f.droitesDonneesDirigees = renumeroteEnsemble(f.droitesDonneesDirigees, nouveau, 1);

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
        // A parent slice that does not lie within the used part of the list is skipped, so the
        // loop does not index outside it.
        if (codes_figure::trancheUtilisee(o.premierParent, o.nombreParents, f.parentsUtilises))
            for (std::size_t p = 0; p < o.nombreParents; ++p) renumerote(f.listeParents[o.premierParent + p]);
    }
    // Stored programs quote objects by number as well, so they follow the same table.
    codes_figure::renumeroteProgrammes<MagasinPlan>(f, nouveau);
    commun::renumeroteObjetsSuivis(f, nouveau);
}

void deplaceObjet(TfigureFlatfig& f, int m, int j) {
    // Nothing is done for a move onto itself or one that touches a number outside the user
    // objects.
    if (m == j || std::min(m, j) < premierObjetUtilisateur || std::max(m, j) > f.nombreObjets) return;
    renumeroteReferences(f, renumerotationDeplacement(m, j));

    const auto debut = f.objets.begin();
    // A record's index is its number, so the rotation must match the table built from the same m
    // and j. Moving 10 to 13 shifts 11, 12 and 13 down by one; moving 13 to 10 shifts 10, 11 and
    // 12 up by one.
    if (m < j)
        std::rotate(debut + m, debut + m + 1, debut + j + 1);
    else
        std::rotate(debut + j, debut + m, debut + m + 1);
}

// Answers true on failure. The whole plan is made first, so a refused one leaves the order as it
// was.
bool reordonneObjets(TfigureFlatfig& f, TnumeroPhrase& erreur) {
    const TplanOrdre plan = planifieOrdre(dependancesFigure(f), premierObjetUtilisateur, f.nombreObjets);
    if (echecPlan(f, plan, erreur)) return true;
    // The moves must run in the order given: each pair applies to the numbering left by the moves
    // before it.
    for (const auto& [m, j] : plan.deplacements) deplaceObjet(f, m, j);
    return false;
}

// Tries the order as if object n had the given dependencies, working on a local copy of the sets,
// so the figure is not changed. n may be an existing object or the next free number; outside that
// range the answer is false and no error is set.
bool reordreImpossibleAvec(const TfigureFlatfig& f, int n, const TensembleObjets& dependances, TnumeroPhrase& erreur) {
    if (n < premierObjetUtilisateur || n > f.nombreObjets + 1 || n >= nombreEntreesObjets) return false;
    TdependancesObjets toutes = dependancesFigure(f);
    toutes[static_cast<std::size_t>(n)] = dependances;
    toutes[static_cast<std::size_t>(n)].reset(0);
    // The upper bound takes in an object still to be created: with 12 objects and n = 13, the plan
    // covers numbers up to 13.
    return echecPlan(f, planifieOrdre(toutes, premierObjetUtilisateur, std::max<int>(f.nombreObjets, n)), erreur);
}

bool contientAffichage(const TfigureFlatfig& f) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (f.objets[static_cast<std::size_t>(a)].genre == TgenreObjet::affichage) return true;
    return false;
}

void videMessagesEnAttente(const TfigureFlatfig& f, UINT message) {
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    const HWND fenetre = fenetreFigure(f);
    if (ui == nullptr || fenetre == nullptr) return;
    // Each call removes one message, so the empty body is intended; the loop ends when none of
    // this kind is left.
    while (ui->retireMessageEnAttente(fenetre, message)) {
    }
}

}  // namespace flatfig
