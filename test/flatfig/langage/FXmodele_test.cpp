// Prototype blocks read from figure texts and called by their pattern
// sentence: the record a block gives, the errors of malformed blocks, the
// table's capacity, the block length limit, calls with repeated names,
// dummy variables, and the prototype dialog's checks.
#include "flatfig/langage/FXmodele.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {

using namespace commun;
namespace {

// These three lines stand ahead of a block, so the expected line numbers have to include them.
// After the eight built-in objects, C, D and E are objects 9, 10 and 11.
const char* const pointsCD =
    "C point de coordonnées (1,2) dans le repère Vovi\r\n"
    "D point de coordonnées (5,-4) dans le repère Vovi\r\n"
    "E point de coordonnées (0,0) dans le repère Vovi\r\n";

// A block of the given title, sentences and interface lines.
std::string bloc(const std::string& titre, const std::string& phrases, const std::string& description) {
    // phrases and description must end with CR LF, because the next heading is joined straight on.
    // The closing line repeats the title.
    return "Début de [" + titre + "]\r\n" + phrases + "Description de l'interface\r\n" + description + "Fin de [" +
           titre + "]\r\n";
}

// In a block's private figure these become objects 9, 10 and 11, after the eight built-in ones. I,
// the last, is the result.
const std::string phrasesMilieu = "A point donné\r\nB point donné\r\nI milieu du segment [AB]\r\n";
// The pattern comes first, then one prompt per given object, one for the result, and the help
// line.
const std::string interfaceMilieu = "I milieu de AB\r\nPoint 1:\r\nPoint 2:\r\nMilieu:\r\nLe milieu.\r\n";

// Members are destroyed in reverse order, so the figure goes first, while the language and the
// recording interface still exist.
class ModeleTest : public ::testing::Test {
protected:
    // Gives 0 when the whole text was accepted, otherwise the number of the failing line, counted
    // from 1.
    int installe(const std::string& texte) { return tests::installeTexte(*f, texte); }
    int numero(const char* nom) const { return chercheObjetParNomEcrit(*f, nom); }
    // Goes through all the slots instead of stopping at the first empty one; the bool of the
    // comparison adds 0 or 1.
    int nombrePrototypes() const {
        int n = 0;
        for (int k = 1; k <= nombreMaxPrototypes; ++k) n += prototypeDeFigure(*f, k) != nullptr;
        return n;
    }
    // The error of one block read on its own, 0 when it was read.
    TnumeroPhrase erreurDuBloc(const std::string& texte) {
        // The prototype is a local, outside the table of f, so many blocks can be tried one after
        // another against the same figure. Its owner is set before the reading starts.
        TprototypeFigure p;
        p.figureProprietaire = f.get();
        const char* curseur = texte.c_str();
        TnumeroPhrase erreur = 0;
        bool nonSignalee = false;
        int ligne = 0;
        const bool lu = litPrototype(p, curseur, erreur, nonSignalee, 1, ligne);
        // The returned flag and the error number must agree: a block that was read leaves 0, a
        // refused one leaves a number.
        EXPECT_EQ(lu, erreur == 0);
        return erreur;
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
};

TEST_F(ModeleTest, BlocLuPuisAppele) {
    const std::string texte = std::string(pointsCD) + bloc("Milieu", phrasesMilieu, interfaceMilieu) +
                              "M milieu de CD\r\nligne fausse";
    // The failing line after the block is counted through the block's lines.
    EXPECT_EQ(installe(texte), 16);
    const TprototypeFigure* p = prototypeDeFigure(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->titre.texte(), "Milieu");
    EXPECT_EQ(p->nombreDonnees, 2);
    EXPECT_EQ(p->genresDonnees[1], TgenreObjet::point);
    EXPECT_EQ(p->genresDonnees[2], TgenreObjet::point);
    EXPECT_EQ(p->constructionResultat, p->figure->objets[11].construction);
    EXPECT_NE(p->constructionResultat, 0);
    EXPECT_EQ(p->genreResultat, TgenreObjet::point);
    EXPECT_EQ(p->nombreValeursResultat, 2);
    EXPECT_EQ(p->premierConstruit, 11);
    EXPECT_EQ(p->modeleEcrit.texte(), "I milieu de AB");
    // "#1" and "#2" stand for the groups of groupesCodes in order: code 3, then codes 1 and 2
    // written together. Given objects take the codes from 1 and the result the next one, here 2 +
    // 1 = 3.
    EXPECT_EQ(p->modeleCode.texte(), "#1 milieu de #2");
    EXPECT_EQ(p->groupesCodes.texte(), std::string("\x03;\x01\x02"));
    EXPECT_EQ(p->invites[1].texte(), "Point 1:");
    // Prompts follow the same numbering as the codes, so the result's prompt has index 3.
    EXPECT_EQ(p->invites[3].texte(), "Milieu:");
    EXPECT_EQ(p->aide, "Le milieu.");
    EXPECT_FALSE(p->enConstruction);
    // The kept text is the beginning of the block and ends with a bracket, so the final CR LF is
    // not part of it.
    EXPECT_EQ(p->texte, bloc("Milieu", phrasesMilieu, interfaceMilieu).substr(0, p->texte.size()));
    EXPECT_EQ(p->texte.back(), ']');
    ASSERT_NE(p->figure, nullptr);
    EXPECT_EQ(p->figure->figureDesPrototypes, f.get());
    EXPECT_EQ(p->figure->nombreObjets, 11);

    // The call made M from C and D through prototype 1.
    const int M = numero("M");
    // Has to stop the test, because 0 means that the name was not found and M is used as an index
    // just below.
    ASSERT_GT(M, 0);
    const TobjetFlatfig& m = f->objets[M];
    EXPECT_EQ(m.prototype, 1);
    EXPECT_EQ(m.genre, TgenreObjet::point);
    ASSERT_EQ(m.nombreParents, 2);
    // Parents keep the order of the names in the call, C and then D.
    EXPECT_EQ(parent1(*f, M), numero("C"));
    EXPECT_EQ(parent2(*f, M), numero("D"));
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, "ligne fausse");
}

// The pattern uses A twice. In "CD et E" the first group ties A to C and the end would tie it to
// E, so the sentence is refused; "CD et C" names C both times and passes.
TEST_F(ModeleTest, CodesRepetesDoiventNommerLeMemeObjet) {
    ASSERT_EQ(installe(std::string(pointsCD) +
                       bloc("M2", phrasesMilieu, "I milieu de AB et A\r\nP1:\r\nP2:\r\nR:\r\n")),
              0);
    const int avant = f->nombreObjets;
    const struct {
        const char* ligne;
        std::uint16_t resultat;
    } cas[] = {
        {"M milieu de CD et E", erreurSyntaxe},
        {"M milieu de CD et C", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(executePhraseFigure(*f, Chaine255(c.ligne)), c.resultat) << c.ligne;
    // Two sentences add one object: the refused call left none behind.
    EXPECT_EQ(f->nombreObjets, avant + 1);
    EXPECT_GT(numero("M"), 0);
}

TEST_F(ModeleTest, PrototypeEnConstructionJamaisAppele) {
    // The block calls itself: its own pattern is no sentence while it is read.
    const std::string texte =
        std::string(pointsCD) +
        bloc("Soi", phrasesMilieu + "J milieu de AB\r\n", "I milieu de AB\r\nP1:\r\nP2:\r\nR:\r\n");
    // Three point lines, the opening line, three sentences and then J: 3 + 1 + 3 + 1 = 8.
    EXPECT_EQ(installe(texte), 8) << "the block's line 5";
    EXPECT_EQ(f->prototypes, nullptr) << "the table made for the failed block is freed";
    ASSERT_EQ(ui.boites.size(), 1u) << "the block's line is shown, nothing more";
    EXPECT_EQ(ui.boites[0].texte, "J milieu de AB");
}

TEST_F(ModeleTest, BlocEchoueSansTrace) {
    ASSERT_EQ(installe(bloc("Bon", phrasesMilieu, interfaceMilieu)), 0);
    ui.boites.clear();
    // The pattern does not begin with the result I, so the block fails in its interface part. The
    // number returned is that of the opening line, unlike a wrong sentence inside a block, which
    // gives its own line.
    EXPECT_EQ(installe(bloc("Mauvais", phrasesMilieu, "milieu de AB est I\r\nP1:\r\nP2:\r\nR:\r\n")), 1);
    EXPECT_EQ(nombrePrototypes(), 1);
    EXPECT_NE(prototypeDeFigure(*f, 1), nullptr);
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].titre, "ERREUR");
    // A later block takes the freed slot.
    EXPECT_EQ(installe(bloc("Autre", phrasesMilieu, interfaceMilieu)), 0);
    ASSERT_NE(prototypeDeFigure(*f, 2), nullptr);
    EXPECT_EQ(prototypeDeFigure(*f, 2)->titre.texte(), "Autre");
}

TEST_F(ModeleTest, ErreursDesBlocs) {
    std::string dixPoints;
    // Ten given points are for the "Dix" block below, which is refused with
    // erreurStructureSaturee.
    for (int i = 0; i < 10; ++i) dixPoints += "P" + std::to_string(i) + " point donné\r\n";
    // The first block is valid and gives 0. Several pairs show where a limit lies: a title of 80
    // characters against 81, "s1s2" against "s1 et s2", and "Vec( u )", accepted with its blanks
    // and capital, against "VEC(u", which lacks its bracket.
    const struct {
        std::string texte;
        TnumeroPhrase erreur;
    } cas[] = {
        {bloc("Milieu", phrasesMilieu, interfaceMilieu), 0},
        {"Début de Milieu\r\n" + phrasesMilieu + "Description de l'interface\r\n" + interfaceMilieu, erreurTitreBloc},
        {"Début de [Mil%ieu]\r\n" + phrasesMilieu + "Description de l'interface\r\n" + interfaceMilieu +
             "Fin de [Mil%ieu]",
         erreurTitreBloc},
        {"Début de [Milieu]\r\n" + phrasesMilieu + "Description de l'interface\r\n" + interfaceMilieu,
         erreurFinBlocManquante},
        // A title holds up to 80 characters, wherever its line cuts.
        {bloc(std::string(80, 't'), phrasesMilieu, interfaceMilieu), 0},
        {bloc(std::string(81, 't'), phrasesMilieu, interfaceMilieu), erreurTitreBloc},
        {"Début de [Milieu]\r\n" + phrasesMilieu + interfaceMilieu + "Fin de [Milieu]", erreurSansInterface},
        {"Début de [Vide]\r\nDescription de l'interface\r\nx\r\nFin de [Vide]", erreurPrototypeSansObjet},
        {bloc("Tard", "A point donné\r\nk = 2\r\nB point donné\r\nI milieu du segment [AB]\r\n", interfaceMilieu),
         erreurDonneeApresObjets},
        {bloc("Texte", "A point donné\r\nt affichage du texte: bonjour\r\n", "t texte de A\r\nP:\r\nR:\r\n"),
         erreurResultatInterdit},
        {bloc("Dix", dixPoints + "k = 1\r\n", "k de P0\r\n"), erreurStructureSaturee},

        {bloc("Vec", "vec(u) vecteur donné\r\nk = 1\r\n", "k de VEC(u\r\nU:\r\nR:\r\n"), erreurVec},
        {bloc("Vec", "vec(u) vecteur donné\r\nk = 1\r\n", "k de vec(w)\r\nU:\r\nR:\r\n"), erreurNomInconnuModele},
        {bloc("Vec", "vec(u) vecteur donné\r\nk = 1\r\n", "k de Vec( u )\r\nU:\r\nR:\r\n"), 0},
        // A tab in the pattern is a blank, not an object code.
        {bloc("Tab", phrasesMilieu, "I\tmilieu de AB\r\nP1:\r\nP2:\r\nR:\r\n"), 0},
        {bloc("Debut", phrasesMilieu, "milieu I de AB\r\nP1:\r\nP2:\r\nR:\r\n"), erreurModeleSansResultat},
        {bloc("Oubli", phrasesMilieu, "I milieu de A\r\nP1:\r\nP2:\r\nR:\r\n"), erreurDonneeAbsenteModele},
        {bloc("Invite", phrasesMilieu, "I milieu de AB\r\nP1:\r\nP2:\r\n"), erreurInviteManquante},
        // Another language's end line in a prompt would read back as the end
        // line once the block is written in that language.
        {bloc("Invite", phrasesMilieu, "I milieu de AB\r\nP1:\r\nEnd of [P2:\r\nR:\r\n"), erreurInviteManquante},
        {bloc("Invite", phrasesMilieu, "I milieu de AB\r\nP1:\r\nP2:\r\nFine di [R:\r\n"), erreurInviteManquante},
        {bloc("Muettes", "a réel donné\r\nx variable muette\r\ny variable muette\r\nz variable muette\r\n"
                         "w variable muette\r\nk = a*x+y+z+w\r\n",
              "k de a\r\nA:\r\nR:\r\n"),
         erreurVariablesMuettes},
        // Given segments written side by side cannot be told apart.
        {bloc("Seg", "s1 segment donné\r\ns2 segment donné\r\nk = 1\r\n", "k de s1s2\r\nS1:\r\nS2:\r\nR:\r\n"),
         erreurCodesAccoles},
        {bloc("Seg", "s1 segment donné\r\ns2 segment donné\r\nk = 1\r\n", "k de s1 et s2\r\nS1:\r\nS2:\r\nR:\r\n"), 0},
    };
    for (const auto& c : cas) EXPECT_EQ(erreurDuBloc(c.texte), c.erreur) << c.texte;
}

// A help line holding an end line of any language is no help line: written
// in that language, it would read back as the end line.
TEST_F(ModeleTest, AideTenantUneLigneDeFin) {
    for (const char* aide : {"Voir Fin de [x", "See End of [x", "Siehe Ende von [x"}) {
        SCOPED_TRACE(aide);
        // A new figure for each help line puts the block in slot 1 every time.
        auto g = tests::figureTexte();
        // The block itself is accepted, hence the 0; what is dropped is its help text.
        ASSERT_EQ(tests::installeTexte(*g, bloc("Milieu", phrasesMilieu, "I milieu de AB\r\nP1:\r\nP2:\r\nM:\r\n" +
                                                                            std::string(aide) + "\r\n")),
                  0);
        ASSERT_NE(prototypeDeFigure(*g, 1), nullptr);
        EXPECT_EQ(prototypeDeFigure(*g, 1)->aide, "");
    }
}

TEST_F(ModeleTest, SegmentDonneRelu) {
    ASSERT_EQ(installe(bloc("Seg", "s1 segment donné\r\nk = 1\r\n", "k pour s1\r\nS1:\r\nR:\r\n")), 0);
    const TprototypeFigure* p = prototypeDeFigure(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nombreDonnees, 1);
    EXPECT_EQ(p->genresDonnees[1], TgenreObjet::segment);
    // The given segment comes right after the eight built-in objects, as number 9, and has four
    // values although no end points are named.
    EXPECT_EQ(p->figure->objets[9].construction, 243);
    EXPECT_EQ(p->figure->objets[9].nombreValeurs, 4);
}

TEST_F(ModeleTest, LongueurDuBloc) {
    // Blocks of exactly n characters from "Début" to the closing bracket.
    const auto blocDeLongueur = [](std::size_t n) {
        // n must equal the length of the fixed parts or exceed it by at least 3, the shortest
        // filler line. The sizes are unsigned, so a smaller n would wrap round to a huge gap.
        std::string tete = "Début de [L]\r\n" + phrasesMilieu;
        const std::string queue = "Description de l'interface\r\n" + interfaceMilieu + "Fin de [L]";
        std::size_t manque = n - tete.size() - queue.size();
        // Fills the gap with lines of at most 200 characters that start with "%", which the reader
        // accepts among the sentences. With 202 characters missing, a full line would leave 2, too
        // few for another line, so 197 are taken and then 5.
        while (manque > 0) {
            const std::size_t ligne = std::min<std::size_t>(manque, 200);
            // A line of at least 3 characters ("%" and CR LF); the last long
            // line leaves room for it.
            const std::size_t prise = manque - ligne != 0 && manque - ligne < 3 ? ligne - 3 : ligne;
            // The "%" and the CR LF make up three of the characters taken.
            tete += "%" + std::string(prise - 3, 'x') + "\r\n";
            manque -= prise;
        }
        return tete + queue;
    };
    // One block at the limit and one a single character longer. The assertions on 4999 and 5000
    // check the helper's lengths before the reader is judged.
    const std::string accepte = blocDeLongueur(longueurMaxTextePrototype);
    const std::string refuse = blocDeLongueur(longueurMaxTextePrototype + 1);
    ASSERT_EQ(accepte.size(), 4999u);
    ASSERT_EQ(refuse.size(), 5000u);
    EXPECT_EQ(erreurDuBloc(accepte), 0);
    EXPECT_EQ(erreurDuBloc(refuse), erreurBlocTropLong);
}

TEST_F(ModeleTest, CinquanteEtUniemeBlocRefuse) {
    std::string texte;
    // Each pattern carries its number in a word, "milieu1", "milieu2" and so on, so that no two
    // prototypes answer to the same sentence.
    for (int i = 1; i <= nombreMaxPrototypes + 1; ++i)
        texte += bloc("P" + std::to_string(i), phrasesMilieu, "I milieu" + std::to_string(i) + " de AB\r\nP1:\r\nP2:\r\nR:\r\n");
    // 50 blocks of 10 lines each before the refused one.
    EXPECT_EQ(installe(texte), 50 * 10 + 1);
    // The refusal of block 51 does not undo the blocks read before it.
    EXPECT_EQ(nombrePrototypes(), nombreMaxPrototypes);
    ASSERT_FALSE(ui.boites.empty());
    EXPECT_EQ(ui.boites[0].texte, "Structure saturée");
    EXPECT_EQ(prototypeDeFigure(*f, 50)->titre.texte(), "P50");
}

// In the private figure a is object 9, x 10, b 11 and k 12. k depends on the dummy variable x, so
// the result is a function with no stored values of its own, and the pattern can name it f.
TEST_F(ModeleTest, VariablesMuettes) {
    ASSERT_EQ(installe(bloc("Carre", "a réel donné\r\nx variable muette\r\nb = 2*a\r\nk = x*x+b\r\n",
                            "f carré de a\r\nA:\r\nF:\r\n")),
              0);
    const TprototypeFigure* p = prototypeDeFigure(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nombreVariablesMuettes, 1);
    EXPECT_EQ(p->variablesMuettes[1], 10);
    EXPECT_EQ(p->constructionResultat, 240);
    EXPECT_EQ(p->genreResultat, TgenreObjet::fonction);
    EXPECT_EQ(p->nombreValeursResultat, 0);
    EXPECT_EQ(p->modeleCode.texte(), "#1 carré de #2");
    // k needs a, x and b; only k depends on x.
    EXPECT_TRUE(p->dependantsDesMuettes.test(10));
    EXPECT_TRUE(p->dependantsDesMuettes.test(12));
    EXPECT_FALSE(p->dependantsDesMuettes.test(11));
    // A new value of x changes k alone. b = 2*a is needed by k but does not depend on x, so it is
    // listed in autresObjetsNecessaires instead, and x itself is in neither set.
    EXPECT_EQ(p->objetsARecalculer.count(), 1u);
    EXPECT_TRUE(p->objetsARecalculer.test(12));
    EXPECT_TRUE(p->autresObjetsNecessaires.test(11));
    EXPECT_FALSE(p->autresObjetsNecessaires.test(10));
    EXPECT_EQ(p->premierARecalculer, 12);
}

// The dialog's four fields: title, given objects, result, pattern.
class DialogueTest : public ModeleTest {
protected:
    // The sentences create C, D, E, s, I, k and t as objects 9 to 15. ChampsVerifies relies on the
    // display being the last. A failure here is fatal, so the test body does not run on a partial
    // figure.
    void SetUp() override {
        ASSERT_EQ(installe(std::string(pointsCD) + "s segment [CD]\r\nI milieu du segment [CD]\r\nk = 2\r\nt affichage du texte: x"), 0);
        // definit writes its fields into this object, so it has to exist before the first call.
        f->dialogueCommande = std::make_unique<TdialogueCommande>();
    }
    bool definit(const char* titre, const char* donnees, const char* resultat, const char* modele) {
        TdialogueCommande& d = *f->dialogueCommande;
        d.champsDialogue[1].texteChamp = titre;
        d.champsDialogue[2].texteChamp = donnees;
        d.champsDialogue[3].texteChamp = resultat;
        d.champsDialogue[4].texteChamp = modele;
        // Cleared here so that the boxes counted after a call belong to that call.
        ui.boites.clear();
        return definitPrototypeDialogue(*f);
    }
};

TEST_F(DialogueTest, ChampsVerifies) {
    // A display may be neither a given object nor the result.
    Chaine80 affichage;
    // The display is the last object created in SetUp; its name is asked of the figure instead of
    // being assumed.
    nomObjet(*f, f->nombreObjets, affichage);
    const std::string nomAffichage = affichage.texte();
    // Kept in a variable because cas stores bare pointers into this string and into nomAffichage,
    // which must therefore outlive the loop.
    const std::string donneesAvecAffichage = "C " + nomAffichage;
    const struct {
        const char* titre;
        const char* donnees;
        const char* resultat;
        TnumeroPhrase erreur;
        std::uint8_t champ;
    } cas[] = {
        {"  \t ", "C D", "I", erreurDonneeManquante, 1},
        {"Mi[lieu", "C D", "I", erreurCaracteresTitre, 1},
        {"Mil%ieu", "C D", "I", erreurCaracteresTitre, 1},
        {"Milieu", donneesAvecAffichage.c_str(), "I", erreurDonneeInterdite, 2},
        {"Milieu", "C Vovi", "I", erreurDonneeInterdite, 2},
        {"Milieu", "C D", "D", erreurResultatDonne, 3},
        {"Milieu", "C D", nomAffichage.c_str(), erreurResultatInterdit, 3},
        {"Milieu", "C D E", "I", erreurDonneeInutile, 3},
    };
    for (const auto& c : cas) {
        // The pattern is the same valid one throughout, so the refusal comes from the title, the
        // given objects or the result.
        EXPECT_FALSE(definit(c.titre, c.donnees, c.resultat, "I milieu de CD")) << c.titre << c.donnees;
        EXPECT_EQ(f->dialogueCommande->champEnErreur, c.champ) << c.titre << c.donnees;
        ASSERT_EQ(ui.boites.size(), 1u);
        // The expected text is built from the error number with the message functions, so a change
        // of wording does not break the test.
        Chaine255 modele, attendu;
        phraseDeNumero(c.erreur, modele);
        remplitArgumentsMessage(modele, attendu);
        EXPECT_EQ(ui.boites[0].texte, attendu.texte()) << c.titre << c.donnees;
        // A refused dialog must not leave even an empty prototype table.
        EXPECT_EQ(f->prototypes, nullptr);
    }
}

TEST_F(DialogueTest, BlocEcritEtLu) {
    // The blanks around the title are dropped, as the written block below shows.
    ASSERT_TRUE(definit(" Milieu ", "C D", "I", "I milieu de CD"));
    const TprototypeFigure* p = prototypeDeFigure(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->texte,
              "Début de [Milieu]\r\nC point donné\r\nD point donné\r\nI milieu du segment [CD]\r\n"
              "Description de l'interface\r\nI milieu de CD\r\nAntécédent 1 (point):\r\nAntécédent 2 (point):\r\n"
              "Résultat (point):\r\nAide particulière non écrite.\r\nFin de [Milieu]");
    EXPECT_EQ(p->aide, "Aide particulière non écrite.");
    EXPECT_EQ(p->modeleCode.texte(), "#1 milieu de #2");
    // A prototype without given objects.
    ASSERT_TRUE(definit("Constante", " ", "k", "k constante"));
    ASSERT_NE(prototypeDeFigure(*f, 2), nullptr);
    // A blank list of given objects is allowed and simply gives a count of 0.
    EXPECT_EQ(prototypeDeFigure(*f, 2)->nombreDonnees, 0);
    // A pattern that misses a given object: the generated block fails, no slot kept.
    EXPECT_FALSE(definit("Autre", "C D", "I", "I milieu de C"));
    EXPECT_EQ(nombrePrototypes(), 2);
}

}  // namespace
}  // namespace flatfig
