#pragma once
// The table of a function defined by values while a person edits it: both
// engines' editor (commun/CouplesValeurs.h), loaded from and stored into this
// engine's function records.
#include "commun/CouplesValeurs.h"

namespace flatfig {

using commun::lisCouplesColles;
using commun::lisCoupleTape;
using commun::longueurMaxLigneCouple;
using commun::profondeurAnnulationCouples;
using commun::TcoupleTape;
using commun::TeditionCouples;
using commun::texteCelluleCouple;
using commun::texteCopieCouples;
using commun::TtablePoints;

}  // namespace flatfig
