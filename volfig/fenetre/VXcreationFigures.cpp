/*
 * Makes, remakes, resizes, recolours and destroys the figures a host asks for by slot number, each
 * paired with a form in the same slot. Both creation exports pass through installeFigureHote,
 * which sets the figure's windows, content, options and size in that order. The options text is
 * kept in the form, so the title and the background picture can be worked out again from the
 * number alone. Steps that can run host code or open a box are followed by a test that the figure
 * still exists, because its reference is dead once the host has destroyed it.
 */
#include "volfig/fenetre/VXcreationFigures.h"

#include <algorithm>
#include <type_traits>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/GardeExport.h"
#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "vcl/Image.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXappliqueTexte.h"
#include "volfig/fenetre/VXcharge.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXclose.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXFenFig.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXtailleFenetre.h"

namespace volfig {

namespace {

using commun::Chaine255;

// Phrase numbers for the box shown when a picture fails to load: its text, then its title.
constexpr TnumeroPhrase phraseChargementImpossible = 11112;
constexpr TnumeroPhrase phraseErreur = 11114;
// The style command that shows an object: the frame Rxyz of a figure made
// from nothing.
constexpr int commandeStyleVisible = 46;
constexpr std::size_t longueurMaxTitre = 80;

// Finds the first occurrence of the key anywhere in the options and returns a view into them,
// valid only while the caller's text lives. With the key "Nom=" and the ends ",/;",
// "Nom=Cube;BitMap=a.bmp" gives "Cube".
std::string_view apres(std::string_view options, std::string_view cle, std::string_view fins) {
    const std::size_t p = options.find(cle);
    if (p == std::string_view::npos) return {};
    const std::string_view reste = options.substr(p + cle.size());
    // With no end character, find_first_of returns npos and the view runs to the end of the text.
    return reste.substr(0, reste.find_first_of(fins));
}

// The slot of a new host figure: neither a form nor a figure in it (a
// figure in a caller's own window holds a slot without form).
std::int32_t emplacementLibre() {
    for (std::int32_t n = 1; n <= nombreMaxFigures; ++n)
        if (formeFigure(n) == nullptr && !numeroFigureValide(n)) return n;
    // Slots are numbered from 1, so 0 can mean that none is free.
    return 0;
}

// The figure's holder takes over the handle and frees it with DeleteObject, so the caller must
// pass a bitmap that nothing else will delete.
void changeImageFond(TfigureVolfig& f, HBITMAP image) {
    f.fenetre.imageFond = PbitmapFenetre(image, {[](std::remove_pointer_t<HBITMAP>* b) { DeleteObject(b); }});
}

// What the creation exports do once the record is in its slot: the host's
// windows, the colour of the form, the text or the visible frame, the
// options, the size of the window. False, the figure and its form left
// alone, when the host destroyed the figure from a box of the text or of
// the picture.
bool installeFigureHote(TfigureVolfig& f, const TVXFen& forme, const char* nomFichier, const char* texte) {
    // Set up before the first call that could destroy the figure; after perdue() answers true, f
    // must not be read or written.
    const FigureSuivie suivie(f);
    f.fenetre.fenetreHote = forme.fenetreHoteForme;
    f.fenetre.fenetreFiche = forme.handle();
    // Both window handles are stored first because the pending requests may post to the figure's
    // window or set timers on it.
    if (!appliqueDemandesFenetre(f)) return false;
    f.fenetre.couleurFenetre = forme.couleur();
    if (texte != nullptr && texte[0] != '\0') {
        // A code of 0 leaves the language as it is; any other is applied before the text is read.
        if (const commun::TcodeLangue langue = langueDeEnteteFigure(texte); langue != 0) appliqueLangueVX(langue);
        appliqueTexteFigure(f, texte, false);
        if (suivie.perdue()) return false;
    } else if (nomFichier == nullptr || nomFichier[0] == '\0') {
        // Reached only with neither text nor file name, an empty string counting as none. A file
        // name without text needs nothing here, since creeFigurePourFenetre already received it.
        appliqueCommandeStyle(f.objets[1].style, commandeStyleVisible);
    }
    appliqueOptionsFenetre(f.numeroFigure);
    if (suivie.perdue()) return false;
    ajusteFigureAFenetre(f);
    return true;
}

// Null becomes an empty name, because a string_view may not be built from a null pointer.
Chaine255 nomCourt(const char* nomFichier) {
    return Chaine255(nomFichier != nullptr ? std::string_view(nomFichier) : std::string_view());
}

}  // namespace

bool chargeImageFond(TfigureVolfig& f, const std::string& nom, bool deuxPoints) {
    // The picture is loaded before the figure is touched, so its name and its bitmap change
    // together or not at all.
    vcl::Bitmap image = vcl::chargeImage(nom);
    if (image) {
        f.fichierImageFond = Chaine255(nom);
        changeImageFond(f, image.detache());
        return true;
    }
    // From here on f is left alone: the host may destroy the figure while the box is open, which
    // installeFigureHote tests for afterwards.
    Chaine255 texte, titre;
    phraseDeNumero(phraseChargementImpossible, texte);
    if (deuxPoints) texte.ajoute(":");
    texte.ajoute("\r\n");
    texte.ajoute(std::string_view(nom).substr(0, Chaine255::capacite));
    phraseDeNumero(phraseErreur, titre);
    commun::messageInformation(texte, titre);
    return false;
}

std::string nomDesOptions(std::string_view options) { return std::string(apres(options, "Nom=", ",/;")); }

// Only ";" ends the file name, so a path such as "C:/images/a,b.bmp" comes through whole, where a
// title would stop at the "/".
std::string imageDesOptions(std::string_view options) { return std::string(apres(options, "BitMap=", ";")); }

std::string titreFigure(std::string_view options, std::int32_t numero) {
    // The key decides, not the name: "Nom=;" gives " : " and not the numbered title. The limit
    // applies to the name before the suffix, so the result can reach 83 characters.
    if (options.find("Nom=") != std::string_view::npos)
        return nomDesOptions(options).substr(0, longueurMaxTitre) + " : ";
    return ("Figure-Volfig n°" + std::to_string(numero) + " : ").substr(0, longueurMaxTitre);
}

void appliqueOptionsFenetre(std::int32_t numero) {
    TfigureVolfig* f = figureDeNumero(numero);
    const TVXFen* forme = formeFigure(numero);
    if (f == nullptr || forme == nullptr) return;
    f->legende = Chaine255(titreFigure(forme->parametresFenetre, numero));
    f->fichierImageFond.clear();
    if (forme->parametresFenetre.find("BitMap=") != std::string::npos)
        chargeImageFond(*f, imageDesOptions(forme->parametresFenetre));
    // An optional hook, skipped when unset; it does not use f, which the picture's box may have
    // outlived.
    if (exportsPlans().versionParDefaut != nullptr) exportsPlans().versionParDefaut();
}

}  // namespace volfig

using namespace volfig;

std::int16_t FX_STDCALL VXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte,
                                                 const char* options) {
    return commun::appelGarde(std::int16_t{0}, [&]() -> std::int16_t {
        const std::int32_t n = emplacementLibre();
        if (n == 0) return 0;
        // The slot number stays in figureEnCreation while the form and the figure are being made.
        const ValeurProvisoire creation(figureEnCreation, n);
        TVXFen* forme = creeFormeFigure(n, hote, options != nullptr ? std::string_view(options) : std::string_view());
        if (forme == nullptr) return 0;
        // A figure the host destroyed meanwhile was not created: its slot,
        // if the host filled it again, holds the host's own figure.
        TfigureVolfig* f = creeFigurePourFenetre(hote, hote, nomCourt(nomFichier), n);
        if (f == nullptr) return 0;
        // The root window stays null for a figure made this way; VXCreeFig fills it in.
        f->fenetre.fenetreHoteRacine = nullptr;
        if (!installeFigureHote(*f, *forme, nomFichier, texte)) return 0;
        // The timer starts only once the whole installation has succeeded, and VXDetruitFigure
        // kills it before the form goes.
        forme->fixeMinuterie(commun::timerSuiviHote, commun::periodeSuiviHote);
        return static_cast<std::int16_t>(n);
    });
}

void FX_STDCALL VXCreeFig(std::int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options) {
    commun::appelGarde([&] {
        const ValeurProvisoire creation(figureEnCreation, std::int32_t{numeroFigure});
        TVXFen* forme = formeFigure(numeroFigure);
        if (forme == nullptr) return;
        // Only the figure is destroyed; the form stays in the slot and serves the new one.
        VXdetruitFigureMeme(numeroFigure);
        // The new options must be in the form before installeFigureHote runs, since
        // appliqueOptionsFenetre reads them from there. They are cut to the longest text a form
        // accepts.
        forme->parametresFenetre =
            std::string(options != nullptr ? std::string_view(options) : std::string_view()).substr(0, vcl::longueurMaxParametresForme);
        // A visible form is itself the figure's window; behind a hidden one the figure uses the
        // host's window.
        const HWND fenetre = forme->visible() ? forme->handle() : forme->fenetreHoteForme;
        TfigureVolfig* f = creeFigurePourFenetre(fenetre, forme->fenetreHoteForme, nomCourt(nomFichier), numeroFigure);
        if (f == nullptr || !installeFigureHote(*f, *forme, nomFichier, texte)) return;
        // Written only after success, because on failure f may be null or already destroyed.
        f->fenetre.fenetreHoteRacine = fenetreRacine(f->fenetre.fenetreHote);
    });
}

void FX_STDCALL VXDetruitFigure(std::int16_t numeroFigure) {
    commun::appelGarde([&] {
        // A number outside the slots is ignored without a box, and the range is settled before the
        // slot is looked up.
        if (numeroFigure < 1 || numeroFigure > nombreMaxFigures) return;
        if (formeFigure(numeroFigure) == nullptr) {
            commun::messageValeurReelle("Erreur: figure déjà détruite", numeroFigure);
            return;
        }
        // The timer goes first, while its form still exists, then the figure, and the form last.
        formeFigure(numeroFigure)->tueMinuterie(commun::timerSuiviHote);
        VXdetruitFigureMeme(numeroFigure);
        libereFormeFigure(numeroFigure);
    });
}

void FX_STDCALL VXSize(std::int16_t numeroFigure, std::int32_t) {
    commun::appelGarde([&] {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr) return;
        TVXFen* forme = formeFigure(numeroFigure);
        // With its form visible, the figure is deactivated and activated again in place of the
        // direct fitting below.
        if (forme != nullptr && forme->visible()) {
            desactiveFigure(numeroFigure);
            activeFigure(numeroFigure);
            return;
        }
        // The host's rectangle is stored in screen coordinates, as GetWindowRect gives it. A
        // figure without form skips this but is still fitted.
        if (forme != nullptr) GetWindowRect(forme->fenetreHoteForme, &forme->rectangleHote);
        fenetreRedimensionnee(*f);
    });
}

void FX_STDCALL VXChangeCouleurFondFigure(std::int16_t numeroFigure, COLORREF couleur) {
    commun::appelGarde([&] {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        TVXFen* forme = formeFigure(numeroFigure);
        if (f == nullptr || forme == nullptr) return;
        // If no device context can be had, the colour is used as asked. Otherwise the form and the
        // figure both receive the same nearest colour, so they cannot differ.
        if (HDC dc = GetDC(forme->handle()); dc != nullptr) {
            couleur = GetNearestColor(dc, couleur);
            ReleaseDC(forme->handle(), dc);
        }
        forme->fixeCouleur(couleur);
        f->fenetre.couleurFenetre = couleur;
        ajusteFigureAFenetre(*f);
    });
}
