#pragma once
// Argument kinds of object definitions. A definition text is a list of
// arguments separated by ";", the new object's name last; each argument is
// read by a step that names its kind (TgenreArgument) and up to three slot
// numbers. This unit holds the kinds as a table (what each reads, the object
// or result kind it asks for, its keywords and errors), the cutting of the
// next argument off the definition, the bookkeeping of the command dialog's
// fields while arguments are read, and the readers of the kinds that need
// neither an object look-up nor the expression compiler: keywords, dummy
// letters, keys, texts, the defined object's name and the text of an interval.
#include <cstdint>
#include <span>
#include <string_view>

#include "flatfig/modele/FXBase.h"
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;
struct TdemandeCreation;

// How one argument is read. Codes 1..50 are the name of the object being
// defined, of that kind (argNomObjet); the others keep the characters the
// construction table is written with.
enum class TgenreArgument : std::uint8_t {
    argPoint = '3',
    argDeuxPoints = '4',
    argDroite = '7',
    argAngle = ':',
    argTriangle = ';',
    argCercle = '<',
    argArc = '=',
    argRepere = '>',
    argExpression = '?',
    argFonction = '@',
    argUniteLongueur = 'A',
    argTransformation = 'D',
    argCadre = 'F',
    argVariable = 'G',
    argDemiDroite = 'H',
    argPilote = 'I',
    argDroiteRepere = 'K',
    argExpressionVecteur = 'L',
    argLettreMuette = 'M',
    argDistance = 'N',
    argUniteAngle = 'O',
    argExpressionFonction = 'P',
    argListeObjets = 'Q',
    argListeObjetsSuite = 'S',
    argTouche = 'U',
    argLibre = 'V',
    argListeObjetsLibres = 'W',
    argOuvertFerme = 'X',
    argSegment = 'Y',
    argSegmentDistinct = 'Z',
    argListeTraces = '[',
    argListeDessinables = '\\',
    argListeCommandes = ']',
    argIntervalle = '_',
    argSuite = '`',
    argTexte = 'a',
    argFonction2 = 'b',
    argFonction3 = 'c',
    argAvecSans = 'd',
    argLettreMuette2 = 'e',
    argLettreMuette3 = 'f',
    argExpression2 = 'g',
    argExpression3 = 'h',
    argExpressionComplexe = 'i',
    argFonctionComplexe = 'j',
    argFonctionCC = 'k',
    argSuiteComplexe = 'l',
    argSuiteQuelconque = 'm',
};

inline constexpr std::uint8_t dernierArgNomObjet = 50;
// The name of the object being defined, of kind `genre`.
constexpr TgenreArgument argNomObjet(TgenreObjet genre) { return static_cast<TgenreArgument>(genre); }
constexpr bool estArgNomObjet(TgenreArgument code) {
    const auto c = static_cast<std::uint8_t>(code);
    return c >= 1 && c <= dernierArgNomObjet;
}

// What a kind reads and where it goes.
enum class TlectureArgument : std::uint8_t {
    objet,              // an object of `genre` into position a (chercheObjetArgument)
    deuxPoints,         // two point names written together: positions a, b
    droite,             // a line, or two points: positions a, b
    angle,              // three points, vertex in the middle: positions a, b, c
    triangle,           // three points not aligned: positions a, b, c
    demiDroite,         // positions a, b
    segment,            // two ends, equal allowed: positions a, b
    segmentDistinct,    // two distinct, not coincident ends
    droiteRepere,       // a line that carries a frame, or two points
    variable,           // a number object into position a
    suite,              // any sequence into position a
    pilote,             // an object the clock may drive (585)
    libre,              // a free object (588)
    uniteLongueur,      // a length unit into the entry template
    expression,         // a formula into expression record a, constant into value slot b
    intervalle,         // two bounds: records a, a+1 and slots b, b+1
    lettreMuette,       // dummy letter number `rangLettre` of record a (and b for the first)
    motCle,             // one of two keywords setting or clearing a status bit
    liste,              // a list of objects replacing the parent list
    listeSuite,         // a list appended to the parent list
    listeLibres,
    listeTracables,
    listeDessinables,
    listeCommandes,
    touche,             // a key name: the key of the entry template
    texte,              // the display text, 80 characters at most
};

struct TligneArgument {
    TgenreArgument code;
    TlectureArgument lecture;
    // The object kind looked for, or the result kind of a formula.
    TgenreObjet genre = TgenreObjet::aucun;
    // Formulas: the number of dummy variables and their kind. Dummy letters:
    // the rank 1..3 of the letter.
    std::uint8_t nombreVariables = 0;
    TgenreObjet genreVariables = TgenreObjet::reel;
    // Keywords: the phrase that sets the bit, the one that clears it, the bit.
    TnumeroPhrase motActif = 0, motInactif = 0;
    std::uint16_t bitEtat = 0;
    // The error of a wrong argument that is not a missing or wrong object.
    TnumeroPhrase erreur = 0;
};

// The row of a kind; null for a code no construction uses and for the
// defined object's name (argNomObjet).
const TligneArgument* ligneArgument(TgenreArgument code);
// Every row, in increasing code.
std::span<const TligneArgument> lignesArguments();

// Takes the next argument (up to the first ";", or the whole text) off the
// definition and turns every byte 255 in it into ";". An empty argument gives
// 523; the argument becomes "#1" of the reporter. Nothing when the error word
// holds an error.
void prendArgument(Chaine255& definition, Chaine255& argument, TnumeroPhrase& erreur);

// The command dialog's field marks while a definition is read; every one does
// nothing without a dialog. The start points at the first argument field.
void debutChampsDialogue(TdialogueCommande* dialogue);
// After one argument: the next field, or, after an error, the field to blame.
void finArgumentDialogue(TdialogueCommande* dialogue, TnumeroPhrase erreur);
// A default the analysis inserts itself is no field of the dialog.
void oublieChampDialogue(TdialogueCommande* dialogue);
// Sets the error unless one above 515 is set, and blames that field.
void signaleErreurArgument(TnumeroPhrase& erreur, TnumeroPhrase phrase, TdialogueCommande* dialogue,
                           std::uint8_t champ);

// The keyword kinds (argUniteAngle, argOuvertFerme, argAvecSans): the argument
// must equal one of the two phrases byte for byte, case included; the status
// bit of the entry template is set or cleared, and an angle unit also sets the
// figure's anglesEnDegres. Otherwise the row's error, "#1" the argument.
void lisMotCleArgument(TfigureFlatfig& f, TobjetFlatfig& modele, const TligneArgument& ligne,
                       std::string_view argument, TnumeroPhrase& erreur);
// A dummy letter: exactly one letter A..Z or a..z (517 otherwise, "#1" the
// argument), different from the letters already given to the record (654).
// Answers the letter; 0 on error.
char lisLettreMuette(std::string_view argument, std::string_view lettresPrecedentes, TnumeroPhrase& erreur);
// One step of a definition: takes the next argument off the request's
// definition, reads it as the kind says into parent positions a, b, c or
// expression record a with value slot b, and moves the dialog's field marks.
// Nothing when the request holds an error.
void analyseArgumentSuivant(TfigureFlatfig& f, TdemandeCreation& d, TgenreArgument code, int a = 0, int b = 0,
                            int c = 0);
// Reads an argument already taken off the definition (blanks at both ends
// removed first).
void analyseArgument(TfigureFlatfig& f, TdemandeCreation& d, TgenreArgument code, int a, int b, int c,
                     std::string_view argument);
// Prepares and compiles expression record k from its text for a formula kind;
// a constructive sentence of a real whose name is written vec(...) becomes a
// vector given by an expression (construction 57).
void compileExpressionArgument(const TfigureFlatfig& f, TdemandeCreation& d, TgenreArgument code, int k);
// Two bounds into records a, a + 1 and value slots b, b + 1; two constant
// bounds in decreasing order are exchanged, records and values.
void lisIntervalle(const TfigureFlatfig& f, TdemandeCreation& d, std::string_view texte, int a, int b);
// The equation of a line (145) or inequation of a half-plane (174), first on
// the request's definition, into records 1..4 and value slots 5..7; the
// argument is taken off the definition.
void compileEquationDroite(const TfigureFlatfig& f, TdemandeCreation& d);

// A key name (581 when invalid); the key of the entry template on success.
void lisToucheArgument(TobjetFlatfig& modele, std::string_view argument, TnumeroPhrase& erreur);
// The name of the object being defined, 80 characters at most; a vector must
// be written vec(NAME) and gives NAME (568).
void lisNomObjetDefini(TgenreObjet genre, std::string_view argument, Chaine80& nom, TnumeroPhrase& erreur);
// The two bounds of an interval as texts: commas outside brackets count as
// blanks, blanks are reduced to one; 523 for no text, 556 for a missing bound.
void decoupeIntervalle(std::string_view texte, Chaine255& borne1, Chaine255& borne2, TnumeroPhrase& erreur);

}  // namespace flatfig
