#include "volfig/fenetre/VXvariablesPartagees.h"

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
    if (plans.desinscrit != nullptr) plans.desinscrit(f.variablesPartagees->emplacement);
    f.variablesPartagees.reset();
}

}  // namespace volfig
