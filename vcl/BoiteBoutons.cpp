/*
 * Runs a modal box whose buttons are created when the dialog initialises. boiteBoutonsModale
 * passes the address of a Boite on its own stack as the init parameter; the procedure keeps it in
 * DWLP_USER, and it stays valid because the call returns only after the modal loop. A button press
 * ends that loop with the button's number.
 */
#include "vcl/BoiteBoutons.h"

#include "vcl/Gdi.h"
#include "vcl/ModeleDialogue.h"
#include "vcl/ProcedureFenetre.h"

namespace vcl {

namespace {

constexpr DWORD styleBoite = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD styleEtenduBoite = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME;

struct Boite {
    const DescriptionBoite* description;
    Police police;
};

INT_PTR CALLBACK procedure(HWND dialogue, UINT message, WPARAM w, LPARAM l) {
    // Null until WM_INITDIALOG has stored it: messages such as WM_SETFONT come earlier, hence the
    // null tests below.
    auto* boite = reinterpret_cast<Boite*>(GetWindowLongPtrA(dialogue, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            SetWindowLongPtrA(dialogue, DWLP_USER, l);
            boite = reinterpret_cast<Boite*>(l);
            const DescriptionBoite& d = *boite->description;
            SetWindowTextA(dialogue, d.titre.c_str());
            const SIZE taille = tailleBoite(d.largeurClient, d.hauteurClient);
            SetWindowPos(dialogue, HWND_TOPMOST, d.x, d.y, taille.cx, taille.cy, SWP_NOACTIVATE);
            // A negative height asks for characters of 11 pixels rather than a cell of 11. The
            // font is held in the Boite because the buttons use it without owning it, so it must
            // last as long as they do.
            boite->police = Police(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                               DEFAULT_PITCH | FF_SWISS, "Arial"));
            for (std::size_t i = 0; i < d.boutons.size(); ++i) {
                const BoutonBoite& b = d.boutons[i];
                const HWND bouton = CreateWindowExA(
                    0, "BUTTON", b.legende.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, b.x, b.y,
                    b.largeur, b.hauteur, dialogue, reinterpret_cast<HMENU>(static_cast<INT_PTR>(premierIdBouton + i)),
                    GetModuleHandleA(nullptr), nullptr);
                SendMessageA(bouton, WM_SETFONT, reinterpret_cast<WPARAM>(boite->police.get()), FALSE);
                if (i == 0) SetFocus(bouton);
            }
            return FALSE;  // the focus is set
        }
        case WM_CTLCOLORDLG:
            // For this message a dialog procedure returns the brush itself; a system brush is not
            // to be deleted.
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW));
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(dialogue, &ps);
            if (boite != nullptr && boite->description->peint) boite->description->peint(dc);
            EndPaint(dialogue, &ps);
            return TRUE;
        }
        case WM_COMMAND: {
            // Id 13 gives 13 - 11 + 1 = 3, the third button. Escape arrives as IDCANCEL, 2, which
            // gives -8 and is ignored, so the box stays open.
            const int numero = LOWORD(w) - premierIdBouton + 1;
            if (boite != nullptr && numero >= 1 && numero <= static_cast<int>(boite->description->boutons.size()))
                EndDialog(dialogue, numero);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

SIZE tailleBoite(int largeurClient, int hauteurClient) {
    RECT r{0, 0, largeurClient, hauteurClient};
    AdjustWindowRectEx(&r, styleBoite, FALSE, styleEtenduBoite);
    return {r.right - r.left, r.bottom - r.top};
}

int boiteBoutonsModale(HWND proprietaire, const DescriptionBoite& description) {
    ModeleDialogue m;
    m.entete(styleBoite, styleEtenduBoite, 0, 10, 10);
    Boite boite{&description, Police()};
    const INT_PTR r = boiteModale<&procedure>(m.modele(), proprietaire, reinterpret_cast<LPARAM>(&boite));
    // Button numbers start at 1, so a result of zero or below can only mean that no button
    // answered.
    return r > 0 ? static_cast<int>(r) : 0;
}

}  // namespace vcl
