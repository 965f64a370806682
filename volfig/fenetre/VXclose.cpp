#include "volfig/fenetre/VXclose.h"

#include <windows.h>

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/GardeExport.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXfenMer.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXvariablesPartagees.h"

namespace volfig {

namespace {

// The construction of a repetition command; its running timer's id is kept
// in its work-cell start.
constexpr TnumeroConstruction constructionRepetition = 22;
constexpr UINT_PTR dernierTimerFigure = 255;

void arreteTempsFigure(const TfigureVolfig& f) {
    const HWND fenetre = fenetreFigure(f);
    if (fenetre == nullptr) return;
    if (f.tempsActif != 0) KillTimer(fenetre, commun::timerHorloge);
    for (int a = 1; a <= f.nombreObjets; ++a) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(a)];
        if (o.construction == constructionRepetition && o.debutCellules != 0) KillTimer(fenetre, o.debutCellules);
    }
}

}  // namespace

void libereFigure(std::unique_ptr<TfigureVolfig>& f) {
    if (f == nullptr) return;
    f->fenetre.imageFond.reset();
    desinscritVariablesPartagees(*f);
    arreteTempsFigure(*f);
    f->fenetre.blocDessin.reset();
    libereTablesFigure(*f);  // the drawing records and traces with them
    libereBlocAuxiliaire(*f);
    oublieEtatsFigure(*f);
    // The pools, the work buffer, the texts and the kept lines go with it,
    // and so do the drag state (its cursors), the command dialog's record
    // and the prototype table, each with what it holds; the figure's annex
    // window (its command dialog among them) was closed before. All that
    // goes once the calls under way, which may still hold it, have returned.
    commun::libereApresAppels(std::move(f), [](const TfigureVolfig& g) { oublieEtatsFigure(g); });
}

}  // namespace volfig

using namespace volfig;

void FX_REGISTRE VXdetruitFigureMeme(std::int32_t numeroFigure) {
    commun::appelGarde([&] {
        if (!numeroFigureValide(numeroFigure)) return;
        std::unique_ptr<TfigureVolfig>& f = tableDesFigures[static_cast<std::size_t>(numeroFigure)];
        detruitMenuFigure(*f);
        const HWND fenetre = fenetreFigure(*f);
        if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
            partage != nullptr && fenetre != nullptr && commun::annexeInscrite(*partage) &&
            partage->proprietaireAnnexe == fenetre)
            fermeFenetreAnnexe(TmomentFermeture::immediate);
        if (fenetre != nullptr) {
            for (UINT_PTR id = 0; id <= dernierTimerFigure; ++id) KillTimer(fenetre, id);
            KillTimer(fenetre, commun::timerHorloge);
        }
        libereFigure(f);
    });
}
