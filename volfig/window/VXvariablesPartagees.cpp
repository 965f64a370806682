#include "volfig/window/VXvariablesPartagees.h"

#include "volfig/model/VXlisteVariables.h"
#include "volfig/window/VXexportsPlans.h"
#include "volfig/window/VXfenetresFigure.h"

namespace volfig {

void inscritVariablesPartagees(TfigureVolfig& f) {
    desinscritVariablesPartagees(f);
    std::unique_ptr<flatfig::TlisteVariablesPartagees> liste = construitListeVariables(f, fenetreFigure(f));
    const TexportsPlans& plans = exportsPlans();
    if (liste == nullptr || plans.inscrit == nullptr) return;
    // The figure holds its list before the registration gathers the values
    // of every figure, as the plane library expects of the list it registers.
    f.variablesPartagees = liste.release();
    plans.inscrit(flatfig::versHote(f.variablesPartagees));
    if (f.variablesPartagees->emplacement == 0) {
        // Refused: the plane table holds no pointer to it.
        delete f.variablesPartagees;
        f.variablesPartagees = nullptr;
    }
}

void desinscritVariablesPartagees(TfigureVolfig& f) {
    if (f.variablesPartagees == nullptr) return;
    const TexportsPlans& plans = exportsPlans();
    if (plans.desinscrit != nullptr) plans.desinscrit(f.variablesPartagees->emplacement);
    delete f.variablesPartagees;
    f.variablesPartagees = nullptr;
}

}  // namespace volfig
