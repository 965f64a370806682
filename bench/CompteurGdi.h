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
// or, failing one, when the background is first filled (FillRect), and when
// the last context is deleted or, failing one, the last rectangle (the host
// frame, drawn last) is drawn: inside a step, the span of the back-buffer
// paint, for a painter that makes its memory context for each paint and for
// one that keeps it. Three switches of the state: without detail only the
// calls are counted (the redundancy checks make calls of their own, so a
// timed measure leaves them out); with chronometre the time spent in each
// kind of call is added up; with a trace, the drawing calls and the pens,
// brushes and fonts they were made with are written down, to be painted
// again by hand (bench/PeintureMain.h).
#pragma once

#include <windows.h>

#include "bench/TableImports.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace banc::gdi {

#define BANC_APPELS_GDI(X)                                                                                          \
    X(SelectObject) X(GetCurrentObject) X(SetBkMode) X(SetBkColor) X(SetTextColor) X(SetPolyFillMode)               \
    X(SetStretchBltMode) X(SetMapMode) X(SaveDC) X(RestoreDC) X(CreatePen) X(CreateSolidBrush) X(CreateHatchBrush) \
    X(CreateFontIndirectA) X(CreateFontA) X(DeleteObject) X(GetStockObject) X(GetObjectA) X(CreateCompatibleDC)     \
    X(DeleteDC) X(CreateCompatibleBitmap) X(CreateDIBSection) X(MoveToEx) X(LineTo) X(Polyline) X(Polygon)         \
    X(PolyPolyline)                                                                                               \
    X(Ellipse) X(Arc) X(Chord) X(Pie) X(Rectangle) X(SetPixel) X(TextOutA) X(ExtTextOutA) X(GetTextExtentPoint32A) \
    X(BitBlt) X(StretchBlt) X(PatBlt) X(GetDeviceCaps) X(GetNearestColor) X(GdiFlush) X(FillRect) X(DrawTextA)   \
    X(SetViewportOrgEx) X(OffsetViewportOrgEx) X(SetWindowOrgEx)

BANC_DECLARE_APPELS(BANC_APPELS_GDI)

struct Comptes {
    std::array<long, nombreAppels> appels{};
    std::array<long, nombreAppels> redondants{};
    std::array<double, nombreAppels> ms{};  // with chronometre
    double totalMs() const {
        double t = 0;
        for (double m : ms) t += m;
        return t;
    }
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

// One drawing or state call of a paint as it was made: its integer
// arguments (coordinates, colours, modes, options), its text, and for a
// SelectObject the kind of object (OBJ_PEN, OBJ_BRUSH, OBJ_FONT) with its
// description (LOGPEN, LOGBRUSH or LOGFONTA bytes) in texte. A trace begins
// with what a context kept from one paint to the next holds: its mapping
// (appel mappage: its mode, then its window and viewport extents and
// origins), its pen, brush and font, its background mode and colours.
struct Operation {
    int appel = 0;
    std::vector<long> n;
    std::string texte;
};
using Trace = std::vector<Operation>;
inline constexpr int mappage = -1;

struct Etat {
    bool detail = true, chronometre = false;
    Trace* trace = nullptr;
    std::array<void*, nombreAppels> originaux{};
    Comptes comptes;
    std::set<std::string> creations;  // descriptions created in this measure
    std::chrono::steady_clock::time_point premierContexte{}, dernierContexteDetruit{};
    bool contexteVu = false, contexteCree = false;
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
    e.contexteVu = e.contexteCree = false;
}

namespace detail {

inline bool creationRepetee(const void* description, std::size_t taille, int genre) {
    std::string cle(static_cast<const char*>(description), taille);
    cle.push_back(static_cast<char>(genre));
    return !etat().creations.insert(std::move(cle)).second;
}

// Whether the call with these arguments is a redundant state call. Runs
// before the platform call.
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
    } else {
        return false;
    }
}

inline void notePoints(Operation& o, const POINT* p, int nombre) {
    for (int i = 0; i < nombre && p != nullptr; ++i) {
        o.n.push_back(p[i].x);
        o.n.push_back(p[i].y);
    }
}

// The description of an object selected into a context, as written down.
inline bool noteObjet(Operation& o, HGDIOBJ objet) {
    const DWORD genre = ::GetObjectType(objet);
    o.n.push_back(static_cast<long>(genre));
    if (genre == OBJ_PEN) {
        LOGPEN l{};
        ::GetObjectA(objet, sizeof l, &l);
        o.texte.assign(reinterpret_cast<const char*>(&l), sizeof l);
    } else if (genre == OBJ_EXTPEN) {
        EXTLOGPEN x{};
        ::GetObjectA(objet, sizeof x, &x);
        const LOGPEN l{x.elpPenStyle & PS_STYLE_MASK, {static_cast<LONG>(x.elpWidth), 0}, x.elpColor};
        o.n.back() = OBJ_PEN;
        o.texte.assign(reinterpret_cast<const char*>(&l), sizeof l);
    } else if (genre == OBJ_BRUSH) {
        LOGBRUSH l{};
        ::GetObjectA(objet, sizeof l, &l);
        o.texte.assign(reinterpret_cast<const char*>(&l), sizeof l);
    } else if (genre == OBJ_FONT) {
        LOGFONTA l{};
        ::GetObjectA(objet, sizeof l, &l);
        o.texte.assign(reinterpret_cast<const char*>(&l), sizeof l);
    } else {
        return false;
    }
    return true;
}

template <typename... A>
constexpr bool premierEstContexte() {
    if constexpr (sizeof...(A) == 0) return false;
    else return std::is_same_v<std::tuple_element_t<0, std::tuple<A...>>, HDC>;
}

// Writes down a drawing or state call that a painter by hand would make too.
template <int I, typename... A>
void enregistre(Trace& trace, A... a) {
    const auto args = std::make_tuple(a...);
    if constexpr (premierEstContexte<A...>()) {
        if (trace.empty()) {
            const HDC dc = std::get<0>(args);
            SIZE fe{}, ve{};
            POINT fo{}, vo{};
            ::GetWindowExtEx(dc, &fe);
            ::GetViewportExtEx(dc, &ve);
            ::GetWindowOrgEx(dc, &fo);
            ::GetViewportOrgEx(dc, &vo);
            trace.push_back({mappage, {::GetMapMode(dc), fe.cx, fe.cy, ve.cx, ve.cy, fo.x, fo.y, vo.x, vo.y}, {}});
            // What a kept context holds from the paint before.
            for (const UINT genre : {OBJ_PEN, OBJ_BRUSH, OBJ_FONT}) {
                Operation choix{SelectObject_, {}, {}};
                if (noteObjet(choix, ::GetCurrentObject(dc, genre))) trace.push_back(std::move(choix));
            }
            trace.push_back({SetBkMode_, {::GetBkMode(dc)}, {}});
            trace.push_back({SetBkColor_, {static_cast<long>(::GetBkColor(dc))}, {}});
            trace.push_back({SetTextColor_, {static_cast<long>(::GetTextColor(dc))}, {}});
        }
    }
    Operation o;
    o.appel = I;
    if constexpr (I == SelectObject_) {
        if (!noteObjet(o, std::get<1>(args))) return;
    } else if constexpr (I == SetBkMode_ || I == SetBkColor_ || I == SetTextColor_ || I == SetPolyFillMode_) {
        o.n.push_back(static_cast<long>(std::get<1>(args)));
    } else if constexpr (I == MoveToEx_ || I == LineTo_ || I == SetViewportOrgEx_ || I == OffsetViewportOrgEx_ ||
                         I == SetWindowOrgEx_) {
        o.n = {std::get<1>(args), std::get<2>(args)};
    } else if constexpr (I == Polyline_ || I == Polygon_) {
        notePoints(o, std::get<1>(args), std::get<2>(args));
    } else if constexpr (I == PolyPolyline_) {
        // The number of polylines, the points of each, then all the points.
        const DWORD* longueurs = std::get<2>(args);
        const DWORD polylignes = std::get<3>(args);
        long points = 0;
        o.n.push_back(static_cast<long>(polylignes));
        for (DWORD i = 0; i < polylignes && longueurs != nullptr; ++i) {
            o.n.push_back(static_cast<long>(longueurs[i]));
            points += static_cast<long>(longueurs[i]);
        }
        notePoints(o, std::get<1>(args), static_cast<int>(points));
    } else if constexpr (I == Ellipse_ || I == Rectangle_) {
        o.n = {std::get<1>(args), std::get<2>(args), std::get<3>(args), std::get<4>(args)};
    } else if constexpr (I == Arc_ || I == Chord_ || I == Pie_) {
        o.n = {std::get<1>(args), std::get<2>(args), std::get<3>(args), std::get<4>(args),
               std::get<5>(args), std::get<6>(args), std::get<7>(args), std::get<8>(args)};
    } else if constexpr (I == SetPixel_) {
        o.n = {std::get<1>(args), std::get<2>(args), static_cast<long>(std::get<3>(args))};
    } else if constexpr (I == TextOutA_) {
        o.n = {std::get<1>(args), std::get<2>(args)};
        o.texte.assign(std::get<3>(args), static_cast<std::size_t>(std::max(0, std::get<4>(args))));
    } else if constexpr (I == ExtTextOutA_) {
        const RECT* r = std::get<4>(args);
        o.n = {std::get<1>(args), std::get<2>(args), static_cast<long>(std::get<3>(args)), r != nullptr};
        if (r != nullptr) o.n.insert(o.n.end(), {r->left, r->top, r->right, r->bottom});
        o.texte.assign(std::get<5>(args), std::get<6>(args));
    } else if constexpr (I == FillRect_) {
        const RECT* r = std::get<1>(args);
        LOGBRUSH l{};
        if (::GetObjectA(std::get<2>(args), sizeof l, &l) == 0) return;
        o.n = {r->left, r->top, r->right, r->bottom, static_cast<long>(l.lbColor)};
    } else if constexpr (I == PatBlt_) {
        o.n = {std::get<1>(args), std::get<2>(args), std::get<3>(args), std::get<4>(args),
               static_cast<long>(std::get<5>(args))};
    } else {
        return;
    }
    trace.push_back(std::move(o));
}

// What a wrapped call leaves for after it: when it began, with chronometre.
struct Jeton {
    std::chrono::steady_clock::time_point debut{};
};

// The observer of the wrapped calls (bench/TableImports.h).
struct Observateur {
    static std::array<void*, nombreAppels>& originaux() { return etat().originaux; }
    template <int I, typename... A>
    static Jeton avant(A... a) {
        Etat& e = etat();
        ++e.comptes.appels[I];
        if constexpr (I == CreateCompatibleDC_ || I == FillRect_) {
            if (!e.contexteVu || (I == CreateCompatibleDC_ && !e.contexteCree)) {
                e.premierContexte = std::chrono::steady_clock::now();
                e.contexteCree = I == CreateCompatibleDC_;
            }
            e.contexteVu = true;
        }
        if (e.detail && redondant<I>(a...)) ++e.comptes.redondants[I];
        if (e.trace != nullptr) enregistre<I>(*e.trace, a...);
        return {e.chronometre ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{}};
    }
    template <int I>
    static void apres(Jeton j) {
        Etat& e = etat();
        if (e.chronometre)
            e.comptes.ms[I] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - j.debut).count();
        if constexpr (I == DeleteDC_ || I == Rectangle_)
            if (I == DeleteDC_ || !e.contexteCree) e.dernierContexteDetruit = std::chrono::steady_clock::now();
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
