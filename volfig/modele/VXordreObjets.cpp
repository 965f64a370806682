/*
 * Changes the order of a figure's objects while keeping every reference handled here pointing at
 * the same object. A move has two halves, rewriting the stored numbers through an old-to-new table
 * and rotating the object array to match. Reordering first gets a plan from the dependencies, then
 * applies its moves one by one through deplaceObjet.
 */
#include "volfig/modele/VXordreObjets.h"

#include <algorithm>

#include "commun/CodesFigure.h"
#include "commun/ObjetsSuivis.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

// Indexed by object number, so entry 0 stays empty; built-in objects are included.
commun::TdependancesObjets dependancesFigure(const TfigureVolfig& f) {
    commun::TdependancesObjets dependances{};
    for (int a = 1; a <= f.nombreObjets; ++a)
        dependances[static_cast<std::size_t>(a)] = ensembleDependances(f, static_cast<std::uint8_t>(a));
    return dependances;
}

bool placeUtilisateur(const TfigureVolfig& f, int n) { return n >= premierObjetUtilisateur && n <= f.nombreObjets; }

}  // namespace

// Rewrites numbers only; the objects stay in their slots. nouveau[k] is the new number of object
// k, and entry 0 must stay 0 for fields that name no object. Applying the same table twice would
// corrupt the references.
void renumeroteReferences(TfigureVolfig& f, const commun::TrenumerotationObjets& nouveau) {
    const auto renumerote = [&nouveau](std::uint8_t& k) { k = nouveau[k]; };

    for (TensembleObjets* e : {&f.selectionTrace, &f.placementsAleatoires, &f.objetsExecutionDirecte,
                               &f.directionsAlternees, &f.libresAvecValeurs})
        *e = commun::renumeroteEnsemble(*e, nouveau);
    renumerote(f.objetClavier);
    renumerote(f.dernierObjetDeplace);
    renumerote(f.uniteParDefaut);
    renumerote(f.repereParDefaut);
    for (std::uint8_t& k : f.planFrontal) renumerote(k);
    for (std::uint8_t& k : f.planIsoleObjets) renumerote(k);
    renumerote(f.objetParametres);
    if (f.objetParametres == 0) f.compteurParametres = 0;

    // Built-in objects refer only to built-in objects, which keep their
    // numbers, except for the colour drivers a style sentence may give them.
    for (int n = 1; n <= f.nombreObjets; ++n) {
        TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        renumerote(o.uniteLongueur);
        renumerote(o.convexeLimitant);
        renumerote(o.style.objetRouge);
        renumerote(o.style.objetVert);
        renumerote(o.style.objetBleu);
        renumerote(o.pointColle);
        if (commun::codes_figure::trancheUtilisee(o.debutParents, o.nombreParents, f.parentsUtilises))
            for (std::size_t p = 0; p < o.nombreParents; ++p) renumerote(f.parents[o.debutParents + p]);
    }
    renumeroteObjetsCodes(f, nouveau);
    commun::renumeroteObjetsSuivis(f, nouveau);
}

// Moving 12 to 15 turns 13, 14, 15 into 12, 13, 14; moving 15 to 12 shifts 12 to 14 up by one.
// Dependencies are not checked here: peutDeplacer answers that.
void deplaceObjet(TfigureVolfig& f, int a, int b) {
    if (a == b || !placeUtilisateur(f, a) || !placeUtilisateur(f, b)) return;
    renumeroteReferences(f, commun::renumerotationDeplacement(a, b));

    const auto debut = f.objets.begin();
    if (a < b)
        std::rotate(debut + a, debut + a + 1, debut + b + 1);
    else
        std::rotate(debut + b, debut + a, debut + a + 1);
}

bool peutDeplacer(const TfigureVolfig& f, int a, int b) {
    if (!placeUtilisateur(f, a) || !placeUtilisateur(f, b)) return false;
    return commun::peutDeplacer(dependancesFigure(f), a, b);
}

void reordonneObjets(TfigureVolfig& f, TnumeroPhrase& erreur, commun::Chaine255& argument1,
                     commun::Chaine255& argument2, commun::TrenumerotationObjets* nouveauxNumeros) {
    // The table starts as the identity, so it is valid for the caller even when nothing moves.
    if (nouveauxNumeros != nullptr)
        for (std::size_t i = 0; i < nouveauxNumeros->size(); ++i) (*nouveauxNumeros)[i] = static_cast<std::uint8_t>(i);
    if (erreur >= 517) return;
    const commun::TplanOrdre plan = commun::planifieOrdre(dependancesFigure(f), premierObjetUtilisateur, f.nombreObjets);
    // The plan is complete before the first move, so a refusal leaves the figure as it was.
    if (plan.erreur != 0) {
        argument1 = nomEcritObjet(f, static_cast<std::uint8_t>(plan.cite1)).vue();
        if (plan.erreur == commun::erreurDependancesCroisees)
            argument2 = nomEcritObjet(f, static_cast<std::uint8_t>(plan.cite2)).vue();
        erreur = plan.erreur;
        return;
    }
    // Each pair is applied to the numbering left by the moves before it, so their order matters.
    for (const auto& [a, b] : plan.deplacements) {
        deplaceObjet(f, a, b);
        if (nouveauxNumeros == nullptr) continue;
        const commun::TrenumerotationObjets pas = commun::renumerotationDeplacement(a, b);
        // Composes the moves: entry i follows the object first numbered i. After 12 to 14 and then
        // 12 to 13, entry 13 goes to 12 and back to 13.
        for (std::uint8_t& n : *nouveauxNumeros) n = pas[n];
    }
}

}  // namespace volfig
