/*
 * Turns a figure into a clipboard picture, an image file or a printed page. Bitmap output starts
 * from the figure's drawing buffer: calculeCadreCopie writes the copy rectangle into the shared
 * record, remplitImage cuts that area into the record's picture slot, and a consumer takes it out
 * to save, copy or print. Metafile output repaints the figure instead, under the temporary painter
 * state of PeintureImage. Several exports run a single step, so the rectangle, the width in
 * millimetres and the slot must have been filled by earlier calls.
 */
#include "flatfig/fenetre/FXimages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "commun/BaseType.h"
#include "commun/FXBasCal.h"
#include "commun/GardeExport.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/fenetre/FXDesFig.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "vcl/Gdi.h"
#include "vcl/Image.h"
#include "vcl/Imprimante.h"
#include "vcl/Metafichier.h"
#include "vcl/PressePapiers.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr int qualiteJpeg = 100;

std::int32_t arrondi(double v) { return static_cast<std::int32_t>(arrondiEntierLong(v)); }

// The picture waiting in the slot, taken out of it: the slot is empty
// whatever becomes of the picture.
vcl::Bitmap prendImageEnAttente() {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr) return vcl::Bitmap();
    // Ownership moves to the returned object, so a caller that gives up early still frees the
    // picture.
    return vcl::Bitmap(std::exchange(partage->imageCopie, nullptr));
}

void rangeImage(vcl::Bitmap image) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr) return;
    // The slot owns its bitmap: the old one is deleted before being replaced, and detache stops
    // the argument's destructor from deleting the new one. Without a shared record the argument
    // simply frees it.
    if (partage->imageCopie != nullptr) DeleteObject(partage->imageCopie);
    partage->imageCopie = image.detache();
}

// A size of the bitmap, 0 x 0 when it cannot be read.
SIZE tailleBitmap(HBITMAP b) {
    BITMAP info{};
    if (b == nullptr || GetObjectA(b, sizeof info, &info) == 0) return {0, 0};
    return {info.bmWidth, info.bmHeight};
}

// The painter's picture switches and the drawing target for one paint into
// a picture; everything is put back, and the block laid out again at screen
// scale, when the owner goes.
class PeintureImage {
public:
    PeintureImage(TfigureFlatfig& f, HDC dc, double facteur, bool monochrome)
        : f_(f), peintre_(etatPeintre()), avant_(peintre_), sauver_(autoriseSaveDC()) {
        f_.fenetre.peintureImage = true;
        // A factor of exactly 1.0, as the metafile file uses, leaves scale mode off.
        peintre_.modeEchelle = facteur != 1.0;
        peintre_.facteurEchelle = facteur;
        peintre_.monochrome = monochrome;
        // Laid out after the scale is set and before any painting, so the block's rectangles are
        // already those of the picture.
        miseEnPageBloc(f_);
        f_.fenetre.contexteDessin = dc;
        // The painter selects its own pens and fonts into a context nobody
        // else holds: no state to save around each formula.
        fixeAutoriseSaveDC(false);
    }
    ~PeintureImage() {
        fixeAutoriseSaveDC(sauver_);
        f_.fenetre.contexteDessin = nullptr;
        f_.fenetre.peintureImage = false;
        peintre_.modeEchelle = avant_.modeEchelle;
        peintre_.facteurEchelle = avant_.facteurEchelle;
        peintre_.monochrome = avant_.monochrome;
        // This must follow the restoring of the scale, otherwise the block would keep the
        // picture's layout on screen.
        miseEnPageBloc(f_);
    }
    PeintureImage(const PeintureImage&) = delete;
    PeintureImage& operator=(const PeintureImage&) = delete;
    // The block must exist: both functions that create this object test it beforehand.
    const TblocDessin& bloc() const { return *f_.fenetre.blocDessin; }

private:
    TfigureFlatfig& f_;
    EtatPeintre& peintre_;
    // Members are initialised in declaration order, so this copy is taken through peintre_ before
    // the constructor body changes the painter.
    const EtatPeintre avant_;
    const bool sauver_;
};

// Metafile copy (modes 2 and 3): painted at the scale the reference device
// gives a picture of the copy width in millimetres, then put on the clipboard.
bool copieMetafichier(TfigureFlatfig& f, bool monochrome) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || f.fenetre.blocDessin == nullptr) return false;
    const std::int32_t largeur = partage->largeurCopie, hauteur = partage->hauteurCopie;
    const double largeurMm = partage->largeurCopieMm;
    // The finite test is needed besides the comparison, because NaN <= 0 is false.
    if (largeur <= 0 || hauteur <= 0 || !std::isfinite(largeurMm) || largeurMm <= 0) return false;
    const std::int32_t centiemes = arrondi(largeurMm * 100);
    // The frame is in hundredths of a millimetre and keeps the proportions: 400 x 300 pixels at
    // 100 mm wide give 10000 x 7500.
    const RECT cadre{0, 0, centiemes, arrondi(static_cast<double>(centiemes) * hauteur / largeur)};
    // The reference device's pixels per millimetre, from the header of a
    // metafile made on it.
    const double pixelsParMm = vcl::pixelsParMillimetreSansReference(cadre);
    if (pixelsParMm <= 0) return false;
    // Scales screen pixels to device pixels: 100 mm over 400 pixels at 12 pixels per millimetre
    // gives 3, so the picture is 1200 pixels wide.
    const double facteur = largeurMm / largeur * pixelsParMm;
    // Made without a reference context, like the metafile measured above, so that its pixels per
    // millimetre apply here.
    vcl::Metafichier meta(nullptr, cadre);
    if (meta.dc() == nullptr) return false;
    {
        const PeintureImage peinture(f, meta.dc(), facteur, monochrome);
        // Read after the painter state is in place, because its constructor lays the block out at
        // the new scale.
        const TrectangleEcran& r = peinture.bloc().rectangleDessin;
        // Moves the drawing's corner to the picture's origin: with r.left = 30, a point painted at
        // x = 30 is recorded at 0.
        SetWindowOrgEx(meta.dc(), r.left, r.top, nullptr);
        peintFigure(f);
    }
    HENHMETAFILE image = meta.ferme();
    if (image == nullptr) return false;
    const bool donne = vcl::metafichierAuPressePapiers(image);
    // A handle accepted by the clipboard belongs to the system and must not be deleted; what is
    // still in image is ours to free.
    if (image != nullptr) DeleteEnhMetaFile(image);
    return donne;
}

// The copy area at screen scale recorded into an enhanced metafile file
// referenced to the context of the window the figure draws into.
bool enregistreMetafichier(TfigureFlatfig& f, const std::string& nom) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || f.fenetre.blocDessin == nullptr) return false;
    const std::int32_t largeur = partage->largeurCopie, hauteur = partage->hauteurCopie;
    if (largeur <= 0 || hauteur <= 0) return false;
    // Held until the function returns: declared before the metafile that refers to it, it is
    // released after it.
    const vcl::ContexteFenetre fenetre(fenetreFigure(f));
    const HDC reference = fenetre.dc();
    const RECT cadre = vcl::cadreEnCentiemes(reference, largeur, hauteur);
    vcl::Metafichier meta(reference, cadre);
    if (meta.dc() == nullptr) return false;
    {
        const PeintureImage peinture(f, meta.dc(), 1.0, false);
        // At screen scale the copy rectangle of the shared record applies as it stands, so its
        // corner becomes the origin.
        SetWindowOrgEx(meta.dc(), partage->gaucheCopie, partage->hautCopie, nullptr);
        peintFigure(f);
    }
    const HENHMETAFILE image = meta.ferme();
    if (image == nullptr) return false;
    const bool ecrit = vcl::enregistreMetafichierSous(image, nom);
    // Freed whether or not the file was written, since saving does not need the handle afterwards.
    DeleteEnhMetaFile(image);
    return ecrit;
}

// The slot refilled from a graphic's copy area (emptied without one).
void remplitImage(HBITMAP graphique) {
    // The discarded result frees the old picture at once, so each early return below leaves an
    // empty slot and not a stale picture.
    prendImageEnAttente();
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (graphique == nullptr || partage == nullptr) return;
    const std::int32_t largeur = partage->largeurCopie, hauteur = partage->hauteurCopie;
    if (largeur <= 0 || hauteur <= 0) return;
    vcl::Bitmap image(vcl::creeBitmap32(largeur, hauteur));
    if (!image) return;
    {
        // These contexts live in their own block so that the new bitmap is no longer selected when
        // it goes into the slot: a bitmap can be selected into one context at a time.
        const vcl::ContexteBitmap source(nullptr, graphique);
        const vcl::ContexteBitmap cible(nullptr, image.get());
        if (source.dc() == nullptr || cible.dc() == nullptr) return;
        // The copy area lands at (0, 0).
        BitBlt(cible.dc(), 0, 0, largeur, hauteur, source.dc(), partage->gaucheCopie, partage->hautCopie, SRCCOPY);
    }
    rangeImage(std::move(image));
}

bool enregistreJpeg(const char* nomFichier) {
    // Taken before the name is tested, so even a null name empties the slot and a second save
    // needs a new fill.
    vcl::Bitmap image = prendImageEnAttente();
    if (!image || nomFichier == nullptr) return false;
    return vcl::enregistreJpeg(image.get(), nomFichier, qualiteJpeg);
}

bool copieAjusteeEnAttente() {
    const vcl::Bitmap image = prendImageEnAttente();
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (!image || partage == nullptr) return false;
    const SIZE taille = tailleBitmap(image.get());
    const TtailleImage t = tailleCopieAjustee(partage->largeurCopieMm, taille.cx, taille.cy);
    if (t.largeur <= 0 || t.hauteur <= 0) return false;
    // One pixel larger each way than the stretched picture: for 300 x 200 the bitmap is 301 x 201,
    // and column 300 and row 200 keep the white laid down first.
    vcl::Bitmap ajustee(vcl::creeBitmap32(t.largeur + 1, t.hauteur + 1));
    if (!ajustee) return false;
    {
        const vcl::ContexteBitmap source(nullptr, image.get());
        const vcl::ContexteBitmap cible(nullptr, ajustee.get());
        if (source.dc() == nullptr || cible.dc() == nullptr) return false;
        PatBlt(cible.dc(), 0, 0, t.largeur + 1, t.hauteur + 1, WHITENESS);
        SetStretchBltMode(cible.dc(), HALFTONE);
        StretchBlt(cible.dc(), 0, 0, t.largeur, t.hauteur, source.dc(), 0, 0, taille.cx, taille.cy, SRCCOPY);
    }
    // Done once the contexts are gone, so the clipboard receives a bitmap that is not selected
    // anywhere.
    return vcl::bitmapAuPressePapiers(ajustee);
}

bool copieEnAttente() {
    vcl::Bitmap image = prendImageEnAttente();
    // With an empty slot the answer is false and the clipboard is not touched.
    return image && vcl::bitmapAuPressePapiers(image);
}

void imprimeEnAttente() {
    const vcl::Bitmap image = prendImageEnAttente();
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (!image || partage == nullptr) return;
    const vcl::ContexteImprimante imprimante = vcl::contexteImprimante();
    if (!imprimante) return;
    const HDC dc = imprimante.dc();
    const SIZE taille = tailleBitmap(image.get());
    // The page is described in pixels and its width also in millimetres, which lets the copy width
    // in millimetres be turned into printer pixels. An empty rectangle stops the job before it
    // starts.
    const TrectangleImpression r =
        rectangleImpression(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, HORZSIZE),
                            partage->largeurCopieMm, taille.cx, taille.cy);
    if (r.droite <= r.gauche || r.bas <= r.haut) return;
    // A device-independent copy: printer drivers do not all take the
    // screen-compatible bitmaps the picture may be.
    const vcl::Bitmap independante = vcl::copieIndependanteParFichier(image.get());
    // Tested before StartDoc, so that a failed conversion leaves no print job behind.
    if (!independante) return;
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = "Figure";
    if (StartDocA(dc, &document) <= 0) return;
    // EndPage is paired with a page that started; EndDoc closes the document in either case.
    if (StartPage(dc) > 0) {
        const vcl::ContexteBitmap source(nullptr, independante.get());
        if (source.dc() != nullptr) {
            SetStretchBltMode(dc, HALFTONE);
            StretchBlt(dc, r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut, source.dc(), 0, 0, taille.cx,
                       taille.cy, SRCCOPY);
        }
        EndPage(dc);
    }
    EndDoc(dc);
}

std::string majuscules(std::string_view texte) {
    std::string s(texte);
    // The cast matters for accented letters: toupper is undefined for a negative char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool calculeCadreCopie(TfigureFlatfig& f) {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    // The cast selects the const overload, which computes the rectangle; without it this function
    // would not be calling that one.
    calculeCadreCopie(static_cast<const TfigureFlatfig&>(f), gauche, haut, largeur, hauteur);
    // Cleared after the rectangle has been computed, and even when there is no shared record to
    // receive it.
    f.objetCadreImage = 0;
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr) return false;
    partage->gaucheCopie = gauche;
    partage->hautCopie = haut;
    partage->largeurCopie = largeur;
    partage->hauteurCopie = hauteur;
    return largeur > 0 && hauteur > 0;
}

HBITMAP tamponPret(TfigureFlatfig& f) {
    if (f.fenetre.blocDessin == nullptr) return nullptr;
    // A reference to the block's own pointer, so a buffer created by peintTampon below is seen by
    // the later test.
    PossessionFenetre<TtamponDessin>& t = f.fenetre.blocDessin->tampon;
    // The drawings are built before they are painted. A buffer that already has its bitmap is used
    // as it is, without repainting.
    if (t == nullptr || !t->bitmap) {
        construitDessinsFigure(f);
        peintTampon(f);
    }
    if (t == nullptr) return nullptr;
    // The copy selects the bitmap into a context of its own.
    t->contexte.reset();
    // The buffer keeps ownership; callers read from the handle and must not delete it.
    return t->bitmap.get();
}

bool copieImageFigure(TfigureFlatfig& f, std::int32_t mode) {
    const HBITMAP tampon = tamponPret(f);
    // The buffer is tested first, so a failure there does not use up the copy zone. A true result
    // also proves that the shared record exists, which is why it is not tested below.
    if (tampon == nullptr || !calculeCadreCopie(f)) return false;
    TtableDesVariablesPartagees* partage = tablePartagee();
    // The screen copy goes pixel for pixel and needs no width in millimetres.
    if (mode != copieEcran) partage->largeurCopieMm = largeurCopieMillimetres(f, partage->largeurCopie);
    switch (mode) {
        case copieAjustee:
            remplitImage(tampon);
            return copieAjusteeEnAttente();
        case copieEcran:
            remplitImage(tampon);
            return copieEnAttente();
        default:
            // Modes other than the two bitmap ones come here, and black and white is used for
            // copieMetaNoirBlanc alone.
            return copieMetafichier(f, mode == copieMetaNoirBlanc);
    }
}

void remplitImageImpression(TfigureFlatfig& f) {
    const HBITMAP tampon = tamponPret(f);
    if (tampon == nullptr || !calculeCadreCopie(f)) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    // Stored along with the picture because imprimeEnAttente reads it later to size the printed
    // figure.
    partage->largeurCopieMm = largeurCopieMillimetres(f, partage->largeurCopie);
    remplitImage(tampon);
}

bool enregistreImageFigure(TfigureFlatfig& f, std::string_view nomFichier) {
    // The copy area comes first, whatever the name: a one-shot copy zone is
    // used up by this save even when the name is refused, and does not
    // limit the next copy.
    const bool cadre = calculeCadreCopie(f);
    // Also protects the subtraction below, which is unsigned and would wrap for a shorter name.
    if (nomFichier.size() < 4) return false;
    // Case does not matter: "plan.jpg" gives ".JPG". A name ending in ".jpeg" gives "JPEG" and is
    // refused.
    const std::string extension = majuscules(nomFichier.substr(nomFichier.size() - 4));
    // A string view need not end with a NUL, so a copy supplies one for the file functions.
    const std::string nom(nomFichier);
    if (extension == ".JPG") {
        const HBITMAP tampon = tamponPret(f);
        if (tampon == nullptr || !cadre) return false;
        remplitImage(tampon);
        return enregistreJpeg(nom.c_str());
    }
    if (extension == ".EMF") {
        // The bitmap itself is not used here; the call makes sure that the figure's drawings have
        // been built before they are repainted into the metafile.
        if (tamponPret(f) == nullptr || !cadre) return false;
        return enregistreMetafichier(f, nom);
    }
    return false;
}

void arreteFXimages() {
    // The result is dropped on purpose, which frees a picture nobody collected.
    prendImageEnAttente();
    vcl::oublieImprimante();
}

}  // namespace flatfig

using namespace flatfig;

extern "C" {

bool FX_REGISTRE enregistreImageJpegFigureFlatvol(const char* nomFichier) {
    return appelGarde(false, [&] { return enregistreJpeg(nomFichier); });
}

void FX_REGISTRE remplitBitmapImpressionCopie(HBITMAP graphique) {
    // The caller's bitmap is read and not kept; null simply empties the slot.
    appelGarde([&] { remplitImage(graphique); });
}

void FX_REGISTRE copieAjusteeBitmapFigureFlatvol() {
    appelGarde([] { copieAjusteeEnAttente(); });
}

void FX_REGISTRE copieBitmapFigureFlatvol() {
    appelGarde([] { copieEnAttente(); });
}

void FX_REGISTRE imprimeFigureFlatvol() {
    // Prints what the slot holds and empties it, so each print needs its own fill beforehand.
    appelGarde([] { imprimeEnAttente(); });
}

void FX_REGISTRE FXmetAjourPrinter() {
    appelGarde([] {
        const vcl::ContexteImprimante imprimante = vcl::contexteImprimante();
        // The context is lent for the call and goes when the lambda ends.
        if (imprimante) prendImprimante(imprimante.dc());
    });
}

bool FX_REGISTRE impressionPossible() {
    return appelGarde(false, [] { return static_cast<bool>(vcl::contexteImprimante()); });
}

bool FX_REGISTRE FXenregistreImageFigure(std::int16_t numeroFigure, const char* nomFichier) {
    return appelGarde(false, [&] {
        TfigureFlatfig* f = figureDeNumero(numeroFigure);
        // The null test comes before the name is turned into a string view, which would read
        // through the pointer to find its length.
        if (f == nullptr || nomFichier == nullptr) return false;
        return enregistreImageFigure(*f, nomFichier);
    });
}

}
