#pragma once
// Meshes (object kind 34): grids of at most 10,000 points in space, drawn as
// a surface or, when one of the grid's sizes is 1, as a line. The graph of
// a function of two variables over a rectangle of a frame (construction
// 218) and the locus of a point driven by two free objects (219, computed
// in VXlieux.h) each own a mesh record in the figure's mesh table of 50
// slots, numbered 1..50 so that the object's side-table slot byte names its
// record (0 = none). Both records begin with the same node fields, so that
// both are drawn alike. Coordinates are singles, so that a record stays
// about 130 KB; a node whose position does not fit a single is undefined.
#include <array>
#include <cstdint>
#include <memory>
#include <variant>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

struct TfonctionNumerique;

inline constexpr int nombreMaxMaillages = 50;
inline constexpr int capaciteNoeudsMaillage = 10000;
inline constexpr int capaciteListeLieu = 250;

inline constexpr TnumeroPhrase phraseNombrePointsMaillage = 435;  // "Nombre de points incorrect."
inline constexpr TnumeroPhrase phraseBornesMaillage = 449;        // "Bornes incorrectes."

// ------------------------------------------------------------ records

// What both kinds of record share: the grid and its nodes. Node k (from 1,
// in the order of evaluation: row by row, the second variable inside) is
// element k - 1 of the arrays.
struct TnoeudsMaillage {
    explicit TnoeudsMaillage(TnumeroConstruction genre) : genre(genre) {}
    TnumeroConstruction genre;  // 218 or 219
    std::int32_t nu = 0, nv = 0;  // values of the first and of the second variable
    std::uint8_t ligne = 0;       // nu or nv is 1: the mesh is a line
    std::int32_t nombreNoeuds = 0;  // a graph's line: its node count
    std::array<float, capaciteNoeudsMaillage> x{}, y{}, z{};
    // 1 where the node is undefined; its coordinates are then not written.
    std::array<std::uint8_t, capaciteNoeudsMaillage> indefinis{};
};

// The graph of construction 218: parent 1 its frame, parent 2 its function
// of two variables; values 1..6 nu, nv, x1, x2, y1, y2 from its formulas.
struct TmaillageGraphe : TnoeudsMaillage {
    TmaillageGraphe() : TnoeudsMaillage(construction::grapheMaillage) {}
    // Cleared at allocation and at the start of each evaluation.
    std::uint8_t calcule = 0;
    // The function record of the second parent, taken again at each
    // evaluation of the object and read only by it (a copy of the record
    // does not keep it).
    TfonctionNumerique* fonction = nullptr;
    // Origin and three axes of the frame, copied from the first parent.
    std::array<double, 12> repere{};
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The surface locus of construction 219: parents the first driver, the
// second driver and the traced point; values 1, 2 nu and nv. nu and nv are
// exchanged with the drivers when the first has the higher number.
struct TmaillageLieu : TnoeudsMaillage {
    TmaillageLieu() : TnoeudsMaillage(construction::lieuMaillage) {}
    std::uint8_t pilotesEchanges = 0;  // the first parent had the higher number
    std::uint8_t pilote1 = 0, pilote2 = 0, point = 0;  // pilote1 < pilote2
    TensembleObjets brouillon, descendants, ascendants, ensemble1, ensemble2;
    std::array<std::uint8_t, capaciteListeLieu> liste1{}, liste2{};  // S1 and S2, increasing
    std::uint8_t longueurListe2 = 0, longueurListe1 = 0;
    std::uint16_t positionParametre1 = 0, positionParametre2 = 0;
    std::uint16_t positionX = 0, positionY = 0, positionZ = 0;
    double parametreSauve1 = 0, parametreSauve2 = 0;
    double pas1 = 0, pas2 = 0;
    std::int32_t compteurPoints = 0;  // nu x nv + 1 once swept
};

// One slot of the table: empty, or the record of its kind.
using TplaceMaillage = std::variant<std::monostate, std::unique_ptr<TmaillageGraphe>, std::unique_ptr<TmaillageLieu>>;

struct TtableMaillages {
    std::array<TplaceMaillage, nombreMaxMaillages + 1> places{};  // slot 0 unused
};

// ------------------------------------------------------------ the table

// The figure's table (owned through its tableMaillages field); null before
// creeTableMaillages or the first mesh, and after a reset.
TtableMaillages* tableMaillages(TfigureVolfig& f);
const TtableMaillages* tableMaillages(const TfigureVolfig& f);
// Frees an existing table, then makes an empty one.
void creeTableMaillages(TfigureVolfig& f);
// Frees every record and the table; nothing without a table.
void libereTableMaillages(TfigureVolfig& f);
// Each target slot freed, then given a copy of the source's record; nothing
// when the source has no table (the target's table is made when missing).
void copieTableMaillages(const TfigureVolfig& source, TfigureVolfig& cible);
// First empty slot, 0 when all 50 are used.
std::uint8_t premierePlaceMaillage(const TtableMaillages& table);
// Frees the slot's record, then puts a new record of the kind in it; false,
// the slot emptied, for a kind other than 218 and 219.
bool alloueMaillage(TnumeroConstruction genre, TplaceMaillage& place);
// Frees the record and empties the slot.
void libereMaillage(TplaceMaillage& place);
// The target's record becomes a copy of the source's when both hold a
// record of the same kind.
void copieMaillage(const TplaceMaillage& source, TplaceMaillage& cible);

// For the creation of an object of construction 218 or 219: a new record
// in the first empty slot (the table made when the figure has none). The
// slot, or 0 when the 50 slots are used or the kind is neither (the
// creation is then refused with 519).
std::uint8_t creeMaillagePourObjet(TfigureVolfig& f, TnumeroConstruction genre);
// Frees the slot's record; nothing for 0, a slot out of range or a missing table.
void liberePlaceMaillage(TfigureVolfig& f, std::uint8_t place);

// The record of a slot; null for 0, an empty slot, a slot out of range, a
// missing table, or (for the last two) a record of the other kind.
TnoeudsMaillage* maillageDePlace(TfigureVolfig& f, std::uint8_t place);
TmaillageGraphe* grapheDePlace(TfigureVolfig& f, std::uint8_t place);
TmaillageLieu* lieuDePlace(TfigureVolfig& f, std::uint8_t place);

// ------------------------------------------------------------ grids

// A grid size read from a value: within 1e-6 of an integer, that integer at
// least 1 and the value at most 10000.
bool tailleGrilleMaillage(double valeur, std::int32_t& taille);
// nu x nv nodes fit a record and are more than one.
bool grilleMaillageValide(std::int32_t nu, std::int32_t nv);
// Stores node k's undefined flag and, when defined, its position; a
// position beyond the range of a single leaves the node undefined.
void rangeCoordonneesNoeud(TnoeudsMaillage& m, int noeud, bool indefini, const Tvecteur& p);

// ------------------------------------------------------------ the graph

// Object n of construction 218 into its record, its values 1..6 already
// computed from its formulas. |x2 - x1| or |y2 - y1| below 1e-10: 449; a
// size not within 1e-6 of an integer in 1..10000, or nu x nv above 10000 or
// equal to 1: 435; no record of kind 218 in its slot: 425. An undefined
// node only sets its flag.
void calculeMaillageGraphe(TfigureVolfig& f, std::uint8_t n);
// The nodes of the record's function over its ranges (the steps added one
// after the other), in its frame.
void calculeGrilleMaillage(TmaillageGraphe& m);
// Node k from the frame coordinates (X, Y, Z): origin + X axis1 + Y axis2 + Z axis3.
void rangeNoeudMaillage(TmaillageGraphe& m, int noeud, bool indefini, double X, double Y, double Z);

}  // namespace volfig
