#include "flatfig/fenetre/FXclose.h"

#include <windows.h>

#include "flatfig/langage/FXfrigo.h"
#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "commun/GardeExport.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "commun/Messages.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

// Construction of a repetition command, whose running timer's id is its
// object number.
constexpr TnumeroConstruction constructionRepetition = 22;

}  // namespace

void libereFigure(std::unique_ptr<TfigureFlatfig>& f) {
    if (f == nullptr) return;
    if (f->listeVariablesPartagees != nullptr) desinscritVariablesFigure(*f);
    if (HWND fenetre = fenetreFigure(*f); fenetre != nullptr) {
        if (f->fenetre.horlogeActive) KillTimer(fenetre, timerHorloge);
        for (int a = nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a)
            if (f->objets[static_cast<std::size_t>(a)].construction == constructionRepetition)
                KillTimer(fenetre, static_cast<UINT_PTR>(a));
    }
    oublieEtatsFigure(*f);
    // The record's owning members (work cells, texts, functions, prototypes,
    // shared-variable list, the window part's blocks and bitmap) go with it,
    // once the calls under way, which may still hold it, have returned.
    commun::libereApresAppels(std::move(f), [](const TfigureFlatfig& g) { oublieEtatsFigure(g); });
}

}  // namespace flatfig

using namespace flatfig;

void FX_REGISTRE FXdetruitFigureMeme(std::int32_t numeroFigure) {
    appelGarde([&] {
        if (!numeroFigureValide(numeroFigure)) return;
        std::unique_ptr<TfigureFlatfig>& f = tableDesFigures[static_cast<std::size_t>(numeroFigure)];
        detruitMenuFigure(*f);
        HWND fenetre = fenetreFigure(*f);
        // Its annex window goes before the call returns: a host that checks
        // at once finds neither the window nor the shared record's kind.
        if (const TtableDesVariablesPartagees* partage = tablePartagee();
            partage != nullptr && annexeInscrite(*partage) && fenetre != nullptr &&
            partage->proprietaireAnnexe == fenetre)
            fermeFenetreAnnexe(TmomentFermeture::immediate);
        if (fenetre != nullptr) {
            for (UINT_PTR id = 0; id <= 255; ++id) KillTimer(fenetre, id);
            KillTimer(fenetre, timerHorloge);
        }
        libereFigure(f);
    });
}
