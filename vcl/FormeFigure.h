#pragma once
// The figure form both engines make for a host window, with its activation
// protocol: one borderless form per figure, hidden while the figure draws
// into the host window; activated, it is laid over the host window as its
// child, becomes the window the figure draws into, and takes the mouse, the
// keys, the commands and the timers, each handed as a TMessageFigure to the
// engine's dispatcher. Losing the activation it posts itself its hiding and
// the notice of a modified figure, which it sends on to the host only while
// the slot still holds that figure (vcl/AvisPostes.h). What differs between
// the engines is asked of the engine's form through the functions below and
// the rules given at construction.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commun/Messages.h"
#include "vcl/Fenetre.h"

namespace vcl {

// The top-level window that holds `fenetre`; null for a top-level window
// itself or a handle that is no window.
HWND fenetreRacine(HWND fenetre);

// The creation options a form keeps, at most.
inline constexpr std::size_t longueurMaxParametresForme = 255;

// How an engine's form reads the events the two engines treat apart.
struct ReglesFormeFigure {
    // A middle button is ignored (pressed or released); otherwise its press
    // keeps the recorded message number, and its release sends it again.
    bool boutonMilieuIgnore = true;
    std::uint32_t masqueTouche = 0xFFFFFFFFu;     // applied to a key's code
    std::uint32_t masqueCaractere = 0xFFFFFFFFu;  // applied to a character's code
};

class FormeFigure : public FormeSansBord {
public:
    FormeFigure(std::int32_t numero, HWND hote, std::string_view parametres, ReglesFormeFigure regles);

    // Makes the hidden form (a white pixel around the figure's picture).
    bool creeForme();

    std::int32_t numeroFigure;
    HWND fenetreHoteForme;
    RECT rectangleHote{};           // screen rectangle of the host window when last fitted
    std::string parametresFenetre;  // the creation options, at most 255 characters
    commun::TMessageFigure messageEnAttente;
    bool ignoreClicSuivant = false;  // set by a double click
    // From creation and every hiding until the end of the next activation;
    // while set the form ignores its own deactivation.
    bool changementEnCours = true;

    // The activation: unless the open annex window is bound to the form (it
    // is shown again instead), lays the form over the host window, makes it
    // the window the figure draws into (`fenetreDessin`; `fenetreHoteRacine`
    // taken from the host when still unknown), shows it and has the figure
    // refreshed.
    void activeSurHote(HWND& fenetreHoteRacine, HWND& fenetreDessin);
    // Hides the form (the engine gives the figure back its host window to
    // draw into).
    void masque();

protected:
    // The engine's part.
    virtual void envoieMessage() = 0;  // messageEnAttente to the figure's dispatcher
    virtual void executionDirecteFigure() = 0;
    virtual void afficheMenuFigure() = 0;
    virtual bool figureModifiee() const = 0;
    // The serial (commun::IdentiteFigure) of the figure the form's slot holds
    // now; 0 when it holds none.
    virtual std::uint64_t serieFigure() const = 0;
    virtual void importeMouvements() = 0;          // messageFigureImportations
    virtual void activeParMessage() = 0;           // messageActiveFigure
    virtual void masqueParMessage() = 0;           // messageDesactiveFigure
    virtual void rafraichitFigureActivee() = 0;    // the activation's refresh
    virtual void apresActivation() {}              // before the activation ends
    virtual void suitHote() {}                     // the 400 ms timer
    // On the loss of the activation, after the host is told of a modified
    // figure: true when the form stays shown for now.
    virtual bool garderALaDesactivation() { return false; }

private:
    void sourisEnfoncee(Bouton bouton, EtatTouches etat, int x, int y) final;
    void sourisRelachee(Bouton bouton, EtatTouches etat, int x, int y) final;
    void sourisDeplacee(bool gaucheOuDroit, int x, int y) final;
    void doubleClic() final;
    void toucheEnfoncee(UINT touche) final;
    void toucheRelachee(UINT touche) final;
    void caractere(UINT code) final;
    void desactivee() final;
    bool messageForme(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) final;
    void transmet(std::uint32_t message, std::uint32_t wParam, int x, int y);

    ReglesFormeFigure regles_;
    // The serial of the figure when the form was last activated: the notice
    // of its deactivation tells of that figure, which the host may have
    // destroyed, replaced or changed whole from inside the library's work
    // since (a new serial then).
    std::uint64_t serieActivee_ = 0;
};

}  // namespace vcl
