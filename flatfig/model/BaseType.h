#pragma once
// The process-wide shared record of both engines and the annex-window protocol.
// flatfig allocates the record at load, before any window exists, and frees it
// at unload; volfig reaches it through FXTableDesVariablesPartagees and uses it
// in place.
#include <windows.h>

#include <array>
#include <bitset>
#include <cstdint>

#include "flatfig/model/ChaineCourte.h"
#include "flatfig/model/ConventionAppel.h"

namespace flatfig {

using TcodeLangue = std::uint16_t;
using TnumeroPhrase = std::uint16_t;  // 0 = none; errors and texts are phrase numbers
using TgenreAnnexe = std::uint8_t;

// Kinds of the annex window; the space engine's own kinds add this bit.
inline constexpr TgenreAnnexe annexeEspace = 128;

// Private messages between the engines' windows.
inline constexpr UINT messageFigureImportations = 0x81A;  // shared values a figure imports changed
inline constexpr UINT messageRelitPartagesEspace = 0x81B;  // space engine: gather shared values
inline constexpr UINT messageMontreAnnexe = 0x81C;         // show the open annex window again
inline constexpr UINT messageFermeAnnexe = 0x81D;          // close the open annex window
inline constexpr UINT messageTravailDiffere = 0x81F;       // deferred work on a figure
inline constexpr UINT messageFermeExpression = 0x820;
inline constexpr UINT messageActiveFigure = 0x821;
inline constexpr UINT messageAppliqueLangue = 0x822;
inline constexpr UINT messageDesactiveFigure = 0x823;

inline constexpr int capaciteListePartagee = 50;
inline constexpr int capaciteTablePartagee = 250;
inline constexpr int nombreEmplacementsListes = 100;

// The shared variables one figure registers (the same layout in both engines).
struct TlisteVariablesPartagees {
    std::array<ChaineCourte<4>, capaciteListePartagee + 1> nomsListe;  // 1-based
    std::array<std::uint8_t, capaciteListePartagee + 1> objetsListe;
    std::array<std::uint8_t, capaciteListePartagee + 1> indicesListe;
    std::array<double, capaciteListePartagee + 1> valeursListe;
    std::array<bool, capaciteListePartagee + 1> indefinisListe;
    std::bitset<256> objetsModifies;
    HWND fenetreListe;
    std::uint8_t nombreListe;
    std::uint8_t emplacement;
};

struct TtableDesVariablesPartagees {
    std::array<ChaineCourte<10>, capaciteTablePartagee + 1> nomsPartages;  // 1-based
    std::array<double, capaciteTablePartagee + 1> valeursPartagees;
    std::array<bool, capaciteTablePartagee + 1> indefinisPartages;
    std::uint8_t nombrePartages;
    HWND fenetreMereEspace;
    HWND fenetreMerePlan;
    std::int32_t dernierInscrit;
    bool valeursChangees;
    std::array<TlisteVariablesPartagees*, nombreEmplacementsListes + 1> listesInscrites;  // 1-based
    HWND fenetreAnnexe;
    TgenreAnnexe genreAnnexe;
    HWND proprietaireAnnexe;
    bool rappelsEnChoix;
    bool fenetreExpressionOuverte;
    bool fermetureAnnexeEnCours;
    bool infoObjetOuverte;
    TcodeLangue langue;
    TcodeLangue langueSauvegardee;
    std::int32_t figureAnnexe;
    HWND fenetreParenteAutonome;
    ChaineCourte<255> dossierFigures;
    bool grosCaracteresAutonomes;
    char* texteFigureNouvellePlan;    // owned, zero-ended
    char* texteFigureNouvelleEspace;  // owned, zero-ended
    bool nonValidesParDefaut;
    bool copieInterdite;
    bool suiviActivation;
    HWND derniereFigureActive;
    std::int32_t gaucheCopie, hautCopie;
    std::int32_t largeurCopie, hauteurCopie;
    std::int32_t largeurImprimable, hauteurImprimable;
    double largeurCopieMm;
    std::int32_t pointsParPouce;
    HBITMAP imageCopie;  // owned
};

// The record of this process; null before start-up and after shut-down.
TtableDesVariablesPartagees* tablePartagee();

bool annexeInscrite(const TtableDesVariablesPartagees& partage);
// Registers the figure window as owner of the annex window; false when it
// already owned it and the window was only shown again.
bool inscritAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre, std::int32_t numeroFigure);
void demandeAffichageAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre);
void demandeFermetureAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre);
bool existeListeInscrite(const TtableDesVariablesPartagees& partage);
void changeFigureActive(TtableDesVariablesPartagees& partage, HWND fenetre);
// Mother window that handles annex windows of this kind (bit 7: space engine).
HWND fenetreMereDuGenre(const TtableDesVariablesPartagees& partage, TgenreAnnexe genre);

// Hook the formula subsystem fills to free its expression window at unload;
// it may be set before the shared record starts.
extern void (*liberationFenetreExpression)();

// Start-up and shut-down of the unit, run in the library's unit order.
void demarreBaseType();
void arreteBaseType();

}  // namespace flatfig

extern "C" {
// The record of this process (null when the engine fails).
flatfig::TtableDesVariablesPartagees* FX_REGISTRE FXTableDesVariablesPartagees();
void FX_REGISTRE setVersionComprise(std::int32_t valeur);
// The version flag; 1, its value at load, when the engine fails.
std::int32_t FX_REGISTRE getVersionComprise();
void FX_REGISTRE setVersionCompriseFX0VX0Defaut();
}
