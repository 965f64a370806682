// The comment editor of a space figure as a host and a person use it: menu
// command 120 opens it (annex kind 139) on the figure's comment with its
// preview drawn; "A&ctualiser" stores the text typed as the figure's comment
// (in the figure text and the comment window), tells the host 1025 then 1088
// and leaves one undo step; Esc and the close box change nothing; Ctrl+A
// does not select the whole comment; the mother window closes it (another
// annex window opening, or 0x81D) and shows it again (0x81C).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "test/support/ControlesHote.h"
#include "test/support/Encre.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr const char* classeEditeur = "VXEditeurCommentaire";
constexpr const char* classeFenetre = "VXFenCommentaire";
constexpr const char* classeApercu = "FXBoiteDefilante";
constexpr int idZone = 10, idAppliquer = 106;
constexpr std::uint32_t commandeEditeur = 120;

const std::string figureCommentee = "A point libre dans l'espace\r\nObjet libre A, param\xE8tres: 0, 0, 0\r\n"
                                    "Commentaire\r\nLe point \\A\\ et \\rac(2)\\";

// The whole text replaced as a paste would, which the box reports as a change.
void remplaceTout(HWND zone, const std::string& texte) {
    SendMessageA(zone, EM_SETSEL, 0, -1);
    SendMessageA(zone, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(texte.c_str()));
}

// The comment part of a figure text: what follows its "Commentaire" line,
// up to the end line; "(none)" without one.
std::string commentaireDe(const std::string& t) {
    const std::size_t debut = t.find("\r\nCommentaire\r\n");
    const std::size_t fin = t.rfind("\r\nFin de la figure");
    if (debut == std::string::npos || fin == std::string::npos || fin < debut + 15) return "(none)";
    std::string c = t.substr(debut + 15, fin - debut - 15);
    while (!c.empty() && (c.back() == '\r' || c.back() == '\n')) c.pop_back();
    return c;
}

class EditeurCommentaireVX : public tests::FigureUniqueVX {
protected:
    EditeurCommentaireVX() : FigureUniqueVX(figureCommentee) {}
    HWND editeur() const { return tests::fenetreDeClasse(hote.hwnd(), classeEditeur); }
    // Menu command 120; the editor comes once the loop has run.
    HWND ouvre(std::int16_t figure) {
        tests::commandeMenuVX(dll, figure, commandeEditeur);
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = editeur()) != nullptr; }, 3000);
        return h;
    }
    static bool partie(HWND h) {
        return tests::pompeMessagesJusqua([&] { return !IsWindow(h) || !IsWindowVisible(h); }, 3000);
    }
    static commun::TtableDesVariablesPartagees* partage() { return tests::partageVX(); }
};

// Opened on the comment under the figure's name and "Edition du commentaire",
// registered as kind 139, its preview drawn; a template click inserts at the
// caret in place of the selection.
TEST_F(EditeurCommentaireVX, OuvertParLaCommande120SurLeCommentaire) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(tests::texteFenetre(h).find("Edition du commentaire"), std::string::npos) << tests::texteFenetre(h);
    const HWND zone = GetDlgItem(h, idZone);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(tests::texteFenetre(zone), "Le point \\A\\ et \\rac(2)\\");
    ASSERT_NE(partage(), nullptr);
    EXPECT_EQ(partage()->genreAnnexe, commun::annexeEspace + 11);
    EXPECT_EQ(partage()->fenetreAnnexe, h);
    const HWND apercu = FindWindowExA(h, nullptr, classeApercu, nullptr);
    ASSERT_NE(apercu, nullptr);
    EXPECT_TRUE(IsWindowVisible(apercu));
    EXPECT_TRUE(tests::fenetreEncree(apercu)) << "the comment drawn in the preview";

    SendMessageA(zone, EM_SETSEL, 0, 2);
    RECT memo{};
    GetWindowRect(zone, &memo);
    MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&memo), 2);
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, memo.bottom + 5 + 11));
    tests::pompeMessages();
    EXPECT_EQ(tests::texteFenetre(zone), "PI point \\A\\ et \\rac(2)\\");
    EXPECT_EQ(texte(n).find("PI point"), std::string::npos) << "nothing stored before Ok";
}

// Ok stores the comment: the figure text and the comment window show it, the
// host is told 1025 then 1088.
TEST_F(EditeurCommentaireVX, ActualiserStockeLeCommentaire) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    remplaceTout(GetDlgItem(h, idZone), "Nouveau \\vec(u)\\\r\ndeux\r\n\r\n");
    hote.recus.clear();
    SendMessageA(h, WM_COMMAND, idAppliquer, 0);
    EXPECT_TRUE(partie(h));
    EXPECT_EQ(commentaireDe(texte(n)), "Nouveau \\vec(u)\\\r\ndeux") << texte(n);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisSecondAvis), 1u);
    EXPECT_EQ(EXPORT_DE(dll, VXfigureModifiee)(n), 1);

    // The comment window opens on the new comment.
    EXPORT_DE(dll, VXAfficheCommentaire)(static_cast<std::uint32_t>(n));
    HWND fenetre = nullptr;
    tests::pompeMessagesJusqua([&] { return (fenetre = tests::fenetreDeClasse(hote.hwnd(), classeFenetre)) != nullptr; },
                               3000);
    EXPECT_NE(fenetre, nullptr);
}

// Esc, and the close box confirmed after a change, store nothing and tell
// the host nothing; an empty text stored is no comment.
TEST_F(EditeurCommentaireVX, AnnulerNeChangeRien) {
    const std::string avant = texte(n);
    const std::int32_t modifiee = EXPORT_DE(dll, VXfigureModifiee)(n);
    hote.recus.clear();
    HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    remplaceTout(GetDlgItem(h, idZone), "annul\xE9");
    SendMessageA(h, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(partie(h));
    h = ouvre(n);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(h, idZone)), "Le point \\A\\ et \\rac(2)\\");
    remplaceTout(GetDlgItem(h, idZone), "ferm\xE9");
    {
        tests::RepondeurBoites r(IDYES);
        SendMessageA(h, WM_CLOSE, 0, 0);
        EXPECT_TRUE(r.aRepondu()) << "asked after a change";
    }
    EXPECT_TRUE(partie(h));
    EXPECT_EQ(texte(n), avant);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisSecondAvis), 0u);
    EXPECT_EQ(EXPORT_DE(dll, VXfigureModifiee)(n), modifiee);

    h = ouvre(n);
    ASSERT_NE(h, nullptr);
    remplaceTout(GetDlgItem(h, idZone), " \r\n");
    SendMessageA(h, WM_COMMAND, idAppliquer, 0);
    EXPECT_TRUE(partie(h));
    EXPECT_EQ(commentaireDe(texte(n)), "(none)") << texte(n);
}

// Ctrl+A in the text box leaves the selection as it was.
TEST_F(EditeurCommentaireVX, CtrlANeSelectionnePasTout) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    const HWND zone = GetDlgItem(h, idZone);
    SendMessageA(zone, EM_SETSEL, 3, 3);
    const auto [debut, fin] = tests::selectionApresCtrlA(zone);
    EXPECT_EQ(debut, 3u);
    EXPECT_EQ(fin, 3u);
    EXPECT_EQ(tests::texteFenetre(zone), "Le point \\A\\ et \\rac(2)\\");
}

// The comment window of another figure closes the editor first, storing
// nothing; the mother window closes it (0x81D) and shows it again (0x81C).
TEST_F(EditeurCommentaireVX, FermeEtRemontreParLaMere) {
    const std::string avant = texte(n);
    const std::int16_t autre = tests::figureHoteVX(dll, hote.hwnd(), figureCommentee, figures);
    ASSERT_NE(autre, 0);
    HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    remplaceTout(GetDlgItem(h, idZone), "perdu");
    EXPORT_DE(dll, VXAfficheCommentaire)(static_cast<std::uint32_t>(autre));
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000)) << "closed by the comment window";
    EXPECT_NE(tests::fenetreDeClasse(hote.hwnd(), classeFenetre), nullptr);
    EXPECT_EQ(texte(n), avant);

    h = ouvre(n);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(partage(), nullptr);
    const HWND mere = partage()->fenetreMereEspace;
    ASSERT_NE(mere, nullptr);
    ShowWindow(h, SW_HIDE);
    SendMessageA(mere, commun::messageMontreAnnexe, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return IsWindowVisible(h) != FALSE; }, 3000)) << "shown again";
    SendMessageA(mere, commun::messageFermeAnnexe, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000)) << "closed";
    EXPECT_EQ(partage()->genreAnnexe, 0);
    EXPECT_EQ(texte(n), avant);
}

}  // namespace
