#include "flatfig/modele/FXarbreMenus.h"

#include <array>

#include "commun/ArbreMenus.h"
#include "flatfig/modele/FXprototype.h"

namespace flatfig {

namespace {

// The menu sequence, entry by entry in order: its depth below the root and
// its code, 0 for a separator. A submenu's entries follow it one level
// deeper. Item 302 is not in it: the builder appends it, and it has no path.
using TnoeudArbre = commun::TnoeudMenu;
constexpr std::int16_t sep = commun::separateurMenu;

// clang-format off
constexpr TnoeudArbre arbreMenus[] = {
    {0, 232},
      {1, 236},
        {2, 240}, {3, 132}, {3, 2}, {3, 133}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 1},
        {2, 241}, {3, 134}, {3, 8}, {3, 9}, {3, 135},
        {2, 10},
        {2, 244}, {3, 11}, {3, 12},
        {2, 245}, {3, 13}, {3, 14},
        {2, 15},
        {2, 242}, {3, 16}, {3, 17}, {3, 18}, {3, 19}, {3, 20},
        {2, 21},
        {2, 243}, {3, 29}, {3, sep}, {3, 25}, {3, 26}, {3, sep}, {3, 24}, {3, 105}, {3, sep}, {3, 27}, {3, 28},
                  {3, sep}, {3, 137}, {3, 138}, {3, sep}, {3, 139}, {3, 140}, {3, sep}, {3, 136}, {3, 176},
      {1, 237},
        {2, 246}, {3, 30}, {3, 141}, {3, 142}, {3, 143}, {3, 31}, {3, 32}, {3, 144}, {3, 145}, {3, 71}, {3, 125},
        {2, 258}, {3, 33}, {3, 130},
        {2, 259}, {3, 34}, {3, 182},
        {2, 247}, {3, 146}, {3, 147}, {3, 35}, {3, 36}, {3, 148}, {3, 149}, {3, 150},
        {2, 249}, {3, 151}, {3, 152}, {3, 153},
        {2, 248}, {3, 37}, {3, 154}, {3, 131}, {3, 23}, {3, 175}, {3, 177},
        {2, 250}, {3, 155}, {3, 156},
        {2, 251}, {3, 157}, {3, 158},
      {1, 238},
        {2, 39}, {2, 40}, {2, sep}, {2, 38}, {2, 104}, {2, sep}, {2, 159}, {2, 160}, {2, sep}, {2, 41}, {2, 42},
        {2, sep}, {2, 161}, {2, 162}, {2, sep}, {2, 43},
      {1, 239},
        {2, 45}, {2, 74}, {2, sep}, {2, 44}, {2, 75}, {2, sep},
        {2, 252}, {3, 163}, {3, 46}, {3, 164}, {3, 47}, {3, 48}, {3, 165}, {3, 50}, {3, 166}, {3, sep},
                  {3, 49}, {3, 167}, {3, 168}, {3, 51}, {3, 52},
        {2, 53}, {2, sep},
        {2, 260}, {3, 54}, {3, 216}, {3, 217}, {3, 128},
        {2, 101}, {2, 102}, {2, 103}, {2, sep}, {2, 129},
      {1, 55}, {1, 56},
      {1, 253}, {2, 57}, {2, 58},
      {1, 257}, {2, 173}, {2, 174},
      {1, sep}, {1, sousMenuPrototypes}, {1, sep}, {1, 169}, {1, sep},
      {1, 256}, {2, 59}, {2, 60}, {2, 170}, {2, 171}, {2, 113}, {2, 180}, {2, 181}, {2, 126},
      {1, sep},
      {1, 255}, {2, 62}, {2, 63}, {2, 64}, {2, 72}, {2, 76}, {2, 73}, {2, sep}, {2, 65}, {2, 67}, {2, 66},
                {2, 172}, {2, sep}, {2, 61}, {2, 22}, {2, 127},
      {1, sep},
      {1, 261}, {2, 183}, {2, 184}, {2, 185}, {2, 186}, {2, 187}, {2, 188}, {2, 189}, {2, 190},
    {0, 233},
      {1, 77}, {1, 115}, {1, sep}, {1, 96}, {1, 97}, {1, sep}, {1, 68}, {1, 69}, {1, 70}, {1, sep}, {1, 99},
      {1, 100}, {1, sep}, {1, 112},
    {0, 234},
      {1, 84}, {1, 82}, {1, 83}, {1, sep}, {1, 78}, {1, 79}, {1, sep}, {1, 80}, {1, 85}, {1, 178}, {1, 117},
      {1, sep}, {1, 86}, {1, 87}, {1, 179},
    {0, 235},
      {1, 88}, {1, 89}, {1, 116}, {1, sep}, {1, 91}, {1, 81}, {1, 92}, {1, 90}, {1, sep}, {1, 94}, {1, sep},
      {1, 254}, {2, 107}, {2, 108}, {2, 110}, {2, 109},
      {1, 98}, {1, 111}, {1, 114}, {1, 95},
    {0, 231},
      {1, 123}, {1, 124}, {1, 106}, {1, sep}, {1, 118}, {1, 120}, {1, sep}, {1, 93}, {1, 122}, {1, sep}, {1, 121},
};
// clang-format on

constexpr int plusGrandCodeArbre = dernierSousMenu;

constexpr bool arbreBienForme() {
    std::array<bool, plusGrandCodeArbre + 1> vu{};
    int niveau = 0;
    for (const TnoeudArbre& n : arbreMenus) {
        // One level deeper only below a submenu; each code once.
        if (n.niveau > niveau || n.niveau >= commun::niveauxMenu) return false;
        niveau = (estSousMenu(n.code) || n.code == sousMenuPrototypes) ? n.niveau + 1 : n.niveau;
        if (n.code == sep) continue;
        if (n.code < 0 || n.code > plusGrandCodeArbre || vu[static_cast<std::size_t>(n.code)]) return false;
        vu[static_cast<std::size_t>(n.code)] = true;
    }
    return true;
}
static_assert(arbreBienForme(), "the menu sequence nests by one level at a time and names each code once");

// Index of a code's entry in the sequence; -1 when absent.
constexpr int indexDansArbre(int code) {
    for (std::size_t i = 0; i < std::size(arbreMenus); ++i)
        if (arbreMenus[i].code == code) return static_cast<int>(i);
    return -1;
}

bool ouvreSousMenu(int code) { return estSousMenu(code) || code == sousMenuPrototypes; }

const commun::TarbreMenus& arbre() {
    static const commun::TarbreMenus a({arbreMenus, ouvreSousMenu, ensembleDuSousMenu, sousMenuPrototypes, commandeAide});
    return a;
}

}  // namespace

std::string cheminMenuDeCommande(int code) { return arbre().chemin(code); }

int commandeDeCheminMenu(std::string_view chemin) { return arbre().commande(chemin, plusGrandCodeArbre); }

TensembleCommandes ensembleDuSousMenu(int code) {
    TensembleCommandes s;
    const int i = indexDansArbre(code);
    if (i < 0 || code == sep || code == sousMenuPrototypes) return s;
    if (!estSousMenu(code)) {
        s.set(static_cast<std::size_t>(code));
        return s;
    }
    const std::uint8_t niveau = arbreMenus[i].niveau;
    for (std::size_t k = static_cast<std::size_t>(i) + 1; k < std::size(arbreMenus) && arbreMenus[k].niveau > niveau; ++k) {
        const int c = arbreMenus[k].code;
        if (c != sep && c != sousMenuPrototypes && !estSousMenu(c)) s.set(static_cast<std::size_t>(c));
    }
    return s;
}

TensembleSousMenus sousMenusPermis(const TensembleCommandes& permises) {
    TensembleSousMenus s;
    for (int c = premierSousMenu; c <= dernierSousMenu; ++c)
        if ((ensembleDuSousMenu(c) & permises).any()) s.set(static_cast<std::size_t>(c));
    return s;
}

std::vector<int> commandesEnOrdreDeMenu() { return arbre().enOrdreDeMenu(plusGrandCodeOption); }

std::vector<int> listeOptionsInterdites(const TensembleCommandes& permises) {
    return arbre().optionsInterdites(permises, plusGrandCodeOption);
}

void interditOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur) {
    const int code = commandeDeCheminMenu(chemin);
    appliqueOptionMenu(code, ensembleDuSousMenu(code), permises, erreur, false);
}

void autoriseOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur) {
    const int code = commandeDeCheminMenu(chemin);
    appliqueOptionMenu(code, ensembleDuSousMenu(code), permises, erreur, true);
}

std::vector<TentreePlanMenu> planMenu(const TensembleCommandes& permises, const std::vector<TprototypeMenu>& prototypes) {
    return arbre().plan(permises, prototypes);
}

std::vector<TprototypeMenu> prototypesDuMenu(const TfigureFlatfig& f) {
    std::vector<TprototypeMenu> liste;
    if (!f.prototypes) return liste;
    for (int k = 1; k <= nombreMaxPrototypes; ++k) {
        const TprototypeFigure* p = f.prototypes->prototypes[static_cast<std::size_t>(k)].get();
        if (p == nullptr || p->enConstruction || (p->figure && p->figure->prototypesHorsMenu)) continue;
        liste.push_back({k, std::string(p->titre.vue())});
    }
    return liste;
}

}  // namespace flatfig
