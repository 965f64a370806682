// The empty space figure: the first set-up of a record and the reset, on a
// new record and on one that a figure text and a user had changed.
#include "volfig/modele/VXfigureVide.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "commun/AppelsBibliotheque.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"

namespace {

using commun::TgenreObjet;

// The empty figure's contents, whatever the record held before.
void verifieFigureVide(const volfig::TfigureVolfig& f) {
    EXPECT_EQ(f.nombreObjets, 13);
    EXPECT_EQ(f.valeursUtilisees, 88);
    EXPECT_EQ(f.cellulesUtilisees + f.parentsUtilises + f.codesUtilises + f.constantesUtilisees +
                  f.instructionsUtilisees, 0);
    EXPECT_TRUE(f.texteCodes.empty());
    EXPECT_EQ(f.texteNoms, "RxyzUxyztimeijkoxoyozoxyoyzozx");
    EXPECT_EQ(f.cellules.size(), static_cast<std::size_t>(volfig::capaciteCellules + 1));  // 144,000 bytes
    // Entries 0..13 and values 1..88 as the built-ins place them.
    const auto base = tests::figureVideVolfig();
    for (int v = 1; v <= 88; ++v) EXPECT_EQ(f.valeurs[v], base->valeurs[v]) << v;
    for (int n = 0; n <= 13; ++n) {
        const volfig::TobjetVolfig &o = f.objets[n], &b = base->objets[n];
        EXPECT_EQ(o.genre, b.genre) << n;
        EXPECT_EQ(o.construction, b.construction) << n;
        EXPECT_EQ(o.debutValeurs, b.debutValeurs) << n;
        EXPECT_EQ(o.nombreValeurs, b.nombreValeurs) << n;
        EXPECT_EQ(o.debutNom, b.debutNom) << n;
        EXPECT_EQ(o.longueurNom, b.longueurNom) << n;
        EXPECT_EQ(o.nombreParents + o.nombreCodes + o.nombreCellules + o.uniteLongueur + o.indefini, 0) << n;
        EXPECT_EQ(o.convexeLimitant + o.emplacementAnnexe, 0) << n;
        // o, ox, oy, oz unprotected and red; the others protected.
        const bool axe = n >= 7 && n <= 10;
        EXPECT_EQ(o.etat, axe ? 0 : 2) << n;
        EXPECT_EQ(o.style.rouge == 255 && o.style.vert == 0 && o.style.bleu == 0, axe) << n;
    }
    EXPECT_FALSE(volfig::objetVisible(f.objets[1].style));  // Rxyz hidden
    EXPECT_TRUE(volfig::objetVisible(f.objets[7].style));
    EXPECT_EQ(f.objets[14].genre, TgenreObjet::aucun);
    // The view and the settings.
    EXPECT_EQ(f.taille, 10.0);
    EXPECT_EQ(f.rapportUnite, 0.1);
    EXPECT_EQ(f.borneSuperieure, 50);
    EXPECT_EQ(f.borneInferieure, -50);
    EXPECT_EQ(f.echelleEntiere, 10240);
    EXPECT_EQ(f.rotationsSauvees, f.rotations);
    EXPECT_NEAR(f.rotations[0], -0.349065850398866, 1e-15);
    EXPECT_NEAR(f.rotations[1], 0.436332312998582, 1e-15);
    EXPECT_EQ(f.rotations[2], 0);
    EXPECT_EQ(f.pasRotationClavier, 5.0);
    EXPECT_EQ(f.projectionOblique, 0);
    EXPECT_EQ(f.parametresObliques, (std::array<double, 2>{-0.3, -0.3}));
    EXPECT_NE(f.premiereLigneProjection, (std::array<double, 3>{}));  // computed
    EXPECT_EQ(f.uniteParDefaut, 2);
    EXPECT_EQ(f.repereParDefaut, 1);
    EXPECT_EQ(f.numeroVersion, 1);
    EXPECT_EQ(f.nomsPointsAffiches, 1);
    EXPECT_TRUE(f.nomFigure.texte().empty());
    EXPECT_TRUE(f.commandesAutorisees.all());
    EXPECT_TRUE(f.selectionTrace.none());
    EXPECT_EQ(f.modeTrace + f.traceALaDemande + f.repetitionsEnCours + f.modifiee + f.filDeFer, 0);
    EXPECT_EQ(f.pasPlanFrontal, 1);
    EXPECT_EQ(f.planIsole + f.planIsoleIndefini + f.planFrontalFace, 0);
    EXPECT_EQ(f.exportationPermise + f.changementVuePermis, 2);
    EXPECT_EQ(f.periodeTemps, 100);
    EXPECT_EQ(f.doubleCadre, (std::array<double, 4>{0.1, 0.1, 0.9, 0.9}));
    EXPECT_EQ(f.typeCopie, 2);
    EXPECT_EQ(f.couleurFond, 0u);
    EXPECT_TRUE(f.commentaire.empty());
    EXPECT_TRUE(f.lignesGardees.empty());
    // The side tables of units not in this library stay none.
    EXPECT_EQ(f.tablePolygones, nullptr);
    EXPECT_EQ(f.tableSolides, nullptr);
    EXPECT_EQ(f.tableMaillages, nullptr);
    EXPECT_EQ(f.tableFonctions, nullptr);
    EXPECT_EQ(f.tablePrototypes, nullptr);
    EXPECT_EQ(f.dialogue, nullptr);
    // Without a shared record invalid objects may be created.
    EXPECT_EQ(f.creationNonValidesPermise, 1);
}

TEST(FigureVideVolfig, PremiereInitialisation) {
    auto f = std::make_unique<volfig::TfigureVolfig>();
    f->fenetre.largeurFenetre = 17;
    f->fenetre.couleurFenetre = 0;
    f->tempsActif = 1;
    f->legende = "ancienne";
    f->texteNoms = "abc";
    volfig::initialiseFigureVide(*f);
    verifieFigureVide(*f);
    EXPECT_EQ(f->fenetre.largeurFenetre, 491);
    EXPECT_EQ(f->fenetre.hauteurFenetre, 263);
    EXPECT_EQ(f->fenetre.couleurFenetre, RGB(255, 255, 255));
    EXPECT_EQ(f->tempsActif, 0);
    EXPECT_TRUE(f->legende.texte().empty());
    EXPECT_EQ(&volfig::proprietaire(*f), f.get());
    EXPECT_EQ(f->variablesPartagees, nullptr);
    // The camera of a 491 x 263 window.
    EXPECT_DOUBLE_EQ(f->pixelsParUnite, 26.3);
    EXPECT_EQ(f->centreEcranX, 245.5);
    EXPECT_EQ(f->centreEcranY, 131.5);
}

// A figure changed by a text and a user comes back empty; its place among
// the windows, and what its callers own, stay.
TEST(FigureVideVolfig, ReinitialisationApresChangements) {
    auto f = std::make_unique<volfig::TfigureVolfig>();
    volfig::initialiseFigureVide(*f);
    tests::ajoutePoint(*f, "A", 1, 2, 3);
    tests::ajoute(*f, TgenreObjet::reel, 74, "x", {4});
    std::uint16_t debut = 0;
    ASSERT_EQ(volfig::reserveCodes(*f, 3, debut), 0);
    ASSERT_EQ(volfig::reserveCellules(*f, 30, debut), 0);
    f->texteCodes = "2*x";
    f->valeurs[4] = 7;  // Rxyz's first axis moved
    f->objets[7].etat = 2;
    f->rotations = {1, 2, 3};
    f->taille = 40;
    f->projectionOblique = 1;
    f->filDeFer = f->modeTrace = f->modifiee = f->planIsole = 1;
    f->selectionTrace.set(14);
    f->commandesAutorisees.reset(12);
    f->commentaire = "un commentaire";
    f->lignesGardees = "% ligne";
    f->nomFigure = "essai.k3f";
    f->couleurFond = RGB(1, 2, 3);
    f->uniteParDefaut = 15;
    // Kept by the reset:
    f->fenetre.largeurFenetre = 600;
    f->fenetre.hauteurFenetre = 400;
    f->numeroFigure = 5;
    f->cheminFichier = "c:\\figures\\essai.k3f";
    f->legende = "Essai";
    f->fenetre.couleurFenetre = RGB(10, 20, 30);
    f->tempsActif = 1;
    f->commandesCochees.set(3);

    volfig::reinitialiseFigure(*f);
    verifieFigureVide(*f);
    EXPECT_EQ(f->fenetre.largeurFenetre, 600);
    EXPECT_EQ(f->fenetre.hauteurFenetre, 400);
    EXPECT_EQ(f->numeroFigure, 5);
    EXPECT_EQ(f->cheminFichier.texte(), "c:\\figures\\essai.k3f");
    EXPECT_EQ(f->legende.texte(), "Essai");
    EXPECT_EQ(f->fenetre.couleurFenetre, RGB(10, 20, 30));
    EXPECT_EQ(f->tempsActif, 1);
    EXPECT_TRUE(f->commandesCochees.test(3));
    // The camera follows the kept window size.
    EXPECT_DOUBLE_EQ(f->pixelsParUnite, 40);
    EXPECT_EQ(f->centreEcranX, 300);
    // A second reset changes nothing more.
    volfig::reinitialiseFigure(*f);
    verifieFigureVide(*f);
}

// The reset frees the side tables, the prototypes and the dialog with the
// record they belong to, and empties the window state; the window part's
// handles and blocks and the registered shared variables stay (the
// sanitizers see a block leaked or freed twice).
TEST(FigureVideVolfig, ReinitialisationLibereLesBlocs) {
    auto f = std::make_unique<volfig::TfigureVolfig>();
    volfig::initialiseFigureVide(*f);
    volfig::creeTablePolygones(*f);
    volfig::creeTableSolides(*f);
    volfig::creeTableMaillages(*f);
    volfig::nouvelleListeFonctions(*f);
    volfig::creeTablePrototypes(*f);
    f->dialogue = std::make_unique<volfig::TdialogueCommande>();
    f->variablesPartagees = std::make_unique<commun::TlisteVariablesPartagees>();
    const commun::TlisteVariablesPartagees* const liste = f->variablesPartagees.get();
    static int bloc = 0;
    static int liberes = 0;
    f->fenetre.historiqueVues = volfig::PossessionFenetre<volfig::ThistoriqueVues>(
        reinterpret_cast<volfig::ThistoriqueVues*>(&bloc), {[](volfig::ThistoriqueVues*) { ++liberes; }});
    f->fenetre.etat.etatGlisse = volfig::PossessionFenetre<volfig::TetatGlisse>(
        reinterpret_cast<volfig::TetatGlisse*>(&bloc), {[](volfig::TetatGlisse*) { ++liberes; }});
    f->fenetre.etat.demandesFenetre.emplace_back();
    char tampon[4] = {};
    f->fenetre.etat.tamponRequete = tampon;
    f->fenetre.etat.dernierMessage = {1, 2, 3};
    f->blocAuxiliaire.assign(8, 1);
    f->commentaire = "c";

    volfig::reinitialiseFigure(*f);
    verifieFigureVide(*f);
    EXPECT_TRUE(f->blocAuxiliaire.empty());
    EXPECT_EQ(f->variablesPartagees.get(), liste);
    EXPECT_NE(f->fenetre.historiqueVues, nullptr);
    EXPECT_EQ(f->fenetre.etat.etatGlisse, nullptr);
    EXPECT_EQ(liberes, 1) << "the drag state goes with the window state";
    EXPECT_TRUE(f->fenetre.etat.demandesFenetre.empty());
    EXPECT_EQ(f->fenetre.etat.tamponRequete, nullptr);
    EXPECT_EQ(f->fenetre.etat.dernierMessage, (std::array<std::int32_t, 3>{}));
    f->fenetre.historiqueVues.reset();
    EXPECT_EQ(liberes, 2);
}

// From the grab's notice the host applies a whole text to the figure being
// dragged (its export runs inside the window procedure's call): the reset
// hands the window state to the net, so the drag, which holds its state
// across the notice, writes into memory of its own until the outermost call
// returns, never into freed memory (the sanitizers see it); and the drag's
// figure is no longer its own.
TEST(FigureVideVolfig, ReinitialisationDepuisLAvisDUnGlissementEnCours) {
    constexpr std::int16_t numero = 7;
    auto nouvelle = std::make_unique<volfig::TfigureVolfig>();
    volfig::initialiseFigureVide(*nouvelle);
    nouvelle->numeroFigure = numero;
    ASSERT_NE(volfig::tableDesFigures.place(numero, std::move(nouvelle)), nullptr);
    volfig::TfigureVolfig& f = *volfig::tableDesFigures.figure(numero);
    static int liberes = 0;
    {
        const commun::AppelBibliotheque fenetre;  // the window procedure taking the press
        auto* ancre = new std::int32_t[2]{};
        f.fenetre.etat.etatGlisse = volfig::PossessionFenetre<volfig::TetatGlisse>(
            reinterpret_cast<volfig::TetatGlisse*>(ancre), {[](volfig::TetatGlisse* g) {
                ++liberes;
                delete[] reinterpret_cast<std::int32_t*>(g);
            }});
        const volfig::FigureSuivie glissement(f);
        {
            const commun::AppelBibliotheque exportDeLHote;  // from the notice
            volfig::reinitialiseFigure(f);
            EXPECT_FALSE(volfig::FigureSuivie(f).perdue());
        }
        EXPECT_EQ(f.fenetre.etat.etatGlisse, nullptr);
        EXPECT_TRUE(glissement.perdue()) << "the drag's figure was changed under it";
        ancre[0] = 12;  // the drag still writes its anchor
        ancre[1] = 34;
        EXPECT_EQ(liberes, 0);
    }
    EXPECT_EQ(liberes, 1) << "freed as the outermost call returned";
    // The same reset with no other call under way keeps the figure's identity.
    const volfig::FigureSuivie seule(f);
    {
        const commun::AppelBibliotheque exportDeLHote;
        volfig::reinitialiseFigure(f);
    }
    EXPECT_FALSE(seule.perdue());
    volfig::libereTablesFigure(f);
    volfig::tableDesFigures[numero].reset();
}

}  // namespace
