/*
 * Measures a short math text, sizes a popup window around it, places that window near a screen
 * point and paints it with a thin frame. One InfoObj carries the text, its measured extents and
 * the client size from afficheInfoObj to the paint callback peint, so they are filled in before
 * the window is shown. Measuring and painting both run under PoliceDeLaBulle, so the box fits what
 * is drawn in it. The exported functions only wrap the namespace functions of the same names in
 * appelGarde.
 */
#include "flatfig/fenetre/FXinfoObj.h"

#include <memory>
#include <string>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/FXdispositionMaths.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/desTextFenetre.h"
#include "vcl/FenetrePeinte.h"

namespace flatfig {

using namespace commun;

namespace {

// As a COLORREF, 1 is red 1 with no green or blue, which looks black.
constexpr COLORREF bleuInfo = RGB(0, 0, 255), noirInfo = 1, argentInfo = RGB(192, 192, 192);
// In pixels; peint divides it by the cell size because expFormTexte is given its position in
// cells.
constexpr std::int32_t marge = 4;

struct InfoObj {
    vcl::FenetrePeinte fenetre;
    std::string texte;
    Encombrement mesure;
    std::int32_t largeurClient = 0, hauteurClient = 0;
};
std::unique_ptr<InfoObj> info;

// The tip's text is painted at size 0 whatever size the window that showed
// it left in force (a dialog's template cells leave size 1): it is measured
// and placed in that font too, and the font state found is given back.
class PoliceDeLaBulle {
public:
    // The member initialisers run before the body, so the state found is recorded before
    // appliqueTailleEtType replaces it.
    PoliceDeLaBulle() : police_(policeCourante()), largeur_(largeurCellule()), hauteur_(hauteurCellule()) {
        appliqueTailleEtType(0, 0);
    }
    ~PoliceDeLaBulle() {
        policeCourante() = police_;
        fixeCellule(largeur_, hauteur_);
    }
    // A copy would give the saved state back a second time, at the end of its own life.
    PoliceDeLaBulle(const PoliceDeLaBulle&) = delete;
    PoliceDeLaBulle& operator=(const PoliceDeLaBulle&) = delete;

private:
    TpoliceFormule police_;
    std::uint8_t largeur_, hauteur_;
};

void peint(HDC dc) {
    // afficheInfoObj sets info only after the window is created, so a paint arriving during
    // creation draws nothing.
    if (info == nullptr) return;
    const PoliceDeLaBulle police;
    COLORREF couleurFormule = bleuInfo, couleurTexte = bleuInfo;
    std::uint8_t styleFormule = 2, styleTexte = 0;
    // Subtracting dessus puts the top of the text on the margin: with dessus at -6 the origin is
    // at 4 + 6 = 10 pixels.
    expFormTexte(dc, info->texte, couleurFormule, static_cast<double>(marge) / largeurCellule(),
                 static_cast<double>(marge - info->mesure.dessus) / hauteurCellule(), couleurTexte, styleFormule,
                 styleTexte, 0);
    // A one-pixel frame, lit from the top left.
    RECT fenetre{};
    GetWindowRect(info->fenetre.handle(), &fenetre);
    const double w = info->largeurClient, h = info->hauteurClient;
    dessineSegment(dc, 1, noirInfo, 0, h - 1, fenetre.right - fenetre.left, h - 1);
    dessineSegment(dc, 1, noirInfo, w - 1, 0, w - 1, h);
    dessineSegment(dc, 1, argentInfo, 0, 0, w, 0);
    dessineSegment(dc, 1, argentInfo, 0, 0, 0, h);
}

void signaleOuverte(bool ouverte) {
    if (TtableDesVariablesPartagees* partage = tablePartagee()) partage->infoObjetOuverte = ouverte;
}

}  // namespace

void afficheInfoObj(std::int32_t x, std::int32_t y, std::string_view texte) {
    if (info == nullptr) {
        auto nouvelle = std::make_unique<InfoObj>();
        // On failure the new object is dropped, info stays null and the shared flag is not
        // touched.
        if (!nouvelle->fenetre.cree("FXInfoObj", "InfoObj", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                                    GetSysColor(COLOR_INFOBK), peint))
            return;
        info = std::move(nouvelle);
    }
    signaleOuverte(true);
    // The tip keeps its own copy, at most 255 characters, because later paints read it after the
    // caller has returned.
    info->texte = std::string(texte.substr(0, 255));
    bool resultat = true;
    {
        const PoliceDeLaBulle police;
        info->mesure = encombrementTexteMaths(info->texte, resultat);
    }
    const TpositionFenetre client = tailleClientInfo(info->mesure);
    info->largeurClient = client.x;
    info->hauteurClient = client.y;
    RECT bureau{};
    GetWindowRect(GetDesktopWindow(), &bureau);
    // Placement uses the outer size, so the borders count when the box is kept inside the desktop.
    const SIZE exterieur = info->fenetre.tailleExterieure(client.x, client.y);
    const TpositionFenetre p =
        placeInfo(x, y, exterieur.cx, exterieur.cy, {bureau.left, bureau.top, bureau.right, bureau.bottom});
    info->fenetre.placeClient(p.x, p.y, client.x, client.y);
    info->fenetre.montre(false);
    // Paints at once instead of waiting for the message loop to deliver the paint message.
    UpdateWindow(info->fenetre.handle());
}

void fermeInfoObj() {
    if (info == nullptr) return;
    info->fenetre.cache();
    info.reset();
    signaleOuverte(false);
}

HWND fenetreInfoObj() { return info != nullptr ? info->fenetre.handle() : nullptr; }

}  // namespace flatfig

extern "C" {

void FX_REGISTRE afficheInfoObj(std::int32_t x, std::int32_t y, const FXChaine255* texte) {
    commun::appelGarde([&] { flatfig::afficheInfoObj(x, y, commun::vue(texte)); });
}

void FX_REGISTRE fermeInfoObj() {
    commun::appelGarde([] { flatfig::fermeInfoObj(); });
}

}
