/*
 * Routes what reaches a figure to the routine that handles it. traiteMessageFigure takes a message
 * and distribueMessage sorts it by kind; keys and characters become 8-bit codes looked up in
 * tableCodes, menu commands are looked up in tableMenu, and requests for dialogs go out through
 * demande. Handlers answer with a byte that travels back to the caller, and a menu choice from
 * afficheMenuFigure re-enters as a WM_COMMAND. Some calls can end with the figure destroyed, so a
 * FigureSuivie is taken beforehand and f is left alone once perdue says so.
 */
#include "flatfig/fenetre/FXposte.h"

#include <algorithm>
#include <span>

#include "flatfig/modele/FXcodesFigure.h"
#include "flatfig/langage/FXcommandesObjets.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXdetruitObjets.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "commun/GardeExport.h"
#include "vcl/Menu.h"
#include "commun/baseProc.h"
#include "flatfig/fenetre/FXHisto.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXimages.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXsouris.h"
#include "flatfig/fenetre/FXapresChangement.h"
#include "flatfig/fenetre/FXmodesTrace.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

// Shared by all figures. distribueMessage reads them afresh from the keyboard for each message, so
// a key released while another window had the focus does not stay down here.
bool toucheControle = false, toucheMajuscule = false, toucheAlt = false;
// Raised by the Enter key in traiteToucheEnfoncee and lowered by the next character, which is
// dropped if it is the carriage return of that same key press.
bool ignoreRetourChariot = false;

namespace {

// A repetition command object: its timer id is its object number.
constexpr TnumeroConstruction constructionCommandeRepetition = 22;

// ------------------------------------------------------------ keys to key codes

struct TtoucheCode {
    std::uint32_t touche;  // virtual key
    std::uint8_t code;
    std::uint8_t codeAvecMajuscule;
};

// The arrows have two codes each: Left alone gives 5, which moves the mobile, and with Shift 213,
// which shifts the view by -5 horizontally. Escape and the function keys give the same code with
// or without Shift.
constexpr TtoucheCode tableTouches[] = {
    {VK_ESCAPE, 27, 27},
    {VK_LEFT, 5, 213},  {VK_UP, 2, 211},    {VK_RIGHT, 4, 214}, {VK_DOWN, 3, 212},
    {VK_F1, 215, 215},  {VK_F2, 216, 216},  {VK_F3, 217, 217},  {VK_F4, 218, 218},
    {VK_F5, 219, 219},  {VK_F6, 220, 220},  {VK_F7, 221, 221},  {VK_F8, 222, 222},
    {VK_F9, 223, 223},  {VK_F10, 224, 224}, {VK_F11, 225, 225}, {VK_F12, 226, 226},
};

// ------------------------------------------------------------ key codes to actions

enum class ActionCode : std::uint8_t {
    pasMobile,
    echappement,
    plusMoins,
    zoom,
    aide,
    rappels,
    noms,
    repere,
    etiquettes,
    horloge,
    repeter,
    dialogue,
    decalage,
    commentaire,
};

struct TcodeAction {
    std::uint8_t code;
    bool avecMajuscule;         // only while Shift is held
    ActionCode action;
    std::int16_t commandeRequise;  // must be allowed; 0 none
    // The zoom rows use a alone as the factor; the shift rows give the horizontal amount in a and
    // the vertical one in b, so a row ending in 0, -5 shifts along the vertical only.
    double a = 0, b = 0;        // zoom factor, or view shift in base units
};

// Scanned from the top by traiteCodeTouche, where the first usable row wins. The avecMajuscule
// rows are letters: N without Shift skips its row, finds no other and goes on to
// executeCommandesTouche.
constexpr TcodeAction tableCodes[] = {
    {2, false, ActionCode::pasMobile, 0},
    {3, false, ActionCode::pasMobile, 0},
    {4, false, ActionCode::pasMobile, 0},
    {5, false, ActionCode::pasMobile, 0},
    {27, false, ActionCode::echappement, 0},
    {43, false, ActionCode::plusMoins, 0},  // "+"
    {45, false, ActionCode::plusMoins, 0},  // "-"
    {60, false, ActionCode::zoom, 87, 0.9523809523809523},  // "<", 1/1.05
    {62, false, ActionCode::zoom, 86, 1.05},                // ">"
    {63, false, ActionCode::aide, 0},                       // "?"
    {215, false, ActionCode::aide, 0},                      // F1
    {67, true, ActionCode::rappels, 78},                    // Shift+C
    {78, true, ActionCode::noms, 0},                        // Shift+N
    {82, true, ActionCode::repere, 178},                    // Shift+R
    {83, true, ActionCode::etiquettes, 0},                  // Shift+S
    {84, true, ActionCode::horloge, 0},                     // Shift+T
    {130, false, ActionCode::repeter, 81},                  // Ctrl+B
    {141, false, ActionCode::dialogue, 91},                 // Ctrl+M
    {211, false, ActionCode::decalage, 0, 0, -5},           // Shift+Up
    {212, false, ActionCode::decalage, 0, 0, 5},            // Shift+Down
    {213, false, ActionCode::decalage, 0, -5, 0},           // Shift+Left
    {214, false, ActionCode::decalage, 0, 5, 0},            // Shift+Right
    {216, false, ActionCode::rappels, 78},                  // F2
    {217, false, ActionCode::commentaire, 79},              // F3
};

// ------------------------------------------------------------ menu commands

enum class EntreeMenu : std::uint8_t {
    renvoiFigure,  // the later unit's routine on the figure, answer 1
    rappels,
    commentaire,
    noms,
    repeter,
    modeTrace,
    modeTraceALaDemande,
    agrandir,
    reduire,
    annuler,
    horloge,
    importer,
    traitsEpais,
    editeurFigure,
    limiteImage,
    refaire,
    copieImage,
    repere,
    cadrageInitial,
    impression,
    aide,
    toucheAide,
    historique,
    etapeSuivante,
    etapePrecedente,
};

using ActionMenu = void (*)(TfigureFlatfig&);

// A request for the dialogs layer (FXdemandesAnnexes.h); false when refused.
bool demande(const TfigureFlatfig& f, TgenreDemandeAnnexe genre, std::int32_t argument = 0) {
    return demandeAnnexe({genre, identiteFigure(f), argument, nullptr});
}

void etiquettes(TfigureFlatfig& f) { arrangeEtiquettes(f); }
void fenetreStyle(TfigureFlatfig& f) { demande(f, TgenreDemandeAnnexe::paletteStyles); }
void filtreMenus(TfigureFlatfig& f) { demande(f, TgenreDemandeAnnexe::filtreMenus); }
void editeurCommentaire(TfigureFlatfig& f) { demande(f, TgenreDemandeAnnexe::editeurCommentaire); }
void fenetreValFon(TfigureFlatfig& f) { demande(f, TgenreDemandeAnnexe::fonctionParValeurs); }

struct TcommandeMenu {
    std::int16_t commande;
    EntreeMenu entree;
    bool rafraichitMenu;  // the pop-up menu's state refreshed after an answer of 1
    ActionMenu renvoi = nullptr;  // for EntreeMenu::renvoiFigure
};

// Searched before the command ranges below, so a number found in both follows this table: 88 lies
// in ensembleDialogue and 114 in ensembleRappels, yet both run their routine from here.
constexpr TcommandeMenu tableMenu[] = {
    {78, EntreeMenu::rappels, false},
    {79, EntreeMenu::commentaire, false},
    {80, EntreeMenu::noms, true},
    {81, EntreeMenu::repeter, false},
    // 82 and 83 refresh the menu themselves, the warning path too.
    {82, EntreeMenu::modeTrace, false},
    {83, EntreeMenu::modeTraceALaDemande, false},
    {85, EntreeMenu::renvoiFigure, false, etiquettes},
    {86, EntreeMenu::agrandir, false},
    {87, EntreeMenu::reduire, false},
    {88, EntreeMenu::renvoiFigure, false, fenetreStyle},
    {93, EntreeMenu::annuler, true},
    {94, EntreeMenu::historique, false},
    {99, EntreeMenu::horloge, true},
    {112, EntreeMenu::importer, true},
    {114, EntreeMenu::renvoiFigure, false, filtreMenus},
    {117, EntreeMenu::traitsEpais, true},
    {118, EntreeMenu::editeurFigure, false},
    {120, EntreeMenu::renvoiFigure, false, editeurCommentaire},
    {121, EntreeMenu::limiteImage, true},
    {122, EntreeMenu::refaire, true},
    {123, EntreeMenu::copieImage, false},
    {128, EntreeMenu::renvoiFigure, false, fenetreValFon},
    {178, EntreeMenu::repere, true},
    {179, EntreeMenu::cadrageInitial, false},
    {301, EntreeMenu::impression, false},
    {302, EntreeMenu::aide, false},
    {303, EntreeMenu::etapeSuivante, false},
    {304, EntreeMenu::etapePrecedente, false},
    {305, EntreeMenu::toucheAide, false},
};

// Strictly increasing numbers rule out duplicates at compile time; with a duplicate, the linear
// search in executeCommandeMenu would reach only the first row.
constexpr bool tableMenuOrdonnee() {
    for (std::size_t i = 1; i < std::size(tableMenu); ++i)
        if (tableMenu[i - 1].commande >= tableMenu[i].commande) return false;
    return true;
}
static_assert(tableMenuOrdonnee(), "menu commands in increasing order, each once");
// Guards the call ligne.renvoi(f) in entreeMenu, which has no null test: a renvoiFigure row
// without a routine stops the build.
constexpr bool renvoisDonnes() {
    for (const TcommandeMenu& m : tableMenu)
        if ((m.entree == EntreeMenu::renvoiFigure) != (m.renvoi != nullptr)) return false;
    return true;
}
static_assert(renvoisDonnes(), "a routine for every row that calls one, and only for those");

struct Intervalle {
    std::int16_t premier, dernier;
};
// Ranges include both ends, as dans tests them; a lone number such as 95 is a range whose ends are
// equal.
constexpr Intervalle ensembleDialogue[] = {{1, 76},    {88, 91},   {95, 95},   {100, 105}, {113, 113},
                                           {115, 115}, {124, 177}, {180, 190}, {216, 217}};
constexpr Intervalle ensembleRappels[] = {{77, 77},   {84, 84},   {92, 92},   {96, 98},
                                          {106, 111}, {114, 114}, {116, 116}};
constexpr std::int32_t premierePrototype = 1001, dernierePrototype = 1050;

bool dans(std::span<const Intervalle> ensemble, std::int32_t c) {
    return std::any_of(ensemble.begin(), ensemble.end(),
                       [c](const Intervalle& i) { return c >= i.premier && c <= i.dernier; });
}

// ------------------------------------------------------------ helpers

std::uint8_t reponse(bool fait) { return fait ? 1 : 0; }

// 0 or less means that no permission is asked for. Numbers from 256 up are refused without
// consulting the set, which keeps the index in range.
bool permise(const TfigureFlatfig& f, std::int32_t commande) {
    return commande <= 0 || (commande < 256 && f.commandesAutorisees.test(static_cast<std::size_t>(commande)));
}

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

void rafraichitMenu(TfigureFlatfig& f) { miseAJourMenuFigure(f); }

// Undo and redo execute a stored figure text: the window then takes the
// restored view and, when the clock runs, the restored period.
std::uint8_t apresRestauration(TfigureFlatfig& f, bool (*restaure)(TfigureFlatfig&)) {
    const FigureSuivie suivie(f);
    // Read before the restoration, which may replace it; the timer is restarted only if the period
    // really changed, so an undo that leaves it alone does not disturb a running clock.
    const std::uint16_t periode = f.periodeHorloge;
    const bool restauree = restaure(f);
    if (suivie.perdue()) return 0;
    // The snapshot's sentences may have asked for window actions (a menu to
    // destroy for its forbidden options).
    appliqueActionsFenetre(f);
    // Tested after the window actions, so those are applied even when the restoration answers
    // false; the second perdue covers actions that end the figure.
    if (!restauree || suivie.perdue()) return 0;
    // The restored allowed commands may differ from the menu's, even when the
    // snapshot forbids nothing.
    detruitMenuFigure(f);
    if (f.periodeHorloge != periode) regleHorlogeFigure(f);
    fenetreRedimensionnee(f);
    return 1;
}

// True when the annex window registered in the shared record belongs to this window; a null window
// matches nothing, even if the recorded owner is null too.
bool annexeLieeA(HWND fenetre) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    return partage != nullptr && fenetre != nullptr && annexeInscrite(*partage) &&
           partage->proprietaireAnnexe == fenetre;
}

// The clock switched on or off, on the window the figure's timers run on.
void basculeHorloge(TfigureFlatfig& f) {
    // The flag flips even without a window. No timer is started then, but regleHorlogeFigure can
    // start one once there is a window, since it goes by the flag.
    if (HWND fenetre = fenetreFigure(f)) {
        if (f.fenetre.horlogeActive)
            KillTimer(fenetre, timerHorloge);
        else
            SetTimer(fenetre, timerHorloge, f.periodeHorloge, nullptr);
    }
    f.fenetre.horlogeActive = !f.fenetre.horlogeActive;
}

void aide(const TfigureFlatfig& f) {
    if (f.fenetre.etat.modeHistorique)
        AppelAideFX32(f.fenetre.fenetreDessin, HELP_CONTEXT, 94);
    else
        AppelAideFX32(f.fenetre.fenetreDessin, HELP_CONTENTS, 0);
}

// Repeat of the last command (menu command 81, Ctrl+B); false when the
// figure cannot repeat now.
bool repeteCommande(TfigureFlatfig& f) {
    if (f.fenetre.fenetreDessin == nullptr || f.fenetre.etat.animationEnCours || enModeTrace(f)) return false;
    const std::int32_t c = f.fenetre.etat.derniereCommande;
    // Running 81 again would call this function without end, since entreeMenu sends it back here.
    if (c == 81) return true;  // never the repeat itself
    // The stored message is rewritten as the WM_COMMAND the command would have come by, so code
    // that looks at messageFigure does not find the key press that asked for the repeat.
    f.fenetre.etat.messageFigure.message = WM_COMMAND;
    f.fenetre.etat.messageFigure.wParam = static_cast<std::uint32_t>(c);
    // Nothing after this line may use f, as the command may have ended the figure. A last command
    // of 0 matches no row or range and does nothing.
    executeCommandeMenu(f, c);
    return true;
}

std::uint8_t basculeModeTrace(TfigureFlatfig& f, bool aLaDemande) {
    if (f.selectionTrace.none()) {
        // The message box lets other messages run while it is open, so the figure may be gone when
        // it closes.
        const FigureSuivie suivie(f);
        messagePhrases(11265, aLaDemande ? 11267 : 11266, MB_ICONEXCLAMATION);
        if (suivie.perdue()) return 0;
    } else {
        f.figureModifiee = true;
        const bool actif = aLaDemande ? f.modeTraceALaDemande : f.modeTrace;
        if (actif)
            quitteModeTrace(f);
        else if (aLaDemande)
            entreModeTraceALaDemande(f);
        else
            entreModeTrace(f);
    }
    rafraichitMenu(f);
    return 1;
}

// Puts the current time into the time object's value and recomputes what depends on it, then
// reports the move. The order matters: metAjourDependants must find the new value in f.valeurs.
void tickHorloge(TfigureFlatfig& f) {
    // A restart asked for earlier is done at the next tick, and once only, since the flag is
    // lowered first.
    if (f.redemarrerHorloge) {
        f.redemarrerHorloge = false;
        regleHorlogeFigure(f);
    }
    const std::size_t temps = f.objets[objetTemps].premiereValeur;
    if (temps < f.valeurs.size()) f.valeurs[temps] = heureEnSecondes();
    TensembleObjets changes;
    changes.set(objetTemps);
    metAjourDependants(f, changes);
    f.figureModifiee = true;
    f.dernierLibreBouge = objetTemps;
    // f is used again after signaleMouvementMobile, but only if the figure outlived that call.
    const FigureSuivie suivie(f);
    signaleMouvementMobile(f, TcauseMouvement::tickHorloge);
    if (!suivie.perdue()) videMessagesEnAttente(f, WM_TIMER);
}

std::uint8_t traiteTimer(TfigureFlatfig& f, std::uint32_t id) {
    // A dialog of the figure is open: the animation pauses.
    if (annexeLieeA(fenetreFigure(f))) return 1;
    // Ids above the clock's are answered and ignored. Below it, an id can be an object number, and
    // its range is checked before f.objets is indexed.
    if (id > timerHorloge) return 1;
    if (id < timerHorloge) {
        const bool objetRepetition = id >= 1 && id < static_cast<std::uint32_t>(nombreEntreesObjets) &&
                                     f.objets[id].genre != TgenreObjet::aucun &&
                                     f.objets[id].construction == constructionCommandeRepetition;
        if (objetRepetition) {
            const FigureSuivie suivie(f);
            // The object's commands may have ended the figure, and videMessagesEnAttente needs a
            // living one.
            if (executeTimerObjet(f, id) && !suivie.perdue()) videMessagesEnAttente(f, WM_TIMER);
            return 1;
        }
    }
    tickHorloge(f);
    return 1;
}

std::uint8_t actionCode(TfigureFlatfig& f, const TcodeAction& a, std::uint8_t code) {
    switch (a.action) {
        case ActionCode::pasMobile:
            return reponse(deplaceMobileClavier(f, code));
        case ActionCode::echappement:
            // Escape ends one state per press, in this order: history mode, running animation,
            // trace modes. With an animation running in a trace mode, one press stops the
            // animation and another leaves the trace.
            if (f.fenetre.etat.modeHistorique) {
                basculeHistorique(f);
                return 0;
            }
            if (f.fenetre.etat.animationEnCours) {
                arreteTousLesTemps(f);
                return 1;
            }
            if (enModeTrace(f)) {
                quitteModeTrace(f);
                rafraichitMenu(f);
                return 1;
            }
            return 0;
        case ActionCode::plusMoins: {
            const bool plus = code == '+';
            // In history mode the same keys walk through the history steps, and the keyboard step
            // is left alone.
            if (f.fenetre.etat.modeHistorique) {
                if (plus)
                    etapeSuivanteHistorique(f);
                else
                    etapePrecedenteHistorique(f);
                return 1;
            }
            if (f.fenetre.fenetreDessin == nullptr || f.objetPiloteClavier == 0) return 0;
            // The first "+" or "-" only shows the step; the next ones, while
            // it is shown, double or halve it.
            if (f.fenetre.etat.pasAffiche && !multipliePasMobile(f, plus ? 2.0 : 0.5)) return 0;
            // The text is made after the change of step: from a step of 1, the first "+" shows 1,
            // the second shows 2, and a "-" then shows 1 again. A refused change has already
            // answered 0 without repainting.
            Chaine255 texte;
            reelEnTexte(texte, pasClavierMobile(f));
            f.fenetre.etat.textePas = ChaineCourte<80>(texte.vue());
            // pasAAfficher holds for the length of this repaint only, so a later repaint draws the
            // figure without the box, which distribueMessage relies on to remove it.
            const ValeurProvisoire boite(f.fenetre.etat.pasAAfficher, true);
            rafraichitFigure(f);
            return 1;
        }
        case ActionCode::zoom:
            return reponse(zoomeVue(f, a.a));
        case ActionCode::aide:
            if (f.fenetre.fenetreDessin == nullptr) return 0;
            aide(f);
            return 1;
        case ActionCode::rappels:
            demande(f, TgenreDemandeAnnexe::rappels);
            return 0;
        case ActionCode::noms: {
            const std::uint8_t r = reponse(basculeNoms(f));
            rafraichitMenu(f);
            return r;
        }
        case ActionCode::repere:
            basculeRepere(f);
            rafraichitMenu(f);
            return 1;
        case ActionCode::etiquettes:
            arrangeEtiquettes(f);
            return 1;
        case ActionCode::horloge:
            basculeHorloge(f);
            return 0;
        case ActionCode::repeter:
            return repeteCommande(f) ? 1 : 0;
        case ActionCode::dialogue:
            // The same three conditions as in repeteCommande, but here the dialog opens for a
            // fixed command, 91, taken from the row.
            if (f.fenetre.fenetreDessin == nullptr || f.fenetre.etat.animationEnCours || enModeTrace(f)) return 0;
            f.fenetre.etat.messageFigure.message = WM_COMMAND;
            f.fenetre.etat.messageFigure.wParam = static_cast<std::uint32_t>(a.commandeRequise);
            return reponse(demande(f, TgenreDemandeAnnexe::dialogueCommande, a.commandeRequise));
        case ActionCode::decalage:
            return reponse(decaleVue(f, a.a, a.b));
        case ActionCode::commentaire:
            if (!f.texteCommentaire.empty()) demande(f, TgenreDemandeAnnexe::commentaire);
            return 0;
    }
    return 0;
}

std::uint8_t entreeMenu(TfigureFlatfig& f, const TcommandeMenu& ligne) {
    const std::int32_t c = ligne.commande;
    switch (ligne.entree) {
        case EntreeMenu::renvoiFigure:
            ligne.renvoi(f);
            return 1;
        case EntreeMenu::rappels:
            demande(f, TgenreDemandeAnnexe::rappels);
            return 1;
        case EntreeMenu::commentaire:
            if (!f.texteCommentaire.empty()) demande(f, TgenreDemandeAnnexe::commentaire);
            return 1;
        case EntreeMenu::noms:
            return reponse(basculeNoms(f));
        case EntreeMenu::repeter:
            repeteCommande(f);
            return 1;
        case EntreeMenu::modeTrace:
            return basculeModeTrace(f, false);
        case EntreeMenu::modeTraceALaDemande:
            return basculeModeTrace(f, true);
        case EntreeMenu::agrandir:
            // Unlike the "<" and ">" keys, the menu answers 1 whatever zoomeVue returns. The
            // factors of 86 and 87 multiply to 1, so one enlargement and one reduction cancel out.
            zoomeVue(f, 1.05);
            return 1;
        case EntreeMenu::reduire:
            zoomeVue(f, 0.9523809523809523);
            return 1;
        case EntreeMenu::annuler:
            return apresRestauration(f, annuleDerniereAction);
        case EntreeMenu::horloge:
            basculeHorloge(f);
            return 1;
        case EntreeMenu::importer:
            if (f.importationActive)
                desactiveImportation(f);
            else
                activeImportation(f);
            return 1;
        case EntreeMenu::traitsEpais:
            basculeTraitsEpais(f);
            // Only a figure without a host window hands its choice on, through the shared record,
            // as the setting for new figures.
            if (figureAutonome(f))
                if (TtableDesVariablesPartagees* partage = tablePartagee())
                    partage->traitsEpaisNouvellesFigures = f.traitsEpais;
            f.figureModifiee = true;
            return 1;
        case EntreeMenu::editeurFigure:
            demande(f, TgenreDemandeAnnexe::editeurFigure);
            return 1;
        case EntreeMenu::limiteImage:
            f.fenetre.etat.imageLimiteeDoubleCadre = !f.fenetre.etat.imageLimiteeDoubleCadre;
            recalculeEtRepeint(f);
            return 1;
        case EntreeMenu::refaire:
            return apresRestauration(f, refaitAction);
        case EntreeMenu::copieImage:
            copieImageFigure(f, copieEcran);
            return 1;
        case EntreeMenu::repere:
            return reponse(basculeRepere(f));
        case EntreeMenu::cadrageInitial:
            // Refused during traces; otherwise the snapshot comes before the change, so that it
            // holds the old view.
            if (enModeTrace(f)) return 0;
            instantaneFigure(f, f);
            vueInitiale(f);
            return 1;
        case EntreeMenu::impression:
            demande(f, TgenreDemandeAnnexe::dialogueCommande, c);
            return 1;
        case EntreeMenu::aide:
            if (f.fenetre.fenetreDessin != nullptr) AppelAideFX32(f.fenetre.fenetreDessin, HELP_CONTENTS, 0);
            return 1;
        case EntreeMenu::toucheAide:
            // Goes the way of the F1 key: the help page follows the history mode, and nothing
            // opens during a drag of the view or an input, which command 302 does not check.
            traiteCodeTouche(f, 215);
            return 1;
        case EntreeMenu::historique:
            basculeHistorique(f);
            return 1;
        case EntreeMenu::etapeSuivante:
            etapeSuivanteHistorique(f);
            return 1;
        case EntreeMenu::etapePrecedente:
            etapePrecedenteHistorique(f);
            return 1;
    }
    return 1;
}

// Messages after which the keyboard step box stays on screen.
bool gardeBoitePas(const TMessageFigure& m) {
    switch (m.message) {
        case WM_KEYUP:
        case WM_TIMER:
            return true;
        case WM_CHAR:
            return m.wParam == '+' || m.wParam == '-';
        case WM_KEYDOWN:
            // The key press of "+" or "-" comes before its character, so it must not close the
            // box: the character would then find pasAffiche false and only show the step again
            // instead of changing it.
            return m.wParam == '6' || m.wParam == VK_OEM_PLUS || m.wParam == VK_ADD || m.wParam == VK_SUBTRACT;
        default:
            return false;
    }
}

}  // namespace

void regleHorlogeFigure(TfigureFlatfig& f) {
    HWND fenetre = fenetreFigure(f);
    // Applies a new period to a running clock only; a stopped one takes the period when
    // basculeHorloge starts it.
    if (!f.fenetre.horlogeActive || fenetre == nullptr) return;
    KillTimer(fenetre, timerHorloge);
    SetTimer(fenetre, timerHorloge, f.periodeHorloge, nullptr);
}

bool commandeDeDialogue(std::int32_t commande) { return dans(ensembleDialogue, commande); }
bool commandeDeRappels(std::int32_t commande) { return dans(ensembleRappels, commande); }

std::uint8_t traiteToucheEnfoncee(TfigureFlatfig& f, std::uint32_t touche) {
    switch (touche) {
        case VK_RETURN:
            // Enter sends WM_KEYDOWN, then character 13. Ctrl+M sends character 13 as well, which
            // becomes code 141 and asks for a dialog; the flag tells the two apart.
            ignoreRetourChariot = true;
            if (f.modeTraceALaDemande) marqueObjetsTraces(f);
            return 1;
        case VK_SHIFT:
            toucheMajuscule = true;
            return 0;
        case VK_CONTROL:
            toucheControle = true;
            return 0;
        default:
            break;
    }
    for (const TtoucheCode& t : tableTouches)
        if (t.touche == touche) return traiteCodeTouche(f, toucheMajuscule ? t.codeAvecMajuscule : t.code);
    return 0;
}

std::uint8_t traiteCaractere(TfigureFlatfig& f, std::uint32_t caractere) {
    // Capped before the narrowing cast below, which would wrap: 321 would become 65, the letter A.
    std::uint32_t c = std::min<std::uint32_t>(caractere, 255);
    if (ignoreRetourChariot) {
        ignoreRetourChariot = false;
        if (c == '\r') return 0;
    }
    // Letters are folded to capitals, so only toucheMajuscule tells N from Shift+N, whatever Caps
    // Lock says.
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    // Without the 128, Ctrl+B (character 2) would be taken for the Up arrow, whose code is also 2;
    // with it, the code is 130.
    if (c >= 1 && c <= 26) c += 128;  // Ctrl+A .. Ctrl+Z
    return traiteCodeTouche(f, static_cast<std::uint8_t>(c));
}

std::uint8_t traiteCodeTouche(TfigureFlatfig& f, std::uint8_t code) {
    if (f.fenetre.etat.vueEnGlissement || f.fenetre.etat.saisieEnCours) return 0;
    for (const TcodeAction& a : tableCodes) {
        if (a.code != code || (a.avecMajuscule && !toucheMajuscule)) continue;
        // A forbidden command ends the search: the code is not offered to executeCommandesTouche
        // either.
        if (!permise(f, a.commandeRequise)) return 0;
        return actionCode(f, a, code);
    }
    return reponse(executeCommandesTouche(f, code));
}

std::uint8_t executeCommandeMenu(TfigureFlatfig& f, std::int32_t commande) {
    const auto ligne = std::find_if(std::begin(tableMenu), std::end(tableMenu),
                                    [commande](const TcommandeMenu& m) { return m.commande == commande; });
    if (ligne != std::end(tableMenu)) {
        const FigureSuivie suivie(f);
        const std::uint8_t reponse = entreeMenu(f, *ligne);
        // The answer for a lost figure becomes 0, whatever entreeMenu returned, and its menu is
        // not touched.
        if (suivie.perdue()) return 0;
        if (ligne->rafraichitMenu && reponse == 1) rafraichitMenu(f);
        return reponse;
    }
    if (commande >= premierePrototype && commande <= dernierePrototype) {
        demande(f, TgenreDemandeAnnexe::dialogueCommande, commande);
    } else if (commande > 0 && commande < 256) {
        if (commandeDeDialogue(commande))
            demande(f, TgenreDemandeAnnexe::dialogueCommande, commande);
        else if (commandeDeRappels(commande))
            demande(f, TgenreDemandeAnnexe::choixRappels, commande);
    }
    // Also reached by numbers that match nothing and by refused requests.
    return 1;
}

std::int32_t appliqueCommandeSelection(TfigureFlatfig& f) {
    // Copied because commandeCourante is cleared below and because a deletion may end the figure
    // before the return.
    const std::int32_t c = f.commandeCourante;
    // A reference into the figure, not a copy, so the set may be reset only after its last use.
    const TensembleObjets& choisis = f.fenetre.etat.objetsDesignes;
    // Snapshot first, then the bit set or cleared in each chosen object from number premier on.
    // 96, 107 and 110 set their bit, 97, 108 and 109 clear it; the first two pairs start after the
    // predefined objects, the access pair at object 1.
    const auto changeBits = [&](std::uint16_t masque, bool actif, int premier) {
        instantaneFigure(f, f);
        for (int n = premier; n < nombreEntreesObjets; ++n)
            if (choisis.test(static_cast<std::size_t>(n))) fixeBitsEtat(f.objets[n], masque, actif);
    };
    // A deletion refused (a protected dependant, 557) or a protection of
    // nothing leaves the figure as it was: not modified.
    bool applique = true;
    if (choisis.none()) {
        // An empty choice has a meaning for two commands: no keyboard mobile, and nothing selected
        // for trace.
        if (c == 77) f.objetPiloteClavier = 0;
        if (c == 84) f.selectionTrace.reset();
    } else {
        switch (c) {
            case 77:
                choisitMobile(f, premierElementEnsemble(choisis));
                break;
            case 84:
                f.selectionTrace = choisis;
                break;
            case 92: {
                const FigureSuivie suivie(f);
                applique = supprimeObjetsAvecAnnulation(f, choisis);
                // Only the local copy c can still be read; the resets below would write into a
                // figure that is gone.
                if (suivie.perdue()) return c;
                if (applique) recalculeEtRepeint(f);
                break;
            }
            case 96:
            case 97:
                changeBits(etatModeAlternatif, c == 96, nombreObjetsPredefinis + 1);
                break;
            case 98:
            case 111:
                applique = protegeObjetsAvecAnnulation(f, choisis, c == 98);
                if (applique) repeintSelonMode(f);
                break;
            case 107:
            case 108:
                changeBits(etatPilotageInterdit, c == 107, nombreObjetsPredefinis + 1);
                // An object that has just received etatPilotageInterdit cannot remain the
                // keyboard's mobile. With no mobile, entry 0 is tested and at most set to 0 again.
                if (c == 107 && choisis.test(f.objetPiloteClavier)) f.objetPiloteClavier = 0;
                break;
            case 109:
            case 110:
                changeBits(etatAccesInterdit, c == 110, 1);
                break;
            case 116:
                instantaneFigure(f, f);
                for (int n = 1; n < nombreEntreesObjets; ++n)
                    if (choisis.test(static_cast<std::size_t>(n))) f.objets[n].objetDessinLie = 0;
                break;
            default:
                break;
        }
    }
    if (applique) f.figureModifiee = true;
    // Remembered for repeteCommande; clearing commandeCourante and the set then ends the
    // selection.
    f.fenetre.etat.derniereCommande = c;
    f.commandeCourante = 0;
    f.fenetre.etat.objetsDesignes.reset();
    return c;
}

namespace {

std::uint8_t distribueMessage(TfigureFlatfig& f, const TMessageFigure& m) {
    f.fenetre.etat.messageFigure = m;
    toucheControle = GetKeyState(VK_CONTROL) < 0;
    toucheMajuscule = GetKeyState(VK_SHIFT) < 0;
    toucheAlt = GetKeyState(VK_MENU) < 0;
    // With two or more of Ctrl, Shift and Alt down, nothing but the combination with E acts. AltGr
    // counts as Ctrl plus Alt on Windows, so characters typed with it stop here too.
    if (int(toucheControle) + int(toucheMajuscule) + int(toucheAlt) >= 2) {
        if (GetKeyState('E') < 0) demande(f, TgenreDemandeAnnexe::editeurFigure);
        return 1;
    }
    if (f.fenetre.etat.pasAffiche && !gardeBoitePas(m)) rafraichitFigure(f);
    switch (m.message) {
        case WM_SIZE:
            fenetreRedimensionnee(f);
            return 1;
        case WM_KEYDOWN:
            videMessagesEnAttente(f, WM_KEYDOWN);
            return traiteToucheEnfoncee(f, m.wParam);
        case WM_KEYUP:
            if (m.wParam == VK_SHIFT) toucheMajuscule = false;
            if (m.wParam == VK_CONTROL) toucheControle = false;
            return 1;
        case WM_CHAR: {
            const FigureSuivie suivie(f);
            const std::uint8_t reponse = traiteCaractere(f, m.wParam);
            if (!suivie.perdue()) videMessagesEnAttente(f, WM_CHAR);
            return reponse;
        }
        case WM_COMMAND:
            // Only the low word holds the command number; Windows uses the high word to tell where
            // the command came from.
            return executeCommandeMenu(f, static_cast<std::int32_t>(m.wParam & 0xFFFF));
        case WM_TIMER:
            return traiteTimer(f, m.wParam);
        case WM_MOUSEMOVE:
            return sourisDeplacee(f, m);
        case WM_LBUTTONDOWN:
            return sourisGaucheEnfoncee(f, m);
        case WM_LBUTTONUP:
            return sourisGaucheRelachee(f);
        case WM_RBUTTONDOWN:
            return sourisDroiteEnfoncee(f, m);
        case WM_RBUTTONUP:
            return sourisDroiteRelachee(f);
        default:
            return 1;
    }
}

}  // namespace

std::uint8_t traiteMessageFigure(TfigureFlatfig& f, const TMessageFigure& m) {
    const FigureSuivie suivie(f);
    const std::uint8_t reponse = distribueMessage(f, m);
    // f may refer to a destroyed figure here, so only the answer already in hand is returned.
    if (suivie.perdue()) return reponse;
    // An undo or a redo runs the snapshot's sentences, a command may run lines.
    appliqueActionsFenetre(f);
    return reponse;
}

std::int32_t afficheMenuFigure(std::int32_t numeroFigure) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr || !construitMenuFigure(*f)) return 0;
    // Done at each showing, since the modes may have changed while an older menu was kept.
    miseAJourMenuFigure(*f);
    POINT curseur{};
    GetCursorPos(&curseur);
    // The choice comes back from the menu itself: a WM_COMMAND waiting in a
    // queue may be the host's own and is left to it.
    const UINT choix = vcl::choisitDansMenu(f->fenetre.menuFigure.get(), curseur, fenetreFigure(*f));
    // The figure may have gone while the menu was open.
    f = figureDeNumero(numeroFigure);
    // f was looked up again by number because the old pointer may no longer be valid. A choice of
    // 0 means that the menu was closed without one.
    if (choix == 0 || f == nullptr) return 0;
    TMessageFigure m{};
    m.message = WM_COMMAND;
    m.wParam = choix;
    return traiteMessageFigure(*f, m);
}

}  // namespace flatfig

extern "C" std::int32_t FX_REGISTRE FXAfficheMenu(std::int32_t numeroFigure) {
    return commun::appelGarde(std::int32_t{0}, [&] { return flatfig::afficheMenuFigure(numeroFigure); });
}

extern "C" std::uint8_t FX_REGISTRE traiteMessageFXParNumero(std::int16_t numeroFigure, FXMessageFigure* message) {
    return commun::appelGarde(std::uint8_t{1}, [&]() -> std::uint8_t {
        // 1 is the answer for a null message or a bad number, the same value given to appelGarde
        // as its fallback.
        if (message == nullptr || !flatfig::numeroFigureValide(numeroFigure)) return 1;
        return flatfig::traiteMessageFigure(*flatfig::tableDesFigures[static_cast<std::size_t>(numeroFigure)],
                                           *commun::depuisHote(message));
    });
}

extern "C" void FX_REGISTRE FXimporteMouvement(std::int32_t numeroFigure) {
    commun::appelGarde([&] {
        if (!flatfig::numeroFigureValide(numeroFigure)) return;
        flatfig::TfigureFlatfig& f = *flatfig::tableDesFigures[static_cast<std::size_t>(numeroFigure)];
        // The window actions come after the movement, so that those it records are applied in the
        // same call.
        flatfig::appliqueMouvementImporte(f);
        flatfig::appliqueActionsFenetre(f);
    });
}
