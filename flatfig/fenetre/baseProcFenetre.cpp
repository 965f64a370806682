/*
 * Wraps a few Win32 window and device-context calls, detaches a form from its parent window, and
 * offers hosts two open-file dialogs. Both exports run inside appelGarde, ask the dialog for a
 * name, accept it only if it names an existing file, and answer 0 with an empty text otherwise.
 */
#include "flatfig/fenetre/baseProcFenetre.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "commun/baseProc.h"
#include "commun/GardeExport.h"
#include "vcl/DialogueOuvrir.h"

namespace flatfig {

using namespace commun;

namespace {

bool fichierExiste(const char* nom) {
    const DWORD attributs = GetFileAttributesA(nom);
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it marks a failed
    // query, not a folder. Folders are refused too.
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// ------------------------------------------------ window and drawing wrappers

void deplaceVers(HDC dc, int x, int y) { MoveToEx(dc, x, y, nullptr); }
void fixeEtendueFenetre(HDC dc, int cx, int cy) { SetWindowExtEx(dc, cx, cy, nullptr); }
void fixeOrigineFenetre(HDC dc, int x, int y) { SetWindowOrgEx(dc, x, y, nullptr); }
void clientVersEcran(HWND fenetre, POINT& point) { ClientToScreen(fenetre, &point); }
void ecranVersClient(HWND fenetre, POINT& point) { ScreenToClient(fenetre, &point); }
bool positionCurseur(POINT& point) { return GetCursorPos(&point) != FALSE; }

void cacheEtDetacheFiche(HWND fiche) {
    if (fiche == nullptr || !IsWindow(fiche)) return;
    // Hidden first, so the change of parent is not seen on screen.
    ShowWindow(fiche, SW_HIDE);
    // GA_PARENT gives the real parent, never the owner as GetParent may; for a top-level window it
    // is the desktop, and nothing is left to detach.
    const HWND parent = GetAncestor(fiche, GA_PARENT);
    if (parent == nullptr || parent == GetDesktopWindow()) return;
    // A window without parent must not keep the child style.
    const LONG_PTR style = GetWindowLongPtrA(fiche, GWL_STYLE);
    SetWindowLongPtrA(fiche, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_CHILD)) | WS_POPUP);
    SetParent(fiche, nullptr);
}

}  // namespace flatfig

// ------------------------------------------------------------ host exports

extern "C" int __stdcall LitFichierEtRenvoieTexte(const char* filtre, char* tampon) {
    return commun::appelGarde(0, [&] {
        // Tested before the dialog opens, so a null buffer shows the user nothing.
        if (tampon == nullptr) return 0;
        vcl::DialogueOuvrir dialogue;
        dialogue.fixeFiltre(filtre ? filtre : "");
        // Empty when no file was chosen; the test below checks this first, so the name is
        // dereferenced only when there is one.
        const std::optional<std::string> nom = dialogue.execute();
        int lus = 0;
        // The buffer is left as an empty text on every failure, never as a text without its NUL.
        if (!nom || !flatfig::fichierExiste(nom->c_str()) ||
            commun::litFichierTexte(nom->c_str(), tampon, commun::longueurMaxTexteHote, lus)) {
            tampon[0] = '\0';
            return 0;
        }
        return lus;
    });
}

extern "C" int __stdcall RenvoieNomFichier(const char* dossierInitial, const char* filtre, char* tampon) {
    return commun::appelGarde(0, [&] {
        if (tampon == nullptr) return 0;
        // Emptied before the dialog, so the early return below leaves a valid empty text.
        tampon[0] = '\0';
        vcl::DialogueOuvrir dialogue;
        dialogue.fixeDossierInitial(dossierInitial ? dossierInitial : "");
        dialogue.fixeFiltre(filtre ? filtre : "");
        dialogue.fixeExtensionParDefaut("*.bmp");
        const std::optional<std::string> nom = dialogue.execute();
        if (!nom || !flatfig::fichierExiste(nom->c_str())) return 0;
        // One byte is kept for the NUL: a 300-character name is cut to 259, and the NUL goes to
        // index 259, the last of MAX_PATH bytes.
        const std::size_t n = std::min<std::size_t>(nom->size(), MAX_PATH - 1);
        std::memcpy(tampon, nom->data(), n);
        tampon[n] = '\0';
        return static_cast<int>(n);
    });
}
