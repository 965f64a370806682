/*
 * Turns prototype blocks into table records and offers later lines to them. A block comes from a
 * figure text or from ecritBlocDialogue, and ajoutePrototype hands it to litPrototype, which runs
 * its sentences into a private figure. analyseObjetsPrives then numbers the given objects, and
 * lisInterface relies on those numbers to code the pattern, so that order is fixed. appelPrototype
 * matches a line with the coded pattern and rebuilds an ordinary creation from the names found.
 * Messages take their names from the shared argumentMessage1 and argumentMessage2, and running
 * sentences may lose the owner figure, hence the FigureSuivie checks.
 */
#include "flatfig/langage/FXmodele.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "flatfig/langage/FXcreationObjet.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "commun/Prototypes.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;


namespace {

using G = TgenreObjet;

// Constructions a prototype may make, and those a given object of the
// dialog may have been made by (the result set less the constructions that
// depend on the view or on an iteration).
constexpr std::initializer_list<std::pair<int, int>> plagesResultat = {
    {1, 21},    {23, 29},   {31, 32},   {35, 58},   {71, 71},   {74, 75},   {101, 105}, {125, 125},
    {128, 169}, {173, 177}, {182, 190}, {216, 217}, {238, 240}, {253, 253},
};
constexpr auto constructionsResultat = ensembleConstructions<derniereConstruction + 1>(plagesResultat);
constexpr auto constructionsDonnees =
    ensembleConstructions<derniereConstruction + 1>(plagesResultat, {23, 37, 131, 154, 155, 156, 157, 158, 169, 173, 174, 175, 177, 182});

// The bound is tested first, so a number above derniereConstruction answers false instead of
// indexing past the table.
bool dansEnsemble(const std::array<bool, derniereConstruction + 1>& e, TnumeroConstruction c) {
    return c <= derniereConstruction && e[c];
}

// Neither 241 nor 254 lies in plagesResultat, so a dummy variable cannot itself be the last object
// of a block.
constexpr TnumeroConstruction variableMuette = 241;
constexpr TnumeroConstruction variableMuetteComplexe = 254;

// The given-object sentence the dialog writes for a given object of each kind.
struct PhraseDonnee {
    G genre;
    TnumeroPhrase phrase;
};
// A kind without an entry gets 0 from phraseDonneeDeGenre, and the dialog then writes no sentence
// for that given object.
constexpr PhraseDonnee phrasesDonnees[] = {
    {G::point, 2356},     {G::segment, 2370},           {G::droite, 2369},
    {G::demiDroite, 2357}, {G::cercle, 2358},           {G::arc, 2364},
    {G::repere, 2361},    {G::reel, 2359},              {G::fonction, 2365},
    {G::uniteLongueur, 2362}, {G::vecteur, 2360},       {G::transformation, 2363},
    {G::suite, 2366},     {G::fonction2Variables, 2367}, {G::fonction3Variables, 2368},
    {G::complexe, 2373},  {G::fonctionComplexe, 2371},  {G::suiteComplexe, 2372},
};

// Values a prototype's result keeps, by its kind and construction.
std::uint8_t nombreValeursResultat(G genre, TnumeroConstruction c) {
    switch (genre) {
        // Constructions 1 and 3 to 7 keep four values, the other points two: construction 5 gives
        // 4, construction 2 gives 2.
        case G::point: return c == 1 || (c >= 3 && c <= 7) ? 4 : 2;
        case G::segment:
        case G::droite:
        case G::demiDroite:
        case G::rectangle:
        case G::cadre:
        case G::demiPlan: return 4;
        case G::cercle: return 3;
        case G::arc: return 9;
        case G::repere: return 12;
        case G::reel:
        case G::uniteLongueur: return 1;
        case G::polygone: return c == 155 ? 0 : 1;
        case G::transformation: return 6;
        case G::vecteur:
        case G::courbe:
        case G::complexe: return 2;
        default: return 0;
    }
}

// These kinds are recorded through their fonction field, the others through premiereValeur.
bool estFonction(G genre) {
    return genre == G::fonction || genre == G::suite || genre == G::fonction2Variables ||
           genre == G::fonction3Variables || genre == G::fonctionComplexe || genre == G::suiteComplexe;
}

// Object codes in the pattern are the bytes 1..10, which no figure text holds.
constexpr char codeObjet(int i) { return static_cast<char>(i); }
// Zero is not a code, so the 0 by which codeDuNom says "none" cannot pass for an object.
constexpr bool estCode(char c) { return c >= 1 && c <= nombreInvitesPrototype; }
constexpr int valeurCode(char c) { return static_cast<unsigned char>(c); }

// One line of a block: blanks, tabs and line ends skipped (CR counted), the
// line up to its end without trailing tabs and blanks; "%" lines skipped and
// a "%" further on cuts the line. False at the end of the text; 547 for a
// line longer than 250 characters.
bool lisLigneBloc(const char*& c, int& numeroLigne, std::string_view& ligne, TnumeroPhrase& erreur) {
    // The shared reader works on an offset, which is added back to the pointer afterwards. The
    // text must end with a zero byte, since the view is measured from c at each call, and the line
    // returned points into that text.
    std::size_t position = 0;
    const bool lu = commun::lisLigneBloc(std::string_view(c), position, numeroLigne, erreur, ligne);
    c += position;
    return lu;
}

// Bytes from 0xC0 up count as letters so that an accented letter can begin a word; a digit cannot
// begin one.
bool lettre(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0; }

std::string nomDe(const TfigureFlatfig& f, int a) {
    Chaine80 nom;
    nomObjet(f, a, nom);
    return nom.texte();
}

// The pattern, first line of the interface, becomes its code form: names of
// the given objects and the result replaced by their codes.
class LecturePatron {
public:
    // Both references are kept, so the record and its private figure must outlive the reader.
    // nombreDonnees, the kinds and the dummy variables must already be set.
    LecturePatron(TprototypeFigure& p, const TfigureFlatfig& prive) : p_(p), prive_(prive) {}

    TnumeroPhrase lis(std::string_view patron) {
        // Control characters (a tab) would read as codes: they count as blanks.
        std::string t(patron);
        // The cast matters: where char is signed, an accented byte is negative and would otherwise
        // be blanked as a control character.
        for (char& c : t)
            if (static_cast<unsigned char>(c) < ' ') c = ' ';
        // remplaceVec looks names up through codeDuNom, so it must run while they are still
        // written out, before remplaceNoms turns them into codes.
        if (TnumeroPhrase e = remplaceVec(t)) return e;
        if (TnumeroPhrase e = remplaceNoms(t)) return e;
        // The pattern must open with the result: with two given objects its first byte has to be
        // 3. The empty test comes first because front() needs a character.
        if (t.empty() || !estCode(t.front()) || valeurCode(t.front()) != codeResultat()) return erreurModeleSansResultat;
        return normalise(t);
    }

private:
    // Given objects take codes 1 to nombreDonnees and the result the next one: three given objects
    // make the result 4.
    int codeResultat() const { return p_.nombreDonnees + 1; }

    // Code of the object of W so named; 0 when none.
    int codeDuNom(std::string_view nom) const {
        for (int i = 1; i <= p_.nombreDonnees; ++i)
            if (nomDe(prive_, objetDonnePrototype(i)) == nom) return i;
        // With dummy variables the result is a function built on the last private object, not that
        // object, so its name is not accepted here; remplaceNoms takes the first word instead.
        if (p_.nombreVariablesMuettes == 0 && nomDe(prive_, prive_.nombreObjets) == nom) return codeResultat();
        return 0;
    }

    TnumeroPhrase remplaceVec(std::string& t) const {
        std::string nomInconnu;
        const TnumeroPhrase e = remplaceVecModele(
            t, [this](std::string_view nom) { return codeDuNom(nom); }, erreurVec, erreurNomInconnuModele, nomInconnu);
        if (e == erreurNomInconnuModele) argumentMessage1 = nomInconnu;
        return e;
    }

    TnumeroPhrase remplaceNoms(std::string& t) const {
        std::string r;
        std::size_t i = 0;
        while (i < t.size()) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            if (!lettre(c)) {
                r += t[i++];
                continue;
            }
            std::size_t j = i + 1;
            while (j < t.size() && caractereNomModele(static_cast<unsigned char>(t[j]))) ++j;
            const std::string mot = t.substr(i, j - i);
            // With dummy variables the word that opens the pattern stands for the result whatever
            // its spelling, since no private object bears that name as the result.
            if (i == 0 && p_.nombreVariablesMuettes > 0) {
                r += codeObjet(codeResultat());
            } else if (const int code = codeDuNom(mot); code != 0) {
                r += codeObjet(code);
            } else {
                r += pointsDuMot(mot);
            }
            i = j;
        }
        t = r;
        return 0;
    }

    // A word of several point names, each of W, as their codes; the word
    // itself otherwise.
    std::string pointsDuMot(const std::string& mot) const {
        // With A, B and C as given objects 1, 2 and 3, the word ABC becomes the bytes 1, 2, 3. One
        // name that fails gives back the whole word, so a word is never half replaced.
        Chaine255 reste(mot);
        std::string codes;
        while (!reste.empty()) {
            TnumeroPhrase erreur = 0;
            const Chaine10 nom = lisNomPoint(reste, erreur);
            // A warning from lisNomPoint does not reject the name; an empty name also ends the
            // loop, which otherwise advances by consuming reste.
            const int code = nom.empty() || erreur > dernierAvertissement ? 0 : codeDuNom(nom.vue());
            if (code == 0) return mot;
            codes += codeObjet(code);
        }
        return codes;
    }

    bool codePoint(char c) const {
        const int code = valeurCode(c);
        const G g = code == codeResultat() ? p_.genreResultat : p_.genresDonnees[static_cast<std::size_t>(code)];
        return g == G::point;
    }

    // Each run of codes becomes a numbered placeholder and its codes are kept apart as a group.
    // With given objects 1 to 3 and result 4, "4 = f(12, 3)", its digits standing for code bytes,
    // gives the text "#1 = f(#2, #3)" and the groups "4;12;3". appelPrototype relies on group g
    // belonging to argument g.
    TnumeroPhrase normalise(const std::string& t) {
        std::string modele, groupes;
        TensembleObjets presents;
        int placeholders = 0;
        for (std::size_t i = 0; i < t.size();) {
            if (!estCode(t[i])) {
                modele += t[i++];
                continue;
            }
            std::size_t j = i;
            while (j < t.size() && estCode(t[j])) ++j;
            // Codes side by side share one argument, which appelPrototype splits with lisNomPoint;
            // that works for point names, so a run holding another kind is refused.
            if (j - i > 1)
                for (std::size_t k = i; k < j; ++k)
                    if (!codePoint(t[k])) return erreurCodesAccoles;
            // The limit counts runs, not objects: three adjacent points use a single placeholder.
            if (++placeholders > maxArgumentsModele) return erreurSyntaxe;
            if (!groupes.empty()) groupes += ';';
            for (std::size_t k = i; k < j; ++k) {
                groupes += t[k];
                presents.set(static_cast<std::size_t>(valeurCode(t[k])));
            }
            modele += '#';
            modele += static_cast<char>('0' + placeholders);
            i = j;
        }
        // A given object absent from the pattern would get no name when a line is matched, so the
        // pattern is refused with that name in the message. The result needs no such test, as lis
        // has required it in front.
        for (int i = 1; i <= p_.nombreDonnees; ++i)
            if (!presents.test(static_cast<std::size_t>(i))) {
                argumentMessage1 = nomDe(prive_, objetDonnePrototype(i));
                return erreurDonneeAbsenteModele;
            }
        // Both sizes are checked before anything is stored, so a refused pattern leaves these
        // fields of the record as they were.
        if (modele.size() > Chaine255::capacite || groupes.size() > Chaine255::capacite) return erreurSyntaxe;
        p_.modeleCode = modele;
        p_.groupesCodes = groupes;
        p_.modelePhrase = TmodelePhrase{};
        p_.modelePhrase.texteModele = modele;
        analyseModele(p_.modelePhrase);
        return 0;
    }

    TprototypeFigure& p_;
    const TfigureFlatfig& prive_;
};

// Steps 5 to 7: given objects, dummy variables and the result.
TnumeroPhrase analyseObjetsPrives(TprototypeFigure& p) {
    const TfigureFlatfig& prive = *p.figure;
    const int dernier = prive.nombreObjets;
    // Counts the unbroken run of given objects after the predefined ones, stopping short of the
    // last object. If a block declares three objects, all given, L is 2 and the third is refused
    // below as a given object after the constructed ones; an empty block has no object at
    // premierConstruit and fails too.
    int L = 0;
    while (nombreObjetsPredefinis + L + 1 < dernier && objetDonne(prive.objets[nombreObjetsPredefinis + L + 1])) ++L;
    // The limit is tested before L is narrowed to a byte and used to index the record's arrays.
    if (L > nombreMaxDonneesPrototype) return erreurStructureSaturee;
    p.nombreDonnees = static_cast<std::uint8_t>(L);
    p.premierConstruit = static_cast<std::uint8_t>(L + nombreObjetsPredefinis + 1);
    if (dernier < p.premierConstruit) return erreurPrototypeSansObjet;
    for (int a = p.premierConstruit; a <= dernier; ++a)
        if (objetDonne(prive.objets[a])) return erreurDonneeApresObjets;
    p.donneesEtResultat.reset();
    for (int i = 1; i <= L; ++i) {
        const TobjetFlatfig& o = prive.objets[objetDonnePrototype(i)];
        p.genresDonnees[static_cast<std::size_t>(i)] = o.genre;
        p.valeursDonnees[static_cast<std::size_t>(i)] = estFonction(o.genre) ? o.fonction : o.premiereValeur;
        p.donneesEtResultat.set(static_cast<std::size_t>(objetDonnePrototype(i)));
    }
    p.donneesEtResultat.set(static_cast<std::size_t>(dernier));

    p.nombreVariablesMuettes = 0;
    p.muetteComplexe = false;
    // The last object is left out: it is the result, or the expression the function is built on.
    for (int a = p.premierConstruit; a < dernier; ++a) {
        const TnumeroConstruction c = prive.objets[a].construction;
        if (c != variableMuette && c != variableMuetteComplexe) continue;
        // A complex dummy stands alone and first.
        if (p.muetteComplexe || (c == variableMuetteComplexe && p.nombreVariablesMuettes > 0) ||
            p.nombreVariablesMuettes == nombreMaxVariablesMuettes)
            return erreurVariablesMuettes;
        p.muetteComplexe = c == variableMuetteComplexe;
        const int k = ++p.nombreVariablesMuettes;
        p.variablesMuettes[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(a);
        p.valeursVariablesMuettes[static_cast<std::size_t>(k)] = prive.objets[a].premiereValeur;
    }

    const TobjetFlatfig& r = prive.objets[dernier];
    // The last object's own construction is tested here, before dummy variables replace it in the
    // record by a function's.
    if (!dansEnsemble(constructionsResultat, r.construction)) {
        argumentMessage1 = nomDe(prive, dernier);
        return erreurResultatInterdit;
    }
    p.constructionResultat = r.construction;
    p.genreResultat = r.genre;
    p.nombreValeursResultat = nombreValeursResultat(r.genre, r.construction);
    p.valeursResultat = estFonction(r.genre) ? r.fonction : r.premiereValeur;
    p.resultatLibre = objetLibre(r);
    p.dependantsDesMuettes.reset();
    p.objetsARecalculer.reset();
    p.autresObjetsNecessaires.reset();
    p.premierARecalculer = 0;
    if (p.nombreVariablesMuettes == 0) return 0;

    // Dummy variables turn the result into a function of them: one gives 240, or 253 if complex,
    // two give 238, and a higher count 239. The kind and construction recorded from the last
    // object are overwritten.
    switch (p.nombreVariablesMuettes) {
        case 1:
            p.constructionResultat = p.muetteComplexe ? 253 : 240;
            p.genreResultat = p.muetteComplexe ? G::fonctionComplexe : G::fonction;
            break;
        case 2:
            p.constructionResultat = 238;
            p.genreResultat = G::fonction2Variables;
            break;
        default:
            p.constructionResultat = 239;
            p.genreResultat = G::fonction3Variables;
            break;
    }
    p.nombreValeursResultat = 0;
    TensembleObjets necessaires, muettes, dependances;
    necessaires.set(static_cast<std::size_t>(dernier));
    // Collects what the last object needs in a single downward pass. This relies on objects
    // depending on earlier ones: when a is reached, whatever needs it has already been seen.
    for (int a = dernier; a >= p.premierConstruit; --a) {
        if (!necessaires.test(static_cast<std::size_t>(a))) continue;
        ensembleDependances(prive, a, dependances);
        necessaires |= dependances;
    }
    for (int k = 1; k <= p.nombreVariablesMuettes; ++k) muettes.set(p.variablesMuettes[static_cast<std::size_t>(k)]);
    TensembleObjets d = muettes;
    // The same order lets one upward pass find what depends on a dummy variable, directly or
    // through other objects, because d already holds the earlier dependants.
    for (int a = p.premierConstruit; a <= dernier; ++a) {
        ensembleDependances(prive, a, dependances);
        if ((dependances & d).any()) d.set(static_cast<std::size_t>(a));
    }
    p.dependantsDesMuettes = d;
    // Needed objects split into those that vary with the dummies and those that do not. Say 10 is
    // a dummy, 11 uses it, 12 does not, and the last object 13 uses 11 and 12: objetsARecalculer
    // is {11, 13} and autresObjetsNecessaires {12}.
    p.objetsARecalculer = necessaires & ~muettes & d;
    p.autresObjetsNecessaires = necessaires & ~muettes & ~p.objetsARecalculer;
    // Keeps the lowest object to recompute as a starting point; it stays 0 when the last object
    // does not depend on a dummy variable.
    for (int a = p.premierConstruit; a <= dernier; ++a)
        if (p.objetsARecalculer.test(static_cast<std::size_t>(a))) {
            p.premierARecalculer = static_cast<std::uint8_t>(a);
            break;
        }
    return 0;
}

// A prompt or help line holding "Fin de [" in any language (French,
// English, German, Italian, Spanish) is the end line.
constexpr TcodeLangue nombreLanguesPlanes = 5;
bool ligneDeFin(std::string_view ligne) {
    return tientDebutLigneFin(ligne, nombreLanguesPlanes,
                              [](TcodeLangue langue) { return textePhraseDeLangue(langue, phraseFinBloc); });
}

// Steps 8 and 9: the pattern, the invites and the help line.
TnumeroPhrase lisInterface(TprototypeFigure& p) {
    // The cursor and the lines read point into this local copy, so neither may outlive the call.
    const std::string description = p.figure->texteCommentaire;
    const char* c = description.c_str();
    int lignes = 0;
    std::string_view ligne;
    TnumeroPhrase erreur = 0;
    if (!lisLigneBloc(c, lignes, ligne, erreur)) return erreur != 0 ? erreur : erreurModeleManquant;
    p.modeleEcrit = ligne;
    if (TnumeroPhrase e = LecturePatron(p, *p.figure).lis(ligne)) return e;
    // One prompt for each given object in code order, then the result's: two given objects call
    // for three lines.
    for (int i = 1; i <= p.nombreDonnees + 1; ++i) {
        if (!lisLigneBloc(c, lignes, ligne, erreur)) return erreur != 0 ? erreur : erreurInviteManquante;
        // Meeting the end line here means the block has fewer prompts than objects, so it must not
        // be stored as a prompt.
        if (ligne.empty() || ligneDeFin(ligne)) return erreurInviteManquante;
        p.invites[static_cast<std::size_t>(i)] = ligneBlocGardee<Chaine80::capacite>(ligne);
    }
    p.aide.clear();
    // The help is optional: without a further line, or with the end line in its place, it stays
    // empty and the block is still accepted.
    if (lisLigneBloc(c, lignes, ligne, erreur) && !ligneDeFin(ligne)) p.aide = ligne;
    return 0;
}

// The private figure is released before the record is overwritten, and the owner is put back
// because later reading needs it.
void effaceEnregistrement(TprototypeFigure& p, TfigureFlatfig* proprietaire) {
    libereFigureSansFenetre(p.figure);
    p = TprototypeFigure{};
    p.figureProprietaire = proprietaire;
}

}  // namespace




bool litPrototype(TprototypeFigure& p, const char*& curseur, TnumeroPhrase& erreur, bool& nonSignalee,
                  int numeroLigne, int& ligneEnEchec) {
    TfigureFlatfig* proprietaire = p.figureProprietaire;
    effaceEnregistrement(p, proprietaire);
    // appelPrototype passes over a record so marked, so the block's own sentences cannot be
    // matched with the prototype being read.
    p.enConstruction = true;
    erreur = 0;
    nonSignalee = true;
    ligneEnEchec = numeroLigne;
    // Every later refusal goes through here, except the loss of the owner. Erasing resets the
    // mark, so it is set again to keep the emptied record out of matching until its slot is freed.
    const auto echec = [&](TnumeroPhrase e) {
        erreur = e;
        effaceEnregistrement(p, proprietaire);
        p.enConstruction = true;
        return false;
    };

    // 1. The title between the square brackets of the first line, at most
    // 80 characters: the whole line is searched, since the opening phrase of
    // another language may make a block written back longer than 80.
    const char* debutBloc = curseur;
    // Reading moves this copy; the caller's cursor moves on success alone.
    const char* c = curseur;
    int lignes = 0;
    std::string_view premiere;
    TnumeroPhrase e = 0;
    if (!lisLigneBloc(c, lignes, premiere, e)) return echec(e != 0 ? e : erreurTitreBloc);
    // Skips the blanks and empty lines before the title, so the stored text and its length start
    // at the title line.
    debutBloc = premiere.data();
    const char* finPremiere = c;
    const std::size_t ouvrant = premiere.find('[');
    // A missing opening bracket carries npos over to fermant, so one test covers both brackets.
    // For "[Abc]" at the start of the line the positions are 0 and 4, and the length 4 - 0 - 1 =
    // 3.
    const std::size_t fermant = ouvrant == std::string_view::npos ? ouvrant : premiere.find(']', ouvrant + 1);
    if (fermant == std::string_view::npos || fermant - ouvrant - 1 > Chaine80::capacite) return echec(erreurTitreBloc);
    p.titre = premiere.substr(ouvrant + 1, fermant - ouvrant - 1);
    const std::string marque = "[" + p.titre.texte() + "]";

    // 2. The end line: the first later occurrence of the bracketed title.
    const std::string_view suite(finPremiere);
    const std::size_t finTitre = suite.find(marque);
    if (finTitre == std::string_view::npos) return echec(erreurFinBlocManquante);
    // The block stops right after the closing bracket; what follows on that line is left for the
    // caller to read.
    const char* finBloc = finPremiere + finTitre + marque.size();
    const std::size_t longueur = static_cast<std::size_t>(finBloc - debutBloc);
    if (longueur > longueurMaxTextePrototype) return echec(erreurBlocTropLong);
    p.texte.assign(debutBloc, longueur);

    // 3. The interface part.
    Chaine255 description;
    phraseDeNumero(phraseDescriptionInterface, description);
    // Tested before the private figure is built, so a block without its interface line is refused
    // without running a sentence.
    if (p.texte.find(description.vue()) == std::string::npos) {
        argumentMessage1.clear();
        return echec(erreurSansInterface);
    }

    // 4. The block's sentences, executed into the private figure; the
    // interface line ends that reading and leaves the rest as its comment.
    p.figure = std::make_unique<TfigureFlatfig>();
    p.figure->largeurDessin = largeurFigureDefaut;
    p.figure->hauteurDessin = hauteurFigureDefaut;
    initialiseFigureVide(*p.figure);
    // Sentences of the block are thus offered to the owner's prototypes, which lets a block use
    // those already in the table.
    p.figure->figureDesPrototypes = proprietaire;
    // The last-object drawings are shared state, emptied first so that what is taken below comes
    // from this block.
    oublieDessinsDernierObjet();
    std::string corps = p.texte.substr(static_cast<std::size_t>(finPremiere - debutBloc));
    const FigureSuivie suivie(*proprietaire);
    const int ligneBloc = executeTexteFigure(*p.figure, corps.data());
    // The record belongs to the owner's table and went with it. Going through echec here would
    // write into freed memory, so the function leaves without touching p.
    if (suivie.perdue()) {
        oublieDessinsDernierObjet();
        nonSignalee = false;
        return false;
    }
    // Taken over before the shared state is emptied again on the next lines.
    p.styleDernierObjet = styleDernierObjetLu;
    p.dessinsDernierObjet = std::move(dessinsDernierObjetLus);
    oublieDessinsDernierObjet();
    if (ligneBloc != 0) {
        ligneEnEchec = numeroLigne + ligneBloc - 1;
        nonSignalee = false;
        return echec(erreurSyntaxe);
    }
    // The object count is tested before the last object is indexed, since a block may create none.
    if (p.styleDernierObjet && p.figure->nombreObjets > 0) {
        const TstyleObjet& s = p.figure->objets[p.figure->nombreObjets].style;
        p.couleurDernierPilotee = s.piloteRouge != 0 || s.piloteVert != 0 || s.piloteBleu != 0;
    }
    p.droitesDonneesDirigees = p.figure->droitesDonneesDirigees;

    // 5 to 9.
    e = analyseObjetsPrives(p);
    if (e == 0) e = lisInterface(p);
    if (e != 0) return echec(e);

    // 10.
    curseur = finBloc;
    ligneEnEchec = 0;
    p.enConstruction = false;
    return true;
}

int ajoutePrototype(TtablePrototypes& table, TfigureFlatfig& f, const char*& curseur, int& numeroLigne) {
    // Slots are numbered from 1, which leaves 0 free to mean failure.
    int k = 1;
    while (k <= nombreMaxPrototypes && table.prototypes[static_cast<std::size_t>(k)] != nullptr) ++k;
    if (k > nombreMaxPrototypes) {
        afficheErreurParNumero(erreurStructureSaturee);
        return 0;
    }
    auto& emplacement = table.prototypes[static_cast<std::size_t>(k)];
    emplacement = std::make_unique<TprototypeFigure>();
    // litPrototype reads the owner from the record, so it must be set before the call.
    emplacement->figureProprietaire = &f;
    const FigureSuivie suivie(f);
    const char* debut = curseur;
    TnumeroPhrase erreur = 0;
    bool nonSignalee = true;
    int ligneEnEchec = 0;
    const bool lu = litPrototype(*emplacement, curseur, erreur, nonSignalee, numeroLigne, ligneEnEchec);
    // If the figure is gone, so is the table holding this slot: emplacement and table must not be
    // touched.
    if (suivie.perdue()) return 0;
    if (!lu) {
        if (nonSignalee) afficheErreurParNumero(erreur);
        // Checked again because showing the message may itself let the figure be taken away.
        if (suivie.perdue()) return 0;
        liberePrototype(table, k);
        numeroLigne = ligneEnEchec;
        return 0;
    }
    // Line ends are counted by their carriage returns from the old cursor to the new one: a
    // five-line block left at the end of its last line adds 4.
    numeroLigne += static_cast<int>(std::count(debut, curseur, '\r'));
    return k;
}

bool appelPrototype(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // A private figure carries a link to its owner and is served by the owner's table; another
    // figure uses its own.
    const TfigureFlatfig& serveuse = f.figureDesPrototypes != nullptr ? *f.figureDesPrototypes : f;
    if (serveuse.prototypes == nullptr) return false;
    for (int k = 1; k <= nombreMaxPrototypes; ++k) {
        const TprototypeFigure* p = serveuse.prototypes->prototypes[static_cast<std::size_t>(k)].get();
        if (p == nullptr || p->enConstruction || p->modelePhrase.nombreFragments == 0) continue;
        // Reset before each attempt so that arguments left by a pattern that did not match cannot
        // reach the next one.
        ligne.controleParentheses = 1;
        for (Chaine255& a : ligne.arguments) a.clear();
        if (!apparieModele(ligne, p->modelePhrase)) continue;

        // Each code of the pattern gets its name from the argument of its group.
        std::array<std::string, nombreInvitesPrototype + 1> noms{};
        std::array<bool, nombreInvitesPrototype + 1> nomme{};
        bool correct = true;
        std::string_view groupes = p->groupesCodes.vue();
        // Walks the groups in step with the arguments. With groups "4;12;3" and arguments D, AB,
        // C, code 4 is D, codes 1 and 2 are A and B, and code 3 is C.
        for (int g = 1; correct && !groupes.empty(); ++g) {
            const std::size_t fin = std::min(groupes.find(';'), groupes.size());
            const std::string_view groupe = groupes.substr(0, fin);
            // The minimum covers the last group, which has no semicolon after it and must leave an
            // empty view.
            groupes.remove_prefix(std::min(fin + 1, groupes.size()));
            Chaine255 reste = g <= capaciteArgumentsLigne ? ligne.arguments[static_cast<std::size_t>(g)] : Chaine255{};
            for (std::size_t i = 0; correct && i < groupe.size(); ++i) {
                std::string nom;
                // All codes of a group but its last take one point name; the last takes the whole
                // remainder, so surplus text ends up in that name instead of being dropped.
                if (i + 1 < groupe.size()) {
                    TnumeroPhrase erreur = 0;
                    nom = lisNomPoint(reste, erreur).texte();
                } else {
                    nom = reste.texte();
                }
                const std::size_t code = static_cast<std::size_t>(valeurCode(groupe[i]));
                // An object that occurs twice in the pattern must be given the same name both
                // times, or the line is refused.
                if (nom.empty() || code > p->nombreDonnees + 1u || (nomme[code] && noms[code] != nom)) correct = false;
                noms[code] = nom;
                nomme[code] = true;
            }
        }
        std::string definition;
        // Names are joined in code order, so the given objects come first and the result last:
        // "A;B;C;D" in the example above. Semicolons inside a name are protected, as they would
        // read as separators.
        for (int i = 1; correct && i <= p->nombreDonnees + 1; ++i) {
            Chaine255 nom(noms[static_cast<std::size_t>(i)]);
            protegePointsVirgules(nom);
            if (i > 1) definition += ';';
            definition += nom.vue();
        }
        // The slot goes in the high byte and the construction in the low one: slot 3 with
        // construction 240 gives 3 * 256 + 240 = 1008.
        ligne.numeroConstructionLigne = static_cast<std::uint16_t>(k * 256 + p->constructionResultat);
        // Nothing is created when the names did not fit. The answer is true even so, because the
        // pattern matched and the line is not offered to a later prototype.
        ligne.erreur = correct && creeObjetDepuisTexte(f, definition, modeTexte, ligne.numeroConstructionLigne,
                                                       ligne.resultatsCreation[0], ligne.resultatsCreation[1],
                                                       ligne.nomObjetCree)
                           ? 0
                           : erreurSyntaxe;
        oublieDessinsDernierObjet();
        return true;
    }
    return false;
}

int ensembleConstructionResultat(const TfigureFlatfig& f, int resultat, const TensembleObjets& donnees,
                                 TensembleObjets& necessaires) {
    TensembleObjets atteints, dependances;
    atteints.set(static_cast<std::size_t>(resultat));
    // Walks down from the result without going through a given object: if 20 is built on the given
    // 15 and 15 on 12, then 12 is not needed unless another path reaches it.
    for (int a = resultat; a > nombreObjetsPredefinis; --a) {
        if (!atteints.test(static_cast<std::size_t>(a)) || (a != resultat && donnees.test(static_cast<std::size_t>(a))))
            continue;
        ensembleDependances(f, a, dependances);
        atteints |= dependances;
    }
    necessaires.reset();
    for (int a = nombreObjetsPredefinis + 1; a < resultat; ++a)
        if (atteints.test(static_cast<std::size_t>(a)) && !donnees.test(static_cast<std::size_t>(a)))
            necessaires.set(static_cast<std::size_t>(a));
    // A given object the walk did not reach is useless to the result; the lowest-numbered one is
    // returned for the message.
    for (int a = nombreObjetsPredefinis + 1; a < resultat; ++a)
        if (donnees.test(static_cast<std::size_t>(a)) && !atteints.test(static_cast<std::size_t>(a))) return a;
    return 0;
}

namespace {

TnumeroPhrase phraseDonneeDeGenre(G genre) {
    for (const PhraseDonnee& d : phrasesDonnees)
        if (d.genre == genre) return d.phrase;
    return 0;
}

void ajouteLigne(std::string& texte, std::string_view ligne) {
    // The break goes before a line, so the block has none at its end. The carriage return is
    // needed for ajoutePrototype's line count.
    if (!texte.empty()) texte += "\r\n";
    texte += ligne;
}

std::string phraseRemplie(TnumeroPhrase n, std::string_view argument) {
    Chaine255 r;
    phraseAvecArguments(n, Chaine255(argument), r);
    return r.texte();
}

std::string texteDePhrase(TnumeroPhrase n) {
    Chaine255 r;
    phraseDeNumero(n, r);
    return r.texte();
}

// "Antécédent 2 (point):" or "Résultat (cercle):".
std::string invite(TnumeroPhrase debut, int i, G genre) {
    std::string t = texteDePhrase(debut);
    if (i > 0) t += " " + std::to_string(i);
    return t + " (" + texteDePhrase(phraseDeTypeObjet(genre)) + "):";
}

// Fields 1..3 checked, the block written; 0 or the error, the field at fault
// in `champ`.
TnumeroPhrase ecritBlocDialogue(TfigureFlatfig& f, const TdialogueCommande& dialogue, std::string& bloc,
                                std::uint8_t& champ) {
    TnumeroPhrase erreur = 0;
    // Set ahead of each field's checks, so that a return at any point leaves the number of the
    // field at fault.
    champ = 1;
    std::string titre;
    for (char c : dialogue.champsDialogue[1].texteChamp.vue())
        if (c != '\t') titre += c;
    titre.erase(0, titre.find_first_not_of(' '));
    // On an empty title the search gives npos, and npos + 1 wraps to 0, so the erase is still
    // valid; a title of blanks was emptied by the line before.
    titre.erase(titre.find_last_not_of(' ') + 1);
    if (titre.empty()) return erreurDonneeManquante;
    // Brackets delimit the title in the block, and a percent sign would cut its line when read
    // back.
    if (titre.find_first_of("[]%") != std::string::npos) return erreurCaracteresTitre;

    champ = 2;
    TlisteObjets donnees;
    const std::string_view listeDonnees = dialogue.champsDialogue[2].texteChamp.vue();
    // A list of blanks, tabs or commas means no given objects, which is allowed, so it is not
    // passed to the list reader.
    if (listeDonnees.find_first_not_of(" \t,") != std::string_view::npos)
        lisListeObjets(f, listeDonnees, modeDialogue, erreur, donnees);
    if (erreurArret(erreur)) return erreur;
    // A warning is dropped here so that it does not carry over to the result's lookup.
    erreur = 0;
    TensembleObjets ensembleDonnees;
    for (std::uint8_t a : donnees) {
        if (a <= nombreObjetsPredefinis || !dansEnsemble(constructionsDonnees, f.objets[a].construction)) {
            argumentMessage1 = nomDe(f, a);
            return erreurDonneeInterdite;
        }
        ensembleDonnees.set(a);
    }
    if (donnees.size() > static_cast<std::size_t>(nombreMaxDonneesPrototype)) return erreurStructureSaturee;

    champ = 3;
    std::string nomResultat(dialogue.champsDialogue[3].texteChamp.vue());
    nomResultat.erase(0, nomResultat.find_first_not_of(' '));
    nomResultat.erase(nomResultat.find_last_not_of(' ') + 1);
    const int resultat = chercheObjetNomVerifie(f, nomResultat, modeDialogue, erreur);
    if (erreurArret(erreur)) return erreur;
    if (ensembleDonnees.test(static_cast<std::size_t>(resultat))) return erreurResultatDonne;
    if (resultat <= nombreObjetsPredefinis || !dansEnsemble(constructionsResultat, f.objets[resultat].construction)) {
        argumentMessage1 = nomDe(f, resultat);
        return erreurResultatInterdit;
    }
    TensembleObjets necessaires;
    if (const int inutile = ensembleConstructionResultat(f, resultat, ensembleDonnees, necessaires)) {
        argumentMessage1 = nomDe(f, inutile);
        argumentMessage2 = nomDe(f, resultat);
        return erreurDonneeInutile;
    }

    // The fields are now accepted; a failure when the block is read back is therefore shown on
    // field 4, the pattern.
    champ = 4;
    ajouteLigne(bloc, phraseRemplie(phraseDebutBloc, "[" + titre + "]"));
    // Given objects are written in the order they were typed, which sets their codes and must
    // match the order of the prompts below.
    for (std::uint8_t a : donnees)
        if (const TnumeroPhrase n = phraseDonneeDeGenre(f.objets[a].genre)) ajouteLigne(bloc, phraseRemplie(n, nomDe(f, a)));
    necessaires.set(static_cast<std::size_t>(resultat));
    // Increasing order puts each definition after the objects it is built on, as the reading of
    // the block requires. The result was added just above because ensembleConstructionResultat
    // leaves it out.
    for (int a = nombreObjetsPredefinis + 1; a <= resultat; ++a) {
        if (!necessaires.test(static_cast<std::size_t>(a))) continue;
        std::string phrase;
        texteDefinitionObjetSansSaut(f, a, phrase);
        ajouteLigne(bloc, phrase);
    }
    // From here the lines follow the order lisInterface expects: pattern, prompts of the given
    // objects, prompt of the result, a line taken as help, then the end line.
    ajouteLigne(bloc, texteDePhrase(phraseDescriptionInterface));
    ajouteLigne(bloc, dialogue.champsDialogue[4].texteChamp.vue());
    int i = 0;
    for (std::uint8_t a : donnees) ajouteLigne(bloc, invite(9932, ++i, f.objets[a].genre));
    ajouteLigne(bloc, invite(9934, 0, f.objets[resultat].genre));
    ajouteLigne(bloc, texteDePhrase(9933));
    ajouteLigne(bloc, phraseRemplie(phraseFinBloc, "[" + titre + "]"));
    return 0;
}

}  // namespace

bool definitPrototypeDialogue(TfigureFlatfig& f) {
    TdialogueCommande* dialogue = f.dialogueCommande.get();
    if (dialogue == nullptr) return false;
    const FigureSuivie suivie(f);
    std::string bloc;
    std::uint8_t champ = 0;
    TnumeroPhrase erreur = ecritBlocDialogue(f, *dialogue, bloc, champ);
    if (suivie.perdue()) return false;
    dialogue->champEnErreur = 0;
    if (erreur != 0) {
        dialogue->champEnErreur = champ;
        // erreurRefusee alone gives no message, though the field is still marked.
        if (erreur != erreurRefusee) afficheErreurParNumero(erreur);
        return false;
    }
    // Remembered so that a failed first definition also removes the table made for it.
    const bool tableCreee = f.prototypes == nullptr;
    if (tableCreee) creeTablePrototypes(f);
    const char* curseur = bloc.c_str();
    int numeroLigne = 1;
    const int place = ajoutePrototype(*f.prototypes, f, curseur, numeroLigne);
    // The dialog belongs to the figure, so this test must come before champEnErreur is written.
    if (suivie.perdue()) return false;
    if (place != 0) return true;
    // ajoutePrototype or the text reader has already reported the error; what remains is to mark
    // the field, 4 at this point.
    dialogue->champEnErreur = champ;
    if (tableCreee) liberePrototypes(f);
    return false;
}

}  // namespace flatfig
