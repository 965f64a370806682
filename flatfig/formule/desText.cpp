/*
 * Keeps one font record, one cell size and one text colour for the whole process, and lays out and
 * draws marked-up text with them. Size and style codes are written into the record and later
 * deduced from its fields, never stored as codes, so the tables and the read-back functions must
 * agree. Drawing goes through choisitPolice, which updates the record and then hands it to the
 * Traceur. Positions advance by cell size, so a size change also moves whatever is drawn after it.
 */
#include "flatfig/formule/desText.h"

#include <algorithm>
#include <string>

#include "commun/FXBasCal.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

namespace {

struct EtatTexte {
    TpoliceFormule police;
    std::uint8_t largeurCellule = 8;
    std::uint8_t hauteurCellule = 15;
    COLORREF couleur = noirFormule;
};

// Built on the first call, with defaults equal to what demarreDesText writes, so the getters
// already answer coherently before start-up has run.
EtatTexte& etat() {
    static EtatTexte e;
    return e;
}

struct LigneTaille {
    const char* face;
    std::int32_t hauteur;
    std::int32_t largeur;
    bool pasVariable;
    std::uint8_t largeurCellule;
    std::uint8_t hauteurCellule;
    std::int32_t hauteurSymbole;  // style 8; 0 leaves the font size
    std::int32_t largeurSymbole;
};

// Indexed by size code. tailleDePolice recognises a row by its font height, and by width for the
// two rows of height 20, so changing a height here means changing that switch too.
constexpr LigneTaille tailles[] = {
    {"Courier New", 16, 0, false, 8, 15, 17, 0},
    {"Courier New", 14, 7, false, 7, 10, 15, 9},
    {"Courier New", 20, 8, false, 8, 18, 20, 12},
    {"Courier New", 20, 14, false, 14, 18, 20, 16},
    {"Arial", 55, 16, true, 26, 45, 0, 0},
    {"Courier New", 18, 0, false, 10, 15, 17, 0},
};

// Leaves height and width alone; the callers set them afterwards.
void remetBase(TpoliceFormule& p) {
    p.echappement = 0;
    p.orientation = 0;
    p.graisse = 400;
    p.italique = p.souligne = p.barre = 0;
    p.jeuCaracteres = 0;
    p.precisionSortie = 4;
    p.precisionDecoupe = 0;
    p.qualite = 2;
    p.pasEtFamille = pasFixe;
    p.nom = "Courier New";
}

// Colours of the markup, as 0x00BBGGRR.
struct LigneCouleur {
    char lettre;
    COLORREF couleur;
};
// Case matters. No letter is shared with stylesMarques, nor with the '$', '<' and 'N' switches, so
// a mark has one meaning at most.
constexpr LigneCouleur couleursMarques[] = {
    {'k', RGB(0, 0, 255)},     {'K', RGB(0, 0, 128)},   {'r', RGB(255, 0, 0)},     {'R', RGB(128, 0, 0)},
    {'v', RGB(0, 255, 0)},     {'V', RGB(0, 128, 0)},   {'y', RGB(255, 255, 0)},   {'Y', RGB(128, 128, 0)},
    {'c', RGB(0, 255, 255)},   {'C', RGB(0, 128, 128)}, {'p', RGB(255, 0, 255)},   {'P', RGB(128, 0, 128)},
    {'q', RGB(192, 192, 192)}, {'Q', RGB(128, 128, 128)}, {'b', RGB(255, 255, 255)}, {'n', noirFormule},
};

struct LigneStyle {
    char lettre;
    std::uint8_t style;
};
constexpr LigneStyle stylesMarques[] = {
    {'m', 0}, {'i', 1}, {'g', 2}, {'J', 3}, {'S', 4}, {'I', 5}, {'G', 6}, {'B', 7},
};

int pixel(double v) { return arrondiPixel(v); }

}  // namespace

// A live reference: writing hauteur or the style flags through it changes what tailleDePolice and
// styleDePolice answer.
TpoliceFormule& policeCourante() { return etat().police; }
std::uint8_t largeurCellule() { return etat().largeurCellule; }
std::uint8_t hauteurCellule() { return etat().hauteurCellule; }
void fixeCellule(std::uint8_t largeur, std::uint8_t hauteur) {
    etat().largeurCellule = largeur;
    etat().hauteurCellule = hauteur;
}
COLORREF couleurTexteCourante() { return etat().couleur; }
void fixeCouleurTexteCourante(COLORREF couleur) { etat().couleur = couleur; }

void demarreDesText() {
    TpoliceFormule& p = etat().police;
    remetBase(p);
    p.hauteur = 16;
    p.largeur = 0;
    fixeCellule(8, 15);
    etat().couleur = noirFormule;
}

void demarrePoliceFigures() { appliqueTaille(1); }

void appliqueTaille(std::uint8_t taille) {
    TpoliceFormule& p = etat().police;
    p.nom = "Courier New";
    // An unknown code keeps the height, width and cell already in force.
    if (taille >= std::size(tailles)) return;
    const LigneTaille& l = tailles[taille];
    p.nom = l.face;
    p.hauteur = l.hauteur;
    p.largeur = l.largeur;
    // Only ever switches to variable pitch; the return to fixed pitch comes from remetBase.
    if (l.pasVariable) p.pasEtFamille = pasVariable;
    fixeCellule(l.largeurCellule, l.hauteurCellule);
}

void appliqueTailleEtType(std::uint8_t taille, std::uint8_t style) {
    TpoliceFormule& p = etat().police;
    if (style > styleSymbole) style = 0;
    // Must precede appliqueTaille, because it would overwrite the face and pitch that size 4 sets.
    // The Symbol style skips it so that a Greek letter inside bold or italic text keeps those
    // flags.
    if (style != styleSymbole) remetBase(p);
    appliqueTaille(taille);
    switch (style) {
        case 1: p.italique = 1; break;
        case 2: p.graisse = 700; break;
        case 3: p.graisse = 700; p.italique = 1; break;
        case 4: p.souligne = 1; break;
        case 5: p.italique = 1; p.souligne = 1; break;
        case 6: p.graisse = 700; p.souligne = 1; break;
        case 7: p.barre = 1; break;
        case styleSymbole:
            p.nom = "Symbol";
            p.pasEtFamille = pasVariable;
            // Only the font changes, not the cell: size 1 goes from 14 x 7 to 15 x 9 while its
            // cell stays 7 x 10, so symbols keep to the grid.
            if (taille < std::size(tailles) && tailles[taille].hauteurSymbole != 0) {
                p.hauteur = tailles[taille].hauteurSymbole;
                p.largeur = tailles[taille].largeurSymbole;
            }
            break;
        default: break;
    }
}

std::uint8_t tailleDePolice() {
    const TpoliceFormule& p = etat().police;
    switch (p.hauteur) {
        case 14:
        // 15 is the height size 1 takes in the Symbol face. Heights 16 and 17 fall to the default,
        // size 0.
        case 15: return 1;
        case 18: return 5;
        case 20: return p.largeur == 8 ? 2 : 3;
        case 55: return 4;
        default: return 0;
    }
}

std::uint8_t styleDePolice() {
    const TpoliceFormule& p = etat().police;
    const bool gras = p.graisse == 700;
    // Pairs of flags are tested before single ones; otherwise bold italic would read back as plain
    // italic. Styles 0 to 7 set by appliqueTailleEtType all come back as the same code.
    if (p.italique && gras) return 3;
    if (p.italique && p.souligne) return 5;
    if (gras && p.souligne) return 6;
    if (p.italique) return 1;
    if (gras) return 2;
    if (p.souligne) return 4;
    if (p.barre) return 7;
    return 0;
}

// "ab$$cde$Gf" gives width 4 (the line "cdef"), 2 lines and souligne true. An empty text measures
// 0 lines, not 1.
MesureTexte mesureTexteStyle(std::string_view texte) {
    MesureTexte m;
    if (texte.empty()) return m;
    double largeur = 0;
    int ligne = 0;
    m.lignes = 1;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '$') {
            ++ligne;
            continue;
        }
        if (i + 1 >= texte.size()) break;
        const char lettre = texte[++i];
        if (lettre == '$') {
            largeur = maxReel(largeur, ligne);
            ligne = 0;
            ++m.lignes;
        } else if (lettre == 'G' || lettre == 'I' || lettre == 'S') {
            // The letters of stylesMarques whose styles set the underline; one occurrence marks
            // the whole text.
            m.souligne = true;
        }
    }
    m.largeur = static_cast<int>(maxReel(largeur, ligne));
    return m;
}

void choisitPolice(Traceur& t, std::uint8_t taille, std::uint8_t style) {
    appliqueTailleEtType(taille, style);
    t.selectionnePolice(etat().police);
}
// The style is read back as the argument is evaluated, before choisitPolice rewrites the record.
void choisitTaille(Traceur& t, std::uint8_t taille) { choisitPolice(t, taille, styleDePolice()); }
void choisitStyle(Traceur& t, std::uint8_t style) { choisitPolice(t, tailleDePolice(), style); }

// With a cell width of 8, "a~pb" at x = 100 puts a at 100, p at 108 and b at 116, and answers 3.
int ecritCellules(Traceur& t, std::string_view texte, int x, int y) {
    const int cw = largeurCellule();
    int cellules = 0;
    std::size_t i = 0;
    while (i < texte.size()) {
        if (texte[i] == '~') {
            // A '~' alone at the end draws nothing.
            if (i + 1 >= texte.size()) break;
            // Both codes are read before the switch because Symbol heights do not all read back as
            // their own size: size 5 becomes 17, which reads as 0.
            const std::uint8_t taille = tailleDePolice();
            const std::uint8_t style = styleDePolice();
            choisitPolice(t, taille, styleSymbole);
            t.caractere(x + cellules * cw, y - 2, texte[i + 1]);
            choisitPolice(t, taille, style);
            i += 2;
            ++cellules;
            continue;
        }
        // The run of plain characters up to the next '~', in one call.
        const std::size_t fin = std::min(texte.find('~', i), texte.size());
        t.cellules(x + cellules * cw, y, texte.substr(i, fin - i), cw);
        cellules += static_cast<int>(fin - i);
        i = fin;
    }
    return cellules;
}

// In size 0 from (0, 0), "ab$<cd$$e" draws a and b at 0 and 8, c and d at 16 and 23 in size 1,
// then e at x = 0, y = 10, since the line feed uses the cell height then in force.
void ecritTexteStyle(Traceur& t, std::string_view texte, COLORREF& couleur, double x, double y,
                     std::uint8_t& style) {
    const std::uint8_t tailleEntree = tailleDePolice();
    const std::uint8_t styleEntree = styleDePolice();
    choisitPolice(t, tailleEntree, style);
    t.couleurTexte(couleur);
    etat().couleur = couleur;
    const double xEntree = x;
    while (true) {
        const std::size_t dollar = texte.find('$');
        const std::string_view segment = texte.substr(0, dollar);
        const int cellules = ecritCellules(t, segment, pixel(x), pixel(y));
        if (dollar == std::string_view::npos) break;
        if (dollar + 1 >= texte.size()) break;  // a last '$' switches nothing
        const char lettre = texte[dollar + 1];
        texte.remove_prefix(dollar + 2);
        // Computed before the switch is applied, since the segment was drawn with the old cell
        // width.
        x = pixel(x) + cellules * static_cast<double>(largeurCellule());
        if (lettre == '$') {
            y += hauteurCellule();
            x = xEntree;
        } else if (lettre == '<') {
            choisitTaille(t, 1);
        } else if (lettre == 'N') {
            choisitPolice(t, 0, 0);
        } else {
            // A letter found in neither table has no effect, but it and its '$' are already
            // consumed and are not drawn.
            for (const LigneStyle& s : stylesMarques)
                if (s.lettre == lettre) choisitStyle(t, s.style);
            for (const LigneCouleur& c : couleursMarques)
                if (c.lettre == lettre) {
                    etat().couleur = c.couleur;
                    t.couleurTexte(c.couleur);
                }
        }
    }
    // Read before the record is restored below, or the caller would get the entry style back.
    style = styleDePolice();
    couleur = etat().couleur;
    // Restores the record and the cell only: the traceur still holds the last font selected, and
    // the current colour stays the last one used.
    appliqueTailleEtType(tailleEntree, styleEntree);
}

void ecritTexteStyleCellule(Traceur& t, std::string_view texte, COLORREF& couleur, double colonne, double ligne,
                            std::uint8_t& style) {
    ecritTexteStyle(t, texte, couleur, colonne * largeurCellule(), ligne * hauteurCellule(), style);
}

void emessG(Traceur& t, std::string_view texte, double x, double y) {
    if (texte.empty()) return;
    // Selects the font again because the traceur may hold another one than the record describes,
    // as after ecritTexteStyle.
    choisitPolice(t, tailleDePolice(), styleDePolice());
    ecritCellules(t, texte, pixel(x), pixel(y));
}

// Centres the text. In a 100 x 40 box at the origin with 8 x 15 cells, 5 cells on one line land at
// (30, 12), or (30, 11) when underlined. A text larger than the box gets a negative margin and
// sticks out on both sides.
POINT positionTextePave(const MesureTexte& mesure, double gauche, double haut, double droite, double bas) {
    POINT p;
    p.x = pixel(gauche) + pixel(droite - gauche - mesure.largeur * static_cast<double>(largeurCellule())) / 2;
    p.y = pixel(haut) + pixel(bas - haut - mesure.lignes * static_cast<double>(hauteurCellule())) / 2;
    if (mesure.souligne && p.y > 1) --p.y;
    return p;
}

namespace {

// The glyphs span 16u from the row downward and are u wide.
struct RepereGlyphe {
    // u comes from the cell height and scales both directions, so a taller glyph is also wider.
    // With cells 15 high and a height of 2, u is 1.875 and the glyph spans 30 pixels.
    double X, Y, u;
    RepereGlyphe(double colonne, double ligne, double hauteur)
        : X(colonne * largeurCellule()), Y(ligne * hauteurCellule()), u(hauteur * hauteurCellule() / 16) {}
    POINT point(double du, double dv) const { return {pixel(X + du * u), pixel(Y + dv * u)}; }
};

}  // namespace

// The points run from top to bottom and mirror each other around v = 8, the middle of the height.
std::array<POINT, 11> pointsAccolade(double colonne, double ligne, double hauteur) {
    const RepereGlyphe r(colonne, ligne, hauteur);
    return {r.point(1, 0),  r.point(0, 2),  r.point(0, 4),  r.point(1, 6),  r.point(1, 7),  r.point(0, 8),
            r.point(1, 9),  r.point(1, 10), r.point(0, 12), r.point(0, 14), r.point(1, 16)};
}

std::array<POINT, 4> pointsCrochetGauche(double colonne, double ligne, double hauteur) {
    const RepereGlyphe r(colonne, ligne, hauteur);
    return {r.point(1, 0), r.point(0, 0), r.point(0, 16), r.point(1, 16)};
}

// Same order as the left bracket, top to bottom, but with the upright at one u instead of 0.
std::array<POINT, 4> pointsCrochetDroit(double colonne, double ligne, double hauteur) {
    const RepereGlyphe r(colonne, ligne, hauteur);
    return {r.point(0, 0), r.point(1, 0), r.point(1, 16), r.point(0, 16)};
}

}  // namespace flatfig

extern "C" std::uint8_t FX_REGISTRE larg() {
    return commun::appelGarde(std::uint8_t{0}, [] { return flatfig::largeurCellule(); });
}
extern "C" std::uint8_t FX_REGISTRE haut() {
    return commun::appelGarde(std::uint8_t{0}, [] { return flatfig::hauteurCellule(); });
}
extern "C" COLORREF FX_REGISTRE CouleurTexte() {
    return commun::appelGarde(COLORREF{0}, [] { return flatfig::couleurTexteCourante(); });
}
// Keeps the bold, italic and other flags in force, whereas SetFontTailleEtType resets them for
// every style but 8.
extern "C" void FX_REGISTRE SetFontTaille(std::uint8_t taille) {
    commun::appelGarde([&] { flatfig::appliqueTaille(taille); });
}
extern "C" void FX_REGISTRE SetFontTailleEtType(std::uint8_t taille, std::uint8_t style) {
    commun::appelGarde([&] { flatfig::appliqueTailleEtType(taille, style); });
}
