#pragma once
// What the engine core asks of the user interface, and nothing more: show a
// message box, beep, send or post a message to a window, ask whether a window
// still exists, drop a pending message, write a line to the debugger's
// output. The window layer implements it with
// Win32 and installs it at start-up (vcl/InterfaceWindows.h); the
// unit tests install a recorder. The core never reaches the platform's windows another way.
#include <string_view>

#include "commun/Plateforme.h"

namespace commun {

class InterfaceUtilisateur {
public:
    virtual ~InterfaceUtilisateur() = default;

    // A task-modal box without owner (MB_* flags); answers the button pressed
    // (IDOK, IDYES...). With rendFocus the window that had the keyboard focus
    // gets it back when the box closes.
    virtual int boite(std::string_view texte, std::string_view titre, UINT drapeaux, bool rendFocus) = 0;
    // The system sound of that box icon (MB_ICONHAND...).
    virtual void bip(UINT son) = 0;
    // Sent: handled before the call returns; answers the window's answer.
    virtual LRESULT envoieMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) = 0;
    // Posted: handled later by the window's thread; answers whether it was queued.
    virtual bool posteMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) = 0;
    virtual bool fenetreExiste(HWND fenetre) = 0;
    // Removes one pending message of that number from the window's queue;
    // answers whether there was one.
    virtual bool retireMessageEnAttente(HWND fenetre, UINT message) = 0;
    // One line for whoever watches the library from a debugger; never shown
    // to the user.
    virtual void journal(std::string_view ligne) = 0;
};

// The interface installed; null until the window layer (or a test) installs
// one. Without one, boxes answer 0 and messages go nowhere; the library's
// start-up refuses to finish without one (FXcontroleDemarrage.h).
InterfaceUtilisateur* interfaceUtilisateur();
// Installs `ui` (null uninstalls) and answers the one it replaces.
InterfaceUtilisateur* installeInterfaceUtilisateur(InterfaceUtilisateur* ui);
// The line to the installed interface's debug output; nowhere without one.
void ecritJournal(std::string_view ligne);
// "<bibliotheque>: <entree> not available (<proprietaire> absent)" to the
// journal: what the default of a seam to a missing unit writes.
void journalCoutureVide(std::string_view bibliotheque, std::string_view proprietaire, std::string_view entree);

}  // namespace commun
