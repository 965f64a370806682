// The queries a host asks in query mode: the figure text, an object's
// creation or reminder sentence (alone or with those after it), the last
// free object moved, the object driven by the keyboard, and sets of objects
// written out or as a condition.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "flatfig/langage/FXreglagesGestionnaires.h"
#include "flatfig/formule/Partiesr.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXtexFig.h"

namespace flatfig::reglages {

// --------------------------------------------------------------- queries

namespace {

void repond(TfigureFlatfig& f, std::string_view reponse) {
    if (f.fenetre.tamponReponse == nullptr) return;
    const std::size_t n = std::min(reponse.size(), tailleTamponTexte - 1);
    std::memcpy(f.fenetre.tamponReponse, reponse.data(), n);
    f.fenetre.tamponReponse[n] = '\0';
}

// The object named by argument 1, else 521 quoting the name.
int objetNomme(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const int n = chercheObjetParNomEcrit(f, argument(ligne, 1));
    if (n < 1 || n > f.nombreObjets) {
        echecCite(ligne, erreurNomInconnu, argument(ligne, 1));
        return 0;
    }
    return n;
}

}  // namespace

void texteFigure(TfigureFlatfig& f, TphraseAnalysee&) {
    // A text too long to be written answers an empty text.
    std::string texte;
    ecritTexteFigure(f, texte);
    repond(f, texte);
}

namespace {

using TtexteObjet = void (*)(const TfigureFlatfig&, int, std::string&);

void texteUnObjet(TfigureFlatfig& f, TphraseAnalysee& ligne, TtexteObjet ecrit) {
    const int n = objetNomme(f, ligne);
    if (n == 0) return;
    std::string texte;
    if (ecrit != nullptr) ecrit(f, n, texte);
    repond(f, texte);
}

// The texts of the objects after the named one, one per line.
void textesApres(TfigureFlatfig& f, TphraseAnalysee& ligne, TtexteObjet ecrit, bool apresPredefinis) {
    int n = objetNomme(f, ligne);
    if (n == 0) return;
    if (apresPredefinis) n = std::max(n, nombreObjetsPredefinis);
    std::string tout;
    for (int a = n + 1; a <= f.nombreObjets && ecrit != nullptr; ++a) {
        std::string texte;
        ecrit(f, a, texte);
        if (a > n + 1) tout += "\r\n";
        tout += texte;
    }
    repond(f, tout);
}

}  // namespace

void phraseCreation(TfigureFlatfig& f, TphraseAnalysee& l) { texteUnObjet(f, l, texteDefinitionObjetSansSaut); }
void phrasesCreationApres(TfigureFlatfig& f, TphraseAnalysee& l) {
    textesApres(f, l, texteDefinitionObjetSansSaut, true);
}
void phraseRappel(TfigureFlatfig& f, TphraseAnalysee& l) { texteUnObjet(f, l, texteDescriptionMarque); }
void phrasesRappelApres(TfigureFlatfig& f, TphraseAnalysee& l) {
    textesApres(f, l, texteDescriptionMarque, false);
}

namespace {

void nomDe(TfigureFlatfig& f, int n) {
    ChaineCourte<80> nom;
    if (n != 0) nomObjet(f, n, nom);
    repond(f, nom.vue());
}

}  // namespace
void dernierLibreBouge(TfigureFlatfig& f, TphraseAnalysee&) { nomDe(f, f.dernierLibreBouge); }
void nomObjetPilote(TfigureFlatfig& f, TphraseAnalysee&) { nomDe(f, f.objetPiloteClavier); }

void ecritureEnsemble(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const std::string texte = normaliseEnsemble(argument(ligne, 1));
    repond(f, texte.empty() ? "???" : texte);
}

void conditionEnsemble(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    repond(f, ensembleEnCondition(argument(ligne, 2).substr(0, 10), argument(ligne, 1)));
}

}  // namespace flatfig::reglages
