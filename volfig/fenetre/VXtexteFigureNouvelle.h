#pragma once
// The text every new space figure starts from, installed by a host from a
// checked figure file and kept by the plane library.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

extern "C" {
// Reads the file (at most 65,535 characters) and checks its text in a
// scratch figure; when both succeed, the plane library keeps the text for
// every new space figure and the answer is 1. 0 otherwise, with nothing
// shown (register convention).
std::uint8_t FX_REGISTRE VXInstalleTexteFigureNouvelle(const FXChaine255* nomFichier);
}
