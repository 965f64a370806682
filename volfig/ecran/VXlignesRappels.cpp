#include "volfig/ecran/VXlignesRappels.h"

#include <string>

#include "commun/ChaineCourte.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXphrasesObjets.h"

namespace volfig {

namespace {
constexpr TnumeroPhrase phraseAucun = 10090;
}

std::vector<TligneRappel> lignesDemandeRappelsVX(const TfigureVolfig& f, TgenreDemande demande) {
    commun::TensembleObjets admis;
    objetsSelectionnables(f, static_cast<TgenreDemande>(demande & 0xFF), false, admis);
    return commun::lignesObjets(admis, f.nombreObjets, [&f](int a) {
        std::string texte;
        texteDescriptionMarque(f, a, texte);
        return texte;
    });
}

TlignesChoix lignesChoixRappelsVX(const TfigureVolfig& f, std::int32_t commande, TgenreDemande demande) {
    Chaine255 aucun;
    phraseDeNumero(phraseAucun, aucun);
    const std::string texteAucun(aucun.vue());
    return commun::lignesChoix(lignesDemandeRappelsVX(f, demande),
                               commande == commandePiloterClavierVX ? &texteAucun : nullptr, f.objetClavier,
                               commande == commandeSelectionTraceVX ? &f.selectionTrace : nullptr);
}

}  // namespace volfig
