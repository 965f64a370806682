#pragma once
// The figure form TFXFen: one borderless form per figure made for a host
// window. While the figure is inactive the form is hidden and the figure
// draws into the host window; activeFigure lays the form over the host window
// as its child and the figure draws into the form, which then takes the
// mouse, the keys, menu commands and timers and hands each event to the
// figure's dispatcher (FXposte.h). Figures in an outside window have no form.
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "flatfig/model/FXtype.h"
#include "commun/FXmessages.h"
#include "vcl/Fenetre.h"

namespace flatfig {

class TFXFen final : public vcl::FormeSansBord {
public:
    TFXFen(std::int32_t numero, HWND hote, std::string_view parametres);

    std::int32_t numeroFigure;
    HWND fenetreHoteForme;
    RECT rectangleHote{};          // screen rectangle of the host window
    std::string parametresFenetre;  // the creation options, at most 255 characters
    TMessageFigure messageEnAttente;
    bool ignoreClicSuivant = false;  // set by a double click
    // From creation and every hiding until the end of the next activation;
    // while set the form ignores its own deactivation.
    bool changementEnCours = true;

private:
    void sourisEnfoncee(vcl::Bouton bouton, vcl::EtatTouches etat, int x, int y) override;
    void sourisRelachee(vcl::Bouton bouton, vcl::EtatTouches etat, int x, int y) override;
    void sourisDeplacee(bool gaucheOuDroit, int x, int y) override;
    void doubleClic() override;
    void toucheEnfoncee(UINT touche) override;
    void toucheRelachee(UINT touche) override;
    void caractere(UINT code) override;
    void peint(HDC dc) override;
    void desactivee() override;
    bool messageForme(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void transmet(std::uint32_t message, std::uint32_t wParam, int x, int y);
};

// The forms of the figures by figure number 1..64 (slot 0 unused); filled
// only by creeFormeFigure, emptied only by libereFormeFigure.
extern std::array<std::unique_ptr<TFXFen>, nombreMaxFigures + 1> tableDesFenetresFigures;

// Makes the hidden form of figure slot `numero` over the host window, with
// the creation options (cut at 255 characters), stores it in the slot and
// sets its 400 ms timer (timerSuiviHote). Null when the number is out of
// 1..64, the slot already has a form, or the window cannot be made.
TFXFen* creeFormeFigure(std::int32_t numero, HWND hote, std::string_view parametres);
// Kills the form's timer, frees the form and empties the slot; nothing for an empty slot.
void libereFormeFigure(std::int32_t numero);
// The form of figure `numero`, null when none.
TFXFen* formeFigure(std::int32_t numero);

// Lays the form over the host window and makes it the drawing window (or,
// when an annex window is bound to the form, shows that window again).
void activeFigure(std::int32_t numero);
// Hides the form; the host window becomes the drawing window again.
void masqueFormeFigure(std::int32_t numero);

}  // namespace flatfig
