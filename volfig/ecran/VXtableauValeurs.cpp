/*
 * Tabulates figure objects against a variable by really moving that variable in the figure and
 * reading the results back. Initialisation checks the command, saves the variable's state and
 * sizes the cells without touching the figure. Filling then relies on that saved state, so it
 * needs a successful initialisation first and alters the figure until its last steps.
 */
#include "volfig/ecran/VXtableauValeurs.h"

#include <algorithm>

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr TnumeroConstruction constructionTableau = 127;
// The space engine writes numbers from 10^9 on in the exponent form.
constexpr int exposantFormeLongueEspace = 9;

// Objects are computed in list order, so an object must come after those it depends on.
void recalcule(TfigureVolfig& f, const std::vector<int>& liste) {
    for (int o : liste) calculeObjet(f, static_cast<std::uint8_t>(o));
}

}  // namespace

bool initialiseTableauValeursVX(const TfigureVolfig& f, int commande, commun::TtableauValeurs& t) {
    if (commande < 1 || commande > f.nombreObjets) return false;
    const auto c = static_cast<std::uint8_t>(commande);
    const TobjetVolfig& o = f.objets[c];
    if (o.construction != constructionTableau || o.nombreParents < 1) return false;
    // From here on the caller's table is overwritten, even if the variable is then refused.
    t = commun::TtableauValeurs{};
    t.commande = commande;
    t.debut = valeur(f, c, 1);
    t.pas = valeur(f, c, 2);
    t.lignes = commun::arrondiBorneTableau(valeur(f, c, 3), 0, commun::lignesMaxTableauValeurs);
    t.variable = parent(f, c, 1);
    if (t.variable < 1 || t.variable >= commande || f.objets[static_cast<std::size_t>(t.variable)].nombreValeurs < 1)
        return false;
    const auto v = static_cast<std::uint8_t>(t.variable);
    t.valeurSauvee = valeur(f, v, 1);
    t.indefiniSauve = f.objets[v].indefini != 0;
    int dernier = t.variable;
    for (int k = 1; k <= o.nombreParents; ++k) {
        commun::TcolonneTableau colonne;
        colonne.objet = parent(f, c, k);
        // Column k takes value 3 + k, so the variable's own column (k = 1) reads value 4.
        colonne.decimales =
            commun::arrondiBorneTableau(valeur(f, c, 3 + k), 0, commun::decimalesMaxTableau);
        colonne.nom = nomObjet(f, static_cast<std::uint8_t>(colonne.objet)).texte();
        dernier = std::max(dernier, colonne.objet);
        t.colonnes.push_back(std::move(colonne));
    }
    // Indexed directly by object number: with variable 5 and last column object 9 there are ten
    // entries, and only 6 to 9 are filled.
    std::vector<TensembleObjets> dependances(static_cast<std::size_t>(dernier) + 1);
    for (int e = t.variable + 1; e <= dernier; ++e)
        dependances[static_cast<std::size_t>(e)] = ensembleDependances(f, static_cast<std::uint8_t>(e));
    t.recalcul = commun::listeRecalculTableau(t.variable, t.colonnes, dependances);
    t.largeurCaractere = f.grandsCaracteres != 0 ? largeurCaractereTableauGrand : largeurCaractereTableau;
    // One extra row lets rows 1 to lignes be used as indices directly.
    t.cellules.assign(static_cast<std::size_t>(t.lignes) + 1, std::vector<std::string>(t.colonnes.size()));
    return true;
}

void remplitTableauValeursVX(TfigureVolfig& f, commun::TtableauValeurs& t) {
    const auto v = static_cast<std::uint8_t>(t.variable);
    f.objets[v].indefini = 0;
    for (int b = 1; b <= t.lignes; ++b) {
        // With debut 2, pas 0.5 and decalage 3, row 1 gets (1 - 1 + 3) × 0.5 + 2 = 3.5.
        ecritValeur(f, v, 1, static_cast<double>(b - 1 + t.decalage) * t.pas + t.debut);
        recalcule(f, t.recalcul);
        for (std::size_t k = 0; k < t.colonnes.size(); ++k) {
            const auto objet = static_cast<std::uint8_t>(t.colonnes[k].objet);
            commun::ecritCelluleTableau(t, b, k, f.objets[objet].indefini == 0, valeur(f, objet, 1),
                                        exposantFormeLongueEspace);
        }
    }
    // Value and flag both go back before the recomputation, otherwise the dependent objects would
    // keep results from the last row.
    ecritValeur(f, v, 1, t.valeurSauvee);
    f.objets[v].indefini = t.indefiniSauve ? 1 : 0;
    recalcule(f, t.recalcul);
    commun::termineTableauValeurs(t);
}

}  // namespace volfig
