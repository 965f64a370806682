#pragma once
// The space figures of this library by figure number 1..64 (slot 0 unused).
// A slot is filled once its figure is loaded and emptied when the figure is
// destroyed; the table owns the records. All slots are empty when the library
// is loaded.
#include <array>
#include <memory>

#include "commun/BaseType.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

using TtableFiguresVX = std::array<std::unique_ptr<TfigureVolfig>, nombreMaxFigures + 1>;
extern TtableFiguresVX& tableDesFigures;

// The number lies in 1..64 and its slot holds a figure.
bool numeroFigureValide(int numero);
// The figure of that number; null when the number is not valid.
TfigureVolfig* figureDeNumero(int numero);
// The 64 slots in slot order (element i - 1 for figure i, null when free).
std::array<TfigureVolfig*, nombreMaxFigures> figuresDeLaTable();

}  // namespace volfig
