/*
 * Runs the phrase's test and the window work it requested inside one appelGarde call, given
 * reponseRejetee.
 */
#include "volfig/VXexportTests.h"

#include "commun/GardeExport.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/proprietes/VXphrasesTest.h"

std::uint8_t FX_STDCALL VXTestParTexte(std::int16_t numeroFigure, const char* phrase) {
    return commun::appelGarde(volfig::reponseRejetee, [&] {
        const std::uint8_t reponse = volfig::testParNumero(numeroFigure, phrase);
        // Follows the test, which records the requests; an unknown figure number skips it.
        if (volfig::TfigureVolfig* f = volfig::figureDeNumero(numeroFigure)) volfig::appliqueDemandesFenetre(*f);
        return reponse;
    });
}
