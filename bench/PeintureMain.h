// A library's paint painted again by hand: the drawing calls one paint made
// (a trace of bench/CompteurGdi.h) made again as a program that knows its
// picture would make them. Each pen, brush and font is created once
// beforehand and selected only when the next drawing needs another one; a
// mode or colour is set only when it changes; a MoveToEx followed by
// several LineTo is one Polyline. The same primitives in the same order, so
// the same pixels: the floor a painter of that picture is measured against,
// the platform's own drawing cost.
#pragma once

#include <windows.h>

#include "bench/CompteurGdi.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace banc {

// The constructor turns the trace into a flat list of steps, working out there which selections
// and settings are really needed, so that peint has only to walk the list and can be called again
// on any context. Selections and modes met in the trace are only remembered, and become steps just
// before a drawing that follows them. The pens, brushes and fonts are made during construction,
// shared between equal descriptions, and belong to this object until its destructor deletes them.
// The steps hold bare handles to them, which is why copying is forbidden.
class PeintureMain {
public:
    explicit PeintureMain(const gdi::Trace& trace) {
        using namespace gdi;
        // What the next drawing needs, and what the context was last given.
        HGDIOBJ voulu[3] = {}, donne[3] = {};
        // -1 stands for a mode the trace has not set, which prepare leaves alone. Since the given
        // values start at -1 too, the first real value always differs and is emitted, whatever the
        // context holds when the paint begins.
        long modesVoulus[4] = {-1, -1, -1, -1}, modesDonnes[4] = {-1, -1, -1, -1};
        // Emits the difference between what is wanted and what was last given. If the trace
        // selects pen A, then B, then A again with no drawing between, and A was the last given,
        // nothing is emitted. Comparing handles is enough because objet returns the same handle
        // for the same description.
        const auto prepare = [&] {
            for (int i = 0; i < 3; ++i)
                if (voulu[i] != nullptr && voulu[i] != donne[i]) {
                    pas_.push_back(Pas(Pas::choix, voulu[i]));
                    donne[i] = voulu[i];
                }
            for (int i = 0; i < 4; ++i)
                if (modesVoulus[i] >= 0 && modesVoulus[i] != modesDonnes[i]) {
                    Pas p(Pas::reglage);
                    // The setting's index goes in a[0] and its value in a[1]. The index follows
                    // the order of modesVoulus, and peint decodes it the same way: 0 background
                    // mode, 1 background colour, 2 text colour, 3 polygon fill mode.
                    p.a[0] = i;
                    p.a[1] = modesVoulus[i];
                    pas_.push_back(p);
                    modesDonnes[i] = modesVoulus[i];
                }
        };
        for (std::size_t k = 0; k < trace.size(); ++k) {
            const Operation& o = trace[k];
            Pas p(Pas::aucun);
            // In this switch a continue moves on to the next operation without adding a step,
            // while a break falls through to the code below that adds p.
            switch (o.appel) {
                case mappage:
                    for (int j = 0; j < 9; ++j) mappage_[j] = o.n[static_cast<std::size_t>(j)];
                    // The five calls are those peint makes to set the mapping before its first
                    // step.
                    appels_ += 5;
                    continue;
                case SelectObject_: {
                    // Whatever is neither a pen nor a brush is taken for a font.
                    const int genre = o.n[0] == OBJ_PEN ? 0 : o.n[0] == OBJ_BRUSH ? 1 : 2;
                    voulu[genre] = objet(genre, o.texte);
                    continue;
                }
                case SetBkMode_: modesVoulus[0] = o.n[0]; continue;
                case SetBkColor_: modesVoulus[1] = o.n[0]; continue;
                case SetTextColor_: modesVoulus[2] = o.n[0]; continue;
                case SetPolyFillMode_: modesVoulus[3] = o.n[0]; continue;
                case MoveToEx_: {
                    // Finds the end of the unbroken run of LineTo. A selection or a mode change in
                    // between ends the run, so one polyline never spans two pens.
                    std::size_t fin = k + 1;
                    while (fin < trace.size() && trace[fin].appel == LineTo_) ++fin;
                    // With the MoveToEx at k, the run holds fin - k - 1 LineTo, so this asks for
                    // at least two. For k = 4 and LineTo at 5, 6 and 7, fin is 8: the polyline
                    // gets four points and k becomes 7, which the loop then steps to 8. A single
                    // LineTo gains nothing and stays a move and a line.
                    if (fin - k > 2) {
                        p.genre = Pas::polyligne;
                        p.points.push_back({o.n[0], o.n[1]});
                        for (std::size_t j = k + 1; j < fin; ++j) p.points.push_back({trace[j].n[0], trace[j].n[1]});
                        k = fin - 1;
                    } else {
                        p.genre = Pas::vers;
                        p.a[0] = o.n[0];
                        p.a[1] = o.n[1];
                    }
                    break;
                }
                case LineTo_:
                    // Reached only by a LineTo that no polyline absorbed: the one after a lone
                    // move, or one cut off from its run by another operation.
                    p.genre = Pas::ligne;
                    p.a[0] = o.n[0];
                    p.a[1] = o.n[1];
                    break;
                case Polyline_:
                case Polygon_:
                    p.genre = o.appel == Polyline_ ? Pas::polyligne : Pas::polygone;
                    for (std::size_t j = 0; j + 1 < o.n.size(); j += 2) p.points.push_back({o.n[j], o.n[j + 1]});
                    break;
                case PolyPolyline_: {
                    p.genre = Pas::polypolyligne;
                    // The numbers are the count of polylines, then the length of each, then the
                    // coordinates. Two polylines of 2 and 3 points give 2, 2, 3 and ten
                    // coordinates, so the points start at index 3.
                    const auto polylignes = static_cast<std::size_t>(o.n[0]);
                    for (std::size_t j = 1; j <= polylignes; ++j) p.longueurs.push_back(static_cast<DWORD>(o.n[j]));
                    for (std::size_t j = polylignes + 1; j + 1 < o.n.size(); j += 2)
                        p.points.push_back({o.n[j], o.n[j + 1]});
                    break;
                }
                case Ellipse_:
                case Rectangle_:
                case Arc_:
                case Chord_:
                case Pie_:
                case SetPixel_:
                case PatBlt_:
                case SetViewportOrgEx_:
                case OffsetViewportOrgEx_:
                case SetWindowOrgEx_:
                    p.genre = Pas::autre;
                    p.appel = o.appel;
                    // The bound of 8 is the size of a, which Arc, Chord and Pie fill entirely.
                    for (std::size_t j = 0; j < o.n.size() && j < 8; ++j) p.a[j] = o.n[j];
                    break;
                case TextOutA_:
                    p.genre = Pas::ecrit;
                    p.a[0] = o.n[0];
                    p.a[1] = o.n[1];
                    p.texte = o.texte;
                    break;
                case ExtTextOutA_:
                    p.genre = Pas::ecritEtendu;
                    for (std::size_t j = 0; j < o.n.size() && j < 8; ++j) p.a[j] = o.n[j];
                    p.texte = o.texte;
                    break;
                case FillRect_:
                    p.genre = Pas::remplissage;
                    for (int j = 0; j < 4; ++j) p.a[j] = o.n[static_cast<std::size_t>(j)];
                    // FillRect takes its brush as an argument, so the brush is kept in the step
                    // and not in voulu, and the selected brush stays as it was.
                    p.objet = brosseUnie(static_cast<COLORREF>(o.n[4]));
                    break;
                default: continue;
            }
            // Moving an origin draws nothing, so pending selections and modes wait for the next
            // drawing, where a later change may still replace them.
            if (p.genre != Pas::autre || (p.appel != SetViewportOrgEx_ && p.appel != OffsetViewportOrgEx_ &&
                                           p.appel != SetWindowOrgEx_))
                prepare();
            pas_.push_back(std::move(p));
        }
        for (const Pas& p : pas_) appels_ += p.genre == Pas::aucun ? 0 : 1;
        // The objects the context held before the paint, put back after it.
        appels_ += 3;
    }
    // The objects must not be selected in a context at this point, or DeleteObject would fail on
    // them. peint ensures this by putting the former ones back before it returns.
    ~PeintureMain() {
        for (const auto& [cle, o] : objets_) DeleteObject(o);
    }
    PeintureMain(const PeintureMain&) = delete;
    PeintureMain& operator=(const PeintureMain&) = delete;

    // The platform calls of one paint.
    int appels() const { return appels_; }

    // Only the pen, brush and font are restored at the end. The modes, colours, origins and
    // mapping stay as the last step left them.
    void peint(HDC dc) const {
        const HGDIOBJ avant[3] = {GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH),
                                  GetCurrentObject(dc, OBJ_FONT)};
        // No mapping mode has the value 0, so 0 means that the trace recorded none and the context
        // keeps its own. Otherwise the mapping is set afresh, without which the origin offsets of
        // one paint would add to those of the next. The mode comes first because the extents are
        // ignored in the fixed-scale modes, and the window extent precedes the viewport extent, as
        // the isotropic mode needs.
        if (mappage_[0] != 0) {
            SetMapMode(dc, static_cast<int>(mappage_[0]));
            SetWindowExtEx(dc, mappage_[1], mappage_[2], nullptr);
            SetViewportExtEx(dc, mappage_[3], mappage_[4], nullptr);
            SetWindowOrgEx(dc, mappage_[5], mappage_[6], nullptr);
            SetViewportOrgEx(dc, mappage_[7], mappage_[8], nullptr);
        }
        POINT fin{};
        bool finDePolyligne = false;  // a Polyline leaves the current position where it was
        for (const Pas& p : pas_) {
            switch (p.genre) {
                case Pas::aucun: break;
                case Pas::choix: SelectObject(dc, p.objet); break;
                case Pas::reglage:
                    if (p.a[0] == 0) SetBkMode(dc, static_cast<int>(p.a[1]));
                    else if (p.a[0] == 1) SetBkColor(dc, static_cast<COLORREF>(p.a[1]));
                    else if (p.a[0] == 2) SetTextColor(dc, static_cast<COLORREF>(p.a[1]));
                    else SetPolyFillMode(dc, static_cast<int>(p.a[1]));
                    break;
                case Pas::vers:
                    MoveToEx(dc, p.a[0], p.a[1], nullptr);
                    finDePolyligne = false;
                    break;
                case Pas::ligne:
                    // The LineTo calls merged into a polyline would have left the position at
                    // their last point, but Polyline does not move it. For a move, two lines, a
                    // pen change and a third line, the third must start from fin, so the position
                    // is set there first.
                    if (finDePolyligne) MoveToEx(dc, fin.x, fin.y, nullptr);
                    finDePolyligne = false;
                    LineTo(dc, p.a[0], p.a[1]);
                    break;
                case Pas::polyligne:
                    Polyline(dc, p.points.data(), static_cast<int>(p.points.size()));
                    fin = p.points.back();
                    finDePolyligne = true;
                    break;
                case Pas::polypolyligne:
                    // Like the library's call, it leaves the current position where it was.
                    PolyPolyline(dc, p.points.data(), p.longueurs.data(), static_cast<DWORD>(p.longueurs.size()));
                    break;
                case Pas::polygone: Polygon(dc, p.points.data(), static_cast<int>(p.points.size())); break;
                case Pas::ecrit:
                    TextOutA(dc, p.a[0], p.a[1], p.texte.data(), static_cast<int>(p.texte.size()));
                    break;
                case Pas::ecritEtendu: {
                    const RECT r{p.a[4], p.a[5], p.a[6], p.a[7]};
                    ExtTextOutA(dc, p.a[0], p.a[1], static_cast<UINT>(p.a[2]), p.a[3] ? &r : nullptr, p.texte.data(),
                                static_cast<UINT>(p.texte.size()), nullptr);
                    break;
                }
                case Pas::remplissage: {
                    const RECT r{p.a[0], p.a[1], p.a[2], p.a[3]};
                    FillRect(dc, &r, static_cast<HBRUSH>(p.objet));
                    break;
                }
                case Pas::autre: autre(dc, p); break;
            }
        }
        for (HGDIOBJ o : avant) SelectObject(dc, o);
    }

private:
    // One step of the replay. The genre decides which other fields have a meaning, and objet is
    // borrowed from objets_, never deleted through the step.
    struct Pas {
        enum Genre {
            aucun, choix, reglage, vers, ligne, polyligne, polypolyligne, polygone, ecrit, ecritEtendu, remplissage, autre
        };
        explicit Pas(Genre g, HGDIOBJ o = nullptr) : genre(g), objet(o) {}
        Genre genre;
        HGDIOBJ objet = nullptr;
        int appel = 0;
        long a[8] = {};
        std::vector<POINT> points;
        std::vector<DWORD> longueurs;  // of each polyline of a PolyPolyline
        std::string texte;
    };

    static void autre(HDC dc, const Pas& p) {
        const long* a = p.a;
        using namespace gdi;
        switch (p.appel) {
            case Ellipse_: Ellipse(dc, a[0], a[1], a[2], a[3]); break;
            case Rectangle_: Rectangle(dc, a[0], a[1], a[2], a[3]); break;
            case Arc_: Arc(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
            case Chord_: Chord(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
            case Pie_: Pie(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
            case SetPixel_: SetPixel(dc, a[0], a[1], static_cast<COLORREF>(a[2])); break;
            case PatBlt_: PatBlt(dc, a[0], a[1], a[2], a[3], static_cast<DWORD>(a[4])); break;
            case SetViewportOrgEx_: SetViewportOrgEx(dc, a[0], a[1], nullptr); break;
            case OffsetViewportOrgEx_: OffsetViewportOrgEx(dc, a[0], a[1], nullptr); break;
            case SetWindowOrgEx_: SetWindowOrgEx(dc, a[0], a[1], nullptr); break;
            default: break;
        }
    }

    // The pen (0), brush (1) or font (2) of a description, created once.
    HGDIOBJ objet(int genre, const std::string& description) {
        // The key is the kind's digit followed by the raw bytes of the description, so that equal
        // bytes of two kinds stay apart. A failed creation leaves a null entry, which is tried
        // again at the next request and which prepare does not select.
        HGDIOBJ& o = objets_[std::to_string(genre) + description];
        if (o != nullptr) return o;
        if (genre == 0) {
            LOGPEN l{};
            // The copy is bounded by both sizes: a shorter description leaves the remaining fields
            // zero, and a longer one cannot overrun the structure.
            std::memcpy(&l, description.data(), std::min(description.size(), sizeof l));
            o = CreatePenIndirect(&l);
        } else if (genre == 1) {
            LOGBRUSH l{};
            std::memcpy(&l, description.data(), std::min(description.size(), sizeof l));
            o = CreateBrushIndirect(&l);
        } else {
            LOGFONTA l{};
            std::memcpy(&l, description.data(), std::min(description.size(), sizeof l));
            o = CreateFontIndirectA(&l);
        }
        return o;
    }

    HGDIOBJ brosseUnie(COLORREF couleur) {
        LOGBRUSH l{BS_SOLID, couleur, 0};
        // Building the description from the structure's bytes lets a fill share the handle of a
        // recorded brush with the same bytes.
        return objet(1, std::string(reinterpret_cast<const char*>(&l), sizeof l));
    }

    std::vector<Pas> pas_;
    std::map<std::string, HGDIOBJ> objets_;
    long mappage_[9] = {};  // the context's mapping, made again before each paint
    int appels_ = 0;
};

// The pixels of two contexts of largeur x hauteur that differ.
inline long pixelsDifferents(HDC a, HDC b, int largeur, int hauteur) {
    const auto pixels = [&](HDC dc) {
        BITMAPINFOHEADER entete{};
        entete.biSize = sizeof entete;
        entete.biWidth = largeur;
        entete.biHeight = hauteur;
        entete.biPlanes = 1;
        entete.biBitCount = 32;
        // At 32 bits a pixel the rows need no padding, so one DWORD per pixel is exactly enough:
        // 600 x 400 takes 240000. This format has no colour table either, so the header alone can
        // stand for a BITMAPINFO.
        std::vector<DWORD> v(static_cast<std::size_t>(largeur) * hauteur);
        GetDIBits(dc, static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)), 0, hauteur, v.data(),
                  reinterpret_cast<BITMAPINFO*>(&entete), DIB_RGB_COLORS);
        // The high byte of a 32-bit pixel carries no colour, so it is cleared to keep it from
        // counting as a difference.
        for (DWORD& p : v) p &= 0xFFFFFF;
        return v;
    };
    const std::vector<DWORD> pa = pixels(a), pb = pixels(b);
    long n = 0;
    for (std::size_t i = 0; i < pa.size(); ++i) n += pa[i] != pb[i];
    return n;
}

}  // namespace banc
