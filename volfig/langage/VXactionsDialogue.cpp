/*
 * Turns the fields of an open command dialog into one text of arguments separated by ";" and
 * carries the command out on the figure. appliqueDialogue drives this: it saves a copy of the
 * figure if the command needs one, has texteDefinitionDialogue build the text, then looks the
 * command up in a table of actions, or passes the text to object creation when no row matches. An
 * action that fails returns false, usually after marking the faulty field, and appliqueDialogue
 * then puts the copy back. View changes and redraws are queued in the figure as window requests.
 */
#include "volfig/langage/VXactionsDialogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "commun/BaseType.h"
#include "commun/BornesReglages.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXaffectations.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXcreationObjet.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXprototypes.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesCommuns.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/langage/VXverificationsCreation.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using commun::Chaine255;
using commun::sansBlancsBords;

// Texts of the dialog's combos that the actions read.
constexpr TnumeroPhrase phraseOui = 10080;
constexpr TnumeroPhrase phraseLargeurImage = 10082;
constexpr TnumeroPhrase phraseNonBoucle = 10088;
constexpr TnumeroPhrase phraseUniteLongueur = 4370;
constexpr TnumeroPhrase phraseVectoriseeCouleur = 10007;
constexpr TnumeroPhrase phraseVectoriseeNoirEtBlanc = 10008;

// An object of this construction needs an extra step in choisitObjetAModifier, which records its
// number in the figure.
constexpr TnumeroConstruction fonctionParValeurs = 128;
constexpr TnumeroConstruction droiteNommee = 125, demiDroiteNommee = 130, segmentNomme = 182;

// A new name typed in the rename command is cut to this many characters before the object's label
// is added; the two together are then cut to longueurMaxTranche.
constexpr std::size_t longueurMaxNomLu = 10;
constexpr std::size_t longueurMaxTranche = longueurMaxNom;
// The upper bound must stay within 65535, because changePeriode stores the period in 16 bits.
constexpr int periodeMin = 50, periodeMax = 60000;
constexpr int etapesMax = 50;
// Both oblique parameters must lie in [-2, 2], bounds included.
constexpr double parametreObliqueMax = 2;
constexpr double parametreObliqueNul = 1e-6;
// A shorter normal counts as no plane, which also keeps planUnitaire from dividing by zero.
constexpr double normeNulle = 1e-10;
constexpr double millimetresParPouce = 25.4;

// The solids whose outline can limit a drawing.
constexpr TplageConstructions constructionsConvexes[] = {
    {35, 36},   {135, 135}, {138, 138}, {146, 147}, {150, 151}, {155, 156}, {172, 174}, {176, 176},
    {181, 181}, {188, 188}, {197, 197}, {201, 201}, {207, 207}, {209, 213}, {227, 227}, {244, 249}};
// The pairs include both their bounds: 176 is a range by itself, while 175 falls between it and
// {172, 174}.
static_assert(dansPlages(constructionsConvexes, 176) && !dansPlages(constructionsConvexes, 175));

TdialogueCommande* dialogue(const TfigureVolfig& f) { return dialogueOuvert(f); }

// Does nothing without an open dialog, so functions that also serve other callers can mark a field
// without testing first.
void marqueChamp(const TfigureVolfig& f, int champ) {
    if (TdialogueCommande* d = dialogue(f)) d->ligneEnFaute = static_cast<std::uint8_t>(champ);
}

// The first field an argument comes from: 1 without a leading combo.
int premierChamp(const TfigureVolfig& f) {
    const TdialogueCommande* d = dialogue(f);
    return d != nullptr ? d->premiereLigneArguments : 1;
}

// Stays silent for 0 and for erreurRefusUtilisateur, so a caller can pass on an error number
// without sorting it first.
void montre(TnumeroPhrase erreur) {
    if (erreur != 0 && erreur != erreurRefusUtilisateur) afficheErreurParNumero(erreur);
}

// Reports the error quoting `cite`, marks the field; false.
bool refuse(const TfigureVolfig& f, TnumeroPhrase erreur, int champ, std::string_view cite) {
    // The quoted text and the mark are set before montre, which displays the message.
    argumentMessage1 = cite;
    marqueChamp(f, champ);
    montre(erreur);
    return false;
}

// Where messages are not in the catalogue (the plane library's phrases
// where it is not loaded), no text matches them.
bool estPhrase(std::string_view texte, TnumeroPhrase n) {
    Chaine255 phrase;
    phraseDeNumero(n, phrase);
    // Outer blanks are removed from the text but not from the phrase, and upper and lower case
    // differ.
    return !phrase.empty() && sansBlancsBords(texte) == phrase.vue();
}

void demande(TfigureVolfig& f, TactionFenetreVolfig action) { reglages::demandeFenetre(f, action); }

// Queues a request about one object; mouvement stays 0 when the request does not report a move.
void demandeObjet(TfigureVolfig& f, TactionFenetreVolfig action, std::uint8_t n, std::uint8_t mouvement = 0) {
    TdemandeFenetreVolfig d;
    d.action = action;
    d.objets = {n};
    d.mouvement = mouvement;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

// Queues two requests in this order: turn the view towards the direction in the given number of
// steps, then push the view on its history.
void demandeTour(TfigureVolfig& f, const Tvecteur& direction, std::uint8_t etapes) {
    TdemandeFenetreVolfig d;
    d.action = TactionFenetreVolfig::tourneVueVersDirection;
    d.fois = etapes;
    d.direction = {direction.x, direction.y, direction.z};
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
    demande(f, TactionFenetreVolfig::empileVueHistorique);
}

// The fields of a definition, in order.
std::vector<std::string> champsDefinition(std::string_view texte) {
    // "A;;B" gives three fields, the middle one empty. "A;" gives only one, since the loop stops
    // once no text is left.
    std::vector<std::string> champs;
    Chaine255 reste(texte);
    while (!reste.empty()) {
        Chaine255 champ;
        commun::lisJusquaPointVirgule(reste, champ);
        champs.emplace_back(sansBlancsBords(champ.vue()));
    }
    return champs;
}

// A missing field reads as empty, so callers need not check the count. The view points into the
// vector, which must outlive it.
std::string_view champ(const std::vector<std::string>& champs, std::size_t i) {
    return i < champs.size() ? std::string_view(champs[i]) : std::string_view();
}

// A whole number within [min, max]; nothing reported.
bool entierDans(const TfigureVolfig& f, std::string_view texte, double min, double max, double& v) {
    TnumeroPhrase erreur = 0;
    v = valeurExpressionTexte(f, texte, modeDialogue, erreur);
    // A mere warning also fails here. Both bounds are allowed and fractions are not: between 1 and
    // 50, 50 passes but 2.5 and 51 do not. v is written even on failure, so it may be used only
    // after true.
    return erreur == 0 && std::isfinite(v) && v == std::trunc(v) && v >= min && v <= max;
}

// Recomputes every user object in increasing number: the window then
// repaints.
void recalculeTout(TfigureVolfig& f) {
    // The counter must be an int: with 255 objects a byte would wrap to 0 and the loop would never
    // end.
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) calculeObjet(f, static_cast<std::uint8_t>(n));
    demande(f, TactionFenetreVolfig::redessineFigure);
}

// The unit normal and constant of the plane through the three objects;
// false when it is not defined.
bool planUnitaire(const TfigureVolfig& f, const std::array<std::uint8_t, 3>& objets, Tvecteur& normale,
                  double& constante) {
    // A first object of 0 means that there is no plane, so no equation is computed.
    if (objets[0] == 0) return false;
    Tplan p;
    std::uint8_t indefini = 0;
    equationDuPlan(f, objets[0], objets[1], objets[2], p, indefini);
    const Tvecteur n{p.a, p.b, p.c};
    const double longueur = norme(n);
    if (indefini != 0 || !std::isfinite(longueur) || longueur < normeNulle || !std::isfinite(p.d)) return false;
    // Dividing the constant by the same length keeps the plane the same: normal (0, 0, 2) with
    // constant 6 becomes (0, 0, 1) with 3.
    normale = {n.x / longueur, n.y / longueur, n.z / longueur};
    constante = p.d / longueur;
    return true;
}

// The normal turned towards the viewer.
Tvecteur versObservateur(const TfigureVolfig& f, Tvecteur n) {
    const Tvecteur vue{f.directionVue[0], f.directionVue[1], f.directionVue[2]};
    // Only a negative product flips the normal; a plane seen edge-on, with product 0, keeps its
    // own. The plane's constant is not flipped along with it, so the result serves as a direction,
    // not as part of the equation.
    if (produitScalaire(n, vue) < 0) n = {-n.x, -n.y, -n.z};
    return n;
}

// The plane of the text: its three objects, else the error reported on
// field 1.
bool planDuTexte(TfigureVolfig& f, std::string_view texte, std::uint8_t mode, std::array<std::uint8_t, 3>& plan,
                 Tvecteur& normale, double& constante, std::uint8_t& champErreur) {
    TnumeroPhrase erreur = 0;
    int a = 0, b = 0, c = 0;
    planDeTexte(f, texte, mode, erreur, a, b, c);
    if (!erreurBloquante(erreur)) {
        // The plane is filled in before it is tested, so the caller must ignore it when the result
        // is false.
        plan = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)};
        if (!planUnitaire(f, plan, normale, constante)) erreur = erreurPlanNonValide;
    }
    // A warning (aligned points of a plane given by its points) is left to
    // the equation, which says whether the plane exists.
    if (erreur != erreurPlanNonValide && !erreurBloquante(erreur)) return true;
    champErreur = 1;
    return refuse(f, erreur, 1, texte);
}

// ------------------------------------------------------------ the commands

bool placeDepuisDialogue(TfigureVolfig& f, std::string_view texte) {
    return affecteDepuisDialogue(f, texte, modeDialogue);
}

bool limiteDessins(TfigureVolfig& f, std::string_view texte) {
    if (!limiteDessinsAuConvexe(f, texte)) return false;
    // The whole figure is recomputed here, because limiteDessinsAuConvexe recomputes only the
    // curves that it limits.
    f.modifiee = 1;
    recalculeTout(f);
    return true;
}

bool renomme(TfigureVolfig& f, std::string_view texte) {
    // renommeObjets returns an error number, with 0 for success, hence the reversed test. Names
    // left half changed by a failure are put right by the copy that appliqueDialogue restores.
    if (renommeObjets(f, modeDialogue, texte) != 0) return false;
    f.modifiee = 1;
    recalculeTout(f);
    return true;
}

// The object to redefine: the dialog's layer then shows its own dialog.
bool choisitObjetAModifier(TfigureVolfig& f, std::string_view texte) {
    const std::string_view nom = sansBlancsBords(texte);
    const std::uint8_t n = chercheObjetParNomEcrit(f, nom);
    const int champ = premierChamp(f);
    if (n == 0) return refuse(f, erreurNomInconnu, champ, nom);
    const TobjetVolfig& o = f.objets[n];
    // Numbers below premierObjetUtilisateur are not the user's objects. The tests run from the
    // unknown name to the state bits, and the first that applies gives the one error reported.
    if (n < premierObjetUtilisateur) return refuse(f, erreurNonModifiable, champ, nom);
    if (etatBit2(o)) return refuse(f, erreurAccesInterdit, champ, nom);
    if (etatBit7(o)) return refuse(f, erreurRappelLimite, champ, nom);
    demandeObjet(f, TactionFenetreVolfig::objetAModifier, n);
    if (o.construction == fonctionParValeurs) f.objetParValeursARedefinir = n;
    return true;
}

// The prototype dialog reads its own fields.
bool definitPrototype(TfigureVolfig& f, std::string_view) { return definitPrototypeDialogue(f); }

bool changePeriode(TfigureVolfig& f, std::string_view texte) {
    double v = 0;
    if (!entierDans(f, texte, periodeMin, periodeMax, v))
        return refuse(f, erreurValeurIncorrecteVX, premierChamp(f), sansBlancsBords(texte));
    // The range check above makes this narrowing exact.
    const auto periode = static_cast<std::uint16_t>(v);
    // Only a real change marks the figure as modified, but periodeDonnee is set even when the same
    // period is confirmed. If time is running, a new start is requested after the period is
    // stored.
    if (periode != f.periodeTemps) f.modifiee = 1;
    f.periodeTemps = periode;
    f.periodeDonnee = 1;
    if (f.tempsActif != 0) demande(f, TactionFenetreVolfig::demarreTemps);
    return true;
}

// The final list sits in the slot after the last field: with 3 fields it is slot 4. The cap limits
// the index if the field count is too large.
const commun::TchampDialogue& listeFinale(const TdialogueCommande& d) {
    return d.champsDialogue[std::min<std::size_t>(d.nombreChamps + 1u, commun::nombreMaxChamps + 1u)];
}

// The picture settings: the size in millimetres of the picture's width or of
// the unit, and the kind of picture copied.
bool reglagesImage(TfigureVolfig& f, std::string_view) {
    // The dialog is used without a null test: this action is reached only through
    // appliqueDialogue, which has already returned if none is open.
    const TdialogueCommande& d = *dialogue(f);
    double v = 0;
    const std::string_view valeur = sansBlancsBords(d.champsDialogue[1].texteChamp.vue());
    if (!entierDans(f, valeur, commun::tailleReferenceMinMm, commun::tailleReferenceMaxMm, v))
        return refuse(f, erreurValeurIncorrecteVX, 1, valeur);
    const std::string_view genre = d.champsDialogue[0].texteChamp.vue();
    // A text that matches neither phrase gives type 1, and so does a phrase absent from the
    // catalogue.
    const std::uint8_t type = estPhrase(genre, phraseVectoriseeCouleur)       ? 2
                              : estPhrase(genre, phraseVectoriseeNoirEtBlanc) ? 3
                                                                               : 1;
    const std::uint8_t largeur = estPhrase(listeFinale(d).texteChamp.vue(), phraseLargeurImage) ? 1 : 0;
    const auto taille = static_cast<std::int32_t>(v);
    // This command runs without a copy of the figure, so nothing is written before the size is
    // accepted. The comparison must come before the assignments, or no change would ever be seen.
    if (type != f.typeCopie || largeur != f.referenceLargeurImage || taille != f.tailleReferenceMm) f.modifiee = 1;
    f.typeCopie = type;
    f.referenceLargeurImage = largeur;
    f.tailleReferenceMm = taille;
    return true;
}

// The print scale: the old one comes back when the picture would not fit
// the printable area.
bool echelleImpression(TfigureVolfig& f, std::string_view) {
    TdialogueCommande& d = *dialogue(f);
    double v = 0;
    const std::string_view valeur = sansBlancsBords(d.champsDialogue[1].texteChamp.vue());
    if (!entierDans(f, valeur, commun::tailleCopieMinMm, commun::tailleCopieMaxMm, v))
        return refuse(f, erreurValeurIncorrecteVX, 1, valeur);
    // verifieTailleImpression reads the size and its reference from the figure, so the new values
    // have to be stored before the check. No copy of the figure is kept for this command: these
    // two saved values are the only way back.
    const std::int32_t ancienneTaille = f.tailleReferenceMm;
    const std::uint8_t ancienneReference = f.referenceLargeurImage;
    f.tailleReferenceMm = static_cast<std::int32_t>(v);
    f.referenceLargeurImage = estPhrase(d.champsDialogue[0].texteChamp.vue(), phraseLargeurImage) ? 1 : 0;
    if (!verifieTailleImpression(f)) {
        f.tailleReferenceMm = ancienneTaille;
        f.referenceLargeurImage = ancienneReference;
        // refuse is not called here, as the check shows its own message when the picture does not
        // fit; only the mark and the cursor are set.
        d.ligneEnFaute = 1;
        d.ligneCurseur = 1;
        return false;
    }
    if (f.tailleReferenceMm != ancienneTaille || f.referenceLargeurImage != ancienneReference) f.modifiee = 1;
    demande(f, TactionFenetreVolfig::remplitImageImpression);
    return true;
}

bool projectionOblique(TfigureVolfig& f, std::string_view texte) {
    const std::vector<std::string> champs = champsDefinition(texte);
    std::array<double, 2> p{};
    for (std::size_t k = 0; k < p.size(); ++k) {
        TnumeroPhrase erreur = 0;
        p[k] = valeurExpressionTexte(f, champ(champs, k), modeDialogue, erreur);
        if (erreur != 0 || !std::isfinite(p[k]) || std::fabs(p[k]) > parametreObliqueMax)
            return refuse(f, erreurValeurIncorrecteVX, premierChamp(f) + static_cast<int>(k), champ(champs, k));
    }
    // Both must be nearly zero to be refused: (0, 0.5) is accepted, (0, 0) is not.
    if (std::fabs(p[0]) < parametreObliqueNul && std::fabs(p[1]) < parametreObliqueNul)
        return refuse(f, erreurProjectionOrthogonale, premierChamp(f), champ(champs, 0));
    // Both values have been checked before either is stored. The perspective parameters are
    // computed next, ahead of the objects tied to the view.
    f.parametresObliques = p;
    calculeParametresPerspective(f);
    recalculeObjetsLiesALaVue(f);
    demande(f, TactionFenetreVolfig::redessineFigure);
    return true;
}

// In dialog mode this stores the plane and the number of steps but queues no turn of the view.
bool vueDeFace(TfigureVolfig& f, std::string_view texte) {
    std::uint8_t champErreur = 0;
    return vueDeFaceSurPlan(f, modeDialogue, texte, champErreur);
}

// The field number given back is dropped, since refuse has already marked that field in the
// dialog.
bool isole(TfigureVolfig& f, std::string_view texte) {
    std::uint8_t champErreur = 0;
    return isolePlan(f, modeDialogue, texte, champErreur);
}

// What each command with an action of its own does, and whether it runs
// under a temporary copy and leaves an undo snapshot.
struct TactionDialogue {
    std::uint16_t commande;
    bool (*action)(TfigureVolfig& f, std::string_view texte);
    // When false, the action itself must leave the figure as it was if it fails.
    bool sousCopie;
    // Counts only when sousCopie is true, because the undo state is taken from the temporary copy.
    bool etatAnnulation;
};
// A command without a row here goes to creeDepuisDialogue, under a copy and with an undo state if
// its number allows one.
constexpr TactionDialogue actionsDialogue[] = {
    {commandeAffecteVariable, placeDepuisDialogue, true, true},
    {commandeAffectePointSurPoint, placeDepuisDialogue, true, true},
    {commandeAffectePointDansRepere, placeDepuisDialogue, true, true},
    {commandeDessinsLimites, limiteDessins, true, true},
    {commandeRenommer, renomme, true, true},
    // Choosing the object changes nothing: there is nothing to undo.
    {commandeModifierObjet, choisitObjetAModifier, true, false},
    {commandePrototype, definitPrototype, true, true},
    {commandePeriodeTemps, changePeriode, true, true},
    {commandeReglagesImage, reglagesImage, false, false},
    {commandeProjectionOblique, projectionOblique, true, true},
    {commandeVueDeFace, vueDeFace, true, true},
    {commandeIsolePlan, isole, true, true},
    {commandeEchelleImpression, echelleImpression, false, false},
};
// Strict order also rules out two rows for one command, of which actionDe would only ever find the
// first.
constexpr bool actionsTriees() {
    for (std::size_t i = 1; i < std::size(actionsDialogue); ++i)
        if (actionsDialogue[i - 1].commande >= actionsDialogue[i].commande) return false;
    return true;
}
static_assert(actionsTriees(), "one row per command, in increasing order");

const TactionDialogue* actionDe(std::uint16_t commande) {
    for (const TactionDialogue& a : actionsDialogue)
        if (a.commande == commande) return &a;
    return nullptr;
}

bool creeDepuisDialogue(TfigureVolfig& f, std::string_view texte) { return executeDemandeDialogue(f, texte); }

// Only commands below 255 are the figure's own; the undo store keeps the
// state before the change.
constexpr std::uint16_t premiereCommandeHorsFigure = 255;

}  // namespace

// Joins the leading combo, the used fields and the final list, in that order. genreListe decides
// the first part: '-' means no combo, '1' turns it into a 1 or 0, and other marks copy its text.
// With '.', an empty combo and the fields "A" and "B", the result is "Rxyz;A;B".
std::string texteDefinitionDialogue(TdialogueCommande& d) {
    const char marque = d.genreListe;
    d.premiereLigneArguments = marque == '-' ? 1 : 0;
    d.ligneArgumentCourante = d.premiereLigneArguments;
    d.ligneEnFaute = 0;
    const std::string_view premier = sansBlancsBords(d.champsDialogue[0].texteChamp.vue());
    std::string texte;
    // True makes the loop below start at slot 0 and copy the combo. It stays false for the mark
    // '1', whose flag is written separately.
    bool premierLu = marque != '-' && marque != '1' && !premier.empty();
    // An empty leading combo stands for the built-in frame or unit.
    if (marque != '-' && premier.empty()) {
        if (marque == '.') texte = "Rxyz;";
        else if (marque == '/') texte = "Uxyz;";
        else if (marque == '1') texte = "1;";
    } else if (marque == '1') {
        texte = estPhrase(premier, phraseOui) ? "1;" : "0;";
    }
    const int n = std::min<int>(d.nombreChamps, commun::nombreMaxChamps);
    for (int i = premierLu ? 0 : 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // An unused field is skipped along with its ";", so later arguments move up one place. A
        // field in use but empty still writes its ";" and keeps its place. Slot 0 is not tested.
        if (i > 0 && d.champsUtilises[k] == 0) continue;
        std::string champ(sansBlancsBords(d.champsDialogue[k].texteChamp.vue()));
        // A ";" typed in a field stays inside its argument.
        std::replace(champ.begin(), champ.end(), ';', '\xFF');
        texte += champ;
        texte += ';';
    }
    if (d.listeFinale != 0) {
        const std::string_view liste = sansBlancsBords(listeFinale(d).texteChamp.vue());
        // A hidden final list is copied as text even with the mark '1'; only a visible one becomes
        // a flag.
        if (marque == '1' && d.listeFinaleVisible != 0) {
            texte += estPhrase(liste, phraseUniteLongueur) || estPhrase(liste, phraseNonBoucle) ? "1;" : "0;";
        } else {
            texte += liste;
            texte += ';';
        }
    }
    // Each part was written with its own ";", so one is left over at the end. An empty last
    // argument still shows: "A" followed by an empty field gives "A;".
    if (!texte.empty()) texte.pop_back();
    return texte;
}

// True means that the command was carried out. On failure under a copy the figure returns to its
// earlier state, unless it was lost during the action.
bool appliqueDialogue(TfigureVolfig& f) {
    TdialogueCommande* d = dialogue(f);
    if (d == nullptr) return false;
    const std::uint16_t commande = f.commandeCourante;
    const TactionDialogue* action = actionDe(commande);
    const bool sousCopie = action == nullptr || action->sousCopie;
    if (sousCopie && !sauvegardeFigure(f)) {
        montre(erreurStructureSaturee);
        return false;
    }
    const std::string texte = texteDefinitionDialogue(*d);
    // Must be set up before the action runs, so that a figure lost during it is noticed.
    const FigureSuivie suivie(f);
    const bool reussi = action != nullptr ? action->action(f, texte) : creeDepuisDialogue(f, texte);
    // Once the figure is lost, neither it nor its dialog may be used: the copy is dropped instead
    // of restored, and the cursor is not moved.
    if (suivie.perdue()) {
        if (sousCopie) libereSauvegardeFigure();
        return false;
    }
    if (reussi) {
        if (sousCopie) {
            const bool etat = action == nullptr || action->etatAnnulation;
            // The undo state is the copy made before the action, so it has to be stored before
            // libereSauvegardeFigure drops that copy.
            if (etat && commande < premiereCommandeHorsFigure)
                if (const TfigureVolfig* avant = derniereCopieFigure()) memoriseEtatFigure(f, *avant);
            libereSauvegardeFigure();
            if (f.variablesPartagees != nullptr) demande(f, TactionFenetreVolfig::inscritVariables);
        }
        return true;
    }
    if (sousCopie) restaureFigure(f);
    // A mark of 0, or one beyond the last field, leaves the cursor where it was.
    if (d->ligneEnFaute != 0 && d->ligneEnFaute <= d->nombreChamps) d->ligneCurseur = d->ligneEnFaute;
    return false;
}

// Takes the solid's name, a ";" and the list of objects to limit by it. The solid is field 1 for
// errors, the list field 2.
bool limiteDessinsAuConvexe(TfigureVolfig& f, std::string_view texte) {
    Chaine255 reste(texte), nomSolide;
    commun::lisJusquaPointVirgule(reste, nomSolide);
    const std::string_view nom = sansBlancsBords(nomSolide.vue());
    TnumeroPhrase erreur = 0;
    const int solide = chercheObjetNomVerifie(f, nom, modeDialogue, erreur);
    if (erreurBloquante(erreur)) return refuse(f, erreur, 1, nom);
    if (!dansPlages(constructionsConvexes, f.objets[static_cast<std::size_t>(solide)].construction))
        return refuse(f, erreurPasConvexe, 1, nom);
    TlisteObjets liste;
    lisListeObjetsDessinables(f, reste.vue(), modeDialogue, erreur, liste);
    if (erreurBloquante(erreur)) {
        marqueChamp(f, 2);
        montre(erreur);
        return false;
    }
    // This first pass only looks for an object to refuse, so the second pass changes either the
    // whole list or nothing.
    for (const std::uint8_t a : liste)
        if (f.objets[a].genre == TgenreObjet::affichage) return refuse(f, erreurAffichageLimite, 2, nomObjet(f, a).vue());
    for (const std::uint8_t a : liste) {
        f.objets[a].convexeLimitant = static_cast<std::uint8_t>(solide);
        if (f.objets[a].genre == TgenreObjet::courbe) calculeObjet(f, a);
    }
    return true;
}

// Takes the old names, a ";" and the new names, and pairs the two lists by rank. Returns 0 on
// success. An error met during or after the renaming loop leaves names partly changed, so the
// caller must hold a copy to restore, as appliqueDialogue and renommeObjetsSecurise do.
TnumeroPhrase renommeObjets(TfigureVolfig& f, std::uint8_t mode, std::string_view texte) {
    Chaine255 reste(texte), anciens;
    commun::lisJusquaPointVirgule(reste, anciens);
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsRenommables(f, anciens.vue(), mode, erreur, liste);
    if (erreurBloquante(erreur)) {
        marqueChamp(f, 1);
        montre(erreur);
        return erreur;
    }
    // New names separated by blanks, runs of blanks counting as one.
    std::vector<std::string> noms;
    for (std::string_view r = reste.vue();;) {
        const std::size_t debut = r.find_first_not_of(' ');
        if (debut == std::string_view::npos) break;
        r.remove_prefix(debut);
        // For the last name find returns npos, which min turns into the end of the text. A long
        // name is cut to 10 characters but skipped over its full length, so its tail is not read
        // as another name.
        const std::size_t fin = std::min(r.find(' '), r.size());
        noms.emplace_back(r.substr(0, std::min(fin, longueurMaxNomLu)));
        r.remove_prefix(fin);
    }
    // The counts are compared before the first name is touched, so this refusal leaves the names
    // unchanged.
    if (noms.size() != liste.size()) {
        marqueChamp(f, 2);
        montre(erreurNombresDifferents);
        return erreurNombresDifferents;
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::uint8_t a = liste[i];
        // The label must be read while the old name is still in texteNoms; it is put back behind
        // the new one.
        const commun::Chaine80 etiquette = secondMotNomObjet(f, a);
        TobjetVolfig& o = f.objets[a];
        const std::size_t debut = o.debutNom, longueur = o.longueurNom;
        if (longueur > 0 && debut >= 1 && debut - 1 + longueur <= f.texteNoms.size()) {
            // The names share one text, and debutNom counts from 1. Erasing A from "ABC" leaves
            // "BC", so B moves from 2 to 1 and C from 3 to 2; a new name K is then appended at 3.
            f.texteNoms.erase(debut - 1, longueur);
            for (int b = 1; b <= f.nombreObjets; ++b) {
                TobjetVolfig& autre = f.objets[static_cast<std::size_t>(b)];
                if (b != a && autre.longueurNom > 0 && autre.debutNom > debut)
                    autre.debutNom = static_cast<std::uint16_t>(autre.debutNom - longueur);
            }
        }
        std::string tranche = noms[i];
        if (!etiquette.empty()) {
            tranche += ' ';
            tranche += etiquette.vue();
        }
        if (tranche.size() > longueurMaxTranche) tranche.resize(longueurMaxTranche);
        // The old name has been erased by now, so the room it took counts as free.
        if (f.texteNoms.size() + tranche.size() > static_cast<std::size_t>(capaciteNoms)) {
            montre(erreurStructureSaturee);
            return erreurStructureSaturee;
        }
        o.debutNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
        o.longueurNom = static_cast<std::uint8_t>(tranche.size());
        f.texteNoms += tranche;
        // A line, ray or segment named by its two points gets a name of its own.
        if (o.construction == construction::droiteDeuxPoints) o.construction = droiteNommee;
        else if (o.construction == construction::demiDroiteDeuxPoints) o.construction = demiDroiteNommee;
        else if (o.construction == construction::segmentDeuxPoints) o.construction = segmentNomme;
    }
    // The check comes after the loop, on the final names, so that passing states, as when two
    // objects swap names, are not judged.
    erreur = verifieNomsObjets(f);
    if (erreur == 0) demande(f, TactionFenetreVolfig::publieVariables);
    return erreur;
}

// Renames under a copy of its own: an error restores the whole figure, unless it was lost
// meanwhile. No undo state is stored here.
TnumeroPhrase renommeObjetsSecurise(TfigureVolfig& f, std::uint8_t mode, std::string_view texte) {
    if (!sauvegardeFigure(f)) {
        montre(erreurStructureSaturee);
        return erreurStructureSaturee;
    }
    // The error's box runs the host's code, which may destroy the figure or
    // put another in its slot: the backup is then dropped, never put back
    // into whatever the slot holds now.
    const FigureSuivie suivie(f);
    const TnumeroPhrase erreur = renommeObjets(f, mode, texte);
    if (suivie.perdue()) {
        libereSauvegardeFigure();
        // A lost figure must not pass for a success, so 0 becomes erreurRefusUtilisateur, which
        // montre does not display.
        return erreur != 0 ? erreur : erreurRefusUtilisateur;
    }
    if (erreur != 0) {
        restaureFigure(f);
        return erreur;
    }
    libereSauvegardeFigure();
    f.modifiee = 1;
    if (f.variablesPartagees != nullptr) demande(f, TactionFenetreVolfig::inscritVariables);
    return 0;
}

// Takes a plane and a number of steps, as in "ABC;10", where the steps are a whole number from 1
// to 50. champErreur is 0 on success, 1 for the plane and 2 for the steps.
bool vueDeFaceSurPlan(TfigureVolfig& f, std::uint8_t mode, std::string_view texte, std::uint8_t& champErreur) {
    champErreur = 0;
    Chaine255 reste(texte), textePlan;
    commun::lisJusquaPointVirgule(reste, textePlan);
    const std::string_view nomPlan = sansBlancsBords(textePlan.vue());
    std::array<std::uint8_t, 3> plan{};
    Tvecteur normale{};
    double constante = 0;
    if (!planDuTexte(f, nomPlan, mode, plan, normale, constante, champErreur)) return false;
    double etapes = 0;
    const std::string_view texteEtapes = sansBlancsBords(reste.vue());
    if (!entierDans(f, texteEtapes, 1, etapesMax, etapes)) {
        champErreur = 2;
        return refuse(f, erreurValeurIncorrecteVX, 2, texteEtapes);
    }
    f.planFrontal = plan;
    f.pasPlanFrontal = static_cast<std::uint8_t>(etapes);
    // Outside the dialog the turn is queued at once. In dialog mode metPlanDeFace has to be called
    // separately, and it reads the two values just stored.
    if (mode != modeDialogue) metPlanDeFace(f);
    return true;
}

void metPlanDeFace(TfigureVolfig& f) {
    Tvecteur normale{};
    double constante = 0;
    // The equation is computed again from the stored objects, as they may have moved since; if the
    // plane no longer exists, the view is left alone.
    if (!planUnitaire(f, f.planFrontal, normale, constante)) return;
    demandeTour(f, versObservateur(f, normale), f.pasPlanFrontal);
}

bool isolePlan(TfigureVolfig& f, std::uint8_t mode, std::string_view texte, std::uint8_t& champErreur) {
    champErreur = 0;
    int face = -1;
    // The leading flag is optional, and texteDefinitionDialogue writes one for a dialog with the
    // mark '1'. "1;ABC" gives face 1 and plane ABC; "ABC" alone leaves face at -1, so
    // planFrontalFace keeps its value.
    if (texte.size() >= 2 && (texte[0] == '0' || texte[0] == '1') && texte[1] == ';') {
        face = texte[0] - '0';
        texte.remove_prefix(2);
    }
    const std::string_view nomPlan = sansBlancsBords(texte);
    std::array<std::uint8_t, 3> plan{};
    Tvecteur normale{};
    double constante = 0;
    if (!planDuTexte(f, nomPlan, mode, plan, normale, constante, champErreur)) return false;
    if (face >= 0) f.planFrontalFace = static_cast<std::uint8_t>(face);
    f.planIsoleObjets = plan;
    f.equationPlanIsole = {normale.x, normale.y, normale.z, constante};
    // The same constant multiplied by echelleEntiere; the two must be updated together.
    f.constantePlanIsoleEchelle = constante * f.echelleEntiere;
    f.planIsole = 1;
    f.planIsoleIndefini = 0;
    f.planIsoleModifie = 0;
    // Nothing hides anything while a plane is isolated.
    if (TtableSolides* solides = tableSolides(f)) solides->listeOpaques.fill(0);
    demande(f, TactionFenetreVolfig::prepareTraces);
    // With face 1 the view is turned in a single step; otherwise the drawings are rebuilt from the
    // present view.
    if (face == 1) demandeTour(f, versObservateur(f, normale), 1);
    else demande(f, TactionFenetreVolfig::reconstruitDessins);
    demande(f, TactionFenetreVolfig::miseAJourMenus);
    return true;
}

bool affecteDepuisDialogue(TfigureVolfig& f, std::string_view texte, std::uint8_t mode) {
    const std::uint16_t commande = f.commandeCourante;
    // A command other than the first two is treated as a placement in a frame, so commandeCourante
    // must be right before the call.
    const Tplacement genre = commande == commandeAffecteVariable       ? Tplacement::variable
                             : commande == commandeAffectePointSurPoint ? Tplacement::surPoint
                                                                        : Tplacement::dansRepere;
    const std::uint8_t mouvement = genre == Tplacement::variable   ? mouvementVariableDialogue
                                   : genre == Tplacement::surPoint ? mouvementPointSurPoint
                                                                   : mouvementPointDansRepere;
    const std::vector<std::string> champs = champsDefinition(texte);
    std::size_t rang = 0;
    std::uint8_t n = 0;
    const TnumeroPhrase erreur = placeObjetLibre(f, genre, champs, mode, true, rang, n);
    // rang counts arguments from 0, while fields count from 0 or 1 depending on the leading combo:
    // rank 1 marks field 1 with a combo and field 2 without.
    if (erreur != 0) return refuse(f, erreur, premierChamp(f) + static_cast<int>(rang), champ(champs, rang));
    demande(f, TactionFenetreVolfig::redessineFigure);
    f.modifiee = 1;
    f.dernierObjetDeplace = n;
    demandeObjet(f, TactionFenetreVolfig::signaleMouvement, n, mouvement);
    return true;
}

TrectangleImpression rectangleImpression(const TfigureVolfig& f) {
    // A negative window size counts as 0, so the rectangle never has a negative side.
    const std::int32_t w = std::max(f.fenetre.largeurFenetre, 0), h = std::max(f.fenetre.hauteurFenetre, 0);
    if (f.doubleCadreAffiche == 0) return {0, 0, w, h};
    // Inside the double line of the frame.
    const auto bord = [](std::int32_t taille, double part) {
        return static_cast<std::int32_t>(std::lround(taille * std::clamp(part, 0.0, 1.0)));
    };
    TrectangleImpression r;
    // The frame's four values are fractions of the window for the left, top, right and bottom
    // edges. In a window 800 wide, 0.1 and 0.9 give a left edge of 80 + 4 = 84 and a width of 720
    // - 3 - 84 = 633.
    r.gauche = bord(w, f.doubleCadre[0]) + 4;
    r.haut = bord(h, f.doubleCadre[1]) + 4;
    r.largeur = std::max(bord(w, f.doubleCadre[2]) - 3 - r.gauche, 0);
    r.hauteur = std::max(bord(h, f.doubleCadre[3]) - 3 - r.haut, 0);
    return r;
}

// Checks the picture against the printable area, then leaves its rectangle and resolution in the
// shared table. If that table is missing, the result is false with no message.
bool verifieTailleImpression(const TfigureVolfig& f) {
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr) return false;
    const TrectangleImpression r = rectangleImpression(f);
    // Without a view there is no unit to measure the width by: nothing fits.
    const double largeurMm = f.referenceLargeurImage != 0 ? f.tailleReferenceMm
                             : f.pixelsParUnite > 0      ? r.largeur * f.tailleReferenceMm / f.pixelsParUnite
                                                         : HUGE_VAL;
    // The width is stored even if the picture is refused just below; only an infinite one is left
    // out.
    if (std::isfinite(largeurMm)) partage->largeurCopieMm = largeurMm;
    const auto impossible = [](TnumeroPhrase erreur, std::int32_t disponible) {
        argumentMessage1 = std::to_string(disponible);
        Chaine255 titre;
        phraseDeNumero(phraseImpressionImpossible, titre);
        commun::messageInformation(texteErreur(erreur), titre);
        return false;
    };
    if (!(partage->largeurImprimable >= largeurMm)) return impossible(erreurLargeurImpression, partage->largeurImprimable);
    // The height follows the picture's proportions: 800 by 400 pixels at 200 mm wide gives 100 mm.
    // A zero width gives 0 instead of a division by zero.
    const double hauteurMm = r.largeur > 0 ? largeurMm * r.hauteur / r.largeur : 0;
    if (partage->hauteurImprimable < hauteurMm) return impossible(erreurHauteurImpression, partage->hauteurImprimable);
    partage->gaucheCopie = r.gauche;
    partage->hautCopie = r.haut;
    partage->largeurCopie = r.largeur;
    partage->hauteurCopie = r.hauteur;
    // 800 pixels over 200 mm, or about 7.874 inches, give 101.6, rounded to 102.
    partage->pointsParPouce =
        largeurMm > 0 ? static_cast<std::int32_t>(std::lround(r.largeur / (largeurMm / millimetresParPouce))) : 0;
    return true;
}

}  // namespace volfig
