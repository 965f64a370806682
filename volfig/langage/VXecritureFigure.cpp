/*
 * Turns a figure, which it reads without changing, into its text: a series of section functions,
 * each adding sentences to one shared TredactionTexte. The string version of ecritTexteFigure
 * fixes the order of the sections, and the buffer version calls it and copies the result. Styles,
 * free values and keyboard steps are worded by VXecritureObjets; the code here chooses what needs
 * saying and leaves out many settings that hold their usual value. The sections do not watch the
 * total length: the writer is asked once, at the end, whether it overflowed. The flag
 * ecritureGroupee ties the object, display and command sections together, since they must agree on
 * which of them writes a definition.
 */
#include "volfig/langage/VXecritureFigure.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>
#include <vector>

#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXecritureObjets.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXprototypes.h"
#include "volfig/langage/VXredactionTexte.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

// Read by ecritALaFin, ecritAffichages and ecritCommandes. It must not change during a write: a
// display skipped by ecritObjets and then not defined in its own section would be lost, and the
// reverse change would define it twice.
bool ecritureGroupee = true;

namespace {

using commun::TgenreObjet;

// Sentences the layout writes.
constexpr TnumeroPhrase phraseVersion = 2207, phraseUnite = 2205, phraseRotations = 2206;
constexpr TnumeroPhrase phrasePosition = 2234, phraseOblique = 2238, phraseParametresProjection = 2239;
constexpr TnumeroPhrase phraseRepereAffiche = 2233, phraseHauteurAffichages = 2210;
constexpr TnumeroPhrase phrasePositionAffichage = 2222, phraseBoucle = 2217, phraseBloques = 2211;
constexpr TnumeroPhrase phraseObjetClavier = 2209, phraseSelectionTrace = 2247, phraseSuiteSelection = 2249;
constexpr TnumeroPhrase phraseLimiteConvexe = 2216, phraseDoubleCadre = 2235;
constexpr TnumeroPhrase phrasePreferences = 2254, phraseUniteReference = 2255, phraseTypeCopie = 2256;
constexpr TnumeroPhrase phraseRepereDefaut = 2214, phraseUniteDefaut = 2215, phraseDegres = 2228;
constexpr TnumeroPhrase phrasePasRotation = 2244, phraseProteges = 2213, phraseRappelLimite = 2262;
constexpr TnumeroPhrase phraseSaufRedefinition = 2261;
constexpr TnumeroPhrase phraseAutoriseNonValides = 2266, phraseInterditNonValides = 2265;
constexpr TnumeroPhrase phraseImportation = 2248, phraseImportationRotations = 2311;
constexpr TnumeroPhrase phraseExportationRotations = 2313, phraseFilDeFer = 2230, phrasePointilles = 2231;
constexpr TnumeroPhrase phraseNomsNonAffiches = 2221, phrasePlanFace = 2240, phrasePlanIsole = 2242;
constexpr TnumeroPhrase phrasePlanIsoleDefaut = 2241, phrasePlanMaintenu = 2243;
constexpr TnumeroPhrase phraseCadrageInterdit = 2229, phraseVueInterdite = 2246, phrasePeriode = 2227;
constexpr TnumeroPhrase phraseCouleurFond = 2274, phraseColle = 2264;
constexpr TnumeroPhrase phraseAfficher = 2001, phraseAfficherEnGrand = 2002, phraseAccesInterdit = 2212;
constexpr TnumeroPhrase phraseOptionsInterdites = 2226, phraseGrosCaracteres = 2267;
constexpr TnumeroPhrase phraseCommentaire = 2251, phraseFin = 2245;
constexpr TnumeroPhrase motLargeurImage = 2501, motUniteUxyz = 2502;
constexpr TnumeroPhrase motCopieCouleur = 2536, motCopieNoirEtBlanc = 2537, motCopiePointParPoint = 2538;

// The one construction for which ecritPointsColles looks at pointColle.
constexpr TnumeroConstruction constructionPointLibreEspace = 132;

// A list line is written once its names pass this many characters; the
// menu paths, joined with their commas, once they pass 50.
constexpr std::size_t largeurListe = 60;
constexpr std::size_t largeurOptions = 49;
// The longest sentence the reader takes: the lines of the drawings limited
// to a convex, which have no list width of their own, are kept within it.
constexpr std::size_t longueurMaxPhraseLue = 250;

// Objects are indexed directly by number, and the loops run up to nombreObjets inclusive. There is
// no range check here, and fields such as objetClavier, pointColle and convexeLimitant use 0 for
// "none", so test them before coming here.
const TobjetVolfig& objet(const TfigureVolfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }
// Object numbers must fit in 8 bits: the cast would turn 256 into 0 without any sign of it.
std::uint8_t numero(int n) { return static_cast<std::uint8_t>(n); }

std::string nom(const TfigureVolfig& f, int n) { return nomObjet(f, numero(n)).texte(); }
std::string nomCrochets(const TfigureVolfig& f, int n) { return nomAvecCrochets(f, numero(n)).texte(); }

// 4 decimals, halves away from zero.
std::string texteQuatreDecimales(double x) {
    commun::Chaine255 t;
    commun::reelEnTexteDixPuissance(4, t, x);
    return t.texte();
}

// An angle of the view in degrees, a whole number when it lies within 1e-6
// of one (the radians stored do not give back the degrees exactly).
std::string texteDegres(double radians) {
    double degres = radians * 180.0 / std::numbers::pi;
    // 30 degrees may come back from radians as 29.999999999999996, which is replaced by 30; 12.5
    // is far from a whole number and stays. A tiny negative angle such as -1e-9 radians rounds to
    // -0.0, which the addition of 0.0 below turns into plain 0.
    const double entier = std::round(degres);
    if (std::fabs(degres - entier) < 1e-6) degres = entier;
    return texteReel(degres + 0.0);  // no "-0"
}

// A default frame or unit numbered below the user objects is a base one, and ecritReglagesObjets
// then writes no sentence for it.
bool objetUtilisateur(int n) { return n >= premierObjetUtilisateur; }

// True for the objects that ecritObjets must leave to ecritAffichages and ecritCommandes. When the
// flag is off nothing is put off, and those two sections add just the positions and parameters.
bool ecritALaFin(const TobjetVolfig& o) {
    return ecritureGroupee && (o.genre == TgenreObjet::affichage || o.genre == TgenreObjet::commande);
}

// ------------------------------------------------------------------ sections

void ecritEntete(TredactionTexte& r) {
    // French serves for every language code other than 2, 3 and 4.
    TnumeroPhrase entete = phraseEnTeteFrancais;
    switch (langueCouranteVX()) {
        case 2: entete = phraseEnTeteAnglais; break;
        case 3: entete = phraseEnTeteAllemand; break;
        case 4: entete = phraseEnTeteItalien; break;
        default: break;
    }
    r.premiereLigne(textePhrase(entete));
}

void ecritVue(const TfigureVolfig& f, TredactionTexte& r) {
    r.phrase(phraseUnite, texteReel(f.rapportUnite));
    r.phrase(phraseRotations,
             texteDegres(f.rotations[0]) + ";" + texteDegres(f.rotations[1]) + ";" + texteDegres(f.rotations[2]));
    // The centre, 0.5 in both directions, is left unsaid within a tolerance of 0.01: 0.505 writes
    // nothing, while 0.52 in one direction is enough to write both coordinates.
    if (std::fabs(f.positionX - 0.5) > 0.01 || std::fabs(f.positionY - 0.5) > 0.01)
        r.phrase(phrasePosition, texteQuatreDecimales(f.positionX) + ";" + texteQuatreDecimales(f.positionY));
    if (f.projectionOblique != 0) r.phrase(phraseOblique);
    // Adding 0.3 measures the distance from the usual value -0.3: -0.3005 is within 0.001 and says
    // nothing, -0.35 writes both parameters. The test does not depend on projectionOblique, so
    // changed parameters are kept even while the oblique projection is off.
    if (std::fabs(f.parametresObliques[0] + 0.3) > 0.001 || std::fabs(f.parametresObliques[1] + 0.3) > 0.001)
        r.phrase(phraseParametresProjection, texteQuatreDecimales(f.parametresObliques[0]) + ";" +
                                                 texteQuatreDecimales(f.parametresObliques[1]));
    if (objetVisible(objet(f, 1).style)) r.phrase(phraseRepereAffiche);
    // Numbers 7 to 10 are the frame and its axes, the same range as estRepereOuAxe.
    // ecritLigneStyle writes no line for one whose style has no words to say.
    for (int n = 7; n <= 10; ++n) ecritLigneStyle(f, numero(n), r);
}

// The style line of a drawn object; false when it must wait until the
// objects that give its colour are written.
bool styleEcritSurPlace(const TfigureVolfig& f, int n) {
    // A colour object's number must not exceed n, as its name would otherwise appear before its
    // definition. For object 20 with red driven by object 25 the line waits; a component with no
    // driving object holds 0 and always passes.
    const TstyleObjet& s = objet(f, n).style;
    return n >= s.objetRouge && n >= s.objetVert && n >= s.objetBleu;
}

// The definition comes first because the lines after it refer to the object by name. An object
// whose style cannot be written yet is added to stylesEnAttente, which the caller must empty once
// its loop is over.
void ecritObjet(const TfigureVolfig& f, int n, std::vector<int>& stylesEnAttente, TredactionTexte& r) {
    const TobjetVolfig& o = objet(f, n);
    commun::Chaine255 phrase;
    texteDefinitionObjet(f, n, phrase);
    r.ligneFaite(phrase.vue());
    if (objetLibre(o)) {
        ecritLigneObjetLibre(f, numero(n), r);
        ecritLignePasClavier(f, numero(n), r);
    }
    if (genreObjetDansTable(o.construction)) {
        if (styleEcritSurPlace(f, n)) ecritLigneStyle(f, numero(n), r);
        else stylesEnAttente.push_back(n);
    }
    // Adds lines for a function given by its values (construction 128) and nothing for other
    // objects.
    ecritLignesValeurs(f, numero(n), r);
}

void ecritObjets(const TfigureVolfig& f, TredactionTexte& r) {
    if (f.nombreObjets > nombreObjetsDeBase) r.blanche();
    std::vector<int> stylesEnAttente;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (!ecritALaFin(objet(f, n))) ecritObjet(f, n, stylesEnAttente, r);
    // The loop above is finished, so driving objects with higher numbers now have their
    // definitions. The waiting styles come out in increasing object number, the order in which
    // they were put aside.
    for (int n : stylesEnAttente) ecritLigneStyle(f, numero(n), r);
}

void ecritAffichages(const TfigureVolfig& f, TredactionTexte& r) {
    if (f.hauteurZoneAffichage <= 0) return;
    r.blanche();
    r.phrase(phraseHauteurAffichages, std::to_string(f.hauteurZoneAffichage));
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        if (objet(f, n).genre != TgenreObjet::affichage) continue;
        // In grouped mode ecritObjets skipped this display, so its definition and style are
        // written here, just before the position that names it. Otherwise both are already in the
        // text and the position alone is added.
        if (ecritureGroupee) {
            commun::Chaine255 phrase;
            texteDefinitionObjet(f, n, phrase);
            r.ligneFaite(phrase.vue());
            if (genreObjetDansTable(objet(f, n).construction)) ecritLigneStyle(f, numero(n), r);
        }
        r.phrase(phrasePositionAffichage,
                 nom(f, n) + ";" + texteReel(valeur1(f, numero(n))) + ";" + texteReel(valeur2(f, numero(n))), 3);
    }
}

void ecritCommandes(const TfigureVolfig& f, TredactionTexte& r) {
    bool premiere = true;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        if (objet(f, n).genre != TgenreObjet::commande) continue;
        if (premiere) r.blanche();
        premiere = false;
        // Same sharing as for displays: the definition is written here only if ecritObjets left it
        // out.
        if (ecritureGroupee) {
            commun::Chaine255 phrase;
            texteDefinitionObjet(f, n, phrase);
            r.ligneFaite(phrase.vue());
        }
        // Writes something for memorised positions and views (constructions 66 and 149) and
        // returns at once for other command objects.
        ecritParametresCommande(f, numero(n), r);
    }
}

// The user objects (from `premier` on) that pass the test, as name lists of
// one sentence, after a blank; nothing when none passes.
template <class Test, class Nom>
void ecritListe(const TfigureVolfig& f, TredactionTexte& r, TnumeroPhrase phrase, int premier, Test test, Nom nomDe) {
    bool premiere = true;
    // The sentence is given both as the opening and as the continuation, so that each further line
    // of a long list is a complete sentence of the same kind.
    TlisteEnLignes liste(r, phrase, phrase, "", ", ", largeurListe);
    for (int n = premier; n <= f.nombreObjets; ++n) {
        if (!test(objet(f, n))) continue;
        if (premiere) r.blanche();
        premiere = false;
        liste.ajoute(nomDe(f, n));
    }
    liste.termine();
}

void ecritSelectionTrace(const TfigureVolfig& f, TredactionTexte& r) {
    // Tested first so that a figure with no selected trace does not get a lone blank line.
    if (f.selectionTrace.none()) return;
    r.blanche();
    // Unlike the lists of ecritListe, this one continues with a different sentence from the one
    // that opens it.
    TlisteEnLignes liste(r, phraseSelectionTrace, phraseSuiteSelection, "", ", ", largeurListe);
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (f.selectionTrace.test(static_cast<std::size_t>(n))) liste.ajoute(nomCrochets(f, n));
    liste.termine();
}

// A convexeLimitant of 0 means the drawing is not limited.
bool dessinLimite(const TfigureVolfig& f, int n) {
    return genreObjetDansTable(objet(f, n).construction) && objet(f, n).convexeLimitant != 0;
}

// The objects each convex limits. A long list goes on over several lines of
// the same sentence, each kept within what the reader takes (the reader adds
// the objects of every such line to the convex).
void ecritDessinsLimites(const TfigureVolfig& f, TredactionTexte& r) {
    bool limite = false;
    // A first pass looks for any limited drawing, so that the blank line is written just when
    // needed. It must start at the same number as the inner loop below, or the blank line and the
    // sentences could disagree.
    for (int n = 4; n <= f.nombreObjets; ++n) limite = limite || dessinLimite(f, n);
    if (!limite) return;
    r.blanche();
    for (int c = premierObjetUtilisateur; c <= f.nombreObjets; ++c) {
        if (!constructionConvexe(objet(f, c).construction)) continue;
        const std::string prefixe = nom(f, c) + ";";
        std::string liste;
        for (int n = 4; n <= f.nombreObjets; ++n) {
            if (!dessinLimite(f, n) || objet(f, n).convexeLimitant != c) continue;
            const std::string nomLimite = nomCrochets(f, n);
            const std::string allongee = liste.empty() ? nomLimite : liste + ", " + nomLimite;
            // The whole sentence is measured, with its wording in the current language and the
            // convex's name, not just the list. If the line stands at 245 characters and the next
            // name adds ", [AB]", the 251 would pass 250: the line is written without it and [AB]
            // opens the next one. A name that is alone on its line is accepted whatever its
            // length, otherwise an empty list would be written.
            if (!liste.empty() && phraseAvecArguments(phraseLimiteConvexe, prefixe + allongee).size() > longueurMaxPhraseLue) {
                r.phrase(phraseLimiteConvexe, prefixe + liste);
                liste = nomLimite;
            } else {
                liste = allongee;
            }
        }
        // Writes what the loop still holds; a convex that limits nothing reaches this point with
        // an empty list and gets no line.
        if (!liste.empty()) r.phrase(phraseLimiteConvexe, prefixe + liste);
    }
}

void ecritImpression(const TfigureVolfig& f, TredactionTexte& r) {
    std::array<std::string, 4> cadre;
    // The frame is compared as the text that would be written, cut to 10 characters, so the
    // sentence is left out exactly when it would read 0.1;0.1;0.9;0.9.
    for (std::size_t k = 0; k < cadre.size(); ++k) cadre[k] = texteReel(f.doubleCadre[k]).substr(0, 10);
    if (cadre[0] != "0.1" || cadre[1] != "0.1" || cadre[2] != "0.9" || cadre[3] != "0.9") {
        r.blanche();
        r.phrase(phraseDoubleCadre, cadre[0] + ";" + cadre[1] + ";" + cadre[2] + ";" + cadre[3]);
    }
    // Without a reference size the whole group is left out, the copy type included.
    if (f.tailleReferenceMm <= 0) return;
    r.blanche();
    r.phrase(phrasePreferences);
    r.phrase(phraseUniteReference,
             textePhrase(f.referenceLargeurImage != 0 ? motLargeurImage : motUniteUxyz) + ";" +
                 std::to_string(f.tailleReferenceMm),
             2);
    // Each copy type by its own keyword, so that type 3 reads back as 3.
    TnumeroPhrase type = motCopiePointParPoint;
    // Values other than 2 and 3 are written as point by point copy.
    if (f.typeCopie == 2) type = motCopieCouleur;
    else if (f.typeCopie == 3) type = motCopieNoirEtBlanc;
    r.phrase(phraseTypeCopie, textePhrase(type), 2);
}

void ecritReglagesObjets(const TfigureVolfig& f, TredactionTexte& r) {
    if (objetUtilisateur(f.repereParDefaut)) {
        r.blanche();
        r.phrase(phraseRepereDefaut, nom(f, f.repereParDefaut));
    }
    if (objetUtilisateur(f.uniteParDefaut)) {
        r.blanche();
        r.phrase(phraseUniteDefaut, nom(f, f.uniteParDefaut));
    }
    if (f.anglesEnDegresParDefaut != 0) {
        r.blanche();
        r.phrase(phraseDegres);
    }
    // An exact comparison is enough, as 5.0 has an exact binary form; a step of 5.1 is written.
    if (f.pasRotationClavier != 5.0) {
        r.blanche();
        r.phrase(phrasePasRotation, texteReel(f.pasRotationClavier));
    }
    // Bit 1 alone puts an object in this list. With bit 7 or bit 6 also set it is named in the
    // matching list below instead, and an object with both of these appears in both lists.
    ecritListe(f, r, phraseProteges, premierObjetUtilisateur,
               [](const TobjetVolfig& o) { return etatBit1(o) && !etatBit7(o) && !etatBit6(o); }, nomCrochets);
    ecritListe(f, r, phraseRappelLimite, premierObjetUtilisateur, etatBit7, nomCrochets);
    ecritListe(f, r, phraseSaufRedefinition, premierObjetUtilisateur, etatBit6, nomCrochets);
}

void ecritOptions(const TfigureVolfig& f, TredactionTexte& r) {
    // Two fields make three cases: nothing is written until the setting has been given, and then
    // the sentence says either that it is allowed or that it is forbidden. The figure's current
    // value alone does not show whether it was given.
    if (f.reglageNonValidesDonne != 0)
        r.phrase(f.creationNonValidesPermise != 0 ? phraseAutoriseNonValides : phraseInterditNonValides);
    if (f.importationActive != 0) r.phrase(phraseImportation);
    if (f.rotationsImportees != 0) r.phrase(phraseImportationRotations);
    if (f.rotationsExportees != 0) r.phrase(phraseExportationRotations);
    if (f.filDeFer != 0) r.phrase(phraseFilDeFer);
    if (f.partiesCacheesPointillees != 0) r.phrase(phrasePointilles);
    // The sense is reversed here: the sentence is written when the field is 0.
    if (f.nomsPointsAffiches == 0) r.phrase(phraseNomsNonAffiches);
}

// A plane of the view settings: its name, or its three points' names one
// after the other.
std::string textePlan(const TfigureVolfig& f, const std::array<std::uint8_t, 3>& objets) {
    // A 0 in the second place marks a plane given by a single object. Three points named A, B and
    // C give "ABC", with no separator.
    if (objets[1] == 0) return nom(f, objets[0]);
    return nom(f, objets[0]) + nom(f, objets[1]) + nom(f, objets[2]);
}

void ecritPlans(const TfigureVolfig& f, TredactionTexte& r) {
    if (f.planFrontal[0] != 0) {
        r.blanche();
        r.phrase(phrasePlanFace, textePlan(f, f.planFrontal) + ";" + std::to_string(f.pasPlanFrontal));
    }
    // The objects of the isolated plane are kept even while the isolation is off. When it is on,
    // the first sentence names them; when it is off but they are known, the second records them as
    // the default. The two never appear together.
    if (f.planIsole != 0) {
        r.blanche();
        r.phrase(phrasePlanIsole, textePlan(f, f.planIsoleObjets));
    } else if (f.planIsoleObjets[0] != 0) {
        r.blanche();
        r.phrase(phrasePlanIsoleDefaut, textePlan(f, f.planIsoleObjets));
    }
    if (f.planFrontalFace != 0) r.phrase(phrasePlanMaintenu);
    if (f.cadrageInterdit != 0) r.phrase(phraseCadrageInterdit);
    if (f.changementVuePermis == 0) r.phrase(phraseVueInterdite);
    if (f.periodeTemps != 100) {
        r.blanche();
        r.phrase(phrasePeriode, std::to_string(f.periodeTemps));
    }
    // The text field decides whether a background colour was given, but the components written
    // come from couleurFond. The opening phrase ends inside a parenthesis, which is why ")" is
    // added after them.
    if (!f.texteCouleurFond.empty()) {
        commun::Chaine255 composantes;
        commun::texteCouleurRVB(f.couleurFond, composantes);
        r.blanche();
        r.phrase(phraseCouleurFond, textePhrase(phraseCouleurRVBDebut) + composantes.texte() + ")");
    }
}

void ecritPointsColles(const TfigureVolfig& f, TredactionTexte& r) {
    bool premiere = true;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = objet(f, n);
        // This runs after ecritObjets, so both the point and the one it is stuck to are already
        // defined when the sentence names them.
        if (o.construction != constructionPointLibreEspace || o.pointColle == 0) continue;
        if (premiere) r.blanche();
        premiere = false;
        r.phrase(phraseColle, nom(f, n) + ";" + nom(f, o.pointColle));
    }
}

void ecritTextesAffiches(const TfigureVolfig& f, TredactionTexte& r) {
    bool premiere = true;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = objet(f, n);
        if (o.genre != TgenreObjet::point) continue;
        // A point whose name has no second part has no text to show and is passed over. Bit 13 of
        // the style then chooses between the normal and the large display sentence.
        const commun::Chaine80 texte = secondMotNomObjet(f, numero(n));
        if (texte.empty()) continue;
        if (premiere) r.blanche();
        premiere = false;
        r.phrase(styleBit13(o.style) ? phraseAfficherEnGrand : phraseAfficher, nom(f, n) + ";" + texte.texte());
    }
}

void ecritOptionsInterdites(const TfigureVolfig& f, TredactionTexte& r) {
    if (f.commandesAutorisees.all()) return;
    const std::vector<int> interdites = listeOptionsInterdites(f.commandesAutorisees);
    // A cleared bit does not always give a command to list, so the list is tested as well as the
    // set; otherwise a blank line could be written with nothing after it.
    if (interdites.empty()) return;
    r.blanche();
    TlisteEnLignes liste(r, phraseOptionsInterdites, phraseOptionsInterdites, "", ",", largeurOptions);
    for (int code : interdites) liste.ajoute(cheminMenuDeCommande(code));
    liste.termine();
}

}  // namespace

// A kept line in its written form: a coded line ";\;n;\;a;\;b" becomes
// sentence n of the current language with its arguments (after an empty
// line, as the sentence is made with its CR LF), or the sentence's text
// alone without arguments; any other line is kept as it is.
std::string ligneGardeeEcrite(std::string_view ligne) {
    constexpr std::string_view marque = ";\\;";
    if (!ligne.starts_with(marque)) return std::string(ligne);
    // For ";\;2209;\;A;\;B" the number read is 2209 and the arguments become "A;B". With no second
    // marker, finNumero is npos and the number runs to the end of the line.
    std::string_view reste = ligne.substr(marque.size());
    const std::size_t finNumero = reste.find(marque);
    const std::string_view texteNumero = reste.substr(0, finNumero);
    int numeroPhrase = 0;
    for (char c : texteNumero) {
        // The size is checked before each multiplication, so the value stays below 655,360 and
        // cannot overflow an int. A number such as 70000 passes the loop and is caught by the test
        // after it. A line refused here or there is returned unchanged.
        if (c < '0' || c > '9' || numeroPhrase > 65535) return std::string(ligne);
        numeroPhrase = numeroPhrase * 10 + (c - '0');
    }
    if (texteNumero.empty() || numeroPhrase > 65535) return std::string(ligne);
    const auto n = static_cast<TnumeroPhrase>(numeroPhrase);
    if (finNumero == std::string_view::npos) return textePhrase(n);
    std::string arguments;
    reste.remove_prefix(finNumero + marque.size());
    for (;;) {
        // Each marker becomes a single ";". The last piece has no marker after it and ends the
        // loop; a line that ends with a marker therefore gives an empty last argument.
        const std::size_t fin = reste.find(marque);
        arguments += reste.substr(0, fin);
        if (fin == std::string_view::npos) break;
        arguments += ';';
        reste.remove_prefix(fin + marque.size());
    }
    commun::Chaine255 faite;
    ligneAvecArguments(n, arguments, 0, faite);
    return faite.texte();
}

namespace {

// The blocks of the figure's prototypes, in slot order.
void ecritPrototypes(const TfigureVolfig& f, TredactionTexte& r) {
    // A figure may have no table at all, and a table may have empty slots: both are passed over.
    if (f.tablePrototypes == nullptr) return;
    for (const auto& p : f.tablePrototypes->places) {
        if (p == nullptr) continue;
        std::string bloc;
        ecritPrototype(*p, bloc);
        r.ligneFaite(bloc);
    }
}

void ecritLignesGardees(const TfigureVolfig& f, TredactionTexte& r) {
    std::string_view reste(f.lignesGardees.c_str());  // up to its zero
    for (;;) {
        const std::size_t debut = reste.find_first_not_of(" \t\r\n");
        if (debut == std::string_view::npos) return;
        reste.remove_prefix(debut);
        // The last line may have no line end: find_first_of then gives npos, which is brought back
        // to the size of what remains.
        const std::size_t fin = std::min(reste.find_first_of("\r\n"), reste.size());
        std::string_view ligne = reste.substr(0, fin);
        while (!ligne.empty() && ligne.back() == ' ') ligne.remove_suffix(1);
        reste.remove_prefix(fin);
        if (ligne.empty()) return;
        // The temporary string returned by ligneGardeeEcrite lives until the end of this full
        // statement, so the view on it is valid during the call but must not be stored. The limit
        // of 255 characters applies to the written form, which can be longer than the kept line.
        r.ligneBrute(std::string_view(ligneGardeeEcrite(ligne)).substr(0, 255));
    }
}

void ecritFin(const TfigureVolfig& f, TredactionTexte& r) {
    r.blanche();
    // The reader stops the text at the last character before the end line
    // that is no CR, LF or blank, and drops a comment made only of them: the
    // comment is written as it will read back.
    std::string_view commentaire = f.commentaire;
    // For a comment made only of blanks and line ends, find_last_not_of gives npos, and npos + 1
    // wraps to 0, which leaves an empty view. "note" followed by a blank and CR LF keeps its 4
    // characters.
    commentaire = commentaire.substr(0, commentaire.find_last_not_of("\r\n ") + 1);
    if (!commentaire.empty()) {
        r.phrase(phraseCommentaire);
        r.ligneBrute(commentaire);
    }
    r.phrase(phraseFin);
}

}  // namespace

commun::TnumeroPhrase ecritTexteFigure(const TfigureVolfig& f, std::string& texte) {
    texte.clear();
    // One byte is held back for the terminating zero that the buffer version adds.
    TredactionTexte r(tailleMaxTexteFigure - 1);
    ecritEntete(r);
    r.phrase(phraseVersion, std::to_string(f.numeroVersion));
    r.blanche();
    // The blocks come before the objects because an object may be made by one of these prototypes.
    ecritPrototypes(f, r);
    ecritVue(f, r);
    ecritObjets(f, r);
    ecritAffichages(f, r);
    ecritCommandes(f, r);
    ecritListe(f, r, phraseBoucle, premierObjetUtilisateur,
               [](const TobjetVolfig& o) { return objetGenre44ou45(o) && etatBit4(o); }, nom);
    ecritListe(f, r, phraseBloques, premierObjetUtilisateur, objetDeplacableBloque, nom);
    if (f.objetClavier != 0) {
        r.blanche();
        r.phrase(phraseObjetClavier, nom(f, f.objetClavier));
    }
    ecritSelectionTrace(f, r);
    ecritDessinsLimites(f, r);
    ecritImpression(f, r);
    ecritReglagesObjets(f, r);
    ecritOptions(f, r);
    ecritPlans(f, r);
    ecritPointsColles(f, r);
    ecritTextesAffiches(f, r);
    // Starts at 1 rather than at the first user object, so that base objects with forbidden access
    // are listed too.
    ecritListe(f, r, phraseAccesInterdit, 1, etatBit2, nomCrochets);
    ecritOptionsInterdites(f, r);
    if (f.grandsCaracteresAuDebut != 0) r.phrase(phraseGrosCaracteres);
    ecritLignesGardees(f, r);
    ecritFin(f, r);
    // Tested after the last section, as any of them may have passed the limit. The string was
    // cleared at the start and is filled below this test, so a refused figure leaves it empty,
    // never cut.
    if (r.deborde()) return erreurTexteTropLong;
    texte = r.texte();
    return 0;
}

commun::TnumeroPhrase ecritTexteFigure(const TfigureVolfig& f, char* tampon, std::size_t taille) {
    if (tampon == nullptr || taille == 0) return erreurTexteTropLong;
    // Done before anything can fail, so that every refusal from here on leaves an empty text in
    // the buffer.
    tampon[0] = '\0';
    std::string texte;
    const TnumeroPhrase erreur = ecritTexteFigure(f, texte);
    if (erreur != 0) return erreur;
    // Equality is refused as well, because the zero needs a byte of its own: a buffer of 10 bytes
    // takes 9 characters, and the largest text is 65,535.
    if (texte.size() >= std::min(taille, tailleMaxTexteFigure)) return erreurTexteTropLong;
    std::memcpy(tampon, texte.data(), texte.size());
    tampon[texte.size()] = '\0';
    return 0;
}

}  // namespace volfig
