/*
 * Edits a table of value pairs held in edition_, with a window that is only a view of it. Menu
 * commands, buttons and Ctrl shortcuts meet in the WM_COMMAND branch of traite; the methods called
 * there change edition_ and then call afficheTableau, which rebuilds the grid and the undo and
 * redo items. The derived class loads edition_ before ouvre, and decides what storing, closing,
 * help and refusal messages do. Dragging a row is the exception: it moves cells in the grid
 * without touching edition_.
 */
#include "vcl/FenetreValFon.h"

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "vcl/BarreMenus.h"
#include "vcl/TextePressePapiers.h"

namespace vcl {

namespace {

constexpr int largeurClient = 296, hauteurClient = 360, largeurColonne = 120, hauteurLigne = 22, lignesMin = 8;
constexpr int longueurNom = 4, longueurCouple = 30;
constexpr DWORD styleFenetre = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

}  // namespace

void FenetreValFon::creeMenu(const TtextesValFon& t) {
    BarreMenus barre;
    MenuSurgissant editer;
    // The text after the tab is only a label that the menu shows on the right. The keys themselves
    // are recognised in raccourci, so a shortcut has to be changed in both places.
    editer.ajouteCommande(idDefaireCouples, t.defaire + "\tCtrl+Z");
    editer.ajouteCommande(idRefaireCouples, t.refaire + "\tCtrl+Alt+Z");
    editer.ajouteSeparateur();
    editer.ajouteCommande(idSelectionnerCouples, t.selectionnerTout + "\tCtrl+A");
    editer.ajouteCommande(idCopierCouples, t.copier + "\tCtrl+C");
    editer.ajouteCommande(idCollerCouples, t.coller + "\tCtrl+V");
    editer.ajouteCommande(idSupprimerCouples, t.supprimer + "\tCtrl+Suppr");
    barre.ajouteSousMenu(std::move(editer), t.editer);
    barre.donneA(handle());
}

bool FenetreValFon::creeValFon(const char* classe, const TtextesValFon& t, bool maximisable) {
    const DWORD style = styleFenetre | (maximisable ? WS_MAXIMIZEBOX : 0);
    if (!creeFenetre(classe, t.titre.c_str(), style, WS_EX_DLGMODALFRAME, nullptr)) return false;
    const HWND h = handle();
    creeMenu(t);
    // The TRUE counts one row of menu bar, and the styles are those the window was created with,
    // so the client area comes out at 296 by 360. The controls below are placed by left, top,
    // right and bottom, and stop 8 pixels short of the right and bottom edges.
    RECT cadre{0, 0, largeurClient, hauteurClient};
    AdjustWindowRectEx(&cadre, style, TRUE, WS_EX_DLGMODALFRAME);
    SetWindowPos(h, nullptr, 0, 0, cadre.right - cadre.left, cadre.bottom - cadre.top, SWP_NOZORDER | SWP_NOACTIVATE);

    inviteNom_.cree(h, t.nom.c_str(), {8, 10, 150, 28});
    nom_.cree(h, idNomFonction, {160, 8, 288, 30});
    nom_.limite(longueurNom);
    interpolation_.cree(h, idInterpolation, t.interpolation.c_str(), {8, 36, 288, 56});
    inviteCouple_.cree(h, t.anteIm.c_str(), {8, 62, 288, 80});
    couple_.cree(h, idCoupleTape, {8, 82, 196, 104});
    couple_.limite(longueurCouple);
    ajouter_.cree(h, idAjouterCouple, t.ajouter.c_str(), {204, 80, 288, 106});
    grille_.cree(h, idGrilleCouples, {8, 112, 288, 318}, true);
    ok_.cree(h, idOkValFon, "Ok", {8, 326, 96, 352});
    annuler_.cree(h, idAnnulerValFon, t.annuler.c_str(), {104, 326, 192, 352});
    aide_.cree(h, idAideValFon, t.aide.c_str(), {200, 326, 288, 352});
    police_ = Police(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    // One font serves all the controls, and police_ keeps it because they go on drawing with it
    // after this method returns.
    for (const Controle* c : std::initializer_list<const Controle*>{
             &inviteNom_, &nom_, &interpolation_, &inviteCouple_, &couple_, &ajouter_, &grille_, &ok_, &annuler_, &aide_})
        c->fixePolice(police_.get());
    // Every control hands its keys on: the Edit menu's shortcuts act from
    // wherever the focus stands in the window.
    for (Controle* c :
         std::initializer_list<Controle*>{&nom_, &couple_, &grille_, &interpolation_, &ajouter_, &ok_, &annuler_, &aide_})
        c->transmetTouches();
    // Two columns of 120 take 240 of the grid's 280 pixels, which leaves room for a vertical
    // scroll bar.
    grille_.fixeColonnes({t.antecedents, t.images}, {largeurColonne, largeurColonne});
    grille_.fixeHauteurLigne(hauteurLigne);

    return true;
}

void FenetreValFon::ouvre(const std::string& nom, bool edite) {
    if (edite) nom_.fixeTexte(nom);
    // The box and the grid are both loaded from edition_, so the table has to be in place before
    // this call. The name field is written only when a function is edited.
    interpolation_.coche(edition_.table().interpolation);
    afficheTableau();
    ShowWindow(handle(), SW_SHOWNORMAL);
    (edite ? couple_ : nom_).focalise();
}

void FenetreValFon::afficheTableau() const {
    const commun::TtablePoints& t = edition_.table();
    std::vector<std::vector<std::string>> lignes;
    // Points are numbered from 1 in both arrays, while the grid's rows start at 0: point 1 is
    // shown in row 0.
    for (int i = 1; i <= t.nombrePoints; ++i)
        lignes.push_back({commun::texteCelluleCouple(t.abscisses[static_cast<std::size_t>(i)]),
                          commun::texteCelluleCouple(t.ordonnees[static_cast<std::size_t>(i)])});
    // Short tables are filled up with blank rows: 3 pairs give 5 blank rows, while 12 pairs stay
    // 12 rows. Row numbers from the grid can therefore lie past the last pair.
    lignes.resize(std::max<std::size_t>(lignes.size(), lignesMin));
    grille_.remplit(lignes);
    etatMenu();
}

void FenetreValFon::etatMenu() const {
    const HMENU menu = GetMenu(handle());
    EnableMenuItem(menu, idDefaireCouples, MF_BYCOMMAND | (edition_.annulable() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, idRefaireCouples, MF_BYCOMMAND | (edition_.refaisable() ? MF_ENABLED : MF_GRAYED));
}

void FenetreValFon::ajouteCouple() {
    // The box has no handler of its own for clicks here, so its state is read into the edition
    // when a pair is added.
    edition_.fixeInterpolation(interpolation_.cochee());
    std::string fautif, suivant;
    const commun::TnumeroPhrase erreur = edition_.ajouteTape(couple_.texte(), fautif, suivant);
    // Any number but 0 is a refusal. The method leaves before the field is rewritten, so the typed
    // text stays there to be corrected.
    if (erreur != 0) {
        signale(erreur, fautif);
        return;
    }
    afficheTableau();
    couple_.fixeTexte(suivant);
    // An empty selection at the end of the text puts the caret after it, ready for more typing.
    const int fin = static_cast<int>(suivant.size());
    couple_.selectionne(fin, fin);
}

void FenetreValFon::supprimeSelection() {
    const std::vector<int> choisies = grille_.selection();
    if (choisies.empty()) return;
    // Grid rows count from 0 and pairs from 1: rows 2 to 4 are pairs 3 to 5. The grid is rebuilt
    // only when supprime reports a change.
    if (edition_.supprime(choisies.front() + 1, choisies.back() + 1)) afficheTableau();
}

void FenetreValFon::selectionneTout() const {
    const int n = edition_.table().nombrePoints;
    // Only rows that hold a pair are selected, not the blank ones below: with 3 pairs, rows 0 to
    // 2.
    if (n > 0) grille_.selectionne(0, n - 1);
}

// An empty table copies nothing: the clipboard keeps what the user put there.
void FenetreValFon::copie() const {
    if (edition_.table().nombrePoints > 0)
        texteAuPressePapiers(handle(), commun::texteCopieCouples(edition_.table()));
}

void FenetreValFon::colle() {
    edition_.colle(texteDuPressePapiers(handle()));
    afficheTableau();
}

// The menu's shortcuts, which act on the table from any control of the
// window and from the window itself; true takes the key.
bool FenetreValFon::raccourci(WPARAM vk) {
    // The high bit of GetKeyState tells that the key is down. Without Ctrl nothing here is a
    // shortcut, and the key is left to the caller.
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
    const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    int commande = 0;
    switch (vk) {
        case 'Z': commande = alt ? idRefaireCouples : idDefaireCouples; break;
        case 'A': commande = idSelectionnerCouples; break;
        case 'C': commande = idCopierCouples; break;
        case 'V': commande = idCollerCouples; break;
        case VK_DELETE: commande = idSupprimerCouples; break;
        default: return false;
    }
    // Alt has a meaning only with Z, where it turns undo into redo. Other keys are let through
    // because AltGr is seen by Windows as Ctrl and Alt together, and taking them would stop
    // characters typed with it.
    if (alt && vk != 'Z') return false;
    // Sent as a command so that it runs the same branch as the menu. A greyed item does not block
    // this path: it is annule() or refait() returning false that leaves the grid alone.
    SendMessageA(handle(), WM_COMMAND, static_cast<WPARAM>(commande), 0);
    return true;
}

// The keys of the window's controls; true takes the key. Besides the
// shortcuts, only the three input controls have keys of their own.
bool FenetreValFon::touche(WPARAM vk, int controle) {
    // The check box and the buttons stop here, so Esc, F4 and F1 are not taken from them by this
    // method.
    if (controle != idNomFonction && controle != idCoupleTape && controle != idGrilleCouples) return raccourci(vk);
    switch (vk) {
        case VK_ESCAPE:
        case VK_F4:
            termine();
            return true;
        case VK_F1:
            aide();
            return true;
        default:
            break;
    }
    // The shortcuts are tried before the plain keys, so Ctrl+Delete in the grid is already handled
    // when the Delete test below is reached.
    if (raccourci(vk)) return true;
    if (controle == idNomFonction && (vk == VK_RETURN || vk == VK_DOWN)) {
        couple_.focalise();
        return true;
    }
    if (controle == idCoupleTape && vk == VK_RETURN) {
        ajouteCouple();
        return true;
    }
    if (controle == idCoupleTape && vk == VK_UP) {
        nom_.focalise();
        return true;
    }
    // Delete without Ctrl removes pairs only from the grid. In the two text fields it falls
    // through to false and keeps editing the text.
    if (controle == idGrilleCouples && vk == VK_DELETE) {
        supprimeSelection();
        return true;
    }
    return false;
}

// A row dragged in the grid goes where the button is released; only the
// grid's cells move, until the table is shown again. A press starts afresh,
// so that a drag whose release was lost moves nothing later.
void FenetreValFon::sourisGrille(bool presse, POINT p) {
    // Reads the dragged row and forgets it in one step, so every way out of this method leaves no
    // drag pending.
    const int de = std::exchange(ligneGlissee_, -1);
    if (presse || de < 0) return;
    if (GetCapture() == grille_.handle()) ReleaseCapture();
    // A negative row means that the button was released away from the rows, and nothing moves.
    const int vers = grille_.ligneEn(p);
    if (vers >= 0) grille_.deplaceLigne(de, vers);
}

bool FenetreValFon::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(w)) {
                case idAjouterCouple: ajouteCouple(); break;
                case idOkValFon: valide(); break;
                case idAnnulerValFon: termine(); break;
                case idAideValFon: aide(); break;
                case idDefaireCouples:
                    // The step back reports whether there was one to take; with none, the grid is
                    // not rebuilt and keeps its selection and any rows moved by hand.
                    if (edition_.annule()) afficheTableau();
                    break;
                case idRefaireCouples:
                    if (edition_.refait()) afficheTableau();
                    break;
                case idSelectionnerCouples: selectionneTout(); break;
                case idCopierCouples: copie(); break;
                case idCollerCouples: colle(); break;
                case idSupprimerCouples: supprimeSelection(); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case messageToucheControle:
            // The result tells the control whether its key was taken: 1 for yes, 0 to let it act
            // as usual.
            resultat = touche(w, static_cast<int>(l)) ? 1 : 0;
            return true;
        case WM_KEYDOWN:
            // The window itself holds the focus when no control does.
            if (!raccourci(w)) return false;
            resultat = 0;
            return true;
        case messageSourisControle:
            if (HIWORD(w) == idGrilleCouples)
                sourisGrille(LOWORD(w) == 1, POINT{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))});
            resultat = 0;
            return true;
        case WM_NOTIFY: {
            const auto* avis = reinterpret_cast<const NMLISTVIEW*>(l);
            if (avis->hdr.idFrom != idGrilleCouples || avis->hdr.code != LVN_BEGINDRAG) return false;
            // The release comes to the grid wherever the button is let go.
            ligneGlissee_ = avis->iItem;
            SetCapture(grille_.handle());
            resultat = 0;
            return true;
        }
        case WM_CLOSE: {
            // While the shared table marks an annex as being closed, the message is left unhandled
            // here instead of asking termine again. With no shared table, or with the flag down,
            // closing goes through termine like Esc and the cancel button.
            commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
            if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
            termine();
            resultat = 0;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vcl
