#pragma once
// The convex polyhedra and polygons of a space figure, computed in two
// stages: the construction gathers candidate points into the object's
// record (the points of its parents, a section or a truncation by a plane,
// the intersection of two polyhedra, the regular figures), then the convex
// hull turns them into vertices, edges and faces. The gathering order is
// that of the parents, then of the parents' vertices and edges: the hull's
// face numbering, and the nets built on it, follow from it.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "volfig/modele/VXsolides.h"

namespace volfig {

namespace erreurPolyedre {
inline constexpr TnumeroPhrase antecedentNonValide = 421;
inline constexpr TnumeroPhrase planNonValide = 478;       // "Le plan est non valide (points alignés)."
inline constexpr TnumeroPhrase tropDeSommets = 493;       // over 160 points (its text says 80)
inline constexpr TnumeroPhrase planNonSecant = 494;       // "Le polyèdre et le plan\rne sont pas sécants."
inline constexpr TnumeroPhrase demiEspaceNonSecant = 495;
inline constexpr TnumeroPhrase polyedresNonSecants = 497;
inline constexpr TnumeroPhrase alignes = 503;
inline constexpr TnumeroPhrase demiEspaceNonDefini = 506;
}  // namespace erreurPolyedre

namespace constructionSolide {
inline constexpr TnumeroConstruction polygoneEnveloppe = 135;
inline constexpr TnumeroConstruction polyedreEnveloppe = 213;
inline constexpr TnumeroConstruction polygoneDeSommets = 155;
inline constexpr TnumeroConstruction polyedreDeSommets = 181;
inline constexpr TnumeroConstruction section = 138;
inline constexpr TnumeroConstruction troncature = 174;
inline constexpr TnumeroConstruction intersection = 176;
inline constexpr TnumeroConstruction imagePolyedre = 150;
inline constexpr TnumeroConstruction imagePolygone = 209;
inline constexpr TnumeroConstruction polygoneRegulier = 156;
inline constexpr TnumeroConstruction prismeRegulier = 211;
inline constexpr TnumeroConstruction pyramideReguliere = 212;
}  // namespace constructionSolide

// The texts "#1" and "#2" of a refused imposed vertex's message: the
// culprit, and the face, edge, other point or vertices it is set against.
struct TargumentsSolide {
    commun::Chaine255 premier, second;
};

// Recomputes a polyhedron or polygon object: gathering, centre, hull. On
// failure the object's not-computable flag and error phrase are set and,
// for imposed vertices, the message's texts written into arguments.
void calculeSolide(TfigureVolfig& f, std::uint8_t objet, TargumentsSolide& arguments);

// The gatherings; each fills the object's record's vertex list or marks the
// object. The record is the object's own (its side-table slot).
void reunitSommets(TfigureVolfig& f, std::uint8_t objet);
void sectionPolyedre(TfigureVolfig& f, std::uint8_t objet);
void tronquePolyedre(TfigureVolfig& f, std::uint8_t objet);
void intersectionPolyedres(TfigureVolfig& f, std::uint8_t objet);
// Parent 1 the solid, parent 2 the transformation (values T1..T12).
void imagePolyedre(TfigureVolfig& f, std::uint8_t objet);

}  // namespace volfig
