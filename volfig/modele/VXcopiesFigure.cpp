#include "volfig/modele/VXcopiesFigure.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "volfig/modele/VXsolides.h"

namespace volfig {

namespace {

std::vector<std::unique_ptr<TfigureVolfig>>& pile() {
    static std::vector<std::unique_ptr<TfigureVolfig>> copies;
    return copies;
}

void demande(TfigureVolfig& f, TactionFenetreVolfig action) {
    if (f.variablesPartagees == nullptr) return;
    TdemandeFenetreVolfig d;
    d.action = action;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

}  // namespace

std::unique_ptr<TfigureVolfig> copieCompleteFigure(const TfigureVolfig& f) { return std::make_unique<TfigureVolfig>(f); }

void restaureDepuisCopie(TfigureVolfig& f, const TfigureVolfig& copie) { f = copie; }

namespace {

// The last of `nombre` work cells of f that may hold something other than zero.
std::size_t derniereCelluleEcrite(const TfigureVolfig& f, std::size_t nombre) {
    return nombre == 0 ? 0 : std::min<std::size_t>(std::max(f.cellulesAtteintes, f.cellulesUtilisees), nombre - 1);
}

}  // namespace

void copieFigureDans(TfigureVolfig& f, TfigureVolfig& copie) {
    // The record is assigned with f's solid table and work cells set aside
    // (the assignment would duplicate the table, every record allocated
    // anew, and copy all 9,000 cells), then the table is copied into the one
    // the copy keeps, and the cells up to the last one either ever wrote
    // (zeros past it in both). The guard gives f its own back however the
    // assignment ends.
    struct Garde {
        TfigureVolfig& f;
        PtableSolides solides;
        std::vector<TcelluleTravail> cellules;
        ~Garde() {
            f.tableSolides = std::move(solides);
            f.cellules = std::move(cellules);
        }
    } garde{f, std::move(f.tableSolides), std::move(f.cellules)};
    PtableSolides solidesGardes = std::move(copie.tableSolides);
    std::vector<TcelluleTravail> cellulesGardees = std::move(copie.cellules);
    const std::size_t ecritesCopie = derniereCelluleEcrite(copie, cellulesGardees.size());
    copie = f;

    if (cellulesGardees.size() != garde.cellules.size() || garde.cellules.empty()) {
        copie.cellules = garde.cellules;
    } else {
        const std::size_t fin = derniereCelluleEcrite(f, garde.cellules.size()) + 1;
        std::copy_n(garde.cellules.begin(), fin, cellulesGardees.begin());
        if (ecritesCopie + 1 > fin)
            std::fill(cellulesGardees.begin() + static_cast<std::ptrdiff_t>(fin),
                      cellulesGardees.begin() + static_cast<std::ptrdiff_t>(ecritesCopie + 1), TcelluleTravail{});
        copie.cellules = std::move(cellulesGardees);
    }

    if (garde.solides == nullptr) return;
    if (solidesGardes == nullptr) solidesGardes.reset(new TtableSolides());
    copieTableSolidesDans(*garde.solides, *solidesGardes);
    copie.tableSolides = std::move(solidesGardes);
}

bool sauvegardeFigure(TfigureVolfig& f) {
    if (static_cast<int>(pile().size()) >= nombreMaxCopies) return false;
    pile().push_back(copieCompleteFigure(f));
    demande(f, TactionFenetreVolfig::desinscritVariables);
    return true;
}

void restaureFigure(TfigureVolfig& f) {
    if (pile().empty()) return;
    // The window part, its requests included, stays the figure's.
    restaureDepuisCopie(f, *pile().back());
    demande(f, TactionFenetreVolfig::inscritVariables);
    libereSauvegardeFigure();
}

void libereSauvegardeFigure() {
    if (pile().empty()) return;
    pile().pop_back();
}

int nombreCopiesFigure() { return static_cast<int>(pile().size()); }

const TfigureVolfig* derniereCopieFigure() { return pile().empty() ? nullptr : pile().back().get(); }

void copieTemporaireFigure(const TfigureVolfig& f, std::unique_ptr<TfigureVolfig>& copie) {
    copie = copieCompleteFigure(f);
}

}  // namespace volfig
