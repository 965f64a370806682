#include "flatfig/language/FXfrigo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "flatfig/language/FXexeTex.h"
#include "flatfig/language/FXmodele.h"
#include "flatfig/language/FXtexFig.h"
#include "commun/BaseType.h"
#include "flatfig/model/FXconstructions.h"
#include "flatfig/model/FXdetruitObjets.h"
#include "flatfig/model/FXfonction.h"
#include "flatfig/model/FXstyleObjet.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/model/FXvariablesPartagees.h"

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
    // The window part is the window layer's: a record just allocated has an
    // empty one, and a living record keeps its windows and blocks.
    f.texteNoms.clear();
    f.tamponTravail.reset();
    f.prototypes.reset();
    f.listeVariablesPartagees.reset();
    f.tableFonctions.reset();
    f.texteCommentaire.clear();
    f.lignesConservees.clear();
    f.figureDesPrototypes = &f;
    f.modeQuestion = false;
    f.imageFond.clear();
    f.lignesDiffereesEnAttente = false;
    f.executionTolerante = false;
    reinitialiseFigure(f);
}

void reinitialiseFigure(TfigureFlatfig& f) {
    f.versionTexte = versionTexteCourante;

    f.tamponTravail.reset();
    desinscritVariablesFigure(f);
    f.listeVariablesPartagees.reset();
    nouvelleListeFonctions(f.tableFonctions);
    f.tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);

    f.modeTrace = false;
    f.modeTraceALaDemande = false;
    f.figureModifiee = false;
    f.cadrageInterdit = false;
    f.demarrerGrosCaracteres = false;
    f.traitsEpais = false;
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
    // The window layer's state of the figure shown goes with it; the windows,
    // the blocks, the background picture and the clock's timer stay.
    f.fenetre.etat = TetatFenetreFigure{};
}

// ------------------------------------------------------------ undo store

namespace {

struct TetatFigure {
    std::unique_ptr<char[]> bloc;  // tailleBlocEtat bytes, a zero-ended figure text
    const TfigureFlatfig* figure = nullptr;
};

// Entries 1..nombre in the order they were pushed (1 the oldest); slot 0 unused.
struct TpileAnnulation {
    int nombre = 0;
    std::array<TetatFigure, nombreMaxEtats + 1> etats;
};

TpileAnnulation pile;
// The block of the snapshot an undo or a redo is restoring: the pushes and
// evictions made meanwhile move entries, and never remove this one.
const char* blocEnRestauration = nullptr;

// Frees entry i's block and closes the gap; out-of-range i does nothing.
void retireEtat(int i) {
    if (i < 1 || i > pile.nombre) return;
    for (int j = i; j < pile.nombre; ++j) pile.etats[j] = std::move(pile.etats[j + 1]);
    pile.etats[pile.nombre] = TetatFigure{};
    --pile.nombre;
}

// Index of the figure's most recent snapshot, 0 when none.
int dernierEtatFigure(const TfigureFlatfig& f) {
    for (int i = pile.nombre; i >= 1; --i)
        if (pile.etats[i].figure == &f) return i;
    return 0;
}

int indexDuBloc(const char* bloc) {
    for (int i = 1; i <= pile.nombre; ++i)
        if (pile.etats[i].bloc.get() == bloc) return i;
    return 0;
}

// Removes the oldest entry that the test accepts, never the one being
// restored; false when there is none.
template <class Test>
bool retirePlusAncien(Test accepte) {
    for (int i = 1; i <= pile.nombre; ++i)
        if (pile.etats[i].bloc.get() != blocEnRestauration && accepte(pile.etats[i])) {
            retireEtat(i);
            return true;
        }
    return false;
}

// The figure's oldest snapshot removed; a figure left with none can neither
// undo nor redo.
bool oublieEtatPlusAncien(TfigureFlatfig& f) {
    if (!retirePlusAncien([&f](const TetatFigure& e) { return e.figure == &f; })) return false;
    if (nombreEtatsFigure(f) == 0) f.annulationPossible = f.retablissementPossible = false;
    return true;
}

// Makes room for a push of the current figure: the figure of the table other
// than it holding most snapshots loses its oldest, unless that one holds few
// and the current figure many. When the loser holds none (every snapshot
// belongs to figures outside the table, such as scratch copies), the oldest
// entry of the store goes, so the store always shrinks. False when nothing
// could be removed.
bool libereUnEtat(TfigureFlatfig& f) {
    TfigureFlatfig* plusGrande = nullptr;
    int nombreG = 0;
    for (int n = 1; n <= nombreMaxFigures; ++n) {
        TfigureFlatfig* g = tableDesFigures[static_cast<std::size_t>(n)].get();
        if (g == nullptr || g == &f) continue;
        if (const int k = nombreEtatsFigure(*g); k > nombreG) {
            plusGrande = g;
            nombreG = k;
        }
    }
    const bool perdantCourante = plusGrande == nullptr || (nombreG < 7 && nombreEtatsFigure(f) > 8);
    if (oublieEtatPlusAncien(perdantCourante ? f : *plusGrande)) return true;
    return retirePlusAncien([](const TetatFigure&) { return true; });
}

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

// A new change forgets the figure's redo snapshot, its most recent.
void oublieEtatRetablissement(TfigureFlatfig& f) {
    if (!f.retablissementPossible) return;
    retireEtat(dernierEtatFigure(f));
    f.retablissementPossible = false;
}

// Appends the text as a snapshot of f, evicting first when the store is full
// and while no block can be had; forgets f's redo snapshot when asked. False
// when there is no room.
bool empile(TfigureFlatfig& f, const std::string& texte, bool oublieRetablissement) {
    if (pile.nombre >= nombreMaxEtats) libereUnEtat(f);
    std::unique_ptr<char[]> bloc(new (std::nothrow) char[tailleBlocEtat]);
    while (bloc == nullptr) {
        if (pile.nombre == 0 || !libereUnEtat(f)) return false;
        bloc.reset(new (std::nothrow) char[tailleBlocEtat]);
    }
    if (oublieRetablissement) oublieEtatRetablissement(f);
    if (pile.nombre >= nombreMaxEtats) return false;
    std::memcpy(bloc.get(), texte.c_str(), texte.size() + 1);
    ++pile.nombre;
    pile.etats[pile.nombre] = TetatFigure{std::move(bloc), &f};
    return true;
}

// The figure's own current text pushed, as the other side of an undo or a redo.
bool memoriseEtatCourant(TfigureFlatfig& f) {
    std::string texte;
    return texteInstantane(f, f, texte) && empile(f, texte, false);
}

// Executes a snapshot's text into the emptied figure. The clock (running or
// not), the big-characters start flag and the thick-lines switch are the
// figure's, not the text's; the clock's period is the text's (the window
// layer sets its timer and the view again once the undo returns).
void restaureEtat(TfigureFlatfig& f, std::string& texte) {
    const bool grosCaracteres = f.demarrerGrosCaracteres;
    const bool epais = f.traitsEpais;
    const bool horloge = f.fenetre.horlogeActive;
    reinitialiseFigure(f);
    // Start-up commands become deferred lines and live commands do not run,
    // as when a file is installed.
    {
        const ValeurProvisoire differee(executionImmediate, false);
        executeTexteFigure(f, texte.data());
    }
    f.fenetre.horlogeActive = horloge;
    f.demarrerGrosCaracteres = grosCaracteres;
    f.traitsEpais = epais;
}

// Takes snapshot i out of the store for a restore: its text, the other side
// pushed first (while the entry still counts for the eviction, which spares
// it); answers whether that push succeeded.
bool sortEtat(TfigureFlatfig& f, int i, std::string& texte) {
    texte = pile.etats[i].bloc.get();
    blocEnRestauration = pile.etats[i].bloc.get();
    const bool autreCote = memoriseEtatCourant(f);
    retireEtat(indexDuBloc(blocEnRestauration));
    blocEnRestauration = nullptr;
    return autreCote;
}

}  // namespace

int nombreEtatsFigure(const TfigureFlatfig& f) {
    int n = 0;
    for (int i = 1; i <= pile.nombre; ++i)
        if (pile.etats[i].figure == &f) ++n;
    return n;
}

int nombreEtats() { return pile.nombre; }

const char* texteEtat(int i) { return i >= 1 && i <= pile.nombre ? pile.etats[i].bloc.get() : nullptr; }

const TfigureFlatfig* figureEtat(int i) { return i >= 1 && i <= pile.nombre ? pile.etats[i].figure : nullptr; }

TinstantaneFigure instantaneFigure(TfigureFlatfig& figure, const TfigureFlatfig& source) {
    std::string texte;
    TinstantaneFigure resultat = TinstantaneFigure::tropLong;
    if (texteInstantane(figure, source, texte))
        resultat = empile(figure, texte, true) ? TinstantaneFigure::pris : TinstantaneFigure::sansPlace;
    const bool stocke = resultat == TinstantaneFigure::pris;
    // No undo point for this change, and a redo would now skip it.
    if (!stocke) oublieEtatRetablissement(figure);
    // Without an undo point the snapshots taken before stay within reach (a
    // reset of the figure may have cleared the flag just before this push).
    figure.annulationPossible = stocke || nombreEtatsFigure(figure) > 0;
    return resultat;
}

bool memoriseEtatFigure(TfigureFlatfig& figure, const TfigureFlatfig& source) {
    return instantaneFigure(figure, source) == TinstantaneFigure::pris;
}

bool annuleDerniereAction(TfigureFlatfig& f) {
    if (!f.annulationPossible) return false;
    oublieEtatRetablissement(f);
    const int i = dernierEtatFigure(f);
    if (i == 0) {
        f.annulationPossible = false;
        return false;
    }
    std::string texte;
    const bool retablissement = sortEtat(f, i, texte);
    restaureEtat(f, texte);
    f.retablissementPossible = retablissement;
    f.figureModifiee = true;
    // The redo snapshot counts: an undo with nothing older then drops it.
    f.annulationPossible = nombreEtatsFigure(f) > 0;
    previentHote(f.numeroFigure, true);
    return true;
}

bool refaitAction(TfigureFlatfig& f) {
    if (!f.retablissementPossible) return false;
    const int i = dernierEtatFigure(f);
    f.retablissementPossible = false;
    if (i == 0) return false;
    std::string texte;
    sortEtat(f, i, texte);
    if (f.prototypes) liberePrototypes(f);
    restaureEtat(f, texte);
    f.annulationPossible = nombreEtatsFigure(f) > 0;
    f.figureModifiee = true;
    previentHote(f.numeroFigure, true);
    return true;
}

void oublieEtatsFigure(const TfigureFlatfig& f) {
    for (int i = pile.nombre; i >= 1; --i)
        if (pile.etats[i].figure == &f) retireEtat(i);
}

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

void demarreAnnulation() {
    while (pile.nombre > 0) retireEtat(pile.nombre);
    blocEnRestauration = nullptr;
}

}  // namespace flatfig
