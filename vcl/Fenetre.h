#pragma once
// The forms layer: thin owners of the engine's own windows. A window class is
// registered once per kind in this library's instance; each object owns its
// HWND (destroyed with the object) and sees the messages of its window
// through one virtual function.
#include <windows.h>

#include <cstdint>

#include "vcl/Gdi.h"

namespace vcl {

// This library's module (the DLL, or the test program when linked statically).
HINSTANCE instanceModule();

// At unload: destroys this thread's windows still of this module's classes
// (the forms of figures a host never destroyed, whose procedure would go
// with the module), then unregisters every window class this module
// registered (a module loaded again must not meet its old classes). A class
// that still has windows (another thread's) stays.
void desinscritClasses();

// Whether one of this module's windows is handling a message of its own
// (its procedure is on the call stack): such a window must not be destroyed
// before the handler returns.
bool fenetreEnTraitement(HWND fenetre);

class Fenetre {
public:
    Fenetre() = default;
    virtual ~Fenetre();
    Fenetre(const Fenetre&) = delete;
    Fenetre& operator=(const Fenetre&) = delete;

    // Null once the window is destroyed, with the object or without it.
    HWND handle() const { return hwnd_; }
    // Timers of this window (WM_TIMER with the id); false when refused.
    bool fixeMinuterie(UINT_PTR id, UINT periodeMs) const;
    void tueMinuterie(UINT_PTR id) const;
    // Destroys the window now; the object, without window, may outlive it.
    void detruitFenetre();

protected:
    // Makes the window of class `classe` (registered on first use; CS_DBLCLKS;
    // erased in the button-face colour unless it answers WM_ERASEBKGND).
    bool creeFenetre(const char* classe, const char* titre, DWORD style, DWORD styleEtendu, HWND parent);
    // One message of the window: true when handled, with its result; false
    // hands it to the system's default handling.
    virtual bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) = 0;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    HWND hwnd_ = nullptr;
};

// A window that is never shown and only receives messages and timers.
class FenetreMessages : public Fenetre {
public:
    bool cree(const char* titre);
};

enum class Bouton : std::uint8_t { gauche, droit, milieu };
// Keys and buttons held with a mouse event.
struct EtatTouches {
    bool majuscule = false, controle = false, alt = false;
};
EtatTouches etatTouchesClavier();  // read now from the keyboard

// A borderless form: hidden and top-level at creation; laid over a host
// window as its child while shown there. Mouse and key events arrive as the
// virtual functions below; other messages through messageForme. A border
// width sets the client that many pixels in, the band painted in the form's
// colour.
class FormeSansBord : public Fenetre {
public:
    bool cree(const char* titre, COLORREF couleur, int largeurBord = 0);
    // Detached from any parent, made a child of `parent` at 0,0 with that size.
    void poseSur(HWND parent, int largeur, int hauteur);
    void montre();
    void cache();
    bool visible() const;
    // Whether the keyboard focus is in the form.
    bool active() const;
    COLORREF couleur() const { return couleur_; }
    void fixeCouleur(COLORREF couleur);

protected:
    virtual void sourisEnfoncee(Bouton, EtatTouches, int /*x*/, int /*y*/) {}
    virtual void sourisRelachee(Bouton, EtatTouches, int /*x*/, int /*y*/) {}
    // Buttons held during the move.
    virtual void sourisDeplacee(bool /*gaucheOuDroit*/, int /*x*/, int /*y*/) {}
    virtual void doubleClic() {}
    virtual void toucheEnfoncee(UINT /*touche*/) {}
    virtual void toucheRelachee(UINT /*touche*/) {}
    virtual void caractere(UINT /*code*/) {}
    virtual void peint(HDC) {}
    // The form lost the activation (focus or window activation gone elsewhere).
    virtual void desactivee() {}
    virtual bool messageForme(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) final;
    COLORREF couleur_ = RGB(255, 255, 255);
    Brosse fond_;
    int bord_ = 0;
};

}  // namespace vcl
