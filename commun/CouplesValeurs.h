#pragma once
// The table of a function defined by values while a person edits it, without
// its window, as both engines edit it: the working table (its antecedents kept
// increasing), a pair typed as "antecedent image", the pairs of a pasted text
// (one "antecedent<tab>image" a line, decimal comma or point), the deletion
// of a range of rows, ten steps of undo with their redo, and the text of a
// copy. Nothing here touches a figure: each engine loads its record's table
// and stores the edited one back (copiePointsTable).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "commun/TablePoints.h"

namespace commun {

inline constexpr int profondeurAnnulationCouples = 10;
// A typed pair or a pasted line is read on at most this many characters.
inline constexpr std::size_t longueurMaxLigneCouple = 80;

// The edited table: the fields of a function record's point table.
struct TtablePoints {
    bool interpolation = false;
    std::uint16_t nombrePoints = 0;
    double premiereAbscisse = 0, derniereAbscisse = 0;
    std::array<double, nombreMaxPointsTable + 1> abscisses{};
    std::array<double, nombreMaxPointsTable + 1> ordonnees{};
};

// What storing an edited table into a figure gives: 0 stored; 518 the user
// declined the redefinition (nothing to say); any other error, with its
// "#1", for the caller to show. The object stored, and whether objects follow
// it (their values must be computed and drawn again).
struct TresultatFonctionValeurs {
    TnumeroPhrase erreur = 0;
    int objet = 0;
    bool suivants = false;
};

// A typed pair read: both values, or the error (652 no blank between them,
// 608 a part that is no number, that part in `fautif`); `vide` for a blank text.
struct TcoupleTape {
    bool vide = false;
    TnumeroPhrase erreur = 0;
    std::string fautif;
    double x = 0, y = 0;
};
TcoupleTape lisCoupleTape(std::string_view texte);

// The pairs of a pasted text, in order: each line ended by CR or LF, or by
// the end of the text (a last line without its end is not lost); commas read
// as points; a line without a tab, or whose two parts are not both numbers,
// is skipped.
std::vector<std::pair<double, double>> lisCouplesColles(std::string_view texte);

// Every pair with 6 decimals, antecedent and image joined by a tab, each
// line ended by CR LF.
std::string texteCopieCouples(const TtablePoints& table);
// A cell of the grid: the value with 6 decimals.
std::string texteCelluleCouple(double v);

class TeditionCouples {
public:
    const TtablePoints& table() const { return travail_; }
    // Starts again from a copy of a record's table (the function redefined): no undo.
    template <class R>
    void charge(const R& source) {
        travail_ = TtablePoints{};
        copiePointsTable(source, travail_);
        reinitialise();
    }
    void fixeInterpolation(bool avec) { travail_.interpolation = avec; }

    // The typed pair added: 0, or 652, 608 (fautif the part refused) or 519
    // for a new antecedent in a full table; the table is then unchanged.
    // `suivant` receives the text to offer for the next pair.
    TnumeroPhrase ajouteTape(std::string_view texte, std::string& fautif, std::string& suivant);
    // The pasted text's pairs added, one undo step for all of them.
    void colle(std::string_view texte);
    // Deletes rows debut..fin (1-based; cut to the pair count): false when
    // nothing was there. A run of deletions is one undo step.
    bool supprime(int debut, int fin);

    bool annule();
    bool refait();
    bool annulable() const { return profondeur_ > 0; }
    bool refaisable() const { return refaisables_ > 0; }

private:
    void reinitialise();
    void memoriseAnnulation(const TtablePoints& avant);

    TtablePoints travail_;
    std::array<TtablePoints, profondeurAnnulationCouples> pile_{};
    int profondeur_ = 0, refaisables_ = 0;
    bool suppressionsEnCours_ = false;
    bool ajoutPrecedent_ = false;
    double xPrecedent_ = 0;
};

}  // namespace commun
