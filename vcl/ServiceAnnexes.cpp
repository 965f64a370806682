/*
 * Serves annex requests as they reach the watched mother window. traite takes either one request
 * through the message's pointer or the whole queue, and hands each to the derived class's sert;
 * sertFermetureOuRemontre is the part that both closes and shows again, once the kind and window
 * handle match.
 */
#include "vcl/ServiceAnnexes.h"

#include "commun/Messages.h"
#include "commun/ValeurProvisoire.h"

namespace vcl {

const AnnexeConstruite* annexeDemandee(std::span<const AnnexeConstruite> annexes, const TdemandeAnnexe& d) {
    for (const AnnexeConstruite& a : annexes)
        if (d.argument == a.genre) return d.fenetre != nullptr && d.fenetre == a.fenetre() ? &a : nullptr;
    return nullptr;
}

bool annexeConstruite(std::span<const AnnexeConstruite> annexes, std::int32_t genre) {
    for (const AnnexeConstruite& a : annexes)
        if (genre == a.genre) return true;
    return false;
}

bool sertFermetureOuRemontre(std::span<const AnnexeConstruite> annexes, const TdemandeAnnexe& d) {
    if (d.genre != TgenreDemandeAnnexe::fermeAnnexe && d.genre != TgenreDemandeAnnexe::remontreAnnexe) return false;
    if (!annexeConstruite(annexes, d.argument)) return false;
    const AnnexeConstruite* a = annexeDemandee(annexes, d);
    // A stale request still counts as served: true keeps the caller from treating it as another
    // kind.
    if (a == nullptr) return true;
    if (d.genre == TgenreDemandeAnnexe::remontreAnnexe) {
        a->remontre();
        return true;
    }
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    bool sansPartage = false;
    // The flag must be up before ferme runs; without a shared table, the local gives the guard
    // something to hold.
    const ::ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage,
                                             true);
    a->ferme();
    return true;
}

bool VeilleDemandesAnnexes::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    if (message != commun::messageDemandesAnnexes) return false;
    if (w == demandeAnnexeImmediate) {
        // Read in place: the sender's request must live until this returns.
        if (l != 0) sert(*reinterpret_cast<const TdemandeAnnexe*>(l));
    } else {
        for (const TdemandeAnnexe& d : prendDemandesAnnexes()) sert(d);
    }
    resultat = 0;
    return true;
}

}  // namespace vcl
