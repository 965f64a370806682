/*
 * Copies a figure to the clipboard or saves it to a file, as a bitmap or a metafile. Bitmaps go
 * through the plane library: its picture slot is filled, then one of its exports copies or saves
 * it. Metafiles are painted here, by turning the shared painter to a metafile canvas for one
 * paint. Both paths rest on the copy frame that ecritCadreCopie writes to the shared record, so it
 * has to run first.
 */
#include "volfig/fenetre/VXimagesFigure.h"

#include <cctype>
#include <cmath>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "vcl/Metafichier.h"
#include "vcl/PressePapiers.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace volfig {

namespace {

constexpr std::uint8_t typeCopieNoir = 3;

// The painter turned to a metafile canvas for one paint: the canvas, the
// metafile switch, the scale and the black drawing set and the zones laid
// out for them; all put back, and the zones laid out again, when the owner
// goes.
class PeintureMetafichier {
public:
    // The former state is copied before anything is changed. The zones are laid out last, once the
    // scale they depend on is set.
    PeintureMetafichier(TfigureVolfig& f, HDC dc, double facteur, bool noir) : f_(f), avant_(peintre()) {
        TetatPeintre& e = peintre();
        e.dc = dc;
        e.metafileEnCours = true;
        // An exact comparison is enough: enregistreEMF passes the literal 1.0 for an unscaled
        // picture.
        e.modeEchelle = facteur != 1.0;
        e.facteurEchelle = facteur;
        e.enNoir = noir;
        calculeZonesDessin(f_);
    }
    // Puts back just the five fields the constructor set, then lays the zones out again at the
    // former scale. As a destructor it also runs if the painting throws.
    ~PeintureMetafichier() {
        TetatPeintre& e = peintre();
        e.dc = avant_.dc;
        e.metafileEnCours = avant_.metafileEnCours;
        e.modeEchelle = avant_.modeEchelle;
        e.facteurEchelle = avant_.facteurEchelle;
        e.enNoir = avant_.enNoir;
        calculeZonesDessin(f_);
    }
    PeintureMetafichier(const PeintureMetafichier&) = delete;
    PeintureMetafichier& operator=(const PeintureMetafichier&) = delete;

private:
    TfigureVolfig& f_;
    const TetatPeintre avant_;
};

// The export area painted onto the metafile's canvas, its corner at the
// canvas's origin.
HENHMETAFILE enregistre(TfigureVolfig& f, vcl::Metafichier& meta, double facteur, bool noir, bool depuisDessin) {
    // A metafile that could not be created has no canvas; callers take null as failure.
    if (meta.dc() == nullptr) return nullptr;
    {
        // The inner scope gives the painter its former canvas back before meta.ferme() closes this
        // one.
        const PeintureMetafichier peinture(f, meta.dc(), facteur, noir);
        const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        // Read after the zones were laid out again, so the corner is in the scaled coordinates the
        // painter uses. With a corner at (120, 40), that point lands at (0, 0) of the picture.
        const TrectangleEcran& r = blocDessin(f).rectangleDessin;
        if (depuisDessin) SetWindowOrgEx(meta.dc(), r.gauche, r.haut, nullptr);
        else if (partage != nullptr) SetWindowOrgEx(meta.dc(), partage->gaucheCopie, partage->hautCopie, nullptr);
        peintFigure(f);
    }
    // The handle now belongs to the caller, who must delete it or give it away.
    return meta.ferme();
}

std::string majuscules(std::string_view texte) {
    std::string s(texte);
    // The cast matters: toupper is undefined for negative values, which accented letters give
    // where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The back buffer's export area into the plane library's picture slot.
bool remplitImage(TfigureVolfig& f) {
    const auto remplit = exportsPlans().remplitImageImpression;
    if (remplit == nullptr) return false;
    remplit(imageFigure(f));
    return true;
}

}  // namespace

// With referenceLargeurImage set, the reference size is the width of the whole picture; otherwise
// it is that of pixelsParUnite pixels. For 10 mm, 50 pixels and an export 400 pixels wide: 10 *
// 400 / 50 = 80 mm, rounded to a whole number. A zero pixelsParUnite makes the quotient non-finite
// and gives 0, which copieMetafile refuses.
double largeurCopieMillimetres(const TfigureVolfig& f, std::int32_t largeurExport) {
    if (f.referenceLargeurImage != 0) return f.tailleReferenceMm;
    const double mm = std::nearbyint(f.tailleReferenceMm * static_cast<double>(largeurExport) / f.pixelsParUnite);
    return std::isfinite(mm) ? mm : 0;
}

void copieImageFigure(TfigureVolfig& f, int genre) {
    ecritCadreCopie(f);
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr) return;
    // The screen copy leaves the width in millimetres as it was; the two others need it fresh.
    if (genre != copieBitmapEcran) partage->largeurCopieMm = largeurCopieMillimetres(f, partage->largeurCopie);
    const TexportsPlans& plans = exportsPlans();
    if (genre == copieBitmapAjustee) {
        // The copy runs only if the slot was filled, so an old picture is not put on the clipboard
        // in its place.
        if (remplitImage(f) && plans.copieAjusteeImage != nullptr) plans.copieAjusteeImage();
    } else if (genre == copieBitmapEcran) {
        if (remplitImage(f) && plans.copieImage != nullptr) plans.copieImage();
    } else {
        copieMetafile(f);
    }
}

bool copieMetafile(TfigureVolfig& f) {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr) return false;
    const std::int32_t largeur = partage->largeurCopie, hauteur = partage->hauteurCopie;
    const double largeurMm = partage->largeurCopieMm;
    // Guards the divisions by largeur below and keeps lrint away from non-finite values.
    if (largeur <= 0 || hauteur <= 0 || !std::isfinite(largeurMm) || largeurMm <= 0) return false;
    // Metafile frames are in hundredths of a millimetre. A copy of 400 by 300 pixels, 80 mm wide,
    // gives 8000, and 8000 * 300 / 400 = 6000 for the height.
    const auto centiemes = static_cast<LONG>(std::lrint(largeurMm * 100));
    const RECT cadre{0, 0, centiemes, static_cast<LONG>(std::lrint(static_cast<double>(centiemes) * hauteur / largeur))};
    // The first pass only tells the device the metafile is recorded for:
    // the picture is painted at the scale that gives it the width wanted.
    const double pixelsParMm = vcl::pixelsParMillimetreSansReference(cadre);
    if (pixelsParMm <= 0) return false;
    vcl::Metafichier meta(nullptr, cadre);
    // The factor brings the pixel width to the width wanted: 80 mm for 400 pixels on a device of 4
    // pixels per millimetre gives 0.8, so 320 pixels, which are 80 mm there.
    HENHMETAFILE image = enregistre(f, meta, largeurMm / largeur * pixelsParMm, f.typeCopie == typeCopieNoir, true);
    if (image == nullptr) return false;
    const bool donne = vcl::metafichierAuPressePapiers(image);
    // Once the clipboard has taken the handle it belongs to the system and must not be deleted, so
    // image is tested again after the call.
    if (image != nullptr) DeleteEnhMetaFile(image);
    return donne;
}

// Saved at screen scale and in colour whatever typeCopie says. The origin comes from the shared
// record, so ecritCadreCopie must have run before.
bool enregistreEMF(TfigureVolfig& f, const std::string& nomFichier) {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr || partage->largeurCopie <= 0 || partage->hauteurCopie <= 0) return false;
    const vcl::ContexteFenetre fenetre(f.fenetre.fenetreDessin);
    vcl::Metafichier meta(fenetre.dc(), vcl::cadreEnCentiemes(fenetre.dc(), partage->largeurCopie, partage->hauteurCopie));
    const HENHMETAFILE image = enregistre(f, meta, 1.0, false, false);
    if (image == nullptr) return false;
    const bool ecrit = vcl::enregistreMetafichierSous(image, nomFichier);
    DeleteEnhMetaFile(image);
    return ecrit;
}

bool enregistreImageFigure(TfigureVolfig& f, std::string_view nomFichier) {
    ecritCadreCopie(f);
    // The last four characters, in capitals: "plan.jpg" gives ".JPG". A name ending in ".jpeg"
    // gives "JPEG" and is refused. Names of four characters or fewer are compared whole.
    const std::string extension = majuscules(nomFichier.size() > 4 ? nomFichier.substr(nomFichier.size() - 4) : nomFichier);
    const std::string nom(nomFichier);
    if (extension == ".JPG") {
        const auto enregistreJpeg = exportsPlans().enregistreJpeg;
        return enregistreJpeg != nullptr && remplitImage(f) && enregistreJpeg(nom.c_str());
    }
    if (extension == ".EMF") return enregistreEMF(f, nom);
    return false;
}

}  // namespace volfig

using namespace volfig;

extern "C" {

bool FX_REGISTRE VXenregistreImageFigure(std::int16_t numeroFigure, const char* nomFichier) {
    return commun::appelGarde(false, [&] {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        // The null test comes before the name is made into a string.
        if (f == nullptr || nomFichier == nullptr) return false;
        return enregistreImageFigure(*f, commun::Chaine255(nomFichier).vue());
    });
}

void FX_STDCALL VXCopierDessin(std::int16_t numeroFigure) {
    commun::appelGarde([&] {
        if (TfigureVolfig* f = figureDeNumero(numeroFigure)) copieImageFigure(*f, copieBitmapEcran);
    });
}

void FX_STDCALL VXCopierDessinAjuste(std::int16_t numeroFigure, std::int16_t largeur) {
    commun::appelGarde([&] {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        // A width that prendLargeurCopieAjustee refuses ends the call with nothing copied.
        if (f != nullptr && prendLargeurCopieAjustee(*f, largeur)) copieImageFigure(*f, copieBitmapAjustee);
    });
}

}
