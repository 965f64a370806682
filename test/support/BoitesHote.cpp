/*
 * Checks that a host program may change, destroy or create figures while a library call is still
 * running, from the loop of a message box or from a notice, and still end with the figures it
 * asked for. The library's functions come in through an ExportsBoites. A typical scenario reads a
 * reference text at a quiet moment, creates a figure, arms a box answerer or a one-time notice
 * action, runs the call, pumps messages and compares texts read back from the library. Many checks
 * rest on slots: a destroyed figure's number is expected to go to the next creation, so scenarios
 * destroy their figures and pump before the next one starts.
 */
#include "test/support/BoitesHote.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>

#include "test/support/ActionAuPremierAvis.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace tests {

// Fits the exports to the callables of the other constructor by closing over what they lack here:
// a null second argument for both creations, and command 93 as the undo. The lambdas hold their
// own copies of the exports they call, not a reference to x.
ExportsBoites::ExportsBoites(const ExportsFigures& x, std::string ancien, std::string nouveau, std::string edite,
                             std::string fautif)
    : ExportsBoites([cree = x.cree](HWND h, const char* texte) { return cree(h, nullptr, texte); },
                    [creeSur = x.creeSur](std::int16_t n, const char* texte) { creeSur(n, nullptr, texte); },
                    x.detruit, x.remplace, x.texte, x.afficheEditeur, x.classeEditeur,
                    [commande = x.commande](std::int16_t n) { return commande(n, 93); }, std::move(ancien),
                    std::move(nouveau), std::move(edite), std::move(fautif)) {}

// Takes the functions as plain callables, so exports with other signatures can be wrapped in
// lambdas first. The constructor above delegates to this one.
ExportsBoites::ExportsBoites(std::function<std::int16_t(HWND, const char*)> cree,
                             std::function<void(std::int16_t, const char*)> creeSur, std::function<void(std::int16_t)> detruit,
                             std::function<void(std::int16_t, const char*)> remplace,
                             std::function<std::int32_t(std::int16_t, char*)> texte,
                             std::function<void(std::int16_t)> ouvreEditeur, const char* classeEditeur,
                             std::function<int(std::int16_t)> annule, std::string ancien, std::string nouveau,
                             std::string edite, std::string fautif)
    : cree(std::move(cree)), creeSur(std::move(creeSur)), detruit(std::move(detruit)), remplace(std::move(remplace)),
      texte(std::move(texte)), ouvreEditeur(std::move(ouvreEditeur)), classeEditeur(classeEditeur),
      annule(std::move(annule)), ancien(std::move(ancien)), nouveau(std::move(nouveau)), edite(std::move(edite)),
      fautif(std::move(fautif)) {}

namespace {

// Identifiers inside the editor's window. The Apply one is sent as the whole wParam of WM_COMMAND,
// so the notification code in its high word is 0, as for a button click.
constexpr int idTexteEditeur = 1, idAppliquer = 117;

// Asks twice: with a null buffer for the length, then with a buffer one byte longer for the
// terminator, and trims to what the second call returns. A length of 5 gives a buffer of 6 bytes
// and a string of 5. A length of zero or less gives an empty string, which the checks below read
// as "no figure in this slot".
std::string texteDe(const ExportsBoites& x, std::int16_t n) {
    const std::int32_t longueur = x.texte(n, nullptr);
    if (longueur <= 0) return {};
    std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
    t.resize(static_cast<std::size_t>(x.texte(n, t.data())));
    return t;
}

// The text a figure made from that text writes back, at any other time.
std::string texteDeReference(HWND hote, const ExportsBoites& x, const std::string& texte) {
    // The reference is what the library writes back, not `texte` itself, so both sides of a later
    // comparison have gone through the same writing.
    const std::int16_t n = x.cree(hote, texte.c_str());
    EXPECT_GT(n, 0);
    const std::string t = texteDe(x, n);
    x.detruit(n);
    pompeMessages();
    // An empty slot reads as "" too, so an empty reference would let a lost figure pass for an
    // untouched one.
    EXPECT_NE(t, "");
    return t;
}

// The slot a creation takes now: the one a figure made and destroyed had.
std::int16_t emplacementLibre(HWND hote, const ExportsBoites& x) {
    // The number is a prediction, which holds as long as nothing else is created or destroyed
    // before the creation it is meant for.
    const std::int16_t n = x.cree(hote, x.nouveau.c_str());
    x.detruit(n);
    pompeMessages();
    return n;
}

// The call that puts the box up: a text executed on an existing figure, a creation, or Apply in
// the editor's window.
enum class Appel { execution, creation, editeur };
// The box to step in from, recognised by its text in estCible.
enum class Cible { interpreteur, nonApplique, question };
// What the host does to the figure from that box or notice: destroy it, destroy it and create
// another, create anew on the same number, or apply a text to it in place.
enum class Intervention { detruit, recree, remplace, applique };

// Tells the boxes of one call apart, as a call may show several and the host must step in from the
// intended one.
bool estCible(Cible cible, const std::string& texteBoite) {
    switch (cible) {
        case Cible::interpreteur: return texteBoite.find(marqueFautive) != std::string::npos;
        // A text that holds the faulty marker counts as the interpreter's box even if it also says
        // "non appliqu", so no text matches both targets.
        case Cible::nonApplique:
            return texteBoite.find("non appliqu") != std::string::npos &&
                   texteBoite.find(marqueFautive) == std::string::npos;
        case Cible::question: return texteBoite.find("Remplacer la figure actuelle?") != std::string::npos;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

// The editor opened on figure n, its text replaced, Apply chosen; the
// editor's window (null when it did not open).
HWND appliqueDansEditeur(HWND hote, const ExportsBoites& x, std::int16_t n, const std::string& texte) {
    // SendMessageA returns once the window has handled the command, so a box that Apply puts up
    // runs inside this function. The caller must therefore have its RepondeurBoites armed
    // beforehand. The window may already be gone when its handle is returned, which is why
    // fermeEditeur tests it with IsWindow.
    x.ouvreEditeur(n);
    const HWND editeur = fenetreDeClasse(hote, x.classeEditeur);
    if (editeur == nullptr) return nullptr;
    SetWindowTextA(GetDlgItem(editeur, idTexteEditeur), texte.c_str());
    SendMessageA(editeur, WM_COMMAND, static_cast<WPARAM>(idAppliquer), 0);
    return editeur;
}

// An editor still open once the loop has run is closed, its question answered No.
void fermeEditeur(HWND editeur) {
    // Nothing is left to do when the editor did not open, or when it closes by itself within the
    // first wait.
    if (editeur == nullptr || pompeMessagesJusqua([&] { return !IsWindow(editeur); }, 500)) return;
    // Armed before WM_CLOSE is sent, because the question would come up inside that send and block
    // it until answered.
    RepondeurBoites r(IDNO, 2);
    SendMessageA(editeur, WM_CLOSE, 0, 0);
    pompeMessagesJusqua([&] { return !IsWindow(editeur); }, 3000);
}

// From a box's loop: the host steps in on figure n; the number of the
// figure it created (-1 when it created none).
std::int16_t intervient(HWND hote, const ExportsBoites& x, Intervention intervention, std::int16_t n) {
    // Creating on slot n yields no new number, hence -1; the caller goes on using n.
    if (intervention == Intervention::remplace) {
        x.creeSur(n, x.nouveau.c_str());
        return -1;
    }
    if (intervention == Intervention::applique) {
        x.remplace(n, x.nouveau.c_str());
        return -1;
    }
    // Shared by the two remaining cases. The destruction comes first so that slot n is free when
    // the host's own figure is created.
    x.detruit(n);
    return intervention == Intervention::recree ? x.cree(hote, x.nouveau.c_str()) : std::int16_t{-1};
}

// What slot n holds once the library is done: nothing, or the host's figure
// untouched (destroyed then).
void verifieEmplacement(const ExportsBoites& x, Intervention intervention, std::int16_t n, std::int16_t creee,
                        const std::string& reference) {
    // After a plain destruction the slot must read as empty. Text here would mean that the
    // library, coming back from its box, had written into the figure it started with.
    if (intervention == Intervention::detruit) {
        EXPECT_EQ(texteDe(x, n), "") << "the destroyed figure is back";
        return;
    }
    if (intervention == Intervention::recree) {
        // If the new figure sat elsewhere, reading slot n below would say nothing about it.
        EXPECT_EQ(creee, n) << "the host's figure took another slot";
    }
    // `reference` must come from the same text the host used, as the library writes it. The figure
    // is destroyed afterwards so that the next scenario finds the slot free.
    EXPECT_EQ(texteDe(x, n), reference) << "the host's new figure was touched";
    x.detruit(n);
}

// The host's figure as a creation makes it now, a box of a template of new
// figures answered (the plane library may swallow it, as the first error
// report after its load): its text, and the slot the next creation takes.
struct CreationDeReference {
    // The number the next creation is expected to get, which lets a host act on a figure whose
    // creation has not returned yet.
    std::int16_t n = 0;
    std::string texte;
};
CreationDeReference creationDeReference(HWND hote, const ExportsBoites& x) {
    // Must exist before the creation: a box shown by `cree` runs its own loop, and the call does
    // not return until it is answered.
    RepondeurBoites r(IDOK, 3);
    CreationDeReference c;
    c.n = x.cree(hote, x.nouveau.c_str());
    c.texte = texteDe(x, c.n);
    x.detruit(c.n);
    pompeMessages();
    return c;
}

// `appel` run with its boxes answered OK; from the loop of the first whose
// text holds `marque`, `action` runs before the answer. Whether that box showed.
bool depuisLaBoite(const std::string& marque, const std::function<void()>& action, const std::function<void()>& appel) {
    // Set before `action` runs, not after: the action may itself bring up a box with the same
    // text, and the callback would then start it a second time from within the first. Boxes
    // without `marque` are answered OK and trigger nothing.
    bool intervenu = false;
    RepondeurBoites r(IDOK, 4);
    r.avantReponse([&](HWND) {
        if (intervenu || r.texteStatique().find(marque) == std::string::npos) return;
        intervenu = true;
        action();
    });
    appel();
    pompeMessages();
    return intervenu;
}

// The order counts, since `remplacements` below is cut from the front: the entry that changes the
// figure in place has to stay behind the three that take it away. Each `nom` completes a trace
// message after "the host".
constexpr struct {
    const char* nom;
    Intervention intervention;
} interventions[] = {
    {"destroys the figure", Intervention::detruit},
    {"destroys it and creates its own in the slot", Intervention::recree},
    {"makes the slot anew in place", Intervention::remplace},
    {"applies its text to the figure in place", Intervention::applique},
};
// The first three take the figure away; the last changes it in place.
constexpr auto remplacements = std::span(interventions).first<3>();

}  // namespace

// Runs `appel` on an existing figure once undisturbed, then once for each way of taking the figure
// away from the box quoting `marque`, with the boxes answered by `bouton`. A failed ASSERT leaves
// this function but not its caller.
void verifieHoteDansUneBoite(HWND hote, const ExportsBoites& x, const std::string& marque,
                             const std::function<void(std::int16_t)>& appel, int bouton) {
    const std::string reference = texteDeReference(hote, x, x.nouveau);
    {
        // Once left alone: the plane library swallows the first error
        // report after its load.
        const std::int16_t n = x.cree(hote, x.ancien.c_str());
        ASSERT_GT(n, 0);
        // The host does nothing in this round, so if a first error report is swallowed, it is not
        // one the rounds below wait for.
        RepondeurBoites r(bouton, 6);
        appel(n);
        pompeMessages();
        x.detruit(n);
        pompeMessages();
    }
    for (const auto& i : remplacements) {
        SCOPED_TRACE(std::string("from the box quoting ") + marque + ", the host " + i.nom);
        const std::int16_t n = x.cree(hote, x.ancien.c_str());
        ASSERT_GT(n, 0);
        // Outlives the inner block because the callback writes to it by reference and the checks
        // read it once the answerer is gone.
        bool intervenu = false;
        std::int16_t creee = -1;
        {
            RepondeurBoites r(bouton, 6);
            r.avantReponse([&](HWND) {
                if (intervenu || r.texteStatique().find(marque) == std::string::npos) return;
                // Raised before the host acts, so that a box shown during its own creation cannot
                // make it step in again.
                intervenu = true;
                creee = intervient(hote, x, i.intervention, n);
            });
            appel(n);
            pompeMessages();
        }
        EXPECT_TRUE(intervenu) << "the box never showed";
        verifieEmplacement(x, i.intervention, n, creee, reference);
        pompeMessages();
    }
    // Three interrupted calls must leave nothing behind that alters an ordinary creation, so the
    // same text has to give the same result as at the start.
    EXPECT_EQ(texteDeReference(hote, x, x.nouveau), reference) << "the library no longer serves";
}

// The counterpart of verifieHoteDansUneBoite for notices: the host acts on the first notice `avis`
// that reaches its window during `appel`. It also covers the change in place, and compares `etat`,
// which sees what the text does not show.
void verifieHoteDansUnAvis(HWND hote, const ExportsBoites& x, WPARAM avis,
                           const std::function<void(std::int16_t)>& appel,
                           const std::function<std::string(std::int16_t)>& etat) {
    // What the host's change gives at any other time: a figure made from its
    // text, or the library's figure with that text applied in place.
    struct Attendu {
        std::string texte, etat;
    };
    // An empty `etat` gives "" for both the expected and the obtained state, so that comparison
    // then passes without effect.
    const auto lis = [&](std::int16_t n) { return Attendu{texteDe(x, n), etat ? etat(n) : std::string()}; };
    Attendu cree, applique;
    {
        const std::int16_t n = x.cree(hote, x.nouveau.c_str());
        ASSERT_GT(n, 0);
        cree = lis(n);
        x.detruit(n);
        // The change in place gets its own reference because it starts from the old figure. What
        // that figure keeps beyond its text may differ from a figure made directly from the new
        // text.
        const std::int16_t m = x.cree(hote, x.ancien.c_str());
        ASSERT_GT(m, 0);
        x.remplace(m, x.nouveau.c_str());
        applique = lis(m);
        x.detruit(m);
        pompeMessages();
    }
    // Both references must hold text, or a slot left empty would compare equal to them.
    ASSERT_NE(cree.texte, "");
    ASSERT_NE(applique.texte, "");
    for (const auto& i : interventions) {
        SCOPED_TRACE("from the notice " + std::to_string(avis) + ", the host " + i.nom);
        const std::int16_t n = x.cree(hote, x.ancien.c_str());
        ASSERT_GT(n, 0);
        std::int16_t creee = -1;
        {
            // Captures by reference, so `creee` and `n` are declared outside the block in which
            // the action is armed.
            ActionAuPremierAvis action(hote, avis, [&] { creee = intervient(hote, x, i.intervention, n); });
            appel(n);
            pompeMessages();
            EXPECT_TRUE(action.aAgi()) << "no notice came";
        }
        if (i.intervention == Intervention::detruit) {
            EXPECT_EQ(texteDe(x, n), "") << "the destroyed figure is back";
        } else {
            // A failure here is recorded and the round goes on; the comparison below still reads
            // slot n.
            if (i.intervention == Intervention::recree) EXPECT_EQ(creee, n) << "the host's figure took another slot";
            // Destroying and recreating, or creating anew on the slot, must equal a fresh figure;
            // applying the text must equal the old figure with that text applied.
            const Attendu& attendu = i.intervention == Intervention::applique ? applique : cree;
            const Attendu obtenu = lis(n);
            EXPECT_EQ(obtenu.texte, attendu.texte) << "the host's figure was touched";
            EXPECT_EQ(obtenu.etat, attendu.etat) << "the host's figure's state beyond its text";
            // Kept in this branch because in the other one the host has already destroyed the
            // figure.
            x.detruit(n);
        }
        pompeMessages();
    }
}

// One line run on the first figure makes the library notify several figures in turn. From the
// first notice the host removes the second figure, still waiting for its own, and in the second
// pass puts a new one in its slot.
void verifieHoteDansLesAvisDeToutesLesProprietes(HWND hote, const ExportsBoites& x,
                                                 const std::function<void(std::int16_t, const char*)>& lignes) {
    constexpr WPARAM avisTexte = 1028;
    const std::string reference = texteDeReference(hote, x, x.nouveau);
    for (const bool recree : {false, true}) {
        SCOPED_TRACE(recree ? "the host creates its own figure in the slot" : "the host destroys the figure");
        // Separate windows let the notices be told apart: those of the removed figure go to
        // `deuxieme`, those of its replacement to `troisieme`, although both figures use the same
        // slot.
        FenetreHote deuxieme, troisieme;
        const std::int16_t n1 = x.cree(hote, x.ancien.c_str()), n2 = x.cree(deuxieme.hwnd(), x.ancien.c_str());
        ASSERT_GT(n1, 0);
        // The scenario needs the second figure to be still waiting when the host acts, which rests
        // on figures being served in the order of their numbers.
        ASSERT_GT(n2, n1) << "the second figure's notice comes after the first's";
        std::int16_t creee = -1;
        std::size_t entendus = 0;
        {
            ActionAuPremierAvis action(hote, avisTexte, [&] {
                x.detruit(n2);
                // Counted right after the destruction, inside the notice, so that a rise seen
                // later can only come from a message sent once the figure was gone.
                entendus = deuxieme.nombre(WM_KEYUP, avisTexte);
                if (recree) creee = x.cree(troisieme.hwnd(), x.nouveau.c_str());
            });
            lignes(n1, "Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure");
            pompeMessages();
            EXPECT_TRUE(action.aAgi()) << "no notice came";
        }
        EXPECT_EQ(deuxieme.nombre(WM_KEYUP, avisTexte), entendus) << "a notice for the destroyed figure";
        if (recree) {
            // The replacement must be in the slot the library has yet to visit, or the round would
            // not test that visit.
            EXPECT_EQ(creee, n2);
            EXPECT_EQ(texteDe(x, creee), reference) << "the host's new figure was touched";
            // Exactly one: the replacement came into the slot before its turn, so it is neither
            // skipped nor told twice.
            EXPECT_EQ(troisieme.nombre(WM_KEYUP, avisTexte), 1u) << "the host's new figure is told as any other";
            x.detruit(creee);
        }
        x.detruit(n1);
        pompeMessages();
    }
}

// Replays a mouse drag and lets the host act from each notice listed in `avis`, by way of
// verifieHoteDansUnAvis.
void verifieHoteDansLesAvisDuGlissement(HWND hote, const ExportsBoites& x, const std::vector<WPARAM>& avis,
                                        const std::function<void(std::int16_t, UINT, POINT)>& souris,
                                        const std::function<std::string(std::int16_t)>& actif,
                                        const std::function<int(std::int16_t)>& modifiee) {
    // Press, three moves, release. The offsets count from the press point, and the release falls
    // on the last move's point, (70, 25) away, so it adds no movement of its own.
    const auto glisse = [&](std::int16_t n) {
        const POINT a = milieuDuDessin(hote);
        souris(n, WM_LBUTTONDOWN, a);
        for (const POINT d : {POINT{30, 10}, POINT{50, 20}, POINT{70, 25}})
            souris(n, WM_MOUSEMOVE, POINT{a.x + d.x, a.y + d.y});
        souris(n, WM_LBUTTONUP, POINT{a.x + 70, a.y + 25});
    };
    // A drag can leave traces that the figure's text does not show, so the active object and the
    // changed flag are put into a string and compared as well.
    const auto etat = [&](std::int16_t n) {
        return "keyboard-driven object " + actif(n) + ", changed flag " + std::to_string(modifiee(n));
    };
    for (const WPARAM a : avis) verifieHoteDansUnAvis(hote, x, a, glisse, etat);
}

// The drag is interrupted by a line that deletes A. The outcome must match that of a figure on
// which the same line ran without any drag, in text and in active object.
void verifieSuppressionDansLesAvisDuGlissement(
    HWND hote, const ExportsBoites& x, const std::vector<SuppressionDansUnGlissement>& cas,
    const std::function<void(std::int16_t, UINT, POINT)>& souris, const std::function<std::string(std::int16_t)>& actif,
    const std::function<void(std::int16_t, const char*, bool)>& ligne) {
    constexpr const char* supprimeA = "Supprimer A";
    for (const SuppressionDansUnGlissement& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texteControle, actifControle;
        {
            // The control figure: same text, same line, same redraw choice, no mouse. It is read
            // after pumping, as the dragged figure is.
            const std::int16_t r = x.cree(hote, c.texte.c_str());
            ASSERT_GT(r, 0);
            ligne(r, supprimeA, c.redessine);
            pompeMessages();
            texteControle = texteDe(x, r);
            actifControle = actif(r);
            x.detruit(r);
            pompeMessages();
        }
        // If the line had deleted nothing, both figures could agree without the deletion being
        // tested.
        ASSERT_EQ(texteControle.find("Objet libre A"), std::string::npos) << "the line deleted no A";
        const std::int16_t n = x.cree(hote, c.texte.c_str());
        ASSERT_GT(n, 0);
        {
            // The deletion runs inside the library's handling of a mouse message, and the
            // remaining moves and the release are still sent afterwards.
            ActionAuPremierAvis action(hote, c.avis, [&] { ligne(n, supprimeA, c.redessine); });
            const POINT a = milieuDuDessin(hote);
            souris(n, WM_LBUTTONDOWN, a);
            for (const POINT d : {POINT{30, 10}, POINT{50, 20}, POINT{70, 25}})
                souris(n, WM_MOUSEMOVE, POINT{a.x + d.x, a.y + d.y});
            souris(n, WM_LBUTTONUP, POINT{a.x + 70, a.y + 25});
            pompeMessages();
            EXPECT_TRUE(action.aAgi()) << "no notice came";
        }
        // A difference here means that the rest of the drag still acted on the figure after the
        // deletion.
        EXPECT_EQ(texteDe(x, n), texteControle) << "the figure after the drag";
        EXPECT_EQ(actif(n), actifControle) << "the keyboard-driven object after the drag";
        x.detruit(n);
        pompeMessages();
    }
}

// Interrupts commands that run in a series, so that work remains to be done when the host takes
// the figure away.
void verifieHoteDansLesAvisDesCommandes(HWND hote, const ExportsBoites& x, const std::string& entete,
                                        const std::function<void(std::int16_t, const char*)>& lignes,
                                        const std::function<void(std::int16_t, WPARAM)>& caractere) {
    constexpr WPARAM avisAffectation = 1034;
    // A copy, so that the caller's texts stay as they were for its other checks.
    ExportsBoites y = x;
    // Old and new text are the same on purpose: the host's figure has the same commands, so a
    // series wrongly carried on would find them there and move x off 0, to 1 after inc or 5 after
    // cinq. `entete` is joined directly to the first line. The literals are split after \xE9 where
    // a hexadecimal digit follows, as in "r\xE9" "el", because the escape would otherwise take in
    // the "e".
    y.ancien = y.nouveau = entete + "x r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 0\r\n"
                                    "inc (touche V) valeur(s) de x+1 affect\xE9" "e(s) \xE0 x\r\n"
                                    "cinq (touche V) valeur(s) de x+5 affect\xE9" "e(s) \xE0 x\r\n"
                                    "rep (touche R) r\xE9p\xE9ter 2 fois: inc, cinq (d\xE9lai 50 ms)\r\n";
    const struct {
        const char* nom;
        std::function<void(std::int16_t)> appel;
    } appels[] = {
        {"a host line, run three times", [&](std::int16_t n) { lignes(n, "Ex\xE9" "cuter 3 fois les commandes inc"); }},
        {"the key of two commands, run one after the other", [&](std::int16_t n) { caractere(n, 'V'); }},
        {"a tick of a repetition of two commands",
         [&](std::int16_t n) {
             // The key starts the repetition, and its ticks come later from the message loop. The
             // predicate stays false, so the loop runs for the whole wait, giving the 50 ms
             // repetition time to send its notice before `appel` returns.
             caractere(n, 'R');
             pompeMessagesJusqua([] { return false; }, 300);
         }},
    };
    for (const auto& a : appels) {
        SCOPED_TRACE(a.nom);
        verifieHoteDansUnAvis(hote, y, avisAffectation, a.appel);
    }
}

// The answer must make no difference once the host has taken the figure away, so the same checks
// run for Yes and for No.
void verifieHoteDansUneQuestion(HWND hote, const ExportsBoites& x, const std::string& marque,
                                const std::function<void(std::int16_t)>& appel) {
    for (const int bouton : {IDYES, IDNO}) {
        SCOPED_TRACE(bouton == IDYES ? "answered Yes" : "answered No");
        verifieHoteDansUneBoite(hote, x, marque, appel, bouton);
    }
}

// Here the box comes up before `cree` has returned, so the host cannot know the figure's number
// from the library. The reference creation supplies it.
void verifieHoteDansUneBoiteDeCreation(HWND hote, const ExportsBoites& x, const std::string& marque) {
    const CreationDeReference reference = creationDeReference(hote, x);
    const std::int16_t n = reference.n;
    ASSERT_GT(n, 0);
    for (const bool recree : {false, true}) {
        SCOPED_TRACE(recree ? "the host creates its own figure in the slot" : "the host destroys it");
        // Both start at -1, so that an expected 0 cannot be confused with a call that never gave
        // its result.
        std::int16_t creee = -1, renvoye = -1;
        EXPECT_TRUE(depuisLaBoite(
            marque, [&] { creee = intervient(hote, x, recree ? Intervention::recree : Intervention::detruit, n); },
            [&] { renvoye = x.cree(hote, x.ancien.c_str()); }))
            << "the box never showed";
        // The number must not be handed out: the slot is empty or holds the host's own figure, and
        // the caller would take that one for the figure it asked for.
        EXPECT_EQ(renvoye, 0) << "a creation whose figure the host took away";
        verifieEmplacement(x, recree ? Intervention::recree : Intervention::detruit, n, creee, reference.texte);
        pompeMessages();
    }
}

// For a library with its own creation and destruction calls, which use 32-bit numbers. The
// prediction of n holds if these draw on the same slots as `cree`.
void verifieHoteDansUneBoiteDeCreationPropre(HWND hote, const ExportsBoites& x, const std::string& marque,
                                             const std::function<std::int32_t()>& creePropre,
                                             const std::function<void(std::int32_t)>& detruitPropre) {
    const CreationDeReference reference = creationDeReference(hote, x);
    const std::int16_t n = reference.n;
    ASSERT_GT(n, 0);
    for (const bool detruit : {true, false}) {
        SCOPED_TRACE(detruit ? "the host destroys the figure being created" : "the host creates its own figure");
        std::int16_t creee = -1;
        std::int32_t renvoye = -1;
        EXPECT_TRUE(depuisLaBoite(
            marque,
            [&] {
                // The other pass leaves the unfinished figure alone and creates a second one
                // beside it, so both must survive, in different slots.
                if (detruit)
                    detruitPropre(n);
                else
                    creee = x.cree(hote, x.nouveau.c_str());
            },
            [&] { renvoye = creePropre(); }))
            << "the box never showed";
        if (detruit) {
            EXPECT_EQ(renvoye, 0) << "a creation whose figure the host destroyed";
            EXPECT_EQ(texteDe(x, n), "") << "the destroyed figure is back";
        } else {
            EXPECT_GT(creee, 0);
            EXPECT_GT(renvoye, 0);
            // The unfinished creation must already hold its slot while its box is up, or the
            // host's figure would be given the same one.
            EXPECT_NE(renvoye, creee) << "both figures answer to one slot";
            EXPECT_EQ(texteDe(x, creee), reference.texte) << "the host's figure was touched";
            // If both numbers were equal, the call below would destroy that slot anyway; the test
            // avoids destroying it twice.
            if (creee > 0 && creee != renvoye) x.detruit(creee);
        }
        if (renvoye > 0) detruitPropre(renvoye);
        pompeMessages();
    }
}

// The opposite expectation to the other boxes: a line typed into the direct-execution box is
// carried out in whatever figure holds the slot when the box closes. The reference is therefore
// the host's text with the line added at its end.
void verifieExecutionDirecteDansLaFigureDeLHote(HWND hote, const ExportsBoites& x, const std::string& ligne,
                                                const std::function<void(std::int16_t)>& ouvre) {
    const std::string reference = texteDeReference(hote, x, x.nouveau + ligne + "\r\n");
    for (const auto& i : remplacements) {
        // With the figure destroyed and nothing in its place, no figure would be left to receive
        // the line.
        if (i.intervention == Intervention::detruit) continue;
        SCOPED_TRACE(std::string("from the direct-execution box, the host ") + i.nom);
        const std::int16_t n = x.cree(hote, x.ancien.c_str());
        ASSERT_GT(n, 0);
        std::int16_t creee = -1;
        bool intervenu = false;
        {
            RepondeurBoites r(IDOK, ligne);
            r.avantReponse([&](HWND) {
                intervenu = true;
                creee = intervient(hote, x, i.intervention, n);
            });
            ouvre(n);
            pompeMessages();
        }
        EXPECT_TRUE(intervenu) << "the box never showed";
        // `reference` already includes the line, so a match shows both that the host's figure
        // stands and that the line reached it.
        verifieEmplacement(x, i.intervention, n, creee, reference);
        pompeMessages();
    }
}

// Fills in and confirms a command dialog. The fields are numbered from 1, so champs[0] goes to
// control 1; up to 13 entries stay below the Cancel button's number, 14.
void valideDialogueCommande(HWND hote, const char* classe, const std::function<void()>& ouvre,
                            const std::vector<std::string>& champs) {
    constexpr int idAnnuler = 14, idOk = 15;
    ouvre();
    HWND d = nullptr;
    // The handle alone proves nothing once the dialog has closed, so the window is tested again at
    // every use.
    const auto ouvert = [&] { return d != nullptr && IsWindow(d) && IsWindowVisible(d); };
    pompeMessagesJusqua([&] { return (d = fenetreDeClasse(hote, classe)) != nullptr && ouvert(); }, 3000);
    ASSERT_TRUE(ouvert()) << "the command dialog did not open";
    for (std::size_t i = 0; i < champs.size(); ++i)
        SetWindowTextA(GetDlgItem(d, static_cast<int>(i) + 1), champs[i].c_str());
    // Clicks OK a second time only if the dialog is still up after the first click and the
    // pumping.
    for (int fois = 0; fois < 2 && ouvert(); ++fois) {
        SendMessageA(GetDlgItem(d, idOk), BM_CLICK, 0, 0);
        pompeMessages();
    }
    // A dialog that refused its input is cancelled, so that it does not stay open into the next
    // test.
    if (ouvert()) SendMessageA(GetDlgItem(d, idAnnuler), BM_CLICK, 0, 0);
    pompeMessages();
}

// Enters a single pair of values: the pair is added before OK is pressed, since the field by
// itself is only the entry line.
void valideFonctionParValeurs(HWND hote, const char* classe, const std::function<void()>& ouvre,
                              const std::string& nom, const std::string& couple) {
    constexpr int idNom = 101, idCouple = 102, idAjouter = 104, idOk = 105;
    ouvre();
    HWND w = nullptr;
    const auto ouverte = [&] { return w != nullptr && IsWindow(w) && IsWindowVisible(w); };
    pompeMessagesJusqua([&] { return (w = fenetreDeClasse(hote, classe)) != nullptr && ouverte(); }, 3000);
    ASSERT_TRUE(ouverte()) << "the function-by-values window did not open";
    SetWindowTextA(GetDlgItem(w, idNom), nom.c_str());
    SetWindowTextA(GetDlgItem(w, idCouple), couple.c_str());
    SendMessageA(GetDlgItem(w, idAjouter), BM_CLICK, 0, 0);
    for (int fois = 0; fois < 2 && ouverte(); ++fois) {
        SendMessageA(GetDlgItem(w, idOk), BM_CLICK, 0, 0);
        pompeMessages();
    }
    // Tests existence, not visibility as `ouverte` does, so that a window merely hidden by OK is
    // closed too.
    if (IsWindow(w)) SendMessageA(w, WM_CLOSE, 0, 0);
    pompeMessagesJusqua([&] { return !IsWindow(w); }, 2000);
}

// The host keeps the figure here but changes it from the box, by applying a text or by undoing.
// Results are compared with control runs of the same call, made without any intervention.
void verifieChangementsEnPlaceDansLesBoites(HWND hote, const ExportsBoites& x) {
    struct Etat {
        std::string texte;
        int annulation = -1;  // the undo's answer, -1 for none
    };
    // The call of a box on figure n, from whose loop `action` runs when the
    // box's text is the target; whether it ran.
    const auto depuis = [&](Appel appel, Cible cible, int bouton, std::int16_t n, const std::function<void()>& action) {
        // Returned to the caller, which must check it: if the target box never came, the action
        // did not run and the texts prove nothing.
        bool intervenu = false;
        HWND editeur = nullptr;
        {
            // This answerer ends with the inner block, before fermeEditeur arms its own, which
            // answers No whatever `bouton` is.
            RepondeurBoites r(bouton, 4);
            r.avantReponse([&](HWND) {
                if (intervenu || !estCible(cible, r.texteStatique())) return;
                intervenu = true;
                // The control run passes an empty function, which would throw if called.
                if (action) action();
            });
            if (appel == Appel::execution) {
                x.remplace(n, x.fautif.c_str());
            } else {
                // Only an edited text that the library can accept leads to the question; the
                // faulty one leads to the interpreter's box.
                editeur = appliqueDansEditeur(hote, x, n, cible == Cible::question ? x.edite : x.fautif);
                EXPECT_NE(editeur, nullptr);
            }
        }
        fermeEditeur(editeur);
        pompeMessages();
        return intervenu;
    };
    const struct {
        const char* nom;
        Appel appel;
        Cible cible;
        int bouton;
        // Whether an undo asked for from this box must have no effect. Of the five boxes only the
        // not-applied one lets the undo through.
        bool annulationRefusee;
    } boites[] = {
        {"the interpreter's box of FXExecuterTexte", Appel::execution, Cible::interpreteur, IDOK, true},
        {"the not-applied box of FXExecuterTexte", Appel::execution, Cible::nonApplique, IDOK, false},
        {"the interpreter's box of the editor's Apply", Appel::editeur, Cible::interpreteur, IDOK, true},
        {"the editor's question answered Yes", Appel::editeur, Cible::question, IDYES, true},
        {"the editor's question answered No", Appel::editeur, Cible::question, IDNO, true},
    };
    // The same for all the boxes: whatever the interrupted call was doing, the text the host
    // applied last must win.
    Etat applique;
    {
        const std::int16_t n = x.cree(hote, x.ancien.c_str());
        ASSERT_GT(n, 0);
        x.remplace(n, x.nouveau.c_str());
        applique.texte = texteDe(x, n);
        x.detruit(n);
    }
    for (const auto& b : boites) {
        SCOPED_TRACE(std::string("from ") + b.nom);
        // The controls: the call alone, and the call then an undo from the host's loop.
        Etat seul, annuleApres;
        {
            const std::int16_t n = x.cree(hote, x.ancien.c_str());
            ASSERT_GT(n, 0);
            EXPECT_TRUE(depuis(b.appel, b.cible, b.bouton, n, {})) << "the box never showed";
            seul.texte = texteDe(x, n);
            // The undo once the call is over gives the expected answer and text for an undo made
            // from the box where that is allowed.
            annuleApres.annulation = x.annule(n);
            annuleApres.texte = texteDe(x, n);
            x.detruit(n);
        }
        {
            SCOPED_TRACE("the host applies its text in place");
            const std::int16_t n = x.cree(hote, x.ancien.c_str());
            ASSERT_GT(n, 0);
            // The interrupted call still has to finish after this, and must neither restore the
            // old text nor write its own over the host's.
            EXPECT_TRUE(depuis(b.appel, b.cible, b.bouton, n, [&] { x.remplace(n, x.nouveau.c_str()); }));
            EXPECT_EQ(texteDe(x, n), applique.texte) << "the host's text applied in place did not stand";
            x.detruit(n);
        }
        {
            SCOPED_TRACE("the host undoes");
            const std::int16_t n = x.cree(hote, x.ancien.c_str());
            ASSERT_GT(n, 0);
            Etat obtenu;
            EXPECT_TRUE(depuis(b.appel, b.cible, b.bouton, n, [&] { obtenu.annulation = x.annule(n); }));
            obtenu.texte = texteDe(x, n);
            // The answer of the undo is left unchecked in this branch; the figure's text alone
            // decides.
            if (b.annulationRefusee) {
                // No undo step to take (the plane dispatcher answers 0, the
                // space one 1 for any command it took).
                EXPECT_EQ(obtenu.texte, seul.texte) << "the call did not go on as if alone";
            } else {
                EXPECT_EQ(obtenu.annulation, annuleApres.annulation);
                EXPECT_EQ(obtenu.texte, annuleApres.texte) << "not the undo the host's loop makes";
            }
            x.detruit(n);
        }
        pompeMessages();
    }
}

// Crosses seven boxes with the three ways of taking the figure away, 21 rounds in all, and ends
// with an ordinary creation compared with the one made at the start.
void verifieHoteDansLesBoites(HWND hote, const ExportsBoites& x) {
    const std::string reference = texteDeReference(hote, x, x.nouveau);
    const struct {
        const char* nom;
        Appel appel;
        Cible cible;
        int bouton;
    } boites[] = {
        {"the interpreter's box of FXExecuterTexte", Appel::execution, Cible::interpreteur, IDOK},
        {"the not-applied box of FXExecuterTexte", Appel::execution, Cible::nonApplique, IDOK},
        {"the interpreter's box at creation", Appel::creation, Cible::interpreteur, IDOK},
        {"the not-applied box at creation", Appel::creation, Cible::nonApplique, IDOK},
        {"the interpreter's box of the editor's Apply", Appel::editeur, Cible::interpreteur, IDOK},
        {"the editor's question answered Yes", Appel::editeur, Cible::question, IDYES},
        {"the editor's question answered No", Appel::editeur, Cible::question, IDNO},
    };
    for (const auto& b : boites)
        for (const auto& i : remplacements) {
            SCOPED_TRACE(std::string("from ") + b.nom + ", the host " + i.nom);
            std::int16_t n = 0;
            if (b.appel == Appel::creation) {
                // For a creation the figure does not exist yet, so n is the slot it is about to
                // take.
                n = emplacementLibre(hote, x);
            } else {
                n = x.cree(hote, x.ancien.c_str());
                ASSERT_GT(n, 0);
            }
            bool intervenu = false;
            std::int16_t creee = -1, renvoye = -1;
            HWND editeur = nullptr;
            {
                RepondeurBoites r(b.bouton, 4);
                r.avantReponse([&](HWND) {
                    if (intervenu || !estCible(b.cible, r.texteStatique())) return;
                    intervenu = true;
                    // Runs in the box's loop, with the library's call on slot n still waiting
                    // underneath.
                    creee = intervient(hote, x, i.intervention, n);
                });
                switch (b.appel) {
                    case Appel::execution: x.remplace(n, x.fautif.c_str()); break;
                    case Appel::creation: renvoye = x.cree(hote, x.fautif.c_str()); break;
                    case Appel::editeur:
                        editeur = appliqueDansEditeur(hote, x, n, b.cible == Cible::question ? x.edite : x.fautif);
                        EXPECT_NE(editeur, nullptr);
                        break;
                }
            }
            fermeEditeur(editeur);
            EXPECT_TRUE(intervenu) << "the box never showed";
            // Creating anew on the slot is left out: the number then still stands for a figure, so
            // 0 is not required.
            if (b.appel == Appel::creation && i.intervention != Intervention::remplace) {
                EXPECT_EQ(renvoye, 0) << "a creation whose figure the host destroyed";
            }
            verifieEmplacement(x, i.intervention, n, creee, reference);
            pompeMessages();
        }
    EXPECT_EQ(texteDeReference(hote, x, x.nouveau), reference) << "the library no longer serves";
}

// The host applies a text to another figure while the first one's call waits at its box. Neither
// call may mix its text, or its way back to the old one, with the other's.
void verifieTexteImbriqueDansUneBoite(HWND hote, const ExportsBoites& x) {
    const std::string ancien = texteDeReference(hote, x, x.ancien), nouveau = texteDeReference(hote, x, x.nouveau),
                      edite = texteDeReference(hote, x, x.edite);
    // `attendu` refers to the strings read above, which outlive the table. A faulty text or a No
    // must leave the first figure as it was; a Yes must give it the edited text.
    const struct {
        const char* nom;
        Appel appel;
        int bouton;
        const std::string& attendu;
    } cas[] = {
        {"the interpreter's box of FXExecuterTexte", Appel::execution, IDOK, ancien},
        {"the editor's question answered No", Appel::editeur, IDNO, ancien},
        {"the editor's question answered Yes", Appel::editeur, IDYES, edite},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string("from ") + c.nom);
        const std::int16_t premiere = x.cree(hote, x.ancien.c_str()), autre = x.cree(hote, x.ancien.c_str());
        ASSERT_GT(premiere, 0);
        ASSERT_GT(autre, 0);
        bool intervenu = false;
        HWND editeur = nullptr;
        {
            RepondeurBoites r(c.bouton, 3);
            r.avantReponse([&](HWND) {
                // The first box is taken whatever it says, as the point is the nesting and not
                // which message is up.
                if (intervenu) return;
                intervenu = true;
                x.remplace(autre, x.nouveau.c_str());
            });
            if (c.appel == Appel::execution)
                x.remplace(premiere, x.fautif.c_str());
            else
                editeur = appliqueDansEditeur(hote, x, premiere, x.edite);
        }
        fermeEditeur(editeur);
        EXPECT_TRUE(intervenu) << "the box never showed";
        EXPECT_EQ(texteDe(x, autre), nouveau) << "the text applied from the box";
        EXPECT_EQ(texteDe(x, premiere), c.attendu) << "the figure whose box was up";
        // Yes is the one case that changes the first figure, so its undo step must lead back to
        // its own old text, not to anything from the nested call.
        if (c.bouton == IDYES) {
            EXPECT_EQ(x.annule(premiere), 1) << "its undo step";
            EXPECT_EQ(texteDe(x, premiere), ancien) << "after undo";
        }
        x.detruit(premiere);
        x.detruit(autre);
        pompeMessages();
    }
}

}  // namespace tests
