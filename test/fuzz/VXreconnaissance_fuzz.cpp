// Fuzz target of the space sentence recognizer: any bytes, cut into lines as
// a figure text would be, are matched against the templates of the language
// the first byte chooses (codes outside 1..4 included), and the keyword
// items of the arguments are looked up. Each line must end in a template of
// 2000..2446 other than 2276, or in error 600 (a coded line is read back as
// it stands), and a recognised line's coded form must read back as the same
// phrase and slots (unless an argument holds ";\;", or ends in ";\" before
// another); never out of bounds. The run's -timeout bounds the slowest line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/langage/VXlangue.h"

namespace {

commun::TtableDesVariablesPartagees partage{};

bool demarre() {
    partage.langue = 1;
    partage.langueSauvegardee = 1;
    commun::fixeTablePartagee(&partage);
    commun::messagesSupprimes = true;  // no interface here: the self-check stays quiet
    volfig::demarreVXlangue();
    return true;
}

void analyse(volfig::TphraseAnalysee& a, std::string_view ligne) {
    a.ligne = ligne;
    commun::initialiseLigneAnalyse(a);
    volfig::reconnaitPhrase(a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool pret = demarre();
    (void)pret;
    if (taille == 0) return 0;
    volfig::installeLangueEspace(static_cast<commun::TcodeLangue>(donnees[0] % 6));
    std::string_view reste(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    while (!reste.empty()) {
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = reste.substr(0, fin);
        reste = fin == std::string_view::npos ? std::string_view{} : reste.substr(fin + 1);

        volfig::TphraseAnalysee a;
        analyse(a, ligne);
        if (a.erreur != 0 && a.erreur != commun::phraseIncorrecte) __builtin_trap();
        const bool lueCodee = ligne.substr(0, 3) == ";\\;";
        if (!lueCodee && a.erreur == 0 &&
            (a.numeroPhrase < volfig::premierModele || a.numeroPhrase > volfig::dernierModele || a.numeroPhrase == 2276))
            __builtin_trap();

        for (int k = 1; k <= a.nombreArguments && k <= commun::capaciteArgumentsLigne; ++k) {
            commun::Chaine255 argument = a.arguments[static_cast<std::size_t>(k)];
            commun::Chaine80 mot;
            for (int n = 0; n < 20 && !argument.empty(); ++n) volfig::separeArgument(argument, mot);
        }
        // An argument holding the separator, or ending in ";\" so that the
        // separator after it is found one step early, has no coded form.
        bool codable = true;
        for (int k = 1; k <= a.nombreArguments; ++k) {
            const std::string_view arg = a.arguments[static_cast<std::size_t>(k)].vue();
            if (arg.find(";\\;") != std::string_view::npos) codable = false;
            if (k < a.nombreArguments && arg.size() >= 2 && arg.substr(arg.size() - 2) == ";\\") codable = false;
        }
        if (a.erreur == 0 && !lueCodee && codable) {
            commun::Chaine255 codee;
            volfig::formeCodeeLigne(a, codee);
            volfig::TphraseAnalysee relue;
            analyse(relue, codee.vue());
            // Slots cut at 255 by the coded form are not compared.
            if (codee.size() < 255) {
                if (relue.numeroPhrase != a.numeroPhrase) __builtin_trap();
                for (int k = 1; k <= a.nombreArguments; ++k)
                    if (!(relue.arguments[static_cast<std::size_t>(k)] == a.arguments[static_cast<std::size_t>(k)]))
                        __builtin_trap();
            }
        }
    }
    volfig::desinstalleLangueEspace();
    return 0;
}
