// The register convention of flatfig.dll as a caller written in assembly
// sees it: registers loaded, the other arguments pushed in declaration order,
// nothing removed by the caller. Each register-convention export has a row
// that checks every argument arrived (through what the export does), the
// result came back and ESP is where it was. 16-bit arguments carry garbage in
// their upper bits, which a caller is free to leave there.
// x86_64 has a single convention: these tests exist in the i686 build only.
#if defined(__i386__)

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "flatfig/language/FxNumero.h"
#include "flatfig/model/BaseType.h"
#include "test/support/HoteDll.h"

namespace {

// What the assembly caller is given and what it brings back. Its offsets are
// written in the assembly below.
struct AppelRegistre {
    double st0Rendu;                   // 0: with resultatFlottant, the double left in st0
    const void* fonction;              // 8
    std::uint32_t eax, edx, ecx;       // 12, 16, 20
    const std::uint32_t* pile;         // 24: words in the order they are pushed
    std::uint32_t nombreMotsPile;      // 28
    std::uint32_t resultatFlottant;    // 32
    std::uint32_t eaxRendu;            // 36
    std::uint32_t edxRendu;            // 40
    std::int32_t ecartPile;            // 44: ESP after the call minus ESP before the pushes
};
static_assert(offsetof(AppelRegistre, fonction) == 8 && offsetof(AppelRegistre, eax) == 12 &&
              offsetof(AppelRegistre, pile) == 24 && offsetof(AppelRegistre, nombreMotsPile) == 28 &&
              offsetof(AppelRegistre, resultatFlottant) == 32 && offsetof(AppelRegistre, eaxRendu) == 36 &&
              offsetof(AppelRegistre, edxRendu) == 40 && offsetof(AppelRegistre, ecartPile) == 44);

// Pushes the words first to last, loads EAX, EDX, ECX, calls, and records
// EAX, EDX, st0 and how far ESP moved; then puts ESP back itself, so that a
// callee that leaves its arguments on the stack is measured, not fatal.
extern "C" __attribute__((naked)) void appelEnRegistres(AppelRegistre* /*appel*/) {
    asm(R"(
        pushl %ebp
        pushl %ebx
        pushl %esi
        pushl %edi
        movl 20(%esp), %ebx
        movl %esp, %esi
        movl 24(%ebx), %edi
        movl 28(%ebx), %ecx
        xorl %edx, %edx
    1:  cmpl %ecx, %edx
        jae 2f
        pushl (%edi,%edx,4)
        incl %edx
        jmp 1b
    2:  movl 12(%ebx), %eax
        movl 16(%ebx), %edx
        movl 20(%ebx), %ecx
        call *8(%ebx)
        movl %esp, %ebp
        subl %esi, %ebp
        movl %eax, 36(%ebx)
        movl %edx, 40(%ebx)
        movl %ebp, 44(%ebx)
        cmpl $0, 32(%ebx)
        je 3f
        fstpl 0(%ebx)
    3:  movl %esi, %esp
        popl %edi
        popl %esi
        popl %ebx
        popl %ebp
        ret
    )");
}

// The differences between what a call should have done and what it did.
class Constat {
public:
    void exige(bool vrai, const std::string& quoi) {
        if (!vrai) ecarts_.push_back(quoi);
    }
    bool bon() const { return ecarts_.empty(); }
    bool signale(const std::string& debut) const {
        for (const std::string& e : ecarts_)
            if (e.rfind(debut, 0) == 0) return true;
        return false;
    }
    std::string texte() const {
        std::string t;
        for (const std::string& e : ecarts_) t += e + "\n";
        return t;
    }

private:
    std::vector<std::string> ecarts_;
};

struct Registres {
    std::uint32_t eax = 0, edx = 0, ecx = 0;
};

// A double pushed as the convention pushes it: high word first, so that it
// lies in memory in its usual byte order.
void pousseDouble(std::vector<std::uint32_t>& pile, double valeur) {
    std::uint32_t mots[2];
    std::memcpy(mots, &valeur, sizeof mots);
    pile.push_back(mots[1]);
    pile.push_back(mots[0]);
}

// One call through the assembly caller; a stack pointer that moved is noted.
AppelRegistre appelle(Constat& constat, const void* fonction, Registres r, const std::vector<std::uint32_t>& pile = {},
                      bool resultatFlottant = false) {
    AppelRegistre appel{};
    appel.fonction = fonction;
    appel.eax = r.eax;
    appel.edx = r.edx;
    appel.ecx = r.ecx;
    appel.pile = pile.data();
    appel.nombreMotsPile = static_cast<std::uint32_t>(pile.size());
    appel.resultatFlottant = resultatFlottant;
    appelEnRegistres(&appel);
    constat.exige(appel.ecartPile == 0, "ESP moved by " + std::to_string(appel.ecartPile));
    return appel;
}

std::uint32_t mot(const void* p) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)); }

// ------------------------------------------------------------ the exports

using FnTable = flatfig::TtableDesVariablesPartagees*(FX_REGISTRE*)();
using FnSetVersion = void(FX_REGISTRE*)(std::int32_t);
using FnGetVersion = std::int32_t(FX_REGISTRE*)();
using FnLangue = void(FX_REGISTRE*)(flatfig::TcodeLangue);
using FnChangeLangue = void(FX_STDCALL*)(const char*);

// The library loaded as a host loads it, and what the rows read its effects with.
struct Banc {
    tests::BibliothequeChargee flatfig{"flatfig.dll"};
    flatfig::TtableDesVariablesPartagees* partage = nullptr;

    template <typename F>
    F fonction(const char* nom) const {
        return flatfig.fonction<F>(nom);
    }
};

// Replaces, for the lifetime of the object, the address a module's import
// table holds for one function of another DLL.
class ImportDetourne {
public:
    ImportDetourne(HMODULE module, const char* dll, const char* nom, void* remplacement) {
        const auto* base = reinterpret_cast<const BYTE*>(module);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& rep = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (rep.VirtualAddress == 0) return;
        for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + rep.VirtualAddress); d->Name != 0; ++d) {
            if (lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
            const auto* noms = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
            auto* adresses = reinterpret_cast<IMAGE_THUNK_DATA*>(const_cast<BYTE*>(base) + d->FirstThunk);
            for (; noms->u1.AddressOfData != 0; ++noms, ++adresses) {
                if (IMAGE_SNAP_BY_ORDINAL(noms->u1.Ordinal)) continue;
                const auto* entree = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + noms->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(entree->Name), nom) != 0) continue;
                emplacement_ = reinterpret_cast<void**>(&adresses->u1.Function);
                ancienne_ = *emplacement_;
                ecrit(remplacement);
                return;
            }
        }
    }
    ~ImportDetourne() {
        if (emplacement_ != nullptr) ecrit(ancienne_);
    }
    ImportDetourne(const ImportDetourne&) = delete;
    ImportDetourne& operator=(const ImportDetourne&) = delete;
    bool actif() const { return emplacement_ != nullptr; }

private:
    void ecrit(void* adresse) {
        DWORD protection = 0;
        VirtualProtect(emplacement_, sizeof(void*), PAGE_READWRITE, &protection);
        *emplacement_ = adresse;
        VirtualProtect(emplacement_, sizeof(void*), protection, &protection);
    }
    void** emplacement_ = nullptr;
    void* ancienne_ = nullptr;
};

// What the help export handed to the system's help call.
struct AideDemandee {
    bool appelee = false;
    HWND fenetre = nullptr;
    std::string fichier;
    UINT commande = 0;
    ULONG_PTR donnee = 0;
} aideDemandee;
constexpr BOOL reponseAide = 0x5EED;

BOOL WINAPI aideEnregistree(HWND fenetre, LPCSTR fichier, UINT commande, ULONG_PTR donnee) {
    aideDemandee = {true, fenetre, fichier != nullptr ? fichier : "", commande, donnee};
    return reponseAide;
}

// Upper halves a caller may leave in the register or slot of a 16-bit argument.
constexpr std::uint32_t dechet(std::uint32_t haut, std::uint16_t valeur) { return haut << 16 | valeur; }

void essaiTable(Banc& banc, const void* f, Constat& c) {
    const AppelRegistre a = appelle(c, f, {});
    c.exige(a.eaxRendu == mot(banc.partage), "EAX is not the shared record");
}

void essaiSetVersion(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {0x13572468u});
    c.exige(banc.fonction<FnGetVersion>("getVersionComprise")() == 0x13572468, "value in EAX not stored");
}

void essaiGetVersion(Banc& banc, const void* f, Constat& c) {
    banc.fonction<FnSetVersion>("setVersionComprise")(0x2468ACE0);
    const AppelRegistre a = appelle(c, f, {});
    c.exige(a.eaxRendu == 0x2468ACE0u, "EAX is not the stored value");
}

void essaiVersionDefaut(Banc& banc, const void* f, Constat& c) {
    banc.fonction<FnSetVersion>("setVersionComprise")(7);
    appelle(c, f, {});
    c.exige(banc.fonction<FnGetVersion>("getVersionComprise")() == 2, "flag not set to 2");
}

void essaiPhrase(Banc&, const void* f, Constat& c) {
    flatfig::Chaine255 texte;
    texte = "inchangé";
    appelle(c, f, {dechet(0xDEAD, 1), mot(&texte)});
    c.exige(texte.texte() == "A abscisse enti\xE8re", "phrase 1 not written to EDX's string: " + texte.texte());
}

void essaiLangueProvisoire(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {dechet(0x51DE, 3)});
    c.exige(banc.partage->langue == 3, "language in AX not installed");
    c.exige(banc.partage->langueSauvegardee == 1, "saved language changed");
}

void essaiRetourLangue(Banc& banc, const void* f, Constat& c) {
    banc.fonction<FnLangue>("installeLangueProvisoire")(4);
    appelle(c, f, {});
    c.exige(banc.partage->langue == 1, "saved language not back");
}

void essaiAppliqueLangue(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {dechet(0xA5A5, 2)});
    c.exige(banc.partage->langue == 2 && banc.partage->langueSauvegardee == 2, "language in AX not applied");
}

void essaiAide(Banc& banc, const void* f, Constat& c) {
    // English help goes through WinHelp with the caller's command and data.
    banc.fonction<FnChangeLangue>("FXVXChangeLangue")("EN");
    ImportDetourne detour(banc.flatfig.module(), "user32.dll", "WinHelpA", reinterpret_cast<void*>(aideEnregistree));
    c.exige(detour.actif(), "WinHelpA not found among the library's imports");
    tests::FenetreHote hote;
    aideDemandee = {};
    const AppelRegistre a = appelle(c, f, {mot(hote.hwnd()), dechet(0xBEEF, HELP_CONTEXT), dechet(0xF00D, 94)});
    c.exige(aideDemandee.appelee, "no help call");
    c.exige(aideDemandee.fenetre == hote.hwnd(), "window in EAX not passed on");
    c.exige(aideDemandee.fichier == "FlatfigEN.HLP", "help file " + aideDemandee.fichier);
    c.exige(aideDemandee.commande == HELP_CONTEXT, "command in DX not passed on: " + std::to_string(aideDemandee.commande));
    c.exige(aideDemandee.donnee == 94, "data in CX not passed on: " + std::to_string(aideDemandee.donnee));
    c.exige(a.eaxRendu == static_cast<std::uint32_t>(reponseAide), "EAX is not the help call's answer");
}

void essaiTexteNouvellesFigures(Banc& banc, const void* f, Constat& c) {
    char dossier[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dossier);
    const std::string chemin = std::string(dossier) + "flatfig_convention_modele.k2f";
    const std::string texte = "Figure Flatfig\r\nk = 1";
    if (std::FILE* fichier = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(texte.data(), 1, texte.size(), fichier);
        std::fclose(fichier);
    }
    flatfig::Chaine255 nom(chemin);
    const AppelRegistre a = appelle(c, f, {mot(&nom)});
    std::remove(chemin.c_str());
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a valid file");
    c.exige(banc.partage->texteFigureNouvellePlan != nullptr && banc.partage->texteFigureNouvellePlan == texte,
            "the file named by EAX's string is not the template");
}

void essaiTexteNouvellesFiguresEspace(Banc& banc, const void* f, Constat& c) {
    const char* texte = "Figure Volfig\r\n";
    appelle(c, f, {mot(texte)});
    c.exige(banc.partage->texteFigureNouvelleEspace != nullptr &&
                std::strcmp(banc.partage->texteFigureNouvelleEspace, texte) == 0,
            "the text in EAX is not the template of space figures");
}

struct LigneConvention {
    const char* nom;
    void (*essai)(Banc&, const void* fonction, Constat&);
};
void PrintTo(const LigneConvention& ligne, std::ostream* sortie) { *sortie << ligne.nom; }

// One row per register-convention export of flatfig.dll.
const LigneConvention exportsRegistre[] = {
    {"FXTableDesVariablesPartagees", essaiTable},
    {"setVersionComprise", essaiSetVersion},
    {"getVersionComprise", essaiGetVersion},
    {"setVersionCompriseFX0VX0Defaut", essaiVersionDefaut},
    {"FXphraseSansEtCommercial", essaiPhrase},
    {"installeLangueProvisoire", essaiLangueProvisoire},
    {"desinstalleLangueProvisoire", essaiRetourLangue},
    {"FXappliqueLangue", essaiAppliqueLangue},
    {"AppelAideFX32", essaiAide},
    {"FXInstalleTexteFigureNouvelle", essaiTexteNouvellesFigures},
    {"FXInstalleTexteFigureNouvelleEspace", essaiTexteNouvellesFiguresEspace},
};

class ConventionRegistre : public testing::TestWithParam<LigneConvention> {};

TEST_P(ConventionRegistre, ArgumentsResultatEtPile) {
    const LigneConvention& ligne = GetParam();
    Banc banc;
    ASSERT_TRUE(banc.flatfig.chargee());
    banc.partage = banc.fonction<FnTable>("FXTableDesVariablesPartagees")();
    ASSERT_NE(banc.partage, nullptr);
    const void* fonction = banc.fonction<const void*>(ligne.nom);
    ASSERT_NE(fonction, nullptr) << ligne.nom << " is not exported";
    Constat constat;
    ligne.essai(banc, fonction, constat);
    EXPECT_TRUE(constat.bon()) << ligne.nom << ":\n" << constat.texte();
}

INSTANTIATE_TEST_SUITE_P(Exports, ConventionRegistre, testing::ValuesIn(exportsRegistre),
                         [](const testing::TestParamInfo<LigneConvention>& info) { return std::string(info.param.nom); });

// ------------------------------------------------------- the test doubles
// The same function declared three ways: as every register-convention
// function with stack arguments is declared, and two ways that look right to
// C++ callers of the same compiler but not to a caller that follows the
// convention.

struct ArgumentsRecus {
    std::int32_t a, b, c, d;
    double e;
    std::uint16_t f;
} recus;

double retient(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, double e, std::uint16_t f) {
    recus = {a, b, c, d, e, f};
    return e * 4;
}

double FX_REGISTRE doublureJuste(std::int32_t a, std::int32_t b, std::int32_t c,
                                 FX_PILE(std::int32_t d, double e, std::uint16_t f)) {
    return retient(a, b, c, d, e, f);
}

// The caller would have to remove the stack arguments.
double __attribute__((regparm(3))) doublureSansNettoyage(std::int32_t a, std::int32_t b, std::int32_t c,
                                                         std::int32_t d, double e, std::uint16_t f) {
    return retient(a, b, c, d, e, f);
}

// The stack arguments in C order: the first one at the lowest address.
double __attribute__((regparm(3), stdcall)) doublureOrdreC(std::int32_t a, std::int32_t b, std::int32_t c,
                                                           std::int32_t d, double e, std::uint16_t f) {
    return retient(a, b, c, d, e, f);
}

Constat essaiDoublure(const void* f) {
    Constat c;
    std::vector<std::uint32_t> pile{0x44444444u};  // d, e, f in declaration order
    pousseDouble(pile, 2.5);
    pile.push_back(dechet(0xBAD0, 7));
    recus = {};
    const AppelRegistre a = appelle(c, f, {0x11111111u, 0x22222222u, 0x33333333u}, pile, true);
    c.exige(recus.a == 0x11111111 && recus.b == 0x22222222 && recus.c == 0x33333333, "register arguments lost");
    c.exige(recus.d == 0x44444444 && recus.e == 2.5 && recus.f == 7, "stack arguments misplaced");
    c.exige(a.st0Rendu == 10.0, "st0 is not the result");
    return c;
}

TEST(ConventionRegistreDoublures, LaDeclarationDuProjetPasse) {
    const Constat c = essaiDoublure(reinterpret_cast<const void*>(doublureJuste));
    EXPECT_TRUE(c.bon()) << c.texte();
    // C++ callers reach it with the same macro around the stack arguments.
    recus = {};
    EXPECT_EQ(doublureJuste(1, 2, 3, FX_PILE(4, 0.5, 6)), 2.0);
    EXPECT_TRUE(recus.d == 4 && recus.e == 0.5 && recus.f == 6);
}

TEST(ConventionRegistreDoublures, LesDeclarationsFaussesEchouent) {
    const Constat sansNettoyage = essaiDoublure(reinterpret_cast<const void*>(doublureSansNettoyage));
    EXPECT_TRUE(sansNettoyage.signale("ESP moved by -16")) << sansNettoyage.texte();
    EXPECT_TRUE(sansNettoyage.signale("stack arguments misplaced")) << sansNettoyage.texte();

    const Constat ordreC = essaiDoublure(reinterpret_cast<const void*>(doublureOrdreC));
    EXPECT_FALSE(ordreC.signale("ESP moved")) << "the callee does remove its arguments";
    EXPECT_TRUE(ordreC.signale("stack arguments misplaced")) << ordreC.texte();
}

}  // namespace

#endif
