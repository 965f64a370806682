/*
 * Draws texts with formulas into a device context, from a single text to stacked lines and lines
 * beside a brace. parcourtLignes cuts a zero-ended text and advances the row in cells, calling
 * back for the drawing; expFormTexte draws one piece and hands its final colours and style back,
 * which lets a line go on from where the one before ended. The current font and text colour are
 * shared with the rest of the drawing code, so a measure holds only for the font in force. The
 * exports at the end unpack their arguments and forward.
 */
#include "flatfig/fenetre/DesExpFenetre.h"

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/fenetre/desTextFenetre.h"

namespace flatfig {

using namespace commun;

void expFormTexte(HDC dc, std::string_view texte, COLORREF& couleurFormule, double colonne, double ligne,
                  COLORREF& couleurTexte, std::uint8_t& styleFormule, std::uint8_t& styleTexte, std::uint8_t taille) {
    const vcl::EtatContexte etat(dc, autoriseSaveDC());
    TraceurGdi t(dc);
    choisitPolice(t, taille, styleTexte);
    fixeCouleurTexteCourante(couleurTexte);
    t.couleurTexte(couleurTexte);
    COLORREF couleur = couleurTexte;
    dessineTexteFormules(t, std::string(texte), taille, colonne, ligne, styleFormule, couleur);
    // Read back from the shared current values, since the text itself may have changed them while
    // it was drawn; couleur likewise returns what the formula drawing left in it.
    couleurTexte = couleurTexteCourante();
    styleTexte = styleDePolice();
    couleurFormule = couleur;
}

namespace {

// Walks a zero-ended text line by line, keeping the row in cells: after a
// line the row grows by its bottom, every CR after the first of a run adds an
// empty row, and before a line the row goes up by its top.
template <typename DessineLigne>
void parcourtLignes(const char* texte, double& ligne, DessineLigne dessine) {
    if (texte == nullptr) return;
    const std::string copie(texte);
    const char* position = copie.c_str();
    Chaine255 l;
    bool premiere = true;
    while (true) {
        lisLigneTexte(position, l);
        bool resultat = true;
        const Encombrement e = encombrementTexteMaths(l.texte(), resultat);
        // Asked for again at every line, because dessine may have put another font in force.
        const double ch = hauteurCellule();
        // With cells 16 high, a first line at row 0 with bottom 20 moves the row to 1.25; a next
        // line whose top is -4 is drawn at 1.5.
        if (!premiere) ligne -= e.dessus / ch;
        dessine(l.vue(), ligne);
        ligne += e.dessous / ch;
        premiere = false;
        if (*position == '\0') break;
        bool debutSuite = true;
        while (*position == '\r' || *position == '\n' || *position == '\xB6') {
            // A line feed is skipped without counting: CR LF CR LF gives one empty row, LF LF
            // gives none.
            if (*position != '\n') {
                if (!debutSuite) ligne += 1;
                debutSuite = false;
            }
            ++position;
        }
        if (*position == '\0') break;
    }
}

}  // namespace

void expformTexteLignes(HDC dc, const char* texte, COLORREF couleurFormule, double colonne, double ligne,
                        COLORREF couleurTexte, std::uint8_t styleFormule, std::uint8_t styleTexte, std::uint8_t taille) {
    // The colours and styles are captured by reference and expFormTexte writes to them, so a
    // change made in one line holds for the following ones.
    parcourtLignes(texte, ligne, [&](std::string_view l, double rang) {
        expFormTexte(dc, l, couleurFormule, colonne, rang, couleurTexte, styleFormule, styleTexte, taille);
    });
}

void expformTexteAccolade(HDC dc, const char* texte, double colonne, double ligne) {
    if (texte == nullptr) return;
    const vcl::EtatContexte etat(dc, autoriseSaveDC());
    const bool accolade = texte[0] == '{';
    if (accolade) ++texte;
    double haut = 0;
    bool premiere = true;
    parcourtLignes(texte, ligne, [&](std::string_view l, double rang) {
        if (premiere) {
            bool resultat = true;
            // The top is negative or 0, so haut is the upper edge of the first line: row 2 with a
            // top of -4 in cells 16 high gives 1.75.
            haut = rang + encombrementTexteMaths(std::string(l), resultat).dessus / static_cast<double>(hauteurCellule());
            premiere = false;
        }
        TraceurGdi t(dc);
        std::uint8_t style = 0;
        COLORREF couleur = couleurTexteCourante();
        dessineTexteFormules(t, std::string(l), 0, colonne + (accolade ? 1 : 0), rang, style, couleur);
    });
    // parcourtLignes has moved ligne on past the last line, so the difference is the height of the
    // whole block in rows.
    if (accolade) dessineAccolade(dc, couleurTexteCourante(), colonne, haut, ligne - haut);
}

TItemChaineMath nouvelItemChaineMath(std::string_view texte) {
    TItemChaineMath item;
    item.texte.assign(texte);
    const Encombrement e = encombrementTexteZ(item.texte.c_str());
    // Added after the measure; from here the size counts it, so "ab" has size 3.
    item.texte.push_back('\0');
    item.largeur = e.largeur;
    item.dessus = e.dessus;
    item.dessous = e.dessous;
    return item;
}

void dessineItemChaineMath(const TItemChaineMath& item, HDC dc, COLORREF couleurFormule, int x, int y,
                           COLORREF couleurTexte) {
    const double cw = largeurCellule();
    const double ch = hauteurCellule();
    expformTexteLignes(dc, item.texte.c_str(), couleurFormule, x / cw, y / ch, couleurTexte, 2, 0, 0);
}

}  // namespace flatfig


extern "C" void FX_REGISTRE ExpFormColExpColTxtTypExpTypTxtTaille(
    HDC dc, const FXChaine255* texte, COLORREF* couleurFormule,
    FX_PILE(double colonne, double ligne, COLORREF* couleurTexte, std::uint8_t* styleFormule,
            std::uint8_t* styleTexte, std::uint8_t taille)) {
    commun::appelGarde([&] {
        // The four values are read and written through their pointers, so one null pointer is
        // enough to draw nothing.
        if (couleurFormule == nullptr || couleurTexte == nullptr || styleFormule == nullptr || styleTexte == nullptr)
            return;
        flatfig::expFormTexte(dc, commun::vue(texte), *couleurFormule, colonne, ligne, *couleurTexte, *styleFormule,
                              *styleTexte, taille);
    });
}

extern "C" void FX_REGISTRE expformTexteColExpColTxtTypExpTypTxtTaille(
    HDC dc, const char* texte, COLORREF couleurFormule,
    FX_PILE(double colonne, double ligne, COLORREF couleurTexte, std::uint8_t styleFormule, std::uint8_t styleTexte,
            std::uint8_t taille)) {
    commun::appelGarde([&] {
        flatfig::expformTexteLignes(dc, texte, couleurFormule, colonne, ligne, couleurTexte, styleFormule, styleTexte,
                                    taille);
    });
}

extern "C" void FX_REGISTRE expformTexte(HDC dc, const char* texte, FX_PILE(double colonne, double ligne)) {
    commun::appelGarde([&] { flatfig::expformTexteAccolade(dc, texte, colonne, ligne); });
}

extern "C" void FX_REGISTRE VXexpformTailleTypCol(HDC dc, const FXChaine255* texte, std::uint8_t taille,
                                                  FX_PILE(double colonne, double ligne, std::uint8_t style,
                                                          COLORREF couleur)) {
    commun::appelGarde([&] {
        COLORREF couleurFormule = couleur;
        COLORREF couleurTexte = couleur;
        std::uint8_t styleFormule = style;
        std::uint8_t styleTexte = style;
        flatfig::expFormTexte(dc, commun::vue(texte), couleurFormule, colonne, ligne, couleurTexte, styleFormule,
                              styleTexte, taille);
    });
}

extern "C" void FX_REGISTRE setSaveDCautorise(std::uint8_t autorise) {
    commun::appelGarde([&] { flatfig::fixeAutoriseSaveDC(autorise != 0); });
}
