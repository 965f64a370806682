#include "vcl/BoiteSaisie.h"

#include <cstdint>
#include <vector>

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

// An in-memory dialog template: DLGTEMPLATE and its items, each aligned on
// a DWORD. The texts are Windows-1252: they are set through the ANSI calls
// once the box exists, not written into the template.
class Modele {
public:
    void mot(WORD w) { octets_.push_back(w); }
    void aligne() {
        if (octets_.size() % 2 != 0) octets_.push_back(0);
    }
    void chaine(const wchar_t* s) {
        for (; *s != 0; ++s) octets_.push_back(static_cast<WORD>(*s));
        octets_.push_back(0);
    }
    void double_(DWORD d) {
        mot(LOWORD(d));
        mot(HIWORD(d));
    }
    void element(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classe) {
        aligne();
        double_(style | WS_CHILD | WS_VISIBLE);
        double_(0);
        mot(static_cast<WORD>(x));
        mot(static_cast<WORD>(y));
        mot(static_cast<WORD>(cx));
        mot(static_cast<WORD>(cy));
        mot(id);
        mot(0xFFFF);
        mot(classe);
        mot(0);  // no text: set after creation
        mot(0);  // no creation data
    }
    const DLGTEMPLATE* modele() const { return reinterpret_cast<const DLGTEMPLATE*>(octets_.data()); }

private:
    std::vector<WORD> octets_;
};

INT_PTR CALLBACK procedure(HWND dialogue, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_INITDIALOG: {
            auto* s = reinterpret_cast<Saisie*>(l);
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
    if (longueurMax < 0) longueurMax = 0;
    Modele m;
    m.double_(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER);
    m.double_(0);
    m.mot(4);  // items
    m.mot(0);
    m.mot(0);
    m.mot(220);
    m.mot(64);
    m.mot(0);  // no menu
    m.mot(0);  // standard class
    m.mot(0);  // caption set in WM_INITDIALOG (ANSI)
    m.mot(8);
    m.chaine(L"MS Shell Dlg");
    constexpr WORD statique = 0x0082, edition = 0x0081, bouton = 0x0080;
    m.element(SS_LEFT, 7, 7, 206, 10, idInvite, statique);
    m.element(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 20, 206, 13, idChamp, edition);
    m.element(BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 42, 50, 14, IDOK, bouton);
    m.element(BS_PUSHBUTTON | WS_TABSTOP, 163, 42, 50, 14, IDCANCEL, bouton);
    std::string resultat = texte;
    Saisie s{&titre, &invite, &resultat, longueurMax};
    const INT_PTR r = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), m.modele(), proprietaire, procedure,
                                              reinterpret_cast<LPARAM>(&s));
    if (r != IDOK) return false;
    texte = resultat;
    return true;
}

}  // namespace vcl
