/*
 * Plays host gestures on a hosted figure and checks what its window hears in return. casCommuns
 * and casDifferents build tables of rows, each an action with the codes, modified flag and names
 * expected after it, and verifieAvis runs them in order on one figure. The small helpers open,
 * click and close the library's windows, pumping messages so that posted ones arrive before a
 * check. Rows lean on the state earlier rows left, such as an open styles window or a mobile, so
 * their order matters. verifieRienApresLaFigureOtee instead checks the silence after the host has
 * taken a modified figure away.
 */
#include "test/support/AvisHote.h"

#include <memory>

#include "test/support/ActionAuPremierAvis.h"
#include "test/support/BoitesHote.h"
#include "test/support/FigureHote.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/TouchesTenues.h"

namespace tests {

namespace {

// Codes from 1025 up lie above the virtual keys, so a real key release is not taken for a notice.
// A move notice is 1032 plus its cause: 1033 is the keyboard step, cause 1.
constexpr WPARAM premierAvis = 1025, avisMouvement = 1032, pasClavier = 1033, saisie = 1048;
// These are message numbers, not WM_KEYUP codes; in a list of codes they show in decimal as 2032
// and 2033.
constexpr UINT messageFichierRefuse = 0x7F0, messageImpression = 0x7F1;
// Numbers handed to the library's command export, except timerHorloge, which is the timer id sent
// as the wParam of WM_TIMER.
constexpr std::uint32_t commandeStyles = 88, commandeAnnuler = 93, commandeProteger = 98, commandeDeproteger = 111,
                        commandePiloter = 77,
                        commandeRefaire = 122, commandeCommentaire = 120,
                        commandeImprimer = 301, timerHorloge = 271,
                        commandeAffecteVariable = 68, commandePointSurPoint = 69,
                        commandePointParCoordonnees = 70;
// The controls both libraries give these windows.
constexpr int idStylesRappels = 1, idStylesFermer = 3, idChoixOk = 1, idChoixAnnuler = 2, idListeChoix = 4,
              idEditeurTexte = 1, idEditeurAppliquer = 117, idCommentaireZone = 10,
              idCommentaireAppliquer = 106;

// One thing the host heard: code is the wParam of a notice or the number of a posted message, so
// that both kinds stand in one list and their relative order can be compared.
struct Avis {
    WPARAM code;
    LPARAM parametre;
};

// The notices, and the messages posted to the window the figure draws into
// that tell the host something (a file refused, a print asked for), by their
// message number.
std::vector<Avis> avisRecus(const FenetreHote& hote) {
    std::vector<Avis> avis;
    for (const MessageRecu& r : hote.recus) {
        // A message passes at most one of these two tests, as WM_KEYUP is neither of the posted
        // numbers, so nothing is recorded twice.
        if (r.message == WM_KEYUP && r.wParam >= premierAvis) avis.push_back({r.wParam, r.lParam});
        if (r.message == messageFichierRefuse || r.message == messageImpression) avis.push_back({r.message, r.lParam});
    }
    return avis;
}

// Both ends are included: 1032 and 1048 are moves, while 1025, 1028, 1088, 2032 and 2048 are not.
bool estMouvement(WPARAM code) { return code >= avisMouvement && code <= saisie; }

// Destroyed or merely hidden both count as gone, since a window may be kept for its next opening.
// False after 3 s if it is still showing.
bool partie(HWND fenetre) {
    return pompeMessagesJusqua([&] { return !IsWindow(fenetre) || !IsWindowVisible(fenetre); }, 3000);
}

// BM_CLICK is sent, so the button's handler has run when it returns; the pump then delivers what
// that handler posted.
void presse(HWND fenetre, int id) {
    SendMessageA(GetDlgItem(fenetre, id), BM_CLICK, 0, 0);
    pompeMessages();
}

// Line `ligne` of the chooser selected, then `bouton` pressed; the chooser
// gone after it.
void choisitLigneEtPresse(HWND choix, int ligne, int bouton) {
    // An ASSERT leaves only this function; the caller goes on until verifieAvis looks for a fatal
    // failure.
    ASSERT_NE(choix, nullptr);
    const HWND liste = GetDlgItem(choix, idListeChoix);
    // A list of one choice (command 77) takes its line as the current one.
    SendMessageA(liste, LB_SETSEL, TRUE, ligne);
    // LB_SETSEL works on a multiple-selection list and LB_SETCURSEL on a single-selection one;
    // each fails without effect on the other kind, so sending both serves either chooser.
    SendMessageA(liste, LB_SETCURSEL, static_cast<WPARAM>(ligne), 0);
    presse(choix, bouton);
    EXPECT_TRUE(partie(choix));
}

// The same with the line of that object.
void choisitEtPresse(HWND choix, const char* nom, int bouton) {
    ASSERT_NE(choix, nullptr);
    const int ligne = ligneDeObjet(GetDlgItem(choix, idListeChoix), nom);
    ASSERT_GE(ligne, 0) << nom << " is not listed";
    choisitLigneEtPresse(choix, ligne, bouton);
}

// The figure's form, laid over the host while the figure is active.
HWND forme(const FigureAvis& f) { return FindWindowExA(f.hote, nullptr, "FXFormeSansBord", nullptr); }

}  // namespace

void valideDialogue(const FigureAvis& f, std::uint32_t c, const std::vector<std::string>& champs) {
    // Set up before the dialog opens and kept to the end, so a box raised at any point of the
    // command is answered instead of blocking the test, then reported with its text.
    RepondeurBoites boites(IDOK, 2);
    valideDialogueCommande(f.hote, f.classeDialogue, [&] { f.x.commande(f.n, c); }, champs);
    EXPECT_FALSE(boites.aRepondu()) << testing::PrintToString(boites.textes());
}

void pilotageAucun(const FigureAvis& f) {
    f.x.commande(f.n, commandePiloter);
    choisitLigneEtPresse(annexeAttendue(f.hote, f.classeChoix), 0, idChoixOk);
}

void clicFigure(const FigureAvis& f, POINT p) {
    // Lives until the function returns, so it also covers a question that comes up while the queue
    // is being pumped.
    const RepondeurBoites oui(IDYES, 2);
    f.message(WM_LBUTTONDOWN, MK_LBUTTON, p);
    f.message(WM_LBUTTONUP, 0, p);
    pompeMessages();
}

void desactiveFigure(const FigureAvis& f) {
    // The handle is taken before the focus moves, because the wait below follows this very window
    // until it is no longer visible.
    const HWND h = forme(f);
    ASSERT_NE(h, nullptr) << "the figure is not active";
    SetFocus(f.hote);
    EXPECT_TRUE(pompeMessagesJusqua([&] { return !IsWindowVisible(h); }, 3000));
}

void verifieAvis(FenetreHote& hote, const std::vector<CasAvis>& cas, const FigureEcoutee& figure) {
    // Kept from row to row: a keyboard step (1033) stores the number of its mobile here, and a
    // later drag row compares its grab with it. -1 means no such step has run yet.
    LPARAM mobileAvant = -1;
    for (const CasAvis& c : cas) {
        SCOPED_TRACE(c.quoi);
        pompeMessages();
        // Saving clears the modified flag, so the flag read after the action tells of this row
        // alone. The messages are forgotten only after it, so nothing the pump or the save caused
        // is counted.
        ASSERT_TRUE(figure.sauve());
        ASSERT_FALSE(figure.modifiee());
        hote.recus.clear();
        std::string nomEntendu;
        {
            // Without a chosen notice the name is read at the last one: for {1048, 1032} that is
            // 1032. A row that expects nothing listens for code 0, which is below the notices.
            const WPARAM nomme = c.avisNomme != 0 ? c.avisNomme : (c.avis.empty() ? 0 : c.avis.back());
            // The name is asked for inside the host's handler, since the mobile may differ once
            // the action is over. The block ends the hook before the results are read, and the
            // wait stays inside it so that posted notices are heard too.
            const ActionAuPremierAvis a(hote.hwnd(), nomme, [&] { nomEntendu = figure.nomDuMobile(); });
            c.action();
            // A fatal failure inside an action only left that action. The later rows need the
            // state it should have produced, so the whole table stops here.
            if (testing::Test::HasFatalFailure()) return;
            // A posted notice comes once the loop has run.
            pompeMessagesJusqua([&] { return avisRecus(hote).size() >= c.avis.size(); }, 3000);
            // The wait can end as soon as the expected count is reached, at once for an empty
            // list. This further pump lets in a surplus notice, which the comparison below then
            // catches.
            pompeMessages();
        }
        const std::vector<Avis> recus = avisRecus(hote);
        std::vector<WPARAM> codes;
        for (const Avis& a : recus) codes.push_back(a.code);
        EXPECT_EQ(codes, c.avis);
        EXPECT_EQ(figure.modifiee(), c.modifiee);
        if (c.dernier != nullptr) {
            EXPECT_EQ(figure.dernierBouge(), c.dernier);
        }
        // The checks below take the first and last notices and the name heard at one of them,
        // which mean nothing if the sequence is not the expected one. The next row still runs.
        if (codes != c.avis) continue;
        if (c.nomDuMobile != nullptr && !c.avis.empty()) {
            EXPECT_EQ(nomEntendu, c.nomDuMobile);
        }
        for (const Avis& a : recus) {
            // Outside the move range the parameter must be 0, for the posted messages as well as
            // for 1025, 1028, 1088 and 2048.
            if (!estMouvement(a.code)) {
                EXPECT_EQ(a.parametre, 0) << a.code;
                continue;
            }
            // An object number must come with a name and 0 with an empty one: a clock tick with no
            // mobile names "" and carries 0. The grab is left out because it carries the previous
            // mobile, while the name is read at a later notice.
            if (c.nomDuMobile != nullptr && a.code != saisie) {
                EXPECT_EQ(a.parametre != 0, *c.nomDuMobile != '\0') << a.code;
            }
            if (a.code == pasClavier) mobileAvant = a.parametre;
        }
        // Holds for a drag such as {1048, 1032}. If the keyboard last moved r, the grab must carry
        // r's number and the final step another one, that of A.
        if (c.avis.size() > 1 && c.avis.front() == saisie) {
            EXPECT_EQ(recus.front().parametre, mobileAvant) << "the grab: the mobile before the drag";
            EXPECT_NE(recus.back().parametre, mobileAvant) << "a step: the dragged point";
        }
    }
}

HWND annexeAttendue(HWND hote, const char* classe) {
    HWND h = nullptr;
    // The search is repeated at each turn of the wait, as the window may not exist yet or may
    // exist hidden. After the deadline h can still be a hidden window, hence the second test
    // before it is returned.
    pompeMessagesJusqua([&] { return (h = fenetreDeClasse(hote, classe)) != nullptr && IsWindowVisible(h); }, 3000);
    return h != nullptr && IsWindowVisible(h) ? h : nullptr;
}

HWND ouvreStylesRouge(const FigureAvis& f) {
    f.x.commande(f.n, commandeStyles);
    const HWND styles = annexeAttendue(f.hote, f.classeStyles);
    // The press lands in the middle of the cell: (2 + 22) / 2 = 12 and (20 + 38) / 2 = 29. With no
    // window it is skipped and null goes back, for the caller to assert on.
    if (styles != nullptr) {
        // Red: cell 6, (2, 20)-(22, 38) in both libraries.
        SendMessageA(styles, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 29));
        pompeMessages();
    }
    return styles;
}

void fermeStyles(HWND styles) {
    ASSERT_NE(styles, nullptr);
    presse(styles, idStylesFermer);
    EXPECT_TRUE(partie(styles));
}

void verifieRienApresLaFigureOtee(FenetreHote& hote, const FigureAvis& f) {
    // The four pairings of where the host acts from and how it takes the figure away.
    const struct {
        const char* quoi;
        bool depuisLaFermeture;  // from the close's notice, else from the host's own code
        bool enPlace;            // the slot made anew in place, else the figure destroyed
    } cas[] = {
        {"destroyed from the host's own code", false, false},
        {"made anew in place from the host's own code", false, true},
        {"destroyed from the notice of the styles window's close", true, false},
        {"made anew in place from the notice of the styles window's close", true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The figure was made again at the end of the previous case, so it has to be activated
        // anew before it can lose the activation.
        f.clicHote(0, f.surRien);
        const HWND styles = ouvreStylesRouge(f);
        ASSERT_NE(styles, nullptr);
        clicFigure(f, f.surD);
        // Without this the silence checked later would prove nothing: losing the activation sends
        // 1025 only when the figure is modified, as two rows of casCommuns show.
        ASSERT_TRUE(f.ecoute.modifiee()) << "the style click";
        const auto ote = [&] {
            if (c.enPlace) {
                f.x.creeSur(f.n, nullptr, f.texte.c_str());
                return;
            }
            f.x.detruit(f.n);
        };
        // Forgets the 1025 that the style click itself sent, so the count below starts at the
        // moment the figure is taken away.
        hote.recus.clear();
        // Heard up to the step-in: the close's notice, recorded once the
        // host's handler returns.
        std::size_t avant = 0;
        if (c.depuisLaFermeture) {
            // ote runs within the host window's procedure while the close's 1025 is being handled,
            // and only once even if more notices follow. The hook ends with this block, so the
            // host has its own procedure back before the queue is emptied.
            const ActionAuPremierAvis a(hote.hwnd(), premierAvis, ote);
            fermeStyles(styles);
            ASSERT_TRUE(a.aAgi()) << "the close sent no notice";
            avant = 1;
        } else {
            ote();
        }
        pompeMessages();
        std::vector<WPARAM> codes;
        for (const Avis& a : avisRecus(hote)) codes.push_back(a.code);
        // Exactly one code from the close's notice, none from the host's own code; a surplus one
        // would come from the figure already taken away.
        EXPECT_EQ(codes.size(), avant) << "heard: " << testing::PrintToString(codes);
        if (!c.enPlace) {
            // f cannot be changed here and its closures use f.n, so the new figure must get the
            // same number back or the next case would address another slot.
            ASSERT_EQ(f.x.cree(f.hote, nullptr, f.texte.c_str()), f.n) << "the figure made again in its slot";
        }
        pompeMessages();
    }
}

std::vector<CasAvis> casCommuns(const FigureAvis& f) {
    // The rows keep f by reference, so it must outlive the table. The rest is copied into them;
    // copies of the shared pointer point to one HWND, which is how a later row closes the window
    // an earlier one opened.
    const std::int16_t n = f.n;
    // The styles window, from the row that opens it to the row that closes it.
    const auto styles = std::make_shared<HWND>(nullptr);
    // For actions that must fail: the box is answered so the call can return, and the row fails if
    // no box came.
    const auto boites = [](const std::function<void()>& action) {
        RepondeurBoites r(IDOK, 3);
        action();
        EXPECT_TRUE(r.aRepondu()) << "the failure is told";
    };
    const std::string ligneFausse = "ligne fausse";
    return {
        {"a host's line moves A", [=, &f] { f.x.lignes(n, f.ligneA.c_str()); }, {1025, 1088}, false, ""},
        {"a host's lines with a repaint", [=, &f] { f.x.lignesEtRedessine(n, "q1 = 3\r\nq2 = 4"); }, {1025, 1088},
         false},
        {"a line that fails", [=, &f] { boites([&] { f.x.lignes(n, ligneFausse.c_str()); }); }, {}, false},
        {"a line that fails, with a repaint",
         [=, &f] { boites([&] { f.x.lignesEtRedessine(n, ligneFausse.c_str()); }); }, {}, false},
        {"a free real assigned by the host", [=, &f] { f.affecte("r", 2); }, {}, true, ""},
        {"a keyboard step of r", [=, &f] { f.message(WM_KEYDOWN, VK_UP, {}); }, {1033}, true, "r", "r"},
        {"a drag of A", [=, &f] { f.glisseA(); }, {1048, 1032}, true, "A", "A"},
        {"a host's line moves A back", [=, &f] { f.x.lignes(n, f.ligneA.c_str()); }, {1025, 1088}, false, "A"},
        {"a command object assigns r + 1 to r, by its key", [=, &f] { f.message(WM_CHAR, 'V', {}); }, {1034}, true,
         "r", "r"},
        {"a command object gives r a memorised position, by its key", [=, &f] { f.message(WM_CHAR, 'K', {}); },
         {1035}, true, "r", "r"},
        {"a command object gives b a random value, by its key", [=, &f] { f.message(WM_CHAR, 'Q', {}); }, {1036},
         true, "b", "r"},
        {"a tick of the figure's clock", [=, &f] { f.message(WM_TIMER, timerHorloge, {}); }, {1037}, true, "time",
         "r"},
        {"undo, a menu command", [=, &f] { f.x.commande(n, commandeAnnuler); }, {1025, 1088}, true},
        {"redo, a menu command", [=, &f] { f.x.commande(n, commandeRefaire); }, {1025, 1088}, true},
        {"a whole text from the host", [=, &f] { f.x.remplace(n, f.texte.c_str()); }, {1025, 1088}, true},
        {"a whole text given with a repaint", [=, &f] { f.x.lignesEtRedessine(n, f.texte.c_str()); }, {1025, 1088},
         true},
        {"a whole text refused",
         [=, &f] { boites([&] { f.x.remplace(n, (f.entete + ligneFausse + "\r\n").c_str()); }); }, {}, false},
        {"the directive to re-read the figure text",
         [=, &f] { f.x.lignesEtRedessine(n, "Affecter la propri\xE9t\xE9 TexteDeLaFigure"); }, {1028}, false},
        {"the directive to re-read every figure's text, two figures in this host",
         [=, &f] {
             // Both figures live in the same host window, so its list receives one 1028 for each.
             // The second is destroyed within the row, leaving the later rows a single figure
             // again.
             const std::int16_t autre = f.x.cree(f.hote, nullptr, f.texte.c_str());
             ASSERT_NE(autre, 0);
             f.x.lignesEtRedessine(n, "Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure");
             f.x.detruit(autre);
         },
         {1028, 1028}, false},
        {"another figure created in this host from a text",
         [=, &f] {
             const std::int16_t autre = f.x.cree(f.hote, nullptr, f.texte.c_str());
             ASSERT_NE(autre, 0);
             f.x.detruit(autre);
         },
         {}, false},
        {"another figure created in this host from a file whose text fails",
         [=, &f] {
             // The header is right and the line after it wrong. Creation still gives a figure
             // number, so the failure reaches the host through the posted message and the figure
             // has to be destroyed like another.
             const std::string fichier = fichierTemporaire((std::string("avis-refuse") + f.x.extension).c_str(),
                                                           f.entete + ligneFausse + "\r\n");
             const std::int16_t autre = f.x.cree(f.hote, fichier.c_str(), nullptr);
             ASSERT_NE(autre, 0);
             f.x.detruit(autre);
             DeleteFileA(fichier.c_str());
         },
         {messageFichierRefuse}, false},
        {"the slot made anew in place from the text, which marks it modified",
         [=, &f] { f.x.creeSur(n, nullptr, f.texte.c_str()); }, {}, true, ""},
        {"a figure without host window drawing in this window: a line, a menu command, a text",
         [=, &f] {
             // The number comes back on 32 bits: the common exports take it narrowed to 16, the
             // destroying one as it was given. On the hosted figure the same kinds of call send
             // 1025 and 1088; here the window must hear nothing.
             const std::int32_t autre = f.x.creeExterne(f.hote, nullptr);
             ASSERT_NE(autre, 0);
             const auto m = static_cast<std::int16_t>(autre);
             f.x.lignes(m, "q3 = 3");
             f.x.lignesEtRedessine(m, "q4 = 4");
             f.x.commande(m, commandeAnnuler);
             f.x.remplace(m, f.texte.c_str());
             f.x.detruitExterne(autre);
         },
         {}, false},
        {"a host's press on the inactive figure only activates it", [=, &f] { f.clicHote(0, f.surRien); }, {}, false},
        {"a Shift+Alt click on the active figure",
         [=, &f] {
             const HWND h = forme(f);
             ASSERT_NE(h, nullptr);
             // A mouse message has a flag for Shift but none for Alt, so the keys are held as well
             // while the two messages are sent.
             const TouchesTenues tenues{VK_SHIFT, VK_MENU};
             SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(f.surRien.x, f.surRien.y));
             SendMessageA(h, WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(f.surRien.x, f.surRien.y));
         },
         {2048}, false},
        {"the figure's form loses the activation, the figure unmodified", [=, &f] { desactiveFigure(f); }, {}, false},
        {"the figure's form loses the activation while the figure is modified",
         [=, &f] {
             f.clicHote(0, f.surRien);
             // The row before left the figure inactive, hence the press above. This assignment
             // marks it modified without a notice, as an earlier row checks, so the 1025 expected
             // comes from the loss of activation.
             f.affecte("r", 5);
             desactiveFigure(f);
         },
         {1025}, true},
        {"a style click on d, the styles window opened on the active figure",
         [=, &f] {
             // The figure lost the activation in the row before, and the styles window is to be
             // opened on an active one.
             f.clicHote(0, f.surRien);
             *styles = ouvreStylesRouge(f);
             ASSERT_NE(*styles, nullptr);
             clicFigure(f, f.surD);
         },
         {1025}, true},
        {"a host's press on P with the styles window open: a style click",
         [=, &f] {
             // This press goes through the host's mouse export and not through clicFigure, so it
             // needs its own answer to the question a style click may ask.
             const RepondeurBoites oui(IDYES, 2);
             f.clicHote(0, f.surP);
         },
         {1025}, true},
        {"a style click on no object", [=, &f] { clicFigure(f, f.surRien); }, {}, false},
        {"the styles window closed by its X", [=, &f] { fermeStyles(*styles); }, {1025}, false},
        {"the chooser of the styles window (R): Ok on A",
         [=, &f] {
             *styles = ouvreStylesRouge(f);
             ASSERT_NE(*styles, nullptr);
             presse(*styles, idStylesRappels);
             // This Ok marks the figure modified but sends no notice; the 1025 comes when the next
             // row closes the styles window.
             choisitEtPresse(annexeAttendue(f.hote, f.classeChoix), "A", idChoixOk);
         },
         {}, true},
        {"the styles window closed after its chooser", [=, &f] { fermeStyles(*styles); }, {1025}, false},
        {"the chooser of a menu command (protect): Ok on P",
         [=, &f] {
             f.x.commande(n, commandeProteger);
             choisitEtPresse(annexeAttendue(f.hote, f.classeChoix), "P", idChoixOk);
         },
         {1025, 1088}, true},
        {"the chooser of a menu command (unprotect) cancelled",
         [=, &f] {
             f.x.commande(n, commandeDeproteger);
             choisitEtPresse(annexeAttendue(f.hote, f.classeChoix), "P", idChoixAnnuler);
         },
         {}, false},
        {"a command dialog's Ok", [=, &f] { valideDialogue(f, f.commandeDialogue, f.champsDialogue); }, {1025, 1088},
         true},
        {"command 68's dialog assigns r", [=, &f] { valideDialogue(f, commandeAffecteVariable, {"r", "7"}); },
         {1038, 1025, 1088}, true, "r", "r"},
        {"command 69's dialog places A on P", [=, &f] { valideDialogue(f, commandePointSurPoint, {"A", "P"}); },
         {1039, 1025, 1088}, true, "A", "r"},
        {"command 70's dialog places A by coordinates",
         [=, &f] { valideDialogue(f, commandePointParCoordonnees, f.champsCoordonnees); }, {1040, 1025, 1088}, true,
         "A", "r"},
        {"the chooser of command 77: Ok on its first line, none, and the keyboard drives nothing",
         [=, &f] { pilotageAucun(f); }, {1025, 1088}, true},
        {"a tick of the figure's clock with no mobile", [=, &f] { f.message(WM_TIMER, timerHorloge, {}); }, {1037},
         true, "time", ""},
        {"the print command's dialog: Ok",
         [=, &f] { valideDialogue(f, commandeImprimer, {"10"}); }, {messageImpression}, true},
        {"the figure-text editor's Apply",
         [=, &f] {
             f.x.afficheEditeur(n);
             const HWND e = annexeAttendue(f.hote, f.x.classeEditeur);
             ASSERT_NE(e, nullptr);
             SetWindowTextA(GetDlgItem(e, idEditeurTexte), f.texte.c_str());
             // Created only now, so the answer it reports is to the question Apply asks. Applying
             // f.texte also puts the figure back as the table describes it.
             RepondeurBoites r(IDYES);
             SendMessageA(e, WM_COMMAND, static_cast<WPARAM>(idEditeurAppliquer), 0);
             EXPECT_TRUE(r.aRepondu()) << "the question before the figure is replaced";
             EXPECT_TRUE(partie(e));
         },
         {1025, 1088}, true},
        {"the comment editor's Ok",
         [=, &f] {
             f.x.commande(n, commandeCommentaire);
             const HWND e = annexeAttendue(f.hote, f.classeCommentaire);
             ASSERT_NE(e, nullptr);
             const HWND zone = GetDlgItem(e, idCommentaireZone);
             // 0 to -1 selects the whole zone, so the new text replaces the old comment instead of
             // being inserted into it.
             SendMessageA(zone, EM_SETSEL, 0, -1);
             SendMessageA(zone, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("Un commentaire"));
             SendMessageA(e, WM_COMMAND, static_cast<WPARAM>(idCommentaireAppliquer), 0);
             EXPECT_TRUE(partie(e));
         },
         {1025, 1088}, true},
    };
}

std::vector<CasAvis> casDifferents(const FigureAvis& f, DifferencesAvis d) {
    const auto styles = std::make_shared<HWND>(nullptr);
    // The order counts: the first row leaves d red and the window open, the second clicks d again
    // with nothing to restyle, and the third closes that window. The fourth takes the mobile away
    // for the last, which names 1038 because the default would read the name at 1088.
    return {
        {"a style click on d",
         [=, &f] {
             *styles = ouvreStylesRouge(f);
             ASSERT_NE(*styles, nullptr);
             clicFigure(f, f.surD);
         },
         {1025}, true},
        {"a style click on d, already red", [=, &f] { clicFigure(f, f.surD); }, {1025}, d.styleInchangeModifie},
        {"the styles window closed", [=] { fermeStyles(*styles); }, {1025}, false},
        {"the keyboard made to drive nothing", [=, &f] { pilotageAucun(f); }, {1025, 1088}, true},
        {"command 68's dialog assigns r, no mobile",
         [=, &f] { valideDialogue(f, commandeAffecteVariable, {"r", "7"}); }, {1038, 1025, 1088}, true, "r",
         d.nomDuDialogueSansMobile, 1038},
    };
}

}  // namespace tests
