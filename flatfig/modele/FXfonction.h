#pragma once
// User functions and sequences. Each function or sequence object of a figure
// owns a function record in the figure's table (100 slots, the slot number in
// the object's `fonction` field): the compiled program of its definition with
// its registers prepared from the parents' current values, the shortcuts its
// definition allows, the table of a function defined by values, and the cache
// of a recurrent sequence's last term. Formulas reach a function through the
// call instructions of their programs (executeProgrammeFigure,
// executeProgrammeFonction), which end here.
//
// Every failure goes to the caller's error flag: an index that is not a whole
// number or lies below the first index, a failing program, a result that is
// not finite, a record of a kind that cannot be evaluated, and a call that
// would run a record already running (a function that reaches itself through
// its calls is refused, not followed down the stack).
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "commun/EnteteProgramme.h"
#include "commun/Machine.h"
#include "commun/TablePoints.h"
#include "flatfig/modele/FXprogrammeFigure.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

inline constexpr int nombreMaxFonctions = 100;
// The most terms one request may compute: a recurrent sequence asked at a far
// index fails past it rather than run one program per term for minutes, and
// the search of a first null term stops at the same index.
inline constexpr std::int32_t nombreMaxTermesParRequete = 1048320;
inline constexpr std::int32_t indiceMaxPremierTermeNul = 1048320;

enum class TgenreFonction : std::uint8_t {
    formule = 1,          // function of 1, 2 or 3 real variables, or of a complex variable
    suiteExplicite = 2,
    suiteRecurrente = 3,  // real, order 1 or 2
    parValeurs = 4,       // function defined by a table of values
    autre = 5,            // any other construction: cannot be evaluated
    prototype = 6,        // function made by a prototype
    suiteComplexe = 7,    // complex, by recurrence, order 1 or 2
};

struct TfonctionNumerique;

// A function called by opcode 200 + k: the record of another object (not
// owned) or a copy owned by the caller.
struct TappelFonctionUtilisateur {
    TfonctionNumerique* fonction = nullptr;
    PossessionNonCopiee<TfonctionNumerique> possede;
};

struct TfonctionNumerique {
    TprogrammeCalcul calcul;
    TgenreFonction genre = TgenreFonction::autre;
    std::int32_t premierIndice = 0;  // n0 of a sequence
    std::array<TappelFonctionUtilisateur, nombreMaxObjetsLus> appels;
    std::array<double, 2> resultatAppel{};
    bool resultatComplexe = false;  // the result is the pair of registers 1, 2
    bool enCours = false;           // its program is running: a call back into it is refused

    // Formulas and sequences (kinds 1, 2, 3, 7).
    bool constante = false;
    std::array<bool, 3> copieArgument{};  // f(x, y, z) = x, y or z: nothing to run
    double valeurConstante = 0;
    std::uint8_t nombreParents = 0;    // f of the program's head
    std::uint8_t nombreVariables = 0;  // g
    std::int32_t indiceBrouillon = 0;
    bool termeEgalIndice = false;  // u(n) = n
    bool periode2 = false;         // u(n) = u(n - 2)
    bool ordre2 = false;
    std::array<double, 2> premierTerme{}, secondTerme{};  // u(n0), u(n0 + 1): value or real and imaginary parts
    std::int32_t indiceCache = 0;
    std::array<double, 2> termeCache{}, termePrecedent{};
    std::int32_t indiceEchec = 0;  // first index whose term failed, 0 for none known
    // A complex recurrence written without instruction (u(n) = u(n-1), = n, = i
    // or = a single parent) still runs each step: the step copies this register
    // and the next into the result (the next is 0 for the real index n). 0: none.
    std::uint8_t registreCopie = 0;

    // Function defined by values (kind 4), abscissas increasing, 1-based.
    double premiereAbscisse = 0, derniereAbscisse = 0;
    bool interpolation = false;
    std::uint16_t nombrePoints = 0;
    std::array<double, nombreMaxPointsTable + 1> ordonnees{};
    std::array<double, nombreMaxPointsTable + 1> abscisses{};

    // Function made by a prototype (kind 6): the value slots of its arguments
    // in the private figure, the objects recomputed at each call from the
    // first one, the result's value slot, and the copy of the prototype's
    // private figure it runs (owned).
    std::uint8_t nombreArguments = 0;
    std::array<std::uint16_t, 3> valeursArguments{};
    TensembleObjets objetsARecalculer;
    std::uint16_t valeurResultat = 0;
    PossessionNonCopiee<TfigureFlatfig> figurePrivee;
    std::uint8_t premierObjetARecalculer = 0;
};

struct TtableFonctions {
    // Slots 1..100; a record is owned by its slot, an empty slot is free. A
    // slot may instead lend another figure's record (a given function of a
    // prototype's private figure receives the record of the caller's
    // argument): it is then in use, and the record is not freed with it.
    std::array<std::unique_ptr<TfonctionNumerique>, nombreMaxFonctions + 1> fonctions;
    std::array<TfonctionNumerique*, nombreMaxFonctions + 1> pretees{};
};

// Kinds whose objects own a function record (functions and sequences).
bool genreAFonction(TgenreObjet genre);
// Registers an object's value takes in a program: two for points, vectors and
// complex numbers, none for the kinds reached by call instructions, else one.
int registresDuGenre(TgenreObjet genre);
// The program bytes of code entry d (1..1000), or nothing when the entry lies
// outside the figure's pools.
std::span<const std::uint8_t> octetsEntreeCode(const TfigureFlatfig& f, int d);

// Table and records.
void nouvelleListeFonctions(PtableFonctions& table);
void libereListeFonctions(PtableFonctions& table);
// The slot of a new record of the kind the construction implies; 0 when the 100 slots are taken.
int creeFonctionPourObjet(TfigureFlatfig& f, TnumeroConstruction construction);
// Frees the record of a function or sequence object and clears its slot number.
void libereFonctionObjet(TfigureFlatfig& f, int objet);
void nouvelleFonction(TgenreFonction genre, std::unique_ptr<TfonctionNumerique>& fonction);
// A deep copy: every function the source calls is copied into a record the
// copy owns, and a prototype function's private figure is copied
// (copieFigurePourFonction). A lent record is copied as an owned one.
std::unique_ptr<TfonctionNumerique> copieFonction(const TfonctionNumerique& source);
// A new table holding deep copies of every record of the source (lent ones
// included, owned by the copy); an empty reference when the source is null.
void copieListeFonctions(const TtableFonctions* source, PtableFonctions& table);
// Slot s (1..100) of the figure lends the record given (null: the slot is
// emptied); a record the slot owned is freed first. Makes the table if needed.
void pretteFonction(TfigureFlatfig& f, int s, TfonctionNumerique* fonction);
TgenreFonction genreFonctionDeConstruction(TnumeroConstruction construction);
// The record of an object's slot (owned or lent), or null.
TfonctionNumerique* fonctionDeObjet(const TfigureFlatfig& f, int objet);

// Preparation from the object's values and its definition in the code store,
// before the object is evaluated; it resets a sequence's cache and failing index.
void prepareFonctionFormule(TfigureFlatfig& f, int objet);
void prepareSuiteExplicite(TfigureFlatfig& f, int objet);
void prepareSuiteRecurrente(TfigureFlatfig& f, int objet);
void prepareSuiteComplexe(TfigureFlatfig& f, int objet);

// The value of the function at (x, y, z); the imaginary part is 0 unless the
// result is complex. Nothing is written on failure but the flag.
void evalueFonction(TfonctionNumerique* fonction, std::uint8_t& erreur, double& partieReelle, double x, double y,
                    double z, double& partieImaginaire);
void appelleFonctionUtilisateur(const TfigureFlatfig& f, int objet, std::uint8_t& erreur, double x, double y,
                                double z, double& partieReelle, double& partieImaginaire);
// Runs the record's program; its call instructions reach the records of its call table.
void executeProgrammeFonction(TfonctionNumerique& fonction, std::uint8_t& erreur);
// Index of the first term of a sequence (kinds 2, 3) below 1e-10 in magnitude,
// searched up to index 1048320.
void premierTermeNul(const TfigureFlatfig& f, int objet, std::uint8_t& erreur, std::int32_t& indice);

// Functions defined by values.
void valeurFonctionParValeurs(const TfonctionNumerique& fonction, std::uint8_t& erreur, double& resultat, double x);
// Inserts the point or replaces the ordinate at its abscissa (within 1e-6);
// false when a new abscissa finds the 500 points taken.
bool ajoutePointFonction(TfonctionNumerique& fonction, double x, double y);
// Removes the points whose abscissa lies between a and b (either order, 1e-6).
void effacePointsIntervalle(TfonctionNumerique& fonction, double a, double b);

}  // namespace flatfig
