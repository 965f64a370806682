#pragma once
// Text a host sends a living space figure, without its window: which host
// directive a text makes, and lines run one after the other in the figure
// until the first that the language refuses, with what they changed
// recomputed afterwards. The window layer applies the directives, repaints
// and tells the host.
#include <cstdint>
#include <memory>

#include "commun/ChaineCourte.h"
#include "commun/FXexecligCommun.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

struct TfigureVolfig;

// Codes a host line may answer and still let the next run: 0, the signals of
// the language, the warnings. Above it the run stops.
inline constexpr std::uint16_t derniereReponseAcceptee = 516;

// The directive of a host text: a whole figure text when its first line
// begins with a header phrase of the space catalogues (a header line alone
// is the empty figure's text); else "Activer la figure",
// "Affecter la propriété TexteDeLaFigure", "Affecter toutes les propriétés
// TexteDeLaFigure" and the language words as the whole text, "BitMap=",
// "Image=" and "Dialog:" as its leading keyword; none for a null text.
commun::Tdirective directiveHote(const char* texte);

// The argument after a leading keyword ending in "=" or ":" ("BitMap=", "Dialog:"),
// cut to 255 characters; empty when the text has none.
commun::Chaine255 argumentDirective(const char* texte);

struct TresultatLignesHote {
    bool arret = false;           // a line was refused: the run stopped there
    std::uint16_t reponse = 0;    // the refusing line's code
    commun::Chaine255 ligne;     // the refusing line
};

// Runs the lines of the host's text (read from a copy) in the figure with
// the host-lines flag raised: names of a list that name no object are passed
// over, and objects whose point tables a line fills or clears are marked.
// Each line is run with lookup mode 1. The first line answering above 516
// stops the run; the lines before it stay in effect. When every line ran,
// the marked objects and their dependants are recomputed. Either way the
// flag is lowered and the marks emptied.
// A property test line is passed over: the property tests, which stand
// above this layer, run the lines with TlecteurLignesHote to test at its
// place.
TresultatLignesHote executeLignesHote(TfigureVolfig& f, const char* texte);

// The same run step by step: each avance() runs lines until a property test
// line (true: the line is in ligneTest(), for the caller to run before it
// calls avance() again) or until the lines are done or one was refused
// (false: resultat(), as executeLignesHote answers). A line whose box let
// the host take the figure away ends the run as abandonne() does, stopped.
class TlecteurLignesHote {
public:
    TlecteurLignesHote(TfigureVolfig& f, const char* texte);
    ~TlecteurLignesHote();
    TlecteurLignesHote(const TlecteurLignesHote&) = delete;
    TlecteurLignesHote& operator=(const TlecteurLignesHote&) = delete;

    bool avance();
    const commun::Chaine255& ligneTest() const { return ligneTest_; }
    const TresultatLignesHote& resultat() const { return resultat_; }
    // Ends the run without touching the figure again: the host took it away
    // (from a box of a test line) while the run waited.
    void abandonne();

private:
    struct Lecture;
    TfigureVolfig& figure_;
    const FigureSuivie suivie_;
    std::unique_ptr<Lecture> lecture_;
    commun::Chaine255 ligneTest_;
    TresultatLignesHote resultat_;
};

}  // namespace volfig
