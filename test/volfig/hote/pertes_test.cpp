// What a hostile host does to a space figure through the exports, and the
// figure survives, one row per way it was lost: an empty text is no figure,
// a text or file whose figure could not be written back is refused at load,
// a value the figure text could not hold is refused when it is set (a copy
// width too), the band and double frame dragged to the window's edges stay
// within what the text reads back, and a header line alone sent as a host's
// text replaces the figure with the empty one as a whole text does, the
// former figure kept for undo. Each row drives
// volfig.dll as a host does and reads the figure back through its text.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "test/support/ExportsHote.h"
#include "test/support/HoteDll.h"
#include "test/support/ReglagesRelusHote.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

const char* const texteReel =
    "Figure Volfig\r\nr r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 3\r\nu = r+1\r\n";
const char* const texteC2 = "Figure Volfig\r\nc = 2\r\n";
constexpr std::uint32_t commandeAnnuler = 93;

class PertesVolfig : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && detruit && valeur && affecte && executeTexte && texteFigure && fournitTexte && lignes &&
                    lignesRedessine && valide);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        for (const std::string& f : fichiers) std::remove(f.c_str());
        tests::pompeMessages();
    }
    // A figure made from a text or a file; the boxes of a refusal are answered.
    std::int16_t nouvelle(const char* fichier, const char* texte) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::int16_t n = cree(hote.hwnd(), fichier, texte, "Nom=Essai");
        if (n != 0) vivantes.push_back(n);
        return n;
    }
    void oublie(std::int16_t n) {
        detruit(n);
        std::erase(vivantes, n);
    }
    // The figure text as a host reads it: length first, then the text.
    std::string texteDe(std::int16_t n) {
        const std::int32_t longueur = texteFigure(n, nullptr);
        if (longueur <= 0) return {};
        std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
        EXPECT_EQ(texteFigure(n, t.data()), longueur);
        t.resize(static_cast<std::size_t>(longueur));
        return t;
    }
    // The figure text as a host saves it, through the query sentence; a
    // query that fails says so in a box.
    std::string texteDemande(std::int16_t n) {
        std::string t(65537, '\0');
        tests::RepondeurBoites r(IDOK, 3);
        const std::int32_t longueur = fournitTexte(n, "Texte de la figure", t.data());
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
        t.resize(static_cast<std::size_t>(std::max(longueur, 0)));
        return t;
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    std::vector<std::string> fichiers;
    decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    decltype(&VXDetruitFigure) detruit = EXPORT_DE(dll, VXDetruitFigure);
    decltype(&VXValeurScalaireDouble) valeur = EXPORT_DE(dll, VXValeurScalaireDouble);
    decltype(&VXAffecteScalaire) affecte = EXPORT_DE(dll, VXAffecteScalaire);
    decltype(&VXExecuterTexte) executeTexte = EXPORT_DE(dll, VXExecuterTexte);
    decltype(&VXTexteFigure) texteFigure = EXPORT_DE(dll, VXTexteFigure);
    decltype(&VXfournitTexte) fournitTexte = EXPORT_DE(dll, VXfournitTexte);
    decltype(&VXExecuteLigneFig) lignes = EXPORT_DE(dll, VXExecuteLigneFig);
    decltype(&VXExecuteLigneFigEtRedessine) lignesRedessine = EXPORT_DE(dll, VXExecuteLigneFigEtRedessine);
    decltype(&VXObjetValide) valide = EXPORT_DE(dll, VXObjetValide);
};

// An empty text, or one of blanks and line ends only, holds no figure: it is
// refused with a box as any text that is not one, and the figure stays.
TEST_F(PertesVolfig, TexteVideRefuseLaFigureGardee) {
    const std::int16_t n = nouvelle(nullptr, texteC2);
    ASSERT_NE(n, 0);
    const std::string avant = texteDe(n);
    ASSERT_FALSE(avant.empty());
    for (const char* vide : {"", "  \r\n\t\r\n"}) {
        tests::RepondeurBoites r(IDOK, 3);
        executeTexte(n, vide);
        EXPECT_TRUE(r.aRepondu()) << "refused as any text that is not a figure";
        EXPECT_EQ(valeur(n, "c"), 2.0);
        EXPECT_EQ(texteDe(n), avant);
    }
    executeTexte(n, nullptr);
    EXPECT_EQ(valeur(n, "c"), 2.0);
}

// A text of that many bytes, the figure with c = 2 and a comment filling the
// rest, in the very form the writer gives it: it reads back to itself.
std::string texteDeLongueur(const std::string& ecrit, std::size_t longueur) {
    const std::string fin = "\r\nFin de la figure";
    const std::size_t p = ecrit.rfind(fin);
    if (p == std::string::npos || p + fin.size() != ecrit.size()) return {};
    std::string t = ecrit.substr(0, p) + "\r\nCommentaire\r\n";
    t += std::string(longueur - t.size() - fin.size(), 'x');
    t += fin;
    return t;
}

// The writer writes at most 65,535 characters (the text and its zero fill
// the undo store's 65,536-byte blocks): a text or a file whose figure would
// be written longer is refused at load, so that the host can always read the
// figure text and save it.
TEST_F(PertesVolfig, TextesEtFichiersQuiNePeuventEtreReecritsRefuses) {
    const std::int16_t modele = nouvelle(nullptr, texteC2);
    ASSERT_NE(modele, 0);
    const std::string ecrit = texteDe(modele);
    ASSERT_FALSE(ecrit.empty());
    const struct {
        std::size_t longueur;
        bool finLF;  // line ends as LF: the writer's CR LF make the text longer
        bool accepte;
    } cas[] = {
        {65534, false, true}, {65535, false, true}, {65536, false, false},
        {65535, true, false}, {1000000, false, false},
    };
    for (const auto& c : cas) {
        std::string texte = texteDeLongueur(ecrit, c.longueur);
        if (c.finLF) texte = tests::finsDeLigneLF(texte, c.longueur);
        ASSERT_EQ(texte.size(), c.longueur);
        const std::string message = std::to_string(c.longueur) + (c.finLF ? " bytes with LF" : " bytes");

        // By file name: refused, the figure is empty and readable.
        fichiers.push_back(tests::fichierTemporaire("volfig_pertes.k3f", texte));
        const std::int16_t parFichier = nouvelle(fichiers.back().c_str(), nullptr);
        ASSERT_NE(parFichier, 0);
        EXPECT_EQ(valeur(parFichier, "c"), c.accepte ? 2.0 : VOLFIG_REEL_ABSENT) << message;
        const std::string relu = texteDe(parFichier);
        EXPECT_FALSE(relu.empty()) << message << ": the figure text is lost";
        EXPECT_EQ(texteDemande(parFichier), relu) << message << ": the figure cannot be saved";
        if (c.accepte) {
            EXPECT_EQ(relu, texte) << message;
        }

        // By text, at creation and replacing a living figure: kept as it was.
        const std::int16_t parTexte = nouvelle(nullptr, texte.c_str());
        ASSERT_NE(parTexte, 0);
        EXPECT_EQ(valeur(parTexte, "c"), c.accepte ? 2.0 : VOLFIG_REEL_ABSENT) << message;
        EXPECT_FALSE(texteDe(parTexte).empty()) << message;
        EXPECT_FALSE(texteDemande(parTexte).empty()) << message;

        const std::int16_t vivante = nouvelle(nullptr, "Figure Volfig\r\nc = 5\r\n");
        ASSERT_NE(vivante, 0);
        const std::string avant = texteDe(vivante);
        {
            tests::RepondeurBoites r(IDOK, 5);
            executeTexte(vivante, texte.c_str());
            EXPECT_EQ(r.aRepondu(), !c.accepte) << message << ": a refusal says so";
        }
        EXPECT_EQ(valeur(vivante, "c"), c.accepte ? 2.0 : 5.0) << message;
        if (!c.accepte) {
            EXPECT_EQ(texteDe(vivante), avant) << message;
        }
        for (std::int16_t n : {parFichier, parTexte, vivante}) oublie(n);
    }
}

// Every value a host assigns is either refused (the value stays 3) or
// written so that the text reads back to the same double: the text holds
// plain digits, and a number of 80 characters is read back.
TEST_F(PertesVolfig, ValeursAffecteesRelues) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double valeur;
        bool gardee;
    } cas[] = {
        {std::numeric_limits<double>::quiet_NaN(), false},
        {inf, false},
        {-inf, false},
        {1e79, true},
        // 80 characters, the minus sign included: the most both engines
        // keep, the space reader taking some longer negative numbers.
        {std::nextafter(1e80, 0.0), true},
        {std::nextafter(-1e79, 0.0), true},
        {-1e79, false},
        {-std::nextafter(1e80, 0.0), false},
        {1e80, false},
        {-1e80, false},
        {1e223, false},
        {1e308, false},
        {std::numeric_limits<double>::max(), false},
        {0.1, true},
        {-123456789.125, true},
    };
    for (const auto& c : cas) {
        const std::int16_t n = nouvelle(nullptr, texteReel);
        ASSERT_NE(n, 0);
        EXPECT_EQ(valeur(n, "r"), 3.0);
        affecte(n, "r", c.valeur);
        const double attendue = c.gardee ? c.valeur : 3.0;
        EXPECT_EQ(valeur(n, "r"), attendue) << c.valeur;
        const std::string texte = texteDe(n);
        ASSERT_FALSE(texte.empty()) << c.valeur << ": the figure text is lost";
        const std::int16_t relue = nouvelle(nullptr, texte.c_str());
        ASSERT_NE(relue, 0);
        EXPECT_EQ(valeur(relue, "r"), attendue) << c.valeur << " read back from\n" << texte;
        EXPECT_EQ(valeur(relue, "u"), attendue + 1) << c.valeur;
        EXPECT_EQ(texteDe(relue), texte) << c.valeur;
        oublie(relue);
        oublie(n);
    }
}

// A header line alone is the empty figure's text: sent as a host's text
// with a repaint it replaces the figure exactly as VXExecuterTexte does with
// the same text, with no box, and one undo brings the former figure back.
// A header line followed by the rest of a figure text replaces it too.
TEST_F(PertesVolfig, EnteteSeuleRemplaceLaFigure) {
    for (const char* entete : {"Figure Volfig", "  Figure Volfig  \r\n\r\n", "Volfig figure (English)"}) {
        SCOPED_TRACE(entete);
        const std::int16_t n = nouvelle(nullptr, texteC2);
        const std::int16_t temoin = nouvelle(nullptr, texteC2);
        ASSERT_NE(n, 0);
        ASSERT_NE(temoin, 0);
        const std::string avant = texteDe(n);
        {
            tests::RepondeurBoites r(IDOK, 3);
            lignesRedessine(n, entete);
            executeTexte(temoin, entete);
            EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
        }
        EXPECT_EQ(valeur(n, "c"), VOLFIG_REEL_ABSENT);
        EXPECT_EQ(texteDe(n), texteDe(temoin));
        EXPECT_NE(texteDe(n), avant);
        EXPECT_EQ(tests::commandeMenuVX(dll, n, commandeAnnuler), 1);
        EXPECT_EQ(valeur(n, "c"), 2.0) << "the former figure kept for undo";
        EXPECT_EQ(texteDe(n), avant);
        oublie(temoin);
        oublie(n);
    }
    const std::int16_t n = nouvelle(nullptr, texteC2);
    ASSERT_NE(n, 0);
    {
        tests::RepondeurBoites r(IDOK, 3);
        lignesRedessine(n, "Figure Volfig\r\nB point libre dans l'espace\r\n");
        EXPECT_FALSE(r.aRepondu());
    }
    EXPECT_EQ(valide(n, "B"), 1);
    EXPECT_EQ(valeur(n, "c"), VOLFIG_REEL_ABSENT);
}

// The width of an adjusted copy, and the displays band and double frame
// dragged to the window's edges, leave a text that reads back the same.
TEST_F(PertesVolfig, LargeurDeCopieAjusteeRelue) {
    const auto copieAjustee = EXPORT_DE(dll, VXCopierDessinAjuste);
    ASSERT_TRUE(copieAjustee);
    tests::verifieLargeursCopieRelues(tests::exportsVolfig(dll), hote.hwnd(), copieAjustee, texteReel);
}

TEST_F(PertesVolfig, BandeauEtDoubleCadreTiresRelus) {
    const auto traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    ASSERT_TRUE(traite);
    tests::verifieTiragesRelus(tests::exportsVolfig(dll), hote.hwnd(), [&](std::int16_t n, FXMessageFigure& m) { traite(n, &m); },
                               "Figure Volfig");
}

}  // namespace
