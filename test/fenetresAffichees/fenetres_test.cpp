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
#include <functional>
#include <utility>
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
    // The figure's pop-up menu shown, `pendant` run from its loop (by
    // default it closes the menu).
    HMENU menu(Moteur m, std::int32_t n, std::function<void()> pendant = [] { EndMenu(); }) {
        tests::BoucleMenu boucle;
        if (m == Moteur::plan) {
            boucle.montre([&] { return EXPORT_DE(plan, FXAfficheMenu)(n); }, pendant);
            return EXPORT_DE(plan, FXMenuDeLaFigure)(n);
        }
        boucle.montre([&] { return EXPORT_DE(espace, VXAfficheMenu)(n); }, pendant);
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
    std::uint32_t commande;  // 0: the reminders window's export, or `ouvre`
    const char* classe;
    std::string legende;  // the whole caption, or its end when `finDeLegende`
    bool finDeLegende;
    std::vector<std::string> textes = {};  // each the text of a visible control
    std::vector<Trace> traces = {};
    // The window's own background (CLR_INVALID: the button face), read
    // between its controls, or over the whole client area when a control
    // filling it paints it (a grid, a scroll box, a text box).
    COLORREF fond = CLR_INVALID;
    bool fondSousLesEnfants = false;
    // The window draws something of its own where its background shows (a
    // message, a formula, a palette, a grid's or a text box's lines).
    bool dessine = false;
    std::vector<std::string> absents = {};  // texts no visible control may read
    // Opened by a button of the window the command opened: that window's
    // class and the button's text.
    const char* appelant = nullptr;
    const char* bouton = nullptr;
    // Opened otherwise than by a command or the reminders export.
    std::function<void(Bancs&, std::int32_t)> ouvre = {};
    std::string objets = {};  // the figure's objects, when not the common ones
    // The client area's height and width, or its least width, as the
    // layout gives them (0: not checked).
    int hauteurClient = 0, largeurClient = 0, largeurClientMin = 0;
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
const std::string titreTexte = "Texte avec expressions non dessin\xE9" "es",
                  titreDessin = "Texte avec expressions dessin\xE9" "es";
constexpr COLORREF blanc = RGB(255, 255, 255), jauneClair = RGB(255, 255, 224);

// A short comment, drawn in the comment window.
const std::string commentaire = "Commentaire\r\nLe point \\A\\ et \\rac(2)\\";
// A table command run by its name: two columns of 4 and 2 characters (x
// by halves with one decimal, y whole), and of 5 and 4 in space.
const std::string tableauPlan =
    "x r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 7\r\ny = 2*x - 1\r\n"
    "t (touche T) tableau de (x, 1) (y, 2) \xE0 partir de 0 (pas 0.5) (4 lignes)\r\n";
const std::string tableauEspace =
    "x r\xE9" "el libre de [-10,10]\r\n   Objet libre x, param\xE8tre: 4\r\ny = 2*x\r\n"
    "t (touche T) tableau de (x,2) (y,2) \xE0 partir de 1.5 (pas -3.75) (2 lignes)\r\n";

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
        // The figure-text editor: its text box fills it and shows the text.
        {.nom = "plane figure-text editor", .moteur = Moteur::plan, .commande = 118, .classe = "FXEditeurFigure",
         .legende = "Edition du texte", .finDeLegende = true, .fond = blanc, .fondSousLesEnfants = true,
         .dessine = true},
        {.nom = "space figure-text editor", .moteur = Moteur::espace, .commande = 0, .classe = "VXEditeurFigure",
         .legende = "Edition du texte", .finDeLegende = true, .fond = blanc, .fondSousLesEnfants = true,
         .dessine = true,
         .ouvre = [](Bancs& b, std::int32_t n) { EXPORT_DE(b.espace, VXAfficheEditeurFigure)(static_cast<std::uint32_t>(n)); }},
        // The comment window: white, the comment drawn in it, 318 wide for a
        // short comment.
        {.nom = "plane comment window", .moteur = Moteur::plan, .commande = 0, .classe = "FXFenCommentaire",
         .legende = "Commentaire", .finDeLegende = true, .fond = blanc, .fondSousLesEnfants = true, .dessine = true,
         .ouvre = [](Bancs& b, std::int32_t n) { EXPORT_DE(b.plan, FXAfficheCommentaire)(static_cast<std::uint32_t>(n)); },
         .objets = objetsPlan + commentaire, .largeurClient = 318},
        {.nom = "space comment window", .moteur = Moteur::espace, .commande = 0, .classe = "VXFenCommentaire",
         .legende = "Commentaire", .finDeLegende = true, .fond = blanc, .fondSousLesEnfants = true, .dessine = true,
         .ouvre = [](Bancs& b, std::int32_t n) { EXPORT_DE(b.espace, VXAfficheCommentaire)(static_cast<std::uint32_t>(n)); },
         .objets = objetsEspace + commentaire, .largeurClient = 318},
        // The comment editor: light yellow, its two titles, its palette drawn.
        {.nom = "plane comment editor", .moteur = Moteur::plan, .commande = 120, .classe = "FXEditeurCommentaire",
         .legende = "Edition du commentaire", .finDeLegende = true, .textes = {titreTexte, titreDessin},
         .fond = jauneClair, .dessine = true, .objets = objetsPlan + commentaire},
        {.nom = "space comment editor", .moteur = Moteur::espace, .commande = 120, .classe = "VXEditeurCommentaire",
         .legende = "Edition du commentaire", .finDeLegende = true, .textes = {titreTexte, titreDessin},
         .fond = jauneClair, .dessine = true, .objets = objetsEspace + commentaire},
        // The table of values: its grid fills it, white where no row is;
        // 300 high, and as wide as its columns (each 10 pixels a character
        // plus 12) and 16 more.
        {.nom = "plane table of values", .moteur = Moteur::plan, .commande = 0, .classe = "FXTableauDeValeurs",
         .legende = "Tableau de valeurs", .finDeLegende = true, .fond = blanc, .fondSousLesEnfants = true,
         .dessine = true, .ouvre = [](Bancs& b, std::int32_t n) { EXPORT_DE(b.plan, FXExecuteCommande)(static_cast<std::int16_t>(n), "t"); },
         .objets = tableauPlan, .hauteurClient = 300, .largeurClientMin = (50 + 2) + (30 + 2) + 16},
        {.nom = "space table of values", .moteur = Moteur::espace, .commande = 0, .classe = "VXTableauDeValeurs",
         .legende = "Tableau de valeurs", .finDeLegende = true, .fond = blanc, .fondSousLesEnfants = true,
         .dessine = true, .ouvre = [](Bancs& b, std::int32_t n) { EXPORT_DE(b.espace, VXExecuteCommande)(static_cast<std::int16_t>(n), "t"); },
         .objets = tableauEspace, .hauteurClient = 300, .largeurClientMin = (60 + 2) + (50 + 2) + 16},
        // The reminders chooser in reply mode, beside the dialog or the
        // palette that opened it: no help button.
        {.nom = "plane reminders chooser of the dialog", .moteur = Moteur::plan, .commande = 15,
         .classe = "FXChoixRappels", .legende = "Rappels utiles", .finDeLegende = false, .textes = {ok, annuler},
         .absents = {aide}, .appelant = "TFenDialog", .bouton = "&R"},
        {.nom = "plane reminders chooser of the palette", .moteur = Moteur::plan, .commande = 88,
         .classe = "FXChoixRappels", .legende = "Rappels utiles", .finDeLegende = false, .textes = {ok, annuler},
         .absents = {aide}, .appelant = "FXStyles", .bouton = "R"},
        {.nom = "space reminders chooser of the dialog", .moteur = Moteur::espace, .commande = 15,
         .classe = "VXChoixRappels", .legende = "Rappels utiles", .finDeLegende = false, .textes = {ok, annuler},
         .absents = {aide}, .appelant = "TFenDialogVX", .bouton = "&R"},
        {.nom = "space reminders chooser of the palette", .moteur = Moteur::espace, .commande = 88,
         .classe = "VXChoixRappels", .legende = "Rappels utiles", .finDeLegende = false, .textes = {ok, annuler},
         .absents = {aide}, .appelant = "VXStyles", .bouton = "R"},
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
    // Between the controls, the window's own colour (a palette's cells
    // leave it less than half of its area; a window that paints no
    // background shows none of it).
    const COLORREF sienne = c.fond == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : c.fond;
    const std::vector<RECT> exclues = c.fondSousLesEnfants ? std::vector<RECT>{} : places;
    const char* const ou = c.fondSousLesEnfants ? "of the client area" : "between the controls";
    int comptes = 0;
    const double fond = image.proportion(sienne, exclues, &comptes);
    if (comptes > 0 && fond < 0.25)
        defauts.push_back("of " + std::to_string(comptes) + " pixels " + ou + ", " +
                          std::to_string(static_cast<int>(fond * 100)) + "% of its background " + couleur(sienne));
    if (c.dessine && comptes > 0 && fond == 1.0)
        defauts.push_back(std::string("nothing drawn ") + ou + ": all of it " + couleur(sienne));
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
    for (const std::string& t : c.absents) {
        const bool vu = std::any_of(enfants.begin(), enfants.end(), [&](const auto& e) { return e.texte == t; });
        EXPECT_FALSE(vu) << "a visible control reads \"" << t << "\"";
    }
    if (c.hauteurClient != 0) {
        EXPECT_EQ(client.bottom, c.hauteurClient) << "the client area's height";
    }
    if (c.largeurClient != 0) {
        EXPECT_EQ(client.right, c.largeurClient) << "the client area's width";
    }
    EXPECT_GE(client.right, c.largeurClientMin) << "the client area's width";

    // What the screen shows once the window's paint has reached it; on a
    // fault, the picture goes to the failure pictures' folder.
    const tests::CaptureEcran image = tests::CaptureEcran::clientDe(h);
    const std::vector<std::string> echecs = defautsALEcran(image, enfants, places, c);
    if (echecs.empty()) return;
    const std::string fichier = image.ecritImageEchec(nomImage);
    for (const std::string& e : echecs) ADD_FAILURE() << e << " (the screen: " << fichier << ")";
}

// A row's name as a file's: its spaces and quotes as dashes.
std::string nomFichier(std::string nom) {
    for (char& c : nom)
        if (c == ' ' || c == '"' || c == ',') c = '-';
    return nom;
}

// Presses the button reading `texte` of the window of that class, once it is
// shown.
void presseBouton(HWND support, const char* classe, const std::string& texte) {
    HWND appelant = nullptr;
    ASSERT_TRUE(tests::pompeMessagesJusqua(
        [&] { return (appelant = tests::fenetreDeClasse(support, classe)) != nullptr && IsWindowVisible(appelant); },
        3000))
        << classe;
    const std::vector<tests::EnfantVisible> enfants = tests::enfantsVisibles(appelant);
    const auto bouton = std::find_if(enfants.begin(), enfants.end(), [&](const auto& e) { return e.texte == texte; });
    ASSERT_NE(bouton, enfants.end()) << "no button of " << classe << " reads \"" << texte << "\"";
    SendMessageA(bouton->hwnd, BM_CLICK, 0, 0);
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
            const std::string& objets =
                !c.objets.empty() ? c.objets : c.moteur == Moteur::plan ? objetsPlan : objetsEspace;
            const std::int32_t n = bancs.figure(c.moteur, place, fenetreFigure, objets);
            ASSERT_NE(n, 0);
            if (c.ouvre)
                c.ouvre(bancs, n);
            else if (c.commande != 0)
                bancs.commande(c.moteur, n, c.commande);
            else
                bancs.rappels(c.moteur, n);
            if (c.bouton != nullptr) {
                ASSERT_NO_FATAL_FAILURE(presseBouton(support, c.appelant, c.bouton));
            }
            HWND h = nullptr;
            ASSERT_TRUE(tests::pompeMessagesJusqua(
                [&] { return (h = tests::fenetreDeClasse(support, c.classe)) != nullptr && IsWindowVisible(h); },
                3000));
            // A window without host opens at the screen's origin, among the
            // other programs' windows: it is taken out of their way.
            if (place == Place::sansHote) tests::metAuPremierPlan(h);
            verifieFenetre(h, c, nomFichier(c.nom) + (place == Place::hebergee ? "-hote" : "-seule"));
            bancs.detruitFigures();
        }
    }
}

// The windows of the math writing, which a host opens without a figure: the
// alert box (modal, so read while its own loop runs), the expression window
// and the two editors, white, with their texts, what they draw themselves
// (the message, the formula, the palette's cells outlined in blue).
TEST_F(FenetresEcran, FenetresDeLEcritureMathematique) {
    tests::FenetreHote hote(640, 480);
    tests::metAuPremierPlan(hote.hwnd());
    constexpr COLORREF bleu = RGB(0, 0, 255);
    {
        SCOPED_TRACE("alert box");
        const CasFenetre alerte{.nom = "alert box", .moteur = Moteur::plan, .commande = 0, .classe = "#32770",
                                .legende = "Attention", .finDeLegende = false, .textes = {"Oui", "Non"},
                                .fond = GetSysColor(COLOR_WINDOW), .dessine = true};
        tests::RepondeurBoites r(11);
        r.avantReponse([&](HWND d) {
            tests::metAuPremierPlan(d);
            verifieFenetre(d, alerte, "alerte");
        });
        EXPECT_EQ(EXPORT_DE(bancs.plan, Alerte)("Le point \\A_1\\ est hors de la figure", "Attention", "Oui,Non"), 1);
        EXPECT_TRUE(r.aRepondu());
    }
    {
        SCOPED_TRACE("expression window");
        const CasFenetre expression{.nom = "expression window", .moteur = Moteur::plan, .commande = 0,
                                    .classe = "FXFenetreExpression", .legende = "Dessin d'une expression",
                                    .finDeLegende = false, .textes = {ok}, .fond = blanc, .dessine = true};
        const FXChaine255 formule = tests::chaineHote("\\x^2+1\\");
        EXPORT_DE(bancs.plan, montreExpression)(hote.hwnd(), &formule, tests::coinCapture.x,
                                                FLATFIG_PILE(tests::coinCapture.y));
        HWND h = nullptr;
        ASSERT_TRUE(tests::pompeMessagesJusqua(
            [&] { return (h = tests::fenetreDeClasse(hote.hwnd(), expression.classe)) != nullptr && IsWindowVisible(h); },
            3000));
        tests::metAuPremierPlan(h);
        verifieFenetre(h, expression, "expression");
        EXPORT_DE(bancs.plan, fermeFenetreExpression)();
    }
    const CasFenetre editeurs[] = {
        {.nom = "expression editor", .moteur = Moteur::plan, .commande = 0, .classe = "FXEditeurExpression",
         .legende = "Editeur d'expression", .finDeLegende = false,
         .textes = {"Expression en ligne", "Expression dessin\xE9" "e"},
         .traces = {{"the palette's first cell", 5, 72, bleu}}, .fond = blanc, .dessine = true},
        {.nom = "math-text editor", .moteur = Moteur::plan, .commande = 0, .classe = "FXEditeurTexteMaths",
         .legende = "Editeur de texte math\xE9matique", .finDeLegende = false, .textes = {titreTexte, titreDessin},
         .traces = {{"the palette's first cell", 5, 132, bleu}}, .fond = blanc, .dessine = true},
    };
    for (const Moteur m : {Moteur::plan, Moteur::espace}) {
        const tests::BibliothequeChargee& dll = m == Moteur::plan ? bancs.plan : bancs.espace;
        for (const CasFenetre& c : editeurs) {
            SCOPED_TRACE(std::string(c.nom) + (m == Moteur::plan ? ", through flatfig" : ", through volfig"));
            const bool expression = std::string(c.classe) == "FXEditeurExpression";
            const std::int32_t ouvert =
                expression ? EXPORT_DE(dll, AfficheEditeurExpression)(hote.hwnd(), "rac(x^2+1)")
                           : EXPORT_DE(dll, AfficheEditeurTexteMathematique)(hote.hwnd(), "Le point \\A_1\\");
            ASSERT_EQ(ouvert, 0);
            HWND h = nullptr;
            EXPECT_TRUE(tests::pompeMessagesJusqua(
                [&] { return (h = tests::fenetreDeClasse(hote.hwnd(), c.classe)) != nullptr && IsWindowVisible(h); },
                3000));
            if (h != nullptr) {
                tests::metAuPremierPlan(GetAncestor(h, GA_ROOT));
                verifieFenetre(h, c, nomFichier(c.nom) + (m == Moteur::plan ? "-flatfig" : "-volfig"));
            }
            char tampon[5000];
            if (expression)
                EXPORT_DE(dll, TermineEditeurExpression)(tampon);
            else
                EXPORT_DE(dll, TermineEditeurTexteMathematique)(tampon);
            tests::pompeMessages();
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

// The pop-up menus of this thread on the screen, from the first level down.
BOOL CALLBACK retiensMenu(HWND h, LPARAM l) {
    char classe[16] = {};
    GetClassNameA(h, classe, sizeof classe);
    if (std::string(classe) == "#32768" && IsWindowVisible(h)) reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
    return TRUE;
}

std::vector<HWND> menusOuverts() {
    std::vector<HWND> menus;
    EnumThreadWindows(GetCurrentThreadId(), retiensMenu, reinterpret_cast<LPARAM>(&menus));
    // Listed from the top of the stack: the level opened last first.
    std::reverse(menus.begin(), menus.end());
    return menus;
}

// What runs inside a menu's loop once `pret` holds (or its deadline has
// passed): a thread timer that only that loop dispatches.
class EtapeDuMenu {
public:
    EtapeDuMenu(std::function<bool()> pret, std::function<void()> action)
        : pret_(std::move(pret)), action_(std::move(action)) {}
    ~EtapeDuMenu() {
        if (armee() == this) armee() = nullptr;
    }
    EtapeDuMenu(const EtapeDuMenu&) = delete;
    EtapeDuMenu& operator=(const EtapeDuMenu&) = delete;
    void arme() {
        fin_ = GetTickCount64() + 5000;
        armee() = this;
        SetTimer(nullptr, 0, 20, &EtapeDuMenu::minuterie);
    }
    // The menu closed before the step ran: it runs no more.
    void desarme() {
        if (armee() == this) armee() = nullptr;
    }

private:
    static EtapeDuMenu*& armee() {
        static EtapeDuMenu* e = nullptr;
        return e;
    }
    static void CALLBACK minuterie(HWND, UINT, UINT_PTR id, DWORD) {
        EtapeDuMenu* e = armee();
        if (e != nullptr && !e->pret_() && GetTickCount64() < e->fin_) return;
        KillTimer(nullptr, id);
        armee() = nullptr;
        if (e != nullptr) e->action_();
    }
    std::function<bool()> pret_;
    std::function<void()> action_;
    ULONGLONG fin_ = 0;
};

// What is wrong with a menu level as the screen shows it: the figure
// showing through it, too little of the menu colour behind its items, an
// item whose caption leaves no ink in its place. Empty, and `montre` false,
// when the menu closed meanwhile.
std::vector<std::string> defautsMenu(HWND menu, const std::string& nomImage, bool& montre) {
    std::vector<std::string> defauts;
    constexpr UINT menuDeLaFenetre = 0x01E1;  // MN_GETHMENU
    const auto hmenu = reinterpret_cast<HMENU>(SendMessageA(menu, menuDeLaFenetre, 0, 0));
    tests::CaptureEcran image(RECT{});
    const bool arrivee = tests::peintEtAttend(menu, &image);
    montre = IsWindowVisible(menu) != FALSE && hmenu != nullptr;
    if (!montre) return defauts;
    if (!arrivee) defauts.push_back("the screen did not show the menu's paint");
    if (const int marques = image.nombre(fondMarque); marques != 0)
        defauts.push_back("the figure shows through the menu: " + std::to_string(marques) + " pixels");
    const COLORREF couleurMenu = GetSysColor(COLOR_MENU);
    if (const double part = image.proportion(couleurMenu, {}); part < 0.25)
        defauts.push_back(std::to_string(static_cast<int>(part * 100)) + "% of the menu colour " + couleur(couleurMenu));
    POINT coin{0, 0};
    ClientToScreen(menu, &coin);
    for (int i = 0; i < GetMenuItemCount(hmenu); ++i) {
        char texte[256] = {};
        if (GetMenuStringA(hmenu, static_cast<UINT>(i), texte, sizeof texte, MF_BYPOSITION) <= 0) continue;
        RECT place{};
        GetMenuItemRect(nullptr, hmenu, static_cast<UINT>(i), &place);
        OffsetRect(&place, -coin.x, -coin.y);
        // The item's own background, highlighted or not, at its bottom left.
        const COLORREF sous = image.pixel(place.left + 1, place.bottom - 2);
        const RECT encre = image.encre(sous, place);
        if (encre.left >= encre.right)
            defauts.push_back("\"" + std::string(texte) + "\" at " + rect(place) + " shows no text");
    }
    if (!defauts.empty()) defauts.push_back("the screen: " + image.ecritImageEchec(nomImage));
    return defauts;
}

// A pop-up menu opened below its first level, as a person opens "Créer"
// then its first entry: each level paints the menu colour and draws every
// caption in its item's place.
TEST_F(FenetresEcran, SousMenusALEcran) {
    tests::FenetreHote hote(640, 480);
    const tests::PanneauHote panneau(hote.hwnd());
    tests::metAuPremierPlan(hote.hwnd());
    for (const Moteur m : {Moteur::plan, Moteur::espace}) {
        SCOPED_TRACE(m == Moteur::plan ? "plane" : "space");
        const std::int32_t n =
            bancs.figure(m, Place::hebergee, panneau.hwnd(), m == Moteur::plan ? objetsPlan : objetsEspace);
        ASSERT_NE(n, 0);
        // Another program taking the focus closes an open menu: the menu is
        // opened again then, a few times at most.
        int niveaux = 0;
        for (int essai = 0; essai < 5 && niveaux < 3; ++essai) {
            bool vus = false;
            EtapeDuMenu etape{[] { return menusOuverts().size() >= 3; },
                              [&] {
                                  const std::vector<HWND> menus = menusOuverts();
                                  niveaux = static_cast<int>(menus.size());
                                  std::vector<std::string> defauts;
                                  vus = niveaux >= 3;
                                  for (std::size_t i = 0; i < menus.size() && vus; ++i)
                                      for (const std::string& d :
                                           defautsMenu(menus[i], "menu-" + std::to_string(i + 1), vus))
                                          defauts.push_back("menu level " + std::to_string(i + 1) + ": " + d);
                                  if (vus)
                                      for (const std::string& d : defauts) ADD_FAILURE() << d;
                                  EndMenu();
                              }};
            bancs.menu(m, n, [&] {
                // Down to "Cr\xE9" "er", right into it, right again into its
                // first entry: keys the menu's own loop reads.
                const std::vector<HWND> menus = menusOuverts();
                for (const WPARAM touche : {VK_DOWN, VK_RIGHT, VK_RIGHT})
                    PostMessageA(menus.empty() ? nullptr : menus.back(), WM_KEYDOWN, touche, 0);
                etape.arme();
            });
            etape.desarme();
            if (!vus) niveaux = 0;
        }
        EXPECT_EQ(niveaux, 3) << "the menu, \"Cr\xE9" "er\" and its first entry open";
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
