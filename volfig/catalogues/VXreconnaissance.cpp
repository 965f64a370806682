#include "volfig/catalogues/VXreconnaissance.h"

#include "volfig/catalogues/VXphrases.h"

namespace volfig {

namespace {

// Templates whose arguments are free text, where a lone bracket is allowed:
// the text displays and the test sentences that name a text.
constexpr flatfig::PlageModeles argumentsLibres[] = {{2000, 2002}, {2363, 2366}, {2405, 2406}};
// 2276 has no space text of its own: the plane library's is that of 2300,
// which must take the line.
constexpr TnumeroPhrase exclus[] = {2276};

}  // namespace

// Blocks are read from each language's own catalogue (the plane's texts for
// the numbers it lacks), so a block holds its language's templates whatever
// is current while it is built.
const flatfig::DescriptionReconnaissance descriptionReconnaissance = {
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

flatfig::CacheModeles& cache() {
    static flatfig::CacheModeles c(descriptionReconnaissance);
    return c;
}

void assureBloc() {
    if (!cache().aUnBlocCourant()) choisitModeles(langueCouranteVX());
}

}  // namespace

void construitModelePhrase(TmodelePhrase& modele) { flatfig::analyseModele(modele, longueurMaxModele); }

void reconnaitPhrase(TphraseAnalysee& ligne) {
    assureBloc();
    cache().reconnait(ligne);
}

bool essaieModele(TphraseAnalysee& ligne, TnumeroPhrase numero) {
    if (modeleCourant(numero) == nullptr) return false;
    return cache().essaie(ligne, numero);
}

void formeCodeeLigne(TphraseAnalysee& ligne, flatfig::Chaine255& destination) {
    flatfig::ecritLigneCodee(ligne, destination);
}

void choisitModeles(flatfig::TcodeLangue langue) { cache().charge(langue); }

const TmodelePhrase* modeleCourant(TnumeroPhrase numero) {
    assureBloc();
    return cache().modele(numero);
}

void libereModeles() { cache().libere(); }

void construitAtomes() {
    flatfig::creeAtomesMotsCles(descriptionReconnaissance, langueCouranteVX(), tableAtomesMotsCles);
}

void libereAtomes() { flatfig::libereAtomesMotsCles(tableAtomesMotsCles); }

TnumeroPhrase numeroMotCle(std::string_view mot) {
    flatfig::Chaine255 cle;
    flatfig::cleDeMotCle(descriptionReconnaissance, mot.substr(0, longueurMaxMot), cle);
    return flatfig::numeroMotCle(descriptionReconnaissance, tableAtomesMotsCles, cle);
}

TnumeroPhrase separeArgument(flatfig::Chaine255& texte, flatfig::Chaine80& mot) {
    TnumeroPhrase motCle = 0;
    // The rest keeps its whole length: only each word is cut.
    flatfig::separeArgument(descriptionReconnaissance, tableAtomesMotsCles, texte, flatfig::Chaine255::capacite, mot,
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
