#pragma once
// The one list of the messages the engine's windows and the host's windows
// exchange: the private messages (WM_USER + 1001 and up), the WM_KEYUP codes
// that notify a host, the chooser's answers and the timer ids. Numbers only,
// without the platform's headers, so the engine core includes this list too.
#include <cstdint>

namespace commun {

using TnumeroMessage = std::uint32_t;  // UINT on every target

inline constexpr TnumeroMessage premierMessagePrive = 0x400 + 1001;  // WM_USER + 1001

// --- private messages: number, receiver, what it carries
// The chooser's answer to the command dialog or styles window (lParam: one of
// the answers below); posted.
inline constexpr TnumeroMessage messageReponseChoix = 0x7E9;
// Space engine: a character handed to the window the figure draws into.
inline constexpr TnumeroMessage messageCaractereEspace = 0x7ED;
// To the outside window of a figure without host window: its menu state changed; posted.
inline constexpr TnumeroMessage messageMenuFigureChange = 0x7EE;
// To the window the figure draws into: the figure file given at creation was refused; posted.
inline constexpr TnumeroMessage messageFichierRefuse = 0x7F0;
// To the window the figure draws into: the user asked to print (command 301); posted.
inline constexpr TnumeroMessage messageImpressionDemandee = 0x7F1;
// Figure form: shared values the figure imports changed; posted.
inline constexpr TnumeroMessage messageFigureImportations = 0x81A;
// Space mother window: gather the space engine's shared values; sent.
inline constexpr TnumeroMessage messageRelitPartagesEspace = 0x81B;
// Mother window of the annex's engine: show the open annex window again; sent.
inline constexpr TnumeroMessage messageMontreAnnexe = 0x81C;
// Same: close the open annex window (wParam 1: posted by the annex window
// itself, the figure is then brought back).
inline constexpr TnumeroMessage messageFermeAnnexe = 0x81D;
// Plane and space mother windows: deferred work, lParam = figure number *
// 65536 + action, wParam = the figure's serial (serieTravailDiffere): work
// whose figure the host destroyed, or replaced in its slot, before it is
// done is dropped; posted.
inline constexpr TnumeroMessage messageTravailDiffere = 0x81F;
// Plane mother window: close the expression window; posted by its Ok button.
inline constexpr TnumeroMessage messageFermeExpression = 0x820;
// Figure form: activate the figure; posted.
inline constexpr TnumeroMessage messageActiveFigure = 0x821;
// Space mother window: apply the language in lParam (1..5) in both engines; sent.
inline constexpr TnumeroMessage messageAppliqueLangue = 0x822;
// Figure form: deactivate and hide; posted by the form to itself.
inline constexpr TnumeroMessage messageDesactiveFigure = 0x823;
// A mother window (plane or space): the window layer recorded requests for
// dialogs and annex windows (vcl/DemandesAnnexes.h), served by the dialogs
// layer; posted.
inline constexpr TnumeroMessage messageDemandesAnnexes = 0x824;
// A window of the library that relays a notice for its host window
// (vcl/AvisPostes.h): wParam the identity of what the notice tells of,
// lParam the notice's code; posted, and sent on only while the window still
// stands for that identity.
inline constexpr TnumeroMessage messageAvisHote = 0x825;

// Actions of messageTravailDiffere (the low 16 bits of its lParam).
inline constexpr std::uint16_t actionLignesDifferees = 1;
inline constexpr std::uint16_t actionRepeintJusquAuPeintre = 2;
constexpr std::int32_t parametreTravailDiffere(std::int32_t numeroFigure, std::uint16_t action) {
    return numeroFigure * 65536 + action;
}
// The wParam of messageTravailDiffere: the low 32 bits of the figure's serial
// (commun::IdentiteFigure), what a WPARAM holds on every target.
constexpr std::uint32_t serieTravailDiffere(std::uint64_t serie) { return static_cast<std::uint32_t>(serie); }

// Answers of the chooser in messageReponseChoix's lParam.
inline constexpr std::int32_t choixAccepte = 1002;
inline constexpr std::int32_t choixAnnule = 1003;
inline constexpr std::int32_t choixDoubleClic = 1007;

// --- notices to a host window: WM_KEYUP with the code in wParam; a host tells
// them from real key releases by the code, all 1025 and above.
inline constexpr std::uint32_t avisFigureModifiee = 1025;
inline constexpr std::uint32_t avisSecondAvis = 1088;       // right after 1025 when asked
inline constexpr std::uint32_t avisTexteFigure = 1028;      // re-read the figure-text property
inline constexpr std::uint32_t avisMouvementMobile = 1032;  // + the cause below; lParam the mobile
inline constexpr std::uint32_t avisClicMajAlt = 2048;       // Shift+Alt click on the active form

// Causes of a move of the mobile (added to avisMouvementMobile).
enum class TcauseMouvement : std::uint32_t {
    glisserSouris = 0,
    pasClavier = 1,
    affectationsDirectes = 2,      // command objects of construction 65
    affectationsMemorisees = 3,    // 66
    affectationsAleatoires = 4,    // 67
    tickHorloge = 5,
    variableParDialogue = 6,       // command 68
    pointSurPoint = 7,             // command 69
    pointParCoordonnees = 8,       // command 70
    saisieSouris = 16,             // a free point grabbed with the mouse
};
constexpr std::uint32_t avisMouvement(TcauseMouvement cause) {
    return avisMouvementMobile + static_cast<std::uint32_t>(cause);
}

// --- timers of a figure's window
// Ids 1..270 are the repetition command objects' (id = object number).
inline constexpr std::uint32_t dernierTimerObjet = 270;
inline constexpr std::uint32_t timerHorloge = 271;
// Set on each form at creation, period 400 ms; the plane engine drops its ticks.
inline constexpr std::uint32_t timerSuiviHote = 272;
inline constexpr std::uint32_t periodeSuiviHote = 400;
// Space engine: the steps of the view's animated turn, set on the figure's
// window while a turn runs (its period the figure's clock period).
inline constexpr std::uint32_t timerTourAnime = 273;

// One window event as the figure form hands it to the figure's dispatcher
// (traiteMessageFXParNumero), and as a host may build it: the layout of a
// 32-bit window message record, so WM_COMMAND and WM_TIMER pass unchanged.
// Message numbers: WM_SIZE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_COMMAND,
// WM_TIMER, WM_MOUSEMOVE, WM_LBUTTONDOWN/UP, WM_RBUTTONDOWN/UP.
struct TMessageFigure {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;  // virtual key, character, command (low 16 bits), timer id
    std::int16_t x = 0;        // pixel column in the drawing window
    std::int16_t y = 0;        // pixel row
    std::int32_t resultat = 0;  // not used
};
static_assert(sizeof(TMessageFigure) == 16, "hosts pass the record by address: its layout is pinned");

}  // namespace commun

// The record as the public header gives it to hosts (same layout, checked by
// the library's entry unit): the dispatcher's export takes it.
struct FXMessageFigure;

namespace commun {

inline TMessageFigure* depuisHote(FXMessageFigure* m) { return reinterpret_cast<TMessageFigure*>(m); }
inline FXMessageFigure* versHote(TMessageFigure* m) { return reinterpret_cast<FXMessageFigure*>(m); }

}  // namespace commun
