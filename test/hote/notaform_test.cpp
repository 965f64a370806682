// Math texts measured and painted by a host in its own windows: the measures
// read the caller's text without writing it (a read-only buffer included),
// and the painting exports draw where the host's window wants them.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "test/support/HoteDll.h"
#include "vcl/Gdi.h"

namespace {

constexpr int W = 200, H = 60;

class NotaformHote : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dll.chargee()); }
    // The rows and columns holding ink after a paint, and their count.
    struct Encre {
        int haut = H, bas = -1, gauche = W, droite = -1, nombre = 0;
    };
    template <typename Peindre>
    Encre peint(Peindre&& peindre) {
        vcl::ContexteMemoire m(W, H);
        peindre(fenetre.hwnd(), m.dc());
        GdiFlush();
        Encre e;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (m.pixel(x, y) != 0xFFFFFF) {
                    ++e.nombre;
                    e.haut = std::min(e.haut, y);
                    e.bas = std::max(e.bas, y);
                    e.gauche = std::min(e.gauche, x);
                    e.droite = std::max(e.droite, x);
                }
        return e;
    }
    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreExacte fenetre{W, H};
};

// A host's text in read-only memory, with CR LF line ends: measured as the
// same text with CR alone, and left as it was.
TEST_F(NotaformHote, TexteEnLectureSeule) {
    const std::string texte = "{x+1\r\n\\a/b\\ = 2";
    const std::string attendu = "{x+1\r\\a/b\\ = 2";
    void* page = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(page, nullptr);
    std::memcpy(page, texte.c_str(), texte.size() + 1);
    DWORD avant = 0;
    ASSERT_TRUE(VirtualProtect(page, 4096, PAGE_READONLY, &avant));
    const auto* lecture = static_cast<const char*>(page);
    using Mesure = decltype(&::LargeurExpression);
    for (Mesure mesure : {EXPORT_DE(dll, LargeurExpression), EXPORT_DE(dll, HauteurExpression),
                          EXPORT_DE(dll, AudessusExpression), EXPORT_DE(dll, AudessousExpression)}) {
        for (std::int32_t classe : {1, 2, 4}) {
            EXPECT_EQ(mesure(lecture, classe), mesure(attendu.c_str(), classe)) << classe;
        }
    }
    EXPECT_EQ(std::string(lecture), texte);
    EXPECT_GT(EXPORT_DE(dll, LargeurExpression)(lecture, 2), 0);
    VirtualFree(page, 0, MEM_RELEASE);
}

// One line is centred in the window's height; a system has its brace at the
// left edge; a matrix of eleven cells in a column paints nothing.
TEST_F(NotaformHote, Peinture) {
    auto peindre = EXPORT_DE(dll, PeindreFenNotaform);
    const Encre fraction = peint([&](HWND f, HDC dc) { peindre(f, dc, "\\a/b\\", 1, 2); });
    ASSERT_GT(fraction.nombre, 0);
    EXPECT_NEAR((fraction.haut + fraction.bas) / 2.0, H / 2.0, 4);
    const Encre systeme = peint([&](HWND f, HDC dc) { peindre(f, dc, "{x=1\ry=2", 1, 2); });
    ASSERT_GT(systeme.nombre, 0);
    EXPECT_LT(systeme.gauche, 8) << "the brace in column 0";
    std::string onze = "[a";
    for (int i = 0; i < 10; ++i) onze += "\x86" "a";
    onze += "]";
    EXPECT_EQ(peint([&](HWND f, HDC dc) { peindre(f, dc, onze.c_str(), 1, 2); }).nombre, 0);
    EXPECT_EQ(EXPORT_DE(dll, LargeurExpression)(onze.c_str(), 2), 0);
    // From the top for a word processor: the text starts near the top edge.
    const Encre word = peint([&](HWND f, HDC dc) { EXPORT_DE(dll, PeindreFenNotaformDansWord)(f, dc, "abc", 1, 2); });
    ASSERT_GT(word.nombre, 0);
    EXPECT_LT(word.haut, fraction.haut);
}

}  // namespace
