#include "flatfig/langage/FXredefinitionObjet.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commun/baseProc.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/langage/FXdialoguesCommandes.h"
#include "flatfig/langage/FXformesMath.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/modele/FXBase.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;
namespace {

constexpr TnumeroPhrase phraseDegre = 2413, phraseRadian = 2414, phraseOuvert = 2425, phraseFerme = 2426;
constexpr int dernierEmplacement = nombreEmplacementsChamps - 1;
constexpr std::size_t capaciteConversion = 255;
// Below this, a math-text builder's answer is a success (possibly a warning).
constexpr TnumeroPhrase premiereErreurConversion = 516;

std::string phrase(TnumeroPhrase n) {
    Chaine255 texte;
    phraseDeNumero(n, texte);
    return texte.texte();
}

// The next parameter, up to its ";".
std::string lisParametre(Chaine255& reste) {
    Chaine255 p;
    lisJusquaPointVirgule(reste, p);
    return p.texte();
}

// The chosen name first, then the list without it.
std::string choisiPuisListe(const std::string& choisi, const std::string& liste) {
    std::string r = choisi;
    std::size_t debut = 0;
    while (debut <= liste.size()) {
        const std::size_t fin = std::min(liste.find(';', debut), liste.size());
        const std::string_view element = std::string_view(liste).substr(debut, fin - debut);
        if (!element.empty() && element != choisi) {
            r += ';';
            r += element;
        }
        debut = fin + 1;
    }
    return r;
}

enum class Forme { definition, listeExpressions, pointsPonderes, vecteur, pointsEtExpressions, couples, val };

// The form of field i of a command, with the dummy names put in front of its
// text; an error when the fields the form needs are missing.
Forme formeDuChamp(const TdialogueCommande& d, int commande, int i, std::string& devant, TnumeroPhrase& erreur) {
    const auto muettes = [&](std::initializer_list<int> champs) {
        const std::string noms = variablesMuettes(d, champs, erreur);
        if (erreur == 0) devant = noms + ';';
    };
    const auto suite = [&] {
        // The term of index n names n and the sequence's own letter.
        if (const char lettre = lettreSuite(d, erreur); lettre != 0) devant = std::string("n") + lettre + ";";
    };
    switch (commande) {
        case 21: return Forme::pointsPonderes;
        case 23:
            if (i == 2 || i == 3) muettes({1});
            return i == 4 ? Forme::listeExpressions : Forme::definition;
        case 44:
        case 45: return Forme::listeExpressions;
        case 54:
            if (i == 2) muettes({1});
            return Forme::definition;
        case 57:
        case 58: return i == d.nombreChamps ? Forme::vecteur : Forme::definition;
        case 65: return Forme::pointsEtExpressions;
        case 101:
            if (i == 2) devant = "n;";
            return Forme::definition;
        case 102:
        case 189:
            if (i == 3) suite();
            return Forme::definition;
        case 103:
        case 190:
            if (i == 4) suite();
            return Forme::definition;
        case 126: return Forme::val;
        case 127: return i == 1 ? Forme::couples : Forme::definition;
        case 131:
            if (i == 1) devant = "X;";
            return i == 2 ? Forme::listeExpressions : Forme::definition;
        case 154:
        case 177: return i == 2 ? Forme::listeExpressions : Forme::definition;
        case 175:
            if (i == 2) muettes({1});
            return i == 3 ? Forme::listeExpressions : Forme::definition;
        case 216:
            if (i == 3) muettes({1, 2});
            return Forme::definition;
        case 217:
            if (i == 4) muettes({1, 2, 3});
            return Forme::definition;
        default: return Forme::definition;
    }
}

}  // namespace

bool construitDialogueRedefinition(TfigureFlatfig& f) {
    const int a = f.objetARedefinir;
    if (a < premierObjetUtilisateur || a > f.nombreObjets) return false;
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    std::string parametres;
    parametresConstruction(f, a, parametres, capaciteParametresPhrase);
    Chaine255 reste(parametres);
    f.commandeCourante = o.construction;
    f.dialogueCommande = std::make_unique<TdialogueCommande>();
    TdialogueCommande& d = *f.dialogueCommande;

    if (o.prototype != 0) {
        d.estPrototype = 1;
        d.contexteAide = contexteAidePrototype;
        champsPrototype(f, d, o.prototype, true);
        for (int i = 1; i <= d.nombreChamps; ++i)
            d.champsDialogue[static_cast<std::size_t>(i)].texteChamp = lisParametre(reste);
        return true;
    }

    const int c = o.construction;
    TchampDialogue& premier = d.champsDialogue[0];
    // The parameters of these commands always start with the coordinate
    // system or the length unit, the built-in one included. Without a combo
    // to show it in (the figure has none of its own) it is dropped: the
    // dialog then stands for the built-in one, and the fields keep their own
    // parameters.
    if (commandeAvecReperes(c)) {
        const std::string repere = lisParametre(reste);
        if (avecRepereUtilisateur(f)) premier.texteChamp = choisiPuisListe(repere, listeDesReperes(f));
    }
    if (commandeAvecUnitesAngle(c) || c == 173) {
        const std::string mot = lisParametre(reste);
        const TnumeroPhrase p1 = c == 173 ? phraseOuvert : phraseDegre, p2 = c == 173 ? phraseFerme : phraseRadian;
        premier.texteChamp = mot + ";" + phrase(mot == phrase(p1) ? p2 : p1);
    }
    if (commandeAvecUnitesLongueur(c)) {
        const std::string unite = lisParametre(reste);
        if (avecUniteUtilisateur(f)) premier.texteChamp = choisiPuisListe(unite, listeDesUnitesLongueur(f));
    }
    // The rest fill the slots in order, the one after the fields included (a
    // unit of the object's own goes to the second combo); nothing is written
    // past the last slot.
    for (int i = 1; i <= dernierEmplacement && !reste.empty(); ++i)
        d.champsDialogue[static_cast<std::size_t>(i)].texteChamp = lisParametre(reste);
    return true;
}

bool convertitChampCourant(TfigureFlatfig& f) {
    if (!f.dialogueCommande) return false;
    TdialogueCommande& d = *f.dialogueCommande;
    const int i = d.champCourant;
    const std::string texte = texteChampSansBlancs(d, i);
    d.texteConverti = texte;
    if (texte.empty()) return false;
    const int commande = f.commandeCourante;
    std::string devant;
    TnumeroPhrase erreur = 0;
    const Forme forme = formeDuChamp(d, commande, i, devant, erreur);
    if (erreur != 0) {
        afficheErreurParNumero(erreur);
        return false;
    }
    Chaine255 t(devant + texte);
    switch (forme) {
        case Forme::definition:
            texteMathDefinition(f, t, capaciteConversion, erreur, static_cast<TnumeroConstruction>(commande));
            break;
        case Forme::listeExpressions: texteMathListeExpressions(f, t, capaciteConversion, erreur); break;
        case Forme::pointsPonderes: texteMathPointsPonderes(f, t, capaciteConversion, erreur); break;
        case Forme::vecteur: texteMathVecteur(t, capaciteConversion, erreur); break;
        case Forme::pointsEtExpressions: texteMathListePointsEtExpressions(f, t, capaciteConversion, erreur); break;
        case Forme::couples: texteMathCouplesVariables(f, t, capaciteConversion, erreur); break;
        case Forme::val: remplaceValEtSeparateurs(f, t, capaciteConversion); break;
    }
    if (erreur >= premiereErreurConversion) {
        afficheErreurParNumero(erreur);
        return false;
    }
    d.texteConverti = t.vue();
    return true;
}

}  // namespace flatfig
