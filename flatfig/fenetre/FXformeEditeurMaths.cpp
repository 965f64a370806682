/*
 * Builds and runs the form on which a derived editor types its math text. ouvre creates the
 * window, menu, labels and typing control in that order, then lets the derived class prepare and
 * read the initial text before anything is shown. Afterwards traite receives the messages: text
 * changes go to texteChange, palette presses to insereModele, and Enter, Esc, the menu and the
 * close box all end in termine. Painting draws the separator and the palette, then hands over to
 * peintContenu.
 */
#include "flatfig/fenetre/FXformeEditeurMaths.h"

#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/ModelesEditeur.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "flatfig/fenetre/baseProcFenetre.h"
#include "vcl/AvisPostes.h"
#include "vcl/BarreMenus.h"
#include "vcl/Menu.h"
#include "vcl/PaletteModeles.h"

namespace flatfig {

using namespace commun;

namespace {

// The editors opened so far, both kinds: the next one's identity.
std::uint32_t ouvertures = 0;

constexpr COLORREF marine = RGB(0, 0, 128), blanc = RGB(255, 255, 255);
constexpr TnumeroPhrase phraseEditer = 231, phraseColler = 11012, phraseCopier = 11011, phraseAppliquer = 11179,
                        phraseCopierDessin = 11180, phraseAide = 11050, phraseDefaire = 11015,
                        phraseSelectionnerTout = 11002;

std::string phrase(TnumeroPhrase n) {
    // The phrase is copied out of the local buffer, so the result outlives it.
    Chaine255 t;
    phraseDeNumero(n, t);
    return std::string(t.vue());
}

vcl::Police police(const char* nom, int hauteur) {
    // The negative height asks for a character height instead of a cell height: 13 gives
    // characters 13 units high, without the internal leading.
    return vcl::Police(CreateFontA(-hauteur, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, nom));
}

RECT rectangle(const TrectangleControle& r) { return {r.x, r.y, r.x + r.largeur, r.bas()}; }

void ligneHorizontale(HDC dc, COLORREF couleur, int y, int largeur) {
    const vcl::Stylo stylo(CreatePen(PS_SOLID, 1, couleur));
    // Declared after the pen, so it is destroyed first and the pen is no longer selected when it
    // is deleted.
    const vcl::Selection choisi(dc, stylo.get());
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, largeur, y);
}

}  // namespace

void dessineTexteMathsEnPixels(HDC dc, const std::string& texte, int x, int y, std::uint8_t taille,
                               std::uint8_t style, COLORREF couleur) {
    // The size and style stay in force on return; a caller that needs another state sets it again,
    // as peint does at its end.
    appliqueTailleEtType(taille, style);
    COLORREF couleurFormule = couleur, couleurTexte = couleur;
    std::uint8_t styleFormule = style, styleTexte = style;
    expFormTexte(dc, texte, couleurFormule, static_cast<double>(x) / largeurCellule(),
                 static_cast<double>(y) / hauteurCellule(), couleurTexte, styleFormule, styleTexte, taille);
}

void dessinePaletteModeles(HDC dc, std::int32_t hautPalette) {
    vcl::dessineCadresModeles(dc, hautPalette);
    dessineTextesModeles(dc, hautPalette);
}

void dessineTextesModeles(HDC dc, std::int32_t hautPalette) {
    // Cells are numbered from 1 because modeleSousPoint answers 0 for no cell; the table itself
    // starts at 0, hence i - 1.
    for (std::size_t i = 1; i <= nombreModelesEditeur; ++i) {
        const TcelluleModele c = celluleModele(hautPalette, i);
        const std::string texte = texteDessineModele(modelesEditeur[i - 1]);
        // Set before measuring, so that the width used to place the text is that of the size and
        // style it is drawn in.
        appliqueTailleEtType(1, 0);
        bool resultat = true;
        const Encombrement e = encombrementTexteMaths(texte, resultat);
        dessineTexteMathsEnPixels(dc, texte, gaucheTexteModele(c, e.largeur), hautTexteModele(c, hauteurCellule()), 1,
                                  0, marine);
    }
}

bool TformeEditeurMaths::ouvre(HWND hote, const std::string& texte) {
    const TdescriptionEditeurMaths& d = description_;
    hote_ = hote;
    // Zero is skipped when the counter wraps: 4294967295 becomes 0, then 1. Zero thus remains the
    // value of an editor that has not been opened.
    if (++ouvertures == 0) ++ouvertures;
    ouverture_ = ouvertures;
    // An owned window rather than a child: a child cannot have a menu bar.
    if (!cree(d.classe, phrase(d.titre).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, blanc,
              [this](HDC dc) { peint(dc); }))
        return false;
    // For a popup this sets the owner, which keeps the form above it. The host may itself be a
    // child, so its top-level window is used.
    SetWindowLongPtrA(handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(fenetreRacine(hote)));
    fondControles_ = vcl::Brosse(CreateSolidBrush(blanc));
    policeForme_ = police("MS Sans Serif", 13);
    policeZone_ = police(d.policeZone, d.hauteurPoliceZone);

    vcl::MenuSurgissant editer;
    // The text after the tab is a label at the right of the menu item; it does not make the key
    // work, and touche handles none of these shortcuts.
    editer.ajouteCommande(idEditeurCopier, phrase(phraseCopier) + "\tCtrl+C");
    editer.ajouteCommande(idEditeurColler, phrase(phraseColler) + "\tCtrl+V");
    editer.ajouteCommande(idEditeurCopierDessin, phrase(phraseCopierDessin));
    editer.ajouteCommande(idEditeurDefaire, phrase(phraseDefaire) + "\tCtrl+Z");
    editer.ajouteCommande(idEditeurSelectionnerTout, phrase(phraseSelectionnerTout));
    vcl::BarreMenus barre;
    barre.ajouteSousMenu(std::move(editer), phrase(phraseEditer));
    barre.ajouteCommande(idEditeurAppliquer, phrase(phraseAppliquer));
    barre.ajouteCommande(idEditeurAide, phrase(phraseAide));
    barre.donneA(handle());
    SetWindowPos(handle(), nullptr, gaucheEditeurs, 0, d.largeur, d.hauteur, SWP_NOZORDER | SWP_NOACTIVATE);

    const HWND h = handle();
    enLigne_.cree(h, phrase(d.phraseEnLigne).c_str(), rectangle(d.etiquetteEnLigne));
    dessinee_.cree(h, phrase(d.phraseDessinee).c_str(), rectangle(d.etiquetteDessinee));
    enLigne_.fixePolice(policeForme_.get());
    dessinee_.fixePolice(policeForme_.get());
    // Only the one-line editor takes its keys in the line: Enter starts a new
    // line of a memo.
    std::function<bool(UINT)> toucheZone;
    if (!d.multiligne) toucheZone = [this](UINT t) { return touche(t); };
    if (!zone_.cree(h, idZoneEditeur, rectangle(d.zone), d.multiligne, d.longueurMax, toucheZone)) return false;
    zone_.fixePolice(policeZone_.get());
    zone_.fixeTexte(texte);
    // Read back from the control, so that cancelling returns the initial text as the control holds
    // it.
    resultat_ = zone_.texte();
    prepare();
    // Called directly so that the first reading does not depend on a change notice: a multi-line
    // edit control sends none when its text is set by WM_SETTEXT.
    texteChange();
    montre(true);
    zone_.focus();
    return true;
}

bool TformeEditeurMaths::touche(UINT t) {
    switch (t) {
        // The key counts as handled even when validation refuses the text and the form stays open.
        case VK_RETURN: termine(false); return true;
        case VK_ESCAPE:
        case VK_F4: termine(true); return true;
        case VK_F1: appelAideEcritureMath(handle(), description_.contexteAide); return true;
        default: return false;
    }
}

void TformeEditeurMaths::termine(bool annulation) {
    // A form already hidden has been ended, so a second Enter or close posts no further notice.
    if (!visible()) return;
    if (!annulation) {
        std::string texte;
        // A refusal leaves before resultat_ is touched, so a later cancel still returns the
        // initial text.
        if (!valide(texte)) return;
        resultat_ = texte;
    }
    const HWND racine = fenetreRacine(hote_);
    // Activated before hiding: hiding the active window would let Windows choose which window
    // comes next.
    SetActiveWindow(racine != nullptr ? racine : hote_);
    cache();
    if (hote_ != nullptr) vcl::posteAvisHote(handle(), avisFigureModifiee, ouverture_);
}

void TformeEditeurMaths::insereModele(std::size_t i) { vcl::insereModeleDansZone(zone_, i, description_.longueurMax); }

void TformeEditeurMaths::peint(HDC dc) {
    const vcl::ModeFond mode(dc, TRANSPARENT);
    RECT client{};
    GetClientRect(handle(), &client);
    appliqueTailleEtType(0, 2);
    const std::int32_t hautEtiquette = description_.etiquetteDessinee.y;
    // Both lines follow the label's position: with the label at 100 they lie at 94 and 96.
    ligneHorizontale(dc, blanc, hautEtiquette - 6, client.right);
    ligneHorizontale(dc, RGB(0, 0, 0), hautEtiquette - 4, client.right);

    dessinePaletteModeles(dc, description_.hautPalette);
    peintContenu(dc);
    // The palette and a derived peintContenu may leave another size or style in force.
    appliqueTailleEtType(0, 0);
}

bool TformeEditeurMaths::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        // A template cell answers a press of any button.
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            // The casts keep the sign of the coordinates: 0xFFFF is read as -1, not 65535.
            const std::size_t i = modeleSousPoint(description_.hautPalette, static_cast<short>(LOWORD(l)),
                                                  static_cast<short>(HIWORD(l)));
            if (i != 0) insereModele(i);
            resultat = 0;
            return true;
        }
        case WM_KEYDOWN:
            if (!touche(static_cast<UINT>(w))) return false;
            resultat = 0;
            return true;
        case WM_COMMAND:
            if (LOWORD(w) == idZoneEditeur) {
                if (HIWORD(w) != EN_CHANGE) return false;
                texteChange();
            } else {
                switch (LOWORD(w)) {
                    case idEditeurCopier: zone_.copie(); break;
                    case idEditeurColler: zone_.colle(); break;
                    case idEditeurDefaire: zone_.annule(); break;
                    case idEditeurSelectionnerTout: zone_.selectionneTout(); break;
                    case idEditeurCopierDessin: copieDessin(); break;
                    // Same path as Enter, and the memo's way to validate, since Enter starts a new
                    // line there.
                    case idEditeurAppliquer: termine(false); break;
                    case idEditeurAide: appelAideEcritureMath(handle(), description_.contexteAide); break;
                    default: return false;
                }
            }
            resultat = 0;
            return true;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            const HDC dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, message == WM_CTLCOLOREDIT ? description_.couleurZone : marine);
            SetBkColor(dc, blanc);
            // The control paints with this brush after the handler returns, so the form owns it
            // instead of making one here.
            resultat = reinterpret_cast<LRESULT>(fondControles_.get());
            return true;
        }
        case WM_CLOSE:
            // The close box cancels; the host frees the editor once told.
            termine(true);
            // Answered here because the default handling of WM_CLOSE would destroy the window,
            // while the form must survive, hidden, until its text is collected.
            resultat = 0;
            return true;
        case vcl::messageAvisHote:
            // Sent while this handler runs: the host may collect the editor
            // from it, which keeps the object until the calls return.
            vcl::relaieAvisHote(hote_, w, l, ouverture_);
            resultat = 0;
            return true;
        default:
            return FenetrePeinte::traite(message, w, l, resultat);
    }
}

}  // namespace flatfig
