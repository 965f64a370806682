#pragma once
// The plane library's exports the space library calls for the shared
// variables of its figures, for reading and writing text files, for the
// plane's phrases and for its math writing and math windows, found by name
// in the loaded flatfig.dll at start-up. Without them the space library
// does not start.
#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace volfig {

// Writes the zero-ended text to the named file (created or replaced): 1 when
// written; the plane library shows its own message for a read-only file.
using TenregistreTexte = std::uint8_t(FX_REGISTRE*)(const char* texte, const FXChaine255* nomFichier);
// The plane library's file dialogs: a file chosen to open (the empty text
// when none), and a text saved through the save dialog under a proposed
// name and extension (the name written to, empty when nothing was).
using TnomDuFichierACharger = void(FX_REGISTRE*)(const FXChaine255* filtre, const FXChaine255* titre,
                                                 FXChaine255* resultat);
using TenregistreTexteSous = void(FX_REGISTRE*)(const char* texte, const FXChaine255* nomPropose,
                                                const FXChaine255* extension, FX_PILE(FXChaine255* resultat));
// A plane phrase of the current language without its "&".
using TphraseSansEtCommercial = void(FX_REGISTRE*)(std::uint16_t numero, FXChaine255* texte);

// Keeps a copy of the text as the text of every new space figure.
using TinstalleTexteFigureNouvelle = void(FX_REGISTRE*)(const char* texte);

// The math writing of the plane library, which draws the names and texts
// of space figures: the cell size of the current font, its text colour, the
// font by size and style, a plain text, a rectangle, a boxed text, the
// measures of a math text, and math texts drawn at a cell position.
struct TecritureMath {
    std::uint8_t(FX_REGISTRE* larg)() = nullptr;
    std::uint8_t(FX_REGISTRE* haut)() = nullptr;
    COLORREF(FX_REGISTRE* couleurTexte)() = nullptr;
    void(FX_REGISTRE* setTexteCoul)(HDC dc, COLORREF couleur) = nullptr;
    void(FX_REGISTRE* setFontTailleEtType)(std::uint8_t taille, std::uint8_t style) = nullptr;
    void(FX_REGISTRE* emessG)(HDC dc, const FXChaine255* texte, FX_PILE(double x, double y)) = nullptr;
    void(FX_REGISTRE* dessineRectangle)(HDC dc, std::uint8_t epaisseur, COLORREF couleur,
                                        FX_PILE(double x1, double y1, double x2, double y2)) = nullptr;
    void(FX_REGISTRE* emessStylePave)(HDC dc, const FXChaine255* texte, COLORREF couleurTexte,
                                      FX_PILE(double gauche, double sommet, double droite, double bas,
                                              COLORREF fond, std::uint8_t style)) = nullptr;
    void(FX_REGISTRE* encombrementExpG)(const FXChaine255* texte, std::int32_t* dessus, std::int32_t* dessous,
                                        FX_PILE(std::int32_t* largeur, std::uint8_t* resultat)) = nullptr;
    void(FX_REGISTRE* expForm)(HDC dc, const FXChaine255* texte, COLORREF* couleurFormule,
                               FX_PILE(double colonne, double ligne, COLORREF* couleurTexte,
                                       std::uint8_t* styleFormule, std::uint8_t* styleTexte,
                                       std::uint8_t taille)) = nullptr;
    void(FX_REGISTRE* vxExpform)(HDC dc, const FXChaine255* texte, std::uint8_t taille,
                                 FX_PILE(double colonne, double ligne, std::uint8_t style,
                                         COLORREF couleur)) = nullptr;
    void(FX_REGISTRE* setSaveDCautorise)(std::uint8_t autorise) = nullptr;
    // A zero-ended math text of any length (a comment): its measures, and
    // drawn at a cell position.
    void(FX_REGISTRE* encombrementTexteG)(const char* texte, std::int32_t* dessus, std::int32_t* dessous,
                                          FX_PILE(std::int32_t* largeur)) = nullptr;
    void(FX_REGISTRE* expformTexte)(HDC dc, const char* texte, FX_PILE(double colonne, double ligne)) = nullptr;
    // The same in the colours and styles given, at a size code.
    void(FX_REGISTRE* expformTexteCouleurs)(HDC dc, const char* texte, COLORREF couleurFormule,
                                            FX_PILE(double colonne, double ligne, COLORREF couleurTexte,
                                                    std::uint8_t styleFormule, std::uint8_t styleTexte,
                                                    std::uint8_t taille)) = nullptr;
};

struct TexportsPlans {
    decltype(&::inscription) inscrit = nullptr;
    decltype(&::desinscription) desinscrit = nullptr;
    TenregistreTexte enregistreTexte = nullptr;
    TnomDuFichierACharger nomDuFichierACharger = nullptr;
    TenregistreTexteSous enregistreTexteSous = nullptr;
    TphraseSansEtCommercial phraseSansEtCommercial = nullptr;
    TinstalleTexteFigureNouvelle installeTexteFigureNouvelle = nullptr;
    // The shared version marker back to its default.
    decltype(&::setVersionCompriseFX0VX0Defaut) versionParDefaut = nullptr;
    TecritureMath math;
    // The shared picture slot filled with a copy of the bitmap's copy area.
    void(FX_REGISTRE* remplitImageImpression)(HBITMAP graphique) = nullptr;
    // The picture waiting in that slot put on the clipboard, stretched to
    // the shared copy width in millimetres or unchanged, or saved as a JPEG
    // file (false when not written); each empties the slot.
    void(FX_REGISTRE* copieAjusteeImage)() = nullptr;
    void(FX_REGISTRE* copieImage)() = nullptr;
    bool(FX_REGISTRE* enregistreJpeg)(const char* nomFichier) = nullptr;
    // The info tip: a math text shown next to a screen point, and hidden.
    void(FX_REGISTRE* afficheInfoObj)(std::int32_t x, std::int32_t y, const FXChaine255* texte) = nullptr;
    void(FX_REGISTRE* fermeInfoObj)() = nullptr;
    // The picture of a math text put on the clipboard: 1 when put.
    std::uint8_t(FX_REGISTRE* copieDessinTexte)(const char* texte) = nullptr;
    // The expression window: a formula drawn at (gauche, haut), in the
    // caller's parent's client coordinates when the caller has a parent;
    // and closed (nothing when it is not open).
    void(FX_REGISTRE* montreExpression)(HWND appelant, const FXChaine255* formule, std::int32_t gauche,
                                        FX_PILE(std::int32_t haut)) = nullptr;
    void(FX_REGISTRE* fermeFenetreExpression)() = nullptr;
    // The modal alert box: a zero-ended math message, its caption and its
    // comma-separated buttons; the number 1..5 of the button pressed.
    std::int32_t(FX_REGISTRE* alerte)(const char* message, const FXChaine255* titre,
                                      const FXChaine255* boutons) = nullptr;
    // The width, in units of 7.5 pixels, of a combo showing the widest of
    // the ";"-separated items in the dialogs' font.
    std::int32_t(FX_REGISTRE* largeurCombo)(const FXChaine255* items) = nullptr;
};

// Looks the exports up in the module; answers the names it did not find,
// ", "-separated, empty when all were found (and then installed for
// exportsPlans()). Nothing is installed when one is missing.
std::string importeExportsPlans(HMODULE bibliothequePlane);
// The installed exports (null members before the import and after
// oublieExportsPlans).
const TexportsPlans& exportsPlans();
void oublieExportsPlans();

// Closes the plane library's expression window when it is open.
void fermeFenetreExpressionPlane();

}  // namespace volfig
