/*
 * Counts the process's GDI objects, windows and menus by probing handle values and enumerating
 * windows, then compares the counts around repeated runs of a caller's cycle. bilanCycles takes
 * its first count after a warm-up run and hands it as the target to compteObjetsInterfaceAuCalme,
 * which pumps messages and recounts until the two agree or its tries run out.
 */
#include "test/support/ObjetsInterface.h"

#include <windows.h>

#include <cstdint>

namespace tests {

namespace {

// Both tables hold at most 65,536 entries; a handle's low word is its index
// (USER handles: 0x20 + 2 x index).
constexpr std::uintptr_t tailleTableGdi = 0x10000;
constexpr std::uintptr_t premierHandleUser = 0x20;
// The last even low word: stepping by 2, the menu loop makes (0xFFFE - 0x20) / 2 + 1 = 32,752
// probes.
constexpr std::uintptr_t dernierHandleUser = 0xFFFE;

int compteGdi() {
    int n = 0;
    for (std::uintptr_t h = 1; h < tailleTableGdi; ++h)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(h)) != 0) ++n;
    return n;
}

int compteMenus() {
    int n = 0;
    for (std::uintptr_t h = premierHandleUser; h <= dernierHandleUser; h += 2)
        if (IsMenu(reinterpret_cast<HMENU>(h))) ++n;
    return n;
}

bool duProcessus(HWND h) {
    DWORD processus = 0;
    GetWindowThreadProcessId(h, &processus);
    return processus == GetCurrentProcessId();
}

BOOL CALLBACK compteEnfant(HWND, LPARAM n) {
    ++*reinterpret_cast<int*>(n);
    return TRUE;
}

// The window and all its descendants.
int compteArbre(HWND h) {
    // Starts at 1 for the window itself, which EnumChildWindows leaves out; that call does reach
    // grandchildren, so no recursion is needed.
    int n = 1;
    EnumChildWindows(h, compteEnfant, reinterpret_cast<LPARAM>(&n));
    return n;
}

BOOL CALLBACK compteRacine(HWND h, LPARAM n) {
    if (duProcessus(h)) *reinterpret_cast<int*>(n) += compteArbre(h);
    return TRUE;
}

int compteFenetres() {
    int n = 0;
    EnumWindows(compteRacine, reinterpret_cast<LPARAM>(&n));
    // Message-only windows are not top-level for EnumWindows.
    for (HWND h = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); h != nullptr;
         h = FindWindowExA(HWND_MESSAGE, h, nullptr, nullptr))
        if (duProcessus(h)) n += compteArbre(h);
    return n;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const ObjetsInterface& o) {
    return os << "{GDI " << o.gdi << ", windows " << o.fenetres << ", menus " << o.menus << "}";
}

ObjetsInterface compteObjetsInterface() { return {compteGdi(), compteFenetres(), compteMenus()}; }

namespace {

void pompe() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

}  // namespace

ObjetsInterface compteObjetsInterfaceAuCalme(const ObjetsInterface& attendu) {
    ObjetsInterface compte = compteObjetsInterface();
    // 200 tries of 50 ms make the ten seconds, counting time aside; a first count that already
    // matches returns without waiting.
    for (int essai = 0; essai < 200 && !(compte == attendu); ++essai) {
        pompe();
        Sleep(50);
        compte = compteObjetsInterface();
    }
    return compte;
}

BilanCycles bilanCycles(const std::function<bool()>& cycle, int fois) {
    BilanCycles bilan;
    if (!cycle()) {
        // 0 marks the warm-up run as the one that failed, since the counted runs are numbered from
        // 1; both counts stay at zero.
        bilan.echec = 0;
        return bilan;
    }
    pompe();
    bilan.avant = compteObjetsInterface();
    for (int i = 1; i <= fois; ++i)
        if (!cycle()) {
            bilan.echec = i;
            return bilan;
        }
    pompe();
    bilan.apres = compteObjetsInterfaceAuCalme(bilan.avant);
    return bilan;
}

}  // namespace tests
