#pragma once
// Answers the next modal dialog or message box of the calling thread, so
// that tests of code that shows one never wait for a person.
//
//   RepondeurBoites r(IDNO);           // arm, then call the code that shows the box
//   EXPECT_EQ(questionOuiNonAnnuler(...), IDNO);
//   EXPECT_TRUE(r.aRepondu());
//
// A thread timer, run by the dialog's own modal loop, finds the visible
// dialog window (class #32770) of this thread, optionally types a text into
// its edit field, calls the check given by the test, then presses the button.
// Nothing happens when no dialog appears; the destructor disarms.
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

namespace tests {

class RepondeurBoites {
public:
    // Presses the button of that id (IDOK, IDCANCEL, IDYES, IDNO...).
    explicit RepondeurBoites(int idBouton);
    // Types `texte` into the dialog's edit field first (the file-name field of
    // the open-file dialog, else its first edit control).
    RepondeurBoites(int idBouton, std::string texte);
    // Answers up to that many boxes in a row, each with the same button.
    RepondeurBoites(int idBouton, int nombreBoites);
    ~RepondeurBoites();
    RepondeurBoites(const RepondeurBoites&) = delete;
    RepondeurBoites& operator=(const RepondeurBoites&) = delete;

    // Called with the dialog window while it is on screen, before the answer.
    void avantReponse(std::function<void(HWND)> controle) { controle_ = std::move(controle); }

    bool aRepondu() const { return repondu_; }
    // Boxes answered so far, and the caption and static texts of each.
    int nombreReponses() const { return static_cast<int>(titres_.size()); }
    const std::vector<std::string>& titres() const { return titres_; }
    const std::vector<std::string>& textes() const { return textes_; }
    // Caption and static texts of the dialog answered, read before the answer.
    const std::string& titre() const { return titre_; }
    const std::string& texteStatique() const { return texteStatique_; }

private:
    static void CALLBACK minuterie(HWND, UINT, UINT_PTR, DWORD);
    void repond(HWND dialogue);

    int idBouton_;
    std::string texte_;
    bool taper_ = false;
    std::function<void(HWND)> controle_;
    UINT_PTR minuterie_ = 0;
    int essais_ = 0;
    bool repondu_ = false;
    int restantes_ = 1;
    std::string titre_;
    std::string texteStatique_;
    std::vector<std::string> titres_;
    std::vector<std::string> textes_;
};

}  // namespace tests
