/*
 * Keeps one replaceable object per interface, so that code can call features whose owner may not
 * have registered. A call through couture reaches the installed object, or else a default whose
 * methods log the missing entry under the owner's name and return false. installeCouture swaps the
 * object, and manquesAuDemarrage lists what is still unfilled.
 */
#include "flatfig/model/Crochets.h"

#include <string>

#include "commun/BaseType.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

void signaleCoutureVide(std::string_view proprietaire, std::string_view entree) {
    journalCoutureVide("flatfig", proprietaire, entree);
}

namespace {

// Shared body of the defaults: the type supplies the owner's name, the call supplies the entry,
// and false tells the caller that nothing was done.
template <class Couture>
bool absente(const char* entree) {
    signaleCoutureVide(Couture::proprietaire, entree);
    return false;
}

// One slot per interface: the owner's object, or null for the default.
template <class Couture>
Couture* installee = nullptr;

template <class Couture>
Couture& parDefaut() {
    // Built at first use and kept until the process ends, so the returned reference stays valid.
    static Couture defaut;
    return defaut;
}

}  // namespace

// The choice is made at each call, so a later installeCouture affects the next call, not a
// reference already held.
template <class Couture>
Couture& couture() {
    return installee<Couture> != nullptr ? *installee<Couture> : parDefaut<Couture>();
}

// Hands back the former object so that a caller can reinstall it; null returns to the default. The
// slot does not own the object, which must outlive its installation.
template <class Couture>
Couture* installeCouture(Couture* implementation) {
    Couture* avant = installee<Couture>;
    installee<Couture> = implementation;
    return avant;
}

template <class Couture>
bool coutureInstallee() {
    return installee<Couture> != nullptr;
}

// The template bodies live in this source file, so other units link to the instances named here; a
// new interface needs its own line.
#define FX_COUTURE(Couture)                                    \
    template Couture& couture<Couture>();                      \
    template Couture* installeCouture<Couture>(Couture*);      \
    template bool coutureInstallee<Couture>();
FX_COUTURE(TcoutureAnnexes)
#undef FX_COUTURE

// ------------------------------------------------------------- defaults

bool TcoutureAnnexes::ouvreDialogueCommande(TfigureFlatfig&, std::int32_t) {
    return absente<TcoutureAnnexes>("ouvreDialogueCommande");
}
bool TcoutureAnnexes::focaliseChampDialogue(TfigureFlatfig&, int) {
    return absente<TcoutureAnnexes>("focaliseChampDialogue");
}
bool TcoutureAnnexes::ouvreFenetreRappels(TfigureFlatfig&, std::int32_t) {
    return absente<TcoutureAnnexes>("ouvreFenetreRappels");
}
bool TcoutureAnnexes::afficheRappels(std::int32_t) { return absente<TcoutureAnnexes>("afficheRappels"); }
bool TcoutureAnnexes::afficheCommentaire(std::int32_t) { return absente<TcoutureAnnexes>("afficheCommentaire"); }
bool TcoutureAnnexes::afficheEditeurFigure(std::int32_t) { return absente<TcoutureAnnexes>("afficheEditeurFigure"); }
bool TcoutureAnnexes::ouvreFenetreStyle(TfigureFlatfig&) { return absente<TcoutureAnnexes>("ouvreFenetreStyle"); }
bool TcoutureAnnexes::ouvreFiltreMenus(TfigureFlatfig&) { return absente<TcoutureAnnexes>("ouvreFiltreMenus"); }
bool TcoutureAnnexes::ouvreEditeurCommentaire(TfigureFlatfig&) {
    return absente<TcoutureAnnexes>("ouvreEditeurCommentaire");
}
bool TcoutureAnnexes::ouvreFenetreValFon(TfigureFlatfig&) { return absente<TcoutureAnnexes>("ouvreFenetreValFon"); }
bool TcoutureAnnexes::ouvreTableauDeValeurs(TfigureFlatfig&, int) {
    return absente<TcoutureAnnexes>("ouvreTableauDeValeurs");
}
bool TcoutureAnnexes::fermeAnnexe(TgenreAnnexe) { return absente<TcoutureAnnexes>("fermeAnnexe"); }
bool TcoutureAnnexes::remontreAnnexe(TgenreAnnexe) { return absente<TcoutureAnnexes>("remontreAnnexe"); }
// The reference is left unwritten, so its value counts only after a true result.
bool TcoutureAnnexes::styleCourant(std::int32_t&) { return absente<TcoutureAnnexes>("styleCourant"); }

// ------------------------------------------------------- start-up check

namespace {

template <class Couture>
void bilan(TbilanDemarrage& b, const char* nom) {
    if (coutureInstallee<Couture>()) return;
    std::string ligne = nom;
    ligne += " (";
    ligne += Couture::proprietaire;
    ligne += ")";
    b.nonRemplies.push_back(std::move(ligne));
}

}  // namespace

// nonRemplies names the interfaces still served by their default. Call this after demarreBaseType,
// or tablePartagee is listed in requis.
TbilanDemarrage manquesAuDemarrage() {
    TbilanDemarrage b;
    if (interfaceUtilisateur() == nullptr) b.requis.emplace_back("interfaceUtilisateur");
    if (tablePartagee() == nullptr) b.requis.emplace_back("tablePartagee");
    bilan<TcoutureAnnexes>(b, "TcoutureAnnexes");
    return b;
}

}  // namespace flatfig
