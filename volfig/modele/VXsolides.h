#pragma once
// The solid store of a space figure: up to 100 solid records (convex
// polyhedra and polygons, spheres, spherical caps, filled discs, nets of
// polyhedra, cylinders, cones and frustums), numbered 1..100 so that an
// object's side-table slot byte names its record, and the records
// themselves. Every list of a record has a fixed capacity written as a
// named constant below; the routines that fill them check it before each
// write.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <variant>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// ------------------------------------------------------------ capacities

inline constexpr int nombreMaxSolides = 100;
inline constexpr int nombreMaxSommetsSolide = 160;
inline constexpr int nombreMaxAretesSolide = 160;
inline constexpr int nombreMaxFacesSolide = 80;
// The largest face and the largest polygon the solids make (a regular
// 40-gon, a base of a 40-gon prism, a section of such a prism): every
// polygon list that copies a face is sized from this.
inline constexpr int nombreMaxSommetsFace = 40;
inline constexpr int nombreMaxPlansMasquantsPolyedre = 120;
inline constexpr int nombreMaxPlansMasquantsPatron = 320;

// Kinds of record; 0, 2 and 7 do not exist.
enum class TgenreSolide : std::uint8_t {
    aucun = 0,
    polyedre = 1,
    sphere = 3,
    calotte = 4,
    disque = 5,
    patron = 6,
    rond = 8,
};

// Sets over vertex numbers 0..255.
using TensembleSommets = std::bitset<256>;

// An edge: its ends (larger number first), the faces on either side, and
// whether the current view shows it (always 1 for a polygon).
struct TareteSolide {
    std::uint8_t grand = 0, petit = 0;
    std::uint8_t premiereFace = 0, secondeFace = 0;
    std::uint8_t visible = 0;
};

struct TfacePolyedre {
    std::uint8_t nombreSommets = 0;  // 3..40
    std::uint8_t visible = 0;        // per view
    std::uint8_t differee = 0;       // hull work: explored after the others
    // The vertices in boundary order (counter-clockwise seen from outside),
    // then the first one again.
    std::array<std::uint8_t, nombreMaxSommetsFace + 1> sommets{};
    // Unit normal pointing out of the solid: inner points give a negative value.
    Tplan plan;
    // The face across whose edge this one was found (0 for face 1), and
    // where that edge stands in the parent's list (it ends at that entry).
    std::uint8_t faceParente = 0;
    std::uint8_t positionDansParente = 0;
};

// A convex polyhedron or a convex polygon. A polygon's face 1 is the
// polygon, face 2 the same with the opposite plane and the reversed list,
// and faces 3.. hold only the side plane of each edge (the face count
// stays 2).
struct TsolidePolyedre {
    std::uint8_t polygone = 0;
    // Every given point must be a vertex: inner, duplicate and edge points
    // are errors instead of being dropped.
    std::uint8_t sommetsImposes = 0;
    std::uint8_t essai = 0;  // recomputed during a random trial
    std::uint8_t nombreSommets = 0;
    std::uint8_t nombreAretes = 0;
    std::uint8_t nombreFaces = 0;
    std::array<Tvecteur, nombreMaxSommetsSolide + 1> sommets{};  // 1-based
    std::array<TareteSolide, nombreMaxAretesSolide + 1> aretes{};
    // Face slots 1..80 (a polygon's side planes use slots 3..42).
    std::array<TfacePolyedre, nombreMaxFacesSolide + 1> faces{};
    Tvecteur centre;
    // For each vertex, the vertices joined to it by an edge.
    std::array<TensembleSommets, nombreMaxSommetsSolide + 1> adjacents{};
    // For each vertex v, the vertices sharing a face with it; a consecutive
    // pair (v, w) of a face's walk is recorded in v's set only.
    std::array<TensembleSommets, nombreMaxSommetsSolide + 1> pairesFaces{};
    TensembleSommets ecartes;                 // duplicates and inner points
    std::array<std::uint8_t, 3> fautifs{};    // points named by an error
    TensembleSommets candidats, surArete, exclus;  // hull work sets
    std::uint8_t nombrePlansMasquants = 0;
    std::array<Tplan, nombreMaxPlansMasquantsPolyedre + 1> plansMasquants{};
    // Per view, with the planes, in integer units: the ball round the
    // vertices (its radius with a margin past the planes' thresholds) and the
    // view. A point whose line along the view passes clear of the ball lies
    // outside the planes' shadow.
    Tvecteur centreBoule, vueBoule;
    double rayonBoule = 0;
};

struct TsolideSphere {
    Tvecteur centre;
    double rayon = 0;
    // Per view: the screen normal (normaleEcran(f), towards the viewer).
    Tvecteur normaleEcran;
    Tvecteur centreEchelle;
    double rayonEchelleCarre = 0;
    double rayonMoinsUn = 0, rayonMoinsUnCarre = 0;
    Tvecteur travers1, travers2;  // unit vectors across the view direction
    double constanteTravers1 = 0, constanteTravers2 = 0;
};

// A spherical cap: the part of a ball on one side of a plane. The base
// plane's unit normal points out of the cap (its points give a value <= 0).
// Without a base circle (the ball wholly on the cap's side of the plane)
// the cap is the whole ball.
struct TsolideCalotte {
    Tvecteur centre;  // the sphere's
    double rayon = 0;
    Tvecteur centreBase;  // the base circle: centreBase + a cos t + b sin t
    double rayonBase = 0;
    Tvecteur a, b;  // across the plane's normal, each of length rayonBase
    Tplan planBase;
    std::uint8_t sansBase = 0;
    // Per view: the screen normal, the direction the picture is drawn along
    // (normaleEcran(f), towards the viewer), and the integer scale.
    Tvecteur normaleEcran;
    double echelle = 0;
};

struct TsolideDisque {
    Tvecteur centre;
    Tvecteur pointCercle;
    Tplan plan;  // unit normal and constant
    double rayon = 0;
    Tvecteur rayonVecteur;  // centre -> point
    Tvecteur normaleFoisRayon;  // normal x (centre -> point)
    // Per view.
    Tplan planVersObservateur;
    double produitVue = 0;
    std::uint8_t deFace = 0;
    Tvecteur vueSurProduit;
    double rayonEchelleCarre = 0;
    Tvecteur centreEchelle;
};

struct TfacePatron {
    std::uint8_t nombreSommets = 0;
    double angle = 0;  // fold angle
    std::uint8_t visible = 0;
    std::array<std::uint8_t, nombreMaxSommetsFace + 2> sommets{};  // net vertex numbers, 1..41
    Tplan plan;
    std::uint8_t faceParente = 0;
    std::uint8_t positionCharniere = 0;
    // Three rows of (translation, three coefficients).
    std::array<std::array<double, 4>, 3> transformation{};
    std::uint16_t premierPlanMasquant = 0;
    std::uint8_t deChant = 0;
};

struct TsolidePatron {
    std::uint8_t nombreSommets = 0;
    std::uint8_t nombreAretes = 0;
    std::uint8_t nombreFaces = 0;
    std::array<Tvecteur, nombreMaxSommetsSolide + 1> sommets{};
    std::array<TareteSolide, nombreMaxAretesSolide + 1> aretes{};
    std::array<TfacePatron, nombreMaxFacesSolide + 1> faces{};
    std::uint16_t nombrePlansMasquants = 0;
    std::array<Tplan, nombreMaxPlansMasquantsPatron + 1> plansMasquants{};
    Tvecteur centrePolyedre;
    double coefficientOuverture = 0;
    // Work values of the fold: cosine, sine, 1 - cosine, hinge point and axis.
    std::array<double, 13> travailPliage{};
    std::uint8_t toutOuvert = 0;  // coefficient 1
    std::uint8_t ferme = 0;       // coefficient 0
};

// A solid of revolution between two parallel discs of radii r1 >= r2.
struct TsolideRond {
    std::uint8_t cone = 0;      // r2 = 0
    std::uint8_t cylindre = 0;  // r1 - r2 < 1e-6
    Tvecteur centre1, centre2;  // larger and smaller base
    Tvecteur sommet;            // apex of the carrying cone (C2 for a cone or a cylinder)
    double cosAlpha = 0, cosAlphaCarre = 0;
    Tvecteur axe;               // C1 - C2
    double hauteurSommet = 0;   // H, apex to C1
    double hauteur = 0;         // h = |C1 - C2|
    double ecart = 0;           // H - h
    double r1 = 0, r1Carre = 0, r2 = 0, r2Carre = 0;
    Tvecteur u;
    double constanteBase = 0;
    Tvecteur b1, b2;
    double constanteB1 = 0, constanteB2 = 0;
    std::array<Tvecteur, 8> aidesDessin{};
    // Per view: the screen normal, the direction the picture is drawn along
    // (normaleEcran(f), towards the viewer), and the integer scale.
    Tvecteur normaleEcran;
    double echelle = 0;
};

using Tsolide = std::variant<TsolidePolyedre, TsolideSphere, TsolideCalotte, TsolideDisque, TsolidePatron,
                             TsolideRond>;

TgenreSolide genreSolide(const Tsolide& s);

// One figure's table: slots 1..100 (slot 0 is "no record" everywhere) and
// the opaque solids of the current drawing (the count is the drawing's).
struct TtableSolides {
    std::array<std::uint8_t, nombreMaxSolides> listeOpaques{};
    std::array<std::unique_ptr<Tsolide>, nombreMaxSolides + 1> places{};
};

// ----------------------------------------------------------- records

// Frees any record held, then makes one of that kind; false, nothing
// held, for a kind that does not exist.
bool alloueSolide(TgenreSolide genre, std::unique_ptr<Tsolide>& solide);
void libereSolide(std::unique_ptr<Tsolide>& solide);
// The whole record when both are of the same kind; false, nothing copied, otherwise.
bool copieSolide(const Tsolide& source, Tsolide& cible);
// The record kind of an object kind; aucun for kinds that own no solid.
TgenreSolide genreSolideDeObjet(TgenreObjet genre);

// ------------------------------------------------------------ the table

// The figure's table (owned through its tableSolides field); null before
// creeTableSolides.
TtableSolides* tableSolides(TfigureVolfig& f);
const TtableSolides* tableSolides(const TfigureVolfig& f);
// Frees an existing table, then makes an empty one.
void creeTableSolides(TfigureVolfig& f);
// Frees every record and the table; nothing without a table.
void libereTableSolides(TfigureVolfig& f);
// `vers` becomes a copy of `de`, keeping the records it holds of the same
// kinds (copied into, nothing allocated for them).
void copieTableSolidesDans(const TtableSolides& de, TtableSolides& vers);
// The target becomes a copy of the source's table with the same slot
// numbers, each record copied; nothing when the source has no table.
void copieTableSolides(const TfigureVolfig& source, TfigureVolfig& cible);

std::uint8_t premierePlaceSolideLibre(const TtableSolides& table);
std::uint8_t nombrePlacesSolidesLibres(const TtableSolides& table);
// A record for an object of that kind in the first free slot: the slot, or
// 0 when the table is full, missing, or the kind owns no solid.
std::uint16_t creeSolidePourObjet(TfigureVolfig& f, TgenreObjet genre);
// Frees the record of a slot (0 and out-of-range slots: nothing).
void liberePlaceSolide(TfigureVolfig& f, std::uint16_t place);
// The record of a slot; null for 0, a free slot or a missing table.
Tsolide* solideDePlace(TfigureVolfig& f, std::uint16_t place);
const Tsolide* solideDePlace(const TfigureVolfig& f, std::uint16_t place);
// The polyhedron or polygon record of a slot; null when it holds another kind.
TsolidePolyedre* polyedreDePlace(TfigureVolfig& f, std::uint16_t place);
const TsolidePolyedre* polyedreDePlace(const TfigureVolfig& f, std::uint16_t place);

// The record of object a's slot when it is of kind T; null otherwise.
template <class T>
T* solideDeObjet(TfigureVolfig& f, std::uint8_t a) {
    Tsolide* s = solideDePlace(f, f.objets[a].emplacementAnnexe);
    return s != nullptr ? std::get_if<T>(s) : nullptr;
}
template <class T>
const T* solideDeObjet(const TfigureVolfig& f, std::uint8_t a) {
    const Tsolide* s = solideDePlace(f, f.objets[a].emplacementAnnexe);
    return s != nullptr ? std::get_if<T>(s) : nullptr;
}

// The vectors a->b and a->c are collinear.
bool alignesTroisObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c);

}  // namespace volfig
