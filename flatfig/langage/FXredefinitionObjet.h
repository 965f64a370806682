#pragma once
// Two services of the command dialog beyond building its description for a
// new object: the description of an existing object's own command filled
// with its current parameters, once command 91 chose it (the dialog then
// lays itself out again around it, and validating it redefines the object);
// and the current field's text turned into math text, in the form its
// command's sort of field calls for, for the dialog to show as a formula.
#include "commun/BaseType.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

// Builds the figure's dialogueCommande for redefining objetARedefinir and
// makes the object's construction the current command. False, with nothing
// changed, when no user object is chosen.
bool construitDialogueRedefinition(TfigureFlatfig& f);

// The text of the dialog's current field as math text, in its texteConverti.
// False for an empty field (nothing shown) or when the text cannot be
// converted: the error is shown, the field's text is left as it was.
bool convertitChampCourant(TfigureFlatfig& f);

}  // namespace flatfig
