#pragma once
// The figure-text interpreter: one line recognised and dispatched by its
// phrase number, a whole text read line after line into a figure (comment
// part, kept lines, prototype blocks, start-up commands put aside), the
// deferred lines run later, the trial of a text in a scratch figure, and the
// template texts of new figures.
//
// The handlers of option, command and query phrases are the table of
// FXexePhrases, called directly. A test line is not run here: the property
// tests stand above, so the line executor answers signalLigneTest and the
// step-wise reader (TlecteurTexteFigure) hands the line back to its caller,
// which runs it at its place in the text (executeTexteAvecTests, fxexetes.h).
// A prototype block read here is built by running its sentences through this
// interpreter, and a line that calls a prototype goes to FXmodele: the two
// units call each other because a prototype is itself figure text.
#include <array>
#include <cstdint>
#include <memory>

#include "flatfig/catalogues/FXreconnaissance.h"
#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXprototype.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Results of a line besides 0 (done), 600 (no template) and error phrases.
// 96, 97, 98, 99 and 644 are signals between the line executor and the text
// reader or its caller, never shown.
inline constexpr std::uint16_t resultatHorsQuestion = 1;  // a query outside query mode, or the reverse
inline constexpr std::uint16_t signalLigneTest = 96;      // a test line: its text in derniereLigneTest
inline constexpr std::uint16_t signalDebutPrototype = 97;
inline constexpr std::uint16_t signalLigneDifferee = 98;
inline constexpr std::uint16_t signalCommentaire = 99;
inline constexpr std::uint16_t signalDescriptionInterface = 644;

// Phrases the interpreter itself reads.
inline constexpr TnumeroPhrase phraseFinFigure = 2212;            // "Fin de la figure"
inline constexpr TnumeroPhrase phraseCommentaire = 2216;          // "Commentaire"
inline constexpr TnumeroPhrase phraseDescriptionInterface = 2220;  // "Description de l'interface"
inline constexpr TnumeroPhrase phraseDebutBloc = 2225;            // "Début de #1"
inline constexpr TnumeroPhrase phraseFinBloc = 2226;              // "Fin de #1"
inline constexpr TnumeroPhrase premiereQuestion = 2281;
inline constexpr TnumeroPhrase derniereQuestion = 2289;

// Longest line of a figure text (trailing blanks not counted).
inline constexpr std::size_t longueurMaxLigneTexte = 250;
// Texts tried or read from a file: 65,536 characters and the zero.
inline constexpr std::size_t tailleTamponTexte = 65537;

// False while a text is installed into a figure: start-up commands are then
// put aside (98) and live commands do nothing. True at load.
extern bool executionImmediate;
// Coded form of the last line that answered 98.
extern Chaine255 derniereLigneCodee;
// The last line that answered signalLigneTest, as the property tests read it.
extern Chaine255 derniereLigneTest;
// Set by a drawing-particularities line on the figure's last object, cleared
// by every creation; the prototype reader reads it, with those lines.
extern bool styleDernierObjetLu;
extern std::vector<TligneDessinLue> dessinsDernierObjetLus;
// Forgets both: a new last object has none yet.
void oublieDessinsDernierObjet();

// Executes one line in the figure: its result (see above). A test line does
// nothing here and answers signalLigneTest.
std::uint16_t executePhraseFigure(TfigureFlatfig& f, const Chaine255& ligne);
// The same, showing the line under "Phrase incorrecte." for any result but 0,
// 96, 99 and 644.
std::uint16_t executeLigneEtSignale(TfigureFlatfig& f, const Chaine255& ligne);

// Installs a whole text step by step, in the language its header names: each
// avance() runs lines until a test line (true: the line is in ligneTest(),
// for the caller to run before it calls avance() again) or until the text is
// done or a line failed (false: resultat()). The text is changed while the
// reading lasts and restored at its end (or when the reader goes). For a whole
// figure (not a prototype's), a text with no line is refused (1, no box), and
// one that installs but that the writer could not write back is refused with
// "Fichier trop grand." and the number of the text's last line; the caller
// restores or empties the figure as for any failure.
class TlecteurTexteFigure {
public:
    TlecteurTexteFigure(TfigureFlatfig& f, char* texte);
    ~TlecteurTexteFigure();
    TlecteurTexteFigure(const TlecteurTexteFigure&) = delete;
    TlecteurTexteFigure& operator=(const TlecteurTexteFigure&) = delete;

    bool avance();
    const Chaine255& ligneTest() const { return ligneTest_; }
    // 0, or the number of the failing line (lines count CR characters from 1).
    int resultat() const { return resultat_; }

private:
    struct Lecture;
    TfigureFlatfig& figure_;
    const char* texte_;
    std::unique_ptr<Lecture> lecture_;
    Chaine255 ligneTest_;
    int resultat_ = 0;
    bool termine_ = false;
};

// The whole text in one go, its test lines passed over: for a figure no
// property test can reach (a scratch or prototype figure, numbered 0) and for
// the undo store's snapshots, which hold no test line. 0, or the failing line.
int executeTexteFigure(TfigureFlatfig& f, char* texte);
// Runs the kept lines of figure `numeroFigure` (start-up commands act now);
// stops at the first failing line.
void executeLignesDifferees(std::int32_t numeroFigure);
// Tries the text in a scratch figure with message boxes off: 0 when valid,
// else the failing line number. Leaves no figure changed.
int verifieTexteFigure(const char* texte);

// Load-time values of the interpreter's state.
void demarreFXexeTex();

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools
// (register convention).
extern "C" {
// Reads the file, tries its text and, when valid, keeps it as the template
// of new plane figures; true then.
bool FX_REGISTRE FXInstalleTexteFigureNouvelle(const FXChaine255* nomFichier);
// Keeps a copy of the text as the template of new space figures, unchecked.
void FX_REGISTRE FXInstalleTexteFigureNouvelleEspace(const char* texte);
}
