#pragma once
// A pop-up menu shown by a library as a host would, with what a person does
// inside it: a thread timer that only the menu's own loop dispatches while
// the export waits runs `pendant` there (by default it closes the menu);
// and the bits of a command set as the state records give it.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <utility>

namespace tests {

inline bool dansEnsemble(const std::uint8_t* ensemble, int commande) {
    return (ensemble[commande / 8] >> (commande % 8)) & 1;
}

class BoucleMenu {
public:
    BoucleMenu() { courante() = this; }
    ~BoucleMenu() { courante() = nullptr; }
    BoucleMenu(const BoucleMenu&) = delete;
    BoucleMenu& operator=(const BoucleMenu&) = delete;

    // `affiche` shows the menu and answers what the export answers.
    std::int32_t montre(const std::function<std::int32_t()>& affiche, std::function<void()> pendant = [] { EndMenu(); }) {
        pendant_ = std::move(pendant);
        const UINT_PTR minuterie = SetTimer(nullptr, 0, 50, &minuterie_);
        const std::int32_t r = affiche();
        KillTimer(nullptr, minuterie);
        pendant_ = nullptr;
        return r;
    }
    // Menus whose loop ran the timer.
    int ouverts = 0;

private:
    static BoucleMenu*& courante() {
        static BoucleMenu* b = nullptr;
        return b;
    }
    static void CALLBACK minuterie_(HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        BoucleMenu* b = courante();
        if (b == nullptr) return;
        ++b->ouverts;
        if (b->pendant_) b->pendant_();
    }
    std::function<void()> pendant_;
};

}  // namespace tests
