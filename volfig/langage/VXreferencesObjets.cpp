/*
 * Turns the names and point groups written in figure text into object numbers of a figure. Single
 * names go through numeroPourNom, which answers nombreObjets + 1 for a name not in use; groups are
 * stripped of brackets, cut into point names and looked up one by one. The functions pass one
 * erreur along: most return at once on a blocking value, while a warning lets the reading go on.
 * The text quoted by the message travels beside it in argumentMessage1, so a later error replaces
 * both.
 */
#include "volfig/langage/VXreferencesObjets.h"

#include <string>

#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXnomsObjets.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;

constexpr TnumeroPhrase phraseAccesInterdit = 9901;  // "Objet d'accès interdit"
constexpr TnumeroPhrase phraseProtege = 9903;        // "Objet protégé"
constexpr TnumeroPhrase questionRedefinir = 10079;   // "Voulez-vous redéfinir #1? (O/N):"
constexpr int premierAxe = 8;        // ox, oy, oz: 8..10
constexpr int premierPlanDeBase = 11;  // oxy, oyz, ozx: 11..13

// Objects built this way are referred to by their two points, not by a name of their own:
// numeroPourNom treats a match with one of them as no match at all.
bool nommeParSesPoints(TnumeroConstruction c) {
    return c == construction::droiteDeuxPoints || c == construction::demiDroiteDeuxPoints ||
           c == construction::segmentDeuxPoints;
}

// The result is a view into the caller's text and lives no longer than it. A text of blanks alone
// becomes empty, which numeroPourNom reports as a missing value.
std::string_view sansBlancsBords(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

std::string sansCaracteres(std::string_view t, std::string_view retires) {
    std::string r;
    for (char c : t)
        if (retires.find(c) == std::string_view::npos) r += c;
    return r;
}

void erreurCitant(TnumeroPhrase numero, std::string_view cite, TnumeroPhrase& erreur) {
    argumentMessage1 = cite;
    erreur = numero;
}

// "#1" := the name and, after a line break, why the object cannot be
// defined: forbidden, or its kind and, unless the kind is the reason,
// protected. The error becomes 522.
void refuseDefinition(const TfigureVolfig& f, int n, TnumeroPhrase& erreur) {
    const TobjetVolfig& o = f.objets[n];
    Chaine255 texte(nomObjet(f, static_cast<std::uint8_t>(n)));
    Chaine255 phrase;
    if (etatBit2(o)) {
        phraseDeNumero(phraseAccesInterdit, phrase);
        texte += "\r\n";
        texte += phrase.vue();
    } else {
        ajouteGenreEntreParentheses(texte, 255, o.genre);
        // erreur still holds the reason the caller came with, so it must not be replaced before
        // this test: after a kind mismatch the kind in parentheses already explains the refusal.
        if (erreur != erreurObjetNeConvientPas && (etatBit1(o) || n < premierObjetUtilisateur) && !etatBit6(o)) {
            phraseDeNumero(phraseProtege, phrase);
            texte += "\r\n";
            texte += phrase.vue();
        }
    }
    argumentMessage1 = texte;
    erreur = erreurObjetExistant;
}

// The points named one after the other in the text (blanks already gone),
// exactly `nombre` of them; 517 with the whole argument otherwise, the
// point reader's own error when one is not a point.
void lisPointsColles(const TfigureVolfig& f, std::string_view argument, std::string_view texte, std::uint8_t mode,
                     TnumeroPhrase& erreur, int* points, int nombre) {
    if (erreurBloquante(erreur)) return;
    // Each pass takes one name off the front of this copy, which holds at most 255 characters; the
    // size test at the end refuses a longer text that the copy would have cut.
    Chaine255 reste(texte);
    for (int i = 0; i < nombre; ++i) {
        TnumeroPhrase erreurNom = 0;
        const Chaine10 nom = lisNomArgument(reste, erreurNom);
        if (erreurNom != 0 || nom.empty()) {
            erreurCitant(erreurDonneeIncorrecte, argument, erreur);
            return;
        }
        // On failure the points already read stay in the array and the others keep the caller's
        // zeros, so the numbers mean nothing until erreur has been checked.
        points[i] = chercheObjetPoint(f, nom.vue(), mode, erreur);
        if (erreurBloquante(erreur)) return;
    }
    // Leftover text is an error: with two points wanted, if A and B were taken and C remains, the
    // whole argument is refused, not cut to its first two points.
    if (!reste.empty() || texte.size() > 255) erreurCitant(erreurDonneeIncorrecte, argument, erreur);
}

// The object 1..count of that kind and name whose construction is not
// `exclue` (-1: none excluded); 0 when none.
int chercheParGenreEtNom(const TfigureVolfig& f, G genre, int exclue, std::string_view nom, int premier = 1) {
    for (int i = premier; i <= f.nombreObjets; ++i) {
        const TobjetVolfig& o = f.objets[i];
        if (o.genre == genre && o.construction != exclue && nomObjetMemeNom(f, static_cast<std::uint8_t>(i), nom))
            return i;
    }
    return 0;
}

// Answer for a line, ray or segment that has its own name. second = 0 tells the caller that
// premier is the object itself and not the first of two points. An undefined object gives only a
// warning, which never hides a blocking error.
void objetNomme(const TfigureVolfig& f, int n, std::string_view texte, TnumeroPhrase& erreur, int& premier,
                int& second) {
    premier = n;
    second = 0;
    if (f.objets[n].indefini != 0 && !erreurBloquante(erreur)) erreurCitant(avertissementAntecedentNonValide, texte, erreur);
}

}  // namespace

// ------------------------------------------------------------- one name

int numeroPourNom(const TfigureVolfig& f, G genre, std::string_view nomDonne, TnumeroPhrase& erreur,
                  std::uint8_t mode) {
    // Answers 0 when nothing could be looked up (blocked entry or empty name), the object's number
    // when the name is in use, and nombreObjets + 1 when it is free. The number also comes back
    // with an error set, so callers test erreur before using it.
    if (erreurBloquante(erreur)) return 0;
    const std::string_view nom = sansBlancsBords(nomDonne);
    if (nom.empty()) {
        erreur = erreurDonneeManquante;
        return 0;
    }
    int n = chercheObjetParNomEcrit(f, nom);
    // A vector is tried only when nothing bears the name as written.
    if (n == 0) n = chercheObjetParNom(f, nom, G::vecteur);
    // A two-point line, ray or segment counts as not found, so the name goes on to verifieNomObjet
    // like a new one.
    if (n != 0 && nommeParSesPoints(f.objets[n].construction)) n = 0;
    if (n == 0) {
        verifieNomObjet(genre, nom, erreur);
        return f.nombreObjets + 1;
    }
    const TobjetVolfig& o = f.objets[n];
    // Forbidden access is tested before the kind and hides a mismatch, but only from
    // modeChargementFichier up; in lower modes such an object is judged by its kind alone. Both
    // cases keep n, which numeroObjetADefinir needs to describe the object.
    if (mode >= modeChargementFichier && etatBit2(o)) {
        erreurCitant(erreurAccesInterdit, nomObjet(f, static_cast<std::uint8_t>(n)).vue(), erreur);
    } else if (!genresCompatibles(o.genre, genre)) {
        Chaine255 cite(nomObjet(f, static_cast<std::uint8_t>(n)));
        ajouteGenreEntreParentheses(cite, 255, o.genre);
        argumentMessage1 = cite;
        erreur = erreurObjetNeConvientPas;
    }
    return n;
}

// For an argument that must already exist, unlike numeroObjetADefinir, which accepts a new name.
int chercheObjetArgument(const TfigureVolfig& f, G genre, std::string_view nom, TnumeroPhrase& erreur,
                         std::uint8_t mode) {
    if (erreurBloquante(erreur)) return 0;
    const int n = numeroPourNom(f, genre, nom, erreur, mode);
    if (erreurBloquante(erreur)) return n;
    // With 12 objects a free name comes back as 13: it is turned into an unknown-name error here,
    // before n serves as an index. A name that verifieNomObjet refused with a blocking error has
    // already left with that error.
    if (n > f.nombreObjets) {
        erreurCitant(erreurNomInconnu, nom, erreur);
        return n;
    }
    // Testing for 0, and not just for a non-blocking value, keeps a warning that was there before.
    // Only the dialog warns about an undefined object.
    if (erreur == 0 && mode == modeDialogue && f.objets[n].indefini != 0)
        erreurCitant(avertissementAntecedentNonValide, nom, erreur);
    return n;
}

int chercheObjetPoint(const TfigureVolfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur) {
    return chercheObjetArgument(f, G::point, nom, erreur, mode);
}

// Simpler lookup than numeroPourNom: no kind to match, no trimming of blanks and no second try
// among vectors. An unknown name gives 0, not nombreObjets + 1.
int chercheObjetNomVerifie(const TfigureVolfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur) {
    if (erreurBloquante(erreur)) return 0;
    const int n = chercheObjetParNomEcrit(f, nom);
    if (n == 0)
        erreurCitant(erreurNomInconnu, nom, erreur);
    else if (mode >= modeChargementFichier && etatBit2(f.objets[n]))
        erreurCitant(erreurAccesInterdit, nom, erreur);
    return n;
}

int chercheObjetLibre(const TfigureVolfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur) {
    const int n = chercheObjetNomVerifie(f, nom, mode, erreur);
    // The order of the two tests matters: after an unknown name n is 0 and designates no object to
    // examine.
    if (!erreurBloquante(erreur) && !objetLibre(f.objets[n])) erreurCitant(erreurObjetNonLibre, nom, erreur);
    return n;
}

void nomDejaPris(const TfigureVolfig& f, G genre, std::string_view nom, TnumeroPhrase& erreur) {
    if (erreurBloquante(erreur)) return;
    for (int i = 1; i <= f.nombreObjets; ++i) {
        const TobjetVolfig& o = f.objets[i];
        // Segments and rays may share their name with an object of another kind, so they never
        // count as a clash.
        if (o.genre == G::segment || o.genre == G::demiDroite) continue;
        // The whole table is walked because the lookup by name answers a single object, while
        // another one of an incompatible kind may bear the same name. Compatible kinds do not
        // clash, which lets an object be redefined under its own name.
        if (nomObjetMemeNom(f, static_cast<std::uint8_t>(i), nom) && !genresCompatibles(o.genre, genre)) {
            erreurCitant(erreurObjetExistant, nom, erreur);
            return;
        }
    }
}

// Number under which an object is to be created or redefined: nombreObjets + 1 for a new one,
// otherwise the existing object once it has passed the checks on kind, predefined objects, name
// clashes and protection, and, in the dialog, the user's consent.
int numeroObjetADefinir(const TfigureVolfig& f, G genre, std::string_view nom, TnumeroPhrase& erreur,
                        std::uint8_t mode) {
    if (erreurBloquante(erreur)) return 0;
    const int n = numeroPourNom(f, genre, nom, erreur, mode);
    // These two errors come with the number of a real object, so the refusal can describe it. An
    // empty or malformed name has no object to describe and leaves below with its own error.
    if (erreur == erreurObjetNeConvientPas || erreur == erreurAccesInterdit) {
        refuseDefinition(f, n, erreur);
        return n;
    }
    if (erreurBloquante(erreur)) return n;
    if (n < premierObjetUtilisateur) {
        refuseDefinition(f, n, erreur);
        return n;
    }
    const bool nouveau = n > f.nombreObjets;
    if (!nouveau) {
        nomDejaPris(f, genre, sansBlancsBords(nom), erreur);
        // The code stays the same; the call replaces the bare name in argumentMessage1 with the
        // description of object n.
        if (erreur == erreurObjetExistant) refuseDefinition(f, n, erreur);
    }
    // Modes below modeChargementFichier stop here, so neither protection nor the question applies
    // to them. A new name has nothing to protect.
    if (erreurBloquante(erreur) || mode < modeChargementFichier || nouveau) return n;
    const TobjetVolfig& o = f.objets[n];
    if (etatBit1(o) && !etatBit6(o)) {
        refuseDefinition(f, n, erreur);
        return n;
    }
    if (mode == modeDialogue) {
        // The watcher must exist before the question is shown, since the figure may be gone when
        // the box closes. From then on f and o are not read again; a lost figure is answered like
        // a refusal.
        const FigureSuivie suivie(f);
        const std::string question =
            phraseAvecArguments(questionRedefinir, nomEcritObjet(f, static_cast<std::uint8_t>(n)).vue());
        if (!questionOuiNon(question) || suivie.perdue()) erreur = erreurRefusUtilisateur;
    }
    return n;
}

// ------------------------------------------------- points written together

Chaine10 lisNomArgument(Chaine255& texte, TnumeroPhrase& erreur) {
    // Removes the name it reads from the front of texte, so repeated calls read the names of a
    // group in order. A blocked entry leaves texte as it was and gives an empty name.
    if (erreurBloquante(erreur)) return {};
    return commun::lisNomPointCommun(texte, erreur);
}

void lisDeuxPoints(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second) {
    int points[2] = {0, 0};
    lisPointsColles(f, texte, sansCaracteres(texte, " "), mode, erreur, points, 2);
    premier = points[0];
    second = points[1];
}

// Compares object numbers only: the same point given twice is an error in every mode.
void deuxPointsDistinctsDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                                TnumeroPhrase& erreur, int& premier, int& second) {
    lisDeuxPoints(f, texte, mode, erreur, premier, second);
    if (!erreurBloquante(erreur) && premier == second) erreur = erreurPointsIdentiques;
}

void deuxPointsNonConfondus(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                            TnumeroPhrase& erreur, int& premier, int& second) {
    deuxPointsDistinctsDeTexte(f, texte, mode, erreur, premier, second);
    // Two different points that lie together are only a warning, since moving one may separate
    // them; it is not looked for in lower modes, nor when another warning is already set.
    if (erreur == 0 && mode >= modeChargementFichier &&
        pointsConfondus(f, static_cast<std::uint8_t>(premier), static_cast<std::uint8_t>(second)))
        erreur = avertissementPointsConfondus;
}

void lisTroisPoints(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    int& premier, int& second, int& troisieme) {
    int points[3] = {0, 0, 0};
    // Brackets and commas go as well as blanks, so "(A, B, C)" is read like "ABC".
    lisPointsColles(f, texte, sansCaracteres(texte, " (),[]"), mode, erreur, points, 3);
    premier = points[0];
    second = points[1];
    troisieme = points[2];
}

void troisPointsDistincts(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                          int& premier, int& second, int& troisieme) {
    lisTroisPoints(f, texte, mode, erreur, premier, second, troisieme);
    // All three pairs are needed: in A, B, A only the last comparison finds the repeat.
    if (!erreurBloquante(erreur) && (premier == second || second == troisieme || premier == troisieme))
        erreur = erreurPointsIdentiques;
}

void triangleDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                     int& premier, int& second, int& troisieme) {
    troisPointsDistincts(f, texte, mode, erreur, premier, second, troisieme);
    if (erreur == 0 && mode >= modeChargementFichier &&
        alignesTroisObjets(f, static_cast<std::uint8_t>(premier), static_cast<std::uint8_t>(second),
                           static_cast<std::uint8_t>(troisieme)))
        erreur = avertissementPointsAlignes;
}

// Only the vertex is compared with the other two points, hence lisTroisPoints and not
// troisPointsDistincts: A, B, A is accepted, while A, A, B is refused because the vertex is also
// the first point.
void angleDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                  int& premier, int& sommet, int& troisieme) {
    lisTroisPoints(f, texte, mode, erreur, premier, sommet, troisieme);
    if (erreurBloquante(erreur)) return;
    if (sommet == premier || sommet == troisieme)
        erreur = erreurAngleNonDefini;
    else if (erreur == 0 &&
             (pointsConfondus(f, static_cast<std::uint8_t>(sommet), static_cast<std::uint8_t>(premier)) ||
              pointsConfondus(f, static_cast<std::uint8_t>(sommet), static_cast<std::uint8_t>(troisieme))))
        erreur = avertissementAngleNonDefini;
}

// ----------------------------------------------- lines, rays, segments, planes

void segmentDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    bool pointsSepares, int& premier, int& second) {
    // A blocked entry leaves premier and second untouched, so the caller must have given them a
    // value.
    if (erreurBloquante(erreur)) return;
    std::string_view t = texte;
    if (t.starts_with('[')) {
        t.remove_prefix(1);
        if (t.ends_with(']')) t.remove_suffix(1);
    }
    // A segment with its own name comes before the reading as points: one named s answers its
    // number and 0, while "[AB]" answers the numbers of A and B. Two-point segments are left out
    // of the search so that they are always given by their points.
    if (const int n = chercheParGenreEtNom(f, G::segment, construction::segmentDeuxPoints, t)) {
        objetNomme(f, n, texte, erreur, premier, second);
        return;
    }
    if (pointsSepares)
        deuxPointsNonConfondus(f, t, mode, erreur, premier, second);
    else
        lisDeuxPoints(f, t, mode, erreur, premier, second);
}

void demiDroiteDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       int& premier, int& second) {
    if (erreurBloquante(erreur)) return;
    const std::string t = sansCaracteres(texte, " (),[]");
    if (t == "ox" || t == "oy" || t == "oz") {
        // The second letter gives the axis: for "oz", 'z' - 'x' is 2 and the answer is 8 + 2 = 10.
        premier = premierAxe + (t[1] - 'x');
        second = 0;
        return;
    }
    if (const int n = chercheParGenreEtNom(f, G::demiDroite, construction::demiDroiteDeuxPoints, t)) {
        objetNomme(f, n, texte, erreur, premier, second);
        return;
    }
    deuxPointsNonConfondus(f, t, mode, erreur, premier, second);
}

void droiteDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second) {
    if (erreurBloquante(erreur)) return;
    std::string_view t = texte;
    if (t.starts_with('(')) {
        t.remove_prefix(1);
        if (t.ends_with(')')) t.remove_suffix(1);
    }
    // The first object in table order that is a point or a line with its own name decides.
    // Two-point lines and other kinds bearing the name are passed over, and the text is then read
    // as two points.
    for (int i = 1; i <= f.nombreObjets; ++i) {
        const TobjetVolfig& o = f.objets[i];
        if (!nomObjetMemeNom(f, static_cast<std::uint8_t>(i), t)) continue;
        // A lone point name gets its own message here; read as a pair it would only be reported as
        // an incorrect value.
        if (o.genre == G::point) {
            erreurCitant(erreurPointPasDroite, texte, erreur);
            return;
        }
        if (o.genre == G::droite && o.construction != construction::droiteDeuxPoints) {
            objetNomme(f, i, texte, erreur, premier, second);
            return;
        }
    }
    deuxPointsNonConfondus(f, t, mode, erreur, premier, second);
}

void planDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                 int& premier, int& second, int& troisieme) {
    // Set before the error test, so a blocked entry still answers the base plane 13 with two
    // zeros.
    premier = premierPlanDeBase + 2;
    second = troisieme = 0;
    if (erreurBloquante(erreur)) return;
    std::string_view t = texte.substr(0, 80);
    if (t.starts_with('(')) {
        t.remove_prefix(1);
        if (t.ends_with(')')) t.remove_suffix(1);
    }
    // The base planes are accepted with their letters in several orders: "oxy" and "xoy" give 11,
    // "yoz" gives 12, "xoz" and "ozx" give 13. A text such as "oxx" holds no pair of axes and goes
    // on to the search by name.
    if (t.size() == 3 && (t[2] == 'x' || t[2] == 'y' || t[2] == 'z') && t.find('o') != std::string_view::npos) {
        const bool x = t.find('x') != std::string_view::npos;
        const bool y = t.find('y') != std::string_view::npos;
        const bool z = t.find('z') != std::string_view::npos;
        if (x && y) {
            premier = premierPlanDeBase;
            return;
        }
        if (x && z) {
            premier = premierPlanDeBase + 2;
            return;
        }
        if (y && z) {
            premier = premierPlanDeBase + 1;
            return;
        }
    }
    // The search starts at the user's objects, the base planes having been dealt with above.
    // second and troisieme are still 0, which marks premier as the plane itself.
    if (const int n = chercheParGenreEtNom(f, G::plan, -1, t, premierObjetUtilisateur)) {
        if (f.objets[n].indefini != 0) erreurCitant(avertissementAntecedentNonValide, t, erreur);
        premier = n;
        return;
    }
    triangleDeTexte(f, t, mode, erreur, premier, second, troisieme);
    // Whatever stopped the reading of the three points, the message quotes the whole plane. A
    // warning, such as aligned points, is kept.
    if (erreurBloquante(erreur)) erreurCitant(erreurPlanIncorrect, t, erreur);
}

// Finds the kind by trial: first an object of that name, then a plane, then the form its brackets
// announce. The caller gets no error, only G::aucun when nothing fits, but the trials may change
// argumentMessage1.
TgenreObjet genreObjetParNom(const TfigureVolfig& f, std::string_view texte) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, texte, modeTexte, erreur);
    if (erreur == 0) {
        const TobjetVolfig& o = f.objets[n];
        // A user's line with construction 0 or built on two points does not settle the kind by its
        // name; the text itself is then examined.
        const bool droiteSansNom = o.genre == G::droite && n >= premierObjetUtilisateur &&
                                   (o.construction == 0 || o.construction == construction::droiteDeuxPoints);
        if (!droiteSansNom) return o.genre;
    }
    int a = 0, b = 0, c = 0;
    erreur = 0;
    planDeTexte(f, texte, modeTexte, erreur, a, b, c);
    if (!erreurBloquante(erreur)) return G::plan;
    if (texte.starts_with('(') && texte.ends_with(')')) {
        // Each trial needs erreur back at 0: the readers return at once on a blocking value, and
        // the failure of the plane would make this one fail too.
        erreur = 0;
        droiteDeTexte(f, texte, modeTexte, erreur, a, b);
        if (!erreurBloquante(erreur)) return G::droite;
    }
    if (texte.starts_with('[') && texte.ends_with(']')) {
        erreur = 0;
        // With pointsSepares true, the same point written twice is not taken for a segment.
        segmentDeTexte(f, texte, modeTexte, erreur, true, a, b);
        if (!erreurBloquante(erreur)) return G::segment;
    }
    if (texte.starts_with('[') && texte.ends_with(')')) {
        erreur = 0;
        demiDroiteDeTexte(f, texte, modeTexte, erreur, a, b);
        if (!erreurBloquante(erreur)) return G::demiDroite;
    }
    return G::aucun;
}

// ------------------------------------------------------------------- keys

bool toucheDejaUtilisee(const TfigureVolfig& f, std::uint8_t touche, int proprio) {
    // Having no key is not a conflict, so several commands may be without one. proprio is left out
    // of the search so that a command can keep its own key; 0 leaves out none, as objects are
    // numbered from 1.
    if (touche == commun::toucheAucune) return false;
    for (int i = 1; i <= f.nombreObjets; ++i)
        if (i != proprio && f.objets[i].genre == G::commande && toucheObjet(f.objets[i]) == touche) return true;
    return false;
}

}  // namespace volfig
