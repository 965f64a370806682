/*
 * Runs the form common to the command dialogs: it creates the controls, inserts text into the
 * current field and turns keys, clicks and the close box into a few actions. Controls pass their
 * keys on as a message, so a key and a button end in the same methods. Validation, cancelling and
 * closing all meet in `termine`, which acts once and asks for the window's closing instead of
 * destroying it. The derived dialog supplies the layout, the painting, the field limits and the
 * change of current field.
 */
#include "vcl/DialogueCommande.h"

#include <vector>

#include "commun/BaseType.h"

namespace vcl {

namespace {

constexpr COLORREF marine = RGB(0, 0, 128), bordeaux = RGB(128, 0, 0);
constexpr std::size_t longueurInsertion = 80;

}  // namespace

bool DialogueCommande::creeDialogue(const char* classe, const std::string& ok, const std::string& aide,
                                    const std::string& annuler) {
    if (!creeFenetre(classe, "Dialogue", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME,
                     nullptr))
        return false;
    const HWND h = handle();
    // A placeholder for every control; the derived dialog's layout gives the real places.
    const RECT zero{0, 0, 10, 10};
    // The index in `edits_`, the control id and the field number are one and the same, so slot 0
    // stays unused.
    for (int i = 1; i <= nombreEditsDialogue; ++i) {
        ChampSaisie& e = edits_[static_cast<std::size_t>(i)];
        if (!e.cree(h, i, zero)) return false;
        e.fixePolice(police_.get());
        e.transmetTouches();
    }
    premiereListe_.cree(h, idPremiereListeDialogueCommande, zero, 72);
    secondeListe_.cree(h, idSecondeListeDialogueCommande, zero, 72);
    for (ListeDeroulante* l : {&premiereListe_, &secondeListe_}) {
        l->fixePolice(police_.get());
        l->transmetTouches();
    }
    boutonExpression_.cree(h, idExpressionDialogueCommande, "&E", zero);
    boutonRappels_.cree(h, idRappelsDialogueCommande, "&R", zero);
    boutonAide_.cree(h, idAideDialogueCommande, aide.c_str(), zero);
    boutonAnnuler_.cree(h, idAnnulerDialogueCommande, annuler.c_str(), zero);
    boutonOk_.cree(h, idOkDialogueCommande, ok.c_str(), zero);
    for (BoutonPoussoir* b : {&boutonExpression_, &boutonRappels_, &boutonAide_, &boutonAnnuler_, &boutonOk_}) {
        b->fixePolice(policeBoutons_.get());
        b->transmetTouches();
    }
    return true;
}

void DialogueCommande::insereTexteAuCurseur(std::string texte) {
    if (texte.size() > longueurInsertion) texte.resize(longueurInsertion);
    const ChampSaisie& e = edits_[static_cast<std::size_t>(champCourant_)];
    int debut = 0, fin = 0;
    e.selection(debut, fin);
    const int actuel = static_cast<int>(e.texte().size());
    // The selected characters are replaced, so they do not count: with a maximum of 20, 18
    // characters of which 5 are selected take 7 more (18 + 7 - 5 = 20), but 8 are refused whole,
    // not shortened.
    if (longueurPermise(champCourant_) < actuel + static_cast<int>(texte.size()) - (fin - debut)) return;
    e.remplaceSelection(texte);
}

void DialogueCommande::insereChoix(const std::vector<std::string>& noms, bool liste, bool remplace) {
    std::string texte;
    for (const std::string& nom : noms) {
        if (liste && !texte.empty()) texte += ' ';
        texte += nom;
        if (texte.size() >= longueurInsertion) break;
    }
    if (texte.size() > longueurInsertion) texte.resize(longueurInsertion);
    const ChampSaisie& e = edits_[static_cast<std::size_t>(champCourant_)];
    if (liste) {
        const std::string actuel = e.texte();
        // Picks "A" and "B" for a list field holding "C" become " A B", giving "C A B" with the
        // caret at the end. The added blank can bring the text to 81 characters; the insertion
        // cuts it again.
        if (!actuel.empty() && actuel.back() != ' ') texte.insert(texte.begin(), ' ');
    }
    // Emptied before the insertion, so that the old text does not count against the field's
    // maximum length.
    if (remplace) e.fixeTexte("");
    insereTexteAuCurseur(texte);
    if (remplace && champCourant_ < nombreChamps()) changeChampCourant(champCourant_ + 1, true);
}

void DialogueCommande::valideEtTermine() {
    // Closed meanwhile (the host destroyed the figure from a box of the
    // command): termine ends nothing more.
    if (valideCommande()) termine();
}

void DialogueCommande::termine() {
    if (termine_ || fermee_) return;
    // Set before the calls below, so that a second Ok or Esc arriving before the window is closed
    // finds the dialog ended and does nothing.
    termine_ = true;
    termineFigure();
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
        commun::demandeFermetureAnnexe(*partage, handle());
}

// `id` is the control the key came from, 0 for the form itself. Enter, Up and Down count only in
// an edit; from a button or combo they give false, meaning the key was not taken. Esc, F4 and F1
// work from anywhere.
bool DialogueCommande::touche(UINT t, int id) {
    const bool dansEdit = id >= 1 && id <= nombreEditsDialogue;
    const int n = nombreChamps();
    switch (t) {
        case VK_RETURN:
            if (!dansEdit) return false;
            valideEtTermine();
            return true;
        case VK_ESCAPE:
        case VK_F4:
            annule();
            return true;
        case VK_UP:
            if (!dansEdit) return false;
            // The fields form a ring: with 4 of them, Up from 1 goes to 4 and Down from 4 goes to
            // 1.
            changeChampCourant(champCourant_ > 1 ? champCourant_ - 1 : n, true);
            return true;
        case VK_DOWN:
            if (!dansEdit) return false;
            changeChampCourant(champCourant_ < n ? champCourant_ + 1 : 1, true);
            return true;
        case VK_F1:
            aide();
            return true;
        default:
            return false;
    }
}

bool DialogueCommande::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case WM_PAINT: {
            const Peinture p(handle());
            peint(p.dc());
            return true;
        }
        case WM_COMMAND: {
            const int id = LOWORD(w);
            if (HIWORD(w) == EN_SETFOCUS && id >= 1 && id <= nombreChamps()) {
                // The edit already has the focus, by a click or Tab for instance, so only the
                // current field changes and the focus is not set again.
                if (id != champCourant_) changeChampCourant(id, false);
                return true;
            }
            if (HIWORD(w) != BN_CLICKED) return traiteAutre(message, w, l, resultat);
            switch (id) {
                case idOkDialogueCommande: valideEtTermine(); return true;
                case idAnnulerDialogueCommande: annule(); return true;
                case idAideDialogueCommande: aide(); return true;
                case idExpressionDialogueCommande: expression(); return true;
                case idRappelsDialogueCommande: rappels(); return true;
                default: return traiteAutre(message, w, l, resultat);
            }
        }
        case messageToucheControle:
            resultat = touche(static_cast<UINT>(w), static_cast<int>(l)) ? 1 : 0;
            return true;
        case WM_KEYDOWN:
            touche(static_cast<UINT>(w), 0);
            return true;
        case WM_CTLCOLOREDIT: {
            const HWND controle = reinterpret_cast<HWND>(l);
            // The current field's text is in `bordeaux`, the others' in `marine`. The choice is
            // made as an edit paints, so a change of current field shows once both edits are
            // redrawn.
            SetTextColor(reinterpret_cast<HDC>(w),
                         controle == edits_[static_cast<std::size_t>(champCourant_)].handle() ? bordeaux : marine);
            SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_WINDOW));
            // A system brush, which belongs to the platform and must not be deleted.
            resultat = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            return true;
        }
        case WM_CLOSE:
            // The close box counts as Annuler; the mother window closes the
            // dialog itself.
            if (!fermetureParMere()) annule();
            return true;
        default:
            return traiteAutre(message, w, l, resultat);
    }
}

}  // namespace vcl
