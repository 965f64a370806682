/*
 * Converts colour codes, short strings, numbers and text files between the forms the figure
 * language uses, and serves message boxes, random draws and the time of day. Most public functions
 * are thin: they hand the text to a helper in the unnamed namespace, which builds a std::string,
 * and assign the result back to the caller's short string. Reading a number goes through
 * litNombre, fixed-notation digits go through fixe, and each box goes through boite. Three things
 * are shared by the whole process: the two message flags and one random generator, which repeats
 * the same sequence in every run until it is seeded.
 */
#include "commun/baseProc.h"

#include "commun/FXBasCal.h"

#include "commun/InterfaceUtilisateur.h"
#include "commun/ValeurProvisoire.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <system_error>

#include "commun/GardeExport.h"

namespace commun {

// Read by messageInformation, messageAvecStyle and afficheMessage before they reach boite. The two
// question functions do not look at it, so they still bring back an answer while it is true.
bool messagesSupprimes = false;
bool boiteMessageOuverte = false;

namespace {

// ------------------------------------------------------------- colours

struct CouleurCodee {
    TcodeCouleur code;
    std::uint8_t rouge, vert, bleu;
};

// Codes are unique, and so are the colours of the palette part, so the first match of a search is
// the only one. If two palette entries had the same colour, numeroDeCouleur would answer the
// earlier code.
constexpr CouleurCodee tableCouleurs[] = {
    {1, 0, 0, 255},       {2, 0, 255, 0},       {3, 0, 255, 255},     {4, 255, 0, 0},
    {5, 255, 0, 255},     {6, 192, 192, 192},   {7, 128, 128, 128},   {8, 128, 128, 0},
    {9, 0, 128, 0},       {10, 128, 0, 0},      {11, 0, 0, 128},      {12, 0, 128, 128},
    {13, 128, 0, 128},    {14, 255, 255, 0},    {15, 255, 255, 255},
    {101, 255, 255, 192}, {102, 192, 64, 64},   {103, 128, 128, 255}, {104, 64, 128, 255},
    {105, 128, 192, 192}, {106, 192, 128, 255}, {107, 255, 128, 255}, {108, 192, 0, 192},
    {109, 192, 255, 192}, {110, 0, 255, 192},   {111, 192, 255, 128}, {112, 192, 192, 128},
    {113, 192, 192, 0},   {114, 64, 192, 128},  {115, 255, 128, 0},   {116, 255, 128, 192},
    {117, 255, 0, 128},   {118, 255, 128, 128}, {119, 128, 0, 255},   {120, 255, 255, 128},
};

// numeroDeCouleur skips entries below this code: pure red (255,0,0) is in the table as code 4, yet
// it is answered as codeCouleurInconnu.
constexpr TcodeCouleur premierCodePalette = 101;

// ------------------------------------------------------- random source

std::mt19937& generateur() {
    // Built at the first call with the library's fixed default seed. Every draw and every seeding
    // must go through this one object, or a fixed seed would no longer determine the sequence.
    static std::mt19937 g;
    return g;
}

// ------------------------------------------------------------ texts


bool estBlanc(char c) { return c == ' '; }

// Only the 26 plain letters change; accented bytes stay as they are. One byte gives one byte, so a
// position found in a converted copy is valid in the original text too.
char enMajuscule(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char enMinuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string majusculesDe(std::string_view texte) {
    std::string resultat(texte);
    for (char& c : resultat) c = enMajuscule(c);
    return resultat;
}

void elagueBords(std::string& s) {
    std::size_t debut = 0;
    while (debut < s.size() && estBlanc(s[debut])) ++debut;
    // The end stops at debut, so a text of blanks alone gives an empty string: for three blanks
    // both bounds are 3.
    std::size_t fin = s.size();
    while (fin > debut && estBlanc(s[fin - 1])) --fin;
    s = s.substr(debut, fin - debut);
}

// Works on a std::string copy, for which the call below picks the plain overload above, not this
// template again.
template <std::size_t N>
void elagueBords(ChaineCourte<N>& texte) {
    std::string s = texte.texte();
    elagueBords(s);
    texte = s;
}

void remplaceOctet(Chaine255& texte, char ancien, char nouveau) {
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte.car[i] == ancien) texte.car[i] = nouveau;
}

int compteNonChevauchantes(std::string_view motif, std::string_view texte) {
    // Without this test an empty pattern would be found again and again at the same place and the
    // loop would not end.
    if (motif.empty()) return 0;
    int n = 0;
    // The search resumes behind the whole match, so "aa" counts once in "aaa" and twice in "aaaa".
    for (std::size_t p = texte.find(motif); p != std::string_view::npos;
         p = texte.find(motif, p + motif.size()))
        ++n;
    return n;
}

// One pass from the left; after each replacement the search resumes behind
// the inserted text, so a replacement that holds the token cannot loop. The
// output stops growing once it has reached the limit: what lies beyond is cut.
std::string remplaceEnUnePasse(std::string_view texte, std::string_view jeton,
                               std::string_view remplacement, bool ignoreCasse,
                               std::size_t limite) {
    // An empty token would match at i without moving it forward. The text is still cut to the
    // limit.
    if (jeton.empty()) return std::string(texte.substr(0, std::min(texte.size(), limite)));
    // Matches are looked for in the upper-case copy but the pieces are taken from the original, so
    // the text around a match keeps its case. The token is not converted: one holding a lower-case
    // letter finds nothing here.
    const std::string copieMajuscules = ignoreCasse ? majusculesDe(texte) : std::string();
    const std::string_view cherche = ignoreCasse ? std::string_view(copieMajuscules) : texte;
    std::string resultat;
    std::size_t i = 0;
    // With limit 5, replacing "a" by "bcd" in "aXa" gives "bcd" after one turn and "bcdXbcd" after
    // the next; the loop may thus overshoot, and the resize below brings it to "bcdXb".
    while (i < texte.size() && resultat.size() < limite) {
        const std::size_t p = cherche.find(jeton, i);
        if (p == std::string_view::npos) {
            resultat.append(texte.substr(i));
            break;
        }
        resultat.append(texte.substr(i, p - i));
        resultat.append(remplacement);
        i = p + jeton.size();
    }
    if (resultat.size() > limite) resultat.resize(limite);
    return resultat;
}

void lisNomObjetCommun(Chaine255& texte, Chaine10& nom) {
    // Both results are cut from this separate copy, so writing to texte does not disturb the name.
    // The blanks and commas are gone from the rest as well: "A12, B" gives the name "A12" and
    // leaves "B".
    std::string s;
    for (char c : texte.vue())
        if (c != ' ' && c != ',') s += c;
    nom.clear();
    const auto estLettre = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto estSuite = [](char c) { return (c >= '0' && c <= '9') || c == '"' || c == '\''; };
    std::size_t longueur = 0;
    if (!s.empty() && estLettre(s[0])) {
        // The bound of 3 is tested before each step, so the length ends at 4 at most, one letter
        // and three marks: "A1234" gives "A123" and leaves "4".
        longueur = 1;
        while (longueur < s.size() && longueur <= 3 && estSuite(s[longueur])) ++longueur;
    }
    nom = std::string_view(s).substr(0, longueur);
    texte = std::string_view(s).substr(longueur);
}

// ------------------------------------------------------ numbers as text

std::string texteNonFini(double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

// Adds one unit of the last digit to a decimal text such as "-12.99".
void incrementeDernierChiffre(std::string& s) {
    // Walks from the right, turning each 9 into 0 and stepping over the point until a digit can
    // take the carry: "-12.99" becomes "-13.00".
    std::size_t i = s.size();
    while (i > 0) {
        --i;
        char& c = s[i];
        if (c == '.') continue;
        if (c < '0' || c > '9') break;
        if (c != '9') {
            ++c;
            return;
        }
        c = '0';
        // The carry has run past the first digit, so a new leading 1 goes in behind the sign if
        // there is one: "-9.9" becomes "-10.0". The insertion may move the characters, so c must
        // not be used after it.
        if (i == 0 || s[i - 1] == '-') {
            s.insert(i, 1, '1');
            return;
        }
    }
}

// Fixed notation: the value rounded to d decimals, halves away from zero,
// plain digits, right-aligned in w characters by leading blanks. to_chars is
// exact and locale-free but breaks exact ties to even, so ties are redone.
std::string fixe(double v, int w, int d) {
    if (!std::isfinite(v)) return texteNonFini(v);
    // The largest double has 309 digits before the point; with a sign, the point and the at most
    // 12 decimals asked for in this unit, the text fits.
    std::array<char, 400> court{};
    auto r = std::to_chars(court.data(), court.data() + court.size(), v, std::chars_format::fixed, d + 1);
    bool egalite = false;
    // One decimal more than wanted is written first. An exact tie must end in 5 there, so the long
    // expansion below is needed only in that case; a final 5 alone proves nothing, since it may
    // itself come from rounding.
    if (r.ec == std::errc() && r.ptr[-1] == '5') {
        // A tie has exactly d + 1 decimals; a double has at most 1074.
        std::array<char, 1500> exact{};
        auto re = std::to_chars(exact.data(), exact.data() + exact.size(), v, std::chars_format::fixed, 1100);
        if (re.ec == std::errc()) {
            const std::string_view e(exact.data(), static_cast<std::size_t>(re.ptr - exact.data()));
            const std::size_t point = e.find('.');
            // Index of decimal d + 1. For 0.125 and d = 2 it is 4, a 5 followed by zeros only: a
            // tie, written 0.13. For 2.675 the stored value is 2.67499..., the digit is 4, and the
            // usual rounding gives 2.67.
            const std::size_t chiffre = point + 1 + static_cast<std::size_t>(d);
            egalite = e[chiffre] == '5' && e.find_first_not_of('0', chiffre + 1) == std::string_view::npos;
        }
    }
    std::string s;
    if (egalite) {
        s.assign(court.data(), static_cast<std::size_t>(r.ptr - court.data()) - 1);  // cut after d decimals
        // With no decimals 2.5 has been cut to "2.", and the point must go before the carry is
        // added, giving "3".
        if (d == 0) s.pop_back();                                                    // the "."
        incrementeDernierChiffre(s);
    } else {
        r = std::to_chars(court.data(), court.data() + court.size(), v, std::chars_format::fixed, d);
        s.assign(court.data(), static_cast<std::size_t>(r.ptr - court.data()));
    }
    // The width is a minimum: a longer text is kept whole.
    if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
    return s;
}

void retireBlancsDevant(std::string& s) {
    const std::size_t p = s.find_first_not_of(' ');
    s.erase(0, p == std::string::npos ? s.size() : p);
}

// Trailing zeros then a trailing "." go, only when the text has a "." at all.
void retireZerosDeFin(std::string& s) {
    // Without this test the zeros of a whole number would go too, and "100" would become "1".
    if (s.find('.') == std::string::npos) return;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
}

// Shortest exact scientific text, upper-case "E": 1E+300.
std::string scientifiqueCourt(double x) {
    std::array<char, 64> b{};
    auto r = std::to_chars(b.data(), b.data() + b.size(), x, std::chars_format::scientific);
    std::string s(b.data(), static_cast<std::size_t>(r.ptr - b.data()));
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string reelEnTexteBrut(double x) {
    if (!std::isfinite(x)) return texteNonFini(x);
    // Minus zero also equals 0, so it is written without a sign.
    if (x == 0) return "0";
    // Whole numbers are written without decimals, others with 11, whose spare zeros are removed
    // below: 0.1 passes through "0.10000000000". A value too small for 11 decimals, such as 1e-12,
    // comes out as "0".
    std::string s = (x != std::trunc(x)) ? fixe(x, 30, 11) : fixe(x, 15, 0);
    retireBlancsDevant(s);
    retireZerosDeFin(s);
    // From 1e255 on the plain digits no longer fit a short string: cutting
    // them would write another number, so such values keep an exponent.
    if (s.size() > Chaine255::capacite) s = scientifiqueCourt(x);
    return s;
}

int bornePrecision(int n) { return std::clamp(n, 0, 11); }

// Exponent written by reelEnTexte, two digits at least.
std::string exposantDeuxChiffres(int g) {
    // Callers pass the size of the exponent and write its sign themselves, so a single character
    // is always one digit: 6 gives "06".
    std::string s = reelEnTexteBrut(g);
    if (s.size() == 1) s.insert(0, 1, '0');
    return s;
}

// a >= 0 rounded to n decimals, halves away from zero, in plain digits.
std::string formeFixe(int n, double a) {
    double f = 1;
    for (int i = 0; i < n; ++i) f *= 10;
    const double v = arrondiDemiLoinDeZero(a * f);
    // With n = 0 one decimal is asked for and then removed with its point: 3.2 rounds to 3, is
    // written "3.0" and ends as "3".
    std::string s = fixe(v / f, 20, n == 0 ? 1 : n);
    retireBlancsDevant(s);
    retireZerosDeFin(s);
    return s;
}

std::string reelEnTexteDecimalesBrut(int n, double x, int exposantFormeLongue = exposantFormeLonguePlan) {
    // Zero must leave before the logarithm below, which would be minus infinity.
    if (x == 0) return "0";
    if (!std::isfinite(x)) return texteNonFini(x);
    n = bornePrecision(n);
    double a = std::fabs(x);
    const double L = std::log10(a);
    std::string s;
    // L is the decimal order of the value. With decimals asked for, the exponent form begins at a
    // million; with n = 0, 1234567 stays in plain digits.
    if (a > 9e18 || L >= exposantFormeLongue || (n > 0 && L >= 6)) {
        // The exponent is chosen before the mantissa is rounded: 9996000 gives 10.00E+06.
        const int g = static_cast<int>(std::trunc(L + 0.0001));
        // Brings the mantissa near 1..10: 1234567 has g = 6 and gives "1.23E+06". The small margin
        // added to L lifts values just under a power of ten: 9998000 takes g = 7 and gives
        // "1.00E+07".
        for (int i = 0; i < g; ++i) a /= 10;
        s = fixe(a, 4, 2) + "E+" + exposantDeuxChiffres(g);
    } else if (n < 6 || L + n >= 3) {
        // With fewer than 6 decimals small values stay here and may round away: 0.001 with n = 2
        // gives "0". From 6 decimals on, plain digits are kept only down to 10^(3 - n), which is
        // 0.001 for n = 6.
        s = formeFixe(n, a);
    } else {
        // The margin keeps exact powers of ten in place: for 0.0001, L is -4, trunc(3.9999) + 1 is
        // 4 and the text is "1.00E-04". Without it g would be 5 and the text "10.00E-05".
        const int g = static_cast<int>(std::trunc(-L - 0.0001)) + 1;
        for (int i = 0; i < g; ++i) a *= 10;
        s = fixe(a, 4, 2) + "E-" + exposantDeuxChiffres(g);
    }
    // All the work above is done on the absolute value, so the sign is put back once, for every
    // form.
    if (x < 0) s.insert(0, 1, '-');
    return s;
}

// ------------------------------------------------------------- numbers read

// [blanks] [sign] digits [. digits] [E [sign] digits], at least one digit
// before the exponent. Answers nothing when the text is not such a number.
std::optional<double> litNombre(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
    const std::size_t debut = i;
    // Moves the shared position i over a run of digits and answers how many there were, possibly
    // none.
    const auto chiffres = [&]() {
        std::size_t n = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++n;
        return n;
    };
    std::size_t n = chiffres();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n += chiffres();
    }
    // The digits of both sides count together, so "5." and ".5" are numbers while "." and a lone
    // sign are not.
    if (n == 0) return std::nullopt;
    bool exposantNegatif = false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exposantNegatif = t[i++] == '-';
        if (chiffres() == 0) return std::nullopt;
    }
    // Anything left over refuses the whole text, even a blank: " 12" is read, "12 " is not.
    if (i != t.size()) return std::nullopt;

    // from_chars takes no "+" anywhere but in the exponent, so the sign is applied here.
    std::string corps(t.substr(debut));
    if (!corps.empty() && corps[0] == '.') corps.insert(0, 1, '0');
    double valeur = 0;
    const auto r = std::from_chars(corps.data(), corps.data() + corps.size(), valeur,
                                   std::chars_format::general);
    // The same error code reports too large and too small, so the sign of the exponent tells them
    // apart: 1E400 is refused, 1E-400 is read as 0.
    if (r.ec == std::errc::result_out_of_range) {
        if (!exposantNegatif) return std::nullopt;  // overflow
        valeur = 0;                                 // underflow: the number is read as 0
    } else if (r.ec != std::errc() || r.ptr != corps.data() + corps.size()) {
        return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

// ------------------------------------------------------------------ files

// Closes the file on every way out.
struct Fichier {
    std::FILE* f;
    // Binary mode keeps CR LF pairs and byte 26 as they are in the file, on every system. A failed
    // opening leaves f null, which the user of the object must test.
    explicit Fichier(const char* nom) : f(std::fopen(nom, "rb")) {}
    ~Fichier() {
        if (f != nullptr) std::fclose(f);
    }
    // A copy would close the same file a second time.
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
};

constexpr char finDeTexte = 26;  // Ctrl+Z ends a text file as its end does

// Answers true when nothing usable was read; `lus` then or else holds the count.
bool litFichier(const char* nom, char* tampon, int maximum, int& lus) {
    lus = 0;
    if (tampon == nullptr || nom == nullptr) return true;
    Fichier fichier(nom);
    if (fichier.f == nullptr) return true;
    // A negative maximum counts as 0: nothing is read and the final test reports failure.
    const int limite = std::max(maximum, 0);
    while (lus < limite) {
        // Reads at most 65536 bytes at a time and never asks for more than the room left before
        // the limit.
        const std::size_t demande = static_cast<std::size_t>(std::min(limite - lus, 1 << 16));
        const std::size_t recus = std::fread(tampon + lus, 1, demande, fichier.f);
        // A folder opens on some systems and fails at the first read.
        if (std::ferror(fichier.f)) return true;
        if (recus == 0) break;
        const char* debut = tampon + lus;
        const char* fin = static_cast<const char*>(std::memchr(debut, finDeTexte, recus));
        // Bytes behind the mark may already be in the buffer, but they are not counted and the NUL
        // is written over the mark itself.
        if (fin != nullptr) {
            lus += static_cast<int>(fin - debut);
            break;
        }
        lus += static_cast<int>(recus);
    }
    // The NUL needs one byte: with a maximum of 10, nine bytes are accepted and closed at index 9,
    // ten are refused.
    if (lus >= limite) return true;  // exactly the maximum counts as too long
    tampon[lus] = '\0';
    return false;
}

// ------------------------------------------------------------- message boxes

int boite(std::string_view texte, std::string_view titre, UINT drapeaux, bool rendFocus) {
    // Raised around the box and given back after, so that a box opened
    // while another is shown does not lower it early.
    const ValeurProvisoire ouverte(boiteMessageOuverte, true);
    // With no interface the answer is 0, which is none of the Yes, No and Cancel answers.
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    return ui != nullptr ? ui->boite(texte, titre, drapeaux, rendFocus) : 0;
}

}  // namespace

// ---------------------------------------------------------------- colours

COLORREF couleurDeNumero(TcodeCouleur code) {
    for (const CouleurCodee& c : tableCouleurs)
        if (c.code == code) return RGB(c.rouge, c.vert, c.bleu);
    // Code 0, the gap 16..100 and everything above 120 end here, codeCouleurInconnu included.
    return couleurNoire;
}

TcodeCouleur numeroDeCouleur(std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu) {
    for (const CouleurCodee& c : tableCouleurs)
        if (c.code >= premierCodePalette && c.rouge == rouge && c.vert == vert && c.bleu == bleu)
            return c.code;
    return codeCouleurInconnu;
}

void texteCouleurRVB(COLORREF couleur, Chaine255& texte) {
    texte = std::to_string(GetRValue(couleur)) + "," + std::to_string(GetGValue(couleur)) + "," +
            std::to_string(GetBValue(couleur));
}

// ---------------------------------------------------------- message boxes

int questionOuiNonAnnuler(const Chaine255& texte, const Chaine255& titre, int defaut) {
    UINT drapeaux = MB_YESNOCANCEL | MB_ICONWARNING;
    // Any other value of defaut leaves the first button, Yes, as the default.
    if (defaut == 2) drapeaux |= MB_DEFBUTTON2;
    return boite(texte.vue(), titre.vue(), drapeaux, true);
}

int questionAvecStyle(const Chaine255& texte, const Chaine255& titre, UINT drapeaux) {
    return boite(texte.vue(), titre.vue(), drapeaux, true);
}

void messageInformation(const Chaine255& texte, const Chaine255& titre) {
    if (messagesSupprimes) return;
    boite(texte.vue(), titre.vue(), MB_OK, true);
}

int messageAvecStyle(const Chaine255& texte, const Chaine255& titre, UINT drapeaux) {
    if (messagesSupprimes) return 0;
    return boite(texte.vue(), titre.vue(), drapeaux, true);
}

void afficheMessage(const char* texte, const char* titre) {
    if (messagesSupprimes) return;
    boite(texte ? texte : "", titre ? titre : "", MB_OK, false);
}

void messageValeurReelle(const char* titre, double valeur) {
    Chaine255 texte;
    reelEnTexte(texte, valeur);
    // The temporary string lives until the call returns, so the pointer stays valid while the box
    // is shown. Going through afficheMessage, this message obeys messagesSupprimes and leaves the
    // focus alone.
    afficheMessage(texte.texte().c_str(), titre);
}

void bipErreur() {
    if (InterfaceUtilisateur* ui = interfaceUtilisateur()) ui->bip(MB_ICONHAND);
}

// ------------------------------------------------------- reals and sets

double maxReel(double a, double b) { return b >= a ? b : a; }
// Both functions make the same test, so between them they give back each argument once. With a NaN
// the test is false: maxReel answers a and minReel answers b.
double minReel(double a, double b) { return b >= a ? a : b; }

std::uint8_t premierElementEnsemble(const TensembleObjets& ensemble) {
    // Number 255 is not tested: a set holding only 255 gets the same answer as an empty one.
    for (std::size_t i = 0; i < 255; ++i)
        if (ensemble.test(i)) return static_cast<std::uint8_t>(i);
    return 255;
}

// ------------------------------------------------- process-wide random source

void initialiseHasard() {
    const auto t = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                   static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The seed has 32 bits, so the upper half of the mixed clock values is folded into the lower
    // half rather than dropped.
    generateur().seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

void fixeGraineHasard(std::uint32_t graine) { generateur().seed(graine); }

double hasard() {
    // 27 + 26 bits make a 53-bit fraction: the same on every target, unlike
    // the standard distributions whose algorithm the library chooses.
    const std::uint32_t a = generateur()() >> 5;
    // A statement of its own fixes the order of the two draws. Inside one expression the compiler
    // could choose it, and a seed would not give the same numbers everywhere.
    const std::uint32_t b = generateur()() >> 6;
    // The factor is 2^26 and the divisor 2^53: the sum is at most 2^53 - 1, so the result stays
    // below 1 and no bit is lost in the double.
    return (a * 67108864.0 + b) / 9007199254740992.0;
}

std::int32_t hasardEntier(std::int32_t n) {
    // Leaves without drawing, while any positive n uses up two draws of the generator; this
    // matters when a sequence is to be repeated from a seed.
    if (n <= 0) return 0;
    const auto k = static_cast<std::int32_t>(hasard() * n);
    return std::min(k, n - 1);  // the product may round up to n for large n
}

// ------------------------------------------------------ short-string helpers

void majuscules(const Chaine255& texte, Chaine255& resultat) { resultat = majusculesDe(texte.vue()); }

void minuscules(Chaine255& texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) texte.car[i] = enMinuscule(texte.car[i]);
}

void supprimeEspaces(const Chaine255& texte, Chaine255& resultat) {
    std::string s;
    for (char c : texte.vue())
        if (!estBlanc(c)) s += c;
    resultat = s;
}

void supprimeEspacesBords(Chaine255& texte) { elagueBords(texte); }
void elagueEspaces(Chaine255& texte) { elagueBords(texte); }
void elagueEspacesTexte(Chaine255& texte) { elagueBords(texte); }

void supprimeCaracteres(Chaine255& texte, const TensembleCaracteres& caracteres) {
    // Each byte passes through unsigned char before the test: a negative char would become a huge
    // index, for which the set throws an exception.
    std::string s;
    for (char c : texte.vue())
        if (!caracteres.test(static_cast<unsigned char>(c))) s += c;
    texte = s;
}

void supprimeCaracteresBis(Chaine255& texte, const TensembleCaracteres& caracteres) {
    supprimeCaracteres(texte, caracteres);
}

void pointVirguleEnVirgule(Chaine255& texte) { remplaceOctet(texte, ';', ','); }
// lisJusquaPointVirgule looks only for ";" and so does not split at a protected one. The pieces it
// returns still hold byte 255 until restaurePointsVirgules is applied to them.
void protegePointsVirgules(Chaine255& texte) { remplaceOctet(texte, ';', '\xFF'); }
void restaurePointsVirgules(Chaine255& texte) { remplaceOctet(texte, '\xFF', ';'); }

void lisJusquaPointVirgule(Chaine255& texte, Chaine255& resultat) {
    // Copied first because texte is overwritten before resultat is filled. "a;b;c" gives "a" and
    // leaves "b;c", so repeated calls take the arguments off one by one.
    const std::string s = texte.texte();
    const std::size_t p = s.find(';');
    if (p == std::string::npos) {
        texte.clear();
        resultat = s;
    } else {
        texte = std::string_view(s).substr(p + 1);
        resultat = std::string_view(s).substr(0, p);
    }
}

void lisNomObjet(Chaine255& texte, Chaine10& nom) { lisNomObjetCommun(texte, nom); }
void lisNomObjetBis(Chaine255& texte, Chaine10& nom) { lisNomObjetCommun(texte, nom); }

int compteOccurrences(const Chaine255& motif, const Chaine255& texte) {
    return compteNonChevauchantes(motif.vue(), texte.vue());
}

int compteOccurrencesTexte(const Chaine255& motif, const char* texte, int fin) {
    if (texte == nullptr || fin <= 0) return 0;
    std::size_t longueur = 0;  // never read past the NUL: the text may end before fin
    while (longueur < static_cast<std::size_t>(fin) && texte[longueur] != '\0') ++longueur;
    return compteNonChevauchantes(motif.vue(), std::string_view(texte, longueur));
}

void remplaceJeton(Chaine255& texte, int longueurMax, const Chaine10& jeton, const Chaine255& remplacement) {
    // A negative maximum becomes 0, which empties the text, and one above the capacity of the
    // short string is lowered to it.
    const std::size_t limite = std::min<std::size_t>(std::max(longueurMax, 0), Chaine255::capacite);
    // The views look into texte itself; this works because the new text is built complete before
    // it is assigned.
    texte = remplaceEnUnePasse(texte.vue(), jeton.vue(), remplacement.vue(), false, limite);
}

void remplaceJetonCourt(Chaine80& texte, const Chaine10& jeton, const Chaine255& remplacement) {
    texte = remplaceEnUnePasse(texte.vue(), jeton.vue(), remplacement.vue(), false, Chaine80::capacite);
}

void remplaceJetonMajuscules(const Chaine10& jeton, const Chaine10& remplacement, Chaine255& texte,
                             int longueurMax) {
    const std::size_t limite = std::min<std::size_t>(std::max(longueurMax, 0), Chaine255::capacite);
    // With the token "AB" and the replacement "Z", "xabY" becomes "xZY".
    texte = remplaceEnUnePasse(texte.vue(), jeton.vue(), remplacement.vue(), true, limite);
}

void remplaceNomDansTexte(std::string& texte, const Chaine10& nom, std::string_view remplacement) {
    texte = remplaceEnUnePasse(texte, nom.vue(), remplacement, false, std::string::npos);
}

bool motDansPremiereLigne(const Chaine255& mot, const char* texte) {
    if (texte == nullptr || mot.empty()) return false;
    const std::string_view t(texte);
    // A search that finds nothing gives npos, the largest value, so the smaller result is the
    // first line end present; with neither, the whole text is the first line.
    const std::string_view premiereLigne = t.substr(0, std::min(t.find('\r'), t.find('\n')));
    return premiereLigne.find(mot.vue()) != std::string_view::npos;
}

void lisLigneTexte(const char*& position, Chaine255& ligne) {
    ligne.clear();
    if (position == nullptr) return;
    const char* fin = position;
    while (*fin != '\0' && *fin != '\n' && *fin != '\r' && *fin != '\xB6') ++fin;
    // Only the copy is limited. The position still moves to the end of a longer line, so its
    // remainder does not come back as a line of its own.
    const std::size_t longueur = std::min<std::size_t>(static_cast<std::size_t>(fin - position), Chaine255::capacite);
    std::string s;
    for (std::size_t i = 0; i < longueur && s.size() < Chaine255::capacite; ++i) {
        // The blanks depend on the length already expanded, not on the position in the source:
        // after "ab" a tab adds 6, after 8 characters it adds 8.
        if (position[i] == '\t') {
            // Tab stops at columns 9, 17, 25...: at least one blank.
            s.append(8 - s.size() % 8, ' ');
        } else {
            s += position[i];
        }
    }
    ligne = s;
    // If the caller does not step over the ending character, the next call returns an empty line
    // and stays in the same place. At the NUL it must stop instead of stepping.
    position = fin;
}

void nomSansCheminNiExtension(const Chaine255& nomFichier, Chaine255& resultat) {
    std::string_view s = nomFichier.vue();
    // The folders go first so that a dot in a folder name is not taken for the extension:
    // "C:\my.dir\fig.old.k2f" is reduced to "fig.old.k2f" before the first dot is looked for.
    if (const std::size_t p = s.rfind('\\'); p != std::string_view::npos) s.remove_prefix(p + 1);
    if (const std::size_t p = s.rfind(':'); p != std::string_view::npos) s.remove_prefix(p + 1);
    if (const std::size_t p = s.find('.'); p != std::string_view::npos) s = s.substr(0, p);
    // Copied before assigning, because the view would look into resultat itself if the caller
    // passed one string for both.
    resultat = std::string(s);
}

double texteEnReel(const Chaine255& texte) { return litNombre(texte.vue()).value_or(0.0); }

double texteEnReelControle(const Chaine255& texte, bool& correct) {
    const std::optional<double> v = litNombre(texte.vue());
    // Tells a text that really is "0" from one that is not a number, as both give 0.0.
    correct = v.has_value();
    return v.value_or(0.0);
}

// ------------------------------------------------------ numbers as text

void reelEnTexte(Chaine255& texte, double x) { texte = reelEnTexteBrut(x); }

void reelEnTexteDecimales(int n, Chaine255& texte, double x, int exposantFormeLongue) {
    texte = reelEnTexteDecimalesBrut(n, x, exposantFormeLongue);
}

void complexeEnTexte(int n, Chaine80& texte, double reel, double imaginaire) {
    const std::string R = reelEnTexteDecimalesBrut(n, reel);
    const std::string I = reelEnTexteDecimalesBrut(n, imaginaire);
    // Compared as texts: an imaginary part written "-0" is written out (2-0i).
    std::string s;
    if (I == "0") {
        s = R;
    } else if (R != "0") {
        // A coefficient of 1 or -1 is left out before i: 3 and -1 give "3-i", while 2 and -1.5
        // give "2-1.5i", the minus sign already serving as the separator.
        if (I == "1") s = R + "+i";
        else if (I == "-1") s = R + "-i";
        else s = R + (I[0] == '-' ? "" : "+") + I + "i";
    } else {
        if (I == "1") s = "i";
        else if (I == "-1") s = "-i";
        else s = I + "i";
    }
    texte = s;
}

void reelEnTexteDixPuissance(int n, Chaine255& texte, double x) {
    if (!std::isfinite(x)) {
        texte = texteNonFini(x);
        return;
    }
    n = bornePrecision(n);
    const double a = std::fabs(x);
    std::string s;
    // Small values take the power form only at the full 11 decimals; with fewer, formeFixe rounds
    // them to "0".
    if (a >= 1e11 || (a <= 1e-11 && n == 11)) {
        // The shortest exact digits: eighteen digits of a double would show
        // binary noise (2e-12 is 1.99999999999999996e-12 to 18 digits).
        const std::string sci = scientifiqueCourt(a);
        const std::size_t e = sci.find('E');
        std::string mantisse = sci.substr(0, e);
        retireBlancsDevant(mantisse);
        retireZerosDeFin(mantisse);
        int exposant = 0;
        const std::string_view texteExposant = std::string_view(sci).substr(e + 1);
        // from_chars accepts a "-" but not a "+", so the plus sign is stepped over: "1.5E+12"
        // gives the exponent 12 and the text "1.5 x 10^(12)".
        const char* debut = texteExposant.data() + (texteExposant[0] == '+' ? 1 : 0);
        std::from_chars(debut, texteExposant.data() + texteExposant.size(), exposant);
        s = mantisse;
        // Zero with n = 11 comes this way as "0E+00"; its exponent 0 adds no power and the text is
        // just "0".
        if (exposant != 0) {
            s += " x 10^(";
            if (exposant < 0) s += '-';
            s += std::to_string(std::abs(exposant)) + ")";
        }
    } else {
        s = formeFixe(n, a);
    }
    // The test on the text avoids "-0" when a small negative value has been rounded away.
    if (x < 0 && s != "0") s.insert(0, 1, '-');
    texte = s;
}

void fractionSimple(bool& trouve, std::int32_t& numerateur, std::int32_t& denominateur, double x) {
    trouve = false;
    // Written as a negation so that NaN, for which every comparison is false, leaves here too. The
    // bound also keeps the products within 400, far inside the integer range.
    if (!(std::fabs(x) <= 20)) return;
    // Going up from 1 gives the fraction in lowest terms: for 0.75 the products 0.75, 1.5 and 2.25
    // fail and 4 gives 3, hence 3/4. A negative x puts the sign on the numerator.
    for (std::int32_t i = 1; i <= 20; ++i) {
        const double produit = x * i;
        const double entier = std::round(produit);
        if (std::fabs(produit - entier) < 1e-5) {
            trouve = true;
            denominateur = i;
            numerateur = static_cast<std::int32_t>(entier);
            return;
        }
    }
}

// ------------------------------------------------------------------ files

bool litFichierTexte(const Chaine255& nomFichier, char* tampon, int maximum) {
    int lus = 0;
    return litFichier(nomFichier.texte().c_str(), tampon, maximum, lus);
}

bool litFichierTexte(const char* nomFichier, char* tampon, int maximum, int& lus) {
    return litFichier(nomFichier, tampon, maximum, lus);
}

// ------------------------------------------------------------ geometry, time

bool pointDansRectangle(const RECT& r, POINT p) {
    // Two rectangles that share an edge never both claim a point on it, and a rectangle of zero
    // width or height contains none.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

double heureEnSecondes() {
    const auto maintenant = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
    std::tm local{};
#if defined(_WIN32)
    // The two systems offer the same conversion into a caller's structure, with the arguments in
    // opposite order.
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() % 1000;
    // Whole milliseconds of the local day, at most about 86.4 million, which fits a 32-bit long.
    // 01:02:03.250 gives 3723250, then 3723.25. The value falls back to 0 at midnight, so a
    // difference taken across it is negative.
    const long total = ((local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec) * 1000L + static_cast<long>(ms);
    return total / 1000.0;
}

}  // namespace commun

