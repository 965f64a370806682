#pragma once
// The compilation of a space object's definition into its creation request:
// the sentence's arguments read one by one with the steps of the object's
// construction (VXetapesDefinition.h), the checks proper to each
// construction, the object's name, a unit of length when its formulas
// measure lengths, and the starting values of free objects. The open command
// dialog, when there is one, counts the arguments read and learns which one
// failed.
#include <array>

#include "volfig/langage/VXdemandeCreation.h"

namespace volfig {

struct TfigureVolfig;

inline constexpr TnumeroPhrase erreurTeteSuite = 559;  // "... doit commencer par #1(n)= ."
inline constexpr TnumeroPhrase erreurNomSuite = 579;
// The bytes that stand for u(n-1) and u(n-2) in a recurrent sequence's formula.
inline constexpr char variableTermePrecedent = static_cast<char>(251);
inline constexpr char variableTermeAvantPrecedent = static_cast<char>(252);

inline constexpr TnumeroPhrase erreurNombrePoints = 541;         // "Nombre de points incorrect"
inline constexpr TnumeroPhrase erreurRemplacementGenre = 565;    // "L'objet #1 ne peut pas remplacer l'objet #2."
inline constexpr TnumeroPhrase erreurVariableNonBornee = 563;
inline constexpr TnumeroPhrase erreurListesInegales = 586;
inline constexpr TnumeroPhrase erreurPasEntier = 593;            // the step of an integer must be an integer
inline constexpr TnumeroPhrase erreurUniteNecessaire = 596;
inline constexpr TnumeroPhrase erreurRemplacantNonReproduit = 599;
inline constexpr TnumeroPhrase erreurReproduitEtRemplace = 635;
inline constexpr TnumeroPhrase erreurSansLienIteration = 636;
inline constexpr TnumeroPhrase erreurRemplaceInutile = 638;
inline constexpr TnumeroPhrase erreurNonReproductible = 640;
inline constexpr TnumeroPhrase erreurCoefficientsPlanNuls = 670;
inline constexpr TnumeroPhrase erreurPilotesEgaux = 677;

// The two random numbers, uniform in [0, 1), shared by every compilation of
// the library: drawn again by each compilation whose checking mode is not
// 0, kept by the others, which take the starting values of free numbers and
// displays from them. Both 0 at load.
extern std::array<double, 2> hasardsPartages;

// Fills the request from its construction, checking mode, argument list and
// entry template (prepared from the construction table); the outcome is the
// request's error word: 0 or a reason up to 516 (the object may be created),
// above 516 a refusal whose message arguments are set, 518 a refusal the
// user already answered. A template made by a prototype reads the
// prototype's given objects (547 when its owner holds no such prototype).
// For construction 115 (the keyboard step of a free object, no name), the
// request's target is the free object.
void compileDefinitionObjet(TfigureVolfig& f, TdemandeCreation& d);

// One step: the next argument taken off the request's list (up to its first
// ';', bytes 255 made ';' again; 523 when empty), quoted by "#1", read as
// kind k into slots x, y, z and counted by the open dialog. Nothing once the
// request holds a refusal.
void lisEtapeArgument(TfigureVolfig& f, TdemandeCreation& d, int k, int x, int y, int z);
// The error word becomes the phrase unless it holds a refusal already, and
// the open dialog's field at fault becomes `index`: the dialog numbers its
// fields as it counts the arguments, from 0 when a combo (a unit) comes
// first, else from 1.
void signaleErreurArgument(const TfigureVolfig& f, TdemandeCreation& d, TnumeroPhrase phrase, int index);
// A unit of length into the template, then the request's unit-read flag.
void lisUniteArgument(TfigureVolfig& f, TdemandeCreation& d);
// An angle unit word: degrees or radians.
void lisUniteAngle(TfigureVolfig& f, TdemandeCreation& d);
// A key name: the key of the template.
void lisToucheArgument(TfigureVolfig& f, TdemandeCreation& d);
// One argument less in the open dialog's count: after a hidden argument,
// which is no field of the dialog.
void annuleCompteArgument(const TfigureVolfig& f);

// The defining expression of a sequence, taken off the request's list (what
// is left: "expression;name"): written "u(n)=..." in a sentence (559
// otherwise), compiled into formula 2 with the variable n and, for a
// recurrent sequence, the previous terms u(n-1) (102, 103) and u(n-2) (103)
// as variables; a constant goes to value slot 2. The name is left on the
// list; 579 when it is not one letter other than n.
void compileSuite(const TfigureVolfig& f, TdemandeCreation& d);

}  // namespace volfig
