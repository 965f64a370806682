// The public header against the engine, in the order that the library's entry
// unit does not take: first the engine's declaration of every export, then the
// header's. Two declarations of one C function that differ in a type stop the
// build; GCC lets a later declaration that leaves out a calling convention
// inherit it, so this order catches a convention the engine's declarations
// lack (volfig.cpp catches one the header lacks).
#include "volfig/fenetre/VXcharge.h"
#include "volfig/fenetre/VXclose.h"
#include "volfig/fenetre/VXcreationFigures.h"
#include "volfig/fenetre/VXexportsTextes.h"
#include "volfig/fenetre/VXexportsValeurs.h"
#include "volfig/fenetre/VXinterf.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXsauveFigure.h"
#include "volfig/fenetre/VXtexteFigureNouvelle.h"

#include "volfig/volfig.h"

#include <string_view>

static_assert(std::string_view(VOLFIG_VERSION) == volfig::numeroVersion);
static_assert(VOLFIG_REEL_INDEFINI == commun::valeurReelIndefini);
static_assert(VOLFIG_REEL_ABSENT == commun::valeurReelAbsent);
