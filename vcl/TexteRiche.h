#pragma once
// A thin owner of the platform's rich edit in plain-text mode: no word wrap,
// both scroll bars, a maximum length, one font and colour for the whole
// text. The parent receives EN_CHANGE for every change of the text (and, when
// asked, EN_SELCHANGE for every change of the selection). Text put
// in by the program replaces the selection directly (undoable), never
// through the clipboard, which stays the user's.
#include <windows.h>

#include <cstddef>
#include <string>

#include "vcl/Controles.h"

namespace vcl {

class TexteRiche : public Controle {
public:
    // False when the platform's rich edit cannot be had.
    bool cree(HWND parent, int id, RECT r, std::size_t longueurMax);
    // The text with CR LF line ends, as it is saved and applied.
    std::string texteCRLF() const;
    // The text as the control counts its positions (one character a line break).
    std::string textePositions() const;
    // From now on the parent also receives EN_SELCHANGE (WM_NOTIFY).
    void signaleSelection() const;
    // At most that many characters typed or pasted.
    void fixeLongueurMax(std::size_t longueurMax) const;
    void fixeFormat(const char* police, int points, COLORREF couleur) const;
    void selection(std::size_t& debut, std::size_t& fin) const;
    void selectionne(std::size_t debut, std::size_t fin) const;
    // Replaces the selection with the text, as a step the control's undo takes back.
    void remplaceSelection(const std::string& texte) const;
    void annule() const;
    void coupe() const;
    void copie() const;
    void colle() const;
    void efface() const;
    void selectionneTout() const;
    bool aLeFocus() const { return hwnd_ != nullptr && GetFocus() == hwnd_; }
    // Prints the text on the default printer as a job of that name; false on failure.
    bool imprime(const std::string& nomTravail) const;

private:
    std::string texteAvec(DWORD drapeaux) const;
};

}  // namespace vcl
