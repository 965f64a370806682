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

// What a reset keeps: the record's place among the windows and the host,
// and what its callers own.
void gardeEnReinitialisant(TfigureVolfig& neuve, TfigureVolfig& f) {
    neuve.largeurFenetre = f.largeurFenetre;
    neuve.hauteurFenetre = f.hauteurFenetre;
    neuve.numeroFigure = f.numeroFigure;
    neuve.fenetreDessin = f.fenetreDessin;
    neuve.fenetreHote = f.fenetreHote;
    neuve.fenetreFiche = f.fenetreFiche;
    neuve.fenetreHoteRacine = f.fenetreHoteRacine;
    neuve.cheminFichier = f.cheminFichier;
    neuve.couleurFenetre = f.couleurFenetre;
    neuve.imageFond = f.imageFond;
    neuve.fichierImageFond = f.fichierImageFond;
    neuve.legende = f.legende;
    neuve.tablesDessin = f.tablesDessin;
    neuve.historiqueVues = f.historiqueVues;
    neuve.commandesCochees = f.commandesCochees;
    neuve.tempsActif = f.tempsActif;
    neuve.texteGardeApresErreur = f.texteGardeApresErreur;
    neuve.texteEchecChargement = std::move(f.texteEchecChargement);
    neuve.proprietaireExterne = f.proprietaireExterne;
}

}  // namespace

void effacePointeursFigure(TfigureVolfig& f) {
    f.cellules = {};
    f.tablePolygones = nullptr;
    f.tablePrototypes = nullptr;
    f.tableSolides = nullptr;
    f.tablesDessin = {};
    f.tableFonctions = nullptr;
    f.etatGlisse = nullptr;
    f.dialogue = nullptr;
    f.blocAuxiliaire = {};
    f.commentaire = {};
    f.historiqueVues = nullptr;
    f.variablesPartagees = nullptr;
    f.tableMaillages = nullptr;
}

void initialiseFigureVide(TfigureVolfig& f) {
    f.largeurFenetre = 491;
    f.hauteurFenetre = 263;
    effacePointeursFigure(f);
    f.couleurFenetre = RGB(255, 255, 255);
    f.tempsActif = 0;
    f.texteGardeApresErreur = 0;
    f.texteEchecChargement = {};
    f.legende.clear();
    f.proprietaireExterne = nullptr;  // its own owner
    f.texteNoms.clear();
    f.texteCodes.clear();
    f.imageFond = nullptr;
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
    // The side tables go with their records; the first object of the new
    // figure that needs one makes a new one.
    libereTablesFigure(f);
    // A default record holds every empty-figure value, its new work buffer
    // included; on the heap, as the record holds its pools.
    auto neuve = std::make_unique<TfigureVolfig>();
    gardeEnReinitialisant(*neuve, f);
    // The shared record keeps its load value for the life of the process.
    const flatfig::TtableDesVariablesPartagees* partage = flatfig::tablePartagee();
    neuve->creationNonValidesPermise = partage == nullptr || partage->nonValidesParDefaut ? 1 : 0;
    calculeParametresPerspective(*neuve);
    neuve->rotationsSauvees = neuve->rotations;
    placeObjetsDeBase(*neuve);
    f = std::move(*neuve);
}

}  // namespace volfig
