#pragma once
// What every host-level test needs: load a library of the build as a host
// does, take its exports with the types of its public header, give it a host
// window, and pump messages until something happens.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "flatfig/flatfig.h"
#include "test/support/FenetreEspionne.h"
#include "volfig/volfig.h"

// The export `nom` of a loaded library (BibliothequeChargee), typed as the
// library's public header declares it, so that a call with the wrong
// convention or arguments does not compile; null when the library lacks it.
#define EXPORT_DE(bibliotheque, nom) ((bibliotheque).fonction<decltype(&::nom)>(#nom))

namespace tests {

// A library loaded from the folder of the running test program.
class BibliothequeChargee {
public:
    explicit BibliothequeChargee(const char* nomFichier);
    ~BibliothequeChargee();
    BibliothequeChargee(const BibliothequeChargee&) = delete;
    BibliothequeChargee& operator=(const BibliothequeChargee&) = delete;

    bool chargee() const { return module_ != nullptr; }
    HMODULE module() const { return module_; }
    // Address of an export by name, cast to its function type; null when absent.
    template <typename F>
    F fonction(const char* nom) const {
        return module_ ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, nom))) : nullptr;
    }

private:
    HMODULE module_ = nullptr;
};

// A visible top-level window of the test, destroyed with the object. It
// records every message it receives, sent or posted, in order: what a host
// learns from the engine.
class FenetreHote {
public:
    FenetreHote(int largeur = 640, int hauteur = 480);
    ~FenetreHote();
    FenetreHote(const FenetreHote&) = delete;
    FenetreHote& operator=(const FenetreHote&) = delete;
    HWND hwnd() const { return hwnd_; }

    std::vector<MessageRecu> recus;
    // How many of the messages received have that number (and that wParam
    // when one is given).
    std::size_t nombre(UINT message) const;
    std::size_t nombre(UINT message, WPARAM w) const;

    // The window procedure of the class.
    static LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l);

private:
    HWND hwnd_ = nullptr;
};

// A borderless visible window whose client area is exactly largeur x hauteur,
// destroyed with the object.
class FenetreExacte {
public:
    FenetreExacte(int largeur, int hauteur);
    ~FenetreExacte();
    FenetreExacte(const FenetreExacte&) = delete;
    FenetreExacte& operator=(const FenetreExacte&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

// A panel filling the client area of a host's main window, destroyed with
// the object: a figure made in it stands in the main window as a host lays
// it out, and the library's windows open in the main window's client area.
class PanneauHote {
public:
    explicit PanneauHote(HWND principale);
    ~PanneauHote();
    PanneauHote(const PanneauHote&) = delete;
    PanneauHote& operator=(const PanneauHote&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

// The library window of that class of this test, wherever the library put
// it: among this thread's top-level windows, or over the host; null when
// none. Not FindWindow: that would also find the window of another test
// program running at the same time.
HWND fenetreDeClasse(HWND hote, const char* classe);
// A top-level window of this test program of that class and caption (either
// null for any); null when none. What FindWindow answers, less the windows
// of other test programs running at the same time.
HWND fenetreDuProgramme(const char* classe, const char* titre);
// Loads flatfig.dll, creates a figure of that text in the host, gives it
// the menu command and waits for the window of that class; then destroys the
// figure when asked and unloads the library. The window that was open at the
// unload (null when none came).
HWND fenetreOuverteAuDechargement(HWND hote, const char* texteFigure, std::uint32_t commande, const char* classe,
                                  bool detruitFigure);
// The caption or text of a window.
std::string texteFenetre(HWND h);

// Dispatches this thread's messages until the condition holds or the delay
// runs out; answers whether the condition held.
bool pompeMessagesJusqua(const std::function<bool()>& condition, DWORD delaiMs);
// Dispatches the messages waiting now.
void pompeMessages();

// A path of the build machine as the Windows programs under test see it.
std::string cheminWindows(const std::string& cheminUnix);
// Writes the bytes into a file of that name in the temporary folder; its full name.
std::string fichierTemporaire(const char* nom, const std::string& contenu);
// The text with its CRs taken out, then 'x' up to `longueur` bytes: the same
// lines ended by LF alone, which a reader takes and a writer gives back
// longer, with CR LF.
std::string finsDeLigneLF(const std::string& texte, std::size_t longueur);
// Folder of the running test program, ending with a backslash.
std::string dossierProgramme();

// One entry of an export table: its ordinal (0 when the module-definition
// file gives none), its name (empty for an entry exported by ordinal only)
// and, for a forwarder, the "dll.Name" it forwards to (empty otherwise).
struct EntreeExport {
    DWORD ordinal = 0;
    std::string nom;
    std::string renvoi;
    bool operator==(const EntreeExport&) const = default;
};
inline void PrintTo(const EntreeExport& e, std::ostream* os) {
    *os << "{@" << e.ordinal << " " << e.nom << (e.renvoi.empty() ? "" : " = " + e.renvoi) << "}";
}
// The entries a module-definition file declares, in its order: "Name",
// "Name @n", "Name = dll.Target @n", with NONAME for no name.
std::vector<EntreeExport> entreesDeclarees(const std::string& cheminDef);
// The export names a module-definition file declares (not the entries exported
// by ordinal only).
std::set<std::string> nomsDeclares(const std::string& cheminDef);
// The functions a public header declares (after its WINAPI, FLATFIG_REGISTRE
// or VOLFIG_REGISTRE), and the folder a host author takes of a library of this
// build (build/<target>/hote/<name>/, ending with a backslash).
std::set<std::string> nomsEntete(const std::string& cheminEntete);
std::string dossierLivraison(const char* bibliotheque);

// A short string as a host builds one for the register-convention exports
// (cut to 255 bytes), and its text.
FXChaine255 chaineHote(std::string_view texte);
std::string texte(const FXChaine255& chaine);

}  // namespace tests
