// The description of a command's dialog built from the command table: the
// defaults of a new object, default names, the combos that depend on the
// figure (coordinate systems, units, settings) with their fallbacks, the
// piloting parameters, prototypes, and a sweep of every command on an empty
// and a rich figure that no description breaks the dialog's bounds.
#include "flatfig/langage/FXdialoguesCommandes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXappliqueDialogue.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

// Copies a catalogue phrase into a std::string so that expected combo lists can be joined with ";"
// and placeholders can be replaced.
std::string phrase(TnumeroPhrase n) { return std::string(textePhraseDeNumero(n)); }

class DialoguesCommandesTest : public ::testing::Test {
protected:
    // The builder takes only the figure, so the command goes in through commandeCourante first.
    // The reference returned is to the figure's own record, which the next call for the same
    // figure fills again: check one dialog before building another.
    const TdialogueCommande& construit(TfigureFlatfig& figure, int commande) {
        figure.commandeCourante = commande;
        construitDialogueCommande(figure);
        return *figure.dialogueCommande;
    }
    const TdialogueCommande& construit(int commande) { return construit(*f, commande); }
    // Slot 0 holds the first combo, slots 1 to nombreChamps the fields, and slot nombreChamps + 1
    // the second combo when there is one.
    static std::string texte(const TdialogueCommande& d, int i) {
        return d.champsDialogue[static_cast<std::size_t>(i)].texteChamp.texte();
    }
    // Applies the open dialog as its window would on Ok, each combo left at
    // the choice selected at opening (its first) and the fields as given.
    bool valide(TfigureFlatfig& figure, const std::vector<std::string>& champs) {
        TdialogueCommande& d = *figure.dialogueCommande;
        // The given texts start at slot 1 because slot 0 belongs to the first combo. champs must
        // not be longer than the dialog's fields, or it would write into the second combo's slot.
        for (std::size_t i = 0; i < champs.size(); ++i) d.champsDialogue[i + 1].texteChamp = champs[i];
        for (int s : {0, d.nombreChamps + 1}) {
            TchampDialogue& c = d.champsDialogue[static_cast<std::size_t>(s)];
            // The list is copied before texteChamp is overwritten with a part of it.
            const std::string liste = c.texteChamp.texte();
            // A slot whose prompt is 0 holds no combo and stays as it is. "Vovi;R;R2" becomes
            // "Vovi"; with a single choice find gives npos and substr keeps the whole text.
            if (c.phraseInvite != 0) c.texteChamp = liste.substr(0, liste.find(';'));
        }
        return appliqueDialogue(figure);
    }
    // Returns 0 when no object has this name, which is why results are checked before they serve
    // as an index.
    int numero(const char* nom) const { return chercheObjetParNomEcrit(*f, nom); }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
};

TEST_F(DialoguesCommandesTest, CourbeParametreeNouvelleOuRedefinie) {
    // On a new object the builder writes its own defaults: "t" in field 1 and "300" in field 5.
    // The current field is then 2, the first one after the filled "t".
    const TdialogueCommande& d = construit(23);
    EXPECT_EQ(d.phraseLegende, 4523);
    EXPECT_EQ(d.contexteAide, 23);
    EXPECT_EQ(d.sortePremiereListe, '.');
    ASSERT_EQ(d.nombreChamps, 6);
    EXPECT_EQ(d.champCourant, 2);
    EXPECT_EQ(texte(d, 1), "t");
    EXPECT_EQ(texte(d, 5), "300");
    EXPECT_EQ(d.champsDialogue[1].longueurMax, 1);
    EXPECT_EQ(d.champsDialogue[2].inviteACote, 0) << "the X expression's prompt stands above";
    EXPECT_EQ(d.champsDialogue[4].inviteACote, 1);
    EXPECT_EQ(d.champsDialogue[2].expressionPermise, 1);
    EXPECT_EQ(d.champsDialogue[0].phraseInvite, 0) << "no coordinate system of the figure's own";
    EXPECT_EQ(d.avecSecondeListe, 0);

    // During a redefinition the texts already written stay and no default is added.
    f->fenetre.etat.derniereCommande = commandeRedefinition;
    // Every slot is emptied so that a default written again in field 1 or 5 would show, and the
    // text put in field 3 proves that the builder does not clear what it finds.
    for (TchampDialogue& c : f->dialogueCommande->champsDialogue) c.texteChamp = std::string_view();
    f->dialogueCommande->champsDialogue[3].texteChamp = "sin(t)";
    const TdialogueCommande& r = construit(23);
    EXPECT_EQ(&r, &d) << "the record is reused";
    EXPECT_EQ(texte(r, 1), "");
    EXPECT_EQ(texte(r, 5), "");
    EXPECT_EQ(texte(r, 3), "sin(t)");
    EXPECT_EQ(r.nombreChamps, 6);
}

TEST_F(DialoguesCommandesTest, NomsParDefaut) {
    // The names already taken decide the proposals: Af0 and Af1 lead to Af2, and Cm0 leads to Cm1.
    // Commands 59 and 126 both propose Af2 because they draw on the same numbering.
    ASSERT_EQ(tests::installeTexte(*f, "Af0 réel libre\r\nAf1 réel libre\r\nCm0 réel libre\r\n"), 0);
    const TdialogueCommande& a = construit(59);
    ASSERT_EQ(a.nombreChamps, 3);
    EXPECT_EQ(a.champsDialogue[2].phraseInvite, 10054);
    EXPECT_EQ(texte(a, 3), "Af2");
    const TdialogueCommande& t = construit(126);
    ASSERT_EQ(t.nombreChamps, 2) << "a text display has no decimals";
    EXPECT_EQ(texte(t, 2), "Af2");
    EXPECT_EQ(t.champsDialogue[1].expressionPermise, 1);
    const TdialogueCommande& c = construit(76);
    // The proposed name stands in the last field, so it is reached through nombreChamps.
    EXPECT_EQ(texte(c, c.nombreChamps), "Cm1");
}

// The user coordinate system and length unit of a figure decide the combos.
TEST_F(DialoguesCommandesTest, ReperesEtUnites) {
    // This first build has only the built-in coordinate system and unit, so neither combo is
    // filled. Slot 4 is where this command's unit combo goes once the figure has a unit of its
    // own.
    const TdialogueCommande& vide = construit(134);
    EXPECT_EQ(vide.sortePremiereListe, '.');
    EXPECT_EQ(vide.champsDialogue[0].phraseInvite, 0);
    EXPECT_EQ(vide.avecSecondeListe, 0);
    EXPECT_EQ(vide.champsDialogue[4].phraseInvite, 0);

    ASSERT_EQ(tests::installeTexte(*f, "A point libre\r\nR repère (A,vec(i),vec(j)) (graduations: 1,1)\r\n"
                                       "R2 repère (A,vec(j),vec(i)) (graduations: 1,1)\r\n"),
              0);
    // Creates the length unit U through the dialog itself: the build opens the record in the
    // figure, and valide then fills and applies that record.
    construit(56);
    const bool uniteFaite = valide(*f, {"2*vec(i)", "U"});
    // The text of the last message box explains a refusal; the empty check is needed because
    // back() on an empty vector is undefined.
    ASSERT_TRUE(uniteFaite) << (ui.boites.empty() ? "" : ui.boites.back().texte);
    const int u = numero("U"), r = numero("R");
    ASSERT_NE(u, 0);

    const TdialogueCommande& d = construit(134);
    EXPECT_EQ(d.champsDialogue[0].phraseInvite, 10046);
    // The built-in system comes first and the figure's own follow in their order of creation.
    EXPECT_EQ(texte(d, 0), "Vovi;R;R2");
    EXPECT_EQ(d.avecSecondeListe, 1);
    EXPECT_EQ(d.secondeListeVisible, 0) << "the unit combo waits for the model to ask for it";
    EXPECT_EQ(d.champsDialogue[4].phraseInvite, 10047);
    EXPECT_EQ(d.champsDialogue[4].longueurMax, 4);
    EXPECT_EQ(texte(d, 4), "Uoxy;U");

    // The current system and unit come first; a forbidden one falls back to
    // Vovi or Uoxy, which becomes the current one.
    f->repereParDefaut = static_cast<std::uint8_t>(r);
    f->uniteLongueurParDefaut = static_cast<std::uint8_t>(u);
    // Only the current system moves to the front. The others keep their order, so "Vovi;R;R2"
    // becomes "R;Vovi;R2".
    EXPECT_EQ(texte(construit(134), 0), "R;Vovi;R2");
    EXPECT_EQ(texte(construit(134), 4), "U;Uoxy");
    // R is forbidden while it is still the current system, which forces the fallback.
    f->objets[static_cast<std::size_t>(r)].etat |= etatAccesInterdit;
    EXPECT_EQ(texte(construit(134), 0), "Vovi;R2");
    // Building the dialog writes to the figure here: the forbidden R is replaced by the built-in
    // system as the current one, not just dropped from the list.
    EXPECT_EQ(f->repereParDefaut, objetRepere);

    // A unit forbidden to access is no unit of the figure's own.
    f->objets[static_cast<std::size_t>(u)].etat |= etatAccesInterdit;
    // R2 is still accessible at this point, so it is the forbidden U that leaves this command
    // without its first combo.
    const TdialogueCommande& sans = construit(146);
    EXPECT_EQ(sans.sortePremiereListe, '/');
    EXPECT_EQ(sans.champsDialogue[0].phraseInvite, 0);
    EXPECT_EQ(construit(134).avecSecondeListe, 0);
    EXPECT_EQ(listeDesUnitesLongueur(*f), "Uoxy");
    // The fallback for the unit also changes the figure, as it did for the coordinate system.
    EXPECT_EQ(f->uniteLongueurParDefaut, objetUnite);
}

TEST_F(DialoguesCommandesTest, CombosDeReglages) {
    struct Cas {
        int commande;
        TnumeroPhrase invite;
        std::string attendu;
    };
    f->anglesEnDegres = true;
    f->typeCopie = 2;
    f->tailleEstLargeur = false;
    // Builds the expected list from phrase numbers, with ";" between two phrases and none at
    // either end, as the combos hold it.
    const auto liste = [](std::initializer_list<TnumeroPhrase> p) {
        std::string s;
        for (TnumeroPhrase n : p) s += (s.empty() ? "" : ";") + phrase(n);
        return s;
    };
    // Each list starts with the choice that matches the current setting. With typeCopie at 2, the
    // second of the phrases 10006, 10007, 10008 comes first and the other two keep their order.
    const Cas cas[] = {
        {50, 10048, liste({2413, 2414})},
        {173, 4319, liste({2425, 2426})},
        {124, 10005, liste({10007, 10006, 10008})},
        {301, 10041, liste({4454, 10082})},
    };
    for (const Cas& c : cas) {
        const TdialogueCommande& d = construit(c.commande);
        EXPECT_EQ(d.champsDialogue[0].phraseInvite, c.invite) << c.commande;
        EXPECT_EQ(texte(d, 0), c.attendu) << c.commande;
    }
    f->anglesEnDegres = false;
    // The same two phrases come back swapped once the angle setting is reversed.
    EXPECT_EQ(texte(construit(50), 0), liste({2414, 2413}));
    // 7 lies outside the copy types 1 to 3, so no choice can be put first. The remaining settings
    // still have to reach their own slots.
    f->typeCopie = 7;
    f->tailleCopie = 120;
    f->tailleEstLargeur = true;
    f->fenetre.etat.imageLimiteeDoubleCadre = true;
    const TdialogueCommande& copie = construit(124);
    EXPECT_EQ(texte(copie, 0), "") << "a copy type outside 1..3 gives an empty list";
    EXPECT_EQ(texte(copie, 1), "120");
    EXPECT_EQ(copie.phraseConsigne, 4011);
    // With flags of 0 or 1, a sum of 3 means that all three are set.
    EXPECT_EQ(copie.avecSecondeListe + copie.secondeListeVisible + copie.secondeListeAParte, 3);
    EXPECT_EQ(copie.champsDialogue[2].phraseInvite, 10041);
    // tailleEstLargeur is now true, so 10082 leads; command 301 above, with the setting false,
    // offered 4454 first.
    EXPECT_EQ(texte(copie, 2), liste({10082, 4454}));
}

TEST_F(DialoguesCommandesTest, ParametresDePilotage) {
    ASSERT_EQ(tests::installeTexte(*f, "A point de coordonnées (0,0) dans le repère Vovi\r\n"
                                       "B point de coordonnées (4,0) dans le repère Vovi\r\n"
                                       "M point libre sur le segment [AB]\r\nn réel libre de [0 10]\r\n"),
              0);
    // Command 115 describes the object driven by the keyboard, so that object must be chosen
    // before the dialog is built.
    f->objetPiloteClavier = static_cast<std::uint8_t>(numero("M"));
    const TdialogueCommande& d = construit(115);
    EXPECT_EQ(d.phraseConsigne, 4000);
    EXPECT_EQ(d.nomDansConsigne.texte(), "M");
    EXPECT_EQ(d.sortePremiereListe, '1');
    EXPECT_EQ(texte(d, 0), phrase(10080) + ";" + phrase(10081));
    ASSERT_EQ(d.nombreChamps, 1);
    EXPECT_FALSE(texte(d, 1).empty());
    EXPECT_EQ(d.champsDialogue[2].phraseInvite, 10075);
    // The phrase carries the placeholder #1, which the dialog fills with the segment that holds M.
    // If it were absent, find would give npos and replace would throw std::out_of_range.
    std::string segment = phrase(10085);
    segment.replace(segment.find("#1"), 2, "[AB]");
    EXPECT_EQ(texte(d, 2), segment + ";" + phrase(10082));
    EXPECT_EQ(d.avecSecondeListe + d.secondeListeVisible + d.secondeListeAParte, 3);

    const int n = numero("n");
    f->objetPiloteClavier = static_cast<std::uint8_t>(n);
    // The flag is set before the build because the order of the two choices is derived from it.
    f->objets[static_cast<std::size_t>(n)].etat |= etatNonModifiable;
    const TdialogueCommande& v = construit(115);
    EXPECT_EQ(texte(v, 0), phrase(10081) + ";" + phrase(10080)) << "a fixed step offers No first";
    EXPECT_EQ(v.champsDialogue[2].phraseInvite, 10072);
    EXPECT_EQ(texte(v, 2), phrase(10088) + ";" + phrase(10087));
    // A step changed with the keys no longer matches its formula: the number is proposed.
    const TobjetFlatfig& o = f->objets[static_cast<std::size_t>(n)];
    // The values of an object lie side by side from premiereValeur, so the last is at
    // premiereValeur + nombreValeurs - 1; the piloting step is kept there. For a first index of 10
    // and 4 values that is 13.
    f->valeurs[static_cast<std::size_t>(o.premiereValeur + o.nombreValeurs - 1)] = 2.5;
    EXPECT_EQ(textePasPilotage(*f), "2.5");
}

TEST_F(DialoguesCommandesTest, Prototype) {
    // The fixture text supplies the prototype that fills the first slot.
    ASSERT_EQ(tests::installeTexte(*f, tests::litFixture("familles-fr.txt")), 0);
    // Prototype commands start at 1001, so the prototype number is the command minus 1000. The
    // caption comes from titrePrototype, and phraseLegende therefore stays 0.
    const TdialogueCommande& d = construit(1001);
    EXPECT_EQ(d.estPrototype, 1);
    EXPECT_EQ(d.numeroPrototype, 1);
    EXPECT_EQ(d.contexteAide, 119);
    EXPECT_EQ(d.phraseLegende, 0);
    ASSERT_NE(d.titrePrototype, nullptr);
    EXPECT_EQ(d.titrePrototype->texte(), "Centre");
    ASSERT_EQ(d.nombreChamps, 3);
    // inviteParTexte says that the prompt is not a catalogue phrase but the text in texteInvite,
    // written by the prototype.
    EXPECT_EQ(d.champsDialogue[1].phraseInvite, inviteParTexte);
    EXPECT_EQ(d.champsDialogue[1].texteInvite.texte(), "Premier point:");
    EXPECT_EQ(d.champsDialogue[1].genreDemande, 1);
    EXPECT_EQ(d.champsDialogue[3].texteInvite.texte(), "Centre:");
    // The last field names the object to create. It asks for no existing object, so its
    // genreDemande is 0, where an argument such as field 1 has 1.
    EXPECT_EQ(d.champsDialogue[3].genreDemande, 0);
    EXPECT_EQ(d.champsDialogue[3].longueurMax, 4);
    // A free prototype slot gives a dialog without fields.
    EXPECT_EQ(construit(1002).nombreChamps, 0);
}

// Every command of the table, every prototype command and a few numbers
// without a row, built on an empty and a rich figure, for a new object and
// again during a redefinition: nothing past the bounds of the dialog.
TEST_F(DialoguesCommandesTest, BalayageDeToutesLesCommandes) {
    auto riche = tests::figureTexte();
    ASSERT_EQ(tests::installeTexte(*riche, tests::litFixture("familles-fr.txt")), 0);
    // Gives the rich figure a length unit of its own, so that the sweep also goes through unit
    // combos that the empty figure never fills.
    construit(*riche, 56);
    ASSERT_TRUE(valide(*riche, {"2*vec(i)", "U"}));
    riche->objetPiloteClavier = static_cast<std::uint8_t>(chercheObjetParNomEcrit(*riche, "M"));
    riche->typeCopie = 1;

    std::vector<int> commandes;
    for (const TligneDialogue& l : tableDialogues()) commandes.push_back(l.commande);
    for (int c = premiereCommandePrototype; c <= derniereCommandePrototype; ++c) commandes.push_back(c);
    for (int c : {0, 80, 128, 999, 1000, 1051, 65535}) commandes.push_back(c);
    // Keeps the sweep from passing on a nearly empty table.
    EXPECT_GE(tableDialogues().size(), 150u);

    for (TfigureFlatfig* figure : {f.get(), riche.get()})
        for (int derniere : {0, static_cast<int>(commandeRedefinition)})
            for (int c : commandes) {
                figure->fenetre.etat.derniereCommande = derniere;
                const TdialogueCommande& d = construit(*figure, c);
                SCOPED_TRACE(testing::Message() << "command " << c << (derniere ? " redefining" : ""));
                // An assertion, not an expectation: the loops below use nombreChamps as an index
                // limit and would read past the array if it were too large.
                ASSERT_LE(d.nombreChamps, nombreMaxChamps);
                EXPECT_GE(d.champCourant, 1);
                // A dialog without fields still reports field 1 as the current one, hence the
                // lower limit of 1 in the comparison.
                EXPECT_LE(d.champCourant, std::max<int>(d.nombreChamps, 1));
                for (int i = 1; i <= d.nombreChamps; ++i) {
                    const TchampDialogue& champ = d.champsDialogue[static_cast<std::size_t>(i)];
                    EXPECT_NE(champ.phraseInvite, 0) << i;
                    EXPECT_GE(champ.longueurMax, 1) << i;
                    EXPECT_LE(champ.genreDemande, 115) << i;
                }
                // The check starts at nombreChamps + 2 because the slot just after the fields may
                // hold the second combo. In the new-object pass the record is reused, so prompts
                // left by a longer dialog before it would show here.
                for (int i = d.nombreChamps + 2; i < nombreEmplacementsChamps; ++i)
                    EXPECT_EQ(d.champsDialogue[static_cast<std::size_t>(i)].phraseInvite, 0) << i;
                if (d.avecSecondeListe)
                    EXPECT_NE(d.champsDialogue[static_cast<std::size_t>(d.nombreChamps + 1)].phraseInvite, 0);
                if (const TligneDialogue* l = ligneDialogue(c)) {
                    EXPECT_EQ(d.nombreChamps, l->nombreChamps);
                    // The caption's phrase number is the command plus 4500: command 23 gives 4523.
                    EXPECT_EQ(d.phraseLegende, c + 4500);
                }
                EXPECT_EQ(d.estPrototype, c >= 1001 && c <= 1050 ? 1 : 0);
                // A fresh record for the next command.
                if (derniere != 0) libereDialogueCommande(*figure);
            }
    // The last redefinition pass has already released this figure's record, so these calls also
    // check that a release without an open dialog is accepted and leaves the pointer null.
    libereDialogueCommande(*f);
    EXPECT_EQ(f->dialogueCommande, nullptr);
    libereDialogueCommande(*f);
}

}  // namespace
}  // namespace flatfig
