/*
 * Drives one figure through the exports of the loaded library and reads back what list boxes,
 * combo boxes and other windows show. Setup takes the exports first, then creates the figure and
 * keeps its number, which later calls pass back; teardown depends on how far setup got. The free
 * functions need no figure: they question a window by its handle, and the two line searches work
 * on a copy of the list's lines.
 */
#include "test/support/FigureHote.h"

namespace tests {

void FigureHote::SetUp() {
    ASSERT_TRUE(dll.chargee());
    cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
    detruit = EXPORT_DE(dll, FXDetruitFigure);
    texteFigure = EXPORT_DE(dll, FXTexteFigure);
    traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
    ASSERT_TRUE(cree && detruit && texteFigure && traiteMessage);
    n = cree(fenetreFigure(), nullptr, texteFigure_.c_str(), "");
    ASSERT_GT(n, 0);
    pompeMessages();
}

// A failed assertion leaves SetUp early, so detruit may still be null or n still 0; nothing is
// destroyed then, but waiting messages are dispatched all the same.
void FigureHote::TearDown() {
    if (detruit != nullptr && n > 0) detruit(n);
    pompeMessages();
}

std::uint8_t FigureHote::envoie(UINT message, std::uint32_t w, int x, int y) {
    FXMessageFigure m{};
    m.message = message;
    m.wParam = w;
    m.x = static_cast<std::int16_t>(x);
    m.y = static_cast<std::int16_t>(y);
    return traiteMessage(n, &m);
}

std::string FigureHote::texte(std::int16_t numero) {
    if (numero == 0) numero = n;
    // The call without a buffer gives the length, and one byte is added for a terminator; the
    // second call fills the buffer and its answer sets the final size.
    std::string t(static_cast<std::size_t>(texteFigure(numero, nullptr)) + 1, '\0');
    t.resize(static_cast<std::size_t>(texteFigure(numero, t.data())));
    return t;
}

HWND FigureHote::attend(const char* classe) {
    HWND h = nullptr;
    pompeMessagesJusqua([&] { return (h = fenetreDeClasse(hote.hwnd(), classe)) != nullptr && IsWindowVisible(h); },
                        3000);
    // The wait can run out with a window found but still hidden, so visibility is tested again.
    return h != nullptr && IsWindowVisible(h) ? h : nullptr;
}

std::string ligneListe(HWND liste, int i) {
    std::string t(static_cast<std::size_t>(SendMessageA(liste, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
    SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
    t.resize(t.size() - 1);
    return t;
}

std::vector<std::string> lignesListe(HWND liste) {
    std::vector<std::string> r;
    const int n = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) r.push_back(ligneListe(liste, i));
    return r;
}

std::vector<std::string> itemsListeDeroulante(HWND liste) {
    std::vector<std::string> r;
    const int n = static_cast<int>(SendMessageA(liste, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        std::string t(static_cast<std::size_t>(SendMessageA(liste, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
        SendMessageA(liste, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
        t.resize(t.size() - 1);
        r.push_back(t);
    }
    return r;
}

int gaucheDansParent(HWND fenetre) {
    RECT r{};
    GetWindowRect(fenetre, &r);
    POINT coin{r.left, r.top};
    ScreenToClient(GetAncestor(fenetre, GA_PARENT), &coin);
    return coin.x;
}

int largeurFenetre(HWND fenetre) {
    RECT r{};
    GetWindowRect(fenetre, &r);
    return r.right - r.left;
}

bool choisitCheminMenu(HWND liste, const std::string& chemin) {
    const std::vector<std::string> t = lignesListe(liste);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::size_t debut = t[i].find_first_not_of(" (");
        // The blank after the path is part of the match: "Figure" does not choose a line that
        // starts with "Figures".
        if (debut != std::string::npos && t[i].compare(debut, chemin.size() + 1, chemin + " ") == 0) {
            SendMessageA(liste, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
            return true;
        }
    }
    return false;
}

int ligneDeObjet(HWND liste, const std::string& nom) {
    const std::vector<std::string> lignes = lignesListe(liste);
    // Searching at position 0 makes rfind a prefix test, and the semicolon keeps "A" from matching
    // "\AB;".
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].rfind("\\" + nom + ";", 0) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace tests
