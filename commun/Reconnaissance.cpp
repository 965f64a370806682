/*
 * Turns a typed sentence into a phrase number and its argument texts by comparing it with the
 * templates of one language. CacheModeles::charge cuts each template into literal fragments once
 * and makes that language's block current; until then no ordinary line can match. For each line,
 * initialiseLigneAnalyse must run first, because reconnait searches the upper-case copy and cuts
 * arguments from the normalised copy at the same positions. Candidates pass a cheap character-pair
 * filter, then Appariement places the fragments with backtracking, and results stay in the
 * TreconnaissanceLigne. Keyword lookup is separate and works on an atom table that the caller
 * owns.
 */
#include "commun/Reconnaissance.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string>
#include <string_view>

#include "commun/Atomes.h"
#include "commun/baseProc.h"

namespace commun {

namespace {

// Three characters: semicolon, backslash, semicolon. It opens a coded line and also stands before
// each argument in it.
constexpr std::string_view marqueLigneCodee = ";\\;";

// Changes a to z only, so accented bytes come through as they are; cleDeMotCle has already dropped
// those before calling it.
char enMajuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "(" and "[" open, ")" and "]" close, not told apart.
bool equilibre(std::string_view t) {
    // The depth may not fall below zero, so ")(" is refused although its counts agree, while "[A)"
    // passes because the two kinds of bracket share one counter.
    int profondeur = 0;
    for (char c : t) {
        if (c == '(' || c == '[') {
            ++profondeur;
        } else if (c == ')' || c == ']') {
            if (profondeur == 0) return false;
            --profondeur;
        }
    }
    return profondeur == 0;
}

// Position (1-based) of the first occurrence of the fragment at or after
// `depuis`; 0 when none. An empty fragment is never found.
std::size_t position(std::string_view texte, std::string_view fragment, std::size_t depuis) {
    // The search is 1-based so that 0 can mean "not found": "AB" in "ABAB" from 2 gives 3.
    // Refusing an empty fragment also means that a template with two placeholders side by side,
    // whose middle fragment is empty, takes no line.
    if (fragment.empty() || depuis < 1 || depuis > texte.size()) return 0;
    const std::size_t p = texte.find(fragment, depuis - 1);
    return p == std::string_view::npos ? 0 : p + 1;
}

// Text of the line from position `debut` (1-based), empty past its end.
// Prepared records have the normalised line as long as the matched one; a
// record read from a coded line (or filled by hand) must not throw here.
std::string_view morceau(std::string_view t, std::size_t debut, std::size_t n = std::string_view::npos) {
    return debut - 1 <= t.size() ? t.substr(debut - 1, n) : std::string_view{};
}

// f runs from 1 to nombreFragments. The view points into m.texteModele, so it lasts only as long
// as that text is unchanged.
std::string_view fragmentDe(const TmodelePhrase& m, int f) {
    return m.texteModele.vue().substr(m.debutsFragments[f] - 1u, m.longueursFragments[f]);
}

// A first fragment starting after position 1 has a placeholder's backslash before it: in "\SUR\"
// the fragment SUR starts at 2. Without any fragment the template is a bare placeholder.
bool commenceParArgument(const TmodelePhrase& m) {
    return m.nombreArgumentsModele > 0 && (m.nombreFragments == 0 || m.debutsFragments[1] > 1);
}

// True when text remains after the last fragment, which can only be a placeholder. In "POINT\SUR\"
// the last fragment starts at 7 with length 3, and 7 + 3 - 1 = 9 is less than the text's 10
// characters.
bool finitParArgument(const TmodelePhrase& m) {
    if (m.nombreArgumentsModele == 0) return false;
    if (m.nombreFragments == 0) return true;
    const int f = m.nombreFragments;
    return m.debutsFragments[f] + m.longueursFragments[f] - 1u < m.texteModele.size();
}

// The slot is the placeholder's digit, not its rank in the sentence, so a translation may put #2
// before #1 and the caller still finds each argument in its usual slot.
void ecritArgument(TreconnaissanceLigne& ligne, std::uint8_t chiffre, std::string_view texte) {
    if (chiffre >= 1 && chiffre <= capaciteArgumentsLigne) ligne.arguments[chiffre] = texte;
}

// Fragment matching with backtracking. Whether fragment k can be matched with
// its argument starting at s depends on nothing else, so a failure is
// remembered: a line costs at most fragments x positions attempts instead of
// growing with the product of the occurrences of every fragment.
class Appariement {
public:
    // Keeps references and views into both records, so the line's two texts and the template must
    // not change during the match; only the argument slots are written.
    Appariement(TreconnaissanceLigne& ligne, const TmodelePhrase& modele)
        : ligne_(ligne),
          modele_(modele),
          majuscules_(ligne.ligneMajuscules.vue()),
          normalisee_(ligne.ligneNormalisee.vue()),
          commenceParArgument_(commenceParArgument(modele)),
          finitParArgument_(finitParArgument(modele)) {}

    // With a leading placeholder the first fragment is sought from position 2, which leaves at
    // least one character for the argument that starts at 1.
    bool lance() { return fragment(1, 1, commenceParArgument_ ? 2 : 1); }

private:
    // k is the fragment to place, s the position where the argument before it starts, and p0 the
    // first position allowed for the fragment. For k > 1 the caller always passes p0 = s + 1, so
    // the pair (k, s) fully identifies an attempt. Fragment 1 is entered only once per match and
    // needs no memory.
    bool fragment(int k, std::size_t s, std::size_t p0) {
        if (k > 1 && echecs_[k].test(s)) return false;
        const bool trouve = cherche(k, s, p0);
        if (!trouve && k > 1) echecs_[k].set(s);
        return trouve;
    }

    // Tries the occurrences of fragment k from left to right and returns at the first one from
    // which the rest of the line fits. Example: template "Point #1 sur #2" gives the fragments
    // POINT and SUR. In "POINT A SUR B", POINT is at 1 and the next argument starts at 6; SUR is
    // at 9, so #1 is " A " trimmed to "A", and the remainder from 12 gives #2 = "B".
    bool cherche(int k, std::size_t s, std::size_t p0) {
        const std::size_t n = majuscules_.size();
        const std::string_view f = ligne_.fragments[k].vue();
        const int dernier = modele_.nombreFragments;
        for (;;) {
            if (p0 > n) return false;
            const std::size_t p = position(majuscules_, f, p0);
            if (p == 0) return false;
            // A template that opens with a literal must match from the first character; a later
            // occurrence cannot help, so the search ends.
            if (k == 1 && !commenceParArgument_ && p > 1) return false;
            // A leading argument spans at most 10 characters before the first fragment. Later
            // occurrences lie further right still, hence a plain failure instead of another try.
            if (k == 1 && commenceParArgument_ && p > 11) return false;
            if (commenceParArgument_ || k > 1) {
                // Rank of the argument just before fragment k. After a leading placeholder,
                // fragment k follows argument k; otherwise fragment 1 has none before it and
                // fragment k follows argument k - 1.
                const int rang = commenceParArgument_ ? k : k - 1;
                std::string_view a = morceau(normalisee_, s, p - s);
                // An unbalanced argument means the literal was found inside brackets, so the next
                // occurrence is tried. With template "#1,#2" and line "[A,B],C", the comma at 3
                // would leave "[A"; the comma at 6 gives "[A,B]" and "C".
                if (ligne_.controleParentheses == 1 && !equilibre(a)) {
                    p0 = p + 1;
                    continue;
                }
                a = sansBlancsBords(a);
                // Only a short name stands before "=" (a=1+2): this also keeps
                // an equation inside a longer sentence from being taken as one.
                if (f == "=" && a.size() > 9) return false;
                // Written before the rest of the line is known to fit. A failed attempt can
                // therefore leave texts in the slots; a successful one has rewritten the slot of
                // each placeholder in the template.
                ecritArgument(ligne_, modele_.chiffresArguments[rang], a);
            }
            const std::size_t e = p + f.size();
            // The fragment ends exactly at the end of the line. That is a match only for the last
            // fragment of a template closing with a literal, and no later occurrence could fit in
            // the line.
            if (e > n) return k == dernier && !finitParArgument_;
            if (k == dernier && finitParArgument_) {
                // Brackets are checked over the whole remainder and the trimmed text must not be
                // empty. Otherwise a later occurrence of the last fragment is tried, which leaves
                // a shorter final argument.
                const std::string_view reste = morceau(normalisee_, e);
                const std::string_view a = sansBlancsBords(reste);
                if ((ligne_.controleParentheses != 1 || equilibre(reste)) && !a.empty()) {
                    ecritArgument(ligne_, modele_.chiffresArguments[modele_.nombreArgumentsModele], a);
                    return true;
                }
                p0 = p + 1;
                continue;
            }
            if (k == dernier) {  // text remains after a closing literal
                p0 = p + 1;
                continue;
            }
            // The next argument starts right after this fragment, and e + 1 keeps at least one
            // character for it. On failure this fragment moves on to its next occurrence.
            if (fragment(k + 1, e, e + 1)) return true;
            p0 = p + 1;
        }
    }

    TreconnaissanceLigne& ligne_;
    const TmodelePhrase& modele_;
    std::string_view majuscules_;
    std::string_view normalisee_;
    bool commenceParArgument_;
    bool finitParArgument_;
    // One row per fragment, indexed by k from 1, and one bit per start position s. Positions are
    // 1-based, so the rows are wider than the longest line.
    std::array<std::bitset<Chaine255::capacite + 2>, maxFragmentsModele + 1> echecs_{};
};

// The line must begin with the marker, as reconnait has checked. For ";\;2022;\;[AB];\;M" the
// number is 2022, slot 1 is "[AB]", slot 2 is "M", and ligneMajuscules receives the last part,
// "M". nombreArguments and argumentsJoints are left as they were.
void lisLigneCodee(TreconnaissanceLigne& ligne) {
    std::string_view reste = ligne.ligne.vue().substr(marqueLigneCodee.size());
    // Returns the text up to the next marker and leaves `reste` starting at that marker, or empty
    // after the last part. The loop below relies on this when it removes a marker before each
    // call.
    const auto partie = [&reste]() {
        const std::size_t q = reste.find(marqueLigneCodee);
        const std::string_view p = reste.substr(0, q);
        reste = q == std::string_view::npos ? std::string_view{} : reste.substr(q);
        return p;
    };
    std::string_view derniere = partie();
    const double x = std::nearbyint(texteEnReel(Chaine255(derniere)));
    // A number that no phrase can have reads as phrase 0, which no handler takes.
    ligne.numeroPhrase = std::isfinite(x) && x >= 0 && x <= 65535 ? static_cast<TnumeroPhrase>(x) : 0;
    int emplacement = 0;
    while (!reste.empty()) {
        reste.remove_prefix(marqueLigneCodee.size());
        derniere = partie();
        // Parts beyond the last slot are still read, so that the final one reaches
        // ligneMajuscules, but they are not stored.
        if (++emplacement <= capaciteArgumentsLigne) ligne.arguments[emplacement] = derniere;
    }
    ligne.ligneMajuscules = derniere;
    ligne.ligneNormalisee.clear();
}

std::string_view coupe(std::string_view t, std::size_t n) { return t.substr(0, std::min(t.size(), n)); }

bool dansPlages(std::span<const PlageModeles> plages, TnumeroPhrase n) {
    return std::any_of(plages.begin(), plages.end(), [n](const PlageModeles& p) { return n >= p.premier && n <= p.dernier; });
}

}  // namespace

// ------------------------------------------------------------- normalisation

void normaliseEspacesLigne(Chaine255& texte) {
    // The result is built in a separate string because `t` is a view of `texte`. Example: "  a  :
    // b # 1 " becomes "a:b#1".
    const std::string_view t = sansBlancsBords(texte.vue());
    const auto colle = [](char c) { return c == ':' || c == ',' || c == '#' || c == '='; };
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != ' ') {
            r += t[i];
            continue;
        }
        // Once runs are single, each blank goes exactly when a neighbour is
        // one of the sticking characters; deleting one never makes another
        // blank a neighbour of such a character.
        if (i + 1 < t.size() && t[i + 1] == ' ') continue;
        if (!r.empty() && colle(r.back())) continue;
        if (i + 1 < t.size() && colle(t[i + 1])) continue;
        r += ' ';
    }
    texte = r;
}

// ------------------------------------------------------------- line analysis

void initialiseLigneAnalyse(TreconnaissanceLigne& ligne) {
    // The upper-case text is made from the normalised one, not from the raw line; matching depends
    // on both having the same positions. numeroPhrase and argumentsJoints are not reset here.
    ligne.erreur = 0;
    ligne.nombreArguments = 0;
    ligne.ligneNormalisee = ligne.ligne;
    normaliseEspacesLigne(ligne.ligneNormalisee);
    majuscules(ligne.ligneNormalisee, ligne.ligneMajuscules);
    for (Chaine255& a : ligne.arguments) a.clear();
}

// The semicolon separates slots in the joined text, so those inside a slot are converted first. An
// empty slot after the first is left out together with its separator: "A", "", "C" gives "A;C",
// and a place in the result does not tell the slot number. With no arguments, argumentsJoints
// keeps its previous text.
void joindreArgumentsLigne(TreconnaissanceLigne& ligne) {
    if (ligne.nombreArguments == 0) return;
    const int n = std::min<int>(ligne.nombreArguments, capaciteArgumentsLigne);
    Chaine255 joint = ligne.arguments[1];
    protegePointsVirgules(joint);
    for (int k = 2; k <= n; ++k) {
        if (ligne.arguments[k].empty()) continue;
        Chaine255 a = ligne.arguments[k];
        pointVirguleEnVirgule(a);
        joint.ajoute(';');
        joint.ajoute(a.vue());
    }
    ligne.argumentsJoints = joint;
}

bool apparieModele(TreconnaissanceLigne& ligne, const TmodelePhrase& modele) {
    ligne.nombreArguments = modele.nombreArgumentsModele;
    // A template that is a bare placeholder would accept any line, so it matches none.
    if (modele.nombreFragments == 0) return false;
    const std::string_view majuscules = ligne.ligneMajuscules.vue();
    // The longest fragment is the one least likely to occur by chance; looking for it first
    // rejects most templates before any fragment is copied or placed.
    if (position(majuscules, fragmentDe(modele, modele.fragmentLePlusLong), 1) == 0) return false;
    if (modele.nombreArgumentsModele == 0) return majuscules == modele.texteModele.vue();
    for (int f = 1; f <= modele.nombreFragments; ++f) ligne.fragments[f] = fragmentDe(modele, f);
    return Appariement(ligne, modele).lance();
}

// Unlike joindreArgumentsLigne, this writes empty slots too, so each argument keeps its number
// when the line is read back. The text is complete before anything is assigned, so `destination`
// may be one of the line's own strings.
void ecritLigneCodee(TreconnaissanceLigne& ligne, Chaine255& destination) {
    std::string s(marqueLigneCodee);
    s += std::to_string(ligne.numeroPhrase);
    const int n = std::min<int>(ligne.nombreArguments, capaciteArgumentsLigne);
    for (int k = 1; k <= n; ++k) {
        s += marqueLigneCodee;
        s += ligne.arguments[k].vue();
    }
    destination = s;
    ligne.ligneMajuscules = s;
}

// ---------------------------------------------------------- template analysis

void analyseModele(TmodelePhrase& modele, std::size_t longueurMax) {
    // Works on copies, since texteModele is both the input and, at the end, the result. Example:
    // "Point #1 sur #2" is stored as "POINT\SUR\" with fragments at 1 (length 5) and 7 (length 3),
    // and digits 1 and 2.
    Chaine255 normalise = coupe(modele.texteModele.vue(), longueurMax);
    normaliseEspacesLigne(normalise);
    Chaine255 t;
    majuscules(normalise, t);
    const std::string_view source = t.vue();

    modele.nombreArgumentsModele = 0;
    modele.nombreFragments = 0;
    modele.fragmentLePlusLong = 1;
    modele.chiffresArguments.fill(0);
    modele.debutsFragments.fill(0);
    modele.longueursFragments.fill(0);

    std::string texte;
    std::size_t debut = 0;  // start of the open fragment in `texte`, 0-based
    bool ouvert = true;     // a fragment is open (none before a leading placeholder)
    // Records the text added since `debut` as the next fragment. Start and length fit in a byte
    // because the source comes from a Chaine255.
    const auto fermeFragment = [&]() {
        if (modele.nombreFragments >= maxFragmentsModele) return;  // 9 placeholders make at most 10
        const int f = ++modele.nombreFragments;
        modele.debutsFragments[f] = static_cast<std::uint8_t>(debut + 1);
        modele.longueursFragments[f] = static_cast<std::uint8_t>(texte.size() - debut);
    };
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        // "#" followed by anything but 1..9 (a prototype title may hold one)
        // stays a literal character, as do placeholders past the ninth.
        const bool marque = c == '#' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9' &&
                            modele.nombreArgumentsModele < maxArgumentsModele;
        if (!marque) {
            if (!ouvert) {
                ouvert = true;
                debut = texte.size();
            }
            texte += c;
            continue;
        }
        // A leading placeholder has no literal before it; closing here would record an empty
        // fragment, which no line can satisfy.
        if (i == 0) ouvert = false;
        if (ouvert && texte.size() > debut && texte.back() == ' ') texte.pop_back();
        if (ouvert) fermeFragment();
        const int k = ++modele.nombreArgumentsModele;
        modele.chiffresArguments[k] = static_cast<std::uint8_t>(source[i + 1] - '0');
        texte += '\\';
        ++i;  // the digit
        // Normalisation removes the blank before "#" but not the one after the digit. Skipping it
        // keeps the fragment free of a leading blank; the matcher trims that blank from the
        // argument instead.
        if (i + 1 < source.size() && source[i + 1] == ' ') ++i;
        // A fragment opens after every placeholder but the last character.
        ouvert = i + 1 < source.size();
        debut = texte.size();
    }
    if (ouvert) fermeFragment();
    modele.texteModele = texte;
    for (int f = 2; f <= modele.nombreFragments; ++f)
        if (modele.longueursFragments[f] >= modele.longueursFragments[modele.fragmentLePlusLong])
            modele.fragmentLePlusLong = static_cast<std::uint8_t>(f);
}

// A single left-to-right pass without backtracking. The placeholders of i are ordinary backslash
// characters here, which an argument of j can cover. Example: j = "POINT\" against i =
// "POINT\SUR\" finds POINT at 1, and since j ends with a placeholder it takes the rest, so the
// answer is true.
bool modeleAvaleModele(const TmodelePhrase& j, const TmodelePhrase& i) {
    // The check reads only the first 120 characters of each template.
    const std::string_view a = coupe(i.texteModele.vue(), 120);
    const std::string_view b = coupe(j.texteModele.vue(), 120);
    if (a == b) return false;  // identical templates: the lower one is found
    if (j.nombreFragments == 0) return false;
    if (position(a, fragmentDe(j, j.fragmentLePlusLong), 1) == 0) return false;
    std::size_t pos = 1;
    for (int f = 1; f <= j.nombreFragments; ++f) {
        const std::size_t q = position(a, fragmentDe(j, f), pos);
        if (q == 0) return false;
        if (f == 1 && j.debutsFragments[1] == 1 && q > 1) return false;
        // The extra 1 reserves a character for the argument between two fragments, as the matcher
        // does.
        pos = q + j.longueursFragments[f] + 1;
    }
    return !(pos <= a.size() && !b.empty() && b.back() != '\\');
}


// -------------------------------------------------------------------- caches

CacheModeles::Digrammes::Digrammes(std::string_view texte) {
    // Each pair sets one of 256 bits: "AB" gives 65 * 13 + 66 = 911, then 143 after the mask,
    // which is bit 15 of word 2. Different pairs may share a bit, so the filter can let a useless
    // template through but cannot reject a matching one. A one-character text has no pairs and
    // passes everywhere.
    for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
        const unsigned h = (static_cast<unsigned char>(texte[i]) * 13u + static_cast<unsigned char>(texte[i + 1])) & 255u;
        bits[h >> 6] |= std::uint64_t{1} << (h & 63u);
    }
}

// Only a reference to the description is kept, so it must outlive the cache. The per-language
// vectors have their final size from here on, which keeps the pointers to their elements valid.
CacheModeles::CacheModeles(const DescriptionReconnaissance& description)
    : description_(description),
      blocs_(static_cast<std::size_t>(description.nombreLangues) + 1),
      digrammes_(blocs_.size()),
      malOrdonnes_(blocs_.size()) {}

void CacheModeles::charge(TcodeLangue langue) {
    const TcodeLangue emplacement = langue >= 2 && langue <= description_.nombreLangues ? langue : 1;
    std::unique_ptr<Bloc>& bloc = blocs_[emplacement];
    if (!bloc) {
        // The block is built aside and stored only when complete; an exception while reading the
        // texts leaves the slot empty, and the next call starts again.
        auto nouveau = std::make_unique<Bloc>(static_cast<std::size_t>(nombreModelesDecrits(description_)));
        for (std::size_t k = 0; k < nouveau->size(); ++k) {
            TmodelePhrase& m = (*nouveau)[k];
            description_.texte(emplacement, static_cast<TnumeroPhrase>(description_.modeles.premier + k),
                               m.texteModele);
            analyseModele(m, description_.longueurModele);
        }
        bloc = std::move(nouveau);
        // Filled in the same order as the block, so that number minus `premier` indexes both;
        // essaiePlage depends on this.
        std::vector<Digrammes>& d = digrammes_[emplacement];
        d.clear();
        for (const TmodelePhrase& m : *bloc)
            d.push_back(m.nombreFragments == 0 ? Digrammes() : Digrammes(fragmentDe(m, m.fragmentLePlusLong)));
    }
    courant_ = bloc.get();
    digrammesCourants_ = &digrammes_[emplacement];
    langueCourante_ = emplacement;
}

const TmodelePhrase* CacheModeles::modele(TnumeroPhrase numero) const {
    if (courant_ == nullptr || numero < description_.modeles.premier || numero > description_.modeles.dernier)
        return nullptr;
    return &(*courant_)[numero - description_.modeles.premier];
}

// The current pointers are dropped along with what they point to. Pointers obtained from modele
// and references from malOrdonnes become invalid, and charge must be called again before matching.
void CacheModeles::libere() {
    courant_ = nullptr;
    digrammesCourants_ = nullptr;
    for (auto& bloc : blocs_) bloc.reset();
    for (auto& d : digrammes_) d.clear();
    for (auto& paires : malOrdonnes_) paires.reset();
}

bool CacheModeles::essaie(TreconnaissanceLigne& ligne, TnumeroPhrase numero) const {
    const TmodelePhrase* m = modele(numero);
    if (m == nullptr) return false;
    ligne.controleParentheses = dansPlages(description_.argumentsLibres, numero) ? 0 : 1;
    return apparieModele(ligne, *m);
}

void CacheModeles::reconnait(TreconnaissanceLigne& ligne) const {
    // Tested on the raw line, so a coded line must begin with the marker without a leading blank.
    // It needs no current block.
    if (ligne.ligne.vue().substr(0, marqueLigneCodee.size()) == marqueLigneCodee) {
        lisLigneCodee(ligne);
        return;
    }
    const std::string_view majuscules = ligne.ligneMajuscules.vue();
    const bool test = majuscules.find("TESTE") != std::string_view::npos ||
                      majuscules.find("TEST:") != std::string_view::npos;
    if (essaiePlage(ligne, test ? description_.modelesTest : description_.modeles)) return;
    if (test && description_.testeSinonGeneral && essaiePlage(ligne, description_.modeles)) return;
    // numeroPhrase keeps its earlier value and the slots may hold texts from failed attempts, so a
    // caller must look at `erreur` first.
    ligne.erreur = phraseIncorrecte;
}

bool CacheModeles::essaiePlage(TreconnaissanceLigne& ligne, PlageModeles plage) const {
    const auto& exclus = description_.exclus;
    // Computed once for the line and compared with each template, which costs four word operations
    // instead of a text search.
    const Digrammes dansLaLigne(ligne.ligneMajuscules.vue());
    for (int n = plage.premier; n <= plage.dernier; ++n) {
        const auto numero = static_cast<TnumeroPhrase>(n);
        // An excluded number holds another template's text: tried, it would
        // take that template's lines under the wrong number.
        if (std::find(exclus.begin(), exclus.end(), numero) != exclus.end()) continue;
        // A template whose longest fragment the line cannot hold fails before
        // anything but the bracket check and the slot count is set: only
        // those are set.
        const TmodelePhrase* m = modele(numero);
        if (m != nullptr && digrammesCourants_ != nullptr &&
            !dansLaLigne.contient((*digrammesCourants_)[static_cast<std::size_t>(numero - description_.modeles.premier)])) {
            ligne.controleParentheses = dansPlages(description_.argumentsLibres, numero) ? 0 : 1;
            ligne.nombreArguments = m->nombreArgumentsModele;
            continue;
        }
        if (essaie(ligne, numero)) {
            ligne.numeroPhrase = numero;
            joindreArgumentsLigne(ligne);
            return true;
        }
    }
    return false;
}

// Compares each template with all those before it, a quadratic cost paid once per block. The
// reference returned stays valid until libere; with no current block it is a shared empty list.
const CacheModeles::PairesModeles& CacheModeles::malOrdonnes() const {
    static const PairesModeles aucune;
    if (courant_ == nullptr) return aucune;
    std::optional<PairesModeles>& memoire = malOrdonnes_[langueCourante_];
    if (memoire) return *memoire;
    PairesModeles paires;
    const Bloc& bloc = *courant_;
    const TnumeroPhrase premier = description_.modeles.premier;
    for (std::size_t i = 1; i < bloc.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (modeleAvaleModele(bloc[j], bloc[i]))
                paires.emplace_back(static_cast<TnumeroPhrase>(premier + j), static_cast<TnumeroPhrase>(premier + i));
    return memoire.emplace(std::move(paires));
}

int CacheModeles::verifieOrdre() const {
    const PairesModeles& paires = malOrdonnes();
    for (const auto& [j, i] : paires) {
        // Shows the raw catalogue texts, the earlier template first, rather than their analysed
        // forms, so that the reader recognises the phrases.
        Chaine255 texte, suite, titre;
        description_.texte(langueCourante_, j, texte);
        description_.texte(langueCourante_, i, suite);
        texte.ajoute("\r\n");
        texte.ajoute(suite.vue());
        titre = "Ordre incorrect " + std::to_string(j) + " " + std::to_string(i);
        messageInformation(texte, titre);
    }
    return static_cast<int>(paires.size());
}

// ------------------------------------------------------------------ keywords

void cleDeMotCle(const DescriptionReconnaissance& d, std::string_view texte, Chaine255& cle) {
    cle.clear();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c != ' ' && static_cast<unsigned char>(c) <= 127) cle.ajoute(enMajuscule(c));
        // The "#" itself stays in the key and only the character after it is skipped: "Cercle #1"
        // gives "CERCLE#" with this option and "CERCLE#1" without it.
        if (c == '#' && d.cleSansCaractereApresDiese) ++i;
    }
}

void libereAtomesMotsCles(std::span<std::uint16_t> table) {
    // Atoms are counted per addition: giving back exactly ours leaves any
    // other user of the same key untouched.
    for (std::uint16_t& atome : table) {
        if (atome != 0) supprimeAtome(atome);
        atome = 0;
    }
}

// The table must hold zeros or atoms added by an earlier call, since each non-zero entry is given
// back first. Keywords with an empty key keep 0.
void creeAtomesMotsCles(const DescriptionReconnaissance& d, TcodeLangue langue, std::span<std::uint16_t> table) {
    libereAtomesMotsCles(table);
    const std::size_t n = std::min<std::size_t>(table.size(), static_cast<std::size_t>(nombreMotsClesDecrits(d)));
    for (std::size_t k = 0; k < n; ++k) {
        Chaine255 texte, cle;
        d.texte(langue, static_cast<TnumeroPhrase>(d.motsCles.premier + k), texte);
        cleDeMotCle(d, texte.vue(), cle);
        if (cle.empty()) continue;
        table[k] = ajouteAtome(cle.vue());
    }
}

TnumeroPhrase numeroMotCle(const DescriptionReconnaissance& d, std::span<const std::uint16_t> table,
                           const Chaine255& cle) {
    if (cle.empty() || cle.size() > d.longueurMaxCle) return 0;
    // The key is looked up once, then compared as a number. An atom registered by some other user
    // can be found here without being in the table, and the result is then 0.
    const Tatome atome = trouveAtome(cle.vue());
    if (atome == 0) return 0;
    const std::size_t n = std::min<std::size_t>(table.size(), static_cast<std::size_t>(nombreMotsClesDecrits(d)));
    for (std::size_t k = 0; k < n; ++k)
        if (table[k] == atome) return static_cast<TnumeroPhrase>(d.motsCles.premier + k);
    return 0;
}

// Commas split even inside brackets: "[A,B]" yields "[A". The item is cut to 80 characters before
// trimming, so leading blanks count towards that limit. "A" and "A," both leave `texte` empty.
void separeArgument(const DescriptionReconnaissance& d, std::span<const std::uint16_t> table, Chaine255& texte,
                    std::size_t longueurMax, Chaine80& element, TnumeroPhrase& motCle) {
    const std::string_view t = texte.vue();
    const std::size_t virgule = t.find(',');
    const std::string_view item = coupe(t.substr(0, virgule), longueurMaxElement);
    // Must come before `texte` is assigned, because `item` is a view into it.
    element = sansBlancsBords(item);
    texte = virgule == std::string_view::npos ? std::string_view{} : coupe(t.substr(virgule + 1), longueurMax);
    Chaine255 cle;
    cleDeMotCle(d, element.vue(), cle);
    motCle = numeroMotCle(d, table, cle);
}

}  // namespace commun
