#pragma once
// The process-wide shared record of both engines and the annex-window protocol.
// One owner: flatfig allocates the record at start-up, before any window
// exists, and frees it at unload. Every unit reads it through tablePartagee(),
// a pointer apart from the owner; volfig will point its units at flatfig's
// record, got through FXTableDesVariablesPartagees, and use it in place.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "commun/Plateforme.h"
#include "commun/Messages.h"  // numbers only: the private messages

namespace commun {

using TcodeLangue = std::uint16_t;
using TnumeroPhrase = std::uint16_t;  // 0 = none; errors and texts are phrase numbers
using TgenreAnnexe = std::uint8_t;

// Kinds of the annex window; the space engine's own kinds add this bit.
inline constexpr TgenreAnnexe annexeEspace = 128;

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
    bool traitsEpaisNouvellesFigures;
    // Zero-ended, owned by the record; either library may replace or free
    // them, so they come from alloueTextePartage (remplaceTextePartage).
    char* texteFigureNouvellePlan;
    char* texteFigureNouvelleEspace;
    bool nonValidesParDefaut;
    bool copieInterdite;
    bool suiviActivation;
    // Set by a host (cleared at load) to any byte: 0 off, any other value on,
    // figures without host window painted with colour 1 and white exchanged.
    // A byte, not a bool, since a host may write any value. Each paint holds
    // here what it does (1 or 0), and puts back what it found when it ends.
    // In what was padding, so that no field a host reads moved.
    std::uint8_t echangeNoirBlanc;
    HWND derniereFigureActive;
    std::int32_t gaucheCopie, hautCopie;
    std::int32_t largeurCopie, hauteurCopie;
    std::int32_t largeurImprimable, hauteurImprimable;
    double largeurCopieMm;
    std::int32_t pointsParPouce;
    HBITMAP imageCopie;  // owned; freed by the window layer before the record goes
};

// Both libraries and any outside host read the record in place: its layout is
// pinned for the two targets (the handles and pointers are 4 bytes on i686, 8
// on x86_64 and the native build).
// Expected layout on the target being built: i686, x86_64 (Windows), and the
// native x86_64 build, whose std::bitset words are 8 bytes instead of 4.
struct DispositionPartage {
    std::size_t i686, x86_64, natif;
};
#if defined(_WIN32) && defined(__i386__)
#define FX_DISPOSITION(d) (d).i686
#elif defined(_WIN32) && defined(__x86_64__)
#define FX_DISPOSITION(d) (d).x86_64
#elif defined(__x86_64__)
#define FX_DISPOSITION(d) (d).natif
#endif
#if defined(FX_DISPOSITION)
#define FX_DISPOSE(type, champ, i686, x86_64, natif) \
    static_assert(offsetof(type, champ) == FX_DISPOSITION((DispositionPartage{i686, x86_64, natif})), #champ)
static_assert(sizeof(TtableDesVariablesPartagees) == FX_DISPOSITION((DispositionPartage{5792, 6256, 6256})));
FX_DISPOSE(TtableDesVariablesPartagees, nomsPartages, 0, 0, 0);
FX_DISPOSE(TtableDesVariablesPartagees, valeursPartagees, 2768, 2768, 2768);
FX_DISPOSE(TtableDesVariablesPartagees, indefinisPartages, 4776, 4776, 4776);
FX_DISPOSE(TtableDesVariablesPartagees, nombrePartages, 5027, 5027, 5027);
FX_DISPOSE(TtableDesVariablesPartagees, fenetreMereEspace, 5028, 5032, 5032);
FX_DISPOSE(TtableDesVariablesPartagees, fenetreMerePlan, 5032, 5040, 5040);
FX_DISPOSE(TtableDesVariablesPartagees, dernierInscrit, 5036, 5048, 5048);
FX_DISPOSE(TtableDesVariablesPartagees, valeursChangees, 5040, 5052, 5052);
FX_DISPOSE(TtableDesVariablesPartagees, listesInscrites, 5044, 5056, 5056);
FX_DISPOSE(TtableDesVariablesPartagees, fenetreAnnexe, 5448, 5864, 5864);
FX_DISPOSE(TtableDesVariablesPartagees, genreAnnexe, 5452, 5872, 5872);
FX_DISPOSE(TtableDesVariablesPartagees, proprietaireAnnexe, 5456, 5880, 5880);
FX_DISPOSE(TtableDesVariablesPartagees, rappelsEnChoix, 5460, 5888, 5888);
FX_DISPOSE(TtableDesVariablesPartagees, fenetreExpressionOuverte, 5461, 5889, 5889);
FX_DISPOSE(TtableDesVariablesPartagees, fermetureAnnexeEnCours, 5462, 5890, 5890);
FX_DISPOSE(TtableDesVariablesPartagees, infoObjetOuverte, 5463, 5891, 5891);
FX_DISPOSE(TtableDesVariablesPartagees, langue, 5464, 5892, 5892);
FX_DISPOSE(TtableDesVariablesPartagees, langueSauvegardee, 5466, 5894, 5894);
FX_DISPOSE(TtableDesVariablesPartagees, figureAnnexe, 5468, 5896, 5896);
FX_DISPOSE(TtableDesVariablesPartagees, fenetreParenteAutonome, 5472, 5904, 5904);
FX_DISPOSE(TtableDesVariablesPartagees, dossierFigures, 5476, 5912, 5912);
FX_DISPOSE(TtableDesVariablesPartagees, traitsEpaisNouvellesFigures, 5732, 6168, 6168);
FX_DISPOSE(TtableDesVariablesPartagees, texteFigureNouvellePlan, 5736, 6176, 6176);
FX_DISPOSE(TtableDesVariablesPartagees, texteFigureNouvelleEspace, 5740, 6184, 6184);
FX_DISPOSE(TtableDesVariablesPartagees, nonValidesParDefaut, 5744, 6192, 6192);
FX_DISPOSE(TtableDesVariablesPartagees, copieInterdite, 5745, 6193, 6193);
FX_DISPOSE(TtableDesVariablesPartagees, suiviActivation, 5746, 6194, 6194);
FX_DISPOSE(TtableDesVariablesPartagees, echangeNoirBlanc, 5747, 6195, 6195);
FX_DISPOSE(TtableDesVariablesPartagees, derniereFigureActive, 5748, 6200, 6200);
FX_DISPOSE(TtableDesVariablesPartagees, gaucheCopie, 5752, 6208, 6208);
FX_DISPOSE(TtableDesVariablesPartagees, hautCopie, 5756, 6212, 6212);
FX_DISPOSE(TtableDesVariablesPartagees, largeurCopie, 5760, 6216, 6216);
FX_DISPOSE(TtableDesVariablesPartagees, hauteurCopie, 5764, 6220, 6220);
FX_DISPOSE(TtableDesVariablesPartagees, largeurImprimable, 5768, 6224, 6224);
FX_DISPOSE(TtableDesVariablesPartagees, hauteurImprimable, 5772, 6228, 6228);
FX_DISPOSE(TtableDesVariablesPartagees, largeurCopieMm, 5776, 6232, 6232);
FX_DISPOSE(TtableDesVariablesPartagees, pointsParPouce, 5784, 6240, 6240);
FX_DISPOSE(TtableDesVariablesPartagees, imageCopie, 5788, 6248, 6248);
static_assert(sizeof(TlisteVariablesPartagees) == FX_DISPOSITION((DispositionPartage{864, 872, 872})));
FX_DISPOSE(TlisteVariablesPartagees, nomsListe, 0, 0, 0);
FX_DISPOSE(TlisteVariablesPartagees, objetsListe, 255, 255, 255);
FX_DISPOSE(TlisteVariablesPartagees, indicesListe, 306, 306, 306);
FX_DISPOSE(TlisteVariablesPartagees, valeursListe, 360, 360, 360);
FX_DISPOSE(TlisteVariablesPartagees, indefinisListe, 768, 768, 768);
FX_DISPOSE(TlisteVariablesPartagees, objetsModifies, 820, 820, 824);
FX_DISPOSE(TlisteVariablesPartagees, fenetreListe, 852, 856, 856);
FX_DISPOSE(TlisteVariablesPartagees, nombreListe, 856, 864, 864);
FX_DISPOSE(TlisteVariablesPartagees, emplacement, 857, 865, 865);
#undef FX_DISPOSE
#undef FX_DISPOSITION
#endif

// The record every unit of this library reads; null before start-up and
// after shut-down.
TtableDesVariablesPartagees* tablePartagee();
// Points the units at a record: the owner's at start-up, null at shut-down
// (and a test's own record in unit tests). Does not take ownership.
void fixeTablePartagee(TtableDesVariablesPartagees* partage);
// The black-and-white exchange a host asks through the record, on when not 0;
// without a record, a switch of this library's own that nothing but a paint
// sets. Readers test it against 0, never for a bool's values.
std::uint8_t& interrupteurEchangeNoirBlanc();

// Replaces a text field of the record (texteFigureNouvellePlan/Espace) by a
// copy of `texte` that either library may free; the old one is freed.
void remplaceTextePartage(char*& champ, std::string_view texte);

bool annexeInscrite(const TtableDesVariablesPartagees& partage);
// Registers the figure window as owner of the annex window; false when it
// already owned it and the window was only shown again.
bool inscritAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre, std::int32_t numeroFigure);
void demandeAffichageAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre);
void demandeFermetureAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre);
bool existeListeInscrite(const TtableDesVariablesPartagees& partage);
// Hands the shared values that changed to every registered list but the one
// of `fenetre` (the figure that published them; null for none): each entry
// takes the table's flag, and its value when defined, its object is marked
// in the list's objetsModifies, and a list with marked objects has its
// figure woken with 0x81A (posted).
void signaleImportationsAintegrer(TtableDesVariablesPartagees& partage, HWND fenetre);
void changeFigureActive(TtableDesVariablesPartagees& partage, HWND fenetre);
// Mother window that handles annex windows of this kind (bit 7: space engine).
HWND fenetreMereDuGenre(const TtableDesVariablesPartagees& partage, TgenreAnnexe genre);

}  // namespace commun

// The records as the exports give them: opaque to hosts (flatfig/flatfig.h),
// the engines' own inside.
struct FXTablePartagee;
struct FXListePartagee;

namespace commun {

inline TtableDesVariablesPartagees* depuisHote(FXTablePartagee* t) {
    return reinterpret_cast<TtableDesVariablesPartagees*>(t);
}
inline FXTablePartagee* versHote(TtableDesVariablesPartagees* t) { return reinterpret_cast<FXTablePartagee*>(t); }
inline TlisteVariablesPartagees* depuisHote(FXListePartagee* l) {
    return reinterpret_cast<TlisteVariablesPartagees*>(l);
}
inline FXListePartagee* versHote(TlisteVariablesPartagees* l) { return reinterpret_cast<FXListePartagee*>(l); }

}  // namespace commun

extern "C" {
// The record of this process (null when the engine fails).
FXTablePartagee* FX_REGISTRE FXTableDesVariablesPartagees();
void FX_REGISTRE setVersionComprise(std::int32_t valeur);
// The version flag; 1, its value at load, when the engine fails.
std::int32_t FX_REGISTRE getVersionComprise();
void FX_REGISTRE setVersionCompriseFX0VX0Defaut();
// The plane library's registration of a list of shared variables and its
// removal by slot; the space library reaches them by name, for the lists of
// its own figures.
void FX_REGISTRE inscription(FXListePartagee* liste);
void FX_REGISTRE desinscription(std::int32_t emplacement);
}
