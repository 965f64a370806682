#pragma once
// The fixture of the host tests that drive one figure of flatfig.dll as a
// host does: the library loaded, its exports taken with the types of its
// public header, a figure created from a text in a window of the test, the
// menu commands and mouse messages a host forwards sent to it, its text read
// back, and the windows of the library waited for once the loop has run.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"

namespace tests {

class FigureHote : public testing::Test {
protected:
    explicit FigureHote(std::string texteFigure) : texteFigure_(std::move(texteFigure)) {}
    // Takes the exports and creates figure n in fenetreFigure(); a derived
    // fixture that goes on calls this first and stops on HasFatalFailure().
    void SetUp() override;
    // Destroys figure n.
    void TearDown() override;
    // The window the figure is created in: the host window unless a derived
    // fixture puts it elsewhere.
    virtual HWND fenetreFigure() const { return hote.hwnd(); }

    // A message for figure n as the host forwards it (x, y in pixels of the
    // window the figure draws into); the dispatcher's answer.
    std::uint8_t envoie(UINT message, std::uint32_t w, int x = 0, int y = 0);
    // A menu command, as the figure's menu gives it.
    std::uint8_t commande(std::uint32_t c) { return envoie(WM_COMMAND, c); }
    // The text of figure `numero` (n when 0).
    std::string texte(std::int16_t numero = 0);
    // The library's visible window of that class, once the loop has run
    // (null after 3 s without one).
    HWND attend(const char* classe);

    BibliothequeChargee dll{"flatfig.dll"};
    FenetreHote hote;
    std::string texteFigure_;
    std::int16_t n = 0;
    decltype(EXPORT_DE(dll, FXCreeFigEtRenvoieNumero)) cree = nullptr;
    decltype(EXPORT_DE(dll, FXDetruitFigure)) detruit = nullptr;
    decltype(EXPORT_DE(dll, FXTexteFigure)) texteFigure = nullptr;
    decltype(EXPORT_DE(dll, traiteMessageFXParNumero)) traiteMessage = nullptr;
};

// Line i of a list box, and all its lines.
std::string ligneListe(HWND liste, int i);
std::vector<std::string> lignesListe(HWND liste);
// The items of a combo box, in order.
std::vector<std::string> itemsListeDeroulante(HWND liste);
// A window's left edge in its parent's client area, and its outer width.
int gaucheDansParent(HWND fenetre);
int largeurFenetre(HWND fenetre);
// In a list of the menu filter, the line that shows that menu path (blanks
// and "( " before it) chosen as a click would; false when no line shows it.
bool choisitCheminMenu(HWND liste, const std::string& chemin);
// The line of a reminders list that shows the object of that name (each line
// is the object's definition as math text, "\name;..."), -1 when none.
int ligneDeObjet(HWND liste, const std::string& nom);

}  // namespace tests
