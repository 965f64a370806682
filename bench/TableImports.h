// The import table of a loaded module, patched in a timing program only: each
// listed entry imported by name from the chosen libraries is replaced by a
// wrapper that tells an observer before and after the call, and calls the
// address it replaced.
//
// An observer O gives: O::originaux(), an array of the replaced addresses by
// call index; O::avant<I>(arguments...), which answers a token; and
// O::apres<I>(token).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace banc {

// From an X-macro list of calls: the enum Appel (each name followed by '_',
// then nombreAppels) and the array noms of their names.
#define BANC_ENUM_APPEL(nom) nom##_,
#define BANC_NOM_APPEL(nom) #nom,
#define BANC_DECLARE_APPELS(LISTE)                    \
    enum Appel : int { LISTE(BANC_ENUM_APPEL) nombreAppels }; \
    inline constexpr std::array<const char*, nombreAppels> noms = {LISTE(BANC_NOM_APPEL)};

template <class O, int I, typename F>
struct Enveloppe;

template <class O, int I, typename R, typename... A>
struct Enveloppe<O, I, R(WINAPI*)(A...)> {
    static R WINAPI appel(A... a) {
        const auto jeton = O::template avant<I>(a...);
        const R r = reinterpret_cast<R(WINAPI*)(A...)>(O::originaux()[I])(a...);
        O::template apres<I>(jeton);
        return r;
    }
};

// Inside a function of (std::string_view nom, int& indice) answering the
// wrapper of call `nom` for observer O, the lines of a list of calls each
// enum value of which is the call's name followed by '_'.
#define BANC_ENVELOPPE_PAR_NOM(O, n)                                                   \
    if (nom == #n) {                                                                   \
        indice = n##_;                                                                 \
        return reinterpret_cast<void*>(&::banc::Enveloppe<O, n##_, decltype(&::n)>::appel); \
    }

// Patches every entry the module imports by name from a library for which
// bibliotheque(library name) is true and for which enveloppe(name, index)
// answers a wrapper; the replaced address is kept in O::originaux()[index].
// The number of entries patched.
template <class O, typename B>
int installe(HMODULE module, B bibliotheque, void* (*enveloppe)(std::string_view, int&)) {
    auto* base = reinterpret_cast<std::uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0) return 0;
    int patches = 0;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
        if (!bibliotheque(reinterpret_cast<const char*>(base + d->Name))) continue;
        auto* noms = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk
                                                                                             : d->FirstThunk));
        auto* adresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; noms->u1.AddressOfData != 0; ++noms, ++adresses) {
            if (IMAGE_SNAP_BY_ORDINAL(noms->u1.Ordinal)) continue;
            const auto* nom = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + noms->u1.AddressOfData);
            int indice = -1;
            void* remplacant = enveloppe(reinterpret_cast<const char*>(nom->Name), indice);
            if (remplacant == nullptr) continue;
            DWORD protection = 0;
            VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, PAGE_READWRITE, &protection);
            O::originaux()[static_cast<std::size_t>(indice)] = reinterpret_cast<void*>(adresses->u1.Function);
            adresses->u1.Function = reinterpret_cast<ULONG_PTR>(remplacant);
            VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, protection, &protection);
            ++patches;
        }
    }
    return patches;
}

}  // namespace banc
