#pragma once
// The space figure form TVXFen: the common figure form (vcl/FormeFigure.h),
// one per figure a host makes with VXCreeFigEtRenvoieNumero. Its own rules:
// a middle button keeps the recorded message number (its release sends it
// again), key codes are kept to 16 bits and characters to 8; its 400 ms
// timer (272) lets it follow moves and resizes of the host window; while the
// shared record follows the activation, a lost activation leaves the hiding
// to the next figure activated, and an activation makes the form the active
// figure. Figures in a caller's own window have no form.
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "vcl/FormeFigure.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

class TVXFen final : public vcl::FormeFigure {
public:
    TVXFen(std::int32_t numero, HWND hote, std::string_view options);

    RECT rectangleHoteCourant{};  // the timer's reading

private:
    void peint(HDC dc) override;
    void envoieMessage() override;
    void executionDirecteFigure() override;
    void afficheMenuFigure() override;
    bool figureModifiee() const override;
    std::uint64_t serieFigure() const override;
    void importeMouvements() override;
    void activeParMessage() override;
    void masqueParMessage() override;
    void rafraichitFigureActivee() override;
    void apresActivation() override;
    void suitHote() override;
    bool garderALaDesactivation() override;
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
