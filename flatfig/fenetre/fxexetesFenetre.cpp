/*
 * Runs a phrase's test on a figure, then applies the window work it left pending.
 */
#include "flatfig/fenetre/fxexetesFenetre.h"

#include "commun/GardeExport.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/proprietes/fxexetes.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/modele/FXtableFigures.h"

std::uint8_t FX_STDCALL FXTestParTexte(std::int16_t numeroFigure, const char* phrase) {
    return commun::appelGarde(flatfig::reponseIntrouvable, [&] {
        const std::uint8_t reponse = flatfig::testParTexte(numeroFigure, phrase);
        // Looked up after the test, because a box shown during it can let the host destroy the
        // figure; the answer is returned either way.
        if (flatfig::TfigureFlatfig* f = flatfig::figureDeNumero(numeroFigure); f != nullptr)
            flatfig::appliqueActionsFenetre(*f);
        return reponse;
    });
}
