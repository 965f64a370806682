#pragma once
// The dialogs layer's side of the requests queue (vcl/DemandesAnnexes.h), as
// both engines serve it: a watch on the library's mother window that takes
// the queue when messageDemandesAnnexes arrives and serves each request in
// order, and the lookup of the annex window a close or show-again request
// names among the engine's own.
#include <windows.h>

#include <cstdint>
#include <span>

#include "commun/BaseType.h"
#include "vcl/DemandesAnnexes.h"
#include "vcl/SousClasseFenetre.h"

namespace vcl {

// An annex window an engine has, by kind: the open one, and how it is closed
// and shown again.
struct AnnexeConstruite {
    commun::TgenreAnnexe genre;
    HWND (*fenetre)();
    void (*ferme)();
    void (*remontre)();
};

// The window a close or show-again request names, when it is still the open
// one of its kind: a window already gone, or replaced by a new one, stays.
const AnnexeConstruite* annexeDemandee(std::span<const AnnexeConstruite> annexes, const TdemandeAnnexe& d);
bool annexeConstruite(std::span<const AnnexeConstruite> annexes, std::int32_t genre);
// Closes (`ferme`) or shows again the window the request names, when it is
// one of `annexes`; the close runs while the shared record says the engine
// closes the annex. False when the request is no close or show-again of one
// of these kinds.
bool sertFermetureOuRemontre(std::span<const AnnexeConstruite> annexes, const TdemandeAnnexe& d);

// Watches the mother window: every request taken from the queue goes to
// `sert`, in order; a request a served one records waits for the next message.
class VeilleDemandesAnnexes : public SousClasseFenetre {
protected:
    virtual void sert(const TdemandeAnnexe& d) = 0;

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
};

}  // namespace vcl
