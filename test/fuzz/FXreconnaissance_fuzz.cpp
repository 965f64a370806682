// Fuzz target of the sentence recognizer: any bytes, cut into lines as a
// figure text would be, are matched against the templates of a language the
// first byte chooses, and the keyword items of the arguments are looked up.
// The recognizer must end each line in a sentence or in error 600 (a coded
// line is read back as it stands), within bounded work, never reading or
// writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flatfig/language/FXlangue.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "commun/BaseType.h"
#include "flatfig/model/FXtablePartagee.h"
#include "commun/baseProc.h"

namespace {

bool demarre() {
    flatfig::demarreBaseType();
    flatfig::messagesSupprimes = true;  // no interface here: the self-check stays quiet
    flatfig::demarreFXlangue();
    flatfig::demarreFXlangueDiffere();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool pret = demarre();
    (void)pret;
    if (taille == 0) return 0;
    const auto langue = static_cast<flatfig::TcodeLangue>(1 + donnees[0] % 5);
    installeLangueProvisoire(langue);
    std::string_view reste(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    while (!reste.empty()) {
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = reste.substr(0, fin);
        reste = fin == std::string_view::npos ? std::string_view{} : reste.substr(fin + 1);

        flatfig::TphraseAnalysee analyse;
        analyse.ligne = ligne;
        analyse.controleParentheses = static_cast<std::uint8_t>(ligne.size() & 1);
        flatfig::initialiseLigneAnalyse(analyse);
        flatfig::reconnaitPhrase(analyse);
        if (analyse.erreur != 0 && analyse.erreur != flatfig::phraseIncorrecte) __builtin_trap();
        // A coded line carries its number as it stands; a matched one is a template's.
        const bool lueCodee = ligne.substr(0, 3) == ";\\;";
        if (!lueCodee && analyse.erreur == 0 &&
            (analyse.numeroPhrase < flatfig::premierModele || analyse.numeroPhrase > flatfig::dernierModele))
            __builtin_trap();

        for (int k = 1; k <= analyse.nombreArguments && k <= flatfig::capaciteArgumentsLigne; ++k) {
            flatfig::Chaine255 argument = analyse.arguments[static_cast<std::size_t>(k)];
            flatfig::Chaine80 element;
            flatfig::TnumeroPhrase motCle = 0;
            for (int n = 0; n < 20 && !argument.empty(); ++n) flatfig::separeArgument(argument, 255, element, motCle);
        }
        flatfig::Chaine255 codee;
        if (analyse.erreur == 0) flatfig::ecritLigneCodee(analyse, codee);
    }
    desinstalleLangueProvisoire();
    return 0;
}
