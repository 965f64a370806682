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

constexpr int decimalesMaxTableau = 11;
constexpr int largeurCaractereNormal = 10, largeurCaractereEpais = 30;

int parentN(const TfigureFlatfig& f, int a, int k) {
    const std::size_t i = static_cast<std::size_t>(f.objets[a].premierParent) + static_cast<std::size_t>(k) - 1;
    return i < f.listeParents.size() ? f.listeParents[i] : 0;
}

// The variable's value slot (checked at set-up).
double& valeurVariable(TfigureFlatfig& f, const TtableauValeurs& t) {
    return f.valeurs[f.objets[static_cast<std::size_t>(t.variable)].premiereValeur];
}

int arrondiBorne(double x, int bas, int haut) {
    if (!std::isfinite(x)) return bas;
    return static_cast<int>(std::clamp(std::nearbyint(x), static_cast<double>(bas), static_cast<double>(haut)));
}

// The objects that both depend on the variable and lead to a shown object:
// only they change with the variable.
std::vector<int> listeRecalcul(const TfigureFlatfig& f, int variable, const std::vector<TcolonneTableau>& colonnes) {
    TensembleObjets antecedents;
    int dernier = variable;
    for (std::size_t c = 1; c < colonnes.size(); ++c) {
        antecedents.set(static_cast<std::size_t>(colonnes[c].objet));
        dernier = std::max(dernier, colonnes[c].objet);
    }
    for (int o = dernier; o > variable; --o) {
        if (!antecedents.test(static_cast<std::size_t>(o))) continue;
        TensembleObjets d;
        ensembleDependances(f, o, d);
        antecedents |= d;
    }
    TensembleObjets dependants;
    dependants.set(static_cast<std::size_t>(variable));
    for (int o = variable + 1; o <= dernier; ++o) {
        TensembleObjets d;
        ensembleDependances(f, o, d);
        if ((d & dependants).any()) dependants.set(static_cast<std::size_t>(o));
    }
    std::vector<int> liste;
    for (int o = variable + 1; o <= dernier; ++o)
        if (antecedents.test(static_cast<std::size_t>(o)) && dependants.test(static_cast<std::size_t>(o))) liste.push_back(o);
    return liste;
}

void recalcule(TfigureFlatfig& f, const std::vector<int>& liste) {
    for (int o : liste) calculeObjet(f, o);
}

// The characters before the first point (the whole text without one).
std::size_t partieEntiere(const std::string& s) {
    const std::size_t p = s.find('.');
    return p == std::string::npos ? s.size() : p;
}

void remplaceSeparateur(std::string& s, char de, char vers) {
    if (const std::size_t p = s.find(de); p != std::string::npos) s[p] = vers;
}

// Aligns the column's cells on their decimal point and sets its width.
void aligneColonne(TtableauValeurs& t, std::size_t c) {
    std::size_t entiere = 1, decimale = 0;
    for (int b = 1; b <= t.lignes; ++b) {
        std::string& s = t.cellules[static_cast<std::size_t>(b)][c];
        if (s.empty() || s[0] != '-') s.insert(s.begin(), ' ');
        const std::size_t e = partieEntiere(s);
        entiere = std::max(entiere, e);
        decimale = std::max(decimale, s.size() - e);
    }
    for (int b = 1; b <= t.lignes; ++b) {
        std::string& s = t.cellules[static_cast<std::size_t>(b)][c];
        const std::size_t e = partieEntiere(s);
        if (e < entiere) s.insert(0, entiere - e, ' ');
        if (t.virgule) remplaceSeparateur(s, '.', ',');
    }
    const std::size_t entete = t.colonnes[c].nom.size();
    TcolonneTableau& colonne = t.colonnes[c];
    colonne.largeur = static_cast<int>(std::max(entiere + decimale, entete));
    colonne.largeurPixels = t.largeurCaractere * colonne.largeur + 10;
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
    t.lignes = arrondiBorne(valeurN(f, commande, 3), 0, lignesMaxTableauValeurs);
    t.variable = parentN(f, commande, 1);
    const TobjetFlatfig& v = f.objets[static_cast<std::size_t>(t.variable)];
    if (t.variable < 1 || t.variable >= commande || v.nombreValeurs < 1 || v.premiereValeur < 1 ||
        v.premiereValeur >= f.valeurs.size())
        return false;
    t.valeurSauvee = valeurN(f, t.variable, 1);
    t.indefiniSauve = f.objets[static_cast<std::size_t>(t.variable)].indefini;
    for (int c = 1; c <= o.nombreParents; ++c) {
        TcolonneTableau colonne;
        colonne.objet = parentN(f, commande, c);
        colonne.decimales = arrondiBorne(valeurN(f, commande, 3 + c), 0, decimalesMaxTableau);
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
    variable.indefini = false;
    for (int b = 1; b <= t.lignes; ++b) {
        valeurVariable(f, t) = static_cast<double>(b - 1 + t.decalage) * t.pas + t.debut;
        recalcule(f, t.recalcul);
        for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
            const int objet = t.colonnes[c].objet;
            std::string& cellule = t.cellules[static_cast<std::size_t>(b)][c];
            if (f.objets[static_cast<std::size_t>(objet)].indefini) {
                cellule = "*";
            } else {
                Chaine255 texte;
                reelEnTexteDecimales(t.colonnes[c].decimales, texte, valeurN(f, objet, 1));
                cellule = texte.texte();
            }
        }
    }
    valeurVariable(f, t) = t.valeurSauvee;
    variable.indefini = t.indefiniSauve;
    recalcule(f, t.recalcul);

    t.largeurTotale = 16;
    for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
        aligneColonne(t, c);
        t.largeurTotale += t.colonnes[c].largeurPixels + 2;
        const TcolonneTableau& colonne = t.colonnes[c];
        const int blancs = (colonne.largeur - static_cast<int>(colonne.nom.size()) + 1) / 2;
        t.cellules[0][c] = std::string(static_cast<std::size_t>(std::max(blancs, 0)), ' ') + colonne.nom;
    }
}

bool decaleTableauValeurs(TtableauValeurs& t, TtoucheTableau touche, int ligne) {
    // A table without rows has neither a first nor a last row.
    if (ligne < 1 || ligne > t.lignes) return false;
    const bool premiere = ligne == 1, derniere = ligne == t.lignes;
    switch (touche) {
        case TtoucheTableau::pageHaut:
            if (!premiere) return false;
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

void basculeVirguleTableau(TtableauValeurs& t) {
    t.virgule = !t.virgule;
    for (std::size_t b = 1; b < t.cellules.size(); ++b)
        for (std::string& s : t.cellules[b]) remplaceSeparateur(s, t.virgule ? '.' : ',', t.virgule ? ',' : '.');
}

std::string texteCopieTableau(const TtableauValeurs& t) {
    std::string texte;
    for (const std::vector<std::string>& ligne : t.cellules) {
        for (std::size_t c = 0; c < ligne.size(); ++c) {
            if (c > 0) texte += '\t';
            texte += ligne[c];
        }
        texte += "\r\n";
    }
    return texte;
}

}  // namespace flatfig
