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

namespace {

// The implementation installed for a seam, or its default.
template <class Couture>
struct Installation {
    inline static Couture* installee = nullptr;
    static Couture& courante() {
        static Couture defaut;
        return installee != nullptr ? *installee : defaut;
    }
    static Couture* installe(Couture* implementation) {
        Couture* avant = installee;
        installee = implementation;
        return avant;
    }
};

}  // namespace

TcoutureMenusVX& coutureMenus() { return Installation<TcoutureMenusVX>::courante(); }
TcoutureMenusVX* installeCoutureMenus(TcoutureMenusVX* implementation) {
    return Installation<TcoutureMenusVX>::installe(implementation);
}

std::vector<std::string> coutureVidesVX() {
    std::vector<std::string> vides;
    if (Installation<TcoutureMenusVX>::installee == nullptr) vides.emplace_back(TcoutureMenusVX::proprietaire);
    return vides;
}

}  // namespace volfig
