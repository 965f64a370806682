#include "flatfig/model/Crochets.h"

#include <string>

#include "commun/BaseType.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

void signaleCoutureVide(std::string_view proprietaire, std::string_view entree) {
    std::string ligne = "flatfig: ";
    ligne += entree;
    ligne += " not available (";
    ligne += proprietaire;
    ligne += " absent)";
    ecritJournal(ligne);
}

namespace {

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
    static Couture defaut;
    return defaut;
}

}  // namespace

template <class Couture>
Couture& couture() {
    return installee<Couture> != nullptr ? *installee<Couture> : parDefaut<Couture>();
}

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

#define FX_COUTURE(Couture)                                    \
    template Couture& couture<Couture>();                      \
    template Couture* installeCouture<Couture>(Couture*);      \
    template bool coutureInstallee<Couture>();
FX_COUTURE(TcoutureSouris)
FX_COUTURE(TcoutureMobile)
FX_COUTURE(TcoutureCommandes)
FX_COUTURE(TcoutureAnnexes)
FX_COUTURE(TcoutureImages)
#undef FX_COUTURE

// ------------------------------------------------------------- defaults

std::uint8_t TcoutureSouris::sourisDeplacee(TfigureFlatfig&, const TMessageFigure&) {
    return absente<TcoutureSouris>("sourisDeplacee");
}
std::uint8_t TcoutureSouris::sourisGaucheEnfoncee(TfigureFlatfig&, const TMessageFigure&) {
    return absente<TcoutureSouris>("sourisGaucheEnfoncee");
}
std::uint8_t TcoutureSouris::sourisGaucheRelachee(TfigureFlatfig&, const TMessageFigure&) {
    return absente<TcoutureSouris>("sourisGaucheRelachee");
}
std::uint8_t TcoutureSouris::sourisDroiteEnfoncee(TfigureFlatfig&, const TMessageFigure&) {
    return absente<TcoutureSouris>("sourisDroiteEnfoncee");
}
std::uint8_t TcoutureSouris::sourisDroiteRelachee(TfigureFlatfig&, const TMessageFigure&) {
    return absente<TcoutureSouris>("sourisDroiteRelachee");
}

std::uint8_t TcoutureMobile::deplaceMobileClavier(TfigureFlatfig&, std::uint8_t) {
    return absente<TcoutureMobile>("deplaceMobileClavier");
}
bool TcoutureMobile::multipliePasMobile(TfigureFlatfig&, double) { return absente<TcoutureMobile>("multipliePasMobile"); }
bool TcoutureMobile::pasClavierMobile(const TfigureFlatfig&, double&) {
    return absente<TcoutureMobile>("pasClavierMobile");
}
bool TcoutureMobile::signaleMouvementMobile(TfigureFlatfig&, TcauseMouvement) {
    return absente<TcoutureMobile>("signaleMouvementMobile");
}
bool TcoutureMobile::choisitMobile(TfigureFlatfig&, std::uint8_t) { return absente<TcoutureMobile>("choisitMobile"); }
bool TcoutureMobile::appliqueMouvementImporte(TfigureFlatfig&) {
    return absente<TcoutureMobile>("appliqueMouvementImporte");
}

bool TcoutureCommandes::executeCommande(TfigureFlatfig&, int) { return absente<TcoutureCommandes>("executeCommande"); }
bool TcoutureCommandes::executeCommandesTouche(TfigureFlatfig&, std::uint8_t) {
    return absente<TcoutureCommandes>("executeCommandesTouche");
}
bool TcoutureCommandes::executeTimerObjet(TfigureFlatfig&, std::uint32_t) {
    return absente<TcoutureCommandes>("executeTimerObjet");
}
bool TcoutureCommandes::arreteTousLesTemps(TfigureFlatfig&) {
    return absente<TcoutureCommandes>("arreteTousLesTemps");
}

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
bool TcoutureAnnexes::fermeAnnexe(TgenreAnnexe) { return absente<TcoutureAnnexes>("fermeAnnexe"); }
bool TcoutureAnnexes::remontreAnnexe(TgenreAnnexe) { return absente<TcoutureAnnexes>("remontreAnnexe"); }
bool TcoutureAnnexes::fermeFenetreExpression() { return absente<TcoutureAnnexes>("fermeFenetreExpression"); }

bool TcoutureImages::copieImageFigure(TfigureFlatfig&, std::int32_t) {
    return absente<TcoutureImages>("copieImageFigure");
}
bool TcoutureImages::remplitBitmapImpressionCopie(TfigureFlatfig&) {
    return absente<TcoutureImages>("remplitBitmapImpressionCopie");
}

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

TbilanDemarrage manquesAuDemarrage() {
    TbilanDemarrage b;
    if (interfaceUtilisateur() == nullptr) b.requis.emplace_back("interfaceUtilisateur");
    if (tablePartagee() == nullptr) b.requis.emplace_back("tablePartagee");
    bilan<TcoutureSouris>(b, "TcoutureSouris");
    bilan<TcoutureMobile>(b, "TcoutureMobile");
    bilan<TcoutureCommandes>(b, "TcoutureCommandes");
    bilan<TcoutureAnnexes>(b, "TcoutureAnnexes");
    bilan<TcoutureImages>(b, "TcoutureImages");
    return b;
}

}  // namespace flatfig
