// The sentences of how objects are drawn: the text shown in place of a
// point's name, the drawing particularities (colour, driven colour, line,
// mark and name placement), showing and hiding, the convex that limits a
// drawing, and the trace selection and trace modes.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXphrasesReglages.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesGestionnaires.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
// Raised by appliqueParticularites when the object it treats is the last of the figure. This
// happens before the particularities are read, so a refused word raises it as well.
bool styleDernierObjetDonne = false;
}

namespace volfig::reglages {

namespace {

constexpr TnumeroPhrase erreurPasConvexe = 672;  // "Vous devez donner le nom\r d'un objet convexe."
// Limit of the whole slice, name and separating blank included; it also keeps the length within
// the 8 bits of longueurNom.
constexpr std::size_t longueurMaxTranche = 80;
constexpr TnumeroConstruction constructionLieuPoint = 37;
constexpr int commandeMontre = 46;
constexpr int commandeCache = 45;

constexpr std::uint16_t bit(int n) { return static_cast<std::uint16_t>(1u << n); }
// The keyword table sets the same bit for 2470, so its meaning depends on the object that carries
// it.
constexpr std::uint16_t bitGrandAffichage = bit(13);
// Shared as well: the table sets this bit for 2466, 2497, 2539 and 2540, and 2481 clears it.
constexpr std::uint16_t bitPointsLies = bit(11);

// No range check is made here: n must be the number of an existing object, so callers test the
// search error first.
TobjetVolfig& objet(TfigureVolfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

// ------------------------------------------------------------ display texts

// Puts the slice of object n at the end of the names text; the old slice
// goes and the later slices move down by its length. 519 and nothing
// changed when the names text would overflow.
bool remplaceTrancheNom(TfigureVolfig& f, int n, const std::string& tranche) {
    TobjetVolfig& o = objet(f, n);
    const std::size_t debut = o.debutNom, longueur = o.longueurNom;
    // debutNom counts from 1. A start of 0, or a slice running past the end of the text, is
    // treated as no slice: nothing is then erased or discounted.
    const bool ancienneValide = debut >= 1 && debut - 1 + longueur <= f.texteNoms.size();
    // The old slice is discounted before the capacity test, so a name can be replaced by one of
    // the same length even in a full text.
    const std::size_t reste = f.texteNoms.size() - (ancienneValide ? longueur : 0);
    if (reste + tranche.size() > static_cast<std::size_t>(capaciteNoms)) return false;
    if (ancienneValide && longueur > 0) {
        // With "ABfooC" and the slice "Bfoo" (start 2, length 4), the erase leaves "AC", C moves
        // from 6 to 2, and the new slice will start at 3.
        f.texteNoms.erase(debut - 1, longueur);
        for (int a = 1; a <= f.nombreObjets; ++a) {
            TobjetVolfig& autre = objet(f, a);
            if (a != n && autre.longueurNom > 0 && autre.debutNom > debut)
                autre.debutNom = static_cast<std::uint16_t>(autre.debutNom - longueur);
        }
    }
    // Must precede the append: the size before it, plus 1, is the position of the first character
    // added.
    o.debutNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
    o.longueurNom = static_cast<std::uint8_t>(tranche.size());
    f.texteNoms += tranche;
    return true;
}

// Stores the point's name followed by the display text as one slice of the names text, then sets
// or clears the large display bit. The bit is touched last, so a refusal at an earlier step leaves
// the style as it was.
void texteALaPlaceDe(TfigureVolfig& f, TphraseAnalysee& ligne, bool enGrand) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetPoint(f, argument(ligne, 1), ligne.modeControle, erreur);
    if (erreurBloquante(erreur)) {
        echecCite(ligne, erreur, argument(ligne, 1));
        return;
    }
    // The built-in points keep their names: the sentence applies to objects of the user only.
    if (n < premierObjetUtilisateur) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return;
    }
    const std::string_view texte = texteApresDeuxPoints(ligne);
    const commun::Chaine80 nom = nomObjet(f, static_cast<std::uint8_t>(n));
    std::string tranche(nom.vue());
    // For point A, the text "milieu" gives the slice "A milieu". Giving the name itself as text
    // gives just "A", which takes an earlier display text away.
    if (texte != nom.vue()) {
        tranche += ' ';
        tranche += texte;
    }
    // The name counts in the limit: a one-letter name and its blank leave 78 characters for the
    // text.
    tranche.resize(std::min(tranche.size(), longueurMaxTranche));
    // The cut may end on blanks, which the reading of the line written back
    // would drop: without them the text written reads back into the same text.
    tranche.erase(tranche.find_last_not_of(' ') + 1);
    if (!remplaceTrancheNom(f, n, tranche)) {
        echec(ligne, erreurStructureSaturee);
        return;
    }
    std::uint16_t& mot = objet(f, n).style.motStyle;
    mot = static_cast<std::uint16_t>(enGrand ? mot | bitGrandAffichage : mot & ~bitGrandAffichage);
}

// ------------------------------------------------------- particularities

// What one keyword of the particularities does: bits set, then bits
// cleared, then a colour code or a style command (-1 for none).
struct TeffetMot {
    TnumeroPhrase mot;
    std::uint16_t met;
    std::uint16_t ote;
    int couleur;
    int commande;
};

// Rows are sorted by keyword number for the binary search in effetDe. A row changes only the bits
// it names, so the effects of several words add up; 2499 has to clear bit 10 because 2500 may have
// set it earlier.
constexpr std::array effetsMots = {
    TeffetMot{2448, 0, 0, 15, -1},  // blanc
    TeffetMot{2449, 0, 0, 0, -1},   // noir
    TeffetMot{2450, 0, 0, 6, -1},   // gris
    TeffetMot{2451, 0, 0, 7, -1},   // gris foncé
    TeffetMot{2452, 0, 0, 5, -1},   // rose
    TeffetMot{2453, 0, 0, 13, -1},  // rose foncé
    TeffetMot{2454, 0, 0, 4, -1},   // rouge
    TeffetMot{2455, 0, 0, 10, -1},  // rouge foncé
    TeffetMot{2456, 0, 0, 3, -1},   // ciel
    TeffetMot{2457, 0, 0, 12, -1},  // ciel foncé
    TeffetMot{2458, 0, 0, 1, -1},   // bleu
    TeffetMot{2459, 0, 0, 11, -1},  // bleu foncé
    TeffetMot{2460, 0, 0, 14, -1},  // jaune
    TeffetMot{2461, 0, 0, 8, -1},   // jaune foncé
    TeffetMot{2462, 0, 0, 2, -1},   // vert
    TeffetMot{2463, 0, 0, 9, -1},   // vert foncé
    TeffetMot{2464, 0, 0, -1, 40},  // opaque
    TeffetMot{2465, 0, static_cast<std::uint16_t>(bit(9) | bit(10)), -1, -1},  // marque non dessinée
    TeffetMot{2466, bit(11), 0, -1, -1},  // nom non dessiné
    TeffetMot{2467, bit(8), 0, -1, -1},   // tireté
    TeffetMot{2468, bit(9), 0, -1, -1},   // trait épais
    TeffetMot{2469, bit(10), 0, -1, -1},  // non gradué
    TeffetMot{2470, bit(13), 0, -1, -1},  // avec marques numériques
    TeffetMot{2471, 0, 0, -1, 38},        // avec quadrillage
    TeffetMot{2472, 0, 0, -1, 41},        // hachures horizontales
    TeffetMot{2473, 0, 0, -1, 42},        // hachures verticales
    TeffetMot{2474, 0, 0, -1, 43},        // hachures diagonales
    TeffetMot{2475, 0, 0, -1, 44},        // hachures diagonales inverses
    TeffetMot{2476, bit(6), 0, -1, -1},   // nom à gauche
    TeffetMot{2477, bit(4), 0, -1, -1},   // nom au-dessus
    TeffetMot{2478, bit(5), 0, -1, -1},   // nom au-dessous
    TeffetMot{2479, bit(7), 0, -1, -1},   // nom à droite
    TeffetMot{2480, 0, 0, -1, commandeCache},   // non dessiné
    TeffetMot{2481, 0, bit(11), -1, -1},        // points non liés
    TeffetMot{2496, 0, 0, -1, commandeMontre},  // dessiné
    TeffetMot{2497, bit(11), 0, -1, -1},        // points liés
    TeffetMot{2498, 0, bit(9), -1, -1},         // points fins
    TeffetMot{2499, bit(9), bit(10), -1, -1},   // marque fine
    TeffetMot{2500, static_cast<std::uint16_t>(bit(9) | bit(10)), 0, -1, -1},  // marque épaisse
    TeffetMot{2539, static_cast<std::uint16_t>(bit(4) | bit(11)), 0, -1, -1},  // lignes de niveau du premier paramètre
    TeffetMot{2540, static_cast<std::uint16_t>(bit(5) | bit(11)), 0, -1, -1},  // lignes de niveau du deuxième paramètre
};

// Evaluated at compile time. The strictly increasing order, needed by the binary search, also
// rules out duplicate keywords, and a colour code has to fit the range 0..15.
constexpr bool effetsValides() {
    for (std::size_t i = 0; i < effetsMots.size(); ++i) {
        const TeffetMot& e = effetsMots[i];
        if (e.mot < premierMotCle || e.mot > dernierMotCle) return false;
        if (i > 0 && effetsMots[i - 1].mot >= e.mot) return false;
        if (e.couleur >= 0 && e.commande >= 0) return false;
        if (e.couleur > 15) return false;
    }
    return true;
}
static_assert(effetsValides(), "one row per keyword, in increasing order, a colour or a command at most");

const TeffetMot* effetDe(TnumeroPhrase mot) {
    const auto it = std::lower_bound(effetsMots.begin(), effetsMots.end(), mot,
                                     [](const TeffetMot& e, TnumeroPhrase m) { return e.mot < m; });
    // lower_bound gives the first row not below the keyword: for 2482 that is the row of 2496, so
    // equality must be tested. The result is then null, which the caller takes as a keyword
    // without effect here.
    return it != effetsMots.end() && it->mot == mot ? &*it : nullptr;
}

void appliqueEffet(TstyleObjet& s, const TeffetMot& e) {
    // Bits are set first, then cleared, so clearing wins. For 2499 on a style word of 1024 (bit
    // 10), adding bit 9 gives 1536 and removing bit 10 leaves 512.
    s.motStyle = static_cast<std::uint16_t>((s.motStyle | e.met) & ~e.ote);
    // Code 0 is a real colour (2449), which is why absence is marked by -1 and the test includes
    // 0.
    if (e.couleur >= 0) fixeCouleurCode(s, static_cast<commun::TcodeCouleur>(e.couleur));
    if (e.commande >= 0) appliqueCommandeStyle(s, e.commande);
}

// Puts the style word and the flag byte back to their starting values, which depend on the
// object's kind and number, before the particularities of dessinObjet are applied.
void styleInitial(TobjetVolfig& o, int n) {
    TstyleObjet& s = o.style;
    s.motStyle = 0;
    using G = TgenreObjet;
    const bool trace = o.genre == G::cercle || o.genre == G::arc || o.genre == G::courbe || o.genre == G::sphere ||
                       o.genre == G::maillage;
    s.octetDrapeaux = trace ? 1 : 0;
    // Numbers 7 to 10 are built-in objects, the axes 8 to 10 among them; they start with colour
    // code 4, the one of keyword 2454.
    if (n >= 7 && n <= 10) fixeCouleurCode(s, 4);
    // Bit 10 is one of the two mark bits that keyword 2465 clears, so a point starts with its mark
    // drawn.
    if (o.genre == G::point) s.motStyle |= bit(10);
    // Objects of the five kinds above start with their points linked; 2481 among the
    // particularities undoes it.
    if (s.octetDrapeaux == 1) s.motStyle |= bit(11);
}

// Applies the particularities A to object n, with the style reset first or
// not. Ends at the first error, reported into the line.
void appliqueParticularites(TfigureVolfig& f, TphraseAnalysee& ligne, int n, std::string_view a, bool reinitialise) {
    TobjetVolfig& o = objet(f, n);
    // Read before the reset and the keywords, either of which may change visibility; the end of
    // the method compares with it.
    const bool etaitCache = !objetVisible(o.style);
    if (n == f.nombreObjets) styleDernierObjetDonne = true;
    if (reinitialise) styleInitial(o, n);
    std::string texte(sansBlancs(a));
    std::size_t longueur = 0;
    // The colour is taken out of the text first, so that the commas between its components do not
    // reach the word-by-word reading below.
    const std::size_t p = positionCouleurRVB(texte, longueur);
    if (p != std::string::npos) {
        // The first closing parenthesis after the pattern ends the components.
        const std::size_t fin = texte.find(')', p + longueur);
        if (fin == std::string::npos) {
            echec(ligne, erreurCouleurRVB);
            return;
        }
        const std::string composantes = texte.substr(p + longueur, fin - p - longueur);
        // From "tireté, couleur RVB(9, 0, 0)" this leaves "tireté, ", and the trimming below
        // reduces it to "tireté". Separators left in the middle are not trimmed.
        texte.erase(p, fin + 1 - p);
        const auto separateur = [](char c) { return c == ' ' || c == ','; };
        while (!texte.empty() && separateur(texte.front())) texte.erase(0, 1);
        while (!texte.empty() && separateur(texte.back())) texte.pop_back();
        // Both arrays start at zero because composantesRVB fills a driver only for a component
        // given by name. If it refuses, the colour is not applied, but a reset already made stays.
        std::array<std::uint8_t, 3> couleur{}, pilotes{};
        if (!composantesRVB(f, ligne, composantes, couleur, &pilotes)) return;
        fixeCouleurEtObjets(o.style, couleur[0], couleur[1], couleur[2], pilotes[0], pilotes[1], pilotes[2]);
        if (texte.empty()) return;
    }
    Chaine255 reste(texte);
    while (!reste.empty()) {
        commun::Chaine80 mot;
        const TnumeroPhrase cle = separeArgument(reste, mot);
        // Two separators in a row, as left where a colour was cut out, can give an empty word; it
        // is passed over and not reported as unknown.
        if (mot.empty()) continue;
        // Reading stops at the unknown word, and the words before it keep their effect on the
        // style.
        if (cle == 0) {
            echecCite(ligne, erreurMotNonReconnu, mot.vue());
            return;
        }
        // A keyword of the language with no row in the table is accepted and changes nothing.
        if (const TeffetMot* e = effetDe(cle)) appliqueEffet(o.style, *e);
    }
    // Only objects with the flag byte at 1 are recalculated here: when they have just gone from
    // hidden to visible, or when they are of construction 37 with bit 11 clear, even if they were
    // visible before.
    const bool devenuVisible = etaitCache && objetVisible(o.style);
    const bool lieuNonLie = o.construction == constructionLieuPoint && (o.style.motStyle & bitPointsLies) == 0;
    if (o.style.octetDrapeaux == 1 && (devenuVisible || lieuNonLie)) calculeObjet(f, static_cast<std::uint8_t>(n));
}

bool lisDessinables(TfigureVolfig& f, TphraseAnalysee& ligne, int k, TlisteObjets& liste) {
    TnumeroPhrase erreur = 0;
    lisListeObjetsDessinables(f, argument(ligne, k), ligne.modeControle, erreur, liste);
    // Codes up to 516 do not stop the sentence: they are not reported and the list is used as
    // read.
    return !echec(ligne, erreur);
}

void montreOuCache(TfigureVolfig& f, TphraseAnalysee& ligne, bool montre) {
    TlisteObjets liste;
    if (!lisDessinables(f, ligne, 1, liste)) return;
    for (std::uint8_t n : liste) {
        TobjetVolfig& o = objet(f, n);
        // An object already in the wanted state is skipped, which also spares a visible curve a
        // new calculation.
        if (objetVisible(o.style) == montre) continue;
        appliqueCommandeStyle(o.style, montre ? commandeMontre : commandeCache);
        if (montre && o.genre == TgenreObjet::courbe) calculeObjet(f, n);
    }
}

// ------------------------------------------------------------------ traces

void selectionTrace(TfigureVolfig& f, TphraseAnalysee& ligne, bool suite) {
    // The reset comes before the list is read, so a refused list leaves the selection empty, not
    // as it was. The continuation form adds to what is there.
    if (!suite) f.selectionTrace.reset();
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsSansDoublon(f, argument(ligne, 1), ligne.modeControle, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste)
        if (genreObjetDansTable(objet(f, n).construction)) f.selectionTrace.set(n);
}

// True in either trace mode; entreModeTrace sets one of the two flags and clears the other.
bool modeTraceActif(const TfigureVolfig& f) { return f.modeTrace != 0 || f.traceALaDemande != 0; }

// Entering a trace mode needs a selection; the window builds the traces.
void entreModeTrace(TfigureVolfig& f, bool aLaDemande) {
    // With nothing selected the flags stay as they are and no trace request is made; the menus are
    // still refreshed.
    if (f.selectionTrace.any()) {
        f.modeTrace = aLaDemande ? 0 : 1;
        f.traceALaDemande = aLaDemande ? 1 : 0;
        demandeFenetre(f, aLaDemande ? TactionFenetreVolfig::entreModeTraceALaDemande
                                     : TactionFenetreVolfig::entreModeTrace);
    }
    metAJourMenus(f);
}

}  // namespace

void texteALaPlace(TfigureVolfig& f, TphraseAnalysee& ligne) { texteALaPlaceDe(f, ligne, false); }
void texteALaPlaceEnGrand(TfigureVolfig& f, TphraseAnalysee& ligne) { texteALaPlaceDe(f, ligne, true); }

// Gives one object its drawing from a fresh style, so particularities set earlier and not repeated
// in the sentence do not carry over from the style word; changeDessin keeps them.
void dessinObjet(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.modeControle, erreur);
    if (echec(ligne, erreur)) return;
    if (!genreObjetDansTable(objet(f, n).construction)) {
        echecCite(ligne, erreurNonDessinable, argument(ligne, 1));
        return;
    }
    appliqueParticularites(f, ligne, n, argument(ligne, 2), true);
}

void changeDessin(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TlisteObjets liste;
    if (!lisDessinables(f, ligne, 1, liste)) return;
    for (std::uint8_t n : liste) {
        // The particularities are read again for each object, because their effect depends on its
        // construction and current style.
        appliqueParticularites(f, ligne, n, argument(ligne, 2), false);
        // Stops at the first refusal, and the objects already treated keep their new style. This
        // relies on ligne.erreur being 0 when the handler is entered.
        if (ligne.erreur != 0) return;
    }
}

void dessiner(TfigureVolfig& f, TphraseAnalysee& ligne) { montreOuCache(f, ligne, true); }
void gommer(TfigureVolfig& f, TphraseAnalysee& ligne) { montreOuCache(f, ligne, false); }

void dessinsLimitesAuConvexe(TfigureVolfig& f, TphraseAnalysee& ligne) {
    // The solids whose outline can limit a drawing.
    static constexpr std::array<TnumeroConstruction, 32> convexes = {
        35,  36,  135, 138, 146, 147, 150, 151, 155, 156, 172, 173, 174, 175, 176, 181,
        188, 197, 201, 207, 209, 210, 211, 212, 213, 227, 244, 245, 246, 247, 248, 249};
    TnumeroPhrase erreur = 0;
    const int c = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.modeControle, erreur);
    if (echec(ligne, erreur)) return;
    // The test is on the construction number, not on the kind, so an object is refused when its
    // construction is absent from the table, whatever its name.
    if (std::find(convexes.begin(), convexes.end(), objet(f, c).construction) == convexes.end()) {
        echec(ligne, erreurPasConvexe);
        return;
    }
    TlisteObjets liste;
    lisListeObjetsSansDoublon(f, argument(ligne, 2), ligne.modeControle, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        TobjetVolfig& o = objet(f, n);
        // Objects that cannot be drawn are passed over without an error, whereas dessinObjet
        // refuses them.
        if (!genreObjetDansTable(o.construction)) continue;
        o.convexeLimitant = static_cast<std::uint8_t>(c);
        // Curves are recalculated at once to take the new limit into account; for other objects
        // only the number of the convex is recorded.
        if (o.genre == TgenreObjet::courbe) calculeObjet(f, n);
    }
}

void selectionPourTrace(TfigureVolfig& f, TphraseAnalysee& ligne) { selectionTrace(f, ligne, false); }
void suiteSelectionPourTrace(TfigureVolfig& f, TphraseAnalysee& ligne) { selectionTrace(f, ligne, true); }

// Switches mode even when the other trace mode is on, unlike the two start-up forms below, which
// do nothing once either mode is active.
void modeTrace(TfigureVolfig& f, TphraseAnalysee&) { entreModeTrace(f, false); }
void modeTraceALaDemande(TfigureVolfig& f, TphraseAnalysee&) { entreModeTrace(f, true); }
void demarreModeTrace(TfigureVolfig& f, TphraseAnalysee&) {
    if (!modeTraceActif(f)) entreModeTrace(f, false);
}
void demarreModeTraceALaDemande(TfigureVolfig& f, TphraseAnalysee&) {
    if (!modeTraceActif(f)) entreModeTrace(f, true);
}
void sortModeTrace(TfigureVolfig& f, TphraseAnalysee&) {
    // Outside a trace mode nothing is requested, not even a menu update. The selection is not
    // cleared on leaving, so a trace mode can be entered again with the same objects.
    if (!modeTraceActif(f)) return;
    f.modeTrace = 0;
    f.traceALaDemande = 0;
    demandeFenetre(f, TactionFenetreVolfig::quitteModeTrace);
    metAJourMenus(f);
}

void demarreCommentaire(TfigureVolfig& f, TphraseAnalysee&) {
    demandeFenetre(f, TactionFenetreVolfig::afficheCommentaire);
}

}  // namespace volfig::reglages
