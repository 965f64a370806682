#include "flatfig/catalogues/FXreconnaissance.h"

#include <optional>

namespace flatfig {

namespace {

void texteDeLangue(TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte) {
    texte = textePhraseDeLangue(langue, numero);
}

// Templates whose arguments are free text, where a lone bracket is allowed.
constexpr PlageModeles argumentsLibres[] = {{2000, 2002}, {2286, 2286}, {2289, 2289}, {2331, 2339}};

}  // namespace

// Blocks are read from each language's own catalogue, so a block always holds
// its language's templates whatever is current while it is built.
const DescriptionReconnaissance descriptionReconnaissance = {
    .modeles = {premierModele, dernierModele},
    .modelesTest = {premierModeleTest, dernierModeleTest},
    .exclus = {},
    .argumentsLibres = argumentsLibres,
    .motsCles = {premierMotCle, dernierMotCle},
    .longueurModele = Chaine255::capacite,
    .nombreLangues = 5,
    .longueurMaxCle = longueurMaxCle,
    .cleSansCaractereApresDiese = false,
    .texte = texteDeLangue,
};

TtableAtomesMotsCles tableAtomesMotsCles{};

namespace {

// The language whose keywords the table holds; none while it is empty. The
// catalogues do not change while the library is loaded, so a table made for
// the language asked for is kept as it is.
std::optional<TcodeLangue> langueAtomes;

}  // namespace

namespace {

CacheModeles& cache() {
    static CacheModeles c(descriptionReconnaissance);
    return c;
}

}  // namespace

bool essaieModele(TphraseAnalysee& ligne, TnumeroPhrase numero) {
    if (modeleCourant(numero) == nullptr) return false;
    return cache().essaie(ligne, numero);
}

void reconnaitPhrase(TphraseAnalysee& ligne) {
    if (!cache().aUnBlocCourant()) chargeModeles(langueCourante());
    cache().reconnait(ligne);
}

void chargeModeles(TcodeLangue langue) { cache().charge(langue); }

const TmodelePhrase* modeleCourant(TnumeroPhrase numero) {
    if (!cache().aUnBlocCourant()) chargeModeles(langueCourante());
    return cache().modele(numero);
}

void libereModeles() { cache().libere(); }

void cleDeMotCle(std::string_view texte, Chaine255& cle) { cleDeMotCle(descriptionReconnaissance, texte, cle); }

void libereAtomesMotsCles() {
    commun::libereAtomesMotsCles(tableAtomesMotsCles);
    langueAtomes.reset();
}

void creeAtomesMotsCles() {
    const TcodeLangue langue = langueCourante();
    if (langueAtomes == langue) return;
    commun::creeAtomesMotsCles(descriptionReconnaissance, langue, tableAtomesMotsCles);
    langueAtomes = langue;
}

TnumeroPhrase numeroMotCle(const TtableAtomesMotsCles& table, const Chaine255& cle) {
    return numeroMotCle(descriptionReconnaissance, table, cle);
}

void separeArgument(Chaine255& texte, std::size_t longueurMax, Chaine80& element, TnumeroPhrase& motCle) {
    separeArgument(descriptionReconnaissance, tableAtomesMotsCles, texte, longueurMax, element, motCle);
}

std::vector<std::pair<TnumeroPhrase, TnumeroPhrase>> modelesMalOrdonnes() {
    if (!cache().aUnBlocCourant()) chargeModeles(langueCourante());
    return cache().malOrdonnes();
}

int verifieOrdreModeles() {
    if (!cache().aUnBlocCourant()) chargeModeles(langueCourante());
    return cache().verifieOrdre();
}

}  // namespace flatfig
