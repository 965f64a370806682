/*
 * Holds the fixed table of sentence nodes, a tree flattened into reading order, and turns a node
 * first into the label shown and then into the text inserted. texteNoeudPhrase builds the label
 * from a phrase number and a word flag. insertionDuNoeud works from a label alone and reads the
 * kind of insertion back from its leading "..." or "%", so the two functions must agree on those
 * marks. Neither keeps any state, and the shape of the table is checked while compiling.
 */
#include "flatfig/langage/FXarbrePhrases.h"

#include <algorithm>

#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FxNumero.h"

namespace flatfig {

using namespace commun;

namespace {

// Names the third field in the rows below. A row that leaves it out gets false from the member's
// default, so {2, 2201} is a sentence and {2, 2417, mot} a word.
constexpr bool mot = true;
// Both are rows of the table as well, 2250 under root 11055 and 11162 as a word under root 11056;
// texteNoeudPhrase appends the second to the first.
constexpr TnumeroPhrase phraseCouleurFond = 2250, phraseDebutCouleur = 11162;
// insertionDuNoeud reads at most this many characters of a label and ignores whatever follows,
// even a "%".
constexpr std::size_t longueurMaxNoeud = 255;

}  // namespace

// Roots 11054 (creation sentences), 95 (prototypes), 11058 (parameters of
// objects and figure), 11056 (parts of sentences: the words) and 11055
// (sentences written directly into the text); groups as in the figure's
// pop-up menu.
constexpr std::array<TnoeudArbrePhrases, nombreNoeudsArbrePhrases> arbrePhrases{{
    {0, 11054}, {1, 236}, {2, 240}, {3, 2015}, {3, 2013}, {3, 2012}, {3, 2009}, {3, 2014}, {3, 2010},
    {3, 2011}, {3, 2008}, {3, 2376}, {2, 241}, {3, 2020}, {3, 2021}, {3, 2018}, {3, 2019}, {3, 2025},
    {3, 2016}, {3, 2017}, {2, 2026}, {2, 244}, {3, 2029}, {3, 2027}, {2, 245}, {3, 2030}, {3, 2028}, {2, 2022},
    {2, 242}, {3, 2031}, {3, 2033}, {3, 2032}, {3, 2034}, {3, 2035}, {2, 21}, {3, 2023}, {3, 2024}, {2, 243},
    {3, 2055}, {3, 2040}, {3, 2039}, {3, 2037}, {3, 2038}, {3, 2052}, {3, 2042}, {3, 2043}, {3, 2374},
    {3, 2045}, {3, 2046}, {3, 2047}, {3, 2048}, {3, 2049}, {3, 2050}, {3, 2041}, {3, 2053}, {1, 237}, {2, 246},
    {3, 2059}, {3, 2060}, {3, 2061}, {3, 2066}, {3, 2056}, {3, 2054}, {3, 2062}, {3, 2063}, {3, 2064},
    {3, 2065}, {3, 2092}, {3, 2093}, {3, 2100}, {2, 258}, {3, 2057}, {3, 2098}, {2, 259}, {3, 2058}, {3, 2099},
    {2, 247}, {3, 2081}, {3, 2080}, {3, 2082}, {3, 2083}, {3, 2084}, {3, 2085}, {3, 2036}, {2, 249}, {3, 2077},
    {3, 2079}, {3, 2078}, {2, 248}, {3, 2073}, {3, 2074}, {3, 2094}, {3, 2095}, {3, 2096}, {3, 2097},
    {3, 2090}, {3, 2091}, {3, 2075}, {3, 2076}, {3, 2086}, {3, 2087}, {3, 2088}, {3, 2089}, {2, 251},
    {3, 2070}, {3, 2071}, {3, 2072}, {2, 250}, {3, 2069}, {3, 2067}, {3, 2068}, {1, 238}, {2, 2105}, {2, 2104},
    {2, 2101}, {2, 2102}, {2, 2115}, {2, 2109}, {2, 2110}, {2, 2111}, {2, 2106}, {2, 2107}, {2, 2108},
    {2, 2112}, {2, 2113}, {2, 2114}, {2, 2103}, {1, 239}, {2, 2167}, {2, 2168}, {2, 2185}, {2, 2165},
    {2, 2166}, {2, 2184}, {2, 252}, {3, 2143}, {3, 2144}, {3, 2142}, {3, 2150}, {3, 2145}, {3, 2149},
    {3, 2148}, {3, 2146}, {3, 2147}, {3, 2151}, {3, 2152}, {3, 2153}, {3, 2154}, {3, 2155}, {2, 53}, {3, 2193},
    {3, 2194}, {2, 260}, {3, 2163}, {3, 2164}, {3, 2161}, {3, 2162}, {3, 2159}, {3, 2160}, {3, 2190},
    {2, 2227}, {2, 2173}, {2, 2174}, {2, 2171}, {2, 2172}, {2, 2169}, {2, 2170}, {2, 2191}, {1, 55}, {2, 2140},
    {2, 2141}, {1, 56}, {2, 2175}, {2, 2176}, {1, 253}, {2, 2193}, {2, 2194}, {2, 2177}, {2, 2178}, {1, 257},
    {2, 2156}, {2, 2157}, {2, 2158}, {1, 2139}, {1, 256}, {2, 2179}, {2, 2180}, {2, 2181}, {2, 2183},
    {2, 2186}, {2, 2187}, {2, 2188}, {2, 2000}, {1, 255}, {2, 2125}, {2, 2126}, {2, 2129}, {2, 2133},
    {2, 2137}, {2, 2134}, {2, 2130}, {2, 2127}, {2, 2128}, {2, 2131}, {2, 2132}, {2, 2124}, {2, 2135},
    {2, 2136}, {2, 2138}, {1, 261}, {2, 2117}, {2, 2118}, {2, 2119}, {2, 2120}, {2, 2116}, {2, 2121},
    {2, 2122}, {2, 2123}, {0, 95}, {1, 2356}, {1, 2369}, {1, 2357}, {1, 2358}, {1, 2364}, {1, 2359}, {1, 2360},
    {1, 2361}, {1, 2362}, {1, 2363}, {1, 2365}, {1, 2366}, {1, 2367}, {1, 2368}, {1, 2189}, {1, 2373},
    {1, 2371}, {1, 2372}, {1, 2192}, {1, 2225}, {1, 2226}, {1, 2220}, {1, 2251}, {1, 9932}, {1, 9934},
    {1, 9933}, {0, 11058}, {1, 2004}, {1, 2005}, {1, 2003}, {1, 2214}, {1, 2215}, {1, 2209}, {1, 2200},
    {1, 2211}, {1, 2204}, {1, 2206}, {1, 2205}, {1, 2218}, {1, 2203}, {1, 2213}, {1, 2195}, {1, 2202},
    {1, 11059}, {1, 2199}, {1, 2198}, {1, 2207}, {1, 2208}, {1, 2196}, {1, 2216}, {1, 2212}, {1, 77},
    {2, 2201}, {2, 2210}, {2, 2219}, {2, 2417, mot}, {2, 2422, mot}, {2, 2418, mot}, {2, 2419, mot},
    {2, 2420, mot}, {2, 2421, mot}, {2, 2424, mot}, {2, 2415, mot}, {2, 2416, mot}, {2, 2423, mot}, {1, 11067},
    {2, 2224}, {2, 2228}, {2, 2229}, {2, 2231}, {0, 11056}, {1, 2379, mot}, {1, 2380, mot}, {1, 2381, mot},
    {1, 2382, mot}, {1, 2383, mot}, {1, 2384, mot}, {1, 2385, mot}, {1, 2386, mot}, {1, 2387, mot},
    {1, 2388, mot}, {1, 2389, mot}, {1, 2390, mot}, {1, 2391, mot}, {1, 2392, mot}, {1, 2393, mot},
    {1, 2394, mot}, {1, 2395, mot}, {1, 11162, mot}, {1, 2396, mot}, {1, 2430, mot}, {1, 2431, mot},
    {1, 2432, mot}, {1, 2433, mot}, {1, 2434, mot}, {1, 2435, mot}, {1, 2397, mot}, {1, 2398, mot},
    {1, 2399, mot}, {1, 2400, mot}, {1, 2401, mot}, {1, 2402, mot}, {1, 2403, mot}, {1, 2411, mot},
    {1, 2404, mot}, {1, 2405, mot}, {1, 2406, mot}, {1, 2407, mot}, {1, 2408, mot}, {1, 2409, mot},
    {1, 2410, mot}, {1, 2427, mot}, {1, 2428, mot}, {1, 2412, mot}, {1, 2429, mot}, {1, 2378, mot},
    {1, 10089, mot}, {1, 2413, mot}, {1, 2414, mot}, {1, 2425, mot}, {1, 2426, mot}, {1, 2436, mot},
    {1, 2437, mot}, {1, 2438, mot}, {1, 2439, mot}, {1, 2440, mot}, {1, 2467, mot}, {1, 2468, mot},
    {1, 2469, mot}, {0, 11055}, {1, 2197}, {1, 2237}, {1, 2238}, {1, 2239}, {1, 2240}, {1, 2001}, {1, 2002},
    {1, 2250}, {1, 2241}, {1, 2242}, {1, 2243}, {1, 2244}, {1, 2245}, {1, 2246}, {1, 2247}, {1, 2248},
    {1, 2249},
}};

namespace {

// The table reads as a tree: it starts at a root and each node is at most
// one level below the node before it.
constexpr bool arbreBienForme() {
    if (arbrePhrases.front().niveau != 0) return false;
    // The limit of one level applies to going deeper. Going back up may close several levels at
    // once, as from {3, 2068} to {1, 238}, while a level 0 row followed by a level 2 row would
    // leave a node without a parent.
    for (std::size_t i = 1; i < arbrePhrases.size(); ++i)
        if (arbrePhrases[i].niveau > arbrePhrases[i - 1].niveau + 1) return false;
    return true;
}
constexpr std::size_t nombreRacines() {
    std::size_t n = 0;
    for (const TnoeudArbrePhrases& noeud : arbrePhrases) n += noeud.niveau == 0 ? 1 : 0;
    return n;
}
static_assert(arbreBienForme());
// Also catches a table that is too short: array rows left without an initializer are zeroed, and
// each would count as one more root. Adding or removing a row therefore means changing
// nombreNoeudsArbrePhrases too.
static_assert(nombreRacines() == 5);

}  // namespace

// Works in two passes: the colour sentence is completed on the raw phrase, then the marks are
// replaced. estMot comes from the caller and is not looked up in the table, so it has to be the
// flag of p's own row.
std::string texteNoeudPhrase(TnumeroPhrase p, bool estMot) {
    Chaine255 phrase;
    phraseDeNumero(p, phrase);
    std::string brut(phrase.vue());
    if (p == phraseCouleurFond) {
        // "#1" gives way to the start of the colour the sentence takes.
        if (const std::size_t diese = brut.find('#'); diese != std::string::npos)
            brut.erase(diese, std::min<std::size_t>(2, brut.size() - diese));
        // Appended before the marks are replaced, so an "&" or "#" in the colour phrase goes
        // through the loop below as well.
        Chaine255 couleur;
        phraseDeNumero(phraseDebutCouleur, couleur);
        brut += couleur.vue();
    }
    std::string texte;
    // A raw "x#1y" becomes "x ? y". Exactly one character is skipped after "#", so a parameter
    // number has a single digit here; a "#" that ends the phrase moves i past the end and the loop
    // stops.
    for (std::size_t i = 0; i < brut.size(); ++i) {
        if (brut[i] == '&') continue;
        if (brut[i] == '#') {
            texte += " ? ";
            ++i;  // the parameter number
            continue;
        }
        texte += brut[i];
    }
    // These dots are what insertionDuNoeud recognises as a word; without them the same text would
    // go in as a whole line.
    return estMot ? "..." + texte + "..." : texte;
}

TinsertionArbre insertionDuNoeud(std::string_view texteNoeud) {
    TinsertionArbre r;
    std::string_view t = texteNoeud.substr(0, std::min(texteNoeud.size(), longueurMaxNoeud));
    if (t.empty() || t.front() == '%') return r;
    if (const std::size_t pourcent = t.find('%'); pourcent != std::string_view::npos) t = t.substr(0, pourcent);
    if (t.substr(0, 3) == "...") {
        // "...le..." has 8 characters and gives the 2 in the middle. Six characters or fewer leave
        // nothing between the dots, and nothing is inserted.
        t = t.size() >= 6 ? t.substr(3, t.size() - 6) : std::string_view();
        if (t.empty()) return r;
        r.genre = TgenreInsertion::mot;
        r.texte = t.substr(0, std::min(t.size(), longueurMaxMotInsere));
        return r;
    }
    if (t.empty()) return r;
    r.genre = TgenreInsertion::ligne;
    r.texte = t;
    return r;
}

}  // namespace flatfig
