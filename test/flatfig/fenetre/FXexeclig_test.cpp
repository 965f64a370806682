// The inside of the host's text runner and query export: which host texts are
// directives, how host lines are read, the folder of a figure file name, the
// direct-execution box's limit, and the query answer's documented maximum.
#include "flatfig/fenetre/FXexeclig.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXinterf.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/BoiteSaisie.h"

namespace flatfig {
namespace {

// Short words such as DE or EN must be the whole text, once the blanks and line ends around them
// are dropped, and case counts: "de" is no directive. "Image=", "Dialog:" and "Figure Flatfig"
// need only stand at the head, with their argument or text behind them, and lose their meaning
// further inside a sentence.
TEST(FXexeclig, DirectiveSeulementEntiereOuEnTete) {
    const struct {
        const char* texte;
        Tdirective directive;
    } cas[] = {
        {"DE", Tdirective::allemand},
        {"  EN\r\n", Tdirective::anglais},
        {"Fran\xE7" "ais", Tdirective::francais},
        {"Deutsch", Tdirective::allemand},
        {"Activer la figure", Tdirective::activer},
        {"Affecter la propri\xE9t\xE9 TexteDeLaFigure", Tdirective::proprieteTexte},
        {"Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure", Tdirective::toutesProprietes},
        {"Image=fond.bmp", Tdirective::image},
        {"\tBitMap=fond.bmp", Tdirective::image},
        {"Dialog: 5 - 9 - 1", Tdirective::dialogue},
        {"Figure Flatfig\r\nk = 2", Tdirective::texteFigure},
        // Sentences that merely hold a directive's letters run as sentences.
        {"DE point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi", Tdirective::aucune},
        {"k = DEUX", Tdirective::aucune},
        {"A POINT DE COORDONNEES (1,2) DANS LE REPERE VOVI", Tdirective::aucune},
        {"ENTIER", Tdirective::aucune},
        {"t affichage du texte: Image=fond.bmp", Tdirective::aucune},
        {"t affichage du texte: Dialog: 5-9-1", Tdirective::aucune},
        {"Activer la figure 2", Tdirective::aucune},
        {"de", Tdirective::aucune},
        {"", Tdirective::aucune},
    };
    for (const auto& c : cas) EXPECT_EQ(directiveDuTexte(c.texte), c.directive) << c.texte;
    EXPECT_EQ(directiveDuTexte(nullptr), Tdirective::aucune);
}

TEST(FXexeclig, LignesHote) {
    // One line too long for a Chaine255: its first 255 characters are kept and the other 45 are
    // dropped, not returned as a second line.
    const std::string longue(300, 'x');
    const struct {
        std::string texte;
        std::vector<std::string> lignes;
    } cas[] = {
        {"  \t a = 1  \r\n\r\n\tb = 2\n", {"a = 1", "b = 2"}},
        {"% tout un commentaire\r\nk = 1 % la fin ignor\xE9" "e\t \r\n%\r\n", {"k = 1"}},
        {"k = 1%", {"k = 1"}},
        {"\r\n \t\n", {}},
        {"", {}},
        {longue, {std::string(255, 'x')}},
    };
    for (const auto& c : cas) {
        const char* position = c.texte.c_str();
        std::vector<std::string> lues;
        Chaine255 ligne;
        // An empty line marks the end of the text. The loop can rely on this because blank lines
        // and lines holding only a comment are skipped, never returned empty; each call also moves
        // position past what it has read.
        for (lisLigneSuivante(position, ligne); !ligne.empty(); lisLigneSuivante(position, ligne))
            lues.push_back(ligne.texte());
        EXPECT_EQ(lues, c.lignes) << c.texte;
    }
}

// The folder runs up to and including the last backslash, and is empty when there is none. A
// forward slash does not separate folders here, so "a/b/essai.k2f" has no folder.
TEST(FXcharge, DossierDuFichier) {
    const struct {
        const char* nom;
        const char* dossier;
    } cas[] = {
        {"essai.k2f", ""},
        {"", ""},
        {"C:\\figures\\essai.k2f", "C:\\figures\\"},
        {"\\essai.k2f", "\\"},
        {"C:\\figures\\", "C:\\figures\\"},
        {"a/b/essai.k2f", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(dossierDuFichier(c.nom), c.dossier) << c.nom;
}

TEST(BoiteSaisie, CoupeA255) {
    const struct {
        std::string tape;
        std::string lu;
    } cas[] = {
        {std::string(300, 'L'), std::string(255, 'L')},
        {std::string(255, 'L'), std::string(255, 'L')},
        {"Anglais", "Anglais"},
    };
    // 300 typed characters come back as 255, exactly 255 come back whole, and a short text is
    // unchanged.
    for (const auto& c : cas) {
        tests::RepondeurBoites r(IDOK, c.tape);
        std::string texte = "Anglais";
        ASSERT_TRUE(vcl::saisieTexte(nullptr, "Execution directe", "Ligne", texte, vcl::longueurMaxLigneDirecte));
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Execution directe");
        EXPECT_EQ(texte, c.lu);
    }
    // On Cancel the typed "autre" is thrown away: the call returns false and the caller's string
    // keeps its value.
    tests::RepondeurBoites annule(IDCANCEL, "autre");
    std::string texte = "Anglais";
    EXPECT_FALSE(vcl::saisieTexte(nullptr, "Execution directe", "Ligne", texte, vcl::longueurMaxLigneDirecte));
    EXPECT_EQ(texte, "Anglais");
}

// The whole figure text is the longest answer: 65,536 characters and the
// zero, copied into the host's buffer whose size the export cannot know.
TEST(FXinterf, FournitTexteJusquAuMaximum) {
    tests::InterfaceEnregistreuse ui;
    auto f = std::make_unique<TfigureFlatfig>();
    initialiseFigureVide(*f);
    f->numeroFigure = 7;
    // The slot only borrows the figure, which f still owns. It is taken back at the end of the
    // test, before f is destroyed, so that slot 7 does not point at freed memory.
    tests::pretePlace(7, f.get());
    std::string plein;
    ASSERT_TRUE(ecritTexteFigure(*f, plein));
    // The first writing measures the text without filler, and the comment then takes up the rest.
    // If the figure alone took 1,000 characters, 64,536 letters would be added to reach 65,536
    // exactly.
    f->texteCommentaire.assign(longueurMaxTexteFigure - plein.size(), 'c');
    ASSERT_TRUE(ecritTexteFigure(*f, plein));
    ASSERT_EQ(plein.size(), 65536u);
    // The 16 extra places and the '#' filling make an overrun visible: the closing zero belongs at
    // index 65536, and index 65537 must still hold '#'.
    std::vector<char> tampon(tailleTamponTexte + 16, '#');
    EXPECT_EQ(FXfournitTexte(7, "Texte de la figure", tampon.data()), 65536);
    EXPECT_EQ(std::string(tampon.data()), plein);
    EXPECT_EQ(tampon[65536], '\0');
    EXPECT_EQ(tampon[65537], '#') << "nothing past the documented maximum";
    EXPECT_FALSE(f->modeQuestion);
    EXPECT_EQ(f->fenetre.tamponReponse, nullptr) << "the host's buffer is not kept";
    // A sentence that fails: 0, an empty buffer, and the line reported.
    EXPECT_EQ(FXfournitTexte(7, "phrase inconnue", tampon.data()), 0);
    EXPECT_EQ(tampon[0], '\0');
    // One box for both calls: the successful answer before it raised none.
    EXPECT_EQ(ui.boites.size(), 1u);
    tests::reprendPlace(7);
}

TEST(FXinterf, EncombrementEnTexte) {
    const Chaine255 formule("\\x^2+1\\");
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
    std::uint8_t signe = 0;
    // Measured directly first, these four values are the reference for the text below, so the test
    // depends on no fixed size of the formula.
    EncombrementExpG(versHote(&formule), &dessus, &dessous, FX_PILE(&largeur, &signe));
    HGLOBAL bloc = ParamEncombr("\\x^2+1\\");
    ASSERT_NE(bloc, nullptr);
    // The handle is read directly as an address, which holds for fixed global memory only. The
    // fields are joined by semicolons, and the last is written as a signed byte: a stored 255
    // would read "-1".
    EXPECT_EQ(std::string(static_cast<const char*>(bloc)),
              std::to_string(dessus) + ";" + std::to_string(dessous) + ";" + std::to_string(largeur) + ";" +
                  std::to_string(static_cast<std::int8_t>(signe)));
    EXPECT_LT(dessus, dessous);
    // The block belongs to the caller, who frees it once the text has been read.
    GlobalFree(bloc);
}

}  // namespace
}  // namespace flatfig
