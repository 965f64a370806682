/*
 * Measures a host's math text in pixels by cutting it into parts and combining the extents that
 * the text measuring functions return. Each exported measure gives 0 for an empty text; otherwise
 * it sets the class's cell, normalises its copy and picks the layout from the first character and,
 * except for the width, from whether a CR is present. A matrix is first split by lisMatrice, then
 * measured cell by cell by mesureMatrice. The cell is shared state that stays set after the call,
 * so it must be in place before anything is measured.
 */
#include "flatfig/formule/FXmesuresHote.h"

#include <algorithm>

#include "flatfig/formule/desText.h"

namespace flatfig {

namespace {

constexpr std::size_t longueurLueMatrice = 255;

// The text prepared as every measure takes it: the class's cell set, the
// copy normalised.
std::string prepare(std::string texte, std::uint32_t classe) {
    celluleDeClasse(classe);
    // The layout tests look for a CR alone, so line ends have to be normalised before them.
    normaliseFinsDeLigne(texte);
    return texte;
}

bool plusieursLignes(std::string_view texte) { return texte.find('\r') != std::string_view::npos; }

Encombrement mesure(const std::string& texte) { return encombrementTexteZ(texte.c_str()); }

std::int32_t hauteurMatrice(std::string_view texte) {
    TmatriceTexte m;
    return lisMatrice(texte, m) ? mesureMatrice(m).hauteur : 0;
}

// n separators give n + 1 pieces, empty ones included, so a matrix body without a separator still
// has one column of one cell.
std::vector<std::string> decoupe(std::string_view texte, char separateur) {
    std::vector<std::string> morceaux;
    while (true) {
        const std::size_t fin = texte.find(separateur);
        morceaux.emplace_back(texte.substr(0, fin));
        if (fin == std::string_view::npos) return morceaux;
        texte.remove_prefix(fin + 1);
    }
}

}  // namespace

const TclasseTaille& classeTaille(std::uint32_t argument) { return classesTaille[argument & 7u]; }

void celluleDeClasse(std::uint32_t argument) {
    const TclasseTaille& c = classeTaille(argument);
    fixeCellule(c.largeurCellule, c.hauteurCellule);
}

std::uint8_t styleFormuleDeStyle(std::uint32_t style) {
    constexpr std::uint8_t styles[] = {2, 1, 3, 0};
    // Style 0x10 gives n = 2, hence 3, bold italic; bits above the low eight are ignored.
    const std::uint32_t n = (style & 0xFFu) >> 3;
    return n < std::size(styles) ? styles[n] : styles[0];
}

char delimiteurFermant(char ouvrant) { return ouvrant == '[' ? ']' : '|'; }

bool estMatrice(std::string_view texte) { return !texte.empty() && (texte[0] == '[' || texte[0] == '|'); }

bool lisMatrice(std::string_view texte, TmatriceTexte& matrice) {
    matrice = TmatriceTexte{};
    texte = texte.substr(0, longueurLueMatrice);
    if (!estMatrice(texte)) return false;
    matrice.ouvrant = texte[0];
    std::string_view corps = texte.substr(1);
    // The last closing delimiter ends the body: in "|1|^2" the body is "1" and the suffix "2".
    // Without one, the whole rest is body and no suffix is read.
    const std::size_t fermant = corps.rfind(delimiteurFermant(matrice.ouvrant));
    if (fermant != std::string_view::npos) {
        std::string_view suffixe = corps.substr(fermant + 1);
        corps = corps.substr(0, fermant);
        if (!suffixe.empty() && suffixe[0] == '^') suffixe.remove_prefix(1);
        matrice.avecSuffixe = !suffixe.empty();
        matrice.suffixe = suffixe;
    }
    for (const std::string& colonne : decoupe(corps, separateurColonnes)) {
        // Tested before the column is added, so a tenth column passes and an eleventh is refused;
        // the matrix is then left partly filled.
        if (matrice.colonnes.size() == maxColonnesMatrice) return false;
        matrice.colonnes.push_back(decoupe(colonne, separateurCellules));
        if (matrice.colonnes.back().size() > maxCellulesColonne) return false;
    }
    return true;
}

TmesureMatrice mesureMatrice(const TmatriceTexte& matrice) {
    TmesureMatrice m;
    if (matrice.colonnes.empty()) return m;
    const std::size_t lignes = matrice.colonnes.back().size();
    m.hauteursLignes.assign(lignes, 0);
    m.dessusLignes.assign(lignes, 0);
    for (const std::vector<std::string>& colonne : matrice.colonnes) {
        std::int32_t largeur = 0;
        for (std::size_t j = 0; j < colonne.size(); ++j) {
            bool resultat = true;
            const Encombrement e = encombrementTexteMaths(colonne[j].substr(0, 255), resultat);
            largeur = std::max(largeur, e.largeur);
            if (j >= lignes) continue;  // rows are those of the last column
            m.hauteursLignes[j] = std::max(m.hauteursLignes[j], e.dessous - e.dessus);
            // Starts from 0, so a row whose cells all lie below the base line keeps a top of 0.
            m.dessusLignes[j] = std::min(m.dessusLignes[j], e.dessus);
        }
        m.largeursColonnes.push_back(largeur);
        m.largeur += largeur;
    }
    for (std::int32_t h : m.hauteursLignes) m.hauteur += h;
    if (matrice.avecSuffixe) {
        bool resultat = true;
        m.suffixe = encombrementTexteMaths(matrice.suffixe.substr(0, 255), resultat);
        m.largeur += m.suffixe.largeur;
        // dessus is negative above the base line, so a suffix with dessus -12 makes the matrix 12
        // pixels higher.
        m.hauteur -= m.suffixe.dessus;
    }
    return m;
}

std::int32_t largeurExpression(std::string texte, std::uint32_t classe) {
    if (texte.empty()) return 0;
    texte = prepare(std::move(texte), classe);
    std::int32_t w = 0;
    if (estMatrice(texte)) {
        TmatriceTexte m;
        w = lisMatrice(texte, m) ? mesureMatrice(m).largeur : 0;
    } else if (texte[0] == '{') {
        // The brace is left out of the measured text and counted as one cell width.
        w = mesure(texte.substr(1)).largeur + largeurCellule();
    } else {
        w = mesure(texte).largeur;
    }
    return std::max(w, 0);
}

std::int32_t hauteurExpression(std::string texte, std::uint32_t classe) {
    if (texte.empty()) return 0;
    texte = prepare(std::move(texte), classe);
    std::int32_t h = 0;
    // Without a CR a text is measured as one line here even when it begins with "[" or "{", unlike
    // in the width.
    if (!plusieursLignes(texte)) {
        const Encombrement e = mesure(texte);
        // Room for the line centred on its base line.
        h = 2 * std::max(-e.dessus, e.dessous);
    } else if (estMatrice(texte)) {
        h = hauteurMatrice(texte);
    } else {
        const Encombrement e = mesure(texte[0] == '{' ? texte.substr(1) : texte);
        h = e.dessous - e.dessus;
    }
    return std::max(h, 0);
}

std::int32_t audessusExpression(std::string texte, std::uint32_t classe) {
    if (texte.empty()) return 0;
    texte = prepare(std::move(texte), classe);
    std::int32_t t = 0;
    if (plusieursLignes(texte) && estMatrice(texte))
        t = -(hauteurMatrice(texte) / 2);
    else
        t = mesure(plusieursLignes(texte) && texte[0] == '{' ? texte.substr(1) : texte).dessus;
    return std::min(t, 0);
}

std::int32_t audessousExpression(std::string texte, std::uint32_t classe, bool& alerte) {
    alerte = false;
    if (texte.empty()) return 0;
    texte = prepare(std::move(texte), classe);
    std::int32_t b = 0;
    if (!plusieursLignes(texte)) {
        b = mesure(texte).dessous;
    } else if (estMatrice(texte)) {
        // Integer half, as above the line: a height of 25 gives 12 on each side.
        b = hauteurMatrice(texte) / 2;
    } else if (texte[0] == '{') {
        b = mesure(texte.substr(1)).dessous;
    } else {
        alerte = true;
        b = mesure(texte).dessous;
    }
    return std::max(b, 0);
}

}  // namespace flatfig
