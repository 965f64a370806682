#include "commun/AppelsBibliotheque.h"

#include <vector>

namespace commun {

namespace {

// The engine's exports and windows run on the host's one thread.
int profondeur = 0;

std::vector<std::unique_ptr<ObjetDiffere>>& enAttente() {
    static std::vector<std::unique_ptr<ObjetDiffere>> liste;
    return liste;
}

}  // namespace

AppelBibliotheque::AppelBibliotheque() { ++profondeur; }

AppelBibliotheque::~AppelBibliotheque() {
    if (profondeur == 1) {
        // Freeing may enter the library again (a window going with what it
        // frees): the depth stays raised meanwhile, so that those calls free
        // nothing themselves, and what they hand over is freed here in turn.
        std::vector<std::unique_ptr<ObjetDiffere>>& liste = enAttente();
        while (!liste.empty()) {
            std::vector<std::unique_ptr<ObjetDiffere>> lot;
            lot.swap(liste);
            lot.clear();
        }
    }
    --profondeur;
}

bool appelEnCours() { return profondeur > 0; }

int profondeurAppels() { return profondeur; }

void differeLiberation(std::unique_ptr<ObjetDiffere> objet) {
    if (profondeur > 0) enAttente().push_back(std::move(objet));
    else objet.reset();
}

}  // namespace commun
