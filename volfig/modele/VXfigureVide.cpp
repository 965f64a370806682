#include "volfig/modele/VXfigureVide.h"

#include <memory>
#include <tuple>
#include <utility>

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

void initialiseFigureVide(TfigureVolfig& f) {
    f.fenetre.largeurFenetre = largeurFigureDefaut;
    f.fenetre.hauteurFenetre = hauteurFigureDefaut;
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
    libereTableDessins(f.tableDessins);
    libereTableTraces(f.tableTraces);
}

void reinitialiseFigure(TfigureVolfig& f) {
    // A change in place of a figure in its slot: the work on it further up
    // the stack, if any, finds it lost (commun/IdentiteFigure.h).
    tableDesFigures.changeEnPlace(f);
    // A default record holds every empty-figure value, its new work buffer
    // included; on the heap, as the record holds its pools. Assigned over
    // the figure, it frees the side tables with their records (the first
    // object of the new figure that needs one makes a new one) and leaves
    // the window part as it is, but for its state.
    auto neuve = std::make_unique<TfigureVolfig>();
    // The shared record keeps its load value for the life of the process.
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    neuve->creationNonValidesPermise = partage == nullptr || partage->nonValidesParDefaut ? 1 : 0;
    placeObjetsDeBase(*neuve);
    // What the model part keeps: the record's place among the figures and
    // the host (its number, file, caption, owner), the ticked commands and
    // the running time the window shows, the text kept from a failed load,
    // and the shared variables the window layer registered.
    commun::assigneEnGardant(f, std::move(*neuve), [](TfigureVolfig& g) {
        return std::tie(g.numeroFigure, g.cheminFichier, g.fichierImageFond, g.legende, g.commandesCochees,
                        g.tempsActif, g.texteGardeApresErreur, g.texteEchecChargement, g.proprietaireExterne,
                        g.variablesPartagees);
    });
    // The work further up may still hold the window state's blocks (a drag
    // holds its state across the grab's notice): the old state goes when the
    // outermost call returns.
    commun::libereApresAppels(std::make_unique<TetatFenetreVolfig>(std::move(f.fenetre.etat)));
    f.fenetre.etat = TetatFenetreVolfig{};
    calculeParametresPerspective(f);
    f.rotationsSauvees = f.rotations;
}

}  // namespace volfig
