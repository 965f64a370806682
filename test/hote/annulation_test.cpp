// Undo, redo and saving as a host reaches them: figures changed through the
// text exports, the undo and redo menu commands sent to the figure's
// dispatcher, values read back. The undo store is shared by the figures of
// the library; a destroyed figure takes its snapshots with it. A saved text
// reads back as the same figure, the figure is named after the file (its
// title shows in the caption of the box that refuses a wrong text) and is no
// longer modified; every failed save answers 1 and writes no file. A text
// installed in place of the figure leaves nothing of the old figure's window
// state, such as its construction history.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

constexpr std::uint32_t commandeAnnuler = 93, commandeRefaire = 122, commandeHistorique = 94;
constexpr WPARAM avisModifiee = 1025, avisSecond = 1088;
constexpr double valeurAbsente = 2.430733063294;

std::string figureK(int k) { return "Figure Flatfig\r\nk = " + std::to_string(k) + "\r\n"; }

const char* const texteK = "Figure Flatfig\r\nk = 2\r\nA point de coordonn\xE9" "es (1,k) dans le rep\xE8re Vovi\r\n";

std::string contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool existe(const std::string& chemin) { return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The library, a host window, figures made in it and destroyed at the end.
class FiguresHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        executeTexte = EXPORT_DE(dll, FXExecuterTexte);
        valeur = EXPORT_DE(dll, FXValeurScalaireDouble);
        traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
        sauve = EXPORT_DE(dll, FXsauveFigure);
        sauveSous = EXPORT_DE(dll, FXsauveFigureSous);
        modifiee = EXPORT_DE(dll, FXfigureModifiee);
        ASSERT_TRUE(cree && detruit && executeTexte && valeur && traiteMessage && sauve && sauveSous && modifiee);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    // A figure of that text; an empty one without (a figure made from a text
    // can already undo back to empty).
    std::int16_t nouvelle(const char* texte = nullptr) {
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte, "");
        vivantes.push_back(n);
        return n;
    }
    void oublie(std::int16_t n) { std::erase(vivantes, n); }
    // A change as a host makes it: the whole text replaced.
    void change(std::int16_t n, int k) { executeTexte(n, figureK(k).c_str()); }
    std::uint8_t commande(std::int16_t n, std::uint32_t c) {
        commun::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = c;
        return traiteMessage(n, commun::versHote(&m));
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXExecuterTexte) executeTexte = nullptr;
    decltype(&FXValeurScalaireDouble) valeur = nullptr;
    decltype(&traiteMessageFXParNumero) traiteMessage = nullptr;
    decltype(&FXsauveFigure) sauve = nullptr;
    decltype(&FXsauveFigureSous) sauveSous = nullptr;
    decltype(&FXfigureModifiee) modifiee = nullptr;
};

using AnnulationHote = FiguresHote;

TEST_F(AnnulationHote, CommandesDuMenuAnnulerEtRefaire) {
    const std::int16_t n = nouvelle();
    ASSERT_NE(n, 0);
    EXPECT_EQ(commande(n, commandeAnnuler), 0) << "nothing to undo yet";
    change(n, 2);
    change(n, 3);
    change(n, 4);
    const std::size_t avis = hote.nombre(WM_KEYUP, avisModifiee);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 3.0);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisModifiee), avis + 1);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), avis + 1);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 2.0);
    EXPECT_EQ(commande(n, commandeRefaire), 1);
    EXPECT_EQ(valeur(n, "k"), 3.0);
    EXPECT_EQ(commande(n, commandeRefaire), 0) << "one level of redo";
    EXPECT_EQ(valeur(n, "k"), 3.0);
}

// A text installed while the construction history is shown starts a fresh
// history: "+" is a step only in the mode (without a keyboard-driven object
// it answers 0 otherwise), so the new figure is outside it, and the history
// command then starts it on the new figure's objects instead of leaving it.
TEST_F(FiguresHote, TexteInstalleSousHistoriqueRepartDeZero) {
    const std::int16_t n = nouvelle(texteK);
    ASSERT_NE(n, 0);
    const auto plus = [&] {
        commun::TMessageFigure m;
        m.message = WM_CHAR;
        m.wParam = '+';
        return traiteMessage(n, commun::versHote(&m));
    };
    EXPECT_EQ(plus(), 0);
    commande(n, commandeHistorique);
    EXPECT_EQ(plus(), 1) << "a step of the history";
    executeTexte(n, figureK(5).c_str());
    EXPECT_EQ(valeur(n, "k"), 5.0);
    EXPECT_EQ(plus(), 0) << "the new figure starts outside the history";
    commande(n, commandeHistorique);
    EXPECT_EQ(plus(), 1) << "the command starts the history again";
}

// Two figures share the store; destroying one removes its snapshots, the
// other undoes its own in order, and a new figure in the freed slot finds
// nothing to undo.
TEST_F(AnnulationHote, FigureDetruiteLesAutresGardentLeursEtats) {
    const std::int16_t a = nouvelle(), b = nouvelle();
    ASSERT_TRUE(a != 0 && b != 0);
    change(a, 1);
    change(b, 10);
    change(a, 2);
    change(b, 11);
    change(a, 3);
    change(b, 12);
    detruit(a);
    oublie(a);
    EXPECT_EQ(commande(b, commandeAnnuler), 1);
    EXPECT_EQ(valeur(b, "k"), 11.0);
    EXPECT_EQ(commande(b, commandeAnnuler), 1);
    EXPECT_EQ(valeur(b, "k"), 10.0);
    const std::int16_t c = nouvelle();
    ASSERT_EQ(c, a);
    EXPECT_EQ(commande(c, commandeAnnuler), 0);
    EXPECT_EQ(valeur(c, "k"), valeurAbsente);
}

// A text with a prototype replaced by one without: the undo brings back the
// object the prototype made.
TEST_F(AnnulationHote, PrototypesRevenusApresAnnulation) {
    const auto valide = EXPORT_DE(dll, FXObjetValide);
    ASSERT_NE(valide, nullptr);
    const std::int16_t n = nouvelle();
    ASSERT_NE(n, 0);
    executeTexte(n,
                 "Figure Flatfig\r\n"
                 "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
                 "M point de coordonn\xE9" "es (3,2) dans le rep\xE8re Vovi\r\n"
                 "D\xE9" "but de [Sym]\r\nP point donn\xE9\r\nO point donn\xE9\r\n"
                 "S image de P par la sym\xE9trie de centre O\r\nDescription de l'interface\r\n"
                 "S sym de P par rapport \xE0 O\r\nPoint:\r\nCentre:\r\nImage:\r\nLe sym\xE9trique.\r\n"
                 "Fin de [Sym]\r\nJ sym de M par rapport \xE0 A\r\n");
    ASSERT_EQ(valide(n, "J"), 1);
    change(n, 1);
    ASSERT_EQ(valide(n, "J"), 0);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valide(n, "J"), 1);
    EXPECT_EQ(valeur(n, "k"), valeurAbsente);
}

// A figure whose text passes what a snapshot holds: the change goes on
// without an undo point, nothing is cut, and the snapshot taken before it
// stays usable.
TEST_F(AnnulationHote, TexteTropLongPourUnInstantane) {
    const std::int16_t n = nouvelle();
    ASSERT_NE(n, 0);
    change(n, 1);
    // A text written back to 65,536 characters, the most a figure text holds:
    // it installs, but a snapshot must be shorter. Its comment, one "c" in
    // the written text of a sibling figure, is stretched to that length.
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    ASSERT_TRUE(texteFigure);
    const std::int16_t modele = nouvelle((figureK(2) + "Commentaire\r\nc").c_str());
    std::string longue(static_cast<std::size_t>(texteFigure(modele, nullptr)) + 1, '\0');
    longue.resize(static_cast<std::size_t>(texteFigure(modele, longue.data())));
    detruit(modele);
    oublie(modele);
    const std::size_t c = longue.find("Commentaire\r\nc") + 13;
    longue.insert(c, 65536 - longue.size(), 'c');
    change(n, 2);            // snapshot of k = 1
    executeTexte(n, longue.c_str());  // snapshot of k = 2, short
    EXPECT_EQ(valeur(n, "k"), 2.0);
    change(n, 3);            // the long text cannot be kept: no undo point
    EXPECT_EQ(valeur(n, "k"), 3.0);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 2.0) << "the undo goes to the short text before the long one";
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 1.0);
}

class Sauvegarde : public FiguresHote {
protected:
    void SetUp() override {
        FiguresHote::SetUp();
        char tmp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, tmp);
        // Dots in a folder name do not start the extension.
        dossier = std::string(tmp) + "flatfig.sauvegarde." + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(dossier.c_str(), nullptr);
        n = nouvelle(texteK);
        ASSERT_NE(n, 0);
    }
    void TearDown() override {
        FiguresHote::TearDown();
        for (const std::string& f : fichiers) DeleteFileA(f.c_str());
        RemoveDirectoryA(dossier.c_str());
    }
    std::string fichier(const std::string& nom) {
        fichiers.push_back(dossier + "\\" + nom);
        return fichiers.back();
    }
    // The figure's title, as the caption of the box that refuses a wrong text.
    std::string titre() {
        tests::RepondeurBoites r(IDOK, 2);
        executeTexte(n, "Figure Flatfig\r\nligne fausse\r\n");
        return r.nombreReponses() == 2 ? r.titres()[1] : "";
    }

    std::string dossier;
    std::vector<std::string> fichiers;
    std::int16_t n = 0;
};

// Saved, the file reads back as the same figure; the figure takes the file's
// own name and is no longer modified until its next change.
TEST_F(Sauvegarde, FichierReluNomEtDrapeauModifie) {
    executeTexte(n, texteK);
    EXPECT_TRUE(modifiee(n));
    const std::string nom = fichier("ma.figure.k2f");
    ASSERT_EQ(sauve(n, nom.c_str()), 0);
    EXPECT_FALSE(modifiee(n));
    EXPECT_EQ(titre(), "ma.figure : ");
    EXPECT_EQ(contenu(nom).rfind("Figure Flatfig\r\n", 0), 0u);

    const std::int16_t relue = cree(hote.hwnd(), nom.c_str(), nullptr, "");
    ASSERT_NE(relue, 0);
    EXPECT_EQ(valeur(relue, "k"), 2.0);
    detruit(relue);

    executeTexte(n, texteK);
    EXPECT_TRUE(modifiee(n));
    const std::string sansExtension = fichier("sansextension");
    ASSERT_EQ(sauve(n, sansExtension.c_str()), 0);
    EXPECT_EQ(titre(), "sansextension : ");
}

TEST_F(Sauvegarde, EchecsSansFichierNiChangement) {
    executeTexte(n, texteK);
    const std::string nom = fichier("echec.k2f");
    const std::string absent = dossier + "\\absent\\echec.k2f";
    const std::string tropLong = dossier + "\\" + std::string(260, 'x') + ".k2f";
    const struct {
        const char* cas;
        std::int16_t numero;
        const char* fichier;
    } cas[] = {
        {"figure 65", 65, nom.c_str()},
        {"empty slot", static_cast<std::int16_t>(n + 1), nom.c_str()},
        {"figure 0", 0, nom.c_str()},
        {"null name", n, nullptr},
        {"empty name", n, ""},
        {"name past 255 characters", n, tropLong.c_str()},
        {"missing folder", n, absent.c_str()},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(sauve(c.numero, c.fichier), 1) << c.cas;
        EXPECT_FALSE(existe(nom)) << c.cas;
        EXPECT_FALSE(existe(absent)) << c.cas;
    }
    EXPECT_TRUE(modifiee(n)) << "a failed save leaves the figure modified";
    EXPECT_NE(titre(), "echec : ");
    EXPECT_FALSE(modifiee(65));
    EXPECT_FALSE(modifiee(0));
}

// A text that passes what a figure file holds is refused when it is given:
// the figure stays as it was, and is saved as it was.
TEST_F(Sauvegarde, TexteTropLongRefuseLaFigureGardeeEstEcrite) {
    std::string commentaire;
    while (commentaire.size() < 65400) commentaire += std::string(98, 'c') + "\r\n";
    {
        tests::RepondeurBoites r(IDOK, 2);
        executeTexte(n, (figureK(5) + "Commentaire\r\n" + commentaire).c_str());
        EXPECT_TRUE(r.aRepondu());
    }
    ASSERT_EQ(valeur(n, "k"), 2.0);
    const std::string nom = fichier("long.k2f");
    EXPECT_EQ(sauve(n, nom.c_str()), 0);
    EXPECT_EQ(contenu(nom).find('c' + std::string(97, 'c')), std::string::npos);
    EXPECT_FALSE(modifiee(n));
}

TEST_F(Sauvegarde, DialogueEnregistrerSous) {
    const std::string nom = fichier("dialogue.k2f");
    const commun::Chaine255 propose(nom);
    {
        tests::RepondeurBoites r(IDCANCEL);
        EXPECT_STREQ(sauveSous(n, commun::versHote(&propose)), "");
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_FALSE(existe(nom));
    std::string titreDialogue;
    {
        tests::RepondeurBoites r(IDOK);
        r.avantReponse([&](HWND d) {
            char t[512] = {};
            GetWindowTextA(d, t, sizeof t);
            titreDialogue = t;
        });
        EXPECT_EQ(lstrcmpiA(sauveSous(n, commun::versHote(&propose)), nom.c_str()), 0);
    }
    EXPECT_EQ(titreDialogue, nom + " : Enregistrer sous");
    EXPECT_TRUE(existe(nom));
    EXPECT_FALSE(modifiee(n));
    EXPECT_STREQ(sauveSous(65, commun::versHote(&propose)), "") << "no figure 65: no dialog";
}

}  // namespace
