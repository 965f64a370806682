#pragma once
// Where the command dialog puts everything: its texts (caption, instruction,
// prompts, the note of "* *") read from the description of the command, and
// the pixel layout of its instruction band, combos, field rows, side buttons,
// button row and template cells, from those texts and the few measures the
// platform gives (cell width of the prompt font, combo thumb). Pure
// arithmetic on the description: the dialog window creates and moves its
// controls to these places and paints the frame and prompts at them.
#include <array>
#include <cstdint>
#include <string>

#include "flatfig/modele/FXBase.h"

namespace flatfig {

// The texts the dialog shows, slot by slot as in the description.
struct TtextesDialogue {
    std::string legende;   // caption, "&" removed
    std::string consigne;  // instruction, "#x" replaced by the named object
    std::array<std::string, nombreEmplacementsChamps> invites{};
    std::string note;      // note of "* *", "##" turned into carriage returns
};
TtextesDialogue textesDialogue(const TdialogueCommande& d);

// What the platform measures.
struct TmesuresDialogue {
    int larg = 8;             // cell width of the prompts' font, pixels
    int poucetVertical = 17;  // height of a vertical scroll-bar thumb
};

struct TrectDialogue {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    bool visible = false;
};

// One edit field: its prompt's place and its edit's.
struct TplaceChamp {
    bool visible = false;
    bool aCote = true;
    int xInvite = 0, yInvite = 0;
    TrectDialogue edit;
};

// Buttons of the bottom row, in their order.
enum TboutonLigne : std::uint8_t { boutonNote, boutonAide, boutonAnnuler, boutonOk, nombreBoutonsLigne };

inline constexpr int nombreModelesFormules = 8;
inline constexpr int largeurModele = 30, hauteurModele = 22, ecartModeles = 3;

// Every place in client pixels; largeur and hauteur are the client size.
struct TdispositionDialogue {
    int largeur = 0, hauteur = 0;
    TrectDialogue bandeConsigne;
    // Slot 0's combo and the slot after the fields; their prompts' x.
    TrectDialogue premiereListe, secondeListe;
    int xInvitePremiere = 0, xInviteSeconde = 0;
    int basBandes = 0;  // y below the instruction and combo bands
    // The fields' sunken frame.
    int cadreGauche = 0, cadreHaut = 0, cadreDroite = 0, cadreBas = 0;
    std::array<TplaceChamp, nombreMaxChamps + 1> champs{};  // 1..10
    TrectDialogue boutonRappels, boutonExpression;
    std::array<TrectDialogue, nombreBoutonsLigne> boutons{};
    bool modelesVisibles = false;
    int hautModeles = 0;
    std::array<int, nombreModelesFormules> xModeles{};
    bool expressionDansUnChamp = false;
};

// The layout of the description with these texts. A combo slot's longueurMax
// holds its width in dialog units (largeurCombo of its list).
TdispositionDialogue disposeDialogue(const TdialogueCommande& d, const TtextesDialogue& t, const TmesuresDialogue& m);

// The template cell under client x, y; -1 outside every cell.
int modeleSous(const TdispositionDialogue& p, int x, int y);

// The eight template texts the cells offer, as the expression editor lists them first.
inline constexpr std::array<const char*, nombreModelesFormules> textesModeles = {
    "PI", "rac(a)", "abs(a)", "\xB5()", "vec(u)", "vec(A,B)", "norm(vec(u))", "vec(u)&vec(v)"};

}  // namespace flatfig
