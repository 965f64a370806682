// Creating and redefining space objects as the figure text, the command
// dialog and the keyboard step ask for it: objects stored, placed and
// computed; redefinitions that carry the old object's state, keep the
// dependency order and are refused when something relies on the old
// definition; intersection points, lists of images, pairs of points; the
// question asked for an object that cannot be computed; and the figure left
// exactly as it was by every refused request.
#include "volfig/langage/VXcreationObjet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using G = commun::TgenreObjet;
using volfig::TfigureVolfig;
using volfig::TobjetVolfig;

// Everything a request may take: the counters, the texts, the side-table
// slots in use and every entry.
struct EtatFigure {
    std::vector<int> compteurs;
    std::string noms, codes;
    std::vector<std::vector<int>> entrees;
    std::vector<std::uint8_t> cellules;
    bool operator==(const EtatFigure&) const = default;
};

int placesUtilisees(const auto* table) {
    if (table == nullptr) return 0;
    int n = 0;
    for (const auto& p : table->places)
        if (p) ++n;
    return n;
}

EtatFigure etat(const TfigureVolfig& f) {
    EtatFigure e;
    e.compteurs = {f.nombreObjets,      f.valeursUtilisees,      f.cellulesUtilisees,
                   f.parentsUtilises,   f.codesUtilises,         f.constantesUtilisees,
                   f.instructionsUtilisees, f.objetClavier,
                   placesUtilisees(volfig::tableFonctions(f)), placesUtilisees(volfig::tableSolides(f)),
                   placesUtilisees(volfig::tablePolygones(f))};
    e.noms = f.texteNoms;
    e.codes = f.texteCodes;
    for (int n = 1; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[n];
        e.entrees.push_back({static_cast<int>(o.genre), o.construction, o.longueurNom, o.debutNom, o.nombreValeurs,
                             o.debutValeurs, o.nombreParents, o.debutParents, o.nombreCodes, o.debutCodes,
                             o.nombreCellules, o.etat, o.style.motStyle, o.emplacementFonction,
                             o.emplacementAnnexe});
        for (int k = 1; k <= o.nombreValeurs; ++k)
            e.entrees.back().push_back(static_cast<int>(volfig::valeur(f, static_cast<std::uint8_t>(n), k) * 1e6));
        // The solid record's own numbers: a request that recomputed it and
        // was refused must give back the record, not only its slot.
        const volfig::Tsolide* s =
            o.emplacementAnnexe != 0 && volfig::tableSolides(f) != nullptr ? volfig::solideDePlace(f, o.emplacementAnnexe) : nullptr;
        if (s == nullptr) continue;
        std::vector<int>& ligne = e.entrees.back();
        ligne.push_back(static_cast<int>(s->index()));
        const auto ajoute = [&](std::initializer_list<double> nombres) {
            for (const double x : nombres) ligne.push_back(static_cast<int>(x * 1e6));
        };
        if (const auto* d = std::get_if<volfig::TsolideDisque>(s))
            ajoute({d->centre.x, d->centre.y, d->centre.z, d->rayon, d->plan.a, d->plan.b, d->plan.c, d->plan.d});
        if (const auto* b = std::get_if<volfig::TsolideSphere>(s)) ajoute({b->centre.x, b->centre.y, b->centre.z, b->rayon});
    }
    // The work cells in use: a refused request's computations give theirs back.
    for (int k = 1; k <= f.cellulesUtilisees; ++k)
        for (const std::uint8_t octet : f.cellules[static_cast<std::size_t>(k)].octets) e.cellules.push_back(octet);
    return e;
}

class Creation : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        commun::fixeGraineHasard(11);
        // Points at known places (free points of the text are placed at random).
        A = tests::ajoute(*f, G::point, 132, "A", {0, 0, 0, 0.1});
        B = tests::ajoute(*f, G::point, 132, "B", {2, 0, 0, 0.1});
        C = tests::ajoute(*f, G::point, 132, "C", {0, 2, 0, 0.1});
        D = tests::ajoute(*f, G::point, 132, "D", {1, 1, 1, 0.1});
    }
    void TearDown() override {
        f->dialogue.reset();
        volfig::libereListeFonctions(*f);
        volfig::libereTableSolides(*f);
        volfig::libereTablePolygones(*f);
        LangueFrancaiseVX::TearDown();
    }
    // A figure-text request; true when the object was made.
    bool cree(int construction, std::string_view texte, std::uint8_t mode = 1) {
        commun::Chaine10 nom;
        creeNonValide = 0;
        return volfig::creeObjetDepuisTexte(*f, texte, mode, creeNonValide, nom, static_cast<std::uint16_t>(construction));
    }
    // The same request made below the entry point: its error word (0 when
    // made; a refusal keeps its number).
    commun::TnumeroPhrase refus(int construction, std::string_view texte, std::uint8_t mode = 1) {
        auto d = std::make_unique<volfig::TdemandeCreation>();
        d->mode = mode;
        d->construction = static_cast<std::uint16_t>(construction);
        d->definition = texte;
        volfig::creeObjetSelonConstruction(*f, *d);
        return d->erreur;
    }
    // A command-dialog request for the figure's current command.
    bool dialogue(int commande, std::string_view texte) {
        f->commandeCourante = static_cast<std::uint16_t>(commande);
        if (f->dialogue == nullptr) f->dialogue = std::make_unique<volfig::TdialogueCommande>();
        return volfig::executeDemandeDialogue(*f, texte);
    }
    std::uint8_t numero(std::string_view nom) const { return volfig::chercheObjetParNomEcrit(*f, nom); }
    double v(std::string_view nom, int k) const { return volfig::valeur(*f, numero(nom), k); }
    // The texts of the boxes shown, in order.
    std::vector<std::string> textes() const {
        std::vector<std::string> r;
        for (const auto& b : ui.boites) r.push_back(b.texte);
        return r;
    }

    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
    tests::InterfaceEnregistreuse ui;
    std::uint8_t creeNonValide = 0;
    std::uint8_t A{}, B{}, C{}, D{};
};

// A new object is stored at the end of every pool it needs, placed after
// the last object and computed.
TEST_F(Creation, NouvelObjetRangeEtCalcule) {
    const EtatFigure avant = etat(*f);
    ASSERT_TRUE(cree(26, "A;B;I"));  // I image of B by the symmetry of centre A
    const std::uint8_t I = numero("I");
    ASSERT_EQ(I, D + 1);
    EXPECT_EQ(f->nombreObjets, I);
    const TobjetVolfig& o = f->objets[I];
    EXPECT_EQ(o.construction, 26);
    EXPECT_EQ(o.debutValeurs, avant.compteurs[1] + 1);
    EXPECT_EQ(f->valeursUtilisees, avant.compteurs[1] + o.nombreValeurs);
    EXPECT_EQ(volfig::parent1(*f, I), B);
    EXPECT_EQ(volfig::parent2(*f, I), A);
    EXPECT_EQ(o.indefini, 0);
    EXPECT_DOUBLE_EQ(v("I", 1), -2);
    EXPECT_DOUBLE_EQ(v("I", 2), 0);
    EXPECT_TRUE(ui.boites.empty());

    // A real with a formula keeps its compiled formula in the code store.
    ASSERT_TRUE(cree(53, "2*3;a"));
    EXPECT_DOUBLE_EQ(v("a", 1), 6);
    EXPECT_EQ(f->objets[numero("a")].nombreCodes, 1);
    EXPECT_GT(f->codesUtilises, avant.compteurs[4]);
}


// A redefinition keeps the object's name and number until the order moves
// it: A redefined from the later point D moves after D, and I, built on A,
// moves after it, its parent following A.
TEST_F(Creation, RedefinitionRetablitOrdre) {
    ASSERT_TRUE(cree(26, "A;B;I"));
    ASSERT_TRUE(cree(26, "D;C;A"));  // A becomes the image of C by the symmetry of centre D
    const std::uint8_t nA = numero("A"), nI = numero("I"), nD = numero("D");
    EXPECT_GT(nA, nD);
    EXPECT_GT(nI, nA);
    EXPECT_EQ(volfig::parent2(*f, nI), nA);
    EXPECT_EQ(f->objets[nA].construction, 26);
    // Recomputed from its new definition, and I from the new A.
    EXPECT_DOUBLE_EQ(v("A", 1), 2);
    EXPECT_DOUBLE_EQ(v("A", 2), 0);
    EXPECT_DOUBLE_EQ(v("I", 1), 2);
    EXPECT_EQ(f->nombreObjets, 18);
}

// What the old object hands on: its label (points), its style (drawn
// objects), its protection except against redefinition, and, for the same
// free construction, its option and lock bits.
TEST_F(Creation, RedefinitionGardeEtatDeLAncien) {
    const std::uint8_t P = tests::ajoute(*f, G::point, 132, "P étiquette", {1, 2, 3, 0.1});
    TobjetVolfig& p = f->objets[P];
    p.style.motStyle = 0x1234;
    p.etat = (1u << 6) | (1u << 4) | (1u << 3);
    ASSERT_TRUE(cree(132, "P"));
    const TobjetVolfig& q = f->objets[numero("P")];
    EXPECT_EQ(volfig::secondMotNomObjet(*f, numero("P")).vue(), "étiquette");
    EXPECT_EQ(q.style.motStyle, 0x1234);
    EXPECT_TRUE(volfig::etatBit1(q));
    EXPECT_TRUE(volfig::etatBit6(q));
    EXPECT_TRUE(volfig::etatBit4(q));
    EXPECT_TRUE(volfig::etatBit3(q));
    // The same free point keeps its place.
    EXPECT_DOUBLE_EQ(v("P", 3), 3);

    // Another construction: the protection and style stay, the option does not.
    f->objets[numero("P")].etat |= 1u << 4;
    ASSERT_TRUE(cree(26, "A;B;P"));
    const TobjetVolfig& r = f->objets[numero("P")];
    EXPECT_FALSE(volfig::etatBit4(r));
    EXPECT_TRUE(volfig::etatBit6(r));
    EXPECT_EQ(r.style.motStyle, 0x1234);
}

// A redefinition that breaks an object or a command relying on the old
// definition is refused, and the figure, old object included, is as it was.
TEST_F(Creation, RedefinitionsRefusees) {
    commun::messagesSupprimes = false;
    ASSERT_TRUE(cree(34, "AB"));
    ASSERT_TRUE(cree(3, "[AB];M"));      // free point on [AB]
    ASSERT_TRUE(cree(37, "M;C;50;lc"));  // locus of C piloted by M
    ASSERT_TRUE(cree(74, "m"));          // free real
    ASSERT_TRUE(cree(73, "m;Y;cm"));     // m driven by the keyboard
    ASSERT_TRUE(cree(26, "A;B;Q"));
    ASSERT_TRUE(cree(61, "Q;B;Q;W;it"));  // iteration: Q reproduced, B replaced by Q
    struct Cas {
        int construction;
        const char* texte;
        commun::TnumeroPhrase erreur;
        const char* argument1;
        const char* argument2;
    };
    const Cas cas[] = {
        {26, "A;B;M", 538, "M", ""},   // the pilot is no longer free
        {132, "M", 538, "M", ""},      // free, but no longer on an interval
        {53, "2;m", 530, "m", ""},     // the keyboard command needs m free
        {132, "Q", 637, "Q", "it"},    // Q no longer depends on B
    };
    for (const Cas& e : cas) {
        const EtatFigure avant = etat(*f);
        ui.boites.clear();
        volfig::argumentMessage2 = "";
        EXPECT_EQ(refus(e.construction, e.texte), e.erreur) << e.texte;
        EXPECT_EQ(etat(*f), avant) << e.texte;
        EXPECT_EQ(volfig::argumentMessage1.vue(), e.argument1) << e.texte;
        EXPECT_EQ(volfig::argumentMessage2.vue(), e.argument2) << e.texte;
        ASSERT_EQ(ui.boites.size(), 1u) << e.texte;
        EXPECT_EQ(ui.boites[0].texte, volfig::texteErreur(e.erreur).vue()) << e.texte;
        EXPECT_FALSE(cree(e.construction, e.texte)) << e.texte;
        EXPECT_EQ(etat(*f), avant) << e.texte;
    }
}

// A line or a plane that later objects use with its frame must keep one.
TEST_F(Creation, DroitesEtPlansAvecRepere) {
    const std::uint8_t d = tests::ajoute(*f, G::droite, 71, "d", {0, 0, 0, 1, 0, 0});
    const std::uint8_t P = tests::ajoute(*f, G::point, 8, "P", {0, 0, 0, 1}, {d, 0});
    const std::uint8_t Q = tests::ajoute(*f, G::plan, 166, "Q", {0, 0, 1, 0});
    const std::uint8_t R = tests::ajoute(*f, G::point, 134, "R", {0, 0, 0, 0, 0}, {Q, 0, 0});
    EXPECT_EQ(volfig::verifieDroitesAvecRepere(*f, d), 527);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "d");
    EXPECT_EQ(volfig::argumentMessage2.vue(), "P");
    EXPECT_EQ(volfig::verifiePlansAvecRepere(*f, Q), 667);
    EXPECT_EQ(volfig::argumentMessage2.vue(), "R");
    EXPECT_EQ(volfig::verifieDroitesAvecRepere(*f, P), 0);
    EXPECT_EQ(volfig::verifiePlansAvecRepere(*f, R), 0);
}

// An object that cannot be computed: the dialog asks when the figure allows
// such objects (Yes keeps it, No refuses it silently) and refuses it with a
// stop box otherwise; a figure text makes it without a word and marks it.
TEST_F(Creation, ObjetNonCalculable) {
    commun::messagesSupprimes = false;
    ASSERT_TRUE(cree(74, "m"));
    const EtatFigure avant = etat(*f);

    f->creationNonValidesPermise = 1;
    ui.reponses = {IDNO};
    EXPECT_FALSE(dialogue(53, "1/(m-m);a"));
    EXPECT_EQ(etat(*f), avant);
    ASSERT_EQ(ui.boites.size(), 1u);  // the question only: 518 is not reported
    commun::Chaine255 question, legende;
    volfig::phraseDeNumero(10078, question);
    volfig::phraseDeNumero(515, legende);
    volfig::argumentMessage1 = "a";
    EXPECT_EQ(ui.boites[0].titre, volfig::texteErreur(595).vue());
    EXPECT_TRUE(ui.boites[0].texte.ends_with("\r\n\r\n" + question.texte()));
    EXPECT_TRUE(ui.boites[0].boiteOuverteDurant);
    EXPECT_EQ(ui.boites[0].drapeaux & MB_YESNO, static_cast<UINT>(MB_YESNO));

    ui.boites.clear();
    ui.reponses = {IDYES};
    EXPECT_TRUE(dialogue(53, "1/(m-m);a"));
    EXPECT_EQ(f->nombreObjets, avant.compteurs[0] + 1);
    EXPECT_EQ(f->objets[numero("a")].indefini, 1);

    f->creationNonValidesPermise = 0;
    ui.boites.clear();
    const EtatFigure avecA = etat(*f);
    EXPECT_FALSE(dialogue(53, "1/(m-m);b"));
    EXPECT_EQ(etat(*f), avecA);
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].titre, legende.texte());
    volfig::argumentMessage1 = "b";
    EXPECT_EQ(ui.boites[0].texte.rfind(volfig::texteErreur(595).texte() + "\r\n\r\n", 0), 0u);
    EXPECT_NE(ui.boites[0].drapeaux & MB_ICONSTOP, 0u);

    // From a figure text: made silently, marked from mode 2 on.
    ui.boites.clear();
    EXPECT_TRUE(cree(53, "1/(m-m);c", 2));
    EXPECT_EQ(creeNonValide, 1);
    EXPECT_TRUE(cree(53, "1/(m-m);e", 1));
    EXPECT_EQ(creeNonValide, 0);
    EXPECT_TRUE(ui.boites.empty());
}

// Lines, half-lines and segments through pairs of points: one unnamed
// object per pair; a pair met twice stops the request, which makes nothing.
TEST_F(Creation, CouplesDePoints) {
    commun::messagesSupprimes = false;
    ASSERT_TRUE(cree(30, "AB, CD"));
    EXPECT_EQ(volfig::nomAvecCrochets(*f, f->nombreObjets).vue(), "(CD)");
    EXPECT_EQ(f->objets[f->nombreObjets].longueurNom, 0);
    const EtatFigure avant = etat(*f);
    EXPECT_EQ(refus(34, "AB BC AB"), 543);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "[AB]");
    EXPECT_EQ(etat(*f), avant);
    EXPECT_FALSE(cree(34, "AB BC AB"));
    EXPECT_EQ(etat(*f), avant);
    ASSERT_EQ(ui.boites.size(), 2u);
    EXPECT_EQ(ui.boites[1].texte, volfig::texteErreur(543).vue());
}

// Images of a list of objects, one per pair of names.
TEST_F(Creation, ImagesDUneListe) {
    commun::messagesSupprimes = false;
    const EtatFigure avant = etat(*f);
    EXPECT_FALSE(dialogue(26, "A;B C D;I J"));
    EXPECT_EQ(etat(*f), avant);
    EXPECT_EQ(f->dialogue->ligneEnFaute, 3);  // the list of images ran out first
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, volfig::texteErreur(586).vue());
    EXPECT_EQ(refus(26, "A;B;C D E;I J"), 586);
    EXPECT_EQ(etat(*f), avant);

    ASSERT_TRUE(cree(26, "A;B C;I J"));
    EXPECT_DOUBLE_EQ(v("I", 1), -2);
    EXPECT_DOUBLE_EQ(v("J", 2), -2);
    // The homothety's ratio set aside and given to every image.
    ASSERT_TRUE(cree(27, "A;3;B C;K L"));
    EXPECT_DOUBLE_EQ(v("K", 1), 6);
    EXPECT_DOUBLE_EQ(v("L", 2), 6);
}

// Intersection points of a line and a circle: "1;" and "2;" choose one,
// a list of two names makes both, the first marked.
TEST_F(Creation, PointsDIntersection) {
    ASSERT_TRUE(cree(30, "AB"));
    ASSERT_TRUE(cree(35, "ABC;c"));  // the circle through A, B, C
    ASSERT_TRUE(cree(11, "(AB);c;I J"));
    const TobjetVolfig& i = f->objets[numero("I")];
    const TobjetVolfig& j = f->objets[numero("J")];
    EXPECT_TRUE(volfig::etatBit4(i));
    EXPECT_FALSE(volfig::etatBit4(j));
    EXPECT_NE(v("I", 1), v("J", 1));
    EXPECT_DOUBLE_EQ(v("I", 1) + v("J", 1), 2);  // A and B, in some order

    ASSERT_TRUE(cree(11, "1;(AB);c;K"));
    EXPECT_TRUE(volfig::etatBit4(f->objets[numero("K")]));
    EXPECT_DOUBLE_EQ(v("K", 1), v("I", 1));
    ASSERT_TRUE(cree(11, "2;(AB);c;L"));
    EXPECT_FALSE(volfig::etatBit4(f->objets[numero("L")]));
    EXPECT_DOUBLE_EQ(v("L", 1), v("J", 1));
}

// The keyboard step of the driven free object.
TEST_F(Creation, PilotageAuClavier) {
    commun::messagesSupprimes = false;
    ASSERT_TRUE(cree(45, "0 10;m"));  // a free real of [0, 10]: its step is its third formula, its fifth value
    ASSERT_TRUE(cree(53, "3;x"));
    const std::uint8_t m = numero("m");
    f->objetClavier = m;
    ASSERT_TRUE(dialogue(115, "1;0.5"));
    EXPECT_DOUBLE_EQ(v("m", 5), 0.5);
    EXPECT_FALSE(volfig::etatBit5(f->objets[m]));

    const EtatFigure avant = etat(*f);
    EXPECT_FALSE(dialogue(115, "1;2*x"));  // a formula step cannot change with + and -
    EXPECT_EQ(etat(*f), avant);
    ASSERT_FALSE(ui.boites.empty());
    EXPECT_EQ(ui.boites.back().texte, volfig::texteErreur(612).vue());
    auto d = std::make_unique<volfig::TdemandeCreation>();
    d->construction = 115;
    d->cible = m;
    d->definition = "1;2*x";
    volfig::modifieParametresPilotage(*f, *d);
    EXPECT_EQ(d->erreur, 612);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "1;2*x");
    EXPECT_EQ(etat(*f), avant);

    // A step read from x: m moves after x, the keyboard object with it.
    ASSERT_TRUE(dialogue(115, "0;2*x;1"));
    EXPECT_GT(numero("m"), numero("x"));
    EXPECT_EQ(f->objetClavier, numero("m"));
    EXPECT_TRUE(volfig::etatBit5(f->objets[numero("m")]));
    EXPECT_TRUE(volfig::etatBit4(f->objets[numero("m")]));
    EXPECT_DOUBLE_EQ(v("m", 5), 2 * v("x", 1));
}

// The 251st object is refused, and nothing of it stays.
TEST_F(Creation, DeuxCentCinquanteEtUnieme) {
    commun::messagesSupprimes = false;
    for (int n = f->nombreObjets + 1; n <= 250; ++n) tests::ajoute(*f, G::reel, 53, "r" + std::to_string(n), {1});
    const EtatFigure avant = etat(*f);
    EXPECT_EQ(refus(53, "2;z"), 519);
    EXPECT_EQ(etat(*f), avant);
    EXPECT_FALSE(cree(53, "2;z"));
    EXPECT_EQ(etat(*f), avant);
    ASSERT_EQ(ui.boites.size(), 2u);
    EXPECT_EQ(ui.boites[1].texte, volfig::texteErreur(519).vue());
    // A redefinition of the 250th still goes.
    EXPECT_TRUE(cree(53, "2;r250"));
    EXPECT_DOUBLE_EQ(v("r250", 1), 2);
}

// The names of all objects after a change: two objects named alike, a
// sequence's letter beginning a longer name.
TEST_F(Creation, VerificationDesNoms) {
    // A curve's parameter may not be one of the letters X, Y, Z it binds:
    // the curve is made, then refused by the name check with all it took.
    const EtatFigure avant = etat(*f);
    EXPECT_FALSE(cree(23, "Rxyz;Y;cos(Y);sin(Y);Y;0 6;100;cb"));
    EXPECT_EQ(volfig::argumentMessage1.vue(), "Y");
    EXPECT_EQ(volfig::argumentMessage2.vue(), "cb");
    EXPECT_EQ(etat(*f), avant);
    EXPECT_TRUE(cree(23, "Rxyz;t;cos(t);sin(t);t;0 6;100;cb"));

    EXPECT_EQ(volfig::verifieNomsSansSignaler(*f), 0);
    tests::ajoute(*f, G::reel, 53, "A", {1});
    EXPECT_EQ(volfig::verifieNomsSansSignaler(*f), 522);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "A");

    auto g = tests::figureVideVolfig();
    tests::ajoute(*g, G::suite, 101, "u", {0, 1});
    tests::ajoute(*g, G::reel, 53, "uv", {1});
    EXPECT_EQ(volfig::verifieNomsSansSignaler(*g), 560);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "u");
    EXPECT_EQ(volfig::argumentMessage2.vue(), "uv");

    // A name found right for its kind is found wrong for another kind at
    // the same number.
    auto h = tests::figureVideVolfig();
    tests::ajoute(*h, G::reel, 53, "ab", {1});
    EXPECT_EQ(volfig::verifieNomsSansSignaler(*h), 0);
    auto k = tests::figureVideVolfig();
    tests::ajoute(*k, G::suite, 101, "ab", {0, 1});
    EXPECT_EQ(volfig::verifieNomsSansSignaler(*k), 579);
}

// Property: the name check answers the same (error and message arguments)
// whatever it checked before, through a random run of additions at the
// end, refused requests, renames in place, kinds changed, redefinitions
// and objects removed from the end; each answer is checked again after an
// unrelated figure was checked, which makes the check start afresh.
TEST_F(Creation, VerificationDesNomsSuitLesChangements) {
    const auto vide = tests::figureVideVolfig();
    std::mt19937 hasard(4242);
    const auto tire = [&hasard](int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard); };
    // One letter, or a letter and a letter or digit: namesakes, sequences'
    // letters beginning longer names and names wrong for a sequence.
    const auto nom = [&] {
        std::string n(1, "uvabA"[tire(5)]);
        if (tire(3) != 0) n += "uvab12345"[tire(9)];
        return n;
    };
    struct Reponse {
        commun::TnumeroPhrase erreur;
        std::string argument1, argument2;
        bool operator==(const Reponse&) const = default;
    };
    const auto reponse = [&] {
        volfig::argumentMessage1.clear();
        volfig::argumentMessage2.clear();
        const commun::TnumeroPhrase e = volfig::verifieNomsSansSignaler(*f);
        return Reponse{e, std::string(volfig::argumentMessage1.vue()), std::string(volfig::argumentMessage2.vue())};
    };
    int fautes = 0;
    for (int pas = 0; pas < 1500; ++pas) {
        const int premier = volfig::premierObjetUtilisateur + 4;  // after A, B, C, D
        const bool objets = f->nombreObjets >= premier;
        switch (tire(objets ? 7 : 3)) {
            case 0: tests::ajoute(*f, G::reel, 53, nom(), {1}); break;
            case 1: tests::ajoute(*f, G::suite, 101, nom(), {0, 1}); break;
            case 2:
                // Made or refused by the request itself, which checks the names.
                cree(tire(2) == 0 ? 34 : 53, tire(2) == 0 ? "AB" : std::string("2;") + nom());
                break;
            case 3: {
                TobjetVolfig& o = f->objets[static_cast<std::size_t>(premier + tire(f->nombreObjets - premier + 1))];
                if (o.longueurNom != 0) f->texteNoms[o.debutNom - 1u] = "uvab"[tire(4)];
                break;
            }
            case 4: {
                TobjetVolfig& o = f->objets[static_cast<std::size_t>(premier + tire(f->nombreObjets - premier + 1))];
                o.genre = o.genre == G::suite ? G::reel : o.genre == G::reel ? G::suite : o.genre;
                break;
            }
            case 5: cree(53, std::string("3;") + nom()); break;
            default: --f->nombreObjets; break;
        }
        const Reponse suivie = reponse();
        ASSERT_EQ(volfig::verifieNomsSansSignaler(*vide), 0);
        ASSERT_EQ(reponse(), suivie) << "step " << pas;
        fautes += suivie.erreur != 0;
        if (suivie.erreur != 0 && tire(2) == 0) --f->nombreObjets;
        if (f->nombreObjets >= 60) f->nombreObjets = static_cast<std::uint8_t>(premier);
    }
    // Both answers were met many times.
    EXPECT_GT(fautes, 100);
    EXPECT_LT(fautes, 1400);
}

// Property: whatever is refused, and wherever in the request it is
// refused, the figure keeps every counter, slot and entry it had.
TEST_F(Creation, RefusRendToutCeQuIlAPris) {
    commun::messagesSupprimes = false;
    ASSERT_TRUE(cree(34, "AB"));
    ASSERT_TRUE(cree(3, "[AB];M"));
    ASSERT_TRUE(cree(37, "M;C;50;lc"));
    ASSERT_TRUE(cree(74, "m"));
    ASSERT_TRUE(cree(54, "t;t^2+1;fn"));   // a function: a function slot
    ASSERT_TRUE(cree(35, "ABC;c"));        // a circle: a solid slot
    ASSERT_TRUE(cree(101, "0;u(n)=2n;u"));  // a sequence: its letter may begin no longer name
    f->creationNonValidesPermise = 1;
    struct Requete {
        int construction;
        const char* texte;
        bool dialogue;
    };
    const Requete requetes[] = {
        {26, "A;Zz;I", false},         // unknown object
        {34, "AB BC AB", false},       // pair met twice, after two segments were placed
        {26, "A;B C D;I J", false},    // lists of different lengths
        {26, "A;B Zz;I J", false},     // the first image made, the second refused
        {26, "A;B;M", false},          // the locus pilot no longer free
        {53, "1/(m-m);a", true},       // not computable, the user says No
        {54, "t;t^3;ua", false},       // function slot taken, then the name refused (560)
        {35, "ABD;ub", false},         // solid slot taken, then the name refused
        {54, "s;s+1;fn", true},        // redefining fn: the user says No
        {53, "2*3;u", false},          // a real cannot replace a sequence
        {35, "AAB;c", true},           // redefining the circle: not computable, the user says No
    };
    std::mt19937 hasard(2718);
    std::uniform_int_distribution<std::size_t> choix(0, std::size(requetes) - 1);
    const EtatFigure avant = etat(*f);
    for (int essai = 0; essai < 1000; ++essai) {
        const Requete& r = requetes[choix(hasard)];
        ui.reponses = {IDNO, IDNO};
        const bool fait = r.dialogue ? dialogue(r.construction, r.texte) : cree(r.construction, r.texte);
        ASSERT_FALSE(fait) << r.texte;
        ASSERT_EQ(etat(*f), avant) << r.texte;
    }
}

}  // namespace
