/*
 * Writes a figure as lines of text in the current language: phrases are taken by number, filled
 * with names and numbers, and appended through one Redaction. ecritTexteFigure runs the section
 * writers in a fixed order: prototype blocks, visible frame, objects in creation order, displays
 * and commands, options, points, kept lines, comment. A section mostly writes what differs from a
 * default, so a missing line means the default state. Redaction measures the lines it appends and
 * remembers any refusal, while the writing goes on to the end. The verdict falls there, and the
 * caller's string receives the text when everything fits.
 */
#include "flatfig/langage/FXtexFig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXformesMath.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/LectureTexte.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

// Shared by enFin and ecritAffichagesEtCommandes, and must not change during one writing. When
// true, ecritObjets passes over displays and commands and their creation sentences belong to the
// later section. When false they are created at their rank among the objects, and the later
// section adds just display positions and command parameters.
bool affichagesEnFin = true;

namespace {

// Sentences and keywords the writer fills.
constexpr TnumeroPhrase phraseAfficherALaPlace = 2001, phraseAfficherEnGrand = 2002;
constexpr TnumeroPhrase phraseDessin = 2003, phraseDessinCourte = 2377;
constexpr TnumeroPhrase phraseParametreLibre = 2004, phraseParametresLibres = 2005;
constexpr TnumeroPhrase phrasePeriodeHorloge = 2195, phraseAnglesEnDegres = 2196;
constexpr TnumeroPhrase phraseCadrageInterdit = 2197, phrasePositionVovi = 2198, phraseVersion = 2199;
constexpr TnumeroPhrase phraseSelectionTrace = 2200, phraseObjetPilote = 2201, phraseImportation = 2202;
constexpr TnumeroPhrase phraseHauteurAffichages = 2203, phraseObjetsBloques = 2204;
constexpr TnumeroPhrase phraseAccesInterdit = 2205, phraseProteges = 2206;
constexpr TnumeroPhrase phraseRepereDefaut = 2207, phraseUniteDefaut = 2208, phraseLimitesCadre = 2209;
constexpr TnumeroPhrase phraseBoucle = 2210, phraseSuiteSelection = 2211;
constexpr TnumeroPhrase phraseNomsNonAffiches = 2213, phrasePositionAffichage = 2214;
constexpr TnumeroPhrase phraseParametresCommande = 2215;
constexpr TnumeroPhrase phraseOptionsInterdites = 2218, phrasePasClavier = 2219;
constexpr TnumeroPhrase phraseDoubleCadre = 2224;
constexpr TnumeroPhrase phraseValeurs = 2227, phrasePreferences = 2228, phraseUniteReference = 2229;
constexpr TnumeroPhrase phraseTypeCopie = 2231;
constexpr TnumeroPhrase phraseSaufRedefinition = 2237, phraseRappelLimite = 2238;
constexpr TnumeroPhrase phraseExportationInterdite = 2239, phraseColle = 2240;
constexpr TnumeroPhrase phraseInterditNonValides = 2241, phraseAutoriseNonValides = 2242;
constexpr TnumeroPhrase phraseGrosCaracteres = 2243, phraseCouleurFond = 2250, phraseHorsMenu = 2251;

constexpr TnumeroPhrase motMarqueNonDessinee = 2396, motNomNonDessine = 2397, motTirete = 2398;
constexpr TnumeroPhrase motTraitEpais = 2399, motNonGradue = 2400, motMarquesNumeriques = 2401;
constexpr TnumeroPhrase motQuadrillage = 2402, motNonDessine = 2410, motPointsNonLies = 2412, motPointsLies = 2428;
constexpr TnumeroPhrase motDessine = 2427, motPointsFins = 2429, motMarqueFine = 2430;
constexpr TnumeroPhrase motMarqueEpaisse = 2431, motNomDessus = 2432, motNomDessous = 2433;
constexpr TnumeroPhrase motNomDroite = 2434, motNomGauche = 2435;
constexpr TnumeroPhrase motLargeurImage = 2436, motUniteUoxy = 2437;
constexpr TnumeroPhrase motModifiable = 2415, motNonModifiable = 2416, motParFenetre = 2417;
constexpr TnumeroPhrase motParArc = 2418, motParCercle = 2419, motParSegment = 2420;
constexpr TnumeroPhrase motParDemiDroite = 2421, motParVovi = 2422, motParDroite = 2424;
constexpr TnumeroPhrase motCopieCouleur = 2467, motCopieNoirEtBlanc = 2468, motCopiePointParPoint = 2469;

// Curves of construction 177 take the fine-points word in particularites and none of the words
// about joined points or thick lines.
constexpr TnumeroConstruction constructionGrapheSuite = 177;
constexpr TnumeroConstruction constructionFonctionParValeurs = 128;
constexpr TnumeroConstruction constructionCommandeParametres = 66;

// A list line is closed once its list passes this many characters.
constexpr std::size_t largeurListe = 60;

// Keyword of each standard colour code 1..15 (black, code 0, is not written).
struct MotCouleur {
    TcodeCouleur code;
    TnumeroPhrase mot;
};
// The rows follow the order of the phrase numbers, not of the colour codes, so the table has to be
// searched and cannot be indexed by code.
constexpr std::array motsCouleurs = {
    MotCouleur{15, 2379}, MotCouleur{6, 2381},  MotCouleur{7, 2382},  MotCouleur{5, 2383},
    MotCouleur{13, 2384}, MotCouleur{4, 2385},  MotCouleur{10, 2386}, MotCouleur{3, 2387},
    MotCouleur{12, 2388}, MotCouleur{1, 2389},  MotCouleur{11, 2390}, MotCouleur{14, 2391},
    MotCouleur{8, 2392},  MotCouleur{2, 2393},  MotCouleur{9, 2394},
};

// Keyword of each fill pattern of a filled surface, by the pattern stored in
// the style word (0..7): the word whose style code sets that pattern when
// the line is read back.
constexpr std::array<TnumeroPhrase, 8> motsMotifs = {2403, 2407, 2408, 2409, 2406, 2404, 2405, 2411};

// Objects are numbered from 1 and the number is the index itself. Nothing is checked here, so a
// caller must bring a number within the figure's objects.
const TobjetFlatfig& objet(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }

std::string_view mot(TnumeroPhrase n) { return textePhraseDeNumero(n); }

// The digits are formed in a local buffer and copied into the returned string, so the result
// outlives the buffer.
std::string nombre(double x) {
    Chaine255 t;
    reelEnTexte(t, x);
    return std::string(t.vue());
}

std::string nomCrochets(const TfigureFlatfig& f, int a) {
    ChaineCourte<80> nom;
    nomAvecCrochets(f, a, nom);
    return std::string(nom.vue());
}

std::string nomSimple(const TfigureFlatfig& f, int a) {
    ChaineCourte<80> nom;
    nomObjet(f, a, nom);
    return std::string(nom.vue());
}

// The name of a in an option list: as formulas write it (vec(u) for a
// vector, the only form by which a list finds a vector), without the
// brackets of a line, ray or segment through two points, unless that name
// would read back as another object (the line (AB) beside the segment
// [AB]); then with its kind's brackets, which name it alone.
std::string nomDeListe(const TfigureFlatfig& f, int a) {
    ChaineCourte<80> nom;
    nomEcritObjet(f, a, nom);
    if (chercheObjetParNomEcrit(f, nom.vue()) == a) return std::string(nom.vue());
    return nomCrochets(f, a);
}

// One more phrase argument: ";" before it, the byte 255 for a ";" inside it.
void ajouteArgument(std::string& arguments, std::string_view partie, bool premier) {
    if (!premier) arguments += ';';
    for (char c : partie) arguments += c == ';' ? '\xFF' : c;
}

// The arguments travel as one string split at ";". For {"A", "1;2"} the joined text is A, then
// ";", then 1, the byte 255 and 2, so the phrase still receives two arguments and not three.
std::string phraseRemplie(TnumeroPhrase n, std::initializer_list<std::string_view> arguments) {
    std::string joints;
    bool premier = true;
    for (std::string_view a : arguments) {
        // The separator depends on this flag and not on joints being empty: an empty first
        // argument must still be followed by ";", or the second would take its place in the
        // phrase.
        ajouteArgument(joints, a, premier);
        premier = false;
    }
    return phraseAvecArgumentsEntiere(n, joints);
}

// The text being written: every line after the first begins with CR LF.
class Redaction {
public:
    // The string is held by reference, so it must outlive the object. The owner may also append to
    // it directly, as ecritTexteFigure does for the comment, but such text escapes mesure.
    explicit Redaction(std::string& texte) : texte_(texte) {}

    void premiereLigne(std::string_view contenu) {
        texte_ += contenu;
        mesure(contenu.size());
    }
    // The indent counts in the measured length, since it is part of the line that will be read.
    void ligne(std::string_view contenu, int retrait = 0) {
        texte_ += "\r\n";
        texte_.append(static_cast<std::size_t>(retrait), ' ');
        texte_ += contenu;
        mesure(contenu.size() + static_cast<std::size_t>(retrait));
    }
    void phrase(TnumeroPhrase n, std::initializer_list<std::string_view> arguments, int retrait = 0) {
        ligne(phraseRemplie(n, arguments), retrait);
    }
    // Adds one line end and nothing else. The next ligne brings its own CR LF, which leaves one
    // empty line between the two, so this is called just before the line to set apart.
    void blanche() { texte_ += "\r\n"; }
    // A text already made of lines, each preceded by CR LF.
    void lignes(std::string_view bloc) {
        texte_ += bloc;
        // CR and LF each end a piece, so a CR LF pair yields an extra piece of length 0 that
        // cannot exceed the limit. For CR LF followed by "AB" the measured lengths are 0, 0 and 2.
        // An empty block measures 0 once and stops.
        std::size_t debut = 0;
        while (debut <= bloc.size()) {
            std::size_t fin = bloc.find_first_of("\r\n", debut);
            if (fin == std::string_view::npos) fin = bloc.size();
            mesure(fin - debut);
            debut = fin + 1;
        }
    }

    // Items joined by `separateur` into phrase n (its #1 after `avant`), a
    // new line once the list passes 60 characters, with phrase `suite` from
    // the second line on.
    void liste(TnumeroPhrase n, TnumeroPhrase suite, const std::vector<std::string>& elements,
               std::string_view separateur, int retrait = 0, std::string_view avant = {}) {
        // An element is never cut: the length is tested after adding it, so a line may pass 60.
        // With names of 25 characters joined by ", ", two make 52 and the third makes 79, which
        // closes the line; the fourth opens the next one. An empty list writes nothing.
        std::string courante;
        TnumeroPhrase numero = n;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (!courante.empty()) courante += separateur;
            courante += elements[i];
            if (courante.size() > largeurListe || i + 1 == elements.size()) {
                while (!courante.empty() && courante.back() == ' ') courante.pop_back();
                // When given, `avant` is repeated as the first argument on each line of the list,
                // so every line names what it applies to and can be read alone.
                if (avant.empty()) phrase(numero, {courante}, retrait);
                else phrase(numero, {avant, courante}, retrait);
                // Emptying the line here also keeps a separator from opening the next one, because
                // a separator is added only to a line that has begun. The closed line therefore
                // ends without one.
                courante.clear();
                numero = suite;
            }
        }
    }

    // Something written would not be read back whole.
    void refuse() { illisible_ = true; }
    bool illisible() const { return illisible_; }

private:
    // The flag is raised and never lowered. One line that is too long condemns the whole text,
    // which ecritTexteFigure finds out after the last section.
    void mesure(std::size_t longueur) {
        if (longueur > longueurMaxLigneTexte) illisible_ = true;
    }
    std::string& texte_;
    bool illisible_ = false;
};

// ------------------------------------------------------------ drawing lines

void ajouteMot(std::string& mots, std::string_view m) {
    if (!mots.empty()) mots += ", ";
    mots += m;
}

// A byte of piloteRouge, piloteVert or piloteBleu is the number of the object driving that
// component, 0 for none. A driven component is written as that object's name, a fixed one as its
// value: red driven by an object named r, green 20 and blue 0 give "r,20,0" inside the colour
// form.
void motsCouleur(const TfigureFlatfig& f, const TstyleObjet& s, std::string& mots) {
    const TcodeCouleur palette = numeroDeCouleur(s.rouge, s.vert, s.bleu);
    const bool pilotee = s.piloteRouge != 0 || s.piloteVert != 0 || s.piloteBleu != 0;
    // A keyword serves when no component is driven and the colour is standard. Palette numbers 101
    // to 120 are kept out even then and go to the component form, as does a colour that matches no
    // row of the table.
    if (!pilotee && couleurStandard(s) && !(palette >= 101 && palette <= 120)) {
        const COLORREF c = couleurRGB(s);
        // Plain black adds no word, so an object that is black and otherwise ordinary ends up with
        // no drawing line.
        if (c == couleurNoire) return;
        for (const MotCouleur& m : motsCouleurs)
            if (couleurDeNumero(m.code) == c) {
                ajouteMot(mots, mot(m.mot));
                return;
            }
    }
    const auto composante = [&](std::uint8_t pilote, std::uint8_t valeur) {
        return pilote != 0 ? nomSimple(f, pilote) : std::to_string(valeur);
    };
    std::string t(mot(phraseCouleurRVBDebut));
    t += composante(s.piloteRouge, s.rouge) + "," + composante(s.piloteVert, s.vert) + "," +
         composante(s.piloteBleu, s.bleu) + ")";
    ajouteMot(mots, t);
}

// A half-plane is absent here although genreRemplissable accepts it: it can take a fill pattern
// word but no thick or dashed word.
bool genreATrait(TgenreObjet g) {
    switch (g) {
        case TgenreObjet::segment: case TgenreObjet::droite: case TgenreObjet::demiDroite:
        case TgenreObjet::cercle: case TgenreObjet::arc: case TgenreObjet::rectangle:
        case TgenreObjet::polygone: case TgenreObjet::cadre: return true;
        default: return false;
    }
}

bool genreRemplissable(TgenreObjet g) {
    switch (g) {
        case TgenreObjet::cercle: case TgenreObjet::arc: case TgenreObjet::rectangle:
        case TgenreObjet::polygone: case TgenreObjet::cadre: case TgenreObjet::demiPlan: return true;
        default: return false;
    }
}

// The particularities of object a's drawing, joined by ", "; empty when it
// is drawn as any new object of its kind.
std::string particularites(const TfigureFlatfig& f, int a) {
    const TobjetFlatfig& o = objet(f, a);
    const TstyleObjet& s = o.style;
    const auto bit = [&](std::uint16_t masque) { return (s.motStyle & masque) != 0; };
    std::string mots;
    motsCouleur(f, s, mots);
    // One of the two words is added in both cases, so the list is not empty for this object and
    // its state is stated explicitly. The return keeps the tests for other kinds away from it.
    if (a == objetRepere) {
        ajouteMot(mots, mot(objetVisible(s) ? motDessine : motNonDessine));
        return mots;
    }
    if (o.genre == TgenreObjet::point) {
        if (bit(styleNomDessus)) ajouteMot(mots, mot(motNomDessus));
        if (bit(styleNomDessous)) ajouteMot(mots, mot(motNomDessous));
        if (bit(styleNomDroite)) ajouteMot(mots, mot(motNomDroite));
        if (bit(styleNomGauche)) ajouteMot(mots, mot(motNomGauche));
        // A mark value outside these three is the ordinary one and adds no word.
        switch (champPointStyle(s)) {
            case marqueNonDessinee: ajouteMot(mots, mot(motMarqueNonDessinee)); break;
            case marqueFine: ajouteMot(mots, mot(motMarqueFine)); break;
            case marqueEpaisse: ajouteMot(mots, mot(motMarqueEpaisse)); break;
            default: break;
        }
        if (bit(styleNomNonDessine)) ajouteMot(mots, mot(motNomNonDessine));
    } else if (o.genre == TgenreObjet::courbe) {
        if (o.construction == constructionGrapheSuite) {
            // The sense is the reverse of the other curves: here the missing thick bit earns a
            // word, while there the thick bit being set does.
            if (!bit(stylePointsEpais)) ajouteMot(mots, mot(motPointsFins));
        } else {
            if (bit(styleTraitEpais)) ajouteMot(mots, mot(motTraitEpais));
            // A new locus's points are not joined: joined ones say so.
            if (!bit(stylePointsLies)) ajouteMot(mots, mot(motPointsNonLies));
            else if (o.construction == constructions::lieu) ajouteMot(mots, mot(motPointsLies));
        }
    } else if (o.genre == TgenreObjet::repere) {
        // The grid word hides the word for a missing graduation: with both bits set only the grid
        // is written.
        if (bit(styleQuadrillage)) ajouteMot(mots, mot(motQuadrillage));
        else if (bit(styleNonGradue)) ajouteMot(mots, mot(motNonGradue));
        if (bit(styleMarquesNumeriques)) ajouteMot(mots, mot(motMarquesNumeriques));
    } else {
        if (genreATrait(o.genre)) {
            if (bit(styleTraitEpais)) ajouteMot(mots, mot(motTraitEpais));
            if (bit(styleTirete)) ajouteMot(mots, mot(motTirete));
        }
        if (o.construction == constructions::droiteMunieDuRepere) {
            if (bit(styleNonGradue)) ajouteMot(mots, mot(motNonGradue));
            if (bit(styleMarquesNumeriques)) ajouteMot(mots, mot(motMarquesNumeriques));
        }
        // The field has four bits, of which a pattern uses three: a name
        // placement word read for a surface may have set the fourth.
        if (genreRemplissable(o.genre) && bit(styleRempli))
            ajouteMot(mots, mot(motsMotifs[static_cast<std::size_t>((s.motStyle & styleChampMotif) >> decalageMotif) %
                                           motsMotifs.size()]));
    }
    // A hidden object of any kind keeps its state through the text.
    if (!objetVisible(s)) ajouteMot(mots, mot(motNonDessine));
    // A half-plane is made filled, and a drawing line's reset empties it:
    // an empty one needs a line, whose word changes nothing else.
    if (mots.empty() && o.genre == TgenreObjet::demiPlan && !bit(styleRempli)) ajouteMot(mots, mot(motDessine));
    return mots;
}

// An object made by a prototype whose last object had a drawing line is
// drawn as that object; no line when nothing differs from it.
bool styleDuPrototype(const TfigureFlatfig& f, const TobjetFlatfig& o) {
    if (o.prototype == 0) return false;
    const TprototypeFigure* p = prototypeDeFigure(f, o.prototype);
    if (p == nullptr || !p->styleDernierObjet || !p->figure || p->figure->nombreObjets == 0) return false;
    // Numbering starts at 1, so the last object stands at index nombreObjets; the test for zero
    // objects above makes this index a real object.
    const TstyleObjet& modele = p->figure->objets[p->figure->nombreObjets].style;
    const TstyleObjet& s = o.style;
    // The large name has a line of its own; trace and undefined colour are states, not looks.
    constexpr std::uint16_t horsDessin = styleGrosNom | styleTrace | styleCouleurIndefinie;
    // The bits in horsDessin are cleared on both sides before comparing. An object that differs
    // from its model just by its trace bit still counts as drawn alike, while a difference in one
    // colour byte or one driver does not.
    return (s.motStyle & ~horsDessin) == (modele.motStyle & ~horsDessin) && s.rouge == modele.rouge && s.vert == modele.vert &&
           s.bleu == modele.bleu && s.piloteRouge == modele.piloteRouge && s.piloteVert == modele.piloteVert &&
           s.piloteBleu == modele.piloteBleu;
}

// Nothing is written in three cases: an object that cannot be drawn, other than the predefined
// frame; one drawn as its prototype's last object; and one with no particularity. Callers may
// therefore call it for any object without testing first.
void ligneDessin(Redaction& r, const TfigureFlatfig& f, int a, int retrait) {
    if (!objetDessinable(objet(f, a)) && a != objetRepere) return;
    if (styleDuPrototype(f, objet(f, a))) return;
    const std::string mots = particularites(f, a);
    if (mots.empty()) return;
    r.phrase(phraseDessin, {nomCrochets(f, a), mots}, retrait);
}

// The colour of a is driven by an object made after it: its drawing line
// must wait until that object exists.
bool dessinDiffere(const TfigureFlatfig& f, int a) {
    const TstyleObjet& s = objet(f, a).style;
    // An undriven component holds 0, so a colour without drivers gives 0 and is not deferred.
    // Object 12 with its red driven by object 15 is deferred, whereas a driver numbered 9 already
    // exists and the line can follow at once.
    return std::max({s.piloteRouge, s.piloteVert, s.piloteBleu}) > a;
}

// ------------------------------------------------------------ object lines

void ligneParametresLibre(Redaction& r, const TfigureFlatfig& f, int a) {
    const TobjetFlatfig& o = objet(f, a);
    if (!objetLibre(o)) return;
    const std::string nom = nomSimple(f, a);
    // The construction decides which stored values are the free parameters. The first two point
    // constructions keep them in values 3 and 4, the plain free point in 1 and 2, and the free
    // numbers in value 1.
    switch (o.construction) {
        case constructions::pointLibreCoordonneesEntieres:
        case constructions::pointLibreDansCadre:
            r.phrase(phraseParametresLibres, {nom, nombre(valeur3(f, a)), nombre(valeur4(f, a))}, 3);
            break;
        case constructions::pointLibre:
            r.phrase(phraseParametresLibres, {nom, nombre(valeur1(f, a)), nombre(valeur2(f, a))}, 3);
            break;
        case constructions::entierLibreIntervalle:
        case constructions::reelLibreIntervalle:
        case constructions::reelLibre:
        case constructions::entierLibre: r.phrase(phraseParametreLibre, {nom, nombre(valeur1(f, a))}, 3); break;
        default:
            // The other free points have a single parameter, stored as value 3. A free object of
            // another kind that reaches this case gets no line.
            if (o.genre == TgenreObjet::point) r.phrase(phraseParametreLibre, {nom, nombre(valeur3(f, a))}, 3);
            break;
    }
}

std::string_view pasParDefaut(TnumeroConstruction c) {
    // The range test relies on the construction numbers from pointLibreSurSegment to
    // pointLibreSurArc being consecutive. The results are texts because lignePasClavier compares
    // them with the step as written: "0.10" would not equal "0.1", and its line would be written.
    if ((c >= constructions::pointLibreSurSegment && c <= constructions::pointLibreSurArc) ||
        c == constructions::pointLibre || c == constructions::pointLibreDansCadre)
        return "0.01";
    if (c == constructions::reelLibreIntervalle || c == constructions::reelLibre) return "0.1";
    return "1";
}

// The steering reference of the keyboard step, by construction and the
// object's alternative-mode bit; 0 for a construction without one.
TnumeroPhrase referencePas(TnumeroConstruction c, bool alternatif) {
    // The meaning of the bit changes with the construction. For a segment, circle or arc a set bit
    // selects the window; for a ray, a line or a free point it is the clear bit that does.
    // Treating all cases alike would swap the reference when the text is read back.
    switch (c) {
        case constructions::pointLibreSurSegment: return alternatif ? motParFenetre : motParSegment;
        case constructions::pointLibreSurCercle: return alternatif ? motParFenetre : motParCercle;
        case constructions::pointLibreSurArc: return alternatif ? motParFenetre : motParArc;
        case constructions::pointLibreSurDemiDroite: return alternatif ? motParDemiDroite : motParFenetre;
        case constructions::pointLibreSurDroite: return alternatif ? motParDroite : motParFenetre;
        case constructions::pointLibre:
        case constructions::pointLibreDansCadre: return alternatif ? motParVovi : motParFenetre;
        default: return 0;
    }
}

void lignePasClavier(Redaction& r, const TfigureFlatfig& f, int a) {
    const TobjetFlatfig& o = objet(f, a);
    if (!objetLibre(o) || o.nombreValeurs == 0) return;
    const TnumeroConstruction c = o.construction;
    const bool intervalle = c == constructions::entierLibreIntervalle || c == constructions::reelLibreIntervalle;
    // The step in force is the last of the object's values, which is why an object without values
    // leaves above: the index would otherwise fall before its own slots.
    const double stocke = f.valeurs[static_cast<std::size_t>(o.premiereValeur + o.nombreValeurs - 1)];
    std::string pas;
    // The step's expression is the third code of an interval construction and the first code of
    // the others. When the object has too few codes, the step stays empty and the stored number is
    // used.
    const int rang = intervalle ? 3 : 1;
    if (o.nombreCodes >= rang) {
        Chaine255 t;
        texteDefinitionMathObjet(f, o.premierCode + rang - 1, false, t);
        pas = t.vue();
    }
    if (!pas.empty()) {
        double valeur = 0;
        TnumeroPhrase erreur = 0;
        valeurExpressionTexte(f, pas, 1, erreur, valeur);
        // The expression is kept if it evaluates within 10 percent of the stored step: with 0.1
        // stored, 0.105 passes and 0.2 is dropped for the number. The negated comparison also
        // rejects a NaN, and a stored step of 0 accepts nothing but exactly 0.
        if (erreur != 0 || !(std::fabs(valeur - stocke) <= std::fabs(stocke) / 10)) pas.clear();
    }
    if (pas.empty()) pas = nombre(stocke);
    const bool nonModifiable = etatBit5(o);
    const bool alternatif = etatBit4(o);
    // The line is omitted when step, steering and reference are all the defaults. Bit 4 is ignored
    // for intervals because there it marks the loop option, which ecritOptionsObjets writes in its
    // own list.
    if (pas == pasParDefaut(c) && !nonModifiable && (intervalle || !alternatif)) return;
    std::string suite;
    if (const TnumeroPhrase ref = referencePas(c, alternatif); ref != 0) {
        suite = mot(ref);
        suite += ", ";
    }
    suite += mot(nonModifiable ? motNonModifiable : motModifiable);
    r.phrase(phrasePasClavier, {nomSimple(f, a), pas, suite}, 3);
}

// The points are numbered from 1. Each item carries its own trailing blank and the separator is
// empty, so the pairs (0,1) and (2,3) give "(0,1) (2,3)"; liste removes the blank left at the end
// of a line.
void ligneValeursFonction(Redaction& r, const TfigureFlatfig& f, int a) {
    if (objet(f, a).construction != constructionFonctionParValeurs) return;
    const TfonctionNumerique* fn = fonctionDeObjet(f, a);
    if (fn == nullptr || fn->nombrePoints == 0) return;
    std::vector<std::string> points;
    for (int i = 1; i <= fn->nombrePoints; ++i)
        points.push_back("(" + nombre(fn->abscisses[static_cast<std::size_t>(i)]) + "," +
                         nombre(fn->ordonnees[static_cast<std::size_t>(i)]) + ") ");
    r.liste(phraseValeurs, phraseValeurs, points, "", 2, nomSimple(f, a));
}

// The defining sentence of a (preceded by CR LF), whole.
void ligneCreation(Redaction& r, const TfigureFlatfig& f, int a) {
    // The sentence may span several lines, so it goes through lignes, which measures them one by
    // one, rather than through ligne, which would count them as a single long one.
    std::string t;
    texteDefinitionObjet(f, a, t);
    r.lignes(t);
}

bool enFin(const TobjetFlatfig& o) {
    return affichagesEnFin && (o.genre == TgenreObjet::affichage || o.genre == TgenreObjet::commande);
}

// ------------------------------------------------------------ option lists

// The names of the objects from `premier` on that `choix` keeps, each
// written by `nom`: the selections for trace and the clipped drawings name
// their objects with brackets, the other option lists by nomDeListe.
template <class Choix>
std::vector<std::string> noms(const TfigureFlatfig& f, int premier, Choix&& choix,
                              std::string (*nom)(const TfigureFlatfig&, int) = nomDeListe) {
    // The upper bound is included because the last object has the number nombreObjets. The names
    // come out in creation order, and `choix` receives both the object and its number, since some
    // options are held by the figure and not by the object.
    std::vector<std::string> liste;
    for (int a = premier; a <= f.nombreObjets; ++a)
        if (choix(objet(f, a), a)) liste.push_back(nom(f, a));
    return liste;
}

void listeOption(Redaction& r, TnumeroPhrase n, const std::vector<std::string>& liste) {
    // Leaving here also saves the blank line, so an option that no object has leaves no gap in the
    // text.
    if (liste.empty()) return;
    r.blanche();
    r.liste(n, n, liste, ", ");
}

// A kept line: a "%" line as it is, a coded line as its sentence in the
// current language, anything else as it was kept.
std::string ligneConservee(std::string_view ligne) {
    // A coded line starts with this mark, then the phrase number, then the arguments, each
    // preceded by the same mark. The mark, 2100, the mark, A, the mark, B becomes phrase 2100
    // filled with A and B.
    constexpr std::string_view marque = ";\\;";
    if (ligne.substr(0, marque.size()) != marque) return std::string(ligne);
    std::vector<std::string_view> parties;
    std::string_view reste = ligne.substr(marque.size());
    // The part is stored before the end is tested, so the list has at least one element and
    // parties[0] exists even when nothing follows the mark. The parts are views into `ligne` and
    // are used before it goes away.
    while (true) {
        const std::size_t q = reste.find(marque);
        parties.push_back(reste.substr(0, q));
        if (q == std::string_view::npos) break;
        reste.remove_prefix(q + marque.size());
    }
    int numero = 0;
    for (char c : parties[0])
        if (c >= '0' && c <= '9') numero = numero * 10 + (c - '0');
    // Characters other than digits were skipped, so a field without digits gives 0. It falls
    // outside this range like any other unsuitable number, and the line is then returned unchanged
    // instead of becoming a wrong sentence.
    if (numero < 2000 || numero > 2377) return std::string(ligne);
    std::string arguments;
    // Part 0 is the number, so the arguments start at 1. Going through ajouteArgument protects a
    // ";" inside an argument, exactly as for the sentences written from the figure.
    for (std::size_t k = 1; k < parties.size(); ++k) ajouteArgument(arguments, parties[k], k == 1);
    return phraseAvecArgumentsEntiere(static_cast<TnumeroPhrase>(numero), arguments);
}

void lignesConservees(Redaction& r, std::string_view texte) {
    // Each line is trimmed on both sides and dropped if nothing remains. This also absorbs the
    // empty piece between CR and LF, and it means that neither indentation nor blank lines of the
    // kept text are reproduced.
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t')) ligne.remove_prefix(1);
        while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t')) ligne.remove_suffix(1);
        if (!ligne.empty()) r.ligne(ligneConservee(ligne));
        debut = fin + 1;
    }
}

// ------------------------------------------------------------ the sections

void ecritCadreVisible(Redaction& r, const TfigureFlatfig& f) {
    // The four bounds of the visible window sit from the seventh value of the predefined frame on,
    // in the order xmin, xmax, ymin, ymax.
    const double* v = &f.valeurs[static_cast<std::size_t>(objet(f, objetRepere).premiereValeur) + 6];
    const double xmin = v[0], xmax = v[1], ymin = v[2], ymax = v[3];
    // The area written is a square centred in the window, as wide as its shorter side. These
    // initial left and right bounds are already the right ones when the drawing is not wider than
    // high, so the last branch computes just the top.
    double gauche = xmin, droite = xmax, haut = 0;
    if (!(xmax > xmin) && f.zoom > 0) {
        // No drawing rectangle yet, so no visible window: the square the
        // zoom and the offsets place, which the frame line gives back.
        gauche = -(f.decalageX + 100) / f.zoom;
        droite = -(f.decalageX - 100) / f.zoom;
        haut = (f.decalageY + 100) / f.zoom;
    } else if (f.largeurDessin > f.hauteurDessin) {
        // For x from -8 to 8 and y from -5 to 5, the centre is 0 and the half-height 5, which
        // gives left -5, right 5 and top 5.
        const double c = (xmin + xmax) / 2, h = (ymax - ymin) / 2;
        gauche = c - h;
        droite = c + h;
        haut = ymax;
    } else {
        // For x from -5 to 5 and y from -8 to 8, the top is 0 + 5 = 5: the middle height plus half
        // the width.
        haut = (ymin + ymax) / 2 + (xmax - xmin) / 2;
    }
    // Three numbers are enough because the area is square: its bottom is the top less the width.
    r.phrase(phrasePositionVovi, {nombre(gauche), nombre(droite), nombre(haut)});
}

void ecritObjets(Redaction& r, const TfigureFlatfig& f) {
    if (f.nombreObjets > nombreObjetsPredefinis) r.blanche();
    // Numbers of the objects whose drawing line names a later object. They wait for the end of the
    // loop, when the objects they depend on have had their turn.
    std::vector<int> differes;
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = objet(f, a);
        if (enFin(o)) continue;
        // The creation sentence comes first because the lines after it refer to the object by
        // name; the indented ones complete it.
        ligneCreation(r, f, a);
        ligneParametresLibre(r, f, a);
        lignePasClavier(r, f, a);
        if (dessinDiffere(f, a)) differes.push_back(a);
        else ligneDessin(r, f, a, 3);
        ligneValeursFonction(r, f, a);
    }
    for (int a : differes) ligneDessin(r, f, a, 3);
}

void ecritAffichagesEtCommandes(Redaction& r, const TfigureFlatfig& f) {
    if (f.hauteurZoneAffichages > 0) {
        r.blanche();
        r.phrase(phraseHauteurAffichages, {nombre(f.hauteurZoneAffichages)});
        for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
            const TobjetFlatfig& o = objet(f, a);
            if (o.genre != TgenreObjet::affichage) continue;
            if (affichagesEnFin) {
                ligneCreation(r, f, a);
                ligneDessin(r, f, a, 3);
            }
            // Written whether the display is created just above or was created among the objects,
            // since the position is not left to the creation part in either case.
            r.phrase(phrasePositionAffichage, {nomSimple(f, a), nombre(valeur1(f, a)), nombre(valeur2(f, a))}, 3);
        }
    }
    bool premiere = true;
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = objet(f, a);
        if (o.genre != TgenreObjet::commande) continue;
        // The blank line is written before the first command, so a figure without commands gets
        // none.
        if (premiere) r.blanche();
        premiere = false;
        if (affichagesEnFin) ligneCreation(r, f, a);
        if (o.construction != constructionCommandeParametres) continue;
        std::vector<std::string> valeurs;
        // The number of values is that of the object itself, and the lines repeat the command's
        // name when the list runs over.
        for (int j = 0; j < o.nombreValeurs; ++j)
            valeurs.push_back(nombre(f.valeurs[static_cast<std::size_t>(o.premiereValeur + j)]));
        r.liste(phraseParametresCommande, phraseParametresCommande, valeurs, " ", 3, nomSimple(f, a));
    }
}

void ecritOptionsObjets(Redaction& r, const TfigureFlatfig& f) {
    constexpr int premier = nombreObjetsPredefinis + 1;
    // Bit 4 means a loop for the two interval constructions alone; for free points it selects the
    // step reference. Objects made by a prototype are left out.
    listeOption(r, phraseBoucle, noms(f, premier, [](const TobjetFlatfig& o, int) {
                    return (o.construction == constructions::entierLibreIntervalle ||
                            o.construction == constructions::reelLibreIntervalle) &&
                           o.prototype == 0 && etatBit4(o);
                }));
    listeOption(r, phraseObjetsBloques,
                noms(f, premier, [](const TobjetFlatfig& o, int) { return objetLibre(o) && etatBit3(o); }));
    // 0 means that no object is steered. A number beyond the last object is passed over, so the
    // name is not looked up for an object that does not exist.
    if (f.objetPiloteClavier != 0 && f.objetPiloteClavier <= f.nombreObjets) {
        r.blanche();
        r.phrase(phraseObjetPilote, {nomSimple(f, f.objetPiloteClavier)});
    }
    // The search starts at 1 and not after the predefined objects, because those can be in the
    // trace selection too. Membership is a bit of the figure, indexed by object number.
    const std::vector<std::string> trace = noms(
        f, 1, [&](const TobjetFlatfig&, int a) { return f.selectionTrace.test(static_cast<std::size_t>(a)); },
        nomCrochets);
    if (!trace.empty()) {
        r.blanche();
        r.liste(phraseSelectionTrace, phraseSuiteSelection, trace, ", ");
    }
    bool cadres = false;
    for (int c = premier; c <= f.nombreObjets; ++c) {
        if (objet(f, c).genre != TgenreObjet::cadre) continue;
        // Objects are gathered frame by frame through the frame number they carry in
        // objetDessinLie. The predefined frame can be limited as well, so the search starts there.
        // A frame that limits nothing writes no line and does not use up the group's single blank
        // line.
        const std::vector<std::string> limites = noms(
            f, objetRepere, [&](const TobjetFlatfig& o, int) { return objetDessinable(o) && o.objetDessinLie == c; },
            nomCrochets);
        if (limites.empty()) continue;
        if (!cadres) r.blanche();
        cadres = true;
        r.liste(phraseLimitesCadre, phraseLimitesCadre, limites, ", ", 0, nomCrochets(f, c));
    }
}

void ecritCopies(Redaction& r, const TfigureFlatfig& f) {
    const std::array<double, 4>& c = f.cadreCopie;
    // Exact comparison suits a frame left at these same constants; any other value, however close,
    // is written out.
    if (!(c[0] == 0.1 && c[1] == 0.1 && c[2] == 0.9 && c[3] == 0.9)) {
        // Each number is cut, not rounded, to ten characters: the text 0.123456789 becomes
        // 0.12345678.
        const auto dix = [](double x) { return nombre(x).substr(0, 10); };
        r.blanche();
        r.phrase(phraseDoubleCadre, {dix(c[0]), dix(c[1]), dix(c[2]), dix(c[3])});
    }
    if (f.tailleCopie > 0) {
        r.blanche();
        r.phrase(phrasePreferences, {});
        r.phrase(phraseUniteReference, {mot(f.tailleEstLargeur ? motLargeurImage : motUniteUoxy), nombre(f.tailleCopie)},
                 2);
        // A copy type other than 2 or 3 takes the third word, so the line is complete whatever the
        // stored number.
        const TnumeroPhrase type = f.typeCopie == 2   ? motCopieCouleur
                                   : f.typeCopie == 3 ? motCopieNoirEtBlanc
                                                      : motCopiePointParPoint;
        r.phrase(phraseTypeCopie, {mot(type)}, 2);
    }
}

void ecritProtections(Redaction& r, const TfigureFlatfig& f) {
    constexpr int premier = nombreObjetsPredefinis + 1;
    std::vector<std::string> proteges;
    // The predefined frame is tested apart because the search below starts after the predefined
    // objects. Bits 6 and 7 do not matter for it.
    if (etatBit1(objet(f, objetRepere))) proteges.push_back(nomDeListe(f, objetRepere));
    // An object with bit 6 or bit 7 is left out here, since it is named in one of the two lists
    // that follow. One with both bits appears in both lists, and bit 2 is independent of all this.
    const std::vector<std::string> autres = noms(f, premier, [](const TobjetFlatfig& o, int) {
        return etatBit1(o) && !etatBit6(o) && !etatBit7(o);
    });
    proteges.insert(proteges.end(), autres.begin(), autres.end());
    listeOption(r, phraseProteges, proteges);
    listeOption(r, phraseRappelLimite, noms(f, premier, [](const TobjetFlatfig& o, int) { return etatBit7(o); }));
    listeOption(r, phraseSaufRedefinition, noms(f, premier, [](const TobjetFlatfig& o, int) { return etatBit6(o); }));
    listeOption(r, phraseAccesInterdit, noms(f, 1, [](const TobjetFlatfig& o, int) { return etatBit2(o); }));
}

void ecritOptionsFigure(Redaction& r, const TfigureFlatfig& f) {
    // A predefined frame or unit is the ordinary case and is not written; a number above the
    // predefined ones names an object of the figure, which has to be stated.
    if (f.repereParDefaut > nombreObjetsPredefinis) {
        r.blanche();
        r.phrase(phraseRepereDefaut, {nomSimple(f, f.repereParDefaut)});
    }
    if (f.uniteLongueurParDefaut > nombreObjetsPredefinis) {
        r.blanche();
        r.phrase(phraseUniteDefaut, {nomSimple(f, f.uniteLongueurParDefaut)});
    }
    if (f.anglesEnDegres) {
        r.blanche();
        r.phrase(phraseAnglesEnDegres, {});
    }
    ecritProtections(r, f);
    if (f.importationActive) r.phrase(phraseImportation, {});
    if (!f.nomsPointsAffiches) r.phrase(phraseNomsNonAffiches, {});
    // 100 is the period that goes without saying.
    if (f.periodeHorloge != 100) {
        r.blanche();
        r.phrase(phrasePeriodeHorloge, {nombre(f.periodeHorloge)});
    }
    if (!f.exportationAutorisee) r.phrase(phraseExportationInterdite, {});
    // Both answers have a sentence, so the flag tells whether the option was given at all. Without
    // it, a figure that states nothing could not be told from one that states the usual choice.
    if (f.optionNonValidesDonnee)
        r.phrase(f.creationObjetsNonValides ? phraseAutoriseNonValides : phraseInterditNonValides, {});
    if (f.cadrageInterdit) r.phrase(phraseCadrageInterdit, {});
    if (f.couleurFondDonnee) {
        Chaine80 couleur;
        phraseCouleurRVB(static_cast<COLORREF>(f.couleurFond), couleur);
        r.blanche();
        r.phrase(phraseCouleurFond, {couleur.vue()});
    }
}

void ecritPoints(Redaction& r, const TfigureFlatfig& f) {
    bool premiere = true;
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = objet(f, a);
        // An attachment number of 0 means a point attached to nothing. These lines form a first
        // group, complete before the names to display begin.
        if (o.construction != constructions::pointLibre || o.objetAttache == 0) continue;
        if (premiere) r.blanche();
        premiere = false;
        r.phrase(phraseColle, {nomSimple(f, a), nomSimple(f, o.objetAttache)});
    }
    premiere = true;
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = objet(f, a);
        if (o.genre != TgenreObjet::point) continue;
        ChaineCourte<80> substitut;
        secondMotNomObjet(f, a, substitut);
        const bool enGrand = (o.style.motStyle & styleGrosNom) != 0;
        // A point needs a line if it has a substitute text, is shown large, or both. A large point
        // without a substitute gets its own name twice, so a point A gives the arguments A and A.
        if (substitut.empty() && !enGrand) continue;
        const std::string nom = nomSimple(f, a);
        if (premiere) r.blanche();
        premiere = false;
        r.phrase(enGrand ? phraseAfficherEnGrand : phraseAfficherALaPlace,
                 {nom, substitut.empty() ? std::string_view(nom) : substitut.vue()});
    }
}

// The shortest list of menu paths that names every command the figure
// forbids, in menu order (a submenu forbidden whole by its own path).
void ecritOptionsInterdites(Redaction& r, const TfigureFlatfig& f) {
    std::vector<std::string> chemins;
    for (int c : listeOptionsInterdites(f.commandesAutorisees)) chemins.push_back(cheminMenuDeCommande(c));
    if (chemins.empty()) return;
    r.blanche();
    r.liste(phraseOptionsInterdites, phraseOptionsInterdites, chemins, ",");
}

}  // namespace

// Appends one prototype block: the opening line with the title, the private figure, the interface
// heading, the model sentence, the prompts, the help, then the closing line with the same title.
// The block begins and ends with CR LF, and the caller's size test counts on both.
void ecritPrototype(const TprototypeFigure& p, std::string& texte) {
    const std::string titre = "[" + std::string(p.titre.vue()) + "]";
    texte += "\r\n" + phraseRemplie(phraseDebutBloc, {titre});
    if (p.figure) {
        const TfigureFlatfig& privee = *p.figure;
        std::string bloc;
        // The refusal flag of this local writer is not consulted. ecritTexteFigure passes the
        // finished block to its own writer, which measures its lines again, prompts and help
        // included.
        Redaction r(bloc);
        for (int a = nombreObjetsPredefinis + 1; a <= privee.nombreObjets; ++a) {
            ligneCreation(r, privee, a);
            // In a private figure the parameters are written just for the objects whose text gave
            // them, unlike the main figure, where a free object's current parameters are written.
            if (privee.parametresDonnesParTexte.test(static_cast<std::size_t>(a))) ligneParametresLibre(r, privee, a);
        }
        // The last object's drawing lines as they were read, in the language written.
        if (privee.nombreObjets > nombreObjetsPredefinis)
            for (const TligneDessinLue& d : p.dessinsDernierObjet) {
                std::string mots;
                // The stored colour is the component list without its opening words or closing
                // bracket, so both are put back, the opening in the current language.
                if (!d.couleur.empty()) ajouteMot(mots, std::string(mot(phraseCouleurRVBDebut)) + d.couleur + ")");
                for (TnumeroPhrase m : d.mots) ajouteMot(mots, mot(m));
                // "Dessin de" is French only; the sentence of every language does the same.
                const TnumeroPhrase phrase = d.phrase == phraseDessinCourte ? phraseDessin : d.phrase;
                if (!mots.empty()) r.phrase(phrase, {nomCrochets(privee, privee.nombreObjets), mots}, 3);
            }
        if (privee.prototypesHorsMenu) r.phrase(phraseHorsMenu, {});
        lignesConservees(r, privee.lignesConservees);
        texte += bloc;
    }
    texte += "\r\n";
    texte += mot(phraseDescriptionInterface);
    texte += "\r\n";
    texte += p.modeleEcrit.vue();
    // The prompts are numbered from 1 to one more than the number of data, and the second test
    // stops the loop at the end of the table if that count goes beyond it.
    for (int i = 1; i <= p.nombreDonnees + 1 && i < static_cast<int>(p.invites.size()); ++i) {
        texte += "\r\n";
        texte += p.invites[static_cast<std::size_t>(i)].vue();
    }
    if (!p.aide.empty()) {
        texte += "\r\n";
        texte += p.aide;
    }
    texte += "\r\n" + phraseRemplie(phraseFinBloc, {titre}) + "\r\n";
}

bool ecritTexteFigure(const TfigureFlatfig& f, std::string& texte) {
    // The caller's string is emptied at once and filled on success, so after a false return it is
    // empty and not partly written.
    texte.clear();
    std::string t;
    Redaction r(t);
    const TcodeLangue langue = langueCourante();
    // The heading phrases of the languages follow one another, language 1 first. The clamp keeps
    // the number among these five: 0 gives the first and 7 the fifth.
    r.premiereLigne(mot(static_cast<TnumeroPhrase>(phraseEnTeteFrancais + std::clamp<int>(langue, 1, 5) - 1)));
    r.phrase(phraseVersion, {nombre(f.versionTexte)});
    r.blanche();
    // A figure may use the prototypes of another one. Blocks are written only when it serves
    // itself, so borrowed prototypes are not copied into its text. They come ahead of the objects
    // that may have been made with them.
    const TfigureFlatfig& serveuse = f.figureDesPrototypes != nullptr ? *f.figureDesPrototypes : f;
    if (f.prototypes != nullptr && &serveuse == &f)
        for (int k = 1; k <= nombreMaxPrototypes; ++k)
            if (const TprototypeFigure* p = f.prototypes->prototypes[static_cast<std::size_t>(k)].get()) {
                std::string bloc;
                // The block carries CR LF at both ends, which are the four characters taken off
                // its size in the test below. A block of 1004 characters thus counts as 1000.
                ecritPrototype(*p, bloc);
                // The reader takes a block shorter than its text's capacity,
                // from its first line to the "]" of its end line.
                if (bloc.size() - 4 > longueurMaxTextePrototype) r.refuse();
                r.lignes(bloc);
            }
    ecritCadreVisible(r, f);
    // ecritObjets starts after the predefined objects, so the drawing line of this one has to be
    // asked for separately.
    ligneDessin(r, f, objetRepere, 0);
    ecritObjets(r, f);
    ecritAffichagesEtCommandes(r, f);
    ecritOptionsObjets(r, f);
    ecritCopies(r, f);
    ecritOptionsFigure(r, f);
    ecritPoints(r, f);
    ecritOptionsInterdites(r, f);
    if (f.optionGrosCaracteresDonnee && f.demarrerGrosCaracteres) r.phrase(phraseGrosCaracteres, {});
    lignesConservees(r, f.lignesConservees);
    r.blanche();
    r.phrase(phraseCommentaire, {});
    // The reader stops the text at the last character before the end line
    // that is no CR, LF or blank: the comment is written as it will read back.
    const std::string_view commentaire = f.texteCommentaire;
    // The comment goes straight into the string, not through the writer, so its lines are not held
    // to the line limit; it still counts in the total length tested at the end.
    t += "\r\n";
    t += commentaire.substr(0, apresDernierSignificatif(commentaire, commentaire.size()));
    r.phrase(phraseFinFigure, {});
    // Two limits are checked together: the total length, and the flag raised by a line or
    // prototype block that was too long.
    if (t.size() > longueurMaxTexteFigure || r.illisible()) return false;
    texte = std::move(t);
    return true;
}

}  // namespace flatfig
