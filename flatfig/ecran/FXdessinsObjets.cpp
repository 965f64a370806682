/*
 * Turns one object of the figure into a drawing record in pixels, kept in the slot of the drawing
 * block that carries the object's number. construitDessinObjet picks a record type from the
 * object's kind, copies the style into a new record, has construitSelonType run the matching
 * builder, and then either replaces the slot or empties it. The builders read values already
 * computed in the figure and map them to pixels; those that return a bool return true when there
 * is nothing to draw. The style must be in the record first, since labels, ticks and frames are
 * chosen from it. Text is measured under one shared font setting, which the measuring code sets to
 * size and type 0 beforehand.
 */
#include "flatfig/ecran/FXdessinsObjets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "commun/FXBasCal.h"
#include "flatfig/modele/FXcalculLieux.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXdecoupe.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/baseProc.h"
#include "flatfig/ecran/FXempreintes.h"

namespace flatfig {

using namespace commun;

namespace {

namespace k {
// These numbers are compared with the construction stored in an object. A display whose number has
// no case in texteAffichage gets no text and therefore no record.
inline constexpr TnumeroConstruction afficheScalaire = 59;
inline constexpr TnumeroConstruction afficheCoordonnees = 60;
inline constexpr TnumeroConstruction afficheLongueur = 113;
inline constexpr TnumeroConstruction afficheTexte = 126;
inline constexpr TnumeroConstruction polygoneSommets = 155;
inline constexpr TnumeroConstruction polygoneRegulier = 156;
inline constexpr TnumeroConstruction afficheEquation = 170;
inline constexpr TnumeroConstruction afficheEquationReduite = 171;
inline constexpr TnumeroConstruction demiPlanBord = 173;
inline constexpr TnumeroConstruction demiPlanInequation = 174;
inline constexpr TnumeroConstruction afficheAireTriangle = 180;
inline constexpr TnumeroConstruction afficheAngle = 181;
}  // namespace k

// Circles and arcs wider than this many pixels are left out: the platform's
// ellipse calls misbehave far beyond the window.
constexpr double rayonMaxPixels = 10000;
// Serves two tests: a direction component below it counts as zero, and a frame's tick step below
// it is not divided by.
constexpr double vecteurNul = 1e-10;
// Displays stay in the band: 50 pixels from the right edge, 14 from its line.
constexpr std::int32_t retraitDroitAffichage = 50, retraitBasAffichage = 14, hautMinAffichage = 2;
// Limit, in characters, of the equation text built by texteEquationDroite.
constexpr std::size_t longueurMaxTexte = 80;
constexpr std::size_t longueurMaxNomDecoupe = 10;

// Clamps instead of wrapping, so a far coordinate keeps its sign: 3000000000 becomes 2147483647,
// where a bare cast would give a negative pixel.
std::int32_t pixel32(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }
std::int32_t arrondi(double v) { return pixel32(arrondiEntierLong(v)); }

// There is no range check, so the caller must pass a valid object number.
const TobjetFlatfig& objet(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
bool epais(const TfigureFlatfig& f) { return f.traitsEpais; }

// The visible world window, kept by the transform in Vovi's values 7..10.
struct Fenetre {
    double xmin, xmax, ymin, ymax;
};
// The braces fill Fenetre by position, so values 7 to 10 must stay in the order xmin, xmax, ymin,
// ymax.
Fenetre fenetreVisible(const TfigureFlatfig& f) {
    return {valeurN(f, objetRepere, 7), valeurN(f, objetRepere, 8), valeurN(f, objetRepere, 9), valeurN(f, objetRepere, 10)};
}

TpointEcran pixelDe(const TfigureFlatfig& f, double x, double y) { return {colonneEcran(f, x), ligneEcran(f, y)}; }

// A world segment cut to the window and stored as c1..c4; true when nothing shows.
bool segmentVisible(const TfigureFlatfig& f, double x1, double y1, double x2, double y2, TdessinObjet& d) {
    // y2 comes last, after the window's limits. All the parameters are doubles, so a wrong order
    // would still compile. The ends are cut in place, which is why they are converted to pixels
    // only afterwards.
    const Fenetre w = fenetreVisible(f);
    if (!decoupeSegment(x1, y1, x2, w.xmin, w.xmax, w.ymin, w.ymax, y2)) return true;
    d.c1 = colonneEcran(f, x1);
    d.c2 = ligneEcran(f, y1);
    d.c3 = colonneEcran(f, x2);
    d.c4 = ligneEcran(f, y2);
    return false;
}

// The line through (x0, y0) with direction (dx, dy) between the window's
// edges: across the abscissas when it is flatter than the window's
// diagonal, else across the ordinates.
bool leLongDesAbscisses(const TfigureFlatfig& f, double dx, double dy) {
    // Dividing by the window's size compares slopes as seen in the window: in 800 by 400,
    // direction (3, 2) gives 0.00375 against 0.005 and goes by the ordinates. The strict test
    // sends a zero dx there too, so bordsDroite does not divide by it; the direction itself must
    // not be zero.
    return std::fabs(dx) / f.largeurDessin > std::fabs(dy) / f.hauteurDessin;
}
// The ends run from the lower limit to the upper one whatever the sense of the direction, and
// dessinPolygone relies on that. With point (1, 2), direction (2, 1) and abscissas -5 to 5, they
// are (-5, -1) and (5, 4). The other coordinate may fall outside the window, so callers that need
// a visible segment still have to cut it.
void bordsDroite(const TfigureFlatfig& f, double x0, double y0, double dx, double dy, double& x1, double& y1,
                 double& x2, double& y2) {
    const Fenetre w = fenetreVisible(f);
    if (leLongDesAbscisses(f, dx, dy)) {
        x1 = w.xmin;
        x2 = w.xmax;
        y1 = y0 + dy / dx * (x1 - x0);
        y2 = y0 + dy / dx * (x2 - x0);
    } else {
        y1 = w.ymin;
        y2 = w.ymax;
        x1 = x0 + dx / dy * (y1 - y0);
        x2 = x0 + dx / dy * (y2 - y0);
    }
}

void coupeTexte(Chaine80& texte, std::size_t n) { texte.tronque(n); }

// ----------------------------------------------------- display texts

void ajouteNomFormule(const TfigureFlatfig& f, int a, Chaine255& texte) {
    Chaine80 nom;
    nomFormule(f, a, nom);
    texte.ajoute(nom.vue());
}

// "/" and the name of the figure's frame object when it has a user frame.
void ajouteRepere(const TfigureFlatfig& f, int parent, Chaine255& texte) {
    if (sansObjetCategorie7(f)) return;
    texte.ajoute("/");
    ajouteNomFormule(f, parent, texte);
}

// Both tests come before the "/" is added, so a length without a unit gets no dangling slash.
void ajouteUnite(const TfigureFlatfig& f, int a, Chaine255& texte) {
    if (aucuneUniteLongueurAccessible(f) || objet(f, a).uniteLongueur == 0) return;
    texte.ajoute("/");
    ajouteNomFormule(f, objet(f, a).uniteLongueur, texte);
}

// The label and value parts of a display; false when its text cannot be made.
bool texteAffichage(const TfigureFlatfig& f, int a, Chaine255& texte) {
    const TobjetFlatfig& o = objet(f, a);
    // Value 3 holds the number of decimals, rounded and kept within 0 to 11, so 12.4 gives 11. For
    // a text display it is not read.
    const int n = o.construction == k::afficheTexte ? 0 : std::clamp<int>(arrondi(valeur3(f, a)), 0, 11);
    Chaine255 etiquette, valeur;
    switch (o.construction) {
        case k::afficheScalaire: {
            const int p = parent1(f, a);
            ajouteNomFormule(f, p, etiquette);
            // A scalar that is not real is written as a complex number from its values 1 and 2.
            if (objet(f, p).genre == TgenreObjet::reel) {
                reelEnTexteDecimales(n, valeur, valeur1(f, p));
            } else {
                Chaine80 complexe;
                complexeEnTexte(n, complexe, valeur1(f, p), valeur2(f, p));
                valeur = complexe.vue();
            }
            break;
        }
        // The point is parent 2 and the frame parent 1, so the label reads point, slash, frame, in
        // the reverse order of the parents.
        case k::afficheCoordonnees: {
            ajouteNomFormule(f, parent2(f, a), etiquette);
            ajouteRepere(f, parent1(f, a), etiquette);
            Chaine255 x, y;
            reelEnTexteDecimales(n, x, valeur4(f, a));
            reelEnTexteDecimales(n, y, valeur5(f, a));
            valeur = "(";
            valeur.ajoute(x.vue());
            valeur.ajoute(",");
            valeur.ajoute(y.vue());
            valeur.ajoute(")");
            break;
        }
        case k::afficheLongueur:
            ajouteNomFormule(f, parent1(f, a), etiquette);
            ajouteNomFormule(f, parent2(f, a), etiquette);
            ajouteUnite(f, a, etiquette);
            reelEnTexteDixPuissance(n, valeur, valeur4(f, a));
            break;
        case k::afficheTexte: {
            ChaineCourte<80> t;
            secondMotNomObjet(f, a, t);
            // The text stands alone, without label or colon, and returns before the undefined mark
            // is applied. Substitution runs only if "val(" occurs, and its failure makes the whole
            // display undrawn.
            texte = t.vue();
            bool echec = false;
            if (texte.vue().find("val(") != std::string_view::npos) remplaceValDansTexte(f, texte, 255, echec);
            return !echec;
        }
        case k::afficheEquation:
        case k::afficheEquationReduite: {
            ajouteNomFormule(f, parent2(f, a), etiquette);
            // Parent 3 is zero when one name is enough for the line; otherwise its name follows
            // directly, giving a label of two names.
            if (parent3(f, a) != 0) ajouteNomFormule(f, parent3(f, a), etiquette);
            ajouteRepere(f, parent1(f, a), etiquette);
            Chaine80 equation;
            texteEquationDroite(f, a, equation);
            valeur = equation.vue();
            break;
        }
        case k::afficheAireTriangle:
        case k::afficheAngle:
            ajouteNomFormule(f, parent1(f, a), etiquette);
            ajouteNomFormule(f, parent2(f, a), etiquette);
            ajouteNomFormule(f, parent3(f, a), etiquette);
            if (o.construction == k::afficheAireTriangle) ajouteUnite(f, a, etiquette);
            reelEnTexteDixPuissance(n, valeur, valeur4(f, a));
            // Byte B0 is the degree sign in Latin-1, so the text holds one byte per character
            // here. State bit 0 decides whether it is added.
            if (o.construction == k::afficheAngle && etatBit0(o)) valeur.ajoute("\xB0");
            break;
        default:
            return false;
    }
    // An undefined display keeps its label and shows a star for the value, as in "AB: *". This is
    // why construitDessinObjet lets undefined displays through.
    if (o.indefini) valeur = " *";
    texte = etiquette;
    texte.ajoute(":");
    texte.ajoute(valeur.vue());
    return true;
}

// ----------------------------------------------------- frames

// The six direction classes of a unit vector (and of a tick's label).
struct ContexteRepere {
    const TfigureFlatfig& f;
    TdessinRepere& d;
    double x0, y0;
    // Tick steps along the two axes. etiquettesGraduation overwrites them in border mode, so
    // labels have to be made before ticks are counted.
    double sx, sy;
};

// The upper limit comes first here, while pasDeGraduation takes the lower one first. The count in
// nombreEtiquettes carries on from one axis to the next.
void etiquettesGraduation(ContexteRepere& r, double haut, double bas, double ux, double uy, bool axeVertical) {
    std::uint8_t nombre = 0;
    Tgraduations valeurs{};
    pasDeGraduation(nombre, valeurs, bas, haut);
    // The step below needs entries 1 and 2, and the list is filled from index 1.
    if (nombre < 2) return;
    const std::uint8_t classe = classeDirection(ux, uy);
    // In border mode the ticks follow the labels at half their spacing: labels at 2 and 4 give a
    // step of 1, that is one tick between two labels.
    if (r.d.modeBordure) (axeVertical ? r.sy : r.sx) = std::fabs(valeurs[2] - valeurs[1]) / 2;
    for (int k = 1; k <= nombre; ++k) {
        const double v = valeurs[static_cast<std::size_t>(k)];
        // The origin gets no label, as both axes would write theirs at the same place.
        if (v == 0) continue;
        // The capacity is shared by both axes. dessinRepere labels the X axis first, so the Y axis
        // is the one cut short.
        if (r.d.nombreEtiquettes >= capaciteEtiquettesRepere) return;
        TetiquetteGraduation& e = r.d.etiquettes[++r.d.nombreEtiquettes];
        Chaine255 texte;
        reelEnTexte(texte, v);
        e.texte = texte.vue();
        e.position = pixelDe(r.f, r.x0 + v * ux, r.y0 + v * uy);
        // The axis is out of view, so its labels move to a fixed column at the left while keeping
        // their own height; the next line does the same with a row at the bottom.
        if (r.d.modeBordure && axeVertical && r.d.etiquettesYAGauche) e.position.x = 20;
        if (r.d.modeBordure && !axeVertical && r.d.etiquettesXEnBas) e.position.y = r.f.hauteurDessin - hauteurCellule();
        e.classe = classe;
    }
}

// Tick counts of one axis over its range in steps: below and above the
// origin, and the offset of the first tick when the range leaves the origin out.
struct TicksAxe {
    int negatifs = 0, positifs = 0, decalage = 0;
    int total() const { return negatifs + positifs; }
};
// The casts drop the fraction and so count whole steps. The caller has to bound the limits first,
// or the values might not fit in an int.
TicksAxe compteTicks(double min, double max) {
    TicksAxe t;
    t.negatifs = min < 0 ? static_cast<int>(-min) : 0;
    t.positifs = max > 0 ? static_cast<int>(max) : 0;
    t.decalage = min > 0 ? static_cast<int>(min) : max < 0 ? static_cast<int>(-max) : 0;
    // Steps between the origin and the near limit were counted too and are taken off here. For 3.2
    // to 7.9 there are 7 positive steps and an offset of 3, which leaves 4 ticks, placed by
    // poseTicks at 4, 5, 6 and 7.
    if (t.negatifs == 0)
        t.positifs -= t.decalage;
    else if (t.positifs == 0)
        t.negatifs -= t.decalage;
    return t;
}

// The ticks of one axis: positions along the unit u (already times the
// step) from the origin, shifted by `decalage` pixels, and their vector, the
// other axis's pixel vector cut to 4 pixels unless it is a grid line.
void poseTicks(const ContexteRepere& r, const TicksAxe& t, double ux, double uy, TpointEcran autreAxe, TpointEcran decalage,
               bool grille, std::array<TpointEcran, capaciteTicks + 1>& ticks, std::uint16_t& nombre, TpointEcran& vecteur) {
    // With no tick to place, the vector and the count keep what the record already held.
    if (t.total() <= 0) return;
    vecteur = autreAxe;
    const double longueur = std::hypot(static_cast<double>(autreAxe.x), static_cast<double>(autreAxe.y));
    // Scaling keeps the direction: an axis of (30, 40) pixels has length 50 and gives (2, 3) after
    // rounding. A grid line keeps the full vector and so spans the frame. The test on the length
    // avoids a division by zero.
    if (!grille && longueur > 0) vecteur = {arrondi(autreAxe.x * 4 / longueur), arrondi(autreAxe.y * 4 / longueur)};
    auto pose = [&](double m) {
        if (nombre >= capaciteTicks) return;
        TpointEcran p = pixelDe(r.f, r.x0 + m * ux, r.y0 + m * uy);
        p.x += decalage.x;
        p.y += decalage.y;
        // The count is raised before storing, so ticks occupy 1 to nombre and entry 0 stays
        // unused; hence the array's size of capacity plus one.
        ticks[++nombre] = p;
    };
    for (int k = 1; k <= t.negatifs; ++k) pose(-(k + t.decalage));
    for (int k = 1; k <= t.positifs; ++k) pose(k + t.decalage);
}

}  // namespace

// Opposite vectors share a class because only absolute values and the sign of the product count.
// Class 1 is vertical, 2 horizontal, 3 and 4 steep, 5 and 6 flat, the odd one of each pair rising.
// Thus (0.6, 0.8) gives 3 and (0.8, -0.6) gives 6; equal components count as flat, and a zero
// vector falls in class 1.
std::uint8_t classeDirection(double dx, double dy) {
    if (std::fabs(dx) < vecteurNul) return 1;
    if (std::fabs(dy) < vecteurNul) return 2;
    const bool montante = dx * dy > 0;
    if (std::fabs(dx) < std::fabs(dy)) return montante ? 3 : 4;
    return montante ? 5 : 6;
}

void nomFormule(const TfigureFlatfig& f, int a, Chaine80& texte) {
    Chaine80 nom;
    nomEcritObjet(f, a, nom);
    texte = "\\";
    texte.ajoute(nom.vue());
    if (objet(f, a).genre != TgenreObjet::vecteur && a != objetAxeX && a != objetAxeY) {
        texte.ajoute(";s:");
        texte.ajoute(nom.vue());
    }
    texte.ajoute("\\");
}

// The cell sizes are those of the font in force, so the caller must set it first. A prime in
// second place shares its cell with the character after it, and a character other than a prime
// after the first hangs half a line lower. With cells of 8 by 15, A'1 measures 16 by 22, A1 16 by
// 22 and A' 16 by 15.
void tailleNom(std::string_view nom, std::int32_t& largeur, std::int32_t& hauteur) {
    // Characters beyond the tenth do not count towards the size.
    nom = nom.substr(0, std::min(nom.size(), longueurMaxNomDecoupe));
    const std::int32_t n = static_cast<std::int32_t>(nom.size());
    const std::int32_t cellule = largeurCellule(), ligne = hauteurCellule();
    largeur = n * cellule;
    hauteur = ligne;
    const bool prime = n >= 2 && (nom[1] == '"' || nom[1] == '\'');
    if (n > 2 && prime) largeur -= cellule;
    if ((n == 2 && !prime) || n > 2) hauteur += ligne / 2;
}

void tailleEtiquette(const TfigureFlatfig& f, const TdessinPoint& d, std::int32_t& largeur, std::int32_t& hauteur,
                     std::int32_t& dessus) {
    // Both ways of measuring start from this setting; the factors for thick lines below apply to
    // sizes taken in it.
    appliqueTailleEtType(0, 0);
    dessus = 0;
    if (!d.etiquetteEstTexte) {
        // The painter writes a name cell by cell in the labels' font: measured
        // in size 0, a name in thick lines would run into its point.
        if (epais(f)) appliqueTailleEtType(tailleEtiquetteEpaisse(styleBit13(d.style)), styleEtiquetteEpaisse);
        tailleNom(d.etiquette.vue(), largeur, hauteur);
        // Puts the common setting back, so the thick label font does not leak into later
        // measurements.
        appliqueTailleEtType(0, 0);
        return;
    }
    bool resultat = true;
    const Encombrement e = encombrementTexteMaths(d.etiquette.texte(), resultat);
    largeur = e.largeur;
    hauteur = e.dessous;
    dessus = e.dessus;
    // Formula text is measured in the base font and then scaled, unlike a name, which is measured
    // in the thick font itself. A text of 40 by 15 becomes 130 by 45 with style bit 13 and 70 by
    // 18 without.
    if (epais(f)) {
        const bool gros = styleBit13(d.style);
        largeur = arrondi(largeur * (gros ? 26.0 : 14.0) / 8);
        hauteur = arrondi(hauteur * (gros ? 45.0 : 18.0) / 15);
        dessus = arrondi(dessus * (gros ? 45.0 : 18.0) / 15);
    }
}

// Needs the point's pixel in c1 and c2, the label and the style to be set already, and leaves the
// label's position in c3 and c4.
void placeEtiquettePoint(const TfigureFlatfig& f, int, TdessinPoint& d) {
    std::int32_t w = 0, h = 0, t = 0;
    tailleEtiquette(f, d, w, h, t);
    const std::int32_t px = d.c1, py = d.c2;
    const bool dessus = styleOctetBit4(d.style), dessous = styleOctetBit5(d.style);
    const bool gauche = styleOctetBit6(d.style), droite = styleOctetBit7(d.style);
    std::int32_t lx = 0, ly = 0;
    // If both bits of a pair are set, above wins over below and left over right. For a point at
    // (100, 100) and a name of 16 by 15, above alone gives (92, 81), while above and left gives
    // (82, 83): the gap is smaller on a diagonal.
    if (dessus || dessous) {
        if (dessus)
            ly = gauche || droite ? py - h - 2 : py - h - 4;
        else
            ly = gauche || droite ? py - t + 2 : py - t + 4;
        lx = gauche ? px - w - 2 : droite ? px + 2 : px - w / 2;
    } else if (gauche || droite) {
        ly = py - h / 2;
        lx = gauche ? px - w - 4 : px + 4;
    } else {
        // With no side asked for, the label goes away from the window's centre: a point in the
        // right half has it on its right, one in the lower half has it below.
        ly = py > f.hauteurDessin / 2 ? py + 2 : py - h - 2;
        lx = px > f.largeurDessin / 2 ? px + 2 : px - w - 2;
    }
    d.c3 = lx;
    d.c4 = ly;
}

// Values 4, 5 and 6 are the coefficients of ca X + cb Y = cc, and value 3 gives the decimals.
void texteEquationDroite(const TfigureFlatfig& f, int a, Chaine80& texte) {
    const double ca = valeur4(f, a), cb = valeur5(f, a), cc = valeur6(f, a);
    const int n = std::clamp<int>(arrondi(valeur3(f, a)), 0, 11);
    auto nombre = [n](double v) {
        Chaine255 t;
        reelEnTexteDixPuissance(n, t, v);
        return Chaine80(t.vue());
    };
    // A coefficient before a letter: "1" is left out, "-1" keeps its sign.
    auto coefficient = [](Chaine80 t) {
        // The test is on the written text, not on the number, so a coefficient that rounds to 1 at
        // the chosen decimals is left out as well.
        if (t == "1") return Chaine80();
        if (t == "-1") return Chaine80("-");
        t.ajoute(" ");
        return t;
    };
    texte.clear();
    // The horizontal and vertical forms print cc undivided, so they rely on the remaining
    // coefficient being 1. Taking these cases first also keeps the reduced form from dividing by a
    // zero cb.
    if (ca == 0) {
        texte = "Y= ";
        texte.ajoute(nombre(cc).vue());
    } else if (cb == 0) {
        texte = "X= ";
        texte.ajoute(nombre(cc).vue());
    } else if (objet(f, a).construction == k::afficheEquationReduite) {
        // Solves for Y: coefficients 2, -1 and -3 give slope 2 and ordinate 3, written "Y = 2 X
        // +3". The space added to the slope is part of the strings compared below.
        Chaine80 pente = nombre(-ca / cb);
        pente.ajoute(" ");
        coupeTexte(pente, 10);
        if (pente == "1 ") pente.clear();
        if (pente == "-1 ") pente = "-";
        const Chaine80 ordonnee = nombre(cc / cb);
        texte = "Y = ";
        texte.ajoute(pente.vue());
        texte.ajoute("X");
        if (!(ordonnee == "0")) {
            texte.ajoute(" ");
            // A negative ordinate brings its own sign, so a plus is added only for the others. An
            // ordinate written as "0" is left out altogether.
            if (ordonnee.empty() || ordonnee[0] != '-') texte.ajoute("+");
            texte.ajoute(ordonnee.vue());
        }
    } else {
        Chaine80 partieB = coefficient(nombre(cb));
        // A coefficient of 1 has become an empty string, so emptiness is tested before the first
        // character is read. Coefficients 2, -1 and 5 give "2 X -Y = 5", and a cb of 1 gives "+Y".
        if (partieB.empty() || partieB[0] != '-') partieB.insere(0, "+");
        partieB.ajoute("Y");
        Chaine80 partieA = coefficient(nombre(ca));
        partieA.ajoute("X ");
        texte = partieA.vue();
        texte.ajoute(partieB.vue());
        texte.ajoute(" = ");
        texte.ajoute(nombre(cc).vue());
    }
    coupeTexte(texte, longueurMaxTexte);
}

// ------------------------------------------------------------- builders

bool dessinPoint(TfigureFlatfig& f, int a, TdessinPoint& d) {
    d.c1 = colonneEcran(f, valeur1(f, a));
    d.c2 = ligneEcran(f, valeur2(f, a));
    // The test is on the point's own pixel, borders included. A point just outside is dropped even
    // if its label would have reached into the window.
    if (d.c1 < 0 || d.c1 > f.largeurDessin || d.c2 < 0 || d.c2 > f.hauteurDessin) return true;
    Chaine80 texte;
    secondMotNomObjet(f, a, texte);
    // The second word of the name, when there is one, replaces the point's name as label. The flag
    // makes tailleEtiquette measure it as formula text rather than cell by cell.
    d.etiquetteEstTexte = !texte.empty();
    if (d.etiquetteEstTexte) {
        d.etiquette = texte.vue();
        if (d.etiquette.vue().find("val(") != std::string_view::npos) {
            bool echec = false;
            // Values are put in before the label is placed, because its final length decides its
            // position. A failure drops the whole point, not just the label.
            remplaceValDansTexte(f, d.etiquette, 255, echec);
            if (echec) return true;
        }
    } else {
        nomObjet(f, a, texte);
        d.etiquette = texte.vue();
    }
    // When the label is not shown, c3 and c4 are left as the new record had them.
    if (styleSansBit11(d.style) && f.nomsPointsAffiches) placeEtiquettePoint(f, a, d);
    return false;
}

bool dessinSegment(const TfigureFlatfig& f, int a, TdessinObjet& d) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A segment defined by two points takes its ends from those parents; for other constructions
    // the ends come from the segment object itself.
    if (objet(f, a).construction == constructions::segmentDeuxPoints)
        coordonneesDeuxObjets(f, parent1(f, a), parent2(f, a), x1, y1, x2, y2);
    else
        coordonneesDeuxObjets(f, a, 0, x1, y1, x2, y2);
    return segmentVisible(f, x1, y1, x2, y2, d);
}

bool dessinDroite(const TfigureFlatfig& f, int a, TdessinObjet& d) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bordsDroite(f, valeur1(f, a), valeur2(f, a), valeur3(f, a), valeur4(f, a), x1, y1, x2, y2);
    // The ends reach the window's limits along one axis only, so the line may still miss the
    // window or need shortening.
    return segmentVisible(f, x1, y1, x2, y2, d);
}

bool dessinDemiDroite(const TfigureFlatfig& f, int a, TdessinObjet& d) {
    const double x0 = valeur1(f, a), y0 = valeur2(f, a), dx = valeur3(f, a), dy = valeur4(f, a);
    const Fenetre w = fenetreVisible(f);
    double x = 0, y = 0;
    if (leLongDesAbscisses(f, dx, dy)) {
        // The sense of the direction picks the edge to run to. From (1, 2) with direction (-2, 1)
        // and xmin -5, the far end is (-5, 5), and segmentVisible then cuts what lies outside.
        x = dx >= 0 ? w.xmax : w.xmin;
        y = y0 + dy / dx * (x - x0);
    } else {
        y = dy >= 0 ? w.ymax : w.ymin;
        x = x0 + dx / dy * (y - y0);
    }
    return segmentVisible(f, x0, y0, x, y, d);
}

bool dessinCercle(const TfigureFlatfig& f, int a, TdessinObjet& d) {
    const double x0 = valeur1(f, a), y0 = valeur2(f, a), r = valeur3(f, a);
    // Written as a negation so that a radius that is not a number is refused too. Only the size is
    // tested: a small circle outside the window still gets its record.
    if (!(r * f.echelle <= rayonMaxPixels)) return true;
    d.c1 = colonneEcran(f, x0 - r);
    // Screen rows grow downwards, so y0 + r is the top of the box and y0 - r its bottom.
    d.c2 = ligneEcran(f, y0 + r);
    d.c3 = colonneEcran(f, x0 + r);
    d.c4 = ligneEcran(f, y0 - r);
    return false;
}

bool dessinArc(const TfigureFlatfig& f, int a, TdessinArc& d) {
    // Fills c1 to c4 with the box of the full circle; the two points below mark off the part to
    // draw.
    if (dessinCercle(f, a, d)) return true;
    d.debut = pixelDe(f, valeur6(f, a), valeur7(f, a));
    d.fin = pixelDe(f, valeur8(f, a), valeurN(f, a, 9));
    // Ends that fall on the same pixel drop the arc, whatever its sweep.
    return d.debut.x == d.fin.x && d.debut.y == d.fin.y;
}

// Two opposite corners are converted as they stand: nothing is cut to the window, and the order of
// the corners is kept.
void dessinRectangle(const TfigureFlatfig& f, int a, TdessinObjet& d) {
    d.c1 = colonneEcran(f, valeur1(f, a));
    d.c2 = ligneEcran(f, valeur2(f, a));
    d.c3 = colonneEcran(f, valeur3(f, a));
    d.c4 = ligneEcran(f, valeur4(f, a));
}

void dessinPolygone(const TfigureFlatfig& f, int a, TdessinPolygone& d) {
    const TobjetFlatfig& o = objet(f, a);
    d.nombre = 0;
    if (o.construction == k::polygoneSommets || o.construction == k::polygoneRegulier) {
        // A polygon on vertices counts its parents but no more than its reserved cells, while a
        // regular one has its number of sides in value 1.
        const int n = o.construction == k::polygoneSommets ? std::min<int>(o.nombreParents, o.nombreCellules)
                                                           : arrondi(valeur1(f, a));
        if (!f.tamponTravail || n <= 0) return;
        // Cut at the record's capacity and at the end of the work list.
        const int disponibles = capaciteCellules - o.premiereCellule + 1;
        const int nombre = std::min({n, capaciteSommetsPolygone, disponibles});
        for (int k = 1; k <= nombre; ++k) {
            // The work list is copied without conversion, so its coordinates must already be in
            // pixels. The vertices in the record start at 1.
            const TpointCourbe& c = f.tamponTravail[static_cast<std::size_t>(o.premiereCellule) + k - 1];
            d.sommets[static_cast<std::size_t>(k)] = {c.x, c.y};
        }
        // A first cell beyond the end of the list makes the number negative, which would become a
        // large count once cast to unsigned.
        d.nombre = static_cast<std::uint16_t>(std::max(nombre, 0));
        return;
    }
    // For other constructions the record is kept with no vertices, since this builder has no way
    // to report failure.
    if (o.construction != k::demiPlanBord && o.construction != k::demiPlanInequation) return;
    const double dx = valeur3(f, a), dy = valeur4(f, a);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bordsDroite(f, valeur1(f, a), valeur2(f, a), dx, dy, x1, y1, x2, y2);
    const TpointEcran s1 = pixelDe(f, x1, y1), s2 = pixelDe(f, x2, y2);
    // Closed 10 pixels beyond the window on the side left of the direction.
    TpointEcran s3, s4;
    if (leLongDesAbscisses(f, dx, dy)) {
        // s1 and s2 do not swap when the direction turns round, so this edge alone picks the side.
        // With direction (1, 0) the polygon closes above the window at row -10, with (-1, 0) below
        // it.
        const std::int32_t e = dx > 0 ? -10 : f.hauteurDessin + 10;
        s3 = {s2.x + 10, e};
        s4 = {s1.x - 10, e};
    } else {
        const std::int32_t e = dy > 0 ? -10 : f.largeurDessin + 10;
        s3 = {e, s2.y - 10};
        s4 = {e, s1.y + 10};
    }
    d.sommets[1] = s1;
    d.sommets[2] = s2;
    d.sommets[3] = s3;
    d.sommets[4] = s4;
    d.nombre = 4;
}

void dessinCourbe(const TfigureFlatfig& f, int a, TdessinCourbe& d) {
    const TobjetFlatfig& o = objet(f, a);
    d.nombre = 0;
    // Value 2 is the number of samples. They lie in the work list from the curve's first cell and
    // are bounded like a polygon's vertices.
    const std::int32_t n = arrondi(valeur2(f, a));
    if (!f.tamponTravail || n <= 0) return;
    const int disponibles = capaciteCellules - o.premiereCellule + 1;
    const int nombre = std::min({n, capaciteEchantillonsCourbe, disponibles});
    for (int k = 1; k <= nombre; ++k)
        d.echantillons[static_cast<std::size_t>(k)] = f.tamponTravail[static_cast<std::size_t>(o.premiereCellule) + k - 1];
    d.nombre = static_cast<std::uint16_t>(std::max(nombre, 0));
}

void dessinRepere(const TfigureFlatfig& f, int a, TdessinRepere& d) {
    const double x0 = valeur1(f, a), y0 = valeur2(f, a);
    double ix = valeur3(f, a), iy = valeur4(f, a), jx = valeur5(f, a), jy = valeur6(f, a);
    const double xmin = valeur7(f, a), xmax = valeur8(f, a), ymin = valeurN(f, a, 9), ymax = valeurN(f, a, 10);
    // The context holds references, so labels added through it go straight into the record. The
    // steps are copies, which border mode may change without touching the figure.
    ContexteRepere r{f, d, x0, y0, valeurN(f, a, 11), valeurN(f, a, 12)};
    const TpointEcran origine = pixelDe(f, x0, y0);
    d.c1 = colonneEcran(f, x0 + xmin * ix);
    d.c2 = ligneEcran(f, y0 + xmin * iy);
    d.c3 = colonneEcran(f, x0 + xmax * ix);
    d.c4 = ligneEcran(f, y0 + xmax * iy);
    d.debutAxeY = pixelDe(f, x0 + ymin * jx, y0 + ymin * jy);
    d.finAxeY = pixelDe(f, x0 + ymax * jx, y0 + ymax * jy);
    d.nombreTicksX = d.nombreTicksY = 0;
    // An axis shows when the other coordinate's range has zero strictly inside it; an axis lying
    // on the frame's edge counts as hidden.
    const bool axeXVisible = ymin < 0 && 0 < ymax, axeYVisible = xmin < 0 && 0 < xmax;
    const bool grille = styleBit11(d.style), sansTicks = !styleSansBit10(d.style);
    if (a == objetRepere && grille && styleBit13(d.style)) {
        // Border mode takes over when the user's step is unfit: 8 to 40 steps across and 6 to 30
        // up are accepted, with both axes in view. From -10 to 10, a step of 1 gives 20 and is
        // kept, while 0.1 gives 200 and is not. Null steps are tested first so that nothing is
        // divided by them.
        const bool inutilisable = r.sx < vecteurNul || r.sy < vecteurNul || !((xmax - xmin) / r.sx >= 8 && (xmax - xmin) / r.sx <= 40) ||
                                  !((ymax - ymin) / r.sy >= 6 && (ymax - ymin) / r.sy <= 30) || !axeXVisible || !axeYVisible;
        d.modeBordure = inutilisable;
        d.etiquettesXEnBas = inutilisable && !axeXVisible;
        d.etiquettesYAGauche = inutilisable && !axeYVisible;
    }
    if (sansTicks && !grille) return;
    if (styleBit13(d.style)) {
        // Has to come before the steps are read below, because in border mode these calls replace
        // them. A hidden axis is labelled in that mode alone.
        if (axeXVisible || d.modeBordure) etiquettesGraduation(r, xmax, xmin, ix, iy, false);
        if (axeYVisible || d.modeBordure) etiquettesGraduation(r, ymax, ymin, jx, jy, true);
    }
    // Border mode skips this test. A step still at zero there makes the limits infinite or not a
    // number, and dansBorne refuses both.
    if (!d.modeBordure && (r.sx < vecteurNul || r.sy < vecteurNul)) return;
    const double xmi = xmin / r.sx, xma = xmax / r.sx, ymi = ymin / r.sy, yma = ymax / r.sy;
    // The limits are counted in steps from the origin. A border frame may lie far from it and
    // still show few ticks: 5000 to 5010 with step 0.5 gives limits of 10000 and 10020 but 20
    // ticks. The larger bound still fits the int casts in compteTicks.
    const double borne = d.modeBordure ? 1e9 : 100;
    auto dansBorne = [borne](double v) { return v >= -borne && v <= borne; };
    if (!dansBorne(xmi) || !dansBorne(xma) || !dansBorne(ymi) || !dansBorne(yma)) return;
    // From here the vectors are one step long, as poseTicks expects. The labels above needed them
    // unscaled, since their values are in units of the axis.
    ix *= r.sx;
    iy *= r.sx;
    jx *= r.sy;
    jy *= r.sy;
    const TicksAxe tx = compteTicks(xmi, xma), ty = compteTicks(ymi, yma);
    // Too many ticks on one axis leaves both without any, rather than one cut short.
    if (tx.total() > capaciteTicks || ty.total() > capaciteTicks) return;
    const TpointEcran vecteurAxeX{d.c3 - d.c1, d.c4 - d.c2}, vecteurAxeY{d.finAxeY.x - d.debutAxeY.x, d.finAxeY.y - d.debutAxeY.y};
    // Grid lines start on the frame's edge, not on the axis.
    const TpointEcran decalageY = grille ? TpointEcran{d.c1 - origine.x, d.c2 - origine.y} : TpointEcran{};
    const TpointEcran decalageX = grille ? TpointEcran{d.debutAxeY.x - origine.x, d.debutAxeY.y - origine.y} : TpointEcran{};
    // Two flags act separately: style bit 11 moves the ticks to the frame's edge, and sansTicks,
    // passed as the grid argument, stretches them into full lines. With bit 11 and ticks together,
    // short marks stand along the edge. The ticks of one axis take the other axis's vector, and
    // both calls come after the frame's corners are set.
    poseTicks(r, ty, jx, jy, vecteurAxeX, decalageY, sansTicks, d.ticksY, d.nombreTicksY, d.vecteurTickY);
    poseTicks(r, tx, ix, iy, vecteurAxeY, decalageX, sansTicks, d.ticksX, d.nombreTicksX, d.vecteurTickX);
}

void dessinDroiteGraduee(const TfigureFlatfig& f, int a, TdessinDroiteGraduee& d) {
    const double x0 = valeur1(f, a), y0 = valeur2(f, a), ux = valeur5(f, a), uy = valeur6(f, a), pas = valeur7(f, a);
    const Fenetre w = fenetreVisible(f);
    d.classe = classeDirection(ux, uy);
    double t1 = 0, t2 = 0;
    // t1 and t2 are positions along the vector where the line meets two opposite edges. Choosing
    // the relatively larger component keeps the divisor from zero as long as the vector is not
    // null.
    if (std::fabs(ux) / f.largeurDessin >= std::fabs(uy) / f.hauteurDessin) {
        t1 = (w.xmin - x0) / ux;
        t2 = (w.xmax - x0) / ux;
    } else {
        t1 = (w.ymin - y0) / uy;
        t2 = (w.ymax - y0) / uy;
    }
    // A vector pointing left or down gives them reversed: x0 = 2 and ux = -1 in a window from -5
    // to 5 give 7 and -3. Labels and tick counts need them ascending.
    if (t1 > t2) std::swap(t1, t2);
    d.c1 = colonneEcran(f, x0 + t1 * ux);
    d.c2 = ligneEcran(f, y0 + t1 * uy);
    d.c3 = colonneEcran(f, x0 + t2 * ux);
    d.c4 = ligneEcran(f, y0 + t2 * uy);
    d.nombreTicks = 0;
    d.nombreEtiquettes = 0;
    // Style bit 10 suppresses labels and ticks alike; both counts were cleared above, so the
    // record holds just the line.
    if (!styleSansBit10(d.style)) return;
    if (styleBit13(d.style)) {
        std::uint8_t nombre = 0;
        Tgraduations valeurs{};
        pasDeGraduation(nombre, valeurs, t1, t2);
        // Labels beyond the capacity are dropped. Unlike on a frame, zero is labelled too, and the
        // values are in units of the vector, not in steps of pas.
        for (int k = 1; k <= nombre && k <= capaciteEtiquettesDroite; ++k) {
            const double v = valeurs[static_cast<std::size_t>(k)];
            Chaine255 texte;
            reelEnTexte(texte, v);
            d.textesEtiquettes[static_cast<std::size_t>(k)] = texte.vue();
            d.positionsEtiquettes[static_cast<std::size_t>(k)] = pixelDe(f, x0 + v * ux, y0 + v * uy);
            d.nombreEtiquettes = static_cast<std::uint8_t>(k);
        }
    }
    const double m1 = t1 / pas, m2 = t2 / pas;
    // Beyond 100 steps from the origin the line has no ticks but keeps its labels. The negated
    // form also refuses limits that are not a number, and it comes before the casts to int.
    if (!(m1 >= -100 && m2 <= 100)) return;
    const int negatifs = m1 < 0 ? static_cast<int>(-m1) : 0, positifs = m2 > 0 ? static_cast<int>(m2) : 0;
    const bool origine = m1 < 0 && 0 < m2;
    // The tick at the origin counts towards the capacity, so the additions in pose stay within the
    // array. If there is no other tick, the origin's is left out as well.
    if (negatifs + positifs + (origine ? 1 : 0) > capaciteTicks || negatifs + positifs == 0) return;
    auto pose = [&](double m) { d.ticks[++d.nombreTicks] = pixelDe(f, x0 + m * pas * ux, y0 + m * pas * uy); };
    if (origine) pose(0);
    for (int k = 1; k <= negatifs; ++k) pose(-k);
    for (int k = 1; k <= positifs; ++k) pose(k);
}

bool dessinAffichage(TfigureFlatfig& f, int a, TdessinAffichage& d) {
    if (!texteAffichage(f, a, d.texte)) return true;
    appliqueTailleEtType(0, 0);
    bool resultat = true;
    const Encombrement e = encombrementTexteMaths(d.texte.texte(), resultat);
    std::int32_t largeur = e.largeur, dessous = e.dessous, dessus = e.dessus;
    // Displays in thick lines use the larger pair of factors, without looking at style bit 13 as
    // point labels do.
    if (epais(f)) {
        largeur = arrondi(largeur * 26.0 / 8);
        dessous = arrondi(dessous * 45.0 / 15);
        dessus = arrondi(dessus * 45.0 / 15);
    }
    // In this record c3 and c4 are a width and a height, not a second corner.
    d.c3 = largeur;
    d.c4 = dessous - dessus;
    d.hautTexte = dessus;
    // Values 1 and 2 of a display are already pixels, so they are rounded and not sent through the
    // world transform.
    std::int32_t x = arrondi(valeur1(f, a)), y = arrondi(valeur2(f, a));
    x = std::min(x, f.largeurDessin - retraitDroitAffichage);
    // The lower limit is applied last and wins: in a window 600 wide, 580 becomes 550, and in one
    // narrower than 50 the display starts at 0. The row below is handled in the same way.
    x = std::max(x, 0);
    // A band taller than the window (read in a larger drawing) keeps its
    // displays inside the window.
    y = std::min(y, std::min(f.hauteurZoneAffichages, f.hauteurDessin) - retraitBasAffichage);
    y = std::max(y, hautMinAffichage);
    d.c1 = x;
    d.c2 = y;
    return false;
}

// ------------------------------------------------------- one record

namespace {

// The type chosen here decides which record nouveauDessin makes and which cast construitSelonType
// applies, so a new kind has to be added in both switches.
TtypeDessin typeDessinDe(const TobjetFlatfig& o) {
    switch (o.genre) {
        case TgenreObjet::point:
            return TtypeDessin::point;
        case TgenreObjet::segment:
        case TgenreObjet::demiDroite:
            return TtypeDessin::trait;
        case TgenreObjet::droite:
            // A line carrying its own frame needs room for ticks and labels, so it gets the larger
            // record.
            return o.construction == constructions::droiteMunieDuRepere ? TtypeDessin::droiteGraduee : TtypeDessin::trait;
        case TgenreObjet::cercle:
            return TtypeDessin::ellipse;
        case TgenreObjet::arc:
            return TtypeDessin::arc;
        case TgenreObjet::repere:
            return TtypeDessin::repere;
        case TgenreObjet::rectangle:
        case TgenreObjet::cadre:
            return TtypeDessin::rectangle;
        case TgenreObjet::polygone:
        case TgenreObjet::demiPlan:
            return TtypeDessin::polygone;
        case TgenreObjet::courbe:
            return TtypeDessin::courbe;
        case TgenreObjet::affichage:
            return TtypeDessin::affichage;
        default:
            return TtypeDessin::aucun;
    }
}

// Fills the new record by its builder; true when the object is not drawn.
bool construitSelonType(TfigureFlatfig& f, int a, TdessinObjet& d) {
    // The casts below are valid because d was created from the same type. The kind is needed as
    // well, since segments, half-lines and lines share the type trait.
    const TgenreObjet genre = objet(f, a).genre;
    switch (d.type) {
        case TtypeDessin::point:
            return dessinPoint(f, a, static_cast<TdessinPoint&>(d));
        case TtypeDessin::trait:
            if (genre == TgenreObjet::segment) return dessinSegment(f, a, d);
            if (genre == TgenreObjet::demiDroite) return dessinDemiDroite(f, a, d);
            return dessinDroite(f, a, d);
        case TtypeDessin::ellipse:
            return dessinCercle(f, a, d);
        case TtypeDessin::arc:
            return dessinArc(f, a, static_cast<TdessinArc&>(d));
        case TtypeDessin::rectangle:
            // Builders without a result cannot refuse, so false is returned for them and the
            // record is kept even if empty.
            dessinRectangle(f, a, d);
            return false;
        case TtypeDessin::polygone:
            dessinPolygone(f, a, static_cast<TdessinPolygone&>(d));
            return false;
        case TtypeDessin::courbe:
            dessinCourbe(f, a, static_cast<TdessinCourbe&>(d));
            return false;
        case TtypeDessin::repere:
            dessinRepere(f, a, static_cast<TdessinRepere&>(d));
            return false;
        case TtypeDessin::droiteGraduee:
            dessinDroiteGraduee(f, a, static_cast<TdessinDroiteGraduee&>(d));
            return false;
        case TtypeDessin::affichage:
            return dessinAffichage(f, a, static_cast<TdessinAffichage&>(d));
        case TtypeDessin::aucun:
            break;
    }
    return true;
}

}  // namespace

void construitDessinObjet(TfigureFlatfig& f, int a, Testampeur& estampeur) {
    // This return and the next leave the slot as it was, unlike a hidden object, whose slot is
    // emptied at the end.
    if (f.fenetre.blocDessin == nullptr || a < premierObjetDessine || a > dernierObjetDessine) return;
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    if (!objetDessinable(o)) return;
    TblocDessin& bloc = *f.fenetre.blocDessin;
    Pdessin& place = bloc.dessins[static_cast<std::size_t>(a)];
    // Done before visibility is examined, so hidden drawable objects go through it too.
    estampille(f, a, estampeur);
    const TtypeDessin type = typeDessinDe(o);
    // A point whose style field is zero has no mark of its own, but it still needs a record while
    // point names are shown.
    const bool montre = o.genre != TgenreObjet::point || champPointStyle(o.style) != 0 || f.nomsPointsAffiches;
    if ((!o.indefini || o.genre == TgenreObjet::affichage) && type != TtypeDessin::aucun && objetVisible(o.style) && montre) {
        // Runs before the style is tested and copied below, so a change it makes to the object's
        // style reaches the record.
        calculeCouleurVariable(f, a);
        if (!styleOctetBit0(o.style)) {
            // The new record is filled apart from the slot, which therefore does not hold a
            // half-built drawing.
            Pdessin d = nouveauDessin(bloc, type);
            d->style = o.style;
            d->objetCadre = o.objetDessinLie;
            if (!construitSelonType(f, a, *d)) {
                // The old record goes back to the block before the slot receives the new one; a
                // plain assignment would skip that return.
                rendsDessin(bloc, place);
                place = std::move(d);
                return;
            }
            // The refused record is given back, and control falls through to the end, where the
            // slot's former drawing goes too. An object that has left the window thus does not
            // keep its old image.
            rendsDessin(bloc, d);
        }
    }
    rendsDessin(bloc, place);
}

}  // namespace flatfig
