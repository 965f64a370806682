// The seams between the units: each default reports what is missing in the
// debug output and answers "not done"; an installed implementation is
// called instead, and uninstalling it brings the default back; the start-up
// check names what the library cannot load without and lists the seams left
// for absent units.
#include "flatfig/model/Crochets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/InterfaceUtilisateur.h"
#include "flatfig/model/FXtablePartagee.h"
#include "flatfig/model/FXtype.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

using Noms = std::vector<std::string>;

// Every entry of every interface, called on its default: nothing is done,
// the answer says so, and one line names the entry and its owner.
TEST(Coutures, ChaqueDefautSignaleEtRepondNonFait) {
    tests::InterfaceEnregistreuse ui;
    TfigureFlatfig f;
    TMessageFigure m{};
    double pas = 7;
    const struct {
        const char* entree;
        const char* proprietaire;
        std::function<bool()> appel;  // true when the default answered "not done"
    } cas[] = {
        {"sourisDeplacee", "mouse unit", [&] { return couture<TcoutureSouris>().sourisDeplacee(f, m) == 0; }},
        {"sourisGaucheEnfoncee", "mouse unit", [&] { return couture<TcoutureSouris>().sourisGaucheEnfoncee(f, m) == 0; }},
        {"sourisGaucheRelachee", "mouse unit", [&] { return couture<TcoutureSouris>().sourisGaucheRelachee(f, m) == 0; }},
        {"sourisDroiteEnfoncee", "mouse unit", [&] { return couture<TcoutureSouris>().sourisDroiteEnfoncee(f, m) == 0; }},
        {"sourisDroiteRelachee", "mouse unit", [&] { return couture<TcoutureSouris>().sourisDroiteRelachee(f, m) == 0; }},
        {"deplaceMobileClavier", "keyboard-driven mobile unit",
         [&] { return couture<TcoutureMobile>().deplaceMobileClavier(f, 2) == 0; }},
        {"multipliePasMobile", "keyboard-driven mobile unit", [&] { return !couture<TcoutureMobile>().multipliePasMobile(f, 2); }},
        {"pasClavierMobile", "keyboard-driven mobile unit",
         [&] { return !couture<TcoutureMobile>().pasClavierMobile(f, pas) && pas == 7; }},
        {"signaleMouvementMobile", "keyboard-driven mobile unit",
         [&] { return !couture<TcoutureMobile>().signaleMouvementMobile(f, TcauseMouvement::tickHorloge); }},
        {"choisitMobile", "keyboard-driven mobile unit", [&] { return !couture<TcoutureMobile>().choisitMobile(f, 9); }},
        {"appliqueMouvementImporte", "keyboard-driven mobile unit",
         [&] { return !couture<TcoutureMobile>().appliqueMouvementImporte(f); }},
        {"executeCommande", "command objects unit", [&] { return !couture<TcoutureCommandes>().executeCommande(f, 9); }},
        {"executeCommandesTouche", "command objects unit",
         [&] { return !couture<TcoutureCommandes>().executeCommandesTouche(f, 67); }},
        {"executeTimerObjet", "command objects unit", [&] { return !couture<TcoutureCommandes>().executeTimerObjet(f, 12); }},
        {"arreteTousLesTemps", "command objects unit", [&] { return !couture<TcoutureCommandes>().arreteTousLesTemps(f); }},
        {"ouvreDialogueCommande", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().ouvreDialogueCommande(f, 1); }},
        {"focaliseChampDialogue", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().focaliseChampDialogue(f, 1); }},
        {"ouvreFenetreRappels", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().ouvreFenetreRappels(f, 77); }},
        {"afficheRappels", "dialog and annex windows unit", [&] { return !couture<TcoutureAnnexes>().afficheRappels(1); }},
        {"afficheCommentaire", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().afficheCommentaire(1); }},
        {"afficheEditeurFigure", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().afficheEditeurFigure(1); }},
        {"ouvreFenetreStyle", "dialog and annex windows unit", [&] { return !couture<TcoutureAnnexes>().ouvreFenetreStyle(f); }},
        {"ouvreFiltreMenus", "dialog and annex windows unit", [&] { return !couture<TcoutureAnnexes>().ouvreFiltreMenus(f); }},
        {"ouvreEditeurCommentaire", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().ouvreEditeurCommentaire(f); }},
        {"ouvreFenetreValFon", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().ouvreFenetreValFon(f); }},
        {"fermeAnnexe", "dialog and annex windows unit", [&] { return !couture<TcoutureAnnexes>().fermeAnnexe(4); }},
        {"remontreAnnexe", "dialog and annex windows unit", [&] { return !couture<TcoutureAnnexes>().remontreAnnexe(4); }},
        {"fermeFenetreExpression", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().fermeFenetreExpression(); }},
        {"copieImageFigure", "picture export and printing unit",
         [&] { return !couture<TcoutureImages>().copieImageFigure(f, 4); }},
        {"remplitBitmapImpressionCopie", "picture export and printing unit",
         [&] { return !couture<TcoutureImages>().remplitBitmapImpressionCopie(f); }},
    };
    for (const auto& c : cas) {
        ui.lignesJournal.clear();
        EXPECT_TRUE(c.appel()) << c.entree;
        EXPECT_EQ(ui.lignesJournal,
                  Noms{std::string("flatfig: ") + c.entree + " not available (" + c.proprietaire + " absent)"});
    }
}

// An owner's object answers in place of the default for what it overrides;
// the entries it leaves alone keep reporting. Uninstalled, the default is back.
TEST(Coutures, ImplementationInstalleeAppelee) {
    tests::InterfaceEnregistreuse ui;
    struct Images final : TcoutureImages {
        std::vector<std::int32_t> appels;
        bool copieImageFigure(TfigureFlatfig&, std::int32_t mode) override {
            appels.push_back(mode);
            return true;
        }
    } images;
    TfigureFlatfig f;
    EXPECT_FALSE(coutureInstallee<TcoutureImages>());
    EXPECT_EQ(installeCouture<TcoutureImages>(&images), nullptr);
    EXPECT_TRUE(coutureInstallee<TcoutureImages>());
    EXPECT_TRUE(couture<TcoutureImages>().copieImageFigure(f, 3));
    EXPECT_EQ(images.appels, std::vector<std::int32_t>{3});
    EXPECT_TRUE(ui.lignesJournal.empty());
    EXPECT_FALSE(couture<TcoutureImages>().remplitBitmapImpressionCopie(f)) << "not overridden: still the default";
    EXPECT_EQ(ui.lignesJournal.size(), 1u);

    EXPECT_EQ(installeCouture<TcoutureImages>(nullptr), &images);
    EXPECT_FALSE(couture<TcoutureImages>().copieImageFigure(f, 3));
    EXPECT_EQ(images.appels.size(), 1u);
    EXPECT_EQ(ui.lignesJournal.size(), 2u);
}

// The load fails while the user interface or the shared record is missing;
// the seams of absent units are listed, and fail nothing.
TEST(ControleDemarrage, NommeCeQuiManque) {
    InterfaceUtilisateur* avant = installeInterfaceUtilisateur(nullptr);
    const Noms absents{"TcoutureSouris (mouse unit)",
                       "TcoutureMobile (keyboard-driven mobile unit)",
                       "TcoutureCommandes (command objects unit)",
                       "TcoutureAnnexes (dialog and annex windows unit)",
                       "TcoutureImages (picture export and printing unit)"};

    TbilanDemarrage b = manquesAuDemarrage();
    EXPECT_EQ(b.requis, (Noms{"interfaceUtilisateur", "tablePartagee"}));
    EXPECT_EQ(b.nonRemplies, absents);

    demarreBaseType();
    EXPECT_EQ(manquesAuDemarrage().requis, (Noms{"interfaceUtilisateur"}));
    {
        tests::InterfaceEnregistreuse ui;
        b = manquesAuDemarrage();
        EXPECT_EQ(b.requis, Noms{});
        EXPECT_EQ(b.nonRemplies, absents) << "information only";
        TcoutureImages images;
        installeCouture(&images);
        EXPECT_EQ(manquesAuDemarrage().nonRemplies.size(), absents.size() - 1);
        installeCouture<TcoutureImages>(nullptr);
    }
    arreteBaseType();
    EXPECT_EQ(manquesAuDemarrage().requis, (Noms{"interfaceUtilisateur", "tablePartagee"}));
    installeInterfaceUtilisateur(avant);
}

}  // namespace
}  // namespace flatfig
