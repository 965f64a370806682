/*
 * Keeps full copies of space figures on a stack, so that a figure can be changed and then put back
 * as it was. A copy gets its own tables of functions, solids, polygons and meshes, but shares the
 * prototype table with its source. That table has one owner at a time, the figure or one held
 * copy, and the flag beside each copy says whether it must free it. Saves and restores pair up
 * last in, first out.
 */
#include "volfig/model/VXcopiesFigure.h"

#include <utility>
#include <vector>

#include "volfig/model/VXfonctions.h"
#include "volfig/model/VXmaillages.h"
#include "volfig/model/VXpointsPolygone.h"
#include "volfig/model/VXprototype.h"
#include "volfig/model/VXsolides.h"

namespace volfig {

namespace {

// A held copy; it owns the prototype table it refers to only once the
// figure has let go of it.
struct CopieTenue {
    std::unique_ptr<TfigureVolfig> figure;
    bool gardePrototypes = false;
};

// One stack serves all figures and its entries do not say which figure they came from, so a
// restore must target the figure saved last.
std::vector<CopieTenue>& pile() {
    static std::vector<CopieTenue> copies;
    return copies;
}

void oublieTables(TfigureVolfig& f) {
    // These pointers were copied from a record that still owns the tables, so they are dropped
    // without being freed.
    f.tableFonctions = nullptr;
    f.tableSolides = nullptr;
    f.tablePolygones = nullptr;
    f.tableMaillages = nullptr;
}

void libereTables(TfigureVolfig& f) {
    libereListeFonctions(f);
    libereTableSolides(f);
    libereTablePolygones(f);
    libereTableMaillages(f);
}

// Copies the source's side tables into the target, which holds none.
void copieTables(const TfigureVolfig& source, TfigureVolfig& cible) {
    copieListeFonctions(source, cible);
    copieTableSolides(source, cible);
    copieTablePolygones(source, cible);
    copieTableMaillages(source, cible);
}

void demande(TfigureVolfig& f, TactionFenetreVolfig action) {
    if (f.variablesPartagees == nullptr) return;
    TdemandeFenetreVolfig d;
    d.action = action;
    f.demandesFenetre.push_back(std::move(d));
}

}  // namespace

std::unique_ptr<TfigureVolfig> copieCompleteFigure(const TfigureVolfig& f) {
    auto copie = std::make_unique<TfigureVolfig>(f);
    oublieTables(*copie);
    copieTables(f, *copie);
    return copie;
}

void libereCopieFigure(TfigureVolfig& copie) { libereTables(copie); }

void restaureDepuisCopie(TfigureVolfig& f, const TfigureVolfig& copie) {
    // Must precede the assignment, which overwrites the pointers to these tables.
    libereTables(f);
    // A prototype table shared by both records must survive, since f goes on using it after the
    // restore.
    if (f.tablePrototypes != copie.tablePrototypes) libereTablePrototypes(f.tablePrototypes);
    f = copie;
    oublieTables(f);
    copieTables(copie, f);
}

bool sauvegardeFigure(TfigureVolfig& f) {
    if (static_cast<int>(pile().size()) >= nombreMaxCopies) return false;
    pile().push_back(CopieTenue{copieCompleteFigure(f)});
    demande(f, TactionFenetreVolfig::desinscritVariables);
    return true;
}

void restaureFigure(TfigureVolfig& f) {
    if (pile().empty()) return;
    // The assignment would replace the waiting window requests with those of the saved moment, so
    // they are set aside and put back afterwards.
    std::vector<TdemandeFenetreVolfig> demandes = std::move(f.demandesFenetre);
    restaureDepuisCopie(f, *pile().back().figure);
    // The figure owns the restored table again.
    for (CopieTenue& c : pile())
        if (c.figure->tablePrototypes == f.tablePrototypes) c.gardePrototypes = false;
    f.demandesFenetre = std::move(demandes);
    demande(f, TactionFenetreVolfig::inscritVariables);
    libereSauvegardeFigure();
}

void libereSauvegardeFigure() {
    if (pile().empty()) return;
    CopieTenue& c = pile().back();
    libereCopieFigure(*c.figure);
    if (c.gardePrototypes) libereTablePrototypes(c.figure->tablePrototypes);
    pile().pop_back();
}

int nombreCopiesFigure() { return static_cast<int>(pile().size()); }

bool confiePrototypesAuxCopies(const TfigureVolfig& f) {
    if (f.tablePrototypes == nullptr) return false;
    for (CopieTenue& c : pile())
        if (c.figure->tablePrototypes == f.tablePrototypes) {
            // The search stops at the lowest matching copy, so the table gets one owner, and one
            // that outlives the copies stacked above it.
            c.gardePrototypes = true;
            return true;
        }
    return false;
}

const TfigureVolfig* derniereCopieFigure() { return pile().empty() ? nullptr : pile().back().figure.get(); }

void copieTemporaireFigure(const TfigureVolfig& f, std::unique_ptr<TfigureVolfig>& copie) {
    if (copie != nullptr) libereCopieFigure(*copie);
    copie = copieCompleteFigure(f);
}

}  // namespace volfig
