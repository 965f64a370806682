// The windows of both libraries as their user sees them on the screen: each
// annex window and dialog opened over a figure painted in a colour no window
// uses, then read back from the screen. Each must paint its own background
// (the figure must not show through it, nor the black of a fresh screen for a
// figure without host window), keep every control inside it and in sight,
// and carry the captions and labels of its phrases; the palettes' hand-drawn
// separators stand where they belong. The pop-up menus' captions, and the
// reminders windows kept inside the host's client area.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "test/support/CaptureEcran.h"
#include "test/support/HoteDll.h"
#include "test/support/MenuEssai.h"
#include "test/support/RepondeurBoites.h"

namespace {

// The figures' background: no window of either library paints this colour.
constexpr COLORREF fondMarque = RGB(7, 131, 61);
constexpr COLORREF marine = RGB(0, 0, 128), rougeFonce = RGB(128, 0, 0);

enum class Moteur { plan, espace };
enum class Place { hebergee, sansHote };

const char* nomPlace(Place p) { return p == Place::hebergee ? "in a host window" : "without host window"; }

// Two parallel lines: their intersection K is not valid, which the reminders
// window's legend tells.
const std::string objetsPlan =
    "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
    "B point de coordonn\xE9" "es (5,2) dans le rep\xE8re Vovi\r\n"
    "C point de coordonn\xE9" "es (1,6) dans le rep\xE8re Vovi\r\n"
    "D point de coordonn\xE9" "es (5,6) dans le rep\xE8re Vovi\r\n"
    "d droite (AB)\r\ne droite (CD)\r\nK point d'intersection des droites d et e\r\n";
const std::string objetsEspace =
    "A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
    "C point libre dans l'espace\r\nD point libre dans l'espace\r\n"
    "Objet libre A, param\xE8tres: 0, 0, 0\r\nObjet libre B, param\xE8tres: 2, 0, 0\r\n"
    "Objet libre C, param\xE8tres: 0, 2, 0\r\nObjet libre D, param\xE8tres: 2, 2, 0\r\n"
    "d droite (AB)\r\ne droite (CD)\r\nK point d'intersection des droites d et e\r\n";

// Both libraries loaded as one host loads them, and the figures it made.
class Bancs {
public:
    Bancs() = default;
    Bancs(const Bancs&) = delete;
    Bancs& operator=(const Bancs&) = delete;
    ~Bancs() { detruitFigures(); }

    bool charges() const { return plan.chargee() && espace.chargee(); }

    // A figure of the objects over `fenetre` (a host window, or the window a
    // figure without host draws into), painted on the screen in the marked
    // colour; 0 when refused.
    std::int32_t figure(Moteur m, Place p, HWND fenetre, const std::string& objets) {
        const tests::RepondeurBoites boites(IDOK, 5);
        std::int32_t n = 0;
        if (m == Moteur::plan) {
            if (p == Place::hebergee) {
                n = EXPORT_DE(plan, FXCreeFigEtRenvoieNumero)(fenetre, nullptr, ("Figure Flatfig\r\n" + objets).c_str(), "");
            } else if ((n = EXPORT_DE(plan, creeFigureFXPourFenetreExterne)(fenetre, nullptr, fondMarque)) != 0) {
                EXPORT_DE(plan, FXExecuterTexte)(static_cast<std::int16_t>(n), ("Figure Flatfig\r\n" + objets).c_str());
            }
        } else {
            if (p == Place::hebergee) {
                n = EXPORT_DE(espace, VXCreeFigEtRenvoieNumero)(fenetre, nullptr, ("Figure Volfig\r\n" + objets).c_str(), "");
            } else if ((n = EXPORT_DE(espace, creeFigureVXPourFenetreExterne)(fenetre, nullptr, fondMarque)) != 0) {
                EXPORT_DE(espace, VXExecuterTexte)(static_cast<std::int16_t>(n), ("Figure Volfig\r\n" + objets).c_str());
            }
        }
        for (const std::string& t : boites.textes()) ADD_FAILURE() << "message box: " << t;
        if (n == 0) return 0;
        figures_.push_back({m, p, n});
        const auto n16 = static_cast<std::int16_t>(n);
        if (m == Moteur::plan) {
            if (p == Place::hebergee) EXPORT_DE(plan, FXChangeCouleurFondFigure)(n16, fondMarque);
        } else {
            if (p == Place::hebergee) EXPORT_DE(espace, VXChangeCouleurFondFigure)(n16, fondMarque);
        }
        // What the host's paint handler does, or the owner of a figure
        // without host: the figure copied into its window.
        const HDC dc = GetDC(fenetre);
        if (p == Place::hebergee) {
            if (m == Moteur::plan)
                EXPORT_DE(plan, FXRepeintFigure)(n16, dc);
            else
                EXPORT_DE(espace, VXRepeintFigure)(n16, dc);
        } else {
            if (m == Moteur::plan)
                EXPORT_DE(plan, repeintFigureFXparNumero)(n, dc);
            else
                EXPORT_DE(espace, repeintFigureVXparNumero)(n, dc);
        }
        ReleaseDC(fenetre, dc);
        tests::pompeMessages();
        return n;
    }

    // A menu command as the figure's window hands it over.
    void commande(Moteur m, std::int32_t n, std::uint32_t c) {
        FXMessageFigure message{WM_COMMAND, c, 0, 0, 0};
        if (m == Moteur::plan)
            EXPORT_DE(plan, traiteMessageFXParNumero)(static_cast<std::int16_t>(n), &message);
        else
            EXPORT_DE(espace, traiteMessageVXParNumero)(n, &message);
    }
    void rappels(Moteur m, std::int32_t n) {
        if (m == Moteur::plan)
            EXPORT_DE(plan, FXAfficheRappels)(static_cast<std::uint32_t>(n));
        else
            EXPORT_DE(espace, VXAfficheRappels)(static_cast<std::uint32_t>(n));
    }
    HMENU menu(Moteur m, std::int32_t n) {
        tests::BoucleMenu boucle;
        if (m == Moteur::plan) {
            boucle.montre([&] { return EXPORT_DE(plan, FXAfficheMenu)(n); });
            return EXPORT_DE(plan, FXMenuDeLaFigure)(n);
        }
        boucle.montre([&] { return EXPORT_DE(espace, VXAfficheMenu)(n); });
        return EXPORT_DE(espace, VXMenuDeLaFigure)(n);
    }

    // Every figure destroyed (its annex window with it), its questions answered.
    void detruitFigures() {
        const tests::RepondeurBoites r(IDNO, 6);
        for (const Faite& f : figures_) {
            const auto n16 = static_cast<std::int16_t>(f.numero);
            if (f.moteur == Moteur::plan) {
                if (f.place == Place::hebergee)
                    EXPORT_DE(plan, FXDetruitFigure)(n16);
                else
                    EXPORT_DE(plan, FXdetruitFigureMeme)(f.numero);
            } else {
                if (f.place == Place::hebergee)
                    EXPORT_DE(espace, VXDetruitFigure)(n16);
                else
                    EXPORT_DE(espace, VXdetruitFigureMeme)(f.numero);
            }
        }
        figures_.clear();
        tests::pompeMessages();
    }

    tests::BibliothequeChargee plan{"flatfig.dll"};
    tests::BibliothequeChargee espace{"volfig.dll"};

private:
    struct Faite {
        Moteur moteur;
        Place place;
        std::int32_t numero;
    };
    std::vector<Faite> figures_;
};

// A pixel the window must show at a place its layout gives.
struct Trace {
    const char* quoi;
    int x, y;
    COLORREF couleur;
};

struct CasFenetre {
    const char* nom;
    Moteur moteur;
    std::uint32_t commande;  // 0: the reminders window's export
    const char* classe;
    std::string legende;  // the whole caption, or its end when `finDeLegende`
    bool finDeLegende;
    std::vector<std::string> textes;  // each the text of a visible control
    std::vector<Trace> traces;
};

bool finitPar(const std::string& t, const std::string& fin) {
    return t.size() >= fin.size() && t.compare(t.size() - fin.size(), fin.size(), fin) == 0;
}

std::string rect(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

std::string couleur(COLORREF c) {
    char t[16];
    std::snprintf(t, sizeof t, "%06lX", static_cast<unsigned long>(c));
    return t;
}

const std::string annuler = "Annuler", aide = "Aide", ok = "Ok";

const std::vector<CasFenetre>& casFenetres() {
    static const std::vector<CasFenetre> cas = {
        {"plane command dialog", Moteur::plan, 15, "TFenDialog", "Milieu", false, {ok, annuler, "&R"}, {}},
        {"plane reminders chooser", Moteur::plan, 92, "FXChoixRappels", "Supprimer", false, {ok, annuler, aide}, {}},
        {"plane styles palette",
         Moteur::plan,
         88,
         "FXStyles",
         "Styles",
         false,
         {"R", "?", "X"},
         {{"line over \"Point\"", 4, 112, marine}, {"line over \"S\xE9lection\"", 4, 346, marine}}},
        {"plane function by values",
         Moteur::plan,
         128,
         "FXFenetreValFon",
         "Fonction d\xE9" "finie par valeurs",
         false,
         {"Nom de la fonction", "Ant\xE9" "c\xE9" "dent   Image", "Avec interpolation", "Ajouter", ok, annuler, aide},
         {}},
        {"plane menu filter",
         Moteur::plan,
         114,
         "FXFiltreMenus",
         "Filtrer les menus",
         true,
         {"Menus autoris\xE9s", "Menus interdits", ok, annuler, aide, ">>", "<<"},
         {}},
        {"plane reminders window",
         Moteur::plan,
         0,
         "FXRappels",
         "Objets de la figure",
         true,
         {"xx objet actuellement non valide"},
         {}},
        {"space command dialog", Moteur::espace, 15, "TFenDialogVX", "Milieu", false, {ok, annuler, "&R"}, {}},
        {"space reminders chooser", Moteur::espace, 92, "VXChoixRappels", "Supprimer", false, {ok, annuler, aide}, {}},
        {"space styles palette",
         Moteur::espace,
         88,
         "VXStyles",
         "Styles",
         false,
         {"R", "?", "X"},
         {{"line over \"Point\"", 4, 112, rougeFonce}, {"line over \"S\xE9lection\"", 4, 381, rougeFonce}}},
        {"space function by values",
         Moteur::espace,
         128,
         "VXFenetreValFon",
         "Fonction d\xE9" "finie par valeurs",
         false,
         {"Nom de la fonction", "Ant\xE9" "c\xE9" "dent   Image", "Avec interpolation", "Ajouter", ok, annuler, aide},
         {}},
        {"space menu filter",
         Moteur::espace,
         114,
         "VXFiltreMenus",
         "Filtrer les menus",
         true,
         {"Menus autoris\xE9s", "Menus interdits", ok, annuler, aide, ">>", "<<"},
         {}},
        {"space reminders window",
         Moteur::espace,
         0,
         "VXrappels",
         "Objets de la figure",
         true,
         {"xx objet actuellement non valide"},
         {}},
    };
    return cas;
}

// What is wrong with a capture of the window: the figure showing through
// it, too little of its own background between the controls, a text
// control that shows no text, a trace of its layout missing.
std::vector<std::string> defautsALEcran(const tests::CaptureEcran& image, const std::vector<tests::EnfantVisible>& enfants,
                                        const std::vector<RECT>& places, const CasFenetre& c) {
    std::vector<std::string> defauts;
    if (const int marques = image.nombre(fondMarque); marques != 0)
        defauts.push_back("the figure shows through the window: " + std::to_string(marques) + " pixels");
    // Between the controls, the button-face colour is the window's own (a
    // palette's cells leave it less than half of its area; a window that
    // paints no background shows none of it).
    int comptes = 0;
    const double fond = image.proportion(GetSysColor(COLOR_BTNFACE), places, &comptes);
    if (comptes > 0 && fond < 0.25)
        defauts.push_back("of " + std::to_string(comptes) + " pixels between the controls, " +
                          std::to_string(static_cast<int>(fond * 100)) + "% of the button face " +
                          couleur(GetSysColor(COLOR_BTNFACE)));
    // Each text control is seen: its text leaves ink on its background.
    for (const tests::EnfantVisible& e : enfants) {
        if (e.classe != "Static" || e.texte.empty()) continue;
        const COLORREF sous = image.pixel(e.place.right - 1, e.place.bottom - 1);
        const RECT encre = image.encre(sous, e.place);
        if (encre.left >= encre.right) defauts.push_back("\"" + e.texte + "\" at " + rect(e.place) + " shows no text");
    }
    for (const Trace& t : c.traces) {
        bool trouve = false;
        for (int dy = -1; dy <= 1 && !trouve; ++dy) trouve = image.pixel(t.x, t.y + dy) == t.couleur;
        if (!trouve)
            defauts.push_back(std::string(t.quoi) + ": (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ") is " +
                              couleur(image.pixel(t.x, t.y)) + ", expected " + couleur(t.couleur));
    }
    return defauts;
}

// What the window shows, checked against its row: caption, controls inside
// and apart, texts, its own background, the traces of its layout.
void verifieFenetre(HWND h, const CasFenetre& c, const std::string& nomImage) {
    const std::string legende = tests::texteFenetre(h);
    if (c.finDeLegende)
        EXPECT_TRUE(finitPar(legende, c.legende)) << legende;
    else
        EXPECT_EQ(legende, c.legende);

    RECT client{};
    GetClientRect(h, &client);
    const std::vector<tests::EnfantVisible> enfants = tests::enfantsVisibles(h);
    std::vector<RECT> places;
    // Inside the client area; a control may lose its last line of pixels
    // (the palettes place their buttons by the window's outer size).
    for (const tests::EnfantVisible& e : enfants) {
        places.push_back(e.place);
        const bool dedans = e.place.left >= 0 && e.place.top >= 0 && e.place.right <= client.right + 1 &&
                            e.place.bottom <= client.bottom + 1;
        EXPECT_TRUE(dedans) << e.classe << " \"" << e.texte << "\" at " << rect(e.place) << " leaves the client area "
                            << rect(client);
    }
    // A control that another covers cannot be seen (a label under the list);
    // edges that touch or share a pixel's line are not covering.
    for (std::size_t i = 0; i < enfants.size(); ++i)
        for (std::size_t j = i + 1; j < enfants.size(); ++j) {
            RECT commun{};
            IntersectRect(&commun, &enfants[i].place, &enfants[j].place);
            EXPECT_FALSE(commun.right - commun.left > 2 && commun.bottom - commun.top > 2)
                << enfants[i].classe << " \"" << enfants[i].texte << "\" " << rect(enfants[i].place) << " and "
                << enfants[j].classe << " \"" << enfants[j].texte << "\" " << rect(enfants[j].place);
        }
    for (const std::string& t : c.textes) {
        const bool vu = std::any_of(enfants.begin(), enfants.end(), [&](const auto& e) { return e.texte == t; });
        EXPECT_TRUE(vu) << "no visible control reads \"" << t << "\"";
    }

    // What the screen shows once the window's paint has reached it; on a
    // fault, the picture goes to the failure pictures' folder.
    const tests::CaptureEcran image = tests::CaptureEcran::clientDe(h);
    const std::vector<std::string> echecs = defautsALEcran(image, enfants, places, c);
    if (echecs.empty()) return;
    const std::string fichier = image.ecritImageEchec(nomImage);
    for (const std::string& e : echecs) ADD_FAILURE() << e << " (the screen: " << fichier << ")";
}

class FenetresEcran : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bancs.charges()); }
    Bancs bancs;
};

TEST_F(FenetresEcran, ChaqueFenetrePeintSonFond) {
    for (const Place place : {Place::hebergee, Place::sansHote}) {
        for (const CasFenetre& c : casFenetres()) {
            SCOPED_TRACE(std::string(c.nom) + ", " + nomPlace(place));
            // The host, or the window of the figure without host, fresh for
            // each window so that nothing of the last one is left on screen.
            tests::FenetreHote hote(640, 480);
            const tests::PanneauHote panneau(hote.hwnd());
            tests::FenetreExacte externe(640, 480);
            const HWND support = place == Place::hebergee ? hote.hwnd() : externe.hwnd();
            const HWND fenetreFigure = place == Place::hebergee ? panneau.hwnd() : externe.hwnd();
            if (place == Place::hebergee) {
                ShowWindow(externe.hwnd(), SW_HIDE);
                tests::metAuPremierPlan(hote.hwnd());
            } else {
                tests::metAuPremierPlan(externe.hwnd());
            }
            const std::int32_t n =
                bancs.figure(c.moteur, place, fenetreFigure, c.moteur == Moteur::plan ? objetsPlan : objetsEspace);
            ASSERT_NE(n, 0);
            if (c.commande != 0)
                bancs.commande(c.moteur, n, c.commande);
            else
                bancs.rappels(c.moteur, n);
            HWND h = nullptr;
            ASSERT_TRUE(tests::pompeMessagesJusqua(
                [&] { return (h = tests::fenetreDeClasse(support, c.classe)) != nullptr && IsWindowVisible(h); },
                3000));
            // A window without host opens at the screen's origin, among the
            // other programs' windows: it is taken out of their way.
            if (place == Place::sansHote) tests::metAuPremierPlan(h);
            verifieFenetre(h, c, std::string(c.classe) + (place == Place::hebergee ? "-hote" : "-seule"));
            bancs.detruitFigures();
        }
    }
}

// The captions of the first level of the pop-up menus, and of the first
// entries of "Créer", in each library's order; the last item is the help.
TEST_F(FenetresEcran, LegendesDesMenus) {
    struct Cas {
        Moteur moteur;
        std::vector<std::string> racine, creer;
    };
    const std::vector<std::string> creerPlan = {"&Point", "&Ligne", "&Transformation", "&Num\xE9rique"};
    const Cas cas[] = {
        {Moteur::plan, {"&Cr\xE9" "er", "&Piloter", "&Afficher", "&Divers", "&Editer", "Aide"}, creerPlan},
        {Moteur::espace, {"&Cr\xE9" "er", "&Piloter", "&Afficher", "&Divers", "&Editer", "&Vues", "Aide"}, {}},
    };
    const auto legendes = [](HMENU menu) {
        std::vector<std::string> r;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char t[256] = {};
            if (GetMenuStringA(menu, static_cast<UINT>(i), t, sizeof t, MF_BYPOSITION) > 0) r.emplace_back(t);
        }
        return r;
    };
    tests::FenetreHote hote(640, 480);
    const tests::PanneauHote panneau(hote.hwnd());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.moteur == Moteur::plan ? "plane" : "space");
        const std::int32_t n = bancs.figure(c.moteur, Place::hebergee, panneau.hwnd(),
                                            c.moteur == Moteur::plan ? objetsPlan : objetsEspace);
        ASSERT_NE(n, 0);
        const HMENU menu = bancs.menu(c.moteur, n);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(legendes(menu), c.racine);
        if (!c.creer.empty()) {
            const std::vector<std::string> creer = legendes(GetSubMenu(menu, 0));
            ASSERT_GE(creer.size(), c.creer.size());
            EXPECT_EQ(std::vector<std::string>(creer.begin(), creer.begin() + static_cast<long>(c.creer.size())),
                      c.creer);
        }
        bancs.detruitFigures();
    }
}

// A figure whose list of objects is longer than the host is high: the
// reminders window opens at its corner inside the host's client area, its
// bottom 25 pixels above the client's, its list (and the list's scroll bar)
// inside it.
TEST_F(FenetresEcran, RappelsDansLeClientDeLHote) {
    struct Cas {
        Moteur moteur;
        const char* classe;
        POINT coin;
        std::string objets;
    };
    std::string longuePlan = objetsPlan, longueEspace = objetsEspace;
    for (int i = 0; i < 120; ++i) {
        longuePlan += "P" + std::to_string(i) + " point libre\r\n";
        longueEspace += "P" + std::to_string(i) + " point libre dans l'espace\r\n";
    }
    const Cas cas[] = {
        {Moteur::plan, "FXRappels", {0, 0}, longuePlan},
        {Moteur::espace, "VXrappels", {25, 25}, longueEspace},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.classe);
        tests::FenetreHote hote(640, 480);
        const tests::PanneauHote panneau(hote.hwnd());
        const std::int32_t n = bancs.figure(c.moteur, Place::hebergee, panneau.hwnd(), c.objets);
        ASSERT_NE(n, 0);
        bancs.rappels(c.moteur, n);
        HWND h = nullptr;
        ASSERT_TRUE(tests::pompeMessagesJusqua(
            [&] { return (h = tests::fenetreDeClasse(hote.hwnd(), c.classe)) != nullptr && IsWindowVisible(h); },
            3000));
        RECT client{}, fenetre{};
        GetClientRect(hote.hwnd(), &client);
        GetWindowRect(h, &fenetre);
        MapWindowPoints(nullptr, hote.hwnd(), reinterpret_cast<POINT*>(&fenetre), 2);
        EXPECT_EQ(fenetre.left, c.coin.x);
        EXPECT_EQ(fenetre.top, c.coin.y);
        EXPECT_LE(fenetre.right, client.right);
        EXPECT_EQ(fenetre.bottom, client.bottom - 25) << "a long list fills the host down to 25 pixels above its bottom";
        RECT propre{};
        GetClientRect(h, &propre);
        for (const tests::EnfantVisible& e : tests::enfantsVisibles(h)) {
            EXPECT_LE(e.place.bottom, propre.bottom) << e.classe;
            EXPECT_LE(e.place.right, propre.right) << e.classe;
        }
        bancs.detruitFigures();
    }
}

}  // namespace
