// The dialogs layer serves the window layer's requests once the mother
// window's message arrives, in order: the menu filter opens, a window not
// built writes its line and does nothing else, a close reaches only the
// window it names; stopped, the mother window has its own procedure back.
#include "flatfig/dialogues/FXserviceAnnexes.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "flatfig/dialogues/FXfiltreMenus.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "test/support/HoteDll.h"
#include "test/support/PlaceFigure.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {
namespace {

constexpr std::int32_t numeroEssai = 5;

class ServiceAnnexes : public tests::TestFigureTexte {
protected:
    void SetUp() override {
        installe("Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n");
        f->numeroFigure = numeroEssai;
        f->commandesAutorisees.set();
        f->fenetre.fenetreHote = f->fenetre.fenetreDessin = f->fenetre.fenetreHoteRacine = hote.hwnd();
        tests::pretePlace(numeroEssai, f.get());
        prendDemandesAnnexes();
        demarreFXfenMerDiffere();
        ASSERT_NE(fenetreMere(), nullptr);
        procedureMere = GetWindowLongPtrA(fenetreMere()->handle(), GWLP_WNDPROC);
        demarreFXserviceAnnexesDiffere();
        tests::pompeMessages();
    }
    void TearDown() override {
        arreteFXserviceAnnexes();
        arreteFXfenMer();
        tests::pompeMessages();
        tests::reprendPlace(numeroEssai);
    }
    // A request as the window layer makes it, for the figure the slot holds now.
    void demande(TgenreDemandeAnnexe genre, std::int32_t argument = 0, HWND fenetre = nullptr) const {
        ASSERT_TRUE(demandeAnnexe({genre, identiteFigure(*f), argument, fenetre}));
    }

    tests::FenetreHote hote;
    LONG_PTR procedureMere = 0;
};

TEST_F(ServiceAnnexes, DemandesServiesApresLeMessage) {
    EXPECT_NE(GetWindowLongPtrA(fenetreMere()->handle(), GWLP_WNDPROC), procedureMere) << "watched";
    demande(TgenreDemandeAnnexe::filtreMenus);
    EXPECT_EQ(fenetreFiltreMenus(), nullptr) << "not inside the caller";
    tests::pompeMessages();
    const HWND filtre = fenetreFiltreMenus();
    ASSERT_NE(filtre, nullptr);

    // A kind of window the library does not have (7 names none): its line,
    // nothing else; the figure and the open window stay as they were.
    ui.lignesJournal.clear();
    const TensembleCommandes permises = f->commandesAutorisees;
    demande(TgenreDemandeAnnexe::fermeAnnexe, 7, filtre);
    demande(TgenreDemandeAnnexe::remontreAnnexe, 7, filtre);
    tests::pompeMessages();
    EXPECT_EQ(ui.lignesJournal,
              (std::vector<std::string>{"flatfig: fermeAnnexe not available (annex window of that kind absent)",
                                        "flatfig: remontreAnnexe not available (annex window of that kind absent)"}));
    EXPECT_EQ(f->commandesAutorisees, permises);
    EXPECT_EQ(fenetreFiltreMenus(), filtre);

    // A close that names another window (one already replaced) leaves this one.
    ui.lignesJournal.clear();
    demande(TgenreDemandeAnnexe::fermeAnnexe, annexeFiltreMenus, tests::fenetreFictive(3));
    tests::pompeMessages();
    EXPECT_EQ(fenetreFiltreMenus(), filtre);
    EXPECT_TRUE(ui.lignesJournal.empty());
    demande(TgenreDemandeAnnexe::fermeAnnexe, annexeFiltreMenus, filtre);
    tests::pompeMessages();
    EXPECT_EQ(fenetreFiltreMenus(), nullptr);
    EXPECT_FALSE(IsWindow(filtre));
    EXPECT_EQ(f->commandesAutorisees, permises) << "closed without Ok: nothing stored";

    // Stopped: the mother window's own procedure is back, and a request
    // waits unserved.
    arreteFXserviceAnnexes();
    EXPECT_EQ(GetWindowLongPtrA(fenetreMere()->handle(), GWLP_WNDPROC), procedureMere);
    demande(TgenreDemandeAnnexe::filtreMenus);
    tests::pompeMessages();
    EXPECT_EQ(fenetreFiltreMenus(), nullptr);
    EXPECT_EQ(prendDemandesAnnexes().size(), 1u);
}

TEST_F(ServiceAnnexes, DemandeDUneFigureRemplaceeDansSonEmplacementAbandonnee) {
    // Asked for the figure; before the mother window serves it, the host
    // destroys the figure and creates another in its slot (the same record
    // here, which a new figure may well reuse): nothing opens on that one.
    demande(TgenreDemandeAnnexe::filtreMenus);
    tests::reprendPlace(numeroEssai);
    tests::pretePlace(numeroEssai, f.get());
    tests::pompeMessages();
    EXPECT_EQ(fenetreFiltreMenus(), nullptr);

    // Asked again for the figure now in the slot: served.
    demande(TgenreDemandeAnnexe::filtreMenus);
    tests::pompeMessages();
    const HWND filtre = fenetreFiltreMenus();
    ASSERT_NE(filtre, nullptr);
    // The close of an annex window names the window, and is served whatever
    // became of the figure it was opened for.
    tests::reprendPlace(numeroEssai);
    ASSERT_TRUE(demandeAnnexe({TgenreDemandeAnnexe::fermeAnnexe, {numeroEssai}, annexeFiltreMenus, filtre}));
    tests::pompeMessages();
    EXPECT_EQ(fenetreFiltreMenus(), nullptr);
    tests::pretePlace(numeroEssai, f.get());
}

}  // namespace
}  // namespace flatfig
