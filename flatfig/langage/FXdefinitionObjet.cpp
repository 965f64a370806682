/*
 * Reads the typed definition of one figure object into a creation request: parent object numbers,
 * compiled expressions, start values and counts, with an error or warning number beside them.
 * compileDefinitionObjet chooses the route: a prototype call, a reader written for the
 * construction, or a row of the step table run by Analyse::sequence. The readers share one Analyse
 * and take text off the front of the definition, so arguments must be read in the order they are
 * written. Start values, cross checks, the name and the closing steps follow in that order,
 * because they use what the readers stored.
 */
#include "flatfig/langage/FXdefinitionObjet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "flatfig/langage/FXanobj.h"
#include "flatfig/langage/FXctExpr.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

using A = TgenreArgument;
using G = TgenreObjet;
namespace k = constructions;

// ------------------------------------------------------------------ the table

// A check of a constant value (the value slot of the step's record), or of two
// parent positions, and the dialog field it blames.
enum class Sorte : std::uint8_t { aucun, entier, reel, nonNul, positif, positionsEgales };
struct Controle {
    Sorte sorte = Sorte::aucun;
    // Both bounds are inclusive and count for the kinds entier and reel; the other kinds leave
    // them at 0.
    double min = 0, max = 0;
    TnumeroPhrase phrase = 0;
    std::uint8_t champ = 0;
};

// One step: an argument kind with its slots, an optional default read in place
// of a dialog field, and a check. A step of code 0 is a check alone: parent
// position a equal to position b or c.
struct Etape {
    // Code 0 is also what an unused place at the end of a table row holds, so it must not be given
    // to a real argument kind.
    A code = A{0};
    // The meaning follows the kind: parent positions for objects, while for a real formula a is
    // the expression record and b the value slot of its constant. Positions, records and slots
    // count from 1, and 0 means not used.
    std::uint8_t a = 0, b = 0, c = 0;
    // The text has to carry its closing semicolon, as in "0.01;", because it is put in front of
    // the remaining definition and read like a typed argument.
    const char* defaut = nullptr;
    Controle controle{};
};

// Rows with fewer steps are filled up with empty ones, which pass through the sequence without
// effect. A construction that needs more than eight steps needs this raised.
constexpr int etapesParLigne = 8;
struct LigneDefinition {
    // First and last construction number of the row, both included: the row 16 to 19 serves four
    // constructions with the same arguments.
    TnumeroConstruction premiere, derniere;
    std::array<Etape, etapesParLigne> etapes;
};

constexpr Etape E(A code, std::uint8_t a = 0, std::uint8_t b = 0, std::uint8_t c = 0) { return {code, a, b, c}; }
// A real formula into record e, its constant into slot s.
constexpr Etape X(std::uint8_t e, std::uint8_t s = 0, Controle controle = {}) {
    return {A::argExpression, e, s, 0, nullptr, controle};
}
// The step comes in by value, so the text is set on a copy and the wrapped step can be written in
// place in the table.
constexpr Etape defaut(const char* texte, Etape etape) {
    etape.defaut = texte;
    return etape;
}
// Accepts whole numbers from min to max. For entier(0, 6, ...) the value 6 passes, while 2.5 and 7
// are refused.
constexpr Controle entier(double min, double max, TnumeroPhrase phrase, std::uint8_t champ) {
    return {Sorte::entier, min, max, phrase, champ};
}
constexpr Controle dans(double min, double max, TnumeroPhrase phrase, std::uint8_t champ) {
    return {Sorte::reel, min, max, phrase, champ};
}
constexpr Controle nonNul(TnumeroPhrase phrase, std::uint8_t champ) { return {Sorte::nonNul, 0, 0, phrase, champ}; }
constexpr Controle positif(TnumeroPhrase phrase, std::uint8_t champ) { return {Sorte::positif, 0, 0, phrase, champ}; }
// Parent position p equal to q (or to r when r is not 0).
constexpr Etape egales(std::uint8_t p, std::uint8_t q, std::uint8_t r, TnumeroPhrase phrase, std::uint8_t champ) {
    // p, q and r travel in the fields a, b and c of the step, and code 0 tells the sequence that
    // no argument is to be read for it.
    return {A{0}, p, q, r, nullptr, {Sorte::positionsEgales, 0, 0, phrase, champ}};
}

constexpr auto P = A::argPoint;
constexpr auto D = A::argDroite;
constexpr auto C = A::argCercle;
constexpr auto R = A::argRepere;
// This kind is diverted by Analyse::etape to lisUniteLongueurArgument, which also marks the unit
// as read so that the closing steps do not ask for it a second time.
constexpr auto U = A::argUniteLongueur;
constexpr auto V = A::argExpressionVecteur;
constexpr auto T = A::argTransformation;
constexpr auto K = A::argDroiteRepere;
constexpr auto O = A::argUniteAngle;
constexpr auto I = A::argIntervalle;
constexpr auto M = A::argLettreMuette;
constexpr auto F = A::argExpressionFonction;
constexpr auto Touche = A::argTouche;
constexpr auto Tri = A::argTriangle;
constexpr auto Ang = A::argAngle;

// Serves both as the highest point count a definition may ask for and as the cell count reserved
// when the number is not a constant.
constexpr int pointsCourbe = 1500;

// The argument sequence of each construction that reads more than its name.
// Constructions with readers of their own (21, 30, 33, 34, 61, 65, 66, 101..103,
// 127, 155, 189, 190) and the steps around them are in the code below.
constexpr LigneDefinition tableDefinitions[] = {
    {1, 1, {E(K, 1, 2), defaut("1;", X(1, 4))}},
    {2, 2, {E(R, 1), defaut("1;", X(1, 5))}},
    {3, 3, {E(A::argSegmentDistinct, 1, 2), defaut("0.01;", X(1, 4))}},
    {4, 4, {E(A::argDemiDroite, 1, 2), defaut("0.01;", X(1, 4))}},
    {5, 5, {E(D, 1, 2), defaut("0.01;", X(1, 4))}},
    {6, 6, {E(C, 1), defaut("0.01;", X(1, 4))}},
    {7, 7, {E(A::argArc, 1), defaut("0.01;", X(1, 4))}},
    {8, 8, {E(K, 1, 2), X(1, 3)}},
    {9, 9, {E(U), E(A::argDemiDroite, 1, 2), E(A::argDistance, 1, 3)}},
    {10, 10, {E(D, 1, 2), E(D, 3, 4)}},
    {11, 11, {E(D, 1, 2), E(C, 3)}},
    {12, 12, {E(D, 1, 2), E(C, 3), E(P, 4)}},
    {13, 13, {E(C, 1), E(C, 2)}},
    {14, 14, {E(C, 1), E(C, 2), E(P, 3)}},
    {15, 15, {E(A::argSegment, 1, 2)}},
    {16, 19, {E(Tri, 1, 2, 3)}},
    {20, 20, {E(C, 1)}},
    {22, 22,
     {E(A::argListeCommandes), X(1, 1, entier(1, 100000000, 608, 2)), X(2, 2, entier(20, 60000, 608, 3)), E(Touche)}},
    {23, 23, {E(R, 1), E(M, 4, 5), E(F, 4, 5), E(F, 5, 6), E(I, 1, 3), X(3, 1, entier(20, pointsCourbe, 541, 5))}},
    {24, 24, {E(V, 1, 3), E(P, 1)}},
    {25, 25, {E(D, 2, 3), E(P, 1)}},
    {26, 26, {E(P, 2), E(P, 1)}},
    {27, 27, {E(P, 2), X(1, 3, nonNul(529, 2)), E(P, 1)}},
    {28, 28, {E(P, 2), E(P, 3), E(P, 4), egales(2, 3, 0, 558, 2), egales(2, 4, 0, 529, 3), E(P, 1)}},
    {29, 29, {E(T, 2), E(P, 1)}},
    {31, 31, {E(Ang, 1, 2, 3)}},
    {32, 32, {E(D, 1, 2), E(T, 3)}},
    {35, 36, {E(Tri, 1, 2, 3)}},
    {37, 37, {E(A::argPilote, 2), E(P, 1), X(1, 1, entier(20, pointsCourbe, 541, 3))}},
    {38, 38, {E(V, 1)}},
    {39, 39, {E(D, 1, 2)}},
    {40, 40, {E(P, 1)}},
    {41, 41, {E(P, 1), X(1, 1, nonNul(529, 2))}},
    {42, 42, {E(P, 1), E(P, 2), E(P, 3), egales(1, 2, 0, 558, 2), egales(1, 3, 0, 529, 3)}},
    {43, 43, {E(T, 1), E(T, 2)}},
    {44, 44, {E(I, 1, 2), defaut("1;", X(3, 5))}},
    {45, 45, {E(I, 1, 2), defaut("0.1;", X(3, 5))}},
    {46, 46, {E(U), E(C, 1)}},
    {47, 47, {E(U), E(Tri, 1, 2, 3)}},
    {48, 48, {E(U), E(P, 1), E(D, 2, 3)}},
    {49, 49, {E(P, 1), E(K, 2, 3)}},
    {50, 50, {E(O), E(Ang, 1, 2, 3)}},
    {51, 52, {E(R, 1), E(V, 1)}},
    {53, 53, {X(1, 1)}},
    {54, 54, {E(M, 1), E(F, 1, 1)}},
    {55, 55, {E(P, 1), E(V, 1), E(V, 2), X(3, 11, positif(592, 4)), X(4, 12, positif(592, 5))}},
    {56, 57, {E(V, 1)}},
    {58, 58, {E(R, 1), X(1, 3), X(2, 4)}},
    {59, 59, {E(A::argVariable, 1), X(1, 3, entier(0, 6, 608, 2))}},
    {60, 60, {E(R, 1), E(P, 2), X(1, 3, entier(0, 6, 608, 2))}},
    {62, 63, {E(A::argListeDessinables), E(Touche)}},
    {64, 64, {E(A::argListeTraces), E(Touche)}},
    {67, 67, {E(A::argListeObjetsLibres), E(Touche)}},
    {71, 71, {E(P, 1), E(V, 1), X(2, 7)}},
    {72, 72, {E(A::argListeTraces), E(Touche)}},
    {73, 73, {E(A::argLibre, 1), E(Touche)}},
    {74, 74, {defaut("0.1;", X(1, 2))}},
    {75, 75, {defaut("1;", X(1, 2))}},
    {76, 76, {E(Touche)}},
    {104, 104, {E(P, 1), E(P, 2)}},
    {105, 105, {E(P, 2), E(P, 3), E(P, 1)}},
    {113, 113, {E(U), E(A::argSegment, 1, 2), X(1, 3, entier(0, 6, 608, 2))}},
    {115, 115, {X(1, 1, positif(592, 1))}},
    {125, 125, {E(D, 1, 2)}},
    {126, 126, {E(A::argTexte)}},
    {128, 128, {E(A::argAvecSans)}},
    {129, 129, {E(A::argSuite, 1)}},
    {130, 130, {E(P, 1), E(P, 2)}},
    {131, 131, {E(R, 1), E(F, 4, 5), E(I, 1, 3), X(3, 1, entier(20, pointsCourbe, 541, 3))}},
    {132, 132, {defaut("0.01;", X(1, 3))}},
    {133, 133, {E(A::argCadre, 1), defaut("0.01;", X(1, 5))}},
    {134, 134, {E(R, 1), X(1, 3), X(2, 4)}},
    {135, 135, {E(O), E(C, 1), X(1, 3)}},
    {136, 136, {E(D, 2, 3), E(P, 1)}},
    {137, 137, {E(O), E(P, 2), X(1, 3), E(P, 1)}},
    {138, 138, {E(P, 2), E(Ang, 4, 3, 5), E(P, 1)}},
    {139, 139, {E(O), E(P, 2), X(1, 3), X(2, 4, nonNul(548, 3)), E(P, 1)}},
    {140, 140, {E(P, 2), E(P, 3), E(P, 4), egales(2, 3, 4, 548, 1), E(P, 1)}},
    {141, 142, {E(P, 3), E(D, 1, 2)}},
    {143, 143, {E(A::argSegmentDistinct, 1, 2)}},
    {144, 144, {E(R, 1), E(P, 2), X(1, 5)}},
    {145, 145, {E(R, 1)}},
    {146, 146, {E(U), E(P, 1), E(A::argDistance, 1, 4)}},
    {147, 147, {E(P, 1), E(P, 2)}},
    {148, 148, {E(P, 1), E(D, 2, 3)}},
    {149, 149, {E(A::argSegment, 1, 2)}},
    {150, 150, {E(C, 1), E(T, 2)}},
    {151, 151, {E(P, 1), E(P, 2)}},
    {152, 152, {E(C, 3), E(P, 1), E(P, 2)}},
    {153, 153, {E(P, 3), E(P, 1), E(P, 2)}},
    {154, 154, {E(R, 1), E(A::argFonction, 2), E(I, 1, 3), X(3, 1, entier(20, pointsCourbe, 541, 3))}},
    {156, 156, {X(1, 1, entier(3, 40, 539, 1)), E(P, 1), E(P, 2)}},
    {157, 157, {E(A::argSegmentDistinct, 1, 2)}},
    {158, 158, {E(R, 1), X(1, 5), X(2, 6), X(3, 7), X(4, 8)}},
    {159, 159, {E(O), E(P, 1), X(1, 7)}},
    {160, 160, {E(P, 1), E(Ang, 3, 2, 4)}},
    {161, 161, {E(O), E(P, 1), X(1, 7), X(2, 8, nonNul(548, 3))}},
    {162, 162, {E(P, 1), E(P, 2), E(P, 3), egales(1, 2, 3, 525, 1)}},
    {163, 163, {E(U), E(A::argSegment, 1, 2)}},
    {164, 164, {E(R, 1), E(D, 2, 3)}},
    {165, 165, {E(U), E(V, 1), E(V, 2)}},
    {166, 166, {E(O), E(V, 1), E(V, 2)}},
    {167, 168, {E(R, 1), E(P, 2)}},
    {169, 169, {E(A::argSegmentDistinct, 1, 2)}},
    {170, 171, {E(R, 1), E(D, 2, 3), X(1, 3, entier(0, 6, 608, 2))}},
    {172, 172, {E(P, 1), X(1, 1, dans(0.1, 10, 608, 2)), E(Touche)}},
    {173, 173, {E(A::argOuvertFerme), E(D, 1, 2), E(P, 3), egales(3, 1, 2, 614, 3)}},
    {174, 174, {E(R, 1)}},
    {175, 175, {E(R, 1), E(M, 4), E(F, 4, 5), E(I, 1, 3), X(3, 1, entier(20, pointsCourbe, 541, 4))}},
    {176, 176, {E(D, 2, 3), E(D, 4, 5), E(P, 1)}},
    {177, 177, {E(R, 1), E(A::argSuiteQuelconque, 2), E(I, 1, 3)}},
    {180, 180, {E(U), E(Tri, 1, 2, 3), X(1, 3, entier(0, 6, 608, 2))}},
    {181, 181, {E(O), E(Ang, 1, 2, 3), X(1, 3, entier(0, 6, 608, 2))}},
    {182, 182, {E(A::argDeuxPoints, 1, 2)}},
    {183, 184, {E(A::argExpressionComplexe, 1, 1)}},
    {185, 185, {E(P, 1)}},
    {186, 186, {E(V, 1)}},
    {187, 187, {E(A::argExpressionComplexe, 1, 1)}},
    {188, 188, {E(M, 1), E(A::argFonctionComplexe, 1, 1)}},
    {216, 216, {E(M, 1), E(A::argLettreMuette2, 1), E(A::argExpression2, 1, 1)}},
    {217, 217, {E(M, 1), E(A::argLettreMuette2, 1), E(A::argLettreMuette3, 1), E(A::argExpression3, 1, 1)}},
};

// Evaluated at compile time. Ranges must rise without overlap: after the row 16 to 19 the next may
// start at 20, but a second row starting at 19 breaks the build. As precedente starts at 0, a row
// for construction 0 is refused too.
constexpr bool tableDefinitionsEnOrdre() {
    TnumeroConstruction precedente = 0;
    for (const LigneDefinition& l : tableDefinitions) {
        if (l.premiere > l.derniere || l.premiere <= precedente) return false;
        precedente = l.derniere;
        for (const Etape& e : l.etapes) {
            const auto code = static_cast<std::uint8_t>(e.code);
            // A step of code 0 has read no expression, so a value check on it would judge a record
            // that belongs to another step or to none. The comparison of positions is the one
            // check that makes sense there.
            if (code == 0 && e.controle.sorte != Sorte::aucun && e.controle.sorte != Sorte::positionsEgales) return false;
            // Phrase 0 means no error in the request, so a check carrying it would fail without
            // stopping anything.
            if (e.controle.sorte != Sorte::aucun && e.controle.phrase == 0) return false;
        }
    }
    return true;
}
static_assert(tableDefinitionsEnOrdre(), "definition steps: ranges in increasing order, every check with its phrase");

// Looks for the row whose range holds the number: 17 finds the row 16 to 19.
const LigneDefinition* ligneDefinition(TnumeroConstruction c) {
    for (const LigneDefinition& l : tableDefinitions)
        if (c >= l.premiere && c <= l.derniere) return &l;
    // Null is a normal answer, not an error: the construction has no arguments in the table and
    // the caller goes on to the name.
    return nullptr;
}

// ------------------------------------------------------------- the phrases

constexpr TnumeroPhrase avertissementPointHorsDroite = 432;
constexpr TnumeroPhrase avertissementPointSurBord = 436;
constexpr TnumeroPhrase erreurSommePoidsNulle = 528;
constexpr TnumeroPhrase erreurPolygoneNombre = 539;
constexpr TnumeroPhrase erreurSommetsEgaux = 540;
constexpr TnumeroPhrase erreurNombreImpair = 542;
constexpr TnumeroPhrase erreurTropDeCreations = 553;
constexpr TnumeroPhrase erreurEquationSuite = 559;
constexpr TnumeroPhrase erreurNonBorne = 563;
constexpr TnumeroPhrase erreurRemplacement = 565;
constexpr TnumeroPhrase erreurPasEntier = 593;
constexpr TnumeroPhrase erreurUniteNecessaire = 596;
constexpr TnumeroPhrase erreurRemplacantNonReproduit = 599;
constexpr TnumeroPhrase erreurDecimales = 608;
constexpr TnumeroPhrase erreurDejaCompris = 635;
constexpr TnumeroPhrase erreurSansLien = 636;
constexpr TnumeroPhrase erreurRemplaceNonUtilise = 638;
constexpr TnumeroPhrase erreurNonReproductible = 640;
constexpr TnumeroPhrase erreurPremiereNonLibre = 648;
constexpr TnumeroPhrase erreurEquationConstante = 537;

// Style command given to construction 37 when the object at its parent position 2 is an integer
// free in an interval.
constexpr std::uint16_t styleCodeLieu = 25;
// Records 1 to 3 are kept for the three expressions that construction 127 reads after its list, so
// the first pair of the list goes into record 4.
constexpr std::size_t premierRecordDecimales = 4;
constexpr std::size_t nombrePointsMinPolygone = 3;
// Inclusive, and the same limit as in the check of construction 156, which gives its number of
// vertices as a formula.
constexpr std::size_t nombrePointsMaxPolygone = 40;
// Cells reserved by construction 156 when its number of vertices is not a constant: the most its
// check would accept.
constexpr double pointsPolygoneParDefaut = 40;
// Stands for the term u(n-1) in the text handed to the compiler. The code lies outside ASCII, so
// it cannot be confused with n or with a plain letter of the formula.
constexpr char variableTermePrecedent = static_cast<char>(251);
constexpr char variableTermeAvantPrecedent = static_cast<char>(252);

// --------------------------------------------------------------- helpers

struct Analyse {
    // Figure, request and dialog are references or a pointer held for the length of one
    // compileDefinitionObjet call; this struct owns none of them.
    TfigureFlatfig& f;
    TdemandeCreation& d;
    TdialogueCommande* dialogue;
    // Two random draws made once at the start and shared by the start values that need one or two
    // of them.
    double r1, r2;

    std::size_t k(int i) const { return static_cast<std::size_t>(i); }
    bool arret() const { return erreurArret(d.erreur); }
    // Stricter than a plain "above the warnings" test: it is already true when the number equals
    // dernierAvertissement. Steps that go on to use compiled records or parents ask this one,
    // while the readers mostly ask arret.
    bool bloque() const { return d.erreur > dernierAvertissement - 1; }
    TexpressionCompilee& code(int i) { return d.codes[k(i)]; }
    double& valeur(int i) { return d.valeurs[k(i)]; }
    std::uint8_t parent(int p) const { return d.parents[k(p)]; }

    // Reads the next argument of the definition and stores it at the places a, b and c. The unit
    // of length goes through its own function because uniteAjoutee must be set with it.
    void etape(A code, int a = 0, int b = 0, int c = 0) {
        if (code == U) {
            lisUniteLongueurArgument(f, d);
            return;
        }
        analyseArgumentSuivant(f, d, code, a, b, c);
    }
    // A default the analysis reads itself: no dialog field.
    void etapeDefaut(std::string_view texte, A code, int a, int b, int c) {
        // Tested before the insertion, so that after a stop no default text is left at the front
        // of the definition.
        if (arret()) return;
        // With "1;" put in front, the next read finds the default and the text typed by the user
        // stays whole behind it.
        d.definition.insere(0, texte);
        etape(code, a, b, c);
        oublieChampDialogue(dialogue);
    }
    void signale(TnumeroPhrase phrase, std::uint8_t champ) { signaleErreurArgument(d.erreur, phrase, dialogue, champ); }

    // Takes one argument read by a reader of its own; it counts as one field.
    bool prend(Chaine255& argument) {
        // False means the analysis must stop. The readers that get it still call finChamp before
        // leaving, so the field is closed on that path too.
        prendArgument(d.definition, argument, d.erreur);
        return !arret();
    }
    void finChamp() { finArgumentDialogue(dialogue, d.erreur); }

    // Judges the record or positions named by the step, so it has to run after the reads that fill
    // them.
    void controle(const Etape& e) {
        const Controle& c = e.controle;
        // After a stop the record may be half built or empty, so its constant is not looked at and
        // the first error stays in place.
        if (c.sorte == Sorte::aucun || bloque()) return;
        if (c.sorte == Sorte::positionsEgales) {
            // The row egales(2, 3, 4, ...) of construction 140 fails when position 2 names the
            // same object as position 3 or as position 4. With c at 0 the second comparison is
            // left out, since position 0 holds no parent.
            if (parent(e.a) == parent(e.b) || (e.c != 0 && parent(e.a) == parent(e.c))) signale(c.phrase, c.champ);
            return;
        }
        // A formula that depends on other objects has no value to judge yet, so it passes here
        // whatever it may give later.
        if (!code(e.a).estConstante) return;
        const double v = code(e.a).constantes[0];
        bool bon = true;
        switch (c.sorte) {
            // Comparing with std::round is an exact test for a whole number: with bounds 20 and
            // 1500, 20 passes, 20.5 fails on the rounding and 19 on the lower bound.
            case Sorte::entier: bon = v == std::round(v) && v >= c.min && v <= c.max; break;
            case Sorte::reel: bon = v >= c.min && v <= c.max; break;
            case Sorte::nonNul: bon = v != 0; break;
            case Sorte::positif: bon = v > 0; break;
            default: break;
        }
        if (!bon) signale(c.phrase, c.champ);
    }

    // Runs the steps from left to right, which must match the order of the arguments in the text.
    void sequence(const LigneDefinition& ligne) {
        // The loop has no early exit: after a stop, default steps, unit reads and checks return by
        // themselves, so a new kind of step must also tolerate an error already set.
        for (const Etape& e : ligne.etapes) {
            // Takes in the position checks as well as the empty places that fill the row, for
            // which controle returns at once.
            if (e.code == A{0}) {
                controle(e);
                continue;
            }
            if (e.defaut != nullptr)
                etapeDefaut(e.defaut, e.code, e.a, e.b, e.c);
            else
                etape(e.code, e.a, e.b, e.c);
            // Comes right after the read, while the error can still be pinned on the dialog field
            // just handled.
            controle(e);
        }
    }

    // Work count of a curve: its constant number of points, else the most.
    void nombrePoints(int record, double parDefaut) {
        if (bloque()) return;
        // The row's check has run before, so a constant is a whole number within its range and
        // fits the 16 bits: a constant 200 reserves 200 cells. A number that depends on objects
        // may grow later, so the largest count is reserved.
        d.modele.nombreCellules =
            static_cast<std::uint16_t>(code(record).estConstante ? code(record).constantes[0] : parDefaut);
    }

    // Groups "(name, expression)" separated by blanks or commas: the name and
    // the expression text of each, in order. 547 for a malformed group.
    bool groupes(std::string_view texte, std::vector<std::pair<std::string, std::string>>& liste) {
        // Walks over the text one group at a time. "(A, 2) (B, 3)" gives the pairs "A" with " 2"
        // and "B" with " 3"; the blank after the comma stays in the expression text.
        std::size_t i = 0;
        while (i < texte.size()) {
            // Separators may be repeated or missing. A text made of nothing else gives an empty
            // list and true, so callers must test for the empty list themselves.
            if (texte[i] == ' ' || texte[i] == ',') {
                ++i;
                continue;
            }
            if (texte[i] != '(') return erreurSyntaxeArgument();
            int profondeur = 0;
            std::size_t fin = i;
            // Searches for the parenthesis that closes the group, counting nested ones, so "(A,
            // 2*(a+1))" ends at the last character and not after the 1.
            for (; fin < texte.size(); ++fin) {
                if (texte[fin] == '(') ++profondeur;
                if (texte[fin] == ')' && --profondeur == 0) break;
            }
            // The text ended with the group still open.
            if (fin == texte.size()) return erreurSyntaxeArgument();
            const std::string_view interieur = texte.substr(i + 1, fin - i - 1);
            if (interieur.empty()) {
                d.erreur = erreurDonneeManquante;
                return false;
            }
            profondeur = 0;
            std::size_t virgule = std::string_view::npos;
            // The split is at the first comma outside inner brackets. In "f(1,2), 3" the comma
            // inside the call is passed over and the name part is "f(1,2)"; further commas stay in
            // the expression part.
            for (std::size_t j = 0; j < interieur.size() && virgule == std::string_view::npos; ++j) {
                if (interieur[j] == '(' || interieur[j] == '[') ++profondeur;
                if (interieur[j] == ')' || interieur[j] == ']') --profondeur;
                if (interieur[j] == ',' && profondeur == 0) virgule = j;
            }
            if (virgule == std::string_view::npos) return erreurSyntaxeArgument();
            liste.emplace_back(std::string(interieur.substr(0, virgule)), std::string(interieur.substr(virgule + 1)));
            // Goes on just after the closing parenthesis of the group.
            i = fin + 1;
        }
        return true;
    }
    // Returns false so that groupes can set the error and leave in a single statement.
    bool erreurSyntaxeArgument() {
        d.erreur = erreurSyntaxe;
        return false;
    }

    // Compiles a text as record r, its constant into slot r + decalage.
    bool expression(std::string_view texte, int r, int slot, A genre = A::argExpression) {
        // Tested before the record is touched, because r is used as an index into the request's
        // fixed set of expressions.
        if (r > nombreMaxExpressions) {
            d.erreur = erreurTropDExpressions;
            return false;
        }
        analyseArgument(f, d, genre, r, slot, 0, texte);
        return !arret();
    }
};

// ------------------------------------------------- readers of their own

// 21: weighted points, "(A, 2) (B, 3)".
void lisPointsPonderes(Analyse& x) {
    // Pair number i fills parent position i, record i and slot i + 2. For "(A, 2) (B, 3)" the
    // points go to positions 1 and 2 and the constants 2 and 3 to slots 3 and 4, so four values
    // are counted.
    Chaine255 argument;
    if (!x.prend(argument)) return x.finChamp();
    std::vector<std::pair<std::string, std::string>> liste;
    if (x.groupes(argument.vue(), liste)) {
        if (liste.empty()) x.d.erreur = erreurDonneeManquante;
        double somme = 0;
        bool constantes = true;
        int r = 0;
        for (const auto& [point, coefficient] : liste) {
            const int n = chercheObjetPoint(x.f, point, x.d.mode, x.d.erreur);
            if (x.arret()) break;
            // The count is raised first, which makes positions start at 1 and leaves index 0
            // unused.
            x.d.parents[x.k(++x.d.nombreParents)] = static_cast<std::uint8_t>(n);
            ++r;
            if (!x.expression(coefficient, r, r + 2)) break;
            // Stays true as long as no weight depends on an object; one variable weight is enough
            // to drop the test of the sum below.
            constantes = constantes && x.code(r).estConstante;
            somme += x.code(r).estConstante ? x.code(r).constantes[0] : 0;
        }
        if (!x.arret()) {
            x.d.nombreExpressions = static_cast<std::uint8_t>(r);
            x.d.modele.nombreCodes = static_cast<std::uint8_t>(r);
            x.d.modele.nombreValeurs = static_cast<std::uint8_t>(r + 2);
            x.d.modele.nombreParents = x.d.nombreParents;
            // Weights 1 and -1 add up to 0 and are refused, since a weighted mean divides by that
            // sum. With a variable weight the sum is not known at this point and the definition is
            // accepted.
            if (constantes && somme == 0) x.d.erreur = erreurSommePoidsNulle;
        }
    }
    x.finChamp();
}

// 127: variables with their numbers of decimals, "(x, 2) (y, 3)".
void lisVariablesDecimales(Analyse& x) {
    Chaine255 argument;
    if (!x.prend(argument)) return x.finChamp();
    std::vector<std::pair<std::string, std::string>> liste;
    if (x.groupes(argument.vue(), liste)) {
        // One pair alone is not enough here; an empty list fails the same test.
        if (liste.size() < 2) x.d.erreur = erreurDonneeManquante;
        // The counter is raised before use, so this start puts the first pair in record 4 and slot
        // 4.
        int r = static_cast<int>(premierRecordDecimales) - 1;
        for (const auto& [variable, decimales] : liste) {
            if (x.arret()) break;
            const int n = chercheObjetArgument(x.f, G::reel, variable, x.d.erreur, x.d.mode);
            if (x.arret()) break;
            // No parent stored yet means that this is the first variable of the list, the one that
            // has to be a free object. The others may be of any construction.
            if (x.d.nombreParents == 0 && !objetLibre(x.f.objets[n])) {
                argumentMessage1 = variable;
                x.d.erreur = erreurPremiereNonLibre;
                break;
            }
            x.d.parents[x.k(++x.d.nombreParents)] = static_cast<std::uint8_t>(n);
            ++r;
            if (!x.expression(decimales, r, r)) break;
            const TexpressionCompilee& e = x.code(r);
            // Numbers of decimals are whole and run from 0 to 6, but this can be checked for
            // constants alone. The error set here ends the loop at its next turn.
            if (e.estConstante && (e.constantes[0] != std::round(e.constantes[0]) || e.constantes[0] < 0 ||
                                   e.constantes[0] > 6)) {
                argumentMessage1 = decimales;
                x.d.erreur = erreurDecimales;
            }
        }
        if (!x.arret()) {
            const auto groupes = static_cast<std::uint8_t>(liste.size());
            // The three records read later by compileDefinitionObjet are counted in advance: two
            // pairs give 2 parents, 5 records and 5 values.
            x.d.nombreExpressions = static_cast<std::uint8_t>(groupes + 3);
            x.d.modele.nombreParents = groupes;
            x.d.modele.nombreCodes = static_cast<std::uint8_t>(groupes + 3);
            x.d.modele.nombreValeurs = static_cast<std::uint8_t>(groupes + 3);
        }
    }
    x.finChamp();
}

// 65: one value per listed free object: a point name for a point, else an
// expression.
void lisValeursAffectees(Analyse& x) {
    Chaine255 argument;
    if (!x.prend(argument)) return x.finChamp();
    // Copied before the loop, because the loop appends the points given as values to the same
    // array and raises nombreParents. The targets are the positions filled by the list read just
    // before.
    const TlisteObjets cibles(x.d.parents.begin() + 1, x.d.parents.begin() + 1 + x.d.nombreParents);
    // Commas outside brackets separate like blanks.
    std::string texte;
    int profondeur = 0;
    for (char c : argument.vue()) {
        if (c == '(' || c == '[') ++profondeur;
        // A closing bracket too many does not push the depth below 0; otherwise later commas would
        // no longer count as separators.
        if ((c == ')' || c == ']') && profondeur > 0) --profondeur;
        // "2,f(1,3)" becomes "2 f(1,3)": the outer comma separates two values, the inner one stays
        // with its call.
        texte += c == ',' && profondeur == 0 ? ' ' : c;
    }
    std::string_view reste(texte);
    int r = 0;
    for (std::uint8_t cible : cibles) {
        const std::size_t debut = reste.find_first_not_of(' ');
        // Fewer values than targets: the list of values must cover the whole list of objects.
        if (debut == std::string_view::npos) {
            x.d.erreur = erreurDonneeManquante;
            break;
        }
        reste.remove_prefix(debut);
        // For the last item find gives npos, which the minimum turns into the length of what is
        // left.
        const std::size_t fin = std::min(reste.find(' '), reste.size());
        const std::string_view item = reste.substr(0, fin);
        reste.remove_prefix(fin);
        // The kind of the target decides how its value is read. A point takes another point,
        // stored as an extra parent behind the targets; another kind takes an expression record.
        if (x.f.objets[cible].genre == G::point) {
            const int n = chercheObjetPoint(x.f, item, x.d.mode, x.d.erreur);
            if (x.arret()) break;
            if (x.d.nombreParents >= nombreMaxParentsDemande) {
                x.d.erreur = erreurStructureSaturee;
                break;
            }
            x.d.parents[x.k(++x.d.nombreParents)] = static_cast<std::uint8_t>(n);
        } else {
            // Counts expressions and not targets: for a point, a real and a real, the two reals
            // use records 1 and 2 while the point uses one more parent position.
            ++r;
            if (!x.expression(item, r, r)) break;
        }
    }
    if (!x.arret()) {
        x.d.nombreExpressions = static_cast<std::uint8_t>(r);
        x.d.modele.nombreCodes = static_cast<std::uint8_t>(r);
        x.d.modele.nombreValeurs = static_cast<std::uint8_t>(r);
    }
    x.finChamp();
}

// 66: the current values of each listed object, refused before any slot past
// the request's 40 would be written.
void lisPositionsMemorisees(Analyse& x) {
    // Reads nothing from the text: it takes the objects of the list read just before and copies
    // their present values from the figure.
    if (x.bloque()) return;
    int nombre = 0;
    for (int i = 1; i <= x.d.nombreParents; ++i) {
        const int n = x.parent(i);
        const TobjetFlatfig& o = x.f.objets[x.k(n)];
        std::array<double, 3> lues{};
        int compte = 0;
        // The object objetRepere has no free value of its own kind; zoom and the two offsets of
        // the figure are taken for it.
        if (n == objetRepere) {
            lues = {x.f.zoom, x.f.decalageX, x.f.decalageY};
            compte = 3;
        } else {
            // The slots read must be those where the construction keeps its free values, the same
            // ones that valeursInitiales and etapesFinales fill. A new free construction has to be
            // added in these places together.
            switch (o.construction) {
                case k::pointAbscisseEntiere:
                case k::pointLibreSurSegment:
                case k::pointLibreSurDemiDroite:
                case k::pointLibreSurDroite:
                case k::pointLibreSurCercle:
                case k::pointLibreSurArc: lues[0] = valeur3(x.f, n); compte = 1; break;
                case k::pointLibreCoordonneesEntieres:
                case k::pointLibreDansCadre: lues = {valeur3(x.f, n), valeur4(x.f, n)}; compte = 2; break;
                case k::entierLibreIntervalle:
                case k::reelLibreIntervalle: lues[0] = valeur4(x.f, n); compte = 1; break;
                case k::reelLibre:
                case k::entierLibre: lues[0] = valeur1(x.f, n); compte = 1; break;
                case k::pointLibre: lues = {valeur1(x.f, n), valeur2(x.f, n)}; compte = 2; break;
                // An object that is not free has no place to restore, so it is named in the
                // message and refused.
                default: {
                    Chaine80 nom;
                    nomEcritObjet(x.f, n, nom);
                    argumentMessage1 = nom;
                    x.signale(erreurNonLibre, 1);
                    return;
                }
            }
        }
        // With 39 slots in use a free point, which needs two, is refused as a whole instead of
        // having one coordinate stored.
        if (nombre + compte > nombreMaxValeursDemande) {
            x.d.erreur = erreurStructureSaturee;
            return;
        }
        // Values are laid end to end without a count or a mark. A free point followed by a free
        // real takes slots 1 and 2, then 3, so the owner of a slot follows from the order of the
        // list and the counts above.
        for (int j = 0; j < compte; ++j) x.valeur(++nombre) = lues[x.k(j)];
    }
    x.d.modele.nombreValeurs = static_cast<std::uint8_t>(nombre);
}

// 155: the vertices of a polygon.
void lisSommetsPolygone(Analyse& x) {
    Chaine255 argument;
    if (!x.prend(argument)) return x.finChamp();
    TlisteObjets sommets;
    lisListePoints(x.f, argument.vue(), x.d.mode, x.d.erreur, sommets);
    if (!x.arret()) {
        // Checked before the copy into the parents, which relies on the upper limit.
        if (sommets.size() < nombrePointsMinPolygone || sommets.size() > nombrePointsMaxPolygone) {
            x.d.erreur = erreurPolygoneNombre;
        } else {
            // The remainder brings the last vertex back to the first, so A B C A is refused like A
            // A B C. A point that comes back without being next to itself, as in A B A C, is
            // accepted.
            for (std::size_t i = 0; i < sommets.size(); ++i)
                if (sommets[i] == sommets[(i + 1) % sommets.size()]) x.d.erreur = erreurSommetsEgaux;
        }
    }
    if (!x.arret()) {
        std::copy(sommets.begin(), sommets.end(), x.d.parents.begin() + 1);
        x.d.nombreParents = static_cast<std::uint8_t>(sommets.size());
        // The cell count of the polygon is its number of vertices.
        x.d.modele.nombreCellules = x.d.nombreParents;
    }
    x.finChamp();
}

// 30, 33, 34: lines, rays or segments through pairs of points; the whole
// definition is the list of points, and no dialog field is counted.
void lisCouplesPoints(Analyse& x) {
    const TnumeroConstruction c = x.d.construction;
    Chaine255 reste;
    // Separators and brackets are dropped before the names are read, so "(A,B) [C D]" and "ABCD"
    // give the same points.
    for (char car : x.d.definition.vue())
        if (std::string_view(" ,()[]").find(car) == std::string_view::npos) reste += car;
    // Everything has been taken into reste. No name is read afterwards for these constructions, as
    // sansNomPropre tells compileDefinitionObjet.
    x.d.definition.clear();
    TlisteObjets points;
    while (!reste.empty() && !x.arret()) {
        // The name is taken off the front of reste, which is what brings the loop to its end.
        const Chaine10 nom = lisNomPoint(reste, x.d.erreur);
        if (x.arret()) break;
        const int n = chercheObjetPoint(x.f, nom.vue(), x.d.mode, x.d.erreur);
        if (!x.arret()) points.push_back(static_cast<std::uint8_t>(n));
    }
    if (x.arret()) return;
    if (points.empty()) {
        x.d.erreur = erreurDonneeManquante;
        return;
    }
    if (points.size() % 2 != 0) {
        x.d.erreur = erreurNombreImpair;
        return;
    }
    const std::size_t paires = points.size() / 2;
    // Each pair is to become an object, so the room for the whole batch is checked before the
    // first pair is stored.
    if (paires + x.f.nombreObjets > static_cast<std::size_t>(dernierObjetUtilisateur)) {
        x.d.erreur = erreurTropDeCreations;
        return;
    }
    for (std::size_t i = 0; i < paires; ++i) {
        const int a = points[2 * i], b = points[2 * i + 1];
        if (a == b) {
            x.d.erreur = erreurPointsEgaux;
            return;
        }
        const int existant = chercheCoupleExistant(x.f, c, a, b);
        // A number above nombreObjets means that no object joins these two points yet. One that
        // does is named in the message and the whole list is refused.
        if (existant <= x.f.nombreObjets) {
            Chaine80 nom;
            nomAvecCrochets(x.f, existant, nom);
            argumentMessage1 = nom;
            x.d.erreur = erreurCreeDeuxFois;
            return;
        }
        // Two different points at the same place give a warning for lines and rays but not for
        // segments. Undefined points have no place to compare, and an earlier warning is kept.
        if (c != k::segmentDeuxPoints && x.d.erreur == 0 && !x.f.objets[x.k(a)].indefini &&
            !x.f.objets[x.k(b)].indefini && pointsConfondus(x.f, a, b))
            x.d.erreur = avertissementConfondus;
        // Pair 0 goes to positions 1 and 2, pair 1 to positions 3 and 4.
        x.d.parents[2 * i + 1] = static_cast<std::uint8_t>(a);
        x.d.parents[2 * i + 2] = static_cast<std::uint8_t>(b);
    }
    // Holds the number of pairs here, not the number of positions filled: four points give 2. Code
    // that walks over the parents of these constructions must take two positions per unit.
    x.d.nombreParents = static_cast<std::uint8_t>(paires);
}

// 61: objects to reproduce, objects to replace, their replacements, a key.
void lisIteration(Analyse& x) {
    // The three lists end up one after another in the parents, the second and third being appended
    // to what is there. c1, c2 and c3 below are their lengths.
    x.etape(A::argListeObjets);
    if (x.arret()) return;
    const TlisteObjets reproduits(x.d.parents.begin() + 1, x.d.parents.begin() + 1 + x.d.nombreParents);
    for (std::uint8_t n : reproduits) {
        const G g = x.f.objets[n].genre;
        if (g == G::affichage || g == G::commande) {
            x.d.erreur = erreurNonReproductible;
            return;
        }
    }
    const std::size_t c1 = reproduits.size();
    // Keeps the length of the first list, from which the others follow since they are equally
    // long: with 7 parents and 3 reproduced objects, the other two lists have (7 - 3) / 2 = 2
    // objects each.
    x.d.modele.premiereCellule = static_cast<std::uint16_t>(c1);
    auto citeCrochets = [&](int n) {
        Chaine80 nom;
        nomAvecCrochets(x.f, n, nom);
        argumentMessage1 = nom;
    };
    x.etape(A::argListeObjetsSuite);
    if (x.arret()) return;
    const std::size_t c2 = x.d.nombreParents - c1;
    // listes holds the objects of the first two lists, and dependances gathers what the reproduced
    // objects depend on.
    TensembleObjets listes, dependances;
    for (std::size_t i = 1; i <= x.d.nombreParents; ++i) listes.set(x.parent(static_cast<int>(i)));
    for (std::size_t i = c1 + 1; i <= c1 + c2; ++i) {
        const int n = x.parent(static_cast<int>(i));
        // An object cannot be reproduced and replaced at once, so the first two lists must have
        // nothing in common.
        if (std::find(reproduits.begin(), reproduits.end(), n) != reproduits.end()) {
            citeCrochets(n);
            x.d.erreur = erreurDejaCompris;
            return;
        }
    }
    for (std::uint8_t n : reproduits) {
        TensembleObjets e;
        ensembleDependances(x.f, n, e);
        // A reproduced object whose dependences meet neither list has no link with the iteration
        // and is refused.
        if ((e & listes).none()) {
            citeCrochets(n);
            x.d.erreur = erreurSansLien;
            return;
        }
        dependances |= e;
    }
    for (std::size_t i = c1 + 1; i <= c1 + c2; ++i) {
        const int n = x.parent(static_cast<int>(i));
        // The converse test: a replaced object on which no reproduced object depends would change
        // nothing. It needs the union built by the loop above, so it comes after it.
        if (!dependances.test(static_cast<std::size_t>(n))) {
            citeCrochets(n);
            x.d.erreur = erreurRemplaceNonUtilise;
            return;
        }
    }
    x.etape(A::argListeObjetsSuite);
    if (x.arret()) return;
    const std::size_t c3 = x.d.nombreParents - c1 - c2;
    // Objects are replaced pair by pair, so the last two lists must have the same length, and at
    // least one object.
    if (c2 == 0 || c2 != c3) {
        x.d.erreur = erreurListesInegales;
        return;
    }
    for (std::size_t i = 1; i <= c2; ++i) {
        const int remplace = x.parent(static_cast<int>(c1 + i)), remplacant = x.parent(static_cast<int>(c1 + c2 + i));
        // A replacement takes the place of an argument, so it must be of the same kind. Both names
        // are given with their kinds in the message.
        if (x.f.objets[x.k(remplace)].genre != x.f.objets[x.k(remplacant)].genre) {
            Chaine80 nom;
            nomEcritObjet(x.f, remplacant, nom);
            Chaine255 texte(nom);
            nomAvecGenre(texte, 255, x.f.objets[x.k(remplacant)].genre);
            argumentMessage1 = texte;
            nomEcritObjet(x.f, remplace, nom);
            texte = nom;
            nomAvecGenre(texte, 255, x.f.objets[x.k(remplace)].genre);
            argumentMessage2 = texte;
            x.signale(erreurRemplacement, 2);
            return;
        }
        // The replacement must be one of the reproduced objects. If M is built on A and B,
        // replacing B by M lets the next round build on the M just obtained.
        if (std::find(reproduits.begin(), reproduits.end(), remplacant) == reproduits.end()) {
            citeCrochets(remplacant);
            x.d.erreur = erreurRemplacantNonReproduit;
            return;
        }
    }
    x.etape(Touche);
}

// 101..103 and 189, 190: the defining expression of a sequence, written
// "u(n)=..." in a sentence, with the previous terms as dummy variables.
void lisExpressionSuite(Analyse& x, bool complexe) {
    if (x.arret()) return;
    const std::string_view definition = x.d.definition.vue();
    // The name is the last part of the definition and is read much later, but the formula cannot
    // be understood without it. It is looked up here and left in place.
    const std::size_t pointVirgule = definition.rfind(';');
    const std::string_view nom = pointVirgule == std::string_view::npos ? std::string_view{} : definition.substr(pointVirgule + 1);
    const bool lettre = nom.size() == 1 && ((nom[0] >= 'A' && nom[0] <= 'Z') || (nom[0] >= 'a' && nom[0] <= 'z'));
    // A sequence has a one-letter name, and n is excluded because it is the index in the formula.
    // A definition without a semicolon gives an empty name and is refused here as well.
    if (!lettre || nom[0] == 'n') {
        argumentMessage1 = nom;
        x.d.erreur = erreurNomSuite;
        return;
    }
    const char u = nom[0];
    Chaine255 argument;
    if (!x.prend(argument)) return x.finChamp();
    Chaine255 texte;
    // Blanks are removed first, so that the comparison with "u(n)=" and the replacement of
    // "u(n-1)" find their text however it was spaced.
    supprimeEspaces(argument, texte);
    // Read from a sentence, the argument must begin with the left side of the equation, which is
    // then cut off: "u(n)=u(n-1)+2" leaves "u(n-1)+2".
    if (x.d.depuisTexte == 1) {
        const std::string entete = std::string(1, u) + "(n)=";
        if (texte.vue().substr(0, entete.size()) != entete) {
            argumentMessage1 = nom;
            x.d.erreur = erreurEquationSuite;
            return x.finChamp();
        }
        texte.efface(0, entete.size());
    }
    const TnumeroConstruction c = x.d.construction;
    // Number of variables of the formula: n alone for 101, n and one previous term for 102 and
    // 189, n and two previous terms for 103 and 190.
    const int termes = c == 103 || c == 190 ? 3 : (c == 102 || c == 189 ? 2 : 1);
    // Record 2 belongs to the defining formula. Record 1 holds the first index, and records 3 and
    // 4 the initial terms.
    TexpressionCompilee& e = x.code(2);
    e = TexpressionCompilee{};
    e.nombreVariables = static_cast<std::uint8_t>(termes);
    // Three letters are set in every case, but nombreVariables tells how many of them count.
    e.lettresVariables = {'n', variableTermePrecedent, variableTermeAvantPrecedent};
    const G genreTerme = complexe ? G::complexe : G::reel;
    e.genresVariables = {G::reel, genreTerme, genreTerme};
    e.genreAttendu = genreTerme;
    e.modeControle = x.d.mode;
    // Previous terms become single variable letters before compilation, so for a sequence u the
    // text "u(n-1)+2" reaches the compiler as one letter followed by "+2".
    if (termes >= 2) remplaceJeton(texte, 255, Chaine10(std::string(1, u) + "(n-1)"), Chaine255(std::string(1, variableTermePrecedent)));
    if (termes >= 3) remplaceJeton(texte, 255, Chaine10(std::string(1, u) + "(n-2)"), Chaine255(std::string(1, variableTermeAvantPrecedent)));
    e.texteExpression = texte;
    // False for 101 alone, whose formula has no previous term. The settings below then receive the
    // values they already have.
    const bool nommee = complexe || termes >= 2;
    TnumeroPhrase erreur = 0;
    {
        // The inner block limits the two process-wide settings to this one compilation.
        const ValeurProvisoire construction(constructionSuiteEnCours, nommee ? c : constructionSuiteEnCours);
        const ValeurProvisoire nomSuite(nomSuiteEnCours, nommee ? u : nomSuiteEnCours);
        compileExpressionObjet(x.f, e, false, erreur);
    }
    // The compiler writes the dummy letters (n, then the previous terms) in
    // front of the text it leaves; a sequence's stored text is its formula alone.
    const std::string_view lettres(e.lettresVariables.data(), e.nombreVariables);
    // The cut is made only when the letters really stand in front, and it removes as many
    // characters as there are variables: three for 103.
    if (!erreurArret(erreur) && e.texteExpression.vue().substr(0, lettres.size()) == lettres)
        e.texteExpression.efface(0, lettres.size());
    // A warning met earlier is kept against a new warning, but gives way to an error that stops.
    if (erreur != 0 && (x.d.erreur == 0 || erreurArret(erreur))) x.d.erreur = erreur;
    // Slot 2 takes the constant for the real sequences alone. For 189 and 190 slots 2 and 3
    // already hold the complex first term and must not be overwritten.
    if (!complexe && !x.arret() && e.estConstante) x.valeur(2) = e.constantes[0];
    x.finChamp();
}

// ------------------------------------------------------ values of their own

// Initial values that the argument sequence does not read: random places of
// free objects and fixed values of the constructions that need them.
void valeursInitiales(Analyse& x) {
    auto& v = x.d.valeurs;
    switch (x.d.construction) {
        // A draw of 0.9 gives 3 * 0.9 - 3 = -0.3, rounded to 0.
        case k::pointAbscisseEntiere: v[3] = std::round(3 * hasard() - 3); break;
        // Integer coordinates are whole numbers from the start, as the
        // dialog places them: the text writes them and reads back only those.
        case k::pointLibreCoordonneesEntieres: v[3] = std::round(6 * x.r1 - 3); v[4] = std::round(6 * x.r2 - 3); break;
        case k::pointLibreDansCadre: v[3] = x.r1; v[4] = x.r2; break;
        case k::pointLibreSurSegment:
        case k::pointLibreSurDemiDroite:
        case k::pointLibreSurDroite:
        case k::pointLibreSurArc: v[3] = x.r1; break;
        // The angle is drawn in degrees between -180 and 180 and stored in radians: a draw of 0.75
        // gives 90 degrees, stored as about 1.571.
        case k::pointLibreSurCercle: v[3] = (360 * hasard() - 180) * std::numbers::pi / 180; break;
        case 38:
        // Slots 1, 2, 4 and 5 are the four coefficients of a plane map, here those of the
        // identity. Construction 40 gets the opposite, with -1 in slots 1 and 5.
        case 104: v[1] = 1; v[2] = 0; v[4] = 0; v[5] = 1; break;
        case 40: v[1] = -1; v[2] = 0; v[4] = 0; v[5] = -1; break;
        // Slot 1 was filled by the ratio the sequence has just read and is copied to slot 5, so a
        // ratio of 3 gives the coefficients 3, 0, 0, 3. This is why the start values must come
        // after the reads.
        case 41: v[2] = v[4] = 0; v[5] = v[1]; break;
        case 42: v[2] = v[4] = 0; break;
        case k::entierLibreIntervalle:
        case k::reelLibreIntervalle: v[1] = 0; v[4] = hasard(); break;
        case k::reelLibre: v[1] = 5 * hasard() - 5; break;
        // A draw of 0.3 gives 10 * 0.3 - 5 = -2.
        case k::entierLibre: v[1] = std::round(10 * hasard() - 5); break;
        case 177: v[1] = 0; break;
        default: break;
    }
    if ((x.d.construction >= 225 && x.d.construction <= 237) || x.d.construction == 241 ||
        x.d.construction == k::droiteDonnee || x.d.construction == 255) {
        // Clears slots 1 to 10; slot 0 is not used.
        std::fill(v.begin() + 1, v.begin() + 11, 0.0);
        if (x.d.construction == 230) v[3] = v[6] = 1;
    }
    // The position on these two is an angle, so the object starts with its degrees bit set.
    if (x.d.construction == k::pointLibreSurCercle || x.d.construction == k::pointLibreSurArc)
        fixeBitsEtat(x.d.modele, etatDegres, true);
}

// Checks and counts that follow the sequence of some constructions.
void suiteDeSequence(Analyse& x) {
    TdemandeCreation& d = x.d;
    switch (d.construction) {
        case 23:
        case 131:
        case 154:
        // These four rows read their number of points into record 3, which must stay so for this
        // common case.
        case 175: x.nombrePoints(3, pointsCourbe); break;
        case 37:
            x.nombrePoints(1, pointsCourbe);
            // Parent 2 is the object that drives the curve. The test waits until bloque has ruled
            // out a position left empty by an error.
            if (!x.bloque() && x.f.objets[x.parent(2)].construction == k::entierLibreIntervalle)
                appliqueCommandeStyle(d.modele.style, styleCodeLieu);
            break;
        case 156: x.nombrePoints(1, pointsPolygoneParDefaut); break;
        case 177:
            // The row of 177 reads no number of points, so the largest count is reserved.
            if (!x.bloque()) d.modele.nombreCellules = pointsCourbe;
            break;
        case 49:
            // A warning given in the dialog alone, and not over an earlier one. The definition is
            // still accepted.
            if (d.mode == modeDialogue && d.erreur == 0 &&
                !pointSurDroite(x.f, x.parent(1), x.parent(2), x.parent(3)))
                d.erreur = avertissementPointHorsDroite;
            break;
        case 173:
            // The row has already refused a third point equal to one of the two that define the
            // line; a different point lying on that line gets a warning.
            if (d.erreur == 0 && pointSurDroite(x.f, x.parent(3), x.parent(1), x.parent(2)))
                d.erreur = avertissementPointSurBord;
            break;
        case 67:
            if (x.bloque()) break;
            for (int i = 1; i <= d.nombreParents; ++i) {
                // Being free is not enough for 67: the first object of the list that is not a
                // bounded free object is named and ends the check.
                if (!objetLibreBorne(x.f.objets[x.parent(i)])) {
                    Chaine80 nom;
                    nomEcritObjet(x.f, x.parent(i), nom);
                    argumentMessage1 = nom;
                    d.erreur = erreurNonBorne;
                    break;
                }
            }
            break;
        case 115: {
            // The step of an integer free object moves it by whole units.
            const TnumeroConstruction pilote = d.modele.construction;
            const bool entiere = pilote == k::pointAbscisseEntiere || pilote == k::pointLibreCoordonneesEntieres ||
                                 pilote == k::entierLibreIntervalle || pilote == k::entierLibre;
            // A constant step of 1.5 is refused for an integer object and accepted for the others;
            // a variable step cannot be judged here.
            if (entiere && !x.bloque() && x.code(1).estConstante &&
                x.code(1).constantes[0] != std::round(x.code(1).constantes[0]))
                x.signale(erreurPasEntier, 1);
            break;
        }
        case 145:
        case 174:
            // compileEquationDroite has run by now. Constant coefficients in records 2 and 3
            // together with three equal values in slots 5 to 7 mark an equation that does not
            // define a line.
            if (!x.bloque() && x.code(2).estConstante && x.code(3).estConstante && d.valeurs[5] == d.valeurs[7] &&
                d.valeurs[7] == d.valeurs[6])
                x.signale(erreurEquationConstante, 1);
            break;
        default: break;
    }
}

// ------------------------------------------------------------ closing steps

void etapesFinales(Analyse& x) {
    TdemandeCreation& d = x.d;
    TfigureFlatfig& f = x.f;
    if (x.bloque()) return;
    // Reached when the definition used a length without naming a unit. The name has been read
    // before this, so a unit asked for here comes last in the definition.
    if (d.utiliseLongueur != 0 && d.uniteAjoutee == 0) {
        // With no unit to choose from, the general unit object is taken and nothing is read.
        if (aucuneUniteLongueurAccessible(f)) {
            d.modele.uniteLongueur = objetUnite;
        } else {
            lisUniteLongueurArgument(f, d);
            // Whatever stopped the read, the message says that a unit is needed.
            if (x.arret()) d.erreur = erreurUniteNecessaire;
        }
    }
    // Tested again, because reading the unit just above may have failed.
    if (x.bloque()) return;
    if (d.modele.genre == G::commande && d.mode == modeDialogue &&
        toucheDejaUtilisee(f, toucheObjet(d.modele), d.numeroObjet)) {
        // Made before the question and asked after it, since the figure may disappear while the
        // question is open. In that case the function leaves without reading the figure again.
        const FigureSuivie suivie(f);
        if (!confirmeGroupementCommandes() || suivie.perdue()) {
            d.erreur = erreurRefusee;
            return;
        }
    }
    // A number beyond the last object means a creation; otherwise an existing object is being
    // redefined.
    const bool nouveau = d.numeroObjet > f.nombreObjets;
    const int n = d.numeroObjet;
    if (d.modele.genre == G::affichage) {
        // Without a display area the place is fixed. A new display gets a random abscissa, with
        // 100 taken off the drawing width, and a redefined one keeps its place.
        if (f.hauteurZoneAffichages == 0) {
            d.valeurs[1] = 2;
            d.valeurs[2] = 1;
        } else if (nouveau) {
            d.valeurs[1] = 2 + hasardEntier(f.largeurDessin - 100);
            d.valeurs[2] = 1;
        } else {
            d.valeurs[1] = valeur1(f, n);
            d.valeurs[2] = valeur2(f, n);
        }
    }
    // An undefined object has no usable place to keep, so it is placed again like a new one.
    const bool aPlacer = nouveau || f.objets[x.k(n)].indefini;
    if (d.construction == k::pointLibre) {
        if (d.mode == modeDialogue && aPlacer) {
            const double h = f.hauteurZoneAffichages;
            // The point falls in the middle eight tenths of the width: at 800 wide, a draw of 0
            // gives 80 and a draw of 0.5 gives 400. The screen position is then turned into a
            // coordinate.
            d.valeurs[1] = abscisseEcran(f, std::round((0.8 * hasard() + 0.1) * f.largeurDessin));
            // The height of the display area is left out, so the point does not start behind the
            // displays: with 100 of 500 taken, a draw of 0.5 gives 100 + 0.5 * 400 = 300.
            d.valeurs[2] = ordonneeEcran(f, h + std::round((0.8 * hasard() + 0.1) * (f.hauteurDessin - h)));
        } else if (d.mode == modeDialogue) {
            d.valeurs[1] = valeur1(f, n);
            d.valeurs[2] = valeur2(f, n);
        } else {
            // Outside the dialog the plain draws are stored, and the object's old place is not
            // looked at.
            d.valeurs[1] = x.r1;
            d.valeurs[2] = x.r2;
        }
    }
    if (d.construction == k::pointLibreCoordonneesEntieres && d.mode == modeDialogue) {
        // Replaces the values set by valeursInitiales. Old coordinates are kept only when the
        // frame is objetRepere, because in another frame the same numbers would give a different
        // place.
        if (aPlacer || x.parent(1) != objetRepere) {
            d.valeurs[3] = std::round(6 * hasard() - 3);
            d.valeurs[4] = std::round(6 * hasard() - 3);
        } else {
            d.valeurs[3] = std::round(valeur3(f, n));
            d.valeurs[4] = std::round(valeur4(f, n));
        }
    }
}

// ------------------------------------------------------ prototype calls

// How a call reads the argument of a given object, by the object's kind: an
// object into the next parent positions, or a formula into the next
// expression record with its constant in the next value slots.
struct LectureDonnee {
    G genre;
    A code;
    // In each row of the table one of the two counts is 0: a given is either made of objects or
    // made of a formula.
    std::uint8_t positions;
    std::uint8_t valeurs;
};
constexpr LectureDonnee lecturesDonnees[] = {
    {G::point, P, 1, 0},
    {G::segment, A::argSegment, 2, 0},
    {G::droite, D, 2, 0},
    {G::demiDroite, A::argDemiDroite, 2, 0},
    {G::cercle, C, 1, 0},
    {G::arc, A::argArc, 1, 0},
    {G::repere, R, 1, 0},
    {G::reel, A::argExpression, 0, 1},
    {G::fonction, A::argFonction, 1, 0},
    {G::uniteLongueur, U, 1, 0},
    {G::vecteur, V, 0, 2},
    {G::transformation, T, 1, 0},
    {G::suite, A::argSuite, 1, 0},
    {G::fonction2Variables, A::argFonction2, 1, 0},
    {G::fonction3Variables, A::argFonction3, 1, 0},
    {G::complexe, A::argExpressionComplexe, 0, 2},
    {G::fonctionComplexe, A::argFonctionCC, 1, 0},
    {G::suiteComplexe, A::argSuiteComplexe, 1, 0},
};

// Null for a kind that a call cannot read; such a given is passed over.
const LectureDonnee* lectureDonnee(G genre) {
    for (const LectureDonnee& l : lecturesDonnees)
        if (l.genre == genre) return &l;
    return nullptr;
}

// The arguments of a prototype call, one per given object in order; the
// prototype's slot table records where each went. The entry template takes
// the result's kind, the prototype's own values first and the result's work
// cells.
void lisArgumentsPrototype(Analyse& x) {
    TdemandeCreation& d = x.d;
    TprototypeFigure* prototype = prototypeDeFigure(x.f, d.modele.prototype);
    if (prototype == nullptr) {
        d.erreur = erreurSyntaxe;
        return;
    }
    // More givens than the prototype's dialog has fields cannot be offered,
    // nor held by its slot table.
    if (prototype->nombreDonnees > nombreMaxDonneesPrototype) {
        d.erreur = erreurStructureSaturee;
        return;
    }
    // Set before the arguments are read, and needed afterwards by compileDefinitionObjet to know
    // which kind of name to read.
    d.modele.genre = prototype->genreResultat;
    d.modele.nombreCellules = cellulesResultat(*prototype);
    d.nombreParents = 0;
    // Value slots begin after those of the result. With a result of 2 values and the givens point,
    // real, complex, the point goes to position 1, the real to record 1 and slot 3, the complex to
    // record 2 and slots 4 and 5, which makes 5 values.
    int positions = 0, records = 0, valeurs = prototype->nombreValeursResultat;
    for (int i = 1; i <= prototype->nombreDonnees && !x.arret(); ++i) {
        // A reference into the prototype itself, so each call rewrites the table. The entry stays
        // 0 for a given that is not read.
        std::uint8_t& emplacement = prototype->emplacementsDonnees[x.k(i)];
        emplacement = 0;
        const LectureDonnee* l = lectureDonnee(prototype->genresDonnees[x.k(i)]);
        if (l == nullptr) continue;
        if (l->positions > 0) {
            const int p = positions + 1;
            positions += l->positions;
            emplacement = static_cast<std::uint8_t>(p);
            A code = l->code;
            // Some given lines of a prototype need their frame as well; the text is then read with
            // the kind that accepts such a line.
            if (code == D && droiteDonneeAvecRepere(*prototype, i)) code = K;
            x.etape(code, p, l->positions > 1 ? p + 1 : 0);
            // The unit goes to the entry template; its position names it too,
            // so that the object depends on it and finds its value there.
            if (code == U && !x.arret()) d.parents[x.k(p)] = d.modele.uniteLongueur;
            continue;
        }
        // The slots needed are checked before the formula is compiled, as a complex or vector
        // constant takes two at once.
        if (valeurs + l->valeurs > nombreMaxValeursDemande) {
            d.erreur = erreurStructureSaturee;
            break;
        }
        ++records;
        // For a formula the table keeps the record number, for an object its first parent
        // position. The given's kind tells which of the two is meant.
        emplacement = static_cast<std::uint8_t>(records);
        x.etape(l->code, records, valeurs + 1);
        valeurs += l->valeurs;
    }
    // The counts come from the totals kept in this loop, and a line or segment counts for two
    // positions.
    d.nombreParents = static_cast<std::uint8_t>(positions);
    d.modele.nombreParents = static_cast<std::uint8_t>(positions);
    d.modele.nombreCodes = static_cast<std::uint8_t>(records);
    d.modele.nombreValeurs = static_cast<std::uint8_t>(valeurs);
}

// For these constructions no name argument is read after the sequence. Reading one would fail for
// the first three, whose definition has been emptied by then.
bool sansNomPropre(TnumeroConstruction c) {
    return c == k::droiteDeuxPoints || c == k::demiDroiteDeuxPoints || c == k::segmentDeuxPoints || c == 115;
}

}  // namespace

void lisUniteLongueurArgument(TfigureFlatfig& f, TdemandeCreation& d) {
    if (erreurArret(d.erreur)) return;
    analyseArgumentSuivant(f, d, A::argUniteLongueur);
    // Set after a successful read only, so that etapesFinales can tell whether a unit has been
    // given.
    if (!erreurArret(d.erreur)) d.uniteAjoutee = 1;
}

void compileDefinitionObjet(TfigureFlatfig& f, TdemandeCreation& d) {
    TdialogueCommande* dialogue = f.dialogueCommande.get();
    debutChampsDialogue(dialogue);
    d.erreur = 0;
    const double r1 = hasard();
    const double r2 = hasard();
    Analyse x{f, d, dialogue, r1, r2};
    // A prototype call has a path of its own: arguments, then the name. The start values, cross
    // checks and closing steps below do not apply to it.
    if (d.modele.prototype != 0) {
        lisArgumentsPrototype(x);
        analyseArgumentSuivant(f, d, argNomObjet(d.modele.genre));
        return;
    }
    const TnumeroConstruction c = d.construction;
    switch (c) {
        case 21: lisPointsPonderes(x); break;
        case k::droiteDeuxPoints:
        case k::demiDroiteDeuxPoints:
        case k::segmentDeuxPoints: lisCouplesPoints(x); break;
        case 61: lisIteration(x); break;
        case 65:
            // The list comes first because the values are matched against the objects it puts in
            // the parents.
            x.etape(A::argListeObjetsLibres);
            lisValeursAffectees(x);
            x.etape(Touche);
            break;
        case 66:
            x.etape(A::argListeObjets);
            lisPositionsMemorisees(x);
            x.etape(Touche);
            break;
        case 101:
        case 102:
        case 103:
            x.etape(A::argExpression, 1, 1);
            // X serves here as a carrier for the check and reads nothing: the first index, when
            // constant, must be a whole number from 0 to 30000.
            x.controle(X(1, 1, entier(0, 30000, 598, 1)));
            // Initial terms go to records 3 and 4 and slots 6 and 7, leaving record 2 free for the
            // formula read last.
            if (c >= 102) x.etape(A::argExpression, 3, 6);
            if (c == 103) x.etape(A::argExpression, 4, 7);
            lisExpressionSuite(x, false);
            break;
        case 127:
            // Fills the records from 4 on, although it is read before the three expressions that
            // go into records 1 to 3.
            lisVariablesDecimales(x);
            x.etape(A::argExpression, 1, 1);
            x.etape(A::argExpression, 2, 2);
            x.etape(A::argExpression, 3, 3);
            x.etape(Touche);
            break;
        case 155: lisSommetsPolygone(x); break;
        case 189:
        case 190:
            x.etape(A::argExpression, 1, 1);
            x.controle(X(1, 1, entier(0, 30000, 598, 1)));
            // A complex constant takes two slots, so the first term uses slots 2 and 3 and the
            // second slots 4 and 5.
            x.etape(A::argExpressionComplexe, 3, 2);
            if (c == 190) x.etape(A::argExpressionComplexe, 4, 4);
            lisExpressionSuite(x, true);
            break;
        default:
            if (const LigneDefinition* ligne = ligneDefinition(c)) x.sequence(*ligne);
            if (c == 145 || c == 174) {
                // The rows of 145 and 174 read the frame alone. The equation is compiled after it
                // and closed as one dialog field.
                compileEquationDroite(f, d);
                finArgumentDialogue(dialogue, d.erreur);
            }
            break;
    }
    // Has to follow the reads, as some start values are derived from a constant just stored.
    if (!x.bloque()) valeursInitiales(x);
    // Called even after an error, so each case inside tests the error state before it uses a
    // record or a parent.
    suiteDeSequence(x);
    if (!sansNomPropre(d.construction)) analyseArgumentSuivant(f, d, argNomObjet(d.modele.genre));
    etapesFinales(x);
}

}  // namespace flatfig
