/*
 * Turns the fields of a command dialog into one text of fields split by ";" and carries out the
 * command on the figure; a few live sentences reach the same renaming and placing code.
 * appliqueDialogue leads the dialog path: it takes a backup where the command needs one, builds
 * the definition, hands it to executeCommande, then keeps the change or rolls it back. Message
 * texts pass through the shared argumentMessage1, which has to be filled before the message is
 * shown. A message box may run host code that removes the figure, so the callers that go on
 * afterwards first ask FigureSuivie whether it is still there.
 */
#include "flatfig/langage/FXappliqueDialogue.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "flatfig/modele/FXBase.h"
#include "flatfig/langage/FXcreationObjet.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/langage/FXparametresObjetLibre.h"
#include "flatfig/langage/FXredefinitionObjet.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/modele/FXsauvegardeFigure.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "commun/BornesReglages.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/baseProc.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;
namespace {

namespace k = constructions;

constexpr TnumeroPhrase erreurNonModifiable = 590;
constexpr TnumeroPhrase erreurRappelLimite = 645;
constexpr TnumeroPhrase erreurPilotageInterdit = 605;
constexpr TnumeroPhrase erreurValeurIncorrecte = 608;
constexpr TnumeroPhrase erreurAffichageLimite = 641;
constexpr TnumeroPhrase titreImpressionImpossible = 632;
constexpr TnumeroPhrase erreurLargeurPage = 633;
constexpr TnumeroPhrase erreurHauteurPage = 634;

// Texts of the dialog's combos that the definition reads.
constexpr TnumeroPhrase phraseOui = 10080;
constexpr TnumeroPhrase phraseLargeurImage = 10082;
constexpr TnumeroPhrase phraseNonBoucle = 10088;
constexpr TnumeroPhrase phraseVectoriseeCouleur = 10007;
constexpr TnumeroPhrase phraseVectoriseeNoirEtBlanc = 10008;

constexpr TnumeroConstruction fonctionParValeurs = 128;
// renommeObjets moves lines, rays and segments built from two points to these constructions once
// they carry a name of their own.
constexpr TnumeroConstruction droiteNommee = 125, demiDroiteNommee = 130, segmentNomme = 182;

// Keeps a stored name within the 8-bit longueurNom of its object.
constexpr std::size_t longueurMaxTranche = 80;
constexpr std::size_t longueurMaxExpression = 80;
constexpr double millimetresParPouce = 25.4;

// Objects are numbered from 1 to nombreObjets and 0 means none found. The index is not checked
// here, so a caller tests its search result or error first.
TobjetFlatfig& entree(TfigureFlatfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

// Combo choices are recognised by their text: it must equal the numbered phrase exactly, otherwise
// the caller falls to its default case.
bool estPhrase(std::string_view texte, TnumeroPhrase n) {
    Chaine255 phrase;
    phraseDeNumero(n, phrase);
    return texte == phrase.vue();
}

// Code 0 means no error and erreurRefusee stays silent, so callers can pass on a result without
// sorting these two out.
void montre(TnumeroPhrase erreur) {
    if (erreur != 0 && erreur != erreurRefusee) afficheErreurParNumero(erreur);
}

// Marked before the error's box is shown: the box runs the host's code,
// after which the figure may be gone.
void blame(TfigureFlatfig& f, int champ) {
    // Code shared with the live sentences can run with no dialog open; there is then no field to
    // mark.
    if (f.dialogueCommande) f.dialogueCommande->champEnErreur = static_cast<std::uint8_t>(champ);
}

// Fills the argument that the next message quotes, so it runs before the error is shown.
void nomDansArgument(const TfigureFlatfig& f, int a) {
    Chaine80 nom;
    nomEcritObjet(f, a, nom);
    argumentMessage1 = nom.vue();
}

// The figure imports shared variables and lost its registration to a backup.
void reinscritVariables(TfigureFlatfig& f) {
    if (f.importationActive && !f.listeVariablesPartagees) inscritVariablesFigure(f);
}

void publieVariables(TfigureFlatfig& f) { publieVariablesPartagees(f); }

// The fields of a definition, in order, as the text between its ";".
std::vector<std::string> champsDefinition(std::string_view definition) {
    // An empty last field gives no entry, because the loop stops as soon as the rest is empty.
    // placeObjetLibre reads such a missing field as an empty text.
    std::vector<std::string> champs;
    Chaine255 reste(definition);
    while (!reste.empty()) {
        Chaine255 champ;
        lisJusquaPointVirgule(reste, champ);
        champs.push_back(champ.texte());
    }
    return champs;
}

// ------------------------------------------------------ free objects placed

// Where each free construction keeps the parameters that place it: first
// value and count.
bool rangParametres(TnumeroConstruction c, int& premier, int& nombre) {
    // Ranks count from 1 within the object's own values: first 3 and count 2 mean its third and
    // fourth values. On false the two outputs are left as they were.
    switch (c) {
        case k::pointLibre: premier = 1; nombre = 2; return true;
        case k::pointLibreCoordonneesEntieres:
        case k::pointLibreDansCadre: premier = 3; nombre = 2; return true;
        case k::pointAbscisseEntiere:
        case k::pointLibreSurSegment:
        case k::pointLibreSurDemiDroite:
        case k::pointLibreSurDroite:
        case k::pointLibreSurCercle:
        case k::pointLibreSurArc: premier = 3; nombre = 1; return true;
        case k::entierLibreIntervalle:
        case k::reelLibreIntervalle: premier = 4; nombre = 1; return true;
        case k::reelLibre:
        case k::entierLibre: premier = 1; nombre = 1; return true;
        default: return false;
    }
}

// The free object alone takes its parameters; what depends on it is
// recomputed.
// A dialog's placing is a move the user sees: the points stuck to the placed
// one follow it, as in every redrawn change of a set (the window layer
// repaints after the dialog). A sentence recomputes the dependants only.
void affecteParametres(TfigureFlatfig& f, int n, double parametre1, double parametre2, bool depuisDialogue) {
    const TobjetFlatfig& o = entree(f, n);
    int premier = 0, nombre = 0;
    // The last parameter must lie within the object's own values: first 3 and count 2 need
    // nombreValeurs of at least 4. Writing past that would touch the values of another object,
    // since f.valeurs serves the whole figure.
    if (!rangParametres(o.construction, premier, nombre) || premier + nombre - 1 > o.nombreValeurs) return;
    // Both premiereValeur and premier count from their first element, hence the -1: with
    // premiereValeur 20 and premier 3, the parameters go to indexes 22 and 23.
    const std::size_t i = static_cast<std::size_t>(o.premiereValeur + premier - 1);
    f.valeurs[i] = parametre1;
    if (nombre == 2) f.valeurs[i + 1] = parametre2;
    if (depuisDialogue) {
        TensembleObjets place;
        place.set(static_cast<std::size_t>(n));
        recalculeEnsemble(f, place);
        return;
    }
    TensembleObjets recalcules;
    recalculeDependants(f, n, recalcules);
}

enum class Placement { variable, surPoint, coordonnees };

// One placing of a free object from its fields: [frame,] object, then the
// value, the other point, or the two coordinates. Answers 0 with the object
// placed, or the error with `rang` the field being read (0-based).
TnumeroPhrase placeObjetLibre(TfigureFlatfig& f, Placement genre, const std::vector<std::string>& champs,
                              std::uint8_t mode, bool depuisDialogue, std::size_t& rang, int& objet) {
    static const std::string vide;
    // Reading a field also records its index in rang, so on any error return rang already names
    // the last field read. A missing field gives the static empty string, which outlives the call
    // because a reference is returned.
    const auto champ = [&](std::size_t i) -> const std::string& {
        rang = i;
        return i < champs.size() ? champs[i] : vide;
    };
    TnumeroPhrase erreur = 0;
    std::size_t i = 0;
    int repere = 0;
    // The frame comes first in the text, which shifts the other fields by one: for coordinates the
    // object is field 1 and the two expressions are fields 2 and 3, against object 0 and value 1
    // for a variable.
    if (genre == Placement::coordonnees) {
        repere = chercheObjetArgument(f, TgenreObjet::repere, champ(i++), erreur, mode);
        if (erreur != 0) return erreur;
    }
    const std::string& nom = champ(i++);
    const int n = genre == Placement::variable ? chercheObjetArgument(f, TgenreObjet::reel, nom, erreur, mode)
                                               : chercheObjetPoint(f, nom, mode, erreur);
    if (erreur != 0) return erreur;
    // Tested before any expression is evaluated, so the error points at the object's field and not
    // at its new value.
    if (!objetLibre(entree(f, n))) {
        nomDansArgument(f, n);
        return erreurNonLibre;
    }
    // Only the dialog refuses a locked object here; a live sentence goes on to place it.
    if (depuisDialogue && objetDeplacableBloque(entree(f, n))) {
        nomDansArgument(f, n);
        return erreurPilotageInterdit;
    }
    double x = 0, y = 0;
    switch (genre) {
        case Placement::variable:
            valeurExpressionTexte(f, std::string_view(champ(i++)).substr(0, longueurMaxExpression), mode, erreur, x);
            break;
        case Placement::surPoint: {
            const int cible = chercheObjetPoint(f, champ(i++), mode, erreur);
            // Leaves the switch with the error set; the test after the switch returns it before x
            // and y are used.
            if (erreur != 0) break;
            // An undefined point has no place to give.
            if (entree(f, cible).indefini) erreur = erreurAffectationImpossible;
            x = valeur1(f, cible);
            y = valeur2(f, cible);
            break;
        }
        case Placement::coordonnees: {
            double a = 0, b = 0;
            valeurExpressionTexte(f, std::string_view(champ(i++)).substr(0, longueurMaxExpression), mode, erreur, a);
            // Stopping here keeps rang on the first coordinate; reading on would blame the second
            // field for the first one's error.
            if (erreur != 0) break;
            valeurExpressionTexte(f, std::string_view(champ(i++)).substr(0, longueurMaxExpression), mode, erreur, b);
            // The frame's values 1 and 2 are its origin, 3 and 4 its first vector, 5 and 6 its
            // second. With origin (1, 2), vectors (2, 0) and (0, 3), and coordinates a = 2, b = 1,
            // the point lands at x = 1 + 4 + 0 = 5 and y = 2 + 0 + 3 = 5.
            x = valeur1(f, repere) + a * valeur3(f, repere) + b * valeur5(f, repere);
            y = valeur2(f, repere) + a * valeur4(f, repere) + b * valeur6(f, repere);
            break;
        }
    }
    if (erreur != 0) return erreur;
    double parametre1 = 0, parametre2 = 0;
    // Converts the wanted place into the parameters the construction stores. Note the order of the
    // last two arguments, y before x; for a variable x carries the value and y stays 0.
    calculeParametresObjetLibre(f, n, parametre1, erreur, parametre2, y, x);
    // Only a stopping error ends the placing. With any other code the parameters are still written
    // and the answer is 0.
    if (erreurArret(erreur)) return erreur;
    affecteParametres(f, n, parametre1, parametre2, depuisDialogue);
    objet = n;
    return 0;
}

// Maps the command to the kind of placing and to the cause of movement that is signalled once the
// object is in place. The work itself is done by placeObjetLibre, shared with the sentences.
bool placeObjetLibreDialogue(TfigureFlatfig& f, std::uint16_t commande, std::string_view definition) {
    const Placement genre = commande == commandeAffecteVariable       ? Placement::variable
                            : commande == commandeAffectePointSurPoint ? Placement::surPoint
                                                                       : Placement::coordonnees;
    const TcauseMouvement mouvement = genre == Placement::variable   ? TcauseMouvement::variableParDialogue
                                      : genre == Placement::surPoint ? TcauseMouvement::pointSurPoint
                                                                     : TcauseMouvement::pointParCoordonnees;
    const std::vector<std::string> champs = champsDefinition(definition);
    std::size_t rang = 0;
    int n = 0;
    const TnumeroPhrase erreur = placeObjetLibre(f, genre, champs, modeDialogue, true, rang, n);
    if (erreur != 0) {
        argumentMessage1 = rang < champs.size() ? std::string_view(champs[rang]) : std::string_view();
        // rang counts the fields of the definition, while the mark counts the fields of the
        // dialog. When the arguments start at dialog field 1, an error at rang 1 blames field 2;
        // when they start at field 0, it blames field 1.
        const int premier = f.dialogueCommande ? f.dialogueCommande->premierChampArgument : 1;
        blame(f, premier + static_cast<int>(rang));
        montre(erreur);
        return false;
    }
    f.dernierLibreBouge = static_cast<std::uint8_t>(n);
    f.figureModifiee = true;
    signaleMouvementMobile(f, mouvement);
    return true;
}

// --------------------------------------------------------- the commands

// Command 91: the object of the name in field 1 is chosen for redefinition.
bool choisitObjetARedefinir(TfigureFlatfig& f, const TdialogueCommande& dialogue) {
    const std::string_view nom = dialogue.champsDialogue[1].texteChamp.vue();
    argumentMessage1 = nom;
    const int a = chercheObjetParNomEcrit(f, nom);
    TnumeroPhrase erreur = 0;
    // The tests run in this order because an unknown name gives 0, which must be ruled out before
    // the object's entry is read, and the predefined objects hold the numbers just above it.
    if (a == 0) erreur = erreurNomInconnu;
    else if (a <= nombreObjetsPredefinis) erreur = erreurNonModifiable;
    else if (etatContient(entree(f, a), etatAccesInterdit)) erreur = erreurAccesInterdit;
    else if (etatContient(entree(f, a), etatRappelLimite)) erreur = erreurRappelLimite;
    if (erreur != 0) {
        // Drops any earlier choice, so a failed name cannot leave the previous object selected.
        f.objetARedefinir = 0;
        montre(erreur);
        return false;
    }
    f.objetARedefinir = static_cast<std::uint8_t>(a);
    // An object of this construction is remembered a second time, apart from the general choice;
    // the other constructions leave that field untouched.
    if (entree(f, a).construction == fonctionParValeurs) f.objetParValeursARedefinir = static_cast<std::uint8_t>(a);
    return true;
}

// A whole number of [minimum, maximum] from an expression text; otherwise
// 608 quoting the text is shown and field 1 blamed.
bool lisEntierBorne(TfigureFlatfig& f, std::string_view texte, int minimum, int maximum, double& valeur) {
    TnumeroPhrase erreur = 0;
    valeurExpressionTexte(f, texte, modeDialogue, erreur, valeur);
    // Comparing with the floor refuses fractions: 2.5 fails since its floor is 2. A NaN fails the
    // range comparisons too, so it also ends in the error below.
    if (erreur == 0 && valeur >= minimum && valeur <= maximum && valeur == std::floor(valeur)) return true;
    argumentMessage1 = texte;
    blame(f, 1);
    montre(erreurValeurIncorrecte);
    return false;
}

bool changePeriodeHorloge(TfigureFlatfig& f, std::string_view definition) {
    double v = 0;
    if (!lisEntierBorne(f, definition, periodeHorlogeMin, periodeHorlogeMax, v)) return false;
    // The cast loses nothing: the accepted range ends at periodeHorlogeMax, 60000, which fits 16
    // bits.
    const auto periode = static_cast<std::uint16_t>(v);
    if (periode == f.periodeHorloge) return true;
    f.periodeHorloge = periode;
    return true;
}

// Commands 124 and 301: field 1 holds the size in millimetres.
bool changeTailleCopie(TfigureFlatfig& f, std::uint16_t commande) {
    // Reads the dialog without a test, so it relies on appliqueDialogue having checked that one is
    // open.
    const TdialogueCommande& dialogue = *f.dialogueCommande;
    double v = 0;
    if (!lisEntierBorne(f, dialogue.champsDialogue[1].texteChamp.vue(), commun::tailleCopieMinMm,
                        commun::tailleCopieMaxMm, v))
        return false;
    if (f.cadreImageActif) f.objetCadreImage = 0;
    const std::string_view premier = dialogue.champsDialogue[0].texteChamp.vue();
    const double taille = std::round(v);
    if (commande == commandeCopieAjustee) {
        // The text of the leading combo picks the type: 2 for the colour phrase, 3 for the black
        // and white one, and 1 for anything else.
        const std::uint8_t type = estPhrase(premier, phraseVectoriseeCouleur)       ? 2
                                  : estPhrase(premier, phraseVectoriseeNoirEtBlanc) ? 3
                                                                                    : 1;
        // The second list sits just after the last argument field, the same place
        // definitionDuDialogue reads it from: with nombreChamps 1 it is field 2. The cap keeps the
        // index inside the table.
        const std::size_t unite = std::min<std::size_t>(dialogue.nombreChamps + 1u, nombreMaxChamps + 1u);
        const bool largeur = estPhrase(dialogue.champsDialogue[unite].texteChamp.vue(), phraseLargeurImage);
        // Compared before the new values are stored, so confirming the dialog unchanged does not
        // mark the figure as modified.
        if (type != f.typeCopie || largeur != f.tailleEstLargeur || taille != f.tailleCopie) f.figureModifiee = true;
        f.typeCopie = type;
        f.tailleEstLargeur = largeur;
        f.tailleCopie = taille;
        return true;
    }
    // The area starts as the whole drawing and calculeCadreCopie may then adjust it.
    int gauche = 0, haut = 0, largeurZone = f.largeurDessin, hauteurZone = f.hauteurDessin;
    calculeCadreCopie(f, gauche, haut, largeurZone, hauteurZone);
    // Printing runs without a figure backup, so the old setting is kept here. The new one must be
    // stored before the check because verifieTailleCopie reads it from the figure, and it is put
    // back when the page is too small.
    const bool ancienneLargeur = f.tailleEstLargeur;
    const double ancienneTaille = f.tailleCopie;
    f.tailleEstLargeur = estPhrase(premier, phraseLargeurImage);
    f.tailleCopie = taille;
    if (!verifieTailleCopie(f, gauche, haut, largeurZone, hauteurZone)) {
        f.tailleEstLargeur = ancienneLargeur;
        f.tailleCopie = ancienneTaille;
        blame(f, 1);
        return false;
    }
    if (f.tailleEstLargeur != ancienneLargeur || f.tailleCopie != ancienneTaille) f.figureModifiee = true;
    return true;
}

// The available size goes into argumentMessage1 first, since remplitArgumentsMessage builds the
// final text from the phrase and that argument.
void montreImpressionImpossible(TnumeroPhrase erreur, double disponible) {
    Chaine255 nombre, modele, texte, titre;
    reelEnTexte(nombre, disponible);
    argumentMessage1 = nombre.vue();
    phraseDeNumero(erreur, modele);
    remplitArgumentsMessage(modele, texte);
    phraseDeNumero(titreImpressionImpossible, titre);
    messageInformation(texte, titre);
}

// Answers whether the command succeeded; appliqueDialogue decides from it between keeping the
// change and rolling back, so the branches that change objects hold no backup of their own.
bool executeCommande(TfigureFlatfig& f, std::uint16_t commande, std::string_view definition) {
    switch (commande) {
        case commandeAffecteVariable:
        case commandeAffectePointSurPoint:
        case commandeAffectePointCoordonnees:
            return placeObjetLibreDialogue(f, commande, definition);
        case commandeDessinsLimites: {
            const bool reussi = limiteDessinsAuCadre(f, definition);
            f.figureModifiee = true;
            return reussi;
        }
        case commandeRenommer: {
            // Uses the renaming without rollback, as the caller already holds a backup.
            // renommeObjetsSecurise, for the sentences, takes its own.
            const bool reussi = renommeObjets(f, modeDialogue, definition) == 0;
            f.figureModifiee = true;
            return reussi;
        }
        case commandePrototype: return definitPrototypeDialogue(f);
        case commandePeriodeHorloge: return changePeriodeHorloge(f, definition);
        case commandeCopieAjustee:
        case commandeImprimer: return changeTailleCopie(f, commande);
        default: return creeObjetDepuisDialogue(f, definition);
    }
}

// ------------------------------------------------- handlers of sentences

Chaine255 argument(const TphraseAnalysee& ligne, int k) { return ligne.arguments[static_cast<std::size_t>(k)]; }

// Names of at most 10 characters and expressions of at most 80, as lines give them.
std::string nomLu(std::string_view nom) { return std::string(nom.substr(0, longueurLueNomObjet)); }
// Copies the text, so the field list does not depend on how long the sentence's argument lives.
std::string expressionLue(std::string_view texte) { return std::string(texte.substr(0, longueurMaxExpression)); }

// The field index and object number are dropped: a sentence has no dialog field to blame and
// signals no movement.
void placeDepuisPhrase(TfigureFlatfig& f, Placement genre, const std::vector<std::string>& champs,
                       TnumeroPhrase& erreur, std::uint8_t mode) {
    std::size_t rang = 0;
    int n = 0;
    erreur = placeObjetLibre(f, genre, champs, mode, false, rang, n);
}

}  // namespace

std::string definitionDuDialogue(TfigureFlatfig& f) {
    TdialogueCommande& dialogue = *f.dialogueCommande;
    const char sorte = dialogue.sortePremiereListe;
    // A '-' means the dialog has no leading list, so the arguments start at field 1; otherwise the
    // leading list is itself argument 0. placeObjetLibreDialogue relies on this to mark the right
    // field.
    dialogue.premierChampArgument = sorte == '-' ? 1 : 0;
    dialogue.champLu = dialogue.premierChampArgument;
    dialogue.champEnErreur = 0;
    // Capping the count keeps both the loop and the second list at n + 1 within the table of
    // fields.
    const int n = std::min<int>(dialogue.nombreChamps, nombreMaxChamps);
    const TchampDialogue& premier = dialogue.champsDialogue[0];
    std::string definition;
    // A maximum length of 0 marks a field that is not in use, here as in the loop below.
    bool premierLu = premier.longueurMax != 0;
    // An empty leading combo stands for the built-in frame or unit.
    if (sorte != '-' && premier.texteChamp.empty()) {
        // For example, with '.' and an empty combo, fields A, 2 and 3 give "Vovi;A;2;3".
        if (sorte == '.') definition = "Vovi;";
        else if (sorte == '/') definition = "Uoxy;";
        else if (sorte == '1') definition = "1;";
        premierLu = false;
    }
    if (sorte == '1') {
        // A yes/no list is passed on as a digit instead of its text, so the loop must skip the
        // field.
        definition = estPhrase(premier.texteChamp.vue(), phraseOui) ? "1;" : "0;";
        premierLu = false;
    }
    for (int i = 0; i <= n; ++i) {
        const TchampDialogue& champ = dialogue.champsDialogue[static_cast<std::size_t>(i)];
        if (i == 0 ? !premierLu : champ.longueurMax == 0) continue;
        std::string texte(champ.texteChamp.vue());
        // A ";" typed by the user would split the field in two and shift the ones after it, so
        // another byte takes its place in the definition.
        std::replace(texte.begin(), texte.end(), ';', '\xFF');
        definition += texte;
        definition += ';';
    }
    // The second list goes last, and only while it is visible. For a yes/no dialog it becomes a
    // digit too; otherwise its text is added as it stands.
    if (dialogue.avecSecondeListe != 0 && dialogue.secondeListeVisible != 0) {
        const TchampDialogue& unite = dialogue.champsDialogue[static_cast<std::size_t>(n + 1)];
        if (sorte == '1') {
            if (unite.longueurMax != 0)
                definition += estPhrase(unite.texteChamp.vue(), phraseLargeurImage) ||
                                      estPhrase(unite.texteChamp.vue(), phraseNonBoucle)
                                  ? "1;"
                                  : "0;";
        } else {
            definition += unite.texteChamp.vue();
            definition += ';';
        }
    }
    // The ";" separates fields and does not end them: "A;B;" becomes "A;B".
    if (!definition.empty()) definition.pop_back();
    return definition;
}

bool appliqueDialogue(TfigureFlatfig& f) {
    if (!f.dialogueCommande) return false;
    // Copied before anything runs, so the tests and the dispatch below work on one value even if
    // the figure's current command changes.
    const std::uint16_t commande = f.commandeCourante;
    // The chosen object's own dialog follows, filled with its parameters.
    if (commande == commandeModifierObjet)
        return choisitObjetARedefinir(f, *f.dialogueCommande) && construitDialogueRedefinition(f);
    std::optional<SauvegardeFigure> sauvegarde;
    // The copy and print commands go without a backup: they change a few settings, which
    // changeTailleCopie stores once accepted or puts back itself.
    if (commande != commandeCopieAjustee && commande != commandeImprimer) sauvegarde.emplace(f);
    const std::string definition = definitionDuDialogue(f);
    const FigureSuivie suivie(f);
    const bool reussi = executeCommande(f, commande, definition);
    // Comes before any further use of f, which may no longer exist. Neither the undo snapshot nor
    // the rollback may run on a lost figure.
    if (suivie.perdue()) return false;
    if (reussi) {
        // The undo store keeps the state before the change.
        if (sauvegarde && sauvegarde->avant() != nullptr) instantaneFigure(f, *sauvegarde->avant());
        // The backup is ended before the registration of shared variables is renewed and their
        // values published.
        sauvegarde.reset();
        reinscritVariables(f);
        publieVariables(f);
        return true;
    }
    // The rollback keeps the figure's own dialog, so its marks survive it.
    if (sauvegarde) sauvegarde->restaure();
    return false;
}

TnumeroPhrase renommeObjets(TfigureFlatfig& f, std::uint8_t mode, std::string_view definition) {
    // In "A B;C D", the first read leaves "A B" in anciens and "C D" in nouveaux.
    Chaine255 nouveaux(definition), anciens;
    lisJusquaPointVirgule(nouveaux, anciens);
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsAccessibles(f, anciens.vue(), mode, erreur, liste);
    if (erreur != 0) {
        blame(f, 1);
        montre(erreur);
        return erreur;
    }
    std::string noms(nouveaux.vue());
    // The search restarts at the same position after each removal, so longer runs shrink to one
    // blank as well: three blanks take two passes.
    for (std::size_t p = noms.find("  "); p != std::string::npos; p = noms.find("  ", p)) noms.erase(p, 1);
    // The closing blank lets the loop below find the end of the last name, and it also makes the
    // text non-empty, which front() needs. An empty list thus becomes one blank, then nothing, and
    // yields no names.
    if (noms.empty() || noms.back() != ' ') noms += ' ';
    if (noms.front() == ' ') noms.erase(0, 1);
    std::vector<std::string> nomsNouveaux;
    for (std::size_t debut = 0, blanc = noms.find(' '); blanc != std::string::npos;
         debut = blanc + 1, blanc = noms.find(' ', debut))
        nomsNouveaux.push_back(noms.substr(debut, std::min<std::size_t>(blanc - debut, longueurLueNomObjet)));
    // Each old name needs exactly one new name. Nothing has been changed yet at this point, so
    // this failure leaves the names intact.
    if (nomsNouveaux.size() != liste.size()) {
        blame(f, 2);
        montre(erreurListesInegales);
        return erreurListesInegales;
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const int a = liste[i];
        Chaine80 suite;
        // The part after the name must be read now, because the next steps erase the old text from
        // texteNoms.
        secondMotNomObjet(f, a, suite);
        TobjetFlatfig& o = entree(f, a);
        const std::size_t position = o.positionNom, longueur = o.longueurNom;
        // Positions count from 1 in the text shared by the names of the figure. An object without
        // a name, or with a range outside the text, has nothing to erase.
        if (longueur > 0 && position >= 1 && position - 1 + longueur <= f.texteNoms.size()) {
            f.texteNoms.erase(position - 1, longueur);
            // Names stored further on move back by the erased length. With "A1B1C1", erasing B1
            // (position 3, length 2) moves C1 from 5 to 3; the new name Q is then appended at
            // position 5, giving "A1C1Q".
            for (int b = 1; b <= f.nombreObjets; ++b) {
                TobjetFlatfig& autre = entree(f, b);
                if (b != a && autre.longueurNom > 0 && autre.positionNom > position)
                    autre.positionNom = static_cast<std::uint16_t>(autre.positionNom - longueur);
            }
        }
        std::string tranche = nomsNouveaux[i];
        if (!suite.empty()) {
            tranche += ' ';
            tranche += suite.vue();
        }
        if (tranche.size() > longueurMaxTranche) tranche.resize(longueurMaxTranche);
        o.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
        o.longueurNom = static_cast<std::uint8_t>(tranche.size());
        f.texteNoms += tranche;
        // A line, ray or segment named by its two points gets a name of its own.
        if (o.construction == k::droiteDeuxPoints) o.construction = droiteNommee;
        else if (o.construction == k::demiDroiteDeuxPoints) o.construction = demiDroiteNommee;
        else if (o.construction == k::segmentDeuxPoints) o.construction = segmentNomme;
    }
    // The check runs once, after all the names are in place, so "A B;B A" can swap two names
    // although both objects are called B halfway. On failure the new names stay in the figure
    // until the caller rolls back.
    return verifieNomsObjets(f);
}

TnumeroPhrase renommeObjetsSecurise(TfigureFlatfig& f, std::uint8_t mode, std::string_view definition) {
    const FigureSuivie suivie(f);
    SauvegardeFigure sauvegarde(f);
    const TnumeroPhrase erreur = renommeObjets(f, mode, definition);
    // f must not be touched once the figure is gone. The answer is made non-zero in that case so
    // the caller cannot take it for a success.
    if (suivie.perdue()) return erreur != 0 ? erreur : erreurRefusee;
    if (erreur != 0) {
        sauvegarde.restaure();
        return erreur;
    }
    // Gives up the backup without restoring it; this has to precede the renewed registration, as
    // in appliqueDialogue.
    sauvegarde.libere();
    f.figureModifiee = true;
    reinscritVariables(f);
    return 0;
}

bool limiteDessinsAuCadre(TfigureFlatfig& f, std::string_view definition) {
    // After the read, nomCadre holds the frame's name and reste the list of objects: "K;A B" gives
    // "K" and "A B".
    Chaine255 reste(definition), nomCadre;
    lisJusquaPointVirgule(reste, nomCadre);
    TnumeroPhrase erreur = 0;
    const int cadre = chercheObjetArgument(f, TgenreObjet::cadre, nomCadre.vue(), erreur, modeTexte);
    if (erreurArret(erreur)) {
        blame(f, 1);
        montre(erreur);
        return false;
    }
    TlisteObjets liste;
    lisListeObjetsDessinables(f, reste.vue(), modeTexte, erreur, liste);
    if (!erreurArret(erreur)) {
        // Displays cannot be limited to a frame. One of them refuses the whole list, and the
        // message quotes the first one found.
        for (const std::uint8_t a : liste) {
            if (entree(f, a).genre != TgenreObjet::affichage) continue;
            nomDansArgument(f, a);
            erreur = erreurAffichageLimite;
            break;
        }
    }
    if (erreurArret(erreur)) {
        blame(f, 2);
        montre(erreur);
        return false;
    }
    // Reached once the whole list has been accepted, so a refused command links none of the
    // objects.
    for (const std::uint8_t a : liste) entree(f, a).objetDessinLie = static_cast<std::uint8_t>(cadre);
    return true;
}

bool verifieTailleCopie(const TfigureFlatfig& f, int gauche, int haut, int largeur, int hauteur) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    // Without the shared record there is no page size to compare with, and the answer is false
    // with no message.
    if (partage == nullptr) return false;
    // Without a view there is no unit to measure the width by: nothing fits.
    const double largeurMm = f.tailleEstLargeur ? f.tailleCopie
                             : f.echelle > 0   ? largeur * f.tailleCopie / f.echelle
                                               : HUGE_VAL;
    if (partage->largeurImprimable < largeurMm) {
        montreImpressionImpossible(erreurLargeurPage, partage->largeurImprimable);
        return false;
    }
    // The height keeps the proportions of the area: 400 pixels high, 600 wide and 120 mm of width
    // give 400 * 120 / 600 = 80 mm. A zero width gives 0 and avoids the division.
    const double hauteurMm = largeur > 0 ? hauteur * largeurMm / largeur : 0;
    if (partage->hauteurImprimable < hauteurMm) {
        montreImpressionImpossible(erreurHauteurPage, partage->hauteurImprimable);
        return false;
    }
    // The shared record is written after both tests have passed, so a refused size leaves its
    // previous contents.
    partage->largeurCopieMm = largeurMm;
    partage->gaucheCopie = gauche;
    partage->hautCopie = haut;
    partage->largeurCopie = largeur;
    partage->hauteurCopie = hauteur;
    // Pixels divided by the width in inches: 600 / (120 / 25.4) = 127 points per inch.
    partage->pointsParPouce =
        largeurMm > 0 ? static_cast<std::int32_t>(std::lround(largeur / (largeurMm / millimetresParPouce))) : 0;
    return true;
}

void affecteVariableLibre(TfigureFlatfig& f, std::string_view nom, std::string_view expression,
                          TnumeroPhrase& erreur, std::uint8_t mode) {
    placeDepuisPhrase(f, Placement::variable, {nomLu(nom), expressionLue(expression)}, erreur, mode);
}

void affectePointLibreSurPoint(TfigureFlatfig& f, std::string_view nomPoint, std::string_view nomAutre,
                               TnumeroPhrase& erreur, std::uint8_t mode) {
    placeDepuisPhrase(f, Placement::surPoint, {nomLu(nomPoint), nomLu(nomAutre)}, erreur, mode);
}

void affectePointLibreCoordonnees(TfigureFlatfig& f, std::string_view nomPoint, std::string_view nomRepere,
                                  TnumeroPhrase& erreur, std::uint8_t mode, std::string_view abscisse,
                                  std::string_view ordonnee) {
    // The fields are put in the order placeObjetLibre reads them, with the frame ahead of the
    // point, unlike the parameters of this function.
    placeDepuisPhrase(f, Placement::coordonnees,
                      {nomLu(nomRepere), nomLu(nomPoint), expressionLue(abscisse), expressionLue(ordonnee)}, erreur,
                      mode);
}

namespace {

// The assignment sentences report their own errors, as every sentence
// handler does: a failing host line shows why, not only that it failed.
void rapporteErreurLigne(TphraseAnalysee& ligne, TnumeroPhrase erreur) {
    // The line receives any code, while the box appears for stopping errors alone.
    ligne.erreur = erreur;
    if (erreurArret(erreur)) montre(erreur);
}

}  // namespace

void gereRenommer(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    std::string definition(argument(ligne, 1).vue());
    definition += ';';
    definition += argument(ligne, 2).vue();
    // The error is stored but not shown again, since renommeObjets has already displayed it.
    ligne.erreur = renommeObjetsSecurise(f, ligne.valeurAppelant, definition);
}

void gereAffecteVariable(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    // argument returns a copy that lives to the end of this statement, so the views taken from it
    // hold for the whole call.
    affecteVariableLibre(f, argument(ligne, 1).vue(), argument(ligne, 2).vue(), erreur, ligne.valeurAppelant);
    rapporteErreurLigne(ligne, erreur);
}

void gereAffectePointSurPoint(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    affectePointLibreSurPoint(f, argument(ligne, 1).vue(), argument(ligne, 2).vue(), erreur, ligne.valeurAppelant);
    rapporteErreurLigne(ligne, erreur);
}

void gereAffectePointCoordonnees(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    // The sentence gives the point, the two coordinates and then the frame as arguments 1 to 4,
    // whereas the function wants the frame second and the coordinates last.
    affectePointLibreCoordonnees(f, argument(ligne, 1).vue(), argument(ligne, 4).vue(), erreur, ligne.valeurAppelant,
                                 argument(ligne, 2).vue(), argument(ligne, 3).vue());
    rapporteErreurLigne(ligne, erreur);
}

}  // namespace flatfig
