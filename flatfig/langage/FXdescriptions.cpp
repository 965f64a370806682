/*
 * Rebuilds, from an object's stored numbers, parents and compiled expressions, the sentence that
 * defines it, either plain or with names and formulas in math notation between backslashes. A
 * table gives the ordered parameters of a construction; construitParametres has a Constructeur
 * write them into one string separated by ";", and a model sentence with numbered places is then
 * filled from that string. Compiled expressions keep letters in place of names, so reecritLettres
 * puts the current names back. Within formulas the byte 255 replaces ";" until the sentence is
 * filled. Parameters must be built before the sentence number is asked for, because building them
 * can shift that number through decalagePhraseDefinition.
 */
#include "flatfig/langage/FXformesMath.h"
#include "flatfig/langage/FXdescriptions.h"

#include <algorithm>
#include <array>
#include <span>

#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/CodesCalcul.h"
#include "commun/FxNumeroCommun.h"
#include "flatfig/modele/FXconstructions.h"
#include "commun/EnteteProgramme.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

using namespace commun;

// Count of shown characters after which coupeLignesDescription looks for a break. Backslashes and
// formula suffixes do not count towards it.
std::uint8_t largeurLigneDescription = 77;
// Shared between two steps: writing the parameter P::G3 sets it to 2, and phraseModeleObjet adds
// it to the sentence number. texteDefinitionObjet and texteDescriptionObjet put it back to 0 once
// their sentence is made; otherwise the next object would get a sentence two numbers too far.
std::uint8_t decalagePhraseDefinition = 0;

namespace {

using G = TgenreObjet;

// Inside a formula of the math notation the byte 255 stands for ";", which
// separates the parameters.
constexpr char pointVirguleFormule = '\xFF';
// Opens the list of names to be read as variables in a math formula. It starts with byte 255
// because a real ";" would end the parameter while the sentence is being filled.
constexpr std::string_view suffixeVariables = "\xFFs:";
// Written as two literals because "f" is a hexadecimal digit: joined to the escape it would be
// taken as part of the character code.
constexpr std::string_view suffixeFonctions = "\xFF" "f:";

constexpr TnumeroPhrase phraseDegre = 2413, phraseRadian = 2414, phraseOuvert = 2425, phraseFerme = 2426;
constexpr TnumeroPhrase phraseAvec = 2458, phraseSans = 2459, phraseEnBoucle = 2423;
constexpr TnumeroPhrase phraseAccesInterdit = 11313;
// Sentences for the state of an object, chosen by texteDescriptionEtEtat in a fixed order of
// priority.
constexpr TnumeroPhrase phraseEtatPilotageInterdit = 11314, phraseEtatProtege = 11315,
                        phraseEtatProtegePilotageInterdit = 11316, phraseEtatRappelLimite = 11317,
                        phraseEtatSaufRedefinition = 11318;
// The two sentences in which texteDescriptionObjet rewrites the word "rho" in math notation.
constexpr TnumeroPhrase phraseCourbePolaire1 = 2086, phraseCourbePolaire2 = 2087;
constexpr TnumeroConstruction fonctionParValeurs = 128, affichageTexte = 126;

bool existe(const TfigureFlatfig& f, int a) { return a >= 1 && a <= f.nombreObjets; }

std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

// The built-in objects: their sentence, the plain name and the math name of #1
// ("#2" is always the frame Vovi).
struct ObjetPredefini {
    TnumeroPhrase phrase;
    const char* nom;
    const char* nomMath;
};
// Indexed directly by object number, hence the empty entry 0. The order of the entries must
// therefore follow the numbers of the built-in objects.
constexpr std::array<ObjetPredefini, nombreObjetsPredefinis + 1> predefinis{{
    {0, "", ""},
    {2473, "o", "\\o\\"},
    {2474, "ox", "\\ox\\"},
    {2475, "oy", "\\oy\\"},
    {2476, "Vovi", "\\Vovi;s:Vovi\\"},
    {2477, "vec(i)", "\\vec(i)\\"},
    {2478, "vec(j)", "\\vec(j)\\"},
    {2182, "Uoxy", "\\Uoxy;s:Uoxy\\"},
    {2479, "time", "\\time;s:time\\"},
}};
constexpr std::string_view repereMath = "\\Vovi;s:Vovi\\";

// Kinds of parameters, in the order a construction's sentence numbers them.
enum class P : std::uint8_t {
    // Must stay the zero value: it is the default of Parametre::forme, so the unfilled end of a
    // table row stops the reading by itself.
    fin,
    N,       // name of parent a
    N2,      // names of parents a, b side by side
    N3,      // names of parents a, b, c side by side
    Seg,     // [ab]
    Dr,      // (ab)
    DD,      // [ab)
    U,       // the length unit
    E,       // expression a
    E2,      // expressions a, a+1
    C1,      // letters of a function's variables stored in expression a
    C2,
    C3,
    F1,      // formula of a function of 1, 2, 3 variables in expression a
    F2,
    F3,
    Fq,      // formula of a polar curve
    Theta,   // the variable of a polar curve
    S,       // sequence formula
    Q,       // equation or inequation
    A,       // angle unit
    O,       // open or closed
    I,       // intersection choice
    L,       // list of parents a..b (b = 0: the last)
    K,       // key of a command
    Bary,    // (point,weight) for every parent
    Tab,     // (object,expression k+3) for every parent
    Poly,    // every parent's name side by side
    T,       // text of a display
    Interp,  // a function by values interpolates
    G3,      // points count of a graph
    Iter,    // the three lists of an iteration: q objects, r objects, r objects
    Affect,  // the h objects of an assignment, then the values they take
};

// The meaning of a, b and c depends on the form: 1-based parent numbers for names and lines,
// 1-based expression numbers for E or F1, a count of variables for S. For example {P::Dr, 1, 2} is
// the line through parents 1 and 2, while {P::S, 2} is a sequence formula with two variables.
struct Parametre {
    P forme = P::fin;
    std::uint8_t a = 0, b = 0, c = 0;
};

// One row serves several constructions that take the same parameters. The order of the parameters
// is the order of the numbered places in the model sentence, so swapping two of them swaps the
// words in the text.
struct LigneParametres {
    std::array<std::uint8_t, 8> constructions{};  // zero-ended
    std::array<Parametre, 7> parametres{};        // ended by P::fin
};

// Constructions and their parameters, the own name and the unit excepted.
// Constructions not listed have no parameter but their name.
constexpr LigneParametres tableParametres[] = {
    {{1, 5, 39}, {{{P::Dr, 1, 2}}}},
    {{2, 6, 7, 20, 40, 129, 133, 185}, {{{P::N, 1}}}},
    {{3, 15, 143, 149, 157, 169}, {{{P::Seg, 1, 2}}}},
    {{4}, {{{P::DD, 1, 2}}}},
    {{8}, {{{P::Dr, 1, 2}, {P::E, 1}}}},
    {{9}, {{{P::U}, {P::DD, 1, 2}, {P::E, 1}}}},
    {{10}, {{{P::Dr, 1, 2}, {P::Dr, 3, 4}}}},
    {{11}, {{{P::I}, {P::Dr, 1, 2}, {P::N, 3}}}},
    {{12}, {{{P::Dr, 1, 2}, {P::N, 3}, {P::N, 4}}}},
    {{13}, {{{P::I}, {P::N, 1}, {P::N, 2}}}},
    {{14, 42, 162}, {{{P::N, 1}, {P::N, 2}, {P::N, 3}}}},
    {{16, 17, 18, 19, 31, 35, 36}, {{{P::N3, 1, 2, 3}}}},
    {{21}, {{{P::Bary}}}},
    {{22}, {{{P::L, 1, 0}, {P::E, 1}, {P::E, 2}, {P::K}}}},
    {{23}, {{{P::N, 1}, {P::C1, 4}, {P::F1, 4}, {P::F1, 5}, {P::E2, 1}, {P::E, 3}}}},
    {{24}, {{{P::E, 1}, {P::N, 1}}}},
    {{25, 136}, {{{P::Dr, 2, 3}, {P::N, 1}}}},
    {{26, 29}, {{{P::N, 2}, {P::N, 1}}}},
    {{27}, {{{P::N, 2}, {P::E, 1}, {P::N, 1}}}},
    {{28, 140}, {{{P::N, 2}, {P::N, 3}, {P::N, 4}, {P::N, 1}}}},
    {{32}, {{{P::Dr, 1, 2}, {P::N, 3}}}},
    {{37}, {{{P::N, 2}, {P::N, 1}, {P::E, 1}}}},
    {{38, 53, 56, 57, 183, 184, 186, 187}, {{{P::E, 1}}}},
    {{41, 51, 52, 59}, {{{P::N, 1}, {P::E, 1}}}},
    {{43, 104, 130, 147, 150, 151, 167, 168}, {{{P::N, 1}, {P::N, 2}}}},
    {{44, 45}, {{{P::E2, 1}}}},
    {{46}, {{{P::U}, {P::N, 1}}}},
    {{47}, {{{P::U}, {P::N3, 1, 2, 3}}}},
    {{48}, {{{P::U}, {P::N, 1}, {P::Dr, 2, 3}}}},
    {{49, 148, 164}, {{{P::N, 1}, {P::Dr, 2, 3}}}},
    {{50}, {{{P::A}, {P::N3, 1, 2, 3}}}},
    {{54, 188}, {{{P::C1, 1}, {P::F1, 1}}}},
    {{55}, {{{P::N, 1}, {P::E, 1}, {P::E, 2}, {P::E, 3}, {P::E, 4}}}},
    {{58, 71, 134}, {{{P::N, 1}, {P::E, 1}, {P::E, 2}}}},
    {{60, 144}, {{{P::N, 1}, {P::N, 2}, {P::E, 1}}}},
    {{61}, {{{P::Iter}, {P::K}}}},
    {{62, 63, 64, 66, 67, 72}, {{{P::L, 1, 0}, {P::K}}}},
    {{65}, {{{P::Affect}, {P::K}}}},
    {{73}, {{{P::N, 1}, {P::K}}}},
    {{76}, {{{P::K}}}},
    {{101}, {{{P::E, 1}, {P::S, 1}}}},
    {{102, 189}, {{{P::E, 1}, {P::E, 3}, {P::S, 2}}}},
    {{103, 190}, {{{P::E, 1}, {P::E, 3}, {P::E, 4}, {P::S, 3}}}},
    {{105}, {{{P::N, 2}, {P::N, 3}, {P::N, 1}}}},
    {{113}, {{{P::U}, {P::Seg, 1, 2}, {P::E, 1}}}},
    {{125, 182}, {{{P::N2, 1, 2}}}},
    {{126}, {{{P::T}}}},
    {{127}, {{{P::Tab}, {P::E, 1}, {P::E, 2}, {P::E, 3}, {P::K}}}},
    {{128}, {{{P::Interp}}}},
    {{131}, {{{P::N, 1}, {P::F1, 4}, {P::E2, 1}, {P::E, 3}}}},
    {{135, 159}, {{{P::A}, {P::N, 1}, {P::E, 1}}}},
    {{137}, {{{P::A}, {P::N, 2}, {P::E, 1}, {P::N, 1}}}},
    {{138}, {{{P::N, 2}, {P::N3, 4, 3, 5}, {P::N, 1}}}},
    {{139}, {{{P::A}, {P::N, 2}, {P::E, 1}, {P::E, 2}, {P::N, 1}}}},
    {{141, 142}, {{{P::N, 3}, {P::Dr, 1, 2}}}},
    {{145, 174}, {{{P::N, 1}, {P::Q}}}},
    {{146}, {{{P::U}, {P::N, 1}, {P::E, 1}}}},
    {{152, 153}, {{{P::N, 3}, {P::N, 1}, {P::N, 2}}}},
    {{154}, {{{P::N, 1}, {P::N, 2}, {P::E2, 1}, {P::G3}}}},
    {{155}, {{{P::Poly}}}},
    {{156}, {{{P::E, 1}, {P::N, 1}, {P::N, 2}}}},
    {{158}, {{{P::N, 1}, {P::E, 1}, {P::E, 2}, {P::E, 3}, {P::E, 4}}}},
    {{160}, {{{P::N, 1}, {P::N3, 3, 2, 4}}}},
    {{161}, {{{P::A}, {P::N, 1}, {P::E, 1}, {P::E, 2}}}},
    {{163}, {{{P::U}, {P::Seg, 1, 2}}}},
    {{165}, {{{P::U}, {P::E, 1}, {P::E, 2}}}},
    {{166}, {{{P::A}, {P::E, 1}, {P::E, 2}}}},
    {{170, 171}, {{{P::N, 1}, {P::Dr, 2, 3}, {P::E, 1}}}},
    {{172}, {{{P::N, 1}, {P::E, 1}, {P::K}}}},
    {{173}, {{{P::O}, {P::Dr, 1, 2}, {P::N, 3}}}},
    {{175}, {{{P::N, 1}, {P::Theta}, {P::Fq, 4}, {P::E2, 1}, {P::E, 3}}}},
    {{176}, {{{P::Dr, 2, 3}, {P::Dr, 4, 5}, {P::N, 1}}}},
    {{177}, {{{P::N, 1}, {P::N, 2}, {P::E2, 1}}}},
    {{180}, {{{P::U}, {P::N3, 1, 2, 3}, {P::E, 1}}}},
    {{181}, {{{P::A}, {P::N3, 1, 2, 3}, {P::E, 1}}}},
    {{216}, {{{P::C1, 1}, {P::C2, 1}, {P::F2, 1}}}},
    {{217}, {{{P::C1, 1}, {P::C2, 1}, {P::C3, 1}, {P::F3, 1}}}},
};

// Linear search, where the first row holding c wins. A null result is a normal answer: the
// construction has no parameter besides its name, and construitParametres then writes the name
// alone.
const LigneParametres* ligneDe(TnumeroConstruction c) {
    for (const LigneParametres& l : tableParametres)
        for (std::uint8_t k : l.constructions) {
            // Zero ends a short list; a row with eight constructions has no zero and is ended by
            // the size of the array.
            if (k == 0) break;
            if (k == c) return &l;
        }
    return nullptr;
}

// Parent k (1-based) of object a; 0 beyond its list.
int parent(const TfigureFlatfig& f, int a, int k) {
    // Object a itself is not checked here, so the caller must pass an existing number; k is what
    // may be out of range.
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    if (k < 1 || k > o.nombreParents) return 0;
    // premierParent is a 0-based position while k starts at 1: with premierParent 10, parent 2 is
    // read at position 11. The size test that follows covers an entry whose list runs past the
    // shared one.
    const std::size_t i = static_cast<std::size_t>(o.premierParent) + static_cast<std::size_t>(k) - 1;
    return i < f.listeParents.size() ? f.listeParents[i] : 0;
}

// Directory entry of expression k (1-based) of object a; 0 beyond its codes.
int entreeCode(const TfigureFlatfig& f, int a, int k) {
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    if (k < 1 || k > o.nombreCodes) return 0;
    // Directory entries are numbered from 1, so 0 can mean "no expression": with premierCode 5,
    // expression 2 is entry 6. sourceCode and objetsDuCode accept that 0 and return an empty
    // result.
    const int d = o.premierCode + k - 1;
    return d >= 1 && d <= f.codesUtilises ? d : 0;
}

// Returns the letter form of entry d as a view into f.texteCodes, without a copy; it must not be
// kept across a change of that text. An entry outside the directory or the text gives an empty
// view.
std::string_view sourceCode(const TfigureFlatfig& f, int d) {
    if (d < 1 || d > capaciteCodes) return {};
    const TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];
    // debutSource counts from 1, so start 1 with length 4 covers bytes 0 to 3. The test on 0 must
    // come first, as the subtraction would wrap round.
    if (e.debutSource < 1 || e.debutSource - 1u + e.longueurSource > f.texteCodes.size()) return {};
    return std::string_view(f.texteCodes).substr(e.debutSource - 1u, e.longueurSource);
}

// Lists the objects the program of entry d reads; reecritLettres matches this list with the
// letters that follow the variables. Unlike debutSource, debutProgramme is used as a 0-based
// position.
std::span<const std::uint8_t> objetsDuCode(const TfigureFlatfig& f, int d) {
    if (d < 1 || d > capaciteCodes) return {};
    const TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];
    if (e.longueurProgramme == 0 || e.debutProgramme + static_cast<std::size_t>(e.longueurProgramme) > f.octetsCode.size())
        return {};
    return objetsLus(std::span<const std::uint8_t>(f.octetsCode).subspan(e.debutProgramme, e.longueurProgramme));
}

std::string nomSimple(const TfigureFlatfig& f, int a) {
    ChaineCourte<80> nom;
    nomObjet(f, a, nom);
    return nom.texte();
}

// The text a display shows: what follows its name, or, for a text display,
// whose entry holds the text alone, the whole entry.
Chaine255 texteAffichage(const TfigureFlatfig& f, int a) {
    ChaineCourte<80> second;
    secondMotNomObjet(f, a, second);
    if (!second.empty() || f.objets[static_cast<std::size_t>(a)].construction != affichageTexte)
        return second.vue();
    return Chaine255(nomSimple(f, a));
}

bool estUnSuite(G g) { return g == G::suite || g == G::suiteComplexe; }
// Genres whose names go in the variable list of a math formula. Sequences and complex numbers
// belong there too; genres accepted by estUneFonction go in the separate function list.
bool estUnReelNomme(G g) { return g == G::reel || g == G::suite || g == G::complexe || g == G::suiteComplexe; }
bool estUneFonction(G g) {
    return g == G::fonction || g == G::fonction2Variables || g == G::fonction3Variables || g == G::fonctionComplexe;
}

// The name may itself be a list already joined by commas, as when enFormuleMath appends the
// gathered variables: "x" and "a,b" give "x,a,b".
void ajouteALaListe(std::string& liste, std::string_view nom) {
    if (!liste.empty()) liste += ',';
    liste += nom;
}

// A stored formula in letter form written with names: letters below
// `variables` are the variables (their texts given), the later ones the
// objects the program reads. In math form the product of two points written
// together becomes their distance, "²" becomes "^2", a sequence name takes
// "_", and the names shown as variables or functions are gathered.
struct Reecriture {
    std::string texte;
    std::string listeVariables, listeFonctions;
};

// Works letter by letter. With one variable named x and a program reading objects 12 and 15,
// "A*B+C" becomes x, then the name of 12, then the name of 15. Text is appended to r, and
// characters with no special meaning are copied unchanged.
void reecritLettres(const TfigureFlatfig& f, int d, std::string_view lettres,
                    std::span<const std::string> variables, bool formeMath, Reecriture& r) {
    const std::span<const std::uint8_t> objets = objetsDuCode(f, d);
    const int nv = static_cast<int>(variables.size());
    // Object number behind a capital, or 0 when the character is no capital, stands for a
    // variable, or lies beyond the objects read. With nv = 1, "B" has rank 1 and takes objects[0].
    auto objetDeLettre = [&](unsigned char c) -> int {
        const int l = c - 'A';
        if (c < 'A' || c > 'Z' || l < nv || l - nv >= static_cast<int>(objets.size())) return 0;
        return objets[static_cast<std::size_t>(l - nv)];
    };
    auto estPoint = [&](int b) { return existe(f, b) && f.objets[static_cast<std::size_t>(b)].genre == G::point; };
    // Indexed by object number, so that a name used several times in the formula enters the lists
    // once.
    std::array<bool, nombreEntreesObjets> vu{};
    auto note = [&](int b, const std::string& nom) {
        if (!formeMath || vu[static_cast<std::size_t>(b)]) return;
        vu[static_cast<std::size_t>(b)] = true;
        const G g = f.objets[static_cast<std::size_t>(b)].genre;
        if (estUnReelNomme(g)) ajouteALaListe(r.listeVariables, nom);
        else if (estUneFonction(g)) ajouteALaListe(r.listeFonctions, nom);
    };
    // The name is cut to 10 characters, the same limit as in Constructeur::nom, so that an object
    // reads alike inside and outside formulas. It is noted before "_" is added: a sequence u is
    // written "u_" but listed as "u".
    auto nomDe = [&](int b) {
        std::string nom = nomSimple(f, b);
        if (nom.size() > 10) nom.resize(10);
        note(b, nom);
        if (formeMath && estUnSuite(f.objets[static_cast<std::size_t>(b)].genre)) nom += '_';
        return nom;
    };
    for (std::size_t i = 0; i < lettres.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(lettres[i]);
        // The written names Anp and Cnp begin with a capital that is no letter.
        if ((c == 'A' || c == 'C') && lettres.substr(i + 1, 3) == "np(") {
            // The capital is copied as it stands, and the "np(" after it passes through the
            // ordinary copy. Without this test, "A" would be replaced by the first variable or
            // object.
            r.texte += lettres[i];
            continue;
        }
        const int l = c - 'A';
        if (c >= 'A' && c <= 'Z' && l < nv) {
            r.texte += variables[static_cast<std::size_t>(l)];
        } else if (const int b = objetDeLettre(c)) {
            // Looks one character ahead. The result is 0 at the end of the text or before anything
            // that is not an object letter, which rules out the distance form.
            const int suivant = i + 1 < lettres.size() ? objetDeLettre(static_cast<unsigned char>(lettres[i + 1])) : 0;
            if (formeMath && suivant != 0 && estPoint(b) && estPoint(suivant)) {
                r.texte += "dist(" + nomDe(b) + "," + nomDe(suivant) + ")";
                // The second point has been written inside dist() and must not be written again.
                // With three points in a row, the first two make the distance and the third is
                // treated on its own.
                ++i;
            } else {
                r.texte += nomDe(b);
            }
        } else if (c == codes::uniteImaginaire) {
            r.texte += 'i';
        } else if (formeMath && c == 0xB2) {
            r.texte += "^2";
        } else if (formeMath && c == ';') {
            // Keeps the formula in one piece when the sentence is filled, where a ";" would start
            // the next parameter. texteDescriptionObjet turns the byte back at the end.
            r.texte += pointVirguleFormule;
        } else {
            r.texte += lettres[i];
        }
    }
}

std::string enFormuleMath(const Reecriture& r, std::string_view variablesEnTete) {
    std::string liste(variablesEnTete);
    if (!r.listeVariables.empty()) ajouteALaListe(liste, r.listeVariables);
    std::string t = "\\" + r.texte;
    if (!liste.empty()) t += std::string(suffixeVariables) + liste;
    if (!r.listeFonctions.empty()) t += std::string(suffixeFonctions) + r.listeFonctions;
    return t + "\\";
}

// Expression d as written, with the current names.
std::string texteExpression(const TfigureFlatfig& f, int d, bool formeMath) {
    // The math form comes from texteDefinitionMathObjet. The plain form is rewritten below with no
    // variables, so there the letter A is the first object the program reads.
    if (formeMath) {
        Chaine255 t;
        texteDefinitionMathObjet(f, d, true, t);
        return t.texte();
    }
    Reecriture r;
    reecritLettres(f, d, sourceCode(f, d), {}, false, r);
    return formeMath ? "\\" + r.texte + "\\" : r.texte;
}

// Writes the parameters of one object into texte, in plain or math form, for a sentence or for a
// dialog. It keeps references to the figure and to the object's entry, so it must not outlive the
// figure nor be used across a change of its objects. To write a line by its points, it makes a
// second Constructeur on that line and asks for its parents' names.
class Constructeur {
public:
    // Object a must exist: its entry is bound here without a test.
    Constructeur(const TfigureFlatfig& f, int a, bool dialogue, bool math)
        : f_(f), a_(a), o_(f.objets[static_cast<std::size_t>(a)]), dialogue_(dialogue), math_(math) {}

    // Parameters are each followed by ";", then comes the own name without one, so the string can
    // be cut at ";".
    std::string texte;

    // Name of object b, without ";".
    std::string nom(int b) const {
        ChaineCourte<80> ecrit;
        nomEcritObjet(f_, b, ecrit);
        std::string n = ecrit.texte();
        // Cut before the backslashes and the list are added; cutting afterwards could lose the
        // closing backslash.
        if (n.size() > 10) n.resize(10);
        if (!math_) return n;
        // In math form the axes and vectors stand between backslashes without a variable list;
        // another object, such as a point M, is written with its own name as the list. The
        // existence test protects the read of the genre, since b may be 0.
        const bool sansListe = b == objetAxeX || b == objetAxeY ||
                               (existe(f_, b) && f_.objets[static_cast<std::size_t>(b)].genre == G::vecteur);
        return sansListe ? "\\" + n + "\\" : "\\" + n + std::string(suffixeVariables) + n + "\\";
    }
    std::string nomParent(int k) const { return nom(parent(f_, a_, k)); }
    std::string expression(int k) const { return texteExpression(f_, entreeCode(f_, a_, k), math_); }

    void ajoute(const std::string& t) { texte += t + ";"; }

    // Two points as a segment, line or ray; one object when the second is absent.
    void deuxPoints(int k, int l, char ouvre, char ferme) {
        // The parameter may have been given as one line object instead of two points: the name of
        // parent k then stands alone, as "d;" where two points would give "(AB);". In a dialog the
        // two points are written without brackets.
        if (l > o_.nombreParents || parent(f_, a_, l) == 0) return ajoute(nomParent(k));
        if (dialogue_) return ajoute(nomParent(k) + nomParent(l));
        ajoute(std::string(1, ouvre) + nomParent(k) + nomParent(l) + ferme);
    }

    // The source of a function begins with the letters of its variables, and j is the 0-based rank
    // among them. A source that is too short gives an empty name.
    std::string lettreVariable(int k, int j) const {
        const std::string_view s = sourceCode(f_, entreeCode(f_, a_, k));
        const std::string c = j < static_cast<int>(s.size()) ? std::string(1, s[static_cast<std::size_t>(j)]) : "";
        return math_ ? "\\" + c + "\\" : c;
    }

    // Parents a..b by name, lines, rays and segments of two points by their points.
    std::string liste(int de, int a) const {
        std::string t;
        for (int k = de; k <= a; ++k) {
            const int b = parent(f_, a_, k);
            if (!t.empty()) t += ", ";
            // Construction 0 for a missing parent makes it fall through to the plain name instead
            // of the bracketed form.
            const TnumeroConstruction c = existe(f_, b) ? f_.objets[static_cast<std::size_t>(b)].construction : 0;
            // A line is "(AB)", a segment "[AB]" and a ray "[AB)": the opening bracket singles out
            // the line, the closing one the segment.
            const char ouvre = c == constructions::droiteDeuxPoints ? '(' : '[';
            const char ferme = c == constructions::segmentDeuxPoints ? ']' : ')';
            if (c == constructions::droiteDeuxPoints || c == constructions::demiDroiteDeuxPoints ||
                c == constructions::segmentDeuxPoints) {
                const Constructeur deBase(f_, b, dialogue_, math_);
                t += ouvre + deBase.nomParent(1) + deBase.nomParent(2) + ferme;
            } else {
                t += nom(b);
            }
        }
        return t;
    }

    // Appends one table parameter to texte. Two forms can add nothing: the intersection choice in
    // a dialog, and the point count of a graph drawn from a function by values.
    void parametre(const Parametre& p) {
        const int n = o_.nombreParents;
        switch (p.forme) {
            case P::fin: break;
            case P::N: ajoute(nomParent(p.a)); break;
            case P::N2: ajoute(nomParent(p.a) + nomParent(p.b)); break;
            case P::N3: ajoute(nomParent(p.a) + nomParent(p.b) + nomParent(p.c)); break;
            case P::Seg: deuxPoints(p.a, p.b, '[', ']'); break;
            case P::Dr: deuxPoints(p.a, p.b, '(', ')'); break;
            case P::DD: deuxPoints(p.a, p.b, '[', ')'); break;
            case P::U: ajoute(nom(o_.uniteLongueur)); break;
            case P::E: ajoute(expression(p.a)); break;
            // Two bounds make a single parameter, as in "0,10;". They are joined by a comma in a
            // sentence and by two spaces in a dialog.
            case P::E2: ajoute(expression(p.a) + (dialogue_ ? "  " : ",") + expression(p.a + 1)); break;
            case P::C1: ajoute(lettreVariable(p.a, 0)); break;
            case P::C2: ajoute(lettreVariable(p.a, 1)); break;
            case P::C3: ajoute(lettreVariable(p.a, 2)); break;
            case P::F1:
            case P::F2:
            case P::F3:
            case P::Fq: {
                // A polar formula counts as a function of one variable; the flag passed below
                // changes how that variable is written in math form.
                const int v = p.forme == P::F2 ? 2 : p.forme == P::F3 ? 3 : 1;
                std::string t;
                texteFonctionDepuisCode(f_, entreeCode(f_, a_, p.a), v, p.forme == P::Fq, math_, t);
                ajoute(t);
                break;
            }
            case P::Theta:
                // Must write the variable exactly as texteFonctionDepuisCode does for a polar
                // curve, which is "~q" in math form. In plain form the letter is taken from
                // expression 4, the one holding the formula in the row for construction 175.
                if (math_) ajoute("\\~q" + std::string(suffixeVariables) + "~q\\");
                else ajoute(lettreVariable(4, 0));
                break;
            case P::S: {
                std::string t;
                // The formula is expression 2 whatever the row says; p.a is here the number of
                // variables, from 1 for n alone to 3 when the two preceding terms are used too.
                texteSuiteDepuisCode(f_, a_, entreeCode(f_, a_, 2), p.a, dialogue_, math_, t);
                ajoute(t);
                break;
            }
            case P::Q: {
                std::string t;
                texteEquationDepuisCode(f_, entreeCode(f_, a_, 1), math_, t);
                ajoute(t);
                break;
            }
            case P::A: ajoute(phrase(etatBit0(o_) ? phraseDegre : phraseRadian)); break;
            case P::O: ajoute(phrase(etatBit3(o_) ? phraseFerme : phraseOuvert)); break;
            case P::I:
                // A dialog has no choice parameter, because nomPropre names both intersection
                // points together when it finds the second one. In a sentence, bit 4 set means
                // point 1 and clear means point 2.
                if (dialogue_) break;
                ajoute(math_ ? (etatBit4(o_) ? "\\1\\" : "\\2\\") : (etatBit4(o_) ? "1" : "2"));
                break;
            case P::L: ajoute(liste(p.a, p.b == 0 ? n : p.b)); break;
            case P::Iter: {
                // The entry keeps the size of the first list in its cell start.
                const int q = std::min<int>(o_.premiereCellule, n), r = (n - q) / 2;
                // With 7 parents and a first size of 3, q is 3 and r is 2: the lists are parents 1
                // to 3, 4 to 5 and 6 to 7. Limiting q to n keeps the ranges inside the parent
                // list.
                ajoute(liste(1, q));
                ajoute(liste(q + 1, q + r));
                ajoute(liste(q + r + 1, n));
                break;
            }
            case P::Affect: {
                // Each target takes a point among the parents after the
                // targets, or else the next stored expression.
                const int h = (n + o_.nombreCodes) / 2;
                // Each target uses one parent, plus either one more parent or one expression, so
                // parents and expressions together make twice h. With three targets of which one
                // is a point there are 4 parents and 2 expressions: h is 3 and the point's value
                // is parent 4.
                ajoute(liste(1, h));
                std::string valeurs;
                int point = h + 1, code = 1;
                for (int k = 1; k <= h; ++k) {
                    const int b = parent(f_, a_, k);
                    if (!valeurs.empty()) valeurs += ", ";
                    const bool estPoint = existe(f_, b) && f_.objets[static_cast<std::size_t>(b)].genre == G::point;
                    valeurs += estPoint ? nomParent(point++) : expression(code++);
                }
                ajoute(valeurs);
                break;
            }
            case P::K: {
                ChaineCourte<10> touche;
                nomDeTouche(o_, touche);
                ajoute(math_ ? "\\" + touche.texte() + "\\" : touche.texte());
                break;
            }
            case P::Bary:
            case P::Tab: {
                std::string t;
                for (int k = 1; k <= n; ++k) {
                    if (k > 1) t += ' ';
                    // For a table, expressions 1 to 3 are written by the parameters that follow it
                    // in its row, so the one belonging to object k is k + 3. For a barycentre the
                    // weights start at expression 1.
                    t += "(" + nomParent(k) + "," + expression(p.forme == P::Bary ? k : k + 3) + ")";
                }
                ajoute(t);
                break;
            }
            case P::Poly: {
                std::string t;
                for (int k = 1; k <= n; ++k) t += nomParent(k);
                ajoute(t);
                break;
            }
            case P::T: {
                Chaine255 t = texteAffichage(f_, a_);
                if (math_) remplaceValDansTexteMath(f_, t, capaciteParametresPhrase);
                std::string s = t.texte();
                // A ";" typed in the displayed text would otherwise be taken for the end of the
                // parameter.
                std::replace(s.begin(), s.end(), ';', pointVirguleFormule);
                ajoute(s);
                break;
            }
            case P::Interp: {
                const TfonctionNumerique* fonction = fonctionDeObjet(f_, a_);
                // A function that cannot be found is described as not interpolating.
                ajoute(phrase(fonction != nullptr && fonction->interpolation ? phraseAvec : phraseSans));
                break;
            }
            case P::G3: {
                const int courbe = parent(f_, a_, 2);
                // A graph of a function by values has no point count to state. The parameter is
                // left out and the sentence number shifted by 2 to match, so both must happen
                // together. A dialog keeps the parameter and leaves the shift alone.
                if (!dialogue_ && existe(f_, courbe) &&
                    f_.objets[static_cast<std::size_t>(courbe)].construction == fonctionParValeurs) {
                    decalagePhraseDefinition = 2;
                    break;
                }
                ajoute(expression(3));
                break;
            }
        }
    }

    // The own name; in dialog form the two intersection points named together.
    void nomPropre() {
        const TnumeroConstruction c = o_.construction;
        // Constructions 11 and 13 give two points from the same parents. The loop looks for the
        // twin: same construction, same first two parents, opposite bit 4, and bit 2 clear. If
        // there is none, the object's own name is written as usual.
        if (dialogue_ && (c == 11 || c == 13)) {
            for (int b = nombreObjetsPredefinis + 1; b <= f_.nombreObjets; ++b) {
                const TobjetFlatfig& autre = f_.objets[static_cast<std::size_t>(b)];
                if (b == a_ || autre.construction != c || etatBit2(autre) || etatBit4(autre) == etatBit4(o_) ||
                    parent(f_, b, 1) != parent(f_, a_, 1) || parent(f_, b, 2) != parent(f_, a_, 2))
                    continue;
                // The point with bit 4 set comes first whichever of the two was asked for, in
                // agreement with the numbers 1 and 2 written for the choice in a sentence.
                texte += etatBit4(o_) ? nom(a_) + nom(b) : nom(b) + nom(a_);
                return;
            }
        }
        if (c == affichageTexte) {
            // The entry of a text display holds its text; its name is the first word.
            const std::string t = nomSimple(f_, a_);
            texte += t.substr(0, t.find(' '));
            return;
        }
        texte += nom(a_);
    }

    void parametresPrototype(const TprototypeFigure& p) {
        // Given objects take parents in turn, numbers, vectors and complex
        // numbers stored expressions; the own name follows the given objects.
        std::array<std::string, nombreMaxDonneesPrototype + 2> textes{};
        // Two separate counters: a given number uses up an expression and no parent, a given point
        // a parent and no expression. Advancing the wrong one would shift the givens that follow.
        int parentSuivant = 1, codeSuivant = 1;
        for (int i = 1; i <= p.nombreDonnees; ++i) {
            const G g = p.genresDonnees[static_cast<std::size_t>(i)];
            std::string& t = textes[static_cast<std::size_t>(i)];
            if (g == G::reel || g == G::vecteur || g == G::complexe) {
                t = expression(codeSuivant++);
            } else if (g == G::droite) {
                const int b = parent(f_, a_, parentSuivant++);
                // A given line built on two points is written by those points, other lines by
                // their name, as in liste().
                const bool deuxPoints = existe(f_, b) && f_.objets[static_cast<std::size_t>(b)].construction ==
                                                             constructions::droiteDeuxPoints;
                if (deuxPoints) {
                    const Constructeur droite(f_, b, dialogue_, math_);
                    t = dialogue_ ? droite.nomParent(1) + droite.nomParent(2)
                                  : "(" + droite.nomParent(1) + droite.nomParent(2) + ")";
                } else {
                    t = nom(b);
                }
            } else {
                t = nomParent(parentSuivant++);
            }
        }
        // The own name takes the place after the last given object, so a pattern reaches it as
        // number nombreDonnees + 1. With entry 0 unused, this is why the array has two places more
        // than the maximum of givens.
        textes[static_cast<std::size_t>(p.nombreDonnees) + 1] = nom(a_);
        if (dialogue_) {
            for (int i = 1; i <= p.nombreDonnees; ++i) ajoute(textes[static_cast<std::size_t>(i)]);
            texte += nom(a_);
            return;
        }
        // The pattern's groups hold object numbers 1..9 as bytes.
        for (const char c : p.groupesCodes.vue()) {
            // A byte from 1 to 9 inserts the text of that object, ";" is kept as the separator,
            // and other bytes are dropped. With two givens A and B and the own name C, the groups
            // 1, 2, ";", 3 give "AB;C".
            const int k = static_cast<unsigned char>(c);
            if (k >= 1 && k <= 9 && k <= p.nombreDonnees + 1) texte += textes[static_cast<std::size_t>(k)];
            else if (c == ';') texte += ';';
        }
    }

private:
    const TfigureFlatfig& f_;
    int a_;
    const TobjetFlatfig& o_;
    bool dialogue_, math_;
};

// The math names keep their ";s:" list whole while they fill the sentence.
std::string remplitPredefini(int a, bool formeMath) {
    const ObjetPredefini& p = predefinis[static_cast<std::size_t>(a)];
    const std::string modele = phrase(p.phrase);
    const std::array<std::string_view, 2> noms = {formeMath ? p.nomMath : p.nom,
                                                  formeMath ? repereMath : std::string_view("Vovi")};
    // The second item, the frame, is handed over when the sentence has a place for it.
    const std::size_t nombre = modele.find("#2") != std::string::npos ? 2 : 1;
    return remplitModeleItemsEntiers(modele, std::span<const std::string_view>(noms.data(), nombre));
}

std::string sansSautInitial(std::string t) {
    if (t.starts_with("\r\n")) t.erase(0, 2);
    return t;
}

}  // namespace

// Call it after construitParametres for the same object, since the shift is set there. Object a is
// not checked.
TnumeroPhrase phraseModeleObjet(const TfigureFlatfig& f, int a) {
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    // Same condition as the one that appends the unit in construitParametres: the sentence with a
    // unit is chosen exactly when the unit parameter is written.
    const bool avecUnite = o.uniteLongueur != 0 && aFormeUniteLongueur(o.construction);
    return static_cast<TnumeroPhrase>(phraseDeConstruction(o.construction, avecUnite) + decalagePhraseDefinition);
}

void remplitParametresModele(std::string_view modele, std::string_view parametres, std::string& texte) {
    texte = remplitModeleSimple(modele, parametres);
}

// Fills texte with the parameters of object a, cut to capacite bytes, or leaves it empty for an
// object that does not exist. For a built-in object the result is already the finished sentence
// and must not be put through a model again.
void construitParametres(const TfigureFlatfig& f, int a, std::string& texte, bool& enBoucle, bool formeDialogue,
                         bool formeMath, std::size_t capacite) {
    texte.clear();
    enBoucle = false;
    if (!existe(f, a)) return;
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    if (a <= nombreObjetsPredefinis) {
        texte = remplitPredefini(a, formeMath && !formeDialogue);
        if (texte.size() > capacite) texte.resize(capacite);
        return;
    }
    Constructeur c(f, a, formeDialogue, formeMath);
    // The prototype is tested before the construction because its parameters follow its own
    // pattern, not the table. If the prototype is not found, the text stays empty.
    if (o.prototype != 0) {
        if (const TprototypeFigure* p = prototypeDeFigure(f, o.prototype)) c.parametresPrototype(*p);
    } else if (o.construction == constructions::droiteDeuxPoints || o.construction == constructions::demiDroiteDeuxPoints ||
               o.construction == constructions::segmentDeuxPoints) {
        // Lines, rays and segments through two points have no separate name in the text: "(AB)" is
        // at once the parameter and the name.
        const char ouvre = o.construction == constructions::droiteDeuxPoints ? '(' : '[';
        const char ferme = o.construction == constructions::segmentDeuxPoints ? ']' : ')';
        c.texte = ouvre + c.nomParent(1) + c.nomParent(2) + ferme;
    } else {
        if (const LigneParametres* ligne = ligneDe(o.construction))
            for (const Parametre& p : ligne->parametres) {
                if (p.forme == P::fin) break;
                c.parametre(p);
            }
        c.nomPropre();
        // The unit comes after the own name, as the last parameter, and adds its own separator
        // since the name was written without one.
        if (o.uniteLongueur != 0 && aFormeUniteLongueur(o.construction)) c.texte += ";" + c.nom(o.uniteLongueur);
    }
    // Reported in math form alone; texteDescriptionObjet adds the remark to the finished sentence.
    enBoucle = formeMath && variableLibreDansIntervalle(o) && etatBit4(o);
    texte = std::move(c.texte);
    if (texte.size() > capacite) texte.resize(capacite);
}

// Plain dialog form. The loop flag can be dropped because it is never set outside math form, and
// decalagePhraseDefinition is not changed by this route.
void parametresConstruction(const TfigureFlatfig& f, int a, std::string& texte, std::size_t capacite) {
    bool enBoucle = false;
    construitParametres(f, a, texte, enBoucle, true, false, capacite);
}

// The source holds the variable letters and then the formula: "xA^2+B" with one variable gives the
// name x and the formula "A^2+B", where A is x and B is the first object read.
void texteFonctionDepuisCode(const TfigureFlatfig& f, int d, int variables, bool theta, bool formeMath,
                             std::string& texte) {
    const std::string_view source = sourceCode(f, d);
    // A negative count becomes 0 and a source shorter than the count limits it, so the later cut
    // cannot start beyond the end.
    const std::size_t v = std::min<std::size_t>(static_cast<std::size_t>(std::max(variables, 0)), source.size());
    std::array<std::string, 3> noms;
    std::string enTete;
    for (std::size_t k = 0; k < v && k < noms.size(); ++k) {
        noms[k] = theta && formeMath && k == 0 ? std::string("~q") : std::string(1, source[k]);
        if (formeMath) ajouteALaListe(enTete, noms[k]);
    }
    Reecriture r;
    reecritLettres(f, d, source.substr(v), std::span<const std::string>(noms.data(), std::min<std::size_t>(v, 3)),
                   formeMath, r);
    if (!formeMath) {
        texte = r.texte;
        return;
    }
    // When the formula uses the imaginary unit, "i" must be listed as well, since reecritLettres
    // writes it as an ordinary letter. It goes at the head of the list.
    if (source.find(static_cast<char>(codes::uniteImaginaire)) != std::string_view::npos)
        enTete = enTete.empty() ? "i" : "i," + enTete;
    texte = enFormuleMath(r, enTete);
}

// For a sequence u with three variables, the stored "B+C" becomes "u(n)=u(n-1)+u(n-2)" in a plain
// sentence. A dialog leaves out "u(n)=".
void texteSuiteDepuisCode(const TfigureFlatfig& f, int a, int d, int lettres, bool formeDialogue, bool formeMath,
                          std::string& texte) {
    std::string nom = nomSimple(f, a);
    const std::string nomSuite = formeMath ? nom + "_" : nom;
    const std::array<std::string, 3> variables = {"n", nomSuite + "(n-1)", nomSuite + "(n-2)"};
    // The limits match the array of three texts, so the span passed on stays inside it.
    const int nv = std::clamp(lettres, 1, 3);
    Reecriture r;
    reecritLettres(f, d, sourceCode(f, d), std::span<const std::string>(variables.data(), static_cast<std::size_t>(nv)),
                   formeMath, r);
    if (!formeDialogue) r.texte = nomSuite + "(n)=" + r.texte;
    if (!formeMath) {
        texte = r.texte;
        return;
    }
    // The list takes the bare name, while the text uses the name followed by "_".
    texte = enFormuleMath(r, nom);
}

void texteEquationDepuisCode(const TfigureFlatfig& f, int d, bool formeMath, std::string& texte) {
    const std::array<std::string, 2> variables = {"X", "Y"};
    // The compiled text begins with the letters of its variables, as a function's does.
    std::string_view source = sourceCode(f, d);
    // The two letters are a heading, not part of the formula. Once they are removed, A and B stand
    // for X and Y, and C is the first object read.
    if (source.starts_with("XY")) source.remove_prefix(2);
    Reecriture r;
    reecritLettres(f, d, source, variables, formeMath, r);
    texte = formeMath ? enFormuleMath(r, "X,Y") : r.texte;
}

void texteDefinitionObjetSansSaut(const TfigureFlatfig& f, int a, std::string& texte) {
    texte.clear();
    if (!existe(f, a)) return;
    if (a <= nombreObjetsPredefinis) {
        bool enBoucle = false;
        construitParametres(f, a, texte, enBoucle, false, false, capaciteParametresPhrase);
        return;
    }
    texteDefinitionObjet(f, a, texte);
    texte = sansSautInitial(std::move(texte));
}

// The text starts with a line break, for which texteDefinitionObjetSansSaut exists. A prototype
// that is not found leaves the line break alone.
void texteDefinitionObjet(const TfigureFlatfig& f, int a, std::string& texte) {
    texte.clear();
    if (!existe(f, a)) return;
    std::string parametres;
    bool enBoucle = false;
    // Whole: a sentence too long for the reader is refused by the writer, never cut here.
    construitParametres(f, a, parametres, enBoucle, false, false, std::string::npos);
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    if (a <= nombreObjetsPredefinis) {
        texte = "\r\n" + parametres;
    } else if (o.prototype != 0) {
        const TprototypeFigure* p = prototypeDeFigure(f, o.prototype);
        std::string rempli;
        if (p != nullptr) remplitParametresModele(p->modeleCode.vue(), parametres, rempli);
        texte = "\r\n" + rempli;
    } else {
        texte = "\r\n" + phraseAvecArgumentsEntiere(phraseModeleObjet(f, a), parametres);
    }
    // Undoes the shift a graph may have set, now that the sentence number has been used.
    decalagePhraseDefinition = 0;
}

// Breaks long text at the last blank outside parentheses. Two positions are tracked: i runs over
// the bytes, compte over the characters shown since the last break. A stretch without a usable
// blank is left longer than the width until one turns up.
void coupeLignesDescription(std::string& texte) {
    std::size_t compte = 0, blanc = std::string::npos;
    int profondeur = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == ';') {
            // A formula's suffix (";s:..." up to its closing backslash) is not shown.
            const std::size_t fin = texte.find('\\', i + 1);
            // Resumes at the closing backslash, which the loop then steps over. Without one, i
            // goes to the end and the loop stops.
            i = fin == std::string::npos ? texte.size() : fin;
            continue;
        }
        if (c == '\\') continue;
        ++compte;
        if (c == ' ') {
            // Blanks inside parentheses are not kept, so that a bracketed group is not split
            // between two lines.
            if (profondeur == 0) blanc = i;
            continue;
        }
        if (c == '(') ++profondeur;
        else if (c == ')') --profondeur;
        if (compte > largeurLigneDescription && blanc != std::string::npos) {
            // The two characters go in before the blank, which moves the current character on by
            // two; i has to follow, or characters would be counted twice.
            texte.insert(blanc, "\r ");
            i += 2;
            // The count restarts with what has already moved to the new line. With a blank at 70
            // and i at 78, i becomes 80 and the blank 72, giving 10: nine characters from the
            // blank to i, plus the added space.
            compte = i - (blanc + 2) + 2;
            blanc = std::string::npos;
        }
    }
}

void texteDescriptionObjet(const TfigureFlatfig& f, int a, std::string& texte) {
    texte.clear();
    if (!existe(f, a)) return;
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    if (a <= nombreObjetsPredefinis) {
        texte = remplitPredefini(a, true);
    } else if (etatBit1(o) && etatBit7(o) && o.construction != constructions::droiteDeuxPoints &&
               o.construction != constructions::demiDroiteDeuxPoints &&
               o.construction != constructions::segmentDeuxPoints) {
        // An object with bits 1 and 7 set is described by its name and kind, without its
        // definition. A real ";" can be used here because this text does not pass through a model
        // sentence.
        ChaineCourte<80> ecrit;
        nomEcritObjet(f, a, ecrit);
        texte = "\\" + ecrit.texte();
        if (o.genre != G::vecteur) texte += ";s:" + nomSimple(f, a);
        texte += "\\ " + phrase(phraseDeTypeObjet(o.genre));
    } else {
        std::string parametres;
        bool enBoucle = false;
        // The description limits its parameters to 1000 bytes, whereas texteDefinitionObjet takes
        // them whole.
        construitParametres(f, a, parametres, enBoucle, false, true, 1000);
        if (o.prototype != 0) {
            if (const TprototypeFigure* p = prototypeDeFigure(f, o.prototype))
                remplitParametresModele(p->modeleCode.vue(), parametres, texte);
        } else {
            const TnumeroPhrase n = phraseModeleObjet(f, a);
            remplitParametresModele(phrase(n), parametres, texte);
            // Done after the model is filled, as the replacement contains a ";". It is 9
            // characters long, so the search resumes 9 further on; starting again at the same
            // place would find nothing wrong but the step skips text just written.
            if (n == phraseCourbePolaire1 || n == phraseCourbePolaire2)
                for (std::size_t p = texte.find("rho"); p != std::string::npos; p = texte.find("rho", p + 9))
                    texte.replace(p, 3, "\\~r;s:~r\\");
        }
        if (enBoucle) texte += " (" + phrase(phraseEnBoucle) + ")";
    }
    // Must come after the sentence is filled, when ";" no longer separates parameters, and before
    // the line cutting, which recognises a formula's suffix by its ";".
    std::replace(texte.begin(), texte.end(), pointVirguleFormule, ';');
    // The margin of 20 bytes lets a slightly long text stay on one line; with the initial width of
    // 77, cutting starts above 97 bytes. The size includes the hidden suffixes.
    if (texte.size() > largeurLigneDescription + 20u) coupeLignesDescription(texte);
    decalagePhraseDefinition = 0;
}

void texteDescriptionEtEtat(const TfigureFlatfig& f, int a, std::string& texte) {
    texte.clear();
    if (!existe(f, a)) return;
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    // Bit 2 hides the object completely: the caller gets the refusal sentence and no part of the
    // description.
    if (etatBit2(o)) {
        texte = "$r" + phrase(phraseAccesInterdit);
        return;
    }
    texteDescriptionObjet(f, a, texte);
    TnumeroPhrase etat = 0;
    // The order matters: the combined cases must be tested before bit 1 alone, which would
    // otherwise hide them, and bit 6 outranks the rest. One state at most is added, on a new line.
    if (etatBit6(o)) etat = phraseEtatSaufRedefinition;
    else if (etatBit1(o) && etatBit7(o)) etat = phraseEtatRappelLimite;
    else if (etatBit1(o) && objetDeplacableBloque(o)) etat = phraseEtatProtegePilotageInterdit;
    else if (etatBit1(o)) etat = phraseEtatProtege;
    else if (objetDeplacableBloque(o)) etat = phraseEtatPilotageInterdit;
    if (etat != 0) texte += "\r$r" + phrase(etat);
}

void texteDescriptionMarque(const TfigureFlatfig& f, int a, std::string& texte) {
    texteDescriptionObjet(f, a, texte);
    if (!existe(f, a)) return;
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    // The two marks are independent: an undefined object whose movement is blocked gets "xx " in
    // front and " (*)" behind.
    if (objetDeplacableBloque(o)) texte += " (*)";
    if (o.indefini) texte = "xx " + texte;
}

}  // namespace flatfig
