#include "volfig/catalogues/VXreconnaissance.h"

#include <optional>

#include "volfig/catalogues/VXphrases.h"

namespace volfig {

namespace {

// Templates whose arguments are free text, where a lone bracket is allowed:
// the text displays and the test sentences that name a text.
constexpr commun::PlageModeles argumentsLibres[] = {{2000, 2002}, {2363, 2366}, {2405, 2406}};
// 2276 has no space text of its own: the plane library's is that of 2300,
// which must take the line.
constexpr TnumeroPhrase exclus[] = {2276};

}  // namespace

// Blocks are read from each language's own catalogue (the plane's texts for
// the numbers it lacks), so a block holds its language's templates whatever
// is current while it is built.
const commun::DescriptionReconnaissance descriptionReconnaissance = {
    .modeles = {premierModele, dernierModele},
    .modelesTest = {premierModeleTest, dernierModeleTest},
    .exclus = exclus,
    .argumentsLibres = argumentsLibres,
    .motsCles = {premierMotCle, dernierMotCle},
    .longueurModele = longueurMaxModele,
    .nombreLangues = 4,
    .longueurMaxCle = longueurMaxMot,
    .cleSansCaractereApresDiese = true,
    .texte = phraseDeLangue,
    .testeSinonGeneral = true,
};

TtableAtomesMotsCles tableAtomesMotsCles{};

namespace {

// The language whose keywords the table holds; none while it is empty. The
// catalogues do not change while the library is loaded, so a table made for
// the language asked for is kept as it is (a figure made from a text applies
// the text's language, most often the current one).
std::optional<commun::TcodeLangue> langueAtomes;

commun::CacheModeles& cache() {
    static commun::CacheModeles c(descriptionReconnaissance);
    return c;
}

void assureBloc() {
    if (!cache().aUnBlocCourant()) choisitModeles(langueCouranteVX());
}

}  // namespace

void construitModelePhrase(TmodelePhrase& modele) { commun::analyseModele(modele, longueurMaxModele); }

void reconnaitPhrase(TphraseAnalysee& ligne) {
    assureBloc();
    cache().reconnait(ligne);
}

bool essaieModele(TphraseAnalysee& ligne, TnumeroPhrase numero) {
    if (modeleCourant(numero) == nullptr) return false;
    return cache().essaie(ligne, numero);
}

void formeCodeeLigne(TphraseAnalysee& ligne, commun::Chaine255& destination) {
    commun::ecritLigneCodee(ligne, destination);
}

void choisitModeles(commun::TcodeLangue langue) { cache().charge(langue); }

const TmodelePhrase* modeleCourant(TnumeroPhrase numero) {
    assureBloc();
    return cache().modele(numero);
}

void libereModeles() { cache().libere(); }

void construitAtomes() {
    const commun::TcodeLangue langue = langueCouranteVX();
    if (langueAtomes == langue) return;
    commun::creeAtomesMotsCles(descriptionReconnaissance, langue, tableAtomesMotsCles);
    langueAtomes = langue;
}

void libereAtomes() {
    commun::libereAtomesMotsCles(tableAtomesMotsCles);
    langueAtomes.reset();
}

TnumeroPhrase numeroMotCle(std::string_view mot) {
    commun::Chaine255 cle;
    commun::cleDeMotCle(descriptionReconnaissance, mot.substr(0, longueurMaxMot), cle);
    return commun::numeroMotCle(descriptionReconnaissance, tableAtomesMotsCles, cle);
}

TnumeroPhrase separeArgument(commun::Chaine255& texte, commun::Chaine80& mot) {
    TnumeroPhrase motCle = 0;
    // The rest keeps its whole length: only each word is cut.
    commun::separeArgument(descriptionReconnaissance, tableAtomesMotsCles, texte, commun::Chaine255::capacite, mot,
                            motCle);
    return motCle;
}

std::vector<std::pair<TnumeroPhrase, TnumeroPhrase>> modelesMalOrdonnes() {
    assureBloc();
    return cache().malOrdonnes();
}

int verifieOrdreModeles() {
    assureBloc();
    return cache().verifieOrdre();
}

}  // namespace volfig
