#pragma once
// What a space figure looks like in window pixels: the drawing block of a
// figure (its two zones, the screen data of every drawn object, the status
// band of the review, the back buffer), the screen-data records by class,
// and the pure arithmetic of the painter: the drawing rectangle and its
// zones, the export frame, clipping a segment to a rectangle, the dashes of
// a hidden piece, the size and the corner of a point's name, the black and
// white exchange. Nothing here draws.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

struct TrectangleEcran {
    std::int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
    bool operator==(const TrectangleEcran&) const = default;
};

// One drawn line in window pixels: bounds 0..n (at most 16 points), the n
// pieces running between consecutive bounds and alternating visible and
// hidden: pieces 1, 3, 5 .. (counting from 1) visible unless the first one
// is hidden (then the other way round); n = 0 when nothing is drawn.
struct TsegmentEcran {
    std::array<std::int32_t, 16> x{};
    std::array<std::int32_t, 16> y{};
    std::uint8_t premierCache = 0;
    std::uint8_t nombreMorceaux = 0;  // at most 15
};

inline constexpr int capaciteListeSegments = 50;
inline constexpr int capacitePositions = 1000;
inline constexpr int capaciteParalleles = 4368;
inline constexpr int capaciteNoeuds = 10000;
inline constexpr int capaciteAretes = 160;
inline constexpr int capaciteFaces = 80;
inline constexpr int capaciteGraduations = 50;

// A segment list: at most 50 records (the vector holds the count).
using TlisteSegments = std::vector<TsegmentEcran>;

// Class of a screen-data record, which says which of its fields are used.
enum class TclasseDessin : std::uint8_t {
    aucune = 0,
    point = 1,
    segment = 2,
    polyligne = 4,
    affichage = 9,
    droiteGraduee = 10,
    polyedre = 12,
    sphere = 13,
    solideRond = 14,
    maillage = 16,
};

// The screen data of one object. Lists are held by value, so a copy of the
// record is deep.
struct TdessinEcran {
    TstyleObjet style;
    TclasseDessin classe = TclasseDessin::aucune;
    // A trace item lying in the isolated plane.
    bool dansPlanIsole = false;
    // point: its pixel, the corner of its name, the name and whether it is
    // math text. display: its corner, its text's width, total height and
    // height below the base line, its text. graduated line of a frame axis:
    // the pixel of the end carrying the letter, and the letter's width and
    // height.
    std::int32_t x = 0, y = 0;
    std::int32_t xNom = 0, yNom = 0;
    // A trace point hidden by an opaque solid (not drawn).
    bool cache = false;
    commun::Chaine80 texte;
    bool texteMath = false;
    std::int32_t largeur = 0, hauteur = 0, dessous = 0;
    // segment, graduated line: the line.
    TsegmentEcran segment;
    // graduated line: the axis letter (blank for none), its corner and
    // whether the end carrying it is visible; the graduation points and
    // their hidden flags.
    char lettre = ' ';
    std::int32_t xLettre = 0, yLettre = 0;
    bool lettreVisible = false;
    std::vector<std::array<std::int32_t, 2>> graduations;
    std::vector<std::uint8_t> graduationsCachees;
    // polyline, sphere and cap outline, mesh nodes (row r, column c at
    // c + (r - 1) * colonnes - 1 here, 0-based).
    std::vector<TpositionEcran> positions;
    // round solid: the top outline (empty for a cone); cap: the base circle
    // (empty for the whole ball).
    std::vector<TpositionEcran> contourSommet;
    // polyline: the outline of the filled face.
    TlisteSegments face;
    // sphere: the parallels.
    std::vector<TpositionEcran> paralleles;
    // mesh.
    std::array<std::uint8_t, 3> drapeauxMaillage{};
    std::int32_t valeurMaillage = 0;
    std::uint16_t lignes = 0, colonnes = 0;
    // polyhedron: edges and their suppress flags, the hatch lines of each
    // face outlined; round solid: the two outline generators, and the hatch
    // lines of the base disc, the top disc and the lateral surface.
    std::vector<TsegmentEcran> aretes;
    std::vector<std::uint8_t> aretesSupprimees;
    std::vector<TlisteSegments> listesFaces;
};

// Class of the record an object of that kind gets; a line made by
// construction 71 (a graduated axis) gets the graduated-line class.
TclasseDessin classeDessinPourGenre(commun::TgenreObjet genre, TnumeroConstruction construction);

struct TcacheGdiFigure;

// One per figure, in its window part.
struct TblocDessin {
    TrectangleEcran rectAffichages;
    TrectangleEcran rectFigure;
    // The drawing rectangle of the figure (left, top, right, bottom).
    TrectangleEcran rectangleDessin;
    std::string texteEtape;
    std::int32_t etapeLargeur = 0, etapeBas = 0, etapeHaut = 0;
    std::int32_t etapeHauteur = 0, etapeSommet = 0, etapeBordHaut = 0, etapeBordBas = 0;
    std::array<std::unique_ptr<TdessinEcran>, nombreMaxObjets + 1> dessinsObjets;
    // The screen data of the items of each object's trace, in the order of
    // its ring (a point or a line: x, y and the hidden flag, or the segment;
    // a curve, a polyhedron or a mesh snapshot as its own class), with the
    // item's colour in its style.
    std::array<std::vector<TdessinEcran>, nombreMaxObjets + 1> tracesEcran;
    // The back buffer, made at the first paint by the window layer, and the
    // memory context it stays selected into (kept with it: making a context
    // for every paint costs more than painting a figure).
    PbitmapFenetre imageDessin;
    std::int32_t largeurImage = 0, hauteurImage = 0;
    HDC dcImage = nullptr;
    // The context's own bitmap, selected back while the back buffer is lent
    // out (a bitmap is selected into one context at a time).
    HBITMAP bitmapOrigine = nullptr;
    bool imageSelectionnee = false;
    // The pens and brushes the paints keep (made by the window layer).
    PossessionFenetre<TcacheGdiFigure> cacheGdi;
    // Records taken off objects, kept so that the next records made reuse
    // their storage (a drag rebuilds them at every step): an object whose
    // record was taken off has none all the same.
    std::vector<std::unique_ptr<TdessinEcran>> dessinsLibres;
};

// Screen data of entries 7..255 copied deep; the bitmap stays with the source.
void copieBlocDessin(const TblocDessin& source, TblocDessin& destination);
void libereDessinsObjets(TblocDessin& bloc);
// The record taken off its object (null afterwards) and kept for reuse.
void rendsDessinEcran(TblocDessin& bloc, std::unique_ptr<TdessinEcran>& dessin);
// A record equal to a new one, made in the storage of a record taken off
// before when there is one.
std::unique_ptr<TdessinEcran> nouveauDessinEcran(TblocDessin& bloc);
// The colour of a record or trace item (red + 256 green + 65536 blue) into a style.
void fixeCouleurStyle(TstyleObjet& s, std::uint32_t couleur);

// Some object 7..object count has screen data.
bool figureADesDessins(const TfigureVolfig& f, const TblocDessin& bloc);
// Some object 7..object count is a visible display.
bool figureAAffichageVisible(const TfigureVolfig& f);

// ------------------------------------------------------------- zones

// The inputs of the drawing rectangle besides the window size.
struct TcontexteZones {
    bool dansSaFiche = false;       // hosted and drawing into its own form
    bool metafileCadre = false;     // a metafile is made and the double frame is shown
    bool modeEchelle = false;
    double facteurEchelle = 1.0;
};

// The area being drawn or exported.
struct TzonePeinte {
    std::int32_t largeur = 0, hauteur = 0, gauche = 0, haut = 0;
};

// rectangleDessin of the block from the window size: (0, 0, W, H), less 2
// on the right and at the bottom in the form of a hosted figure (room for
// the activity frame), limited to the double frame while a metafile of it
// is made; then the zones: the displays area of height T at the top and
// the figure area below it, scaled in scaled mode.
TzonePeinte calculeZonesDessin(const TfigureVolfig& f, TblocDessin& bloc, const TcontexteZones& c);
// The area to export: the drawing area, or inside the double frame (inset
// 4 on the left and top, 3 on the right and bottom) clamped to the window.
TzonePeinte calculeCadreCopie(const TfigureVolfig& f);

// The width in millimetres a host gives an adjusted copy becomes the figure's
// reference length, as the picture's width; false, nothing changed, for a
// width the figure text could not hold.
bool prendLargeurCopieAjustee(TfigureVolfig& f, std::int32_t largeurMm);

// The displays band dragged to height h, bounded as the text reader bounds
// it; false when nothing changes, or when the window is too low for a band.
bool placeHauteurZoneAffichages(TfigureVolfig& f, std::int32_t h);
// Side cote (1 top, 2 left, 3 bottom, 4 right) of the double frame dragged
// to (x, y): the sides in order, kept inside the window and inside what the
// text reader takes, in hundredths; false when nothing changes or the frame
// would be too small.
bool placeCoteDoubleCadre(TfigureVolfig& f, std::int32_t x, std::int32_t y, int cote);

// ----------------------------------------------------------- clipping

// Liang-Barsky on a rectangle whose edges are inside: false when nothing is
// left, else the ends moved onto the edges where they left it.
bool decoupeSegmentRectangle(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                             const TrectangleEcran& r);
inline bool horsRectangle(const TrectangleEcran& r, std::int32_t x, std::int32_t y) {
    return x < r.gauche || x > r.droite || y < r.haut || y > r.bas;
}

// The dashes of a hidden piece drawn by hand: n = round(length / 4) parts
// (at least 3, one less when even); in each of the parts 2, 4 .. n - 1 a
// dash from 10 % to 80 % of the part. Ends in pixels, dashes as
// (x1, y1, x2, y2) rounded.
std::vector<std::array<std::int32_t, 4>> tiretsPointilles(double x1, double y1, double x2, double y2);

// ----------------------------------------------------------------- names

// Size of a plain point name with the cell size (l, h): the first 10
// characters; a prime (' or ") after the first letter takes no width of its
// own; one and a half heights when an index follows.
void mesureNomPoint(const commun::Chaine80& nom, int l, int h, std::int32_t& largeur, std::int32_t& hauteur);
// Corner of a name of size (w, h) for a point at (px, py) by the placement
// bits of its style; without any, towards the outside of the window of size
// (W, H).
void coinNomPoint(const TstyleObjet& s, std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h,
                  std::int32_t largeurFenetre, std::int32_t hauteurFenetre, std::int32_t& x, std::int32_t& y);

// Corner (x, y) of an axis letter of size (w, h) placed next to the axis's
// end (ex, ey): when the end lies inside r and the letter would leave it,
// moved as little as takes the letter inside (the vertical axis of a
// landscape window ends a few pixels below its top, and a letter placed
// above the end would be cut away). An end outside r leaves it where it is.
void retientLettreAxe(const TrectangleEcran& r, std::int32_t ex, std::int32_t ey, std::int32_t w, std::int32_t h,
                      std::int32_t& x, std::int32_t& y);

// Half a graduation's tick, (dx, dy) from its point: across the line as the
// screen shows it, horizontal on a line steeper than 45 degrees, else
// vertical (a line seen end-on included).
std::array<std::int32_t, 2> demiGraduation(const TsegmentEcran& ligne);

// Black (1) and white exchanged when `echange`; other colours unchanged.
COLORREF couleurEchangee(COLORREF couleur, bool echange);

// The k-th piece of a segment record (k from 1) is hidden.
inline bool morceauCache(const TsegmentEcran& s, int k) { return ((k % 2) == 0) != (s.premierCache != 0); }

}  // namespace volfig
