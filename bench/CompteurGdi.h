// A counting wrapper of the platform calls a loaded library makes: the
// library's import table is patched, in the timing program only, so that each
// GDI call it imports (and FillRect and DrawTextA of user32) goes through a
// wrapper that counts it, then calls the platform.
//
// A call is counted as a redundant state call when it changes or tells
// nothing the library could not know:
//   - SelectObject of the object the context already holds;
//   - GetCurrentObject (what the library asks back of a context it set);
//   - SetBkMode, SetBkColor, SetTextColor, SetPolyFillMode,
//     SetStretchBltMode and SetMapMode to the value the context already has;
//   - SaveDC and RestoreDC (the painter owns its back buffer);
//   - a pen, brush or font created with the same description as one
//     created earlier in the same measure (zero() starts a measure).
// The wrapper also notes when the first memory context of a measure is made
// and when the last one is deleted: inside a drag step, the span of the
// back-buffer paint.
#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace banc::gdi {

#define BANC_APPELS_GDI(X)                                                                                          \
    X(SelectObject) X(GetCurrentObject) X(SetBkMode) X(SetBkColor) X(SetTextColor) X(SetPolyFillMode)               \
    X(SetStretchBltMode) X(SetMapMode) X(SaveDC) X(RestoreDC) X(CreatePen) X(CreateSolidBrush) X(CreateHatchBrush) \
    X(CreateFontIndirectA) X(CreateFontA) X(DeleteObject) X(GetStockObject) X(GetObjectA) X(CreateCompatibleDC)     \
    X(DeleteDC) X(CreateCompatibleBitmap) X(CreateDIBSection) X(MoveToEx) X(LineTo) X(Polyline) X(Polygon)         \
    X(Ellipse) X(Arc) X(Chord) X(Pie) X(Rectangle) X(SetPixel) X(TextOutA) X(ExtTextOutA) X(GetTextExtentPoint32A) \
    X(BitBlt) X(StretchBlt) X(PatBlt) X(GetDeviceCaps) X(GetNearestColor) X(GdiFlush) X(FillRect) X(DrawTextA)

enum Appel : int {
#define BANC_ENUM(nom) nom##_,
    BANC_APPELS_GDI(BANC_ENUM)
#undef BANC_ENUM
        nombreAppels
};

inline constexpr std::array<const char*, nombreAppels> noms = {
#define BANC_NOM(nom) #nom,
    BANC_APPELS_GDI(BANC_NOM)
#undef BANC_NOM
};

struct Comptes {
    std::array<long, nombreAppels> appels{};
    std::array<long, nombreAppels> redondants{};
    long total() const {
        long t = 0;
        for (long n : appels) t += n;
        return t;
    }
    long totalRedondants() const {
        long t = 0;
        for (long n : redondants) t += n;
        return t;
    }
};

struct Etat {
    std::array<void*, nombreAppels> originaux{};
    Comptes comptes;
    std::set<std::string> creations;  // descriptions created in this measure
    std::chrono::steady_clock::time_point premierContexte{}, dernierContexteDetruit{};
    bool contexteVu = false;
};

inline Etat& etat() {
    static Etat e;
    return e;
}

// Starts a measure: counts, created descriptions and marks cleared.
inline void zero() {
    Etat& e = etat();
    e.comptes = {};
    e.creations.clear();
    e.contexteVu = false;
}

namespace detail {

inline bool creationRepetee(const void* description, std::size_t taille, int genre) {
    std::string cle(static_cast<const char*>(description), taille);
    cle.push_back(static_cast<char>(genre));
    return !etat().creations.insert(std::move(cle)).second;
}

// Whether the call with these arguments is a redundant state call; also
// takes the marks of the paint span. Runs before the platform call.
template <int I, typename... A>
bool redondant(A... a) {
    const auto args = std::make_tuple(a...);
    if constexpr (I == SelectObject_) {
        const HDC dc = std::get<0>(args);
        const HGDIOBJ o = std::get<1>(args);
        const DWORD genre = ::GetObjectType(o);
        return genre != OBJ_BITMAP && ::GetCurrentObject(dc, genre == OBJ_EXTPEN ? OBJ_PEN : genre) == o;
    } else if constexpr (I == GetCurrentObject_ || I == SaveDC_ || I == RestoreDC_) {
        return true;
    } else if constexpr (I == SetBkMode_) {
        return ::GetBkMode(std::get<0>(args)) == std::get<1>(args);
    } else if constexpr (I == SetBkColor_) {
        return ::GetBkColor(std::get<0>(args)) == std::get<1>(args);
    } else if constexpr (I == SetTextColor_) {
        return ::GetTextColor(std::get<0>(args)) == std::get<1>(args);
    } else if constexpr (I == SetPolyFillMode_) {
        return ::GetPolyFillMode(std::get<0>(args)) == std::get<1>(args);
    } else if constexpr (I == SetStretchBltMode_) {
        return ::GetStretchBltMode(std::get<0>(args)) == std::get<1>(args);
    } else if constexpr (I == SetMapMode_) {
        return ::GetMapMode(std::get<0>(args)) == std::get<1>(args);
    } else if constexpr (I == CreatePen_) {
        const int cle[3] = {std::get<0>(args), std::get<1>(args), static_cast<int>(std::get<2>(args))};
        return creationRepetee(cle, sizeof cle, I);
    } else if constexpr (I == CreateSolidBrush_) {
        const COLORREF c = std::get<0>(args);
        return creationRepetee(&c, sizeof c, I);
    } else if constexpr (I == CreateHatchBrush_) {
        const int cle[2] = {std::get<0>(args), static_cast<int>(std::get<1>(args))};
        return creationRepetee(cle, sizeof cle, I);
    } else if constexpr (I == CreateFontIndirectA_) {
        const LOGFONTA* lf = std::get<0>(args);
        return lf != nullptr && creationRepetee(lf, sizeof *lf, I);
    } else if constexpr (I == CreateFontA_) {
        const int cle[13] = {std::get<0>(args), std::get<1>(args),  std::get<2>(args),
                             std::get<3>(args), std::get<4>(args),  static_cast<int>(std::get<5>(args)),
                             static_cast<int>(std::get<6>(args)), static_cast<int>(std::get<7>(args)),
                             static_cast<int>(std::get<8>(args)), static_cast<int>(std::get<9>(args)),
                             static_cast<int>(std::get<10>(args)), static_cast<int>(std::get<11>(args)),
                             static_cast<int>(std::get<12>(args))};
        const char* nom = std::get<13>(args);
        std::string description(reinterpret_cast<const char*>(cle), sizeof cle);
        if (nom != nullptr) description += nom;
        return creationRepetee(description.data(), description.size(), I);
    } else if constexpr (I == CreateCompatibleDC_) {
        Etat& e = etat();
        if (!e.contexteVu) e.premierContexte = std::chrono::steady_clock::now();
        e.contexteVu = true;
        return false;
    } else {
        return false;
    }
}

template <int I, typename F>
struct Enveloppe;

template <int I, typename R, typename... A>
struct Enveloppe<I, R(WINAPI*)(A...)> {
    static R WINAPI appel(A... a) {
        Etat& e = etat();
        ++e.comptes.appels[I];
        if (redondant<I>(a...)) ++e.comptes.redondants[I];
        const R r = reinterpret_cast<R(WINAPI*)(A...)>(e.originaux[I])(a...);
        if constexpr (I == DeleteDC_) e.dernierContexteDetruit = std::chrono::steady_clock::now();
        return r;
    }
};

inline void* enveloppe(std::string_view nom, int& indice) {
#define BANC_ENVELOPPE(n)                                                    \
    if (nom == #n) {                                                         \
        indice = n##_;                                                       \
        return reinterpret_cast<void*>(&Enveloppe<n##_, decltype(&::n)>::appel); \
    }
    BANC_APPELS_GDI(BANC_ENVELOPPE)
#undef BANC_ENVELOPPE
    return nullptr;
}

}  // namespace detail

// Patches the import table of the module: every call it imports by name from
// GDI32 (and FillRect and DrawTextA from USER32) goes through its wrapper.
// The number of entries patched.
inline int installe(HMODULE module) {
    auto* base = reinterpret_cast<std::uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0) return 0;
    int patches = 0;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
        const char* dll = reinterpret_cast<const char*>(base + d->Name);
        if (_stricmp(dll, "gdi32.dll") != 0 && _stricmp(dll, "user32.dll") != 0) continue;
        auto* noms = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk
                                                                                             : d->FirstThunk));
        auto* adresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; noms->u1.AddressOfData != 0; ++noms, ++adresses) {
            if (IMAGE_SNAP_BY_ORDINAL(noms->u1.Ordinal)) continue;
            const auto* nom = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + noms->u1.AddressOfData);
            int indice = -1;
            void* remplacant = detail::enveloppe(reinterpret_cast<const char*>(nom->Name), indice);
            if (remplacant == nullptr) continue;
            DWORD protection = 0;
            VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, PAGE_READWRITE, &protection);
            etat().originaux[static_cast<std::size_t>(indice)] = reinterpret_cast<void*>(adresses->u1.Function);
            adresses->u1.Function = reinterpret_cast<ULONG_PTR>(remplacant);
            VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, protection, &protection);
            ++patches;
        }
    }
    return patches;
}

}  // namespace banc::gdi
