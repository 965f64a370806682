// The life of a space figure record inside the window layer: a figure file
// loaded, or refused with the empty figure (no path and 0x7F0 for a text
// that fails, the title for a file not read); a whole text
// tried in place of a figure, kept with an undo snapshot or refused with the
// figure exactly as it was; the busy state a load runs in; and the mother
// window's countdown of the deferred lines.
#include "volfig/fenetre/VXcharge.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commun/Messages.h"
#include "commun/ValeurProvisoire.h"
#include "test/support/HoteDll.h"
#include "test/volfig/langage/LangueEssai.h"
#include "vcl/Attente.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXappliqueTexte.h"
#include "volfig/fenetre/VXclose.h"
#include "volfig/fenetre/VXfenMer.h"

namespace {

using volfig::TfigureVolfig;

const std::string entete = "Figure Volfig\r\n";
const std::string tempsActif = "D\xE9marrer avec le temps actif\r\n";

std::string texteDe(const TfigureVolfig& f) {
    std::string t;
    volfig::ecritTexteFigure(f, t);
    return t;
}

class ChargementVX : public tests::LangueFrancaiseVX {
protected:
    void TearDown() override {
        for (const std::string& c : fichiers) std::remove(c.c_str());
        volfig::libereFigure(f);
        LangueFrancaiseVX::TearDown();
    }
    std::string fichier(const char* nom, const std::string& texte) {
        fichiers.push_back(tests::fichierTemporaire(nom, texte));
        return fichiers.back();
    }
    std::uint16_t charge(const std::string& nom) {
        f = std::make_unique<TfigureVolfig>();
        f->fenetre.fenetreDessin = fenetre.hwnd();
        fenetre.recus.clear();
        const std::uint16_t r = volfig::chargeFigure(*f, commun::Chaine255(nom));
        tests::pompeMessages();
        return r;
    }
    tests::FenetreHote fenetre;
    std::unique_ptr<TfigureVolfig> f;
    std::vector<std::string> fichiers;
};

// A file whose text fails leaves the empty figure without file title or
// path (a later save cannot write over the user's file), with the load-failed
// flag, and posts 0x7F0 once; the text that failed is kept for the editor.
// A file not read (2000) leaves the empty figure under the file's title,
// posts nothing and sets no flag: a missing file keeps its path (a save
// makes it), an over-long one, there and the user's, keeps none.
TEST_F(ChargementVX, FichierRefuseRendLaFigureVide) {
    std::string ligne3 = entete + "A point libre dans l'espace\r\nce n'est pas une phrase\r\n";
    const std::string bon = entete + "A point libre dans l'espace\r\nCommentaire\r\n";
    const std::string absent = tests::cheminWindows("/nulle/part/absent.k3f");
    const struct {
        const char* cas;
        std::string chemin;
        std::uint16_t resultat;
        const char* titre;
        bool cheminGarde, echec;
    } cas[] = {
        {"line 3 wrong", fichier("ligne3.k3f", ligne3), 3, "", false, true},
        {"65536 characters", fichier("long.k3f", bon + std::string(65536 - bon.size(), 'x')), 2000, "long", false,
         false},
        {"no such file", absent, 2000, "absent", true, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(charge(c.chemin), c.resultat) << c.cas;
        EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase) << c.cas;
        EXPECT_EQ(f->cheminFichier.texte(), c.cheminGarde ? c.chemin : std::string()) << c.cas;
        EXPECT_EQ(f->nomFigure.texte(), c.titre) << c.cas;
        EXPECT_EQ(f->texteGardeApresErreur, c.echec ? 1 : 0) << c.cas;
        EXPECT_EQ(fenetre.nombre(commun::messageFichierRefuse), c.echec ? 1u : 0u) << c.cas;
        EXPECT_EQ(!f->texteEchecChargement.empty(), c.echec) << c.cas;
        if (c.echec) {
            EXPECT_EQ(std::string(f->texteEchecChargement.data()), ligne3) << c.cas;
        }
        EXPECT_TRUE(volfig::commandesDemarrageAutorisees) << c.cas << ": start-up commands act again";
    }
    // A long file loads, named after itself; its start-up command waits. (A
    // file of the longest length is refused when the writer would write its
    // figure back longer, with the lines it adds: the host tests try it.)
    const std::string juste = fichier("juste.k3f", bon.substr(0, bon.size() - 13) + tempsActif + "Commentaire\r\n" +
                                                      std::string(60000 - bon.size() - tempsActif.size(), 'x'));
    EXPECT_EQ(charge(juste), 0);
    EXPECT_EQ(f->cheminFichier.texte(), juste);
    EXPECT_EQ(f->nomFigure.texte(), "juste");
    EXPECT_EQ(f->texteGardeApresErreur, 0);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 1);
    EXPECT_EQ(f->tempsActif, 0);
    EXPECT_FALSE(f->lignesGardees.empty());
    EXPECT_EQ(fenetre.nombre(commun::messageFichierRefuse), 0u);
}

// A correct text replaces the figure and the former one is an undo
// snapshot; a wrong one leaves the figure exactly as it was, with no
// snapshot, and names its line.
TEST_F(ChargementVX, TexteAppliqueGardeOuRendLaFigure) {
    f = std::make_unique<TfigureVolfig>();
    volfig::initialiseFigureVide(*f);
    f->numeroFigure = 9;
    ASSERT_EQ(volfig::executeTexteFigure(*f, entete + "A point libre dans l'espace\r\n", 1), 0);
    const std::string avant = texteDe(*f);

    const volfig::ResultatApplication refuse = volfig::appliqueTexteFigure(
        *f, entete + "B point libre dans l'espace\r\nrien du tout\r\nC point libre dans l'espace\r\n", false);
    EXPECT_FALSE(refuse.applique);
    EXPECT_EQ(refuse.ligneFautive, 3);
    EXPECT_EQ(texteDe(*f), avant);
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), 0);
    EXPECT_EQ(f->modifiee, 0);

    const volfig::ResultatApplication garde = volfig::appliqueTexteFigure(
        *f, entete + "B point libre dans l'espace\r\nC point libre dans l'espace\r\n" + tempsActif, false);
    EXPECT_TRUE(garde.applique);
    EXPECT_EQ(garde.ligneFautive, 0);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 2);
    EXPECT_EQ(texteDe(*f).find("A point"), std::string::npos);
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), 1);
    EXPECT_NE(std::string(volfig::texteEtat(volfig::dernierEtatFigure(*f))).find("A point"), std::string::npos)
        << "the snapshot is the former figure";
    EXPECT_EQ(f->modifiee, 1);
    EXPECT_FALSE(f->lignesGardees.empty()) << "start-up commands wait";
    EXPECT_EQ(f->tempsActif, 0);
    EXPECT_TRUE(volfig::commandesDemarrageAutorisees);
}

// The busy state a load runs in, twice in a row (its cursors are kept across
// loads): the system hourglass and the mouse captured while it holds; the
// cursor before it, the capture released and the clicks made meanwhile
// dropped once it ends.
TEST(AttenteVX, SablierEtCaptureAChaqueChargement) {
    tests::FenetreHote fenetre(200, 100);
    const HCURSOR sablier = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    const HCURSOR fleche = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    SetCursor(fleche);
    for (int fois = 0; fois < 2; ++fois) {
        {
            const vcl::Attente attente(fenetre.hwnd());
            EXPECT_EQ(GetCursor(), sablier);
            EXPECT_EQ(GetCapture(), fenetre.hwnd());
            EXPECT_TRUE(vcl::attenteEnCours());
            PostMessageA(fenetre.hwnd(), WM_LBUTTONDOWN, 0, 0);
        }
        EXPECT_EQ(GetCursor(), fleche) << fois;
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_FALSE(vcl::attenteEnCours());
        MSG m;
        EXPECT_FALSE(PeekMessageA(&m, fenetre.hwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    }
}

// The mother window's countdown: ten 100 ms ticks after the last request,
// once, and then its timer is gone; other actions and absent figures are
// ignored; the table of timers refuses a 101st identifier.
class MereVX : public ChargementVX {
protected:
    void SetUp() override {
        ChargementVX::SetUp();
        volfig::demarreVXfenMerDiffere();
        ASSERT_NE(volfig::fenetreMereVX(), nullptr);
        f = std::make_unique<TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
        f->numeroFigure = numero;
        f->fenetre.fenetreDessin = fenetre.hwnd();
        // Installed as a loader installs a text: start-up commands held back
        // during the run, allowed once it ends (they are not at library load).
        volfig::commandesDemarrageAutorisees = false;
        ASSERT_EQ(volfig::executeTexteFigure(*f, entete + "A point libre dans l'espace\r\n" + tempsActif, 1), 0);
        volfig::commandesDemarrageAutorisees = true;
        ASSERT_FALSE(f->lignesGardees.empty());
        volfig::tableDesFigures[numero].reset();
        ASSERT_NE(volfig::placeFigure(numero, std::move(f)), nullptr);
    }
    void TearDown() override {
        volfig::commandesDemarrageAutorisees = autoriseesAvant;
        volfig::libereFigure(volfig::tableDesFigures[numero]);
        volfig::arreteVXfenMer();
        ChargementVX::TearDown();
    }
    TfigureVolfig& figure() { return *volfig::tableDesFigures[numero]; }
    // The work as the library asks it: for the figure the slot holds now.
    void demande(std::uint16_t action) {
        SendMessageA(volfig::fenetreMereVX()->handle(), commun::messageTravailDiffere,
                     commun::serieTravailDiffere(volfig::identiteFigure(figure()).serie),
                     commun::parametreTravailDiffere(numero, action));
    }
    // The host destroys the figure and creates another in its slot: the same
    // record here, which a new figure may well reuse.
    void remplaceFigure() {
        std::unique_ptr<TfigureVolfig> ancienne = std::move(volfig::tableDesFigures[numero]);
        ASSERT_NE(volfig::placeFigure(numero, std::move(ancienne)), nullptr);
    }
    bool tableVide() const {
        for (UINT_PTR id : volfig::fenetreMereVX()->tableTemps)
            if (id != 0) return false;
        return true;
    }
    // Pumps until the figure's time runs or the delay is over: the delay.
    DWORD attendTemps(DWORD maximum) {
        const DWORD debut = GetTickCount();
        tests::pompeMessagesJusqua([&] { return figure().tempsActif != 0; }, maximum);
        return GetTickCount() - debut;
    }
    static constexpr int numero = 12;
    const bool autoriseesAvant = volfig::commandesDemarrageAutorisees;
};

TEST_F(MereVX, LignesDiffereesDixTicksApresLaDerniereDemande) {
    demande(commun::actionLignesDifferees);
    EXPECT_EQ(figure().tempsActif, 0) << "nothing runs inside the request";
    EXPECT_FALSE(tableVide());
    tests::pompeMessagesJusqua([] { return false; }, 500);
    EXPECT_EQ(figure().tempsActif, 0);
    demande(commun::actionLignesDifferees);
    const DWORD delai = attendTemps(3000);
    EXPECT_EQ(figure().tempsActif, 1);
    EXPECT_GE(delai, 800u) << "counted again from the second request";
    EXPECT_TRUE(tableVide()) << "one timer for both requests, removed once run";
}

TEST_F(MereVX, AutresActionsEtFiguresAbsentesIgnorees) {
    demande(2);
    EXPECT_TRUE(tableVide());
    SendMessageA(volfig::fenetreMereVX()->handle(), commun::messageTravailDiffere, 0,
                 commun::parametreTravailDiffere(40, commun::actionLignesDifferees));
    EXPECT_TRUE(tableVide());
    // A figure destroyed during its countdown leaves nothing ticking.
    demande(commun::actionLignesDifferees);
    auto gardee = std::move(volfig::tableDesFigures[numero]);
    tests::pompeMessagesJusqua([this] { return tableVide(); }, 1000);
    EXPECT_TRUE(tableVide());
    volfig::tableDesFigures[numero] = std::move(gardee);
    EXPECT_EQ(figure().tempsActif, 0);
}

TEST_F(MereVX, TravailDUneFigureRemplaceeDansSonEmplacementAbandonne) {
    // Asked before the host replaced the figure, served after: dropped.
    const WPARAM serie = commun::serieTravailDiffere(volfig::identiteFigure(figure()).serie);
    remplaceFigure();
    SendMessageA(volfig::fenetreMereVX()->handle(), commun::messageTravailDiffere, serie,
                 commun::parametreTravailDiffere(numero, commun::actionLignesDifferees));
    EXPECT_TRUE(tableVide());
    // Replaced during its countdown: the countdown ends, running no line.
    demande(commun::actionLignesDifferees);
    EXPECT_FALSE(tableVide());
    remplaceFigure();
    EXPECT_TRUE(tests::pompeMessagesJusqua([this] { return tableVide(); }, 3000));
    // No timer is left: what is already queued is all that can come.
    tests::pompeMessages();
    EXPECT_EQ(figure().tempsActif, 0);
}

TEST_F(MereVX, TableDesTimersBornee) {
    volfig::TFenetreMereDLL& mere = *volfig::fenetreMereVX();
    for (UINT_PTR id = 1; id <= volfig::capaciteTempsMere; ++id) ASSERT_TRUE(mere.ajouteTemps(id << 16, 60000)) << id;
    EXPECT_FALSE(mere.ajouteTemps(UINT_PTR{101} << 16, 60000));
    EXPECT_TRUE(mere.ajouteTemps(UINT_PTR{5} << 16, 60000)) << "an identifier held already keeps its slot";
    mere.tueTousLesTemps();
    EXPECT_TRUE(tableVide());
}

}  // namespace
