// The texts of the displays of a space figure, as their screen records hold
// them for the painter: for each display construction, defined and
// undefined, the names written before ":" are those of the objects the
// sentence names (a segment's two ends or its own name, a plane's three
// points or its own name), with the frame or unit after "/" only when the
// figure has a frame or a unit of length of its own.
#include "volfig/fenetre/VXecranObjets.h"

#include <gtest/gtest.h>

#include <string>

#include "test/volfig/fenetre/FigureSansFenetreEssai.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXmesuresConstruction.h"

namespace {

class TextesAffichagesVX : public tests::AvecFigureSansFenetreVX {
protected:
    TextesAffichagesVX() : AvecFigureSansFenetreVX(400, 300) {}
};

// The math-text name of a point, a plane, a frame or a unit; of a built-in
// unit.
std::string nom(const std::string& n) { return "\\" + n + ";s:" + n + "\\"; }
std::string nomCourt(const std::string& n) { return "\\" + n + "\\"; }

struct CasAffichage {
    const char* quoi;
    std::string lignes;     // objects the display needs besides the common ones
    std::string affichage;  // the display's sentence, the figure's last object
    std::string defini;     // its text at x = 1
    std::string indefini;   // at x = -1; empty: the display is not drawn
};

// x free; y = sqrt(x) undefined below 0; A = (y, 2, 3), hence undefined with
// y; B and C free: AB = sqrt(3) at x = 1.
std::string figure(double x, const std::string& lignes, const std::string& affichage) {
    return "Figure Volfig\r\nx r\xE9" "el libre\r\n   Objet libre x, param\xE8tre: " + std::to_string(x) +
           "\r\ny = sqrt(x)\r\n"
           "A point de coordonn\xE9" "es (y,2,3) dans le rep\xE8re Rxyz\r\n"
           "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 2, 3, 4\r\n"
           "C point libre dans l'espace\r\n   Objet libre C, param\xE8tres: 0, 0, 1\r\n" +
           lignes + affichage + "\r\n";
}

const std::string repere = "R rep\xE8re (o,vec(i),vec(j),vec(k))\r\n";
const std::string unite = "u unit\xE9 de longueur (vecteur unitaire vec(i))\r\n";

TEST_F(TextesAffichagesVX, TexteParConstruction) {
    const std::string AB = nom("A") + nom("B");
    const CasAffichage cas[] = {
        {"59 scalar", "", "a affichage du scalaire y (2 d\xE9" "cimales)", nom("y") + ":1", nom("y") + ": *"},
        {"60 point", "", "a affichage des coordonn\xE9" "es du point A (rep\xE8re Rxyz) (1 d\xE9" "cimales)",
         nom("A") + ":(1,2,3)", nom("A") + ": *"},
        {"60 point, a frame of the figure's own", repere,
         "a affichage des coordonn\xE9" "es du point A (rep\xE8re R) (1 d\xE9" "cimales)",
         nom("A") + "/" + nom("R") + ":(1,2,3)", nom("A") + "/" + nom("R") + ": *"},
        {"113 segment, no unit of the figure's own", "",
         "a affichage de la longueur du segment [AB] (unit\xE9 Uxyz) (2 d\xE9" "cimales)", AB + ":1.73",
         AB + ": *"},
        {"113 segment, unit Uxyz beside a unit of the figure's own", unite,
         "a affichage de la longueur du segment [AB] (unit\xE9 Uxyz) (2 d\xE9" "cimales)",
         AB + "/" + nomCourt("Uxyz") + ":1.73", AB + "/" + nomCourt("Uxyz") + ": *"},
        {"113 segment, unit u", unite,
         "a affichage de la longueur du segment [BA] (unit\xE9 u) (0 d\xE9" "cimales)",
         nom("B") + nom("A") + "/" + nom("u") + ":2", nom("B") + nom("A") + "/" + nom("u") + ": *"},
        {"113 segment given by its name", "s segment [AB]\r\n",
         "a affichage de la longueur du segment s (unit\xE9 Uxyz) (2 d\xE9" "cimales)", nom("s") + ":1.73",
         nom("s") + ": *"},
        {"126 text", "", "a affichage du texte: y vaut val(y)", "y vaut 1", ""},
        {"170 plane of three points", "",
         "a affichage d'une \xE9quation du plan ABC (rep\xE8re Rxyz) (0 d\xE9" "cimales)", nom("A") + nom("B") + nom("C") + ":",
         nom("A") + nom("B") + nom("C") + ": *"},
        {"170 plane given by its name", "P plan (ABC)\r\n",
         "a affichage d'une \xE9quation du plan P (rep\xE8re Rxyz) (0 d\xE9" "cimales)", nom("P") + ":",
         nom("P") + ": *"},
        {"170 plane oxy, a frame of the figure's own", repere,
         "a affichage d'une \xE9quation du plan oxy (rep\xE8re R) (0 d\xE9" "cimales)",
         nom("oxy") + "/" + nom("R") + ":", nom("oxy") + "/" + nom("R") + ":"},
    };
    for (const CasAffichage& c : cas) {
        for (const double x : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(c.quoi) + (x > 0 ? ", defined" : ", undefined"));
            volfig::initialiseFigureVide(f);
            volfig::calculeParametresPerspective(f);
            ASSERT_EQ(volfig::executeTexteFigure(f, figure(x, c.lignes, c.affichage), 1), 0);
            volfig::recalculeFigureEtDessins(f);
            const int n = f.nombreObjets;
            ASSERT_EQ(f.objets[static_cast<std::size_t>(n)].genre, commun::TgenreObjet::affichage);
            const volfig::TdessinEcran* d = volfig::blocDessin(f).dessinsObjets[static_cast<std::size_t>(n)].get();
            const std::string attendu = x > 0 ? c.defini : c.indefini;
            if (attendu.empty()) {
                EXPECT_EQ(d, nullptr) << "not drawn";
                continue;
            }
            ASSERT_NE(d, nullptr);
            std::string suite;
            // A plane's equation is the model's: only its presence is looked at here.
            if (f.objets[static_cast<std::size_t>(n)].construction == 170 && f.objets[static_cast<std::size_t>(n)].indefini == 0)
                suite = volfig::texteEquationPlan(f, static_cast<std::uint8_t>(n)).texte();
            EXPECT_EQ(d->texte.texte(), attendu + suite);
        }
    }
}

}  // namespace
