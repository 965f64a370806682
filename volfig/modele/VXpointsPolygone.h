#pragma once
// Free points in convex polygons. Such a point keeps its place as two
// coordinates (u, v) in a frame attached to its polygon (P = P0 + u U + v V,
// with P0 the first vertex, U and V the first and last edges), so that it
// follows the polygon and stays inside it. Each point owns a frame record
// in the figure's polygon table (100 slots, numbered 1..100 so that the
// point's side-table slot byte names its record). The frame arrays are
// sized for the largest polygon the solids make (40 vertices).
#include <array>
#include <cstdint>
#include <memory>

#include "volfig/modele/VXsolides.h"

namespace volfig {

inline constexpr int nombreMaxPolygones = 100;
inline constexpr TnumeroConstruction pointLibreDansPolygone = 189;  // the only kind of frame

struct TcadrePolygone {
    std::uint8_t genre = pointLibreDansPolygone;
    std::uint8_t nombreSommets = 0;
    Tplan plan;
    Tvecteur origine;       // P0
    Tvecteur premiereArete; // U = P1 - P0
    Tvecteur derniereArete; // V = Pn - P0
    // u = m[0] . (x, y, z, 1), v = m[1] . (x, y, z, 1) on the plane.
    std::array<std::array<double, 4>, 2> correspondance{};
    std::array<double, 2> distances{};  // work of the pull back
    Tvecteur point;
    double u = 0, v = 0;
    std::uint8_t construit = 0;  // areas and vertex coordinates up to date
    std::uint8_t dernierTriangle = 0;  // n - 1: fan triangles 2..n-1, triangle i = (P0, Pi, Pi+1)
    std::uint8_t triangleChoisi = 0;
    // Entry i (2..n-1): the share of the fan's area up to triangle i; entry
    // n - 1 is 1. Entries 0 and 1 are work values.
    std::array<double, nombreMaxSommetsFace + 1> airesCumulees{};
    // (u, v) of vertex i, 1-based: vertex 1 is (0, 0), vertex 2 (1, 0), vertex n (0, 1).
    std::array<double, nombreMaxSommetsFace + 1> sommetsU{}, sommetsV{};
    double total = 0;  // twice the fan's area
    std::array<Tvecteur, 2> travail{};
};

struct TtablePolygones {
    std::array<std::unique_ptr<TcadrePolygone>, nombreMaxPolygones + 1> places{};  // slot 0 unused
};

// ------------------------------------------------------------ the table

// The figure's table (owned through its tablePolygones field); null before creeTablePolygones.
TtablePolygones* tablePolygones(TfigureVolfig& f);
const TtablePolygones* tablePolygones(const TfigureVolfig& f);
// Frees an existing table, then makes an empty one.
void creeTablePolygones(TfigureVolfig& f);
// Frees every record and the table; nothing without a table.
void libereTablePolygones(TfigureVolfig& f);
// Each target slot freed, then given a copy of the source's record; nothing
// when the source has no table (the target's table is made when missing).
void copieTablePolygones(const TfigureVolfig& source, TfigureVolfig& cible);
// First empty slot, 0 when all 100 are used.
std::uint8_t premierePlacePolygone(const TtablePolygones& table);
// A new record of that kind in the slot (its fields not yet built); false,
// the slot emptied, for a kind other than 189.
bool allouePolygone(TnumeroConstruction genre, std::unique_ptr<TcadrePolygone>& place);
void liberePolygone(std::unique_ptr<TcadrePolygone>& place);
// The whole record when the source is a frame of kind 189.
void copiePolygone(const TcadrePolygone& source, TcadrePolygone& cible);
// A new record in the first empty slot: the slot, 0 when the table is full
// or missing (the creation is then refused with 519) or the kind is not 189.
std::uint8_t creePolygonePourObjet(TfigureVolfig& f, TnumeroConstruction genre);
// Frees the slot's record; nothing for 0 or a slot out of range.
void liberePlacePolygone(TfigureVolfig& f, std::uint8_t place);
// The record of a slot; null for 0, an empty slot, a slot out of range or a missing table.
TcadrePolygone* cadreDePlace(TfigureVolfig& f, std::uint8_t place);

// ------------------------------------------- the point of an object
// (construction 189; parent 1 the polygon; values x, y, z, u, v). Each marks
// the object not computable (421) when the polygon has no record of at
// least 3 vertices, or the object no frame.

// The evaluation: the frame rebuilt from the polygon, then the point from
// its (u, v), or a random place when the figure asks for one.
void placePointPolygone(TfigureVolfig& f, std::uint8_t objet);
// The frame, the vertices' (u, v) and the fan's cumulative areas.
void construitCadrePolygone(TfigureVolfig& f, std::uint8_t objet);
// The point from its stored (u, v), pulled back inside; values 1..5 written.
void recalculePointPolygone(TfigureVolfig& f, std::uint8_t objet);
// A point drawn uniformly in the polygon (fan triangles chosen by area),
// from the process's random source; values 1..5 written.
void pointAleatoirePolygone(TfigureVolfig& f, std::uint8_t objet);
// A point of the polygon's plane brought inside: for each edge it lies
// beyond, moved along its line to the polygon's centre onto that edge.
void rameneDansPolygone(TfigureVolfig& f, std::uint8_t objet, Tvecteur& point);
// The point pulled back inside, then its (u, v) in the frame (while
// dragging, and for a point given by coordinates); false, nothing changed,
// when the object is not computable.
bool coordonneesDansPolygone(TfigureVolfig& f, std::uint8_t objet, Tvecteur& point, double& u, double& v);

}  // namespace volfig
