#pragma once
// Every seam left between the engine's units: what a unit asks of another
// unit that stands above it or is not in this library, one interface per
// owner, with the start-up check.
//
// The higher layer drives the lower one wherever it can: the window layer
// frees a figure's menu and annex window before it asks the model to reset
// or drop the figure; it sets the view and the clock again after an undo;
// the window form of a command dialog repaints as the command asks
// (FXappliqueDialogueFenetre.h). What remains is asked through the
// interfaces below. Each interface is a class whose own virtual functions
// are the defaults: they do nothing of the feature, write a line naming the
// entry and its owner to the debug output (ecritJournal,
// InterfaceUtilisateur.h) and answer the value that says "not done", which
// every caller checks. The owner derives from the class, overrides what it
// serves and installs one object at its start-up (installeCouture).
//
//   interface            owner that installs it                      required
//   TcoutureFenetre      window layer (FXposte, demarreFXposte)       yes
//   TcoutureTests        property tests (fxexetes, demarreFxexetes)   yes
//   TcoutureMenus        pop-up menus and menu paths                  no
//   TcoutureSouris       mouse: picking, dragging, panning            no
//   TcoutureMobile       keyboard-driven mobile and its notices       no
//   TcoutureCommandes    command objects and object timers            no
//   TcoutureAnnexes      command dialog, annex windows, editors,
//                        expression window                           no
//   TcoutureImages       picture export, clipboard and printing       no
//
// A required interface is one whose owner is part of this library: the
// library refuses to load without it. The others belong to units not in
// this library yet; the start-up check lists them as information only.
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

// ------------------------------------------------ core -> window layer

// What the sentences of the figure text ask of the window a figure draws
// into, after they set the record's fields themselves.
enum class TactionFenetreFigure : std::uint8_t {
    miseAJourMenus,            // grey and check the pop-up menu for the current modes
    detruitMenu,               // destroy the pop-up menu; it is built again on the next request
    demarreHorloge,            // timer 271 on the drawing window, with periodeHorloge
    arreteHorloge,             // timer 271 killed
    entreModeTrace,            // modeTrace was just set: trace buffers
    entreModeTraceALaDemande,  // modeTraceALaDemande was just set
    quitteModeTrace,           // both modes were just cleared: free the traces, repaint
    afficheCommentaire,        // open the comment window of the figure
};

// What the language and the property tests ask of the window layer, which
// stands above them. Answers: done.
class TcoutureFenetre {
public:
    static constexpr const char* proprietaire = "window layer";
    static constexpr bool requise = true;
    virtual ~TcoutureFenetre() = default;
    // One window action of a sentence (see TactionFenetreFigure).
    virtual bool actionFenetre(TfigureFlatfig& f, TactionFenetreFigure action);
    // Before the language changes, while they still speak the old one: every
    // pop-up menu destroyed and the annex window closed.
    virtual bool avantChangementLangue();
    // After a test with random trials restored the figure: its drawing
    // records built again from the restored values.
    virtual bool construitDessinsFigure(TfigureFlatfig& f);
};

// ---------------------------------------- language -> property tests

class TcoutureTests {
public:
    static constexpr const char* proprietaire = "property tests";
    static constexpr bool requise = true;
    virtual ~TcoutureTests() = default;
    // The property test of a test line of a figure text (FXTestParTexte's
    // work): figure number and the sentence. False when not run.
    virtual bool testParTexte(std::int16_t numeroFigure, const char* phrase);
};

// ------------------------------------------------------ pop-up menus

class TcoutureMenus {
public:
    static constexpr const char* proprietaire = "pop-up menus unit";
    static constexpr bool requise = false;
    virtual ~TcoutureMenus() = default;
    // Every figure's pop-up menu destroyed (before a language change).
    virtual bool detruitTousLesMenus();
    // The figure's pop-up menu destroyed with its submenus.
    virtual bool detruitMenuFigure(TfigureFlatfig& f);
    // The figure's pop-up menu greyed and checked for its current modes.
    virtual bool miseAJourMenuFigure(TfigureFlatfig& f);
    // The pop-up menu of figure numeroFigure shown at the cursor.
    virtual bool afficheMenu(std::int32_t numeroFigure);
    // The command of a menu path such as "2-1-3"; 0 when unknown or not served.
    virtual std::int32_t commandeDeCheminMenu(TfigureFlatfig& f, std::string_view chemin);
    // The menu path of a command code; empty for a code the menu does not
    // hold, and when not served.
    virtual std::string cheminMenuDeCommande(int commande);
    // Removes (autorise false) or adds the command or submenu named by a menu
    // path in the set; an unknown path leaves 611 in erreur. False when not
    // served: the set is then unchanged.
    virtual bool optionMenu(std::string_view chemin, std::bitset<256>& commandes, bool autorise, TnumeroPhrase& erreur);
};

// ------------------------------------------------------------- mouse

class TcoutureSouris {
public:
    static constexpr const char* proprietaire = "mouse unit";
    static constexpr bool requise = false;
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
    static constexpr bool requise = false;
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
    static constexpr bool requise = false;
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
    static constexpr bool requise = false;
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
    static constexpr bool requise = false;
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
    // What the library cannot run without: the user interface, the shared
    // record, a required interface. The load fails while one is missing.
    std::vector<std::string> requis;
    // The seams still left to their defaults, by owner: information only.
    std::vector<std::string> nonRemplies;
};
TbilanDemarrage manquesAuDemarrage();

}  // namespace flatfig
