// What the window system gives the libraries' windows to lay themselves out
// with, one line a fact, so that the runs of the two builds can be compared
// line by line (scripts/compare-ecrans.sh): the screen's resolution, the
// system metrics and the non-client fonts, the dialog base units, the face
// each font the libraries and the dialog manager ask for comes out as (by its
// full name, which tells a bold face from a regular one drawn thicker), the
// font families the system offers, and the sizes of annex windows a host
// opens (a figure's pop-up menu, the command dialog, the table of values).
//
//   releve_ecran          (run from the folder of flatfig.dll and volfig.dll)
//
// Prints the record on the standard output; exits 1 when a window did not
// open within its deadline.
#include "flatfig/flatfig.h"
#include "volfig/volfig.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

template <typename F>
F exportation(HMODULE dll, const char* nom) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(dll, nom)));
}
#define EXPORT(dll, nom) exportation<decltype(&::nom)>(dll, #nom)

int echecs = 0;

void ligne(const std::string& texte) { std::printf("%s\n", texte.c_str()); }

std::string nombre(long n) { return std::to_string(n); }

// The font as a window drawing with it gets it: the full name of the face
// chosen (its style included: "DejaVu Sans Bold" is another file than
// "DejaVu Sans" made thicker), its cell height, average width and weight, and
// the width of a sample text.
std::string policeObtenue(HFONT police) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ avant = SelectObject(dc, police);
    std::string nom;
    if (const UINT taille = GetOutlineTextMetricsA(dc, 0, nullptr); taille != 0) {
        std::vector<char> octets(taille);
        auto* otm = reinterpret_cast<OUTLINETEXTMETRICA*>(octets.data());
        if (GetOutlineTextMetricsA(dc, taille, otm) != 0)
            nom = octets.data() + reinterpret_cast<std::uintptr_t>(otm->otmpFullName);
    }
    if (nom.empty()) {
        char face[LF_FACESIZE] = {};
        GetTextFaceA(dc, sizeof face, face);
        nom = std::string(face) + " (bitmap)";
    }
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    const char echantillon[] = "Milieu de [AB] - Tableau de valeurs";
    SIZE texte{};
    GetTextExtentPoint32A(dc, echantillon, sizeof echantillon - 1, &texte);
    SelectObject(dc, avant);
    ReleaseDC(nullptr, dc);
    return "\"" + nom + "\" hauteur " + nombre(tm.tmHeight) + " moyenne " + nombre(tm.tmAveCharWidth) + " graisse " +
           nombre(tm.tmWeight) + " texte " + nombre(texte.cx) + "x" + nombre(texte.cy);
}

std::string policeDemandee(const LOGFONTA& lf) {
    return "\"" + std::string(lf.lfFaceName) + "\" " + nombre(lf.lfHeight) + " " + nombre(lf.lfWeight);
}

void releveLogfont(const char* quoi, const LOGFONTA& lf) {
    const HFONT police = CreateFontIndirectA(&lf);
    ligne(std::string(quoi) + ": " + policeDemandee(lf) + " -> " + policeObtenue(police));
    DeleteObject(police);
}

void releveSysteme() {
    const HDC ecran = GetDC(nullptr);
    ligne("points par pouce: " + nombre(GetDeviceCaps(ecran, LOGPIXELSY)));
    ReleaseDC(nullptr, ecran);
    const struct {
        const char* nom;
        int indice;
    } metriques[] = {
        {"SM_CYCAPTION", SM_CYCAPTION},   {"SM_CYSMCAPTION", SM_CYSMCAPTION}, {"SM_CYMENU", SM_CYMENU},
        {"SM_CXMENUCHECK", SM_CXMENUCHECK}, {"SM_CXBORDER", SM_CXBORDER},   {"SM_CXEDGE", SM_CXEDGE},
        {"SM_CXFRAME", SM_CXFRAME},       {"SM_CXDLGFRAME", SM_CXDLGFRAME}, {"SM_CXVSCROLL", SM_CXVSCROLL},
        {"SM_CYHSCROLL", SM_CYHSCROLL},   {"SM_CXSIZE", SM_CXSIZE},         {"SM_CXSMICON", SM_CXSMICON},
    };
    for (const auto& m : metriques) ligne(std::string(m.nom) + ": " + nombre(GetSystemMetrics(m.indice)));

    NONCLIENTMETRICSA ncm{};
    ncm.cbSize = sizeof ncm;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    ligne("non-client: bord " + nombre(ncm.iBorderWidth) + " defilement " + nombre(ncm.iScrollWidth) + "x" +
          nombre(ncm.iScrollHeight) + " legende " + nombre(ncm.iCaptionWidth) + "x" + nombre(ncm.iCaptionHeight) +
          " petite legende " + nombre(ncm.iSmCaptionWidth) + "x" + nombre(ncm.iSmCaptionHeight) + " menu " +
          nombre(ncm.iMenuWidth) + "x" + nombre(ncm.iMenuHeight));
    releveLogfont("police des legendes", ncm.lfCaptionFont);
    releveLogfont("police des petites legendes", ncm.lfSmCaptionFont);
    releveLogfont("police des menus", ncm.lfMenuFont);
    releveLogfont("police d'etat", ncm.lfStatusFont);
    releveLogfont("police des messages", ncm.lfMessageFont);

    const LONG base = GetDialogBaseUnits();
    ligne("unites de dialogue du systeme: " + nombre(LOWORD(base)) + "x" + nombre(HIWORD(base)));

    const struct {
        const char* nom;
        int indice;
    } stock[] = {{"SYSTEM_FONT", SYSTEM_FONT},         {"DEFAULT_GUI_FONT", DEFAULT_GUI_FONT},
                 {"ANSI_VAR_FONT", ANSI_VAR_FONT},     {"ANSI_FIXED_FONT", ANSI_FIXED_FONT},
                 {"SYSTEM_FIXED_FONT", SYSTEM_FIXED_FONT}};
    for (const auto& s : stock) {
        LOGFONTA lf{};
        const auto police = static_cast<HFONT>(GetStockObject(s.indice));
        GetObjectA(police, sizeof lf, &lf);
        ligne(std::string(s.nom) + ": " + policeDemandee(lf) + " -> " + policeObtenue(police));
    }

    // The faces the libraries' windows and the dialog manager's templates
    // name, with the sizes, weights and pitch and family bits they ask for.
    const struct {
        const char* face;
        int hauteur, graisse;
        BYTE famille;
    } demandes[] = {
        {"MS Shell Dlg", -11, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE},
        {"MS Shell Dlg 2", -11, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE},
        {"Tahoma", -11, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE},
        {"MS Sans Serif", -11, FW_NORMAL, DEFAULT_PITCH | FF_SWISS},
        {"MS Sans Serif", -13, FW_NORMAL, DEFAULT_PITCH | FF_SWISS},
        {"MS Sans Serif", -14, FW_BOLD, DEFAULT_PITCH | FF_SWISS},
        {"Courier New", 16, FW_NORMAL, FIXED_PITCH | FF_MODERN},
        {"Courier New", 16, FW_BOLD, FIXED_PITCH | FF_MODERN},
        {"Courier New", -13, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE},
        {"Arial", -13, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE},
        {"Arial", -13, FW_BOLD, DEFAULT_PITCH | FF_DONTCARE},
        {"Times New Roman", -13, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE},
        {"Symbol", -13, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE},
    };
    for (const auto& d : demandes) {
        LOGFONTA lf{};
        lf.lfHeight = d.hauteur;
        lf.lfWeight = d.graisse;
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfPitchAndFamily = d.famille;
        lstrcpynA(lf.lfFaceName, d.face, LF_FACESIZE);
        releveLogfont("police", lf);
    }
}

int CALLBACK retiensFamille(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM donnee) {
    reinterpret_cast<std::set<std::string>*>(donnee)->insert(lf->lfFaceName);
    return 1;
}

void releveFamilles() {
    std::set<std::string> familles;
    LOGFONTA toutes{};
    toutes.lfCharSet = DEFAULT_CHARSET;
    const HDC dc = GetDC(nullptr);
    EnumFontFamiliesExA(dc, &toutes, retiensFamille, reinterpret_cast<LPARAM>(&familles), 0);
    ReleaseDC(nullptr, dc);
    std::string liste;
    for (const std::string& f : familles) liste += (liste.empty() ? "" : ", ") + f;
    ligne("familles: " + liste);
}

// The dialog manager's own box from a template naming "MS Shell Dlg" 8, as
// the stand-in's modal boxes are made: the font it gets and how many pixels a
// 100 x 100 rectangle of dialog units is.
INT_PTR CALLBACK procedureBoite(HWND boite, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    RECT r{0, 0, 100, 100};
    MapDialogRect(boite, &r);
    LOGFONTA lf{};
    const auto police = reinterpret_cast<HFONT>(SendMessageA(boite, WM_GETFONT, 0, 0));
    GetObjectA(police, sizeof lf, &lf);
    ligne("boite \"MS Shell Dlg\" 8: 100x100 unites = " + nombre(r.right) + "x" + nombre(r.bottom) + " pixels, " +
          policeDemandee(lf) + " -> " + policeObtenue(police));
    EndDialog(boite, 0);
    return TRUE;
}

void releveBoite() {
    std::vector<WORD> modele;
    const auto mot = [&](DWORD w) { modele.push_back(static_cast<WORD>(w)); };
    const DWORD style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    // Style, extended style, no item, at 0, 0, 100 x 50 units, no menu,
    // the standard class, no caption, then the font's size and name.
    for (const DWORD w : {DWORD{LOWORD(style)}, DWORD{HIWORD(style)}, 0ul, 0ul, 0ul, 0ul, 0ul, 100ul, 50ul, 0ul, 0ul,
                          0ul, 8ul})
        mot(w);
    for (const char* c = "MS Shell Dlg"; *c != 0; ++c) mot(static_cast<unsigned char>(*c));
    mot(0);
    DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<const DLGTEMPLATE*>(modele.data()), nullptr,
                            procedureBoite, 0);
}

LRESULT CALLBACK procedureHote(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// Runs the message loop until `fait` holds or 10 s have passed.
bool pompeJusqua(const std::function<bool()>& fait) {
    const ULONGLONG fin = GetTickCount64() + 10000;
    while (!fait()) {
        if (GetTickCount64() > fin) return false;
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

struct Recherche {
    const char* classe;
    HWND trouvee;
};

BOOL CALLBACK retiensSiVisible(HWND h, LPARAM l) {
    auto* r = reinterpret_cast<Recherche*>(l);
    char nom[64] = {};
    GetClassNameA(h, nom, sizeof nom);
    if (lstrcmpA(nom, r->classe) != 0 || !IsWindowVisible(h)) return TRUE;
    r->trouvee = h;
    return FALSE;
}

// A visible top-level window of this thread of that class; null when none.
HWND fenetreVisible(const char* classe) {
    Recherche r{classe, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), retiensSiVisible, reinterpret_cast<LPARAM>(&r));
    return r.trouvee;
}

std::string tailles(HWND h) {
    RECT fenetre{}, client{};
    GetWindowRect(h, &fenetre);
    GetClientRect(h, &client);
    return nombre(fenetre.right - fenetre.left) + "x" + nombre(fenetre.bottom - fenetre.top) + ", client " +
           nombre(client.right) + "x" + nombre(client.bottom);
}

void releveFenetre(const char* quoi, const char* classe) {
    HWND h = nullptr;
    if (pompeJusqua([&] { return (h = fenetreVisible(classe)) != nullptr; })) {
        ligne(std::string(quoi) + ": " + tailles(h));
    } else {
        ligne(std::string(quoi) + ": did not open within 10 s");
        ++echecs;
    }
}

// The pop-up menu is modal: it is measured from a timer its own loop runs,
// then closed. Another program taking the focus closes a menu before that:
// it is opened again then, a few times at most.
std::string tailleMenu;
void CALLBACK mesureMenu(HWND, UINT, UINT_PTR id, DWORD) {
    const HWND menu = fenetreVisible("#32768");
    if (menu == nullptr) return;
    KillTimer(nullptr, id);
    tailleMenu = tailles(menu);
    EndMenu();
}

void releveMenu(const char* quoi, const std::function<void()>& montre) {
    tailleMenu.clear();
    for (int essai = 0; essai < 5 && tailleMenu.empty(); ++essai) {
        const UINT_PTR minuterie = SetTimer(nullptr, 0, 20, mesureMenu);
        montre();
        KillTimer(nullptr, minuterie);
    }
    if (tailleMenu.empty()) {
        ligne(std::string(quoi) + ": did not stay open");
        ++echecs;
    } else {
        ligne(std::string(quoi) + ": " + tailleMenu);
    }
}

const std::string objetsPlan =
    "Figure Flatfig\r\nA point libre\r\nB point libre\r\nx r\xE9" "el libre\r\n"
    "Objet libre x, param\xE8tre: 7\r\ny = 2*x - 1\r\n"
    "t (touche T) tableau de (x, 1) (y, 2) \xE0 partir de 0 (pas 0.5) (4 lignes)\r\n";
const std::string objetsEspace =
    "Figure Volfig\r\nA point libre dans l'espace\r\nB point libre dans l'espace\r\n"
    "Objet libre A, param\xE8tres: 0, 0, 0\r\nObjet libre B, param\xE8tres: 2, 0, 0\r\n";

void releveFenetres(HWND hote) {
    const HMODULE plan = LoadLibraryA("flatfig.dll");
    const HMODULE espace = LoadLibraryA("volfig.dll");
    if (plan == nullptr || espace == nullptr) {
        ligne("flatfig.dll or volfig.dll could not be loaded");
        ++echecs;
        return;
    }
    std::int16_t n = EXPORT(plan, FXCreeFigEtRenvoieNumero)(hote, nullptr, objetsPlan.c_str(), "");
    releveMenu("menu d'une figure plane", [&] { EXPORT(plan, FXAfficheMenu)(n); });
    FXMessageFigure commande{WM_COMMAND, 15, 0, 0, 0};
    EXPORT(plan, traiteMessageFXParNumero)(n, &commande);
    releveFenetre("dialogue de commande plan", "TFenDialog");
    EXPORT(plan, FXDetruitFigure)(n);
    n = EXPORT(plan, FXCreeFigEtRenvoieNumero)(hote, nullptr, objetsPlan.c_str(), "");
    EXPORT(plan, FXExecuteCommande)(n, "t");
    releveFenetre("tableau de valeurs plan", "FXTableauDeValeurs");
    EXPORT(plan, FXDetruitFigure)(n);

    const std::int16_t v = EXPORT(espace, VXCreeFigEtRenvoieNumero)(hote, nullptr, objetsEspace.c_str(), "");
    releveMenu("menu d'une figure de l'espace", [&] { EXPORT(espace, VXAfficheMenu)(v); });
    EXPORT(espace, VXDetruitFigure)(v);
}

}  // namespace

int main() {
    releveSysteme();
    releveFamilles();
    releveBoite();
    WNDCLASSA classe{};
    classe.lpfnWndProc = procedureHote;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = "ReleveEcranHote";
    RegisterClassA(&classe);
    const HWND hote = CreateWindowA(classe.lpszClassName, "releve", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                                    nullptr, nullptr, classe.hInstance, nullptr);
    SetForegroundWindow(hote);
    releveFenetres(hote);
    std::fflush(stdout);
    return echecs == 0 ? 0 : 1;
}
