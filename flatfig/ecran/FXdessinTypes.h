#pragma once
// A figure in pixels: the drawing block (screen rectangles, one screen record
// per drawn object, the zones of frame objects, the step band), the screen
// records by drawing type, and the vector histories that the trace block
// keeps of traced objects. Plain data: the window layer paints from it and
// owns the back buffer the block holds for it.
//
// A record holds only pixels and texts: the painter draws from it without
// evaluating anything, and the builders (FXdessinsObjets) fill it from the
// figure's values. Fixed capacities are named below; every list is 1-based
// (slot 0 unused) and every writer stops at its capacity.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Objects with a screen record: 4 (the coordinate system "Vovi") and the user
// objects 9..255. Frame zones and histories exist for the user objects only.
inline constexpr int premierObjetDessine = objetRepere;
inline constexpr int dernierObjetDessine = nombreEntreesObjets - 1;

// Capacities of the records.
inline constexpr int capaciteEchantillonsCourbe = 1500;
inline constexpr int capaciteTicks = 50;               // per axis, and on a graduated line
inline constexpr int capaciteEtiquettesRepere = 20;
inline constexpr int capaciteEtiquettesDroite = 10;
inline constexpr int capaciteSommetsPolygone = 40;
inline constexpr int longueurEtiquetteGraduation = 10;

// The painter's routine of a record; the object kind chooses the builder.
enum class TtypeDessin : std::uint8_t {
    aucun = 0,
    point = 1,
    trait = 2,          // line piece: segment, line or ray, clipped
    ellipse = 3,        // circle
    courbe = 4,
    rectangle = 5,      // rectangle or frame object
    repere = 6,         // coordinate system with ticks and graduation labels
    polygone = 7,       // polygon or half-plane
    arc = 8,
    affichage = 9,      // display box in the band
    droiteGraduee = 10,
};
inline constexpr std::size_t nombreTypesDessin = 11;
// Types are numbered from aucun without gaps: the last one closes the count.
static_assert(nombreTypesDessin == static_cast<std::size_t>(TtypeDessin::droiteGraduee) + 1);

struct TpointEcran {
    std::int32_t x = 0, y = 0;
};

// A pixel rectangle with the platform's meaning: y grows downward, the left
// and top borders belong to it, the right and bottom ones do not; empty when
// left >= right or top >= bottom. The window layer converts it at the GDI edge.
struct TrectangleEcran {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const TrectangleEcran&, const TrectangleEcran&) = default;
};

// Common header. The style is the object's as it stood when the record was
// built; c1..c4 mean what each type says.
struct TdessinObjet {
    TstyleObjet style;
    std::uint8_t objetCadre = 0;  // frame object that clips it, 0 for none
    TtypeDessin type = TtypeDessin::aucun;
    std::int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;

    explicit TdessinObjet(TtypeDessin t) : type(t) {}
    virtual ~TdessinObjet() = default;
    TdessinObjet(const TdessinObjet&) = default;
    TdessinObjet& operator=(const TdessinObjet&) = default;
};

// Types 2 (line piece (c1, c2) to (c3, c4)), 3 (ellipse box left, top, right,
// bottom) and 5 (rectangle: column of value 1, row of value 2, column of
// value 3, row of value 4) are the header alone.

// Type 1: c1, c2 the point's pixel; c3, c4 the label's place (top-left of a
// name, start of the base line of a text).
struct TdessinPoint : TdessinObjet {
    static constexpr TtypeDessin typeDessin = TtypeDessin::point;
    TdessinPoint() : TdessinObjet(typeDessin) {}
    Chaine255 etiquette;
    bool etiquetteEstTexte = false;  // the object's text rather than its name
};

// Type 4: samples as the figure's work list holds them (break flag, eighths).
struct TdessinCourbe : TdessinObjet {
    static constexpr TtypeDessin typeDessin = TtypeDessin::courbe;
    TdessinCourbe() : TdessinObjet(typeDessin) {}
    std::uint16_t nombre = 0;
    std::array<TpointCourbe, capaciteEchantillonsCourbe + 1> echantillons{};
};

struct TetiquetteGraduation {
    ChaineCourte<longueurEtiquetteGraduation> texte;
    TpointEcran position;
    std::uint8_t classe = 0;  // classeDirection of the axis
};

// Type 6: c1..c4 the x axis; the y axis; ticks and grid lines start at their
// positions and run along their vectors.
struct TdessinRepere : TdessinObjet {
    static constexpr TtypeDessin typeDessin = TtypeDessin::repere;
    TdessinRepere() : TdessinObjet(typeDessin) {}
    TpointEcran debutAxeY, finAxeY;
    std::uint16_t nombreTicksY = 0, nombreTicksX = 0;
    TpointEcran vecteurTickY, vecteurTickX;
    std::array<TpointEcran, capaciteTicks + 1> ticksY{}, ticksX{};
    std::uint8_t nombreEtiquettes = 0;
    std::array<TetiquetteGraduation, capaciteEtiquettesRepere + 1> etiquettes{};
    bool modeBordure = false;
    bool etiquettesXEnBas = false;    // border mode: x labels on the bottom edge
    bool etiquettesYAGauche = false;  // border mode: y labels on the left edge
};

// Type 7.
struct TdessinPolygone : TdessinObjet {
    static constexpr TtypeDessin typeDessin = TtypeDessin::polygone;
    TdessinPolygone() : TdessinObjet(typeDessin) {}
    std::uint16_t nombre = 0;
    std::array<TpointEcran, capaciteSommetsPolygone + 1> sommets{};
};

// Type 8: c1..c4 the box of the whole circle.
struct TdessinArc : TdessinObjet {
    static constexpr TtypeDessin typeDessin = TtypeDessin::arc;
    TdessinArc() : TdessinObjet(typeDessin) {}
    TpointEcran debut, fin;
};

// Type 9: c1, c2 top-left corner, c3 width, c4 height.
struct TdessinAffichage : TdessinObjet {
    static constexpr TtypeDessin typeDessin = TtypeDessin::affichage;
    TdessinAffichage() : TdessinObjet(typeDessin) {}
    std::int32_t hautTexte = 0;  // top of the text above its base line, 0 or negative
    Chaine255 texte;             // math text
};

// Type 10: c1..c4 the visible end points.
struct TdessinDroiteGraduee : TdessinObjet {
    static constexpr TtypeDessin typeDessin = TtypeDessin::droiteGraduee;
    TdessinDroiteGraduee() : TdessinObjet(typeDessin) {}
    std::uint8_t classe = 0;
    std::array<TpointEcran, capaciteTicks + 1> ticks{};
    std::uint8_t nombreTicks = 0;
    std::uint8_t nombreEtiquettes = 0;
    std::array<TpointEcran, capaciteEtiquettesDroite + 1> positionsEtiquettes{};
    std::array<ChaineCourte<longueurEtiquetteGraduation>, capaciteEtiquettesDroite + 1> textesEtiquettes{};
};

using Pdessin = std::unique_ptr<TdessinObjet>;

// A record of the capacity of that type (null for aucun), and its freeing.
Pdessin nouveauDessin(TtypeDessin type);
void libereDessin(Pdessin& dessin);

// The record as its type, or null when it is of another type.
template <class T>
T* dessinDeType(TdessinObjet* d) {
    return d != nullptr && d->type == T::typeDessin ? static_cast<T*>(d) : nullptr;
}
template <class T>
const T* dessinDeType(const TdessinObjet* d) {
    return d != nullptr && d->type == T::typeDessin ? static_cast<const T*>(d) : nullptr;
}

// ---------------------------------------------------------- drawing block

// The clip of a frame object (kind 19): its screen rectangle cut to the
// figure area; empty for every other object.
struct TzoneCadre {
    TrectangleEcran rectangle{};
    bool vide = true;
};

// The back buffer: the window layer's, which alone makes, sizes and frees it.
struct TtamponDessin;

struct TblocDessin {
    TrectangleEcran rectangleBandeau{};  // the band of displays, when the band height is positive
    TrectangleEcran zoneFigure{};        // below the band; default clip of every object
    TrectangleEcran rectangleDessin{};   // the drawing area of the window
    TrectangleEcran rectangleFenetre{};  // the drawing area before the page-frame adjustments
    std::string texteEtape;   // step-by-step mode: description of the current step
    std::int32_t largeurTexteEtape = 0, dessusTexteEtape = 0, dessousTexteEtape = 0;
    std::uint8_t drapeauTexteEtape = 0;
    std::int32_t hauteurBandeEtape = 0;
    std::int32_t hautBandeEtape = 0, basBandeEtape = 0;
    // Indexed by object number; slots 0..3 and 5..8 stay null.
    std::array<Pdessin, nombreEntreesObjets> dessins;
    // Indexed by object number; slots below 9 stay empty.
    std::array<TzoneCadre, nombreEntreesObjets> zones{};
    // The figure painted at the drawing size; made by the first paint and
    // handed over with the window layer's deleter.
    PossessionFenetre<TtamponDessin> tampon;
    // Records taken off objects, by drawing type, kept so that the next
    // records made of that type reuse their storage (a drag rebuilds every
    // record at each step): an object whose record was taken off has none
    // all the same.
    std::array<std::vector<Pdessin>, nombreTypesDessin> dessinsLibres;
};

// The record taken off its object (null afterwards) and kept for reuse.
void rendsDessin(TblocDessin& bloc, Pdessin& dessin);
// A record of that type equal to a new one (null for aucun), made in the
// storage of one taken off before when there is one.
Pdessin nouveauDessin(TblocDessin& bloc, TtypeDessin type);

// The block handed to a figure's window part with its deleter.
PossessionFenetre<TblocDessin> possedeBlocDessin(std::unique_ptr<TblocDessin> bloc);
// A new empty block in place of the old one (freed); every zone empty, no
// record, no back buffer.
void nouveauBlocDessin(PossessionFenetre<TblocDessin>& bloc);
// Frees the records, the back buffer and the block; the owner becomes empty.
void libereBlocDessin(PossessionFenetre<TblocDessin>& bloc);

// ------------------------------------------------------- trace histories

// Ring buffers of the most recent stamps of one traced object, by kind.
inline constexpr int capaciteTracePoint = 5000;
inline constexpr int capaciteTraceQuatre = 200;  // segments, lines, rays, circles, rectangles, frames
inline constexpr int capaciteTraceArc = 100;
inline constexpr int capaciteTracePolygone = 400;
inline constexpr int capaciteTraceCourbe = 100;

struct TtraceObjet {
    std::int32_t nombre = 0;     // stamps kept, at most the capacity
    std::int32_t prochain = 1;   // next slot, 1..capacity, wrapping
    const std::int32_t capacite;

    explicit TtraceObjet(std::int32_t c) : capacite(c) {}
    virtual ~TtraceObjet() = default;
    TtraceObjet(const TtraceObjet&) = delete;
    TtraceObjet& operator=(const TtraceObjet&) = delete;
    // The slot of a new stamp: the next one, the oldest being overwritten
    // once the buffer is full.
    std::int32_t emplacementSuivant();
};

// Each coordinate is one column: all x, then all y (and c1..c4 likewise).
struct TtracePoint : TtraceObjet {
    TtracePoint() : TtraceObjet(capaciteTracePoint) {}
    std::array<std::int32_t, capaciteTracePoint + 1> x{}, y{};
};

struct TtraceQuatre : TtraceObjet {
    TtraceQuatre() : TtraceObjet(capaciteTraceQuatre) {}
    std::array<std::array<std::int32_t, capaciteTraceQuatre + 1>, 4> c{};  // c1..c4 as c[0]..c[3]
};

// Box (left, top, right, bottom), start x, y, end x, y.
struct TtraceArc : TtraceObjet {
    TtraceArc() : TtraceObjet(capaciteTraceArc) {}
    std::array<std::array<std::int32_t, capaciteTraceArc + 1>, 8> c{};
};

struct TtracePolygone : TtraceObjet {
    TtracePolygone() : TtraceObjet(capaciteTracePolygone) {}
    std::array<std::uint8_t, capaciteTracePolygone + 1> nombres{};
    // Vertex k of stamp s: x[k][s], y[k][s] (k 1-based).
    std::array<std::array<std::int32_t, capaciteTracePolygone + 1>, capaciteSommetsPolygone + 1> x{}, y{};
};

struct TcopieCourbe {
    std::uint16_t nombre = 0;
    std::array<TpointCourbe, capaciteEchantillonsCourbe + 1> echantillons{};
};
struct TtraceCourbe : TtraceObjet {
    TtraceCourbe() : TtraceObjet(capaciteTraceCourbe) {}
    std::array<std::unique_ptr<TcopieCourbe>, capaciteTraceCourbe + 1> copies;
};

using Ptrace = std::unique_ptr<TtraceObjet>;

// The history of an object of that kind, empty (count 0, next slot 1); null
// for kinds that keep none.
Ptrace nouvelleTrace(TgenreObjet genre);
void libereTrace(Ptrace& trace);

}  // namespace flatfig
