/*
 * Keeps a figure's trace bitmap: creates it painted with the background, stamps objects into it
 * through one shared stamper, and frees it with its block.
 */
#include "flatfig/fenetre/FXtraces.h"

#include <memory>

#include "commun/ValeurProvisoire.h"
#include "flatfig/fenetre/FXDesFig.h"
#include "flatfig/fenetre/FXbitmapTraces.h"

namespace flatfig {

namespace {

class EstampeurTraces final : public Testampeur {
public:
    void estampe(TfigureFlatfig& f, int objet) override {
        // With a null trace context nothing is stamped.
        if (const HDC dc = contexteTraces(f)) estampeObjet(f, objet, dc);
    }
};

}  // namespace

Testampeur& estampeurTraces() {
    static EstampeurTraces estampeur;
    return estampeur;
}

void nouveauBlocTraces(TfigureFlatfig& f) {
    auto bloc = std::make_unique<TblocTraces>();
    refaitBitmap(*bloc, f);
    // The figure must own the block before contexteTraces(f) is asked for its context below.
    f.fenetre.blocTraces = possedeBlocTraces(std::move(bloc));
    // The painter draws into the trace bitmap for the owner's lifetime.
    const ValeurProvisoire cible(f.fenetre.contexteDessin, contexteTraces(f));
    peintFond(f);
}

void libereBlocTraces(TfigureFlatfig& f) { f.fenetre.blocTraces.reset(); }

}  // namespace flatfig
