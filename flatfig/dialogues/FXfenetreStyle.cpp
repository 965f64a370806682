/*
 * Builds, paints and runs the styles palette, a single window owned by instance(). Opening lays
 * out a TFenetreStyle and shows it; traite then hands its messages to the painting, click and
 * button actions. A click updates choix_, and the code of the selected cell goes both to the
 * figure and to fixeStylePalette, so that what is shown and what is applied agree. Closing takes
 * two steps: termine tells the host and posts messageLibereStyle, and that message then leads to
 * fermeFenetreStyle, which frees the window.
 */
#include "flatfig/dialogues/FXfenetreStyle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXchoixRappels.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/ecran/FXpaletteStyle.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/Controles.h"
#include "vcl/DessinCellules.h"
#include "vcl/Fenetre.h"
#include "vcl/MessagesAnnexes.h"
#include "vcl/Gdi.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseStyles = 11295, phraseNon = 11303, phraseDessine = 11304,
                        phraseCouleurCourante = 11305;
// Serves as the figure's current and last command, as the command given to the chooser and as the
// help context.
constexpr std::int32_t commandeStyles = 88;
// The style code whose choice makes clic open the chooser without waiting for "R".
constexpr std::uint8_t codeMontrer = 41;
// Posted by the palette to itself, so that termine and the button action that called it have
// returned before the window is freed.
constexpr UINT messageLibereStyle = WM_APP + 0x34;

constexpr COLORREF marine = RGB(0, 0, 128), rouge = RGB(255, 0, 0), blanc = RGB(255, 255, 255),
                   noir = RGB(0, 0, 0), gris = RGB(128, 128, 128), grisClair = RGB(192, 192, 192),
                   noirTitres = RGB(1, 0, 0);

// A phrase of the current language.
std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

vcl::Police policeStyle(int hauteur, int largeur) { return vcl::policeFixe(policePaletteStyle, hauteur, largeur); }

RECT versRect(const TrectangleStyle& r) { return {r.gauche, r.haut, r.droite, r.bas}; }

void remplit(HDC dc, const RECT& r, COLORREF couleur) { vcl::remplitCellule(dc, r, couleur); }
void encadre(HDC dc, const RECT& r, COLORREF couleur) { vcl::encadreCellule(dc, r, couleur); }
void trait(HDC dc, int x1, int y1, int x2, int y2, COLORREF couleur, int epaisseur) {
    vcl::traitCellule(dc, x1, y1, x2, y2, couleur, epaisseur);
}
void texte(HDC dc, int x, int y, const std::string& t, COLORREF couleur) { vcl::texteCellule(dc, x, y, t, couleur); }
using vcl::boiteBlanche;

// Keeps the figure's number and not a pointer: each handler asks figureDeNumero again and copes
// with null, since the figure can go while the palette is open.
class TFenetreStyle final : public vcl::Fenetre {
public:
    explicit TFenetreStyle(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(TfigureFlatfig& f);
    // Shows the window without activating it, so the keyboard stays where it was.
    void montre() const { ShowWindow(handle(), SW_SHOWNOACTIVATE); }
    std::int32_t numeroFigure() const { return numeroFigure_; }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void dessinePalette(HDC dc) const;
    void dessineCellule(HDC dc, int cellule, const RECT& r) const;
    void clic(int x, int y);
    void ouvreChoix(std::uint8_t code);
    void termine();

    std::int32_t numeroFigure_;
    TdispositionPalette disposition_;
    // The selected cell and a copy of the figure's current colour; clic writes the colour back
    // when clicPalette reports a change.
    TchoixPalette choix_;
    // The buttons receive only the raw handle of policeBoutons_. Members are destroyed in reverse
    // order, so the fonts, declared before the buttons, outlive them.
    vcl::Police police_, petitePolice_, policeBoutons_;
    vcl::BoutonPoussoir boutonRappel_, boutonAide_, boutonFermer_;
};

// The sole owner of the open palette; null means that none is open.
std::unique_ptr<TFenetreStyle>& instance() {
    static std::unique_ptr<TFenetreStyle> palette;
    return palette;
}

// Returns false when the window cannot be created, before anything in the figure has changed. The
// layout must precede the buttons, whose row comes from it, and the style code, which is read from
// its table.
bool TFenetreStyle::initialise(TfigureFlatfig& f) {
    // WS_CLIPCHILDREN keeps the hand painting from covering the three buttons.
    if (!creeFenetre("FXStyles", phrase(phraseStyles).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                     WS_EX_DLGMODALFRAME, nullptr))
        return false;
    const HWND h = handle();
    f.commandeCourante = commandeStyles;
    const int legende = GetSystemMetrics(SM_CYCAPTION);
    disposition_ = dispositionPalette(largeurPaletteStyle, hauteurUtilePaletteStyle);
    choix_ = TchoixPalette{celluleStyleInitiale, f.couleurCourante};
    police_ = policeStyle(16, 8);
    petitePolice_ = policeStyle(14, 6);
    policeBoutons_ = policeStyle(16, 8);
    // Three buttons 39 wide and 25 high with gaps of 2: 2 to 41, 43 to 82 and 84 to 123.
    const int c = disposition_.ligneBoutons;
    boutonRappel_.cree(h, idStyleRappels, "R", {2, c, 41, c + 25});
    boutonAide_.cree(h, idStyleAide, "?", {43, c, 82, c + 25});
    boutonFermer_.cree(h, idStyleFermer, "X", {84, c, 123, c + 25});
    for (const vcl::BoutonPoussoir* b : {&boutonRappel_, &boutonAide_, &boutonFermer_})
        b->fixePolice(policeBoutons_.get());
    SetWindowPos(h, nullptr, 0, 0, largeurPaletteStyle, legende + hauteurUtilePaletteStyle,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    attacheAFenetreHote(numeroFigure_, h);
    // The selected cell is what a click on the figure applies; the figure's
    // own style code, which "R" applies, changes only when a cell is chosen.
    fixeStylePalette(disposition_.codes[static_cast<std::size_t>(choix_.cellule)]);
    return true;
}

// Paints cell i inside r. The preview calls it with another rectangle, so every position is
// derived from r. dessineCelluleCommune goes first and ends the work when it has drawn the cell;
// the rest is split by number: up to 50, 51 to 53, 54 to 59, then 60 and above.
void TFenetreStyle::dessineCellule(HDC dc, int i, const RECT& r) const {
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    if (vcl::dessineCelluleCommune(dc, i, r, disposition_.codes[static_cast<std::size_t>(i)], rouge)) return;
    if (i <= 50) {
        boiteBlanche(dc, r);
        // Cell 50 is a grid of step 5 with a vertical axis over it. With left 10 and right 40 the
        // vertical lines fall at 12, 17, 22, 27, 32 and 37.
        if (i == 50) {
            for (int x = r.left + 2; x < r.right - 1; x += 5) trait(dc, x, r.top + 1, x, r.bottom - 1, rouge, 1);
            for (int y = r.top + 1; y < r.bottom - 1; y += 5) trait(dc, r.left + 1, y, r.right - 1, y, rouge, 1);
            trait(dc, cx, r.top + 1, cx, r.bottom - 1, marine, 1);
        } else if (i >= 48) {
            // Cells 48 and 49 share these graduations, short strokes every 5 pixels across the
            // middle line; 49 adds a figure below.
            for (int x = r.left + 2; x < r.right - 1; x += 5) trait(dc, x, cy - 2, x, cy + 3, rouge, 1);
        }
        if (i == 49) {
            const vcl::Selection petite(dc, petitePolice_.get());
            texte(dc, cx - 3, r.top + 1, "5", rouge);
        }
        // The horizontal axis is common to the whole branch and drawn last, so it stays visible
        // over the grid or the graduations.
        trait(dc, r.left + 1, cy, r.right - 1, cy, marine, 1);
        return;
    }
    if (i <= 59) {
        // The index is i - 51: cell 52, for instance, takes entry 1, a white ground with "F".
        if (i <= 53) {
            static constexpr COLORREF fonds[3] = {grisClair, blanc, marine};
            static constexpr const char* lettres[3] = {"T", "F", "P"};
            remplit(dc, r, fonds[i - 51]);
            encadre(dc, r, noir);
            texte(dc, cx - 4, r.top + 1, lettres[i - 51], rouge);
            return;
        }
        static constexpr int hachures[6] = {HS_HORIZONTAL, HS_FDIAGONAL, HS_CROSS, HS_VERTICAL, HS_BDIAGONAL,
                                            HS_DIAGCROSS};
        // In the TRANSPARENT mode set by dessinePalette a hatched brush paints only its lines, so
        // the white ground has to be laid first. The white background colour gives the same result
        // in OPAQUE mode. The frame comes last, or the hatching would cross it.
        remplit(dc, r, blanc);
        const vcl::Brosse b(CreateHatchBrush(hachures[i - 54], marine));
        SetBkColor(dc, blanc);
        FillRect(dc, &r, b.get());
        encadre(dc, r, noir);
        return;
    }
    const COLORREF couleur = i == 60 ? rouge : marine;
    boiteBlanche(dc, r, couleur);
    const vcl::Selection petite(dc, petitePolice_.get());
    const std::string dessine = phrase(phraseDessine);
    if (i == 60) {
        const std::string non = phrase(phraseNon);
        // Centres the text: letters of petitePolice_ are 6 wide, so half the width is 3 per
        // letter, and a word of 8 letters starts 24 pixels left of cx.
        texte(dc, cx - 3 * static_cast<int>(non.size()), r.top, non, couleur);
        texte(dc, cx - 3 * static_cast<int>(dessine.size()), r.top + 10, dessine, couleur);
    } else {
        texte(dc, cx - 3 * static_cast<int>(dessine.size()), cy - 7, dessine, couleur);
    }
}

void TFenetreStyle::dessinePalette(HDC dc) const {
    const vcl::EtatContexte etat(dc, true);
    const vcl::Selection police(dc, police_.get());
    const vcl::ModeFond transparent(dc, TRANSPARENT);
    for (int i = 0; i < nombreCellulesStyle; ++i)
        dessineCellule(dc, i, versRect(disposition_.cellules[static_cast<std::size_t>(i)]));

    // The bar: a raised box of the current colour.
    const RECT barre = versRect(disposition_.cellules[celluleBarreCouleur]);
    remplit(dc, barre, couleurDeNumero(choix_.couleurCourante));
    // White on the left and top edges and grey on the right and bottom ones give the relief.
    trait(dc, barre.left, barre.bottom - 1, barre.left, barre.top, blanc, 1);
    trait(dc, barre.left, barre.top, barre.right - 1, barre.top, blanc, 1);
    trait(dc, barre.right - 1, barre.top, barre.right - 1, barre.bottom - 1, gris, 1);
    trait(dc, barre.right - 1, barre.bottom - 1, barre.left, barre.bottom - 1, gris, 1);
    {
        const vcl::Selection petite(dc, petitePolice_.get());
        // Cut to 16 letters, at most 96 pixels at 6 per letter, to bound the text's width in the
        // bar; a shorter phrase is kept whole.
        const std::string t = phrase(phraseCouleurCourante).substr(0, 16);
        texte(dc, barre.left + 3, barre.top + 5, t, texteNoirSurCouleur(choix_.couleurCourante) ? noir : blanc);
    }

    for (const TtitreStyle& t : disposition_.titres) {
        // The separating line is drawn even for an entry without text.
        trait(dc, 0, t.y - 2, disposition_.largeur, t.y - 2, marine, 2);
        if (!t.texte.empty()) texte(dc, t.x, t.y, t.texte, noirTitres);
    }

    const RECT apercu = versRect(disposition_.apercu);
    dessineCellule(dc, choix_.cellule, apercu);
    // Only the preview of cell 49 gets this "0", 20 pixels left of the "5" that dessineCellule has
    // just drawn there.
    if (choix_.cellule == 49) {
        const vcl::Selection petite(dc, petitePolice_.get());
        texte(dc, (apercu.left + apercu.right) / 2 - 23, apercu.top + 1, "0", rouge);
    }
}

void TFenetreStyle::ouvreChoix(std::uint8_t code) {
    ouvreFenetreRappels(numeroFigure_, handle(), commandeStyles, disposition_.largeur, genreDemandeSelonStyle(code));
}

// Applies a click at (x, y). When clicPalette takes no style, nothing is repainted or written to
// the figure. Otherwise choix_ already holds the new selection, and the code is read from it
// afterwards.
void TFenetreStyle::clic(int x, int y) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    const TeffetClicPalette effet = clicPalette(disposition_, choix_, celluleSousPoint(disposition_, x, y));
    if (!effet.stylePris) return;
    vcl::invalideApresClic(handle(), effet, disposition_.cellules[celluleBarreCouleur], disposition_.apercu);
    if (effet.couleurChangee) f->couleurCourante = choix_.couleurCourante;
    const std::uint8_t code = disposition_.codes[static_cast<std::size_t>(choix_.cellule)];
    f->fenetre.etat.styleCourantFigure = code;
    fixeStylePalette(code);
    const TtableDesVariablesPartagees* partage = tablePartagee();
    // A chooser already open is only given the new kind of request, even for codeMontrer. The flag
    // and the window are both tested, since the flag alone does not prove that this chooser
    // exists.
    if (partage != nullptr && partage->rappelsEnChoix && fenetreChoixRappels() != nullptr)
        changeDemandeRappels(genreDemandeSelonStyle(code));
    else if (code == codeMontrer)
        // Hidden objects cannot be clicked: the chooser lists them.
        ouvreChoix(code);
}

// Ends the command. The chooser goes first, then the host is told, then the closing is asked for;
// derniereCommande is set before the notice so that the host can read it.
void TFenetreStyle::termine() {
    fermeFenetreRappels();
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure_); f != nullptr) {
        // Must exist before previentHote, as it is what tells afterwards whether f was lost during
        // the call.
        const FigureSuivie suivie(*f);
        f->fenetre.etat.derniereCommande = commandeStyles;
        previentHote(numeroFigure_, false);
        // The notice lets the host take the figure away: the palette then
        // closes with it.
        if (suivie.perdue()) return;
    }
    if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr)
        demandeFermetureAnnexe(*partage, handle());
    PostMessageA(handle(), messageLibereStyle, 0, 0);
}

bool TFenetreStyle::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    // Handled before the common palette messages. Freeing the palette can destroy this object, so
    // no member may be used after the call: only the caller's resultat is written.
    if (message == messageLibereStyle) {
        fermeFenetreStyle();
        resultat = 0;
        return true;
    }
    // The actions are matched by position: paint, click, "R", "?", close, and last a return to the
    // figure that drops the chooser. "R" uses the code stored in the figure, which can differ from
    // the selected cell until a cell is clicked.
    const vcl::TactionsPalette actions{
        [this](HDC dc) { dessinePalette(dc); },
        [this](int x, int y) { clic(x, y); },
        [this] {
            if (const TfigureFlatfig* f = figureDeNumero(numeroFigure_); f != nullptr)
                ouvreChoix(f->fenetre.etat.styleCourantFigure);
        },
        [this] { AppelAideFX32(handle(), HELP_CONTEXT, commandeStyles); },
        [this] { termine(); },
        [this] {
            fermeFenetreRappels();
            activeFenetreHote(numeroFigure_);
            montre();
        }};
    return vcl::traiteMessagePalette(handle(), message, w, l, actions, resultat);
}

}  // namespace

// inscritAnnexe comes first, and its refusal leaves any open palette as it is. The old palette
// must be closed before initialise, because closing resets the applied style that initialise sets.
// If initialise fails, the new object is dropped and no palette remains.
void ouvreFenetreStyle(std::int32_t numeroFigure) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    fermeFenetreStyle();
    auto palette = std::make_unique<TFenetreStyle>(numeroFigure);
    if (!palette->initialise(*f)) return;
    if (partage != nullptr) {
        partage->genreAnnexe = annexeStyle;
        partage->fenetreAnnexe = palette->handle();
    }
    palette->montre();
    // Ownership moves last: palette is null from here on, so the calls through it come before.
    instance() = std::move(palette);
}

void fermeFenetreStyle() {
    if (instance() == nullptr) return;
    fermeFenetreRappels();
    // No palette: a click in the figure applies no style.
    fixeStylePalette(aucunStylePalette);
    libereFenetreAnnexe(instance());
}

void remontreFenetreStyle() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreStyle() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
