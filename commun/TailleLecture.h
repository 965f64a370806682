#pragma once
// The drawing a whole figure text is read in, in pixels. The reader holds
// what the text places (the displays band, the displays' places) to that
// drawing, so a text read in a smaller one than it was written for comes
// back cut: a figure remembers the drawing its objects were placed for, and
// each undo snapshot keeps that drawing with its text. Both engines read
// alike, each through a description of where its record keeps the drawing.
#include <algorithm>
#include <cstdint>

namespace commun {

struct TtailleLecture {
    std::int32_t largeur = 0, hauteur = 0;
    friend bool operator==(const TtailleLecture&, const TtailleLecture&) = default;
};

// The smallest drawing holding both.
constexpr TtailleLecture englobe(TtailleLecture a, TtailleLecture b) {
    return {std::max(a.largeur, b.largeur), std::max(a.hauteur, b.hauteur)};
}

// Where an engine's figure record keeps its drawing, and what follows a
// change of it.
template <class Figure>
struct DessinFigure {
    TtailleLecture minimum;  // a new figure's drawing: no whole text is read in less
    TtailleLecture Figure::*tailleObjets;  // the drawing the objects were placed for
    TtailleLecture (*dessin)(const Figure&);
    // The drawing set, the view computed for it.
    void (*fixeDessin)(Figure&, TtailleLecture);
    // The objects bound to the window computed again, as after a resize.
    void (*suitDessin)(Figure&);
};

// The drawing the figure's objects were placed for: its own, and the one its
// text was last read in grown with each larger drawing it had since.
template <class Figure>
TtailleLecture tailleDesObjets(const DessinFigure<Figure>& d, const Figure& f) {
    return englobe(f.*d.tailleObjets, d.dessin(f));
}

// The drawing an undo snapshot of source, taken for figure, is read back
// at: the one source's objects were placed for (source is the figure itself,
// or a copy of it made before the change, which may keep no window), and no
// less than figure's.
template <class Figure>
TtailleLecture tailleInstantane(const DessinFigure<Figure>& d, const Figure& figure, const Figure& source) {
    return englobe(tailleDesObjets(d, source), tailleDesObjets(d, figure));
}

// The figure's drawing changes to that size (a resize): the drawing its
// objects were placed for grows with it, never shrinks.
template <class Figure>
void suitTailleDessin(const DessinFigure<Figure>& d, Figure& f, TtailleLecture nouvelle) {
    f.*d.tailleObjets = englobe(tailleDesObjets(d, f), nouvelle);
}

// For its lifetime, the figure's drawing is the reading's, the view computed
// for it: by default the drawing the figure's objects were placed for (its
// own, or a larger one it had before), never below the minimum, so that a
// window smaller than that cuts nothing the text says (the displays band,
// the displays' places), which every later save would keep; an undo
// snapshot gives the drawing it was stored with. Then the figure takes back
// the drawing it had, the view and the objects bound to the window computed
// again, as after a resize, and keeps the reading's drawing as the one its
// objects were placed for. A figure the host took away meanwhile (from a box
// of the reading) is left alone: `Suivie` is the engine's figure followed
// across a call out to the host (commun::SuiviFigure), made from the figure.
template <class Figure, const DessinFigure<Figure>& d, class Suivie>
class LectureDansDessin {
public:
    explicit LectureDansDessin(Figure& f) : LectureDansDessin(f, tailleDesObjets(d, f)) {}
    LectureDansDessin(Figure& f, TtailleLecture taille)
        : figure_(f), suivie_(f), avant_(d.dessin(f)), lecture_(englobe(taille, d.minimum)) {
        if (lecture_ != avant_) d.fixeDessin(f, lecture_);
    }
    ~LectureDansDessin() {
        if (suivie_.perdue()) return;
        figure_.*d.tailleObjets = lecture_;
        if (d.dessin(figure_) == avant_) return;
        d.fixeDessin(figure_, avant_);
        d.suitDessin(figure_);
    }
    LectureDansDessin(const LectureDansDessin&) = delete;
    LectureDansDessin& operator=(const LectureDansDessin&) = delete;

private:
    Figure& figure_;
    Suivie suivie_;
    TtailleLecture avant_, lecture_;
};

}  // namespace commun
