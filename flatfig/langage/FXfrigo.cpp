#include "flatfig/langage/FXfrigo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <utility>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXlectureTexte.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXtexFig.h"
#include "commun/BaseType.h"
#include "commun/PileAnnulation.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXdetruitObjets.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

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

// Pool slots 1..17; slots 7..10 hold Vovi's visible window, set by the view
// (calculeTransformationEcran).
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

// The empty figure's settings where they differ from a default-built record's.
// Its work cells are the block given, emptied (a block of 216 KB, whose
// allocation costs more than clearing it), or a new block when none is given.
void regleFigureVide(TfigureFlatfig& f, PossessionNonCopiee<TpointCourbe[]> cellules) {
    f.versionTexte = versionTexteCourante;
    if (cellules)
        std::fill_n(cellules.get(), capaciteCellules + 1, TpointCourbe{});
    else
        cellules = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
    f.tamponTravail = std::move(cellules);
    nouvelleListeFonctions(f.tableFonctions);
    f.periodeHorloge = periodeHorlogeParDefaut;
    f.tailleEstLargeur = true;
    f.typeCopie = typeCopieParDefaut;
    f.cadreCopie = {0.1, 0.1, 0.9, 0.9};
    f.zoom = f.zoomInitial = zoomParDefaut;
    f.uniteLongueurParDefaut = objetUnite;
    f.repereParDefaut = objetRepere;
    std::copy(valeursInitiales.begin(), valeursInitiales.end(), f.valeurs.begin());
    installeObjetsPredefinis(f);
    f.nomsPointsAffiches = true;
    f.nombreObjets = nombreObjetsPredefinis;
    f.valeursUtilisees = valeursPredefinies;
    f.commandesAutorisees.set();
    f.exportationAutorisee = true;
    // The shared record keeps its load value (true) for the life of the process.
    const TtableDesVariablesPartagees* partage = tablePartagee();
    f.creationObjetsNonValides = partage != nullptr ? partage->nonValidesParDefaut : true;
}

}  // namespace

void initialiseFigureVide(TfigureFlatfig& f) {
    // The window part is the window layer's: a record just allocated has an
    // empty one, and a living record keeps its windows and blocks. What the
    // reset keeps of the model part starts here.
    f.figureDesPrototypes = &f;
    f.modeQuestion = false;
    f.imageFond.clear();
    f.lignesDiffereesEnAttente = false;
    f.executionTolerante = false;
    reinitialiseFigure(f);
}

void reinitialiseFigure(TfigureFlatfig& f) {
    // A change in place of a figure in its slot: the work on it further up
    // the stack, if any, finds it lost (commun/IdentiteFigure.h).
    tableDesFigures.changeEnPlace(f);
    // The shared variables are unregistered, and the function table freed
    // before the prototypes.
    desinscritVariablesFigure(f);
    f.tableFonctions.reset();
    // A default-built record with the empty figure's settings, on the heap as
    // the record holds its pools; the figure's work-cell block, emptied, is
    // its own. Assigned over the figure, it frees what the figure owned
    // (shared variables, prototypes, dialog) and leaves the window part as it
    // is.
    auto neuve = std::make_unique<TfigureFlatfig>();
    regleFigureVide(*neuve, std::move(f.tamponTravail));
    // What the model part keeps: the record's place among the figures and
    // the host (its number, file, title, background picture, the figure that
    // serves its prototypes), the drawing's size the view is computed from,
    // the text kept from a failed install, and the state of the run that
    // resets it (host lines, deferred lines, tolerant execution, questions).
    assigneEnGardant(f, std::move(*neuve), [](TfigureFlatfig& g) {
        return std::tie(g.numeroFigure, g.nomFichier, g.titre, g.imageFond, g.figureDesPrototypes, g.largeurDessin,
                        g.hauteurDessin, g.texteRefuse, g.lignesHoteEnCours, g.objetsAffectes,
                        g.lignesDiffereesEnAttente, g.executionTolerante, g.modeQuestion);
    });
    calculeTransformationEcran(f);
    // The window layer's state of the figure shown goes with it; the windows,
    // the blocks, the background picture and the clock's timer stay.
    f.fenetre.etat = TetatFenetreFigure{};
    // The repetitions ran commands of the objects gone: their timers are
    // killed once the window layer applies the actions, so that no tick runs
    // an object of the new text that bears the same number.
    if (f.fenetre.repetitionsEnCours.any()) {
        f.fenetre.repetitionsEnCours.reset();
        demandeActionFenetre(f, TactionFenetreFigure::regleTimersObjets);
    }
}

// ------------------------------------------------------------ undo store

namespace {

constexpr DescriptionAnnulation<TfigureFlatfig> descriptionAnnulation = {
    nombreMaxEtats,
    tailleBlocEtat,
    &TfigureFlatfig::annulationPossible,
    &TfigureFlatfig::retablissementPossible,
};

PileAnnulation<TfigureFlatfig> pile(descriptionAnnulation);

// A backup copy of a figure leaves the prototypes with the figure, so its
// text has no prototype blocks: they are put where the writer puts them,
// after the header, the version line and the blank line, so that the objects
// made by them are made again on undo. False, as the writer answers, for a
// block longer than the reader takes.
bool ajoutePrototypesDeLaFigure(const TfigureFlatfig& figure, std::string& texte) {
    std::size_t position = 0;
    for (int ligne = 0; ligne < 2 && position != std::string::npos; ++ligne) {
        position = texte.find("\r\n", position);
        if (position != std::string::npos) position += 2;
    }
    if (position == std::string::npos) return false;
    std::string blocs;
    for (const auto& p : figure.prototypes->prototypes) {
        if (!p) continue;
        std::string bloc;
        ecritPrototype(*p, bloc);
        // From the block's first line to the "]" of its end line.
        if (bloc.size() - 4 > longueurMaxTextePrototype) return false;
        blocs += bloc;
    }
    texte.insert(position, blocs);
    return true;
}

// The text of source written as a snapshot of figure: displays and commands
// stay among the other objects in object order, so that executing it again
// gives every object its number back. False when the text does not fit a block.
bool texteInstantane(const TfigureFlatfig& figure, const TfigureFlatfig& source, std::string& texte) {
    {
        const ValeurProvisoire enOrdre(affichagesEnFin, false);
        if (!ecritTexteFigure(source, texte)) return false;
    }
    if (&source != &figure && !source.prototypes && figure.prototypes && source.figureDesPrototypes == &figure &&
        !ajoutePrototypesDeLaFigure(figure, texte))
        return false;
    return texte.size() < tailleBlocEtat;
}

bool empile(TfigureFlatfig& f, const std::string& texte, bool oublieRetablissement, TtailleLecture taille) {
    const auto table = figuresDeLaTable();
    return pile.empile(f, texte, oublieRetablissement, table, taille);
}

// The figure's own current text, the other side of an undo or a redo, and
// the drawing its objects were placed for.
auto texteCourant(TfigureFlatfig& f) {
    return [&f](std::string& texte, TtailleLecture& taille) {
        taille = commun::tailleDesObjets(dessinFigure, f);
        return texteInstantane(f, f, texte);
    };
}

// Executes a snapshot's text into the emptied figure. The clock (running or
// not), the big-characters start flag and the thick-lines switch are the
// figure's, not the text's; the clock's period is the text's (the window
// layer sets its timer and the view again once the undo returns).
void restaureEtat(TfigureFlatfig& f, std::string& texte, TtailleLecture tailleEtat) {
    const bool grosCaracteres = f.demarrerGrosCaracteres;
    const bool epais = f.traitsEpais;
    const bool horloge = f.fenetre.horlogeActive;
    {
        // Read in the drawing the snapshot's objects were placed for, so
        // that it comes back as it was stored, whatever the window did
        // since.
        const TailleLectureTexte taille(f, tailleEtat);
        reinitialiseFigure(f);
        // Start-up commands become deferred lines and live commands do not
        // run, as when a file is installed.
        const ValeurProvisoire differee(executionImmediate, false);
        executeTexteFigure(f, texte.data());
    }
    f.fenetre.horlogeActive = horloge;
    f.demarrerGrosCaracteres = grosCaracteres;
    f.traitsEpais = epais;
}

}  // namespace

int nombreEtatsFigure(const TfigureFlatfig& f) { return pile.nombreEtatsFigure(f); }

int nombreEtats() { return pile.nombre(); }

const char* texteEtat(int i) { return pile.texte(i); }

const TfigureFlatfig* figureEtat(int i) { return pile.figure(i); }

TinstantaneFigure instantaneFigure(TfigureFlatfig& figure, const TfigureFlatfig& source) {
    std::string texte;
    TinstantaneFigure resultat = TinstantaneFigure::tropLong;
    if (texteInstantane(figure, source, texte))
        resultat = empile(figure, texte, true, tailleInstantane(dessinFigure, figure, source))
                       ? TinstantaneFigure::pris
                       : TinstantaneFigure::sansPlace;
    const bool stocke = resultat == TinstantaneFigure::pris;
    // No undo point for this change, and a redo would now skip it.
    if (!stocke) pile.oublieRetablissement(figure);
    // Without an undo point the snapshots taken before stay within reach (a
    // reset of the figure may have cleared the flag just before this push).
    figure.annulationPossible = stocke || nombreEtatsFigure(figure) > 0;
    return resultat;
}

bool memoriseEtatFigure(TfigureFlatfig& figure, const TfigureFlatfig& source) {
    return instantaneFigure(figure, source) == TinstantaneFigure::pris;
}

bool annuleDerniereAction(TfigureFlatfig& f) {
    const auto table = figuresDeLaTable();
    if (!pile.annule(f, table, texteCourant(f),
                     [&f](std::string& texte, TtailleLecture taille) { restaureEtat(f, texte, taille); }))
        return false;
    f.figureModifiee = true;
    previentHote(f.numeroFigure, true);
    return true;
}

bool refaitAction(TfigureFlatfig& f) {
    const auto table = figuresDeLaTable();
    const auto restaure = [&f](std::string& texte, TtailleLecture taille) {
        if (f.prototypes) liberePrototypes(f);
        restaureEtat(f, texte, taille);
    };
    if (!pile.refait(f, table, texteCourant(f), restaure)) return false;
    f.figureModifiee = true;
    previentHote(f.numeroFigure, true);
    return true;
}

void oublieEtatsFigure(const TfigureFlatfig& f) { pile.oublieFigure(f); }

bool supprimeObjetsAvecAnnulation(TfigureFlatfig& f, TensembleObjets ensemble) {
    if (!prepareSuppression(f, ensemble)) return false;
    // The snapshot comes before the shared variables are unregistered, so a
    // refused snapshot leaves the registration as it was. A figure whose
    // text is too long for any snapshot could never delete: it deletes
    // without an undo point.
    if (instantaneFigure(f, f) == TinstantaneFigure::sansPlace) return false;
    supprimeEnsemblePrepare(f, ensemble);
    return true;
}

bool protegeObjetsAvecAnnulation(TfigureFlatfig& f, const TensembleObjets& ensemble, bool protege) {
    if (ensemble.none()) return false;
    // The change is small and safe: it goes on even when the store has no
    // room for its snapshot.
    instantaneFigure(f, f);
    return changeAttributEnsembleObjets(f, ensemble, protege);
}

void demarreAnnulation() { pile.vide(); }

}  // namespace flatfig
