#pragma once
// The plane figure form TFXFen: the common figure form (vcl/FormeFigure.h)
// handing its events to the plane dispatcher (FXposte.h). Its own rules: a
// middle button means nothing to a plane figure, and the form follows no
// host move by its timer. Figures in an outside window have no form.
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "flatfig/modele/FXtype.h"
#include "vcl/FormeFigure.h"

namespace flatfig {

class TFXFen final : public vcl::FormeFigure {
public:
    TFXFen(std::int32_t numero, HWND hote, std::string_view parametres);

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
