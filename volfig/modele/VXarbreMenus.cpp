/*
 * Describes the menu tree of a space figure and works out what it shows for a given figure: which
 * entries appear, which are greyed or ticked, and what is reported to a host. One constant table
 * gives the order and depth of entries, another the commands each submenu stands for; both feed a
 * shared tree object built on first use. Path and listing functions query that tree, while the
 * state functions start from the figure's allowed commands or an empty state and adjust it for
 * trace mode, history mode and display settings.
 */
#include "volfig/modele/VXarbreMenus.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

#include "commun/ChaineCourte.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

namespace {

using commun::TnoeudMenu;
constexpr std::int16_t sep = commun::separateurMenu;

// The menu in its order with every command allowed: each entry's depth
// below the root and its code, 0 for a separator. The prototypes submenu
// stands where the menu shows it; 302 is appended by the builder.
// clang-format off
constexpr TnoeudMenu arbreMenus[] = {
    {0, 232},
      {1, 236},
        {2, 240}, {3, 132}, {3, 148}, {3, 5}, {3, 4}, {3, 3}, {3, 6}, {3, 7}, {3, 2}, {3, 1}, {3, 189}, {3, 206},
        {2, 241}, {3, 133}, {3, 134}, {3, 8}, {3, 9},
        {2, 10},
        {2, 161},
        {2, 244}, {3, 11}, {3, 12},
        {2, 245}, {3, 13}, {3, 14},
        {2, 261}, {3, 202}, {3, 203},
        {2, 15},
        {2, 242}, {3, 16}, {3, 17}, {3, 18}, {3, 19}, {3, 20},
        {2, 21},
        {2, 243}, {3, 29}, {3, sep}, {3, 25}, {3, 26}, {3, 139}, {3, sep}, {3, 24}, {3, 105}, {3, sep}, {3, 137},
                  {3, sep}, {3, 27}, {3, 28}, {3, sep}, {3, 136}, {3, 140}, {3, 192},
      {1, 237},
        {2, 246}, {3, 30}, {3, 141}, {3, 142}, {3, 162}, {3, 184}, {3, 31}, {3, 32}, {3, 144}, {3, 71}, {3, 125},
        {2, 258}, {3, 33}, {3, 130},
        {2, 259}, {3, 34}, {3, 182},
        {2, 251}, {3, 155}, {3, 138}, {3, 209}, {3, 156}, {3, 135},
        {2, 247}, {3, 146}, {3, 147}, {3, 151}, {3, 35}, {3, 36}, {3, 173}, {3, 210},
        {2, 153},
        {2, 248}, {3, 23}, {3, 37}, {3, 131},
        {2, 264}, {3, 219}, {3, 218},
      {1, 250},
        {2, 204}, {2, 205}, {2, 157}, {2, 190}, {2, 158}, {2, 143}, {2, 214}, {2, 166}, {2, 191},
      {1, 238},
        {2, 187}, {2, 39}, {2, 40}, {2, sep}, {2, 38}, {2, 104}, {2, sep}, {2, 159}, {2, 160}, {2, sep}, {2, 41},
        {2, 42}, {2, sep}, {2, 43},
      {1, 239},
        {2, 45}, {2, 74}, {2, sep}, {2, 44}, {2, 75}, {2, sep},
        {2, 252}, {3, 46}, {3, 48}, {3, 164}, {3, 47}, {3, 165}, {3, 163}, {3, 50}, {3, sep}, {3, 49}, {3, 167},
                  {3, 168}, {3, 185}, {3, 51}, {3, 52}, {3, 186}, {3, 208},
        {2, 53}, {2, sep},
        {2, 260}, {3, 54}, {3, 216}, {3, 217}, {3, 128},
        {2, 101}, {2, 102}, {2, 103}, {2, sep}, {2, 129},
      {1, 55}, {1, 56},
      {1, 253}, {2, 57}, {2, 58},
      {1, sep},
      {1, 249},
        {2, 257}, {3, 181}, {3, 174}, {3, 176}, {3, 150}, {3, 211}, {3, 212}, {3, 213},
        {2, 172}, {2, 188}, {2, 197}, {2, 201}, {2, 175},
      {1, sep}, {1, sousMenuPrototypesVX}, {1, sep},
      {1, 256}, {2, 59}, {2, 113}, {2, 60}, {2, 170}, {2, 126},
      {1, sep},
      {1, 255}, {2, 62}, {2, 63}, {2, 64}, {2, 72}, {2, 76}, {2, 73}, {2, sep}, {2, 65}, {2, 67}, {2, 66}, {2, sep},
                {2, 263}, {3, 149}, {3, 154}, {3, 169}, {3, 145},
                {2, sep}, {2, 61}, {2, 22}, {2, 127}, {2, sep}, {2, 196},
    {0, 233},
      {1, 77}, {1, 115}, {1, sep}, {1, 96}, {1, 97}, {1, sep}, {1, 68}, {1, 69}, {1, 70}, {1, sep}, {1, 99},
      {1, 100}, {1, sep}, {1, 112},
    {0, 234},
      {1, 84}, {1, 82}, {1, 83}, {1, sep}, {1, 78}, {1, 79}, {1, sep}, {1, 80}, {1, 85}, {1, 178}, {1, 117},
      {1, sep}, {1, 86}, {1, 87}, {1, sep}, {1, 183}, {1, 215}, {1, sep}, {1, 199},
    {0, 235},
      {1, 88}, {1, 89}, {1, 116}, {1, sep}, {1, 91}, {1, 81}, {1, 92}, {1, 90}, {1, sep}, {1, 94}, {1, sep},
      {1, 254}, {2, 107}, {2, 108}, {2, 110}, {2, 109},
      {1, 98}, {1, 111}, {1, 114}, {1, 95},
    {0, 231},
      {1, 123}, {1, 124}, {1, 106}, {1, sep}, {1, 118}, {1, 120}, {1, sep}, {1, 93}, {1, 122}, {1, sep}, {1, 121},
    {0, 262},
      {1, 177}, {1, sep}, {1, 179}, {1, 152}, {1, 195}, {1, 198}, {1, sep}, {1, 171}, {1, 180}, {1, sep}, {1, 200},
      {1, sep}, {1, 193}, {1, 194},
};

// The member set of each submenu, as data of its own: it is not the set of
// the items under it (233 lacks 68..70, which belong to 235; 232, 237, 247,
// 249, 251 and 257 hold 227 and 244..249, which are no items of theirs).
struct TmembresSousMenu {
    // Serves as an array index once premierSousMenuVX is subtracted, without a range check, so it
    // must lie between premierSousMenuVX and dernierSousMenuVX.
    std::int16_t code;
    const char* membres;  // codes and ranges "a-b", comma-separated
};
// Each row spells out its full set, nested submenus included, because nothing is derived from the
// tree above. A command added to 240, for instance, must also be added to 236 and 232, which
// contain it.
constexpr TmembresSousMenu membresSousMenus[] = {
    {231, "93,106,118,120-124"},
    {232, "1-67,71-76,101-105,113,125-151,153-170,172-176,181,182,184-192,196,197,201-206,208-214,216-219,227,"
          "244-249"},
    {233, "77,96,97,99,100,112,115"},
    {234, "78-80,82-87,117,178,183,199,215"},
    {235, "68-70,81,88-92,94,95,98,107-111,114,116"},
    {236, "1-21,24-29,105,132-134,136,137,139,140,148,161,189,192,202,203,206"},
    {237, "23,30-37,71,125,130,131,135,138,141,142,144,146,147,151,153,155,156,162,173,182,184,209,210,218,219,"
          "227,249"},
    {238, "38-43,104,159,160,187"},
    {239, "44-54,74,75,101-103,128,129,163-165,167,168,185,186,208,216,217"},
    {240, "1-7,132,148,189,206"},
    {241, "8,9,133,134"},
    {242, "16-20"},
    {243, "24-29,105,136,137,139,140,192"},
    {244, "11,12"},
    {245, "13,14"},
    {246, "30-32,71,125,141,142,144,162,184"},
    {247, "35,36,146,147,151,173,210,227"},
    {248, "23,37,131"},
    {249, "150,172,174-176,181,188,197,201,211-213,244-248"},
    {250, "143,157,158,166,190,191,204,205,214"},
    {251, "135,138,155,156,209,249"},
    {252, "46-52,163-165,167,168,185,186,208"},
    {253, "57,58"},
    {254, "107-110"},
    {255, "22,61-67,72,73,76,127,145,149,154,169,196"},
    {256, "59,60,113,126,170"},
    {257, "150,174,176,181,211-213,244"},
    {258, "33,130"},
    {259, "34,182"},
    {260, "54,128,216,217"},
    {261, "202,203"},
    {262, "152,171,177,179,180,193-195,198,200"},
    {263, "145,149,154,169"},
    {264, "218,219"},
};
// clang-format on

TensembleCommandes litMembres(std::string_view texte) {
    // Cuts off one comma-separated piece per turn and sets every code in it. For
    // "93,106,118,120-124" the first three pieces set one code each, and the last gives a = 120
    // and b = 124, so five codes are set. The text is expected to be well formed: blanks are not
    // skipped, and a piece that does not parse would count as 0.
    TensembleCommandes s;
    while (!texte.empty()) {
        const std::size_t virgule = std::min(texte.find(','), texte.size());
        const std::string_view morceau = texte.substr(0, virgule);
        // The comma goes with the piece; the last piece has none, and the minimum then keeps the
        // cut within the text.
        texte.remove_prefix(std::min(virgule + 1, texte.size()));
        const std::size_t tiret = morceau.find('-');
        int a = 0, b = 0;
        // Without a dash, tiret is npos and the minimum makes the whole piece the number.
        std::from_chars(morceau.data(), morceau.data() + std::min(tiret, morceau.size()), a);
        // A single code is treated as a range of one, so the loop below serves both forms.
        b = a;
        if (tiret != std::string_view::npos) std::from_chars(morceau.data() + tiret + 1, morceau.data() + morceau.size(), b);
        for (int c = a; c <= b; ++c) s.set(static_cast<std::size_t>(c));
    }
    return s;
}

const std::array<TensembleCommandes, dernierSousMenuVX - premierSousMenuVX + 1>& tableMembres() {
    static const auto table = [] {
        // The lists are parsed once, on the first call. A submenu code with no row above keeps an
        // empty set.
        std::array<TensembleCommandes, dernierSousMenuVX - premierSousMenuVX + 1> t{};
        for (const TmembresSousMenu& m : membresSousMenus)
            t[static_cast<std::size_t>(m.code - premierSousMenuVX)] = litMembres(m.membres);
        return t;
    }();
    return table;
}

// The prototypes submenu has its own test because its entries come from the figure and it has no
// row in membresSousMenus.
bool ouvreSousMenu(int code) { return estSousMenuVX(code) || code == sousMenuPrototypesVX; }

const commun::TarbreMenus& arbre() {
    // The tree receives ensembleDuSousMenu as a function, so it sees the same member sets as the
    // callers in this unit.
    static const commun::TarbreMenus a(
        {arbreMenus, ouvreSousMenu, ensembleDuSousMenu, sousMenuPrototypesVX, commandeAideVX});
    return a;
}

TensembleCommandes ensemble(std::initializer_list<int> codes) {
    TensembleCommandes s;
    for (int c : codes) s.set(static_cast<std::size_t>(c));
    return s;
}

}  // namespace

TensembleCommandes ensembleDuSousMenu(int code) {
    // A command stands for itself and a submenu for its listed members, so callers can handle both
    // kinds of code alike. Code 244 gives 11 and 12; a code that is neither kind gives the empty
    // set.
    if (estCommandeVX(code)) return ensemble({code});
    if (estSousMenuVX(code)) return tableMembres()[static_cast<std::size_t>(code - premierSousMenuVX)];
    return {};
}

std::vector<int> sousMenusNonVides(const TensembleCommandes& permises) { return arbre().sousMenusMontres(permises); }

std::string cheminMenuDeCommande(int code) { return arbre().chemin(code); }

int commandeDeCheminMenu(std::string_view chemin) {
    // An empty path is answered here, without asking the tree, with the code of the prototypes
    // submenu.
    if (chemin.empty()) return sousMenuPrototypesVX;
    return arbre().commande(chemin, dernierSousMenuVX);
}

std::vector<int> commandesEnOrdreDeMenu() { return arbre().enOrdreDeMenu(plusGrandCodeOptionVX); }

std::vector<int> listeOptionsInterdites(const TensembleCommandes& permises) {
    return arbre().optionsInterdites(permises, plusGrandCodeOptionVX);
}

void interditOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur) {
    // The path may name a command or a submenu; the member set passed on is then one command or
    // the whole group. Forbidding and allowing differ only in the final flag.
    const int code = commandeDeCheminMenu(chemin);
    commun::appliqueOptionMenu(code, ensembleDuSousMenu(code), permises, erreur, false);
}

void autoriseOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur) {
    const int code = commandeDeCheminMenu(chemin);
    commun::appliqueOptionMenu(code, ensembleDuSousMenu(code), permises, erreur, true);
}

std::vector<commun::TprototypeMenu> prototypesDuMenu(const TfigureVolfig& f) {
    std::vector<commun::TprototypeMenu> liste;
    if (!f.tablePrototypes) return liste;
    for (int k = 1; k <= nombreMaxPrototypes; ++k) {
        // k is the slot number and is kept in the entry, so empty slots leave gaps: with slots 1
        // and 3 filled, the entries are numbered 1 and 3, not 1 and 2.
        const TprototypeFigure* p = prototypeDeNumero(f, k);
        // Leaves out empty slots, prototypes still being defined and those whose inner figure asks
        // to stay off the menu. A prototype without an inner figure is still listed, hence the
        // pointer test before the flag is read.
        if (p == nullptr || p->enDefinition != 0 || (p->figureInterne && p->figureInterne->prototypesHorsMenu != 0))
            continue;
        liste.push_back({k, std::string(p->titre.vue())});
    }
    return liste;
}

std::vector<commun::TentreePlanMenu> planMenuFigure(const TfigureVolfig& f) {
    return arbre().plan(f.commandesAutorisees, prototypesDuMenu(f));
}

namespace {

bool repereVisible(const TfigureVolfig& f) { return objetVisible(f.objets[1].style); }
bool enModeTrace(const TfigureVolfig& f) { return f.modeTrace != 0 || f.traceALaDemande != 0; }
bool historique(const TfigureVolfig& f) { return f.fenetre.etat.modeHistorique != 0; }
// Writes the bit either way, so passing false clears a mark set earlier; etatMenuFigure relies on
// this to lift greying.
void marque(TensembleCommandes& s, int code, bool oui) { s.set(static_cast<std::size_t>(code), oui); }

// The checks both host records share.
TensembleCommandes cocheesCommunes(const TfigureVolfig& f) {
    // Holds the ticks that both the menu and button records report. Codes 80, 94 and 112 are
    // absent because remplitEtatMenusHote adds them for the menus alone.
    TensembleCommandes c;
    marque(c, 178, repereVisible(f));
    marque(c, 82, f.modeTrace != 0);
    marque(c, 83, f.traceALaDemande != 0);
    marque(c, 121, f.doubleCadreAffiche != 0);
    marque(c, 117, f.grandsCaracteres != 0);
    marque(c, 99, f.tempsActif != 0);
    marque(c, 183, f.filDeFer != 0);
    marque(c, 215, f.partiesCacheesPointillees != 0);
    marque(c, 193, f.projectionOblique != 0);
    marque(c, 199, f.planIsole != 0);
    marque(c, 200, f.planFrontalFace != 0);
    return c;
}

}  // namespace

TetatMenuFigure etatMenuFigure(const TfigureVolfig& f, bool lectureSeule) {
    TetatMenuFigure e;
    if (enModeTrace(f) || historique(f)) {
        // Greying 232 and 235 acts on the submenu entries themselves, while the other codes are
        // single commands outside those two submenus.
        e.grisees = ensemble({84, 86, 87, 93, 106, 118, 120, 122, 232, 235});
        if (f.modeTrace != 0) {
            // The active trace mode is ticked and the other one greyed; its own command is not
            // greyed by this step.
            marque(e.cochees, 82, true);
            marque(e.grisees, 83, true);
        }
        if (f.traceALaDemande != 0) {
            marque(e.cochees, 83, true);
            marque(e.grisees, 82, true);
        }
        if (historique(f)) {
            marque(e.cochees, 94, true);
            // History mode also greys both trace commands, including one that was just ticked
            // above.
            e.grisees |= ensemble({82, 83, 254});
            marque(e.grisees, 94, false);
            // Command 94 sits inside submenu 235, so the greying set above for both modes must be
            // lifted from 235, or 94 could not be reached through it.
            marque(e.grisees, 235, false);
        }
    }
    marque(e.cochees, 99, f.tempsActif != 0);
    marque(e.cochees, 94, historique(f));
    marque(e.cochees, 112, f.importationActive != 0);
    marque(e.cochees, 183, f.filDeFer != 0);
    // Command 215 is greyed in wireframe but keeps its tick below, so its setting stays visible.
    if (f.filDeFer != 0) marque(e.grisees, 215, true);
    marque(e.cochees, 215, f.partiesCacheesPointillees != 0);
    marque(e.cochees, 121, f.doubleCadreAffiche != 0);
    // These are the same three commands that copieRefusee tests, so the menu and the refusal agree
    // on read-only figures.
    if (lectureSeule) e.grisees |= ensemble({106, 123, 124});
    marque(e.cochees, 178, repereVisible(f));
    marque(e.cochees, 117, f.grandsCaracteres != 0);
    marque(e.cochees, 80, f.nomsPointsAffiches != 0);
    marque(e.cochees, 193, f.projectionOblique != 0);
    marque(e.cochees, 199, f.planIsole != 0);
    marque(e.cochees, 200, f.planFrontalFace != 0);
    return e;
}

bool lectureSeule() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    // Without a shared table the answer is false, which leaves copying to the figure's own allowed
    // commands.
    return partage != nullptr && partage->copieInterdite;
}

bool copieRefusee(const TfigureVolfig& f, int commande, bool lectureSeule) {
    // False for other commands means that this rule does not concern them, not that the figure
    // allows them.
    if (commande != 106 && commande != 123 && commande != 124) return false;
    return lectureSeule || !f.commandesAutorisees.test(static_cast<std::size_t>(commande));
}

void remplitEtatMenusHote(const TfigureVolfig& f, commun::TetatMenusHote& record) {
    // The host record works with commands, so submenus 232 and 235 are expanded into their
    // members. The codes listed one by one below, such as 84 and 106, belong to neither set and
    // have to be named.
    const TensembleCommandes creerDivers = ensembleDuSousMenu(232) | ensembleDuSousMenu(235);
    TensembleCommandes permises = f.commandesAutorisees;
    if (enModeTrace(f)) permises &= ~(ensemble({84, 86, 87, 93, 106, 118, 120, 122}) | creerDivers);
    // Command 94 is a member of 235 and would be removed with creerDivers, so the union puts it
    // back, whatever the figure allows. The right-hand side starts from the set already reduced
    // for trace mode, so the two reductions add up when both modes are on.
    if (historique(f)) permises = ensemble({94}) | (permises & ~(ensemble({84, 93, 106, 118, 120, 122}) | creerDivers));
    if (f.modeTrace != 0) permises.reset(83);
    if (f.traceALaDemande != 0) permises.reset(82);
    TensembleCommandes cochees = cocheesCommunes(f);
    marque(cochees, 94, historique(f));
    marque(cochees, 112, f.importationActive != 0);
    marque(cochees, 80, f.nomsPointsAffiches != 0);
    // Matches the greying in etatMenuFigure: in wireframe 215 is withdrawn, while its tick is
    // still reported.
    if (f.filDeFer != 0) permises.reset(215);
    commun::ecritEtatMenusHote(record, enModeTrace(f), f.fenetre.etat.modeHistorique, permises, cochees, prototypesDuMenu(f));
}

void remplitEtatBoutonsHote(const TfigureVolfig& f, commun::TetatBoutonsHote& record) {
    TensembleCommandes permises = f.commandesAutorisees;
    // Buttons lose only the codes named here, not whole submenus as in the menu record. Each step
    // from here on removes commands, so their order does not change the result.
    if (enModeTrace(f)) permises &= ~ensemble({81, 86, 87, 88, 91});
    if (f.modeTrace != 0) permises.reset(83);
    if (f.traceALaDemande != 0) permises.reset(82);
    if (historique(f)) permises &= ~ensemble({81, 82, 83, 88, 91});
    if (f.filDeFer != 0) permises.reset(215);
    commun::ecritEtatBoutonsHote(record, enModeTrace(f), permises, cocheesCommunes(f));
}

std::vector<commun::ToptionFiltre> optionsFiltreMenus() {
    std::vector<commun::ToptionFiltre> options;
    for (int code : commandesEnOrdreDeMenu()) {
        Chaine255 legende;
        // A command's code is also the number of the phrase that holds its caption.
        phraseDeNumero(static_cast<TnumeroPhrase>(code), legende);
        options.push_back(commun::optionFiltre(code, cheminMenuDeCommande(code), legende.vue()));
    }
    return options;
}

commun::TlistesFiltre listesFiltreMenus(const std::vector<commun::ToptionFiltre>& options,
                                        const TensembleCommandes& travail) {
    return commun::listesFiltreMenus(options, travail, ensembleDuSousMenu, estSousMenuVX);
}

TensembleCommandes commandesDesChoix(const std::vector<int>& codes) {
    TensembleCommandes s;
    // Choices may mix commands and submenus, and overlaps merge: 244 with 11 gives just 11 and 12.
    // An empty list gives an empty set.
    for (int c : codes) s |= ensembleDuSousMenu(c);
    return s;
}

}  // namespace volfig
