#pragma once
// The figure form TVXFen: one hidden borderless form per figure a host makes
// with VXCreeFigEtRenvoieNumero. While the figure is inactive it draws into
// the host window and the form stays hidden; activeFigure lays the form over
// the host window as its child and the figure draws into it; then the form
// takes the mouse, the keys, the commands and the timers and hands each, as
// a TMessageFigure, to the figure's dispatcher. Its 400 ms timer (272) lets
// it follow moves and resizes of the host window. Figures in a caller's own
// window have no form.
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "commun/FXmessages.h"
#include "vcl/Fenetre.h"
#include "volfig/model/VXtype.h"

namespace volfig {

inline constexpr std::size_t longueurMaxOptionsFenetre = 255;

class TVXFen final : public vcl::FormeSansBord {
public:
    TVXFen(std::int32_t numero, HWND hote, std::string_view options);

    bool ignoreClicSuivant = false;  // set by a double click
    flatfig::TMessageFigure messageEnAttente;
    std::int32_t numeroFigure;
    std::string optionsFenetre;  // the creation options, at most 255 characters
    HWND fenetreHoteForme;
    RECT rectangleHote{};         // screen rectangle of the host when last fitted
    RECT rectangleHoteCourant{};  // the timer's reading
    // From creation and every hiding until the end of the next activation;
    // while set the form ignores its own deactivation.
    bool cacheeOuEnActivation = true;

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
    void suitHote();
    void transmet(std::uint32_t message, std::uint32_t wParam, int x, int y);
};

// The forms by figure number 1..64 (slot 0 unused); a slot is filled only by
// creeFormeFigure and emptied only by libereFormeFigure, and stays filled
// while VXCreeFig makes the figure anew.
extern std::array<std::unique_ptr<TVXFen>, nombreMaxFigures + 1>& tableDesFenetresFigures;

// The first figure number whose form slot is empty; 0 when all 64 are taken.
std::int32_t premiereFormeLibre();
// Makes the hidden white form of slot n over the host window with the
// options (cut to 255 characters) and files it; null when n is out of 1..64,
// the slot has a form, or the window cannot be made. No timer yet.
TVXFen* creeFormeFigure(std::int32_t numero, HWND hote, std::string_view options);
// Kills the form's timer 272, frees it and empties the slot; nothing for an
// empty slot.
void libereFormeFigure(std::int32_t numero);
// The form of slot n, null when none.
TVXFen* formeFigure(std::int32_t numero);

// Lays the form over the host window and makes it the window the figure
// draws into (or, when the open annex window is bound to the form, shows
// that window again instead).
void activeFigure(std::int32_t numero);
// Hides the form; the host window becomes the window the figure draws into.
void desactiveFigure(std::int32_t numero);

}  // namespace volfig
