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
    const struct {
        const char* entree;
        const char* proprietaire;
        std::function<bool()> appel;  // true when the default answered "not done"
    } cas[] = {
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
        {"ouvreTableauDeValeurs", "dialog and annex windows unit",
         [&] { return !couture<TcoutureAnnexes>().ouvreTableauDeValeurs(f, 9); }},
        {"fermeAnnexe", "dialog and annex windows unit", [&] { return !couture<TcoutureAnnexes>().fermeAnnexe(4); }},
        {"remontreAnnexe", "dialog and annex windows unit", [&] { return !couture<TcoutureAnnexes>().remontreAnnexe(4); }},
        {"styleCourant", "dialog and annex windows unit",
         [&] {
             std::int32_t code = 7;
             return !couture<TcoutureAnnexes>().styleCourant(code) && code == 7;
         }},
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
    struct Annexes final : TcoutureAnnexes {
        std::vector<std::int32_t> appels;
        bool ouvreDialogueCommande(TfigureFlatfig&, std::int32_t commande) override {
            appels.push_back(commande);
            return true;
        }
    } annexes;
    TfigureFlatfig f;
    EXPECT_FALSE(coutureInstallee<TcoutureAnnexes>());
    EXPECT_EQ(installeCouture<TcoutureAnnexes>(&annexes), nullptr);
    EXPECT_TRUE(coutureInstallee<TcoutureAnnexes>());
    EXPECT_TRUE(couture<TcoutureAnnexes>().ouvreDialogueCommande(f, 3));
    EXPECT_EQ(annexes.appels, std::vector<std::int32_t>{3});
    EXPECT_TRUE(ui.lignesJournal.empty());
    EXPECT_FALSE(couture<TcoutureAnnexes>().ouvreFiltreMenus(f)) << "not overridden: still the default";
    EXPECT_EQ(ui.lignesJournal.size(), 1u);

    EXPECT_EQ(installeCouture<TcoutureAnnexes>(nullptr), &annexes);
    EXPECT_FALSE(couture<TcoutureAnnexes>().ouvreDialogueCommande(f, 3));
    EXPECT_EQ(annexes.appels.size(), 1u);
    EXPECT_EQ(ui.lignesJournal.size(), 2u);
}

// The load fails while the user interface or the shared record is missing;
// the seams of absent units are listed, and fail nothing.
TEST(ControleDemarrage, NommeCeQuiManque) {
    InterfaceUtilisateur* avant = installeInterfaceUtilisateur(nullptr);
    const Noms absents{"TcoutureAnnexes (dialog and annex windows unit)"};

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
        TcoutureAnnexes annexes;
        installeCouture(&annexes);
        EXPECT_EQ(manquesAuDemarrage().nonRemplies.size(), absents.size() - 1);
        installeCouture<TcoutureAnnexes>(nullptr);
    }
    arreteBaseType();
    EXPECT_EQ(manquesAuDemarrage().requis, (Noms{"interfaceUtilisateur", "tablePartagee"}));
    installeInterfaceUtilisateur(avant);
}

}  // namespace
}  // namespace flatfig
