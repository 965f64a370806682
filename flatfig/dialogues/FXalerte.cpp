/*
 * Shows a modal box with a math message above its buttons and returns the value that the box call
 * gives. The caption list is parsed first, then the message is measured, the layout computed from
 * both, the box placed on the desktop rectangle, and a description handed to the modal call.
 * Measuring and painting share the current text size, so both set size 0, style 0 before they use
 * it. The exported functions only convert their text arguments to views and run the same routine
 * inside a guard.
 */
#include "flatfig/dialogues/FXalerte.h"

#include <string>

#include <windows.h>

#include "commun/GardeExport.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/FXdispositionMaths.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "vcl/BoiteBoutons.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr std::size_t longueurMaxMessage = 1999, longueurMaxListe = 255;
constexpr COLORREF noirAlerte = 1;

}  // namespace

// The view of the list is copied into a string for the parser. More than five buttons ends the
// call before the current text size is touched.
std::int32_t alerte(std::string_view message, std::string_view titre, std::string_view liste) {
    const TboutonsAlerte boutons = lisBoutonsAlerte(std::string(liste));
    if (boutons.tropDeBoutons) return -1;
    RECT r{};
    GetWindowRect(GetDesktopWindow(), &r);
    const TrectangleBureau bureau{r.left, r.top, r.right, r.bottom};
    // The buttons are sized in the cell the caller left; the message is
    // measured and drawn in size 0, style 0.
    const std::int32_t celluleBoutons = largeurCellule();
    appliqueTailleEtType(0, 0);
    // A message of 2500 characters keeps its first 1999. The copy also supplies the ending zero
    // that the measuring and drawing calls need.
    const std::string texte(message.substr(0, longueurMaxMessage));
    const Encombrement mesure = encombrementTexteZ(texte.c_str());
    const TdispositionAlerte d =
        dispositionAlerte(boutons, mesure, titre.size(), celluleBoutons, largeurCellule(), hauteurCellule());
    // The layout gives a client size, while placement needs the outer size with frame and caption,
    // hence this conversion first.
    const SIZE taille = vcl::tailleBoite(d.largeurClient, d.hauteurClient);
    const TpositionFenetre place = placeAlerte(boutons, taille.cx, taille.cy, bureau);

    vcl::DescriptionBoite boite;
    boite.titre = std::string(titre);
    boite.x = place.x;
    boite.y = place.y;
    boite.largeurClient = d.largeurClient;
    boite.hauteurClient = d.hauteurClient;
    for (std::size_t i = 0; i < d.boutons.size(); ++i) {
        const TrectangleBouton& b = d.boutons[i];
        boite.boutons.push_back({boutons.legendes[i], b.x, b.y, b.largeur, b.hauteur});
    }
    // The lambda holds references to locals of this function, which stay valid because the modal
    // call below returns before they go out of scope.
    boite.peint = [&](HDC dc) {
        // Set again at each paint, since the current size is shared and may have changed after the
        // measure; otherwise the text would not fit the computed layout.
        appliqueTailleEtType(0, 0);
        fixeCouleurTexteCourante(noirAlerte);
        expformTexteLignes(dc, texte.c_str(), noirAlerte, d.colonneMessage, d.ligneMessage, noirAlerte, 2, 0, 0);
    };
    return vcl::boiteBoutonsModale(nullptr, boite);
}

}  // namespace flatfig

extern "C" {

std::int32_t FX_REGISTRE FXalerte(const char* message, const FXChaine255* titre, const FXChaine255* boutons) {
    return commun::appelGarde(std::int32_t{0}, [&] {
        return flatfig::alerte(message != nullptr ? message : "", commun::vue(titre), commun::vue(boutons));
    });
}

std::int32_t FX_STDCALL Alerte(const char* message, const char* titre, const char* boutons) {
    return commun::appelGarde(std::int32_t{0}, [&] {
        // Null becomes an empty text, and a caption of 300 characters is cut to 255; a shorter one
        // passes whole.
        const auto court = [](const char* t) {
            return t != nullptr ? std::string_view(t).substr(0, flatfig::longueurMaxListe) : std::string_view();
        };
        return flatfig::alerte(message != nullptr ? message : "", court(titre), court(boutons));
    });
}

bool FX_REGISTRE FXalerteEnCours() {
    return commun::appelGarde(false, [] { return false; });
}

}
