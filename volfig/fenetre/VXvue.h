#pragma once
// The view of a space figure: its three rotations set, turned about an
// axis of the view's frame or of the world, turned step by step until a
// direction faces the viewer, zoomed, its origin moved on the window; a
// history of past rotations walked back and forth; and the rotations of a
// figure that exports them handed to the figures that import them. Every
// change recomputes the camera and the screen data and repaints.
#include <array>
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The rotations kept by the view history of a figure, oldest first: at
// most capaciteHistoriqueVues; when full, the oldest entreesOubliees go
// before the next one is pushed.
inline constexpr int capaciteHistoriqueVues = 1000;
inline constexpr int entreesOubliees = 100;

struct ThistoriqueVues {
    std::int32_t position = 0;       // the entry shown, 1-based; 0 when empty
    std::int32_t derniereEntree = 0;  // entries after the position stay for vueSuivante
    std::array<std::array<double, 3>, capaciteHistoriqueVues> entrees{};
};

// The camera and every drawing rebuilt from the current view settings
// (zoom included: the view-dependent objects and the 3D records are
// recomputed), then repainted.
void recalculeVue(TfigureVolfig& f);
// The camera, the opaque solids and the screen data rebuilt for new
// rotations or a new origin (the 3D records do not depend on them).
void reconstruitVue(TfigureVolfig& f);

// The three rotations (vertical, horizontal, frontal, radians) stored, the
// view rebuilt and repainted, the figure marked modified.
void fixeAnglesVue(TfigureVolfig& f, double verticale, double horizontale, double frontale);
// When the figure exports its rotations, every other living figure that
// imports them takes them (an importer does not pass them on).
void propageVue(const TfigureVolfig& f);
void fixeAnglesVueEtPropage(TfigureVolfig& f, double verticale, double horizontale, double frontale);
// The same, then the new view pushed into the history.
void fixeAnglesEtEmpile(TfigureVolfig& f, double verticale, double horizontale, double frontale);

// The view turned by the angle (radians) about the axis (x towards the
// viewer, y to the right of the screen, z up it), then rebuilt, not
// repainted.
void tourneVue(TfigureVolfig& f, double x, double y, double z, double angle);
// The same, repainted, marked modified and propagated; true.
bool tourneVueEtRedessine(TfigureVolfig& f, double x, double y, double z, double angle);
// False, nothing done, for a zero angle; else tourneVueEtRedessine and the
// view pushed into the history.
bool tourneVueHistorique(TfigureVolfig& f, double x, double y, double z, double angle);
// The axis given in world coordinates, carried into the view's frame;
// true.
bool tourneVueAxe(TfigureVolfig& f, double a1, double a2, double a3, double angle);
// What the animated turn is timed with: the time of day in seconds, and
// the turn's next tick asked of the figure's window. The library's reads
// the system's clock and sets timer commun::timerTourAnime on the window; a test's
// moves its own time and hands the ticks over itself.
class HorlogeTour {
public:
    virtual ~HorlogeTour() = default;
    virtual double heure() = 0;
    // The turn's tick asked in that many milliseconds on the window, in place
    // of the one asked before; false when none can come (no window).
    virtual bool programme(HWND fenetre, std::uint32_t millisecondes) = 0;
    virtual void annule(HWND fenetre) = 0;
};
HorlogeTour& horlogeSysteme();
// Turns the view in n steps until the direction (or its opposite, the side
// nearer the viewer) faces the viewer, repainting after each step, and
// returns at once. A turn under way first ends at its target. The first
// step is followed by no pause, so the first two are made now; each further
// step comes from a tick of the figure's window once the clock period has
// passed since the previous pause ended (or the day changed meanwhile):
// the interface thread is never held, and the steps follow each other as
// one loop with its pauses would make them. The turn is over with its last
// step. Without a window to tick, it ends at its target at once.
void tourneVueVersDirection(TfigureVolfig& f, int etapes, double x, double y, double z,
                            HorlogeTour& horloge = horlogeSysteme());
// A tick of the figure's window: the next step of the turn under way when
// its pause is over, else the tick asked again for when it is (one step a
// tick at most, however late). A turn whose view something else changed
// stops there.
void poursuitTourAnime(TfigureVolfig& f);
// The turn under way ended at its target at once (what is left of it made
// as one step), for a click, a key or a command that comes during it; a
// turn whose view something else changed stops where it is. Nothing
// without a turn.
void termineTourAnime(TfigureVolfig& f);
bool tourAnimeEnCours(const TfigureVolfig& f);
// The view pushed into the history: at once, or when the turn under way is
// over (the view it ends on).
void empileVueApresTour(TfigureVolfig& f);

// The origin moved by (dx, dy) pixels: false when framing changes are
// forbidden or the origin would leave the drawing area.
bool deplaceVue(TfigureVolfig& f, double dx, double dy);
// The unit's share of the window multiplied by the factor: false, nothing
// changed, in a trace mode, with framing changes forbidden or for a factor
// that is not a finite positive number.
bool zoomVue(TfigureVolfig& f, double facteur);

// A new empty history (an old one freed).
void creeHistoriqueVues(TfigureVolfig& f);
// The current rotations appended after the position (later entries
// dropped); the history made when the figure has none.
void empileVueHistorique(TfigureVolfig& f);
// 1 and the previous (next) entry applied and propagated; 0 without one.
int vuePrecedente(TfigureVolfig& f);
int vueSuivante(TfigureVolfig& f);

}  // namespace volfig
