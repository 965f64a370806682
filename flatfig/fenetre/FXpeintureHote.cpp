/*
 * Measures and paints math texts for a host, with positions given in cells of the chosen size
 * class rather than in pixels. peintTexteHote selects the class, gathers the window's size, colour
 * and styles into one Peinture, normalises a copy of the text and picks one path: matrix, system
 * after an opening brace, placement from the top, several lines, or one line. Pixel measures are
 * divided by largeurCase or hauteurCase just before drawing. The exports turn null texts away and
 * run inside appelGarde.
 */
#include "flatfig/fenetre/FXpeintureHote.h"

#include <string>

#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/FXmesuresHote.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/desTextFenetre.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr std::uint8_t styleTexteHote = 0, styleCellulesMatrice = 2;

// What the painting exports take from their arguments.
struct Peinture {
    HDC dc;
    std::int32_t largeur, hauteur;  // of the window's rectangle
    COLORREF couleur;
    std::uint8_t codeTaille, styleFormule;
};

double largeurCase() { return largeurCellule(); }
double hauteurCase() { return hauteurCellule(); }

void dessineLignes(const Peinture& p, const std::string& texte, double colonne, double ligne) {
    expformTexteLignes(p.dc, texte.c_str(), p.couleur, colonne, ligne, p.couleur, p.styleFormule, styleTexteHote,
                       p.codeTaille);
}

void dessineLigne(const Peinture& p, std::string_view texte, double colonne, double ligne, std::uint8_t styleFormule) {
    // Local variables go to expFormTexte, so p keeps its values for the next cell whatever the
    // callee does with its arguments; the text is cut to 255 characters.
    COLORREF couleurFormule = p.couleur, couleurTexte = p.couleur;
    std::uint8_t styleTexte = styleTexteHote;
    expFormTexte(p.dc, texte.substr(0, 255), couleurFormule, colonne, ligne, couleurTexte, styleFormule, styleTexte,
                 p.codeTaille);
}

// The rows fill the window's height; the columns stand side by side, the
// suffix after them, the delimiters over the whole height.
void peintMatrice(const Peinture& p, std::string_view texte) {
    TmatriceTexte matrice;
    if (!lisMatrice(texte, matrice)) return;
    const TmesureMatrice m = mesureMatrice(matrice);
    std::int32_t somme = 0;
    for (std::int32_t h : m.hauteursLignes) somme += h;
    // Avoids a division by zero when the rows have no height.
    if (somme == 0) return;
    // Rows are stretched to the window while columns keep their measured widths: row heights 20
    // and 30 in a window 200 high give a scale of 4, so the second row (y = 20, dessus = -5) is
    // drawn at (20 + 5) * 4 = 100 pixels.
    const double echelle = static_cast<double>(p.hauteur) / somme;
    double x = 0;
    for (std::size_t i = 0; i < matrice.colonnes.size(); ++i) {
        double y = 0;
        const std::vector<std::string>& colonne = matrice.colonnes[i];
        // Both bounds are tested, so a column shorter or longer than the measured rows reads past
        // neither list.
        for (std::size_t j = 0; j < colonne.size() && j < m.hauteursLignes.size(); ++j) {
            dessineLigne(p, colonne[j], x / largeurCase(), (y - m.dessusLignes[j]) * echelle / hauteurCase(),
                         styleCellulesMatrice);
            y += m.hauteursLignes[j];
        }
        x += m.largeursColonnes[i];
    }
    const double ws = matrice.avecSuffixe ? m.suffixe.largeur : 0;
    if (matrice.avecSuffixe)
        dessineLigne(p, matrice.suffixe, x / largeurCase(), -m.suffixe.dessus / hauteurCase(), styleCellulesMatrice);
    const double hd = p.hauteur - 1;
    if (matrice.ouvrant == '[') {
        dessineCrochetGauche(p.dc, p.couleur, 0, 0, hd / hauteurCase());
        // Placed from the window's right edge, not from x: width 200, suffix 30 and cells 8 wide
        // give 170 / 8 - 1.25 = column 20.
        dessineCrochetDroit(p.dc, p.couleur, (p.largeur - ws) / largeurCase() - 1.25, 0, hd / hauteurCase());
    } else {
        const double quart = largeurCase() / 4;
        dessineSegment(p.dc, 1, p.couleur, quart, 0, quart, hd);
        dessineSegment(p.dc, 1, p.couleur, p.largeur - quart - ws, 0, p.largeur - quart - ws, hd);
    }
}

// A system: the brace in column 0 over the lines, the lines from column 1,
// the block centred in the height.
void peintSysteme(const Peinture& p, const std::string& lignes) {
    const Encombrement e = encombrementTexteZ(lignes.c_str());
    const double hauteurBloc = e.dessous - e.dessus;
    // A block taller than the window gives a negative start and overflows equally above and below.
    // With height 100, cells 20 high, dessus -10 and dessous 50, the brace starts at 1 and is 3
    // cells high, and the lines are placed at 1.5.
    const double premiere = (p.hauteur - hauteurBloc) / 2 / hauteurCase();
    dessineAccolade(p.dc, p.couleur, 0, premiere, hauteurBloc / hauteurCase());
    dessineLignes(p, lignes, 1, premiere - e.dessus / hauteurCase());
}

}  // namespace

void peintTexteHote(HWND fenetre, HDC dc, std::string_view texteHote, std::uint32_t codeCouleur, std::uint32_t style,
                    bool dansWord) {
    if (dc == nullptr || texteHote.empty()) return;
    RECT r{};
    if (fenetre != nullptr) GetClientRect(fenetre, &r);
    const TclasseTaille& classe = classeTaille(style);
    // Must precede the measuring: encombrementTexteZ and the cell sizes used below take no class
    // argument.
    celluleDeClasse(style);
    const Peinture p{dc,
                     r.right - r.left,
                     r.bottom - r.top,
                     couleurDeNumero(static_cast<TcodeCouleur>(codeCouleur & 0xFFu)),
                     classe.codeTaille,
                     styleFormuleDeStyle(style)};
    std::string texte(texteHote);
    normaliseFinsDeLigne(texte);
    if (estMatrice(texte)) {
        peintMatrice(p, texte);
        return;
    }
    if (texte[0] == '{') {
        peintSysteme(p, texte.substr(1));
        return;
    }
    const Encombrement e = encombrementTexteZ(texte.c_str());
    // Matrices and systems have returned already, so this placement concerns ordinary text only.
    if (dansWord) {
        // The text's top (F - 1) times its part above the line below the
        // window's top edge: a fifth of it, except in the smallest class,
        // whose text starts a tenth of it above the edge.
        const double facteur = classe.classe == 1 ? 0.9 : 1.2;
        dessineLignes(p, texte, 0, -facteur * e.dessus / hauteurCase());
        return;
    }
    if (texte.find('\r') != std::string::npos) {
        // Half the free height, then down by the part above the origin: height 100, dessus -12,
        // dessous 28 and cells 20 high give 30 / 20 + 12 / 20 = 2.1, or 1.75 after the correction
        // for a low style byte of 1.
        double ligne = (p.hauteur - (e.dessous - e.dessus)) / 2.0 / hauteurCase() - e.dessus / hauteurCase();
        if ((style & 0xFFu) == 1) ligne -= 0.35;
        dessineLignes(p, texte, 0, ligne);
        return;
    }
    // One line: its cell centred in the window's height.
    dessineLigne(p, texte, 0, p.hauteur / 2.0 / hauteurCase() - 0.5, p.styleFormule);
}

}  // namespace flatfig

extern "C" {

std::int32_t FX_STDCALL LargeurExpression(const char* texte, std::int32_t classe) {
    return commun::appelGarde(std::int32_t{0}, [&] {
        return texte == nullptr ? 0 : flatfig::largeurExpression(texte, static_cast<std::uint32_t>(classe));
    });
}

std::int32_t FX_STDCALL HauteurExpression(const char* texte, std::int32_t classe) {
    return commun::appelGarde(std::int32_t{0}, [&] {
        return texte == nullptr ? 0 : flatfig::hauteurExpression(texte, static_cast<std::uint32_t>(classe));
    });
}

std::int32_t FX_STDCALL AudessusExpression(const char* texte, std::int32_t classe) {
    return commun::appelGarde(std::int32_t{0}, [&] {
        return texte == nullptr ? 0 : flatfig::audessusExpression(texte, static_cast<std::uint32_t>(classe));
    });
}

std::int32_t FX_STDCALL AudessousExpression(const char* texte, std::int32_t classe) {
    return commun::appelGarde(std::int32_t{0}, [&] {
        if (texte == nullptr) return 0;
        // The measure itself raises alerte; the beep comes on top, and the value is returned all
        // the same.
        bool alerte = false;
        const std::int32_t b = flatfig::audessousExpression(texte, static_cast<std::uint32_t>(classe), alerte);
        if (alerte) MessageBeep(MB_ICONHAND);
        return b;
    });
}

void FX_STDCALL PeindreFenNotaform(HWND fenetre, HDC dc, const char* texte, std::int32_t couleur, std::int32_t style) {
    commun::appelGarde([&] {
        if (texte != nullptr)
            flatfig::peintTexteHote(fenetre, dc, texte, static_cast<std::uint32_t>(couleur),
                                    static_cast<std::uint32_t>(style), false);
    });
}

void FX_STDCALL PeindreFenNotaformDansWord(HWND fenetre, HDC dc, const char* texte, std::int32_t couleur,
                                           std::int32_t style) {
    commun::appelGarde([&] {
        if (texte != nullptr)
            flatfig::peintTexteHote(fenetre, dc, texte, static_cast<std::uint32_t>(couleur),
                                    static_cast<std::uint32_t>(style), true);
    });
}

}
