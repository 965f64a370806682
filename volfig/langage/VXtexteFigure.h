#pragma once
// A whole space figure text read into a figure, line after line: the text's
// own language for the time of the reading, the end line and an empty
// comment part cut off, comment lines ('%') and refused start-up commands
// kept with the figure, the comment stored, the first failing line shown
// and its number answered. Also the kept start-up commands run once the
// figure is installed, and the trial of a text in a scratch figure.
//
// The reader works on its own copy of the text: a caller's buffer, a host's
// included, is never written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "commun/ChaineCourte.h"

namespace volfig {

struct TfigureVolfig;

// Longest line of a figure text, trailing blanks not counted: the longest
// line the writer writes.
inline constexpr std::size_t longueurMaxLigneTexte = 255;
// Room for the kept lines of one text.
inline constexpr std::size_t capaciteLignesGardees = 20000;

// Executes the text into the figure with the argument analysis's checking
// mode (2 when a file is loaded, 1 otherwise): 0 when the whole text ran,
// else the number of the failing line (lines count the CR met between them
// from 1, and each comment line). What the lines before a failure did stays.
// A figure that is its own owner refuses a text with no line (answer 1) and
// a text whose figure the writer could not write back, said in a box
// "Fichier trop grand." (answer its last line): no figure holds what its
// own text would lose.
// Its test lines are passed over: the property tests, which stand above this
// layer, read a text with TlecteurTexteFigure to run them at their place.
int executeTexteFigure(TfigureVolfig& f, std::string_view texte, std::uint8_t mode);

// The same reading step by step: each avance() runs lines until a property
// test line (true: the line is in ligneTest(), for the caller to run before
// it calls avance() again, so that the test sees the objects defined so far)
// or until the text is done or a line failed (false: resultat(), as
// executeTexteFigure answers). The text's language holds until the end.
class TlecteurTexteFigure {
public:
    TlecteurTexteFigure(TfigureVolfig& f, std::string_view texte, std::uint8_t mode);
    ~TlecteurTexteFigure();
    TlecteurTexteFigure(const TlecteurTexteFigure&) = delete;
    TlecteurTexteFigure& operator=(const TlecteurTexteFigure&) = delete;

    bool avance();
    const commun::Chaine255& ligneTest() const { return ligneTest_; }
    int resultat() const { return resultat_; }

private:
    struct Lecture;
    TfigureVolfig& figure_;
    std::string_view texte_;
    std::uint8_t mode_;
    bool entiere_;
    std::unique_ptr<Lecture> lecture_;
    commun::Chaine255 ligneTest_;
    int resultat_ = 0;
    bool termine_ = false;
};

// Runs the figure's kept lines, start-up commands acting now; stops at the
// first failing line, shown. False when the figure keeps no line.
bool executeLignesDifferees(TfigureVolfig& f);

// Tries the text in a scratch figure with messages off: 0 when it runs
// without error, else the failing line. No figure is changed; the start-up
// commands are allowed afterwards, as after every installation of a text.
int verifieTexteFigure(std::string_view texte);

}  // namespace volfig
