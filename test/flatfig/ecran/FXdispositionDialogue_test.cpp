// The command dialog's layout: a table of hand-made descriptions with the
// pixels each must give (field widths by length class, rounding halves to
// even, rows beside and above, instruction band, combos, side and bottom
// buttons, template cells and the widening they cause), then every command
// of the table laid out on a figure with nothing overlapping or leaving the
// form; and the texts (instruction with its object's name, note lines).
#include "flatfig/ecran/FXdispositionDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/langage/FXdialoguesCommandes.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

struct ChampEssai {
    std::string invite;
    std::uint8_t longueur;
    bool aCote = true;
    bool expression = false;
};

struct Description {
    TdialogueCommande d;
    TtextesDialogue t;
};

Description description(const std::string& legende, const std::vector<ChampEssai>& champs) {
    Description r;
    r.t.legende = legende;
    for (const ChampEssai& c : champs) {
        ajouteChampDialogue(r.d, inviteParTexte, c.longueur, c.expression ? demandeExpression : 0);
        if (!c.aCote) marqueDernierChamp(r.d);
        r.t.invites[r.d.nombreChamps] = c.invite;
    }
    return r;
}

const TmesuresDialogue mesures{8, 17};

struct CasChamp {
    const char* titre;
    std::vector<ChampEssai> champs;
    int champ;  // the field checked
    int x, largeur, yEdit, yInvite, xInvite;
    int largeurForme, cadreDroite;
};

TEST(DispositionDialogue, ChampsParClasse) {
    const CasChamp cas[] = {
        // One long field: M = 5*8 + 184 + 3 = 227, field right-aligned at M + 8.
        {"long", {{"Nom :", 20}}, 1, 51, 184, 8, 11, 8, 276, 238},
        // Medium fields share the width of the longest: round(10 * 11.5) = 115.
        {"moyens", {{"x", 5}, {"yy", 9}}, 2, 27, 115, 36, 39, 8, 183, 145},
        // Short: round(5 * 11.5) = round(57.5) = 58, the even neighbour.
        {"court", {{"abc", 3}}, 1, 35, 58, 8, 11, 8, 135, 96},
        // Above: (min(40, 30) + 1) * 8 = 248 wide at x 8, the edit 16 below its prompt.
        {"dessus", {{"Expression", 40, false}}, 1, 8, 248, 24, 8, 8, 297, 259},
        // A long and a short field: one prompt column, 3 clear of the long field.
        {"melange", {{"Longue invite", 20}, {"p", 2}}, 2, 241, 58, 36, 39, 8, 340, 302},
    };
    for (const CasChamp& c : cas) {
        SCOPED_TRACE(c.titre);
        const Description dd = description("Point", c.champs);
        const TdispositionDialogue p = disposeDialogue(dd.d, dd.t, mesures);
        const TplaceChamp& champ = p.champs[static_cast<std::size_t>(c.champ)];
        ASSERT_TRUE(champ.visible);
        EXPECT_EQ(champ.edit.x, c.x);
        EXPECT_EQ(champ.edit.largeur, c.largeur);
        EXPECT_EQ(champ.edit.y, c.yEdit);
        EXPECT_EQ(champ.yInvite, c.yInvite);
        EXPECT_EQ(champ.xInvite, c.xInvite);
        EXPECT_EQ(p.cadreDroite, c.cadreDroite);
        EXPECT_EQ(p.largeur, c.largeurForme);
        EXPECT_EQ(p.cadreGauche, 5);
        EXPECT_FALSE(p.boutonExpression.visible) << "no field takes expressions";
        EXPECT_EQ(p.boutonRappels.x, p.cadreDroite + 10);
    }
}

TEST(DispositionDialogue, BandesBoutonsEtModeles) {
    Description dd = description("Cercle", {{"Centre", 4}, {"Rayon", 20, true, true}});
    dd.t.consigne = std::string(20, 'c');
    dd.d.sortePremiereListe = 'R';
    dd.d.champsDialogue[0].phraseInvite = inviteParTexte;
    dd.d.champsDialogue[0].longueurMax = 10;  // the combo's width in dialog units
    dd.t.invites[0] = "Rep\xE8re";
    dd.d.phraseNote = 1;
    dd.d.contexteAide = 7;
    TdispositionDialogue p = disposeDialogue(dd.d, dd.t, mesures);
    // Band of 20 * 8 + 10, centred; the combo band under it.
    EXPECT_EQ(p.bandeConsigne.largeur, 170);
    EXPECT_EQ(p.bandeConsigne.x, (p.largeur - 170) / 2);
    EXPECT_EQ(p.premiereListe.y, 31 + 4);
    EXPECT_EQ(p.premiereListe.largeur, 82 + 17) << "round(11 * 7.5) = 82, the even neighbour";
    EXPECT_EQ(p.premiereListe.x + p.premiereListe.largeur, p.largeur - 5) << "right-aligned";
    EXPECT_EQ(p.basBandes, 61);
    EXPECT_EQ(p.cadreHaut, 66);
    EXPECT_EQ(p.champs[1].edit.y, 69);
    EXPECT_EQ(p.champs[2].edit.y, 97);
    // "&E" beside "&R", both centred on the frame, at most 60 high.
    EXPECT_TRUE(p.boutonExpression.visible);
    EXPECT_EQ(p.boutonRappels.hauteur, std::min(60, p.cadreBas - p.cadreHaut - 6));
    EXPECT_EQ(p.boutonExpression.x, p.boutonRappels.x + 23);
    // Four buttons spread evenly: "* *", Aide, Annuler, Ok.
    const int ecart = p.boutons[boutonNote].x;
    for (int b = 1; b < nombreBoutonsLigne; ++b) {
        EXPECT_TRUE(p.boutons[static_cast<std::size_t>(b)].visible);
        EXPECT_EQ(p.boutons[static_cast<std::size_t>(b)].x, ecart + b * (60 + ecart)) << b;
    }
    EXPECT_FALSE(p.modelesVisibles) << "templates not asked";

    // Templates asked: eight cells under the buttons; the form at least
    // 8 * 30 + 21 wide before its margin (the fields need 257), and the long
    // field widened to fill it.
    Description m = description("Cercle", {{"c", 4}, {"r", 20, true, true}});
    const TdispositionDialogue sans = disposeDialogue(m.d, m.t, mesures);
    m.d.modelesVisibles = 1;
    p = disposeDialogue(m.d, m.t, mesures);
    ASSERT_TRUE(p.modelesVisibles);
    EXPECT_EQ(p.hautModeles, p.boutons[boutonOk].y + 22 + 10);
    EXPECT_EQ(p.hauteur, sans.hauteur + 32);
    EXPECT_EQ(p.xModeles[7], 5 + 7 * 33);
    EXPECT_EQ(sans.largeur, 257 + 10);
    EXPECT_EQ(p.largeur, 261 + 10);
    EXPECT_EQ(p.boutonExpression.x + 18 + 10, p.largeur) << "the fields fill the form";
    EXPECT_EQ(p.champs[2].edit.largeur, 188);
    EXPECT_EQ(p.champs[1].edit.largeur, 58) << "short fields keep their width";
    EXPECT_EQ(modeleSous(p, 5, p.hautModeles), 0);
    EXPECT_EQ(modeleSous(p, 5 + 33 + 29, p.hautModeles + 21), 1);
    EXPECT_EQ(modeleSous(p, 5 + 30, p.hautModeles), -1) << "the gap between cells";
    EXPECT_EQ(modeleSous(p, 5, p.hautModeles + 22), -1);
    EXPECT_EQ(modeleSous(sans, 5, p.hautModeles), -1) << "no cells shown";
}

// A second combo on its own row, or beside the first; and a description whose
// field count is out of bounds lays out its ten fields and no more.
TEST(DispositionDialogue, SecondeListeEtBornes) {
    Description dd = description("Longueur", {{"a", 20}});
    dd.d.sortePremiereListe = 'U';
    dd.d.champsDialogue[0] = {inviteParTexte, {}, {}, 6, 1, 0, 0};
    dd.t.invites[0] = "u";
    dd.d.avecSecondeListe = 1;
    dd.d.champsDialogue[2] = {inviteParTexte, {}, {}, 6, 1, 0, 0};
    dd.t.invites[2] = "v";
    TdispositionDialogue p = disposeDialogue(dd.d, dd.t, mesures);
    EXPECT_EQ(p.secondeListe.y, p.premiereListe.y) << "same row";
    EXPECT_EQ(p.secondeListe.x, 5 + 16);
    EXPECT_EQ(p.basBandes, 30);
    dd.d.secondeListeAParte = 1;
    p = disposeDialogue(dd.d, dd.t, mesures);
    EXPECT_EQ(p.secondeListe.y, p.premiereListe.y + 30);
    EXPECT_EQ(p.secondeListe.x + p.secondeListe.largeur, p.largeur - 5);
    EXPECT_EQ(p.basBandes, 60);

    Description dix = description("Dix", std::vector<ChampEssai>(10, {"n", 8}));
    dix.d.nombreChamps = 200;  // a corrupted count: the slots stop at ten fields
    p = disposeDialogue(dix.d, dix.t, mesures);
    for (int i = 1; i <= nombreMaxChamps; ++i) EXPECT_TRUE(p.champs[static_cast<std::size_t>(i)].visible) << i;
    EXPECT_EQ(p.champs[10].edit.y, 8 + 9 * 28);
}

bool dedans(const TrectDialogue& r, int largeur, int hauteur) {
    return !r.visible || (r.x >= 0 && r.y >= 0 && r.x + r.largeur <= largeur && r.y + r.hauteur <= hauteur);
}
bool disjoints(const TrectDialogue& a, const TrectDialogue& b) {
    return !a.visible || !b.visible || a.x + a.largeur <= b.x || b.x + b.largeur <= a.x || a.y + a.hauteur <= b.y ||
           b.y + b.hauteur <= a.y;
}

// Every command of the table, and every prototype command, on a figure: the
// controls stay inside the form and do not overlap, fields inside the frame,
// prompts clear of their fields.
TEST(DispositionDialogue, ToutesLesCommandes) {
    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
    std::vector<int> commandes;
    for (const TligneDialogue& l : tableDialogues()) commandes.push_back(l.commande);
    ASSERT_FALSE(commandes.empty());
    for (int c : commandes) {
        SCOPED_TRACE(testing::Message() << "command " << c);
        f->commandeCourante = c;
        construitDialogueCommande(*f);
        ASSERT_TRUE(f->dialogueCommande);
        TdialogueCommande d = *f->dialogueCommande;
        // The window puts the combos' widths in dialog units there.
        d.champsDialogue[0].longueurMax = 20;
        d.champsDialogue[static_cast<std::size_t>(d.nombreChamps + 1)].longueurMax = 12;
        const TtextesDialogue t = textesDialogue(d);
        EXPECT_FALSE(t.legende.empty());
        EXPECT_EQ(t.legende.find('&'), std::string::npos);
        const TdispositionDialogue p = disposeDialogue(d, t, mesures);
        std::vector<TrectDialogue> controles = {p.premiereListe, p.secondeListe, p.boutonRappels, p.boutonExpression};
        for (const TrectDialogue& b : p.boutons) controles.push_back(b);
        for (int i = 1; i <= d.nombreChamps; ++i) {
            const TplaceChamp& c = p.champs[static_cast<std::size_t>(i)];
            ASSERT_TRUE(c.visible) << i;
            controles.push_back(c.edit);
            EXPECT_GE(c.edit.x, p.cadreGauche + 3) << i;
            EXPECT_LE(c.edit.x + c.edit.largeur, p.cadreDroite - 3) << i;
            EXPECT_GT(c.edit.y, p.cadreHaut) << i;
            EXPECT_LT(c.edit.y + c.edit.hauteur, p.cadreBas) << i;
            if (c.aCote) {
                const int largeurInvite = static_cast<int>(t.invites[static_cast<std::size_t>(i)].size()) * mesures.larg;
                EXPECT_LE(c.xInvite + largeurInvite + 3, c.edit.x) << i;
                EXPECT_GE(c.xInvite, p.cadreGauche) << i;
            }
        }
        for (std::size_t a = 0; a < controles.size(); ++a) {
            EXPECT_TRUE(dedans(controles[a], p.largeur, p.hauteur)) << a;
            for (std::size_t b = a + 1; b < controles.size(); ++b) EXPECT_TRUE(disjoints(controles[a], controles[b])) << a << " " << b;
        }
    }
}

TEST(DispositionDialogue, Textes) {
    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    TdialogueCommande d;
    d.phraseLegende = 0;
    d.estPrototype = 1;
    const Chaine80 titre("&Milieu");
    d.titrePrototype = &titre;
    EXPECT_EQ(textesDialogue(d).legende, "Milieu") << "the prototype's title, accelerator removed";
    d.champsDialogue[3].phraseInvite = inviteParTexte;
    d.champsDialogue[3].texteInvite = "\\x\\ =";
    EXPECT_EQ(textesDialogue(d).invites[3], "\\x\\ =");
}

}  // namespace
}  // namespace flatfig
