/*
 * Executes the analysed sentences of the figure language that set options, run commands, change
 * objects and their styles, or answer questions about a figure. The caller asks
 * gestionnaireDePhrase for the handler of a phrase number and gets it from a table checked at
 * compile time. A handler reads its numbered arguments, looks up objects or evaluates expressions,
 * then writes into the figure; a failure is left in the error field of the line. Window work is
 * only recorded as a request, and answers go to the text buffer of the figure's window. The one
 * state kept between sentences is compteurParametres, which demarreFXexePhrases resets.
 */
#include "flatfig/language/FXexePhrases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "flatfig/formula/Partiesr.h"
#include "flatfig/language/FXappliqueDialogue.h"
#include "flatfig/language/FXcommandesObjets.h"
#include "flatfig/language/FXcreationObjet.h"
#include "flatfig/language/FXdescriptions.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/language/FXexeTex.h"
#include "flatfig/language/FXnomsObjets.h"
#include "flatfig/language/FXparametresObjetLibre.h"
#include "flatfig/language/FXpointsFonction.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/language/FXreferencesObjets.h"
#include "flatfig/language/FXservicesExpression.h"
#include "flatfig/language/FXtexFig.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/model/FXmobile.h"
#include "flatfig/model/FXdetruitObjets.h"
#include "flatfig/model/FXensembles.h"
#include "flatfig/model/FXarbreMenus.h"
#include "flatfig/model/FXcalculObjet.h"
#include "flatfig/model/FXconstructions.h"
#include "flatfig/model/FXcreObj.h"
#include "flatfig/model/FXstyleObjet.h"
#include "flatfig/model/FXtype.h"
#include "flatfig/model/FXvariablesPartagees.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/baseProc.h"

namespace flatfig {

// How many values the lines read so far have placed in a parameter command. It stays above 0
// between the lines of one block and returns to 0 when the block is full or demarreFXexePhrases
// runs. There is one counter for all commands, so the lines of one command have to be finished
// before those of another begin.
int compteurParametres = 0;

namespace {

// Error phrases of this unit.
constexpr TnumeroPhrase erreurNombreIncorrect = 531;       // "Nombre incorrect"
constexpr TnumeroPhrase erreurNeConvientPas = 580;
// Given when a line brings more values than its parameter command still has room for.
constexpr TnumeroPhrase erreurLigneNonExecutable = 602;
constexpr TnumeroPhrase erreurNonDessinable = 603;
constexpr TnumeroPhrase erreurMotNonReconnu = 604;          // "Mot non reconnu: #1"
// Given when the object chosen for keyboard driving has its state bit 3 set.
constexpr TnumeroPhrase erreurPilotageInterdit = 605;
constexpr TnumeroPhrase erreurValeurIncorrecte = 608;       // "Valeur incorrecte: #1"
constexpr TnumeroPhrase erreurPasParValeurs = 650;          // "#1 n'est pas définie par valeurs."
constexpr TnumeroPhrase erreurCouleurRVB = 653;             // "Couleur RVB incorrecte."

// Keywords read by the handlers.
constexpr TnumeroPhrase motModifiable = 2415;
constexpr TnumeroPhrase motNonModifiable = 2416;
constexpr TnumeroPhrase motParFenetre = 2417;
// The numbers from this one to dernierMotReference are tested as an interval, so each keyword
// between the two counts as a reference word.
constexpr TnumeroPhrase premierMotReference = 2418;
constexpr TnumeroPhrase dernierMotReference = 2424;
constexpr TnumeroPhrase motLargeurImage = 2436;
// Stands in the place of a frame's name in copieAjustee and means that no frame object is used.
constexpr TnumeroPhrase motLaFenetre = 2440;
constexpr TnumeroPhrase motCopieCouleur = 2467;
constexpr TnumeroPhrase motCopieNoirEtBlanc = 2468;
constexpr TnumeroPhrase phraseCouleurRVB = 11162;  // "couleur RVB("

constexpr TnumeroConstruction constructionCommandeParametres = 66;
constexpr TnumeroConstruction constructionFonctionParValeurs = 128;
constexpr TnumeroConstruction constructionPilotageClavier = 115;
constexpr TnumeroConstruction constructionGrapheSuite = 177;
// Travels as the first parameter of a WM_COMMAND message to the drawing window.
constexpr std::uint8_t commandeHistorique = 94;

// Covers the object's name, the space and the substitute text together. It has to stay within 255,
// as the length is stored in one byte.
constexpr std::size_t longueurMaxSubstitut = 80;

// ------------------------------------------------------------------ helpers

TobjetFlatfig& objet(TfigureFlatfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

// The index is used as it stands and the handlers count from 1, so they do not read entry 0. The
// result is a view into the line, valid only while that argument is unchanged.
std::string_view argument(const TphraseAnalysee& ligne, int k) {
    return ligne.arguments[static_cast<std::size_t>(k)].vue();
}

// Leaves an error above 516 in the line and reports it (a refused question,
// 518, is not shown again); true then. Warnings are not the line's failure.
bool echec(TphraseAnalysee& ligne, TnumeroPhrase erreur) {
    // A warning is dropped here: the line keeps the error it had and the handler goes on.
    if (!erreurArret(erreur)) return false;
    ligne.erreur = erreur;
    if (erreur != erreurRefusee) afficheErreurParNumero(erreur);
    return true;
}

// The quoted text must be in place before echec is called, because echec shows the message at once
// and the message takes its #1 from there.
bool echecCite(TphraseAnalysee& ligne, TnumeroPhrase erreur, std::string_view cite) {
    argumentMessage1 = cite;
    return echec(ligne, erreur);
}

// The window layer's part of a sentence, recorded for it to apply once the
// core hands back; the record's fields are set here either way.
void actionFenetre(TfigureFlatfig& f, TactionFenetreFigure action) { demandeActionFenetre(f, action); }

// Asks for a menu refresh; handlers call it after changing a flag, so that the request follows the
// new state.
void metAJourMenus(TfigureFlatfig& f) { actionFenetre(f, TactionFenetreFigure::miseAJourMenus); }

// The keyword a text is, in the current language; 0 for none.
TnumeroPhrase motCleDe(std::string_view texte) {
    // The text is cut to the longest key before the key is built. An unknown word gives 0, which
    // the callers treat as "none of the expected words" and not as an error.
    Chaine255 cle;
    cleDeMotCle(texte.substr(0, longueurMaxCle), cle);
    return numeroMotCle(tableAtomesMotsCles, cle);
}

// Hands each comma-separated keyword of the text to `chaque`, in order; an
// unknown word stops the reading with 604 quoting it (false then).
template <class Chaque>
bool parcourtMotsCles(TphraseAnalysee& ligne, std::string_view texte, Chaque&& chaque) {
    // A working copy, because separeArgument takes each word off its front; the loop ends when
    // nothing is left.
    Chaine255 reste(texte);
    while (!reste.empty()) {
        Chaine80 mot;
        TnumeroPhrase cle = 0;
        // The rest keeps its whole length: only each word is cut to 80.
        separeArgument(reste, Chaine255::capacite, mot, cle);
        // An empty piece, as between two commas in a row, is passed over without an error.
        if (mot.empty()) continue;
        if (cle == 0) {
            echecCite(ligne, erreurMotNonReconnu, mot.vue());
            return false;
        }
        // The word acts as soon as it is read. When a later word is unknown and false comes back,
        // the words before it have already taken effect, so a caller that needs all or nothing
        // must only note values in its callback.
        chaque(cle);
    }
    return true;
}

// An expression whose value is an integer within [min, max].
bool entierEntre(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, double min, double max,
                 double& valeur) {
    // Here a warning refuses the value too, unlike in echec. Both bounds are accepted, and 2.5
    // fails because trunc gives 2. The value is written even when the answer is false, so callers
    // must test the result before using it.
    TnumeroPhrase erreur = 0;
    valeurExpressionTexte(f, texte, mode, erreur, valeur);
    return erreur == 0 && std::isfinite(valeur) && valeur == std::trunc(valeur) && valeur >= min && valeur <= max;
}

// ------------------------------------------------------- object status bits

using TlecteurListe = void (*)(const TfigureFlatfig&, std::string_view, std::uint8_t, TnumeroPhrase&,
                               TlisteObjets&);

// Reads the list of argument 1 and changes the bits of each object; stops on
// the reader's error.
void bitsListe(TfigureFlatfig& f, TphraseAnalysee& ligne, TlecteurListe lecteur, std::uint16_t masque, bool actif) {
    // The whole list is read before the first bit changes, so a list with an error leaves the
    // objects as they were.
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lecteur(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) fixeBitsEtat(objet(f, n), masque, actif);
}

// The same over a set of names, unknown names ignored.
void bitsEnsemble(TfigureFlatfig& f, const TphraseAnalysee& ligne, std::uint16_t masque, bool actif) {
    // The set is indexed by object number, so the loop runs over the objects that exist, starting
    // at 1. No error is reported from here, even when the set is empty.
    const TensembleObjets ensemble = lisEnsembleObjets(f, argument(ligne, 1));
    for (int n = 1; n <= f.nombreObjets; ++n)
        if (ensemble.test(static_cast<std::size_t>(n))) fixeBitsEtat(objet(f, n), masque, actif);
}

// Does not go through bitsListe because blocking has a second effect: an object that the keyboard
// drives at that moment must be released, or it would stay the driven one although driving it is
// forbidden. The value 0 means that no object is driven.
void objetsBloques(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsLibres(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        fixeBitsEtat(objet(f, n), etatPilotageInterdit, true);
        if (f.objetPiloteClavier == n) f.objetPiloteClavier = 0;
    }
}
// Only clears the bit. An object released from the keyboard by the blocking does not become the
// driven one again.
void objetsDebloques(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjetsLibres, etatPilotageInterdit, false);
}
void objetsAccesInterdit(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjets, etatAccesInterdit, true);
}
// Giving access back works on a set of names, so names that no longer exist do not stop the line,
// whereas forbidding access reports the errors of the list reader.
void autoriseAcces(TfigureFlatfig& f, TphraseAnalysee& ligne) { bitsEnsemble(f, ligne, etatAccesInterdit, false); }
void objetsProteges(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjets, etatProtege, true);
}
// Setting the protection clears the "except from a redefinition" bit: it
// is set again after it.
void protegeSaufRedefinition(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsEnsemble(f, ligne, etatProtege, true);
    bitsEnsemble(f, ligne, etatProtegeSaufRedefinition, true);
}
// The list is read twice, once for each bit. The second pass runs only when the first left no
// error, so a bad list is reported once.
void protegesRappelLimite(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjets, etatProtege, true);
    if (ligne.erreur == 0) bitsListe(f, ligne, lisListeObjets, etatRappelLimite, true);
}
void deprotege(TfigureFlatfig& f, TphraseAnalysee& ligne) { bitsEnsemble(f, ligne, etatProtege, false); }

// Only an integer or a real that is free in an interval can loop. The list is handled object by
// object: those before a refused one already have the bit, and the message quotes the name of the
// refused object rather than the whole list.
void pilotageEnBoucle(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjets(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        const TnumeroConstruction c = objet(f, n).construction;
        if (c != constructions::entierLibreIntervalle && c != constructions::reelLibreIntervalle) {
            ChaineCourte<80> nom;
            nomObjet(f, n, nom);
            echecCite(ligne, erreurDonneeIncorrecte, nom.vue());
            return;
        }
        fixeBitsEtat(objet(f, n), etatModeAlternatif, true);
    }
}

// ------------------------------------------------------------ simple flags

void anglesEnDegres(TfigureFlatfig& f, TphraseAnalysee&) { f.anglesEnDegres = true; }
void cadrageInterdit(TfigureFlatfig& f, TphraseAnalysee&) { f.cadrageInterdit = true; }
void cadrageAutorise(TfigureFlatfig& f, TphraseAnalysee&) { f.cadrageInterdit = false; }
void exportationInterdite(TfigureFlatfig& f, TphraseAnalysee&) { f.exportationAutorisee = false; }
void exportationAutorisee(TfigureFlatfig& f, TphraseAnalysee&) { f.exportationAutorisee = true; }
// The second flag is raised by both the forbidding and the allowing sentence: it tells that the
// option was given, while the first one holds the choice.
void interditNonValides(TfigureFlatfig& f, TphraseAnalysee&) {
    f.creationObjetsNonValides = false;
    f.optionNonValidesDonnee = true;
}
void autoriseNonValides(TfigureFlatfig& f, TphraseAnalysee&) {
    f.creationObjetsNonValides = true;
    f.optionNonValidesDonnee = true;
}
// The option means the figure starts in thick mode.
void grosCaracteres(TfigureFlatfig& f, TphraseAnalysee&) {
    // Three flags go together: the start-up choice, the thick lines in force now, and the fact
    // that the option was given.
    f.demarrerGrosCaracteres = true;
    f.traitsEpais = true;
    f.optionGrosCaracteresDonnee = true;
}
void prototypesHorsMenu(TfigureFlatfig& f, TphraseAnalysee&) { f.prototypesHorsMenu = true; }

// Nothing is done when the state is already the requested one, which avoids a needless menu
// update.
void nomsPoints(TfigureFlatfig& f, bool affiches) {
    if (f.nomsPointsAffiches == affiches) return;
    f.nomsPointsAffiches = affiches;
    metAJourMenus(f);
}
void nomsPointsNonAffiches(TfigureFlatfig& f, TphraseAnalysee&) { nomsPoints(f, false); }
void nomsPointsAffiches(TfigureFlatfig& f, TphraseAnalysee&) { nomsPoints(f, true); }

// The test on the flag pairs the registration of the figure's variables with its removal:
// repeating the sentence does not register them twice, and importationInactive removes them only
// if they were registered.
void importationActive(TfigureFlatfig& f, TphraseAnalysee&) {
    if (f.importationActive) return;
    f.importationActive = true;
    inscritVariablesFigure(f);
    metAJourMenus(f);
}
void importationInactive(TfigureFlatfig& f, TphraseAnalysee&) {
    if (!f.importationActive) return;
    f.importationActive = false;
    desinscritVariablesFigure(f);
    metAJourMenus(f);
}

// ------------------------------------------------------ clock and trace

void periodeHorloge(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // The upper bound of 60000 keeps the value below 65535, so the conversion to 16 bits loses
    // nothing.
    double periode = 0;
    if (!entierEntre(f, argument(ligne, 1), ligne.valeurAppelant, 50, 60000, periode)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, 1));
        return;
    }
    f.periodeHorloge = static_cast<std::uint16_t>(periode);
    // The running clock is not touched here; this flag leaves the restart to whoever reads it.
    f.redemarrerHorloge = true;
}

// Without a drawing window, or with the clock already active, the sentence has no effect. The flag
// is set here although the start itself is only requested, so a second such line does not request
// it again.
void tempsActif(TfigureFlatfig& f, TphraseAnalysee&) {
    if (f.fenetre.horlogeActive || f.fenetre.fenetreDessin == nullptr) return;
    actionFenetre(f, TactionFenetreFigure::demarreHorloge);
    f.fenetre.horlogeActive = true;
    metAJourMenus(f);
}
// Mirror of tempsActif: it needs an active clock and a window, and records the stop before the
// window layer carries it out.
void tempsInactif(TfigureFlatfig& f, TphraseAnalysee&) {
    if (!f.fenetre.horlogeActive || f.fenetre.fenetreDessin == nullptr) return;
    actionFenetre(f, TactionFenetreFigure::arreteHorloge);
    f.fenetre.horlogeActive = false;
    metAJourMenus(f);
}

// The two trace modes have separate flags. Either one is enough for the start-up sentences to
// leave the mode in force as it is.
bool modeTraceActif(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

// The boolean passed on picks the kind of trace: false for the plain mode, true for the one on
// demand.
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

// Both selection sentences come here. The plain one empties the selection before its list is read,
// so a list with an error leaves it empty; the continuation adds to what is there. Objects that
// cannot be drawn are skipped without an error.
void selectionTrace(TfigureFlatfig& f, TphraseAnalysee& ligne, bool suite) {
    if (!suite) f.selectionTrace.reset();
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjets(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste)
        if (objetDessinable(objet(f, n))) f.selectionTrace.set(n);
}
void selectionPourTrace(TfigureFlatfig& f, TphraseAnalysee& l) { selectionTrace(f, l, false); }
void suiteSelectionPourTrace(TfigureFlatfig& f, TphraseAnalysee& l) { selectionTrace(f, l, true); }

void afficheCommentaire(TfigureFlatfig& f, TphraseAnalysee&) {
    actionFenetre(f, TactionFenetreFigure::afficheCommentaire);
}

// Goes through the window's own command path instead of calling a service. It has no effect when
// the figure has no drawing window or no interface is installed.
void historique(TfigureFlatfig& f, TphraseAnalysee&) {
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    if (f.fenetre.fenetreDessin != nullptr && ui != nullptr)
        ui->envoieMessage(f.fenetre.fenetreDessin, WM_COMMAND, commandeHistorique, 0);
}

// ------------------------------------------------------------ commands

// #1 times: an integer 1..32000, else 517 quoting it.
bool nombreDeFois(const TfigureFlatfig& f, TphraseAnalysee& ligne, int& fois) {
    // Reads the repeat count shared by the key and command sentences. The count is written only on
    // success, and on failure the error is already in the line, so the caller just returns.
    double n = 0;
    if (!entierEntre(f, argument(ligne, 1), ligne.valeurAppelant, 1, 32000, n)) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return false;
    }
    fois = static_cast<int>(n);
    return true;
}

// The start-up form checks its line, then is put aside while a text installs.
bool differe(TphraseAnalysee& ligne, bool demarrage) {
    // Returns true when the caller must stop without running anything. That happens only for a
    // start-up sentence while executionImmediate is off.
    if (!demarrage || executionImmediate) return false;
    // Written directly and not through echec, because it is a signal to the reader of the lines
    // and no message must appear.
    ligne.erreur = signalLigneDifferee;
    return true;
}

// The count and the key name are checked before the line can be put aside, so a wrong start-up
// line is reported while it is read and not later, when it runs.
void executeTouche(TfigureFlatfig& f, TphraseAnalysee& ligne, bool demarrage) {
    int fois = 0;
    if (!nombreDeFois(f, ligne, fois)) return;
    TnumeroPhrase erreur = 0;
    const std::uint8_t touche = lisNomTouche(argument(ligne, 2), erreur);
    if (echec(ligne, erreur) || differe(ligne, demarrage)) return;
    // The first run that reports failure ends the repetition. The call is qualified because a
    // handler of this unit has the same name as the service.
    for (int i = 0; i < fois; ++i)
        if (!flatfig::executeCommandesTouche(f, touche)) return;
}
void demarreCommandesTouche(TfigureFlatfig& f, TphraseAnalysee& l) { executeTouche(f, l, true); }
void executeCommandesTouche(TfigureFlatfig& f, TphraseAnalysee& l) { executeTouche(f, l, false); }

// Same order as executeTouche: check everything, then put aside or run.
void executeListe(TfigureFlatfig& f, TphraseAnalysee& ligne, bool demarrage) {
    int fois = 0;
    if (!nombreDeFois(f, ligne, fois)) return;
    TnumeroPhrase erreur = 0;
    TlisteObjets commandes;
    lisListeCommandes(f, argument(ligne, 2), ligne.valeurAppelant, erreur, commandes);
    if (echec(ligne, erreur) || differe(ligne, demarrage)) return;
    // The whole list is run, then started again: two times with commands a and b gives a, b, a, b.
    // No result is tested between the commands.
    for (int i = 0; i < fois; ++i)
        for (std::uint8_t c : commandes) flatfig::executeCommande(f, c);
}
void demarreCommandes(TfigureFlatfig& f, TphraseAnalysee& l) { executeListe(f, l, true); }
void executeCommandes(TfigureFlatfig& f, TphraseAnalysee& l) { executeListe(f, l, false); }

// The names become one set that is deleted in a single call. A set with no object in it leaves the
// figure alone, without an error.
void supprime(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const TensembleObjets ensemble = lisEnsembleObjets(f, argument(ligne, 1));
    if (ensemble.any()) supprimeEnsembleObjetsDirect(f, ensemble);
}

void optionsMenu(TfigureFlatfig& f, TphraseAnalysee& ligne, bool autorise) {
    // The menu is built again from the new set at its next showing.
    actionFenetre(f, TactionFenetreFigure::detruitMenu);
    // Cuts the argument at its commas, one menu path at a time.
    std::string_view reste = argument(ligne, 1);
    while (!reste.empty()) {
        // With no comma left, find gives the largest size and the minimum brings it back to the
        // length of the rest. The same guard below keeps remove_prefix within the text. For "A, B"
        // the first turn takes "A" and leaves " B"; the second takes " B", trims it to "B" and
        // leaves nothing.
        const std::size_t virgule = std::min(reste.find(','), reste.size());
        std::string_view chemin = reste.substr(0, virgule);
        reste.remove_prefix(std::min(virgule + 1, reste.size()));
        while (!chemin.empty() && chemin.front() == ' ') chemin.remove_prefix(1);
        while (!chemin.empty() && chemin.back() == ' ') chemin.remove_suffix(1);
        // An empty path, as after a trailing comma, is ignored.
        if (chemin.empty()) continue;
        TnumeroPhrase erreur = 0;
        if (autorise)
            autoriseOptionMenu(chemin, f.commandesAutorisees, erreur);
        else
            interditOptionMenu(chemin, f.commandesAutorisees, erreur);
        // The first refused path ends the reading and is the one quoted; the paths before it have
        // already changed the set of allowed commands.
        if (erreur != 0) {
            echecCite(ligne, erreur, chemin);
            return;
        }
    }
}
void optionsInterdites(TfigureFlatfig& f, TphraseAnalysee& l) { optionsMenu(f, l, false); }
void optionsAutorisees(TfigureFlatfig& f, TphraseAnalysee& l) { optionsMenu(f, l, true); }

// --------------------------------------------------------- default objects

void objetParDefaut(TfigureFlatfig& f, TphraseAnalysee& ligne, TgenreObjet genre, std::uint8_t& champ) {
    // The last parameter refers to the figure field to fill. It is written only when an object of
    // the requested kind is found, so a wrong name keeps the former default.
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, genre, argument(ligne, 1), erreur, ligne.valeurAppelant);
    if (echec(ligne, erreur)) return;
    champ = static_cast<std::uint8_t>(n);
}
void repereParDefaut(TfigureFlatfig& f, TphraseAnalysee& l) {
    objetParDefaut(f, l, TgenreObjet::repere, f.repereParDefaut);
}
void uniteParDefaut(TfigureFlatfig& f, TphraseAnalysee& l) {
    objetParDefaut(f, l, TgenreObjet::uniteLongueur, f.uniteLongueurParDefaut);
}

void dessinsLimitesAuCadre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int cadre = chercheObjetArgument(f, TgenreObjet::cadre, argument(ligne, 1), erreur, ligne.valeurAppelant);
    TlisteObjets liste;
    lisListeObjets(f, argument(ligne, 2), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    // The frame is noted by its object number in each drawable object; the others of the list are
    // passed over without an error.
    for (std::uint8_t n : liste)
        if (objetDessinable(objet(f, n))) objet(f, n).objetDessinLie = static_cast<std::uint8_t>(cadre);
}

// --------------------------------------------------------- keyboard driving

void objetPiloteClavier(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // Only a free object can be driven, and not one whose state bit 3 is set. On either refusal
    // the object driven before stays in place.
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    if (etatBit3(objet(f, n))) {
        echecCite(ligne, erreurPilotageInterdit, argument(ligne, 1));
        return;
    }
    f.objetPiloteClavier = static_cast<std::uint8_t>(n);
    // Called after the field is set, because it receives nothing but the figure and has to find
    // the new driven object there.
    calculeDependantsMobile(f);
}

// Tells for which constructions the window keyword keeps the reference at '1'. The first part
// compares construction numbers as an interval, so a number added between the two bounds would be
// included.
bool referencePropre(TnumeroConstruction c) {
    return (c >= constructions::pointLibreSurSegment && c <= constructions::pointLibreSurArc) ||
           c == constructions::pointLibre || c == constructions::pointLibreDansCadre;
}

// Checks the object and the keywords here, then hands a textual definition to the general
// creation, which makes the object that holds the step.
void pasPilotageClavier(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // Without a modifiability word the step stays changeable by + and -.
    char modifiable = '1', reference = '1';
    // The callback only notes characters, so an unknown keyword leaves the figure untouched. The
    // reference starts at '1' and falls to '0' for a reference word, or for the window word when
    // the driven object does not pass referencePropre. If several such words are given, the last
    // one decides.
    const bool lu = parcourtMotsCles(ligne, argument(ligne, 3), [&](TnumeroPhrase cle) {
        if (cle == motModifiable) modifiable = '1';
        else if (cle == motNonModifiable) modifiable = '0';
        else if (cle == motParFenetre || (cle >= premierMotReference && cle <= dernierMotReference))
            reference = cle == motParFenetre && referencePropre(objet(f, n).construction) ? '1' : '0';
    });
    if (!lu) return;
    auto d = std::make_unique<TdemandeCreation>();
    d->depuisTexte = 1;
    d->mode = ligne.valeurAppelant;
    d->construction = constructionPilotageClavier;
    d->numeroObjet = static_cast<std::uint8_t>(n);
    // The definition has three fields separated by semicolons: modifiable, step, reference. A step
    // written 0.5, not modifiable and with no reference word gives "0;0.5;1". The step is passed
    // as text and is not evaluated here.
    std::string definition(1, modifiable);
    definition += ';';
    definition += argument(ligne, 2);
    definition += ';';
    definition += reference;
    d->definition = definition;
    // The creation reports its own errors.
    creeObjetParFamille(f, *d);
    // Copied without echec, which would show a second time the message the creation has already
    // shown.
    if (erreurArret(d->erreur)) ligne.erreur = d->erreur;
}

// ------------------------------------------------------- free-object lines

// Places the parameters of a free object and recomputes what follows it:
// a free point is its own coordinates (values 1, 2), a point placed by
// parameters keeps them in its values 3 (and 4), a number in an interval its
// relative place in value 4, any other free number its value.
void placeParametres(TfigureFlatfig& f, int n, double p1, double p2) {
    TobjetFlatfig& o = objet(f, n);
    // Index of the object's value 1, so value 3 is at v + 2 and value 4 at v + 3.
    const std::size_t v = o.premiereValeur;
    switch (o.construction) {
        case constructions::pointLibre:
            f.valeurs[v] = p1;
            f.valeurs[v + 1] = p2;
            break;
        // These two keep both parameters apart from their coordinates; the coordinates follow when
        // calculeObjet runs below.
        case constructions::pointLibreCoordonneesEntieres:
        case constructions::pointLibreDansCadre:
            f.valeurs[v + 2] = p1;
            f.valeurs[v + 3] = p2;
            break;
        case constructions::entierLibreIntervalle:
        case constructions::reelLibreIntervalle: f.valeurs[v + 3] = p1; break;
        default:
            // Any other kind of point has one parameter, so the second one is not used.
            if (o.genre == TgenreObjet::point) f.valeurs[v + 2] = p1;
            else f.valeurs[v] = p1;
            break;
    }
    TensembleObjets changes;
    changes.set(static_cast<std::size_t>(n));
    // One pass in increasing order is enough as long as the parents of an object have smaller
    // numbers than it. If 5 is placed, 7 depends on 5 and 9 on 7, then 7 joins the changed set
    // first and 9 is found through it, while 8, with no parent in the set, is skipped.
    for (int a = n; a <= f.nombreObjets; ++a) {
        // The placed object itself is recomputed without a test; it is already in the set.
        if (a != n) {
            TensembleObjets parents;
            ensembleDependances(f, a, parents);
            if ((parents & changes).none()) continue;
            changes.set(static_cast<std::size_t>(a));
        }
        calculeObjet(f, a);
    }
}

void parametresObjetLibre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // Marked as soon as the object is known, before its values are read, so the mark is there even
    // if the line is refused further on.
    f.parametresDonnesParTexte.set(static_cast<std::size_t>(n));
    // The second parameter stays 0 when the line gives only one.
    double p1 = 0, p2 = 0;
    // The first argument that fails is the one reported: the second one's
    // evaluation would replace the name its message quotes.
    valeurExpressionTexte(f, argument(ligne, 2), ligne.valeurAppelant, erreur, p1);
    if (echec(ligne, erreur)) return;
    if (ligne.nombreArguments >= 3) valeurExpressionTexte(f, argument(ligne, 3), ligne.valeurAppelant, erreur, p2);
    if (echec(ligne, erreur)) return;
    // The test for finite values comes first because an infinite value is equal to its own
    // truncation and would pass for an integer.
    const auto entier = [](double x) { return std::isfinite(x) && x == std::trunc(x); };
    // A value the figure text could not write back is refused like one the
    // object cannot take.
    bool accepte = valeurEcrivable(p1) && valeurEcrivable(p2);
    // Each construction has its own condition. Integer kinds refuse 2.5, a half-line refuses a
    // negative parameter, and for points on a segment, on an arc or in a frame a true answer of
    // rameneEntreZeroEtUn is a refusal. Both parameters are tested where the object uses two.
    switch (objet(f, n).construction) {
        case constructions::pointAbscisseEntiere:
        case constructions::entierLibre: accepte = accepte && entier(p1); break;
        case constructions::pointLibreCoordonneesEntieres: accepte = accepte && entier(p1) && entier(p2); break;
        case constructions::pointLibreSurSegment:
        case constructions::pointLibreSurArc: accepte = accepte && !rameneEntreZeroEtUn(p1); break;
        case constructions::pointLibreDansCadre:
            accepte = accepte && !rameneEntreZeroEtUn(p1) && !rameneEntreZeroEtUn(p2);
            break;
        case constructions::pointLibreSurDemiDroite: accepte = accepte && p1 >= 0; break;
        case constructions::entierLibreIntervalle:
        case constructions::reelLibreIntervalle: {
            // A value the variable cannot take is ignored.
            double t = 0, inutile = 0;
            TnumeroPhrase refus = 0;
            // Turns the value written by the user into the relative place t inside the interval,
            // since that is what placeParametres stores for these two constructions. A refusal
            // leaves the line without effect and without a message.
            calculeParametresObjetLibre(f, n, t, refus, inutile, 0, p1);
            if (refus != 0) return;
            p1 = t;
            break;
        }
        default: break;
    }
    // Reached before any value is written, so a refused line keeps the object where it was. The
    // message quotes the object and not the value.
    if (!accepte) {
        echecCite(ligne, erreurAffectationImpossible, argument(ligne, 1));
        return;
    }
    placeParametres(f, n, p1, p2);
}

// Only a plain free point can be attached. This is checked before the target is looked up, so the
// message is about the first argument when both are wrong. The attachment is just the target's
// number; the point is not moved here.
void colleAuPoint(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    if (objet(f, n).construction != constructions::pointLibre) {
        echecCite(ligne, erreurNonLibre, argument(ligne, 1));
        return;
    }
    const int cible = chercheObjetPoint(f, argument(ligne, 2), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    objet(f, n).objetAttache = static_cast<std::uint8_t>(cible);
}

// ------------------------------------------------------------- the view

void positionVovi(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    double xmin = 0, xmax = 0, ymax = 0;
    // Each argument is checked before the next one is evaluated: a later
    // one would clear the error, or replace the name its message quotes.
    for (auto [k, valeur] : {std::pair{1, &xmin}, std::pair{2, &xmax}, std::pair{3, &ymax}}) {
        valeurExpressionTexte(f, argument(ligne, k), ligne.valeurAppelant, erreur, *valeur);
        if (echec(ligne, erreur)) return;
    }
    // Written as a negation so that equal bounds and values that cannot be compared are refused as
    // well; equal bounds would make the zoom divide by zero.
    if (!(xmax > xmin)) {
        echec(ligne, erreurNombreIncorrect);
        return;
    }
    // The smaller side of the drawing counts for 200 units: a drawing of 600 by 400 gives 2.
    f.uniteBase = std::min(f.largeurDessin, f.hauteurDessin) / 200.0;
    // The requested width also fills 200 units. From 0 to 10 the zoom is 20.
    f.zoom = 200 / (xmax - xmin);
    // Puts the middle of the interval at 0. From 0 to 10 with zoom 20 the shift is -100, so 0 goes
    // to -100 and 10 to 100.
    f.decalageX = -(xmin + xmax) / 2 * f.zoom;
    // Equal to zoom * ymax - 100, so the top edge lies 100 units from the centre. With 0, 10 and
    // ymax 8 it gives 20 * (16 - 10) / 2 = 60, which is 160 - 100.
    f.decalageY = f.zoom * (2 * ymax - xmax + xmin) / 2;
    // The view given by the sentence is also kept as the initial one, so the three copies must be
    // taken after the zoom and both shifts are final.
    f.zoomInitial = f.zoom;
    f.decalageXInitial = f.decalageX;
    f.decalageYInitial = f.decalageY;
    // The screen transformation must be rebuilt from the new zoom and shifts before the objects
    // that depend on the window are recomputed, or they would use the former view.
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
}

void hauteurZoneAffichages(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    double h = 0;
    valeurExpressionTexte(f, argument(ligne, 1), ligne.valeurAppelant, erreur, h);
    if (echec(ligne, erreur)) return;
    // A value that is not a number would go through the limits below unchanged and could not be
    // rounded.
    if (!std::isfinite(h)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, 1));
        return;
    }
    // The lower limit of 4 is applied first, so the upper one wins in a very low drawing: a height
    // of 12 gives 2. With a height of 400, a request of 1000 becomes 390.
    h = std::min(std::max(h, 4.0), static_cast<double>(f.hauteurDessin - 10));
    f.hauteurZoneAffichages = static_cast<std::int32_t>(std::lround(h));
}

void positionAffichage(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, TgenreObjet::affichage, argument(ligne, 1), erreur, ligne.valeurAppelant);
    if (echec(ligne, erreur)) return;
    double x = 0, y = 0;
    // Arguments 2 and 3 go to x and y in turn, and the first wrong one is quoted. Nothing is
    // written until both are read.
    for (int k : {2, 3}) {
        if (!entierEntre(f, argument(ligne, k), ligne.valeurAppelant, 0, 30000, k == 2 ? x : y)) {
            echecCite(ligne, erreurValeurIncorrecte, argument(ligne, k));
            return;
        }
    }
    // Keeps the display inside the drawing. In a width of 800, 900 becomes 780 and 0 becomes 2.
    // The lower limit is applied last here, so it wins when the drawing is narrower than the
    // margin.
    x = std::max(std::min(x, static_cast<double>(f.largeurDessin - 20)), 2.0);
    y = std::max(std::min(y, static_cast<double>(f.hauteurDessin - 20)), 1.0);
    // The first two values of a display object are its position, so they are written in place.
    const std::size_t v = objet(f, n).premiereValeur;
    f.valeurs[v] = x;
    f.valeurs[v + 1] = y;
}

// ------------------------------------------------------ copies and printing

bool tailleCopie(TfigureFlatfig& f, TphraseAnalysee& ligne, int k, double max) {
    // Shared by the three copy sentences, which pass the rank of the size argument and its
    // maximum. The figure is written only for an integer from 1 to that maximum, and false means
    // that the error is already reported.
    double taille = 0;
    if (!entierEntre(f, argument(ligne, k), ligne.valeurAppelant, 1, max, taille)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, k));
        return false;
    }
    f.tailleCopie = taille;
    return true;
}

// The fourth argument is either the words for the window, which give 0, or the name of a frame.
void copieAjustee(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    int cadre = 0;
    if (motCleDe(argument(ligne, 4)) != motLaFenetre) {
        TnumeroPhrase erreur = 0;
        cadre = chercheObjetArgument(f, TgenreObjet::cadre, argument(ligne, 4), erreur, ligne.valeurAppelant);
        if (echec(ligne, erreur)) return;
    }
    // Comes after the search for the frame because it writes the size into the figure: a wrong
    // frame name must leave the former settings whole.
    if (!tailleCopie(f, ligne, 3, 500)) return;
    f.objetCadreImage = static_cast<std::uint8_t>(cadre);
    // Any word other than the one for the width counts as a height, without an error.
    f.tailleEstLargeur = motCleDe(argument(ligne, 2)) == motLargeurImage;
}

// Takes the same word and size arguments as copieAjustee, without a frame.
void parametresDoubleCadre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    if (!tailleCopie(f, ligne, 3, 500)) return;
    f.tailleEstLargeur = motCleDe(argument(ligne, 2)) == motLargeurImage;
}

// The order of the arguments differs from the two sentences above: the word comes first and the
// size second, with a limit of 900 instead of 500.
void uniteReference(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    if (!tailleCopie(f, ligne, 2, 900)) return;
    f.tailleEstLargeur = motCleDe(argument(ligne, 1)) == motLargeurImage;
}

void typeCopie(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const TnumeroPhrase mot = motCleDe(argument(ligne, 1));
    // Colour gives 2 and black and white 3; any other word, even an unknown one, gives 1.
    f.typeCopie = mot == motCopieCouleur ? 2 : mot == motCopieNoirEtBlanc ? 3 : 1;
}

void doubleCadre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // Indexed by argument rank from 1 to 4, which leaves entry 0 unused. Entries 1 and 3 are
    // horizontal fractions of the drawing, 2 and 4 vertical ones.
    std::array<double, 5> c{};
    for (int k = 1; k <= 4; ++k) {
        TnumeroPhrase erreur = 0;
        valeurExpressionTexte(f, argument(ligne, k), ligne.valeurAppelant, erreur, c[k]);
        if (erreur != 0 || !std::isfinite(c[k])) {
            echecCite(ligne, erreurValeurIncorrecte, argument(ligne, k));
            return;
        }
        // Limited to 0.01..0.99, then rounded to three decimals: 1.2 becomes 0.99 and 0.12345
        // becomes 0.123.
        c[k] = std::round(std::min(std::max(c[k], 0.01), 0.99) * 1000) / 1000;
    }
    // Measured after the rounding, so the test applies to the frame really kept. In a width of
    // 800, 0.500 and 0.505 are only 4 apart and are refused. All the arguments are quoted together
    // because the fault lies in a pair of them.
    if (std::fabs(c[3] - c[1]) * f.largeurDessin < 5 || std::fabs(c[4] - c[2]) * f.hauteurDessin < 5) {
        echecCite(ligne, erreurValeurIncorrecte, ligne.argumentsJoints.vue());
        return;
    }
    // The two corners may be given in any order; the frame is stored as left, top, right, bottom
    // in increasing values.
    f.cadreCopie = {std::min(c[1], c[3]), std::min(c[2], c[4]), std::max(c[1], c[3]), std::max(c[2], c[4])};
    metAJourMenus(f);
}

// ----------------------------------------------------- colours and values

// The three components of "r, g, b)" (the text after "couleur RVB("): each
// an expression of 0..255, or, when it does not begin with a digit and
// `pilotes` is given, the name of a real number that drives it.
bool composantesRVB(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                    std::array<std::uint8_t, 3>& couleur, std::array<std::uint8_t, 3>* pilotes) {
    // The first closing parenthesis ends the list, so a component cannot itself contain
    // parentheses. What follows is left to the caller.
    const std::size_t fin = texte.find(')');
    if (fin == std::string_view::npos) return false;
    std::string_view reste = texte.substr(0, fin);
    for (int i = 0; i < 3; ++i) {
        // The first two components need a comma after them; the third takes all that remains.
        const std::size_t virgule = i < 2 ? reste.find(',') : reste.size();
        if (virgule == std::string_view::npos) return false;
        std::string_view composante = reste.substr(0, virgule);
        reste.remove_prefix(std::min(virgule + 1, reste.size()));
        while (!composante.empty() && composante.front() == ' ') composante.remove_prefix(1);
        while (!composante.empty() && composante.back() == ' ') composante.remove_suffix(1);
        TnumeroPhrase erreur = 0;
        // A leading digit decides between a number and a driver's name. The driver's object number
        // goes to pilotes and the colour itself is set to 0. An empty component falls through to
        // the evaluation.
        if (pilotes != nullptr && !composante.empty() && !(composante.front() >= '0' && composante.front() <= '9')) {
            (*pilotes)[i] = static_cast<std::uint8_t>(chercheObjetArgument(f, TgenreObjet::reel, composante, erreur, mode));
            couleur[i] = 0;
            if (erreur != 0) return false;
            continue;
        }
        double v = 0;
        valeurExpressionTexte(f, composante, mode, erreur, v);
        // The range is tested before the rounding: 254.6 is accepted and becomes 255, while 255.4
        // is refused. After a false answer the components already written must not be used.
        if (erreur != 0 || !std::isfinite(v) || v < 0 || v > 255) return false;
        couleur[i] = static_cast<std::uint8_t>(std::lround(v));
    }
    return true;
}

// Position of the current language's "couleur RVB(" in the text, any case.
std::size_t positionCouleurRVB(std::string_view texte, std::size_t& longueur) {
    Chaine255 motif, motifMaj, texteMaj;
    phraseDeNumero(phraseCouleurRVB, motif);
    majuscules(motif, motifMaj);
    // The position is found in the upper-case copy but used by the callers on the original text,
    // so the conversion must keep the length of the text unchanged.
    majuscules(Chaine255(texte), texteMaj);
    longueur = motifMaj.size();
    // An empty pattern would be found at position 0 of every text and make each one look like a
    // colour.
    if (motifMaj.empty()) return std::string_view::npos;
    return texteMaj.vue().find(motifMaj.vue());
}

void couleurDuFond(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const std::string_view texte = argument(ligne, 1);
    std::size_t longueur = 0;
    const std::size_t p = positionCouleurRVB(texte, longueur);
    std::uint32_t couleur = 0;
    if (p != std::string_view::npos) {
        std::array<std::uint8_t, 3> rvb{};
        // No driver is accepted for the background, so each component has to be an expression with
        // a value.
        if (!composantesRVB(f, texte.substr(p + longueur), ligne.valeurAppelant, rvb, nullptr)) {
            echec(ligne, erreurCouleurRVB);
            return;
        }
        // Red takes the low byte, then green, then blue: 255, 128, 0 gives 255 + 256 * 128 =
        // 33023.
        couleur = rvb[0] + 256u * rvb[1] + 65536u * rvb[2];
    } else {
        double v = 0;
        // Without the colour phrase the argument is the packed colour itself; the bound is the
        // largest 32-bit value, which a double holds exactly.
        if (!entierEntre(f, texte, ligne.valeurAppelant, 0, 4294967295.0, v)) {
            echecCite(ligne, erreurDonneeIncorrecte, texte);
            return;
        }
        couleur = static_cast<std::uint32_t>(v);
    }
    f.couleurFond = couleur;
    f.couleurFondDonnee = true;
    // The text is kept as written beside the number computed from it.
    f.texteCouleurFond = texte;
}

void parametresCommande(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    const TobjetFlatfig& o = objet(f, n);
    if (o.genre != TgenreObjet::commande || o.construction != constructionCommandeParametres) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return;
    }
    std::vector<double> valeurs;
    // One line may bring only part of the values; the next lines for the same command carry on
    // where it stopped.
    lisListeValeurs(f, argument(ligne, 2), TgenreObjet::reel, erreur, valeurs);
    if (echec(ligne, erreur)) return;
    // The positions are written back with the figure: each must read back.
    if (!std::all_of(valeurs.begin(), valeurs.end(), valeurEcrivable)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, 2));
        return;
    }
    const int capacite = o.nombreValeurs;
    // Tested before anything is written. With room for 10 and 6 values already placed, a line of 5
    // is refused as a whole and the counter stays at 6.
    if (compteurParametres + static_cast<int>(valeurs.size()) > capacite) {
        echec(ligne, erreurLigneNonExecutable);
        return;
    }
    const std::size_t premiere = o.premiereValeur;
    // The first line of a block clears the whole of it, so the places that no later line fills
    // hold 0 instead of former values.
    if (compteurParametres == 0)
        std::fill_n(f.valeurs.begin() + static_cast<std::ptrdiff_t>(premiere), capacite, 0.0);
    for (double v : valeurs) f.valeurs[premiere + static_cast<std::size_t>(compteurParametres++)] = v;
    // A full block closes itself, so the next such line starts again at the first place.
    if (compteurParametres == capacite) compteurParametres = 0;
}

// A function defined by values, else 650 quoting its name.
int fonctionParValeurs(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // Returns 0 after any refusal, with the error already reported, so callers only have to
    // return.
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return 0;
    const TobjetFlatfig& o = objet(f, n);
    if (o.genre != TgenreObjet::fonction || o.construction != constructionFonctionParValeurs) {
        echecCite(ligne, erreurPasParValeurs, argument(ligne, 1));
        return 0;
    }
    return n;
}

void valeursFonction(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const int n = fonctionParValeurs(f, ligne);
    if (n == 0) return;
    // The object is noted as modified before its values are read, unless it is the last one of the
    // figure.
    if (n != f.nombreObjets) f.objetsModifiesParLigne.set(static_cast<std::size_t>(n));
    TnumeroPhrase erreur = 0;
    lisValeursFonction(f, objet(f, n).fonction, argument(ligne, 2), erreur);
    echec(ligne, erreur);
}

void effaceValeursFonction(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const int n = fonctionParValeurs(f, ligne);
    if (n == 0) return;
    // Erasing notes the object as modified in every case, even when it is the last one.
    f.objetsModifiesParLigne.set(static_cast<std::size_t>(n));
    TnumeroPhrase erreur = 0;
    effacePointsTableFonction(f, objet(f, n).fonction, argument(ligne, 2), erreur);
    echec(ligne, erreur);
}

// ------------------------------------------------- substitutes and styles

void substitut(TfigureFlatfig& f, TphraseAnalysee& ligne, bool enGrand) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetPoint(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // The predefined objects keep their names; only the points that come after them can receive a
    // substitute.
    if (n <= nombreObjetsPredefinis) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return;
    }
    // The text is taken from the raw line, from just after its first ": " to its end, so commas
    // inside it do not cut it. Argument 2 serves only when that mark is absent.
    const std::string_view brute = ligne.ligne.vue();
    const std::size_t p = brute.find(": ");
    const std::string_view texte = p == std::string_view::npos ? argument(ligne, 2) : brute.substr(p + 2);
    ChaineCourte<80> nom;
    nomObjet(f, n, nom);
    // The stored slice is the name alone when the substitute equals it, else the name, a space and
    // the text: point A with "Aire" gives "A Aire".
    std::string tranche(nom.vue());
    if (texte != nom.vue()) {
        tranche += ' ';
        tranche += texte;
    }
    tranche.resize(std::min(tranche.size(), longueurMaxSubstitut));
    TobjetFlatfig& o = objet(f, n);
    const std::size_t ancienne = o.positionNom, longueur = o.longueurNom;
    // Positions count from 1, and the test against 1 comes first so that the subtraction cannot go
    // below zero. A position of 0 or a slice outside the text means there is nothing to remove.
    if (ancienne >= 1 && ancienne - 1 + longueur <= f.texteNoms.size()) {
        f.texteNoms.erase(ancienne - 1, longueur);
        // All slices share one text, so those behind the removed one move forward by its length.
        // After removing 4 characters at position 10, the slice at 14 starts at 10.
        for (int a = 1; a <= f.nombreObjets; ++a) {
            TobjetFlatfig& autre = objet(f, a);
            if (a != n && autre.positionNom > ancienne)
                autre.positionNom = static_cast<std::uint16_t>(autre.positionNom - longueur);
        }
    }
    // Must be computed before the slice is appended: the new position is one past the present end.
    o.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
    o.longueurNom = static_cast<std::uint8_t>(tranche.size());
    f.texteNoms += tranche;
    if (enGrand) o.style.motStyle = static_cast<std::uint16_t>(o.style.motStyle | styleGrosNom);
    else o.style.motStyle = static_cast<std::uint16_t>(o.style.motStyle & ~styleGrosNom);
}
void substitutNormal(TfigureFlatfig& f, TphraseAnalysee& l) { substitut(f, l, false); }
void substitutEnGrand(TfigureFlatfig& f, TphraseAnalysee& l) { substitut(f, l, true); }

// What one style keyword does: bits set and cleared, then a style code (-1 none).
struct EffetMotStyle {
    TnumeroPhrase motCle;
    std::uint16_t met;
    std::uint16_t ote;
    int code;
};

// Bit 0 is the lowest. The cast brings the result of the shift back to the 16 bits of a style
// word.
constexpr std::uint16_t bit(int n) { return static_cast<std::uint16_t>(1u << n); }

// The keyword numbers jump from 2412 to 2427, so rows are found by search and not by index.
// Colours and fillings work through a style code alone, marks and name places through bits alone;
// no row here uses both.
constexpr std::array effetsMotsStyle = {
    EffetMotStyle{2379, 0, 0, 15},  // blanc
    EffetMotStyle{2380, 0, 0, 0},   // noir
    EffetMotStyle{2381, 0, 0, 6},   // gris
    EffetMotStyle{2382, 0, 0, 7},   // gris foncé
    EffetMotStyle{2383, 0, 0, 5},   // rose
    EffetMotStyle{2384, 0, 0, 13},  // rose foncé
    EffetMotStyle{2385, 0, 0, 4},   // rouge
    EffetMotStyle{2386, 0, 0, 10},  // rouge foncé
    EffetMotStyle{2387, 0, 0, 3},   // ciel
    EffetMotStyle{2388, 0, 0, 12},  // ciel foncé
    EffetMotStyle{2389, 0, 0, 1},   // bleu
    EffetMotStyle{2390, 0, 0, 11},  // bleu foncé
    EffetMotStyle{2391, 0, 0, 14},  // jaune
    EffetMotStyle{2392, 0, 0, 8},   // jaune foncé
    EffetMotStyle{2393, 0, 0, 2},   // vert
    EffetMotStyle{2394, 0, 0, 9},   // vert foncé
    EffetMotStyle{2395, 0, 0, 15},  // couleur du fond
    EffetMotStyle{2396, 0, static_cast<std::uint16_t>(bit(9) | bit(10)), -1},  // marque non dessinée
    EffetMotStyle{2397, bit(11), 0, -1},                                       // nom non dessiné
    EffetMotStyle{2398, bit(8), 0, -1},                                        // tireté
    EffetMotStyle{2399, bit(9), 0, -1},                                        // trait épais
    EffetMotStyle{2400, bit(10), 0, -1},                                       // non gradué
    EffetMotStyle{2401, bit(13), 0, -1},                                       // avec marques numériques
    EffetMotStyle{2402, 0, 0, 30},                                             // avec quadrillage
    EffetMotStyle{2403, 0, 0, 33},                                             // rempli avec la couleur du bord
    EffetMotStyle{2404, 0, 0, 34},                                             // hachures
    EffetMotStyle{2405, 0, 0, 35},
    EffetMotStyle{2406, 0, 0, 36},
    EffetMotStyle{2407, 0, 0, 37},
    EffetMotStyle{2408, 0, 0, 38},
    EffetMotStyle{2409, 0, 0, 39},
    EffetMotStyle{2410, 0, 0, 40},                                             // non dessiné
    EffetMotStyle{2411, 0, 0, 32},                                             // rempli avec la couleur du fond
    EffetMotStyle{2412, 0, bit(11), -1},                                       // points non liés
    EffetMotStyle{2427, 0, 0, 41},                                             // dessiné
    EffetMotStyle{2428, bit(11), 0, -1},                                       // points liés
    EffetMotStyle{2429, 0, bit(9), -1},                                        // points fins
    EffetMotStyle{2430, bit(9), bit(10), -1},                                  // marque fine
    EffetMotStyle{2431, static_cast<std::uint16_t>(bit(9) | bit(10)), 0, -1},  // marque épaisse
    EffetMotStyle{2432, bit(4), 0, -1},                                        // nom au-dessus
    EffetMotStyle{2433, bit(5), 0, -1},                                        // nom au-dessous
    EffetMotStyle{2434, bit(7), 0, -1},                                        // nom à droite
    EffetMotStyle{2435, bit(6), 0, -1},                                        // nom à gauche
};

// A strict increase excludes duplicates as well, and the binary search in effetMot depends on it.
constexpr bool tableMotsOrdonnee() {
    for (std::size_t i = 1; i < effetsMotsStyle.size(); ++i)
        if (effetsMotsStyle[i - 1].motCle >= effetsMotsStyle[i].motCle) return false;
    return true;
}
static_assert(tableMotsOrdonnee(), "one row per keyword, in increasing order");

// Gives null for a keyword that has no row; the caller then leaves the style alone.
const EffetMotStyle* effetMot(TnumeroPhrase mot) {
    const auto it = std::lower_bound(effetsMotsStyle.begin(), effetsMotsStyle.end(), mot,
                                     [](const EffetMotStyle& e, TnumeroPhrase m) { return e.motCle < m; });
    return it != effetsMotsStyle.end() && it->motCle == mot ? &*it : nullptr;
}

void appliqueEffet(TfigureFlatfig& f, int n, const EffetMotStyle& e) {
    TstyleObjet& style = objet(f, n).style;
    // Bits are set first and cleared after, so a bit present in both masks would end up cleared.
    // The thin mark sets bit 9 and clears bit 10, whatever the mark was before.
    style.motStyle = static_cast<std::uint16_t>((style.motStyle | e.met) & ~e.ote);
    if (e.code < 0) return;
    appliqueCommandeStyle(style, e.code);
    // Hiding or showing the frame Vovi takes its origin and axes along.
    if (n == objetRepere && (e.code == 40 || e.code == 41))
        for (int a : {objetOrigine, objetAxeX, objetAxeY}) appliqueCommandeStyle(objet(f, a).style, e.code);
}

// Returns to the drawing an object has before any keyword: black, with the bits that its kind
// needs.
void styleParDefaut(TfigureFlatfig& f, int n) {
    TobjetFlatfig& o = objet(f, n);
    TstyleObjet& s = o.style;
    s.motStyle = 0;
    s.rouge = s.vert = s.bleu = 0;
    appliqueCommandeStyle(s, 0);
    s.estCourbe = o.genre == TgenreObjet::courbe;
    // Of the two mark bits a point gets only bit 10: with neither no mark is drawn, with bit 9
    // alone the mark is thin, and with both it is thick.
    if (o.genre == TgenreObjet::point) s.motStyle |= bit(10);
    if (o.genre == TgenreObjet::courbe)
        s.motStyle |= o.construction == constructionGrapheSuite ? bit(9) : bit(11);
}

// The particularities of one object: an optional "couleur RVB(r, g, b)" part,
// then comma-separated keywords.
void appliqueParticularites(TfigureFlatfig& f, TphraseAnalysee& ligne, int n, bool reinitialise) {
    // Taken before the reset, which shows a hidden object: a curve that
    // becomes visible here has points to recompute.
    const bool etaitCache = !objetVisible(objet(f, n).style);
    if (reinitialise) styleParDefaut(f, n);
    // The last object's lines are kept as read, for a prototype block to write back.
    TligneDessinLue* lue = nullptr;
    // Only the newest object is recorded. The pointer leads into the vector, so nothing may be
    // added to that vector while this function still uses it.
    if (n == f.nombreObjets) {
        styleDernierObjetLu = true;
        lue = &dessinsDernierObjetLus.emplace_back();
        lue->phrase = ligne.numeroPhrase;
    }
    // A copy, because the colour part is cut out of it before the keywords are read.
    std::string texte(argument(ligne, 2));
    std::size_t longueur = 0;
    const std::size_t p = positionCouleurRVB(texte, longueur);
    if (p != std::string::npos) {
        const std::size_t fin = texte.find(')', p + longueur);
        if (lue != nullptr && fin != std::string::npos) lue->couleur = texte.substr(p + longueur, fin - p - longueur);
        std::array<std::uint8_t, 3> rvb{}, pilotes{};
        if (fin == std::string::npos ||
            !composantesRVB(f, std::string_view(texte).substr(p + longueur), ligne.valeurAppelant, rvb, &pilotes)) {
            echec(ligne, erreurCouleurRVB);
            return;
        }
        // Colours and drivers are set together: a component without a driver passes 0 for it, and
        // a driven one passes 0 for its colour.
        fixeCouleurEtPilotes(objet(f, n).style, rvb[0], rvb[1], rvb[2], pilotes[0], pilotes[1], pilotes[2]);
        // Takes the separators after the colour part along with it, so "gris, couleur RVB(1,2,3),
        // hachures" becomes "gris, hachures". When the colour comes last, the comma left before it
        // is removed from the end.
        std::size_t finPartie = fin + 1;
        while (finPartie < texte.size() && (texte[finPartie] == ' ' || texte[finPartie] == ',')) ++finPartie;
        texte.erase(p, finPartie - p);
        while (!texte.empty() && (texte.back() == ' ' || texte.back() == ',')) texte.pop_back();
        if (texte.empty()) return;
    }
    // The keywords act after the RVB colour, wherever that stands in the text. Each one is
    // recorded for the last object, even when it has no row in the style table.
    const bool lu = parcourtMotsCles(ligne, texte, [&](TnumeroPhrase cle) {
        if (const EffetMotStyle* e = effetMot(cle)) appliqueEffet(f, n, *e);
        if (lue != nullptr) lue->mots.push_back(cle);
    });
    if (!lu) return;
    const TobjetFlatfig& o = objet(f, n);
    // Compared with the state taken before the reset, since afterwards the object may already be
    // visible.
    const bool devenuVisible = etaitCache && objetVisible(o.style);
    const bool lieuNonLie = o.construction == constructions::lieu && (o.style.motStyle & stylePointsLies) == 0;
    // Only curves have points to recompute here: when they have just become visible, or for a
    // locus whose points are not joined.
    if (o.style.estCourbe && (devenuVisible || lieuNonLie)) calculeObjet(f, n);
}

void particularites(TfigureFlatfig& f, TphraseAnalysee& ligne, bool reinitialise) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsDessinables(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        appliqueParticularites(f, ligne, n, reinitialise);
        // The function above returns nothing, so its failure is read from the line. The objects
        // before the failing one keep their new style.
        if (erreurArret(ligne.erreur)) return;
    }
}
void dessinObjet(TfigureFlatfig& f, TphraseAnalysee& l) { particularites(f, l, true); }
void changeDessin(TfigureFlatfig& f, TphraseAnalysee& l) { particularites(f, l, false); }

void montreOuCache(TfigureFlatfig& f, TphraseAnalysee& ligne, bool montre) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsDessinables(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        TstyleObjet& s = objet(f, n).style;
        // Objects already in the requested state are skipped, which also avoids recomputing a
        // curve that is visible.
        if (objetVisible(s) == montre) continue;
        // The same style codes as the keywords for drawn (41) and not drawn (40).
        appliqueCommandeStyle(s, montre ? 41 : 40);
        if (montre && objet(f, n).genre == TgenreObjet::courbe) calculeObjet(f, n);
    }
}
void dessiner(TfigureFlatfig& f, TphraseAnalysee& l) { montreOuCache(f, l, true); }
void gommer(TfigureFlatfig& f, TphraseAnalysee& l) { montreOuCache(f, l, false); }

// --------------------------------------------------------------- queries

void repond(TfigureFlatfig& f, std::string_view reponse) {
    // Without a buffer the answer is dropped silently.
    if (f.fenetre.tamponReponse == nullptr) return;
    // The answer is cut so that the final zero still fits: the buffer must offer at least
    // tailleTamponTexte bytes.
    const std::size_t n = std::min(reponse.size(), tailleTamponTexte - 1);
    std::memcpy(f.fenetre.tamponReponse, reponse.data(), n);
    f.fenetre.tamponReponse[n] = '\0';
}

// The object named by argument 1, else 521 quoting the name.
int objetNomme(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const int n = chercheObjetParNomEcrit(f, argument(ligne, 1));
    // Covers both a name that is not found and a number outside the objects present. The callers
    // take 0 as a sign to stop, and the buffer then keeps its former content.
    if (n < 1 || n > f.nombreObjets) {
        echecCite(ligne, erreurNomInconnu, argument(ligne, 1));
        return 0;
    }
    return n;
}

void texteFigure(TfigureFlatfig& f, TphraseAnalysee&) {
    // A text too long to be written answers an empty text.
    std::string texte;
    ecritTexteFigure(f, texte);
    repond(f, texte);
}

using TtexteObjet = void (*)(const TfigureFlatfig&, int, std::string&);

// Common path of the sentences that ask for one object's text; the writer passed in decides which
// text it is. Without a writer the answer is empty.
void texteUnObjet(TfigureFlatfig& f, TphraseAnalysee& ligne, TtexteObjet ecrit) {
    const int n = objetNomme(f, ligne);
    if (n == 0) return;
    std::string texte;
    if (ecrit != nullptr) ecrit(f, n, texte);
    repond(f, texte);
}

// The texts of the objects after the named one, one per line.
void textesApres(TfigureFlatfig& f, TphraseAnalysee& ligne, TtexteObjet ecrit, bool apresPredefinis) {
    int n = objetNomme(f, ligne);
    if (n == 0) return;
    // Naming a predefined object still starts after the last predefined one, so their texts are
    // left out.
    if (apresPredefinis) n = std::max(n, nombreObjetsPredefinis);
    std::string tout;
    for (int a = n + 1; a <= f.nombreObjets && ecrit != nullptr; ++a) {
        std::string texte;
        ecrit(f, a, texte);
        // The break goes before each text except the first, so the answer does not end with one.
        // When the named object is the last, the answer is empty.
        if (a > n + 1) tout += "\r\n";
        tout += texte;
    }
    repond(f, tout);
}

void phraseCreation(TfigureFlatfig& f, TphraseAnalysee& l) { texteUnObjet(f, l, texteDefinitionObjetSansSaut); }
void phrasesCreationApres(TfigureFlatfig& f, TphraseAnalysee& l) {
    textesApres(f, l, texteDefinitionObjetSansSaut, true);
}
// Same path as phraseCreation with another writer. The plural form below passes false, so it
// starts right after the named object even among the predefined ones.
void phraseRappel(TfigureFlatfig& f, TphraseAnalysee& l) { texteUnObjet(f, l, texteDescriptionMarque); }
void phrasesRappelApres(TfigureFlatfig& f, TphraseAnalysee& l) {
    textesApres(f, l, texteDescriptionMarque, false);
}

void nomDe(TfigureFlatfig& f, int n) {
    ChaineCourte<80> nom;
    // With 0, which means no object, the answer is an empty text and not an error.
    if (n != 0) nomObjet(f, n, nom);
    repond(f, nom.vue());
}
void dernierLibreBouge(TfigureFlatfig& f, TphraseAnalysee&) { nomDe(f, f.dernierLibreBouge); }
void nomObjetPilote(TfigureFlatfig& f, TphraseAnalysee&) { nomDe(f, f.objetPiloteClavier); }

void ecritureEnsemble(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const std::string texte = normaliseEnsemble(argument(ligne, 1));
    // An empty result from the normalisation is answered by question marks, so the one who asks
    // can tell it from a set.
    repond(f, texte.empty() ? "???" : texte);
}

void conditionEnsemble(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // The arguments go in reverse order, and the second one is cut to its first 10 characters.
    repond(f, ensembleEnCondition(argument(ligne, 2).substr(0, 10), argument(ligne, 1)));
}

// ---------------------------------------------------------------- table

struct LigneGestionnaire {
    // One row links a phrase number to its handler. Several phrases may share a handler, as 2248
    // and 2265 both start the clock.
    TnumeroPhrase phrase;
    TgestionnairePhrase gestionnaire;
};

// A new sentence needs its row at the place its number gives; the check below stops the build
// otherwise. The handlers whose names begin with "gere" are defined outside this unit.
constexpr std::array tableGestionnaires = {
    LigneGestionnaire{2001, substitutNormal},
    LigneGestionnaire{2002, substitutEnGrand},
    LigneGestionnaire{2003, dessinObjet},
    LigneGestionnaire{2004, parametresObjetLibre},
    LigneGestionnaire{2005, parametresObjetLibre},
    LigneGestionnaire{2195, periodeHorloge},
    LigneGestionnaire{2196, anglesEnDegres},
    LigneGestionnaire{2197, cadrageInterdit},
    LigneGestionnaire{2198, positionVovi},
    LigneGestionnaire{2200, selectionPourTrace},
    LigneGestionnaire{2201, objetPiloteClavier},
    LigneGestionnaire{2202, importationActive},
    LigneGestionnaire{2203, hauteurZoneAffichages},
    LigneGestionnaire{2204, objetsBloques},
    LigneGestionnaire{2205, objetsAccesInterdit},
    LigneGestionnaire{2206, objetsProteges},
    LigneGestionnaire{2207, repereParDefaut},
    LigneGestionnaire{2208, uniteParDefaut},
    LigneGestionnaire{2209, dessinsLimitesAuCadre},
    LigneGestionnaire{2210, pilotageEnBoucle},
    LigneGestionnaire{2211, suiteSelectionPourTrace},
    LigneGestionnaire{2213, nomsPointsNonAffiches},
    LigneGestionnaire{2214, positionAffichage},
    LigneGestionnaire{2215, parametresCommande},
    LigneGestionnaire{2218, optionsInterdites},
    LigneGestionnaire{2219, pasPilotageClavier},
    LigneGestionnaire{2222, copieAjustee},
    LigneGestionnaire{2223, parametresDoubleCadre},
    LigneGestionnaire{2224, doubleCadre},
    LigneGestionnaire{2227, valeursFonction},
    LigneGestionnaire{2229, uniteReference},
    LigneGestionnaire{2231, typeCopie},
    LigneGestionnaire{2237, protegeSaufRedefinition},
    LigneGestionnaire{2238, protegesRappelLimite},
    LigneGestionnaire{2239, exportationInterdite},
    LigneGestionnaire{2240, colleAuPoint},
    LigneGestionnaire{2241, interditNonValides},
    LigneGestionnaire{2242, autoriseNonValides},
    LigneGestionnaire{2243, grosCaracteres},
    LigneGestionnaire{2244, demarreModeTrace},
    LigneGestionnaire{2245, demarreModeTraceALaDemande},
    LigneGestionnaire{2246, demarreCommandesTouche},
    LigneGestionnaire{2247, demarreCommandes},
    LigneGestionnaire{2248, tempsActif},
    LigneGestionnaire{2249, afficheCommentaire},
    LigneGestionnaire{2250, couleurDuFond},
    LigneGestionnaire{2251, prototypesHorsMenu},
    LigneGestionnaire{2253, effaceValeursFonction},
    LigneGestionnaire{2254, autoriseAcces},
    LigneGestionnaire{2255, deprotege},
    LigneGestionnaire{2256, gereRenommer},
    LigneGestionnaire{2257, gereAffecteVariable},
    LigneGestionnaire{2258, gereAffectePointSurPoint},
    LigneGestionnaire{2259, gereAffectePointCoordonnees},
    LigneGestionnaire{2260, historique},
    LigneGestionnaire{2261, objetsDebloques},
    LigneGestionnaire{2262, quitteModeTrace},
    LigneGestionnaire{2263, modeTrace},
    LigneGestionnaire{2264, modeTraceALaDemande},
    LigneGestionnaire{2265, tempsActif},
    LigneGestionnaire{2266, tempsInactif},
    LigneGestionnaire{2267, cadrageAutorise},
    LigneGestionnaire{2268, nomsPointsAffiches},
    LigneGestionnaire{2269, dessiner},
    LigneGestionnaire{2270, gommer},
    LigneGestionnaire{2271, objetsDebloques},
    LigneGestionnaire{2272, optionsAutorisees},
    LigneGestionnaire{2275, importationInactive},
    LigneGestionnaire{2276, exportationAutorisee},
    LigneGestionnaire{2277, executeCommandesTouche},
    LigneGestionnaire{2278, executeCommandes},
    LigneGestionnaire{2279, supprime},
    LigneGestionnaire{2280, changeDessin},
    LigneGestionnaire{2281, texteFigure},
    LigneGestionnaire{2282, phraseCreation},
    LigneGestionnaire{2283, phrasesCreationApres},
    LigneGestionnaire{2284, dernierLibreBouge},
    LigneGestionnaire{2285, nomObjetPilote},
    LigneGestionnaire{2286, ecritureEnsemble},
    LigneGestionnaire{2287, phraseRappel},
    LigneGestionnaire{2288, phrasesRappelApres},
    LigneGestionnaire{2289, conditionEnsemble},
    LigneGestionnaire{2377, dessinObjet},
};

constexpr bool tableGestionnairesValide() {
    for (std::size_t i = 0; i < tableGestionnaires.size(); ++i) {
        const TnumeroPhrase n = tableGestionnaires[i].phrase;
        // Keeps the index computed in gestionnairesParNumero inside its array.
        if (n < premierModele || n > dernierModele) return false;
        if (i > 0 && tableGestionnaires[i - 1].phrase >= n) return false;
    }
    return true;
}
static_assert(tableGestionnairesValide(), "one row per phrase, in increasing order, within the templates");

// The table by phrase number, for a lookup in one step.
constexpr std::array<TgestionnairePhrase, nombreModeles> gestionnairesParNumero = [] {
    // Starts with null everywhere, so a template without a row yields no handler.
    std::array<TgestionnairePhrase, nombreModeles> t{};
    for (const LigneGestionnaire& l : tableGestionnaires)
        t[static_cast<std::size_t>(l.phrase - premierModele)] = l.gestionnaire;
    return t;
}();

}  // namespace

// Null has two causes, a number outside the templates or a template with no row here, so the
// caller must test the result before calling it.
TgestionnairePhrase gestionnaireDePhrase(TnumeroPhrase phrase) {
    if (phrase < premierModele || phrase > dernierModele) return nullptr;
    return gestionnairesParNumero[static_cast<std::size_t>(phrase - premierModele)];
}

// To be called before a new text is read: a block of command parameters left incomplete would
// otherwise shift the values of the next one.
void demarreFXexePhrases() { compteurParametres = 0; }

}  // namespace flatfig
