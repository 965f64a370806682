#pragma once
// The backup copies of figures, each taken before a change that may fail and
// either put back (rollback) or dropped. They form a stack: a change started
// while another waits (from a box's loop, by a host's timer, on any figure)
// takes and gives back its own copy above the other's, last in, first out.
// A copy holds a copy of the figure record, the figure's work cells
// up to the last one that holds anything (the copy's record itself has no
// work-cell block), its own copies of the user functions and of the comment
// and kept lines; the prototype table, the drawing block, the windows and the
// open dialog stay with the living figure and are not copied.
//
// Also the light copy of a figure that a function made by a prototype runs:
// the record and its functions, without work cells or texts.
#include <memory>
#include <optional>
#include <vector>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// One copy of a figure that can be put back, as the backup takes it. The
// stack holds them; a change may also hold its own, apart (the random trials
// of a property test, taken again and again).
class CopieFigure {
public:
    // Unregisters the figure's shared variables and copies it.
    explicit CopieFigure(TfigureFlatfig& f);
    // The figure gets the copy back (see restaureFigure); the copy is consumed.
    void restaure(TfigureFlatfig& f);
    const TfigureFlatfig* figure() const { return copie_.get(); }

private:
    std::unique_ptr<TfigureFlatfig> copie_;
    // The work cells up to the last one that holds anything; none when the
    // figure had no work-cell block.
    std::optional<std::vector<TpointCourbe>> cellules_;
};

// Unregisters the figure's shared variables and pushes a copy of it. Every
// call is matched by one restaureFigure or libereSauvegardeFigure.
void sauvegardeFigure(TfigureFlatfig& f);
// Nothing without a backup. Otherwise the figure gets the newest backup's
// record back (its own work-cell block kept and refilled from the backup's),
// the backup's functions and texts; the backup is popped, and the shared
// variables are registered again when the figure imports them.
void restaureFigure(TfigureFlatfig& f);
// The newest backup, null when none is held (an undo snapshot is taken from it).
const TfigureFlatfig* figureSauvegardee();
// Pops the newest backup, if any.
void libereSauvegardeFigure();
int nombreSauvegardesFigure();

// The backup of a change, for its scope: pushed as it is made, and popped as
// it goes unless restaure or libere took it off the stack first. So every
// way out of the change (a figure the host took away from one of its boxes,
// an exception) drops it, the figure left as it stands.
class SauvegardeFigure {
public:
    explicit SauvegardeFigure(TfigureFlatfig& f) : figure_(f) { sauvegardeFigure(f); }
    ~SauvegardeFigure() { libere(); }
    SauvegardeFigure(const SauvegardeFigure&) = delete;
    SauvegardeFigure& operator=(const SauvegardeFigure&) = delete;
    // The figure as it was (an undo snapshot is taken from it); null once
    // given back or dropped.
    const TfigureFlatfig* avant() const { return tenue_ ? figureSauvegardee() : nullptr; }
    // The figure gets its backup back (restaureFigure).
    void restaure() {
        if (tenue_) restaureFigure(figure_);
        tenue_ = false;
    }
    // Drops the backup, the figure kept as it is now.
    void libere() {
        if (tenue_) libereSauvegardeFigure();
        tenue_ = false;
    }

private:
    TfigureFlatfig& figure_;
    bool tenue_ = true;
};
// Frees the figure the holder refers to, then gives it a copy of f with no
// work cells, no comment or kept lines, no drawing block or dialog, and its
// own deep copy of the function table.
void copieFigurePourFonction(const TfigureFlatfig& f, PossessionNonCopiee<TfigureFlatfig>& porteur);

}  // namespace flatfig
