/*
 * Looks up pens, brushes and fonts by their description, creates the missing ones and selects them
 * into the attached context only when that changes something. The three kinds share trouveOuCree
 * for the search and the replacement, and selectionneSuivi for the selection, which keeps stylo_,
 * brosse_ and police_ in step with the context. attache opens a paint and detache closes it,
 * leaving a record of what the context holds for a later attache on the same one.
 */
#include "vcl/CacheGdi.h"

#include <cstring>

namespace vcl {

void CacheGdi::attache(HDC dc, bool inchange) {
    dc_ = dc;
    propres_ = 0;
    oublieSelection();
    // The text colour is not taken over: it stays CLR_INVALID, so the first couleurTexte of a
    // paint reaches the context.
    if (inchange && dc != nullptr && dc == dcLaisse_) {
        stylo_ = styloLaisse_;
        brosse_ = brosseLaissee_;
        police_ = policeLaissee_;
    }
}

void CacheGdi::detache() {
    if (dc_ != nullptr) {
        static const HGDIOBJ styloStock = GetStockObject(BLACK_PEN);
        static const HGDIOBJ brosseStock = GetStockObject(HOLLOW_BRUSH);
        static const HGDIOBJ policeStock = GetStockObject(SYSTEM_FONT);
        // A set bit says that an object of the cache was selected during this paint, not that it
        // still is. If the stock pen has come back since, selectionneSuivi sees it and does
        // nothing.
        if (propres_ & aStylo) selectionneSuivi(styloStock, stylo_);
        if (propres_ & aBrosse) selectionneSuivi(brosseStock, brosse_);
        if (propres_ & aPolice) selectionneSuivi(policeStock, police_);
    }
    // Recorded after the stock objects are back, so that what attache takes over later matches the
    // context.
    dcLaisse_ = dc_;
    styloLaisse_ = stylo_;
    brosseLaissee_ = brosse_;
    policeLaissee_ = police_;
    dc_ = nullptr;
    propres_ = 0;
    oublieSelection();
}

void CacheGdi::oublie(DWORD genre) {
    if (genre == OBJ_PEN) stylo_ = nullptr;
    else if (genre == OBJ_BRUSH) brosse_ = nullptr;
    else if (genre == OBJ_FONT) police_ = nullptr;
}

void CacheGdi::oublieSelection() {
    stylo_ = brosse_ = police_ = nullptr;
    couleurTexte_ = CLR_INVALID;
}

void CacheGdi::selectionneSuivi(HGDIOBJ objet, HGDIOBJ& courant) {
    if (dc_ == nullptr || objet == nullptr || objet == courant) return;
    SelectObject(dc_, objet);
    courant = objet;
}

template <typename Cle, typename H, typename Egal, typename Creer>
H CacheGdi::trouveOuCree(Entrees<Cle, H>& e, const Cle& cle, HGDIOBJ& courant, int stock, Egal egal, Creer creer) {
    for (std::size_t i = 0; i < e.nombre; ++i)
        if (egal(e.entrees[i].cle, cle)) return e.entrees[i].objet.get();
    std::size_t place = e.nombre;
    if (place == capacite) {
        // Full: the next entry in turn that is not the one selected (an
        // object selected into a context cannot be deleted). When what is
        // selected is not known, the stock object goes in first.
        if (courant == nullptr) selectionneSuivi(GetStockObject(stock), courant);
        // With 24 entries, turn 23 and entry 23 selected, place wraps to 0 and the next turn is 1.
        // One step is enough, since only one entry can be the selected one.
        place = e.prochaineRemplacee;
        if (e.entrees[place].objet.get() == courant) place = (place + 1) % capacite;
        e.prochaineRemplacee = (place + 1) % capacite;
    }
    // Made before the old entry is touched: if the platform refuses, the old object and its key
    // stay usable and nombre does not change.
    ObjetGdi<H> nouveau(creer());
    if (!nouveau) return nullptr;
    e.entrees[place].cle = cle;
    e.entrees[place].objet = std::move(nouveau);
    if (place == e.nombre) ++e.nombre;
    return e.entrees[place].objet.get();
}

void CacheGdi::selectionneStylo(int style, int largeur, COLORREF couleur) {
    const CleStylo cle{style, largeur, couleur};
    const HPEN stylo = trouveOuCree(
        stylos_, cle, stylo_, BLACK_PEN,
        [](const CleStylo& a, const CleStylo& b) {
            return a.style == b.style && a.largeur == b.largeur && a.couleur == b.couleur;
        },
        [&] { return CreatePen(style, largeur, couleur); });
    if (stylo != nullptr && dc_ != nullptr) propres_ |= aStylo;
    selectionneSuivi(stylo != nullptr ? static_cast<HGDIOBJ>(stylo) : GetStockObject(BLACK_PEN), stylo_);
}

// The handle stays the cache's: the caller must not delete it, and once 24 brushes are held a
// later request may replace it. When the cache is full and the current brush unknown, this call
// too selects the stock brush into the context.
HBRUSH CacheGdi::brosse(int hachure, COLORREF couleur) {
    const CleBrosse cle{hachure, couleur};
    return trouveOuCree(
        brosses_, cle, brosse_, HOLLOW_BRUSH,
        [](const CleBrosse& a, const CleBrosse& b) { return a.hachure == b.hachure && a.couleur == b.couleur; },
        [&] { return hachure < 0 ? CreateSolidBrush(couleur) : CreateHatchBrush(hachure, couleur); });
}

HBRUSH CacheGdi::selectionneBrosse(int hachure, COLORREF couleur) {
    const HBRUSH faite = brosse(hachure, couleur);
    if (faite != nullptr && dc_ != nullptr) propres_ |= aBrosse;
    const HGDIOBJ choisie = faite != nullptr ? static_cast<HGDIOBJ>(faite) : GetStockObject(HOLLOW_BRUSH);
    selectionneSuivi(choisie, brosse_);
    return static_cast<HBRUSH>(choisie);
}

void CacheGdi::selectionnePolice(const LOGFONTA& description) {
    // Descriptions are compared byte by byte, the unused end of the face name included, so callers
    // should zero the structure before filling it; otherwise the same font can take several
    // entries.
    const HFONT police = trouveOuCree(
        polices_, description, police_, SYSTEM_FONT,
        [](const LOGFONTA& a, const LOGFONTA& b) { return std::memcmp(&a, &b, sizeof a) == 0; },
        [&] { return CreateFontIndirectA(&description); });
    if (police != nullptr && dc_ != nullptr) propres_ |= aPolice;
    selectionneSuivi(police != nullptr ? static_cast<HGDIOBJ>(police) : GetStockObject(SYSTEM_FONT), police_);
}

void CacheGdi::selectionne(HGDIOBJ objet, DWORD genre) {
    switch (genre) {
        case OBJ_PEN:
            selectionneSuivi(objet, stylo_);
            break;
        case OBJ_BRUSH:
            selectionneSuivi(objet, brosse_);
            break;
        case OBJ_FONT:
            selectionneSuivi(objet, police_);
            break;
        default:
            // Other kinds are not tracked, so they are selected at each call and detache does not
            // take them out.
            if (dc_ != nullptr) SelectObject(dc_, objet);
            break;
    }
}

void CacheGdi::couleurTexte(COLORREF couleur) {
    if (dc_ == nullptr || couleur == couleurTexte_) return;
    SetTextColor(dc_, couleur);
    couleurTexte_ = couleur;
}

HBRUSH CacheGdi::brosseCourante() const {
    if (brosse_ != nullptr || dc_ == nullptr) return static_cast<HBRUSH>(brosse_);
    return static_cast<HBRUSH>(GetCurrentObject(dc_, OBJ_BRUSH));
}

void CacheGdi::libere() {
    // First, because an object still selected into a context cannot be deleted.
    detache();
    const auto vide = [](auto& e) {
        for (std::size_t i = 0; i < e.nombre; ++i) e.entrees[i].objet.libere();
        e.nombre = 0;
        e.prochaineRemplacee = 0;
    };
    vide(stylos_);
    vide(brosses_);
    vide(polices_);
}

}  // namespace vcl
