#include "volfig/model/VXfigureVide.h"

#include <memory>
#include <utility>

#include "commun/BaseType.h"
#include "volfig/model/VXfonctions.h"
#include "volfig/model/VXmaillages.h"
#include "volfig/model/VXpointsPolygone.h"
#include "volfig/model/VXprototype.h"
#include "volfig/model/VXsolides.h"
#include "volfig/model/VXprojection.h"

namespace volfig {

namespace {

// What a reset keeps of the model part: the record's place among the figures
// and the host (its number, file, caption, owner), the ticked commands and
// the running time the window shows, the text kept from a failed load, and
// the shared variables the window layer registered. The window part stays by
// itself.
void gardeEnReinitialisant(TfigureVolfig& neuve, TfigureVolfig& f) {
    neuve.numeroFigure = f.numeroFigure;
    neuve.cheminFichier = f.cheminFichier;
    neuve.fichierImageFond = f.fichierImageFond;
    neuve.legende = f.legende;
    neuve.commandesCochees = f.commandesCochees;
    neuve.tempsActif = f.tempsActif;
    neuve.texteGardeApresErreur = f.texteGardeApresErreur;
    neuve.texteEchecChargement = std::move(f.texteEchecChargement);
    neuve.proprietaireExterne = f.proprietaireExterne;
    neuve.variablesPartagees = std::move(f.variablesPartagees);
}

}  // namespace

void initialiseFigureVide(TfigureVolfig& f) {
    f.fenetre.largeurFenetre = 491;
    f.fenetre.hauteurFenetre = 263;
    f.fenetre.couleurFenetre = RGB(255, 255, 255);
    f.tempsActif = 0;
    f.texteGardeApresErreur = 0;
    f.texteEchecChargement = {};
    f.legende.clear();
    f.proprietaireExterne = nullptr;  // its own owner
    f.fichierImageFond.clear();
    reinitialiseFigure(f);
}

void libereTablesFigure(TfigureVolfig& f) {
    libereListeFonctions(f);
    libereTableSolides(f);
    libereTablePolygones(f);
    libereTableMaillages(f);
    liberePrototypes(f);
}

void reinitialiseFigure(TfigureVolfig& f) {
    // A default record holds every empty-figure value, its new work buffer
    // included; on the heap, as the record holds its pools. Assigned over
    // the figure, it frees the side tables with their records (the first
    // object of the new figure that needs one makes a new one) and leaves
    // the window part as it is, but for its state.
    auto neuve = std::make_unique<TfigureVolfig>();
    gardeEnReinitialisant(*neuve, f);
    // The shared record keeps its load value for the life of the process.
    const flatfig::TtableDesVariablesPartagees* partage = flatfig::tablePartagee();
    neuve->creationNonValidesPermise = partage == nullptr || partage->nonValidesParDefaut ? 1 : 0;
    placeObjetsDeBase(*neuve);
    f = std::move(*neuve);
    f.fenetre.etat = TetatFenetreVolfig{};
    calculeParametresPerspective(f);
    f.rotationsSauvees = f.rotations;
}

}  // namespace volfig
