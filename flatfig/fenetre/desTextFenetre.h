#pragma once
// The device-context half of the text cells (flatfig/formule/desText.h):
// the traceur that draws with GDI, the pen and box routines and the exports
// that take a device context.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flatfig/formule/desText.h"
#include "vcl/CacheGdi.h"
#include "vcl/Gdi.h"

namespace flatfig {

// Draws into a device context. Given a cache attached to that context (a
// paint's), its fonts, pens and text colour come from the cache and are kept
// there. Without one, the pen it creates lives while it does (each new one
// replaces and deletes the one before), its fonts come from the library's
// kept fonts, and at the end the system font and the black pen are selected
// again and its own pen deleted.
class TraceurGdi final : public Traceur {
public:
    explicit TraceurGdi(HDC dc, vcl::CacheGdi* cache = nullptr) : dc_(dc), cache_(cache) {}
    ~TraceurGdi() override;
    TraceurGdi(const TraceurGdi&) = delete;
    TraceurGdi& operator=(const TraceurGdi&) = delete;

    HDC dc() const { return dc_; }
    // The solid drawing pen of the polylines and arcs.
    void prendStylo(int epaisseur, COLORREF couleur);

    void selectionnePolice(const TpoliceFormule& police) override;
    void couleurTexte(COLORREF couleur) override;
    void caractere(int x, int y, char c) override;
    void cellules(int x, int y, std::string_view texte, int pas) override;
    void polyligne(const POINT* points, std::size_t nombre) override;
    void arc(const RECT& boite, POINT debut, POINT fin) override;
    void commenceFormule(COLORREF couleur, bool sauverEtat) override;
    void termineFormule() override;
    void fondTransparent(bool transparent) override;

private:
    // A stock object selected, through the cache when there is one.
    void selectionneStock(int stock, DWORD genre);

    HDC dc_;
    vcl::CacheGdi* cache_;
    HFONT police_ = nullptr;    // one of the kept fonts
    LOGFONTA policeChoisie_{};  // the record police_ was made from
    vcl::Stylo stylo_;
    int etatSauve_ = 0;
    int modeFondAvant_ = 0;
};

void ecritTexteStyle(HDC dc, std::string_view texte, COLORREF& couleur, double x, double y, std::uint8_t& style);
void emessStylePave(HDC dc, std::string_view texte, COLORREF couleurTexte, double gauche, double haut, double droite,
                    double bas, COLORREF fond, std::uint8_t style);
void dessineRectangle(HDC dc, std::uint8_t epaisseur, COLORREF couleur, double x1, double y1, double x2, double y2);
void dessineSegment(HDC dc, std::uint8_t epaisseur, COLORREF couleur, double x1, double y1, double x2, double y2);
void dessineAccolade(HDC dc, COLORREF couleur, double colonne, double ligne, double hauteur);
void dessineCrochetGauche(HDC dc, COLORREF couleur, double colonne, double ligne, double hauteur);
void dessineCrochetDroit(HDC dc, COLORREF couleur, double colonne, double ligne, double hauteur);

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools (register
// convention, length-prefixed texts, coordinates in pixels rounded ties to even).
extern "C" void FX_REGISTRE SetTexteCoul(HDC dc, COLORREF couleur);
extern "C" void FX_REGISTRE EmessG(HDC dc, const FXChaine255* texte, FX_PILE(double x, double y));
extern "C" void FX_REGISTRE DessineRectangle(HDC dc, std::uint8_t epaisseur, COLORREF couleur,
                                             FX_PILE(double x1, double y1, double x2, double y2));
extern "C" void FX_REGISTRE DessineSegment(HDC dc, std::uint8_t epaisseur, COLORREF couleur,
                                           FX_PILE(double x1, double y1, double x2, double y2));
extern "C" void FX_REGISTRE EmessStylePave(HDC dc, const FXChaine255* texte, COLORREF couleurTexte,
                                           FX_PILE(double gauche, double haut, double droite, double bas,
                                                   COLORREF fond, std::uint8_t style));
