// The backup copy of a figure: a rollback gives the figure back whole
// (objects, pools, texts, work cells, user functions that still run), the
// blocks the living figure keeps stay its own, and the light copy a
// prototype's function runs owns its functions.
#include "flatfig/modele/FXsauvegardeFigure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/modele/FXfonction.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

// Everything of a figure a change may touch.
struct Etat {
    int nombreObjets;
    std::vector<int> compteurs;
    std::vector<double> valeurs;
    std::vector<std::uint8_t> parents, octets;
    std::string noms, codes, commentaire, conservees;
    std::vector<std::vector<int>> entrees;  // construction, kind, first value, parents, function slot
    std::vector<int> cellules;
    std::vector<bool> fonctions;  // slots in use

    explicit Etat(const TfigureFlatfig& f)
        : nombreObjets(f.nombreObjets),
          compteurs{f.valeursUtilisees, f.cellulesUtilisees, f.parentsUtilises, f.codesUtilises, f.constantesUtilisees,
                    f.octetsCodeUtilises},
          valeurs(f.valeurs.begin(), f.valeurs.begin() + f.valeursUtilisees + 1),
          parents(f.listeParents.begin(), f.listeParents.begin() + f.parentsUtilises + 1),
          octets(f.octetsCode.begin(), f.octetsCode.begin() + f.octetsCodeUtilises + 1), noms(f.texteNoms),
          codes(f.texteCodes), commentaire(f.texteCommentaire), conservees(f.lignesConservees) {
        for (int a = 1; a <= f.nombreObjets; ++a) {
            const TobjetFlatfig& o = f.objets[a];
            entrees.push_back({o.construction, static_cast<int>(o.genre), o.premiereValeur, o.premierParent,
                               o.nombreParents, o.fonction, o.indefini});
        }
        for (int i = 1; i <= 20; ++i) cellules.push_back(f.tamponTravail[static_cast<std::size_t>(i)].x);
        for (int s = 1; s <= nombreMaxFonctions; ++s) fonctions.push_back(f.tableFonctions->fonctions[s] != nullptr);
    }
    bool operator==(const Etat&) const = default;
};

class SauvegardeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.cree(132, "A B C"));
        t.place("A", {1, 2});
        t.place("B", {1, 0});
        ASSERT_TRUE(t.cree(53, "2;k"));
        ASSERT_TRUE(t.cree(54, "t;t*t+k;g"));
        ASSERT_TRUE(t.cree(54, "t;g(t)+1;h"));
        ASSERT_TRUE(t.cree(15, "[AB];I"));
        t.f->texteCommentaire = "Commentaire d'avant";
        t.f->lignesConservees = "Ligne gardée";
        t.f->tamponTravail[3].x = 33;
    }
    void TearDown() override {
        while (nombreSauvegardesFigure() > 0) libereSauvegardeFigure();
    }

    // The figure changed in every part the backup holds.
    void change() {
        ASSERT_TRUE(t.cree(132, "D E"));
        t.place("A", {5, 5});
        ASSERT_TRUE(t.cree(54, "t;2*t;q"));
        libereFonctionObjet(*t.f, t.numero("h"));
        t.f->texteCommentaire = "Après";
        t.f->lignesConservees.clear();
        t.f->tamponTravail[3].x = 44;
        // Cells no object holds, above every cell written before.
        t.f->tamponTravail[500].y = 5;
        t.f->tamponTravail[capaciteCellules].code = 1;
    }
    double valeurDe(const std::string& fonction, double x) {
        std::uint8_t erreur = 0;
        double re = 0, im = 0;
        appelleFonctionUtilisateur(*t.f, t.numero(fonction), erreur, x, 0, 0, re, im);
        return erreur == 0 ? re : -1;
    }

    tests::AvecTablePartagee partage;
    tests::FigureParLignes t;
};

TEST_F(SauvegardeTest, RestaureRendLaFigure) {
    const Etat avant(*t.f);
    sauvegardeFigure(*t.f);
    change();
    ASSERT_FALSE(Etat(*t.f) == avant);
    restaureFigure(*t.f);
    EXPECT_TRUE(Etat(*t.f) == avant);
    EXPECT_EQ(t.f->tamponTravail[500].y, 0) << "every work cell is as it was";
    EXPECT_EQ(t.f->tamponTravail[capaciteCellules].code, 0);
    EXPECT_EQ(t.numero("D"), 0);
    // The functions run, h through its call of g.
    EXPECT_EQ(valeurDe("g", 3), 11);
    EXPECT_EQ(valeurDe("h", 3), 12);
    t.recalcule();
    EXPECT_NEAR(t.v("I", 1), 1, 1e-12);

    // The backup was consumed: a second rollback changes nothing.
    change();
    const Etat change(*t.f);
    restaureFigure(*t.f);
    EXPECT_TRUE(Etat(*t.f) == change);
}

// Freed, the backup gives nothing back; without one, a rollback does nothing.
TEST_F(SauvegardeTest, LibereEtSansSauvegarde) {
    restaureFigure(*t.f);
    sauvegardeFigure(*t.f);
    libereSauvegardeFigure();
    change();
    const Etat change(*t.f);
    restaureFigure(*t.f);
    EXPECT_TRUE(Etat(*t.f) == change);
}

// A change started while another waits on its backup (from a box's loop)
// takes its own above it: each rollback gives back its own state, last in,
// first out, and the newest backup is the one an undo snapshot is taken from.
TEST_F(SauvegardeTest, SauvegardesImbriquees) {
    const Etat avant(*t.f);
    sauvegardeFigure(*t.f);
    ASSERT_TRUE(t.cree(132, "F"));
    sauvegardeFigure(*t.f);
    EXPECT_EQ(nombreSauvegardesFigure(), 2);
    ASSERT_NE(figureSauvegardee(), nullptr);
    EXPECT_EQ(figureSauvegardee()->nombreObjets, t.f->nombreObjets) << "the newest backup";
    ASSERT_TRUE(t.cree(132, "G"));
    restaureFigure(*t.f);
    EXPECT_NE(t.numero("F"), 0);
    EXPECT_EQ(t.numero("G"), 0);
    restaureFigure(*t.f);
    EXPECT_EQ(t.numero("F"), 0);
    EXPECT_TRUE(Etat(*t.f) == avant);
    EXPECT_EQ(nombreSauvegardesFigure(), 0);

    // A backup dropped unused leaves the one below it whole.
    sauvegardeFigure(*t.f);
    ASSERT_TRUE(t.cree(132, "F"));
    sauvegardeFigure(*t.f);
    libereSauvegardeFigure();
    restaureFigure(*t.f);
    EXPECT_TRUE(Etat(*t.f) == avant);
}

// A change's own backup, for its scope: each way out takes it off the stack,
// the one below it kept whole; given back, the figure is as it was.
TEST_F(SauvegardeTest, SauvegardeDUnePortee) {
    const Etat avant(*t.f);
    sauvegardeFigure(*t.f);  // a change waiting below, from a box's loop
    {
        SauvegardeFigure sauvegarde(*t.f);
        EXPECT_EQ(nombreSauvegardesFigure(), 2);
        ASSERT_NE(sauvegarde.avant(), nullptr);
        EXPECT_EQ(sauvegarde.avant()->nombreObjets, t.f->nombreObjets);
        ASSERT_TRUE(t.cree(132, "F"));
    }  // left early: dropped, the figure as it stands
    EXPECT_EQ(nombreSauvegardesFigure(), 1);
    EXPECT_NE(t.numero("F"), 0);
    {
        SauvegardeFigure sauvegarde(*t.f);
        ASSERT_TRUE(t.cree(132, "G"));
        sauvegarde.restaure();
        EXPECT_EQ(sauvegarde.avant(), nullptr);
        EXPECT_EQ(nombreSauvegardesFigure(), 1);
    }
    EXPECT_EQ(t.numero("G"), 0);
    EXPECT_NE(t.numero("F"), 0);
    {
        SauvegardeFigure sauvegarde(*t.f);
        sauvegarde.libere();
        sauvegarde.restaure();  // nothing left to give back
        EXPECT_EQ(nombreSauvegardesFigure(), 1);
    }
    EXPECT_EQ(nombreSauvegardesFigure(), 1);
    restaureFigure(*t.f);
    EXPECT_TRUE(Etat(*t.f) == avant);
}

// The blocks of the living figure are not taken from the backup: its
// prototypes, window part (windows, drawing block), dialog and work-cell
// block stay its own, and the copy holds no window. The
// shared variables are unregistered by both steps and registered again after
// a rollback when the figure imports them.
TEST_F(SauvegardeTest, BlocsDeLaFigureEtVariablesPartagees) {
    creeTablePrototypes(*t.f);
    const TtablePrototypes* prototypes = t.f->prototypes.get();
    const TpointCourbe* cellules = t.f->tamponTravail.get();
    t.f->dialogueCommande = std::make_unique<TdialogueCommande>();
    const TdialogueCommande* dialogue = t.f->dialogueCommande.get();
    ASSERT_EQ(executePhraseFigure(*t.f, Chaine255("r réel libre")), 0);
    t.f->importationActive = true;
    inscritVariablesFigure(*t.f);
    const TtableDesVariablesPartagees& partage = *tablePartagee();
    const auto inscrites = [&] {
        int n = 0;
        for (const TlisteVariablesPartagees* l : partage.listesInscrites) n += l != nullptr ? 1 : 0;
        return n;
    };
    ASSERT_NE(t.f->listeVariablesPartagees, nullptr);
    ASSERT_EQ(inscrites(), 1);
    int quelconque = 0;
    TblocDessin* const blocReconstruit = reinterpret_cast<TblocDessin*>(&quelconque);

    const HWND fenetre = reinterpret_cast<HWND>(0x77);
    t.f->fenetre.fenetreDessin = fenetre;

    sauvegardeFigure(*t.f);
    EXPECT_EQ(t.f->listeVariablesPartagees, nullptr);
    ASSERT_NE(figureSauvegardee(), nullptr);
    EXPECT_EQ(figureSauvegardee()->fenetre.fenetreDessin, nullptr) << "the copy holds no window";
    EXPECT_EQ(inscrites(), 0) << "the backup unregisters";
    // The window layer rebuilt it meanwhile (lent: an owner without deleter frees nothing).
    t.f->fenetre.blocDessin = PossessionFenetre<TblocDessin>(blocReconstruit, {});
    ASSERT_TRUE(t.cree(132, "G"));
    restaureFigure(*t.f);
    ASSERT_NE(t.f->listeVariablesPartagees, nullptr);
    EXPECT_EQ(inscrites(), 1) << "the rollback registers again, once";
    EXPECT_EQ(partage.listesInscrites[static_cast<std::size_t>(t.f->listeVariablesPartagees->emplacement)],
              t.f->listeVariablesPartagees.get());
    desinscritVariablesFigure(*t.f);
    EXPECT_EQ(t.f->prototypes.get(), prototypes);
    EXPECT_EQ(t.f->tamponTravail.get(), cellules);
    EXPECT_EQ(t.f->dialogueCommande.get(), dialogue);
    EXPECT_EQ(t.f->fenetre.blocDessin.get(), blocReconstruit);
    EXPECT_EQ(t.f->fenetre.fenetreDessin, fenetre);
    t.f->fenetre.blocDessin = nullptr;
}

// The copy a prototype's function runs: no work cells, no texts, functions of
// its own that still run once the original's are gone.
TEST_F(SauvegardeTest, CopiePourFonction) {
    PossessionNonCopiee<TfigureFlatfig> porteur;
    copieFigurePourFonction(*t.f, porteur);
    copieFigurePourFonction(*t.f, porteur);  // the previous copy is freed
    ASSERT_NE(porteur, nullptr);
    const TfigureFlatfig& copie = *porteur;
    EXPECT_EQ(copie.tamponTravail, nullptr);
    EXPECT_TRUE(copie.texteCommentaire.empty());
    EXPECT_TRUE(copie.lignesConservees.empty());
    EXPECT_EQ(copie.nombreObjets, t.f->nombreObjets);
    EXPECT_EQ(copie.texteNoms, t.f->texteNoms);
    const int h = t.numero("h");
    ASSERT_NE(fonctionDeObjet(copie, h), nullptr);
    EXPECT_NE(fonctionDeObjet(copie, h), fonctionDeObjet(*t.f, h));
    nouvelleListeFonctions(t.f->tableFonctions);
    std::uint8_t erreur = 0;
    double re = 0, im = 0;
    appelleFonctionUtilisateur(copie, h, erreur, 3, 0, 0, re, im);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(re, 12);
}

// A copy of the record shares nothing it would free: the blocks the figure
// owns (work cells, functions, prototypes, dialog, shared variables) and its
// window part (windows, blocks) stay with it, the copy starting without
// them; freeing the copy frees none of them (the sanitizers see a block
// freed twice or read after its free).
int blocsFenetreLiberes = 0;

TEST_F(SauvegardeTest, CopieNePartageRienQuElleLibererait) {
    creeTablePrototypes(*t.f);
    t.f->dialogueCommande = std::make_unique<TdialogueCommande>();
    t.f->listeVariablesPartagees = std::make_unique<TlisteVariablesPartagees>();
    static int bloc = 0;
    t.f->fenetre.blocDessin = PossessionFenetre<TblocDessin>(reinterpret_cast<TblocDessin*>(&bloc),
                                                             {[](TblocDessin*) { ++blocsFenetreLiberes; }});
    t.f->fenetre.fenetreDessin = reinterpret_cast<HWND>(&bloc);
    blocsFenetreLiberes = 0;

    auto copie = std::make_unique<TfigureFlatfig>(*t.f);
    EXPECT_EQ(copie->nombreObjets, t.f->nombreObjets);
    EXPECT_EQ(copie->tamponTravail, nullptr);
    EXPECT_EQ(copie->tableFonctions, nullptr);
    EXPECT_EQ(copie->prototypes, nullptr);
    EXPECT_EQ(copie->dialogueCommande, nullptr);
    EXPECT_EQ(copie->listeVariablesPartagees, nullptr);
    EXPECT_EQ(copie->fenetre.blocDessin, nullptr);
    EXPECT_EQ(copie->fenetre.fenetreDessin, nullptr);
    copie.reset();
    EXPECT_EQ(blocsFenetreLiberes, 0);
    EXPECT_NE(t.f->tamponTravail, nullptr);
    EXPECT_NE(t.f->tableFonctions, nullptr);
    EXPECT_NE(t.f->prototypes, nullptr);
    EXPECT_NE(t.f->dialogueCommande, nullptr);
    EXPECT_NE(t.f->listeVariablesPartagees, nullptr);
    t.f->fenetre.blocDessin.reset();
    EXPECT_EQ(blocsFenetreLiberes, 1);
    t.f->fenetre.fenetreDessin = nullptr;
    t.f->listeVariablesPartagees.reset();
}

}  // namespace
}  // namespace flatfig
