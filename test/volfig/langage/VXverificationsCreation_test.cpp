// The dummy letters a space definition binds against the one-letter names
// of the objects it depends on: for each construction that binds letters,
// a dependency named by one of them is refused (631), whether its name
// changed or the letters did while the names stayed as they were (then
// only the objects that bind letters are checked again).
#include "volfig/langage/VXverificationsCreation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"

namespace {

using volfig::TfigureVolfig;

class LettresMuettesVX : public tests::LangueFrancaiseVX {
protected:
    void TearDown() override {
        if (f) volfig::libereTablesFigure(*f);
        LangueFrancaiseVX::TearDown();
    }
    // a, then b depending on a, then the line's object depending on b.
    void lis(std::string_view ligne) {
        if (f) volfig::libereTablesFigure(*f);
        f = std::make_unique<TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
        const std::string texte = "Figure Volfig\r\na réel libre de [0,10]\r\nb = a+1\r\n" + std::string(ligne) + "\r\n";
        ASSERT_EQ(volfig::executeTexteFigure(*f, texte, 2), 0) << texte;
    }
    int numero(std::string_view nom) const {
        for (int n = 1; n <= f->nombreObjets; ++n) {
            const volfig::TobjetVolfig& o = f->objets[n];
            if (o.debutNom != 0 && std::string_view(f->texteNoms).substr(o.debutNom - 1u, o.longueurNom) == nom)
                return n;
        }
        return 0;
    }
    // The byte of the text of formula k of object n where its letters begin.
    char& debutFormule(int n, int k) {
        const volfig::TobjetVolfig& o = f->objets[n];
        const auto& code = f->codes[static_cast<std::size_t>(o.debutCodes + k - 1)];
        return f->texteCodes[code.debutTexte - 1u];
    }
    std::unique_ptr<TfigureVolfig> f;
};

struct CasLettres {
    const char* ligne;
    const char* nom;
    int formule;          // the formula whose text begins with the letters; 0: letters fixed
    std::size_t rang;     // the letter taken as b's name
    char lettre;
};

// Each row's letter is its last one, so that a list cut short misses it.
const CasLettres casLettres[] = {
    {"f fonction: t|->t+b", "f", 1, 0, 't'},
    {"g fonction: (s,t)|->s*t+b", "g", 1, 1, 't'},
    {"h fonction: (r,s,t)|->r+s+t+b", "h", 1, 2, 't'},
    {"c courbe paramétrée par X=t, Y=b, Z=0, t décrivant [0,1] (100 points, repère Rxyz)", "c", 4, 0, 't'},
    {"P plan d'équation X+Y=b dans le repère Rxyz", "P", 0, 2, 'Z'},
};

TEST_F(LettresMuettesVX, DependanceNommeeParUneLettreLiee) {
    for (const CasLettres& c : casLettres) {
        SCOPED_TRACE(c.ligne);
        lis(c.ligne);
        if (HasFatalFailure()) return;
        ASSERT_EQ(volfig::verifieNomsSansSignaler(*f), 0);
        const int b = numero("b");
        ASSERT_NE(b, 0);
        f->texteNoms[f->objets[b].debutNom - 1u] = c.lettre;
        EXPECT_EQ(volfig::verifieNomsSansSignaler(*f), volfig::erreurLettreDeuxSens);
        EXPECT_EQ(volfig::argumentMessage1.vue(), std::string(1, c.lettre));
        EXPECT_EQ(volfig::argumentMessage2.vue(), c.nom);
    }
}

// The names as they were when the check passed, a letter of the formula
// becomes b's name: the object is checked again all the same.
TEST_F(LettresMuettesVX, LettreDevenueCelleDuneDependance) {
    for (const CasLettres& c : casLettres) {
        if (c.formule == 0) continue;
        SCOPED_TRACE(c.ligne);
        lis(c.ligne);
        if (HasFatalFailure()) return;
        ASSERT_EQ(volfig::verifieNomsSansSignaler(*f), 0);
        const int n = numero(c.nom);
        ASSERT_NE(n, 0);
        (&debutFormule(n, c.formule))[c.rang] = 'b';
        EXPECT_EQ(volfig::verifieNomsSansSignaler(*f), volfig::erreurLettreDeuxSens);
        EXPECT_EQ(volfig::argumentMessage1.vue(), "b");
        EXPECT_EQ(volfig::argumentMessage2.vue(), c.nom);
    }
}

// A curve's parameter may not be one of the letters X, Y, Z it binds.
TEST_F(LettresMuettesVX, ParametreDeCourbeParmiXYZ) {
    lis(casLettres[3].ligne);
    ASSERT_EQ(volfig::verifieNomsSansSignaler(*f), 0);
    debutFormule(numero("c"), 4) = 'Y';
    EXPECT_EQ(volfig::verifieNomsSansSignaler(*f), volfig::erreurLettreDeuxSens);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "Y");
    EXPECT_EQ(volfig::argumentMessage2.vue(), "c");
}

}  // namespace
