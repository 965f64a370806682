/*
 * Keeps the process's printer choice as two global memory blocks, a device mode and a block of
 * names, and opens device contexts from it. The blocks come from the set-up dialog or from a
 * caller, and this unit owns them until they are replaced or forgotten. Printing reads the names
 * first and falls back to the system's default printer only when they give no device. The two
 * handles are shared without any lock.
 */
#include "vcl/Imprimante.h"

#include <utility>
#include <vector>

#include <commdlg.h>

namespace vcl {

namespace {

HGLOBAL modeChoisi = nullptr;
HGLOBAL nomsChoisis = nullptr;

// Nulls the handle as well, so a second release does nothing.
void libere(HGLOBAL& bloc) {
    if (bloc != nullptr) GlobalFree(bloc);
    bloc = nullptr;
}

// The three names of a DEVNAMES block: driver, device, port.
struct NomsAppareil {
    std::string pilote, appareil, port;
};

// Copies the names out while the block is locked, so the result outlives it. False for a null or
// too small block, or when the device name is empty; an empty driver or port is accepted.
bool litNoms(HGLOBAL bloc, NomsAppareil& noms) {
    if (bloc == nullptr || GlobalSize(bloc) < sizeof(DEVNAMES)) return false;
    const auto* d = static_cast<const DEVNAMES*>(GlobalLock(bloc));
    if (d == nullptr) return false;
    const SIZE_T taille = GlobalSize(bloc);
    const char* base = reinterpret_cast<const char*>(d);
    // Each offset must lie inside the block and its name end there.
    const auto nom = [&](WORD decalage) {
        std::string s;
        for (SIZE_T i = decalage; i < taille && base[i] != '\0'; ++i) s.push_back(base[i]);
        return s;
    };
    noms = {nom(d->wDriverOffset), nom(d->wDeviceOffset), nom(d->wOutputOffset)};
    GlobalUnlock(bloc);
    return !noms.appareil.empty();
}

}  // namespace

ContexteImprimante::~ContexteImprimante() {
    if (dc_ != nullptr) DeleteDC(dc_);
}

// Leaves the source null, so only one of the two destructors deletes the context.
ContexteImprimante::ContexteImprimante(ContexteImprimante&& autre) noexcept : dc_(std::exchange(autre.dc_, nullptr)) {}

bool configureImprimante(HWND proprietaire) {
    PRINTDLGA dialogue{};
    dialogue.lStructSize = sizeof(dialogue);
    dialogue.hwndOwner = proprietaire;
    dialogue.hDevMode = modeChoisi;
    dialogue.hDevNames = nomsChoisis;
    dialogue.Flags = PD_PRINTSETUP;
    const bool accepte = PrintDlgA(&dialogue) != FALSE;
    // The dialog may have freed and replaced the blocks it was given, whether
    // the user accepted or not: what it hands back is the current choice.
    modeChoisi = dialogue.hDevMode;
    nomsChoisis = dialogue.hDevNames;
    return accepte;
}

void prendChoixImprimante(HGLOBAL modeAppareil, HGLOBAL nomsAppareil) {
    // A handle that is already the kept one may be passed again: it is then neither freed nor
    // lost.
    if (modeAppareil != modeChoisi) libere(modeChoisi);
    if (nomsAppareil != nomsChoisis) libere(nomsChoisis);
    modeChoisi = modeAppareil;
    nomsChoisis = nomsAppareil;
}

std::string imprimanteChoisie() {
    NomsAppareil noms;
    return litNoms(nomsChoisis, noms) ? noms.appareil : std::string();
}

ContexteImprimante contexteImprimante() {
    NomsAppareil noms;
    if (litNoms(nomsChoisis, noms)) {
        // CreateDC reads the device mode through this pointer, so the block stays locked until the
        // call is over. A null mode means the printer's own defaults.
        const auto* mode = modeChoisi != nullptr ? static_cast<const DEVMODEA*>(GlobalLock(modeChoisi)) : nullptr;
        HDC dc = CreateDCA(noms.pilote.empty() ? nullptr : noms.pilote.c_str(), noms.appareil.c_str(), nullptr, mode);
        if (mode != nullptr) GlobalUnlock(modeChoisi);
        // A chosen printer that cannot be opened gives an empty context; the default printer isn't
        // tried in its place.
        return ContexteImprimante(dc);
    }
    DWORD taille = 0;
    // Called without a buffer just to learn the length needed; a size still at 0 means there is no
    // default printer.
    GetDefaultPrinterA(nullptr, &taille);
    if (taille == 0) return ContexteImprimante();
    std::vector<char> nom(taille + 1, '\0');
    if (!GetDefaultPrinterA(nom.data(), &taille)) return ContexteImprimante();
    return ContexteImprimante(CreateDCA("WINSPOOL", nom.data(), nullptr, nullptr));
}

void oublieImprimante() {
    libere(modeChoisi);
    libere(nomsChoisis);
}

}  // namespace vcl
