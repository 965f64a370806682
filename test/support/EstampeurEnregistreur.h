#pragma once
// A stamper for rebuilds without a trace bitmap: it keeps the object numbers
// it was asked to stamp, in order, with the record each one held then.
#include <vector>

#include "flatfig/ecran/FXempreintes.h"

namespace tests {

class EstampeurEnregistreur final : public flatfig::Testampeur {
public:
    struct Appel {
        int objet = 0;
        const flatfig::TdessinObjet* dessin = nullptr;
    };
    void estampe(flatfig::TfigureFlatfig& f, int objet) override {
        const auto* bloc = f.fenetre.blocDessin.get();
        appels.push_back({objet, bloc != nullptr ? bloc->dessins[static_cast<std::size_t>(objet)].get() : nullptr});
    }
    std::vector<Appel> appels;
};

}  // namespace tests
