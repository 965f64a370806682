#pragma once
// Pens, brushes and fonts kept from one paint to the next, with what is
// selected in the context being painted. A figure of a few hundred objects
// asks for the same few pens and label fonts hundreds of times per paint, and
// a drag repaints it at every mouse move: making a GDI object, selecting one
// that is already selected or asking which one is, costs more than drawing.
//
// The owner attaches the cache to a context for the length of a paint; every
// selection then goes through the cache, which remembers the current pen,
// brush, font and text colour and skips what would change nothing. Code that
// selects into that context behind the cache's back says so (oublieSelection)
// before the cache selects again. When the paint ends (detache) the stock
// pen, brush and font go back into the context in place of each kind the
// cache selected an object of its own of during the paint, so no object of
// the cache stays selected anywhere between paints and each can be deleted:
// the cache deletes them all when it goes.
#include <array>
#include <cstddef>

#include <windows.h>

#include "vcl/Gdi.h"

namespace vcl {

class CacheGdi {
public:
    // Fixed capacity of each kind: past it the oldest object that is not
    // selected is deleted and its place reused.
    static constexpr std::size_t capacite = 24;

    CacheGdi() = default;
    ~CacheGdi() { libere(); }
    CacheGdi(const CacheGdi&) = delete;
    CacheGdi& operator=(const CacheGdi&) = delete;

    // The context of the paint that starts; what it holds is not known yet,
    // unless it is the one this cache was last detached from and its owner
    // knows nothing was selected into it since (inchange): it then holds
    // what the cache left in it.
    void attache(HDC dc, bool inchange = false);
    // The stock pen, brush and font back into the attached context, which
    // is forgotten; the objects stay for the next paint.
    void detache();
    HDC contexte() const { return dc_; }

    // A pen of that platform style (PS_SOLID, PS_DOT...), width and colour,
    // selected into the attached context.
    void selectionneStylo(int style, int largeur, COLORREF couleur);
    // A brush selected into the attached context and given back: hachure -1
    // solid, else the platform's hatch style (HS_HORIZONTAL...).
    HBRUSH selectionneBrosse(int hachure, COLORREF couleur);
    // That brush without selecting it (for FillRect, which takes its brush).
    HBRUSH brosse(int hachure, COLORREF couleur);
    // The font of that description selected into the attached context.
    void selectionnePolice(const LOGFONTA& description);
    // Any other object (a stock pen, brush or font) of kind OBJ_PEN,
    // OBJ_BRUSH or OBJ_FONT, selected into the attached context.
    void selectionne(HGDIOBJ objet, DWORD genre);
    void couleurTexte(COLORREF couleur);
    // The brush selected last (asked of the context when not known).
    HBRUSH brosseCourante() const;
    // Something else selected into the attached context or restored its
    // state: the next selection of each kind is made whatever it is.
    void oublieSelection();
    // The same for one kind (OBJ_PEN, OBJ_BRUSH or OBJ_FONT) only.
    void oublie(DWORD genre);

    // Every object deleted (after detache when attached).
    void libere();
    std::size_t nombreObjets() const { return stylos_.nombre + brosses_.nombre + polices_.nombre; }

private:
    template <typename Cle, typename H>
    struct Entrees {
        struct Entree {
            Cle cle{};
            ObjetGdi<H> objet;
        };
        std::array<Entree, capacite> entrees{};
        std::size_t nombre = 0;
        std::size_t prochaineRemplacee = 0;  // round robin once full
    };
    struct CleStylo {
        int style, largeur;
        COLORREF couleur;
    };
    struct CleBrosse {
        int hachure;
        COLORREF couleur;
    };

    // The object of that key, made with creer() when missing; null when the
    // platform refused it. courant is what the context holds of that kind,
    // stock the stock object of the kind.
    template <typename Cle, typename H, typename Egal, typename Creer>
    H trouveOuCree(Entrees<Cle, H>& e, const Cle& cle, HGDIOBJ& courant, int stock, Egal egal, Creer creer);
    void selectionneSuivi(HGDIOBJ objet, HGDIOBJ& courant);

    // The kinds of which an object of the cache was selected since attache:
    // only those need the stock object back at detache.
    enum : unsigned { aStylo = 1, aBrosse = 2, aPolice = 4 };

    Entrees<CleStylo, HPEN> stylos_;
    Entrees<CleBrosse, HBRUSH> brosses_;
    Entrees<LOGFONTA, HFONT> polices_;
    HDC dc_ = nullptr;
    // What the attached context holds, null when not known.
    HGDIOBJ stylo_ = nullptr, brosse_ = nullptr, police_ = nullptr;
    COLORREF couleurTexte_ = CLR_INVALID;
    unsigned propres_ = 0;
    // The context of the last detache and what it held then.
    HDC dcLaisse_ = nullptr;
    HGDIOBJ styloLaisse_ = nullptr, brosseLaissee_ = nullptr, policeLaissee_ = nullptr;
};

}  // namespace vcl
