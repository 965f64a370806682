#include "flatfig/fenetre/desTextFenetre.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "commun/FXBasCal.h"
#include "commun/GardeExport.h"
#include "vcl/CacheGdi.h"

namespace flatfig {

using namespace commun;

namespace {

// The fonts the writes without a paint's cache are made in, kept from one
// write to the next: a caller writing hundreds of labels (the space
// library's point names) asks for the same few fonts each time, and making
// and deleting one costs more than the text. None stays selected: each
// write selects the system font again at its end, as it always did.
class PolicesGardees {
public:
    static constexpr std::size_t capacite = 16;

    // The font of that description, made when missing; past the capacity
    // the oldest goes, the system font put in its place in dc first when it
    // is the one selected there.
    HFONT police(HDC dc, const LOGFONTA& description) {
        for (std::size_t i = 0; i < nombre_; ++i)
            if (std::memcmp(&entrees_[i].description, &description, sizeof description) == 0)
                return entrees_[i].police.get();
        std::size_t place = nombre_;
        if (place == capacite) {
            place = prochaine_;
            prochaine_ = (prochaine_ + 1) % capacite;
            if (GetCurrentObject(dc, OBJ_FONT) == entrees_[place].police.get())
                SelectObject(dc, GetStockObject(SYSTEM_FONT));
        }
        vcl::Police nouvelle(CreateFontIndirectA(&description));
        if (!nouvelle) return nullptr;
        entrees_[place].description = description;
        entrees_[place].police = std::move(nouvelle);
        if (place == nombre_) ++nombre_;
        return entrees_[place].police.get();
    }

private:
    struct Entree {
        LOGFONTA description{};
        vcl::Police police;
    };
    std::array<Entree, capacite> entrees_{};
    std::size_t nombre_ = 0, prochaine_ = 0;
};

PolicesGardees& policesGardees() {
    static PolicesGardees polices;
    return polices;
}

}  // namespace

TraceurGdi::~TraceurGdi() {
    if (etatSauve_ != 0) termineFormule();
    if (modeFondAvant_ != 0) fondTransparent(false);
    // The cache's owner puts the stock objects back when its paint ends.
    if (cache_ != nullptr) return;
    if (police_ != nullptr) SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    if (stylo_) SelectObject(dc_, GetStockObject(BLACK_PEN));
}

void TraceurGdi::selectionneStock(int stock, DWORD genre) {
    if (cache_ != nullptr) {
        cache_->selectionne(GetStockObject(stock), genre);
    } else {
        SelectObject(dc_, GetStockObject(stock));
    }
}

void TraceurGdi::commenceFormule(COLORREF couleur, bool sauverEtat) {
    // The saved state must not hold a font of ours: the formula may replace
    // and delete it before the state comes back.
    if (sauverEtat && (police_ != nullptr || cache_ != nullptr)) selectionneStock(SYSTEM_FONT, OBJ_FONT);
    if (sauverEtat) etatSauve_ = SaveDC(dc_);
    selectionneStock(HOLLOW_BRUSH, OBJ_BRUSH);
    prendStylo(1, couleur);
}

void TraceurGdi::termineFormule() {
    if (cache_ != nullptr) {
        cache_->selectionne(GetStockObject(BLACK_PEN), OBJ_PEN);
    } else if (stylo_) {
        SelectObject(dc_, GetStockObject(BLACK_PEN));
        stylo_.libere();
    }
    if (etatSauve_ != 0) {
        RestoreDC(dc_, etatSauve_);
        etatSauve_ = 0;
        if (cache_ != nullptr) cache_->oublieSelection();
    }
}

void TraceurGdi::fondTransparent(bool transparent) {
    if (transparent) {
        const int avant = SetBkMode(dc_, TRANSPARENT);
        if (modeFondAvant_ == 0) modeFondAvant_ = avant;
    } else if (modeFondAvant_ != 0) {
        SetBkMode(dc_, modeFondAvant_);
        modeFondAvant_ = 0;
    }
}

void TraceurGdi::prendStylo(int epaisseur, COLORREF couleur) {
    if (cache_ != nullptr) {
        cache_->selectionneStylo(PS_SOLID, epaisseur, couleur);
        return;
    }
    vcl::Stylo nouveau(CreatePen(PS_SOLID, epaisseur, couleur));
    SelectObject(dc_, nouveau.get());
    stylo_ = std::move(nouveau);
}

void TraceurGdi::selectionnePolice(const TpoliceFormule& p) {
    LOGFONTA lf{};
    lf.lfHeight = p.hauteur;
    lf.lfWidth = p.largeur;
    lf.lfEscapement = p.echappement;
    lf.lfOrientation = p.orientation;
    lf.lfWeight = p.graisse;
    lf.lfItalic = p.italique;
    lf.lfUnderline = p.souligne;
    lf.lfStrikeOut = p.barre;
    lf.lfCharSet = p.jeuCaracteres;
    lf.lfOutPrecision = p.precisionSortie;
    lf.lfClipPrecision = p.precisionDecoupe;
    lf.lfQuality = p.qualite;
    lf.lfPitchAndFamily = p.pasEtFamille;
    p.nom.copieVers(lf.lfFaceName, sizeof lf.lfFaceName);
    if (cache_ != nullptr) {
        cache_->selectionnePolice(lf);
        return;
    }
    // The same font again, as every character write of a formula asks: keep
    // it, and select it only when another one is current (selecting a font
    // again is the dearest step of a short label).
    if (police_ != nullptr && std::memcmp(&lf, &policeChoisie_, sizeof lf) == 0) {
        if (GetCurrentObject(dc_, OBJ_FONT) != police_) SelectObject(dc_, police_);
        return;
    }
    policeChoisie_ = lf;
    police_ = policesGardees().police(dc_, lf);
    SelectObject(dc_, police_ != nullptr ? static_cast<HGDIOBJ>(police_) : GetStockObject(SYSTEM_FONT));
}

void TraceurGdi::couleurTexte(COLORREF couleur) {
    if (cache_ != nullptr) {
        cache_->couleurTexte(couleur);
    } else {
        SetTextColor(dc_, couleur);
    }
}

void TraceurGdi::caractere(int x, int y, char c) { TextOutA(dc_, x, y, &c, 1); }

void TraceurGdi::cellules(int x, int y, std::string_view texte, int pas) {
    // One text call per run of up to 64 characters, each placed by its
    // advance: a call costs far more than a character.
    constexpr std::size_t morceau = 64;
    std::array<INT, morceau> avances;
    avances.fill(pas);
    for (std::size_t debut = 0; debut < texte.size(); debut += morceau) {
        const std::size_t n = std::min(morceau, texte.size() - debut);
        ExtTextOutA(dc_, x + static_cast<int>(debut) * pas, y, 0, nullptr, texte.data() + debut, static_cast<UINT>(n),
                    avances.data());
    }
}

void TraceurGdi::polyligne(const POINT* points, std::size_t nombre) {
    Polyline(dc_, points, static_cast<int>(nombre));
}

void TraceurGdi::arc(const RECT& b, POINT debut, POINT fin) {
    Arc(dc_, b.left, b.top, b.right, b.bottom, debut.x, debut.y, fin.x, fin.y);
}

void ecritTexteStyle(HDC dc, std::string_view texte, COLORREF& couleur, double x, double y, std::uint8_t& style) {
    TraceurGdi t(dc);
    ecritTexteStyle(t, texte, couleur, x, y, style);
}

void emessStylePave(HDC dc, std::string_view texte, COLORREF couleurTexte, double gauche, double haut, double droite,
                    double bas, COLORREF fond, std::uint8_t style) {
    const int ancienMode = SetBkMode(dc, OPAQUE);
    const COLORREF ancienFond = SetBkColor(dc, fond);
    {
        vcl::Brosse brosse(CreateSolidBrush(fond));
        const vcl::Selection selBrosse(dc, brosse.get());
        SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, arrondiPixel(gauche), arrondiPixel(haut), arrondiPixel(droite), arrondiPixel(bas));
        const POINT p = positionTextePave(mesureTexteStyle(texte), gauche, haut, droite, bas);
        SetBkMode(dc, TRANSPARENT);
        COLORREF couleur = couleurTexte;
        ecritTexteStyle(dc, texte, couleur, p.x, p.y, style);
        SelectObject(dc, GetStockObject(BLACK_PEN));
    }
    SetBkMode(dc, ancienMode);
    SetBkColor(dc, ancienFond);
}

void dessineRectangle(HDC dc, std::uint8_t epaisseur, COLORREF couleur, double x1, double y1, double x2, double y2) {
    const vcl::ModeFond mode(dc, TRANSPARENT);
    TraceurGdi t(dc);
    t.prendStylo(epaisseur, couleur);
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));  // stays selected after the call
    Rectangle(dc, arrondiPixel(x1), arrondiPixel(y1), arrondiPixel(x2), arrondiPixel(y2));
}

void dessineSegment(HDC dc, std::uint8_t epaisseur, COLORREF couleur, double x1, double y1, double x2, double y2) {
    TraceurGdi t(dc);
    t.prendStylo(epaisseur, couleur);
    MoveToEx(dc, arrondiPixel(x1), arrondiPixel(y1), nullptr);
    LineTo(dc, arrondiPixel(x2), arrondiPixel(y2));
}

namespace {

template <std::size_t N>
void dessineGlyphe(HDC dc, COLORREF couleur, const std::array<POINT, N>& points) {
    const vcl::ModeFond mode(dc, TRANSPARENT);
    TraceurGdi t(dc);
    t.prendStylo(1, couleur);
    t.polyligne(points.data(), points.size());
}

}  // namespace

void dessineAccolade(HDC dc, COLORREF couleur, double colonne, double ligne, double hauteur) {
    dessineGlyphe(dc, couleur, pointsAccolade(colonne, ligne, hauteur));
}
void dessineCrochetGauche(HDC dc, COLORREF couleur, double colonne, double ligne, double hauteur) {
    dessineGlyphe(dc, couleur, pointsCrochetGauche(colonne, ligne, hauteur));
}
void dessineCrochetDroit(HDC dc, COLORREF couleur, double colonne, double ligne, double hauteur) {
    dessineGlyphe(dc, couleur, pointsCrochetDroit(colonne, ligne, hauteur));
}

}  // namespace flatfig


extern "C" void FX_REGISTRE SetTexteCoul(HDC dc, COLORREF couleur) {
    commun::appelGarde([&] {
        flatfig::fixeCouleurTexteCourante(couleur);
        SetTextColor(dc, couleur);
    });
}

extern "C" void FX_REGISTRE EmessG(HDC dc, const FXChaine255* texte, FX_PILE(double x, double y)) {
    commun::appelGarde([&] {
        flatfig::TraceurGdi t(dc);
        flatfig::emessG(t, commun::vue(texte), x, y);
    });
}

extern "C" void FX_REGISTRE DessineRectangle(HDC dc, std::uint8_t epaisseur, COLORREF couleur,
                                             FX_PILE(double x1, double y1, double x2, double y2)) {
    commun::appelGarde([&] { flatfig::dessineRectangle(dc, epaisseur, couleur, x1, y1, x2, y2); });
}

extern "C" void FX_REGISTRE DessineSegment(HDC dc, std::uint8_t epaisseur, COLORREF couleur,
                                           FX_PILE(double x1, double y1, double x2, double y2)) {
    commun::appelGarde([&] { flatfig::dessineSegment(dc, epaisseur, couleur, x1, y1, x2, y2); });
}

extern "C" void FX_REGISTRE EmessStylePave(HDC dc, const FXChaine255* texte, COLORREF couleurTexte,
                                           FX_PILE(double gauche, double haut, double droite, double bas,
                                                   COLORREF fond, std::uint8_t style)) {
    commun::appelGarde([&] {
        flatfig::emessStylePave(dc, commun::vue(texte), couleurTexte, gauche, haut, droite, bas, fond, style);
    });
}
