#pragma once
// The backup copy of a figure, taken before a change that may fail and either
// put back (rollback) or dropped: one for the whole library, so two changes
// never overlap. It holds a copy of the figure record, the figure's work cells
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
// backup holds one; a change that must not disturb a backup its caller may
// hold (the random trials of a property test, run from a figure text that is
// itself applied with rollback) holds its own.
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

// Frees any previous backup, unregisters the figure's shared variables, and
// copies the figure into a new backup.
void sauvegardeFigure(TfigureFlatfig& f);
// Nothing without a backup. Otherwise the figure gets the backup's record
// back (its own work-cell block kept and refilled from the backup's), the
// backup's functions and texts; the backup is consumed, and the shared
// variables are registered again when the figure imports them.
void restaureFigure(TfigureFlatfig& f);
// The backup while one is held, null otherwise (an undo snapshot is taken from it).
const TfigureFlatfig* figureSauvegardee();
// Frees the backup, if any.
void libereSauvegardeFigure();
// Frees the figure the holder refers to, then gives it a copy of f with no
// work cells, no comment or kept lines, no drawing block or dialog, and its
// own deep copy of the function table.
void copieFigurePourFonction(const TfigureFlatfig& f, PossessionNonCopiee<TfigureFlatfig>& porteur);

}  // namespace flatfig
