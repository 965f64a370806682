#pragma once
// The seams left between the engine's units: what a unit asks of a unit that
// is not in this library yet, one interface per owner, with the start-up
// check.
//
// No seam runs up a layer: the higher layer drives the lower one. The window
// layer frees a figure's menu and annex window before it asks the model to
// reset or drop the figure, and before it asks the language layer to change
// language (FXlangueFenetre.h); it sets the view and the clock again after
// an undo; the window form of a command dialog repaints as the command asks
// (FXappliqueDialogueFenetre.h). What the sentences of a figure text and the
// property tests ask of the window is data: recorded in the figure's window
// state (TactionFenetreFigure, FXtype.h) and applied by the window layer
// after each of its calls into the core (FXactionsFenetre.h). The
// interpreter does not run the test lines of a text: it hands each back to
// the property tests, which drive it (executeTexteAvecTests, fxexetes.h).
//
// What remains is asked through the interfaces below, for units that later
// work will build. Each interface is a class whose own virtual functions are
// the defaults: they do nothing of the feature, write a line naming the
// entry and its owner to the debug output (ecritJournal,
// InterfaceUtilisateur.h) and answer the value that says "not done", which
// every caller checks. The owner will derive from the class, override what
// it serves and install one object at its start-up (installeCouture).
//
//   interface            owner
//   TcoutureAnnexes      command dialog, annex windows, editors,
//                        styles palette
//
// The start-up check lists the interfaces still left to their defaults, as
// information only; what the library cannot load without (the user
// interface, the shared record) it names as required.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/FXmessages.h"
#include "commun/baseProc.h"

namespace flatfig {

struct TfigureFlatfig;

// Writes "flatfig: <entree> not available (<proprietaire> absent)" to the
// debug output: what every default does.
void signaleCoutureVide(std::string_view proprietaire, std::string_view entree);

// ---------------------------------- command dialog, annex windows, editors

class TcoutureAnnexes {
public:
    static constexpr const char* proprietaire = "dialog and annex windows unit";
    virtual ~TcoutureAnnexes() = default;
    // The command dialog (or the print dialog, 301) of a command; false when
    // it did not open.
    virtual bool ouvreDialogueCommande(TfigureFlatfig& f, std::int32_t commande);
    // The keyboard focus to edit field `champ` (1..n) of the open dialog.
    virtual bool focaliseChampDialogue(TfigureFlatfig& f, int champ);
    // The reminders chooser for a command that applies to chosen objects.
    virtual bool ouvreFenetreRappels(TfigureFlatfig& f, std::int32_t commande);
    virtual bool afficheRappels(std::int32_t numeroFigure);
    virtual bool afficheCommentaire(std::int32_t numeroFigure);
    virtual bool afficheEditeurFigure(std::int32_t numeroFigure);
    virtual bool ouvreFenetreStyle(TfigureFlatfig& f);
    virtual bool ouvreFiltreMenus(TfigureFlatfig& f);
    virtual bool ouvreEditeurCommentaire(TfigureFlatfig& f);
    virtual bool ouvreFenetreValFon(TfigureFlatfig& f);
    // The table of values of command object `commande` (construction 127).
    virtual bool ouvreTableauDeValeurs(TfigureFlatfig& f, int commande);
    // The open annex window of that kind (TgenreAnnexePlan, FXfenMer.h)
    // freed, or shown again; false when no window of that kind is served,
    // the caller then only clears the shared record.
    virtual bool fermeAnnexe(TgenreAnnexe genre);
    virtual bool remontreAnnexe(TgenreAnnexe genre);
    // The style code selected in the styles palette; false when there is none.
    virtual bool styleCourant(std::int32_t& code);
};

// ---------------------------------------------------- installation

// The installed implementation of an interface, or its reporting default.
template <class Couture>
Couture& couture();
// Installs `implementation` (null puts the default back) and answers the
// one it replaces (null for the default). The owner's object lives as long
// as the library, or until its stop step installs null.
template <class Couture>
Couture* installeCouture(Couture* implementation);
template <class Couture>
bool coutureInstallee();

// ------------------------------------------------------- start-up check

struct TbilanDemarrage {
    // What the library cannot run without: the user interface and the shared
    // record. The load fails while one is missing.
    std::vector<std::string> requis;
    // The seams still left to their defaults, by owner: information only.
    std::vector<std::string> nonRemplies;
};
TbilanDemarrage manquesAuDemarrage();

}  // namespace flatfig
