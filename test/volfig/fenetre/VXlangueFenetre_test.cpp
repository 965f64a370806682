// The space phrases with the plane library loaded in the process, as the
// space library runs: the numbers a space catalogue lacks and those above
// 10000 come from the plane library in the language of the shared record;
// the host's language change reaches both libraries; the help file of each
// language.
#include "volfig/fenetre/VXlangueFenetre.h"

#include <gtest/gtest.h>

#include <string>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "test/support/HoteDll.h"
#include "test/volfig/fenetre/BibliothequePlaneEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/langage/VXlangue.h"

namespace {

// The plane library loaded, its shared record read as the space library's
// start-up reads it, French current.
class AvecBibliothequePlane : public tests::AvecBibliothequePlaneVX {
protected:
    std::string plane(std::uint16_t n) {
        char tampon[257] = {};
        EXPORT_DE(plane_, FXphraseDeNumeroEx)(static_cast<std::int16_t>(n), tampon);
        return tampon;
    }
    static std::string espace(std::uint16_t n) {
        commun::Chaine255 t;
        volfig::phraseDeNumero(n, t);
        return t.texte();
    }
};

TEST_F(AvecBibliothequePlane, NumerosDeLaBibliothequePlane) {
    EXPECT_EQ(espace(600), "Phrase incorrecte.");
    EXPECT_EQ(espace(2276), "Exportation autorisée");
    EXPECT_EQ(espace(2276), espace(2300));
    EXPECT_EQ(espace(2423), "en boucle");
    EXPECT_EQ(espace(2519), "numero de phrase non présent sur la liste");
    for (std::uint16_t n : {0, 11, 9906, 10001, 11162, 12345}) EXPECT_EQ(espace(n), plane(n)) << n;
    // A space number is the space catalogue's, whatever the plane holds there.
    EXPECT_EQ(espace(2056), "Segment #1");

    // The plane text follows the language word, as the space text does.
    struct Cas {
        commun::TcodeLangue langue;
        const char* absent;
    };
    const Cas cas[] = {{2, "phrase number not in the list"}, {3, "Satznummer nicht in der Liste"}};
    for (const Cas& c : cas) {
        partage_->langue = c.langue;
        EXPECT_EQ(espace(5510), c.absent) << c.langue;
        EXPECT_EQ(espace(2519), c.absent) << c.langue;
    }
    partage_->langue = 4;
    EXPECT_EQ(espace(5510), plane(5510));
    EXPECT_EQ(espace(2276), plane(2276));
    EXPECT_EQ(espace(10001), plane(10001));
}

// The host's change reaches the plane library (current and saved word) and
// the space recognizer; 0 changes nothing.
TEST_F(AvecBibliothequePlane, ChangementDeLangueDuHote) {
    volfig::appliqueLangueVX(2);
    EXPECT_EQ(partage_->langue, 2);
    EXPECT_EQ(partage_->langueSauvegardee, 2);
    EXPECT_EQ(plane(600), espace(600));
    volfig::TphraseAnalysee ligne;
    ligne.ligne = "Allow export";
    commun::initialiseLigneAnalyse(ligne);
    volfig::reconnaitPhrase(ligne);
    EXPECT_EQ(ligne.numeroPhrase, 2300);
    volfig::appliqueLangueVX(0);
    EXPECT_EQ(partage_->langue, 2);
    EXPECT_EQ(volfig::numeroMotCle("dark red"), volfig::numeroMotCle("Dark red"));
}

// Menu items found by the caption of a space phrase in the current language,
// at the top of a menu or deep in its submenus.
TEST_F(AvecBibliothequePlane, ArticlesMenuParPhrase) {
    HMENU barre = CreateMenu(), sous = CreatePopupMenu(), profond = CreatePopupMenu();
    const auto ajoute = [](HMENU m, UINT id, const std::string& texte) { AppendMenuA(m, MF_STRING, id, texte.c_str()); };
    ajoute(profond, 1, espace(2300));  // the French caption, deepest
    AppendMenuA(sous, MF_POPUP, reinterpret_cast<UINT_PTR>(profond), "Profond");
    AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(sous), "Sous");
    ajoute(barre, 2, espace(2423));
    volfig::appliqueLangueVX(2);
    ajoute(barre, 3, espace(2300));  // the English caption, at the top
    const auto etat = [](HMENU m, UINT position) { return GetMenuState(m, position, MF_BYPOSITION); };

    volfig::griseArticleMenu(barre, 2300);
    volfig::cocheArticleMenu(barre, 2300);
    EXPECT_EQ(etat(barre, 2) & (MF_GRAYED | MF_CHECKED), static_cast<UINT>(MF_GRAYED | MF_CHECKED));
    EXPECT_EQ(etat(profond, 0) & (MF_GRAYED | MF_CHECKED), 0u);  // another language's caption
    volfig::appliqueLangueVX(1);
    volfig::griseArticleMenu(barre, 2300);
    volfig::cocheArticleMenu(barre, 2300);
    EXPECT_EQ(etat(profond, 0) & (MF_GRAYED | MF_CHECKED), static_cast<UINT>(MF_GRAYED | MF_CHECKED));
    volfig::activeArticleMenu(barre, 2300);
    volfig::decocheArticleMenu(barre, 2300);
    EXPECT_EQ(etat(profond, 0) & (MF_GRAYED | MF_CHECKED), 0u);
    volfig::griseArticleMenu(barre, 2519);  // a caption no menu holds
    for (HMENU m : {barre, sous, profond})
        for (int i = 0; i < GetMenuItemCount(m); ++i) {
            if (m == barre && i == 2) continue;
            EXPECT_EQ(etat(m, static_cast<UINT>(i)) & MF_GRAYED, 0u);
        }

    HMENU h = barre;
    volfig::detruitMenuRecursif(h);
    EXPECT_EQ(h, nullptr);
    for (HMENU m : {barre, sous, profond}) EXPECT_FALSE(IsMenu(m));
    h = barre;  // no longer a menu: left alone
    volfig::detruitMenuRecursif(h);
    EXPECT_EQ(h, barre);
}

TEST(AideVX, FichierDeChaqueLangue) {
    struct Cas {
        commun::TcodeLangue langue;
        const char* fichier;
        bool html;
    };
    const Cas cas[] = {{1, "volfig.chm", true},    {2, "VolfigEN.HLP", false}, {3, "VolfigDE.HLP", false},
                       {4, "VolfigIT.HLP", false}, {5, "volfig.chm", true},    {0, "volfig.chm", true}};
    for (const Cas& c : cas) {
        const volfig::ChoixAideVX choix = volfig::choixAideVX(c.langue, HELP_CONTEXT, 94);
        EXPECT_STREQ(choix.fichier, c.fichier) << c.langue;
        EXPECT_EQ(choix.aideHtml, c.html) << c.langue;
        EXPECT_EQ(choix.commande, c.html ? 0u : HELP_CONTEXT) << c.langue;
        EXPECT_EQ(choix.donnee, c.html ? 0u : 94u) << c.langue;
    }
}

}  // namespace
