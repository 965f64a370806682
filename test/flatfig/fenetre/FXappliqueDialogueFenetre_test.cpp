// A command dialog applied from its window: what the window does once the
// core has applied the command (the clock's timer, the print picture) or
// refused it (the focus to the field to blame).
#include "flatfig/fenetre/FXappliqueDialogueFenetre.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flatfig/langage/FXappliqueDialogue.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXBase.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "flatfig/catalogues/FxNumero.h"
#include "test/support/FigureParLignes.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "test/support/HoteDll.h"

namespace flatfig {
namespace {

// The fields the window layer asked the dialog's window to focus.
std::vector<int> champsFocalises() {
    std::vector<int> champs;
    for (const TdemandeAnnexe& d : prendDemandesAnnexes())
        if (d.genre == TgenreDemandeAnnexe::focaliseChamp) champs.push_back(d.argument);
    return champs;
}

class DialogueFenetre : public ::testing::Test {
protected:
    void SetUp() override {
        prendDemandesAnnexes();
        demarreAnnulation();
    }
    void TearDown() override {
        oublieEtatsFigure(f());
    }
    TfigureFlatfig& f() { return *t.f; }
    void ouvre(std::uint16_t commande, char sorte, const std::string& champ, const std::string& premier = "") {
        f().commandeCourante = commande;
        f().dialogueCommande = std::make_unique<TdialogueCommande>();
        TdialogueCommande& d = *f().dialogueCommande;
        d.sortePremiereListe = sorte;
        if (sorte != '-') {
            d.champsDialogue[0].longueurMax = 80;
            d.champsDialogue[0].texteChamp = premier;
        }
        ajouteChampDialogue(d, 1, 80, 0);
        d.champsDialogue[d.nombreChamps].texteChamp = champ;
    }
    tests::AvecTablePartagee partage;
    tests::FigureParLignes t;
};

// A refused command: the dialog's window gives the focus to the field to blame.
TEST_F(DialogueFenetre, RefusFocaliseLeChamp) {
    ouvre(commandePeriodeHorloge, '-', "49");
    EXPECT_FALSE(appliqueDialogueFenetre(f()));
    EXPECT_EQ(champsFocalises(), std::vector<int>{1});
    EXPECT_EQ(f().dialogueCommande->champEnErreur, 1) << "left in the dialog record";
}

// A new clock period while the clock runs: its timer runs at that period.
TEST_F(DialogueFenetre, NouvellePeriodeDHorloge) {
    tests::FenetreHote hote(200, 100);
    f().fenetre.fenetreDessin = hote.hwnd();
    f().periodeHorloge = 1000;
    f().fenetre.horlogeActive = true;
    ouvre(commandePeriodeHorloge, '-', "50");
    EXPECT_TRUE(appliqueDialogueFenetre(f()));
    EXPECT_EQ(f().periodeHorloge, 50);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return hote.nombre(WM_TIMER, timerHorloge) >= 2; }, 2000));
    KillTimer(hote.hwnd(), timerHorloge);
    EXPECT_TRUE(champsFocalises().empty());
}

// The print settings accepted: the picture of the copy area waits in the
// shared record's slot, with its width in millimetres, for the host to print
// it; the figure was never painted, so its back buffer is painted first.
TEST_F(DialogueFenetre, ImpressionPrepareLImage) {
    TtableDesVariablesPartagees& p = *tablePartagee();
    p.largeurImprimable = 200;
    p.hauteurImprimable = 200;
    f().largeurDessin = 300;
    f().hauteurDessin = 200;
    calculeTransformationEcran(f());
    nouveauBlocDessin(f().fenetre.blocDessin);
    Chaine255 largeur;
    phraseDeNumero(10082, largeur);
    ouvre(commandeImprimer, '.', "100", largeur.texte());
    EXPECT_TRUE(appliqueDialogueFenetre(f()));
    ASSERT_NE(p.imageCopie, nullptr);
    BITMAP b{};
    GetObjectA(p.imageCopie, sizeof b, &b);
    EXPECT_EQ(b.bmWidth, 301);
    EXPECT_EQ(b.bmHeight, 201);
    EXPECT_DOUBLE_EQ(p.largeurCopieMm, 100);
    DeleteObject(std::exchange(p.imageCopie, nullptr));
    libereBlocDessin(f().fenetre.blocDessin);
}

}  // namespace
}  // namespace flatfig
