// Every window request a figure's sentences can record is either carried
// out by the window layer (its effect is read back here; a window of the
// dialogs layer is asked of it as data) or reported as a
// feature this library does not have yet (a "not available" line in the
// journal, naming the entry). None is dropped without a word: the table
// below holds one row per request value, and a value added to the list
// without its row stops the build.
#include "volfig/fenetre/VXdemandesFenetre.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commun/Messages.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/fenetre/FigureHebergeeEssai.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXvue.h"
#include "volfig/fenetre/VXvariablesPartagees.h"
#include "vcl/DemandesAnnexes.h"

namespace {

using volfig::TactionFenetreVolfig;
using volfig::TdemandeFenetreVolfig;
using volfig::TfigureVolfig;

constexpr std::int16_t numero = 5;
constexpr UINT_PTR horloge = commun::timerHorloge;

// The rows below read the fixture's figure and windows.
class DemandesFenetreVX : public tests::FigureHebergeeVX {
public:
    // A new figure with a free real r, a free point A and a remembered-view
    // command v of key V.
    void nouvelleFigure() {
        FigureHebergeeVX::nouvelleFigure(numero, "r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n"
                                                 "A point libre dans l'espace\r\n"
                                                 "v (touche V) vue m\xE9moris\xE9" "e\r\n"
                                                 "Param\xE8tres pour v: 0.1, 0.2, 0.3\r\n");
        ASSERT_FALSE(HasFatalFailure());
        r = objet("r");
        a = objet("A");
        v = objet("v");
        ASSERT_NE(r, 0);
        ASSERT_NE(a, 0);
        ASSERT_NE(v, 0);
    }
    // What a request left behind: a registration, the clock, posted commands.
    void libereFigure() {
        volfig::desinscritVariablesPartagees(*f);
        KillTimer(fiche.hwnd(), horloge);
        MSG m{};
        while (PeekMessageA(&m, fiche.hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE) != FALSE) {
        }
        FigureHebergeeVX::libereFigure();
    }
    // The screen data of object n, when the painter has made it.
    bool ecranDe(std::uint8_t n) const {
        return f->fenetre.blocDessin != nullptr && f->fenetre.blocDessin->dessinsObjets[n] != nullptr;
    }
    // A WM_COMMAND with that number posted to the figure's form, taken out.
    bool commandePostee(WPARAM commande) {
        MSG m{};
        while (PeekMessageA(&m, fiche.hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE) != FALSE)
            if (m.wParam == commande) return true;
        return false;
    }

    // The view the remembered-view command gives.
    bool vueDeV() const { return f->rotations == std::array<double, 3>{0.1, 0.2, 0.3}; }
    std::int32_t entreesHistorique() const {
        return f->fenetre.historiqueVues != nullptr ? f->fenetre.historiqueVues->position : -1;
    }

    // The one request the dialogs layer was asked, of that kind, for this figure.
    bool demandeAnnexeSeule(vcl::TgenreDemandeAnnexe genre) const {
        const std::vector<vcl::TdemandeAnnexe> d = vcl::prendDemandesAnnexes();
        return d.size() == 1 && d[0].genre == genre && d[0].figure.numero == f->numeroFigure &&
               d[0].figure.serie == volfig::identiteFigure(*f).serie;
    }

    std::uint8_t r = 0, a = 0, v = 0;
    std::int32_t historiqueAvant = 0;
};

using Essai = DemandesFenetreVX;

struct Cas {
    TactionFenetreVolfig action;
    // The entry reported missing; null when the request is carried out.
    const char* signalee;
    std::function<void(Essai&, TdemandeFenetreVolfig&)> prepare;
    // The request's effect, read back (carried-out requests).
    std::function<bool(Essai&)> faite;
};

void rien(Essai&, TdemandeFenetreVolfig&) {}
// The requests to the dialogs layer start from none.
void videDemandesAnnexes(Essai&, TdemandeFenetreVolfig&) { vcl::prendDemandesAnnexes(); }

const Cas cas[] = {
    // A figure without host hears that the menu state changed.
    {TactionFenetreVolfig::miseAJourMenus, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { e.f->fenetre.fenetreHote = nullptr; },
     [](Essai&) {
         MSG m{};
         return PeekMessageA(&m, nullptr, commun::messageMenuFigureChange, commun::messageMenuFigureChange,
                             PM_REMOVE) != FALSE;
     }},
    {TactionFenetreVolfig::detruitMenu, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) {
         e.f->fenetre.menuSurgissant = commun::PmenuFenetre(CreatePopupMenu(), {[](HMENU m) { DestroyMenu(m); }});
     },
     [](Essai& e) { return !e.f->fenetre.menuSurgissant; }},
    {TactionFenetreVolfig::redessineFigure, nullptr, rien,
     [](Essai& e) { return e.ecranDe(e.a) && e.dessin.nombre(WM_PAINT) > 0; }},
    {TactionFenetreVolfig::grandsCaracteres, nullptr, rien, [](Essai& e) { return e.commandePostee(117); }},
    {TactionFenetreVolfig::historique, nullptr, rien, [](Essai& e) { return e.commandePostee(94); }},
    {TactionFenetreVolfig::demarreTemps, nullptr, rien,
     [](Essai& e) { return KillTimer(e.fiche.hwnd(), horloge) != FALSE; }},
    {TactionFenetreVolfig::arreteTemps, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { SetTimer(e.fiche.hwnd(), horloge, 100, nullptr); },
     [](Essai& e) { return KillTimer(e.fiche.hwnd(), horloge) == FALSE; }},
    {TactionFenetreVolfig::entreModeTrace, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { e.f->selectionTrace.set(e.a); },
     [](Essai& e) { return e.f->tableTraces != nullptr && volfig::styleBit12(e.f->objets[e.a].style); }},
    {TactionFenetreVolfig::entreModeTraceALaDemande, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { e.f->selectionTrace.set(e.a); },
     [](Essai& e) { return e.f->tableTraces != nullptr && !volfig::styleBit12(e.f->objets[e.a].style); }},
    {TactionFenetreVolfig::quitteModeTrace, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { volfig::demarreTraces(*e.f, false); },
     [](Essai& e) { return e.f->tableTraces == nullptr; }},
    {TactionFenetreVolfig::afficheCommentaire, nullptr, videDemandesAnnexes,
     [](Essai& e) { return e.demandeAnnexeSeule(vcl::TgenreDemandeAnnexe::commentaire); }},
    // The requests that follow a change of importationActive.
    {TactionFenetreVolfig::inscritVariables, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { e.f->importationActive = 1; },
     [](Essai& e) { return e.f->variablesPartagees != nullptr && e.partage()->nombrePartages == 1; }},
    {TactionFenetreVolfig::desinscritVariables, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { volfig::inscritVariablesPartagees(*e.f); },
     [](Essai& e) { return e.f->variablesPartagees == nullptr && e.partage()->nombrePartages == 0; }},
    {TactionFenetreVolfig::mobileClavier, nullptr, [](Essai& e, TdemandeFenetreVolfig&) { e.f->objetClavier = e.a; },
     [](Essai& e) { return volfig::etatBit9(e.f->objets[e.a]); }},
    {TactionFenetreVolfig::executeCommandesTouche, nullptr,
     [](Essai&, TdemandeFenetreVolfig& d) {
         d.touche = 'V';
         d.fois = 1;
     },
     [](Essai& e) { return e.vueDeV(); }},
    {TactionFenetreVolfig::executeCommandes, nullptr,
     [](Essai& e, TdemandeFenetreVolfig& d) {
         d.objets = {e.v};
         d.fois = 1;
     },
     [](Essai& e) { return e.vueDeV(); }},
    {TactionFenetreVolfig::previentHote, nullptr, rien,
     [](Essai& e) {
         return e.hote.nombre(WM_KEYUP, commun::avisFigureModifiee) == 1 &&
                e.hote.nombre(WM_KEYUP, commun::avisSecondAvis) == 1;
     }},
    {TactionFenetreVolfig::tourneVueVersDirection, nullptr,
     [](Essai& e, TdemandeFenetreVolfig& d) {
         // Seen along x, turned to face z: the view looks down.
         e.f->rotations = {0, 0, 0};
         d.fois = 1;
         d.direction = {0, 0, 1};
     },
     [](Essai& e) { return e.f->rotations != std::array<double, 3>{0, 0, 0}; }},
    {TactionFenetreVolfig::empileVueHistorique, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) {
         volfig::creeHistoriqueVues(*e.f);
         e.historiqueAvant = e.entreesHistorique();
     },
     [](Essai& e) { return e.entreesHistorique() == e.historiqueAvant + 1; }},
    {TactionFenetreVolfig::prepareTraces, nullptr,
     // With a plane isolated, the drawing records are marked against it:
     // nothing to read back without one, but no report either.
     rien, [](Essai&) { return true; }},
    {TactionFenetreVolfig::reconstruitDessins, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) {
         volfig::recalculeEtRedessineFigure(*e.f);
         volfig::libereDessinsObjets(*e.f->fenetre.blocDessin);
         e.dessin.recus.clear();
     },
     [](Essai& e) { return e.ecranDe(e.a) && e.dessin.nombre(WM_PAINT) > 0; }},
    {TactionFenetreVolfig::publieVariables, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) {
         e.f->importationActive = 1;
         volfig::inscritVariablesPartagees(*e.f);
         volfig::ecritValeur(*e.f, e.r, 1, 2.5);
     },
     [](Essai& e) { return e.partage()->nombrePartages == 1 && e.partage()->valeursPartagees[1] == 2.5; }},
    {TactionFenetreVolfig::signaleMouvement, nullptr,
     [](Essai& e, TdemandeFenetreVolfig& d) {
         d.objets = {e.a};
         d.mouvement = 2;
     },
     [](Essai& e) {
         // The host hears of A, which stays no mobile.
         for (const tests::MessageRecu& m : e.hote.recus)
             if (m.message == WM_KEYUP && m.wParam == commun::avisMouvementMobile + 2)
                 return m.lParam == e.a && e.f->objetClavier == 0;
         return false;
     }},
    {TactionFenetreVolfig::remplitImageImpression, nullptr,
     [](Essai& e, TdemandeFenetreVolfig&) { e.partage()->largeurCopie = 0; },
     [](Essai& e) { return e.partage()->largeurCopie > 0 && e.partage()->hauteurCopie > 0; }},
    {TactionFenetreVolfig::objetAModifier, nullptr,
     [](Essai& e, TdemandeFenetreVolfig& d) {
         d.objets = {e.a};
         vcl::prendDemandesAnnexes();
     },
     [](Essai& e) {
         // The object becomes the one redefined, and the dialogs layer is
         // asked to lay the open dialog out for it.
         const std::vector<vcl::TdemandeAnnexe> demandes = vcl::prendDemandesAnnexes();
         return e.f->objetARedefinir == e.a && demandes.size() == 1 &&
                demandes[0].genre == vcl::TgenreDemandeAnnexe::redefinition && demandes[0].argument == e.a;
     }},
    {TactionFenetreVolfig::dialogueCommande, nullptr,
     [](Essai&, TdemandeFenetreVolfig& d) {
         d.fois = 15;
         vcl::prendDemandesAnnexes();
     },
     [](Essai& e) {
         // The dialogs layer is asked to open the dialog of command 15 for the figure.
         const std::vector<vcl::TdemandeAnnexe> demandes = vcl::prendDemandesAnnexes();
         return demandes.size() == 1 && demandes[0].genre == vcl::TgenreDemandeAnnexe::dialogueCommande &&
                demandes[0].argument == 15 && demandes[0].figure.numero == e.f->numeroFigure &&
                demandes[0].figure.serie == volfig::identiteFigure(*e.f).serie;
     }},
};
static_assert(std::size(cas) == volfig::nombreActionsFenetreVolfig, "one row per request value");

TEST_F(DemandesFenetreVX, ChaqueDemandeFaiteOuSignalee) {
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        const Cas& c = cas[k];
        SCOPED_TRACE(static_cast<int>(c.action));
        ASSERT_EQ(static_cast<std::size_t>(c.action), k) << "rows in the order of the values";
        nouvelleFigure();
        ASSERT_FALSE(HasFatalFailure());
        {
            tests::InterfaceEnregistreuse ui;
            TdemandeFenetreVolfig d;
            d.action = c.action;
            c.prepare(*this, d);
            hote.recus.clear();
            dessin.recus.clear();
            f->fenetre.etat.demandesFenetre.push_back(d);
            volfig::appliqueDemandesFenetre(*f);
            EXPECT_TRUE(f->fenetre.etat.demandesFenetre.empty());
            std::string signalees;
            for (const std::string& ligne : ui.lignesJournal)
                if (ligne.find("not available") != std::string::npos) signalees += ligne + "\n";
            if (c.signalee != nullptr) {
                EXPECT_NE(signalees.find(std::string("volfig: ") + c.signalee + " not available"), std::string::npos)
                    << signalees;
            } else {
                EXPECT_EQ(signalees, "");
                EXPECT_TRUE(c.faite(*this));
            }
        }
        libereFigure();
    }
}

}  // namespace
