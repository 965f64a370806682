// The descriptions of the space command dialogs as the builder makes them
// for a figure: every row of the command table as its dialog shows it (the
// caption and prompts read from the French catalogue), the combos that
// depend on the figure's frames and units, the default names, and the
// description of an object being redefined.
#include "volfig/langage/VXdialoguesCommandes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "commun/baseProc.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using volfig::TfigureVolfig;

class DialoguesCommandesVX : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        f = std::make_unique<TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
        lignes({"A point libre dans l'espace", "B point libre dans l'espace"});
    }
    void TearDown() override {
        f->dialogue.reset();
        LangueFrancaiseVX::TearDown();
    }
    void lignes(const std::vector<std::string>& l) {
        for (const std::string& ligne : l)
            ASSERT_EQ(volfig::executePhraseFigure(*f, commun::Chaine255(ligne), 1), 0) << ligne;
    }
    const volfig::TdialogueCommande& construit(int commande) {
        f->commandeCourante = static_cast<std::uint16_t>(commande);
        volfig::construitDialogueCommande(*f);
        return *f->dialogue;
    }
    std::string texte(int ligne) const { return f->dialogue->champsDialogue[static_cast<std::size_t>(ligne)].texteChamp.texte(); }
    std::unique_ptr<TfigureVolfig> f;
};

// Every row as its dialog shows it; a command without a row has no field.
TEST_F(DialoguesCommandesVX, ChaqueCommandeSelonSaLigne) {
    EXPECT_GE(volfig::tableDialoguesCommandes().size(), 150u);
    for (int c = 1; c <= 301; ++c) {
        const volfig::TdialogueCommande& d = construit(c);
        const commun::TligneDialogue* l = volfig::ligneDialogueCommande(c);
        if (l == nullptr) {
            EXPECT_EQ(d.nombreChamps, 0) << c;
            continue;
        }
        EXPECT_EQ(d.phraseFenetre, c + 4500) << c;
        EXPECT_EQ(d.commandeAide, c);
        EXPECT_EQ(d.ligneCourante, 1);
        ASSERT_EQ(d.nombreChamps, l->nombreChamps) << c;
        for (int i = 1; i <= d.nombreChamps; ++i) {
            const commun::TchampDialogue& champ = d.champsDialogue[static_cast<std::size_t>(i)];
            const commun::TchampCommande& attendu = l->champs[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(champ.phraseInvite, attendu.invite) << c << " field " << i;
            EXPECT_EQ(champ.longueurMax, attendu.longueur) << c << " field " << i;
            EXPECT_EQ(champ.genreDemande, attendu.genre) << c << " field " << i;
            EXPECT_EQ(champ.inviteACote, (attendu.drapeaux & commun::champDessus) != 0 ? 0 : 1) << c << " field " << i;
            EXPECT_EQ(champ.expressionPermise != 0,
                      attendu.genre == commun::demandeExpression || (attendu.drapeaux & commun::champExpression) != 0)
                << c << " field " << i;
            EXPECT_LE(champ.texteChamp.size(), champ.longueurMax + 1u) << c << " default of field " << i;
        }
        // The figure has no frame or unit of its own: only the settings and
        // the angle units have a first combo.
        const bool combo = l->sorte == '0' || l->sorte == '1' || l->sorte == '3' || l->sorte == '4';
        EXPECT_EQ(d.champsDialogue[0].phraseInvite != 0, combo) << c;
        EXPECT_EQ(d.listeFinale != 0, c == 124) << c << " (no mobile, no unit of the figure's own)";
    }
    EXPECT_EQ(construit(1001).nombreChamps, 0) << "no prototype 1";
}

// The frame combo appears with a user frame: the current frame, Rxyz, the others.
TEST_F(DialoguesCommandesVX, ReperesEtUnites) {
    const int avecRepere[] = {2, 23, 51, 52, 58, 60, 70, 133, 167, 168, 170, 185, 186, 214, 218};
    for (int c : avecRepere) {
        EXPECT_EQ(construit(c).champsDialogue[0].phraseInvite, 0) << c;
        EXPECT_EQ(f->dialogue->genreListe, '.') << c;
    }
    lignes({"R rep\xE8re (A,vec(A,B),vec(j),vec(k))", "U unit\xE9 de longueur (vecteur unitaire vec(A,B))"});
    for (int c : avecRepere) {
        EXPECT_EQ(construit(c).champsDialogue[0].phraseInvite, 10046) << c;
        EXPECT_EQ(texte(0), "Rxyz;R") << c;
    }
    // The current frame deleted: Rxyz first again, and current.
    f->repereParDefaut = volfig::chercheObjetParNomEcrit(*f, "R");
    construit(2);
    EXPECT_EQ(texte(0), "R;Rxyz");
    f->repereParDefaut = 0;
    construit(2);
    EXPECT_EQ(texte(0), "Rxyz;R");
    EXPECT_EQ(f->repereParDefaut, 1);
    // A command whose expressions take lengths carries the hidden unit combo.
    const volfig::TdialogueCommande& d = construit(8);
    EXPECT_EQ(d.listeFinale, 1);
    EXPECT_EQ(d.listeFinaleVisible, 0);
    EXPECT_EQ(d.champsDialogue[4].phraseInvite, 10047);
    EXPECT_EQ(texte(4), "Uxyz;U");
    EXPECT_EQ(construit(46).champsDialogue[0].phraseInvite, 10047);
    EXPECT_EQ(texte(0), "Uxyz;U");
}

// Default texts: the parameter "t", the next free "Cm" and "Af" names, the
// settings the command changes.
TEST_F(DialoguesCommandesVX, TextesParDefaut) {
    EXPECT_EQ((construit(23), texte(1)), "t");
    EXPECT_EQ((construit(22), texte(5)), "Cm0");
    EXPECT_EQ((construit(59), texte(3)), "Af0");
    lignes({"x r\xE9" "el libre", "Cm0 = 1", "Cm1 = 2", "Af0 = 3"});
    EXPECT_EQ((construit(22), texte(5)), "Cm2");
    EXPECT_EQ((construit(76), texte(2)), "Cm2");
    EXPECT_EQ((construit(126), texte(2)), "Af1");
    EXPECT_EQ((construit(100), texte(1)), "100");
    EXPECT_EQ((construit(194), texte(1)), "-0.3");
    EXPECT_EQ((construit(50), texte(0)), "radian;degr\xE9");
    f->anglesEnDegresParDefaut = 1;
    EXPECT_EQ((construit(50), texte(0)), "degr\xE9;radian");
}

// An object redefined: its construction's dialog with its arguments as
// texts, which the second build keeps.
TEST_F(DialoguesCommandesVX, Redefinition) {
    lignes({"I milieu du segment [AB]"});
    f->objetARedefinir = volfig::chercheObjetParNomEcrit(*f, "I");
    EXPECT_EQ((construit(91), texte(1)), "I");
    ASSERT_TRUE(volfig::construitDialogueRedefinition(*f));
    EXPECT_EQ(f->commandeCourante, 15);
    f->derniereCommande = 91;
    volfig::construitDialogueCommande(*f);
    const volfig::TdialogueCommande& d = *f->dialogue;
    ASSERT_EQ(d.nombreChamps, 2);
    EXPECT_EQ(d.champsDialogue[1].phraseInvite, 4024);
    EXPECT_EQ(texte(1), "AB");
    EXPECT_EQ(texte(2), "I");
    f->objetARedefinir = 0;
    EXPECT_FALSE(volfig::construitDialogueRedefinition(*f));
}


// The current style goes to the chosen objects only; the figure is marked
// modified and its repaint asked of the window layer.
TEST_F(DialoguesCommandesVX, StyleAuxObjetsChoisis) {
    const std::uint8_t a = volfig::chercheObjetParNomEcrit(*f, "A"), b = volfig::chercheObjetParNomEcrit(*f, "B");
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    const volfig::TstyleObjet avantB = f->objets[b].style;
    volfig::TstyleObjet attendu = f->objets[a].style;
    constexpr int rouge = 6;
    volfig::appliqueCommandeStyle(attendu, rouge);
    ASSERT_NE(std::tie(attendu.motStyle, attendu.rouge), std::tie(f->objets[a].style.motStyle, f->objets[a].style.rouge));
    f->styleCourant = rouge;
    f->objetsChoisis.reset();
    f->objetsChoisis.set(a);
    f->modifiee = 0;
    f->fenetre.etat.demandesFenetre.clear();
    volfig::appliqueStyleSelection(*f);
    const volfig::TstyleObjet& s = f->objets[a].style;
    EXPECT_EQ(std::tie(s.motStyle, s.octetDrapeaux, s.rouge, s.vert, s.bleu),
              std::tie(attendu.motStyle, attendu.octetDrapeaux, attendu.rouge, attendu.vert, attendu.bleu));
    const volfig::TstyleObjet& t = f->objets[b].style;
    EXPECT_EQ(std::tie(t.motStyle, t.rouge, t.vert, t.bleu), std::tie(avantB.motStyle, avantB.rouge, avantB.vert, avantB.bleu));
    EXPECT_EQ(f->modifiee, 1);
    ASSERT_EQ(f->fenetre.etat.demandesFenetre.size(), 1u);
    EXPECT_EQ(f->fenetre.etat.demandesFenetre[0].action, volfig::TactionFenetreVolfig::redessineFigure);
}

}  // namespace
