// Fuzz target of the figure-text interpreter: any bytes are a whole figure
// text installed into a fresh empty figure, as a file loaded at figure
// creation is (start-up commands put aside). The installation must end,
// with 0 or a line number within the text, the caller's text unchanged,
// without reading or writing out of bounds and without leaking what the
// figure owns once it is freed. A figure the text built is written back, and
// that text must read again into a fresh figure and write back the same. The
// texts of test/fixtures/figures/ seed the corpus (test/fuzz/corpus/FXexeTex).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "RelectureTexte.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/langage/FXtexFig.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"

namespace {

bool demarre() {
    flatfig::demarreBaseType();
    commun::messagesSupprimes = true;  // no interface here: every box stays quiet
    flatfig::demarreFXlangue();
    flatfig::demarreFXlangueDiffere();
    flatfig::demarreFXexeTex();
    return true;
}

// A fresh empty figure of a 400 x 400 drawing, as the reader fills it.
struct Figure {
    std::unique_ptr<flatfig::TfigureFlatfig> f = std::make_unique<flatfig::TfigureFlatfig>();
    Figure() {
        f->largeurDessin = 400;
        f->hauteurDessin = 400;
        flatfig::initialiseFigureVide(*f);
    }
};

// Installs a whole text, start-up commands put aside: the line number the
// reader answers (0 when read whole).
int installe(Figure& figure, std::string& texte) {
    flatfig::executionImmediate = false;
    const int ligne = flatfig::executeTexteFigure(*figure.f, texte.data());
    flatfig::executionImmediate = true;
    return ligne;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool pret = demarre();
    (void)pret;
    // A zero-ended text, as the host hands it: what follows a zero is not read.
    std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const std::string original = texte;

    Figure premiere;
    const int ligne = installe(premiere, texte);

    // Line numbers count CR characters from 1.
    const auto retours = std::count(original.begin(), original.end(), '\r');
    if (ligne < 0 || ligne > retours + 1) __builtin_trap();
    // The text is handed back as it came.
    if (texte != original) __builtin_trap();
    // The figure stays within its capacity.
    if (premiere.f->nombreObjets > flatfig::dernierObjetUtilisateur) __builtin_trap();
    if (ligne != 0) return 0;
    std::string ecrit;
    if (!flatfig::ecritTexteFigure(*premiere.f, ecrit)) return 0;
    fuzz::verifieRelecture<Figure>(
        ecrit,
        [](Figure& g, const std::string& t) {
            std::string copie = t;
            return installe(g, copie) == 0;
        },
        [](const Figure& g, std::string& t) { return flatfig::ecritTexteFigure(*g.f, t); });
    return 0;
}
