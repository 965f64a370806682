#pragma once
// The numeric functions of a space figure. Each object of a callable kind
// (function of one, two or three variables, sequence) owns a function record
// in its figure's table of 100 slots, its slot in the object's
// emplacementFonction: the program of its definition loaded with its
// constants, the current values of the objects it reads and links to the
// records of the functions it calls, prepared again before each recomputation
// of the object; or the point table of a function defined by values. Formulas
// reach a record through the call instructions of their programs
// (VXexecutionProgramme.h), the meshes, the tests and the tables of values
// through appelleFonctionUtilisateur.
//
// Every failure sets the caller's error flag and leaves the result 0: no
// record, a record that cannot be evaluated, a failing program, a result that
// is not finite, and a call back into a record that is running (a function
// that reaches itself through its calls is refused, not followed down the
// stack). Sequences are in VXsuites.h, point tables in VXfonctionsValeurs.h.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "commun/EnteteProgramme.h"
#include "commun/Machine.h"
#include "commun/TablePoints.h"
#include "commun/GardeExecution.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

inline constexpr int nombreMaxFonctions = 100;
inline constexpr int nombreMaxFonctionsAppelees = commun::nombreMaxObjetsLus;  // call slots 1..26

enum class TgenreFonction : std::uint8_t {
    formule = 1,          // constructions 54, 216, 217: one, two or three variables
    suiteExplicite = 2,   // 101
    suiteRecurrente = 3,  // 102 (first term given), 103 (two first terms)
    parValeurs = 4,       // 128
    autre = 5,            // any other construction of a callable kind: never evaluated
    prototype = 6,        // 238..240: made by a prototype
};

struct TfonctionNumerique;

// The records a copied record owns: in a copied table each function a
// record calls is a deep copy of its own. Copying the holder gives an empty
// one (copieFonction makes the copies).
struct TcopiesAppelees {
    std::array<std::unique_ptr<TfonctionNumerique>, nombreMaxFonctionsAppelees> places;
    TcopiesAppelees();
    TcopiesAppelees(const TcopiesAppelees&);
    TcopiesAppelees& operator=(const TcopiesAppelees&);
    ~TcopiesAppelees();
};

// The private figure of a function made by a prototype, owned with its side
// tables. Copying the holder copies the figure (copieTemporaireFigure): a
// copied record never shares the figure its calls recompute.
class TfigurePrivee {
public:
    TfigurePrivee();
    TfigurePrivee(const TfigurePrivee& autre);
    TfigurePrivee& operator=(const TfigurePrivee& autre);
    ~TfigurePrivee();
    TfigureVolfig* get() const { return figure_.get(); }
    // The holder's figure (freed first) becomes an independent copy of f.
    void copieDe(const TfigureVolfig& f);
    void libere();

private:
    std::unique_ptr<TfigureVolfig> figure_;
};

struct TfonctionNumerique {
    commun::TprogrammeCalcul calcul;
    TgenreFonction genre = TgenreFonction::autre;
    std::int32_t premierIndice = 0;  // s, first index of a sequence
    // The records of the functions the program calls, by call slot (the
    // place of the object in the program's head): the called objects'
    // records in a figure's own table, the owned copies in a copied one.
    std::array<TfonctionNumerique*, nombreMaxFonctionsAppelees> appelees{};
    TcopiesAppelees copies;
    bool enCours = false;  // its program is running

    // Formula functions and sequences (kinds 1..3).
    bool constante = false;
    std::array<bool, 3> renvoieArgument{};  // f(x, y, z) = x, y or z
    bool renvoieIndice = false;             // u(n) = n
    bool alternee = false;                  // u(n) = u(n - 2)
    bool deuxTermes = false;                // construction 103
    double valeurConstante = 0;
    std::uint8_t nombreObjets = 0;    // f of the program's head
    std::uint8_t nombreVariables = 0; // g
    double premierTerme = 0, secondTerme = 0;  // u(s), u(s + 1)
    // The last term computed, its index and the term before it.
    std::int32_t indiceCache = 0;
    double termeCache = 0, termePrecedent = 0;
    std::int32_t indiceEchec = 0;  // first failing index; 0 = none known

    // Function defined by values (kind 4), 1-based, abscissas increasing.
    double premiereAbscisse = 0, derniereAbscisse = 0;
    bool interpolation = false;
    std::uint16_t nombrePoints = 0;
    std::array<double, commun::nombreMaxPointsTable + 1> ordonnees{};
    std::array<double, commun::nombreMaxPointsTable + 1> abscisses{};

    // Function made by a prototype (kind 6): each call puts its arguments
    // into the private figure's variables, recomputes `objetsRecalcules`
    // from `premierRecalcule` on, and reads the value at `placeResultat`.
    std::uint8_t nombreMuettes = 0;                        // 1..3
    std::array<std::uint16_t, 3> placesMuettes{};          // value-pool indexes of the variables
    TensembleObjets objetsRecalcules;
    std::uint16_t placeResultat = 0;                       // value-pool index of the result
    std::uint8_t premierRecalcule = 0;
    TfigurePrivee figurePrivee;
};

// Slots 1..100 (slot 0 unused); a slot owns its record.
struct TtableFonctions {
    std::array<std::unique_ptr<TfonctionNumerique>, nombreMaxFonctions + 1> places;
};

// Kinds whose objects own a function record: 9, 22, 23, 24.
bool genreAFonction(TgenreObjet genre);
TgenreFonction genreFonctionDeConstruction(TnumeroConstruction construction);

// ------------------------------------------------------------ the table

// The figure's table (owned through its tableFonctions field); null before
// nouvelleListeFonctions.
TtableFonctions* tableFonctions(TfigureVolfig& f);
const TtableFonctions* tableFonctions(const TfigureVolfig& f);
// Frees an existing table, then makes an empty one.
void nouvelleListeFonctions(TfigureVolfig& f);
// Frees every record and the table; nothing without a table.
void libereListeFonctions(TfigureVolfig& f);
// The target's table (freed first) becomes a new one whose every used slot
// holds a deep copy of the source's record; none when the source has none.
void copieListeFonctions(const TfigureVolfig& source, TfigureVolfig& cible);
// First slot 1..100 without a record, 0 when all are used.
int premiereFonctionLibre(const TtableFonctions& table);

// A new record of the construction's kind in the first free slot (the table
// made when the figure has none): the slot, or 0 when the 100 slots are used.
int creeFonctionPourObjet(TfigureVolfig& f, TnumeroConstruction construction);
// For an object of a callable kind with a slot: the record freed, the slot
// emptied and the object's slot cleared. The other records of the table
// that call it lose their link (their calls fail until they are prepared
// again).
void libereFonctionObjet(TfigureVolfig& f, int objet);
// The record of the object's slot; null without one.
TfonctionNumerique* fonctionDeObjet(const TfigureVolfig& f, int objet);

// ------------------------------------------------------------ records

// A new record of the kind (any record held freed first): no link, no
// point, registers 81-82 the imaginary unit.
void nouvelleFonction(TgenreFonction genre, std::unique_ptr<TfonctionNumerique>& fonction);
// Frees the record with the copies it owns.
void libereFonction(std::unique_ptr<TfonctionNumerique>& fonction);
// A record of the same kind and content; every function it calls is copied
// into a record the copy owns (recursively).
std::unique_ptr<TfonctionNumerique> copieFonction(const TfonctionNumerique& source);
// The target becomes such a copy in place: its address is kept, so the
// records that call it keep their link.
void copieFonctionDans(const TfonctionNumerique& source, TfonctionNumerique& cible);

// ------------------------------------------------------------ preparation

// Refreshes a formula function's record from its definition (the object's
// first code entry) and the current values of the objects it reads.
void prepareFonctionFormule(TfigureVolfig& f, int objet);

// The program bytes of code entry e, empty when the entry holds none or lies
// outside the pools.
std::span<const std::uint8_t> octetsEntreeCode(const TfigureVolfig& f, int e);
// What the preparations share: every link of the record cleared, every
// shortcut off, its program unloaded; then from code entry e: a constant
// entry makes the record constant with `valeurConstante` (the object's
// stored value); a program without instruction that reads one object makes
// it constant with that object's current value; one that reads none is
// answered (true) with its fourth byte in `operande`, for the caller's
// shortcut. A program with instructions is loaded with the entry's constants
// from register 13, the current values of the objects it reads from
// register 41 (tailleValeur registers each), links to the records of the
// callable objects it reads, and register 0 the object's length unit. An
// entry without program, or one the machine refuses, leaves the record
// without a program: evaluating it is not computable.
bool chargeCorpsFonction(TfigureVolfig& f, int objet, int e, double valeurConstante, TfonctionNumerique& r,
                         std::uint8_t& operande);

// A program is loaded and has instructions to run.
bool programmePret(const TfonctionNumerique& r);

// ------------------------------------------------------------ evaluation

// Marks a record running for the life of the guard; refused when it already runs.
using GardeExecutionFonction = commun::GardeExecution<TfonctionNumerique>;

// The value at (x, y, z), by the record's kind; a sequence takes x as its
// index. No record, kind 5 or a failure: erreur set, resultat 0. A function
// made by a prototype is computed in its private figure
// (valeurFonctionPrototype, VXcalculPrototype.h).
void evalueFonction(TfonctionNumerique* fonction, std::uint8_t& erreur, double& resultat, double x, double y = 0,
                    double z = 0);
// evalueFonction on the record of the figure's object.
void appelleFonctionUtilisateur(const TfigureVolfig& f, int objet, std::uint8_t& erreur, double& resultat, double x,
                                double y = 0, double z = 0);

}  // namespace volfig
