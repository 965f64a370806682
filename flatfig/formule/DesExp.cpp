/*
 * Paints laid-out formula trees through a Traceur, alone or inside texts where they stand between
 * backslashes. A text is cut into lines stacked by their measures, a line into plain text and
 * formulas, and each formula that parses is laid out by disposeArbre and walked from its root. The
 * walk keeps one pen in pixels: noeud puts it at the node's start, and helpers write there or move
 * it. Rows and columns are in cells, so layout must come first and the cell size must be set
 * before the walk starts. Plain text shares that global size, so it is restored after a formula.
 */
#include "flatfig/formule/DesExp.h"

#include <algorithm>
#include <cctype>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/Partiesr.h"
#include "commun/FXBasCal.h"

namespace flatfig {

using namespace commun;

namespace {

// Handed to commenceFormule for each formula that parses in a line; dessineExpression itself does
// not read it.
bool saveDCautorise = true;

using N = TnoeudFormule;

// Rounding is left to this last step, so positions stay fractions of a cell in double and errors
// do not add up along the way.
POINT point(double x, double y) { return {arrondiPixel(x), arrondiPixel(y)}; }

bool estVide(const N* n) { return n == nullptr || (n->genre == genreVariable && n->code == codeArgumentVide); }

// One formula being drawn: the device, the tree's names, the formula's row R
// and the current position in pixels.
class DessinFormule {
public:
    // The cell size is read once, here, so the police for the formula has to be chosen before
    // construction, as dessineLigneFormules does.
    DessinFormule(Traceur& t, const TanalyseFormule& a, double ligne)
        : t_(t), a_(a), R_(ligne), cw_(largeurCellule()), ch_(hauteurCellule()) {}

    // X is an offset in cells added to the stored columns. It usually passes unchanged to the
    // children, whose columns count from the same origin as the parent's; cases that centre or
    // shift a child change it.
    void noeud(const N& n, double X);

private:
    // Top of the node's row in pixels; n.ligne counts from the formula's row and may be a
    // fraction.
    double Y(const N& n) const { return (R_ + n.ligne) * ch_; }
    // u is a column on the scale of n.colonne, not an offset inside the node, so callers add
    // n.colonne themselves.
    void aColonne(const N& n, double X, double u) {
        px_ = (X + u) * cw_;
        py_ = Y(n);
    }
    void ecrit(std::string_view texte) { emessG(t_, texte, px_, py_); }
    void segment(double x1, double y1, double x2, double y2) {
        const POINT p[2] = {point(x1, y1), point(x2, y2)};
        t_.polyligne(p, 2);
    }
    template <std::size_t K>
    void trace(const std::array<POINT, K>& points) {
        t_.polyligne(points.data(), points.size());
    }

    void ouvre(const N& n, double X, bool force = false);
    void ferme(const N& n, double X, bool force = false);
    void nom(std::string_view nom, bool nomDeFonction = false);
    void paireDeNoms(const N& n, std::string_view texte);
    void signe(std::uint8_t code);
    void nomFonction(const N& n);
    void fraction(const N& n, double X);
    void operationAvecSigne(const N& n, double X, double ecart);
    void fonction1(const N& n, double X);
    void fonction2(const N& n, double X);
    void fonction3(const N& n, double X);
    void appelGeneral(const N& n, double X);
    void fleche(double x1, double y, double x2);
    void chapeau(double x0, double y0, double w);
    void arcDessus(double x0, double y0, double w, bool oriente);

    // The tracer and the analysis are held by reference and must outlive this object, which
    // dessineExpression keeps for a single call.
    Traceur& t_;
    const TanalyseFormule& a_;
    double R_;
    double cw_, ch_;
    // The pen: left edge and row top, in pixels, for the next text. Drawing a child moves it, so
    // it must be placed again before writing after one.
    double px_ = 0, py_ = 0;
};

// With nothing to draw it leaves the pen alone; otherwise the pen ends one cell further in, so the
// caller can write its content next in both cases. force draws the parenthesis even when the
// node's flag is off, which appelGeneral needs.
void DessinFormule::ouvre(const N& n, double X, bool force) {
    if (!n.parentheses && !force) return;
    aColonne(n, X, n.colonne);
    // Up to 1.2 rows tall, a character is enough. Above that a polyline covers the full extent:
    // with dessus -0.5, dessous 1.5 and rows of 16 pixels, it starts 8 pixels above the row and is
    // 32 tall.
    if (n.dessous - n.dessus <= 1.2) {
        ecrit("(");
    } else {
        trace(pointsParentheseHaute(true, (X + n.colonne) * cw_, Y(n) + n.dessus * ch_, (n.dessous - n.dessus) * ch_));
    }
    aColonne(n, X, n.colonne + 1);
}

// The closing sign takes the last cell of the node's width, so largeur must already count both
// parentheses. The height test has to match the one in ouvre, or the pair would mix a character
// with a polyline.
void DessinFormule::ferme(const N& n, double X, bool force) {
    if (!n.parentheses && !force) return;
    aColonne(n, X, n.colonne + n.largeur - 1);
    if (n.dessous - n.dessus <= 1.2) {
        ecrit(")");
    } else {
        trace(pointsParentheseHaute(false, (X + n.colonne + n.largeur - 1) * cw_, Y(n) + n.dessus * ch_,
                                    (n.dessous - n.dessus) * ch_));
    }
}

// A name: pi as the Greek letter, a protected zone without its marks, else
// its first letter (Greek or not), a prime after it and the rest as an index.
void DessinFormule::nom(std::string_view s, bool nomDeFonction) {
    // Function names skip these two cases, so a user function called "pi" is drawn as a letter
    // with an index.
    if (!nomDeFonction) {
        // The casts keep toupper defined for bytes above 127, which may be negative as plain char.
        if (s.size() == 2 && std::toupper(static_cast<unsigned char>(s[0])) == 'P' &&
            std::toupper(static_cast<unsigned char>(s[1])) == 'I') {
            ecrit("~p");
            return;
        }
        if (!s.empty() && static_cast<std::uint8_t>(s[0]) == codeOuvreZone) {
            // Drops the first and last byte. The size test matters: with one byte, size() - 2
            // would wrap round to a huge count.
            if (s.size() >= 2) ecrit(s.substr(1, s.size() - 2));
            return;
        }
    }
    if (s.empty()) return;
    // "~" and its letter are two bytes but one drawn character, hence the single-cell advance
    // below. "~a12" gives "~a", then "12" one cell to the right and half a row lower.
    const std::size_t tete = (s[0] == '~' && s.size() >= 2) ? 2 : 1;
    ecrit(s.substr(0, tete));
    std::string_view reste = s.substr(tete);
    if (reste.empty()) return;
    px_ += cw_;
    // The prime does not advance the pen, so an index after it lands in the same column, half a
    // row below.
    if (reste[0] == '"' || reste[0] == '\'') {
        ecrit(reste.substr(0, 1));
        reste.remove_prefix(1);
    }
    py_ += ch_ / 2;
    ecrit(reste);
    // Back on the row for whatever the caller writes next; px_ stays moved.
    py_ -= ch_ / 2;
}

// Two names written "A,B": the second starts as many cells after the first
// as the first has characters; the comma is not drawn. Without a comma, one name.
void DessinFormule::paireDeNoms(const N& n, std::string_view texte) {
    const std::size_t virgule = texte.find(',');
    const std::string_view avant = texte.substr(0, virgule);
    const double x0 = px_;
    nom(avant);
    if (virgule == std::string_view::npos) return;
    // Counted from the saved x0 because nom may already have moved px_ by a cell.
    px_ = x0 + static_cast<double>(avant.size()) * cw_;
    py_ = Y(n);
    nom(texte.substr(virgule + 1));
}

void DessinFormule::signe(std::uint8_t code) {
    switch (code) {
        case codeSuperieurOuEgal: ecrit("~\xB3"); break;
        case codeInferieurOuEgal: ecrit("~\xA3"); break;
        case codeDifferent: ecrit("~\xB9"); break;
        case codeProduitVectoriel: ecrit("~\xD9"); break;
        case codeEt: ecrit("et"); break;
        case codeOu: ecrit("ou"); break;
        case codeNon: ecrit("non"); break;
        // The code is the character itself, such as '+' or '='. The view points at a local, so it
        // is good only for this call.
        default: {
            const char c = static_cast<char>(code);
            ecrit(std::string_view(&c, 1));
            break;
        }
    }
}

void DessinFormule::nomFonction(const N& n) {
    // The cut at 10 characters must stay equal to the one in appelGeneral, which places the
    // opening parenthesis by this length.
    const std::string_view s = nomDeFonction(a_, n.code).substr(0, 10);
    // Built-in names are written whole; user functions get the first letter and index form of nom.
    if (n.code < premiereFonctionUtilisateur) {
        ecrit(s);
    } else {
        nom(s, true);
    }
}

void DessinFormule::fraction(const N& n, double X) {
    const double p = n.parentheses;
    const double yBarre = Y(n) + 0.6 * ch_;
    // The bar stops half a cell short of each side, and half a cell more with parentheses. At
    // column 2 with width 6 it runs from 2.5 to 7.5, or from 3 to 7 when parenthesised.
    segment((X + n.colonne + 0.5 + 0.5 * p) * cw_, yBarre, (X + n.colonne + n.largeur - 0.5 - 0.5 * p) * cw_, yBarre);
    // The shift centres the narrower part: 2 cells wide in a fraction of 6, it moves right by 2.
    // Subtracting p cancels the parenthesis cell when the child's column already counts it.
    noeud(*n.fils[0], X + (n.largeur - n.fils[0]->largeur) / 2 - p);
    noeud(*n.fils[1], X + (n.largeur - n.fils[1]->largeur) / 2 - p);
}

void DessinFormule::operationAvecSigne(const N& n, double X, double ecart) {
    noeud(*n.fils[0], X);
    // The sign goes right after the left operand plus a small gap: with the node at column 0, no
    // parentheses, a left side 3 wide and ecart 0.1, it stands at 3.1.
    aColonne(n, X, n.parentheses + n.colonne + n.fils[0]->largeur + ecart);
    signe(n.code);
    noeud(*n.fils[1], X);
}

// Arguments are pixels. The head is a fixed 3 by 2 pixels a side, so it does not grow with the
// text.
void DessinFormule::fleche(double x1, double y, double x2) {
    segment(x1, y, x2, y);
    segment(x2 - 3, y - 2, x2, y);
    segment(x2 - 3, y + 2, x2, y);
}

void DessinFormule::chapeau(double x0, double y0, double w) {
    // The peak is half a row above y0, so y0 is the height of the two feet.
    const std::array<POINT, 3> p = {point(x0, y0), point(x0 + w / 2, y0 - ch_ / 2), point(x0 + w, y0)};
    trace(p);
}

void DessinFormule::arcDessus(double x0, double y0, double w, bool oriente) {
    const RECT boite{arrondiPixel(x0), arrondiPixel(y0 - ch_ / 2), arrondiPixel(x0 + w), arrondiPixel(y0 + ch_ / 2)};
    // The arc starts at the right end and stops at the left; run counterclockwise, the GDI
    // default, that is the upper half of the box. With an arrowhead the start is 2 pixels higher,
    // to leave it room.
    t_.arc(boite, point(x0 + w, y0 - (oriente ? 5 : 3)), point(x0, y0 - 3));
    if (oriente) {
        segment(x0 + w - 5, y0 - 2, x0 + w, y0 - 2);
        segment(x0 + w - 1, y0 - 7, x0 + w - 1, y0 - 2);
    }
}

void DessinFormule::fonction1(const N& n, double X) {
    const N& a = *n.fils[0];
    const double p = n.parentheses;
    const double L = X + n.colonne + p;
    const double h = n.dessous - n.dessus;
    const double haut = Y(n) + n.dessus * ch_;
    const double bas = Y(n) + n.dessous * ch_;
    const auto barre = [&](double colonne) { segment(colonne * cw_, haut, colonne * cw_, bas); };
    ouvre(n, X);
    switch (n.code) {
        case fonctionAbs:
            // The bars move with the parentheses by less than a whole cell on the left and more on
            // the right. Around an argument 3 wide they stand 0.5 and 4.3 cells from the node's
            // column, or 1.3 and 5.5 with parentheses.
            barre(X + n.colonne + 0.5 + 0.8 * p);
            barre(X + n.colonne + a.largeur + 1.3 + 1.2 * p);
            break;
        case fonctionNorm:
            barre(X + n.colonne + 0.3 + 0.8 * p);
            barre(X + n.colonne + 0.6 + 0.8 * p);
            barre(X + n.colonne + a.largeur + 1.3 + 1.2 * p);
            barre(X + n.colonne + a.largeur + 1.6 + 1.2 * p);
            break;
        case fonctionSqrt: {
            // The height in rows also serves as a width in cells, so a taller radicand gets a
            // wider hook. With h = 2 the low point is 0.5 cell in and the roof starts at 1 cell,
            // then spans the argument.
            const std::array<POINT, 4> r = {point(L * cw_, haut + 4), point((L + h / 4) * cw_, bas),
                                            point((L + h / 2) * cw_, haut + 4),
                                            point((L + h / 2 + a.largeur) * cw_, haut + 4)};
            trace(r);
            break;
        }
        case fonctionBar: segment(L * cw_, haut + 2, (L + n.largeur) * cw_, haut + 2); break;
        case fonctionFleche: fleche(L * cw_, haut + 2, (L + n.largeur) * cw_); break;
        // Hats and arcs hang from the top of the argument, not of the node, and cover the
        // argument's width alone.
        case fonctionHat: chapeau(L * cw_, Y(n) + a.dessus * ch_ + 3, a.largeur * cw_); break;
        case fonctionArc: arcDessus(L * cw_, Y(n) + a.dessus * ch_ + 3, a.largeur * cw_, false); break;
        case fonctionArcor: arcDessus(L * cw_, Y(n) + a.dessus * ch_ + 3, a.largeur * cw_, true); break;
        // Writes at the pen as noeud and ouvre left it, so nothing above may move it on this path.
        default: nomFonction(n); break;
    }
    noeud(a, X);
    ferme(n, X);
}

// Name, its own parentheses and the arguments separated by commas.
void DessinFormule::appelGeneral(const N& n, double X) {
    const double p = n.parentheses;
    ouvre(n, X);
    aColonne(n, X + p, n.colonne);
    nomFonction(n);
    const double longueurNom = static_cast<double>(nomDeFonction(a_, n.code).substr(0, 10).size());
    // Shifting X reuses ouvre and ferme for the call's own parentheses. With column 0, width 10, a
    // name of 3 letters and outer parentheses, the outer pair is at 0 and 9, the name at 1 to 3
    // and the inner pair at 4 and 8.
    ouvre(n, X + p + longueurNom, true);
    const int arguments = n.genre == genreFonction2 ? 2 : 3;
    noeud(*n.fils[0], X);
    for (int i = 1; i < arguments; ++i) {
        // Relies on the layout keeping one free cell before each later argument for its comma.
        aColonne(n, X, n.fils[i]->colonne - 1);
        ecrit(",");
        noeud(*n.fils[i], X);
    }
    ferme(n, X - p, true);
    ferme(n, X);
}

void DessinFormule::fonction2(const N& n, double X) {
    const N& c1 = *n.fils[0];
    const N& c2 = *n.fils[1];
    const double p = n.parentheses;
    const double h = n.dessous - n.dessus;
    switch (n.code) {
        case fonctionAnp:
        case fonctionCnp: {
            ouvre(n, X);
            const bool arrangement = n.code == fonctionAnp;
            // Up to 2.1 rows the letter is a plain character; taller, it is drawn with lines
            // between 0.2 and 0.8 of the height.
            if (h <= 2.1) {
                aColonne(n, X + p, n.colonne);
                ecrit(arrangement ? "A" : "C");
            } else {
                const double x0 = (X + p + n.colonne) * cw_;
                const double y0 = Y(n) + n.dessus * ch_;
                const double H = h * ch_;
                if (arrangement) {
                    const std::array<POINT, 3> v = {point(x0, y0 + 0.8 * H), point(x0 + 0.5 * cw_, y0 + 0.2 * H),
                                                    point(x0 + cw_, y0 + 0.8 * H)};
                    trace(v);
                    segment(x0 + 0.2 * cw_, y0 + 0.6 * H, x0 + 0.8 * cw_, y0 + 0.6 * H);
                } else {
                    const std::array<POINT, 8> c = {
                        point(x0 + 0.9 * cw_, y0 + 0.3 * H), point(x0 + 0.8 * cw_, y0 + 0.2 * H),
                        point(x0 + 0.2 * cw_, y0 + 0.2 * H), point(x0, y0 + 0.4 * H),
                        point(x0, y0 + 0.6 * H),             point(x0 + 0.2 * cw_, y0 + 0.8 * H),
                        point(x0 + 0.8 * cw_, y0 + 0.8 * H), point(x0 + 0.9 * cw_, y0 + 0.7 * H)};
                    trace(c);
                }
            }
            aColonne(n, X + p, n.colonne + 1);
            noeud(c1, X);
            noeud(c2, X);
            ferme(n, X);
            break;
        }
        case fonctionAngle:
            // The feet lie 1.2 rows below the node's top, which puts the peak, half a row higher,
            // at 0.7.
            chapeau((X + c1.colonne) * cw_, Y(n) + (n.dessus + 1.2) * ch_, n.largeur * cw_);
            noeud(c1, X);
            aColonne(n, X, c2.colonne - 1);
            ecrit(",");
            noeud(c2, X);
            break;
        case fonctionRoot: {
            ouvre(n, X);
            // The roof runs a quarter row above the top of the second child, the radicand. The low
            // point V falls half a cell past the middle of the first child, so a wider index
            // pushes it right.
            const double T = Y(n) + (c2.dessus - 0.25) * ch_;
            const double V = X + p + n.colonne + 0.5 + c1.largeur / 2;
            const std::array<POINT, 4> r = {point((X + p + n.colonne) * cw_, T), point(V * cw_, Y(n) + n.dessous * ch_),
                                            point((X + c2.colonne) * cw_, T),
                                            point((X + c2.colonne + c2.largeur) * cw_, T)};
            trace(r);
            noeud(c1, X);
            noeud(c2, X);
            ferme(n, X);
            break;
        }
        default: appelGeneral(n, X); break;
    }
}

void DessinFormule::fonction3(const N& n, double X) {
    const N& c1 = *n.fils[0];
    const N& c2 = *n.fils[1];
    const double p = n.parentheses;
    if (n.code == fonctionSigma || n.code == fonctionProd) {
        ouvre(n, X);
        const bool borneHaute = !estVide(&c2);
        // a is half the width of the widest bound, at least 1, and the sign, 2 cells wide, is
        // centred on it. Bounds 3 and 5 wide give a = 2.5 and a sign from 1.5 to 3.5 cells; narrow
        // bounds leave it at 0.
        const double a = std::max(1.0, (borneHaute ? std::max(c1.largeur, c2.largeur) : c1.largeur) / 2);
        const double x0 = (X + n.colonne + p + a - 1) * cw_;
        double y0, H;
        if (borneHaute) {
            // The sign gets the height left after the bounds and 0.375 row of gaps, an eighth of a
            // row of it above. In a node 4 rows tall with bounds of 1 row each, H is 1.625 rows.
            y0 = (R_ + c2.ligne + c2.dessous + 0.125) * ch_;
            H = (n.dessous - n.dessus - (c1.dessous - c1.dessus) - (c2.dessous - c2.dessus) - 0.375) * ch_;
        } else {
            y0 = Y(n) + n.dessus * ch_;
            H = (n.dessous - n.dessus - (c1.dessous - c1.dessus) - 0.375) * ch_;
        }
        if (n.code == fonctionSigma) {
            const std::array<POINT, 7> s = pointsSigneSomme(x0, y0, H);
            trace(s);
        } else {
            segment(x0, y0, x0 + 2 * cw_, y0);
            segment(x0 + 0.5 * cw_, y0, x0 + 0.5 * cw_, y0 + H);
            segment(x0 + 1.5 * cw_, y0, x0 + 1.5 * cw_, y0 + H);
        }
        noeud(c1, X);
        // Needs no test for an absent bound: noeud draws nothing for codeArgumentVide.
        noeud(c2, X);
        noeud(*n.fils[2], X);
        ferme(n, X);
    } else if (n.code == fonctionLim) {
        ouvre(n, X);
        aColonne(n, X, n.colonne + (c1.largeur + c2.largeur - 1.5) / 2);
        ecrit("lim");
        // The sign between the first two children stands one cell after the start of the first, on
        // the row of the second.
        px_ = (X + c1.colonne + 1) * cw_;
        py_ = (R_ + c2.ligne) * ch_;
        ecrit("~\xAE");
        noeud(c1, X);
        noeud(c2, X);
        noeud(*n.fils[2], X);
        ferme(n, X);
    } else {
        appelGeneral(n, X);
    }
}

void DessinFormule::noeud(const N& n, double X) {
    // Cases that write at once, such as names and numbers, rely on this placement; ouvre then
    // moves the pen on if it draws a parenthesis.
    aColonne(n, X, n.colonne);
    const double p = n.parentheses;
    switch (n.genre) {
        case genreOperation:
            ouvre(n, X);
            // No sign is written for these: the position of the operands says it. A product that
            // must show one carries codeCroix and takes the last branch.
            if (n.code == '*' || n.code == '^' || n.code == '_') {
                noeud(*n.fils[0], X);
                noeud(*n.fils[1], X);
            } else if (n.code == '/') {
                fraction(n, X);
            } else {
                const bool serre = n.code == '+' || n.code == '-' || n.code == codeCroix;
                operationAvecSigne(n, X, serre ? 0.1 : 0.2);
            }
            ferme(n, X);
            break;
        case genreFonction1: fonction1(n, X); break;
        case genreVariable:
            if (n.code == codeArgumentVide) break;
            ouvre(n, X);
            nom(nomDeVariable(a_, n.code));
            ferme(n, X);
            break;
        case genreNombre:
            if (n.parentheses) {
                // Written as one string with its parentheses, without going through ouvre and
                // ferme.
                ecrit("(" + n.texte.texte() + ")");
            } else {
                ecrit(n.texte.vue());
            }
            break;
        case genreUnaire: {
            const N& a = *n.fils[0];
            ouvre(n, X);
            if (n.code == '!') {
                // The operand is shifted by p here, whereas the children of binary operations are
                // drawn at their stored columns.
                noeud(a, X + p);
                aColonne(n, X, n.colonne + a.largeur + p);
                ecrit("!");
            } else if (n.code == '\'') {
                noeud(a, X + p);
                px_ = (X + n.colonne + a.largeur + p) * cw_;
                // The prime is raised to the top of the operand, so it stays at the upper right of
                // a tall one.
                py_ = Y(n) + a.dessus * ch_;
                ecrit("'");
            } else {
                signe(n.code);
                noeud(a, X + p);
            }
            ferme(n, X);
            break;
        }
        case genreParentheses:
        // Draws the content alone; visible parentheses come from the flag on the nodes inside.
        case genreParenthesesVecteur: noeud(*n.fils[0], X); break;
        case genreFonction2: fonction2(n, X); break;
        case genreFonction3: fonction3(n, X); break;
        case genreFonction4: {
            // The children come as lower bound, upper bound, integrand, variable. The sign runs
            // from the upper bound's row to half a row below the top of the lower one's: rows -1
            // and 1 give 2.5 rows.
            const N& bas = *n.fils[0];
            const N& haut = *n.fils[1];
            const N& variable = *n.fils[3];
            ouvre(n, X);
            trace(pointsSigneIntegrale((X + n.colonne + p) * cw_, (R_ + haut.ligne) * ch_,
                                       (bas.ligne - haut.ligne + 0.5) * ch_));
            noeud(haut, X);
            noeud(bas, X);
            noeud(*n.fils[2], X);
            // An integral without a variable gets no "d"; otherwise it fills the cell just before
            // the variable.
            if (variable.largeur > 0) {
                aColonne(n, X, variable.colonne - 1);
                ecrit("d");
            }
            noeud(variable, X);
            ferme(n, X);
            break;
        }
        case genreArgumentDist: {
            ouvre(n, X);
            paireDeNoms(n, n.texte.vue());
            ferme(n, X);
            break;
        }
        case genreVecteurSurNombre: fraction(n, X); break;
        case genreNombreFoisVecteur:
            ouvre(n, X);
            noeud(*n.fils[0], X);
            noeud(*n.fils[1], X);
            ferme(n, X);
            break;
        case genreVecteurNomme: {
            ouvre(n, X);
            paireDeNoms(n, n.texte.vue());
            // The arrow lies on the top edge of the row and spans the names, leaving out the
            // parenthesis cells.
            fleche((X + n.colonne + p) * cw_, Y(n), (X + n.colonne + n.largeur - p) * cw_);
            ferme(n, X);
            break;
        }
        case genreOperationVecteurs:
            ouvre(n, X);
            operationAvecSigne(n, X, n.code == codeProduitVectoriel ? 0.2 : 0.1);
            ferme(n, X);
            break;
        case genreSigneVecteur: {
            ouvre(n, X);
            const char c = static_cast<char>(n.code);
            ecrit(std::string_view(&c, 1));
            noeud(*n.fils[0], X + p);
            ferme(n, X);
            break;
        }
        // A genre not listed draws nothing, and its children are not visited.
        default: break;
    }
}

}  // namespace

bool autoriseSaveDC() { return saveDCautorise; }
void fixeAutoriseSaveDC(bool autorise) { saveDCautorise = autorise; }
void demarreDesExp() { saveDCautorise = true; }

// Six points at equal steps down the height, inside one cell. With cells 10 pixels wide the
// opening sign has x offsets 8, 5, 4, 4, 5, 8, and the closing one mirrors them as 2, 5, 6, 6, 5,
// 2.
std::array<POINT, 6> pointsParentheseHaute(bool ouvrante, double x0, double y0, double h) {
    const double cw = largeurCellule();
    const double f[6] = {0.8, 0.5, 0.4, 0.4, 0.5, 0.8};
    const double v[6] = {0, 0.2, 0.4, 0.6, 0.8, 1};
    std::array<POINT, 6> p{};
    for (int i = 0; i < 6; ++i) p[i] = point(x0 + (ouvrante ? f[i] : 1 - f[i]) * cw, y0 + v[i] * h);
    return p;
}

std::array<POINT, 8> pointsSigneIntegrale(double x0, double y0, double h) {
    const double cw = largeurCellule();
    // The hooks measure 0.2 of the cell width vertically too, so they keep their shape and only
    // the stem stretches with h.
    return {point(x0 + 1.2 * cw, y0 + 0.2 * cw), point(x0 + cw, y0),
            point(x0 + 0.8 * cw, y0),            point(x0 + 0.6 * cw, y0 + 0.2 * cw),
            point(x0 + 0.6 * cw, y0 + h - 0.2 * cw), point(x0 + 0.4 * cw, y0 + h),
            point(x0 + 0.2 * cw, y0 + h),        point(x0, y0 + h - 0.2 * cw)};
}

std::array<POINT, 7> pointsSigneSomme(double x0, double y0, double h) {
    const double cw = largeurCellule();
    // Starts and ends with a one-pixel tick at the right, pointing inward; the middle vertex is
    // 1.5 cells in at half height.
    return {point(x0 + 2 * cw, y0 + 1), point(x0 + 2 * cw, y0),  point(x0, y0),
            point(x0 + 1.5 * cw, y0 + h / 2), point(x0, y0 + h), point(x0 + 2 * cw, y0 + h),
            point(x0 + 2 * cw, y0 + h - 1)};
}

void dessineExpression(Traceur& t, const TanalyseFormule& analyse, double ligne, double decalage) {
    // A formula that did not parse has no root and draws nothing; showing its raw text is up to
    // the caller.
    if (analyse.racine == nullptr) return;
    DessinFormule dessin(t, analyse, ligne);
    dessin.noeud(*analyse.racine, decalage);
}

void dessineLigneFormules(Traceur& t, std::string_view texte, std::uint8_t tailleFormules, double colonne,
                          double ligne, std::uint8_t& styleFormules, COLORREF& couleur) {
    t.fondTransparent(true);
    // The value passed in is overwritten: couleur starts from the current text colour and serves
    // as output.
    couleur = couleurTexteCourante();
    // Set notation becomes plain brackets around formulas of its bounds.
    bool resultat = true;
    const std::string affichee = formeAffichageEnsembles(texte, resultat);
    // From here texte is a view into affichee, which therefore has to live until the end of the
    // function.
    texte = affichee;
    std::uint8_t styleTexte = styleDePolice();
    double avance = 0;
    // Plain text, carrying the colour and style from segment to segment.
    const auto texteSimple = [&](std::string_view s) {
        const std::uint8_t avant = styleTexte;
        ecritTexteStyleCellule(t, s, couleur, colonne + avance, ligne, styleTexte);
        // Formulas follow the text's style once the text sets one. The "$m" test catches a marker
        // that leaves the style value unchanged but must still replace the incoming formula style.
        if (styleTexte != avant || s.find("$m") != std::string_view::npos) styleFormules = styleTexte;
        choisitStyle(t, styleTexte);
        // Markers take no room: "~a$mb" advances by 2 cells, not 5.
        avance += static_cast<double>(texteSansMarques(s).size());
    };
    while (true) {
        // Plain text and formulas alternate: "a\x\b" gives the text a, the formula x, then the
        // text b. An empty stretch between them simply adds nothing.
        const std::size_t ouvre = texte.find('\\');
        texteSimple(texte.substr(0, ouvre));
        if (ouvre == std::string_view::npos) break;
        texte.remove_prefix(ouvre + 1);
        const std::size_t ferme = texte.find('\\');
        if (ferme == std::string_view::npos) {
            // No closing backslash: the rest is plain text.
            texteSimple(texte);
            break;
        }
        const std::string_view formule = texte.substr(0, ferme);
        TanalyseFormule analyse(formule);
        analyseFormule(analyse);
        if (analyse.racine == nullptr) {
            // Shown as written, without its options after ';'.
            const std::string_view brut = formule.substr(0, formule.find(';'));
            ecritTexteStyleCellule(t, brut, couleur, colonne + avance, ligne, styleTexte);
            avance += static_cast<double>(brut.size());
        } else {
            // The start column goes into the layout itself, which is why dessineExpression gets an
            // offset of 0.
            disposeArbre(analyse, colonne + avance);
            // Choosing the formula's police alters this global state. Both the police and the cell
            // size are saved and put back, since the following text is placed in cells of its own
            // size.
            const TpoliceFormule police = policeCourante();
            const std::uint8_t largeur = largeurCellule();
            const std::uint8_t hauteur = hauteurCellule();
            t.commenceFormule(couleurTexteCourante(), saveDCautorise);
            choisitPolice(t, tailleFormules, styleFormules);
            dessineExpression(t, analyse, ligne, 0);
            t.termineFormule();
            policeCourante() = police;
            fixeCellule(largeur, hauteur);
            avance += analyse.racine->largeur;
        }
        texte.remove_prefix(ferme + 1);
    }
    couleur = couleurTexteCourante();
    t.fondTransparent(false);
}

void dessineTexteFormules(Traceur& t, std::string texte, std::uint8_t tailleFormules, double colonne, double ligne,
                          std::uint8_t& styleFormules, COLORREF& couleur) {
    // Leaves CR as the sole separator, so a CR LF pair counts as one break. The views taken below
    // point into texte, which must not change after this.
    normaliseFinsDeLigne(texte);
    std::string_view reste = texte;
    std::size_t fin = reste.find('\r');
    if (fin == std::string_view::npos) {
        dessineLigneFormules(t, reste, tailleFormules, colonne, ligne, styleFormules, couleur);
        return;
    }
    double dessousPrecedent = 0;
    bool premiere = true;
    while (true) {
        const std::string_view l = reste.substr(0, fin);
        bool resultat = true;
        const Encombrement e = encombrementTexteMaths(std::string(l), resultat);
        const double ch = hauteurCellule();
        // The measures are pixels and the rows cells, hence the division. dessus is 0 or negative,
        // so subtracting it moves down: with rows of 16 pixels, a previous dessous of 24 and a
        // dessus of -8, the row advances by 2. The first line stays on the requested row, even if
        // a formula rises above it.
        if (!premiere) ligne += dessousPrecedent - e.dessus / ch;
        dessineLigneFormules(t, l, tailleFormules, colonne, ligne, styleFormules, couleur);
        dessousPrecedent = e.dessous / ch;
        premiere = false;
        // Tested after drawing, so the piece behind the last CR is drawn too, even when it is
        // empty.
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 1);
        fin = reste.find('\r');
    }
}

}  // namespace flatfig
