/*
 * Drives a figure library through its table of exports and checks that a figure keeps its text and
 * its look whatever the size of its host window. The checks create a figure, take the text it
 * writes back and often a painted picture, then put it through undo, redo, a new text, the editor
 * or a resize and compare again. An answerer must be in place before a call that may open a
 * message box, because the box opens inside that call; its count then tells whether one appeared.
 * Figures are destroyed before their host windows go.
 */
#include "test/support/CreationsHote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commun/Messages.h"
#include "test/support/Encre.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"

namespace tests {

namespace {

// How many pixels of the rectangle [x1, x2) x [y1, y2) differ between two
// pictures.
int pixelsDifferents(const ImageLue& a, const ImageLue& b, int x1, int y1, int x2, int y2) {
    // The right and bottom bounds are left out. When they fall below the left and top ones nothing
    // is compared and the answer is 0: a 1 x 1 window, asked from 2 to -2, is judged by its text
    // alone.
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}
int pixelsDifferents(const ImageLue& a, const ImageLue& b, int largeur, int hauteur) {
    return pixelsDifferents(a, b, 0, 0, largeur, hauteur);
}

constexpr std::uint32_t commandeAnnuler = 93, commandeRefaire = 122;
constexpr int idTexteEditeur = 1, idAppliquerEditeur = 117;

// The picture the host's paint handler copies of figure n over a host
// window of that size.
struct ImageFigure {
    // The bitmap exists before the body paints into it. The picture is taken once, at
    // construction, so a later state of the figure needs another ImageFigure.
    ImageFigure(const ExportsFigures& x, std::int16_t n, int largeur, int hauteur) : image(largeur, hauteur) {
        x.peint(n, image.dc());
    }
    ImageLue image;
};

// The text given to the figure's editor, applied and the replacement
// confirmed: false when the editor did not open, did not ask or stayed open.
bool appliqueDansEditeur(const ExportsFigures& x, HWND hote, std::int16_t n, const std::string& texte) {
    x.afficheEditeur(n);
    const HWND editeur = fenetreDeClasse(hote, x.classeEditeur);
    if (editeur == nullptr) return false;
    SetWindowTextA(GetDlgItem(editeur, idTexteEditeur), texte.c_str());
    // Set up before the command is sent, since SendMessage returns only after the confirmation box
    // has been answered.
    RepondeurBoites confirmation(IDYES);
    SendMessageA(editeur, WM_COMMAND, idAppliquerEditeur, 0);
    // Exactly one box, with the expected question, must have been answered; only then does the
    // loop run, for 3000 ms at most, until the editor's window is gone.
    return confirmation.nombreReponses() == 1 &&
           confirmation.texteStatique().find("Remplacer la figure actuelle") != std::string::npos &&
           pompeMessagesJusqua([&] { return !IsWindow(editeur); }, 3000);
}

// A host window's size and the displays band and display place a figure
// asks in it, more than a small window's drawing holds.
struct FenetreEtBandeau {
    int largeur, hauteur, bandeau, xAffichage;
    // The case, for a failure's message.
    std::string trace() const {
        return std::to_string(largeur) + " x " + std::to_string(hauteur) + ", band " + std::to_string(bandeau) +
               ", display at x = " + std::to_string(xAffichage);
    }
};

// The figure of one display, t at (xAffichage, 180), with that band: its
// text and the two lines it must write back whatever the window.
struct FigureBandeau {
    // With a band of 442 and a display at 800, the two lines end in "442" and "(800,180)". They
    // are kept apart from the whole text so that the checks can look for each one in what the
    // figure writes back.
    FigureBandeau(const char* entete, const FenetreEtBandeau& c)
        : bandeau("Hauteur de la zone des affichages: " + std::to_string(c.bandeau)),
          place("Position de l'affichage t: (" + std::to_string(c.xAffichage) + ",180)"),
          texte(std::string(entete) + "\r\nt affichage du texte: bonjour\r\n" + bandeau + "\r\n" + place + "\r\n") {}
    // The order matters: members are initialised as declared, and texte is built from the two
    // before it.
    std::string bandeau, place, texte;
};

}  // namespace

// Every path gets a new figure in every window size. The text and picture taken just after
// creation are the reference, and both must be the same once the path has made the library read
// the text again.
void verifieRelecturesDansFenetres(const ExportsFigures& x, const char* entete) {
    // The first two windows are too small for what the figure asks: 300 x 150 against a band of
    // 200 and a display at x = 400. The last two have room for it.
    const FenetreEtBandeau cas[] = {
        {1, 1, 200, 400},
        {300, 150, 200, 400},
        {1000, 700, 200, 400},
        {1000, 700, 442, 800},
    };
    // A different display, u, so that the figure really loses t and its band before undo brings
    // them back.
    const std::string autre = std::string(entete) + "\r\nu affichage du texte: autre\r\n";
    // Each path reads the whole text of figure n, `texte`, again; only the
    // editor asks something (its own answerer confirms).
    const struct {
        const char* comment;
        std::function<bool(std::int16_t n, HWND hote, const std::string& texte)> relit;
        bool demande = false;
    } chemins[] = {
        {"undo after the host's new text",
         [&](std::int16_t n, HWND, const std::string&) {
             x.remplace(n, autre.c_str());
             x.commande(n, commandeAnnuler);
             return true;
         }},
        {"redo after undo back to the empty figure",
         [&](std::int16_t n, HWND, const std::string&) {
             // No change was made since the creation, so undo takes back the creation itself and
             // redo has to read the whole text again.
             x.commande(n, commandeAnnuler);
             x.commande(n, commandeRefaire);
             return true;
         }},
        {"the editor's Apply",
         [&](std::int16_t n, HWND hote, const std::string& texte) { return appliqueDansEditeur(x, hote, n, texte); },
         true},
        {"the host's whole text",
         [&](std::int16_t n, HWND, const std::string& texte) {
             x.remplace(n, texte.c_str());
             return true;
         }},
        {"the host's whole text given as lines, with a repaint",
         [&](std::int16_t n, HWND, const std::string& texte) {
             x.lignesEtRedessine(n, texte.c_str());
             return true;
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.trace());
        const FigureBandeau figure(entete, c);
        const FenetreExacte fenetre(c.largeur, c.hauteur);
        for (const auto& chemin : chemins) {
            SCOPED_TRACE(chemin.comment);
            // The second argument is a file's path and the third a text; the one not used is null.
            // A result of 0 means that no figure was made.
            const std::int16_t n = x.cree(fenetre.hwnd(), nullptr, figure.texte.c_str());
            ASSERT_NE(n, 0);
            // The reference is the text the figure writes, not the one it was given, so the later
            // comparison does not depend on how the library words or orders its lines.
            const std::string texte = texteDe(x, n);
            ASSERT_NE(texte.find(figure.bandeau), std::string::npos) << texte;
            ASSERT_NE(texte.find(figure.place), std::string::npos) << texte;
            const ImageFigure avant(x, n, c.largeur, c.hauteur);
            {
                // The editor's path has an answerer of its own that says yes, so none is put up
                // around it. For the other paths this one must end with a count of 0.
                std::optional<RepondeurBoites> boites;
                if (!chemin.demande) boites.emplace(IDOK, 3);
                EXPECT_TRUE(chemin.relit(n, fenetre.hwnd(), texte));
                if (boites) {
                    EXPECT_EQ(boites->nombreReponses(), 0) << boites->texteStatique();
                }
            }
            EXPECT_EQ(texteDe(x, n), texte);
            // The hosted drawing is a pixel less each way than the client;
            // its 2-pixel edge tells whether the figure is the active one
            // (the editor takes the activation): left out.
            const ImageFigure apres(x, n, c.largeur, c.hauteur);
            // For 300 x 150 the bounds are 297 and 147, left out: x runs from 2 to 296 and y from
            // 2 to 146. That is 300 less the missing pixel and the 2 pixels of the far edge.
            EXPECT_EQ(pixelsDifferents(avant.image, apres.image, 2, 2, c.largeur - 3, c.hauteur - 3), 0)
                << "the figure read again does not look as created";
            x.detruit(n);
            pompeMessages();
        }
    }
}

// Undo is judged against a second figure that is never changed but goes through the same two
// sizes, so no stored picture is needed. `taille` is the call that tells the library of a new
// size; it follows every change of the window here.
void verifieAnnulationApresRedimensionnement(const ExportsFigures& x, const std::function<void(std::int16_t)>& taille,
                                             const char* entete) {
    // From a window with room for the band and display to one too small for them, from one with
    // room to a larger one, and from one too small to one with room.
    const struct {
        FenetreEtBandeau premiere;
        int largeur, hauteur;  // the window's second size
    } cas[] = {
        {{1000, 700, 442, 800}, 300, 150},
        {{1000, 700, 442, 800}, 1200, 900},
        {{300, 150, 200, 400}, 1000, 700},
    };
    const auto redimensionne = [&](HWND fenetre, std::int16_t n, int largeur, int hauteur) {
        SetWindowPos(fenetre, nullptr, 0, 0, largeur, hauteur, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        taille(n);
    };
    for (const auto& c : cas) {
        // The host's new text before the resize, or after it.
        for (const bool changeAvant : {true, false}) {
            SCOPED_TRACE(c.premiere.trace() + ", then " + std::to_string(c.largeur) + " x " +
                         std::to_string(c.hauteur) + (changeAvant ? ", changed before" : ", changed after"));
            const FigureBandeau figure(entete, c.premiere);
            // The new text keeps the band and place lines and only adds a display, so both lines
            // must still be found after the change.
            const std::string change = figure.texte + "u affichage du texte: autre\r\n";
            RepondeurBoites boites(IDOK, 3);
            // The same figure, unchanged, through the same sizes: the picture
            // an undo must give.
            const FenetreExacte fenetreTemoin(c.premiere.largeur, c.premiere.hauteur);
            const std::int16_t temoin = x.cree(fenetreTemoin.hwnd(), nullptr, figure.texte.c_str());
            ASSERT_NE(temoin, 0);
            redimensionne(fenetreTemoin.hwnd(), temoin, c.largeur, c.hauteur);
            // Taken at the second size, the one the figure under test also has when its undo is
            // compared.
            const ImageFigure attendue(x, temoin, c.largeur, c.hauteur);

            const FenetreExacte fenetre(c.premiere.largeur, c.premiere.hauteur);
            const std::int16_t n = x.cree(fenetre.hwnd(), nullptr, figure.texte.c_str());
            ASSERT_NE(n, 0);
            const std::string texte = texteDe(x, n);
            ASSERT_NE(texte.find(figure.bandeau), std::string::npos) << texte;
            ASSERT_NE(texte.find(figure.place), std::string::npos) << texte;
            // In one order the text to undo to was last current at the second size, in the other
            // at the first. Either way the window has its second size by the time undo runs.
            if (!changeAvant) {
                redimensionne(fenetre.hwnd(), n, c.largeur, c.hauteur);
                EXPECT_EQ(texteDe(x, n), texte) << "a resize changes nothing the figure holds";
            }
            x.remplace(n, change.c_str());
            const std::string texteChange = texteDe(x, n);
            EXPECT_NE(texteChange.find("u affichage du texte: autre"), std::string::npos) << texteChange;
            EXPECT_NE(texteChange.find(figure.bandeau), std::string::npos) << "the host's text " << texteChange;
            EXPECT_NE(texteChange.find(figure.place), std::string::npos) << "the host's text " << texteChange;
            if (changeAvant) {
                redimensionne(fenetre.hwnd(), n, c.largeur, c.hauteur);
                EXPECT_EQ(texteDe(x, n), texteChange) << "a resize changes nothing the figure holds";
            }

            x.commande(n, commandeAnnuler);
            EXPECT_EQ(texteDe(x, n), texte) << "undo";
            const ImageFigure annulee(x, n, c.largeur, c.hauteur);
            EXPECT_EQ(pixelsDifferents(attendue.image, annulee.image, 2, 2, c.largeur - 3, c.hauteur - 3), 0)
                << "the figure undone does not look as it was";
            x.commande(n, commandeRefaire);
            EXPECT_EQ(texteDe(x, n), texteChange) << "redo";
            // Undo and redo are tried once more across a resize. Only texts are compared from here
            // on, because the unchanged figure stays at the second size.
            redimensionne(fenetre.hwnd(), n, c.premiere.largeur, c.premiere.hauteur);
            EXPECT_EQ(texteDe(x, n), texteChange) << "redo, back in the first size";
            x.commande(n, commandeAnnuler);
            EXPECT_EQ(texteDe(x, n), texte) << "undo, back in the first size";
            EXPECT_EQ(boites.nombreReponses(), 0) << boites.texteStatique();
            x.detruit(n);
            x.detruit(temoin);
            pompeMessages();
        }
    }
}

// The same line is treated in two ways. Inside a whole text it must be kept even in a 300 x 150
// window, without a box; given alone to a figure already there, that window must refuse it and a
// 1000 x 700 one take it.
void verifieDoubleCadreRelu(const ExportsFigures& x, const char* entete,
                            const char* cadre) {
    // The accented letters are written as their single bytes in the Windows Western code page, E0
    // and EA, so the line does not depend on the encoding of this source.
    const std::string ligne =
        std::string("Double cadre limitant l'image (impression ou copie) : ") + cadre + " par rapport \xE0 la fen\xEAtre";
    const std::string vide = std::string(entete) + "\r\nt affichage du texte: bonjour\r\n";
    const std::string figure = vide + ligne + "\r\n";
    const std::string fichier = fichierTemporaire((std::string("cadre") + x.extension).c_str(), figure);
    {
        const FenetreExacte petite(300, 150);
        const HWND h = petite.hwnd();
        const struct {
            const char* comment;
            std::function<std::int16_t()> cree;
        } lectures[] = {
            {"created from the text", [&] { return x.cree(h, nullptr, figure.c_str()); }},
            {"created from a file", [&] { return x.cree(h, fichier.c_str(), nullptr); }},
            {"the host's whole text",
             [&] {
                 const std::int16_t n = x.cree(h, nullptr, vide.c_str());
                 // A creation that failed passes its 0 on untouched, for the assertion in the loop
                 // to report.
                 if (n != 0) x.remplace(n, figure.c_str());
                 return n;
             }},
            {"undo after the host's new text",
             [&] {
                 const std::int16_t n = x.cree(h, nullptr, figure.c_str());
                 if (n != 0) x.remplace(n, vide.c_str());
                 if (n != 0) x.commande(n, commandeAnnuler);
                 return n;
             }},
        };
        for (const auto& l : lectures) {
            SCOPED_TRACE(l.comment);
            RepondeurBoites boites(IDOK, 3);
            const std::int16_t n = l.cree();
            ASSERT_NE(n, 0);
            const std::string texte = texteDe(x, n);
            EXPECT_NE(texte.find(ligne), std::string::npos) << texte;
            EXPECT_NE(texte.find("t affichage du texte: bonjour"), std::string::npos) << texte;
            EXPECT_EQ(boites.nombreReponses(), 0) << boites.texteStatique();
            x.detruit(n);
            pompeMessages();
        }
    }
    // A line on its own is held to the window it is given in.
    const struct {
        int largeur, hauteur;
        bool prise;
    } fenetres[] = {{300, 150, false}, {1000, 700, true}};
    const struct {
        const char* comment;
        const std::function<void(std::int16_t, const char*)>& execute;
    } exports[] = {{"lines", x.lignes}, {"lines with a repaint", x.lignesEtRedessine}};
    for (const auto& f : fenetres) {
        for (const auto& e : exports) {
            SCOPED_TRACE(std::to_string(f.largeur) + " x " + std::to_string(f.hauteur) + ", " + e.comment);
            const FenetreExacte fenetre(f.largeur, f.hauteur);
            const std::int16_t n = x.cree(fenetre.hwnd(), nullptr, vide.c_str());
            ASSERT_NE(n, 0);
            // Put up after the creation, so that it counts only the boxes of the line given alone.
            RepondeurBoites boites(IDOK, 3);
            e.execute(n, ligne.c_str());
            const std::string texte = texteDe(x, n);
            if (f.prise) {
                EXPECT_NE(texte.find(ligne), std::string::npos) << texte;
                EXPECT_EQ(boites.nombreReponses(), 0) << boites.texteStatique();
            } else {
                // Only the start of the line is searched for, so a frame kept with some other
                // value would be noticed too.
                EXPECT_EQ(texte.find("Double cadre"), std::string::npos) << texte;
                const auto& textes = boites.textes();
                EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const std::string& t) {
                    return t.find("Valeur incorrecte") != std::string::npos;
                })) << boites.texteStatique();
            }
            x.detruit(n);
            pompeMessages();
        }
    }
    std::remove(fichier.c_str());
}

// Three figures of the same text stand in one window at once, made in three ways, and must write
// back identical texts. The picture is checked only where the band is higher than the window.
void verifieCreationsDansFenetres(const ExportsFigures& x, const char* entete) {
    const FenetreEtBandeau cas[] = {
        {1, 1, 200, 400},      {10, 10, 200, 400},    {300, 150, 200, 400},
        {1000, 700, 200, 400}, {1000, 700, 442, 800},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.trace());
        const FigureBandeau figure(entete, c);
        const std::string fichier = fichierTemporaire((std::string("creation") + x.extension).c_str(), figure.texte);
        const FenetreExacte fenetre(c.largeur, c.hauteur);
        RepondeurBoites boites(IDOK, 3);
        // The three creations run here, in the order of the rows, with the answerer already up:
        // its count at the end covers them as well as the reading and painting.
        const struct {
            const char* comment;
            bool externe;
            std::int32_t figure;
        } creees[] = {
            {"over a host window, from the text", false, x.cree(fenetre.hwnd(), nullptr, figure.texte.c_str())},
            {"over a host window, from a file", false, x.cree(fenetre.hwnd(), fichier.c_str(), nullptr)},
            {"in the caller's own window, from a file", true, x.creeExterne(fenetre.hwnd(), fichier.c_str())},
        };
        std::string premier;
        for (const auto& f : creees) {
            SCOPED_TRACE(f.comment);
            ASSERT_NE(f.figure, 0);
            // Reading and painting take the 16-bit number, while detruitExterne is given back the
            // whole 32-bit value creeExterne returned.
            const auto n = static_cast<std::int16_t>(f.figure);
            const std::string texte = texteDe(x, n);
            EXPECT_NE(texte.find(figure.bandeau), std::string::npos) << texte;
            EXPECT_NE(texte.find(figure.place), std::string::npos) << texte;
            // The first figure's text becomes the reference for the two that follow.
            if (premier.empty()) premier = texte;
            EXPECT_EQ(texte, premier);
            // Of the five cases only 300 x 150 gets here: it is wide enough and its 150 is below
            // the band of 200. The 1 and 10 pixel windows are too narrow, and 700 exceeds both 200
            // and 442.
            if (c.largeur >= 300 && c.hauteur < c.bandeau) {
                // A window lower than the band, wide enough for some of the
                // display's text: that text within the window, its frame
                // left out (the figure holds nothing else there).
                const ImageLue image(c.largeur, c.hauteur);
                x.peint(n, image.dc());
                EXPECT_GT(image.autresQue(RGB(255, 255, 255), 2, 2, c.largeur - 4, c.hauteur - 4), 0)
                    << "the display is not inside the window";
            }
            if (f.externe)
                x.detruitExterne(f.figure);
            else
                x.detruit(n);
        }
        EXPECT_EQ(boites.nombreReponses(), 0) << boites.texteStatique();
        pompeMessages();
        std::remove(fichier.c_str());
    }
}

// Creating a figure from a faulty text opens a box, and while that creation still waits for the
// answer another figure is given a new text and painted. Its host must be told, and its picture
// must match that of a figure created afresh from the same text in a window of the same size.
void verifieAutreFigurePendantCreation(const ExportsFigures& x, const char* entete) {
    const std::string avant = std::string(entete) + "\r\nt affichage du texte: avant\r\n";
    const std::string apres =
        std::string(entete) + "\r\nt affichage du texte: apres\r\nHauteur de la zone des affichages: 60\r\n";
    const std::string fautive = std::string(entete) + "\r\nce n'est pas une phrase\r\n";

    FenetreHote hoteAutre(320, 220);
    const std::int16_t autre = x.cree(hoteAutre.hwnd(), nullptr, avant.c_str());
    ASSERT_NE(autre, 0);
    {
        // Painted once: a back buffer that only a new paint makes new.
        const SIZE t = tailleClient(hoteAutre.hwnd());
        const ImageLue image(t.cx, t.cy);
        x.peint(autre, image.dc());
    }
    // Larger, the library not told: the next fit of the figure follows.
    // The figure's own follow of its host would fit it too, on a timer: its
    // picture is read at once after the change, before any timer runs.
    SetWindowPos(hoteAutre.hwnd(), nullptr, 0, 0, 440, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Emptied here so that the notice counted later can only come from what follows, not from the
    // creation or the first paint.
    hoteAutre.recus.clear();
    const SIZE t = tailleClient(hoteAutre.hwnd());
    const ImageLue image(t.cx, t.cy);

    FenetreHote hoteCree;
    bool remplacee = false;
    std::int16_t creee = 0;
    {
        RepondeurBoites boites(IDOK, 5);
        boites.avantReponse([&](HWND) {
            // Boxes with another message are answered without any change, and a later box does not
            // make the change twice.
            if (remplacee || boites.texteStatique().find("non appliqu") == std::string::npos) return;
            // Set before the exports are called: should they open a box themselves, this function
            // is entered again and must return at once.
            remplacee = true;
            x.remplace(autre, apres.c_str());
            x.peint(autre, image.dc());
        });
        creee = x.cree(hoteCree.hwnd(), nullptr, fautive.c_str());
    }
    // Without the replacement `image` was never painted, and comparing it would tell nothing.
    ASSERT_TRUE(remplacee) << "no box said the text was not applied";
    EXPECT_GE(hoteAutre.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u) << "the host was not told";

    FenetreHote hoteTemoin(440, 300);
    const std::int16_t temoin = x.cree(hoteTemoin.hwnd(), nullptr, apres.c_str());
    ASSERT_NE(temoin, 0);
    // The pictures can be compared pixel by pixel only if both clients have the same size, so this
    // is made sure of first.
    ASSERT_EQ(t.cx, tailleClient(hoteTemoin.hwnd()).cx);
    ASSERT_EQ(t.cy, tailleClient(hoteTemoin.hwnd()).cy);
    const ImageLue attendue(t.cx, t.cy);
    x.peint(temoin, attendue.dc());
    // The hosted drawing is a pixel less each way than the client.
    EXPECT_EQ(pixelsDifferents(image, attendue, t.cx - 1, t.cy - 1), 0)
        << "the figure changed meanwhile is not fitted and painted anew";

    x.detruit(temoin);
    // The faulty text may have left no figure to destroy.
    if (creee != 0) x.detruit(creee);
    x.detruit(autre);
    pompeMessages();
}

}  // namespace tests
