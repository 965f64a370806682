/*
 * Numbers the entries of a menu tree once, then answers questions about paths, order and allowed
 * commands from that numbering. The constructor fills a table of positions indexed by code, which
 * the const methods only read: the path text comes from it, and the lookup of a path, the menu
 * order and the list of forbidden options are all built on that text. The menu plan walks the tree
 * itself instead, building a temporary tree of the shown entries, trimming its separators and
 * flattening it. The free functions edit sets of allowed commands, sort options into the filter's
 * two lists and write the fixed byte records for the host.
 */
#include "commun/ArbreMenus.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace commun {

// A rank of two digits must shrink to one character for byte order to be menu order: "2-9" gives
// "29" and "2-10" gives "2A", which sorts after it, whereas "210" would sort before.
std::string cleCheminMenu(std::string_view chemin) {
    std::string cle(chemin);
    constexpr std::string_view nombres[] = {"10", "11", "12", "13", "14", "15"};
    for (std::size_t i = 0; i < std::size(nombres); ++i)
        for (std::size_t a = cle.find(nombres[i]); a != std::string::npos; a = cle.find(nombres[i], a))
            cle.replace(a, 2, 1, static_cast<char>('A' + i));
    // The dashes go last: without them "2-1-1" would already be "211", and its two ranks of 1
    // would be taken for an 11 and become "B".
    std::erase(cle, '-');
    return cle;
}

// The definition keeps only a span on the nodes, so the engine's table must outlive this object. A
// code that occurs twice in the tree keeps the position of its last occurrence.
TarbreMenus::TarbreMenus(const Tdefinition& d) : d_(d) {
    int plusGrand = 0;
    for (const TnoeudMenu& n : d_.noeuds) plusGrand = std::max(plusGrand, static_cast<int>(n.code));
    positions_.resize(static_cast<std::size_t>(plusGrand) + 1);
    // Inside a submenu entries count from 1; the top menus count from 2.
    std::array<std::uint8_t, niveauxMenu> compte{1, 0, 0, 0};
    std::array<std::uint8_t, niveauxMenu> courant{};
    for (const TnoeudMenu& n : d_.noeuds) {
        if (n.niveau >= niveauxMenu) continue;
        // Each node restarts the counts of the levels below it, so the entries of the next submenu
        // number from 1 again.
        for (int l = n.niveau + 1; l < niveauxMenu; ++l) compte[static_cast<std::size_t>(l)] = 0;
        // Skipped before the count is raised, so these entries take no rank: with a separator
        // between them, the first two commands of the first top menu are still 2-1 and 2-2.
        if (n.code == separateurMenu || n.code == d_.sousMenuPrototypes || n.code < 0) continue;
        courant[n.niveau] = ++compte[n.niveau];
        Tpositions& p = positions_[static_cast<std::size_t>(n.code)];
        p.profondeur = static_cast<std::uint8_t>(n.niveau + 1);
        // The ranks above this level are those of the last numbered entries met there, which are
        // its ancestors because the nodes come in menu order.
        for (int l = 0; l <= n.niveau; ++l) p.rangs[static_cast<std::size_t>(l)] = courant[static_cast<std::size_t>(l)];
    }
}

std::string TarbreMenus::chemin(int code) const {
    if (code < 0 || static_cast<std::size_t>(code) >= positions_.size()) return {};
    const Tpositions& p = positions_[static_cast<std::size_t>(code)];
    std::string texte;
    // A code that was given no position has depth 0, so its path comes out empty.
    for (int l = 0; l < p.profondeur; ++l) {
        if (l > 0) texte += '-';
        texte += std::to_string(p.rangs[static_cast<std::size_t>(l)]);
    }
    return texte;
}

int TarbreMenus::commande(std::string_view texte, int dernier) const {
    texte = texte.substr(0, std::min(texte.size(), longueurMaxTexteChemin));
    // Codes without a path have an empty one, so an empty text would otherwise match the first of
    // them.
    if (texte.empty()) return 0;
    for (int c = 1; c <= dernier; ++c)
        if (chemin(c) == texte) return c;
    return 0;
}

// A submenu's key is the beginning of its entries' keys, so it sorts before them ("21" before
// "211"). optionsInterdites relies on this to meet a submenu before its members.
std::vector<int> TarbreMenus::enOrdreDeMenu(int dernier) const {
    std::vector<std::pair<std::string, int>> cles;
    for (int c = 1; c <= dernier; ++c)
        if (std::string texte = chemin(c); !texte.empty()) cles.emplace_back(cleCheminMenu(texte), c);
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> codes;
    codes.reserve(cles.size());
    for (const auto& [cle, c] : cles) codes.push_back(c);
    return codes;
}

std::vector<int> TarbreMenus::optionsInterdites(const TensembleCommandes& permises, int dernier) const {
    // Holds the commands that need no line of their own: those allowed, then also those covered by
    // a submenu already listed.
    TensembleCommandes vus = permises;
    std::vector<int> liste;
    for (int c : enOrdreDeMenu(dernier)) {
        if (!d_.ouvreSousMenu(c)) {
            if (c < 256 && !vus.test(static_cast<std::size_t>(c))) liste.push_back(c);
            continue;
        }
        const TensembleCommandes membres = d_.membres(c);
        // For members 10, 11 and 12 with none allowed, only the submenu's code is listed and the
        // three count as seen. With 11 allowed the submenu is passed over, and 10 and 12 are
        // listed when their turn comes.
        if ((membres & vus).none()) {
            liste.push_back(c);
            vus |= membres;
        }
    }
    return liste;
}

std::vector<int> TarbreMenus::sousMenusMontres(const TensembleCommandes& permises) const {
    std::vector<int> montres;
    for (const TnoeudMenu& n : d_.noeuds)
        if (n.code != d_.sousMenuPrototypes && d_.ouvreSousMenu(n.code) && (d_.membres(n.code) & permises).any())
            montres.push_back(n.code);
    return montres;
}

namespace {

// A menu under construction, before its separators are settled.
struct TnoeudPlan {
    TgenreEntreeMenu genre = TgenreEntreeMenu::sousMenu;
    std::int32_t code = 0;
    std::string titre;
    // Entries are held by pointer so that a node keeps its address while its parent's list grows;
    // plan keeps raw pointers to the open menus.
    std::vector<std::unique_ptr<TnoeudPlan>> entrees;
};

void ajouteSeparateur(TnoeudPlan& menu) {
    // Refusing a separator at the start or after another also absorbs those whose neighbouring
    // entries were not made.
    if (menu.entrees.empty() || menu.entrees.back()->genre == TgenreEntreeMenu::separateur) return;
    menu.entrees.push_back(std::make_unique<TnoeudPlan>(TnoeudPlan{TgenreEntreeMenu::separateur, 0, {}, {}}));
}

TnoeudPlan& ajouteEntree(TnoeudPlan& menu, TgenreEntreeMenu genre, std::int32_t code, std::string titre = {}) {
    menu.entrees.push_back(std::make_unique<TnoeudPlan>(TnoeudPlan{genre, code, std::move(titre), {}}));
    return *menu.entrees.back();
}

// A separator last in a menu goes, in every menu of the tree.
void retireSeparateursFinaux(TnoeudPlan& menu) {
    while (!menu.entrees.empty() && menu.entrees.back()->genre == TgenreEntreeMenu::separateur) menu.entrees.pop_back();
    for (auto& e : menu.entrees) retireSeparateursFinaux(*e);
}

// Depth first: each entry is followed at once by its own entries, one level deeper, which is the
// order the plan promises.
void aplatit(const TnoeudPlan& menu, std::uint8_t niveau, std::vector<TentreePlanMenu>& plan) {
    for (const auto& e : menu.entrees) {
        plan.push_back({niveau, e->genre, e->code, e->titre});
        aplatit(*e, static_cast<std::uint8_t>(niveau + 1), plan);
    }
}

}  // namespace

std::vector<TentreePlanMenu> TarbreMenus::plan(const TensembleCommandes& permises,
                                               const std::vector<TprototypeMenu>& prototypes) const {
    std::vector<int> montres = sousMenusMontres(permises);
    if (!prototypes.empty()) montres.push_back(d_.sousMenuPrototypes);
    // With nothing to show the plan is empty, without even the help item.
    if (montres.empty()) return {};
    const auto montre = [&](int code) { return std::find(montres.begin(), montres.end(), code) != montres.end(); };

    TnoeudPlan racine;
    // The menu open at each level, null when the entry of that level was not
    // made (its entries are then skipped).
    std::array<TnoeudPlan*, niveauxMenu + 1> ouverts{&racine};
    for (const TnoeudMenu& n : d_.noeuds) {
        const std::size_t l = n.niveau;
        if (l >= niveauxMenu) continue;
        // Closing the deeper levels comes before the parent test, so that a skipped submenu also
        // hides its whole subtree: its entries find a null parent, and so do theirs.
        for (std::size_t k = l + 1; k < ouverts.size(); ++k) ouverts[k] = nullptr;
        TnoeudPlan* parent = ouverts[l];
        if (parent == nullptr) continue;
        if (n.code == separateurMenu) {
            ajouteSeparateur(*parent);
        } else if (d_.ouvreSousMenu(n.code)) {
            if (!montre(n.code)) continue;
            TnoeudPlan& menu = ajouteEntree(*parent, TgenreEntreeMenu::sousMenu, n.code);
            // The array has one slot more than there are levels, so a submenu at the deepest level
            // can still be recorded here.
            ouverts[l + 1] = &menu;
            if (n.code == d_.sousMenuPrototypes)
                for (const TprototypeMenu& p : prototypes)
                    ajouteEntree(menu, TgenreEntreeMenu::commande, premiereCommandePrototype + p.numero,
                                 p.titre.substr(0, longueurTitrePrototypeMenu));
        } else if (n.code > 0 && n.code < 256 && permises.test(static_cast<std::size_t>(n.code))) {
            ajouteEntree(*parent, TgenreEntreeMenu::commande, n.code);
        }
    }
    // Trimming comes before the help item is added; afterwards, a separator closing the root would
    // no longer be last and would stay.
    retireSeparateursFinaux(racine);
    ajouteEntree(racine, TgenreEntreeMenu::commande, d_.commandeAide);
    std::vector<TentreePlanMenu> plan;
    aplatit(racine, 0, plan);
    return plan;
}

void appliqueOptionMenu(int code, const TensembleCommandes& membres, TensembleCommandes& permises,
                        TnumeroPhrase& erreur, bool autorise) {
    // On success erreur is left untouched, so the caller must set it to 0 beforehand.
    if (code == 0) {
        erreur = erreurCheminMenu;
        return;
    }
    if (autorise)
        permises |= membres;
    else
        permises &= ~membres;
}

TnumeroPhrase appliqueLigneOptions(std::string_view liste, TensembleCommandes& permises, bool autorise,
                                   int (*commande)(std::string_view chemin), TensembleCommandes (*membres)(int code),
                                   std::string_view& fautif) {
    while (!liste.empty()) {
        // Without a further comma the piece runs to the end of the text, and the remainder becomes
        // empty, which ends the loop.
        const std::size_t virgule = std::min(liste.find(','), liste.size());
        std::string_view chemin = liste.substr(0, virgule);
        liste.remove_prefix(std::min(virgule + 1, liste.size()));
        while (!chemin.empty() && chemin.front() == ' ') chemin.remove_prefix(1);
        while (!chemin.empty() && chemin.back() == ' ') chemin.remove_suffix(1);
        chemin = chemin.substr(0, std::min(chemin.size(), longueurMaxTexteChemin));
        if (chemin.empty()) continue;
        TnumeroPhrase erreur = 0;
        const int code = commande(chemin);
        // The member set is asked for before the code is tested, so the engine's function must
        // accept code 0.
        appliqueOptionMenu(code, membres(code), permises, erreur, autorise);
        if (erreur != 0) {
            // This is a view into the caller's option line, valid only as long as that text.
            fautif = chemin;
            return erreur;
        }
    }
    return 0;
}

// ------------------------------------------------------ the menu filter

namespace {

constexpr std::size_t longueurCheminOption = 11, longueurTexteOption = 80;
constexpr std::string_view retraitSousMenu = "       ";

}  // namespace

ToptionFiltre optionFiltre(int code, std::string_view chemin, std::string_view legende) {
    // The cut includes the blank: a path of 10 characters keeps it, one of 11 loses it.
    std::string texte = (std::string(chemin) + " ").substr(0, longueurCheminOption);
    texte += legende;
    texte.resize(std::min(texte.size(), longueurTexteOption));
    std::erase(texte, '&');
    return {code, std::move(texte)};
}

TlistesFiltre listesFiltreMenus(const std::vector<ToptionFiltre>& options, const TensembleCommandes& travail,
                                TensembleCommandes (*membres)(int code), bool (*estSousMenu)(int code)) {
    TlistesFiltre listes;
    for (const ToptionFiltre& o : options) {
        const TensembleCommandes s = membres(o.code);
        // With members 10 and 11 and only 10 allowed, both are true and the option goes into both
        // lists. An option with no members goes into neither.
        const bool autorise = (s & travail).any(), interdit = (s & travail) != s;
        std::string texte = o.texte;
        if (estSousMenu(o.code)) {
            if (autorise && interdit) texte = "( " + texte + " )";
            texte = std::string(retraitSousMenu) + texte;
        }
        if (autorise) {
            listes.autorises.codes.push_back(o.code);
            listes.autorises.textes.push_back(texte);
        }
        if (interdit) {
            listes.interdits.codes.push_back(o.code);
            listes.interdits.textes.push_back(texte);
        }
    }
    return listes;
}

// ------------------------------------------------------ the host's records

namespace {

void ecritEnsemble(std::uint8_t* destination, const TensembleCommandes& s) {
    const auto octets = octetsEnsembleCommandes(s);
    std::memcpy(destination, octets.data(), octets.size());
}

// Writes the lowest byte first whatever the machine's own order: 1003 gives EB 03 00 00 in
// hexadecimal.
void ecritMot(std::uint8_t* destination, std::uint32_t valeur) {
    const std::uint8_t octets[4] = {static_cast<std::uint8_t>(valeur), static_cast<std::uint8_t>(valeur >> 8),
                                    static_cast<std::uint8_t>(valeur >> 16), static_cast<std::uint8_t>(valeur >> 24)};
    std::memcpy(destination, octets, sizeof octets);
}

}  // namespace

std::array<std::uint8_t, 32> octetsEnsembleCommandes(const TensembleCommandes& s) {
    std::array<std::uint8_t, 32> octets{};
    // Code 10, for instance, is bit 2 of byte 1.
    for (std::size_t n = 0; n < s.size(); ++n)
        if (s.test(n)) octets[n / 8] = static_cast<std::uint8_t>(octets[n / 8] | (1u << (n % 8)));
    return octets;
}

void ecritEtatMenusHote(TetatMenusHote& record, bool trace, std::uint8_t historique, const TensembleCommandes& permises,
                        const TensembleCommandes& cochees, const std::vector<TprototypeMenu>& prototypes) {
    record[0] = trace ? 1 : 0;
    record[1] = historique;
    ecritEnsemble(&record[2], permises);
    ecritEnsemble(&record[34], cochees);
    const std::size_t k = std::min(prototypes.size(), nombreMaxPrototypesHote);
    record[66] = static_cast<std::uint8_t>(k);
    for (std::size_t i = 1; i <= k; ++i) {
        const TprototypeMenu& p = prototypes[i - 1];
        const std::size_t longueur = std::min(p.titre.size(), longueurTitrePrototypeHote);
        // Titles take 51 bytes each, a length byte and 50 characters: the first starts at 67, just
        // after the count, and the fifteenth ends at 831. The commands follow from 832 to 891, so
        // a change to either limit moves the rest of the layout. Bytes beyond a shorter title keep
        // their former content.
        std::uint8_t* titre = &record[16 + 51 * i];
        titre[0] = static_cast<std::uint8_t>(longueur);
        std::memcpy(titre + 1, p.titre.data(), longueur);
        ecritMot(&record[828 + 4 * i], static_cast<std::uint32_t>(premiereCommandePrototype + p.numero));
    }
    ecritMot(&record[892], static_cast<std::uint32_t>(premiereCommandePrototype));
}

void ecritEtatBoutonsHote(TetatBoutonsHote& record, bool trace, const TensembleCommandes& permises,
                          const TensembleCommandes& cochees) {
    // One trace byte and two sets of 32 bytes fill the 65 bytes exactly.
    record[0] = trace ? 1 : 0;
    ecritEnsemble(&record[1], permises);
    ecritEnsemble(&record[33], cochees);
}

}  // namespace commun
