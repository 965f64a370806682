/*
 * Prepares the data of a choice list without showing anything: the admitted objects become lines
 * in increasing number, then the lines to select are marked by their index. A separate function
 * limits a client size to the room its host leaves.
 */
#include "commun/LignesChoix.h"

#include <algorithm>
#include <iterator>

namespace commun {

namespace {
constexpr int bordBasHote = 25;
}

std::vector<TligneRappel> lignesObjets(const TensembleObjets& admis, int nombreObjets,
                                       const std::function<std::string(int)>& description) {
    std::vector<TligneRappel> lignes;
    const int dernier = std::min(nombreObjets, static_cast<int>(admis.size()) - 1);
    for (int a = 1; a <= dernier; ++a)
        if (admis.test(static_cast<std::size_t>(a))) lignes.push_back({description(a), static_cast<std::uint8_t>(a)});
    return lignes;
}

TlignesChoix lignesChoix(std::vector<TligneRappel> objets, const std::string* aucun, std::uint8_t pilote,
                         const TensembleObjets* preselection) {
    TlignesChoix choix;
    if (aucun != nullptr) choix.lignes.push_back({*aucun, 0});
    choix.lignes.insert(choix.lignes.end(), std::make_move_iterator(objets.begin()),
                        std::make_move_iterator(objets.end()));
    for (std::size_t i = 0; i < choix.lignes.size(); ++i) {
        const std::uint8_t a = choix.lignes[i].objet;
        // The line of aucun carries object 0, so a pilote of 0 selects it; a pilote without a line
        // selects nothing.
        if (aucun != nullptr && a == pilote) choix.choisies.push_back(i);
        if (aucun == nullptr && preselection != nullptr && a != 0 && preselection->test(a)) choix.choisies.push_back(i);
    }
    choix.choixUnique = aucun != nullptr;
    return choix;
}

TtailleClient tailleDansHote(int x, int y, int largeur, int hauteur, int cadreX, int cadreY, int droiteHote,
                             int basHote) {
    TtailleClient t;
    // With x 50, cadreX 10 and droiteHote 320, a largeur of 300 is cut to 260; a host too small
    // gives 0, not a negative size.
    t.largeur = std::max(0, std::min(largeur, droiteHote - x - cadreX));
    t.hauteur = std::max(0, std::min(hauteur, basHote - bordBasHote - y - cadreY));
    return t;
}

}  // namespace commun
