// The formula exports as a host calls them through flatfig.dll: texts the
// host may hold in read-only memory, answers in a block the host frees.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"

namespace {

// A text in a page the host made read-only: any write into it faults.
class TexteLectureSeule {
public:
    // The size counts the terminating zero. The page has to start out writable for the copy and is
    // protected only afterwards; VirtualAlloc hands out whole pages, so the change of protection
    // touches nothing but this text.
    explicit TexteLectureSeule(const std::string& texte) {
        taille_ = texte.size() + 1;
        page_ = VirtualAlloc(nullptr, taille_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        std::memcpy(page_, texte.c_str(), taille_);
        DWORD ancienne = 0;
        VirtualProtect(page_, taille_, PAGE_READONLY, &ancienne);
    }
    // MEM_RELEASE requires a size of 0 and the address VirtualAlloc returned, and it frees a page
    // whatever its protection.
    ~TexteLectureSeule() { VirtualFree(page_, 0, MEM_RELEASE); }
    TexteLectureSeule(const TexteLectureSeule&) = delete;
    TexteLectureSeule& operator=(const TexteLectureSeule&) = delete;
    const char* c_str() const { return static_cast<const char*>(page_); }

private:
    void* page_ = nullptr;
    std::size_t taille_ = 0;
};

TEST(FormuleHote, SyntaxLitSansEcrire) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto syntax = EXPORT_DE(flatfig, Syntax);
    ASSERT_NE(syntax, nullptr);

    // In these checks Syntax answers -1 for a text whose formulas are all well formed and 0 when
    // one is not: x+1 and sin(t) pass, while 2* lacks its right operand.
    const TexteLectureSeule bon("a \\x+1\\ b \\sin(t)\\ c");
    EXPECT_EQ(syntax(bon.c_str()), -1);
    const TexteLectureSeule mauvais("a \\x+1\\ b \\2*\\ c");
    EXPECT_EQ(syntax(mauvais.c_str()), 0);

    // A writable text would not fault if written to, so it is compared with a copy taken before
    // the call.
    char modifiable[] = "\\x<1\\ et \\y\\";
    const std::string avant = modifiable;
    EXPECT_EQ(syntax(modifiable), -1);
    EXPECT_EQ(std::string(modifiable), avant);

    EXPECT_EQ(syntax(""), 0);
    EXPECT_EQ(syntax(nullptr), 0);
    // 5,000 characters: 2,500 nested calls, cut to their first 255 characters.
    std::string long5000 = "\\";
    while (long5000.size() < 4999) long5000 += "sin(";
    // The loop stops at 1 + 4 * 1250 = 5001 characters; cutting to 4999 leaves room for the
    // closing backslash, which makes 5000.
    long5000.resize(4999);
    long5000 += "\\";
    const TexteLectureSeule tresLong(long5000);
    EXPECT_EQ(syntax(tresLong.c_str()), 0);
}

TEST(FormuleHote, ListeDesVariablesDansUnBlocGlobal) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto liste = EXPORT_DE(flatfig, ListeDesVariables);
    ASSERT_NE(liste, nullptr);

    // The names come back in reverse alphabetical order, each followed by a semicolon, so a+b*x
    // gives x;b;a;. The last case splits its literal after \xBB because the letters abcd are
    // hexadecimal digits and would be read as part of the escape.
    const struct {
        std::string formule;
        std::string attendu;
    } cas[] = {
        {"a+b*x", "x;b;a;"},
        {"2pi", ""},
        {"1+", "Erreur"},
        // 248 characters of zone and four letters: 257 characters and the zero.
        {"\xAB" + std::string(246, 'z') + "\xBB" "abcd", "\xF9" + std::string(246, 'z') + "\xFA;d;c;b;a;"},
    };
    for (const auto& c : cas) {
        const TexteLectureSeule formule(c.formule);
        char* bloc = liste(formule.c_str());
        ASSERT_NE(bloc, nullptr) << c.formule;
        EXPECT_EQ(std::string(bloc), c.attendu) << c.formule;
        // A global block may be larger than the size asked for, so the check is a lower bound: the
        // text and its zero.
        EXPECT_GE(GlobalSize(bloc), c.attendu.size() + 1) << c.formule;
        EXPECT_EQ(GlobalFree(bloc), nullptr) << "the host frees the block as a global memory block";
    }
}

TEST(FormuleHote, EgaliteDEnsembles) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto egalite = EXPORT_DE(flatfig, testeEgaliteEnsembles);
    ASSERT_NE(egalite, nullptr);
    // The answer 0 means equal sets; the other values are distinct refusals. With t at 5 the
    // bounds 1 and 1.04 count as equal, with t at 0 they do not.
    const struct {
        const char* a;
        const char* b;
        std::uint8_t t;
        std::uint8_t reponse;
    } cas[] = {
        {"[0,1]U[1,2]", "\\[0, 2]\\", 0, 0},
        {"[1,2]", "[1,2[", 0, 74},
        {"[0,1]", "[0,1.04]", 5, 0},
        {"[0,1]", "[0,1.04]", 0, 76},
        {"{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16}", "R", 0, 71},
        {"R", "]1,1]", 0, 72},
    };
    for (const auto& c : cas) {
        commun::Chaine255 a, b;
        a = c.a;
        b = c.b;
        EXPECT_EQ(egalite(commun::versHote(&a), commun::versHote(&b), c.t), c.reponse) << c.a << " / " << c.b;
        // The sets are passed by address, so the export could alter them; they must come back as
        // they were.
        EXPECT_EQ(a, std::string_view(c.a));
    }
}

}  // namespace
