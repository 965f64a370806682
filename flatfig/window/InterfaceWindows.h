#pragma once
// The user interface of the engine core (commun/InterfaceUtilisateur.h)
// made with Win32: message boxes, the beep, messages to windows, the
// debugger's output.
#include <windows.h>

#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

class InterfaceWindows final : public InterfaceUtilisateur {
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

// Start-up step of the window layer, after the shared record: installs the
// Win32 interface. Its stop, before the shared record's, frees the window
// parts the shared record holds (the copied picture) and uninstalls it.
void demarreInterfaceWindows();
void arreteInterfaceWindows();

}  // namespace flatfig
