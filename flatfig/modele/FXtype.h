#pragma once
// The plane figure record, its object entries and the accessors through which
// every subsystem reads an object. Pools are 1-based, as their indices are
// stored in the entries; entry 0 of the object table is never an object. The
// entry itself, its kinds and its status word are declared in FXobjet.
// The routines that work on the host's windows (attacheAFenetreHote,
// activeFenetreHote, rectangleFenetreHote) are in the window layer:
// flatfig/fenetre/FXtypeFenetre.h.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flatfig/modele/FXBase.h"
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"
#include "commun/Plateforme.h"
#include "commun/Possessions.h"
#include "commun/TailleLecture.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

using TensembleCommandes = std::bitset<256>;

// Capacities of one figure.
inline constexpr int nombreMaxFigures = 64;
inline constexpr int nombreEntreesObjets = 256;  // entries 0..255
inline constexpr int dernierObjetUtilisateur = 252;
inline constexpr int nombreObjetsPredefinis = 8;
// The first object a figure text defines; 1..8 are built in.
inline constexpr int premierObjetUtilisateur = nombreObjetsPredefinis + 1;
inline constexpr int capaciteValeurs = 2300;
inline constexpr int capaciteCellules = 18000;
inline constexpr int capaciteParents = 2000;
inline constexpr int capaciteCodes = 1000;
inline constexpr int capaciteConstantes = 2000;
inline constexpr int capaciteOctetsCode = 8000;
// One step per user object 9..255.
inline constexpr int nombreMaxEtapesHistorique = 247;

// One sampled point of a curve, in pixels, with eighths of the fractions.
struct TpointCourbe {
    std::uint8_t code = 0;  // bit 0 break; bits 2-4 x eighths; bits 5-7 y eighths
    std::int32_t x = 0;
    std::int32_t y = 0;
};

void stockePointCourbe(TpointCourbe& cellule, double x, double y, bool rupture);
double positionX(const TpointCourbe& cellule);
double positionY(const TpointCourbe& cellule);
bool styleBit0(const TpointCourbe& cellule);

// One compiled formula of an object in the figure's code pools.
struct TentreeCode {
    std::uint8_t nombreConstantes = 0;
    std::uint16_t premiereConstante = 0;
    std::uint8_t longueurSource = 0;
    std::uint16_t debutSource = 0;
    std::uint8_t longueurProgramme = 0;
    std::uint16_t debutProgramme = 0;
    bool constante = false;
};

// Defined by the subsystems that build them.
struct TblocDessin;
struct TblocTraces;
struct TcacheGdiFigure;
struct TtableFonctions;
struct TtablePrototypes;

// The figure owns its function table and its prototypes. Their records belong
// to units above this one (FXfonction, FXmodele), which define the deleters:
// a figure can be destroyed wherever those records are incomplete.
struct LibereTableFonctions {
    void operator()(TtableFonctions* table) const;
};
struct LibereTablePrototypes {
    void operator()(TtablePrototypes* table) const;
};
using PtableFonctions = PossessionNonCopiee<TtableFonctions, LibereTableFonctions>;
using PtablePrototypes = PossessionNonCopiee<TtablePrototypes, LibereTablePrototypes>;

// What the core asks of the window a figure draws into, after it has set the
// record's fields itself: the sentences of the figure text (clock, trace
// modes, menus, comment window) and a property test whose random trials
// restored the figure. The core only records them, in order, in the window
// state; the window layer applies and clears them after every core call it
// makes that can run a sentence or a test (appliqueActionsFenetre,
// FXactionsFenetre.h). Applied in order, a text that starts then stops the
// clock leaves it stopped, as the sentences read.
enum class TactionFenetreFigure : std::uint8_t {
    miseAJourMenus,            // grey and check the pop-up menu for the current modes
    detruitMenu,               // destroy the pop-up menu; it is built again on the next request
    demarreHorloge,            // timer 271 on the drawing window, with periodeHorloge
    arreteHorloge,             // timer 271 killed
    entreModeTrace,            // modeTrace was just set, its objects marked: trace buffers
    entreModeTraceALaDemande,  // modeTraceALaDemande was just set
    quitteModeTrace,           // both modes were just cleared: free the traces, repaint
    afficheCommentaire,        // open the comment window of the figure
    construitDessins,          // the figure's values were restored: drawing records built again
    redessineVariables,        // the mobile moved: records of its dependants (status bit 9) rebuilt, repaint
    redessineEnsemble,         // objetsARedessiner changed, values current: their records rebuilt, repaint
    redessineDependants,       // objetsRecalcules were recomputed with their dependants: redraw them
    recalculeVue,              // zoom or origin changed: the whole view rebuilt
    regleTimersObjets,         // repetitionsEnCours changed: object timers set or killed to match
    ouvreTableauValeurs,       // open the table of values of command object tableauValeursDemande
};

// What the window layer holds of the figure shown: the dispatcher's, the
// painter's and the history's state. A new figure text starts with none of
// it (reinitialiseFigure assigns an empty one).
struct TetatFenetreFigure {
    // Window actions the core asked for and the window layer has not applied yet.
    std::vector<TactionFenetreFigure> actionsDemandees;
    TMessageFigure messageFigure;  // the last event the dispatcher took
    bool vueEnGlissement = false, saisieEnCours = false;  // a pan, a drag with the mouse
    // The last mouse position a pan or a drag used, in pixels of the drawing.
    std::int32_t dernierePositionSourisX = 0, dernierePositionSourisY = 0;
    // The style code last taken from the styles palette for this figure.
    std::uint8_t styleCourantFigure = 0;
    bool pasAffiche = false, pasAAfficher = false;        // the keyboard step box
    ChaineCourte<80> textePas;
    bool modeHistorique = false;
    // The construction history's steps: the user objects shown one per step,
    // 1-based (slot 0 unused), and the current step, 1..count while the mode is on.
    std::uint8_t nombreEtapesHistorique = 0;
    std::array<std::uint8_t, nombreMaxEtapesHistorique + 1> etapesHistorique{};
    std::uint8_t etapeHistorique = 0;
    bool animationEnCours = false;
    bool imageLimiteeDoubleCadre = false;
    // The last menu command carried out.
    std::int32_t derniereCommande = 0;
    // The command object whose table of values ouvreTableauValeurs opens.
    std::int32_t tableauValeursDemande = 0;
    TensembleObjets objetsDesignes;  // picked for the open dialog or chooser
    // What the redraw actions act on; each gathers until its action is applied.
    TensembleObjets objetsARedessiner, objetsRecalcules;
};

// The figure's window part: its windows, the blocks and bitmap the window
// layer made for it, and the window state. Only handles and owners of the
// window layer's blocks: the record is declared here so that the figure owns
// it, and the core reads the handles it needs (the host window to notify, the
// drawing window to post to).
struct TfenetreFigure {
    HWND fenetreDessin = nullptr;
    HWND fenetreHote = nullptr;
    HWND fenetreFiche = nullptr;
    HWND fenetreHoteRacine = nullptr;
    COLORREF couleurFenetre = RGB(255, 255, 255);
    PossessionFenetre<TblocDessin> blocDessin;
    // Only while a trace mode is on.
    PossessionFenetre<TblocTraces> blocTraces;
    // The background picture read from the figure's imageFond.
    PbitmapFenetre bitmapFond;
    // The pop-up menu, built at its first showing and kept until the allowed
    // commands or the language change.
    PmenuFenetre menuFigure;
    // The device context being painted into: set only for the length of a paint.
    HDC contexteDessin = nullptr;
    // The pens, brushes and fonts the figure's paints made, kept for the next
    // paint (made at the first one).
    PossessionFenetre<TcacheGdiFigure> cacheGdi;
    // Raised while a metafile picture of the figure is painted.
    bool peintureImage = false;
    // The drawing size and base unit before the last resize, and the client
    // rectangle it was read from.
    std::int32_t largeurPrecedente = 0, hauteurPrecedente = 0;
    double uniteBasePrecedente = 0;
    RECT rectangleClient{};
    bool peintParHote = false;  // the host painted the figure once: deferred lines may run
    // The clock's timer runs.
    bool horlogeActive = false;
    // The repetition commands whose timers (id = object number) should run,
    // as the core sets them, and those the window layer has set on the
    // figure's own window (fenetreFigure); regleTimersObjets brings the second
    // to the first.
    TensembleObjets repetitionsEnCours, timersObjetsPoses;
    // The caller's buffer the question sentences answer into, lent for one line.
    char* tamponReponse = nullptr;
    TetatFenetreFigure etat;
};

// The window part as a member of the figure record. A copy of the record
// starts with an empty one, and a record assigned over keeps its own: the
// backup copy, the undo store's snapshots and the private copies never hold
// or take the living window's handles and blocks. Only assigning a
// TfenetreFigure replaces it.
using TpartieFenetre = PartieNonCopiee<TfenetreFigure>;

// A new figure's drawing size until the window it draws into gives it its
// own, and a prototype's private figure's: a whole figure text is never read
// in a smaller drawing.
inline constexpr std::int32_t largeurFigureDefaut = 491;
inline constexpr std::int32_t hauteurFigureDefaut = 263;

struct TfigureFlatfig {
    std::uint8_t nombreObjets = 0;
    std::uint16_t valeursUtilisees = 0;
    std::uint16_t cellulesUtilisees = 0;
    std::uint16_t parentsUtilises = 0;
    std::uint16_t codesUtilises = 0;
    std::uint16_t constantesUtilisees = 0;
    std::uint16_t octetsCodeUtilises = 0;
    double zoom = 0;
    double decalageX = 0, decalageY = 0;
    double zoomInitial = 0, decalageXInitial = 0, decalageYInitial = 0;
    double origineX = 0, origineY = 0;
    double echelle = 0;
    double uniteBase = 0;
    std::uint8_t versionTexte = 0;
    bool nomsPointsAffiches = false;
    ChaineCourte<80> nomFigure;
    ChaineCourte<255> nomFichier;
    std::string texteNoms;
    std::array<double, capaciteValeurs + 1> valeurs{};
    std::array<double, capaciteConstantes + 1> constantes{};
    std::array<std::uint8_t, capaciteParents + 1> listeParents{};
    PossessionNonCopiee<TpointCourbe[]> tamponTravail;  // capaciteCellules + 1 cells, 1-based
    std::array<std::uint8_t, capaciteOctetsCode + 1> octetsCode{};
    std::string texteCodes;
    std::array<TentreeCode, capaciteCodes + 1> repertoireCodes{};
    std::array<TobjetFlatfig, nombreEntreesObjets> objets{};
    TensembleCommandes commandesAutorisees;
    TensembleObjets selectionTrace;
    bool modeTrace = false, modeTraceALaDemande = false;
    bool figureModifiee = false;
    std::int32_t largeurDessin = 0, hauteurDessin = 0;
    // The drawing the objects were placed for, when larger than the drawing:
    // the one the text was last read in, grown with each larger drawing
    // since (flatfig/langage/FXlectureTexte.h); none after a reset.
    commun::TtailleLecture tailleObjets;
    std::uint8_t objetPiloteClavier = 0;
    // What each arrow code 2..5 does to the mobile (FXmobile.h); 0 and 1 unused.
    std::array<std::uint8_t, 6> carteFleches{};
    std::uint8_t dernierLibreBouge = 0;
    std::uint8_t uniteLongueurParDefaut = 0, repereParDefaut = 0;
    bool anglesEnDegres = false;
    std::array<double, 4> cadreCopie{};
    double tailleCopie = 0;
    bool tailleEstLargeur = false;
    std::uint8_t objetCadreImage = 0;
    std::uint8_t typeCopie = 0;
    bool cadreImageActif = false;
    std::int32_t hauteurZoneAffichages = 0;
    // The option line of the figure text; the live switch is traitsEpais.
    bool demarrerGrosCaracteres = false;
    // Thick lines and large characters in the painter (menu command 117).
    bool traitsEpais = false;
    bool creationObjetsNonValides = false;
    std::string texteCommentaire;
    std::string lignesConservees;
    bool importationActive = false;
    PossessionNonCopiee<TlisteVariablesPartagees> listeVariablesPartagees;
    bool annulationPossible = false, retablissementPossible = false;
    std::uint16_t periodeHorloge = 0;
    // A clock-period line changed the period: the next clock tick, or the
    // window's install of a whole text, restarts timer 271 with it and clears it.
    bool redemarrerHorloge = false;
    bool cadrageInterdit = false;
    PtablePrototypes prototypes;
    bool exportationAutorisee = false;
    // Background colour given by the figure text (r + 256 g + 65536 b), and
    // that argument as written, for the writer.
    std::uint32_t couleurFond = 0;
    bool couleurFondDonnee = false;
    ChaineCourte<80> texteCouleurFond;
    bool optionGrosCaracteresDonnee = false, optionNonValidesDonnee = false;
    std::int32_t numeroFigure = 0;
    ChaineCourte<80> titre;
    ChaineCourte<255> imageFond;
    // A figure file that failed to install, kept for the figure-text editor.
    std::string texteRefuse;
    // Raised while a host's lines run: the assignment sentences then only
    // mark the objects they set in objetsAffectes, recomputed once at the end.
    bool lignesHoteEnCours = false;
    TensembleObjets objetsAffectes;
    // The figure that holds the prototypes this one reads: itself once
    // emptied (initialiseFigureVide), the figure holding the prototype for a
    // prototype's inner figure, which lives and dies with it; none for a
    // record never emptied, which serves itself too.
    TfigureFlatfig* figureDesPrototypes = nullptr;
    bool lignesDiffereesEnAttente = false;
    PtableFonctions tableFonctions;
    bool executionTolerante = false;
    bool modeQuestion = false;
    bool prototypesHorsMenu = false;
    TensembleObjets droitesDonneesDirigees;
    // Functions defined by values whose points a line changed; the line
    // executor of the dialogs clears and reads it.
    TensembleObjets objetsModifiesParLigne;
    // Free objects whose parameters came from a free-object line.
    TensembleObjets parametresDonnesParTexte;
    // The description of the command dialog while one is open (null otherwise).
    PossessionNonCopiee<TdialogueCommande> dialogueCommande;
    // The object that command 91 chose for redefinition; 0 for none.
    std::uint8_t objetARedefinir = 0;
    // The menu command being carried out (its dialog open; 0 for none).
    std::int32_t commandeCourante = 0;
    // The same object when it is a function defined by values, which the
    // window of values then edits; 0 for none.
    std::uint8_t objetParValeursARedefinir = 0;
    // Colour code the styles palette chose for objects made by a dialog; 0 for none.
    std::uint8_t couleurCourante = 0;
    TpartieFenetre fenetre;
};

// The number of the figure a host function is creating in a host window, for
// its whole call (0 when none): that figure tells its host nothing meanwhile.
// Any other figure, changed meanwhile (by a host timer while a box of the
// creation is up), tells its host as at any other time.
extern std::int32_t figureEnCreation;
// Whether the figure is the one a host function is creating.
bool enCreation(const TfigureFlatfig& f);

// Built-in objects by number (the empty figure, FXfrigo.h, installs them).
inline constexpr int objetOrigine = 1;      // o
inline constexpr int objetAxeX = 2;         // ox
inline constexpr int objetAxeY = 3;         // oy
inline constexpr int objetRepere = 4;       // Vovi
inline constexpr int objetVecteurI = 5;     // i
inline constexpr int objetVecteurJ = 6;     // j
inline constexpr int objetUnite = 7;        // Uoxy
inline constexpr int objetTemps = 8;        // time

// Values, parents and code entries (no check of the object number).
double valeurN(const TfigureFlatfig& f, int a, int j);  // value j (1-based) of a
double valeur1(const TfigureFlatfig& f, int a);
double valeur2(const TfigureFlatfig& f, int a);
double valeur3(const TfigureFlatfig& f, int a);
double valeur4(const TfigureFlatfig& f, int a);
double valeur5(const TfigureFlatfig& f, int a);
double valeur6(const TfigureFlatfig& f, int a);
double valeur7(const TfigureFlatfig& f, int a);
double valeur8(const TfigureFlatfig& f, int a);
std::uint8_t parent1(const TfigureFlatfig& f, int a);
std::uint8_t parent2(const TfigureFlatfig& f, int a);
std::uint8_t parent3(const TfigureFlatfig& f, int a);
std::uint16_t indexArguments(const TfigureFlatfig& f, int a);
std::uint16_t indexArgumentsPlus1(const TfigureFlatfig& f, int a);
std::uint16_t indexArgumentsPlus2(const TfigureFlatfig& f, int a);
std::uint16_t indexArgumentsPlus3(const TfigureFlatfig& f, int a);
double valeurUniteLongueur(const TfigureFlatfig& f, int a);

// Names.
void nomObjet(const TfigureFlatfig& f, int a, ChaineCourte<80>& nom);
void secondMotNomObjet(const TfigureFlatfig& f, int a, ChaineCourte<80>& texte);
void nomEcritObjet(const TfigureFlatfig& f, int a, ChaineCourte<80>& nom);
void nomAvecCrochets(const TfigureFlatfig& f, int a, ChaineCourte<80>& nom);
int chercheObjetParNom(const TfigureFlatfig& f, std::string_view nom, TgenreObjet genre);
int chercheObjetParNomEcrit(const TfigureFlatfig& f, std::string_view nomEcrit);

// Directions and coordinates.
void vecteurEntreObjets(const TfigureFlatfig& f, int a, int b, double& dx, double& dy);
void coordonneesDeuxObjets(const TfigureFlatfig& f, int a, int b, double& xa, double& ya, double& xb, double& yb);
double distanceObjets(const TfigureFlatfig& f, int a, int b);
void vecteurUnitaire(const TfigureFlatfig& f, int a, int b, double& dx, double& dy, bool& degenere);

// View.
std::int64_t ecranX(const TfigureFlatfig& f, double x);
std::int64_t ecranY(const TfigureFlatfig& f, double y);
double abscisseEcran(const TfigureFlatfig& f, double colonne);
double ordonneeEcran(const TfigureFlatfig& f, double ligne);
// The view from the drawing rectangle, the zoom and the offsets: base unit,
// scale, screen origin, and the visible window in Vovi's value slots 7..10
// (all zero while the record has no drawing rectangle).
void calculeTransformationEcran(TfigureFlatfig& f);

// Whole figure.
bool sansObjetCategorie7(const TfigureFlatfig& f);
bool aucuneUniteLongueurAccessible(const TfigureFlatfig& f);
std::size_t longueurNoms(const TfigureFlatfig& f);
std::size_t longueurTexteFigure(const TfigureFlatfig& f);

// Dependencies.
void ensembleDependances(const TfigureFlatfig& f, int a, TensembleObjets& ensemble);
void listeDependances(const TfigureFlatfig& f, int a, int& nombre, std::array<std::uint8_t, 256>& liste);
bool testeDependances(const TfigureFlatfig& f, int a);

// Figures and their windows.
HWND fenetreFigure(const TfigureFlatfig& f);
bool figureAutonome(const TfigureFlatfig& f);
// Records a window action for the window layer to apply (TactionFenetreFigure).
void demandeActionFenetre(TfigureFlatfig& f, TactionFenetreFigure action);
// Records a redraw of a set (redessineEnsemble into objetsARedessiner,
// redessineDependants into objetsRecalcules); nothing for an empty set.
void demandeRedessinEnsemble(TfigureFlatfig& f, TactionFenetreFigure action, const TensembleObjets& ensemble);
// Sets the traced style bit of every object selected for trace.
void marqueObjetsTraces(TfigureFlatfig& f);
// Tells the host window that the figure changed (sent, through the user
// interface); nothing while a figure is being created or without a host window.
void previentHote(std::int32_t numero, bool secondAvis);

// Start-up of the unit, run in the library's unit order.
void demarreFXtype();

}  // namespace flatfig
