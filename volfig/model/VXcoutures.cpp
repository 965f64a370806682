#include "volfig/model/VXcoutures.h"

#include "commun/InterfaceUtilisateur.h"
#include "volfig/model/VXtype.h"

namespace volfig {

void signaleCoutureVideVX(std::string_view proprietaire, std::string_view entree) {
    flatfig::journalCoutureVide("volfig", proprietaire, entree);
}

TfigureVolfig* TcoutureFiguresVX::figureDeNumero(int) {
    signaleCoutureVideVX(proprietaire, "figureDeNumero");
    return nullptr;
}

bool TcouturePhrasesVX::textePhrase(flatfig::TnumeroPhrase, flatfig::Chaine255& texte) {
    signaleCoutureVideVX(proprietaire, "textePhrase");
    texte.clear();
    return false;
}

namespace {

TcoutureFiguresVX* figuresInstallee = nullptr;
TcouturePhrasesVX* phrasesInstallee = nullptr;

}  // namespace

TcoutureFiguresVX& coutureFigures() {
    static TcoutureFiguresVX defaut;
    return figuresInstallee != nullptr ? *figuresInstallee : defaut;
}

TcouturePhrasesVX& couturePhrases() {
    static TcouturePhrasesVX defaut;
    return phrasesInstallee != nullptr ? *phrasesInstallee : defaut;
}

TcoutureFiguresVX* installeCoutureFigures(TcoutureFiguresVX* implementation) {
    TcoutureFiguresVX* avant = figuresInstallee;
    figuresInstallee = implementation;
    return avant;
}

TcouturePhrasesVX* installeCouturePhrases(TcouturePhrasesVX* implementation) {
    TcouturePhrasesVX* avant = phrasesInstallee;
    phrasesInstallee = implementation;
    return avant;
}

std::vector<std::string> coutureVidesVX() {
    std::vector<std::string> vides;
    if (figuresInstallee == nullptr) vides.emplace_back(TcoutureFiguresVX::proprietaire);
    if (phrasesInstallee == nullptr) vides.emplace_back(TcouturePhrasesVX::proprietaire);
    return vides;
}

bool numeroFigureValide(int numero) {
    return numero >= 1 && numero <= nombreMaxFigures && coutureFigures().figureDeNumero(numero) != nullptr;
}

}  // namespace volfig
