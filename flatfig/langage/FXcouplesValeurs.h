#pragma once
// The table of a function defined by values while a person edits it, without
// its window: the working record (a function of the table-of-points kind,
// its antecedents kept increasing), a pair typed as "antecedent image", the
// pairs of a pasted text (one "antecedent<tab>image" a line, decimal comma
// or point), the deletion of a range of rows, ten steps of undo with their
// redo, and the text of a copy. Nothing here touches a figure.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/modele/FXfonction.h"

namespace flatfig {

using namespace commun;

inline constexpr int profondeurAnnulationCouples = 10;
// A typed pair or a pasted line is read on at most this many characters.
inline constexpr std::size_t longueurMaxLigneCouple = 80;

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
// the end of the text; commas read as points; a line without a tab, or
// whose two parts are not both numbers, is skipped.
std::vector<std::pair<double, double>> lisCouplesColles(std::string_view texte);

// Every pair with 6 decimals, antecedent and image joined by a tab, each
// line ended by CR LF.
std::string texteCopieCouples(const TfonctionNumerique& table);
// A cell of the grid: the value with 6 decimals.
std::string texteCelluleCouple(double v);

class TeditionCouples {
public:
    TeditionCouples();

    const TfonctionNumerique& table() const { return *travail_; }
    // Starts again from a copy of that table (the function redefined): no undo.
    void charge(const TfonctionNumerique& source);
    void fixeInterpolation(bool avec) { travail_->interpolation = avec; }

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
    static std::unique_ptr<TfonctionNumerique> copie(const TfonctionNumerique& source);
    void memoriseAnnulation(std::unique_ptr<TfonctionNumerique> avant);

    std::unique_ptr<TfonctionNumerique> travail_;
    std::array<std::unique_ptr<TfonctionNumerique>, profondeurAnnulationCouples> pile_;
    int profondeur_ = 0, refaisables_ = 0;
    bool suppressionsEnCours_ = false;
    bool ajoutPrecedent_ = false;
    double xPrecedent_ = 0;
};

}  // namespace flatfig
