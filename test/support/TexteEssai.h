#pragma once
// For unit tests that install figure texts: the units the interpreter needs,
// started as the library starts them (shared record, keyword atoms and the
// French templates, error reporter, interpreter state) and stopped in
// reverse order; an empty figure; a text installed as a file is.
#include <cstdint>
#include <memory>
#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"

namespace tests {

class LangageDemarre {
public:
    LangageDemarre() {
        flatfig::demarreBaseType();
        commun::messagesSupprimes = false;
        flatfig::demarreFXlangue();
        flatfig::demarreFXlangueDiffere();
        flatfig::demarreFXerreurs();
        // The library swallows its first report at load; tests see every one.
        flatfig::prochainMessageAffiche = 1;
        flatfig::demarreFXexeTex();
    }
    ~LangageDemarre() {
        flatfig::arreteFXlangue();
        flatfig::arreteBaseType();
    }
    LangageDemarre(const LangageDemarre&) = delete;
    LangageDemarre& operator=(const LangageDemarre&) = delete;
};

inline std::unique_ptr<flatfig::TfigureFlatfig> figureTexte(std::int32_t largeur = 400, std::int32_t hauteur = 400) {
    auto f = std::make_unique<flatfig::TfigureFlatfig>();
    f->largeurDessin = largeur;
    f->hauteurDessin = hauteur;
    flatfig::initialiseFigureVide(*f);
    return f;
}

// Start-up commands put aside, as while a file is installed: the failing
// line number, 0 when the whole text installed.
inline int installeTexte(flatfig::TfigureFlatfig& f, std::string texte) {
    flatfig::executionImmediate = false;
    const int r = flatfig::executeTexteFigure(f, texte.data());
    flatfig::executionImmediate = true;
    return r;
}

}  // namespace tests
