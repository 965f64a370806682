/*
 * Hands out counted numbers for key texts from one table kept for the whole process. ajouteAtome
 * and supprimeAtome raise and lower a slot's count, and must change the slots and the map
 * together: a key is in the map exactly while its slot's count is above 0.
 */
#include "commun/Atomes.h"

#include <map>
#include <vector>

namespace commun {

namespace {

struct Entree {
    std::string cle;
    std::uint32_t compte = 0;  // 0: free slot
};

// Slot k holds atom premierAtome + k; freed slots are used again first.
struct TableAtomes {
    std::vector<Entree> entrees;
    std::map<std::string, Tatome, std::less<>> parCle;
};

TableAtomes& table() {
    static TableAtomes t;
    return t;
}

constexpr std::size_t nombreMaxAtomes = 0x10000 - premierAtome;

Entree* entree(Tatome atome) {
    // Tested first, since the subtraction below would wrap for a smaller number.
    if (atome < premierAtome) return nullptr;
    const std::size_t k = atome - premierAtome;
    TableAtomes& t = table();
    return k < t.entrees.size() && t.entrees[k].compte > 0 ? &t.entrees[k] : nullptr;
}

}  // namespace

Tatome ajouteAtome(std::string_view cle) {
    if (cle.empty() || cle.size() > longueurMaxAtome) return 0;
    TableAtomes& t = table();
    if (const auto it = t.parCle.find(cle); it != t.parCle.end()) {
        ++t.entrees[it->second - premierAtome].compte;
        return it->second;
    }
    std::size_t k = 0;
    while (k < t.entrees.size() && t.entrees[k].compte > 0) ++k;
    // 0x10000 - 0xC000 leaves 16384 slots; one more would wrap the 16-bit number to 0.
    if (k >= nombreMaxAtomes) return 0;
    if (k == t.entrees.size()) t.entrees.emplace_back();
    t.entrees[k] = Entree{std::string(cle), 1};
    const auto atome = static_cast<Tatome>(premierAtome + k);
    t.parCle.emplace(std::string(cle), atome);
    return atome;
}

Tatome trouveAtome(std::string_view cle) {
    const TableAtomes& t = table();
    const auto it = t.parCle.find(cle);
    return it != t.parCle.end() ? it->second : 0;
}

void supprimeAtome(Tatome atome) {
    Entree* e = entree(atome);
    if (e == nullptr || --e->compte > 0) return;
    TableAtomes& t = table();
    // Erased while e->cle still holds the key. The slot stays in the vector with count 0, so the
    // numbers of later slots don't move.
    t.parCle.erase(e->cle);
    e->cle.clear();
}

std::string nomAtome(Tatome atome) {
    const Entree* e = entree(atome);
    return e != nullptr ? e->cle : std::string();
}

}  // namespace commun
