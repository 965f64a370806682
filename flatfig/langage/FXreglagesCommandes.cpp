// The live commands: the clock and the trace modes, the selection for
// traces, the comment and history windows, running a key's commands or a
// list of commands some number of times, deletion and the menu options.
#include <algorithm>
#include <string_view>
#include <vector>

#include "flatfig/langage/FXreglagesGestionnaires.h"
#include "flatfig/langage/FXcommandesObjets.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/modele/FXdetruitObjets.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXconstructions.h"
#include "commun/InterfaceUtilisateur.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig::reglages {

using namespace commun;

namespace {

// Command identifier that historique sends with WM_COMMAND; the receiving window has to know it by
// this same number.
constexpr std::uint8_t commandeHistorique = 94;

}  // namespace

// ------------------------------------------------------ clock and trace

void periodeHorloge(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    double periode = 0;
    // A whole number from 50 to 60000 is required. 49, 60001 or 100.5 gives error 608 quoting the
    // text, and the period already set stays.
    if (!entierEntre(f, argument(ligne, 1), ligne.valeurAppelant, 50, 60000, periode)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, 1));
        return;
    }
    // The check above makes this narrowing exact, since 60000 is below the 65535 a 16-bit field
    // can hold.
    f.periodeHorloge = static_cast<std::uint16_t>(periode);
    // The clock is not touched here: the flag leaves the restart with the new period to whoever
    // reads it.
    f.redemarrerHorloge = true;
}

void tempsActif(TfigureFlatfig& f, TphraseAnalysee&) {
    // Without this test a repeated sentence would record a second start, and without a drawing
    // window there is nothing to carry the clock.
    if (f.fenetre.horlogeActive || f.fenetre.fenetreDessin == nullptr) return;
    actionFenetre(f, TactionFenetreFigure::demarreHorloge);
    // The start is only recorded at this point, so the flag is set at once: a later sentence of
    // the same run already sees the clock as on.
    f.fenetre.horlogeActive = true;
    metAJourMenus(f);
}
void tempsInactif(TfigureFlatfig& f, TphraseAnalysee&) {
    if (!f.fenetre.horlogeActive || f.fenetre.fenetreDessin == nullptr) return;
    actionFenetre(f, TactionFenetreFigure::arreteHorloge);
    f.fenetre.horlogeActive = false;
    metAJourMenus(f);
}

namespace {

// Both flags count, so a start-up sentence for one mode also gives way to the other mode.
bool modeTraceActif(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

}  // namespace

// The boolean picks the mode: false for the plain one, true for the one on demand. Neither form
// looks at the mode already on.
void modeTrace(TfigureFlatfig& f, TphraseAnalysee&) { entreModeTraceFigure(f, false); }
void modeTraceALaDemande(TfigureFlatfig& f, TphraseAnalysee&) { entreModeTraceFigure(f, true); }
// The start-up forms act only when no trace mode is on yet.
void demarreModeTrace(TfigureFlatfig& f, TphraseAnalysee& l) {
    if (!modeTraceActif(f)) modeTrace(f, l);
}
void demarreModeTraceALaDemande(TfigureFlatfig& f, TphraseAnalysee& l) {
    if (!modeTraceActif(f)) modeTraceALaDemande(f, l);
}
void quitteModeTrace(TfigureFlatfig& f, TphraseAnalysee&) { quitteModeTraceFigure(f); }

namespace {

// Shared body of the two selection sentences. With 3 and 5 selected, a line naming 7 leaves 3, 5
// and 7 when `suite` is true, and 7 alone when it is false.
void selectionTrace(TfigureFlatfig& f, TphraseAnalysee& ligne, bool suite) {
    // The reset comes before the list is read, so a list that fails leaves the selection empty in
    // the first form and unchanged in the continued one.
    if (!suite) f.selectionTrace.reset();
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjets(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    // Objects that cannot be drawn are passed over silently; they do not make the line fail.
    for (std::uint8_t n : liste)
        if (objetDessinable(objet(f, n))) f.selectionTrace.set(n);
}

}  // namespace
void selectionPourTrace(TfigureFlatfig& f, TphraseAnalysee& l) { selectionTrace(f, l, false); }
void suiteSelectionPourTrace(TfigureFlatfig& f, TphraseAnalysee& l) { selectionTrace(f, l, true); }

void afficheCommentaire(TfigureFlatfig& f, TphraseAnalysee&) {
    actionFenetre(f, TactionFenetreFigure::afficheCommentaire);
}

void historique(TfigureFlatfig& f, TphraseAnalysee&) {
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    // Unlike the clock requests, this message goes straight to the window, so both the window and
    // the interface must exist.
    if (f.fenetre.fenetreDessin != nullptr && ui != nullptr)
        ui->envoieMessage(f.fenetre.fenetreDessin, WM_COMMAND, commandeHistorique, 0);
}

// ------------------------------------------------------------ commands

namespace {

// #1 times: an integer 1..32000, else 517 quoting it.
bool nombreDeFois(const TfigureFlatfig& f, TphraseAnalysee& ligne, int& fois) {
    double n = 0;
    // Zero is refused, so the loops of the callers have at least one pass to make.
    if (!entierEntre(f, argument(ligne, 1), ligne.valeurAppelant, 1, 32000, n)) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return false;
    }
    fois = static_cast<int>(n);
    return true;
}

// The start-up form checks its line, then is put aside while a text installs.
bool differe(TphraseAnalysee& ligne, bool demarrage) {
    if (!demarrage || executionImmediate) return false;
    // The signal travels in the error field but does not go through echec, so no message is shown
    // for it.
    ligne.erreur = signalLigneDifferee;
    return true;
}

void executeTouche(TfigureFlatfig& f, TphraseAnalysee& ligne, bool demarrage) {
    int fois = 0;
    if (!nombreDeFois(f, ligne, fois)) return;
    TnumeroPhrase erreur = 0;
    const std::uint8_t touche = lisNomTouche(argument(ligne, 2), erreur);
    // The order matters: a wrong key name is reported first, and only a line without error can be
    // put aside.
    if (echec(ligne, erreur) || differe(ligne, demarrage)) return;
    // Set up before the first pass because a key's commands may make the figure disappear; the
    // loop asks it before each pass, so `f` is not used once lost.
    const FigureSuivie suivie(f);
    // The namespace is spelled out in the call because the handler of the same name in this
    // namespace would hide the function meant. If the second of three passes returns false, the
    // third is not run.
    for (int i = 0; i < fois && !suivie.perdue(); ++i)
        if (!flatfig::executeCommandesTouche(f, touche)) return;
}

}  // namespace
void demarreCommandesTouche(TfigureFlatfig& f, TphraseAnalysee& l) { executeTouche(f, l, true); }
void executeCommandesTouche(TfigureFlatfig& f, TphraseAnalysee& l) { executeTouche(f, l, false); }

namespace {

// Same order of checks as executeTouche, but the loop relies on the result of
// executeCommandesSuivies alone to know when to stop.
void executeListe(TfigureFlatfig& f, TphraseAnalysee& ligne, bool demarrage) {
    int fois = 0;
    if (!nombreDeFois(f, ligne, fois)) return;
    TnumeroPhrase erreur = 0;
    TlisteObjets commandes;
    lisListeCommandes(f, argument(ligne, 2), ligne.valeurAppelant, erreur, commandes);
    if (echec(ligne, erreur) || differe(ligne, demarrage)) return;
    // The list is turned into integers once, before the first pass, and each pass then runs this
    // same local sequence.
    const std::vector<int> suite(commandes.begin(), commandes.end());
    for (int i = 0; i < fois; ++i)
        if (!executeCommandesSuivies(f, suite)) return;
}

}  // namespace
void demarreCommandes(TfigureFlatfig& f, TphraseAnalysee& l) { executeListe(f, l, true); }
void executeCommandes(TfigureFlatfig& f, TphraseAnalysee& l) { executeListe(f, l, false); }

void supprime(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // This reading has no error to hand back: a text that yields an empty set deletes nothing and
    // leaves the line without error.
    const TensembleObjets ensemble = lisEnsembleObjets(f, argument(ligne, 1));
    if (ensemble.any()) supprimeEnsembleObjetsDirect(f, ensemble);
}

namespace {

// Shared body of both menu sentences; `autorise` tells whether the options named are added to the
// figure's permitted commands or taken out.
void optionsMenu(TfigureFlatfig& f, TphraseAnalysee& ligne, bool autorise) {
    // The menu is built again from the new set at its next showing.
    actionFenetre(f, TactionFenetreFigure::detruitMenu);
    std::string_view fautif;
    // The two functions passed in resolve a menu path to a command and a submenu to its set of
    // commands. `fautif` receives the piece of text that the error then quotes.
    const TnumeroPhrase erreur = commun::appliqueLigneOptions(argument(ligne, 1), f.commandesAutorisees, autorise,
                                                              commandeDeCheminMenu, ensembleDuSousMenu, fautif);
    if (erreur != 0) echecCite(ligne, erreur, fautif);
}

}  // namespace
void optionsInterdites(TfigureFlatfig& f, TphraseAnalysee& l) { optionsMenu(f, l, false); }
void optionsAutorisees(TfigureFlatfig& f, TphraseAnalysee& l) { optionsMenu(f, l, true); }

}  // namespace flatfig::reglages
