#include "test/support/RepondeurBoites.h"

#include <array>

namespace tests {

namespace {

thread_local RepondeurBoites* repondeurActif = nullptr;

constexpr UINT periodeMs = 30;
// About ten seconds of looking; a dialog that has not shown by then is left alone.
constexpr int essaisMax = 330;

// Control ids of the file-name field of the open-file dialog (explorer and
// old style); any other dialog falls back to its first edit control.
constexpr int idNomFichierExplorateur = 0x47C;
constexpr int idNomFichierAncien = 0x480;

std::string classeDe(HWND h) {
    std::array<char, 64> nom{};
    GetClassNameA(h, nom.data(), static_cast<int>(nom.size()));
    return nom.data();
}

std::string texteDe(HWND h) {
    const int n = GetWindowTextLengthA(h);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    GetWindowTextA(h, s.data(), n + 1);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

BOOL CALLBACK chercheDialogue(HWND h, LPARAM resultat) {
    if (IsWindowVisible(h) && IsWindowEnabled(h) && classeDe(h) == "#32770") {
        *reinterpret_cast<HWND*>(resultat) = h;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK chercheEdition(HWND h, LPARAM resultat) {
    if (classeDe(h) == "Edit") {
        *reinterpret_cast<HWND*>(resultat) = h;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK collecteStatiques(HWND h, LPARAM resultat) {
    if (classeDe(h) == "Static") {
        auto& s = *reinterpret_cast<std::string*>(resultat);
        const std::string t = texteDe(h);
        if (!t.empty()) {
            if (!s.empty()) s += '\n';
            s += t;
        }
    }
    return TRUE;
}

HWND champEdition(HWND dialogue) {
    if (HWND h = GetDlgItem(dialogue, idNomFichierExplorateur)) return h;
    if (HWND h = GetDlgItem(dialogue, idNomFichierAncien)) return h;
    HWND trouve = nullptr;
    EnumChildWindows(dialogue, chercheEdition, reinterpret_cast<LPARAM>(&trouve));
    return trouve;
}

}  // namespace

RepondeurBoites::RepondeurBoites(int idBouton) : idBouton_(idBouton) {
    repondeurActif = this;
    minuterie_ = SetTimer(nullptr, 0, periodeMs, &RepondeurBoites::minuterie);
}

RepondeurBoites::RepondeurBoites(int idBouton, std::string texte) : RepondeurBoites(idBouton) {
    texte_ = std::move(texte);
    taper_ = true;
}

RepondeurBoites::RepondeurBoites(int idBouton, int nombreBoites) : RepondeurBoites(idBouton) {
    restantes_ = nombreBoites;
}

RepondeurBoites::~RepondeurBoites() {
    if (minuterie_ != 0) KillTimer(nullptr, minuterie_);
    if (repondeurActif == this) repondeurActif = nullptr;
}

void CALLBACK RepondeurBoites::minuterie(HWND, UINT, UINT_PTR, DWORD) {
    RepondeurBoites* r = repondeurActif;
    if (r == nullptr || r->restantes_ <= 0) return;
    HWND dialogue = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), chercheDialogue, reinterpret_cast<LPARAM>(&dialogue));
    if (dialogue != nullptr) {
        r->repond(dialogue);
    } else if (++r->essais_ >= essaisMax) {
        KillTimer(nullptr, r->minuterie_);
        r->minuterie_ = 0;
    }
}

void RepondeurBoites::repond(HWND dialogue) {
    // The box is answered once: a posted click is handled only when its
    // loop runs again, and the box may still be found meanwhile.
    if (GetPropA(dialogue, "RepondeurBoites") != nullptr) return;
    SetPropA(dialogue, "RepondeurBoites", reinterpret_cast<HANDLE>(1));
    if (--restantes_ <= 0) {
        KillTimer(nullptr, minuterie_);
        minuterie_ = 0;
    }
    essais_ = 0;
    repondu_ = true;
    titre_ = texteDe(dialogue);
    texteStatique_.clear();
    EnumChildWindows(dialogue, collecteStatiques, reinterpret_cast<LPARAM>(&texteStatique_));
    titres_.push_back(titre_);
    textes_.push_back(texteStatique_);
    if (taper_)
        if (HWND champ = champEdition(dialogue)) SetWindowTextA(champ, texte_.c_str());
    if (controle_) controle_(dialogue);
    // Posted, as a click would be: the dialog handles it in its own loop.
    PostMessageA(dialogue, WM_COMMAND, MAKEWPARAM(idBouton_, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialogue, idBouton_)));
}

}  // namespace tests
