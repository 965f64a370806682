/*
 * Runs the window in which a figure's comment is typed and previewed. Each change in the text box
 * reaches texteChange, which has lis copy the text into texte_ and its extents into mesure_; the
 * preview paints and scrolls from that pair, not from the box. In the same way disposition_, set
 * by dispose, is what places the controls, paints the palette and finds the template under a mouse
 * press, so the three agree. Keys, menu commands and the close box come in through traite, and the
 * ways out it handles itself meet in prepareFermeture. The flag pret_ brackets the working life of
 * the window: outside it, changes in the box are ignored.
 */
#include "vcl/EditeurCommentaire.h"

#include <algorithm>
#include <utility>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ModelesEditeur.h"
#include "commun/baseProc.h"
#include "vcl/BarreMenus.h"
#include "vcl/Menu.h"
#include "vcl/PaletteModeles.h"

namespace vcl {

namespace {

constexpr COLORREF jaunePale = RGB(255, 255, 224), marine = RGB(0, 0, 128), blanc = RGB(255, 255, 255);
// Posted to itself once closed: the window is freed after the handler, when
// the mother window has not done it already.
constexpr UINT messageLibereEditeur = WM_APP + 0x33;

// The negative height asks CreateFontA for a character height rather than a cell height, so 13
// gives characters of 13 units without the internal leading. The controls only borrow the font:
// the caller has to keep the Police as long as they use it.
Police police(int hauteur, int poids) {
    return Police(CreateFontA(-hauteur, 0, 0, 0, poids, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

// The rectangle holds a position and a size, not the four edges of a RECT, hence MoveWindow.
void place(HWND h, const commun::TrectangleControle& r) { MoveWindow(h, r.x, r.y, r.largeur, r.hauteur, TRUE); }

}  // namespace

bool EditeurCommentaire::initialise(const TdescriptionEditeurCommentaire& description,
                                    const std::string& commentaire) {
    textes_ = description.textes;
    ctrlASelectionneTout_ = description.ctrlASelectionneTout;
    if (!cree(description.classe, textes_.titre.c_str(),
              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, 0, jaunePale,
              [this](HDC dc) { peint(dc); }))
        return false;
    const HWND h = handle();
    MenuSurgissant editer;
    editer.ajouteCommande(idCommentaireCopier, textes_.copier + "\tCtrl+C");
    editer.ajouteCommande(idCommentaireColler, textes_.coller + "\tCtrl+V");
    editer.ajouteCommande(idCommentaireCopierDessin, textes_.copierDessin);
    editer.ajouteCommande(idCommentaireDefaire, textes_.defaire + "\tCtrl+Z");
    editer.ajouteCommande(idCommentaireSelectionnerTout, textes_.selectionnerTout);
    BarreMenus barre;
    barre.ajouteSousMenu(std::move(editer), textes_.editer);
    barre.ajouteCommande(idCommentaireAppliquer, textes_.appliquer);
    barre.ajouteCommande(idCommentaireAide, textes_.aide);
    barre.donneA(h);
    // This is the outer size, frame and menu included. The text box does not exist yet, so a
    // WM_SIZE raised here lays nothing out; the call to dispose further down does it.
    SetWindowPos(h, nullptr, 0, 0, commun::largeurEditeurCommentaire, commun::hauteurEditeurCommentaire,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    policeEtiquettes_ = police(13, FW_BOLD);
    policeZone_ = police(13, FW_NORMAL);
    fondZone_ = Brosse(CreateSolidBrush(blanc));
    fondEtiquettes_ = Brosse(CreateSolidBrush(jaunePale));
    const commun::TrectangleControle& e = commun::etiquetteEnLigneCommentaire;
    // This label keeps the place given here, converted from position and size to edges. The
    // controls made with {0, 0, 1, 1} get their real place from dispose.
    enLigne_.cree(h, textes_.enLigne.c_str(), {e.x, e.y, e.x + e.largeur, e.bas()});
    dessinee_.cree(h, textes_.dessinee.c_str(), {0, 0, 1, 1});
    enLigne_.fixePolice(policeEtiquettes_.get());
    dessinee_.fixePolice(policeEtiquettes_.get());
    if (!zone_.cree(h, idZoneCommentaire, {0, 0, 1, 1}, true, commun::longueurMaxCommentaire,
                    [this](UINT t) { return touche(t); }, ZoneTexte::Tlignes::entieres))
        return false;
    zone_.fixePolice(policeZone_.get());
    if (!apercu_.cree(h, {0, 0, 1, 1}, blanc, [this](HDC dc) { peintApercu(dc); })) return false;
    dispose();

    // A comment may come from a text whose lines end with a bare LF (or CR):
    // each shows as the line break the preview draws.
    zone_.fixeTexteLignes(commentaire);
    // The text is read back from the box rather than taken from the argument, so that texte_ has
    // the line breaks the box now holds.
    lis();
    attache();
    apercu_.montre(!texte_.empty());
    montre(true);
    zone_.focus();
    modifie_ = false;
    // Set last: until then texteChange returns at once, so filling the box above does not count as
    // a change by the user.
    pret_ = true;
    return true;
}

// Shows the existing window as it was left: the text is not loaded again and modifie_ keeps its
// value.
void EditeurCommentaire::remontre() {
    montre(true);
    zone_.focus();
}

void EditeurCommentaire::dispose() {
    RECT client{};
    GetClientRect(handle(), &client);
    disposition_ = commun::dispositionEditeurCommentaire(client.right, client.bottom);
    place(zone_.handle(), disposition_.memo);
    place(dessinee_.handle(), disposition_.etiquetteDessinee);
    place(apercu_.handle(), disposition_.apercu);
}

// Sets texte_ and mesure_ together, as the painting needs both from the same text. The measures
// are cleared first, so an empty text never keeps those of the previous one; the preview's zone is
// then left alone, since it is hidden for an empty text.
void EditeurCommentaire::lis() {
    texte_ = zone_.texte();
    mesure_ = {};
    if (texte_.empty()) return;
    mesure_ = mesure(texte_);
    const commun::TdispositionFenetreCommentaire d =
        commun::dispositionFenetreCommentaire(mesure_.dessus, mesure_.dessous, mesure_.largeur);
    apercu_.fixeZone(d.largeurDessin, d.hauteurDessin);
}

void EditeurCommentaire::texteChange() {
    if (!pret_) return;
    // Hidden while the text and its measures are replaced, then shown again only if there is
    // something to draw. Typing the old text back does not clear modifie_: the close box still
    // asks.
    apercu_.montre(false);
    lis();
    apercu_.montre(!texte_.empty());
    modifie_ = true;
    suisCurseur();
}

// The preview scrolled so that the line being typed stays near its middle.
void EditeurCommentaire::suisCurseur() {
    std::size_t debut = 0, fin = 0;
    zone_.selection(debut, fin);
    // With the caret at the very start there is nothing before it to measure, and the preview
    // stays where it is.
    if (fin == 0 || texte_.empty()) return;
    // The text up to the caret is measured alone; its height tells how far down the drawing the
    // caret's line lies. With dessus at -10 and dessous at 50, that is 60 pixels.
    const TmesureTexte avant = mesure(texte_.substr(0, fin));
    RECT vue{};
    GetClientRect(apercu_.handle(), &vue);
    const commun::TdispositionFenetreCommentaire d =
        commun::dispositionFenetreCommentaire(mesure_.dessus, mesure_.dessous, mesure_.largeur);
    const int position = apercu_.positionVerticale();
    const int voulue =
        commun::defilementSuiviCurseur(avant.dessous - avant.dessus, d.hauteurDessin, vue.bottom, position);
    if (voulue != position) apercu_.defileVerticalementA(voulue);
}

void EditeurCommentaire::peintApercu(HDC dc) {
    if (!texte_.empty()) peintTexte(dc, texte_, mesure_.dessus);
}

void EditeurCommentaire::peint(HDC dc) {
    const ModeFond mode(dc, TRANSPARENT);
    RECT client{};
    GetClientRect(handle(), &client);
    // The etched separator above the preview's label.
    const int hautEtiquette = disposition_.etiquetteDessinee.y;
    for (const auto& [couleur, y] : {std::pair{blanc, hautEtiquette - 6}, std::pair{COLORREF{0}, hautEtiquette - 4}}) {
        const Stylo stylo(CreatePen(PS_SOLID, 1, couleur));
        // Declared after the pen, so destroyed before it at the end of each turn: GDI wants a pen
        // out of the device context before it is deleted.
        const Selection choisi(dc, stylo.get());
        MoveToEx(dc, 1, y, nullptr);
        LineTo(dc, client.right - 1, y);
    }
    dessineCadresModeles(dc, disposition_.hautPalette);
    peintModeles(dc, disposition_.hautPalette);
}

bool EditeurCommentaire::touche(UINT t) {
    // GetKeyState sets the high bit of a signed short for a key held down, so a value of 0 or more
    // means that Ctrl is up.
    if (t != 'A' || GetKeyState(VK_CONTROL) >= 0) return false;
    // Ctrl+A selects the whole text where the engine wants it, and is kept
    // from the box in any case (which would otherwise beep, or select all).
    if (ctrlASelectionneTout_) zone_.selectionneTout();
    return true;
}

// Both callers go on only for IDYES, so No and Cancel have the same effect here.
int EditeurCommentaire::question(const std::string& texte) const {
    return commun::questionAvecStyle(commun::Chaine255(texte), commun::Chaine255(), MB_YESNOCANCEL | MB_ICONQUESTION);
}

void EditeurCommentaire::valide() {
    lis();
    // The form that is checked is also the one handed to stocke, not the raw text of the box.
    const std::string commentaire = commun::commentaireAStocker(texte_);
    if (!ecrivable(commentaire) && question(textes_.ecritureIncorrecte) != IDYES) return;
    // A refusal leaves the window open with its text, so nothing typed is lost.
    if (!stocke(commentaire)) return;
    prepareFermeture();
}

// The window goes through the mother window, which forgets the annex; the
// message posted to itself frees it when no annex was registered.
void EditeurCommentaire::prepareFermeture() {
    pret_ = false;
    cache();
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
        commun::demandeFermetureAnnexe(*partage, handle());
    PostMessageA(handle(), messageLibereEditeur, 0, 0);
}

// The close box: after a change, only Yes closes (nothing stored).
bool EditeurCommentaire::fermetureDemandee() {
    if (modifie_ && question(textes_.texteModifie) != IDYES) return false;
    prepareFermeture();
    return true;
}

bool EditeurCommentaire::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            // LOWORD and HIWORD are unsigned; the cast to short gives the sign back, so 0xFFFF
            // reads as -1 and not 65535.
            const std::size_t i = commun::modeleSousPoint(disposition_.hautPalette, static_cast<short>(LOWORD(l)),
                                                          static_cast<short>(HIWORD(l)));
            // Index 0 means that no template lies under the point; the press is then simply
            // swallowed.
            if (i != 0) insereModeleDansZone(zone_, i, commun::longueurMaxCommentaire);
            resultat = 0;
            return true;
        }
        case WM_KEYDOWN:
            switch (w) {
                case VK_RETURN: valide(); break;
                // Unlike the close box, these two keys leave without a question, even after a
                // change.
                case VK_ESCAPE:
                case VK_F4: prepareFermeture(); break;
                case VK_F1: aide(); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case WM_COMMAND:
            if (LOWORD(w) == idZoneCommentaire) {
                if (HIWORD(w) != EN_CHANGE) return false;
                texteChange();
            } else {
                switch (LOWORD(w)) {
                    case idCommentaireCopier: zone_.copie(); break;
                    case idCommentaireColler: zone_.colle(); break;
                    case idCommentaireDefaire: zone_.annule(); break;
                    case idCommentaireSelectionnerTout: zone_.selectionneTout(); break;
                    case idCommentaireCopierDessin:
                        lis();
                        if (!texte_.empty()) copieDessin(texte_);
                        break;
                    case idCommentaireAppliquer: valide(); break;
                    case idCommentaireAide: aide(); break;
                    default: return false;
                }
            }
            resultat = 0;
            return true;
        case WM_CTLCOLORSTATIC: {
            const HDC dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, marine);
            SetBkColor(dc, jaunePale);
            // Windows goes on using the returned brush after the message and does not free it, so
            // it belongs to a member. SetBkColor above has the same colour, or the letters would
            // stand on patches of another shade.
            resultat = reinterpret_cast<LRESULT>(fondEtiquettes_.get());
            return true;
        }
        case WM_CTLCOLOREDIT: {
            const HDC dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, RGB(0, 0, 0));
            SetBkColor(dc, blanc);
            resultat = reinterpret_cast<LRESULT>(fondZone_.get());
            return true;
        }
        case WM_GETMINMAXINFO: {
            auto* mm = reinterpret_cast<MINMAXINFO*>(l);
            // The system has already filled in its own minimum: it is only ever raised here, never
            // lowered.
            mm->ptMinTrackSize.x = std::max<LONG>(mm->ptMinTrackSize.x, commun::tailleMinEditeurCommentaire);
            mm->ptMinTrackSize.y = std::max<LONG>(mm->ptMinTrackSize.y, commun::tailleMinEditeurCommentaire);
            resultat = 0;
            return true;
        }
        case WM_SIZE:
            if (zone_.handle() != nullptr) dispose();
            // The separator and the palette move with the window's size, so the whole surface is
            // repainted to erase them from their old place.
            InvalidateRect(handle(), nullptr, TRUE);
            resultat = 0;
            return true;
        case WM_CLOSE: {
            const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
            // The mother window is already closing the annex: the message is left unhandled, with
            // no question and no second request.
            if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
            fermetureDemandee();
            resultat = 0;
            return true;
        }
        case messageLibereEditeur:
            // The instance may be gone after this call, so nothing below reads a member; resultat
            // belongs to the caller.
            libere();
            resultat = 0;
            return true;
        default:
            return FenetrePeinte::traite(message, w, l, resultat);
    }
}

}  // namespace vcl
