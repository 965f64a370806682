/*
 * Turns a formula's text into a tree of nodes, or into the number of the first error met.
 * Successive passes rewrite one working copy: they replace keywords, collect names into the
 * workspace's tables, code functions and variables as single bytes and write out implied products.
 * A recursive descent then reads relations, sums, terms, factors and primaries, its levels passing
 * results on a stack of nodes. The name tables must not change once the text is coded, since a
 * variable node holds just its slot number. Around the parser stand name lookups and the host's
 * syntax check and variable list.
 */
#include "flatfig/formule/Arbana.h"

#include <algorithm>
#include <cstring>

#include "commun/GardeExport.h"
#include "commun/Plateforme.h"

namespace flatfig {

using namespace commun;

// A name's position is its function index, so the order must follow IndiceFonction: "arccosh" at 0
// is coded 128, "sqrt" at 21 is coded 149. The names are in lower case because codeFonctions
// lowers the text before comparing.
const std::array<std::string_view, nombreFonctionsPredefinies> nomsFonctions = {
    "arccosh", "arcsinh", "arctanh", "arccos", "arcsin", "arctan", "min",  "max",       "abs",   "cosh",
    "sinh",    "tanh",    "cos",     "sin",    "tan",    "exp",    "integrale", "int", "ln",    "anp",
    "cnp",     "sqrt",    "\xB5",    "norm",   "angle",  "root",   "dist", "sigma",     "prod",  "lim",
    "bar",     "fleche",  "hat",     "arcor",  "arc",    "arg",    "re",   "im",        "conj",
};

namespace {

// What the look-ahead reads past the last character; the end itself is told
// by the position, so a byte 255 written in the text is no end.
constexpr std::uint8_t finTexte = 255;
constexpr char infini[] = "~\xA5";

// A word of the notation and what is written in its place, either an operator byte or a spelling
// that later passes understand. Of two words with the same start the longer must come first: with
// "inf" ahead of "infini", the latter would leave a stray "ini" behind.
struct MotCle {
    std::string_view mot;
    std::string_view remplacement;
};
// Tried in this order at each position outside protected zones.
constexpr MotCle motsClesFormule[] = {
    {">=", "\xF2"},   {"<=", "\xF3"},  {"<>", "\xF7"},       {"et", "\xF4"},  {"ou", "\xF5"},
    {"non", "\xF6"},  {"infini", infini}, {"inf", infini},   {"pi", "~p"},    {"vecteur", "\xF8"},
    {"vec", "\xF8"},  {"rac", "sqrt"}, {"\xB2", "^2"},       {"\xA7", "\xFB"},
};

bool estLettre(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool estChiffre(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool estCodeVariable(std::uint8_t c) { return c < nombreVariables; }
// 128 + 39 + 15 - 1 = 181, which keeps the function codes below the operator codes that begin at
// 242.
constexpr std::uint8_t derniereFonction = codePremiereFonction + premiereFonctionUtilisateur + nombreFonctionsUtilisateur - 1;
bool estCodeFonction(std::uint8_t c) { return c >= codePremiereFonction && c <= derniereFonction; }
bool estRelation(std::uint8_t c) {
    return c == '<' || c == '=' || c == '>' || c == codeSuperieurOuEgal || c == codeInferieurOuEgal ||
           c == codeDifferent;
}

// The cast to unsigned matters: the codes from 128 up would compare as negative numbers where char
// is signed.
std::uint8_t octet(const std::string& t, std::size_t i) { return i < t.size() ? static_cast<std::uint8_t>(t[i]) : finTexte; }

// Inserts a name in a table sorted by decreasing length: before the first
// slot whose name is not longer, the rest moving down (the last one falls
// off a full table). Names of equal length stand in reverse order of entry.
template <std::size_t N>
void ajouteNomTrie(std::array<std::string, N>& table, const std::string& nom, bool remplaceDernier) {
    // An empty string marks the end of the table, so an empty name can't be stored. Callers rely
    // on this to pass the empty pieces of a list such as "a,,b".
    if (nom.empty()) return;
    std::size_t place = N;
    // One pass finds both the insertion slot and a duplicate. It goes on after the slot is found
    // because an equal name has the same length and so stands at or after that slot.
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == nom) return;
        if (table[i].empty()) {
            if (place == N) place = i;
            break;
        }
        if (place == N && table[i].size() <= nom.size()) place = i;
    }
    if (place == N) return;  // shorter than every name of a full table
    if (!remplaceDernier && !table[N - 1].empty()) return;
    // Moves from the end downwards so that no name is overwritten before it has moved. With "~p",
    // "b" in the table, adding "ab" gives "ab", "~p", "b".
    for (std::size_t i = N - 1; i > place; --i) table[i] = std::move(table[i - 1]);
    table[place] = nom;
}

// A full variable table takes the new name and drops its last one, whereas a full table of user
// functions refuses the new name.
void ajouteVariable(TanalyseFormule& a, const std::string& nom) { ajouteNomTrie(a.nomsVariables, nom, true); }
void ajouteFonctionUtilisateur(TanalyseFormule& a, const std::string& nom) {
    ajouteNomTrie(a.nomsFonctionsUtilisateur, nom, false);
}

// Depth of protected zones, followed along the coded text.
void suitZones(std::uint8_t c, int& profondeur) {
    // A closing mark with no opening one is ignored, so the depth can't go below zero and hide a
    // later zone.
    if (c == codeOuvreZone) ++profondeur;
    else if (c == codeFermeZone && profondeur > 0) --profondeur;
}

// Index of the ")" that ends the literal argument of vec or dist whose code
// stands at i, or the end of the text.
std::size_t finArgumentLitteral(const std::string& t, std::size_t i) {
    // Searching from the code itself is enough, as the code is never a ")". At the end of the text
    // the result is the size, which ends the callers' loops.
    const std::size_t f = t.find(')', i);
    return f == std::string::npos ? t.size() : f;
}
bool ouvreArgumentLitteral(std::uint8_t c) { return c == codeVecteur || c == codePremiereFonction + fonctionDist; }

// ------------------------------------------------------------------ pre-pass

void remplaceMotsCles(std::string& t) {
    // Text inside a zone keeps its spaces and its words; outside, both are rewritten. The section
    // lists at the end of the text pass through here too, so a listed "pi" reaches the tables as
    // "~p".
    int profondeur = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<std::uint8_t>(t[i]);
        if (c == 0xAB) {
            t[i] = static_cast<char>(codeOuvreZone);
            ++profondeur;
            ++i;
            continue;
        }
        if (c == 0xBB) {
            // After "~" it is the Greek letter of that key, not a zone mark.
            if (i == 0 || t[i - 1] != '~') {
                t[i] = static_cast<char>(codeFermeZone);
                if (profondeur > 0) --profondeur;
            }
            ++i;
            continue;
        }
        if (profondeur > 0) {
            ++i;
            continue;
        }
        if (c == ' ') {
            // No step forward, since the next character has moved to i. Spaces go as the scan
            // meets them, so "> =" does not become ">=": at ">" the space is still there.
            t.erase(i, 1);
            continue;
        }
        for (const MotCle& m : motsClesFormule) {
            // Words are matched at each position, even within a run of letters: "beta" becomes
            // "b", code 244, "a". Lowering a copy leaves the case of the text alone, so "A" and
            // "a" stay different variables.
            std::string tranche = t.substr(i, m.mot.size());
            minusculesEnPlace(tranche);
            if (tranche == m.mot) {
                t.replace(i, m.mot.size(), m.remplacement);
                break;
            }
        }
        // Moves by one even after a longer replacement, so the scan goes on at the second
        // character of what was just written.
        ++i;
    }
}

// Each zone at depth 1, marks included, becomes a variable; pi takes slot 0.
void collecteZones(TanalyseFormule& a, const std::string& t) {
    // The tables may hold the names of an earlier parse of the same workspace.
    for (auto& n : a.nomsVariables) n.clear();
    for (auto& n : a.nomsFonctionsUtilisateur) n.clear();
    // Pi keeps slot 0 until a name at least as long is entered: adding "~a" moves "~p" to slot 1.
    // It has to be found by name, not by slot.
    a.nomsVariables[0] = "~p";
    int profondeur = 0;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(t[i]);
        // Nested marks change the depth without starting a name, so "«a«b»c»" gives a single
        // variable.
        if (c == codeOuvreZone && profondeur++ == 0) debut = i;
        else if (c == codeFermeZone && profondeur > 0 && --profondeur == 0)
            ajouteVariable(a, t.substr(debut, i - debut + 1));
    }
    // A zone left open runs to the end of the text.
    if (profondeur > 0) ajouteVariable(a, t.substr(debut));
}

void codeFonctions(const TanalyseFormule& a, std::string& t) {
    int profondeur = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        suitZones(static_cast<std::uint8_t>(t[i]), profondeur);
        if (profondeur > 0) continue;
        for (std::size_t k = 0; k < nomsFonctions.size(); ++k) {
            const std::string_view nom = nomsFonctions[k];
            // The slice takes one character more than the name, so that the "(" is part of the
            // test. Without it "cos" would match at the start of "cosh(".
            std::string tranche = t.substr(i, nom.size() + 1);
            minusculesEnPlace(tranche);
            if (tranche.size() == nom.size() + 1 && tranche.compare(0, nom.size(), nom) == 0 && tranche.back() == '(') {
                // The name alone is replaced; the "(" stays for the parser to read.
                t.replace(i, nom.size(), 1, static_cast<char>(codePremiereFonction + k));
                break;
            }
        }
        // Unlike built-in names, these are compared with their exact case and without asking for a
        // "(", which appelFonction checks later. Longer names stand first, so "fg" wins over "f".
        for (std::size_t k = 0; k < a.nomsFonctionsUtilisateur.size(); ++k) {
            const std::string& nom = a.nomsFonctionsUtilisateur[k];
            if (nom.empty()) break;
            if (t.compare(i, nom.size(), nom) == 0) {
                t.replace(i, nom.size(), 1, static_cast<char>(codePremiereFonction + premiereFonctionUtilisateur + k));
                break;
            }
        }
    }
}

// Default collection: every letter, and "~" with the character after it, is a variable.
void collecteVariables(TanalyseFormule& a, std::string& t) {
    // Functions are coded first, otherwise the letters of "sin(" would be collected as three
    // variables.
    codeFonctions(a, t);
    int profondeur = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(t[i]);
        suitZones(c, profondeur);
        if (profondeur > 0 || c == codeFermeZone) continue;
        if (ouvreArgumentLitteral(c)) i = finArgumentLitteral(t, i);
        else if (estLettre(c)) ajouteVariable(a, std::string(1, t[i]));
        else if (c == '~' && i + 1 < t.size()) {
            // The pair counts as one name, and skipping its second character keeps "~a" from also
            // adding "a".
            ajouteVariable(a, t.substr(i, 2));
            ++i;
        }
    }
}

// Sections after the formula: ";s:" variable names and ";f:" user-function
// names. A ";" starting no section cuts the formula with no default collection.
void lisSections(TanalyseFormule& a, std::string& t) {
    // A ";" inside a zone belongs to the zone's name, so the search starts after the last closing
    // mark.
    const std::size_t derniereZone = t.rfind(static_cast<char>(codeFermeZone));
    const std::size_t depart = derniereZone == std::string::npos ? 0 : derniereZone + 1;
    const std::size_t pointVirgule = t.find(';', depart);
    if (pointVirgule == std::string::npos) {
        collecteVariables(a, t);
        return;
    }
    const std::string sections = t.substr(pointVirgule);
    t.erase(pointVirgule);
    std::size_t i = 0;
    // i stands on the ";" that opens a section. For ";s:x;f:g" the turns read "s:x" with i at 0,
    // then "f:g" with i at 4, and end with i at 8.
    while (i < sections.size()) {
        std::size_t fin = sections.find(';', i + 1);
        if (fin == std::string::npos) fin = sections.size();
        const std::string section = sections.substr(i + 1, fin - i - 1);  // without its ";"
        if (section.size() >= 2 && section[1] == ':' && (section[0] == 's' || section[0] == 'f')) {
            std::size_t debut = 2;
            // debut may equal the size, where substr gives an empty name that the table ignores.
            // The next step makes it size + 1 and ends the loop.
            while (debut <= section.size()) {
                std::size_t virgule = section.find(',', debut);
                if (virgule == std::string::npos) virgule = section.size();
                const std::string nom = section.substr(debut, virgule - debut);
                if (section[0] == 's') ajouteVariable(a, nom);
                else ajouteFonctionUtilisateur(a, nom);
                debut = virgule + 1;
            }
        }
        i = fin;
    }
    // Has to wait until the sections are read, because the user functions' names come from them.
    // In a formula with sections, letters that were not listed stay uncoded.
    codeFonctions(a, t);
}

// Runs after the functions are coded, so a variable "s" can't break up "sin(". A zone in the table
// is replaced at its opening mark as a whole, which is why no depth is followed here.
void codeVariables(const TanalyseFormule& a, std::string& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The literal arguments of vec and dist are names of points, kept as written.
        if (ouvreArgumentLitteral(static_cast<std::uint8_t>(t[i]))) {
            i = finArgumentLitteral(t, i);
            continue;
        }
        for (std::size_t k = 0; k < a.nomsVariables.size(); ++k) {
            const std::string& nom = a.nomsVariables[k];
            if (nom.empty()) break;
            if (t.compare(i, nom.size(), nom) == 0) {
                // Slot 0 gives a zero byte in the middle of the text, so from here on it must be
                // handled with its length and not as a zero-ended string.
                t.replace(i, nom.size(), 1, static_cast<char>(k));
                break;
            }
        }
    }
}

void ajouteProduitsImplicites(std::string& t) {
    // Writes the products that the notation leaves out: "2x(y)" becomes "2*x*(y)". A function code
    // does not end an operand, so nothing comes between "sin" and its "(", and two digits in a row
    // stay one number.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(t[i]);
        if (ouvreArgumentLitteral(c)) {
            i = finArgumentLitteral(t, i);
            if (i >= t.size()) break;
            --i;  // the ")" is tested as c on the next turn
            continue;
        }
        const auto n = static_cast<std::uint8_t>(t[i + 1]);
        const bool cFinOperande = c == ')' || estCodeVariable(c) || c == '!';
        const bool nOperande = estCodeVariable(n) || n == '(' || estCodeFonction(n) || n == codeVecteur;
        if ((nOperande && (cFinOperande || estChiffre(c))) || (estChiffre(n) && cFinOperande)) t.insert(i + 1, 1, '*');
    }
}

// ------------------------------------------------------------------ parser

class Analyseur {
public:
    // Recursive descent over the coded text, from the loosest binding to the tightest:
    // queueRelations, somme, terme, facteur, primaire. Each of the last four leaves its result as
    // one node on top of the stack, where the caller looks for it.
    Analyseur(TanalyseFormule& a, std::string texte) : a_(a), t_(std::move(texte)) {}
    // Frees what an error left on the stack, and the entries above the root after a success.
    ~Analyseur() {
        while (nombre_ > 0) libereArbre(pile_[--nombre_]);
    }
    Analyseur(const Analyseur&) = delete;
    Analyseur& operator=(const Analyseur&) = delete;

    // The whole formula; the root on success.
    TnoeudFormule* formule() {
        somme();
        queueRelations();
        if (ok() && !fini()) erreur(17);
        if (!ok() || nombre_ == 0) return nullptr;
        // A "non" is pushed over its left operand without joining it: the
        // first entry is the formula, what lies above it is dropped.
        TnoeudFormule* racine = pile_[0];
        // The root now belongs to the caller, so it must leave the stack before the destructor
        // frees the rest.
        for (std::size_t i = 0; i + 1 < nombre_; ++i) pile_[i] = pile_[i + 1];
        --nombre_;
        return racine;
    }
    bool ok() const { return a_.erreur == 0; }

private:
    std::uint8_t suivant() const { return octet(t_, position_); }
    bool fini() const { return position_ >= t_.size(); }
    std::uint8_t prend() { return octet(t_, position_++); }
    void erreur(std::int16_t code) {
        // Later errors are ignored, so a method may report its own while an earlier one is
        // unwinding; callers need to test just ok().
        if (a_.erreur == 0) a_.erreur = code;
    }

    // The check that refuses an overflow sits next to the write it guards:
    // a node that finds no room is freed here.
    void empile(TnoeudFormule* n) {
        // The limit counts operands waiting for their operator: "a+a+a" never holds more than two,
        // while each level of "a+(a+(a+" keeps one more. After an earlier error the node is freed
        // too and the first code stands.
        if (!ok() || nombre_ == pile_.size()) {
            erreur(erreurImbricationExcessive);
            libereArbre(n);
            return;
        }
        pile_[nombre_++] = n;
    }
    // Null when an earlier error left the stack short (callers test ok() first).
    TnoeudFormule* depile() { return nombre_ > 0 ? pile_[--nombre_] : nullptr; }
    const TnoeudFormule* sommet() const { return nombre_ > 0 ? pile_[nombre_ - 1] : nullptr; }

    static TnoeudFormule* noeud(TgenreNoeud genre, std::uint8_t code, TnoeudFormule* f1 = nullptr,
                                TnoeudFormule* f2 = nullptr, TnoeudFormule* f3 = nullptr, TnoeudFormule* f4 = nullptr) {
        auto* n = new TnoeudFormule;
        n->genre = genre;
        n->code = code;
        n->fils = {f1, f2, f3, f4};
        return n;
    }
    static bool vectoriel(const TnoeudFormule* n) { return n != nullptr && genreVectoriel(n->genre); }
    static bool logique(const TnoeudFormule* n) { return n != nullptr && n->logique != 0; }

    // Pops the right then the left operand and pushes the node made of them.
    void combine(TgenreNoeud genre, std::uint8_t code, std::uint8_t estLogique) {
        // The right operand was pushed last, so it comes off first. Two nodes go and one comes
        // back, so combining can't overflow the stack.
        TnoeudFormule* droite = depile();
        TnoeudFormule* gauche = depile();
        TnoeudFormule* n = noeud(genre, code, gauche, droite);
        // Set before the push, because empile may free the node.
        n->logique = estLogique;
        empile(n);
    }
    void enveloppe(TgenreNoeud genre, std::uint8_t code, std::uint8_t estLogique) {
        TnoeudFormule* n = noeud(genre, code, depile());
        n->logique = estLogique;
        empile(n);
    }
    // The two operands on top of the stack, right one first.
    const TnoeudFormule* droite() const { return sommet(); }
    // Looks at the operand without popping it, so the stack still owns it if the type checks fail.
    const TnoeudFormule* gauche() const { return nombre_ > 1 ? pile_[nombre_ - 2] : nullptr; }

    void queueRelations() {
        while (ok()) {
            const std::uint8_t op = suivant();
            if (estRelation(op)) {
                prend();
                somme();
                if (!ok()) return;
                const bool vg = vectoriel(gauche()), vd = vectoriel(droite());
                // Two vectors can be compared for equality alone, and a vector never with a
                // number.
                if (vg != vd || (vg && op != '=')) return erreur(-4);
                // The result becomes the left operand of a further relation, so "a<b<c" is read as
                // "(a<b)<c".
                combine(genreOperation, op, 1);
            } else if (op == codeEt || op == codeOu) {
                prend();
                somme();
                // The right operand takes all the relations that follow, so "et" and "ou" group to
                // the right with no priority between them: "a<1 et b<2 ou c<3" is "a<1 et (b<2 ou
                // c<3)".
                queueRelations();
                if (!ok()) return;
                if (!logique(gauche()) || !logique(droite())) return erreur(28);
                combine(genreOperation, op, 1);
            } else if (op == codeNon) {
                prend();
                somme();
                if (!ok()) return;
                // A sum has a truth value just when it is a relation in parentheses, since somme
                // itself reads no relation sign.
                if (!logique(droite())) return erreur(29);
                enveloppe(genreUnaire, codeNon, 1);
            } else {
                return;
            }
        }
    }

    void somme() {
        std::uint8_t signe = 0;
        // A sign is accepted at the start of a sum and nowhere else, so "2*-3" ends in error 121
        // while "2*(-3)" is read.
        if (suivant() == '+' || suivant() == '-') signe = prend();
        terme();
        if (!ok()) return;
        // Applied after the whole first term and before the next one: "-a*b+c" is "(-(a*b))+c". A
        // vector gets its own kind so that the result still counts as a vector.
        if (signe != 0) enveloppe(vectoriel(sommet()) ? genreSigneVecteur : genreUnaire, signe, 0);
        while (ok() && (suivant() == '+' || suivant() == '-')) {
            const std::uint8_t op = prend();
            terme();
            if (!ok()) return;
            const bool vg = vectoriel(gauche()), vd = vectoriel(droite());
            if (vg != vd) return erreur(-4);
            combine(vg ? genreOperationVecteurs : genreOperation, op, 0);
        }
    }

    void terme() {
        facteur();
        bool apresDivision = false;
        while (ok()) {
            const std::uint8_t op = suivant();
            if (op != '*' && op != '/' && op != '&' && op != codeProduitVectoriel) return;
            // After a division the same term takes no further "*" or "/". "a*b/c" is accepted, but
            // "1/2x" has become "1/2*x" and is refused with 14; it needs parentheses.
            if (apresDivision && (op == '*' || op == '/')) return erreur(14);
            prend();
            facteur();
            if (!ok()) return;
            const bool vg = vectoriel(gauche()), vd = vectoriel(droite());
            // The kinds of the operands choose the node. The scalar product of two vectors is a
            // genreOperation, hence a number for the levels above; pairs not named here, such as
            // vector times vector with "*", give -3.
            if ((op == '*' || op == '/') && !vg && !vd) combine(genreOperation, op, 0);
            else if (op == '&' && vg && vd) combine(genreOperation, codeProduitScalaire, 0);
            else if (op == '*' && !vg && vd) combine(genreNombreFoisVecteur, 0, 0);
            else if (op == '/' && vg && !vd) combine(genreVecteurSurNombre, 0, 0);
            else if (op == codeProduitVectoriel && vg && vd) combine(genreOperationVecteurs, op, 0);
            else return erreur(-3);
            if (op == '/') apresDivision = true;
        }
    }

    void facteur() {
        primaire();
        if (!ok() || (suivant() != '^' && suivant() != '_')) return;
        const std::uint8_t op = prend();
        // The exponent is a single primary with its own suffix: "x^2!" is x to the power 2!, and
        // "x^-1" is refused because a primary can't start with a sign.
        primaire();
        if (!ok()) return;
        const TnoeudFormule* base = gauche();
        const TnoeudFormule* exposant = droite();
        if (logique(base) || logique(exposant)) return erreur(29);
        // A vector may be raised to the literal number 2 and no other exponent; the node is then
        // scalar.
        const bool carreVecteur = op == '^' && vectoriel(base) && exposant->genre == genreNombre && exposant->texte == "2";
        if (vectoriel(exposant) || (vectoriel(base) && !carreVecteur)) return erreur(-2);
        combine(genreOperation, op, 0);
        // A second "^" or "_" is refused instead of being grouped one way or the other: "a^b^c"
        // needs parentheses.
        if (suivant() == '^' || suivant() == '_') erreur(14);
    }

    // Postfix "!" or a run of "'" after a scalar operand.
    void suffixes(bool primeAdmis) {
        // Takes either one "!" or primes, not both. Each prime wraps the previous node, so "x''"
        // is two nested unary nodes.
        if (suivant() == '!') {
            prend();
            enveloppe(genreUnaire, '!', 0);
        } else if (primeAdmis) {
            while (ok() && suivant() == '\'') {
                prend();
                enveloppe(genreUnaire, '\'', 0);
            }
        }
    }

    void primaire() {
        if (!ok()) return;
        const std::uint8_t c = suivant();
        if (estCodeVariable(c)) {
            // A code byte that names no slot is a stray control character.
            if (a_.nomsVariables[c].empty()) return erreur(121);
            prend();
            empile(noeud(genreVariable, c));
            suffixes(true);
        } else if (estChiffre(c)) {
            nombre();
            if (ok()) suffixes(false);
        } else if (c == '(') {
            prend();
            somme();
            // Relations are allowed inside parentheses, and the parentheses node takes over their
            // truth value. That is how a relation becomes an operand of "et" or "non".
            queueRelations();
            if (!ok()) return;
            if (suivant() != ')') return erreur(11);
            prend();
            const bool v = vectoriel(sommet());
            enveloppe(v ? genreParenthesesVecteur : genreParentheses, 0, v ? 0 : sommet()->logique);
            if (ok() && !v) suffixes(true);
        } else if (estCodeFonction(c) && fonctionConnue(c)) {
            prend();
            // No suffix is read after a call, so the "!" of "sin(x)!" is left over and ends in
            // error 17.
            appelFonction(static_cast<std::uint8_t>(c - codePremiereFonction));
        } else if (c == codeVecteur) {
            prend();
            if (suivant() != '(') return erreur(57);
            prend();
            argumentLitteral(genreVecteurNomme);
        } else {
            erreur(121);
        }
    }

    bool fonctionConnue(std::uint8_t c) const {
        // A byte of the text can fall in the function range without having been coded: a "µ" with
        // no "(" is 181, user slot 14. An unnamed slot must therefore be refused.
        const int indice = c - codePremiereFonction;
        return indice < premiereFonctionUtilisateur ||
               !a_.nomsFonctionsUtilisateur[static_cast<std::size_t>(indice - premiereFonctionUtilisateur)].empty();
    }

    void nombre() {
        std::string chiffres;
        while (estChiffre(suivant()) || suivant() == '.') chiffres += static_cast<char>(prend());
        // The decimal point counts among the 15 characters. Since primaire asks for a digit first,
        // "1." is accepted and ".5" is not.
        if (chiffres.size() > 15) return erreur(3);
        if (std::count(chiffres.begin(), chiffres.end(), '.') > 1) return erreur(4);
        TnoeudFormule* n = noeud(genreNombre, 0);
        n->texte = chiffres;  // the first 10 characters are shown and evaluated
        empile(n);
    }

    // After "(": the characters up to the next ")" (at least one), then the ")".
    void argumentLitteral(TgenreNoeud genre) {
        std::string texte;
        // The first character is taken whatever it is, so in "vec()" the ")" becomes the text and
        // the search for a closing one fails with 10.
        if (!fini()) texte += static_cast<char>(prend());
        while (suivant() != ')' && !fini()) texte += static_cast<char>(prend());
        if (suivant() != ')') return erreur(10);
        prend();
        TnoeudFormule* n = noeud(genre, 0);
        n->texte = texte;
        empile(n);
    }

    bool argumentVide() const { return suivant() == ',' || suivant() == ')'; }
    // An empty argument still needs a node, so that the arguments after it keep their places. Its
    // code 254 is outside the variable slots.
    void feuilleVide() { empile(noeud(genreVariable, codeArgumentVide)); }
    // Required separator; false (with the error) when missing.
    bool attend(std::uint8_t c, std::int16_t code) {
        if (!ok()) return false;
        if (suivant() != c) {
            erreur(code);
            return false;
        }
        prend();
        return true;
    }
    // The top argument has a truth value: the error, and false.
    bool refuseLogique(std::int16_t code) {
        if (ok() && logique(sommet())) erreur(code);
        return ok();
    }
    // Pops n arguments and pushes the call node with them in order.
    void appel(TgenreNoeud genre, std::uint8_t indice, int n, std::uint8_t estLogique = 0) {
        std::array<TnoeudFormule*, 4> args{};
        // Pops from the last argument to the first, so args ends up in written order; unused
        // places stay null. The node holds the index from 0, not the byte from 128.
        for (int i = n; i-- > 0;) args[static_cast<std::size_t>(i)] = depile();
        TnoeudFormule* noeudAppel = noeud(genre, indice, args[0], args[1], args[2], args[3]);
        noeudAppel->logique = estLogique;
        empile(noeudAppel);
    }

    void appelFonction(std::uint8_t indice) {
        // Needed for user functions, whose names were coded without looking for a "(".
        if (suivant() != '(') return erreur(6);
        prend();
        switch (indice) {
        case fonctionMin: case fonctionMax: case fonctionAnp: case fonctionCnp: case fonctionRoot:
        case fonctionAngle: {
            // 0 means that the arguments are not tested for a truth value. After "angle"
            // arguments, attend still stops on an earlier error.
            const std::int16_t logiqueRefusee = indice == fonctionAngle ? 0 : 31;
            somme();
            if (logiqueRefusee != 0 && !refuseLogique(logiqueRefusee)) return;
            if (!attend(',', 8)) return;
            somme();
            if (logiqueRefusee != 0 && !refuseLogique(logiqueRefusee)) return;
            if (!attend(')', 10)) return;
            return appel(genreFonction2, indice, 2);
        }
        case fonctionMu:
            somme();
            queueRelations();
            if (!ok()) return;
            if (!logique(sommet())) return erreur(7);
            if (!attend(')', 10)) return;
            // The argument must be a truth value but the call itself is marked as a number, so
            // "µ(x>0)^2" passes the check in facteur.
            return appel(genreFonction1, indice, 1);
        case fonctionSigma: case fonctionProd: case fonctionLim: {
            // In "sigma(k=1,10,k)" the children are the relation k=1, the number 10 and the term
            // k. "lim" reads no relations and must have its second argument.
            const bool limite = indice == fonctionLim;
            somme();
            if (!limite) queueRelations();
            if (!attend(',', 8)) return;
            if (argumentVide()) {
                if (limite) return erreur(9);
                feuilleVide();
            } else {
                somme();
                if (!limite) queueRelations();
            }
            if (!attend(',', 8)) return;
            somme();
            if (!refuseLogique(33)) return;
            if (!attend(')', 10)) return;
            return appel(genreFonction3, indice, 3);
        }
        case fonctionIntegrale:
            for (int i = 0; i < 4; ++i) {
                if (i > 0 && !attend(',', 8)) return;
                if (argumentVide()) {
                    feuilleVide();
                    continue;
                }
                somme();
                // Reading the relation here makes "a<b" fail with 34 as a truth value; in the
                // second or third argument, parsing stops at the sign and the missing "," gives 8.
                if (i == 0) queueRelations();
                if (i < 3 && !refuseLogique(34)) return;
            }
            if (!attend(')', 10)) return;
            return appel(genreFonction4, indice, 4);
        case fonctionDist:
            // The call is one leaf: the names between the parentheses.
            return argumentLitteral(genreArgumentDist);
        default:
            return appelGeneral(indice);
        }
    }

    // One, two or three sums separated by "," and closed by ")".
    void appelGeneral(std::uint8_t indice) {
        int n = 0;
        while (ok()) {
            // Tested after the third "," is read and before a fourth sum, so at most three nodes
            // are waiting for the call.
            if (n == 3) return erreur(33);
            somme();
            if (!ok()) return;
            ++n;
            if (suivant() == ')') break;
            if (suivant() != ',') return erreur(35);
            prend();
        }
        if (!ok()) return;
        prend();  // the ")"
        if (n == 1) {
            if (logique(sommet())) return erreur(30);
            // Of the functions handled here, "norm" alone takes a single vector. The code -1 is
            // the one verifieFormule reports separately.
            if (vectoriel(sommet()) && indice != fonctionNorm) return erreur(-1);
        }
        appel(n == 1 ? genreFonction1 : n == 2 ? genreFonction2 : genreFonction3, indice, n);
    }

    TanalyseFormule& a_;
    std::string t_;
    std::size_t position_ = 0;  // index of the look-ahead character
    // Owns the nodes below nombre_; entries from nombre_ up are left over from earlier pops and
    // must not be read or freed.
    std::array<TnoeudFormule*, capacitePileAnalyse> pile_{};
    std::size_t nombre_ = 0;
};

}  // namespace

// ------------------------------------------------------------------ public

TanalyseFormule::~TanalyseFormule() { libereArbre(racine); }

void minusculesEnPlace(std::string& texte) {
    // Changes the ASCII letters alone, whatever the locale, so the bytes used as codes and
    // accented letters pass through unchanged.
    for (char& c : texte)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

void libereArbre(TnoeudFormule* noeud) {
    if (noeud == nullptr) return;
    // The children go before their parent. The recursion is as deep as the tree, and a long sum
    // such as "a+a+a" is one level deeper for each sign.
    for (TnoeudFormule* f : noeud->fils) libereArbre(f);
    delete noeud;
}

void libereAnalyse(TanalyseFormule& analyse) {
    libereArbre(analyse.racine);
    // Lets the workspace be freed again, by a new parse or by its destructor, without deleting the
    // tree twice.
    analyse.racine = nullptr;
}

void analyseFormule(TanalyseFormule& a) {
    libereAnalyse(a);
    a.erreur = 0;
    a.valeursVariables.fill(0);
    std::string t = a.texte.texte();  // the workspace's text stays as written
    // The order of these passes matters: zones are collected before sections are looked for,
    // functions are coded before variables, and products come last because they are recognised by
    // the codes.
    remplaceMotsCles(t);
    collecteZones(a, t);
    lisSections(a, t);
    codeVariables(a, t);
    ajouteProduitsImplicites(t);
    // Counted after coding, so parentheses in a zone's name no longer matter. Order is not checked
    // here: ")(" passes and is refused by the parser.
    if (std::count(t.begin(), t.end(), '(') != std::count(t.begin(), t.end(), ')')) {
        a.erreur = 1;
        return;
    }
    // Reached by a text of spaces alone, or by one that begins with its sections, such as ";s:x".
    if (t.empty()) {
        a.erreur = 2;
        return;
    }
    Analyseur analyseur(a, std::move(t));
    a.racine = analyseur.formule();
}

VerificationFormule verifieFormule(std::string_view formule) {
    TanalyseFormule a(formule);
    analyseFormule(a);
    // "cos(vec(u))" gives false, false; "cos(" gives false, true, because its error is 1 and not
    // -1.
    return {a.erreur == 0, a.erreur != -1};
}

const std::string& nomDeVariable(const TanalyseFormule& analyse, std::uint8_t code) {
    // Gives the returned reference something that outlives the call when the code names no slot,
    // as with codeArgumentVide.
    static const std::string vide;
    return code < analyse.nomsVariables.size() ? analyse.nomsVariables[code] : vide;
}

std::string_view nomDeFonction(const TanalyseFormule& analyse, std::uint8_t indice) {
    if (indice < nomsFonctions.size()) return nomsFonctions[indice];
    // The index is at least 39 here, so the subtraction can't wrap. The view returned points into
    // the workspace and lasts no longer than its name table.
    const std::size_t slot = static_cast<std::size_t>(indice) - premiereFonctionUtilisateur;
    return slot < analyse.nomsFonctionsUtilisateur.size() ? std::string_view(analyse.nomsFonctionsUtilisateur[slot])
                                                           : std::string_view();
}

// The case must match exactly. An empty name gives -1 instead of the first free slot.
int indiceVariable(const TanalyseFormule& analyse, std::string_view nom) {
    for (std::size_t i = 0; i < analyse.nomsVariables.size(); ++i)
        if (!nom.empty() && analyse.nomsVariables[i] == nom) return static_cast<int>(i);
    return -1;
}

bool syntaxeCorrecte(std::string_view texte) {
    bool correcte = !texte.empty();
    std::size_t i = 0;
    while (correcte && i < texte.size()) {
        const std::size_t ouvre = texte.find('\\', i);
        // A text without a backslash has no formula to refuse and counts as correct.
        if (ouvre == std::string_view::npos) break;
        const std::size_t ferme = texte.find('\\', ouvre + 1);
        // A formula with no closing backslash is empty.
        std::string_view formule;
        if (ferme != std::string_view::npos) formule = texte.substr(ouvre + 1, std::min<std::size_t>(ferme - ouvre - 1, 255));
        correcte = verifieFormule(formule).correcte;
        i = ferme == std::string_view::npos ? texte.size() : ferme + 1;
    }
    return correcte;
}

// For "a+bx" the result is "x;b;a;", since names of equal length stand latest first. A zone
// appears with the bytes 249 and 250 around it, the marks it had when it was collected.
std::string listeDesVariables(std::string_view formule) {
    TanalyseFormule a(formule.substr(0, std::min<std::size_t>(formule.size(), 255)));
    analyseFormule(a);
    if (a.erreur != 0) return "Erreur";
    std::string liste;
    for (const std::string& nom : a.nomsVariables)
        if (!nom.empty() && nom != "~p") liste += nom + ";";
    return liste;
}

}  // namespace flatfig

// ------------------------------------------------------------------- exports

using namespace flatfig;

extern "C" std::int32_t FX_STDCALL Syntax(const char* texte) {
    return appelGarde(0, [&]() -> std::int32_t {
        // Must come before the string_view is built, as that would read through the null pointer.
        if (texte == nullptr) return 0;
        return syntaxeCorrecte(std::string_view(texte)) ? -1 : 0;
    });
}

extern "C" char* FX_STDCALL ListeDesVariables(const char* formule) {
    return appelGarde(static_cast<char*>(nullptr), [&]() -> char* {
        // A null formula is parsed as an empty one, which fails, so the host receives the text
        // "Erreur".
        const std::string liste = listeDesVariables(formule != nullptr ? std::string_view(formule) : std::string_view());
        // The list with its terminating zero; it may pass 255 characters.
        char* bloc = alloueTextePartage(liste.size() + 1);
        if (bloc != nullptr) std::memcpy(bloc, liste.c_str(), liste.size() + 1);
        return bloc;
    });
}
