#pragma once
// What the round-trip property tests of both engines share: the seeded
// draws, the number of figures and the first seed the environment may give,
// and where the writer puts each object of a figure.
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "commun/GenreObjet.h"

namespace tests {

using Hasard = std::mt19937_64;

inline int entierAuHasard(Hasard& h, int min, int max) { return std::uniform_int_distribution<int>(min, max)(h); }
inline bool pile(Hasard& h, int pourcent) { return entierAuHasard(h, 1, 100) <= pourcent; }
template <class T>
const T& unDe(Hasard& h, const std::vector<T>& v) {
    return v[static_cast<std::size_t>(entierAuHasard(h, 0, static_cast<int>(v.size()) - 1))];
}

// FIGURES_ALLER_RETOUR: how many figures (default `defaut`, a few seconds);
// FIGURES_GRAINE: the first seed (default 1), to run a reported figure again.
inline long variableEntiere(const char* nom, long defaut) {
    const char* v = std::getenv(nom);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : defaut;
}
// A position on an axis of a window `taille` pixels long, as a drag gives
// it: often at an edge or a few pixels from it, or far past it, else
// anywhere in and around the window.
inline std::int32_t positionTireeAuHasard(Hasard& h, std::int32_t taille) {
    switch (entierAuHasard(h, 0, 3)) {
        case 0: return entierAuHasard(h, -3, 3);
        case 1: return taille + entierAuHasard(h, -3, 3);
        case 2: return pile(h, 50) ? -1000 : taille + 1000;
        default: return entierAuHasard(h, -50, taille + 50);
    }
}

// The width a host gives an adjusted copy: often one at or past the ends of
// what a figure text holds, else one inside it.
inline std::int32_t largeurCopieAuHasard(Hasard& h) {
    static const std::vector<std::int32_t> extremes = {-32768, -1, 0, 1, 900, 901, 902, 32767};
    return pile(h, 50) ? unDe(h, extremes) : entierAuHasard(h, 1, 1200);
}

inline long nombreFiguresAuHasard(long defaut) { return variableEntiere("FIGURES_ALLER_RETOUR", defaut); }
inline long premiereGraine() { return variableEntiere("FIGURES_GRAINE", 1); }

// Where each object of a stands in the figure read from a's text: the
// writer puts displays, then commands, after the other objects (those from
// premierUtilisateur on).
template <class Figure>
std::vector<int> placesRelues(const Figure& a, int premierUtilisateur) {
    using commun::TgenreObjet;
    std::vector<int> places(static_cast<std::size_t>(a.nombreObjets) + 1);
    int suivante = 0;
    for (int passe = 0; passe < 3; ++passe)
        for (int n = 0; n <= a.nombreObjets; ++n) {
            const TgenreObjet g = a.objets[static_cast<std::size_t>(n)].genre;
            const int rang = n < premierUtilisateur         ? 0
                             : g == TgenreObjet::affichage ? 1
                             : g == TgenreObjet::commande  ? 2
                                                           : 0;
            if (rang == passe) places[static_cast<std::size_t>(n)] = suivante++;
        }
    return places;
}

}  // namespace tests
