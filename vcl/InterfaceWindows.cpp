/*
 * Carries out the engine cores' interface calls with the matching Win32 functions, through one
 * object made on first use. Start-up registers that object with the commun layer and the stop step
 * withdraws it. Text arrives as string views, which need not end in a zero, so it is copied into
 * strings before Win32 sees it.
 */
#include "vcl/InterfaceWindows.h"

#include <string>

namespace vcl {

namespace {

// Gives the keyboard focus back to the window that had it before the box.
class FocusGarde {
public:
    explicit FocusGarde(bool actif) : focus_(actif ? GetFocus() : nullptr) {}
    ~FocusGarde() {
        // The window may have been destroyed while the box was open, hence the check.
        if (focus_ != nullptr && IsWindow(focus_)) SetFocus(focus_);
    }
    FocusGarde(const FocusGarde&) = delete;
    FocusGarde& operator=(const FocusGarde&) = delete;

private:
    HWND focus_;
};

}  // namespace

int InterfaceWindows::boite(std::string_view texte, std::string_view titre, UINT drapeaux, bool rendFocus) {
    const std::string t(texte), c(titre);
    // Declared before the box opens, so its destructor gives the focus back once MessageBox has
    // returned.
    FocusGarde focus(rendFocus);
    return MessageBoxA(nullptr, t.c_str(), c.c_str(), MB_TASKMODAL | drapeaux);
}

void InterfaceWindows::bip(UINT son) { MessageBeep(son); }

LRESULT InterfaceWindows::envoieMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    return SendMessageA(fenetre, message, w, l);
}

bool InterfaceWindows::posteMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    return PostMessageA(fenetre, message, w, l) != FALSE;
}

bool InterfaceWindows::fenetreExiste(HWND fenetre) { return fenetre != nullptr && IsWindow(fenetre) != FALSE; }

bool InterfaceWindows::retireMessageEnAttente(HWND fenetre, UINT message) {
    MSG m;
    // The same message as both bounds limits the search to it; one call removes at most one.
    return PeekMessageA(&m, fenetre, message, message, PM_REMOVE) != FALSE;
}

void InterfaceWindows::journal(std::string_view ligne) {
    std::string texte(ligne);
    texte += '\n';
    OutputDebugStringA(texte.c_str());
}

InterfaceWindows& interfaceWindows() {
    static InterfaceWindows ui;
    return ui;
}

void demarreInterfaceWindows() { commun::installeInterfaceUtilisateur(&interfaceWindows()); }

void arreteInterfaceWindows() {
    // Uninstalls only its own object: an interface installed since by someone else stays in place.
    if (commun::interfaceUtilisateur() == &interfaceWindows()) commun::installeInterfaceUtilisateur(nullptr);
}

}  // namespace vcl
