#pragma once
// A window's table of running timers by identifier, of fixed capacity: the
// work a mother window was asked to do later, one timer per piece of work.
// The same work asked for again keeps its slot (its timer restarts); a full
// table refuses a new identifier rather than overrun.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "vcl/Fenetre.h"

namespace vcl {

template <std::size_t capacite>
class TableMinuteries {
public:
    // Identifiers of the running timers; 0 = free slot.
    std::array<UINT_PTR, capacite> identifiants{};

    // Starts the timer of the window in the slot that holds it already, else
    // in the first free one; false, nothing started, when none is free.
    bool ajoute(const Fenetre& fenetre, UINT_PTR identifiant, UINT periodeMs) {
        auto place = std::find(identifiants.begin(), identifiants.end(), identifiant);
        if (place == identifiants.end()) place = std::find(identifiants.begin(), identifiants.end(), UINT_PTR{0});
        if (identifiant == 0 || place == identifiants.end()) return false;
        if (!fenetre.fixeMinuterie(identifiant, periodeMs)) return false;
        *place = identifiant;
        return true;
    }
    // Clears the slot that holds it and kills the timer; nothing when none.
    void ote(const Fenetre& fenetre, UINT_PTR identifiant) {
        auto place = std::find(identifiants.begin(), identifiants.end(), identifiant);
        if (identifiant == 0 || place == identifiants.end()) return;
        *place = 0;
        fenetre.tueMinuterie(identifiant);
    }
    // Kills and clears every slot.
    void tueTout(const Fenetre& fenetre) {
        for (UINT_PTR& identifiant : identifiants) {
            if (identifiant != 0) fenetre.tueMinuterie(identifiant);
            identifiant = 0;
        }
    }

    auto begin() const { return identifiants.begin(); }
    auto end() const { return identifiants.end(); }
};

}  // namespace vcl
