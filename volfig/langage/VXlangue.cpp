#include "volfig/langage/VXlangue.h"

#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/catalogues/VXreconnaissance.h"

namespace volfig {

namespace {

void suitLangue(commun::TcodeLangue langue) {
    construitAtomes();
    choisitModeles(langue);
}

struct EnTeteLangue {
    TnumeroPhrase phrase;
    commun::TcodeLangue langue;
};

// English first: "Volfig figure (English)" holds none of the others, and the
// French "Figure Volfig" comes last.
constexpr EnTeteLangue enTetesLangues[] = {
    {phraseEnTeteAnglais, 2}, {phraseEnTeteAllemand, 3}, {phraseEnTeteItalien, 4}, {phraseEnTeteFrancais, 1},
};

}  // namespace

void demarreVXlangue() { suitLangueCouranteEspace(); }

void suitLangueCouranteEspace() {
    suitLangue(langueCouranteVX());
    verifieOrdreModeles();
}

void arreteVXlangue() {
    libereModeles();
    libereAtomes();
}

void appliqueLangueEspace(commun::TcodeLangue langue) {
    if (langue == 0) return;
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee()) {
        partage->langue = langue;
        partage->langueSauvegardee = langue;
    }
    suitLangue(langue);
    verifieOrdreModeles();
}

void installeLangueEspace(commun::TcodeLangue langue) {
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr || langue == 0 || langue == partage->langue) return;
    partage->langue = langue;
    suitLangue(langue);
}

void desinstalleLangueEspace() {
    if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
        installeLangueEspace(partage->langueSauvegardee);
}

commun::TcodeLangue langueDeEnteteFigure(const char* texte) {
    if (texte == nullptr) return 0;
    for (const EnTeteLangue& e : enTetesLangues) {
        commun::Chaine255 enTete;
        phraseDeNumero(e.phrase, enTete);
        if (commun::motDansPremiereLigne(enTete, texte)) return e.langue;
    }
    // The Italian catalogue names its own header (and the English one)
    // otherwise than the three others: a text is also known by the header its
    // own language writes, so that every written text reads back whatever
    // the current language.
    for (const EnTeteLangue& e : enTetesLangues) {
        commun::Chaine255 enTete;
        phraseDeLangue(e.langue, e.phrase, enTete);
        if (commun::motDansPremiereLigne(enTete, texte)) return e.langue;
    }
    return 0;
}

}  // namespace volfig
