#pragma once
// The space figure record: its objects, the pools their values, parents and
// compiled definitions live in, the view and the per-figure settings. The
// record has a fixed capacity; every pool write goes through the reserving
// functions below, which refuse an overflow with phrase 519 and leave the
// figure as it was.
#include <array>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"
#include "commun/Plateforme.h"
#include "commun/Possessions.h"
#include "commun/TailleLecture.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXdialogueCommande.h"

namespace volfig {

using commun::Chaine255;
using commun::Chaine80;
using commun::TensembleObjets;
using commun::TgenreObjet;
using commun::TnumeroPhrase;
using commun::PbitmapFenetre;
using commun::PmenuFenetre;
using commun::PossessionDupliquee;
using commun::PossessionFenetre;
using commun::PossessionNonCopiee;
using commun::PartieNonCopiee;

// ------------------------------------------------------------ capacities

inline constexpr int nombreMaxObjets = 255;        // objects 1..255; entry 0 is never one
inline constexpr int nombreObjetsDeBase = 13;      // Rxyz .. ozx
inline constexpr int premierObjetUtilisateur = 14;
inline constexpr int capaciteValeurs = 2000;
inline constexpr int capaciteCellules = 9000;      // work cells of 16 bytes: 144,000 bytes
inline constexpr int capaciteParents = 2000;
inline constexpr int capaciteCodes = 500;
inline constexpr int capaciteConstantes = 1000;
inline constexpr int capaciteInstructions = 4000;
// An object's slice of the names text starts at a 16-bit position.
inline constexpr int capaciteNoms = 65535;
inline constexpr int longueurMaxNom = 80;
inline constexpr int nombreValeursDeBase = 88;
inline constexpr int nombreMaxFigures = 64;

inline constexpr TnumeroPhrase erreurStructureSaturee = 519;  // "Structure saturée"

// Construction numbers this unit names (the catalogue numbers them all).
using TnumeroConstruction = std::uint8_t;
namespace construction {
inline constexpr TnumeroConstruction droiteDeuxPoints = 30;
inline constexpr TnumeroConstruction demiDroiteDeuxPoints = 33;
inline constexpr TnumeroConstruction segmentDeuxPoints = 34;
inline constexpr TnumeroConstruction repereDeBase = 55;
inline constexpr TnumeroConstruction uniteDeBase = 56;
inline constexpr TnumeroConstruction vecteurDeBase = 57;
inline constexpr TnumeroConstruction axe = 71;
inline constexpr TnumeroConstruction temps = 74;
inline constexpr TnumeroConstruction origine = 133;
inline constexpr TnumeroConstruction planDeBase = 166;
inline constexpr TnumeroConstruction grapheMaillage = 218;  // meshes: their side-table slot is one of the mesh table
inline constexpr TnumeroConstruction lieuMaillage = 219;
inline constexpr TnumeroConstruction droiteDirectionAlternee = 242;
}  // namespace construction

// ----------------------------------------------------------- object entry

// How an object is drawn. For a command object (kind 20) the low byte of
// the style word is its keyboard key.
struct TstyleObjet {
    std::uint16_t motStyle = 0;
    std::uint8_t octetDrapeaux = 0;  // alternative thickness patterns and pen width
    std::uint8_t rouge = 0, vert = 0, bleu = 0;
    // Numeric objects driving the components; 0 = fixed component.
    std::uint8_t objetRouge = 0, objetVert = 0, objetBleu = 0;
};

struct TobjetVolfig {
    TgenreObjet genre = TgenreObjet::aucun;
    std::uint8_t longueurNom = 0;     // slice of the names text; 0 = no name
    std::uint16_t debutNom = 0;       // 1-based
    std::uint8_t nombreValeurs = 0;
    std::uint16_t debutValeurs = 0;
    std::uint8_t nombreParents = 0;
    std::uint16_t debutParents = 0;
    std::uint8_t nombreCodes = 0;
    std::uint16_t debutCodes = 0;
    std::uint16_t nombreCellules = 0;
    std::uint16_t debutCellules = 0;  // a running repetition command: its timer id
    TnumeroConstruction construction = 0;
    std::uint8_t uniteLongueur = 0;   // 0 = none (1.0)
    std::uint16_t etat = 0;           // status bits (VXstyleObjet.h)
    TstyleObjet style;
    std::uint8_t indefini = 0;
    TnumeroPhrase phraseErreur = 0;
    std::uint8_t convexeLimitant = 0;
    std::uint8_t prototype = 0;       // 0 = made by the figure itself
    std::uint8_t emplacementFonction = 0;
    std::uint8_t emplacementAnnexe = 0;  // polygon, mesh or solid table slot
    std::uint8_t pointColle = 0;
};

// One work cell of the work buffer.
struct TcelluleTravail {
    std::array<std::uint8_t, 16> octets{};
};
static_assert(sizeof(TcelluleTravail) == 16);

// The three 32-bit integer coordinates of the drawing precomputation.
struct TpointEntier {
    std::int32_t x = 0, y = 0, z = 0;
};

// ------------------------------------------------------- window requests

// What a sentence of the figure text asks of the window the figure draws
// into, once it has set the record's fields itself. The language layer only
// records the requests, in order, in the figure (demandesFenetre); the window
// layer applies and clears them after every call it makes that can run a
// line. Applied in order, a text that starts then stops the time leaves it
// stopped, as its sentences read.
enum class TactionFenetreVolfig : std::uint8_t {
    miseAJourMenus,           // check marks and greyed items of the pop-up menu
    detruitMenu,              // pop-up menu destroyed; built again when next shown
    redessineFigure,          // opaque solids collected again, drawing data rebuilt, repaint
    grandsCaracteres,         // WM_COMMAND 117 posted to the figure's window
    historique,               // WM_COMMAND 94 posted to the drawing window
    demarreTemps,             // timer 271 on the drawing window with periodeTemps
    arreteTemps,              // timer 271 killed
    entreModeTrace,           // modeTrace was just set: trace buffers
    entreModeTraceALaDemande, // traceALaDemande was just set
    quitteModeTrace,          // both trace modes were just cleared: traces freed, repaint
    afficheCommentaire,       // the figure's comment window opened
    inscritVariables,         // importationActive was just set: shared variables registered
    desinscritVariables,      // importationActive was just cleared: registration withdrawn
    mobileClavier,            // objetClavier becomes the keyboard moves' mobile, its dependants rebuilt
    executeCommandesTouche,   // `fois` times, every command object of key `touche`
    executeCommandes,         // `fois` times, each command object of `objets` in order
    previentHote,             // the host's window told that the figure changed (second notice)
    tourneVueVersDirection,   // animated turn bringing `direction` towards the viewer in `fois` steps
    empileVueHistorique,      // the current view angles appended to the view history
    prepareTraces,            // the traced objects' current positions appended to their traces
    reconstruitDessins,       // drawing data rebuilt and the window refreshed (opaque solids left as they are)
    publieVariables,          // exported values copied into the shared record, importing figures told
    signaleMouvement,         // the host told that objets[0] moved (WM_KEYUP 1032 + `mouvement`)
    remplitImageImpression,   // the plane library's print bitmap copy refilled
    objetAModifier,           // objets[0] becomes the object the command dialog redefines
    dialogueCommande,         // the command dialog of command `fois` opened (a host's "Dialog:" line)
};
// The number of request values (dialogueCommande the last).
inline constexpr std::size_t nombreActionsFenetreVolfig = static_cast<std::size_t>(TactionFenetreVolfig::dialogueCommande) + 1;

struct TdemandeFenetreVolfig {
    TactionFenetreVolfig action = TactionFenetreVolfig::miseAJourMenus;
    std::uint16_t fois = 0;
    std::uint8_t touche = 0;
    std::vector<std::uint8_t> objets;
    std::array<double, 3> direction{};
    std::uint8_t mouvement = 0;
};

// ------------------------------------------------------------ side tables

// The tables the objects keep their records in (functions, solids, polygon
// frames, meshes) and the figure's prototypes. Their records are defined by
// the units that build them (VXfonctions, VXsolides, VXpointsPolygone,
// VXmaillages, VXprototype), which also define how a table is freed and
// duplicated.
struct TtableFonctions;
struct TtableSolides;
struct TtablePolygones;
struct TtableMaillages;
struct TtablePrototypes;
struct TtableDessins;
struct TtableTraces;

struct ReglesTablesFigure {
    static void libere(TtableFonctions* table);
    static TtableFonctions* duplique(const TtableFonctions& table);
    static void libere(TtableSolides* table);
    static TtableSolides* duplique(const TtableSolides& table);
    static void libere(TtablePolygones* table);
    static TtablePolygones* duplique(const TtablePolygones& table);
    static void libere(TtableMaillages* table);
    static TtableMaillages* duplique(const TtableMaillages& table);
    static void libere(TtableDessins* table);
    static TtableDessins* duplique(const TtableDessins& table);
    static void libere(TtableTraces* table);
    static TtableTraces* duplique(const TtableTraces& table);
};

// A copy of the record owns copies of its side tables.
using PtableFonctions = PossessionDupliquee<TtableFonctions, ReglesTablesFigure>;
using PtableSolides = PossessionDupliquee<TtableSolides, ReglesTablesFigure>;
using PtablePolygones = PossessionDupliquee<TtablePolygones, ReglesTablesFigure>;
using PtableMaillages = PossessionDupliquee<TtableMaillages, ReglesTablesFigure>;
// The 3D drawing records and the trace buffers (VXdessins3D): a copy of the
// figure (a clone, a copy a tentative change may put back) owns deep copies,
// so that it is drawn as the figure was without a rebuild.
using PtableDessins = PossessionDupliquee<TtableDessins, ReglesTablesFigure>;
using PtableTraces = PossessionDupliquee<TtableTraces, ReglesTablesFigure>;
// The prototype table is shared by the figure and the copies held of it,
// and freed with the last of them: a figure that lets go of its prototypes
// (a new text brings its own) gets them back when a copy taken before is
// restored.
using PtablePrototypes = std::shared_ptr<TtablePrototypes>;

// ------------------------------------------------------------ window part

// Blocks of the window layer (built there, freed through their deleters).
struct TblocDessin;
struct TetatGlisse;
struct ThistoriqueVues;
struct TtourAnime;

// The steps of the step-by-step review: the object shown at each step, in
// increasing number (at most the 242 user objects).
struct TetapesObjets {
    std::uint8_t nombre = 0;
    std::array<std::uint8_t, 250> objets{};
};

// What the window layer holds of the figure shown that a new figure text
// starts without (reinitialiseFigure assigns an empty one).
struct TetatFenetreVolfig {
    // Window requests of the sentences run since the window layer last
    // applied them.
    std::vector<TdemandeFenetreVolfig> demandesFenetre;
    std::array<std::int32_t, 3> dernierMessage{};  // the last event the dispatcher took
    // The caller's buffer the question sentences answer into, lent for one line.
    char* tamponRequete = nullptr;
    PossessionFenetre<TetatGlisse> etatGlisse;  // a drag with the mouse
    // The step-by-step review: on, its steps, made when it starts, and the
    // step shown (1..number of steps).
    std::uint8_t modeHistorique = 0;
    TetapesObjets etapesObjets;
    std::uint8_t etapeCourante = 0;
    // The animated turn of the view under way, stepped by ticks of the
    // figure's window; its timer goes with it.
    PossessionFenetre<TtourAnime> tourAnime;
};

// A new figure's drawing size until the window it draws into gives it its
// own: a whole figure text is never read in a smaller drawing.
inline constexpr std::int32_t largeurFigureDefaut = 491;
inline constexpr std::int32_t hauteurFigureDefaut = 263;

// The figure's window part: its windows, the blocks and picture the window
// layer made for it, the window's size and colour, and the window state.
// Only handles and owners of the window layer's blocks: the record is
// declared here so that the figure owns it, and the core reads what it
// needs (the drawing window to post to, the size the camera fits).
struct TfenetreFigureVolfig {
    HWND fenetreDessin = nullptr;
    HWND fenetreHote = nullptr;
    HWND fenetreFiche = nullptr;
    HWND fenetreHoteRacine = nullptr;
    std::int32_t largeurFenetre = largeurFigureDefaut, hauteurFenetre = hauteurFigureDefaut;
    COLORREF couleurFenetre = RGB(255, 255, 255);
    // The pop-up menu, built at its first showing.
    PmenuFenetre menuSurgissant;
    // The background picture read from the figure's fichierImageFond.
    PbitmapFenetre imageFond;
    // The drawing block: the screen data the painter projects from the
    // figure's 3D drawing records (which the model part holds).
    PossessionFenetre<TblocDessin> blocDessin;
    PossessionFenetre<ThistoriqueVues> historiqueVues;
    TetatFenetreVolfig etat;
};

// The window part as a member of the figure record: a copy of the record
// starts with an empty one, and a record assigned over keeps its own.
using TpartieFenetreVolfig = PartieNonCopiee<TfenetreFigureVolfig>;

// ----------------------------------------------------------- figure record

struct TfigureVolfig {
    // Header: used room of each pool.
    std::uint8_t nombreObjets = 0;
    std::uint16_t valeursUtilisees = 0;
    std::uint16_t cellulesUtilisees = 0;
    std::uint16_t parentsUtilises = 0;
    std::uint16_t codesUtilises = 0;
    std::uint16_t constantesUtilisees = 0;
    std::uint16_t instructionsUtilisees = 0;
    // The most work cells ever in use (objects write only into their own
    // cells, reserved below the used count): the cells past it were never
    // written and hold zeros, so a copy made again and again copies the
    // cells up to it only (copieFigureDans).
    std::uint16_t cellulesAtteintes = 0;

    // View; the derived fields are computed by the window layer from the
    // first ones whenever the view, the zoom or the window size changes.
    double taille = 10.0;
    double rapportUnite = 0.1;
    double borneInferieure = -50.0, borneSuperieure = 50.0;
    double echelleEntiere = 5.12e5 / 50.0;
    double pasFin = 0.35;
    // Vertical, horizontal, frontal, in radians: -20°, 25°, 0°.
    std::array<double, 3> rotations{-20 * std::numbers::pi / 180, 25 * std::numbers::pi / 180, 0};
    double centreEcranX = 0, centreEcranY = 0;
    double positionX = 0.5, positionY = 0.5;
    std::array<double, 3> premiereLigneProjection{};
    std::array<double, 3> secondeLigneProjection{};
    std::array<double, 3> directionProfondeur{};
    std::array<double, 3> directionVue{};
    double pixelsParUnite = 0;
    // The drawing the objects were placed for, when larger than the
    // window's: the one the text was last read in, grown with each larger
    // window since (volfig/langage/VXlectureTexte.h); none after a reset.
    // Kept with the model part, so that a copy of the figure keeps it.
    commun::TtailleLecture tailleObjets;
    std::array<double, 3> rotationsSauvees = rotations;
    double pasRotationClavier = 5.0;
    std::uint8_t projectionOblique = 0;
    std::array<double, 2> parametresObliques{-0.3, -0.3};
    std::uint8_t numeroVersion = 1;
    std::uint8_t nomsPointsAffiches = 1;
    Chaine80 nomFigure;
    Chaine255 cheminFichier;
    std::uint8_t texteGardeApresErreur = 0;
    std::vector<char> texteEchecChargement;  // the text that failed to load

    // Pools, 1-based (element 0 unused).
    std::string texteNoms;
    std::array<double, capaciteValeurs + 1> valeurs{};
    std::vector<TcelluleTravail> cellules = std::vector<TcelluleTravail>(capaciteCellules + 1);
    std::array<double, capaciteConstantes + 1> constantes{};
    std::array<std::uint8_t, capaciteParents + 1> parents{};
    std::array<std::uint8_t, capaciteInstructions + 1> instructions{};
    std::string texteCodes;
    // A code directory entry: one compiled formula's constants, source text
    // and instruction bytes (whose header lists the objects it refers to:
    // byte 2 their count n, bytes 4..3+n their numbers).
    struct TentreeCode {
        std::uint8_t nombreConstantes = 0;
        std::uint16_t debutConstantes = 0;
        std::uint8_t longueurTexte = 0;
        std::uint16_t debutTexte = 0;
        std::uint8_t nombreInstructions = 0;
        std::uint16_t debutInstructions = 0;
        std::uint8_t formuleConstante = 0;
    };
    std::array<TentreeCode, capaciteCodes + 1> codes{};
    std::array<TobjetVolfig, nombreMaxObjets + 1> objets{};

    // Settings and per-figure state.
    std::bitset<256> commandesAutorisees = std::bitset<256>().set();
    std::bitset<256> commandesCochees;
    // Locked keys, empty after a reset; element 227 locks the right button's
    // turning and panning of the view.
    std::bitset<256> touchesBloquees;
    TensembleObjets selectionTrace;
    std::uint8_t modeTrace = 0, traceALaDemande = 0;
    std::uint8_t repetitionsEnCours = 0;
    std::uint8_t modifiee = 0;
    PtablePolygones tablePolygones;  // side tables, built by the first object that needs one
    PtableSolides tableSolides;
    PtableMaillages tableMaillages;
    // The 3D drawing record of each drawable object, and the traces of the
    // traced ones (made on first need).
    PtableDessins tableDessins;
    PtableTraces tableTraces;
    // Set when a rebuilt record makes the hidden parts out of date.
    std::uint8_t solidesModifies = 0;
    std::uint8_t filDeFer = 0;
    std::uint8_t creationNonValidesPermise = 0;
    std::uint8_t partiesCacheesPointillees = 0;
    std::uint8_t objetClavier = 0;
    // The command whose dialog is open, and the style code the styles
    // palette gives the objects a dialog makes.
    std::uint16_t commandeCourante = 0;
    std::uint16_t styleCourant = 0;
    // The colour code the styles palette's bottom bar shows.
    std::uint8_t couleurParDefaut = 0;
    std::uint8_t dernierObjetDeplace = 0;
    std::array<std::uint8_t, 4> pasClavier{};
    // The description of the command dialog while one is open (null otherwise).
    PossessionNonCopiee<TdialogueCommande> dialogue;
    std::uint8_t uniteParDefaut = 2;
    std::uint8_t repereParDefaut = 1;
    std::uint8_t anglesEnDegresParDefaut = 0;
    std::int32_t tailleReferenceMm = 0;
    std::uint8_t copieNoirEtBlanc = 0, referenceLargeurImage = 1, typeCopie = 2;
    std::array<double, 4> doubleCadre{0.1, 0.1, 0.9, 0.9};
    std::uint8_t doubleCadreAffiche = 0;
    std::int32_t hauteurZoneAffichage = 0;
    std::vector<std::uint8_t> blocAuxiliaire;  // empty: none
    std::uint8_t grandsCaracteres = 0;
    std::string commentaire;
    std::string lignesGardees;
    std::uint8_t importationActive = 0;
    // The list registered with the shared record while the figure imports.
    PossessionNonCopiee<commun::TlisteVariablesPartagees> variablesPartagees;
    // A snapshot may be restored; the figure's newest snapshot is its redo.
    bool annulationPossible = false, retablissementPossible = false;
    std::array<std::uint8_t, 4> historique{};
    std::uint16_t periodeTemps = 100;
    std::uint8_t periodeDonnee = 0;
    std::uint8_t tempsActif = 0;
    std::uint8_t cadrageInterdit = 0;
    std::array<std::uint8_t, 3> planFrontal{};
    std::uint8_t pasPlanFrontal = 1;
    std::array<std::uint8_t, 3> planIsoleObjets{};
    std::array<double, 4> equationPlanIsole{};
    double constantePlanIsoleEchelle = 0;  // d × integer scale
    std::uint8_t planIsole = 0;
    std::uint8_t planIsoleIndefini = 0;
    // Set by the drawing's recompute when the isolated plane became
    // undefined, defined again or moved; cleared when a plane is isolated.
    std::uint8_t planIsoleModifie = 0;
    std::uint8_t planFrontalFace = 0;
    std::uint8_t placementAleatoire = 0;
    TensembleObjets placementsAleatoires;
    std::uint8_t balayageLieu = 0;
    std::uint8_t exportationPermise = 1;
    std::uint8_t changementVuePermis = 1;
    COLORREF couleurFond = 0;
    Chaine80 texteCouleurFond;
    std::uint8_t rotationsExportees = 0, rotationsImportees = 0;
    std::int32_t numeroFigure = 0;
    Chaine255 legende;
    Chaine255 fichierImageFond;
    std::uint8_t grandsCaracteresAuDebut = 0;
    std::uint8_t reglageNonValidesDonne = 0;
    // A prototype's inner figure: the figure holding the prototype; none for
    // a figure that owns itself (proprietaire), so a copy of the record still
    // owns itself.
    TfigureVolfig* proprietaireExterne = nullptr;
    PtablePrototypes tablePrototypes;  // VXprototype.h
    PtableFonctions tableFonctions;
    std::uint8_t modeRequete = 0;
    std::uint8_t prototypesHorsMenu = 0;
    std::uint8_t executionDirecte = 0;
    TensembleObjets objetsExecutionDirecte;
    TensembleObjets directionsAlternees;  // construction 242 read from values 7..9
    TensembleObjets libresAvecValeurs;
    // "Paramètres pour": the command object whose values consecutive lines
    // are filling, and how many of them are filled; 0 when the next such
    // line starts afresh.
    std::uint8_t objetParametres = 0;
    std::uint8_t compteurParametres = 0;
    // Interaction: the selection command whose chooser is open and the
    // objects picked for it, the last one applied (Ctrl+B, command 81); the
    // keyboard step notice (shown, rotation step rather than the mobile's,
    // its text).
    std::uint16_t commandeEnCours = 0, derniereCommande = 0;
    // The object the command dialog redefines (command 91), 0 for none.
    std::uint8_t objetARedefinir = 0;
    // The function defined by values chosen for redefinition (command 91),
    // which the values window edits once the dialog has closed; 0 for none.
    std::uint8_t objetParValeursARedefinir = 0;
    TensembleObjets objetsChoisis;
    std::uint8_t noticeAffichee = 0, noticeStyle = 0;
    Chaine80 noticeTexte;
    // The notice is drawn by the next paint, which then marks it shown.
    std::uint8_t noticeAFaire = 0;
    TpartieFenetreVolfig fenetre;
};

// The figure that owns f: itself, or the figure holding the prototype whose
// inner figure f is.
inline TfigureVolfig& proprietaire(TfigureVolfig& f) {
    return f.proprietaireExterne != nullptr ? *f.proprietaireExterne : f;
}

// ------------------------------------------------------ the 13 built-ins

// Writes values 1..88, entries 0..13 and the names text of the built-in
// objects, with the counters of an empty figure (13 objects, 88 values,
// every other pool empty). The view and the settings are left alone.
void placeObjetsDeBase(TfigureVolfig& f);

// ------------------------------------------------------ pool writes

// A new object's entry as a request: its kind, construction, name, values
// and parents. Its runs are placed at the end of their pools.
struct TnouvelObjet {
    TgenreObjet genre = TgenreObjet::aucun;
    TnumeroConstruction construction = 0;
    std::string_view nom;
    std::vector<double> valeurs;
    std::vector<std::uint8_t> parents;
    std::uint16_t nombreCellules = 0;
};

// Appends the object; answers its number, or 0 with 519 in erreur and the
// figure unchanged when the object table or a pool it needs is full (or the
// name is longer than 80 characters). Does nothing once erreur holds a
// stopping error (517 and above).
std::uint8_t ajouteObjet(TfigureVolfig& f, const TnouvelObjet& objet, TnumeroPhrase& erreur);

// Room for `nombre` entries at the end of a pool of the code store: the
// first index in debut, or 519 and nothing reserved. Reserved directory
// entries are empty.
TnumeroPhrase reserveCodes(TfigureVolfig& f, int nombre, std::uint16_t& debut);
TnumeroPhrase reserveConstantes(TfigureVolfig& f, int nombre, std::uint16_t& debut);
TnumeroPhrase reserveInstructions(TfigureVolfig& f, int nombre, std::uint16_t& debut);
TnumeroPhrase reserveCellules(TfigureVolfig& f, int nombre, std::uint16_t& debut);

// -------------------------------------------------------- the kinds

// Phrase of a kind's name (from the plane catalogue); 0 for a kind without one.
TnumeroPhrase phraseDeTypeObjet(TgenreObjet genre);

// ----------------------------------------------------- record queries

std::size_t longueurNoms(const TfigureVolfig& f);
std::size_t longueurTexteFigure(const TfigureVolfig& f);
// No user object is a frame.
bool sansObjetCategorie7(const TfigureVolfig& f);
// A user object is a display.
bool contientAffichage(const TfigureVolfig& f);
// Every user unit of length has access forbidden (status bit 2).
bool tousObjets10Valides(const TfigureVolfig& f);
// The auxiliary block freed (when there is one) and forgotten.
void libereBlocAuxiliaire(TfigureVolfig& f);

}  // namespace volfig
