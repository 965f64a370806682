#pragma once
// A thin owner of an edit control: one line or several (a memo), with a
// maximum length, its text, selection and undo, and a watch of the keys
// pressed in it. Text put in by the program replaces the selection directly
// (undoable), never through the clipboard, which stays the user's.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

#include "vcl/Controles.h"

namespace vcl {

class ZoneTexte : public Controle {
public:
    // How a memo lays out a line wider than itself: cut into several rows,
    // or kept on one row that scrolls sideways as the caret moves.
    enum class Tlignes : unsigned char { coupees, entieres };

    // `touche` sees every key pressed in the control first; true keeps the
    // key (and the character it would type) from the control.
    bool cree(HWND parent, int id, RECT r, bool multiligne, std::size_t longueurMax,
              std::function<bool(UINT)> touche = {}, Tlignes lignes = Tlignes::coupees);
    // The text, every bare CR or LF shown as the line break it stands for
    // (the control breaks lines at CR LF only).
    void fixeTexteLignes(const std::string& texte) const;
    std::string texte() const;
    std::size_t longueur() const;
    // Selection's start and end (characters).
    void selection(std::size_t& debut, std::size_t& fin) const;
    void selectionne(std::size_t debut, std::size_t fin) const;
    // Replaces the selection with the text, as a step the control's undo takes back.
    void remplaceSelection(const std::string& texte) const;
    void copie() const;
    void colle() const;
    void annule() const;
    void selectionneTout() const;
    void focus() const;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    WNDPROC procedureZone_ = nullptr;
    std::function<bool(UINT)> touche_;
    bool caractereRetenu_ = false;
};

}  // namespace vcl
