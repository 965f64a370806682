#pragma once
// The user interface of the engine cores (commun/InterfaceUtilisateur.h)
// made with Win32: message boxes, the beep, messages to windows, the
// debugger's output. Each library installs its own at start-up, so the
// lines its core writes to the journal reach the debugger.
#include <windows.h>

#include "commun/InterfaceUtilisateur.h"

namespace vcl {

class InterfaceWindows final : public commun::InterfaceUtilisateur {
public:
    int boite(std::string_view texte, std::string_view titre, UINT drapeaux, bool rendFocus) override;
    void bip(UINT son) override;
    LRESULT envoieMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) override;
    bool posteMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) override;
    bool fenetreExiste(HWND fenetre) override;
    bool retireMessageEnAttente(HWND fenetre, UINT message) override;
    void journal(std::string_view ligne) override;
};

// The process's one Win32 interface.
InterfaceWindows& interfaceWindows();

// Start-up step of a library's window layer: installs the Win32 interface.
// Its stop uninstalls it.
void demarreInterfaceWindows();
void arreteInterfaceWindows();

}  // namespace vcl
