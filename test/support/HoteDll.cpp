/*
 * Loads a library from the program's own folder, gives it windows to work in, and finds the
 * windows it opens by enumerating them through callbacks. Waiting rests on one message pump, run
 * in short rounds until a condition holds; window constructors and destructors run it too, so that
 * messages already queued are handled before the test goes on. The remaining functions prepare
 * paths, files and strings, and read export names out of module-definition files and headers as
 * plain text, for comparison with one another or with a built library.
 */
#include "test/support/HoteDll.h"

#include "commun/Messages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace tests {

BibliothequeChargee::BibliothequeChargee(const char* nomFichier) {
    module_ = LoadLibraryA((dossierProgramme() + nomFichier).c_str());
}

BibliothequeChargee::~BibliothequeChargee() {
    if (module_ != nullptr) FreeLibrary(module_);
}

namespace {
constexpr const char* classeHote = "FenetreHoteDesTests";

void enregistreClasse();
}  // namespace

// The object is found through the window's user data, which the constructor fills once
// CreateWindowExA has returned; messages sent during creation therefore go to the default
// procedure unrecorded. Recording comes before the default handling, so messages nested in that
// handling follow the one that caused them.
LRESULT CALLBACK FenetreHote::procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (auto* moi = reinterpret_cast<FenetreHote*>(GetWindowLongPtrA(h, GWLP_USERDATA))) moi->recus.push_back({m, w, l});
    return DefWindowProcA(h, m, w, l);
}

std::size_t FenetreHote::nombre(UINT message) const {
    std::size_t n = 0;
    for (const MessageRecu& r : recus) n += r.message == message;
    return n;
}

std::size_t FenetreHote::nombre(UINT message, WPARAM w) const {
    std::size_t n = 0;
    for (const MessageRecu& r : recus) n += r.message == message && r.wParam == w;
    return n;
}

namespace {
void enregistreClasse() {
    // The class lives as long as the process, so it is registered for the first window and reused
    // by later ones.
    static bool fait = false;
    if (fait) return;
    WNDCLASSA c{};
    c.lpfnWndProc = FenetreHote::procedure;
    c.hInstance = GetModuleHandleA(nullptr);
    c.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    c.lpszClassName = classeHote;
    RegisterClassA(&c);
    fait = true;
}
}  // namespace

FenetreHote::FenetreHote(int largeur, int hauteur) {
    enregistreClasse();
    hwnd_ = CreateWindowExA(0, classeHote, "hote", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, largeur,
                            hauteur, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    pompeMessages();
}

FenetreHote::~FenetreHote() {
    // The link to this object is cut before the window goes, so the messages of its destruction
    // are not recorded and the procedure cannot reach a dead object.
    if (hwnd_ != nullptr) SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    pompeMessages();
}

FenetreExacte::FenetreExacte(int largeur, int hauteur) {
    WNDCLASSA c{};
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "FenetreExacteDesTests";
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // Runs for each window made: once the class exists, a further registration fails without
    // effect and creation uses the class already there.
    RegisterClassA(&c);
    // A popup without border or caption has no non-client area, so the outer size given here is
    // also the client size.
    hwnd_ = CreateWindowExA(0, c.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, largeur, hauteur, nullptr, nullptr,
                            c.hInstance, nullptr);
    pompeMessages();
}

FenetreExacte::~FenetreExacte() {
    DestroyWindow(hwnd_);
    pompeMessages();
}

PanneauHote::PanneauHote(HWND principale) {
    RECT r{};
    // A client rectangle starts at (0, 0), so right and bottom are its width and height. They are
    // read once: the panel does not follow a later resize.
    GetClientRect(principale, &r);
    hwnd_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, r.right, r.bottom, principale, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
}

PanneauHote::~PanneauHote() { DestroyWindow(hwnd_); }

namespace {

struct RechercheClasse {
    const char* classe;
    HWND trouvee = nullptr;
};

// Enumeration callback: TRUE goes on to the next window, FALSE stops at the first match, which is
// left in the structure passed through the parameter.
BOOL CALLBACK retientClasse(HWND h, LPARAM parametre) {
    auto* recherche = reinterpret_cast<RechercheClasse*>(parametre);
    char classe[64] = {};
    GetClassNameA(h, classe, sizeof classe);
    if (std::string(classe) != recherche->classe) return TRUE;
    recherche->trouvee = h;
    return FALSE;
}

struct RechercheProgramme {
    const char* classe;
    const char* titre;
    HWND trouvee = nullptr;
};

// The process is compared first, then each criterion that is not null; with both null, the first
// top-level window of this process is taken.
BOOL CALLBACK retientFenetreDuProgramme(HWND h, LPARAM parametre) {
    auto* recherche = reinterpret_cast<RechercheProgramme*>(parametre);
    DWORD processus = 0;
    GetWindowThreadProcessId(h, &processus);
    if (processus != GetCurrentProcessId()) return TRUE;
    char texte[256] = {};
    if (recherche->classe != nullptr) {
        GetClassNameA(h, texte, sizeof texte);
        if (std::string(texte) != recherche->classe) return TRUE;
    }
    if (recherche->titre != nullptr) {
        // Emptied because the buffer may still hold the class name, which must not pass for a
        // caption if nothing is copied.
        texte[0] = 0;
        GetWindowTextA(h, texte, sizeof texte);
        if (std::string(texte) != recherche->titre) return TRUE;
    }
    recherche->trouvee = h;
    return FALSE;
}

}  // namespace

HWND fenetreDuProgramme(const char* classe, const char* titre) {
    RechercheProgramme recherche{classe, titre};
    EnumWindows(&retientFenetreDuProgramme, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouvee;
}

HWND fenetreDeClasse(HWND hote, const char* classe) {
    RechercheClasse recherche{classe};
    EnumThreadWindows(GetCurrentThreadId(), &retientClasse, reinterpret_cast<LPARAM>(&recherche));
    // A top-level window of the thread wins; otherwise only direct children of the host are
    // searched, not deeper descendants.
    return recherche.trouvee != nullptr ? recherche.trouvee : FindWindowExA(hote, nullptr, classe, nullptr);
}

HWND fenetreOuverteAuDechargement(HWND hote, const char* texteFigure, std::uint32_t commande, const char* classe,
                                  bool detruitFigure) {
    HWND fenetre = nullptr;
    BibliothequeChargee dll("flatfig.dll");
    const auto cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
    const auto detruit = EXPORT_DE(dll, FXDetruitFigure);
    const auto traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
    if (cree == nullptr || detruit == nullptr || traiteMessage == nullptr) return nullptr;
    const std::int16_t n = cree(hote, nullptr, texteFigure, "");
    if (n <= 0) return nullptr;
    commun::TMessageFigure m;
    m.message = WM_COMMAND;
    m.wParam = commande;
    traiteMessage(n, commun::versHote(&m));
    pompeMessagesJusqua([&] { return (fenetre = fenetreDeClasse(hote, classe)) != nullptr; }, 3000);
    // A window's close waits for a loop that the unload comes before.
    if (detruitFigure) detruit(n);
    // The handle is copied out before dll goes out of scope and unloads the library, so the caller
    // must check whether it still names a window.
    return fenetre;
}

std::string texteFenetre(HWND h) {
    std::string t(static_cast<std::size_t>(GetWindowTextLengthA(h)) + 1, '\0');
    // The length announced may exceed the real one, so the string is cut to the count actually
    // copied.
    t.resize(static_cast<std::size_t>(GetWindowTextA(h, t.data(), static_cast<int>(t.size()))));
    return t;
}

void pompeMessages() {
    MSG m;
    // The null window filter takes messages for any window of this thread. WM_QUIT is removed like
    // the others and does not end the loop.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

// The condition is tested after each pump and before the deadline, so it gets at least one test
// even with a delay of 0.
bool pompeMessagesJusqua(const std::function<bool()>& condition, DWORD delaiMs) {
    const ULONGLONG fin = GetTickCount64() + delaiMs;
    for (;;) {
        pompeMessages();
        if (condition()) return true;
        if (GetTickCount64() >= fin) return false;
        // Sleeps until input arrives, 10 ms at most, so that a condition which changes without a
        // message is still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

std::string cheminWindows(const std::string& cheminUnix) {
    std::string c = cheminUnix;
    for (char& x : c)
        if (x == '/') x = '\\';
    // Only an absolute path gets the drive: "/tmp/a" becomes "Z:\tmp\a", while "b/c" becomes
    // "b\c".
    return !c.empty() && c[0] == '\\' ? "Z:" + c : c;
}

std::string fichierTemporaire(const char* nom, const std::string& contenu) {
    char dossier[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dossier);
    const std::string chemin = std::string(dossier) + nom;
    // Binary mode keeps line ends as given, and an existing file of that name is replaced. The
    // path is returned even when the file could not be opened.
    if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(contenu.data(), 1, contenu.size(), f);
        std::fclose(f);
    }
    return chemin;
}

std::string finsDeLigneLF(const std::string& texte, std::size_t longueur) {
    std::string lf;
    for (char c : texte)
        if (c != '\r') lf += c;
    // Pads but does not cut: "a", CR LF, "b", CR LF with a length of 6 shrinks to 4 bytes and
    // gains "xx"; a text already long enough stays as it is.
    if (lf.size() < longueur) lf += std::string(longueur - lf.size(), 'x');
    return lf;
}

std::string dossierProgramme() {
    char chemin[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    std::string s(chemin, n);
    const std::size_t barre = s.find_last_of("\\/");
    return barre == std::string::npos ? std::string() : s.substr(0, barre + 1);
}

std::vector<EntreeExport> entreesDeclarees(const std::string& cheminDef) {
    std::ifstream f(cheminDef);
    std::vector<EntreeExport> entrees;
    std::string ligne;
    bool dansExports = false;
    while (std::getline(f, ligne)) {
        std::istringstream mots(ligne);
        std::string mot;
        // Blank lines and lines whose first word starts with a semicolon are skipped, before and
        // after EXPORTS.
        if (!(mots >> mot) || mot[0] == ';') continue;
        if (mot == "EXPORTS") {
            dansExports = true;
            continue;
        }
        if (!dansExports) continue;
        EntreeExport e;
        e.nom = mot;
        while (mots >> mot) {
            // Words must be separated by blanks: "Nom = autre.Cible @12" gives the name Nom, the
            // forward autre.Cible and ordinal 12. The number must touch its @, and words not
            // recognised here are passed over.
            if (mot == "=") mots >> e.renvoi;
            else if (mot[0] == '@') e.ordinal = static_cast<DWORD>(std::stoul(mot.substr(1)));
            else if (mot == "NONAME") e.nom.clear();
        }
        entrees.push_back(e);
    }
    return entrees;
}

std::set<std::string> nomsDeclares(const std::string& cheminDef) {
    std::set<std::string> noms;
    for (const EntreeExport& e : entreesDeclarees(cheminDef))
        if (!e.nom.empty()) noms.insert(e.nom);
    return noms;
}

std::set<std::string> nomsEntete(const std::string& cheminEntete) {
    std::ifstream f(cheminEntete);
    const std::string texte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // The header is searched as raw text, without preprocessing, so a declaration inside a comment
    // or an inactive branch counts too. The name must stand between the marker and an opening
    // parenthesis: "WINAPI Nom(" gives Nom.
    static const std::regex declaration(R"(\b(?:WINAPI|FLATFIG_REGISTRE|VOLFIG_REGISTRE)\s+([A-Za-z]\w*)\s*\()");
    std::set<std::string> noms;
    for (auto m = std::sregex_iterator(texte.begin(), texte.end(), declaration); m != std::sregex_iterator(); ++m)
        noms.insert((*m)[1]);
    return noms;
}

std::string dossierLivraison(const char* bibliotheque) {
    return dossierProgramme() + "..\\hote\\" + bibliotheque + "\\";
}

FXChaine255 chaineHote(std::string_view texte) {
    FXChaine255 c{};
    // The cut to the array's size comes before the narrowing, so a long text is shortened instead
    // of its length wrapping round.
    c.longueur = static_cast<std::uint8_t>(std::min<std::size_t>(texte.size(), sizeof c.car));
    std::memcpy(c.car, texte.data(), c.longueur);
    return c;
}

// The length byte decides where the text ends, so zero bytes inside it are kept and no terminator
// is needed.
std::string texte(const FXChaine255& chaine) { return std::string(chaine.car, chaine.longueur); }

}  // namespace tests
