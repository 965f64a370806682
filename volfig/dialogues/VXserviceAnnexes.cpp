#include "volfig/dialogues/VXserviceAnnexes.h"

#include <memory>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/ValeurProvisoire.h"
#include "volfig/dialogues/VXfenDialog.h"
#include "volfig/modele/VXcoutures.h"
#include "volfig/fenetre/VXfenMer.h"
#include "vcl/VeilleMessage.h"

namespace volfig {

namespace {

constexpr const char* uniteAnnexes = "space annex windows";

// The annex windows this layer has, by kind: the open one, and how it is
// closed and shown again.
struct TannexeConstruite {
    commun::TgenreAnnexe genre;
    HWND (*fenetre)();
    void (*ferme)();
    void (*remontre)();
};

constexpr TannexeConstruite annexesConstruites[] = {
    {annexeDialogueVX, fenetreDialogueVX, fermeDialogueVX, remontreDialogueVX},
};

const TannexeConstruite* annexeDe(std::int32_t genre) {
    for (const TannexeConstruite& a : annexesConstruites)
        if (genre == a.genre) return &a;
    return nullptr;
}

void sertDemandes() {
    // Taken whole: a request a served one records waits for the next message.
    for (const TdemandeAnnexeVX& d : prendDemandesAnnexesVX()) sertDemandeAnnexeVX(d);
}

std::unique_ptr<vcl::VeilleMessage> veille;

}  // namespace

void sertDemandeAnnexeVX(const TdemandeAnnexeVX& d) {
    switch (d.genre) {
        case TgenreDemandeAnnexeVX::dialogueCommande:
            ouvreDialogueCommandeVX(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexeVX::redefinition:
            redefinitObjetDialogueVX(d.numeroFigure);
            return;
        case TgenreDemandeAnnexeVX::fermeAnnexe:
        case TgenreDemandeAnnexeVX::remontreAnnexe: {
            const TannexeConstruite* a = annexeDe(d.argument);
            if (a == nullptr) {
                signaleCoutureVideVX(uniteAnnexes, d.genre == TgenreDemandeAnnexeVX::fermeAnnexe
                                                       ? "fermeFenetreAnnexe"
                                                       : "remontreFenetreAnnexe");
                return;
            }
            // A window already gone, or replaced by a new one, stays.
            if (d.fenetre == nullptr || d.fenetre != a->fenetre()) return;
            if (d.genre == TgenreDemandeAnnexeVX::remontreAnnexe) {
                a->remontre();
                return;
            }
            commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
            bool sansPartage = false;
            const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage,
                                                     true);
            a->ferme();
            return;
        }
    }
}

void demarreVXserviceAnnexesDiffere() {
    const TFenetreMereDLL* mere = fenetreMereVX();
    if (mere == nullptr || veille != nullptr) return;
    auto v = std::make_unique<vcl::VeilleMessage>(commun::messageDemandesAnnexes, sertDemandes);
    if (!v->installe(mere->handle())) return;
    veille = std::move(v);
    // Requests recorded before the watch began (their message found no one).
    PostMessageA(mere->handle(), commun::messageDemandesAnnexes, 0, 0);
}

void arreteVXserviceAnnexes() {
    for (const TannexeConstruite& a : annexesConstruites) a.ferme();
    prendDemandesAnnexesVX();
    veille.reset();
}

}  // namespace volfig
