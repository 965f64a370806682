/*
 * Sweeps one variable of a figure through evenly spaced values and collects the other columns'
 * results as text cells. Set-up validates the command object, saves the variable's value and
 * undefined flag, and prepares the columns and the recompute list. Each filling then reuses that
 * state on the live figure and restores it at the end. Paging only alters the shift in the table,
 * so the caller must fill again whenever it returns true.
 */
#include "flatfig/modele/FXtableauValeurs.h"

#include <algorithm>
#include <cmath>

#include "commun/baseProc.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr int largeurCaractereNormal = 10, largeurCaractereEpais = 30;

// k counts from 1: with premierParent 12, parent 3 is read at index 14. A place past the pool
// gives 0, which is no object.
int parentN(const TfigureFlatfig& f, int a, int k) {
    const std::size_t i = static_cast<std::size_t>(f.objets[a].premierParent) + static_cast<std::size_t>(k) - 1;
    return i < f.listeParents.size() ? f.listeParents[i] : 0;
}

// The variable's value slot (checked at set-up).
double& valeurVariable(TfigureFlatfig& f, const TtableauValeurs& t) {
    return f.valeurs[f.objets[static_cast<std::size_t>(t.variable)].premiereValeur];
}

// The objects recomputed at each value of the variable.
std::vector<int> listeRecalcul(const TfigureFlatfig& f, int variable, const std::vector<TcolonneTableau>& colonnes) {
    // Starting from the variable keeps the loop below empty when it is the only object shown.
    int dernier = variable;
    for (const TcolonneTableau& c : colonnes) dernier = std::max(dernier, c.objet);
    std::vector<TensembleObjets> dependances(static_cast<std::size_t>(dernier) + 1);
    // Objects numbered below the variable come before it in dependency order, so their sets stay
    // empty.
    for (int o = variable + 1; o <= dernier; ++o) ensembleDependances(f, o, dependances[static_cast<std::size_t>(o)]);
    return listeRecalculTableau(variable, colonnes, dependances);
}

// Objects are computed in list order, so each must stand after the objects it reads.
void recalcule(TfigureFlatfig& f, const std::vector<int>& liste) {
    for (int o : liste) calculeObjet(f, o);
}

}  // namespace

bool initialiseTableauValeurs(const TfigureFlatfig& f, int commande, TtableauValeurs& t) {
    if (commande < 1 || commande > f.nombreObjets) return false;
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(commande)];
    if (o.construction != constructions::tableauValeurs || o.nombreParents < 1) return false;
    t = TtableauValeurs{};
    t.commande = commande;
    t.debut = valeurN(f, commande, 1);
    t.pas = valeurN(f, commande, 2);
    // The clamp bounds the cell allocation below; zero rows is accepted and leaves nothing to
    // fill.
    t.lignes = arrondiBorneTableau(valeurN(f, commande, 3), 0, lignesMaxTableauValeurs);
    t.variable = parentN(f, commande, 1);
    const TobjetFlatfig& v = f.objets[static_cast<std::size_t>(t.variable)];
    // The variable must precede the command and own a real value slot, because filling writes
    // through it unchecked. Slot 0 is refused since pools start at 1.
    if (t.variable < 1 || t.variable >= commande || v.nombreValeurs < 1 || v.premiereValeur < 1 ||
        v.premiereValeur >= f.valeurs.size())
        return false;
    t.valeurSauvee = valeurN(f, t.variable, 1);
    t.indefiniSauve = f.objets[static_cast<std::size_t>(t.variable)].indefini;
    for (int c = 1; c <= o.nombreParents; ++c) {
        TcolonneTableau colonne;
        colonne.objet = parentN(f, commande, c);
        // Decimals follow the three settings, one value per column: column 2 reads value 5.
        colonne.decimales = arrondiBorneTableau(valeurN(f, commande, 3 + c), 0, decimalesMaxTableau);
        ChaineCourte<80> nom;
        nomObjet(f, colonne.objet, nom);
        colonne.nom = nom.texte();
        t.colonnes.push_back(colonne);
    }
    t.recalcul = listeRecalcul(f, t.variable, t.colonnes);
    t.largeurCaractere = f.traitsEpais ? largeurCaractereEpais : largeurCaractereNormal;
    t.cellules.assign(static_cast<std::size_t>(t.lignes) + 1, std::vector<std::string>(t.colonnes.size()));
    return true;
}

void remplitTableauValeurs(TfigureFlatfig& f, TtableauValeurs& t) {
    TobjetFlatfig& variable = f.objets[static_cast<std::size_t>(t.variable)];
    // Cleared before the sweep so that the dependants are computed from a defined variable.
    variable.indefini = false;
    for (int b = 1; b <= t.lignes; ++b) {
        // Computed from the row number, so rounding does not build up: start 2, step 0.5 and shift
        // 3 give 3.5 on row 1.
        valeurVariable(f, t) = static_cast<double>(b - 1 + t.decalage) * t.pas + t.debut;
        recalcule(f, t.recalcul);
        for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
            const int objet = t.colonnes[c].objet;
            ecritCelluleTableau(t, b, c, !f.objets[static_cast<std::size_t>(objet)].indefini, valeurN(f, objet, 1));
        }
    }
    // Value and flag both go back before the last recompute, which brings the dependants back in
    // line with them.
    valeurVariable(f, t) = t.valeurSauvee;
    variable.indefini = t.indefiniSauve;
    recalcule(f, t.recalcul);

    termineTableauValeurs(t);
}

bool decaleTableauValeurs(TtableauValeurs& t, TtoucheTableau touche, int ligne) {
    // A table without rows has neither a first nor a last row.
    if (ligne < 1 || ligne > t.lignes) return false;
    // In a table of one row both are true, so every key shifts it.
    const bool premiere = ligne == 1, derniere = ligne == t.lignes;
    switch (touche) {
        case TtoucheTableau::pageHaut:
            if (!premiere) return false;
            // The shift may go negative: with 10 rows, a page up from 0 gives -10, ten steps
            // before the start value.
            t.decalage -= t.lignes;
            return true;
        case TtoucheTableau::pageBas:
            if (!derniere) return false;
            t.decalage += t.lignes;
            return true;
        case TtoucheTableau::haut:
            if (!premiere) return false;
            --t.decalage;
            return true;
        case TtoucheTableau::bas:
            if (!derniere) return false;
            ++t.decalage;
            return true;
    }
    return false;
}

}  // namespace flatfig
