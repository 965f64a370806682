// Fuzz target of the space figure-text reader: any bytes are a whole figure
// text installed into a fresh empty figure, start-up commands kept for later.
// The run must end with 0 or a line number within the text, the caller's
// text unchanged, without reading or writing out of bounds and without
// leaking what the figure owns once it is freed. A figure the text built is
// written back, and that text must read again into a fresh figure and write
// back the same (but for a background colour, whose words this build lacks).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "RelectureTexte.h"
#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXredactionTexte.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"

namespace {

commun::TtableDesVariablesPartagees partage{};

bool demarre() {
    partage.langue = 1;
    partage.langueSauvegardee = 1;
    commun::fixeTablePartagee(&partage);
    commun::messagesSupprimes = true;  // no interface here: every box stays quiet
    volfig::demarreVXlangue();
    volfig::commandesDemarrageAutorisees = false;
    return true;
}

struct Figure {
    std::unique_ptr<volfig::TfigureVolfig> f = std::make_unique<volfig::TfigureVolfig>();
    Figure() { volfig::initialiseFigureVide(*f); }
    ~Figure() { volfig::libereTablesFigure(*f); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool pret = demarre();
    (void)pret;
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const std::string original = texte;
    Figure premiere;
    const int ligne = volfig::executeTexteFigure(*premiere.f, texte, 2);
    // Lines count the CR met between them and each comment line ('%').
    const auto lignes = std::count(texte.begin(), texte.end(), '\r') + std::count(texte.begin(), texte.end(), '%');
    if (ligne < 0 || ligne > lignes + 1) __builtin_trap();
    if (texte != original) __builtin_trap();
    if (premiere.f->nombreObjets > volfig::nombreMaxObjets) __builtin_trap();
    if (ligne != 0) return 0;
    // A background colour is written as "couleur RVB(r,g,b)", words the plane
    // library gives, which this native build has not: its line does not read
    // back here (the host tests read it back through both libraries).
    if (!premiere.f->texteCouleurFond.empty() && volfig::textePhrase(volfig::phraseCouleurRVBDebut).empty()) return 0;
    std::string ecrit;
    if (volfig::ecritTexteFigure(*premiere.f, ecrit) != 0) return 0;
    fuzz::verifieRelecture<Figure>(
        ecrit, [](Figure& g, const std::string& t) { return volfig::executeTexteFigure(*g.f, t, 2) == 0; },
        [](const Figure& g, std::string& t) { return volfig::ecritTexteFigure(*g.f, t) == 0; });
    return 0;
}
