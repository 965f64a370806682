// Fuzz target of the figure-text interpreter: any bytes are a whole figure
// text installed into a fresh empty figure, as a file loaded at figure
// creation is (start-up commands put aside). The installation must end,
// with 0 or a line number within the text, without reading or writing out of
// bounds and without leaking what the figure owns once it is freed. The
// texts of test/fixtures/figures/ seed the corpus (test/fuzz/corpus/FXexeTex).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool pret = demarre();
    (void)pret;
    // A zero-ended text, as the host hands it: what follows a zero is not read.
    std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const std::string original = texte;

    auto f = std::make_unique<flatfig::TfigureFlatfig>();
    f->largeurDessin = 400;
    f->hauteurDessin = 400;
    flatfig::initialiseFigureVide(*f);
    flatfig::executionImmediate = false;
    const int ligne = flatfig::executeTexteFigure(*f, texte.data());
    flatfig::executionImmediate = true;

    // Line numbers count CR characters from 1.
    const auto retours = std::count(original.begin(), original.end(), '\r');
    if (ligne < 0 || ligne > retours + 1) __builtin_trap();
    // The text is handed back as it came.
    if (texte != original) __builtin_trap();
    // The figure stays within its capacity.
    if (f->nombreObjets > flatfig::dernierObjetUtilisateur) __builtin_trap();
    return 0;
}
