#pragma once
// The exports the checks shared by both libraries drive, as one table per
// library: each entry is taken from the loaded library with the type its
// public header declares (EXPORT_DE), so that a wrong convention fails to
// compile, then offered with one signature for both libraries.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "test/support/HoteDll.h"

namespace tests {

struct ExportsFigures {
    // FXCreeFigEtRenvoieNumero or VXCreeFigEtRenvoieNumero, from a file or a
    // text (either null), no options.
    std::function<std::int16_t(HWND, const char* fichier, const char* texte)> cree;
    // FXCreeFig or VXCreeFig: the slot made anew in place, no options.
    std::function<void(std::int16_t, const char* fichier, const char* texte)> creeSur;
    // creeFigureFXPourFenetreExterne or creeFigureVXPourFenetreExterne (white).
    std::function<std::int32_t(HWND, const char* fichier)> creeExterne;
    // FXExecuterTexte or VXExecuterTexte.
    std::function<void(std::int16_t, const char*)> remplace;
    // FXTexteFigure or VXTexteFigure.
    std::function<std::int32_t(std::int16_t, char*)> texte;
    // FXRepeintFigure or VXRepeintFigure, as a host's paint handler calls it.
    std::function<void(std::int16_t, HDC)> peint;
    // FXDetruitFigure or VXDetruitFigure for a figure of a host window, and
    // FXdetruitFigureMeme or VXdetruitFigureMeme.
    std::function<void(std::int16_t)> detruit;
    std::function<void(std::int32_t)> detruitExterne;
    // A menu command given to the figure's dispatcher (traiteMessageFXParNumero
    // or traiteMessageVXParNumero): its answer.
    std::function<int(std::int16_t, std::uint32_t)> commande;
    // FXExecuteLigneFig or VXExecuteLigneFig, and FXExecuteLigneFigEtRedessine
    // or VXExecuteLigneFigEtRedessine.
    std::function<void(std::int16_t, const char*)> lignes;
    std::function<void(std::int16_t, const char*)> lignesEtRedessine;
    // FXAfficheEditeurFigure or VXAfficheEditeurFigure, and the class of the
    // editor's window.
    std::function<void(std::int16_t)> afficheEditeur;
    const char* classeEditeur = "";
    // The extension of the library's figure files (".k2f", ".k3f").
    const char* extension = "";
    // Whether the library has every export of the table.
    bool complete() const {
        return cree && creeSur && creeExterne && remplace && texte && peint && detruit && detruitExterne && commande &&
               lignes && lignesEtRedessine && afficheEditeur;
    }
};

// The table of the plane library and of the space library, loaded in `dll`.
ExportsFigures exportsFlatfig(const BibliothequeChargee& dll);
ExportsFigures exportsVolfig(const BibliothequeChargee& dll);

// The figure text as a host reads it: length first, then the text.
std::string texteDe(const ExportsFigures& x, std::int16_t n);

}  // namespace tests
