/*
 * Turns window messages, and the calls a host makes through the exports, into actions on a space
 * figure. Key presses and characters are both reduced to one internal code that executeCaractere
 * runs, while menu commands go through executeCommandeMenu. Selection commands work in two halves:
 * the menu records the command and opens a chooser, and appliqueCommandeSelection later applies it
 * to the picked objects. The modifier flags are shared by all figures and read again at each
 * message, before the handlers that test them. A handler may lose the figure, so a FigureSuivie
 * made beforehand is asked before the figure is touched again.
 */
#include "volfig/fenetre/VXdispatcheur.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "commun/GardeExport.h"
#include "commun/Messages.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXsuppression.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXmessagesFigure.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXdemandesAnnexes.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXexportsTextes.h"
#include "volfig/fenetre/VXFenFig.h"
#include "volfig/fenetre/VXchoixRappels.h"
#include "volfig/fenetre/VXcommandes.h"
#include "volfig/fenetre/VXfenetreStyle.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXimagesFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXfiltreMenus.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXprimitivesDessin.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXrevue.h"
#include "volfig/fenetre/VXsouris.h"
#include "volfig/fenetre/VXvariablesPartagees.h"
#include "volfig/fenetre/VXvue.h"
#include "vcl/DemandesAnnexes.h"

namespace volfig {

namespace {

// The annex window of that kind asked of the dialogs layer for the figure;
// it opens once the handler that asked has returned.
void demandeAnnexe(const TfigureVolfig& f, vcl::TgenreDemandeAnnexe genre) {
    vcl::demandeAnnexe({genre, identiteFigure(f), 0, nullptr});
}

// Timer numbers are ordered around this one: tick offers the lower ones to the repetitions and
// ignores the higher ones.
constexpr int timerHorloge = 271;
constexpr int toucheAucune = 255;
// The help topic of the step-by-step review (the review's menu command).
constexpr std::uint16_t contexteAideRevue = 94;

// Keyboard state shared with the mouse; the Return-seen byte drops the
// WM_CHAR 13 that follows a handled Return.
bool ctrlEnfonce = false, majEnfonce = false, altEnfonce = false;
// Set by recoitTouche on Return and cleared by the next character recoitCaractere handles,
// whichever it is, so it can drop one character at most.
bool retourVu = false;

// GetAsyncKeyState sets the top bit while the key is down, which makes the SHORT negative; the low
// bit alone gives 1 and does not count. So -32768 and -32767 mean down, 1 and 0 mean up.
bool enfonce(int touche) {
    const SHORT etat = GetAsyncKeyState(touche);
    return etat > 255 || etat < 0;
}

// Reads the keys as they are now, not as they were when the message was queued. The three flags
// are overwritten together, so what recoitTouche sets in them lasts only until the next message.
void litClavier() {
    ctrlEnfonce = enfonce(VK_CONTROL);
    majEnfonce = enfonce(VK_SHIFT);
    altEnfonce = enfonce(VK_MENU);
}

// True whichever figure the annex window belongs to: the owner is not compared here, unlike in
// tick. Keys, characters and internal codes are refused while it holds.
bool annexeOuverte() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    return partage != nullptr && commun::annexeInscrite(*partage);
}

// The range is tested before the set is read, so a command number outside 0..255 is refused
// instead of being used as an index.
bool permise(const TfigureVolfig& f, int commande) {
    return commande >= 0 && commande < 256 && f.commandesAutorisees.test(static_cast<std::size_t>(commande));
}

// Guards the turns made by key, step by step. The fixed and saved views go by the permission of
// their own menu command instead.
bool vueModifiable(const TfigureVolfig& f) { return f.changementVuePermis != 0 && f.cadrageInterdit == 0; }

// The view angles set (vertical, horizontal, frontal), repainted,
// propagated and pushed into the view history.
void fixeAngles(TfigureVolfig& f, double v, double h, double fr) { fixeAnglesEtEmpile(f, v, h, fr); }

// The zoom step of the keys and menu commands.
constexpr double facteurZoom = 1.05;

// The step notice of the codes 43, 45, 246, 247: the first press shows the
// current step, each further press while it is shown changes it.
bool noticePas(TfigureVolfig& f, int code) {
    // The kind of step is settled by the press that shows the notice and kept while it stays up.
    // With the rotation step on show, a plain + (43) therefore changes the rotation step just as
    // 246 does.
    if (f.noticeAffichee == 0) f.noticeStyle = code == 246 || code == 247 ? 1 : 0;
    // The step of the mobile needs a mobile (objetClavier not 0); the rotation step needs none.
    // Both need a drawing window to show the notice in.
    if (f.fenetre.fenetreDessin == nullptr || (f.objetClavier == 0 && f.noticeStyle == 0)) return false;
    const bool plus = code == 43 || code == 246;
    if (f.noticeAffichee != 0) {
        // Codes 43 and 45 are brought to 246 and 247 for the rotation step, and to a factor of 2
        // or 0.5 for the mobile's step. When the change is refused, the notice keeps its old text
        // and nothing is repainted.
        const bool change = f.noticeStyle != 0 ? changePasRotation(f, plus ? 246 : 247)
                                               : changePasMobile(f, plus ? 2 : 0.5);
        if (!change) return false;
    }
    Chaine255 texte;
    commun::reelEnTexte(texte, f.noticeStyle != 0 ? f.pasRotationClavier : pasDuMobile(f));
    // Adds the degree sign of the Western Windows code page: the rotation step is kept in degrees,
    // and executeCaractere converts it to radians.
    if (f.noticeStyle != 0) texte += '\xB0';
    f.noticeTexte = texte.vue();
    // Drawn by this paint, which marks it shown.
    f.noticeAFaire = 1;
    rafraichitFigure(f);
    // The request stands for that single repaint. Whether the step is on show is told by
    // noticeAffichee, which the next press tests.
    f.noticeAFaire = 0;
    return true;
}

// The messages that leave the step notice shown: key releases, ticks, the
// step keys and their characters.
bool gardeNotice(const commun::TMessageFigure& m) {
    switch (m.message) {
        case WM_KEYUP: case WM_TIMER: return true;
        case WM_CHAR: return m.wParam == '+' || m.wParam == '-';
        // 0x36 is the main 6 key, which carries the minus sign on a French keyboard; the others
        // are the main plus key and the keypad's plus and minus. A message that is not listed,
        // even a mouse move, takes the notice down in traiteMessageFigure.
        case WM_KEYDOWN: return m.wParam == 0x36 || m.wParam == 0xBB || m.wParam == 0x6B || m.wParam == 0x6D;
        default: return false;
    }
}

void tick(TfigureVolfig& f, std::uint32_t id) {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    // While an annex window belongs to this figure's window, the tick is dropped whole: neither
    // the repetitions nor the clock advance. An annex window of another figure does not stop them.
    if (partage != nullptr && commun::annexeInscrite(*partage) && partage->proprietaireAnnexe == fenetreFigure(f))
        return;
    if (id > timerHorloge) return;
    // A number below the clock's goes first to the repetitions; when avanceRepetition answers
    // false, the tick goes on and updates the time as a clock tick would.
    if (id < timerHorloge && avanceRepetition(f, id)) return;
    SYSTEMTIME t{};
    GetLocalTime(&t);
    const std::uint8_t temps = 3;
    // Object 3 receives the local time in seconds since midnight, with the milliseconds as a
    // fraction: 14:30:15.250 gives 50400 + 1800 + 15 + 0.25 = 52215.25. The value starts again
    // from 0 at midnight.
    ecritValeur(f, temps, 1, t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0);
    // The value must be written before this step: the set names object 3 alone as changed, and
    // what depends on it is brought up to date from there.
    TensembleObjets s;
    s.set(temps);
    metAjourDependants(f, s);
    f.dernierObjetDeplace = temps;
    // The notice names the mobile, as every move notice does.
    signaleMouvementMobile(f, mouvementHorloge);
}

// A click, a key or a command ends the view's animated turn at its target
// before it acts: it then acts on the view the turn was bringing.
bool interromptTour(const commun::TMessageFigure& m) {
    switch (m.message) {
        case WM_KEYDOWN: case WM_CHAR: case WM_COMMAND: case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: return true;
        default: return false;
    }
}

}  // namespace

// Runs one message from start to finish in a fixed order: the animated turn ends, the step notice
// goes, the modifiers are read, the message is handled, and the window requests recorded on the
// way are carried out.
void traiteMessageFigure(TfigureVolfig& f, const commun::TMessageFigure& m) {
    const FigureSuivie suivie(f);
    if (interromptTour(m)) termineTourAnime(f);
    if (f.noticeAffichee != 0 && !gardeNotice(m)) {
        f.noticeAffichee = 0;
        rafraichitFigure(f);
    }
    litClavier();
    // Two or three of Ctrl, Shift and Alt held with E ask for the figure editor, for example
    // Ctrl+Shift+E. The keys are looked at on whatever message arrives, and that message is then
    // not handled further: the return skips both the switch and the recorded requests.
    const int deuxModificateurs = (ctrlEnfonce ? 1 : 0) + (majEnfonce ? 1 : 0) + (altEnfonce ? 1 : 0);
    if (deuxModificateurs >= 2 && enfonce('E')) {
        demandeAnnexe(f, vcl::TgenreDemandeAnnexe::editeurFigure);
        return;
    }
    switch (m.message) {
        case WM_SIZE: fenetreRedimensionnee(f); break;
        case WM_KEYDOWN:
            videMessagesEnAttente(f, WM_KEYDOWN);
            recoitTouche(f, m.wParam);
            break;
        case WM_KEYUP:
            // The release being handled has the last word over what litClavier has just read, so
            // the modifier counts as up from here on.
            if (m.wParam == VK_SHIFT) majEnfonce = false;
            if (m.wParam == VK_CONTROL) ctrlEnfonce = false;
            break;
        case WM_CHAR:
            recoitCaractere(f, m.wParam);
            // For a character the queue is emptied after the command rather than before it as for
            // a key press. The command may have lost the figure by then, hence the test.
            if (!suivie.perdue()) videMessagesEnAttente(f, WM_CHAR);
            break;
        case WM_COMMAND: executeCommandeMenu(f, static_cast<std::uint16_t>(m.wParam & 0xFFFF)); break;
        case WM_TIMER:
            // Any tick of the figure's window brings the turn's step when
            // due: the drain below may take the turn's own tick.
            poursuitTourAnime(f);
            // The turn's own tick must not reach tick, which is for the repetitions and the clock.
            // It breaks rather than returns, so the recorded requests are still carried out.
            if (m.wParam == commun::timerTourAnime) break;
            tick(f, m.wParam);
            if (!suivie.perdue()) videTicksFigure(f);
            break;
        case WM_MOUSEMOVE: deplaceSouris(f, m); break;
        case WM_LBUTTONDOWN: enfonceBoutonGauche(f, m); break;
        case WM_LBUTTONUP: relacheBoutonGauche(f, m); break;
        case WM_RBUTTONDOWN: enfonceBoutonDroit(f, m); break;
        case WM_RBUTTONUP: termineGlissement(f); break;
        default: break;
    }
    // Must stay last: the requests may themselves lose the figure. The answer can be ignored
    // because nothing touches the figure afterwards.
    if (!suivie.perdue()) appliqueDemandesFenetre(f);
}

// Handles only the keys that need their virtual key code; letters and signs arrive later as
// characters. A key with no internal code leaves code at -1 and runs nothing.
bool recoitTouche(TfigureVolfig& f, std::uint32_t touche) {
    if (annexeOuverte()) return false;
    const bool maj = majEnfonce, ctrl = ctrlEnfonce;
    int code = -1;
    switch (touche) {
        case VK_RETURN:
            retourVu = true;
            if (f.traceALaDemande != 0) marqueObjetsTraces(f);
            return true;
        case VK_SHIFT: majEnfonce = true; return false;
        case VK_CONTROL: ctrlEnfonce = true; return false;
        case VK_ESCAPE: code = 27; break;
        case VK_PRIOR: code = maj ? 228 : 6; break;
        case VK_NEXT: code = maj ? 229 : 7; break;
        // The arrows have three levels: alone they move the mobile (2 to 5), with Shift they turn
        // the view (211 to 214), with Ctrl and Shift they shift it (230 to 233). Ctrl alone counts
        // as no modifier.
        case VK_LEFT: code = maj && ctrl ? 232 : maj ? 213 : 5; break;
        case VK_UP: code = maj && ctrl ? 230 : maj ? 211 : 2; break;
        case VK_RIGHT: code = maj && ctrl ? 233 : maj ? 214 : 4; break;
        case VK_DOWN: code = maj && ctrl ? 231 : maj ? 212 : 3; break;
        // Only the Ctrl form is taken here, for the rotation step. Without Ctrl the same keys come
        // through as the characters + and -, codes 43 and 45.
        case 0x36: case VK_SUBTRACT: if (ctrl) code = 247; break;
        case VK_ADD: case VK_OEM_PLUS: if (ctrl) code = 246; break;
        default:
            // VK_F1 is 112, so F1 to F12 give 215 to 226, and 234 to 245 with Ctrl or Shift. F1 is
            // thus 215, the help; F7 is 221, the first fixed view; Shift+F1 is 234, the saved
            // view.
            if (touche >= VK_F1 && touche <= VK_F12)
                code = static_cast<int>(touche) + (ctrl || maj ? 122 : 103);
            break;
    }
    return code >= 0 && executeCaractere(f, code);
}

// Brings a character to the internal codes: letters in capitals, control characters moved up by
// 128, and anything past 255 folded onto 255, which runs nothing.
bool recoitCaractere(TfigureVolfig& f, std::uint32_t caractere) {
    if (annexeOuverte()) return false;
    int c = caractere >= 256 ? 255 : static_cast<int>(caractere);
    // Return and Ctrl+M both arrive as character 13. The flag tells them apart: after a handled
    // Return the 13 is dropped, otherwise it goes on and becomes 141.
    if (retourVu) {
        retourVu = false;
        if (c == 13) return false;
    }
    if (c >= 'a' && c <= 'z') c -= 32;
    // Without this shift, control characters would collide with the codes of the arrows and page
    // keys: Ctrl+B is character 2, which is the Up arrow's code, and becomes 130 instead.
    if (c >= 1 && c <= 26) c += 128;
    return executeCaractere(f, c);
}

// The built-in codes come first; a code that leaves the switch by break is offered to the figure's
// own command objects. Letters have already been put in capitals, so the Shift cases rely on
// majEnfonce and not on the character.
bool executeCaractere(TfigureVolfig& f, int code) {
    if (glissementEnCours(f) || annexeOuverte()) return false;
    // The step in radians for the view turns: 5 degrees gives about 0.0873.
    const double pas = f.pasRotationClavier * std::numbers::pi / 180;
    switch (code) {
        case 2: case 3: case 4: case 5: case 6: case 7: return deplaceMobileAuClavier(f, code);
        case 27:
            // Escape leaves one thing at a time, in this order: the review, the running times and
            // repetitions, the isolated plane, the trace modes. With a trace mode on inside an
            // isolated plane, the first press leaves the plane and the second the trace.
            if (f.fenetre.etat.modeHistorique != 0) {
                basculeHistorique(f);
                return true;
            }
            if (f.tempsActif != 0 || f.repetitionsEnCours != 0) {
                arreteTousLesTemps(f);
                return true;
            }
            if (f.planIsole != 0) {
                quittePlanIsole(f);
                miseAJourMenuFigure(f);
                return true;
            }
            if (f.modeTrace != 0 || f.traceALaDemande != 0) {
                quitteModeTrace(f);
                miseAJourMenuFigure(f);
                return true;
            }
            return false;
        case 43: case 45: case 246: case 247:
            if (f.fenetre.etat.modeHistorique == 0) return noticePas(f, code);
            if (code == 43) etapeSuivante(f);
            else etapePrecedente(f);
            return false;
        case 60: case 62:
            // The two factors are inverse, so < undoes >. The permissions tested are those of menu
            // commands 87 and 86, which do the same zooms.
            return permise(f, code == 60 ? 87 : 86) && zoomVue(f, code == 60 ? 1 / facteurZoom : facteurZoom);
        case 63: case 215:
            // The help on the step-by-step review while it runs, else the help's contents.
            if (HWND w = f.fenetre.fenetreDessin; w != nullptr) {
                if (f.fenetre.etat.modeHistorique != 0) AppelAideVX32(w, HELP_CONTEXT, contexteAideRevue);
                else AppelAideVX32(w, HELP_CONTENTS, 0);
            }
            return false;
        case 78:
            // Shift+N is taken here; N without Shift breaks out and stays free for a command
            // object of the figure.
            if (majEnfonce) {
                const bool fait = basculeNomsPoints(f);
                miseAJourMenuFigure(f);
                return fait;
            }
            break;
        case 82:
            if (majEnfonce) {
                if (permise(f, 178)) {
                    basculeAffichageRepere(f);
                    miseAJourMenuFigure(f);
                }
                return true;
            }
            break;
        case 83: if (majEnfonce) return repartitNomsPoints(f); break;
        case 219: return repartitNomsPoints(f);
        case 130:
            // Ctrl+B repeats the last command. It is posted, not run on the spot, so the handling
            // of this character ends first and the command then comes back through the ordinary
            // WM_COMMAND path.
            if (f.repetitionsEnCours == 0 && f.modeTrace == 0 && f.traceALaDemande == 0 && !annexeOuverte() &&
                f.derniereCommande != 0 && permise(f, 81))
                if (HWND w = fenetreFigure(f); w != nullptr) PostMessageA(w, WM_COMMAND, f.derniereCommande, 0);
            return false;
        case 84:
            if (!majEnfonce) break;
            // Shift+T: the clock stopped or started.
            if (HWND w = fenetreFigure(f); w != nullptr) {
                // tempsActif still holds the old state here: not 0 means the timer runs and must
                // be stopped. The flag is flipped only afterwards, so the two steps must keep this
                // order.
                if (f.tempsActif != 0) KillTimer(w, timerHorloge);
                else SetTimer(w, timerHorloge, f.periodeTemps, nullptr);
            }
            f.tempsActif ^= 1;
            miseAJourMenuFigure(f);
            return true;
        case 141:
            // Posted to the figure's own window: a hosted figure's target
            // window may be the host's, for which 91 is a foreign command.
            if (f.repetitionsEnCours == 0 && f.modeTrace == 0 && f.traceALaDemande == 0 && permise(f, 91))
                if (HWND w = fenetreFigure(f); w != nullptr) PostMessageA(w, WM_COMMAND, 91, 0);
            return false;
        case 211: case 212: case 213: case 214:
            // The arrow turns are refused while planFrontalFace is set, on top of the general
            // guard; the page key turns below test the guard alone.
            if (f.planFrontalFace != 0 || !vueModifiable(f)) return false;
            if (code <= 212) return tourneVueHistorique(f, 0, 1, 0, code == 211 ? -pas : pas);
            return tourneVueHistorique(f, 0, 0, 1, code == 213 ? -pas : pas);
        case 228: case 229:
            if (!vueModifiable(f)) return false;
            return tourneVueHistorique(f, 1, 0, 0, code == 228 ? pas : -pas);
        // The answer is false because the figure has not changed: the window only opens later,
        // from the recorded request.
        case 216: demandeAnnexe(f, vcl::TgenreDemandeAnnexe::rappels); return false;
        case 217: if (!f.commentaire.empty() && permise(f, 79)) demandeAnnexe(f, vcl::TgenreDemandeAnnexe::commentaire); return false;
        // The fixed views of codes 221 to 223 are tested against 179, 152 and 195, the menu
        // commands that set the same angles, so a figure that forbids one in the menu forbids its
        // key too.
        case 221: if (permise(f, 179)) { f.modifiee = 1; fixeAngles(f, 0, 0, 0); return true; } return false;
        case 222: if (permise(f, 152)) { f.modifiee = 1; fixeAngles(f, 0, std::numbers::pi / 2, std::numbers::pi / 2); return true; } return false;
        case 223: if (permise(f, 195)) { f.modifiee = 1; fixeAngles(f, -std::numbers::pi / 2, 0, 0); return true; } return false;
        case 225: return permise(f, 171) && vuePrecedente(f) != 0;
        case 226: return permise(f, 180) && vueSuivante(f) != 0;
        case 230: return deplaceVue(f, 0, -5);
        case 231: return deplaceVue(f, 0, 5);
        case 232: return deplaceVue(f, -5, 0);
        case 233: return deplaceVue(f, 5, 0);
        case 234:
            if (permise(f, 177)) {
                f.modifiee = 1;
                fixeAngles(f, f.rotationsSauvees[0], f.rotationsSauvees[1], f.rotationsSauvees[2]);
                return true;
            }
            return false;
        default: break;
    }
    // 255 is the key of command objects that have none (and what a
    // character past 255 becomes): no key press runs them.
    if (code == toucheAucune) return false;
    // The code fits in a byte here: recoitCaractere gives 255 at most and recoitTouche 245.
    return executeCommandesTouche(f, static_cast<std::uint8_t>(code));
}

namespace {

// The commands after which the menu's items are brought in line with the
// figure's modes. 83 is there with 82: entering trace-on-demand mode greys
// the creation menus and checks its item as the trace mode does; 112 with
// 99: the import is checked as the clock is.
constexpr std::array<std::uint16_t, 17> commandesRafraichissantLeMenu{80, 82, 83, 85, 93, 95, 99, 112, 117,
                                                                    121, 122, 178, 183, 193, 199, 200, 215};

// Asked by executeCommandeMenu once the command has run, whether it succeeded or not. A new
// command that changes a checked or greyed item must be added to the list, or the menu keeps its
// old look.
bool rafraichitLeMenu(std::uint16_t c) {
    return std::find(commandesRafraichissantLeMenu.begin(), commandesRafraichissantLeMenu.end(), c) !=
           commandesRafraichissantLeMenu.end();
}

constexpr TnumeroPhrase phraseAucuneSelectionTrace = 11265;
constexpr TnumeroPhrase phraseModeTraceImpossible = 11266;
constexpr TnumeroPhrase phraseModeTraceALaDemandeImpossible = 11267;

// Runs the command and nothing more; the check that the figure still stands and the refresh of the
// menu belong to executeCommandeMenu. Commands that only open a window answer false.
bool commandeDuMenu(TfigureVolfig& f, std::uint16_t c) {
    // Whatever asks (the menu, Ctrl+B's replay, a host's menu path), a copy
    // is refused in read-only mode and when the figure does not allow it.
    if (copieRefusee(f, c, lectureSeule())) return false;
    bool resultat = false;
    switch (c) {
        case 80: resultat = basculeNomsPoints(f); break;
        case 82: case 83:
            // Both trace modes work on the selection made with command 84, so an empty selection
            // is refused with a message before modifiee is set.
            if (f.selectionTrace.none()) {
                messagePhrases(phraseAucuneSelectionTrace,
                               c == 82 ? phraseModeTraceImpossible : phraseModeTraceALaDemandeImpossible,
                               MB_ICONEXCLAMATION);
                return false;
            }
            f.modifiee = 1;
            // Each command is a toggle for its own mode: the test looks at the mode the command
            // names, and quitteModeTrace serves for both.
            if (c == 82 ? f.modeTrace != 0 : f.traceALaDemande != 0) quitteModeTrace(f);
            else if (c == 82) entreModeTrace(f);
            else entreModeTraceALaDemande(f);
            resultat = true;
            break;
        case 85: resultat = repartitNomsPoints(f); break;
        case 114: ouvreFiltreMenus(f.numeroFigure); return true;
        case 93: resultat = annuleDerniereAction(f); break;
        case 117:
            basculeGrandsCaracteres(f);
            // Kept for the next figures made for an outside window.
            if (figureAutonome(f))
                if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
                    partage->traitsEpaisNouvellesFigures = f.grandsCaracteres != 0;
            f.modifiee = 1;
            resultat = true;
            break;
        case 121:
            // The printing frame shown or hidden (its sides then drag with the mouse).
            f.doubleCadreAffiche ^= 1;
            if (f.fenetre.fenetreDessin != nullptr) rafraichitFigure(f);
            resultat = true;
            break;
        case 122: resultat = refaitAction(f); break;
        case 152: fixeAngles(f, 0, std::numbers::pi / 2, std::numbers::pi / 2); return true;
        case 177: f.modifiee = 1; fixeAngles(f, f.rotationsSauvees[0], f.rotationsSauvees[1], f.rotationsSauvees[2]); return true;
        case 178: resultat = basculeAffichageRepere(f) != 0; break;
        case 179: fixeAngles(f, 0, 0, 0); return true;
        case 86: case 87: return zoomVue(f, c == 86 ? facteurZoom : 1 / facteurZoom);
        case 123: copieImageFigure(f, copieBitmapEcran); return true;
        case 171: return vuePrecedente(f) != 0;
        case 180: return vueSuivante(f) != 0;
        // A turn by an angle of 0 moves nothing; it is there to have the view worked out and
        // redrawn in the projection just switched to.
        case 193: f.projectionOblique ^= 1; f.modifiee = 1; return tourneVueEtRedessine(f, 1, 0, 0, 0);
        case 183: f.filDeFer ^= 1; f.modifiee = 1; recalculeEtRedessineFigure(f); resultat = true; break;
        case 195: fixeAngles(f, -std::numbers::pi / 2, 0, 0); return true;
        case 215: f.partiesCacheesPointillees ^= 1; f.modifiee = 1; recalculeEtRedessineFigure(f); resultat = true; break;
        case 81:
            // The test against 81 keeps the repeat from calling itself without end when the last
            // command is the repeat itself.
            if (f.fenetre.fenetreDessin == nullptr || f.repetitionsEnCours != 0 || f.modeTrace != 0 ||
                f.traceALaDemande != 0 || f.derniereCommande == 81)
                return false;
            // Goes through executeCommandeMenu so that the repeated command also refreshes the
            // menu if its own number asks for it. The figure may be lost on return; it is not
            // touched here, and the outer executeCommandeMenu checks.
            executeCommandeMenu(f, f.derniereCommande);
            return true;
        case 112:
            // Flipped before the test, so the test reads the new state, unlike the clock of
            // command 99, where the flag is flipped last.
            f.importationActive ^= 1;
            if (f.importationActive != 0) inscritVariablesPartagees(f);
            else desinscritVariablesPartagees(f);
            return true;
        case 94: basculeHistorique(f); return false;
        case 302:
            if (HWND w = f.fenetre.fenetreDessin; w != nullptr) AppelAideVX32(w, HELP_CONTENTS, 0);
            return false;
        case 305: executeCaractere(f, 215); return false;
        case 303: etapeSuivante(f); return false;
        case 304: etapePrecedente(f); return false;
        case 199:
            // The same command enters and leaves the isolated plane: entering goes through the
            // command dialog, leaving is immediate.
            if (f.planIsole == 0) {
                demandeDialogueCommande(f, c);
                return false;
            }
            quittePlanIsole(f);
            return true;
        case 88: ouvreFenetreStyle(f.numeroFigure); return false;
        case 200: f.planFrontalFace ^= 1; return false;
        case 99:
            // Same order as Shift+T: the timer is set or killed by the old value of tempsActif,
            // then the flag is flipped.
            if (HWND w = fenetreFigure(f); w != nullptr) {
                if (f.tempsActif != 0) KillTimer(w, timerHorloge);
                else SetTimer(w, timerHorloge, f.periodeTemps, nullptr);
            }
            f.tempsActif ^= 1;
            resultat = fenetreFigure(f) != nullptr;
            break;
        case 78: demandeAnnexe(f, vcl::TgenreDemandeAnnexe::rappels); return false;
        case 79: if (!f.commentaire.empty()) demandeAnnexe(f, vcl::TgenreDemandeAnnexe::commentaire); return false;
        case 128:
            // On the function defined by values the command dialog chose for redefinition, if any.
            vcl::demandeAnnexe({vcl::TgenreDemandeAnnexe::fonctionParValeurs, identiteFigure(f),
                                std::exchange(f.objetParValeursARedefinir, 0), nullptr});
            return false;
        case 118: demandeAnnexe(f, vcl::TgenreDemandeAnnexe::editeurFigure); return false;
        case 120: demandeAnnexe(f, vcl::TgenreDemandeAnnexe::editeurCommentaire); return false;
        default:
            if (commandeAvecDialogue(c))
                demandeDialogueCommande(f, c);
            else if (c == 77 || c == 84 || c == 92 || (c >= 96 && c <= 98) || (c >= 106 && c <= 111) || c == 116) {
                // The reminders chooser opens for the selection command,
                // which it applies when the user confirms.
                f.commandeEnCours = c;
                // Picks left from an earlier command must not pass into this one:
                // appliqueCommandeSelection takes whatever objetsChoisis holds when the user
                // confirms.
                f.objetsChoisis.reset();
                ouvreFenetreRappels(f.numeroFigure, fenetreFigure(f), c, 0, genreDemandeSelonCommande(c));
            }
            // Any other command does nothing.
            return false;
    }
    return resultat;
}

}  // namespace

// The tracker is made before the command runs, since the command may let the figure be taken away.
// In that case the answer is false and the menu is left alone, as refreshing it would touch a lost
// figure.
bool executeCommandeMenu(TfigureVolfig& f, std::uint16_t c) {
    const FigureSuivie suivie(f);
    const bool resultat = commandeDuMenu(f, c);
    if (suivie.perdue()) return false;
    if (rafraichitLeMenu(c)) miseAJourMenuFigure(f);
    return resultat;
}

std::uint16_t appliqueCommandeSelection(TfigureVolfig& f) {
    // The chooser's Ok is a command: the view's animated turn under way
    // first ends at its target, as for a click, so that the undo snapshot
    // holds the view the turn was bringing.
    termineTourAnime(f);
    const std::uint16_t p = f.commandeEnCours;
    // Works on a copy, cut down to real objects: with 40 objects, bits 41 to 255 are dropped, and
    // so is bit 0, the number that stands for no object. The loops below can then index objets by
    // the bits that remain.
    TensembleObjets choisis = f.objetsChoisis;
    for (int n = f.nombreObjets + 1; n < 256; ++n) choisis.reset(static_cast<std::size_t>(n));
    choisis.reset(0);
    // Status bits set or cleared on the picked objects from `depuis` on,
    // after an undo snapshot.
    const auto bits = [&](int depuis, std::uint16_t masque, bool mettre) {
        // One snapshot before the loop, so that a single undo brings back the bits of all the
        // picked objects together.
        memoriseEtatFigure(f, f);
        for (int n = depuis; n <= f.nombreObjets; ++n)
            if (choisis.test(static_cast<std::size_t>(n))) fixeBitsEtat(f.objets[static_cast<std::size_t>(n)], masque, mettre);
    };
    if (choisis.any()) {
        switch (p) {
            case 77:
                // Only one object can be the mobile: the picked object with the lowest number is
                // taken and the loop stops there.
                for (int n = 1; n <= f.nombreObjets; ++n)
                    if (choisis.test(static_cast<std::size_t>(n))) {
                        choisitMobile(f, static_cast<std::uint8_t>(n));
                        break;
                    }
                break;
            case 84: f.selectionTrace = choisis; break;
            case 92: {
                // Once the figure is lost, the return skips the writes at the end of the function.
                // Only p, a local copy, is still used.
                const FigureSuivie suivie(f);
                supprimeEnsembleObjets(f, choisis);
                if (suivie.perdue()) return p;
                break;
            }
            // In these pairs one command sets the bit and the other clears it: 96 sets 16 and 97
            // clears it. Objects below premierObjetUtilisateur are left as they are, even when
            // picked.
            case 96: case 97: bits(premierObjetUtilisateur, 16, p == 96); break;
            case 98: case 111: changeAttributEnsembleObjets(f, choisis, p == 98); break;
            case 107: case 108:
                bits(premierObjetUtilisateur, 8, p == 107);
                // An object given bit 8 cannot stay the mobile. If object 12 is the mobile and is
                // among the picks of 107, objetClavier goes back to 0.
                if (p == 107 && f.objetClavier != 0 && choisis.test(f.objetClavier)) f.objetClavier = 0;
                break;
            // Unlike the two pairs above, this one starts at object 1, so the objects below
            // premierObjetUtilisateur are included. Here the higher number, 110, sets the bit.
            case 109: case 110: bits(1, 4, p == 110); break;
            case 116:
                memoriseEtatFigure(f, f);
                f.modifiee = 1;
                for (int n = 1; n <= f.nombreObjets; ++n)
                    if (choisis.test(static_cast<std::size_t>(n))) f.objets[static_cast<std::size_t>(n)].convexeLimitant = 0;
                break;
            default: break;
        }
        f.objetsChoisis.reset();
    } else {
        // Confirming with nothing picked has a meaning for two commands: 77 leaves the figure
        // without a mobile and 84 empties the trace selection. For the others no object changes.
        if (p == 77) f.objetClavier = 0;
        if (p == 84) f.selectionTrace.reset();
    }
    // Remembered even when nothing was picked, so Ctrl+B and command 81 can bring this command
    // back; they run it through the menu path.
    f.derniereCommande = p;
    f.commandeEnCours = 0;
    f.modifiee = 1;
    return p;
}

}  // namespace volfig

namespace {

using volfig::TfigureVolfig;

// Answers 1 once the message has been handled, even if handling it lost the figure, and 0 when the
// number names no valid figure. The figure is not touched after the call.
std::int32_t traite(std::int32_t numeroFigure, const commun::TMessageFigure& m) {
    TfigureVolfig* f = volfig::figureDeNumero(numeroFigure);
    if (f == nullptr || !volfig::numeroFigureValide(numeroFigure)) return 0;
    volfig::traiteMessageFigure(*f, m);
    return 1;
}

// Rounds to the nearest pixel and brings negative positions to 0: 12.6 gives 13, -3.2 gives 0. The
// result must fit in 16 bits.
std::int16_t coordonnee(float v) { return static_cast<std::int16_t>(std::lrint(v < 0 ? 0.0f : v)); }

}  // namespace

// A null message is a question, not an error: the answer tells whether the number names a valid
// figure, and nothing is run.
extern "C" std::int32_t FX_REGISTRE traiteMessageVXParNumero(std::int32_t numeroFigure, FXMessageFigure* message) {
    return commun::appelGarde(0, [&] {
        if (message == nullptr) return volfig::numeroFigureValide(numeroFigure) ? 1 : 0;
        return traite(numeroFigure, *commun::depuisHote(message));
    });
}

// Only the low 16 bits of the key count: 65601 (0x10041) is handled as 65, the A key.
extern "C" std::int32_t FX_STDCALL VXKeyDown(std::int32_t numeroFigure, std::int32_t touche) {
    return commun::appelGarde(0, [&] {
        return traite(numeroFigure, {WM_KEYDOWN, static_cast<std::uint32_t>(static_cast<std::int16_t>(touche)), 0, 0, 0});
    });
}

// The low 16 bits are widened with their sign, so -1 becomes a very large character, which
// recoitCaractere folds onto 255 and which runs nothing.
extern "C" std::int32_t FX_STDCALL VXKeyPress(std::int32_t numeroFigure, std::int32_t caractere) {
    return commun::appelGarde(0, [&] {
        return traite(numeroFigure, {WM_CHAR, static_cast<std::uint32_t>(static_cast<std::int16_t>(caractere)), 0, 0, 0});
    });
}

extern "C" std::int32_t FX_STDCALL VXMouseUp(std::int32_t numeroFigure, std::int32_t bouton, std::int32_t, float x,
                                             float y) {
    return commun::appelGarde(0, [&] {
        // Button 1 is the left and 2 the right; any other answers 0 before the figure is even
        // looked up.
        if (bouton != 1 && bouton != 2) return 0;
        return traite(numeroFigure,
                      {static_cast<std::uint32_t>(bouton == 1 ? WM_LBUTTONUP : WM_RBUTTONUP), 0, coordonnee(x), coordonnee(y), 0});
    });
}

extern "C" std::int32_t FX_STDCALL VXMouseMove(std::int32_t numeroFigure, std::int32_t, std::int32_t, float x, float y) {
    return commun::appelGarde(0, [&] { return traite(numeroFigure, {WM_MOUSEMOVE, 0, coordonnee(x), coordonnee(y), 0}); });
}

// A press takes one of two paths. When the command dialog or the styles palette belongs to this
// figure's form, the click is dispatched as a mouse message at x, y. Otherwise the figure is
// activated and action decides what follows, with the position unused.
extern "C" void FX_STDCALL VXMouseDown(std::int32_t numeroFigure, std::int32_t bouton, std::int32_t action, float x,
                                       float y) {
    commun::appelGarde([&] {
        TfigureVolfig* f = volfig::figureDeNumero(numeroFigure);
        volfig::TVXFen* forme = volfig::formeFigure(numeroFigure);
        if (f == nullptr || forme == nullptr) return;
        volfig::termineTourAnime(*f);
        const volfig::FigureSuivie suivie(*f);
        commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        // The command dialog and the styles palette wait for a click on an
        // object; under any other annex window the click only activates,
        // which hands the activation to that window.
        if (partage != nullptr && commun::annexeInscrite(*partage) && partage->proprietaireAnnexe == forme->handle() &&
            (partage->genreAnnexe == volfig::annexeDialogueVX || partage->genreAnnexe == volfig::annexePaletteStylesVX)) {
            if (bouton == 1 || bouton == 2) {
                commun::TMessageFigure m{static_cast<std::uint32_t>(bouton == 1 ? WM_LBUTTONDOWN : WM_RBUTTONDOWN), 0,
                                         static_cast<std::int16_t>(std::lrint(x)), static_cast<std::int16_t>(std::lrint(y)), 0};
                volfig::traiteMessageFigure(*f, m);
                // The click's question lets the host take the figure, and its form, away.
                if (suivie.perdue()) return;
            }
            // Reached for any button value: the waiting annex window is brought back even when no
            // mouse message was dispatched, provided the figure still stands.
            commun::demandeAffichageAnnexe(*partage, forme->handle());
            return;
        }
        volfig::activeFigure(numeroFigure);
        // Tested after the activation: under any other annex window of this form the press stops
        // here, and its action is not run.
        if (partage != nullptr && commun::annexeInscrite(*partage) && partage->proprietaireAnnexe == forme->handle()) return;
        // Actions 1, 3 and 5 show the menu, start the direct execution and notify the host's
        // window, the last only if there is one. Any other value leaves the figure activated and
        // does nothing more.
        if (action == 1) volfig::afficheMenuFigure(numeroFigure);
        if (action == 3) volfig::executionDirecte(numeroFigure);
        if (action == 5 && f->fenetre.fenetreHote != nullptr)
            SendMessageA(f->fenetre.fenetreHote, WM_KEYUP, commun::avisClicMajAlt, 0);
    });
}
