/*
 * Runs the one palette of style cells that can be open at a time, from its creation to its
 * release. Window messages go through traite, which hands vcl::traiteMessagePalette one action for
 * each event; a click changes choix_, and the code of the new cell is then written to the figure.
 * The palette keeps only the figure's number and looks the figure up again at each event, because
 * the host can destroy it in between. Opening registers the annex in the shared record first,
 * frees the former palette, and hands the new one to instance() once it is complete.
 */
#include "volfig/fenetre/VXfenetreStyle.h"

#include <memory>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "commun/baseProc.h"
#include "vcl/Annexe.h"
#include "vcl/Controles.h"
#include "vcl/DessinCellules.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"
#include "vcl/MessagesAnnexes.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/ecran/VXpaletteStyle.h"
#include "volfig/fenetre/VXchoixRappels.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

namespace {

// phraseStyles is the window's caption. Cell 65 stacks phraseNon above phraseDessine, and the
// cells after it show phraseDessine alone.
constexpr TnumeroPhrase phraseStyles = 11295, phraseNon = 11303, phraseDessine = 11304;
// Serves as the figure's command number and also as the help context of the "?" button.
constexpr std::uint16_t commandeStyles = 88;
// The one style code whose choice opens the reminders chooser at once, see clic.
constexpr std::uint8_t codeDessine = 46;

constexpr COLORREF marine = RGB(0, 0, 128), rouge = RGB(255, 0, 0), rougeFonce = RGB(128, 0, 0),
                   grisClair = RGB(192, 192, 192);

// The text is copied out because the view points into the local t, which ends with the call.
std::string phrase(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return std::string(t.vue());
}

RECT versRect(const TrectangleStyle& r) { return {r.gauche, r.haut, r.droite, r.bas}; }

class TFenetreStyle final : public vcl::Fenetre {
public:
    explicit TFenetreStyle(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    // On false the figure is untouched, as the window is made before anything is written to it.
    bool initialise(TfigureVolfig& f);
    // Shown without activation, so the keyboard stays with the window that had it.
    void montre() const { ShowWindow(handle(), SW_SHOWNOACTIVATE); }
    // Valid only once initialise has filled both disposition_ and choix_; before that the index
    // has no table to fall in.
    std::uint8_t code() const { return disposition_.codes[static_cast<std::size_t>(choix_.cellule)]; }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void dessinePalette(HDC dc) const;
    void dessineCellule(HDC dc, int cellule, const RECT& r) const;
    void clic(int x, int y);
    void ouvreChoix(int code);
    void termine();

    // Looked up through figureDeNumero at each event; a pointer kept here could outlive the
    // figure.
    std::int32_t numeroFigure_;
    TdispositionPaletteVX disposition_;
    commun::TchoixPalette choix_;
    // Declared before the buttons, which borrow the handle of police_: members are destroyed in
    // reverse order, so the font outlives the button objects.
    vcl::Police police_, petitePolice_;
    vcl::BoutonPoussoir boutonRappel_, boutonAide_, boutonFermer_;
};

// Sole owner of the open palette, and null when none is. The public functions test it before any
// use.
std::unique_ptr<TFenetreStyle>& instance() {
    static std::unique_ptr<TFenetreStyle> palette;
    return palette;
}

bool TFenetreStyle::initialise(TfigureVolfig& f) {
    if (!creeFenetre("VXStyles", phrase(phraseStyles).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                     WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, nullptr))
        return false;
    const HWND h = handle();
    f.commandeEnCours = commandeStyles;
    const int legende = GetSystemMetrics(SM_CYCAPTION);
    // The layout and the initial choice must both be set before code() is read at the end of this
    // method.
    disposition_ = dispositionPaletteVX(largeurPaletteStyleVX, hauteurUtilePaletteStyleVX);
    choix_ = commun::TchoixPalette{celluleStyleInitialeVX, f.couleurParDefaut};
    police_ = vcl::policeFixe("CourierNew", 16, 8, 500);
    petitePolice_ = vcl::policeFixe("CourierNew", 14, 6, 500);
    // Three buttons 39 pixels wide and 25 high with 2 pixels between them: 2 to 41, 43 to 82, 84
    // to 123.
    const int b = disposition_.ligneBoutons;
    boutonRappel_.cree(h, vcl::idPaletteRappel, "R", {2, b, 41, b + 25});
    boutonAide_.cree(h, vcl::idPaletteAide, "?", {43, b, 82, b + 25});
    boutonFermer_.cree(h, vcl::idPaletteFermer, "X", {84, b, 123, b + 25});
    for (const vcl::BoutonPoussoir* bouton : {&boutonRappel_, &boutonAide_, &boutonFermer_})
        bouton->fixePolice(police_.get());
    // SetWindowPos takes the outer size, so the caption's height is added to the height the cells
    // need.
    SetWindowPos(h, nullptr, 0, 0, largeurPaletteStyleVX, legende + hauteurUtilePaletteStyleVX,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    fixeParentFenetre(numeroFigure_, h);
    // A click on an object applies the current cell's code from now on.
    f.styleCourant = code();
    return true;
}

// Draws cell i in r. The rectangle is passed apart from the index so that the preview can show the
// chosen cell elsewhere. The range test comes first because i indexes the codes; the shared
// painter then takes the cells it knows, and the rest are told apart by rising ranges of i, so the
// order of the tests below matters.
void TFenetreStyle::dessineCellule(HDC dc, int i, const RECT& r) const {
    if (i < 0 || i == 57 || i == 58 || i >= nombreCellulesStyleVX) return;
    if (vcl::dessineCelluleCommune(dc, i, r, disposition_.codes[static_cast<std::size_t>(i)], rougeFonce)) return;
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const auto trait = [dc](int x1, int y1, int x2, int y2, COLORREF c, int e) {
        vcl::traitCellule(dc, x1, y1, x2, y2, c, e);
    };
    if (i <= 54) {
        // Mesh signs: grid, nodes, horizontal lines, vertical lines; thin then 3 pixels.
        vcl::boiteBlanche(dc, r);
        // Two runs of four signs, 47 to 50 thin and 51 to 54 thick. Cell 49 gives e = 1 and sorte
        // = 2, thin horizontal lines; cell 52 gives e = 3 and sorte = 1, nodes as squares of 3
        // pixels.
        const int e = i <= 50 ? 1 : 3, sorte = (i - 47) % 4;
        const int x1 = cx - 5, x2 = cx + 5, y1 = cy - 4, y2 = cy + 4;
        if (sorte == 0 || sorte == 2) {
            trait(r.left + 4, y1, r.right - 4, y1, marine, e);
            trait(r.left + 4, y2, r.right - 4, y2, marine, e);
        }
        if (sorte == 0 || sorte == 3) {
            trait(x1, r.top + 2, x1, r.bottom - 2, marine, e);
            trait(x2, r.top + 2, x2, r.bottom - 2, marine, e);
        }
        // The nodes sit where the lines of the grid sign would cross, at the four pairs of x1, x2
        // with y1, y2.
        if (sorte == 1) {
            const int n = i <= 50 ? 2 : 3;
            for (int x : {x1, x2})
                for (int y : {y1, y2}) vcl::remplitCellule(dc, {x, y, x + n, y + n}, marine);
        }
        return;
    }
    // Cell 55 is a plain line; cell 56 adds a red tick every 5 pixels along it.
    if (i <= 56) {
        vcl::boiteBlanche(dc, r);
        trait(r.left + 2, cy, r.right - 2, cy, marine, 1);
        if (i == 56)
            for (int x = r.left + 4; x < r.right - 2; x += 5) trait(x, cy - 2, x, cy + 3, rouge, 1);
        return;
    }
    if (i <= 64) {
        // k runs from 0 to 5 here, since 57 and 58 were turned away at the top: 0 and 1 are the
        // lettered cells, 2 to 5 the hatched ones.
        const int k = i - 59;
        if (k <= 1) {
            vcl::remplitCellule(dc, r, k == 0 ? grisClair : vcl::blancCellule);
            vcl::encadreCellule(dc, r, vcl::noirCellule);
            // The text starts 8 pixels left of the centre for two letters and 4 for one, half of
            // the 8 pixels a character given for police_.
            vcl::texteCellule(dc, cx - (k == 0 ? 8 : 4), r.top + 1, k == 0 ? "NO" : "O", rouge);
            return;
        }
        // Indexed by k - 2: cell 63 has k = 4 and takes entry 2, the vertical hatching.
        static constexpr int hachures[4] = {HS_FDIAGONAL, HS_HORIZONTAL, HS_VERTICAL, HS_BDIAGONAL};
        // In the transparent mode set by dessinePalette a hatched brush leaves the gaps between
        // its lines as they were, so the white must be laid first.
        vcl::remplitCellule(dc, r, vcl::blancCellule);
        const vcl::Brosse brosse(CreateHatchBrush(hachures[k - 2], marine));
        SetBkColor(dc, vcl::blancCellule);
        FillRect(dc, &r, brosse.get());
        vcl::encadreCellule(dc, r, vcl::noirCellule);
        return;
    }
    const COLORREF couleur = i == 65 ? rouge : marine;
    vcl::boiteBlanche(dc, r, couleur);
    const vcl::Selection petite(dc, petitePolice_.get());
    const std::string dessine = phrase(phraseDessine);
    if (i == 65) {
        const std::string non = phrase(phraseNon);
        // Centred by hand at 3 pixels a character, half of the 6 given for petitePolice_: a word
        // of 7 letters starts 21 pixels left of the centre.
        vcl::texteCellule(dc, cx - 3 * static_cast<int>(non.size()), r.top, non, couleur);
        vcl::texteCellule(dc, cx - 3 * static_cast<int>(dessine.size()), r.top + 10, dessine, couleur);
    } else {
        vcl::texteCellule(dc, cx - 3 * static_cast<int>(dessine.size()), cy - 7, dessine, couleur);
    }
}

// Paints the whole palette each time, back to front: the cells, the colour bar over its own cell,
// the titles, then the preview.
void TFenetreStyle::dessinePalette(HDC dc) const {
    const vcl::EtatContexte etat(dc, true);
    const vcl::Selection police(dc, police_.get());
    const vcl::ModeFond transparent(dc, TRANSPARENT);
    for (int i = 0; i < nombreCellulesStyleVX; ++i)
        dessineCellule(dc, i, versRect(disposition_.cellules[static_cast<std::size_t>(i)]));
    // The bottom bar in the default colour of new objects.
    vcl::remplitCellule(dc, versRect(disposition_.cellules[celluleBarreVX]),
                        commun::couleurDeNumero(choix_.couleurCourante));
    // Each title brings a rule across the full width, 2 pixels above its text; an empty text
    // leaves the rule alone.
    for (const TtitreStyle& t : disposition_.titres) {
        vcl::traitCellule(dc, 0, t.y - 2, disposition_.largeur, t.y - 2, rougeFonce, 2);
        if (!t.texte.empty()) vcl::texteCellule(dc, t.x, t.y, t.texte, rougeFonce);
    }
    // The same painter as in the grid, so the preview follows the chosen cell without a drawing of
    // its own.
    dessineCellule(dc, choix_.cellule, versRect(disposition_.apercu));
}

void TFenetreStyle::ouvreChoix(int code) {
    ouvreFenetreRappels(numeroFigure_, handle(), commandeStyles, disposition_.largeur, genreDemandeSelonStyle(code));
}

// Nothing is repainted or stored unless the click took a style. The shared helper works on choix_
// itself, so code() already gives the new cell's code after it.
void TFenetreStyle::clic(int x, int y) {
    TfigureVolfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    const commun::TeffetClicPalette effet = commun::clicPalette(
        disposition_.codes, cellulesCouleursVX, choix_, commun::celluleSousPoint(disposition_.cellules, x, y));
    if (!effet.stylePris) return;
    vcl::invalideApresClic(handle(), effet, disposition_.cellules[celluleBarreVX], disposition_.apercu);
    // The figure's default colour follows only a click that changed the colour; other cells leave
    // it alone.
    if (effet.couleurChangee) f->couleurParDefaut = choix_.couleurCourante;
    f->styleCourant = code();
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    // A chooser already open is given the new kind of request in place, even for code 46, so a
    // second one is not opened over it.
    if (partage != nullptr && partage->rappelsEnChoix && fenetreChoixRappels() != nullptr)
        changeDemandeRappels(genreDemandeSelonStyle(code()));
    else if (code() == codeDessine)
        // Hidden objects cannot be clicked: the chooser lists them at once.
        ouvreChoix(code());
}

// Ends the command: chooser first, then the notice to the host, then the request to close. The
// order matters because the notice runs host code that may free this object.
void TFenetreStyle::termine() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage != nullptr && partage->rappelsEnChoix) fermeFenetreRappels();
    if (TfigureVolfig* f = figureDeNumero(numeroFigure_); f != nullptr) {
        // Must be made before the notice, to tell afterwards whether the same figure is still in
        // its slot.
        const FigureSuivie suivie(*f);
        f->derniereCommande = commandeStyles;
        previentHote(numeroFigure_, false);
        // The notice lets the host take the figure away, and this palette
        // with it.
        if (suivie.perdue()) return;
    }
    // The closing is asked for and not done here: freeing the palette now would destroy the object
    // whose handler is still running.
    if (commun::TtableDesVariablesPartagees* p = commun::tablePartagee(); p != nullptr)
        commun::demandeFermetureAnnexe(*p, handle());
}

bool TFenetreStyle::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    // Filled by position, so the order of the lambdas is what ties each one to its event. They
    // hold this only for the length of the call.
    const vcl::TactionsPalette actions{
        [this](HDC dc) { dessinePalette(dc); },
        [this](int x, int y) { clic(x, y); },
        [this] {
            // "R" takes the code stored in the figure, where the click path takes that of the
            // current cell.
            if (const TfigureVolfig* f = figureDeNumero(numeroFigure_); f != nullptr) ouvreChoix(f->styleCourant);
        },
        [this] { AppelAideVX32(handle(), HELP_CONTEXT, commandeStyles); },
        [this] { termine(); },
        [this] {
            montre();
            fermeFenetreRappels();
        },
        true};
    return vcl::traiteMessagePalette(handle(), message, w, l, actions, resultat);
}

}  // namespace

// A refusal by inscritAnnexe ends the call before the open palette is touched. Without a shared
// record the palette opens all the same, unregistered.
void ouvreFenetreStyle(std::int32_t numeroFigure) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage != nullptr && !commun::inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    // The former palette goes before the new one is built, so two never stand together.
    fermeFenetreStyle();
    // Held locally until it is ready: if initialise fails, the pointer frees it and instance()
    // stays null.
    auto palette = std::make_unique<TFenetreStyle>(numeroFigure);
    if (!palette->initialise(*f)) return;
    vcl::publieAnnexe(annexePaletteStylesVX, palette->handle());
    palette->montre();
    instance() = std::move(palette);
}

// The chooser is closed while the palette still exists, as it was opened with the palette's
// handle.
void fermeFenetreStyle() {
    if (instance() == nullptr) return;
    // A chooser opened by the palette goes with it.
    if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        partage != nullptr && partage->rappelsEnChoix)
        fermeFenetreRappels();
    vcl::libereFenetreAnnexe(instance());
}

void remontreFenetreStyle() {
    if (instance() != nullptr) instance()->montre();
}

std::uint8_t styleCourant() { return instance() != nullptr ? instance()->code() : 0; }

HWND fenetreStyle() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig
