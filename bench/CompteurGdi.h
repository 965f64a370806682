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

#include "bench/TableImports.h"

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

BANC_DECLARE_APPELS(BANC_APPELS_GDI)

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

// The observer of the wrapped calls (bench/TableImports.h).
struct Observateur {
    static std::array<void*, nombreAppels>& originaux() { return etat().originaux; }
    template <int I, typename... A>
    static bool avant(A... a) {
        Etat& e = etat();
        ++e.comptes.appels[I];
        if (redondant<I>(a...)) ++e.comptes.redondants[I];
        return true;
    }
    template <int I>
    static void apres(bool) {
        if constexpr (I == DeleteDC_) etat().dernierContexteDetruit = std::chrono::steady_clock::now();
    }
};

inline void* enveloppe(std::string_view nom, int& indice) {
#define BANC_ENVELOPPE(n) BANC_ENVELOPPE_PAR_NOM(Observateur, n)
    BANC_APPELS_GDI(BANC_ENVELOPPE)
#undef BANC_ENVELOPPE
    return nullptr;
}

}  // namespace detail

// Patches the import table of the module: every call it imports by name from
// GDI32 (and FillRect and DrawTextA from USER32) goes through its wrapper.
// The number of entries patched.
inline int installe(HMODULE module) {
    return banc::installe<detail::Observateur>(
        module, [](const char* dll) { return _stricmp(dll, "gdi32.dll") == 0 || _stricmp(dll, "user32.dll") == 0; },
        &detail::enveloppe);
}

}  // namespace banc::gdi
