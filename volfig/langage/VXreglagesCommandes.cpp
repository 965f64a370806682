// The sentences of time and commands: the period of the time object, time
// started and stopped, command objects run by key or by list (now or, for
// the start-up forms, once the text is installed), and the parameters of
// memorised positions and views written over consecutive lines.
#include <algorithm>
#include <vector>

#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXnomsObjets.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesGestionnaires.h"
#include "volfig/modele/VXerreurs.h"

namespace volfig::reglages {

namespace {

constexpr TnumeroConstruction constructionPositionMemorisee = 66;
constexpr TnumeroConstruction constructionVueMemorisee = 149;

// #1 times: a whole number 1..32000, else the evaluation's error or
// `erreur` quoting it.
bool nombreDeFois(const TfigureVolfig& f, TphraseAnalysee& ligne, TnumeroPhrase erreur, std::uint16_t& fois) {
    double n = 0;
    if (!entierEntre(f, ligne, 1, 1, 32000, erreur, n)) return false;
    fois = static_cast<std::uint16_t>(n);
    return true;
}

// A start-up form, its arguments checked, is kept for later while a text
// is being installed.
bool differee(TphraseAnalysee& ligne, bool demarrage) {
    if (!demarrage || !installationEnCours()) return false;
    ligne.erreur = reponseDemarrageDifferee;
    return true;
}

void commandesTouche(TfigureVolfig& f, TphraseAnalysee& ligne, bool demarrage) {
    TdemandeFenetreVolfig d;
    d.action = TactionFenetreVolfig::executeCommandesTouche;
    if (!nombreDeFois(f, ligne, demarrage ? erreurDonneeIncorrecte : erreurValeurIncorrecte, d.fois)) return;
    TnumeroPhrase erreur = 0;
    d.touche = lisTouche(argument(ligne, 2), erreur);
    if (echecNonNul(ligne, erreur) || differee(ligne, demarrage)) return;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

void commandesListe(TfigureVolfig& f, TphraseAnalysee& ligne, bool demarrage) {
    TdemandeFenetreVolfig d;
    d.action = TactionFenetreVolfig::executeCommandes;
    if (!nombreDeFois(f, ligne, demarrage ? erreurDonneeIncorrecte : erreurValeurIncorrecte, d.fois)) return;
    TnumeroPhrase erreur = 0;
    lisListeCommandes(f, argument(ligne, 2), ligne.modeControle, erreur, d.objets);
    if (echecNonNul(ligne, erreur) || differee(ligne, demarrage)) return;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

}  // namespace

void periodeTemps(TfigureVolfig& f, TphraseAnalysee& ligne) {
    double periode = 0;
    if (!entierEntre(f, ligne, 1, 50, 60000, erreurValeurIncorrecte, periode)) return;
    f.periodeTemps = static_cast<std::uint16_t>(periode);
    f.periodeDonnee = 1;
}

// Time runs on a timer of the drawing window: nothing without one.
void tempsActif(TfigureVolfig& f, TphraseAnalysee&) {
    if (f.tempsActif != 0 || f.fenetre.fenetreDessin == nullptr) return;
    demandeFenetre(f, TactionFenetreVolfig::demarreTemps);
    f.tempsActif = 1;
    metAJourMenus(f);
}

void tempsInactif(TfigureVolfig& f, TphraseAnalysee&) {
    if (f.tempsActif == 0 || f.fenetre.fenetreDessin == nullptr) return;
    demandeFenetre(f, TactionFenetreVolfig::arreteTemps);
    f.tempsActif = 0;
    metAJourMenus(f);
}

void executeCommandesTouche(TfigureVolfig& f, TphraseAnalysee& ligne) { commandesTouche(f, ligne, false); }
void demarreCommandesTouche(TfigureVolfig& f, TphraseAnalysee& ligne) { commandesTouche(f, ligne, true); }
void executeCommandes(TfigureVolfig& f, TphraseAnalysee& ligne) { commandesListe(f, ligne, false); }
void demarreCommandes(TfigureVolfig& f, TphraseAnalysee& ligne) { commandesListe(f, ligne, true); }

// A long parameter list is written as several consecutive lines: the count
// of values already filled belongs to the figure and to the object being
// filled, so that another object, another figure or a new text starts
// afresh instead of writing past the values a line left.
void parametresCommande(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, TgenreObjet::commande, argument(ligne, 1), erreur, ligne.modeControle);
    if (erreurBloquante(erreur)) {
        echecCite(ligne, erreur, argument(ligne, 1));
        return;
    }
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (o.construction != constructionPositionMemorisee && o.construction != constructionVueMemorisee) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return;
    }
    std::vector<double> valeurs;
    lisListeValeurs(f, argument(ligne, 2), ligne.modeControle, erreur, valeurs);
    if (echecNonNul(ligne, erreur)) return;
    if (f.objetParametres != n) {
        f.objetParametres = static_cast<std::uint8_t>(n);
        f.compteurParametres = 0;
    }
    const std::size_t capacite = o.debutValeurs == 0 ? 0 : o.nombreValeurs;
    const std::size_t premiere = o.debutValeurs;
    if (f.compteurParametres == 0)
        std::fill_n(f.valeurs.begin() + static_cast<std::ptrdiff_t>(premiere), capacite, 0.0);
    if (f.compteurParametres + valeurs.size() > capacite) {
        echec(ligne, erreurLigneNonExecutable);
        return;
    }
    for (double v : valeurs) f.valeurs[premiere + f.compteurParametres++] = v;
    if (f.compteurParametres == capacite) f.compteurParametres = 0;
}

}  // namespace volfig::reglages
