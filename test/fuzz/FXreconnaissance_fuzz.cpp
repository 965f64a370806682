// Fuzz target of the sentence recognizer: any bytes, cut into lines as a
// figure text would be, are matched against the templates of a language the
// first byte chooses, and the keyword items of the arguments are looked up.
// The recognizer must end each line in a sentence or in error 600 (a coded
// line is read back as it stands), within bounded work, never reading or
// writing out of bounds. The same lines also go through the common recognizer
// on a second description shaped as the space engine's (patterns cut to 150,
// one template skipped, four language blocks) over the plane's texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flatfig/langage/FXlangue.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "commun/BaseType.h"
#include "commun/Reconnaissance.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "commun/baseProc.h"

namespace {

bool demarre() {
    flatfig::demarreBaseType();
    commun::messagesSupprimes = true;  // no interface here: the self-check stays quiet
    flatfig::demarreFXlangue();
    flatfig::demarreFXlangueDiffere();
    return true;
}

void textePlan(commun::TcodeLangue langue, commun::TnumeroPhrase numero, commun::Chaine255& texte) {
    texte = flatfig::textePhraseDeLangue(langue, numero);
}

constexpr commun::TnumeroPhrase exclus[] = {2276};
constexpr commun::PlageModeles libres[] = {{2000, 2002}, {2363, 2366}, {2405, 2406}};
constexpr commun::DescriptionReconnaissance descriptionCourte = {
    .modeles = {2000, 2446},
    .modelesTest = {2322, 2420},
    .exclus = exclus,
    .argumentsLibres = libres,
    .motsCles = {2447, 2540},
    .longueurModele = 150,
    .nombreLangues = 4,
    .longueurMaxCle = 80,
    .cleSansCaractereApresDiese = true,
    .texte = textePlan,
};

// Matches the line under the second description: a sentence of its range
// other than the skipped one, or error 600.
void reconnaitCourt(commun::TcodeLangue langue, std::string_view ligne) {
    static commun::CacheModeles cache(descriptionCourte);
    cache.charge(langue);
    commun::TreconnaissanceLigne analyse;
    analyse.ligne = ligne;
    commun::initialiseLigneAnalyse(analyse);
    cache.reconnait(analyse);
    if (ligne.substr(0, 3) == ";\\;") return;
    if (analyse.erreur == 0 && (analyse.numeroPhrase < 2000 || analyse.numeroPhrase > 2446 ||
                                analyse.numeroPhrase == 2276))
        __builtin_trap();
    if (analyse.erreur != 0 && analyse.erreur != commun::phraseIncorrecte) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool pret = demarre();
    (void)pret;
    if (taille == 0) return 0;
    const auto langue = static_cast<commun::TcodeLangue>(1 + donnees[0] % 5);
    installeLangueProvisoire(langue);
    std::string_view reste(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    while (!reste.empty()) {
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = reste.substr(0, fin);
        reste = fin == std::string_view::npos ? std::string_view{} : reste.substr(fin + 1);

        flatfig::TphraseAnalysee analyse;
        analyse.ligne = ligne;
        analyse.controleParentheses = static_cast<std::uint8_t>(ligne.size() & 1);
        commun::initialiseLigneAnalyse(analyse);
        flatfig::reconnaitPhrase(analyse);
        if (analyse.erreur != 0 && analyse.erreur != commun::phraseIncorrecte) __builtin_trap();
        // A coded line carries its number as it stands; a matched one is a template's.
        const bool lueCodee = ligne.substr(0, 3) == ";\\;";
        if (!lueCodee && analyse.erreur == 0 &&
            (analyse.numeroPhrase < flatfig::premierModele || analyse.numeroPhrase > flatfig::dernierModele))
            __builtin_trap();

        for (int k = 1; k <= analyse.nombreArguments && k <= commun::capaciteArgumentsLigne; ++k) {
            commun::Chaine255 argument = analyse.arguments[static_cast<std::size_t>(k)];
            commun::Chaine80 element;
            commun::TnumeroPhrase motCle = 0;
            for (int n = 0; n < 20 && !argument.empty(); ++n) flatfig::separeArgument(argument, 255, element, motCle);
        }
        commun::Chaine255 codee;
        if (analyse.erreur == 0) commun::ecritLigneCodee(analyse, codee);
        reconnaitCourt(langue, ligne);
    }
    desinstalleLangueProvisoire();
    return 0;
}
