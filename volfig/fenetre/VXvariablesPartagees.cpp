#include "volfig/fenetre/VXvariablesPartagees.h"

#include "commun/BaseType.h"
#include "volfig/modele/VXlisteVariables.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"

namespace volfig {

void inscritVariablesPartagees(TfigureVolfig& f) {
    desinscritVariablesPartagees(f);
    std::unique_ptr<commun::TlisteVariablesPartagees> liste = construitListeVariables(f, fenetreFigure(f));
    const TexportsPlans& plans = exportsPlans();
    if (liste == nullptr || plans.inscrit == nullptr) return;
    // The figure holds its list before the registration gathers the values
    // of every figure, as the plane library expects of the list it registers.
    f.variablesPartagees = std::move(liste);
    plans.inscrit(commun::versHote(f.variablesPartagees.get()));
    // Refused: the plane table holds no pointer to it.
    if (f.variablesPartagees->emplacement == 0) f.variablesPartagees.reset();
}

void desinscritVariablesPartagees(TfigureVolfig& f) {
    if (f.variablesPartagees == nullptr) return;
    const TexportsPlans& plans = exportsPlans();
    const int s = f.variablesPartagees->emplacement;
    // Only the figure's own slot: a stale number must not drop another
    // figure's list.
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (plans.desinscrit != nullptr && s >= 1 && s <= commun::nombreEmplacementsListes &&
        (partage == nullptr || partage->listesInscrites[static_cast<std::size_t>(s)] == f.variablesPartagees.get()))
        plans.desinscrit(f.variablesPartagees->emplacement);
    f.variablesPartagees.reset();
}

void synchroniseVariablesPartagees(TfigureVolfig& f) {
    if (f.importationActive == 0)
        desinscritVariablesPartagees(f);
    else if (f.variablesPartagees == nullptr)
        inscritVariablesPartagees(f);
}

}  // namespace volfig
