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
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/modele/VXerreurs.h"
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

// The current field drawn as a formula: the form each command gives each of
// its fields, the dummy variables and the sequence put in front, and the
// errors shown (then the formula is left as it was).
TEST_F(DialoguesCommandesVX, ChampCourantEnTexteMath) {
    lignes({"m r\xE9" "el libre", "Objet libre m, param\xE8tre: 2"});
    struct Cas {
        int commande;
        std::vector<std::string> champs;
        int ligne;
        commun::TnumeroPhrase erreur;  // shown; 0 none
        std::string formule;           // when converted
    };
    const std::vector<Cas> cas = {
        // Dummy variables: the parameter of a curve, of a function, two and three variables.
        {23, {"t", "cos(t)", "sin(t)", "m*t", "0 2*PI", "100", "c"}, 2, 0, "\\cos(t);s:t\\"},
        {23, {"", "cos(t)", "sin(t)"}, 3, 587, ""},
        {23, {"t", "cos(t)", "sin(t)", "m*t", "0 2*PI", "100", "c"}, 5, 0, " \\0\\ \\2*pi\\"},
        {23, {"t", "cos(t)", "sin(t)", "m*t", "0 2*PI", "100", "c"}, 6, 0, "\\100\\"},
        {54, {"x", "x^2+m", "f"}, 2, 0, "\\x^2+m;s:x,m\\"},
        {54, {" ", "x^2", "f"}, 2, 587, ""},
        {216, {"x", "x", "x*x", "g"}, 3, 654, ""},
        {216, {"x", "", "x*x", "g"}, 3, 587, ""},
        {216, {"x", "y", "x*y", "g"}, 3, 0, "\\x*y;s:x,y\\"},
        {217, {"x", "y", "x", "x*y", "h"}, 4, 654, ""},
        {217, {"x", "y", "z", "x*y+z", "h"}, 4, 0, "\\x*y+z;s:x,y,z\\"},
        // Sequences: the index n, the recurrence's own letter.
        {101, {"0", "2*n+1", "u"}, 2, 0, "\\2*n+1;s:n\\"},
        {102, {"0", "1", "2*u(n-1)", ""}, 3, 561, ""},
        {102, {"0", "1", "2*u(n-1)", "n"}, 3, 579, ""},
        {102, {"0", "1", "2*u(n-1)", "7"}, 3, 579, ""},
        {102, {"0", "1", "2*u(n-1)", "u"}, 3, 0, "\\2*u_(n-1);s:u,n\\"},
        {103, {"0", "1", "1", "v(n-1)+v(n-2)", "v"}, 4, 0, "\\v_(n-1)+v_(n-2);s:v,n\\"},
        {102, {"m+1", "1", "2*u(n-1)", ""}, 1, 0, "\\m+1;s:m\\"},
        // Vectors: the name on the last line, expressions before it.
        {57, {"vec(A,B)", "vec(w)"}, 2, 0, "\\vec(w);s:w\\"},
        {57, {"vec(A,B)", "w"}, 2, 568, ""},
        {57, {"vec(A,B)", "w"}, 1, 0, "\\vec(A,B)\\"},
        {58, {"1", "m", "0", "vec(w)"}, 4, 0, "\\vec(w);s:w\\"},
        {58, {"1", "m", "0", "vec(w)"}, 2, 0, "\\m;s:m\\"},
        // Lists of expressions, weighted points, names and expressions, a display.
        {131, {"f", "x^2", "0 1", "50", "c"}, 3, 0, " \\0\\ \\1\\"},
        {218, {"g", "0 1", "m", "0 m", "c"}, 2, 0, " \\0\\ \\1\\"},
        {218, {"g", "0 1", "m", "0 m", "c"}, 3, 0, "\\m;s:m\\"},
        {218, {"g", "0 1", "m", "0 m", "c"}, 4, 0, " \\0\\ \\m;s:m\\"},
        {44, {"1 10", "m"}, 1, 0, " \\1\\ \\10\\"},
        {21, {"(A,2) (B,m)", "G"}, 1, 0, " (\\A;s:A\\,\\2\\) (\\B;s:B\\,\\m;s:m\\)"},
        {65, {"A m", "B 2", "x", "Cm"}, 1, 0, " \\A;s:A\\ \\m;s:m\\"},
        {126, {"m = val(m,2)", "Af"}, 1, 0, "m = val(\\m;s:m\\,\\2\\)"},
        // A plain expression; a formula that does not compile.
        {8, {"d", " m^2/2 ", "M"}, 2, 0, "\\m^2/2;s:m\\"},
        {8, {"d", "m^/2", "M"}, 2, 600, ""},
    };
    tests::InterfaceEnregistreuse ui;
    commun::messagesSupprimes = false;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " field " << c.ligne);
        construit(c.commande);
        volfig::TdialogueCommande& d = *f->dialogue;
        for (std::size_t i = 0; i < c.champs.size(); ++i) d.champsDialogue[i + 1].texteChamp = c.champs[i];
        d.ligneCourante = static_cast<std::uint8_t>(c.ligne);
        d.formule = "avant";
        ui.boites.clear();
        const bool converti = volfig::texteMathChampCourant(*f);
        EXPECT_EQ(converti, c.erreur == 0);
        if (c.erreur != 0) {
            EXPECT_EQ(ui.boites.size(), 1u);
            if (!ui.boites.empty()) EXPECT_EQ(ui.boites.at(0).texte, volfig::texteErreur(c.erreur).texte());
            EXPECT_EQ(d.formule.vue(), "avant") << "left as it was";
        } else {
            EXPECT_TRUE(ui.boites.empty());
            EXPECT_EQ(d.formule.vue(), c.formule);
        }
    }
    // An empty field, or one of blanks only: nothing to draw, nothing shown.
    construit(8);
    volfig::TdialogueCommande& d = *f->dialogue;
    d.ligneCourante = 2;
    ui.boites.clear();
    for (const char* vide : {"", "   "}) {
        d.champsDialogue[2].texteChamp = vide;
        EXPECT_FALSE(volfig::texteMathChampCourant(*f));
    }
    EXPECT_TRUE(ui.boites.empty());
    commun::messagesSupprimes = true;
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
