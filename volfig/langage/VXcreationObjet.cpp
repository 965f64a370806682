/*
 * Carries a creation request from its text to an object stored in the figure. The two entry points
 * fill a TdemandeCreation, back up the figure and call creeObjetSelonConstruction, which picks a
 * family handler or goes straight to creeOuRedefinitObjet. The point and image families cut one
 * text into single requests and stop at the first error. The word d.erreur steers the path: 0 is
 * success, 1 to 515 an object that may be stored though not computable, and higher values undo the
 * work. As a box may cost the figure, the entry points test that it is still there before touching
 * it again.
 */
#include "volfig/langage/VXcreationObjet.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commun/Erreurs.h"
#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXcompilationDefinition.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXordreObjets.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

bool signalerCreations = true;
// Set by creePointsIntersection just before each single request and read by creeOuRedefinitObjet
// once the point is placed. It keeps its last value between requests, so a new caller has to set
// it first.
bool choixPointIntersection = false;

namespace {

using G = TgenreObjet;

// Tests against this bound let 0 through as well: `d.erreur <= dernierMotif` means that the object
// may be stored, not that something failed. So 0 and 430 go on, while 518 stops.
constexpr TnumeroPhrase dernierMotif = 515;       // reasons 416..515: the object would not be computable
constexpr TnumeroPhrase motifNonPrecise = 416;     // "Motif de non validité non précisé."
constexpr TnumeroPhrase erreurRefusee = 518;       // refused silently
constexpr TnumeroPhrase phraseNonValidesInterdits = 515;
constexpr TnumeroPhrase phraseSeraitNonValide = 595;  // "#1 serait non valide."
constexpr TnumeroPhrase phraseConfirmeCreation = 10078;
constexpr TnumeroPhrase erreurPasParametre = 612;
constexpr std::int32_t hauteurZoneAffichageDefaut = 50;
constexpr std::uint16_t bitOption = 1u << 4;
constexpr std::uint16_t bitNonModifiable = 1u << 5;

// Narrows without a check, so the value must lie in 0..255: 256 would silently become object 0.
std::uint8_t u8(int n) { return static_cast<std::uint8_t>(n); }

// The constructions that may stay under keyboard driving. When the driven object is redefined with
// another construction, creeOuRedefinitObjet drops it from f.objetClavier.
bool constructionLibre(int c) {
    return (c >= 1 && c <= 7) || c == 44 || c == 45 || c == 74 || c == 75 || c == 132 || c == 148 || c == 189 ||
           c == 206;
}
// For these requests the outcome is read from the growth of the object count and not from d.cible,
// and they are not treated as redefinitions. A request made by a prototype is excluded, even if
// its result is a segment.
bool couplesDePoints(const TdemandeCreation& d) {
    return (d.construction == construction::droiteDeuxPoints || d.construction == construction::demiDroiteDeuxPoints ||
            d.construction == construction::segmentDeuxPoints) &&
           d.modele.prototype == 0;
}
bool pointIntersection(int c) { return c == 11 || c == 13 || c == 202; }
// Also tells a redefinition from a creation: with 40 objects, a target of 40 exists, while 41
// stands for the object about to be added and answers false.
bool objetUtilisateur(const TfigureVolfig& f, int n) { return n >= premierObjetUtilisateur && n <= f.nombreObjets; }

// Style bit 14: the object is not drawn (a hidden curve is not computed).
constexpr std::uint16_t styleNonDessine = 1u << 14;

// A single ascending pass gives right values only when parents stand before the objects built on
// them, which is the order reordonneObjets restores.
void recalculeDepuisPremier(TfigureVolfig& f) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) calculeObjet(f, u8(a));
}

// Steps 4 and 5 of a redefinition: the objects relying on it, then the order.
TnumeroPhrase verifieApresRedefinition(TfigureVolfig& f, const TdemandeCreation& d) {
    const int a = d.cible;
    // The first error wins: once e is set the later checks and the reordering are skipped, so
    // objects are not moved after a failed check.
    TnumeroPhrase e = verifieRedefinitionCommandes(f, a);
    const TobjetVolfig& o = f.objets[u8(a)];
    if (e == 0 && o.genre == G::droite && o.construction != construction::axe) e = verifieDroitesAvecRepere(f, a);
    if (e == 0 && o.genre == G::plan && o.construction != construction::planDeBase) e = verifiePlansAvecRepere(f, a);
    if (e == 0) reordonneObjets(f, e, argumentMessage1, argumentMessage2);
    return e;
}

// The ';'-separated fields of a text (an empty text has none).
std::vector<std::string> champs(std::string_view texte) {
    std::vector<std::string> r;
    // Without this test the loop would answer one empty field. Empty fields inside a text do
    // count: "a;;b" gives three fields and "a;" gives two, the last one empty.
    if (texte.empty()) return r;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t p = texte.find(';', debut);
        r.emplace_back(texte.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut));
        if (p == std::string_view::npos) return r;
        debut = p + 1;
    }
}

// One request of a family: the template as prepared, a new definition text.
void creeAvecTexte(TfigureVolfig& f, TdemandeCreation& d, const TobjetVolfig& modele, std::string_view texte) {
    // The previous request of the family has worked on d.modele and consumed d.definition, so both
    // are set afresh and the error word cleared before the next object.
    d.modele = modele;
    d.erreur = 0;
    d.definition = texte;
    creeOuRedefinitObjet(f, d);
}

// After a creation that succeeded: the display zone, and the objects that
// move with the keyboard-driven one.
void apresCreation(TfigureVolfig& f) {
    // A height already chosen is kept; only a figure with no zone at all gets the default one, and
    // only if it holds a display.
    if (f.hauteurZoneAffichage == 0 && contientAffichage(f)) f.hauteurZoneAffichage = hauteurZoneAffichageDefaut;
    if (objetUtilisateur(f, f.objetClavier)) {
        TensembleObjets depart, recalcules;
        depart.set(f.objetClavier);
        recalculeDependants(f, depart, recalcules);
    }
}

}  // namespace

// ------------------------------------------------------------ reporting

void signaleResultatCreation(TnumeroPhrase& erreur, const Chaine80& nom, bool demander) {
    // Takes the error word by reference because the user's answer changes it: a reason may come
    // back as 0 and the caller then keeps the object.
    if (erreur == 0 || !signalerCreations) return;
    if (erreur == erreurRefusee) return;
    if (erreur >= 517) {
        afficheErreurParNumero(erreur);
        return;
    }
    // The reason is put into words before argumentMessage1 is lent to the object's name, since
    // both texts may draw on the same message argument.
    const Chaine255 motif = texteErreur(erreur);
    Chaine255 titre;
    {
        const ValeurProvisoire<Chaine255> argument(argumentMessage1, Chaine255(nom.vue()));
        titre = texteErreur(phraseSeraitNonValide);
    }
    Chaine255 question, legende;
    phraseDeNumero(phraseConfirmeCreation, question);
    phraseDeNumero(phraseNonValidesInterdits, legende);
    erreur = commun::reponseObjetNonValide(motif, titre, question, legende, demander);
}

// ------------------------------------------------------------ one object

TnumeroPhrase creeOuRedefinitObjet(TfigureVolfig& f, TdemandeCreation& d) {
    // The order of steps is fixed: back up, compile, store, check what relies on the object,
    // compute, report, then keep or restore. The computation needs the stored entry and the report
    // needs the computation's result.
    const FigureSuivie suivie(f);
    SauvegardeCreation avant(f, d.sauvegardePrise);
    // The caller's backup matches the figure only until the first object is stored. Clearing the
    // pointer makes the second object of a family take a copy of its own.
    d.sauvegardePrise = nullptr;
    const int nombreAvant = f.nombreObjets;
    d.uniteNecessaire = 0;
    d.uniteLue = 0;
    compileDefinitionObjet(f, d);
    // The figure is gone, so nothing may be read from it or restored into it from here on.
    if (suivie.perdue()) {
        d.erreur = erreurRefusee;
        return erreurRefusee;
    }
    const bool couples = couplesDePoints(d);
    // Decided before the entry is placed. With 30 objects and target 31 this is false, but after
    // the placing the count would be 31 and the same test would take a new object for an old one.
    const bool redefinition = d.erreur <= dernierMotif && !couples && objetUtilisateur(f, d.cible);

    if (f.objetClavier != 0 && f.objetClavier == d.cible && !constructionLibre(d.construction)) f.objetClavier = 0;
    // Objects with a reason from 1 to 515 are stored too, so that they can be kept if the user
    // agrees or if the request comes from a text.
    if (d.erreur <= dernierMotif) placeEntreeObjet(f, d);
    if (redefinition && d.erreur <= dernierMotif) {
        const TnumeroPhrase e = verifieApresRedefinition(f, d);
        if (e != 0) d.erreur = e;
    }

    int place = 0;
    if (d.erreur <= dernierMotif) {
        if (couples) {
            if (f.nombreObjets > nombreAvant) place = f.nombreObjets;
        } else {
            // The order may have moved the object.
            const std::uint8_t n = chercheObjetParNom(f, d.nom.vue(), d.modele.genre);
            // If the name is not found, the target set by the earlier steps stands.
            if (n != 0) d.cible = n;
            place = objetUtilisateur(f, d.cible) ? d.cible : 0;
            if (place != 0 && pointIntersection(d.construction) && choixPointIntersection)
                f.objets[u8(place)].etat |= bitOption;
            if (place != 0 && redefinition) {
                // The object is built anew, as its creation from the figure
                // text builds it: a curve or locus hidden by its style (kept
                // from the old object) is computed once all the same, so that
                // it holds what the figure read back from its text holds.
                TobjetVolfig& o = f.objets[u8(place)];
                // Only bit 14 is masked, and only for a curve: a style word of 0x4005 becomes
                // 0x0005 during the computation. For other kinds the mask is 0 and the word is
                // unchanged.
                const std::uint16_t montre = o.genre == G::courbe ? styleNonDessine : 0;
                const ValeurProvisoire motStyle(o.style.motStyle, static_cast<std::uint16_t>(o.style.motStyle & ~montre));
                // The whole figure is recomputed because existing objects may depend on the new
                // definition; a newly made object, below, has no dependants yet and is computed
                // alone.
                recalculeDepuisPremier(f);
            } else if (place != 0) {
                calculeObjet(f, u8(place));
            }
        }
    }
    // An object can compile well and still have no value, such as a missing intersection. Its own
    // reason becomes the error word, or 416 when it gives none; a reason found earlier is not
    // replaced.
    if (d.erreur == 0 && place != 0 && f.objets[u8(place)].indefini != 0) {
        const TnumeroPhrase p = f.objets[u8(place)].phraseErreur;
        d.erreur = p != 0 ? p : motifNonPrecise;
    }

    // The dialog reports reasons as well, and the answer turns them into 0 or 518. Other modes
    // report only errors above 516 and let reasons pass without a box.
    if (d.mode == modeDialogue) {
        if (d.erreur != 0) signaleResultatCreation(d.erreur, d.nom, f.creationNonValidesPermise != 0);
    } else if (d.erreur > 516) {
        signaleResultatCreation(d.erreur, d.nom, f.creationNonValidesPermise != 0);
    }
    if (suivie.perdue()) {
        d.erreur = erreurRefusee;
        return erreurRefusee;
    }

    // Taken before the reasons are cleared. A text request in mode 2 with reason 430 returns 430,
    // sets creeNonValide and leaves d.erreur at 0, so the object stays in the figure.
    const TnumeroPhrase resultat = d.erreur;
    if (resultat >= 1 && resultat <= dernierMotif && d.mode > 1) d.creeNonValide = 1;
    if (d.erreur < 516) d.erreur = 0;
    // A refused request takes nothing: pools, slots, counters and the old
    // object of a redefinition are as they were.
    if (d.erreur != 0) avant.restaure();
    return resultat;
}

// ------------------------------------------------------------ families

void creePointsIntersection(TfigureVolfig& f, TdemandeCreation& d) {
    const TobjetVolfig modele = d.modele;
    const std::string texte(d.definition.vue());
    // "2;C;d;M" makes only the second point: choixPointIntersection becomes false and the request
    // goes on as "C;d;M".
    if (texte.size() >= 2 && (texte[0] == '1' || texte[0] == '2') && (texte[1] == ';' || texte[1] == ' ')) {
        choixPointIntersection = texte[0] == '1';
        creeAvecTexte(f, d, modele, std::string_view(texte).substr(2));
        return;
    }
    const std::size_t p = texte.rfind(';');
    // Keeps the fields before the names with their last ';'. For "C;d;" followed by the names M
    // and N, the two requests are "C;d;M" and "C;d;N".
    const std::string debut = p == std::string::npos ? std::string() : texte.substr(0, p + 1);
    const std::vector<std::string> noms = itemsDeListe(p == std::string::npos ? texte : texte.substr(p + 1));
    if (noms.empty() || noms.size() > 2) {
        // The last field names one or two points.
        d.erreur = erreurSyntaxe;
        signaleResultatCreation(d.erreur, d.nom, false);
        return;
    }
    choixPointIntersection = true;
    creeAvecTexte(f, d, modele, debut + noms[0]);
    // A refused first point stops the pair. If the second is refused, the backup of the entry
    // point also takes back the first.
    if (d.erreur != 0 || noms.size() < 2) return;
    choixPointIntersection = false;
    creeAvecTexte(f, d, modele, debut + noms[1]);
}

void creeImagesListe(TfigureVolfig& f, TdemandeCreation& d) {
    std::vector<std::string> c = champs(d.definition.vue());
    std::string misDeCote;
    // These constructions may end with a length unit after the two lists. The field count tells
    // whether it is there: construction 24 has a factor and two lists, so a fourth field is the
    // unit.
    const std::size_t enPlus = d.construction == 24 ? 4 : d.construction == 27 ? 5 : d.construction == 137 ? 6 : 0;
    if (enPlus != 0 && c.size() == enPlus) {
        // Taken off so that the lists are again the last two fields, then put back behind each
        // pair.
        misDeCote = ";" + c.back();
        c.pop_back();
    }
    if (c.size() < 2) {
        d.erreur = erreurSyntaxe;
        signaleResultatCreation(d.erreur, d.nom, false);
        return;
    }
    const std::vector<std::string> objets = itemsDeListe(c[c.size() - 2]);
    const std::vector<std::string> images = itemsDeListe(c[c.size() - 1]);
    if (objets.size() != images.size() || objets.empty()) {
        d.erreur = erreurListesInegales;
        if (TdialogueCommande* dialogue = dialogueOuvert(f)) {
            // The list that runs out first is the one at fault.
            const std::size_t avantListes = c.size() - 2;
            dialogue->ligneEnFaute = u8(static_cast<int>(avantListes) + (objets.size() < images.size() ? 1 : 2));
        }
        signaleResultatCreation(d.erreur, d.nom, false);
        return;
    }
    std::string debut;
    for (std::size_t i = 0; i + 2 < c.size(); ++i) debut += c[i] + ";";
    const TobjetVolfig modele = d.modele;
    for (std::size_t i = 0; i < objets.size(); ++i) {
        // "2;" with objects A, B and images C, D gives the requests "2;A;C" and then "2;B;D". An
        // error leaves the loop, and the entry point's backup takes back the pairs already made.
        creeAvecTexte(f, d, modele, debut + objets[i] + ";" + images[i] + misDeCote);
        if (d.erreur != 0) return;
    }
}

void modifieParametresPilotage(TfigureVolfig& f, TdemandeCreation& d) {
    SauvegardeCreation avant(f, d.sauvegardePrise);
    d.sauvegardePrise = nullptr;
    const std::string texte(d.definition.vue());
    const int n = d.cible;
    d.erreur = 0;
    if (!objetUtilisateur(f, n) || !objetLibre(f.objets[u8(n)]) || texte.size() < 3 ||
        (texte[0] != '0' && texte[0] != '1') || texte[1] != ';')
        d.erreur = erreurSyntaxe;
    std::string pas = texte.size() >= 2 ? texte.substr(2) : std::string();
    // -1 means that the text gave no option, in which case the status bit keeps its present value.
    int option = -1;
    if (d.erreur == 0) {
        // The last ';' splits off the option: "1;0.1;1" leaves the step "0.1" and option 1, while
        // "1;0.1" has no option.
        const std::size_t p = pas.rfind(';');
        if (p != std::string::npos) {
            const std::string o = pas.substr(p + 1);
            if (o != "0" && o != "1") d.erreur = erreurSyntaxe;
            option = o == "1" ? 1 : 0;
            pas.erase(p);
        }
    }
    const bool modifiable = !texte.empty() && texte[0] == '1';
    // Name and kind are noted now because the reordering below may give the object another number.
    const Chaine80 nom = objetUtilisateur(f, n) ? nomObjet(f, u8(n)) : Chaine80();
    const G genre = objetUtilisateur(f, n) ? f.objets[u8(n)].genre : G::aucun;
    if (d.erreur == 0) {
        // Only the step is compiled; it comes back as formula 1 and value 1 of the request.
        d.definition = pas;
        const FigureSuivie suivie(f);
        compileDefinitionObjet(f, d);
        if (suivie.perdue()) {
            d.erreur = erreurRefusee;
            return;
        }
    }
    if (d.erreur <= dernierMotif && modifiable && !d.formules[1].constante) d.erreur = erreurPasParametre;
    if (d.erreur <= dernierMotif) {
        // A step that compiles but cannot be computed for now is accepted, so its reason is
        // dropped.
        d.erreur = 0;
        TobjetVolfig& o = f.objets[u8(n)];
        const TnumeroConstruction c = o.construction;
        // Constructions 44 and 45 keep the step as their third code, the others as their first.
        // textePasPilotage reads it back by the same rule.
        const int rang = (c == 44 || c == 45) ? 3 : 1;
        const TcontexteFormule& formule = d.formules[1];
        TcodeARanger code;
        code.source = formule.texte.vue();
        code.constante = formule.constante;
        code.programme = std::span<const std::uint8_t>(formule.programme).first(formule.longueurProgramme);
        // Registers are numbered from premierRegistreConstante, so last minus first plus one is
        // the count. A last register just below the first gives 0, and the clamp keeps the span
        // inside the array.
        const int constantes = std::clamp<int>(formule.constantes.dernierRegistre - commun::premierRegistreConstante + 1,
                                               0, static_cast<int>(formule.constantes.valeurs.size()));
        code.constantes = std::span<const double>(formule.constantes.valeurs).first(static_cast<std::size_t>(constantes));
        if (o.nombreCodes < rang) d.erreur = erreurSyntaxe;
        else rangeCodeObjet(f, o.debutCodes + rang - 1, code, d.erreur);
        if (d.erreur == 0) {
            // The step is the object's last value: with values starting at 120 and three of them,
            // it goes to slot 122.
            if (o.nombreValeurs >= 1) f.valeurs[static_cast<std::size_t>(o.debutValeurs + o.nombreValeurs - 1)] = d.valeurs[1];
            if (option >= 0) {
                // Constructions 3, 6 and 7 store the option reversed: option 1 sets bit 4 for
                // construction 5 but clears it for construction 3.
                const bool inverse = c == 3 || c == 6 || c == 7;
                fixeBitsEtat(o, bitOption, (option == 1) != inverse);
            }
            fixeBitsEtat(o, bitNonModifiable, !modifiable);
            reordonneObjets(f, d.erreur, argumentMessage1, argumentMessage2);
        }
    }
    if (d.erreur != 0) {
        argumentMessage1 = texte;
        // The figure is restored before the report, as the host may take it away while a box is
        // shown.
        avant.restaure();
        signaleResultatCreation(d.erreur, d.nom, false);
        return;
    }
    // A step read from later objects moves the driven object after them.
    const std::uint8_t place = chercheObjetParNom(f, nom.vue(), genre);
    calculeObjet(f, place != 0 ? place : u8(n));
}

// ------------------------------------------------------------ entry points

void creeObjetSelonConstruction(TfigureVolfig& f, TdemandeCreation& d) {
    // Saved because the template is prepared anew below, and put back afterwards.
    const std::uint8_t prototype = d.modele.prototype;
    // The keyboard step describes the driven object: its template is that object's.
    TnumeroConstruction c = d.construction <= 255 ? static_cast<TnumeroConstruction>(d.construction) : 0;
    if (d.construction == commandePilotageClavier) c = objetUtilisateur(f, d.cible) ? f.objets[u8(d.cible)].construction : 0;
    d.modele.construction = c;
    // Only the dialog gives the current style to the new object; a text request starts from style
    // code 0.
    initialiseEntreeObjet(f, d.mode == modeDialogue ? f.styleCourant : 0, d.modele);
    d.modele.prototype = prototype;
    // A prototype's result is one object, so it bypasses the families even if its construction
    // number is 11 or 24.
    if (prototype != 0) {
        creeOuRedefinitObjet(f, d);
        return;
    }
    switch (d.construction) {
        case 11: case 13: case 202:
            creePointsIntersection(f, d);
            break;
        case 24: case 25: case 26: case 27: case 28: case 29: case 105:
        case 136: case 137: case 139: case 140: case 192:
            creeImagesListe(f, d);
            break;
        case commandePilotageClavier:
            modifieParametresPilotage(f, d);
            break;
        default:
            creeOuRedefinitObjet(f, d);
            break;
    }
}

bool creeObjetDepuisTexte(TfigureVolfig& f, std::string_view texte, std::uint8_t mode, std::uint8_t& creeNonValide,
                          commun::Chaine10& nom, std::uint16_t construction) {
    // Kept on the heap because of its size: the value array alone takes 256 doubles.
    auto d = std::make_unique<TdemandeCreation>();
    d->origine = 1;
    d->mode = mode;
    // A word of 0x030B means construction 11 made by prototype 3.
    d->construction = static_cast<std::uint16_t>(construction & 0xFF);
    d->modele.prototype = static_cast<std::uint8_t>(construction >> 8);
    creeNonValide = 0;
    nom.clear();
    if (texte.size() > 255) {
        // A definition longer than a sentence's arguments can be is not cut to fit.
        d->erreur = erreurSyntaxe;
        signaleResultatCreation(d->erreur, d->nom, false);
        return false;
    }
    d->definition = texte;
    const FigureSuivie suivie(f);
    // Covers the whole request, so that a family stopped halfway leaves none of its objects
    // behind.
    SauvegardeCreation avant(f);
    // The request's first object is given back from this backup.
    d->sauvegardePrise = &avant;
    creeObjetSelonConstruction(f, *d);
    d->sauvegardePrise = nullptr;
    // A figure the host took away from a box of the creation is left alone.
    if (suivie.perdue()) return false;
    // The names are checked once the objects exist; a failure becomes 518, which shows no box
    // here, and the restore below undoes the request.
    if (d->erreur == 0 && verifieNomsObjets(f) != 0) d->erreur = erreurRefusee;
    if (suivie.perdue()) return false;
    nom = d->nom.vue().substr(0, 10);
    creeNonValide = d->creeNonValide;
    if (d->erreur != 0) {
        avant.restaure();
        return false;
    }
    apresCreation(f);
    return true;
}

bool executeDemandeDialogue(TfigureVolfig& f, std::string_view texte) {
    auto d = std::make_unique<TdemandeCreation>();
    d->origine = 0;
    d->mode = modeDialogue;
    TdialogueCommande* dialogue = dialogueOuvert(f);
    if (dialogue != nullptr && dialogue->selonPrototype != 0) {
        // The construction the dialog's prototype produces, with its number.
        const TprototypeFigure* p = prototypeDeNumero(f, dialogue->numeroPrototype);
        // An unknown prototype, or one still being defined, cannot be called.
        if (p == nullptr || p->enDefinition != 0) {
            d->erreur = erreurSyntaxe;
        } else {
            d->construction = p->constructionResultat;
            d->modele.prototype = dialogue->numeroPrototype;
        }
    } else {
        d->construction = f.commandeCourante;
    }
    if (d->construction == commandePilotageClavier) d->cible = f.objetClavier;
    if (texte.size() > 255) d->erreur = erreurSyntaxe;
    const FigureSuivie suivie(f);
    SauvegardeCreation avant(f);
    if (d->erreur == 0) {
        d->definition = texte;
        d->sauvegardePrise = &avant;
        creeObjetSelonConstruction(f, *d);
        d->sauvegardePrise = nullptr;
    } else {
        // Only errors found before the request was run are reported here; the creation has already
        // reported its own.
        signaleResultatCreation(d->erreur, d->nom, false);
    }
    TnumeroPhrase erreur = d->erreur;
    if (erreur == 0 && !suivie.perdue()) erreur = verifieNomsObjets(f);
    // A figure the host took away from a box of the creation is left alone.
    if (suivie.perdue()) return false;
    if (erreur != 0) {
        avant.restaure();
        if (dialogue != nullptr) {
            // A line marked during the creation, as creeImagesListe does, is kept; otherwise the
            // fault is put on the argument line reached.
            if (dialogue->ligneEnFaute == 0) dialogue->ligneEnFaute = dialogue->ligneArgumentCourante;
            if (erreur == erreurUniteNecessaire) dialogue->uniteLongueurDemandee = 1;
        }
        return false;
    }
    const int c = d->construction;
    // The first suitable object made without a prototype becomes the driven one, but an object
    // already driven is not replaced.
    if (f.objetClavier == 0 && d->modele.prototype == 0 && (c == 44 || c == 45 || c == 74 || c == 75)) {
        const std::uint8_t n = chercheObjetParNom(f, d->nom.vue(), d->modele.genre);
        if (objetUtilisateur(f, n)) f.objetClavier = n;
    }
    apresCreation(f);
    // A new free real of an importing figure joins its registered list.
    if (f.variablesPartagees != nullptr) {
        // The registration is queued for the window and not carried out here.
        TdemandeFenetreVolfig inscription;
        inscription.action = TactionFenetreVolfig::inscritVariables;
        f.fenetre.etat.demandesFenetre.push_back(std::move(inscription));
    }
    return true;
}

}  // namespace volfig
