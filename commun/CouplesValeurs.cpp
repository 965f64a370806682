/*
 * Reads typed or pasted text into number pairs and keeps an editable table of them with undo and
 * redo. Both readers share one number check, so a pair enters the table only when both parts pass
 * it. Each edit saves the table as it was before changing the count of steps, and undo and redo
 * then swap whole tables between the working copy and one fixed stack. A flag joins consecutive
 * deletions into a single step; the other edits, undo and redo clear it.
 */
#include "commun/CouplesValeurs.h"

#include <algorithm>
#include <utility>

#include "commun/ChaineCourte.h"
#include "commun/baseProc.h"

namespace commun {

namespace {

constexpr TnumeroPhrase erreurSansEspace = 652, erreurValeurIncorrecte = 608, erreurStructureSaturee = 519;
constexpr int decimalesCellule = 6;

// Strips spaces only: a tab at either end stays, which lets the pasted-line reader still find its
// separator when the first part is empty.
std::string_view sansBlancs(std::string_view s) {
    const std::size_t debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    const std::size_t fin = s.find_last_not_of(' ');
    return s.substr(debut, fin - debut + 1);
}

// A number as the figure text writes it back: a value it would lose counts
// as no number.
bool lisReel(std::string_view texte, double& v) {
    bool correct = false;
    v = texteEnReelControle(Chaine255(texte), correct);
    return correct && valeurEcrivable(v);
}

}  // namespace

TcoupleTape lisCoupleTape(std::string_view texte) {
    TcoupleTape c;
    const std::string_view t = sansBlancs(texte.substr(0, longueurMaxLigneCouple));
    if (t.empty()) {
        c.vide = true;
        return c;
    }
    const std::size_t blanc = t.find(' ');
    if (blanc == std::string_view::npos) {
        c.erreur = erreurSansEspace;
        return c;
    }
    // The second part is trimmed again because several blanks may separate the values: "2   5"
    // splits at the first blank into "2" and "  5", then "5".
    const std::string_view a = t.substr(0, blanc), b = sansBlancs(t.substr(blanc + 1));
    for (const auto& [partie, valeur] : {std::pair{a, &c.x}, std::pair{b, &c.y}}) {
        if (!lisReel(partie, *valeur)) {
            c.erreur = erreurValeurIncorrecte;
            c.fautif = std::string(partie);
            return c;
        }
    }
    return c;
}

std::vector<std::pair<double, double>> lisCouplesColles(std::string_view texte) {
    std::vector<std::pair<double, double>> couples;
    // Takes its own copy of the line since the commas are replaced in place. The first tab splits
    // it: "1,5<tab>2" gives 1.5 and 2. A CR LF pair yields an extra empty line, dropped here for
    // want of a tab.
    const auto litLigne = [&couples](std::string ligne) {
        std::replace(ligne.begin(), ligne.end(), ',', '.');
        const std::string_view t = sansBlancs(ligne);
        const std::size_t tab = t.find('\t');
        if (tab == std::string_view::npos) return;
        double x = 0, y = 0;
        if (lisReel(sansBlancs(t.substr(0, tab)), x) && lisReel(sansBlancs(t.substr(tab + 1)), y))
            couples.emplace_back(x, y);
    };
    std::string ligne;
    for (const char c : texte) {
        if (c == '\r' || c == '\n') {
            litLigne(std::exchange(ligne, {}));
        } else if (ligne.size() < longueurMaxLigneCouple) {
            ligne += c;
        }
    }
    // The last line counts even without its line end.
    litLigne(std::move(ligne));
    return couples;
}

std::string texteCelluleCouple(double v) {
    Chaine255 t;
    reelEnTexteDecimales(decimalesCellule, t, v);
    return t.texte();
}

std::string texteCopieCouples(const TtablePoints& table) {
    std::string texte;
    for (int i = 1; i <= table.nombrePoints; ++i)
        texte += texteCelluleCouple(table.abscisses[static_cast<std::size_t>(i)]) + '\t' +
                 texteCelluleCouple(table.ordonnees[static_cast<std::size_t>(i)]) + "\r\n";
    return texte;
}

void TeditionCouples::reinitialise() {
    profondeur_ = refaisables_ = 0;
    suppressionsEnCours_ = false;
}

void TeditionCouples::memoriseAnnulation(const TtablePoints& avant) {
    // When the stack is full, the rotation brings the oldest table to the last slot, where the new
    // one overwrites it.
    if (profondeur_ == profondeurAnnulationCouples) {
        std::rotate(pile_.begin(), pile_.begin() + 1, pile_.end());
        --profondeur_;
    }
    pile_[static_cast<std::size_t>(profondeur_++)] = avant;
    // A new edit gives up the redo steps, whose tables would no longer follow from the current
    // one.
    refaisables_ = 0;
}

TnumeroPhrase TeditionCouples::ajouteTape(std::string_view texte, std::string& fautif, std::string& suivant) {
    const TcoupleTape c = lisCoupleTape(texte);
    if (c.vide) return 0;
    if (c.erreur != 0) {
        fautif = c.fautif;
        return c.erreur;
    }
    const TtablePoints avant = travail_;
    if (!ajoutePointTable(travail_, c.x, c.y)) {
        travail_ = avant;
        return erreurStructureSaturee;
    }
    // Saved only once the pair is in, so a refused pair uses no undo step and keeps the redo
    // steps.
    memoriseAnnulation(avant);
    suppressionsEnCours_ = false;
    suivant.clear();
    if (ajoutPrecedent_) {
        Chaine255 t;
        // Continues the last step between antecedents: after 1 then 1.5, it offers 2.
        reelEnTexte(t, 2 * c.x - xPrecedent_);
        suivant = t.texte() + ' ';
    }
    ajoutPrecedent_ = true;
    xPrecedent_ = c.x;
    return 0;
}

void TeditionCouples::colle(std::string_view texte) {
    memoriseAnnulation(travail_);
    for (const auto& [x, y] : lisCouplesColles(texte)) ajoutePointTable(travail_, x, y);
    suppressionsEnCours_ = false;
}

bool TeditionCouples::supprime(int debut, int fin) {
    TtablePoints& t = travail_;
    const int n = t.nombrePoints;
    if (n == 0 || debut < 1 || debut > n || fin < debut) return false;
    fin = std::min(fin, n);
    if (!suppressionsEnCours_) memoriseAnnulation(t);
    suppressionsEnCours_ = true;
    const int retires = fin - debut + 1;
    // Closes the gap in ascending order, so no row is overwritten before it is moved: deleting
    // rows 2 to 3 of 6 moves 4, 5, 6 to 2, 3, 4.
    for (int i = fin + 1; i <= n; ++i) {
        t.abscisses[static_cast<std::size_t>(i - retires)] = t.abscisses[static_cast<std::size_t>(i)];
        t.ordonnees[static_cast<std::size_t>(i - retires)] = t.ordonnees[static_cast<std::size_t>(i)];
    }
    t.nombrePoints = static_cast<std::uint16_t>(n - retires);
    if (t.nombrePoints > 0) {
        t.premiereAbscisse = t.abscisses[1];
        t.derniereAbscisse = t.abscisses[t.nombrePoints];
    }
    return true;
}

bool TeditionCouples::annule() {
    if (profondeur_ == 0) return false;
    // The swap leaves the undone table in the freed slot, where refait finds it. With A, B saved
    // and C current, undoing gives B current and A, C in the stack.
    std::swap(travail_, pile_[static_cast<std::size_t>(--profondeur_)]);
    ++refaisables_;
    suppressionsEnCours_ = false;
    return true;
}

bool TeditionCouples::refait() {
    if (refaisables_ == 0) return false;
    std::swap(travail_, pile_[static_cast<std::size_t>(profondeur_++)]);
    --refaisables_;
    suppressionsEnCours_ = false;
    return true;
}

}  // namespace commun
