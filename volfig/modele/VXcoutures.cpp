#include "volfig/modele/VXcoutures.h"

#include "commun/InterfaceUtilisateur.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

void signaleCoutureVideVX(std::string_view proprietaire, std::string_view entree) {
    commun::journalCoutureVide("volfig", proprietaire, entree);
}

bool TcoutureMenusVX::cheminsOptionsInterdites(const std::bitset<256>&, std::vector<std::string>&) {
    signaleCoutureVideVX(proprietaire, "cheminsOptionsInterdites");
    return false;
}

bool TcoutureDessinsVX::recalculeFigureEtDessins(TfigureVolfig&) {
    signaleCoutureVideVX(proprietaire, "recalculeFigureEtDessins");
    return false;
}

namespace {

TcoutureMenusVX* menusInstallee = nullptr;
TcoutureDessinsVX* dessinsInstallee = nullptr;

}  // namespace

TcoutureMenusVX& coutureMenus() {
    static TcoutureMenusVX defaut;
    return menusInstallee != nullptr ? *menusInstallee : defaut;
}

TcoutureMenusVX* installeCoutureMenus(TcoutureMenusVX* implementation) {
    TcoutureMenusVX* avant = menusInstallee;
    menusInstallee = implementation;
    return avant;
}

TcoutureDessinsVX& coutureDessins() {
    static TcoutureDessinsVX defaut;
    return dessinsInstallee != nullptr ? *dessinsInstallee : defaut;
}

TcoutureDessinsVX* installeCoutureDessins(TcoutureDessinsVX* implementation) {
    TcoutureDessinsVX* avant = dessinsInstallee;
    dessinsInstallee = implementation;
    return avant;
}

std::vector<std::string> coutureVidesVX() {
    std::vector<std::string> vides;
    if (menusInstallee == nullptr) vides.emplace_back(TcoutureMenusVX::proprietaire);
    if (dessinsInstallee == nullptr) vides.emplace_back(TcoutureDessinsVX::proprietaire);
    return vides;
}

}  // namespace volfig
