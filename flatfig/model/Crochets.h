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
//   TcoutureSouris       mouse: picking, dragging, panning
//   TcoutureMobile       keyboard-driven mobile and its notices
//   TcoutureCommandes    command objects and object timers
//   TcoutureAnnexes      command dialog, annex windows, editors,
//                        expression window
//   TcoutureImages       picture export, clipboard and printing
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

// ------------------------------------------------------------- mouse

class TcoutureSouris {
public:
    static constexpr const char* proprietaire = "mouse unit";
    virtual ~TcoutureSouris() = default;
    // Mouse messages of the figure's window; answer: handled (1) or not (0).
    virtual std::uint8_t sourisDeplacee(TfigureFlatfig& f, const TMessageFigure& m);
    virtual std::uint8_t sourisGaucheEnfoncee(TfigureFlatfig& f, const TMessageFigure& m);
    virtual std::uint8_t sourisGaucheRelachee(TfigureFlatfig& f, const TMessageFigure& m);
    virtual std::uint8_t sourisDroiteEnfoncee(TfigureFlatfig& f, const TMessageFigure& m);
    virtual std::uint8_t sourisDroiteRelachee(TfigureFlatfig& f, const TMessageFigure& m);
};

// ----------------------------------------------- keyboard-driven mobile

class TcoutureMobile {
public:
    static constexpr const char* proprietaire = "keyboard-driven mobile unit";
    virtual ~TcoutureMobile() = default;
    // One arrow step of the mobile (codes 2..5); answer: moved (1) or not (0).
    virtual std::uint8_t deplaceMobileClavier(TfigureFlatfig& f, std::uint8_t codeFleche);
    // Multiplies the mobile's step; false when it did not change.
    virtual bool multipliePasMobile(TfigureFlatfig& f, double facteur);
    // The mobile's step in `pas`; false when there is none to show.
    virtual bool pasClavierMobile(const TfigureFlatfig& f, double& pas);
    // The host's notice that the mobile moved, for that cause.
    virtual bool signaleMouvementMobile(TfigureFlatfig& f, TcauseMouvement cause);
    // Object `objet` becomes the keyboard-driven mobile.
    virtual bool choisitMobile(TfigureFlatfig& f, std::uint8_t objet);
    // Shared values another figure published are taken over and shown.
    virtual bool appliqueMouvementImporte(TfigureFlatfig& f);
};

// -------------------------------------- command objects and object timers

class TcoutureCommandes {
public:
    static constexpr const char* proprietaire = "command objects unit";
    virtual ~TcoutureCommandes() = default;
    // Runs command object `objet`; false when none ran.
    virtual bool executeCommande(TfigureFlatfig& f, int objet);
    // Runs every command object of a key code; false when none ran.
    virtual bool executeCommandesTouche(TfigureFlatfig& f, std::uint8_t code);
    // The timer of a repetition command; false when it did not run.
    virtual bool executeTimerObjet(TfigureFlatfig& f, std::uint32_t id);
    // Every object timer stopped.
    virtual bool arreteTousLesTemps(TfigureFlatfig& f);
};

// ----------------------- command dialog, annex windows, editors, expression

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
    // The open annex window of that kind (TgenreAnnexePlan, FXfenMer.h)
    // freed, or shown again; false when no window of that kind is served,
    // the caller then only clears the shared record.
    virtual bool fermeAnnexe(TgenreAnnexe genre);
    virtual bool remontreAnnexe(TgenreAnnexe genre);
    // The expression window closed.
    virtual bool fermeFenetreExpression();
};

// ---------------------------------- picture export, clipboard, printing

class TcoutureImages {
public:
    static constexpr const char* proprietaire = "picture export and printing unit";
    virtual ~TcoutureImages() = default;
    // The figure's picture copied to the clipboard in that mode; false when
    // nothing was copied.
    virtual bool copieImageFigure(TfigureFlatfig& f, std::int32_t mode);
    // The stored print picture drawn again from the figure's back buffer.
    virtual bool remplitBitmapImpressionCopie(TfigureFlatfig& f);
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
