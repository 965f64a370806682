/*
 * Writes the sentence that states a space object, plain for a definition or in formula notation
 * for a description. The work has two stages: the argument text is built as items separated by
 * ";", then these items fill the placeholders of a template. A built-in object takes its names
 * from a constant table, an object made by a prototype follows that prototype's argument map, and
 * the others follow the piece table of their construction. The order and number of items must
 * match the template, so an empty item still keeps its separator. The figure is read and never
 * changed.
 */
#include "volfig/langage/VXphrasesObjets.h"

#include <algorithm>
#include <array>
#include <span>

#include "commun/FxNumeroCommun.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/langage/VXmorceauxPhrases.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;
using M = TmorceauPhrase;

// Filling a template splits the arguments at ";", so a ";" that belongs to a name such as
// "\A;s:A\" travels as this byte. texteDescriptionObjet turns it back once the template is filled.
constexpr char pointVirguleProtege = '\xFF';  // ";" inside an item
constexpr std::size_t longueurMaxMorceau = 80;
constexpr std::size_t longueurMaxNom = 10;
// A math-text list past these lengths is written in plain form instead, so
// that the description stays within what the math writer lays out.
constexpr std::size_t longueurMaxListeMath = 150;
constexpr std::size_t longueurMaxListeGroupeeMath = 200;
// A description longer than this is broken into lines.
constexpr std::size_t longueurDescriptionSansCoupure = 100;
// Counts visible characters, not bytes: the backslashes and hidden lists of math text take no
// column.
constexpr std::size_t colonnesParLigne = 77;

constexpr TnumeroPhrase phraseDegre = 2482, phraseRadian = 2483;
constexpr TnumeroPhrase phraseAvec = 2523, phraseSans = 2524;
constexpr TnumeroPhrase phrasePlanMuniDuRepere = 2093;

constexpr TnumeroConstruction droiteDeuxPoints = 30, demiDroiteDeuxPoints = 33, segmentDeuxPoints = 34;
constexpr TnumeroConstruction intersectionDroitePlan = 11, intersectionDeuxDroites = 13;

// These objects have no name of their own to append: "(AB)", "[AB)" or "[AB]" is both their name
// and their definition.
bool nommeParSesPoints(TnumeroConstruction c) {
    return c == droiteDeuxPoints || c == demiDroiteDeuxPoints || c == segmentDeuxPoints;
}

std::string phrase(TnumeroPhrase n) {
    commun::Chaine255 t;
    phraseDeNumero(n, t);
    return t.texte();
}

std::string coupe(std::string t, std::size_t longueur) {
    if (t.size() > longueur) t.resize(longueur);
    return t;
}

// The built-in objects: their sentence and the names that fill it, plain
// and in formula notation, in the order of the placeholders.
struct ObjetDeBase {
    // The two name lists run in parallel and end at the first null pointer, or at the fourth name
    // when the row is full.
    TnumeroPhrase phrase;
    std::array<const char*, 4> noms;
    std::array<const char*, 4> nomsMath;
};
// The row index is the object number, so row 0 is a filler and the rows cannot be reordered. Row 8
// is "ox", the first of the axes and planes that reference() recognises by number.
constexpr std::array<ObjetDeBase, nombreObjetsDeBase + 1> objetsDeBase{{
    {0, {}, {}},
    {2547, {"Rxyz"}, {"\\Rxyz;s:Rxyz\\"}},
    {2553, {"Uxyz", "Rxyz"}, {"\\Uxyz;s:Uxyz\\", "\\Rxyz;s:Rxyz\\"}},
    {2550, {"time"}, {"\\time;s:time\\"}},
    {2548, {"vec(i)", "Rxyz"}, {"\\vec(i)\\", "\\Rxyz;s:Rxyz\\"}},
    {2549, {"vec(j)", "Rxyz"}, {"\\vec(j)\\", "\\Rxyz;s:Rxyz\\"}},
    {2552, {"vec(k)", "Rxyz"}, {"\\vec(k)\\", "\\Rxyz;s:Rxyz\\"}},
    {2544, {"o", "Rxyz"}, {"\\o\\", "\\Rxyz;s:Rxyz\\"}},
    {2545, {"ox", "Rxyz"}, {"\\ox\\", "\\Rxyz;s:Rxyz\\"}},
    {2546, {"oy", "Rxyz"}, {"\\oy\\", "\\Rxyz;s:Rxyz\\"}},
    {2551, {"oz", "Rxyz"}, {"\\oz\\", "\\Rxyz;s:Rxyz\\"}},
    {phrasePlanMuniDuRepere, {"o", "vec(i)", "vec(j)", "oxy"}, {"\\o\\", "\\vec(i)\\", "\\vec(j)\\", "\\oxy\\"}},
    {phrasePlanMuniDuRepere, {"o", "vec(j)", "vec(k)", "oyz"}, {"\\o\\", "\\vec(j)\\", "\\vec(k)\\", "\\oyz\\"}},
    {phrasePlanMuniDuRepere, {"o", "vec(k)", "vec(i)", "ozx"}, {"\\o\\", "\\vec(k)\\", "\\vec(i)\\", "\\ozx\\"}},
}};

// Object numbers start at 1; 0 stands for no object.
bool existe(const TfigureVolfig& f, int n) { return n >= 1 && n <= f.nombreObjets; }
bool estObjetDeBase(int n) { return n >= 1 && n <= nombreObjetsDeBase; }

// The argument text of one object in one form, piece by piece.
class Arguments {
public:
    // The object must exist, since its record is bound here without a check. An instance holds
    // references into the figure and is meant for one text, built on the spot.
    Arguments(const TfigureVolfig& f, int n, bool formeMath, bool listeParametres)
        : f_(f), n_(static_cast<std::uint8_t>(n)), o_(f.objets[static_cast<std::size_t>(n)]), math_(formeMath),
          parametres_(listeParametres) {}

    // The pieces come first, in placeholder order, and the object's own name last. For an object C
    // whose one piece is a reference to parent d, the plain text is "d;C". A construction without
    // a row yields the name alone.
    std::string construit() const {
        const TnumeroConstruction c = o_.construction;
        std::string t;
        if (const TlignePhraseObjet* ligne = lignePhraseObjet(c))
            for (const TpieceArgument& p : ligne->pieces) {
                // A row that uses all its pieces has no end mark, and the loop then stops at the
                // end of the array.
                if (p.genre == M::fin) break;
                t += piece(p);
            }
        if (nommeParSesPoints(c)) return t;
        // The parameter list names both points of an intersection pair at once, which is why
        // piece() leaves out the digit 1 or 2 in that form.
        if (parametres_ && (c == intersectionDroitePlan || c == intersectionDeuxDroites))
            t += nomPaireIntersection(f_, n_).vue();
        else
            t += reference(n_);
        // The unit follows the own name as one more item. The condition must stay the same as in
        // modeleObjet, which picks the template that has a placeholder for it.
        if (o_.uniteLongueur != 0 && aFormeUniteLongueur(c)) t += ";" + reference(o_.uniteLongueur);
        return t;
    }

    // An object made by a prototype, from the prototype's argument map: the
    // result's marker stands for the object, a given object's marker for the
    // argument its step filled (a line by its two parents in brackets, a
    // real or a vector by its formula, a plane by its parents). The
    // parameter list lists the given objects in order, then the object.
    std::string selonPrototype(const TprototypeFigure& proto) const {
        // The value argument(k) is read in two ways: as a parent number for lines, planes and
        // other objects, and as a stored argument number for reals and vectors. The genre of the
        // given object decides which.
        const int donnes = proto.nombreDonnes;
        const auto argument = [&](int k) { return static_cast<int>(proto.argumentsDonnes[static_cast<std::size_t>(k - 1)]); };
        const auto genre = [&](int k) { return static_cast<G>(proto.genresDonnes[static_cast<std::size_t>(k - 1)]); };
        std::string t;
        if (parametres_) {
            for (int k = 1; k <= donnes; ++k) {
                const int x = argument(k);
                switch (genre(k)) {
                    case G::droite: t += p(x) + (parentK(x + 1) != 0 ? p(x + 1) : std::string()) + ";"; break;
                    case G::reel: case G::vecteur: t += formule(x) + ";"; break;
                    // No ";" is added here because plan() already ends with one.
                    case G::plan: t += plan(x); break;
                    default: t += p(x) + ";"; break;
                }
            }
            return t + reference(n_);
        }
        // The map is read byte by byte. With two given objects, bytes 1 and 2 stand for them, byte
        // 3 for the object made, and ";" is copied; a byte outside 1 to 3 is skipped.
        for (const char octet : proto.carteArguments.vue()) {
            if (octet == ';') {
                t += ';';
                continue;
            }
            const int m = static_cast<unsigned char>(octet);
            if (m < 1 || m > donnes + 1) continue;
            if (m == donnes + 1) {
                t += reference(n_);
                continue;
            }
            const int x = argument(m);
            std::string morceau;
            switch (genre(m)) {
                case G::droite: morceau = deuxParents(x, "(", ")"); break;
                case G::reel: case G::vecteur: morceau = formule(x); break;
                case G::plan: morceau = plan(x); break;
                default: morceau = p(x); break;
            }
            // The map supplies its own separators, so the ";" that deuxParents and plan put at the
            // end is removed; kept, it would add an empty item and shift the following ones.
            if (!morceau.empty() && morceau.back() == ';') morceau.pop_back();
            t += morceau;
        }
        return t;
    }

private:
    // R(b): the written name; in math text a formula naming it, listed as a
    // scalar unless it is a vector or a built-in axis or plane.
    std::string reference(std::uint8_t b) const {
        // A missing parent gives an empty text, which lets callers join names without testing each
        // one.
        if (b == 0 || b > f_.nombreObjets) return {};
        const std::string ecrit(nomEcritObjet(f_, b).vue());
        if (!math_) return coupe(ecrit, longueurMaxNom);
        if (f_.objets[b].genre == G::vecteur || (b >= 8 && b <= nombreObjetsDeBase))
            return coupe("\\" + ecrit + "\\", longueurMaxMorceau);
        // An object AB becomes "\AB;s:AB\" with the ";" protected, because this text is itself an
        // item of a list separated by ";".
        return coupe("\\" + ecrit + pointVirguleProtege + "s:" + ecrit + "\\", longueurMaxMorceau);
    }
    std::uint8_t parentK(int k) const { return parent(f_, n_, k); }
    std::string p(int k) const { return reference(parentK(k)); }

    // "[AB]" and its kin; the first parent alone when there is no second.
    std::string deuxParents(int k, const char* ouvre, const char* ferme) const {
        // For parents A and B between square brackets the result is "[AB];", or "AB;" in the
        // parameter list. A line given as a single object d gives "d;".
        if (parentK(k + 1) == 0) return p(k) + ";";
        if (parametres_) return p(k) + p(k + 1) + ";";
        return ouvre + p(k) + p(k + 1) + ferme + ";";
    }
    std::string plan(int k) const {
        if (parentK(k + 1) != 0) return p(k) + p(k + 1) + p(k + 2) + ";";
        return p(k) + ";";
    }
    // Stored arguments are numbered from 1 while the object's entries start at debutCodes, so
    // argument 1 is entry debutCodes itself.
    int entree(int k) const { return o_.debutCodes + k - 1; }
    // Stored argument k, or nothing when the object has fewer (its entry
    // would be another object's).
    std::string formule(int k) const {
        if (k < 1 || k > o_.nombreCodes) return {};
        commun::Chaine255 t;
        texteDefinitionMathObjet(f_, entree(k), math_, t);
        return t.texte();
    }
    // The names of a function's variables are stored as one text: with "xyz", rank 1 gives "y;". A
    // missing argument or character still yields an item, so later placeholders keep their places.
    std::string variable(int k, std::size_t rang) const {
        const std::string t = k >= 1 && k <= o_.nombreCodes ? texteStocke(f_, entree(k)) : std::string();
        const std::string c = rang < t.size() ? t.substr(rang, 1) : std::string();
        return math_ ? "\\" + c + "\\;" : c + ";";
    }
    std::string fonction(int k, int variables) const {
        // The lone ";" holds the place of the missing function in the template.
        if (k < 1 || k > o_.nombreCodes) return ";";
        return texteFonctionStockee(f_, entree(k), math_, variables);
    }
    // Q(k): a line, half-line or segment through two points by its points
    // in brackets, any other parent by its name.
    std::string elementListe(int k) const {
        // The points come from the parent b and not from the object being described: a segment
        // through A and B appears as "[AB]" in the list of the object that uses it.
        const std::uint8_t b = parentK(k);
        if (b == 0) return {};
        const TnumeroConstruction c = f_.objets[b].construction;
        if (!nommeParSesPoints(c)) return reference(b);
        const char* ouvre = c == droiteDeuxPoints ? "(" : "[";
        const char* ferme = c == segmentDeuxPoints ? "]" : ")";
        return ouvre + reference(parent(f_, b, 1)) + reference(parent(f_, b, 2)) + ferme;
    }
    // The separator is written before each element but the first, and a range whose end lies
    // before its start gives an empty text.
    std::string listeSeule(int premier, int dernier) const {
        std::string t;
        for (int k = premier; k <= dernier; ++k) {
            if (k > premier) t += ", ";
            t += elementListe(k);
        }
        return t;
    }
    std::string liste(int premier, int dernier) const {
        std::string t = listeSeule(premier, dernier);
        // The whole list is rebuilt by a second instance with the math form off, rather than cut,
        // since a cut could fall inside a name and leave its backslashes unpaired. The plain list
        // is not measured again.
        if (math_ && t.size() > longueurMaxListeMath) t = Arguments(f_, n_, false, parametres_).listeSeule(premier, dernier);
        return t + ";";
    }
    // Points A, B and C give "ABC", or "\ABC;s:A,B,C\" in math text with the ";" protected: the
    // joined form is shown and the list keeps the separate names. No ";" ends the result; callers
    // that need one add it.
    std::string nomsColles(int premier, int dernier) const {
        std::string noms, liste;
        for (int k = premier; k <= dernier; ++k) {
            const std::string nom(nomEcritObjet(f_, parentK(k)).vue());
            noms += nom;
            if (k > premier) liste += ',';
            liste += nom;
        }
        if (!math_) return noms;
        return "\\" + noms + pointVirguleProtege + "s:" + liste + "\\";
    }
    bool parentEstPoint(int k) const {
        const std::uint8_t b = parentK(k);
        return b != 0 && f_.objets[b].genre == G::point;
    }
    std::string listeGroupeeSeule() const {
        std::string t;
        const int n = o_.nombreParents;
        // The index j moves on while the next parent is also a point, so i to j is the longest run
        // of points. Parents A, B, C, d, E, where d is a line, give "ABC, d, E". A parent standing
        // alone goes through p(), and i then jumps past the run.
        for (int i = 1; i <= n;) {
            if (i > 1) t += ", ";
            int j = i;
            while (j < n && parentEstPoint(j) && parentEstPoint(j + 1)) ++j;
            t += j > i ? nomsColles(i, j) : p(i);
            i = j + 1;
        }
        return t;
    }
    std::string listeGroupee() const {
        std::string t = listeGroupeeSeule();
        if (math_ && t.size() > longueurMaxListeGroupeeMath) t = Arguments(f_, n_, false, parametres_).listeGroupeeSeule();
        return t + ";";
    }
    // The offset skips the stored arguments that come before the pairs. With offset 1, parents A
    // and B take arguments 2 and 3 and give "(A,2) (B,3);" when those arguments are 2 and 3.
    std::string couples(int decalage) const {
        std::string t;
        for (int i = 1; i <= o_.nombreParents; ++i) {
            if (i > 1) t += ' ';
            t += "(" + p(i) + "," + formule(i + decalage) + ")";
        }
        return t + ";";
    }
    // Three lists, the first ending at the object's work-cell-start field.
    std::string troisListes() const {
        const int n = o_.nombreParents;
        // The clamp keeps the split within the parents whatever the field holds. With 7 parents
        // and m = 2, h is 2 + 5 / 2 = 4, so the lists are 1 to 2, 3 to 4 and 5 to 7: an odd
        // remainder makes the last list the longer. An empty list still gives its ";".
        const int m = std::clamp<int>(o_.debutCellules, 0, n);
        const int h = m + (n - m) / 2;
        return liste(1, m) + liste(m + 1, h) + liste(h + 1, n);
    }
    // A list of h parents, then for each of them in order: a point takes the
    // next parent after the list, any other object the next stored argument.
    std::string listeMixte() const {
        const int n = o_.nombreParents;
        // Each listed object has one companion, either a parent or a formula, so parents and
        // stored arguments together make twice the length of the list. With parents A, d, B and
        // one formula, h is (3 + 1) / 2 = 2: the list is "A, d", then point A takes B and d takes
        // the formula.
        const int h = std::clamp((n + o_.nombreCodes) / 2, 0, n);
        std::string t = liste(1, h);
        std::string suite;
        int parentSuivant = h + 1, formuleSuivante = 1;
        for (int i = 1; i <= h; ++i) {
            if (i > 1) suite += ", ";
            // Two separate counters advance here, so the companions must be taken in list order.
            suite += parentEstPoint(i) ? p(parentSuivant++) : formule(formuleSuivante++);
        }
        return t + suite + ";";
    }
    std::string texteAffichage() const {
        commun::Chaine255 t(secondMotNomObjet(f_, n_));
        if (math_) remplaceValGuillemets(f_, t, longueurMaxPhraseObjet);
        std::string s = t.texte();
        // A display text may contain ";" of its own. The protection comes after the math
        // replacement so that a ";" brought in by that step is covered too.
        std::replace(s.begin(), s.end(), ';', pointVirguleProtege);
        return s + ";";
    }
    std::string interpolation() const {
        const TfonctionNumerique* r = fonctionDeObjet(f_, n_);
        // An object without a function record is written as having no interpolation.
        return phrase(r != nullptr && r->interpolation ? phraseAvec : phraseSans) + ";";
    }
    std::string crochets() const {
        const TnumeroConstruction c = o_.construction;
        const char* ouvre = c == droiteDeuxPoints ? "(" : "[";
        const char* ferme = c == segmentDeuxPoints ? "]" : ")";
        // No ";" is added: construit returns right after the pieces for these constructions, so
        // this text is the last item.
        return ouvre + p(1) + p(2) + ferme;
    }

    // Most cases end their item with ";" here; those that return a helper's text directly rely on
    // the helper to do it.
    std::string piece(const TpieceArgument& x) const {
        const int a = x.a;
        switch (x.genre) {
            case M::fin: return {};
            case M::reference: return p(a) + ";";
            case M::deuxPoints: return p(a) + p(a + 1) + ";";
            case M::troisPoints: return p(a) + p(a + 1) + p(a + 2) + ";";
            case M::segment: return deuxParents(a, "[", "]");
            case M::droite: return deuxParents(a, "(", ")");
            case M::demiDroite: return deuxParents(a, "[", ")");
            case M::plan: return plan(a);
            case M::unite: return reference(o_.uniteLongueur) + ";";
            case M::formule: return formule(a) + ";";
            // The parameter list separates the two bounds by two blanks where the sentence has a
            // comma.
            case M::intervalle: return formule(a) + (parametres_ ? "  " : ",") + formule(a + 1) + ";";
            case M::fonction1: return fonction(a, 1);
            case M::fonction2: return fonction(a, 2);
            case M::fonction3: return fonction(a, 3);
            case M::variable1: return variable(a, 0);
            case M::variable2: return variable(a, 1);
            case M::variable3: return variable(a, 2);
            case M::uniteAngle: return phrase(etatBit0(o_) ? phraseDegre : phraseRadian) + ";";
            case M::chiffreIntersection: {
                if (parametres_) return {};
                // Status bit 4 marks the first point of an intersection pair, in agreement with
                // the name order in nomPaireIntersection.
                const char* chiffre = etatBit4(o_) ? "1" : "2";
                return math_ ? std::string("\\") + chiffre + "\\;" : std::string(chiffre) + ";";
            }
            case M::touche: {
                const std::string touche(nomToucheObjet(o_).vue());
                return math_ ? "\\" + touche + "\\;" : touche + ";";
            }
            case M::liste: return liste(a, o_.nombreParents);
            case M::nomsColles: return nomsColles(a, o_.nombreParents) + ";";
            case M::listeGroupee: return listeGroupee();
            case M::suite: return texteSuiteStockee(f_, n_, math_, parametres_);
            case M::equation: return texteEquationStockee(f_, o_.debutCodes, math_);
            case M::couples: return couples(a);
            case M::troisListes: return troisListes();
            case M::listeMixte: return listeMixte();
            case M::texteAffichage: return texteAffichage();
            case M::interpolation: return interpolation();
            case M::crochets: return crochets();
        }
        // Reached only by a value that is not one of the enumerators.
        return {};
    }

    const TfigureVolfig& f_;
    std::uint8_t n_;
    const TobjetVolfig& o_;
    bool math_, parametres_;
};

TnumeroPhrase modeleObjet(const TobjetVolfig& o) {
    return phraseDeConstruction(o.construction, o.uniteLongueur != 0 && aFormeUniteLongueur(o.construction));
}

// The record of the prototype that made the object, in the table of the
// figure's owner; none for an object made by the figure (and for one whose
// prototype is gone, whose sentence is then empty).
const TprototypeFigure* prototypeDeObjet(const TfigureVolfig& f, const TobjetVolfig& o) {
    return o.prototype == 0 ? nullptr : prototypeDeNumero(f, o.prototype);
}

// The numbered template of the prototype filled with the argument text.
std::string phraseSelonPrototype(const TprototypeFigure& proto, std::string_view arguments) {
    return commun::remplitModeleSimple(proto.phraseNumerotee.vue(), arguments);
}

// For these two constructions status bit 4 marks the loop, whereas for intersections it tells the
// two points apart; hence the test of the construction number first.
bool pilotageEnBoucle(const TobjetVolfig& o) {
    return (o.construction == 44 || o.construction == 45) && o.prototype == 0 && etatBit4(o);
}

}  // namespace

// The result is a finished sentence, not an argument text, and a number outside the built-in range
// gives an empty one. Object 4, for example, fills phrase 2548 with "vec(i)" and "Rxyz".
std::string phraseObjetDeBase(int n, bool formeMath) {
    if (!estObjetDeBase(n)) return {};
    const ObjetDeBase& b = objetsDeBase[static_cast<std::size_t>(n)];
    // The math names keep their ";s:" list whole while they fill the sentence.
    std::array<std::string_view, 4> noms{};
    std::size_t nombre = 0;
    for (const char* nom : formeMath ? b.nomsMath : b.noms) {
        if (nom == nullptr) break;
        noms[nombre++] = nom;
    }
    return commun::remplitModeleItemsEntiers(phrase(b.phrase), std::span<const std::string_view>(noms.data(), nombre));
}

commun::Chaine255 remplitPhraseSimple(std::string_view modele, std::string_view arguments) {
    return commun::Chaine255(commun::remplitModeleSimple(modele, arguments));
}

std::string phraseRemplieEnBoucle(TnumeroPhrase numero, std::string_view arguments, bool enBoucle) {
    std::string t = phraseAvecArguments(numero, arguments);
    if (enBoucle) t += " (" + phrase(phraseEnBoucle) + ")";
    return t;
}

void texteArgumentsObjet(const TfigureVolfig& f, int n, std::size_t longueurMax, bool formeMath,
                         bool listeParametres, std::string& texte, bool& enBoucle) {
    // Both results are reset first, so an object that does not exist, or whose prototype is not
    // found, leaves an empty text and a false flag.
    texte.clear();
    enBoucle = false;
    if (!existe(f, n)) return;
    if (estObjetDeBase(n)) {
        // A built-in object returns its whole sentence here, so callers must not fill a template
        // with it again. The parameter list takes the plain names even when math text is asked
        // for.
        texte = coupe(phraseObjetDeBase(n, formeMath && !listeParametres), longueurMax);
        return;
    }
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (o.prototype != 0) {
        if (const TprototypeFigure* proto = prototypeDeObjet(f, o))
            texte = coupe(Arguments(f, n, formeMath, listeParametres).selonPrototype(*proto), longueurMax);
        return;
    }
    texte = coupe(Arguments(f, n, formeMath, listeParametres).construit(), longueurMax);
    // The flag is raised for math text alone; a plain text never reports the loop.
    enBoucle = formeMath && pilotageEnBoucle(o);
}

// The text begins with a line break, ready to be appended to a list of definitions. It stays empty
// for a missing object or prototype.
void texteDefinitionObjet(const TfigureVolfig& f, int n, commun::Chaine255& texte) {
    texte.clear();
    if (!existe(f, n)) return;
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    std::string arguments;
    bool enBoucle = false;
    texteArgumentsObjet(f, n, longueurMaxPhraseObjet, false, false, arguments, enBoucle);
    if (o.prototype != 0) {
        if (const TprototypeFigure* proto = prototypeDeObjet(f, o))
            texte = coupe("\r\n" + phraseSelonPrototype(*proto, arguments), longueurMaxPhraseObjet);
        return;
    }
    if (estObjetDeBase(n)) {
        texte = "\r\n" + arguments;
        return;
    }
    ligneAvecArguments(modeleObjet(o), arguments, 0, texte);
}

void texteDefinitionObjetSansSaut(const TfigureVolfig& f, int n, commun::Chaine255& texte) {
    // The number test alone does not show that the figure holds the object, so both conditions are
    // needed.
    if (estObjetDeBase(n) && existe(f, n)) {
        texte = phraseObjetDeBase(n, false);
        return;
    }
    texteDefinitionObjet(f, n, texte);
    // The break is removed only if present, because an empty definition has none.
    if (texte.vue().starts_with("\r\n")) texte.efface(0, 2);
}

void texteDescriptionObjet(const TfigureVolfig& f, int n, std::string& texte) {
    texte.clear();
    if (!existe(f, n)) return;
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (estObjetDeBase(n)) {
        texte = phraseObjetDeBase(n, true);
    } else if (etatBit7(o) && !nommeParSesPoints(o.construction)) {
        // Protected with a limited reminder: its name and kind only.
        const std::string ecrit(nomEcritObjet(f, static_cast<std::uint8_t>(n)).vue());
        // No template is filled on this path, so the ";" is written directly instead of as the
        // protected byte. Lines, rays and segments named by their points do not come here and keep
        // their full sentence.
        texte = "\\" + ecrit;
        if (o.genre != G::vecteur) texte += ";s:" + ecrit;
        texte += "\\ " + phrase(phraseDeTypeObjet(o.genre));
    } else {
        std::string arguments;
        bool enBoucle = false;
        texteArgumentsObjet(f, n, longueurMaxPhraseObjet, true, false, arguments, enBoucle);
        if (o.prototype != 0) {
            const TprototypeFigure* proto = prototypeDeObjet(f, o);
            if (proto == nullptr) return;
            texte = coupe(phraseSelonPrototype(*proto, arguments), longueurMaxPhraseObjet);
        } else {
            texte = phraseRemplieEnBoucle(modeleObjet(o), arguments, enBoucle);
        }
    }
    // This must follow the filling of the template, which would split at the ";", and precede the
    // line breaking, which recognises hidden lists by that character.
    std::replace(texte.begin(), texte.end(), pointVirguleProtege, ';');
    // The length tested includes backslashes and hidden lists, while the breaks count visible
    // columns, so a text over the limit may still come back unbroken.
    if (texte.size() > longueurDescriptionSansCoupure) coupeLignesTexteMath(texte);
}

void texteDescriptionMarque(const TfigureVolfig& f, int n, std::string& texte) {
    texteDescriptionObjet(f, n, texte);
    if (!existe(f, n)) return;
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    // Both marks are added after the lines are broken and are not counted in their width.
    if (objetDeplacableBloque(o)) texte += " (*)";
    if (o.indefini != 0) texte = "xx " + texte;
}

// The loop flag is dropped, as it stays false for plain text.
void parametresConstruction(const TfigureVolfig& f, int n, std::size_t longueurMax, std::string& texte) {
    bool enBoucle = false;
    texteArgumentsObjet(f, n, longueurMax, false, true, texte, enBoucle);
}

// The candidate is the latest blank outside parentheses, so a group such as "(A, 2)" is not split.
// When a visible character passes column 77, the break goes in at that blank. If there was none,
// the line runs on, and the next such blank becomes the break as soon as another visible character
// follows.
void coupeLignesTexteMath(std::string& texte) {
    std::size_t colonnes = 0, colonnesCandidat = 0, candidat = std::string::npos;
    int profondeur = 0;
    // The last character is never examined: a break before the final word
    // would leave it alone on its line.
    for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
        const char c = texte[i];
        if (c == ' ') {
            if (profondeur == 0) {
                candidat = i;
                colonnesCandidat = colonnes;
            }
            ++colonnes;
        } else if (c == ';') {
            // The ";s:" and ";f:" lists are not shown: skip to the closing backslash.
            const std::size_t fin = texte.find('\\', i + 1);
            // Without a closing backslash the rest is taken as hidden, and the index set to the
            // end stops the loop.
            i = fin == std::string::npos ? texte.size() : fin;
        } else if (c != '\\') {
            ++colonnes;
            if (c == '(') ++profondeur;
            else if (c == ')') --profondeur;
            if (colonnes > colonnesParLigne && candidat != std::string::npos) {
                // The carriage return and a blank go in before the existing blank, so the new line
                // starts with two blanks.
                texte.insert(candidat, "\r ");
                // The two inserted characters push the current one along, and without this step
                // they would be examined again.
                i += 2;
                candidat = std::string::npos;
                // The new line starts with what followed the blank. With the blank at 70 and the
                // overflow at 78, the count restarts at 78 - 70 + 2 = 10, the 2 being the inserted
                // characters.
                colonnes = colonnes - colonnesCandidat + 2;
            }
        }
    }
}

// Gives the same text for either point of a pair: if M has status bit 4 and N does not, both calls
// return "MN". A point without a partner, or an object of another construction, returns its own
// name.
commun::Chaine10 nomPaireIntersection(const TfigureVolfig& f, int n) {
    if (!existe(f, n)) return {};
    const auto a = static_cast<std::uint8_t>(n);
    const TobjetVolfig& o = f.objets[a];
    const std::string nom(nomObjet(f, a).vue());
    if (o.construction != intersectionDroitePlan && o.construction != intersectionDeuxDroites)
        return commun::Chaine10(nom);
    for (int i = premierObjetUtilisateur; i <= f.nombreObjets; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        const TobjetVolfig& x = f.objets[b];
        // The partner has the same construction and the opposite bit 4; objects with status bit 2
        // set are passed over.
        if (b == a || x.construction != o.construction || etatBit2(x) || etatBit4(x) == etatBit4(o)) continue;
        // Parents are compared in order, so the same two parents written the other way round do
        // not make a pair.
        if (parent(f, b, 1) != parent(f, a, 1) || parent(f, b, 2) != parent(f, a, 2)) continue;
        const std::string autre(nomObjet(f, b).vue());
        return commun::Chaine10(etatBit4(o) ? nom + autre : autre + nom);
    }
    return commun::Chaine10(nom);
}

}  // namespace volfig
