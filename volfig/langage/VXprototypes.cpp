/*
 * Reads prototype blocks into a figure's table, recognises sentences that call them, and writes
 * them back as text. definitPrototype takes a free slot and lisPrototype fills it: the block's
 * sentences are run in an inner figure, analyseObjetsInternes sorts its objects, and lisInterface
 * reads template, prompts and help line from its comment. The template becomes numbered
 * placeholders plus a map of markers, with which appelPrototype reorders a sentence's arguments.
 * Analysis must precede the interface, since markers depend on the counts of given objects and
 * dummy variables. enDefinition stays set until reading succeeds, which hides a half-read
 * prototype from calls.
 */
#include "volfig/langage/VXprototypes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "commun/Prototypes.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXcreationObjet.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXecritureObjets.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXphrasesReglages.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using commun::Chaine10;
using commun::Chaine255;
using G = TgenreObjet;

constexpr TnumeroPhrase erreurSyntaxePrototype = 547;
constexpr TnumeroPhrase structureSaturee = 519;
constexpr TnumeroConstruction constructionVariableMuette = 241;

using TensembleConstructions = std::array<bool, 256>;

// Ranges include both ends, so {71, 71} stands for the single construction 71.
constexpr std::initializer_list<std::pair<int, int>> plagesResultat = {
    {1, 21},    {23, 29},   {31, 32},   {35, 58},   {71, 71},   {74, 75},   {101, 105}, {125, 125},
    {128, 144}, {146, 148}, {150, 151}, {153, 153}, {155, 168}, {172, 176}, {181, 182}, {184, 192},
    {197, 197}, {201, 206}, {208, 214}, {216, 219}, {227, 227}, {238, 240}, {244, 249},
};
constexpr TensembleConstructions constructionsResultat = commun::ensembleConstructions<256>(plagesResultat);
// The second list is taken out of the ranges: 37 falls in 35..58, yet the static_assert below
// checks that it is refused as a given object while remaining a possible result.
constexpr TensembleConstructions constructionsDonnees =
    commun::ensembleConstructions<256>(plagesResultat, {23, 37, 131, 175, 218, 219});
static_assert(constructionsResultat[37] && !constructionsDonnees[37] && !constructionsResultat[22]);

// The constructions of the given-object sentences 2424..2446.
bool constructionDonnee(TnumeroConstruction c) { return (c >= 225 && c <= 237) || (c >= 242 && c <= 250); }

struct TphraseDonnee {
    G genre;
    TnumeroPhrase phrase;
};
// A genre missing here gets 0 from phraseDonneeDeGenre, which the prototype dialog takes as a
// refusal.
constexpr TphraseDonnee phrasesDonnees[] = {
    {G::point, 2424},           {G::segment, 2445},           {G::droite, 2444},          {G::demiDroite, 2425},
    {G::cercle, 2426},          {G::arc, 2432},               {G::repere, 2429},          {G::reel, 2427},
    {G::fonction, 2433},        {G::uniteLongueur, 2430},     {G::vecteur, 2428},         {G::transformation, 2431},
    {G::suite, 2434},           {G::fonction2Variables, 2435}, {G::fonction3Variables, 2436},
    {G::polyedreConvexe, 2438}, {G::polygoneConvexe, 2443},   {G::sphere, 2439},          {G::plan, 2437},
    {G::cylindre, 2442},        {G::cone, 2441},              {G::troncCone, 2440},
};

bool genreFonction(G g) { return g == G::fonction || g == G::suite || g == G::fonction2Variables || g == G::fonction3Variables; }

// Where an object's values live for the evaluation: its function slot or
// its first value.
std::uint16_t placeObjet(const TobjetVolfig& o) { return genreFonction(o.genre) ? o.emplacementFonction : o.debutValeurs; }

std::uint8_t classeDeGenre(G g) {
    switch (g) {
        case G::point: case G::vecteur: return 3;
        case G::segment: case G::droite: case G::demiDroite: return 6;
        case G::cercle: return 10;
        case G::arc: return 11;
        case G::repere: case G::transformation: return 12;
        case G::reel: case G::uniteLongueur: return 1;
        case G::courbe: case G::complexe: return 2;
        case G::sphere: case G::plan: return 4;
        default: return 0;
    }
}

std::string phraseTexte(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return t.texte();
}

std::string nomDe(const TfigureVolfig& f, int a) { return nomEcritObjet(f, static_cast<std::uint8_t>(a)).texte(); }

// A prompt holding "Fin de [" in any language (French, English, German,
// Italian) is the closing line.
constexpr TcodeLangue nombreLanguesVX = 4;
bool ligneDeFin(std::string_view ligne) {
    return commun::tientDebutLigneFin(ligne, nombreLanguesVX, [](TcodeLangue langue) {
        Chaine255 t;
        phraseDeLangue(langue, phraseFinPrototype, t);
        return t.texte();
    });
}

// Object codes in the template are the bytes 1..10, which no line holds
// once control characters have been made blanks.
constexpr char marqueur(int k) { return static_cast<char>(k); }
// The last value, maxObjetsDonnes + 1, is needed for the result when the given objects take up the
// other markers.
constexpr bool estMarqueur(char c) { return c >= 1 && c <= maxObjetsDonnes + 1; }
constexpr int valeurMarqueur(char c) { return static_cast<unsigned char>(c); }

bool debutNom(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// --------------------------------------------------------- the template

// The template sentence made into the template with numbered placeholders
// and the argument map.
class LectureModele {
public:
    LectureModele(TprototypeFigure& p, const TfigureVolfig& interne) : p_(p), interne_(interne) {}

    // Tabs and line feeds are bytes 9 and 10, which would pass for markers, so control characters
    // become blanks before a marker is placed. The vec forms come next while names are still
    // letters, because marqueurNom looks objects up by their written name. The finished sentence
    // must open with the result's marker, which is 3 when there are two given objects.
    TnumeroPhrase lis(std::string_view ecrite) {
        std::string t(ecrite);
        for (char& c : t)
            if (static_cast<unsigned char>(c) < ' ') c = ' ';
        if (const TnumeroPhrase e = remplaceVec(t)) return e;
        remplaceNoms(t);
        if (t.empty() || t.front() != marqueur(marqueurResultat())) return erreurModeleSansResultat;
        return construitCarte(t);
    }

private:
    int marqueurResultat() const { return p_.nombreDonnes + 1; }
    int objetResultat() const { return interne_.nombreObjets; }

    // Marker of an interface object; 0 for any other object.
    int marqueurObjet(int a) const {
        // Given objects sit right after the base objects, so the distance from the base gives the
        // marker.
        if (a > nombreObjetsDeBase && a <= nombreObjetsDeBase + p_.nombreDonnes) return a - nombreObjetsDeBase;
        // With dummy variables the last object is the expression of the function, not the object
        // the template names, so it gets no marker here; remplaceNoms places the result's marker
        // instead.
        if (p_.nombreMuettes == 0 && a == objetResultat() && a > nombreObjetsDeBase) return marqueurResultat();
        return 0;
    }
    int marqueurNom(std::string_view nom) const {
        const int a = chercheObjetParNomEcrit(interne_, nom);
        return a == 0 ? 0 : marqueurObjet(a);
    }

    TnumeroPhrase remplaceVec(std::string& t) const {
        std::string nomInconnu;
        const TnumeroPhrase e = commun::remplaceVecModele(
            t, [this](std::string_view nom) { return marqueurNom(nom); }, erreurVec, erreurNomInconnuModele, nomInconnu);
        if (e == erreurNomInconnuModele) argumentMessage1 = nomInconnu;
        return e;
    }

    // Copies the sentence, replacing the words that name interface objects. With A and B given and
    // M the result, "M est le milieu de [AB]" becomes marker 3, the plain words, then markers 1
    // and 2 inside the brackets, provided no plain word names an interface object.
    void remplaceNoms(std::string& t) const {
        std::string r;
        bool premier = true;
        for (std::size_t i = 0; i < t.size();) {
            if (!debutNom(static_cast<unsigned char>(t[i]))) {
                r += t[i++];
                continue;
            }
            std::size_t j = i + 1;
            while (j < t.size() && commun::caractereNomModele(static_cast<unsigned char>(t[j]))) ++j;
            const std::string mot = t.substr(i, j - i);
            // For a function the first word is taken as its name without a lookup, as no inner
            // object stands for the function itself. Other words are tried as one name before
            // being split into points.
            if (premier && p_.nombreMuettes > 0) r += marqueur(marqueurResultat());
            else if (const int m = marqueurNom(mot); m != 0) r += marqueur(m);
            else r += pointsDuMot(mot);
            premier = false;
            i = j;
        }
        t = r;
    }

    // Points written together, each an interface object: their markers; the
    // word itself otherwise.
    std::string pointsDuMot(const std::string& mot) const {
        TnumeroPhrase erreur = 0;
        TlisteObjets points;
        lisListePoints(interne_, mot, modeTexte, erreur, points);
        if (erreur != 0 || points.empty()) return mot;
        std::string marqueurs;
        for (const std::uint8_t a : points) {
            const int m = marqueurObjet(a);
            // One point that is not part of the interface leaves the whole word as written, not a
            // mixture of markers and letters.
            if (m == 0) return mot;
            marqueurs += marqueur(m);
        }
        return marqueurs;
    }

    bool marqueurPoint(char c) const {
        const int m = valeurMarqueur(c);
        const G g = m == marqueurResultat() ? static_cast<G>(p_.genreResultat) : static_cast<G>(p_.genresDonnes[static_cast<std::size_t>(m - 1)]);
        return g == G::point;
    }

    // Runs of adjacent markers are one argument each: points only, never
    // the result's. The map lists the runs separated by ";"; the template
    // numbers them from the left.
    TnumeroPhrase construitCarte(const std::string& t) {
        // For marker 3, " est le milieu de [", markers 1 and 2, then "]", the template is "#1 est
        // le milieu de [#2]" and the map is the bytes 3, ';', 1, 2.
        std::string modele, carte;
        std::array<bool, maxObjetsDonnes + 2> presents{};
        int numero = 0;
        for (std::size_t i = 0; i < t.size();) {
            if (!estMarqueur(t[i])) {
                modele += t[i++];
                continue;
            }
            std::size_t j = i;
            while (j < t.size() && estMarqueur(t[j])) ++j;
            // A call takes a run apart by reading object names one after another, which suits
            // points written together; the result must stand alone as its own argument.
            for (std::size_t k = i + 1; k < j; ++k) {
                if (valeurMarqueur(t[k - 1]) == marqueurResultat() || valeurMarqueur(t[k]) == marqueurResultat())
                    return erreurModeleSansResultat;
                if (!marqueurPoint(t[k - 1]) || !marqueurPoint(t[k])) return erreurCodesAccoles;
            }
            // The number is written as one digit, so maxArgumentsModele has to stay at 9 or less.
            if (++numero > commun::maxArgumentsModele) return erreurSyntaxePrototype;
            if (!carte.empty()) carte += ';';
            for (std::size_t k = i; k < j; ++k) {
                carte += t[k];
                presents[static_cast<std::size_t>(valeurMarqueur(t[k]))] = true;
            }
            modele += '#';
            modele += static_cast<char>('0' + numero);
            i = j;
        }
        // A given object absent from the template could not receive a text when the prototype is
        // called.
        for (int k = 1; k <= p_.nombreDonnes; ++k)
            if (!presents[static_cast<std::size_t>(k)]) {
                argumentMessage1 = nomDe(interne_, nombreObjetsDeBase + k);
                return erreurDonneeAbsenteModele;
            }
        if (modele.size() > Chaine255::capacite || carte.size() > commun::Chaine80::capacite) return erreurSyntaxePrototype;
        p_.phraseNumerotee = modele;
        p_.carteArguments = carte;
        p_.modele = TmodelePhrase{};
        p_.modele.texteModele = modele;
        construitModelePhrase(p_.modele);
        return 0;
    }

    TprototypeFigure& p_;
    const TfigureVolfig& interne_;
};

// ------------------------------------------------------ the inner objects

// Given objects, dummy variables and the result.
TnumeroPhrase analyseObjetsInternes(TprototypeFigure& p) {
    const TfigureVolfig& interne = *p.figureInterne;
    const int dernier = interne.nombreObjets;
    int donnes = 0;
    // Counts the given objects at the head. Should there be more than maxObjetsDonnes, the count
    // stops there and the next one falls into the loop below, where it is refused as a given
    // object placed too late.
    while (donnes < maxObjetsDonnes && nombreObjetsDeBase + donnes + 1 <= dernier &&
           constructionDonnee(interne.objets[static_cast<std::size_t>(nombreObjetsDeBase + donnes + 1)].construction))
        ++donnes;
    p.nombreDonnes = static_cast<std::uint8_t>(donnes);
    p.premierObjetCree = static_cast<std::uint8_t>(nombreObjetsDeBase + donnes + 1);
    for (int a = p.premierObjetCree; a <= dernier; ++a)
        if (constructionDonnee(interne.objets[static_cast<std::size_t>(a)].construction)) return erreurDonneeApresObjets;
    if (dernier < p.premierObjetCree) return erreurPrototypeSansObjet;
    p.objetsInterface.reset();
    for (int k = 1; k <= donnes; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const TobjetVolfig& o = interne.objets[static_cast<std::size_t>(nombreObjetsDeBase + k)];
        p.genresDonnes[i] = static_cast<std::uint8_t>(o.genre);
        p.placesDonnes[i] = placeObjet(o);
        const G g = o.genre;
        const bool annexe = g == G::cercle || g == G::polyedreConvexe || g == G::polygoneConvexe || g == G::sphere ||
                            g == G::cylindre || g == G::cone || g == G::troncCone;
        p.placesAnnexesDonnes[i] = annexe ? o.emplacementAnnexe : 0;
        p.objetsInterface.set(static_cast<std::size_t>(nombreObjetsDeBase + k));
    }

    p.nombreMuettes = 0;
    for (int a = p.premierObjetCree; a <= dernier; ++a) {
        const TobjetVolfig& o = interne.objets[static_cast<std::size_t>(a)];
        if (o.construction != constructionVariableMuette) continue;
        if (p.nombreMuettes == maxVariablesMuettes) return erreurVariablesMuettes;
        p.objetsMuets[p.nombreMuettes] = static_cast<std::uint8_t>(a);
        p.debutsValeursMuettes[p.nombreMuettes] = o.debutValeurs;
        ++p.nombreMuettes;
    }

    const TobjetVolfig& r = interne.objets[static_cast<std::size_t>(dernier)];
    if (!constructionResultatPrototype(r.construction)) {
        argumentMessage1 = phraseTexte(phraseDeTypeObjet(r.genre));
        return erreurResultatInterdit;
    }
    p.constructionResultat = r.construction;
    p.genreResultat = static_cast<std::uint8_t>(r.genre);
    p.classeResultat = classeDeGenre(r.genre);
    p.placeResultat = placeObjet(r);
    const G g = r.genre;
    // These range tests rest on the order of TgenreObjet: moving a genre in the enumeration can
    // change which results get an annex slot.
    const bool annexe = g == G::cercle || (g >= G::polyedreConvexe && g <= G::sphere) || (g >= G::cylindre && g <= G::troncCone);
    p.placeAnnexeResultat = annexe ? r.emplacementAnnexe : 0;
    p.placeMaillageResultat = g == G::maillage ? r.emplacementAnnexe : 0;
    p.resultatLibre = objetLibre(r) ? 1 : 0;
    p.directionsAlternees = interne.directionsAlternees;
    p.objetsVariables.reset();
    p.ensembleTravail.reset();
    p.objetsRecalcules.reset();
    p.objetsConstants.reset();
    p.premierRecalcule = 0;
    // Without dummy variables the result is itself an interface object, and nothing has to be
    // split into recalculated and constant objects, so those sets stay empty.
    if (p.nombreMuettes == 0) {
        p.objetsInterface.set(static_cast<std::size_t>(dernier));
        return 0;
    }

    // Dummy variables make the prototype answer a function, so the last object's own construction,
    // genre and class are replaced. The table is indexed by the count minus one: two variables
    // give construction 238 and fonction2Variables. It has three entries, a number
    // maxVariablesMuettes must not exceed.
    p.classeResultat = 0;
    static constexpr std::array<std::pair<TnumeroConstruction, G>, 3> fonctions = {
        std::pair{TnumeroConstruction{240}, G::fonction}, std::pair{TnumeroConstruction{238}, G::fonction2Variables},
        std::pair{TnumeroConstruction{239}, G::fonction3Variables}};
    p.constructionResultat = fonctions[p.nombreMuettes - 1u].first;
    p.genreResultat = static_cast<std::uint8_t>(fonctions[p.nombreMuettes - 1u].second);
    TensembleObjets muettes;
    for (int k = 0; k < p.nombreMuettes; ++k) muettes.set(p.objetsMuets[static_cast<std::size_t>(k)]);
    p.objetsVariables = muettes;
    // Ascending order spreads the dependence: an object joins the set when something it uses is
    // already in it, which relies on what it uses having a lower number.
    for (int a = p.premierObjetCree; a <= dernier; ++a)
        if ((ensembleDependances(interne, static_cast<std::uint8_t>(a)) & p.objetsVariables).any())
            p.objetsVariables.set(static_cast<std::size_t>(a));
    TensembleObjets& necessaires = p.ensembleTravail;
    necessaires.set(static_cast<std::size_t>(dernier));
    // The walk down gathers what the expression needs. Take a dummy x, an object C built from a
    // given A, and a last object E built from x and C: objetsVariables is x and E, the needed
    // objects without x are E, C and A, so E is recalculated while C and A are constant.
    for (int a = dernier; a >= p.premierObjetCree; --a)
        if (necessaires.test(static_cast<std::size_t>(a))) necessaires |= ensembleDependances(interne, static_cast<std::uint8_t>(a));
    necessaires &= ~muettes;
    p.objetsRecalcules = necessaires & p.objetsVariables;
    p.objetsConstants = necessaires & ~p.objetsRecalcules;
    // premierRecalcule remains 0 when the expression uses none of the dummy variables.
    for (int a = p.premierObjetCree; a <= dernier; ++a)
        if (p.objetsRecalcules.test(static_cast<std::size_t>(a))) {
            p.premierRecalcule = static_cast<std::uint8_t>(a);
            break;
        }
    return 0;
}

// The template sentence, the prompts and the help line, read from the inner
// figure's comment (what followed "Description de l'interface"), which is
// the tail of the block copy. `longueurBloc` is the copy's length.
TnumeroPhrase lisInterface(TprototypeFigure& p, std::size_t longueurBloc) {
    const std::string& description = p.figureInterne->commentaire;
    if (description.empty()) return erreurSansInterface;
    std::size_t position = 0;
    std::string_view ligne;
    TnumeroPhrase erreur = 0;
    if (!lisLignePrototype(description, position, erreur, ligne)) return erreur != 0 ? erreur : erreurModeleManquant;
    p.phraseModele = ligne;
    if (const TnumeroPhrase e = LectureModele(p, *p.figureInterne).lis(ligne)) return e;
    // A prompt holding the closing line means a prompt is missing.
    for (int k = 0; k <= p.nombreDonnes; ++k) {
        if (!lisLignePrototype(description, position, erreur, ligne)) return erreur != 0 ? erreur : erreurInviteManquante;
        if (ligneDeFin(ligne)) return erreurInviteManquante;
        p.lignesInterface[static_cast<std::size_t>(k)] = commun::ligneBlocGardee<Chaine80::capacite>(ligne);
    }
    p.aide = nullptr;
    // The absence of a further line is no error in itself: the help line is optional, and erreur
    // is then still 0.
    if (!lisLignePrototype(description, position, erreur, ligne)) return erreur;
    // The help line stays in the block copy, ended by a zero in place of the
    // line end that follows it; the closing line, which ends the copy, has
    // none after it and is no help line.
    const std::string_view bloc(p.texteBloc.data(), longueurBloc);
    // The offset below holds when the comment is exactly the end of the copy. For a block of 500
    // characters with a comment of 120, a help line starting at 80 in the comment starts at 500 -
    // 120 + 80 = 460 in the block.
    if (!bloc.ends_with(description)) return 0;
    const std::size_t debut = longueurBloc - description.size() + static_cast<std::size_t>(ligne.data() - description.data());
    const std::size_t fin = debut + ligne.size();
    if (bloc.find_first_of("\r\n", fin) == std::string_view::npos) return 0;
    // p.aide points into p.texteBloc itself, so that buffer must not be moved or rewritten while
    // the help text is in use.
    p.texteBloc[fin] = '\0';
    p.aide = p.texteBloc.data() + debut;
    return 0;
}

// The owner is carried across the reset because lisPrototype still needs it to link the inner
// figure and to follow the owning figure.
void videPrototype(TprototypeFigure& p) {
    TfigureVolfig* proprietaire = p.proprietaireFigure;
    p = TprototypeFigure{};
    p.proprietaireFigure = proprietaire;
}

std::size_t compteRetours(std::string_view t) { return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\r')); }

}  // namespace

bool constructionResultatPrototype(TnumeroConstruction c) { return constructionsResultat[c]; }
bool constructionDonneePrototype(TnumeroConstruction c) { return constructionsDonnees[c]; }

TnumeroPhrase phraseDonneeDeGenre(TgenreObjet genre) {
    for (const TphraseDonnee& d : phrasesDonnees)
        if (d.genre == genre) return d.phrase;
    return 0;
}

bool lisLignePrototype(std::string_view texte, std::size_t& position, TnumeroPhrase& erreur, std::string_view& ligne) {
    int retours = 0;
    return commun::lisLigneBloc(texte, position, retours, erreur, ligne);
}

// On success position moves to just after the closing title and enDefinition falls to 0. On a
// failure other than the loss of the figure, position is untouched, p is emptied except for its
// owner, and erreur holds the number; aSignaler tells the caller whether to display it.
bool lisPrototype(TprototypeFigure& p, std::string_view texte, std::size_t& position, TnumeroPhrase& erreur,
                  bool& aSignaler, int numeroLigne, int& ligneAtteinte) {
    videPrototype(p);
    p.enDefinition = 1;
    erreur = 0;
    aSignaler = true;
    ligneAtteinte = numeroLigne;
    // The reset puts enDefinition back to its default, so it is set again: the failed prototype
    // still sits in the table until definitPrototype frees it.
    const auto echec = [&](TnumeroPhrase e) {
        erreur = e;
        videPrototype(p);
        p.enDefinition = 1;
        return false;
    };

    // The title, brackets included, between the first "[" and the first "]"
    // of the opening line.
    std::size_t curseur = position;
    std::string_view premiere;
    TnumeroPhrase e = 0;
    if (!lisLignePrototype(texte, curseur, e, premiere)) return echec(e != 0 ? e : erreurTitreBloc);
    const std::size_t debutBloc = static_cast<std::size_t>(premiere.data() - texte.data());
    const std::size_t finPremiere = curseur;
    const std::size_t ouvrant = premiere.find('[');
    const std::size_t fermant = ouvrant == std::string_view::npos ? ouvrant : premiere.find(']', ouvrant);
    if (fermant == std::string_view::npos) return echec(erreurTitreBloc);
    // The brackets are kept in titre so that the search below looks for the whole "[...]"; a bare
    // mention of the title's words does not end the block.
    const std::string_view titre = premiere.substr(ouvrant, fermant - ouvrant + 1);

    // The block ends at the first occurrence of the bracketed title after
    // the opening line: the closing line.
    const std::size_t occurrence = texte.find(titre, finPremiere);
    if (occurrence == std::string_view::npos) return echec(erreurFinBlocManquante);
    const std::size_t finBloc = occurrence + titre.size();
    const std::size_t longueurBloc = finBloc - debutBloc;
    if (longueurBloc >= tailleTexteBloc - 1) return echec(erreurBlocTropLong);
    const std::string_view bloc = texte.substr(debutBloc, longueurBloc);
    if (bloc.find('\0') != std::string_view::npos) return echec(erreurFinBlocManquante);
    bloc.copy(p.texteBloc.data(), longueurBloc);
    p.texteBloc[longueurBloc] = '\0';
    if (titre.size() - 2 > commun::Chaine80::capacite) return echec(erreurTitreBloc);
    p.titre = titre.substr(1, titre.size() - 2);

    if (bloc.find(phraseTexte(phraseDescriptionInterface)) == std::string_view::npos) {
        argumentMessage1.clear();
        return echec(erreurSansInterface);
    }

    // The sentences of the block build the inner figure; the interface line
    // ends that run and leaves the rest as the inner figure's comment.
    p.figureInterne = std::make_unique<TfigureVolfig>();
    initialiseFigureVide(*p.figureInterne);
    p.figureInterne->proprietaireExterne = p.proprietaireFigure;
    // styleDernierObjetDonne is shared state: cleared before the run, it tells right afterwards
    // whether the last object was given a style, and it is cleared again so that the answer does
    // not leak into later sentences.
    styleDernierObjetDonne = false;
    const FigureSuivie suivie(*p.proprietaireFigure);
    const int ligneBloc = executeTexteFigure(*p.figureInterne, bloc.substr(finPremiere - debutBloc), modeTexte);
    if (suivie.perdue()) {
        // With the owner lost, p may be gone along with its table, so this path returns without
        // calling echec, which would write to it.
        styleDernierObjetDonne = false;
        aSignaler = false;
        return false;
    }
    p.styleResultatDonne = styleDernierObjetDonne ? 1 : 0;
    styleDernierObjetDonne = false;
    if (ligneBloc != 0) {
        // ligneBloc counts from 1: with numeroLigne 40 and an answer of 3, the reported line is
        // 42.
        ligneAtteinte = numeroLigne + ligneBloc - 1;
        aSignaler = false;
        return echec(erreurSyntaxePrototype);
    }
    const TfigureVolfig& interne = *p.figureInterne;
    if (p.styleResultatDonne != 0 && interne.nombreObjets > nombreObjetsDeBase) {
        const TstyleObjet& s = interne.objets[interne.nombreObjets].style;
        p.couleurResultatPilotee = s.objetRouge != 0 || s.objetVert != 0 || s.objetBleu != 0 ? 1 : 0;
    }

    e = analyseObjetsInternes(p);
    if (e == 0) e = lisInterface(p, longueurBloc);
    if (e != 0) {
        // The comment is the end of the block, so the line reported is the one where it begins,
        // found by counting the returns before it.
        ligneAtteinte = numeroLigne + static_cast<int>(compteRetours(bloc.substr(0, longueurBloc - interne.commentaire.size())));
        return echec(e);
    }

    position = finBloc;
    ligneAtteinte = numeroLigne + static_cast<int>(compteRetours(bloc));
    p.enDefinition = 0;
    return true;
}

// Answers the slot number, or 0. The slot is filled before reading and freed again on failure.
// position and numeroLigne are the caller's cursor; once reading has started, numeroLigne takes
// the line reached even when the block is refused.
int definitPrototype(TtablePrototypes& table, TfigureVolfig& f, std::string_view texte, std::size_t& position,
                     int& numeroLigne) {
    const int n = premierePlaceLibre(table);
    if (n == 0) {
        afficheErreurParNumero(structureSaturee);
        return 0;
    }
    auto& place = table.places[static_cast<std::size_t>(n)];
    place = std::make_unique<TprototypeFigure>();
    place->proprietaireFigure = &proprietaire(f);
    // After a loss neither place nor table may be used, as they may have gone with the figure.
    const FigureSuivie suivie(proprietaire(f));
    TnumeroPhrase erreur = 0;
    bool aSignaler = true;
    int ligneAtteinte = numeroLigne;
    const bool lu = lisPrototype(*place, texte, position, erreur, aSignaler, numeroLigne, ligneAtteinte);
    numeroLigne = ligneAtteinte;
    if (suivie.perdue()) return 0;
    if (lu) return n;
    if (aSignaler) afficheErreurParNumero(erreur);
    // Displaying the error can also lose the figure, so the test is repeated before the slot is
    // freed.
    if (suivie.perdue()) return 0;
    liberePrototype(table, n);
    return 0;
}

// Slots are tried from 1 upward and the first template that matches takes the sentence. True means
// a prototype matched, even when its arguments were refused; that outcome is in ligne.erreur.
// False means that no template matched.
bool appelPrototype(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TtablePrototypes* table = proprietaire(f).tablePrototypes.get();
    if (table == nullptr) return false;
    for (int n = 1; n <= nombreMaxPrototypes; ++n) {
        const TprototypeFigure* p = table->places[static_cast<std::size_t>(n)].get();
        if (p == nullptr || p->enDefinition != 0 || p->modele.nombreFragments == 0) continue;
        for (Chaine255& a : ligne.arguments) a.clear();
        if (!commun::apparieModele(ligne, p->modele)) continue;

        // Each marker of the map takes its text from the argument of its
        // group: points written together ('AB') give one name each.
        commun::joindreArgumentsLigne(ligne);
        // A copy, because ligne.arguments is cleared and the joined text rebuilt further on, while
        // reste is consumed group by group.
        Chaine255 reste = ligne.argumentsJoints;
        const int compte = p->nombreDonnes + 1;
        for (int k = 1; k <= maxObjetsDonnes; ++k) ligne.arguments[static_cast<std::size_t>(k)].clear();
        ligne.nombreArguments = static_cast<std::uint8_t>(compte);
        std::array<bool, maxObjetsDonnes + 2> rempli{};
        bool correct = true;
        std::string_view carte = p->carteArguments.vue();
        // For the map 3, ';', 1, 2 and the arguments M and AB, the first group sends M to slot 3;
        // in the second, A is read off for slot 1 and the rest, B, goes to slot 2. The arguments
        // then stand in the order A, B, M.
        while (correct && !carte.empty()) {
            const std::size_t fin = std::min(carte.find(';'), carte.size());
            const std::string_view groupe = carte.substr(0, fin);
            carte.remove_prefix(std::min(fin + 1, carte.size()));
            Chaine255 morceau;
            commun::lisJusquaPointVirgule(reste, morceau);
            for (std::size_t i = 0; correct && i < groupe.size(); ++i) {
                const int a = valeurMarqueur(groupe[i]);
                Chaine255 texteSlot;
                // The last marker of a group takes what is left unread, so a lone marker receives
                // its argument whole, even if it is a formula and not a name.
                if (i + 1 < groupe.size()) {
                    Chaine10 nom;
                    commun::lisNomObjet(morceau, nom);
                    texteSlot = nom.vue();
                } else {
                    texteSlot = morceau;
                }
                if (a < 1 || a > compte) {
                    correct = false;
                    break;
                }
                Chaine255& slot = ligne.arguments[static_cast<std::size_t>(a)];
                // A marker that occurs twice in the template must be given the same text both
                // times in the sentence.
                if (rempli[static_cast<std::size_t>(a)] && slot.vue() != texteSlot.vue()) correct = false;
                slot = texteSlot;
                rempli[static_cast<std::size_t>(a)] = true;
            }
        }
        // The slot sits in the high byte and the result's construction in the low one: slot 3 with
        // 240 gives 3 * 256 + 240 = 1008.
        ligne.construction = static_cast<std::uint16_t>(n * 256 + p->constructionResultat);
        ligne.reponsesCreation = {};
        if (correct) {
            commun::joindreArgumentsLigne(ligne);
            styleDernierObjetDonne = false;
            correct = creeObjetDepuisTexte(f, ligne.argumentsJoints.vue(), ligne.modeControle, ligne.reponsesCreation[0],
                                           ligne.nomCourt, ligne.construction);
        }
        ligne.erreur = correct ? 0 : erreurSyntaxePrototype;
        return true;
    }
    return false;
}

// Writes the block in the order lisPrototype reads it, from the inner figure and the stored
// interface lines; the help line alone comes out of the block copy. A prototype without an inner
// figure adds nothing to texte.
void ecritPrototype(const TprototypeFigure& p, std::string& texte) {
    if (p.figureInterne == nullptr) return;
    const TfigureVolfig& interne = *p.figureInterne;
    const std::string titre = "[" + p.titre.texte() + "]";
    texte += "\r\n";
    texte += phraseAvecArguments(phraseDebutPrototype, titre);
    texte += "\r\n";
    for (int a = nombreObjetsDeBase + 1; a <= interne.nombreObjets; ++a) {
        const auto n = static_cast<std::uint8_t>(a);
        Chaine255 phrase;
        texteDefinitionObjetSansSaut(interne, a, phrase);
        texte += phrase.vue();
        // Only the values the block gave by sentences: another free object
        // keeps the value its own sentence makes.
        if (objetLibre(interne.objets[n]) && interne.libresAvecValeurs.test(n)) {
            TredactionTexte valeurs(Chaine255::capacite + 2);
            ecritLigneObjetLibre(interne, n, valeurs);
            texte += valeurs.texte();
        }
        texte += "\r\n";
    }
    // The style line comes right after the last object's sentence because that object is the
    // result whose style it gives.
    if (p.styleResultatDonne != 0 && interne.nombreObjets > nombreObjetsDeBase) {
        TredactionTexte style(Chaine255::capacite + 2);
        ecritLigneStyle(interne, interne.nombreObjets, style);
        const std::string& s = style.texte();
        // The line as a line of its own: without the CR LF the writer puts before it.
        if (s.size() > 2) texte += s.substr(2) + "\r\n";
    }
    if (interne.prototypesHorsMenu != 0) texte += phraseTexte(phrasePrototypeHorsMenu) + "\r\n";
    std::string_view gardees(interne.lignesGardees.c_str());
    while (!gardees.empty()) {
        const std::size_t debut = gardees.find_first_not_of("\r\n");
        if (debut == std::string_view::npos) break;
        gardees.remove_prefix(debut);
        const std::size_t fin = std::min(gardees.find_first_of("\r\n"), gardees.size());
        std::string ecrite = ligneGardeeEcrite(gardees.substr(0, fin));
        // ligneGardeeEcrite may put a line end in front; it is removed since the loop writes its
        // own after the line.
        if (ecrite.starts_with("\r\n")) ecrite.erase(0, 2);
        texte += ecrite;
        texte += "\r\n";
        gardees.remove_prefix(fin);
    }
    texte += phraseTexte(phraseDescriptionInterface) + "\r\n";
    texte += p.phraseModele.vue();
    texte += "\r\n";
    for (int k = 0; k < p.nombreDonnes; ++k) {
        texte += p.lignesInterface[static_cast<std::size_t>(k)].vue();
        texte += "\r\n";
    }
    // The result's prompt is stored after those of the given objects, at index nombreDonnes.
    texte += p.lignesInterface[p.nombreDonnes].vue();
    if (p.aide != nullptr) {
        texte += "\r\n";
        texte += p.aide;
    }
    texte += "\r\n";
    texte += phraseAvecArguments(phraseFinPrototype, titre);
    texte += "\r\n";
}

}  // namespace volfig
