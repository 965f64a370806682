// A timing wrapper of the window-system calls a loaded library makes: the
// library's import table is patched, in the timing program only, so that
// each listed USER32 call it imports goes through a wrapper that counts it
// and adds up the time spent in it. A call made while another listed call
// runs (a message the first one sends back into the library) is counted but
// its time is left in the outer call's, so the times add up to no more than
// the wall time. Installed after bench/CompteurGdi.h, the wrapper calls the
// counting one it finds in the table.
#pragma once

#include <windows.h>

#include "bench/TableImports.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

namespace banc::plateforme {

#define BANC_APPELS_USER(X)                                                                                       \
    X(CreateWindowExA) X(DestroyWindow) X(RegisterClassExA) X(GetClassInfoExA) X(SetTimer) X(KillTimer)          \
    X(LoadCursorA) X(SetCursor) X(SetCapture) X(ReleaseCapture) X(PeekMessageA) X(PostMessageA) X(SendMessageA) \
    X(InvalidateRect) X(UpdateWindow) X(RedrawWindow) X(GetClientRect) X(GetWindowRect) X(IsWindow)              \
    X(IsWindowVisible) X(GetAncestor) X(GetParent) X(GetDC) X(ReleaseDC) X(GetSystemMetrics) X(GetKeyState)      \
    X(GetFocus) X(GetCapture) X(DestroyMenu) X(IsMenu) X(ShowWindow) X(SetWindowPos) X(SetParent)                \
    X(GetCursorPos) X(WindowFromPoint) X(GetSysColor)

BANC_DECLARE_APPELS(BANC_APPELS_USER)

struct Comptes {
    std::array<long, nombreAppels> appels{};
    std::array<double, nombreAppels> ms{};
    double totalMs() const {
        double t = 0;
        for (double m : ms) t += m;
        return t;
    }
};

struct Etat {
    std::array<void*, nombreAppels> originaux{};
    Comptes comptes;
    int profondeur = 0;
};

inline Etat& etat() {
    static Etat e;
    return e;
}

// Starts a measure.
inline void zero() { etat().comptes = {}; }

namespace detail {

// The observer of the wrapped calls (bench/TableImports.h): its token, the
// start of an outermost call.
struct Observateur {
    using Jeton = std::pair<bool, std::chrono::steady_clock::time_point>;
    static std::array<void*, nombreAppels>& originaux() { return etat().originaux; }
    template <int I, typename... A>
    static Jeton avant(A...) {
        Etat& e = etat();
        ++e.comptes.appels[I];
        return {e.profondeur++ == 0, std::chrono::steady_clock::now()};
    }
    template <int I>
    static void apres(const Jeton& debut) {
        Etat& e = etat();
        if (debut.first)
            e.comptes.ms[I] +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut.second).count();
        --e.profondeur;
    }
};

inline void* enveloppe(std::string_view nom, int& indice) {
#define BANC_ENVELOPPE(n) BANC_ENVELOPPE_PAR_NOM(Observateur, n)
    BANC_APPELS_USER(BANC_ENVELOPPE)
#undef BANC_ENVELOPPE
    return nullptr;
}

}  // namespace detail

// Patches the import table of the module: every listed call it imports by
// name from USER32 goes through its wrapper. The number of entries patched.
inline int installe(HMODULE module) {
    return banc::installe<detail::Observateur>(
        module, [](const char* dll) { return _stricmp(dll, "user32.dll") == 0; }, &detail::enveloppe);
}

// The calls of a list of measures, by the median of the time spent in each:
// for each call, its count per measure and its median milliseconds.
struct LignePlateforme {
    const char* nom;
    double appels;
    double medianeMs;
};

inline std::vector<LignePlateforme> parTemps(const std::vector<Comptes>& mesures) {
    std::vector<LignePlateforme> lignes;
    if (mesures.empty()) return lignes;
    for (int i = 0; i < nombreAppels; ++i) {
        std::vector<double> t;
        double n = 0;
        for (const Comptes& c : mesures) {
            t.push_back(c.ms[static_cast<std::size_t>(i)]);
            n += static_cast<double>(c.appels[static_cast<std::size_t>(i)]);
        }
        if (n == 0) continue;
        std::sort(t.begin(), t.end());
        lignes.push_back({noms[static_cast<std::size_t>(i)], n / static_cast<double>(mesures.size()), t[t.size() / 2]});
    }
    std::sort(lignes.begin(), lignes.end(),
              [](const LignePlateforme& a, const LignePlateforme& b) { return a.medianeMs > b.medianeMs; });
    return lignes;
}

}  // namespace banc::plateforme
