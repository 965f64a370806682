// The public header against the engine, in the order that the library's entry
// unit does not take: first the engine's declaration of every export, then the
// header's. Two declarations of one C function that differ in a type stop the
// build; GCC lets a later declaration that leaves out a calling convention
// inherit it, so this order catches a convention the engine's declarations
// lack (volfig.cpp catches one the header lacks).
#include "volfig/window/VXcharge.h"
#include "volfig/window/VXclose.h"
#include "volfig/window/VXcreationFigures.h"
#include "volfig/window/VXexportsTextes.h"
#include "volfig/window/VXexportsValeurs.h"
#include "volfig/window/VXinterf.h"
#include "volfig/window/VXlangueFenetre.h"
#include "volfig/window/VXsauveFigure.h"
#include "volfig/window/VXtexteFigureNouvelle.h"

#include "volfig/volfig.h"

#include <string_view>

static_assert(std::string_view(VOLFIG_VERSION) == volfig::numeroVersion);
static_assert(VOLFIG_REEL_INDEFINI == flatfig::valeurReelIndefini);
static_assert(VOLFIG_REEL_ABSENT == flatfig::valeurReelAbsent);
