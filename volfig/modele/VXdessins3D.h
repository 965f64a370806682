#pragma once
// The 3D drawing records of a space figure: for every drawable object 7..255
// its geometry sampled, cut to the view cube and to its limiting solid and
// written in integer space units (the world coordinate × echelleEntiere,
// rounded), so that the painter projects them without reading the model
// again; the figure's table of them (tableDessins) and its trace buffers
// (tableTraces), which keep copies of records as objects move in trace mode.
//
// A record is a value: copying it copies the lists it owns. Every list has
// its capacity written below as a named constant, and the bounded list
// refuses a write beyond it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "volfig/modele/VXtype.h"

namespace volfig {

// ------------------------------------------------------------ capacities

inline constexpr int premierObjetDessine = 7;  // the frame origin
inline constexpr int nombreDessins = nombreMaxObjets - premierObjetDessine + 1;  // 249
inline constexpr int nombreMaxPointsListe = 1000;
inline constexpr int nombreMaxGraduations = 50;
inline constexpr int nombreMaxSegmentsHachures = 50;
inline constexpr int nombreMaxAretesDessin = 160;
inline constexpr int nombreMaxFacesDessin = 80;
inline constexpr int nombreMaxLatitudes = 17;        // each side of the equator
inline constexpr int nombreMaxPointsLatitude = 241;
inline constexpr int nombreMaxNoeudsDessin = 10000;
// Ring sizes of the trace buffers.
inline constexpr int capaciteTracePoint = 5000;
inline constexpr int capaciteTraceLigne = 800;
inline constexpr int capaciteTraceInstantanes = 100;  // circles, arcs, curves, polyhedra, polygons
inline constexpr int capaciteTraceMaillage = 20;

// The kind code of the graduated line: a line of construction 71.
inline constexpr int codeAxeGradue = 50;

// A list that holds at most N elements: ajoute refuses (false) beyond.
template <class T, int N>
class ListeBornee {
public:
    static constexpr int capacite = N;
    bool ajoute(const T& e) {
        if (static_cast<int>(elements_.size()) >= N) return false;
        elements_.push_back(e);
        return true;
    }
    int size() const { return static_cast<int>(elements_.size()); }
    bool empty() const { return elements_.empty(); }
    bool pleine() const { return size() >= N; }
    // Room for n elements (at most the capacity), so that filling allocates once.
    void reserve(int n) { elements_.reserve(static_cast<std::size_t>(std::clamp(n, 0, N))); }
    void clear() { elements_.clear(); }
    T& operator[](int i) { return elements_[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return elements_[static_cast<std::size_t>(i)]; }
    T& back() { return elements_.back(); }
    const T& back() const { return elements_.back(); }
    auto begin() { return elements_.begin(); }
    auto end() { return elements_.end(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::vector<T> elements_;
};

// A block a record owns by reference (null for none) and copies with itself.
template <class T>
class BlocCopie {
public:
    BlocCopie() = default;
    BlocCopie(const BlocCopie& autre) : bloc_(autre.bloc_ ? std::make_unique<T>(*autre.bloc_) : nullptr) {}
    BlocCopie& operator=(const BlocCopie& autre) {
        if (this != &autre) bloc_ = autre.bloc_ ? std::make_unique<T>(*autre.bloc_) : nullptr;
        return *this;
    }
    BlocCopie(BlocCopie&&) noexcept = default;
    BlocCopie& operator=(BlocCopie&&) noexcept = default;
    T& cree() {
        bloc_ = std::make_unique<T>();
        return *bloc_;
    }
    void libere() { bloc_.reset(); }
    T* get() const { return bloc_.get(); }
    T* operator->() const { return bloc_.get(); }
    T& operator*() const { return *bloc_; }
    explicit operator bool() const { return bloc_ != nullptr; }

private:
    std::unique_ptr<T> bloc_;
};

// ------------------------------------------------------------- the lists

// A point of a polyline, an outline or a latitude list: lift the pen before
// it (nouveauMorceau 1), then its integer coordinates.
struct TpointDessin3D {
    std::uint8_t nouveauMorceau = 0;
    TpointEntier p;
};

// A mesh node: absent when the node is undefined or outside the limiting solid.
struct TnoeudDessin3D {
    std::uint8_t absent = 0;
    TpointEntier p;
};

// A segment of a hatch list, both ends in integer units.
struct TsegmentDessin3D {
    TpointEntier premier, second;
};

// The hatch lines of a face, a disc or a lateral surface.
struct TlisteHachures {
    std::uint8_t dansPlanIsole = 0;  // faces of the polyhedra only
    ListeBornee<TsegmentDessin3D, nombreMaxSegmentsHachures> segments;
};

using TlistePoints3D = ListeBornee<TpointDessin3D, nombreMaxPointsListe>;

// The latitude circles of a filled sphere or cap: lists −L..L are used
// (index L + 17 in the array).
struct TblocLatitudes {
    std::uint16_t nombreLatitudes = 0;  // L, 1..17
    std::array<ListeBornee<TpointDessin3D, nombreMaxPointsLatitude>, 2 * nombreMaxLatitudes + 1> listes;
    auto& liste(int j) { return listes[static_cast<std::size_t>(j + nombreMaxLatitudes)]; }
    const auto& liste(int j) const { return listes[static_cast<std::size_t>(j + nombreMaxLatitudes)]; }
};

// The hatch block of a cylinder, cone or frustum.
struct TblocHachuresCylindre {
    TlisteHachures disqueBase, disqueSommet, generatrices;  // the top one empty for a cone
};

// ------------------------------------------------------------ the records

enum class TclasseDessin3D : std::uint8_t {
    aucune = 0,
    point = 1,
    ligne = 2,
    polyligne = 3,
    axeGradue = 7,
    polyedre = 8,
    sphere = 9,
    cylindre = 10,
    polyedreTrace = 11,  // only the polyhedron snapshots of a trace carry it
    calotte = 12,
    maillage = 13,
};

struct TdessinPoint3D {
    TpointEntier p;
};

struct TdessinLigne3D {
    TpointEntier premier, second;
};

struct TdessinAxeGradue3D {
    TpointEntier premier, second;
    ListeBornee<TpointEntier, nombreMaxGraduations> graduations;
};

// Circles, arcs and curves; a filled circle also has the hatching of its disc.
struct TdessinPolyligne3D {
    TlistePoints3D points;
    BlocCopie<TlisteHachures> hachures;
};

struct TareteDessin3D {
    std::uint8_t dansPlanIsole = 0;
    std::uint8_t rienNeReste = 0;  // clipping left nothing of the edge
    TpointEntier premier, second;
};

// Polyhedra, polygons and nets; faces are hatched for a filled style only.
struct TdessinPolyedre3D {
    std::uint8_t polygoneSeul = 0;  // kinds 25 and 26
    ListeBornee<TareteDessin3D, nombreMaxAretesDessin> aretes;
    ListeBornee<TlisteHachures, nombreMaxFacesDessin> faces;
};

// The outline around the projected centre: N + 1 reals r·cos(2πk/N), r·sin(2πk/N).
struct TcontourRond3D {
    std::uint16_t nombrePas = 0;  // N, 10..999
    ListeBornee<double, nombreMaxPointsListe> cosinus, sinus;
};

struct TdessinSphere3D {
    TcontourRond3D contour;
    BlocCopie<TblocLatitudes> latitudes;
};

struct TdessinCylindre3D {
    std::uint8_t baseDansPlanIsole = 0, sommetDansPlanIsole = 0;
    TlistePoints3D base, sommet;
    BlocCopie<TblocHachuresCylindre> hachures;
    // The two outline generators, filled in by the painter, cut to the view
    // cube and the limiting solid; a generator that has no outline in the
    // view, or nothing left after the cut, keeps its flag set.
    std::array<TpointEntier, 2> premiersBouts{}, secondsBouts{};
    std::array<std::uint8_t, 2> generatriceOtee{1, 1};
};

struct TdessinCalotte3D {
    TlistePoints3D base;
    TlistePoints3D contourVisible;  // filled in by the painter
    std::uint16_t nombrePasBase = 0;
    TcontourRond3D contour;
    BlocCopie<TblocLatitudes> latitudes;
};

struct TdessinMaillage3D {
    std::uint8_t rangeeSeule = 0;
    std::uint8_t tousNoeudsGardes = 1;
    std::uint8_t directionsEchangees = 0;
    std::int32_t nu = 0, nv = 0;
    ListeBornee<TnoeudDessin3D, nombreMaxNoeudsDessin> noeuds;
};

// One object's record: the header every class shares, then the class's own
// part (the alternative that matches classe).
struct TdessinObjet3D {
    TclasseDessin3D classe = TclasseDessin3D::aucune;
    std::uint8_t dansPlanIsole = 0;
    std::uint32_t couleur = 0;  // red + 256 × green + 65536 × blue
    std::variant<std::monostate, TdessinPoint3D, TdessinLigne3D, TdessinPolyligne3D, TdessinAxeGradue3D,
                 TdessinPolyedre3D, TdessinSphere3D, TdessinCylindre3D, TdessinCalotte3D, TdessinMaillage3D>
        contenu;

    template <class T> T& part() { return std::get<T>(contenu); }
    template <class T> const T& part() const { return std::get<T>(contenu); }
    template <class T> T* partSi() { return std::get_if<T>(&contenu); }
    template <class T> const T* partSi() const { return std::get_if<T>(&contenu); }
};

using PdessinObjet3D = std::unique_ptr<TdessinObjet3D>;

// The class of the record of a kind code (an object kind, or codeAxeGradue);
// aucune for a kind that has no record.
TclasseDessin3D classeDessinDeCode(int code);

// When the reference is null, the empty record of the class for the kind
// code; nothing when it is set or the kind has no record.
void nouveauDessin3D(int code, PdessinObjet3D& dessin);
// Frees the record and what it owns; null afterwards. A null one is left alone.
void libereDessin3D(PdessinObjet3D& dessin);
// The record taken off its object (null afterwards) and kept in the table
// for reuse. A null one is left alone.
void rendsDessin3D(TtableDessins& table, PdessinObjet3D& dessin);
// nouveauDessin3D, the record made in the storage of one the table kept
// when there is one.
void nouveauDessin3D(int code, PdessinObjet3D& dessin, TtableDessins& table);
// A new record equal to the source, with its own copies of the lists.
void copieDessin3D(const TdessinObjet3D& source, PdessinObjet3D& dessin);

// ------------------------------------------------------------- the table

// One record reference per object 7..255; null: the object is not drawn.
struct TtableDessins {
    std::array<PdessinObjet3D, nombreDessins> dessins;
    // Records taken off objects, kept by the alternative of their content so
    // that the next records made of that class reuse their storage (a drag
    // rebuilds them at every step); not part of a copy.
    std::array<std::vector<PdessinObjet3D>, std::variant_size_v<decltype(TdessinObjet3D::contenu)>> libres;
    // The record of object n (7..255); null when none or n out of range.
    TdessinObjet3D* dessin(int n) const;
    PdessinObjet3D& reference(int n) { return dessins[static_cast<std::size_t>(n - premierObjetDessine)]; }
};

// A new empty table (an existing one freed first).
void creeTableDessins(PtableDessins& table);
// Every record freed, then the table; null afterwards.
void libereTableDessins(PtableDessins& table);
// The destination becomes a deep copy of the source (null when it is null).
void copieTableDessins(const PtableDessins& source, PtableDessins& destination);

// ------------------------------------------------------------- the traces

enum class TclasseTrace : std::uint8_t {
    aucune = 0,
    point = 1,
    ligne = 2,
    polyligne = 3,
    polyedre = 11,
    maillage = 13,
};

struct TpositionTracePoint {
    TpointEntier p;
    std::uint8_t dansPlanIsole = 0;
    std::uint32_t couleur = 0;
};

struct TpositionTraceLigne {
    TpointEntier premier, second;
    std::uint8_t dansPlanIsole = 0;
    std::uint32_t couleur = 0;
};

// A snapshot of a polyline or a mesh: the whole record (a polyline's hatch
// list not kept).
struct TinstantaneDessin {
    std::uint8_t dansPlanIsole = 0;
    std::uint32_t couleur = 0;
    TdessinObjet3D dessin;
};

// A snapshot of a polyhedron or polygon: its edges only.
struct TinstantanePolyedre {
    std::uint8_t dansPlanIsole = 0;
    std::uint32_t couleur = 0;
    TclasseDessin3D classe = TclasseDessin3D::polyedreTrace;
    std::uint8_t polygoneSeul = 0;
    ListeBornee<TareteDessin3D, nombreMaxAretesDessin> aretes;
};

// One object's trace: a ring of entries, appended until it is full, then
// each new entry overwriting the oldest.
struct TtraceObjet {
    std::int32_t nombreEntrees = 0;
    std::int32_t entreeCourante = 0;  // 1-based ring position of the newest entry
    TclasseTrace classe = TclasseTrace::aucune;
    std::uint8_t misAJour = 0;
    std::uint8_t couleursDifferentes = 0;
    std::uint32_t premiereCouleur = 0;
    // The entries of the class; a snapshot entry is allocated on first use.
    std::variant<std::monostate, std::vector<TpositionTracePoint>, std::vector<TpositionTraceLigne>,
                 std::vector<TinstantaneDessin>, std::vector<TinstantanePolyedre>>
        entrees;

    int capacite() const;
    // The next entry to write: a new one while the ring is not full, else
    // the oldest (entreeCourante moves on, from the last back to the first).
    // Its 0-based index.
    int avanceEntree();
};

using PtraceObjet = std::unique_ptr<TtraceObjet>;

// The trace class of an object kind (1 points; 2, 3, 4 lines; 5, 6, 16
// polylines; 25, 26 polyhedra; 34 meshes); aucune for any other.
TclasseTrace classeTraceDeGenre(int genre);
// Frees an existing buffer, then makes the empty buffer of the kind's class;
// null for a kind without one.
void nouvelleTrace(int genre, PtraceObjet& trace);
void libereTrace(PtraceObjet& trace);

struct TtableTraces {
    std::array<PtraceObjet, nombreDessins> traces;
    TtraceObjet* trace(int n) const;
    PtraceObjet& reference(int n) { return traces[static_cast<std::size_t>(n - premierObjetDessine)]; }
};

void creeTableTraces(PtableTraces& table);
void libereTableTraces(PtableTraces& table);
// The copy allocates the destination table itself (null for a null source).
void copieTableTraces(const PtableTraces& source, PtableTraces& destination);

}  // namespace volfig
