#include "flatfig/language/FXfrigo.h"

#include <algorithm>
#include <array>
#include <memory>

#include "flatfig/model/BaseType.h"
#include "flatfig/model/Crochets.h"
#include "flatfig/model/FXconstructions.h"
#include "flatfig/model/FXfonction.h"
#include "flatfig/model/FXstyleObjet.h"

namespace flatfig {

namespace {

constexpr int couleurRepere = 4;
constexpr int versionTexteCourante = 2;
constexpr std::uint16_t periodeHorlogeParDefaut = 100;
constexpr double zoomParDefaut = 20;
constexpr std::uint8_t typeCopieParDefaut = 2;

struct ObjetPredefini {
    int numero;
    TgenreObjet genre;
    TnumeroConstruction construction;
    std::uint16_t positionNom;
    std::uint8_t longueurNom;
    std::uint16_t premiereValeur;
    std::uint8_t nombreValeurs;
};

// The slices overlap on purpose: o, ox and Vovi start at the origin (slot 1),
// i and Uoxy at the first axis vector (slot 3), so moving one moves them all.
constexpr std::array<ObjetPredefini, nombreObjetsPredefinis> objetsPredefinis = {{
    {objetOrigine, TgenreObjet::point, constructions::pointCoordonnees, 2, 1, 1, 2},
    {objetAxeX, TgenreObjet::droite, constructions::droiteMunieDuRepere, 2, 2, 1, 4},
    {objetAxeY, TgenreObjet::droite, constructions::droiteMunieDuRepere, 5, 2, 13, 4},
    {objetRepere, TgenreObjet::repere, constructions::repere, 9, 4, 1, 12},
    {objetVecteurI, TgenreObjet::vecteur, constructions::vecteurDefini, 7, 1, 3, 2},
    {objetVecteurJ, TgenreObjet::vecteur, constructions::vecteurDefini, 8, 1, 5, 2},
    {objetUnite, TgenreObjet::uniteLongueur, constructions::uniteLongueurVecteur, 1, 4, 3, 1},
    {objetTemps, TgenreObjet::reel, constructions::reelLibre, 13, 4, 17, 1},
}};

// Pool slots 1..17; slots 7..10 hold Vovi's visible window, set by the view.
constexpr int premiereValeurFenetre = 7;
constexpr int derniereValeurFenetre = 10;
constexpr std::array<double, valeursPredefinies + 1> valeursInitiales = {
    0,                    // slot 0 unused
    0, 0, 1, 0, 0, 1,     // origin, i, j
    0, 0, 0, 0,           // visible window
    1, 1,                 // graduation steps of the two axes
    0, 0, 0, 1,           // oy: point and direction
    0,                    // time
};

void installeObjetsPredefinis(TfigureFlatfig& f) {
    for (int a = 0; a <= nombreObjetsPredefinis; ++a) {
        f.objets[static_cast<std::size_t>(a)] = TobjetFlatfig{};
        if (a != objetRepere) f.objets[static_cast<std::size_t>(a)].etat = etatProtege;
    }
    f.texteNoms = texteNomsPredefinis;
    for (const ObjetPredefini& p : objetsPredefinis) {
        TobjetFlatfig& o = f.objets[static_cast<std::size_t>(p.numero)];
        o.genre = p.genre;
        o.construction = p.construction;
        o.positionNom = p.positionNom;
        o.longueurNom = p.longueurNom;
        o.premiereValeur = p.premiereValeur;
        o.nombreValeurs = p.nombreValeurs;
    }
    TstyleObjet& style = f.objets[objetRepere].style;
    style.motStyle = styleCache;
    fixeCouleurCode(style, couleurRepere);
    style.estCourbe = false;
}

}  // namespace

void initialiseFigureVide(TfigureFlatfig& f) {
    // A fresh record has no drawing or trace block yet: the pointers are forgotten, not freed.
    f.blocDessin = nullptr;
    f.blocTraces = nullptr;
    f.texteNoms.clear();
    f.tamponTravail.reset();
    f.prototypes.reset();
    f.listeVariablesPartagees.reset();
    f.tableFonctions.reset();
    f.texteCommentaire.clear();
    f.lignesConservees.clear();
    f.figureDesPrototypes = &f;
    f.modeQuestion = false;
    f.tamponReponse = nullptr;
    f.imageFond.clear();
    f.fenetreHote = nullptr;
    f.fenetreHoteRacine = nullptr;
    f.fenetreFiche = nullptr;
    f.fenetreDessin = nullptr;
    f.couleurFenetre = RGB(255, 255, 255);
    f.horlogeActive = false;
    f.lignesDiffereesEnAttente = false;
    f.executionTolerante = false;
    reinitialiseFigure(f);
}

void reinitialiseFigure(TfigureFlatfig& f) {
    f.versionTexte = versionTexteCourante;

    f.tamponTravail.reset();
    if (crochetDesinscritVariablesFigure != nullptr) crochetDesinscritVariablesFigure(f);
    f.listeVariablesPartagees.reset();
    nouvelleListeFonctions(f.tableFonctions);
    f.tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);

    f.modeTrace = false;
    f.modeTraceALaDemande = false;
    f.figureModifiee = false;
    f.cadrageInterdit = false;
    f.demarrerGrosCaracteres = false;
    f.annulationPossible = false;
    f.retablissementPossible = false;
    f.selectionTrace.reset();
    f.droitesDonneesDirigees.reset();

    f.periodeHorloge = periodeHorlogeParDefaut;
    f.tailleCopie = 0;
    f.tailleEstLargeur = true;
    f.objetCadreImage = 0;
    f.typeCopie = typeCopieParDefaut;
    f.cadreImageActif = false;
    f.cadreCopie = {0.1, 0.1, 0.9, 0.9};

    f.zoom = zoomParDefaut;
    f.decalageX = 0;
    f.decalageY = 0;
    f.uniteBase = std::min(f.largeurDessin, f.hauteurDessin) / 200.0;
    f.zoomInitial = f.zoom;
    f.decalageXInitial = f.decalageX;
    f.decalageYInitial = f.decalageY;

    f.uniteLongueurParDefaut = objetUnite;
    f.repereParDefaut = objetRepere;
    f.anglesEnDegres = false;

    for (int i = 1; i <= valeursPredefinies; ++i)
        if (i < premiereValeurFenetre || i > derniereValeurFenetre)
            f.valeurs[static_cast<std::size_t>(i)] = valeursInitiales[static_cast<std::size_t>(i)];
    installeObjetsPredefinis(f);

    f.nomsPointsAffiches = true;
    f.nomFigure.clear();
    f.nombreObjets = nombreObjetsPredefinis;
    f.valeursUtilisees = valeursPredefinies;
    f.cellulesUtilisees = 0;
    f.parentsUtilises = 0;
    f.codesUtilises = 0;
    f.constantesUtilisees = 0;
    f.octetsCodeUtilises = 0;
    f.texteCodes.clear();

    f.commandesAutorisees.set();
    f.objetPiloteClavier = 0;
    f.dernierLibreBouge = 0;
    f.objetARedefinir = 0;
    f.objetParValeursARedefinir = 0;
    f.commandeCourante = 0;
    f.couleurCourante = 0;
    f.dialogueCommande.reset();
    f.hauteurZoneAffichages = 0;

    calculeTransformationEcran(f);

    f.texteCommentaire.clear();
    f.lignesConservees.clear();
    f.importationActive = false;
    f.prototypes.reset();
    f.exportationAutorisee = true;
    f.optionGrosCaracteresDonnee = false;
    f.optionNonValidesDonnee = false;
    // The shared record keeps its load value (true) for the life of the process.
    const TtableDesVariablesPartagees* partage = tablePartagee();
    f.creationObjetsNonValides = partage != nullptr ? partage->nonValidesParDefaut : true;
    f.couleurFond = 0;
    f.couleurFondDonnee = false;
    f.texteCouleurFond.clear();
    f.prototypesHorsMenu = false;
    f.periodeHorlogeChangee = false;
    f.objetsModifiesParLigne.reset();
    f.parametresDonnesParTexte.reset();
}

}  // namespace flatfig
