/*
 * Connects the space engine to two services that another layer may install, a figure table and a
 * menu tree. Each accessor returns the installed object or, failing that, a built-in default that
 * logs the call and answers null or false. The installed pointers are process-wide and not owned
 * here, so an installed object must stay alive until it is replaced.
 */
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

bool TcoutureMenusVX::cheminsOptionsInterdites(const std::bitset<256>&, std::vector<std::string>&) {
    signaleCoutureVideVX(proprietaire, "cheminsOptionsInterdites");
    return false;
}

namespace {

TcoutureFiguresVX* figuresInstallee = nullptr;
TcoutureMenusVX* menusInstallee = nullptr;

}  // namespace

TcoutureFiguresVX& coutureFigures() {
    static TcoutureFiguresVX defaut;
    return figuresInstallee != nullptr ? *figuresInstallee : defaut;
}

TcoutureFiguresVX* installeCoutureFigures(TcoutureFiguresVX* implementation) {
    TcoutureFiguresVX* avant = figuresInstallee;
    figuresInstallee = implementation;
    return avant;
}

TcoutureMenusVX& coutureMenus() {
    static TcoutureMenusVX defaut;
    return menusInstallee != nullptr ? *menusInstallee : defaut;
}

TcoutureMenusVX* installeCoutureMenus(TcoutureMenusVX* implementation) {
    TcoutureMenusVX* avant = menusInstallee;
    menusInstallee = implementation;
    return avant;
}

std::vector<std::string> coutureVidesVX() {
    std::vector<std::string> vides;
    if (figuresInstallee == nullptr) vides.emplace_back(TcoutureFiguresVX::proprietaire);
    if (menusInstallee == nullptr) vides.emplace_back(TcoutureMenusVX::proprietaire);
    return vides;
}

std::array<TfigureVolfig*, nombreMaxFigures> figuresDeLaTable() {
    std::array<TfigureVolfig*, nombreMaxFigures> figures{};
    // Tested directly instead of going through coutureFigures, whose default would log one line
    // for each number tried.
    if (figuresInstallee == nullptr) {
        signaleCoutureVideVX(TcoutureFiguresVX::proprietaire, "figuresDeLaTable");
        return figures;
    }
    // Figure numbers start at 1 and array elements at 0, so figure 1 lands in element 0.
    for (int n = 1; n <= nombreMaxFigures; ++n) figures[static_cast<std::size_t>(n - 1)] = figuresInstallee->figureDeNumero(n);
    return figures;
}

bool numeroFigureValide(int numero) {
    // The range test comes first, so a number such as 0 or -1 is rejected without asking the
    // table.
    return numero >= 1 && numero <= nombreMaxFigures && coutureFigures().figureDeNumero(numero) != nullptr;
}

}  // namespace volfig
