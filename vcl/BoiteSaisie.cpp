/*
 * Builds a modal dialog from a template, shows it and hands back the typed text. saisieTexte lays
 * out the four controls and passes the dialog the address of a Saisie on its own stack; the
 * dialog's procedure fills the fields from it and, on OK, writes the answer through it.
 * saisieLigneDirecte runs the same box with fixed texts for one line.
 */
#include "vcl/BoiteSaisie.h"

#include <cstdint>
#include <vector>

#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "vcl/ModeleDialogue.h"
#include "vcl/ProcedureFenetre.h"

namespace vcl {

namespace {

constexpr WORD idChamp = 100;
constexpr WORD idInvite = 101;

struct Saisie {
    const std::string* titre;
    const std::string* invite;
    std::string* texte;
    int longueurMax;
};

INT_PTR CALLBACK procedure(HWND dialogue, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_INITDIALOG: {
            auto* s = reinterpret_cast<Saisie*>(l);
            // Kept for the later WM_COMMAND, which does not carry this pointer. It stays valid
            // because saisieTexte waits for the modal box to close before its Saisie goes.
            SetWindowLongPtrA(dialogue, DWLP_USER, l);
            SetWindowTextA(dialogue, s->titre->c_str());
            SetDlgItemTextA(dialogue, idInvite, s->invite->c_str());
            SendDlgItemMessageA(dialogue, idChamp, EM_LIMITTEXT, static_cast<WPARAM>(s->longueurMax), 0);
            SetDlgItemTextA(dialogue, idChamp, s->texte->substr(0, static_cast<std::size_t>(s->longueurMax)).c_str());
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(w) == IDOK) {
                auto* s = reinterpret_cast<Saisie*>(GetWindowLongPtrA(dialogue, DWLP_USER));
                // The text set from outside the field is not held by its limit: cut here.
                std::vector<char> tampon(static_cast<std::size_t>(s->longueurMax) + 1, '\0');
                GetDlgItemTextA(dialogue, idChamp, tampon.data(), s->longueurMax + 1);
                *s->texte = tampon.data();
                EndDialog(dialogue, IDOK);
                return TRUE;
            }
            if (LOWORD(w) == IDCANCEL) {
                EndDialog(dialogue, IDCANCEL);
                return TRUE;
            }
            break;
        default:
            break;
    }
    return FALSE;
}

}  // namespace

bool saisieTexte(HWND proprietaire, const std::string& titre, const std::string& invite, std::string& texte,
                 int longueurMax) {
    // A negative length would become a huge size when converted for the buffer; with 0 the text
    // read back is empty.
    if (longueurMax < 0) longueurMax = 0;
    ModeleDialogue m;
    m.entete(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 4, 220, 64);
    constexpr WORD statique = 0x0082, edition = 0x0081, bouton = 0x0080;
    m.element(SS_LEFT, 7, 7, 206, 10, idInvite, statique);
    m.element(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 20, 206, 13, idChamp, edition);
    m.element(BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 42, 50, 14, IDOK, bouton);
    m.element(BS_PUSHBUTTON | WS_TABSTOP, 163, 42, 50, 14, IDCANCEL, bouton);
    // The box works on a copy, so texte changes only after IDOK; any other result, a failure to
    // open included, leaves it as it was.
    std::string resultat = texte;
    Saisie s{&titre, &invite, &resultat, longueurMax};
    const INT_PTR r = boiteModale<&procedure>(m.modele(), proprietaire, reinterpret_cast<LPARAM>(&s));
    if (r != IDOK) return false;
    texte = resultat;
    return true;
}

bool saisieLigneDirecte(HWND proprietaire, std::string& ligne) {
    std::string tapee = "Anglais";
    const ValeurProvisoire boiteOuverte(commun::boiteMessageOuverte, true);
    // The literal is split after \xE9 because a hex escape takes every hex digit that follows it,
    // and the c of the word is one.
    if (!saisieTexte(proprietaire, "Execution directe", "Ligne \xE0 ex\xE9" "cuter", tapee, longueurMaxLigneDirecte))
        return false;
    ligne = tapee;
    return true;
}

}  // namespace vcl
