// The figure's comment as a person writes and reads it from a host: command
// 120 opens the comment editor once the loop runs; the text typed is stored
// by "A&ctualiser" (the host told with 1025 then 1088), is in the figure text
// and comes back from a saved file, however long; the close box asks before
// losing a change; the editor cannot be made smaller than 400 x 400.
// FXAfficheCommentaire shows the comment drawn in a window sized to it, as it
// was when the window opened. The library unloads with either window open.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "commun/Messages.h"
#include "test/support/ControlesHote.h"
#include "test/support/Encre.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const char* const figureSansCommentaire =
    "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";
const char* const figureCommentee =
    "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
    "Commentaire\r\nLe point \\A\\ et \\rac(2)\\";
constexpr const char* classeEditeur = "FXEditeurCommentaire";
constexpr const char* classeFenetre = "FXFenCommentaire";
constexpr const char* classeApercu = "FXBoiteDefilante";
constexpr std::uint32_t commandeEditeur = 120, commandeCommentaire = 79;
constexpr int idZone = 10, idAppliquer = 106;
constexpr WPARAM avisSecond = 1088;

// The whole text replaced as a paste would, which the box reports as a change.
void remplaceTout(HWND zone, const std::string& texte) {
    SendMessageA(zone, EM_SETSEL, 0, -1);
    SendMessageA(zone, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(texte.c_str()));
}

std::string texteDe(HWND h) {
    std::string t(static_cast<std::size_t>(GetWindowTextLengthA(h)) + 1, '\0');
    t.resize(static_cast<std::size_t>(GetWindowTextA(h, t.data(), static_cast<int>(t.size()))));
    return t;
}

// The child of that class of a window.
HWND enfantDeClasse(HWND parent, const char* classe) { return FindWindowExA(parent, nullptr, classe, nullptr); }

SIZE client(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return {r.right, r.bottom};
}

// A comment of `lignes` lines of 100 characters, each with a formula.
std::string longCommentaire(int lignes) {
    std::string t;
    for (int i = 0; i < lignes; ++i) {
        std::string ligne = "Ligne " + std::to_string(i) + " \\rac(" + std::to_string(i) + ")\\ ";
        ligne.resize(100, 'x');
        t += (i > 0 ? "\r\n" : "") + ligne;
    }
    return t;
}

class CommentaireHote : public tests::FigureHote {
protected:
    explicit CommentaireHote(const std::string& texteFigure = figureCommentee) : FigureHote(texteFigure) {}
    void SetUp() override {
        FigureHote::SetUp();
        if (HasFatalFailure()) return;
        afficheCommentaire = EXPORT_DE(dll, FXAfficheCommentaire);
        sauve = EXPORT_DE(dll, FXsauveFigure);
        modifiee = EXPORT_DE(dll, FXfigureModifiee);
        ASSERT_TRUE(afficheCommentaire && sauve && modifiee);
    }
    // The comment part of a figure text: what follows its "Commentaire" line.
    static std::string commentaireDe(const std::string& t) {
        const std::size_t debut = t.find("\r\nCommentaire\r\n");
        const std::size_t fin = t.rfind("\r\nFin de la figure");
        if (debut == std::string::npos || fin == std::string::npos || fin < debut + 15) return "(none)";
        return t.substr(debut + 15, fin - debut - 15);
    }
    // Command 120 of the figure; the editor comes once the loop has run.
    HWND ouvreEditeur() {
        EXPECT_EQ(commande(commandeEditeur), 1);
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classeEditeur)) != nullptr; },
                                   3000);
        return h;
    }
    HWND ouvreFenetre(std::int16_t figure) {
        afficheCommentaire(static_cast<std::uint32_t>(figure));
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classeFenetre)) != nullptr; },
                                   3000);
        return h;
    }
    bool partie(HWND h) {
        return tests::pompeMessagesJusqua([&] { return !IsWindow(h) || !IsWindowVisible(h); }, 3000);
    }

    decltype(EXPORT_DE(dll, FXAfficheCommentaire)) afficheCommentaire = nullptr;
    decltype(EXPORT_DE(dll, FXsauveFigure)) sauve = nullptr;
    decltype(EXPORT_DE(dll, FXfigureModifiee)) modifiee = nullptr;
};

// Each group its own suite, each well within its time limit under the
// emulated 32-bit Wine.
class CommentaireLongHote : public CommentaireHote {};
class CommentaireFenetreHote : public CommentaireHote {};
// A comment whose lines end with LF, CR or CR LF, the last one long.
class CommentaireLignesHote : public CommentaireHote {
protected:
    CommentaireLignesHote()
        : CommentaireHote(std::string(figureSansCommentaire) + "Commentaire\r\nun\ndeux\rtrois\r\n" + longue) {}
    static inline const std::string longue = std::string(300, 'x');
};

// Opened on the figure's comment, with the preview drawn; a template click
// inserts at the caret; the window keeps at least 400 x 400.
TEST_F(CommentaireHote, EditeurOuvertSurLeCommentaire) {
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    EXPECT_NE(texteDe(editeur).find("Edition du commentaire"), std::string::npos) << texteDe(editeur);
    const HWND zone = GetDlgItem(editeur, idZone);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(texteDe(zone), "Le point \\A\\ et \\rac(2)\\");
    const HWND apercu = enfantDeClasse(editeur, classeApercu);
    ASSERT_NE(apercu, nullptr);
    EXPECT_TRUE(IsWindowVisible(apercu));
    EXPECT_TRUE(tests::fenetreEncree(apercu)) << "the comment drawn in the preview";

    // The first template ("PI") at the caret, in place of the selection.
    SendMessageA(zone, EM_SETSEL, 0, 2);
    const RECT memo = [&] {
        RECT r{};
        GetWindowRect(zone, &r);
        MapWindowPoints(nullptr, editeur, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }();
    SendMessageA(editeur, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, memo.bottom + 5 + 11));
    tests::pompeMessages();
    EXPECT_EQ(texteDe(zone), "PI point \\A\\ et \\rac(2)\\");

    // The preview follows the text: hidden when empty; scrolled to keep the
    // caret's line in view at the end of a long text, left where it was
    // when typing at the start.
    remplaceTout(zone, "");
    EXPECT_FALSE(IsWindowVisible(apercu));
    remplaceTout(zone, longCommentaire(40));
    EXPECT_TRUE(IsWindowVisible(apercu));
    const int enBas = GetScrollPos(apercu, SB_VERT);
    EXPECT_GT(enBas, 0) << "scrolled toward the caret";
    SendMessageA(zone, EM_SETSEL, 0, 0);
    SendMessageA(zone, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("a"));
    EXPECT_EQ(GetScrollPos(apercu, SB_VERT), enBas);

    for (const SIZE demande : {SIZE{100, 100}, SIZE{390, 600}, SIZE{600, 120}}) {
        SetWindowPos(editeur, nullptr, 0, 0, demande.cx, demande.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT r{};
        GetWindowRect(editeur, &r);
        EXPECT_EQ(r.right - r.left, std::max<LONG>(demande.cx, 400));
        EXPECT_EQ(r.bottom - r.top, std::max<LONG>(demande.cy, 400));
    }
    // Grown, the controls follow: the text box 8 narrower than the client.
    SetWindowPos(editeur, nullptr, 0, 0, 700, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT boite{};
    GetWindowRect(zone, &boite);
    EXPECT_EQ(boite.right - boite.left, client(editeur).cx - 8);
}

// Ctrl+A in the text box selects the whole comment (not so in the space
// library's editor, built from the same window).
TEST_F(CommentaireHote, CtrlASelectionneTout) {
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    const HWND zone = GetDlgItem(editeur, idZone);
    SendMessageA(zone, EM_SETSEL, 3, 3);
    const auto [debut, fin] = tests::selectionApresCtrlA(zone);
    EXPECT_EQ(debut, 0u);
    EXPECT_EQ(fin, static_cast<DWORD>(texteDe(zone).size()));
    EXPECT_EQ(texteDe(zone), "Le point \\A\\ et \\rac(2)\\");
}

// The close box after a change asks 11161: No and Cancel keep the editor and
// its text, Yes closes it with nothing stored. Without a change nothing is asked.
TEST_F(CommentaireHote, FermetureApresChangementDemande) {
    const std::string avant = texte(n);
    HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    const HWND zone = GetDlgItem(editeur, idZone);
    remplaceTout(zone, "chang\xE9");
    for (const int bouton : {IDNO, IDCANCEL}) {
        tests::RepondeurBoites r(bouton);
        SendMessageA(editeur, WM_CLOSE, 0, 0);
        tests::pompeMessages();
        EXPECT_TRUE(r.aRepondu()) << bouton;
        EXPECT_NE(r.texteStatique().find("Le texte de l'\xE9" "diteur a \xE9t\xE9 modifi\xE9."), std::string::npos)
            << r.texteStatique();
        EXPECT_NE(r.texteStatique().find("Voulez-vous fermer quand m\xEAme?"), std::string::npos);
        EXPECT_TRUE(IsWindowVisible(editeur)) << bouton;
        EXPECT_EQ(texteDe(zone), "chang\xE9");
    }
    {
        tests::RepondeurBoites r(IDYES);
        SendMessageA(editeur, WM_CLOSE, 0, 0);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_TRUE(partie(editeur));
    EXPECT_EQ(texte(n), avant) << "nothing stored";
    // The second notice comes only with a stored comment (the first also
    // when the figure form loses the activation).
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 0u);

    editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    tests::RepondeurBoites r(IDNO);
    SendMessageA(editeur, WM_CLOSE, 0, 0);
    EXPECT_TRUE(partie(editeur));
    EXPECT_FALSE(r.aRepondu()) << "no question without a change";

    // Esc on the window cancels a change without a question.
    editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    remplaceTout(GetDlgItem(editeur, idZone), "annul\xE9");
    tests::RepondeurBoites echap(IDYES);
    SendMessageA(editeur, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(partie(editeur));
    EXPECT_FALSE(echap.aRepondu());
    EXPECT_TRUE(texte(n) == avant) << "the figure text changed";
}

// "A&ctualiser" stores the text typed, however long (well past 10,000
// bytes), tells the host, and the saved file loads with the same comment.
TEST_F(CommentaireLongHote, ActualiserStockeEtSurvitALaSauvegarde) {
    const std::string commentaire = longCommentaire(260);
    ASSERT_GT(commentaire.size(), 26000u);
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    remplaceTout(GetDlgItem(editeur, idZone), commentaire + "\r\n\r\n");
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    EXPECT_TRUE(partie(editeur));
    EXPECT_GE(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 1u);
    // 1025 comes before 1088.
    std::size_t premier = hote.recus.size(), second = 0;
    for (std::size_t i = 0; i < hote.recus.size(); ++i)
        if (hote.recus[i].message == WM_KEYUP) {
            if (hote.recus[i].wParam == commun::avisFigureModifiee) premier = std::min(premier, i);
            if (hote.recus[i].wParam == avisSecond) second = i;
        }
    EXPECT_LT(premier, second);
    EXPECT_TRUE(modifiee(n));
    EXPECT_TRUE(commentaireDe(texte(n)) == commentaire) << commentaireDe(texte(n)).size();

    const std::string nom = tests::fichierTemporaire("commentaire-long.txt", "");
    ASSERT_EQ(sauve(n, nom.c_str()), 0);
    const std::int16_t relue = cree(hote.hwnd(), nom.c_str(), nullptr, "");
    ASSERT_GT(relue, 0);
    EXPECT_TRUE(commentaireDe(texte(relue)) == commentaire) << commentaireDe(texte(relue)).size();
    detruit(relue);
    DeleteFileA(nom.c_str());

    // An empty text stores an empty comment.
    const HWND encore = ouvreEditeur();
    ASSERT_NE(encore, nullptr);
    remplaceTout(GetDlgItem(encore, idZone), "");
    SendMessageA(encore, WM_COMMAND, idAppliquer, 0);
    EXPECT_TRUE(partie(encore));
    EXPECT_EQ(texte(n).find(commentaire.substr(0, 40)), std::string::npos);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 2u);
}

// A comment too long for the figure text asks 11185 before storing: No
// keeps the editor open with nothing stored.
TEST_F(CommentaireLongHote, TropLongPourLaFigureDemandeConfirmation) {
    const std::string avant = texte(n);
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    const HWND zone = GetDlgItem(editeur, idZone);
    const std::string commentaire = longCommentaire(642);
    remplaceTout(zone, commentaire);
    ASSERT_EQ(texteDe(zone).size(), commentaire.size()) << "the box takes up to 65,536 characters";
    {
        tests::RepondeurBoites r(IDNO);
        SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
        tests::pompeMessages();
        EXPECT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("L'\xE9" "criture est incorrecte; Confirmez vous?"), std::string::npos)
            << r.texteStatique();
    }
    EXPECT_TRUE(IsWindowVisible(editeur));
    EXPECT_TRUE(texte(n) == avant) << "the figure text changed";
    // The second notice comes only with a stored comment (the first also
    // when the figure form loses the activation).
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 0u);
    // A shorter one is stored without a question.
    remplaceTout(zone, commentaire.substr(0, 20000));
    tests::RepondeurBoites r(IDNO);
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    EXPECT_TRUE(partie(editeur));
    EXPECT_FALSE(r.aRepondu());
    EXPECT_TRUE(commentaireDe(texte(n)) == commentaire.substr(0, 20000)) << commentaireDe(texte(n)).size();
}

// The text box keeps each line of the comment on one row, however long, and
// shows a line ended by a bare LF or CR as the line it is.
TEST_F(CommentaireLignesHote, UneLigneParLigneDuCommentaire) {
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    const HWND zone = GetDlgItem(editeur, idZone);
    EXPECT_EQ(SendMessageA(zone, EM_GETLINECOUNT, 0, 0), 4) << texteDe(zone);
    EXPECT_EQ(texteDe(zone), "un\r\ndeux\r\ntrois\r\n" + longue);
    EXPECT_EQ(SendMessageA(zone, EM_LINELENGTH, static_cast<WPARAM>(SendMessageA(zone, EM_LINEINDEX, 3, 0)), 0), 300)
        << "the long line on one row";
    remplaceTout(zone, longue + longue);
    EXPECT_EQ(SendMessageA(zone, EM_GETLINECOUNT, 0, 0), 1);
    SendMessageA(editeur, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(partie(editeur));
}

// A comment line that reads as the figure's end line is kept with the
// comment: the saved figure loads with the whole comment.
TEST_F(CommentaireLignesHote, LigneDeFinDansLeCommentaire) {
    const std::string commentaire = "Avant\r\nFin de la figure\r\nApr\xE8s";
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    remplaceTout(GetDlgItem(editeur, idZone), commentaire);
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    EXPECT_TRUE(partie(editeur));
    EXPECT_EQ(commentaireDe(texte()), commentaire);
    const std::string nom = tests::fichierTemporaire("commentaire-fin.k2f", "");
    ASSERT_EQ(sauve(n, nom.c_str()), 0);
    const std::int16_t relue = cree(hote.hwnd(), nom.c_str(), nullptr, "");
    ASSERT_GT(relue, 0);
    EXPECT_EQ(commentaireDe(texte(relue)), commentaire);
    detruit(relue);
    DeleteFileA(nom.c_str());
}

// The comment window shows the comment drawn, sized to it; opened twice it
// stays one window; it shows the comment as it was at its opening, and the
// next opening follows the new one.
TEST_F(CommentaireFenetreHote, FenetreMontreLeCommentaire) {
    HWND fenetre = ouvreFenetre(n);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_NE(texteDe(fenetre).find("Commentaire"), std::string::npos) << texteDe(fenetre);
    EXPECT_EQ(client(fenetre).cx, 318) << "a short comment";
    const LONG hauteurCourte = client(fenetre).cy;
    EXPECT_LT(hauteurCourte, 100);
    const HWND boite = enfantDeClasse(fenetre, classeApercu);
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(tests::fenetreEncree(boite)) << "the comment drawn";
    afficheCommentaire(static_cast<std::uint32_t>(n));
    tests::pompeMessages();
    EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), classeFenetre), fenetre) << "one window, shown again";
    EXPECT_TRUE(IsWindowVisible(fenetre));

    // The close box closes it (the figure's next annex window would only
    // show it again); a long comment is written in the editor.
    SendMessageA(fenetre, WM_CLOSE, 0, 0);
    EXPECT_TRUE(partie(fenetre));
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    remplaceTout(GetDlgItem(editeur, idZone), longCommentaire(40));
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    EXPECT_TRUE(partie(editeur));

    fenetre = ouvreFenetre(n);
    ASSERT_NE(fenetre, nullptr);
    RECT r{};
    GetWindowRect(fenetre, &r);
    EXPECT_EQ(r.bottom - r.top, 308) << "a tall comment: the highest window";
    EXPECT_GT(client(fenetre).cx, 318);
    EXPECT_LE(client(fenetre).cx, 788);
    const LONG style = GetWindowLongA(enfantDeClasse(fenetre, classeApercu), GWL_STYLE);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(enfantDeClasse(fenetre, classeApercu), SB_VERT, &si);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_GT(si.nMax + 1, static_cast<int>(si.nPage)) << "a vertical scroll bar for the rest";
}

// A figure without comment opens no window; a number of no figure neither.
TEST_F(CommentaireFenetreHote, SansCommentaireRien) {
    const std::int16_t vide = cree(hote.hwnd(), nullptr, figureSansCommentaire, "");
    ASSERT_GT(vide, 0);
    for (const std::uint32_t numero : {static_cast<std::uint32_t>(vide), 0u, 65u, 0xFFFF0000u}) {
        afficheCommentaire(numero);
        tests::pompeMessages();
        EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), classeFenetre), nullptr) << numero;
    }
    detruit(vide);
}

// The comment window of another figure closes the editor first.
TEST_F(CommentaireFenetreHote, FenetreDUneAutreFigureFermeLEditeur) {
    const std::int16_t autre = cree(hote.hwnd(), nullptr, figureCommentee, "");
    ASSERT_GT(autre, 0);
    const HWND editeur = ouvreEditeur();
    ASSERT_NE(editeur, nullptr);
    const HWND fenetre = ouvreFenetre(autre);
    EXPECT_NE(fenetre, nullptr);
    EXPECT_TRUE(partie(editeur));
    detruit(autre);
    tests::pompeMessages();
}

// The comment is drawn in black, whatever colour the figure's drawing left
// to the math writing (here the red of a point's name).
TEST_F(CommentaireFenetreHote, CommentaireEnNoirApresUnNomRouge) {
    const auto repeint = EXPORT_DE(dll, FXRepeintFigure);
    const auto redessine = EXPORT_DE(dll, FXRedessineBrutal);
    ASSERT_TRUE(repeint && redessine);
    const std::string texteRouge = std::string(figureSansCommentaire) +
                                   "Objet dessinable A, particularit\xE9s: rouge\r\nCommentaire\r\nUn commentaire";
    const std::int16_t rouge = cree(hote.hwnd(), nullptr, texteRouge.c_str(), "");
    ASSERT_GT(rouge, 0);
    tests::pompeMessages();
    const auto rougeatre = [](COLORREF p) {
        const int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
        return r > g + 64 && r > b + 64;
    };
    const auto nombreRouges = [&](const vcl::ContexteMemoire& m) {
        int n = 0;
        for (int y = 0; y < m.hauteur(); ++y)
            for (int x = 0; x < m.largeur(); ++x) n += rougeatre(m.pixel(x, y)) ? 1 : 0;
        return n;
    };
    redessine(rouge);
    {
        vcl::ContexteMemoire figure(640, 480);
        repeint(rouge, figure.dc());
        ASSERT_GT(nombreRouges(figure), 0) << "the point's name drawn in red";
    }
    const HWND fenetre = ouvreFenetre(rouge);
    ASSERT_NE(fenetre, nullptr);
    const HWND boite = enfantDeClasse(fenetre, classeApercu);
    ASSERT_NE(boite, nullptr);
    const SIZE taille = tests::tailleClient(boite);
    vcl::ContexteMemoire copie(taille.cx, taille.cy);
    tests::copieFenetrePeinte(boite, copie);
    const RECT e = tests::encre(copie);
    EXPECT_LT(e.left, e.right) << "the comment drawn";
    EXPECT_EQ(nombreRouges(copie), 0) << "no red in the comment";
    detruit(rouge);
    tests::pompeMessages();
}

// The library unloads with either window open, and loads again.
TEST(CommentaireChargement, DechargeAvecChaqueFenetre) {
    tests::FenetreHote hote;
    for (const auto& [commande, classe] : {std::pair{commandeEditeur, classeEditeur},
                                           std::pair{commandeCommentaire, classeFenetre}})
        for (const bool detruitFigure : {false, true}) {
            const HWND h = tests::fenetreOuverteAuDechargement(hote.hwnd(), figureCommentee, commande, classe,
                                                                detruitFigure);
            EXPECT_NE(h, nullptr) << classe;
            EXPECT_FALSE(IsWindow(h)) << classe << " goes with the library";
            tests::pompeMessages();
        }
}

}  // namespace
