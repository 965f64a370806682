#pragma once
// What a host hears of each way its figure changes, checked row by row on a
// table of either library: the notices (WM_KEYUP codes 1025 and above) and
// the messages that tell the host a file was refused or a print asked for
// (0x7F0, 0x7F1, by their number), in the order the host window received
// them, posted ones included; the modified flag, the last free object moved, and the mobile a move notice
// carries, named by the library while the host handles that notice.
// casCommuns is the table both libraries share; each host test program runs
// it on a figure of its library and adds the rows its library alone has.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "test/support/ExportsHote.h"
#include "test/support/HoteDll.h"

namespace tests {

struct CasAvis {
    const char* quoi;
    std::function<void()> action;
    std::vector<WPARAM> avis;            // the notices and messages, in order
    bool modifiee;                       // the figure modified after it
    const char* dernier = nullptr;       // the last free object moved after it (null: not checked)
    const char* nomDuMobile = nullptr;   // the mobile named in the handler of a notice (null: not checked)
    WPARAM avisNomme = 0;                // that notice, the first of its code (0: the last of the row)
};

// The library's side of one figure: save it (the modified flag cleared:
// true when it was), whether it is modified, the names of its mobile and of
// its last free object moved.
struct FigureEcoutee {
    std::function<bool()> sauve;
    std::function<bool()> modifiee;
    std::function<std::string()> nomDuMobile;
    std::function<std::string()> dernierBouge;
};

// Each row from a saved figure, the host's messages forgotten: its action,
// then the messages the action left queued (a posted notice waited for with
// a deadline). A move notice (1032 + cause) carries the mobile's object
// number, 0 when the row names no mobile; the grab (1048) carries the mobile
// the keyboard step before it carried.
void verifieAvis(FenetreHote& hote, const std::vector<CasAvis>& cas, const FigureEcoutee& figure);

// A hosted figure of either library and what differs between the libraries
// in the host's gestures on it. Its text (`texte`, whole with its header)
// holds a free point A, a free real r driven by the keyboard (starting at
// 1), a free real b of [0, 100], the command objects inc (r + 1 assigned to
// r), mem (a memorised position of r) and al (random values of b), a line d
// that nothing moves, and a free point P that only the reminders chooser
// takes. The print command's dialog needs a printer (ImprimanteEssai.h).
struct FigureAvis {
    ExportsFigures x;
    HWND hote = nullptr;
    std::int16_t n = 0;
    std::string texte;
    std::string entete;                // the figure header line, with its CR LF
    std::string ligneA;                // a host's line that gives A new parameters
    FigureEcoutee ecoute;
    std::function<void(UINT, std::uint32_t, POINT)> message;  // a message handed to the dispatcher
    std::function<void()> glisseA;                            // A grabbed and moved one step, released
    std::function<void(const char*, double)> affecte;         // FXAffecteScalaire, VXAffecteScalaire
    std::function<void(std::int16_t action, POINT)> clicHote; // FXMouseDown, VXMouseDown: the left button
    POINT surD{}, surP{};                                     // a pixel of d, of P
    POINT surRien{};                                          // a pixel far from every object
    // The command dialogs' class; a command that makes an object from d and
    // its fields; the fields of command 70, which places A by coordinates.
    const char* classeDialogue = "";
    std::uint32_t commandeDialogue = 0;
    std::vector<std::string> champsDialogue, champsCoordonnees;
    // The classes of the styles window, the reminders chooser and the comment editor.
    const char* classeStyles = "";
    const char* classeChoix = "";
    const char* classeCommentaire = "";
};

// The parts of f, a figure of one library, that come of that library's
// exports as its public header types them: the listening side (the figure
// saved to `fichier`), a message handed to its dispatcher, the free reals
// the host assigns, the host's press (button 1) on the figure.
template <class Traite, class Sauve, class Modifiee, class Nom, class Affecte, class Souris>
void prendExports(FigureAvis& f, std::string fichier, Traite traite, Sauve sauve, Modifiee modifiee, Nom actif,
                  Nom dernier, Affecte affecte, Souris souris) {
    ASSERT_TRUE(traite && sauve && modifiee && actif && dernier && affecte && souris) << "an export is missing";
    const auto nom = [&f](Nom lecture) {
        char tampon[100] = {};
        lecture(f.n, tampon);
        return std::string(tampon);
    };
    f.ecoute = {[&f, fichier, sauve] { return sauve(f.n, fichier.c_str()) == 0; },
                [&f, modifiee] { return modifiee(f.n) != 0; }, [nom, actif] { return nom(actif); },
                [nom, dernier] { return nom(dernier); }};
    f.message = [&f, traite](UINT message, std::uint32_t w, POINT p) {
        FXMessageFigure m{message, w, static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
        EXPECT_EQ(traite(f.n, &m), 1);
    };
    f.affecte = [&f, affecte](const char* nomReel, double valeur) { affecte(f.n, nomReel, valeur); };
    f.clicHote = [&f, souris](std::int16_t action, POINT p) {
        souris(f.n, 1, action, static_cast<float>(p.x), static_cast<float>(p.y));
    };
}

// The rows both libraries share, to run in order on the figure (each row's
// action leaves the figure as the next row needs it).
std::vector<CasAvis> casCommuns(const FigureAvis& f);

// The rows whose outcome differs between the libraries, each library giving
// its own: whether a style click that restyles nothing (d red again) marks
// the figure modified, and the name the move notice of command 68's dialog
// carries, r being assigned while the keyboard drives nothing. Run on a
// figure whose styles window is closed.
struct DifferencesAvis {
    bool styleInchangeModifie;
    const char* nomDuDialogueSansMobile;
};
std::vector<CasAvis> casDifferents(const FigureAvis& f, DifferencesAvis d);

// The library's annex window of that class once the loop has run (null
// after 3 s without one).
HWND annexeAttendue(HWND hote, const char* classe);
// The styles window of figure f opened by its menu command (88), a cell
// chosen (red, for both libraries).
HWND ouvreStylesRouge(const FigureAvis& f);
// The styles window closed by its "X", once it has gone.
void fermeStyles(HWND styles);
// The command dialog of command c on figure f, its fields 1.. typed and Ok
// pressed; no box may come.
void valideDialogue(const FigureAvis& f, std::uint32_t c, const std::vector<std::string>& champs);
// The chooser of command 77 on its first line, none, and Ok: the keyboard
// drives nothing.
void pilotageAucun(const FigureAvis& f);
// A left press and release at p handed to the figure's dispatcher, the
// question of a style click (a colour of its own replaced) answered Yes.
void clicFigure(const FigureAvis& f, POINT p);
// The host takes the focus back from the active figure: its form loses the
// activation and hides.
void desactiveFigure(const FigureAvis& f);

// The active figure f modified by a style click, its styles window open;
// the host then takes it away: destroys it, or makes its slot anew in place
// (FXCreeFig, VXCreeFig), from its own code or from the notice 1025 the
// styles window's close sends. Either way the styles window closes, the
// activation moves and the form loses it with a modified figure: once the
// queue is empty, the host window has heard no notice after the step-in.
// f.n holds a figure of f.texte again after each case.
void verifieRienApresLaFigureOtee(FenetreHote& hote, const FigureAvis& f);

}  // namespace tests
