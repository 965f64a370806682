// The register convention of flatfig.dll and volfig.dll as a caller written in assembly
// sees it: registers loaded, the other arguments pushed in declaration order,
// nothing removed by the caller. Each register-convention export has a row
// that checks every argument arrived (through what the export does), the
// result came back and ESP is where it was. 16-bit arguments carry garbage in
// their upper bits, which a caller is free to leave there.
// x86_64 has a single convention: these tests exist in the i686 build only.
#if defined(__i386__)

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/support/ImportDetourne.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/Encre.h"
#include "vcl/Gdi.h"

namespace {

// What the assembly caller is given and what it brings back. Its offsets are
// written in the assembly below.
struct AppelRegistre {
    // Filled only when resultatFlottant is non-zero; after an integer or pointer call it keeps the
    // 0 that appelle put there. It must stay the first member, because the assembly stores st0 at
    // offset 0 without any displacement.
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
// The assembly reaches the record by bare numbers, so a member added, moved or resized here must
// fail to compile rather than read the wrong word. The offsets of edx and ecx need no check of
// their own: three 32-bit words fill exactly the 12 bytes between eax at 12 and pile at 24.
static_assert(offsetof(AppelRegistre, fonction) == 8 && offsetof(AppelRegistre, eax) == 12 &&
              offsetof(AppelRegistre, pile) == 24 && offsetof(AppelRegistre, nombreMotsPile) == 28 &&
              offsetof(AppelRegistre, resultatFlottant) == 32 && offsetof(AppelRegistre, eaxRendu) == 36 &&
              offsetof(AppelRegistre, edxRendu) == 40 && offsetof(AppelRegistre, ecartPile) == 44);

// Pushes the words first to last, loads EAX, EDX, ECX, calls, and records
// EAX, EDX, st0 and how far ESP moved; then puts ESP back itself, so that a
// callee that leaves its arguments on the stack is measured, not fatal.
extern "C" __attribute__((naked)) void appelEnRegistres(AppelRegistre* /*appel*/) {
    // Being naked, the function saves EBP, EBX, ESI and EDI itself; those 16 bytes and the return
    // address put its argument at 20(%esp). The words are pushed before EAX, EDX and ECX are
    // loaded because the loop uses ECX and EDX. EBX keeps the record and ESI the starting ESP
    // across the call, so the callee must preserve both. The difference is computed in EBP, since
    // EAX and EDX still hold results. st0 is popped only on request: an integer function leaves
    // nothing there to pop.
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
    // A failed check is recorded and the row carries on, so one run lists all the differences of
    // an export. The message is built by the caller even when the check holds, so it must not
    // dereference something the condition has just found null.
    void exige(bool vrai, const std::string& quoi) {
        if (!vrai) ecarts_.push_back(quoi);
    }
    bool bon() const { return ecarts_.empty(); }
    // Matches from position 0 only, so a check can name the start of a message and leave out its
    // variable end: "ESP moved" finds "ESP moved by -16". With nothing recorded the answer is
    // false.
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

// Members left out stay 0, so a row names just the registers it uses: {37} loads EAX with 37 and
// clears EDX and ECX. The order of the members is the order of the convention, which the braces in
// the rows rely on.
struct Registres {
    std::uint32_t eax = 0, edx = 0, ecx = 0;
};

// A double pushed as the convention pushes it: high word first, so that it
// lies in memory in its usual byte order.
void pousseDouble(std::vector<std::uint32_t>& pile, double valeur) {
    // On this little-endian machine mots[0] is the low half. The stack grows downward, so the half
    // pushed last ends at the lower address: 2.5 is 0x4004000000000000, pushed as 0x40040000 then
    // 0, and reads back in memory as low half, high half.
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
    // With no stack argument data() may be null; the count of 0 then keeps the push loop from
    // reading it. The words must outlive the call, which they do as the caller's vector or default
    // argument.
    appel.pile = pile.data();
    appel.nombreMotsPile = static_cast<std::uint32_t>(pile.size());
    appel.resultatFlottant = resultatFlottant;
    appelEnRegistres(&appel);
    // The check sits here so that no row has to make it: a call that leaves its arguments behind
    // gives a negative figure, one that removes too many a positive one. Rows with neither
    // argument nor result have this as their whole test.
    constat.exige(appel.ecartPile == 0, "ESP moved by " + std::to_string(appel.ecartPile));
    return appel;
}

// Any pointer or window, menu or device handle as the word a register or stack slot holds. Nothing
// is lost, since pointers are 32 bits wide in the i686 build, the only one that compiles this
// code.
std::uint32_t mot(const void* p) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)); }

// ------------------------------------------------------------ the exports

// The library loaded as a host loads it, and what the rows read its effects with.
struct Banc {
    // Declared first, so it is built before volfig and destroyed after it.
    tests::BibliothequeChargee flatfig{"flatfig.dll"};
    // The space library's register-convention exports have their rows too.
    tests::BibliothequeChargee volfig{"volfig.dll"};
    // Null until the test body fills it from the library's own export; the rows dereference it
    // without a check, so it must be set before any row runs.
    commun::TtableDesVariablesPartagees* partage = nullptr;

    // The export of either library.
    template <typename F>
    F fonction(const char* nom) const {
        // The plane library is asked first: a name exported by both resolves to its version, and
        // volfig is consulted only when flatfig has none. A name unknown to both comes back null,
        // which the test reports as not exported.
        const F f = flatfig.fonction<F>(nom);
        return f != nullptr ? f : volfig.fonction<F>(nom);
    }
};

using tests::ImportDetourne;

// What the help export handed to the system's help call.
struct AideDemandee {
    // Kept in a global because the replacement for the system call has a fixed signature with no
    // room for a context pointer. It holds the last call only, so whoever reads it must reset it
    // beforehand.
    bool appelee = false;
    HWND fenetre = nullptr;
    std::string fichier;
    UINT commande = 0;
    ULONG_PTR donnee = 0;
} aideDemandee;
// Different from TRUE on purpose of the check: when EAX equals this value, the export has passed
// on the answer of the help call and not a plain true of its own.
constexpr BOOL reponseAide = 0x5EED;

// The file name is copied into a string at once, as the caller's buffer need not outlive the call.
// A null name is recorded as the empty string, which then fails the comparison of names instead of
// crashing.
BOOL WINAPI aideEnregistree(HWND fenetre, LPCSTR fichier, UINT commande, ULONG_PTR donnee) {
    aideDemandee = {true, fenetre, fichier != nullptr ? fichier : "", commande, donnee};
    return reponseAide;
}

// Upper halves a caller may leave in the register or slot of a 16-bit argument.
constexpr std::uint32_t dechet(std::uint32_t haut, std::uint16_t valeur) { return haut << 16 | valeur; }

// The expected address came from the same export called through its C++ declaration, so the row
// compares the raw EAX with what a C++ caller receives.
void essaiTable(Banc& banc, const void* f, Constat& c) {
    const AppelRegistre a = appelle(c, f, {});
    c.exige(a.eaxRendu == mot(banc.partage), "EAX is not the shared record");
}

// The four bytes of the value all differ, so a store of 8 or 16 bits, or swapped halves, would
// show when the getter reads it back.
void essaiSetVersion(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {0x13572468u});
    c.exige(EXPORT_DE(banc, getVersionComprise)() == 0x13572468, "value in EAX not stored");
}

void essaiGetVersion(Banc& banc, const void* f, Constat& c) {
    EXPORT_DE(banc, setVersionComprise)(0x2468ACE0);
    const AppelRegistre a = appelle(c, f, {});
    c.exige(a.eaxRendu == 0x2468ACE0u, "EAX is not the stored value");
}

// The 7 stored first makes the final 2 meaningful: without it, a 2 already in the flag would pass
// even if the call did nothing.
void essaiVersionDefaut(Banc& banc, const void* f, Constat& c) {
    EXPORT_DE(banc, setVersionComprise)(7);
    appelle(c, f, {});
    c.exige(EXPORT_DE(banc, getVersionComprise)() == 2, "flag not set to 2");
}

void essaiInscription(Banc& banc, const void* f, Constat& c) {
    // Static because the shared record keeps the address of the list, not a copy: the slot is
    // compared with &liste. The lists count from 1, so the single name goes to index 1, and the
    // export writes the slot it chose back into emplacement.
    static commun::TlisteVariablesPartagees liste{};
    liste.nombreListe = 1;
    liste.nomsListe[1] = "k";
    appelle(c, f, {mot(&liste)});
    c.exige(banc.partage->listesInscrites[1] == &liste && liste.emplacement == 1, "list in EAX not registered");
    // The slot is emptied by hand rather than through desinscription, so that this row depends on
    // a single export.
    banc.partage->listesInscrites[1] = nullptr;
}

// The list is put in slot 37 directly, without inscription, so the number in EAX is the only thing
// that can lead the export to it. The last line empties the slot again even when the export
// failed, because the list is a local and the shared record would keep its dangling address.
void essaiDesinscription(Banc& banc, const void* f, Constat& c) {
    commun::TlisteVariablesPartagees liste{};
    banc.partage->listesInscrites[37] = &liste;
    appelle(c, f, {37});
    c.exige(banc.partage->listesInscrites[37] == nullptr, "slot in EAX not emptied");
    banc.partage->listesInscrites[37] = nullptr;
}

void essaiPhrase(Banc&, const void* f, Constat& c) {
    commun::Chaine255 texte;
    texte = "inchangé";
    // EAX is 0xDEAD0001 here: an export that read the whole register instead of AX would look for
    // a huge phrase number. The string is given a marker text beforehand, so a call that wrote
    // nothing shows that text in the failure message.
    appelle(c, f, {dechet(0xDEAD, 1), mot(&texte)});
    c.exige(texte.texte() == "A abscisse enti\xE8re", "phrase 1 not written to EDX's string: " + texte.texte());
}

// A figure in an outside window takes the first free slot; destroyed, its
// number is the next one given again.
void essaiCreeExterne(Banc& banc, const void* f, Constat& c) {
    // EAX takes the window, EDX a null pointer and ECX the colour. The expected 1 holds only while
    // no other figure exists. The figure is destroyed before the function ends, so its window is
    // still there when it goes.
    tests::FenetreHote fenetre;
    const AppelRegistre a = appelle(c, f, {mot(fenetre.hwnd()), 0, RGB(10, 20, 30)});
    c.exige(a.eaxRendu == 1, "EAX is not the first figure number: " + std::to_string(a.eaxRendu));
    EXPORT_DE(banc, FXdetruitFigureMeme)(static_cast<std::int32_t>(a.eaxRendu));
}

void essaiDetruitMeme(Banc& banc, const void* f, Constat& c) {
    tests::FenetreHote fenetre;
    // Two figures are made so that the freed slot can be told apart. With 1 and 2 taken,
    // destroying 1 makes the next creation return 1; had the export destroyed the wrong one, the
    // creation would return 2.
    const auto cree = EXPORT_DE(banc, creeFigureFXPourFenetreExterne);
    const std::int32_t n = cree(fenetre.hwnd(), nullptr, 0);
    const std::int32_t autre = cree(fenetre.hwnd(), nullptr, 0);
    appelle(c, f, {static_cast<std::uint32_t>(n)});
    c.exige(cree(fenetre.hwnd(), nullptr, 0) == n, "the slot in EAX was not emptied");
    EXPORT_DE(banc, FXdetruitFigureMeme)(n);
    EXPORT_DE(banc, FXdetruitFigureMeme)(autre);
}

// The phrase as the catalogue holds it, its accelerator mark kept.
void essaiPhraseBrute(Banc&, const void* f, Constat& c) {
    commun::Chaine255 texte;
    texte = "inchang\xE9";
    appelle(c, f, {dechet(0xDEAD, 1), mot(&texte)});
    c.exige(texte.texte() == "A a&bscisse enti\xE8re", "phrase 1 not written to EDX's string: " + texte.texte());
}

// Only the current language may change: the saved one must still be the 1 of the start-up, since
// desinstalleLangueProvisoire goes back to it. AX holds 3 in an EAX of 0x51DE0003.
void essaiLangueProvisoire(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {dechet(0x51DE, 3)});
    c.exige(banc.partage->langue == 3, "language in AX not installed");
    c.exige(banc.partage->langueSauvegardee == 1, "saved language changed");
}

void essaiRetourLangue(Banc& banc, const void* f, Constat& c) {
    // Language 4 is installed first through the C++ declaration, so that the 1 found afterwards
    // must come from the call under test.
    EXPORT_DE(banc, installeLangueProvisoire)(4);
    appelle(c, f, {});
    c.exige(banc.partage->langue == 1, "saved language not back");
}

// Unlike the provisional installation, this export must change both the current and the saved
// language, so a later return to the saved one stays in language 2.
void essaiAppliqueLangue(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {dechet(0xA5A5, 2)});
    c.exige(banc.partage->langue == 2 && banc.partage->langueSauvegardee == 2, "language in AX not applied");
}

// English current, the help export in f goes through WinHelp (taken from
// the module's imports) with the caller's window, command and data.
void verifieAideAnglaise(HMODULE module, const std::string& fichier, const void* f, Constat& c) {
    // The replacement is made in the import table of one module, so the caller must pass the
    // library whose export it tests: a detour in flatfig would not see a call made from volfig.
    // actif() is checked because without the detour the real help program would be started.
    ImportDetourne detour(module, "user32.dll", "WinHelpA", reinterpret_cast<void*>(aideEnregistree));
    c.exige(detour.actif(), "WinHelpA not found among the library's imports");
    tests::FenetreHote hote;
    // Cleared just before the call, so a record left by an earlier row cannot pass for this one.
    aideDemandee = {};
    // HELP_CONTEXT is 1, so EDX holds 0xBEEF0001 and ECX 0xF00D005E, 94 being 0x5E. The system
    // call takes 32-bit arguments; the export must therefore widen DX and CX itself, or the
    // garbage would reach the recorded command and data.
    const AppelRegistre a = appelle(c, f, {mot(hote.hwnd()), dechet(0xBEEF, HELP_CONTEXT), dechet(0xF00D, 94)});
    c.exige(aideDemandee.appelee, "no help call");
    c.exige(aideDemandee.fenetre == hote.hwnd(), "window in EAX not passed on");
    c.exige(aideDemandee.fichier == fichier, "help file " + aideDemandee.fichier);
    c.exige(aideDemandee.commande == HELP_CONTEXT, "command in DX not passed on: " + std::to_string(aideDemandee.commande));
    c.exige(aideDemandee.donnee == 94, "data in CX not passed on: " + std::to_string(aideDemandee.donnee));
    c.exige(a.eaxRendu == static_cast<std::uint32_t>(reponseAide), "EAX is not the help call's answer");
}

void essaiAide(Banc& banc, const void* f, Constat& c) {
    // The language is switched first because the helper expects the English file name and the
    // WinHelp route that goes with it.
    EXPORT_DE(banc, FXVXChangeLangue)("EN");
    verifieAideAnglaise(banc.flatfig.module(), "FlatfigEN.HLP", f, c);
}

// Both libraries take the language in AX.
void essaiAppliqueLangueVX(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {dechet(0xA5A5, 3)});
    c.exige(banc.partage->langue == 3 && banc.partage->langueSauvegardee == 3, "language in AX not applied");
    char tampon[257] = {};
    // The shared record alone would not show that the plane library followed, so a phrase is asked
    // of flatfig itself. Phrase 600 must no longer read as its French text once volfig's export
    // has applied language 3.
    EXPORT_DE(banc, FXphraseDeNumeroEx)(600, tampon);
    c.exige(std::string(tampon) != "Phrase incorrecte.", "the plane library still speaks French");
}

void essaiAideVX(Banc& banc, const void* f, Constat& c) {
    EXPORT_DE(banc, FXVXChangeLangue)("EN");
    verifieAideAnglaise(banc.volfig.module(), "VolfigEN.HLP", f, c);
}

void essaiTexteNouvellesFigures(Banc& banc, const void* f, Constat& c) {
    char dossier[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dossier);
    const std::string chemin = std::string(dossier) + "flatfig_convention_modele.k2f";
    const std::string texte = "Figure Flatfig\r\nk = 1";
    // Binary mode keeps the CR LF of the text as written; text mode would turn each LF into CR LF
    // and the comparison below would fail. If the file cannot be created nothing is reported here,
    // but the check of AL then fails.
    if (std::FILE* fichier = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(texte.data(), 1, texte.size(), fichier);
        std::fclose(fichier);
    }
    commun::Chaine255 nom(chemin);
    const AppelRegistre a = appelle(c, f, {mot(&nom)});
    // The file is gone before the template is read, so the text found in the shared record has to
    // be the library's own copy in memory.
    std::remove(chemin.c_str());
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a valid file");
    c.exige(banc.partage->texteFigureNouvellePlan != nullptr && banc.partage->texteFigureNouvellePlan == texte,
            "the file named by EAX's string is not the template");
}

void essaiTexteNouvellesFiguresEspace(Banc& banc, const void* f, Constat& c) {
    // Here EAX points at the text itself, zero-terminated, where the plane export takes a short
    // string naming a file. The result is compared by content, so the row accepts either the same
    // pointer or a copy.
    const char* texte = "Figure Volfig\r\n";
    appelle(c, f, {mot(texte)});
    c.exige(banc.partage->texteFigureNouvelleEspace != nullptr &&
                std::strcmp(banc.partage->texteFigureNouvelleEspace, texte) == 0,
            "the text in EAX is not the template of space figures");
}

// ----------------------------------------------------- the math writing

// The ink lies in the rectangle and there is some.
void exigeEncreDans(Constat& c, const vcl::ContexteMemoire& m, RECT dans, const std::string& quoi) {
    // The first check catches an empty drawing, for which the position would mean nothing. The
    // limits are inclusive of the edges of the rectangle, right and bottom being one past the last
    // pixel, so ink may fill it exactly.
    const RECT r = tests::encre(m);
    c.exige(r.left < r.right, quoi + ": no ink");
    c.exige(r.left >= dans.left && r.top >= dans.top && r.right <= dans.right && r.bottom <= dans.bottom,
            quoi + ": ink at " + std::to_string(r.left) + "," + std::to_string(r.top) + " - " +
                std::to_string(r.right) + "," + std::to_string(r.bottom));
}

// A byte result occupies AL alone and the rest of EAX is unspecified, so the other 24 bits are
// masked off before the comparison. The same mask appears in each row whose export returns a byte
// or a boolean.
void essaiLarg(Banc&, const void* f, Constat& c) {
    // The library starts in size 1: cell 7 x 10.
    c.exige((appelle(c, f, {}).eaxRendu & 0xFF) == 7, "AL is not the cell width 7");
}

void essaiHaut(Banc&, const void* f, Constat& c) {
    c.exige((appelle(c, f, {}).eaxRendu & 0xFF) == 10, "AL is not the cell height 10");
}

void essaiCouleurTexte(Banc& banc, const void* f, Constat& c) {
    vcl::ContexteMemoire m(8, 8);
    // The colour is made current by SetTexteCoul on a throwaway context; the export under test
    // takes no argument and must find it in the library's own state.
    EXPORT_DE(banc, SetTexteCoul)(m.dc(), RGB(1, 2, 3));
    c.exige(appelle(c, f, {}).eaxRendu == RGB(1, 2, 3), "EAX is not the current colour");
}

void essaiTexteCoul(Banc& banc, const void* f, Constat& c) {
    vcl::ContexteMemoire m(8, 8);
    appelle(c, f, {mot(m.dc()), RGB(4, 5, 6)});
    // Two separate effects are checked: the text colour of the context, read from GDI, and the
    // colour the library remembers, read through CouleurTexte.
    c.exige(GetTextColor(m.dc()) == RGB(4, 5, 6), "colour in EDX not set on the context in EAX");
    c.exige(EXPORT_DE(banc, CouleurTexte)() == RGB(4, 5, 6), "colour in EDX not made current");
}

void essaiTaille(Banc& banc, const void* f, Constat& c) {
    // EAX holds 0x12340004. The cell width serves as the witness: it is 7 in the starting size 1
    // and 26 in size 4, so an ignored or misread AL shows.
    appelle(c, f, {dechet(0x1234, 4)});
    c.exige(EXPORT_DE(banc, larg)() == 26, "size 4 in AL not applied");
}

void essaiTailleEtType(Banc& banc, const void* f, Constat& c) {
    appelle(c, f, {dechet(0x5678, 3), dechet(0x9ABC, 2)});
    c.exige(EXPORT_DE(banc, larg)() == 14 && EXPORT_DE(banc, haut)() == 18,
            "size 3 in AL not applied");
}

void essaiEmessG(Banc&, const void* f, Constat& c) {
    vcl::ContexteMemoire m(100, 100);
    commun::Chaine255 texte;
    texte = "W";
    std::vector<std::uint32_t> pile;
    // x and y differ so that their order shows: if the callee took them the other way round the
    // ink would start near (40, 30), outside the columns 30 to 36 and rows 40 to 49 accepted
    // below.
    pousseDouble(pile, 30);  // x
    pousseDouble(pile, 40);  // y
    appelle(c, f, {mot(m.dc()), mot(&texte)}, pile);
    // Ink from the first cell of size 1 (7 x 10) at (30, 40); how far the
    // glyph runs past it is the font's business.
    const RECT r = tests::encre(m);
    c.exige(r.left >= 30 && r.left < 37 && r.top >= 40 && r.top < 50,
            "text not at the pushed x, y: ink from " + std::to_string(r.left) + "," + std::to_string(r.top));
}

// A rectangle, or the segment along its diagonal.
void essaiTrait(const void* f, Constat& c, bool rectangle) {
    // Four different coordinates make any mix-up move the ink out of the rectangle. Each double
    // takes two words, so the callee has 32 bytes to remove from the stack.
    vcl::ContexteMemoire m(100, 100);
    std::vector<std::uint32_t> pile;
    for (double v : {10.0, 20.0, 50.0, 60.0}) pousseDouble(pile, v);
    appelle(c, f, {mot(m.dc()), dechet(0xFFFF, 1), RGB(255, 0, 0)}, pile);
    // Both leave out the last pixel on the right and bottom.
    exigeEncreDans(c, m, {10, 20, 50, 60}, "corners pushed");
    // The point (30, 40) is the middle of the rectangle and must stay white there, but it also
    // lies on the diagonal from (10, 20) to (50, 60), so the check makes sense for the rectangle
    // alone.
    if (rectangle) c.exige(m.pixel(30, 40) == RGB(255, 255, 255), "rectangle filled");
    // Both shapes go through the first corner, which makes this pixel a common test of the colour
    // in ECX.
    c.exige(m.pixel(10, 20) == RGB(255, 0, 0), "not drawn in red from (10, 20)");
}

void essaiRectangle(Banc&, const void* f, Constat& c) { essaiTrait(f, c, true); }

void essaiSegment(Banc&, const void* f, Constat& c) { essaiTrait(f, c, false); }

void essaiPave(Banc&, const void* f, Constat& c) {
    vcl::ContexteMemoire m(200, 200);
    commun::Chaine255 texte;
    std::vector<std::uint32_t> pile;
    // The stack receives four doubles, a colour and a 16-bit style, ten words in all, so the
    // callee must take 40 bytes off. The text is left empty so that no glyph covers the pixel read
    // at (60, 70), the centre of the box.
    for (double v : {10.0, 20.0, 110.0, 120.0}) pousseDouble(pile, v);
    pile.push_back(RGB(0, 255, 0));  // background
    pile.push_back(dechet(0xEEEE, 0));  // style
    appelle(c, f, {mot(m.dc()), mot(&texte), RGB(0, 0, 0)}, pile);
    c.exige(m.pixel(60, 70) == RGB(0, 255, 0), "box from the pushed corners not filled with the pushed colour");
    exigeEncreDans(c, m, {10, 20, 110, 120}, "box");
}

void essaiEncombrementG(Banc&, const void* f, Constat& c) {
    commun::Chaine255 texte;
    texte = "\\a/b\\";
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
    std::uint8_t resultat = 0;
    // Five output and input addresses are more than the three registers hold: the string, top and
    // bottom travel in EAX, EDX and ECX, and the last two addresses are pushed. The result is a
    // byte, and AL is not read.
    appelle(c, f, {mot(&texte), mot(&dessus), mot(&dessous)}, {mot(&largeur), mot(&resultat)});
    // Size 1: -0.6 x 10, 1.65 x 10 = 16.5 -> 16 (ties to even), 2 x 7.
    c.exige(dessus == -6 && dessous == 16, "top and bottom not written through EDX and ECX");
    c.exige(largeur == 14 && resultat == 1, "width and result not written through the pushed addresses");
}

void essaiEncombrement(Banc&, const void* f, Constat& c) {
    commun::Chaine255 texte;
    texte = "\\a/b\\";
    double dessus = 0, dessous = 0, largeur = 0;
    std::uint8_t resultat = 0;
    appelle(c, f, {mot(&texte), mot(&dessus), mot(&dessous)}, {mot(&largeur), mot(&resultat)});
    // The same formula measured in cells instead of pixels: -0.6 of a cell height is the -6 of the
    // previous row at a height of 10, and 2 cells are its 14 pixels at a width of 7. The
    // comparison is exact, so the export must yield the very doubles the literals denote.
    c.exige(dessus == -0.6 && dessous == 1.6, "top and bottom not written through EDX and ECX");
    c.exige(largeur == 2 && resultat == 1, "width and result not written through the pushed addresses");
}

void essaiEncombrementZ(Banc&, const void* f, Constat& c) {
    // dessus starts at 1 because the expected top is 0, and a value left untouched must not pass.
    // The CR splits the text in two lines: 2 x 10 gives the bottom 20, and the wider line "ab"
    // gives 2 x 7 = 14.
    std::int32_t dessus = 1, dessous = 0, largeur = 0;
    appelle(c, f, {mot("ab\rc"), mot(&dessus), mot(&dessous)}, {mot(&largeur)});
    c.exige(dessus == 0 && dessous == 20, "top and bottom not written through EDX and ECX");
    c.exige(largeur == 14, "width not written through the pushed address");
}

void essaiExpForm(Banc&, const void* f, Constat& c) {
    vcl::ContexteMemoire m(200, 200);
    commun::Chaine255 texte;
    texte = "$rx";
    // The starting colours differ from the expected red, so both must have been written through
    // their addresses, one in ECX and one on the stack. The "$r" of the text turns them red and
    // takes no room: the ink is required to stay within about one cell.
    COLORREF couleurFormule = 0, couleurTexte = RGB(0, 0, 255);
    std::uint8_t styleFormule = 0, styleTexte = 0;
    std::vector<std::uint32_t> pile;
    pousseDouble(pile, 2);  // column
    pousseDouble(pile, 3);  // row
    pile.push_back(mot(&couleurTexte));
    pile.push_back(mot(&styleFormule));
    pile.push_back(mot(&styleTexte));
    pile.push_back(dechet(0x7777, 0));  // size 0: cell 8 x 15
    appelle(c, f, {mot(m.dc()), mot(&texte), mot(&couleurFormule)}, pile);
    // In size 0 the cell is 8 x 15, so column 2 and row 3 give the point (16, 45). The rectangle
    // allows one pixel to the left and above, and a little more on the right and below for the
    // glyph's overhang.
    exigeEncreDans(c, m, {15, 44, 16 + 8 + 2, 45 + 16 + 1}, "column and row pushed, size 0");
    c.exige(couleurFormule == RGB(255, 0, 0) && couleurTexte == RGB(255, 0, 0), "colours not written back");
}

void essaiExpFormZ(Banc&, const void* f, Constat& c) {
    vcl::ContexteMemoire m(200, 200);
    std::vector<std::uint32_t> pile;
    pousseDouble(pile, 2);
    pousseDouble(pile, 3);
    // Where the previous export takes addresses, this one takes the colours and styles by value,
    // so the colour itself is pushed and nothing can be written back. The text is zero-terminated
    // rather than a short string.
    pile.push_back(RGB(0, 0, 255));     // text colour
    pile.push_back(dechet(0x1111, 0));  // formula style
    pile.push_back(dechet(0x2222, 0));  // text style
    pile.push_back(dechet(0x3333, 0));  // size
    appelle(c, f, {mot(m.dc()), mot("x"), RGB(0, 0, 255)}, pile);
    exigeEncreDans(c, m, {15, 44, 16 + 8 + 2, 45 + 16 + 1}, "column and row pushed, size 0");
    const RECT r = tests::encre(m);
    c.exige(r.left < r.right && GetBValue(m.pixel(r.left, r.top)) != 0, "not in the pushed colour");
}

void essaiExpformTexte(Banc&, const void* f, Constat& c) {
    vcl::ContexteMemoire m(200, 200);
    // No size is passed: the export uses the current one. Column 2 and row 3 then fall at (2 x 7,
    // 3 x 10) = (14, 30), not at the (16, 45) of the rows that ask for size 0.
    std::vector<std::uint32_t> pile;
    pousseDouble(pile, 2);
    pousseDouble(pile, 3);
    appelle(c, f, {mot(m.dc()), mot("x")}, pile);
    // Size 1 of the start-up: cell 7 x 10, a font of 14.
    exigeEncreDans(c, m, {13, 29, 14 + 7 + 2, 30 + 14 + 1}, "column and row pushed");
}

void essaiVXexpform(Banc&, const void* f, Constat& c) {
    vcl::ContexteMemoire m(200, 200);
    commun::Chaine255 texte;
    texte = "\\x\\";
    std::vector<std::uint32_t> pile;
    pousseDouble(pile, 2);
    pousseDouble(pile, 3);
    // The style is pushed before the colour and the size travels in CL, an order proper to this
    // export; exchanging the two words would hand the colour over as a style.
    pile.push_back(dechet(0x4444, 0));  // style
    pile.push_back(RGB(0, 128, 0));     // colour
    appelle(c, f, {mot(m.dc()), mot(&texte), dechet(0x5555, 0)}, pile);
    exigeEncreDans(c, m, {15, 44, 16 + 8 + 2, 45 + 16 + 1}, "size in CL, column and row pushed");
}

void essaiSaveDC(Banc& banc, const void* f, Constat& c) {
    const auto vx = EXPORT_DE(banc, VXexpformTailleTypCol);
    vcl::ContexteMemoire m(100, 100);
    commun::Chaine255 texte;
    texte = "x";
    // With the state saved, the drawing leaves the context's text colour as it was.
    SetTextColor(m.dc(), RGB(7, 7, 7));
    // The setting is tried both ways in one row, as either answer alone could be the default. With
    // 0 in AL the drawing must leave its red on the context; with 1 the grey set beforehand must
    // come back. The context colour is therefore reset between the two drawings.
    appelle(c, f, {dechet(0xABCD, 0)});
    vx(m.dc(), commun::versHote(&texte), 0, FX_PILE(0, 0, 0, RGB(255, 0, 0)));
    c.exige(GetTextColor(m.dc()) == RGB(255, 0, 0), "state still saved after false in AL");
    SetTextColor(m.dc(), RGB(7, 7, 7));
    appelle(c, f, {dechet(0xABCD, 1)});
    vx(m.dc(), commun::versHote(&texte), 0, FX_PILE(0, 0, 0, RGB(255, 0, 0)));
    c.exige(GetTextColor(m.dc()) == RGB(7, 7, 7), "state not saved after true in AL");
}

void essaiEgaliteEnsembles(Banc&, const void* f, Constat& c) {
    commun::Chaine255 a, b;
    a = "[0,1]";
    b = "[0,1.04]";
    // The tolerance in CL, in hundredths: 5 makes the two sets equal, 0 does not.
    const AppelRegistre egaux = appelle(c, f, {mot(&a), mot(&b), 0xCAFE1205u});
    // ECX was 0xCAFE1205, of which only CL, 5, is the tolerance: the bounds 1 and 1.04 differ by
    // 0.04, less than 0.05, so the sets count as equal. An export reading CX would see 0x1205
    // instead.
    c.exige((egaux.eaxRendu & 0xFF) == 0, "tolerance in CL not used: " + std::to_string(egaux.eaxRendu & 0xFF));
    const AppelRegistre inclus = appelle(c, f, {mot(&a), mot(&b), 0xABCDEF00u});
    c.exige((inclus.eaxRendu & 0xFF) == 76, "first set in EAX, second in EDX: " + std::to_string(inclus.eaxRendu & 0xFF));
    // Only the second string is made invalid, so the answer 72 also tells which register the
    // export reads it from.
    b = "[0,";
    const AppelRegistre invalide = appelle(c, f, {mot(&a), mot(&b), 0});
    c.exige((invalide.eaxRendu & 0xFF) == 72, "second set not the one in EDX");
}

void essaiTraiteMessage(Banc&, const void* f, Constat& c) {
    commun::TMessageFigure message;
    message.message = WM_CHAR;
    message.wParam = 'c';
    // No figure lives: every number answers 1, the upper half of AX ignored.
    for (std::uint16_t numero : {0, 1, 64, 65}) {
        const AppelRegistre a = appelle(c, f, {dechet(0xF1F1, numero), mot(&message)});
        c.exige((a.eaxRendu & 0xFF) == 1, "figure " + std::to_string(numero) + " answered " +
                                              std::to_string(a.eaxRendu & 0xFF));
    }
    // The dispatcher receives the address of the caller's record and could change it; for a number
    // without a figure the record must come back as it was.
    c.exige(message.wParam == 'c', "the record in EDX was written");
}

void essaiLargeurCombo(Banc&, const void* f, Constat& c) {
    commun::Chaine255 longue, courte;
    longue = "a;un article bien plus long que l'autre";
    courte = "a;b";
    // The width depends on the font in use, so no exact value is expected: the list with the long
    // item must merely come out more than 10 pixels wider than the one whose items are single
    // letters.
    const AppelRegistre l = appelle(c, f, {mot(&longue)});
    const AppelRegistre k = appelle(c, f, {mot(&courte)});
    c.exige(k.eaxRendu >= 2 && l.eaxRendu > k.eaxRendu + 10,
            "widths " + std::to_string(l.eaxRendu) + " and " + std::to_string(k.eaxRendu) + " from EAX's lists");
}

// ------------------------------------------------------------ text files

std::string cheminTemporaire(const char* nom) {
    // GetTempPathA ends its path with a backslash, so the name is appended directly. Should it
    // fail, the zeroed buffer gives an empty folder and the name is taken relative to the current
    // directory.
    char dossier[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dossier);
    return std::string(dossier) + nom;
}

// Read in binary, so the bytes can be compared as written. A file that cannot be opened gives the
// empty string, the same as an empty file; the callers compare with a non-empty text, so both make
// their check fail.
std::string contenuFichier(const std::string& chemin) {
    std::string texte;
    if (std::FILE* fichier = std::fopen(chemin.c_str(), "rb")) {
        char tampon[256];
        std::size_t n;
        while ((n = std::fread(tampon, 1, sizeof tampon, fichier)) > 0) texte.append(tampon, n);
        std::fclose(fichier);
    }
    return texte;
}

void essaiEnregistreTexte(Banc&, const void* f, Constat& c) {
    const std::string chemin = cheminTemporaire("flatfig_convention_texte.txt");
    const commun::Chaine255 nom(chemin);
    const char* texte = "ligne\r\n\xE9";
    const AppelRegistre a = appelle(c, f, {mot(texte), mot(&nom)});
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a written file");
    // The text holds a CR LF and the single byte E9 so that a change of line ends or a conversion
    // to another encoding would show in the comparison.
    c.exige(contenuFichier(chemin) == texte, "the text in EAX is not in the file named by EDX's string");
    std::remove(chemin.c_str());
}

void essaiEnregistreTexteSous(Banc&, const void* f, Constat& c) {
    const std::string propose = cheminTemporaire("flatfig_convention_sous.txt");
    const commun::Chaine255 nom(propose), extension("txt");
    commun::Chaine255 resultat;
    resultat = "inchangé";
    const char* texte = "page";
    std::string filtre;
    {
        // The responder must exist before the call: the save dialog is modal, and appelle does not
        // return until something has answered it. Its scope ends before the files are examined.
        tests::RepondeurBoites r(IDOK);
        // The dialog's filter names the extension of ECX's string.
        r.avantReponse([&](HWND d) {
            char t[256] = {};
            // The filter is read while the dialog is still on screen, from the standard file-type
            // list of the common dialogs; after the answer the control no longer exists.
            GetWindowTextA(GetDlgItem(d, 0x470), t, sizeof t);
            filtre = t;
        });
        appelle(c, f, {mot(texte), mot(&nom), mot(&extension)}, {mot(&resultat)});
        c.exige(r.aRepondu(), "no save dialog");
    }
    c.exige(filtre.find("(*.txt)") != std::string::npos, "the filter does not name ECX's extension: " + filtre);
    // Compared without regard to case, as Windows file names are, since the dialog may hand the
    // name back in another case.
    c.exige(lstrcmpiA(resultat.texte().c_str(), propose.c_str()) == 0,
            "the stacked string is not the name proposed by EDX's string: " + resultat.texte());
    c.exige(contenuFichier(propose) == texte, "the text in EAX was not written");
    std::remove(propose.c_str());
}

void essaiNomDuFichierAcharger(Banc&, const void* f, Constat& c) {
    const std::string chemin = cheminTemporaire("flatfig_convention_ouvrir.k2f");
    // An empty file is created first, because an open dialog may refuse a name that does not
    // exist. Its content is not used: the export returns a name and reads nothing that the row
    // checks.
    if (std::FILE* fichier = std::fopen(chemin.c_str(), "wb")) std::fclose(fichier);
    const commun::Chaine255 filtre("Figures|*.k2f"), titre("Titre de EDX");
    commun::Chaine255 resultat;
    tests::RepondeurBoites r(IDOK, chemin);
    // The three short strings fill the three registers, the result being written through ECX, so
    // nothing is pushed and ESP must come back from the bare call.
    appelle(c, f, {mot(&filtre), mot(&titre), mot(&resultat)});
    c.exige(r.titre() == "Titre de EDX", "the dialog's title is not EDX's string: " + r.titre());
    c.exige(lstrcmpiA(resultat.texte().c_str(), chemin.c_str()) == 0,
            "ECX's string is not the chosen name: " + resultat.texte());
    std::remove(chemin.c_str());
}

void essaiCopieDessinTexte(Banc&, const void* f, Constat& c) {
    // Emptied first so that a metafile left by an earlier copy is not taken for the one of this
    // call. OpenClipboard fails while another program holds the clipboard; the old content then
    // stays.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    const char* texte = "\\x^2\\";
    const AppelRegistre a = appelle(c, f, {mot(texte)});
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a copied text");
    c.exige(IsClipboardFormatAvailable(CF_METAFILEPICT) != FALSE, "no metafile on the clipboard");
}

// ------------------------------------------------------------ saving figures

// Figure 1 in an outside window, destroyed with the object.
struct FigureExterne {
    explicit FigureExterne(Banc& banc) : banc(banc) {
        numero = EXPORT_DE(banc, creeFigureFXPourFenetreExterne)(fenetre.hwnd(), nullptr, 0);
    }
    // The destructor body runs before the members are destroyed, so the figure goes while its
    // window still exists. The Banc is held by reference and must outlive the object, which is why
    // the rows declare the figure as a local.
    ~FigureExterne() { EXPORT_DE(banc, FXdetruitFigureMeme)(numero); }
    Banc& banc;
    tests::FenetreHote fenetre;
    std::int32_t numero = 0;
};

void essaiSauveFigure(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    const std::string chemin = cheminTemporaire("flatfig_convention_figure.k2f");
    const AppelRegistre a = appelle(c, f, {dechet(0xF1F1, static_cast<std::uint16_t>(figure.numero)), mot(chemin.c_str())});
    // This export answers 0 for success and 1 for failure, the reverse of the boolean exports of
    // the neighbouring rows.
    c.exige((a.eaxRendu & 0xFF) == 0, "AL is not 0 for a saved figure");
    c.exige(contenuFichier(chemin).rfind("Figure Flatfig", 0) == 0, "the figure in AX is not in the file named by EDX");
    std::remove(chemin.c_str());
    // The file was removed before this second call, which names no figure and must answer 1, again
    // with garbage above the 16 bits of AX.
    const AppelRegistre b = appelle(c, f, {dechet(0xF1F1, 65), mot(chemin.c_str())});
    c.exige((b.eaxRendu & 0xFF) == 1, "AL is not 1 for figure 65");
}

void essaiSauveFigureSous(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    const std::string chemin = cheminTemporaire("flatfig_convention_sous.k2f");
    const commun::Chaine255 propose(chemin);
    AppelRegistre a{};
    {
        tests::RepondeurBoites r(IDOK);
        a = appelle(c, f, {dechet(0xF1F1, static_cast<std::uint16_t>(figure.numero)), mot(&propose)});
        c.exige(r.aRepondu(), "no save dialog");
    }
    // EAX carries the address of a zero-terminated text, turned back into a pointer through
    // uintptr_t. The row reads it after the dialog has closed and does not free it, so the library
    // has to keep the buffer beyond the call.
    const char* rendu = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(a.eaxRendu));
    c.exige(rendu != nullptr && lstrcmpiA(rendu, chemin.c_str()) == 0, "EAX is not the name proposed by EDX's string");
    c.exige(contenuFichier(chemin).rfind("Figure Flatfig", 0) == 0, "the figure in AX is not in the file chosen");
    std::remove(chemin.c_str());
}

void essaiFigureModifiee(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    // The figure is changed through another export first, as a true answer needs something to have
    // been modified; figure 65 then gives the false one.
    EXPORT_DE(banc, FXExecuterTexte)(static_cast<std::int16_t>(figure.numero), "Figure Flatfig\r\nk = 1\r\n");
    const AppelRegistre a = appelle(c, f, {dechet(0xF1F1, static_cast<std::uint16_t>(figure.numero))});
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for the figure in AX, changed");
    const AppelRegistre b = appelle(c, f, {dechet(0xF1F1, 65)});
    c.exige((b.eaxRendu & 0xFF) == 0, "AL is not false for figure 65");
}

// The space library's saving and template exports, on figure numbers that
// name no space figure (hosts create space figures with a later export).
void essaiSauveFigureVX(Banc&, const void* f, Constat& c) {
    const std::string chemin = cheminTemporaire("volfig_convention_figure.k3f");
    const AppelRegistre a = appelle(c, f, {70, mot(chemin.c_str())});
    // The space library's answer is compared as a full 32-bit value, without the mask used for the
    // plane export, and the number in EAX carries no garbage: both are full words here.
    c.exige(a.eaxRendu == 1, "EAX is not 1 for figure 70");
    c.exige(GetFileAttributesA(chemin.c_str()) == INVALID_FILE_ATTRIBUTES, "a file was written for figure 70");
}

void essaiSauveFigureSousVX(Banc&, const void* f, Constat& c) {
    const commun::Chaine255 propose(cheminTemporaire("volfig_convention_sous.k3f"));
    AppelRegistre a{};
    {
        tests::RepondeurBoites r(IDCANCEL);
        a = appelle(c, f, {70, mot(&propose)});
        c.exige(r.aRepondu(), "no save dialog");
    }
    const char* rendu = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(a.eaxRendu));
    // A cancelled dialog must yield a valid pointer to an empty text and not a null one, so that a
    // host may read it without a test. The null check comes first to keep the row itself from
    // crashing.
    c.exige(rendu != nullptr && *rendu == '\0', "EAX is not the empty text after a cancel");
}

void essaiFigureModifieeVX(Banc&, const void* f, Constat& c) {
    const AppelRegistre a = appelle(c, f, {70});
    c.exige(a.eaxRendu == 0, "EAX is not 0 for figure 70");
}

// A space figure in an outside window takes the first free slot; destroyed
// by number in EAX, its slot is the next one given again.
void essaiCreeExterneVX(Banc& banc, const void* f, Constat& c) {
    tests::FenetreHote fenetre;
    const AppelRegistre a = appelle(c, f, {mot(fenetre.hwnd()), 0, RGB(10, 20, 30)});
    // The space figures are numbered by their own library, so the first one is 1 whatever plane
    // figures exist.
    c.exige(a.eaxRendu == 1, "EAX is not the first figure number: " + std::to_string(a.eaxRendu));
    EXPORT_DE(banc, VXdetruitFigureMeme)(static_cast<std::int32_t>(a.eaxRendu));
}

void essaiDetruitMemeVX(Banc& banc, const void* f, Constat& c) {
    tests::FenetreHote fenetre;
    const auto cree = EXPORT_DE(banc, creeFigureVXPourFenetreExterne);
    const std::int32_t n = cree(fenetre.hwnd(), nullptr, 0);
    const std::int32_t autre = cree(fenetre.hwnd(), nullptr, 0);
    appelle(c, f, {static_cast<std::uint32_t>(n)});
    c.exige(cree(fenetre.hwnd(), nullptr, 0) == n, "the slot in EAX was not emptied");
    EXPORT_DE(banc, VXdetruitFigureMeme)(n);
    EXPORT_DE(banc, VXdetruitFigureMeme)(autre);
}

// The picture of the figure numbered in EAX copied into the context in EDX:
// its background colour lands in the caller's bitmap.
void essaiRepeintVX(Banc& banc, const void* f, Constat& c) {
    tests::FenetreExacte fenetre(40, 30);
    const std::int32_t n = EXPORT_DE(banc, creeFigureVXPourFenetreExterne)(fenetre.hwnd(), nullptr, RGB(10, 20, 30));
    HDC ecran = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(ecran);
    // The bitmap is made compatible with the screen, not with the new memory context: that one
    // starts with a 1 x 1 monochrome bitmap, and a bitmap compatible with it would be monochrome
    // and lose the colour looked for.
    HBITMAP image = CreateCompatibleBitmap(ecran, 40, 30);
    ReleaseDC(nullptr, ecran);
    const HGDIOBJ avant = SelectObject(dc, image);
    appelle(c, f, {static_cast<std::uint32_t>(n), mot(dc)});
    c.exige(GetPixel(dc, 20, 15) == RGB(10, 20, 30), "the figure of EAX was not copied into EDX's context");
    // The original bitmap goes back before the deletion, since GDI does not delete a bitmap still
    // selected into a context.
    SelectObject(dc, avant);
    DeleteObject(image);
    DeleteDC(dc);
    EXPORT_DE(banc, VXdetruitFigureMeme)(n);
}

// The figure numbered in EAX repainted and its window updated at once: the
// window's pending update region is gone.
void essaiMetAjourFenetreVX(Banc& banc, const void* f, Constat& c) {
    tests::FenetreExacte fenetre(40, 30);
    const std::int32_t n = EXPORT_DE(banc, creeFigureVXPourFenetreExterne)(fenetre.hwnd(), nullptr, 0);
    // A pending update region is created on purpose, with FALSE so that the background is not
    // marked for erasing. Without it, GetUpdateRect would answer FALSE after a call that did
    // nothing.
    InvalidateRect(fenetre.hwnd(), nullptr, FALSE);
    appelle(c, f, {static_cast<std::uint32_t>(n)});
    c.exige(GetUpdateRect(fenetre.hwnd(), nullptr, FALSE) == FALSE, "the window of the figure in EAX was not updated");
    EXPORT_DE(banc, VXdetruitFigureMeme)(n);
}

// The event at EDX handed to the dispatcher of the figure numbered in EAX:
// F7 turns the view to the angles (0, 0, 0); 1 in EAX, 0 for figure 70.
void essaiTraiteMessageVX(Banc& banc, const void* f, Constat& c) {
    tests::FenetreExacte fenetre(40, 30);
    const std::int32_t n = EXPORT_DE(banc, creeFigureVXPourFenetreExterne)(fenetre.hwnd(), nullptr, 0);
    FXMessageFigure message{WM_KEYDOWN, VK_F7, 0, 0, 0};
    const AppelRegistre a = appelle(c, f, {static_cast<std::uint32_t>(n), mot(&message)});
    c.exige(a.eaxRendu == 1, "EAX is not 1 for a figure");
    const auto valeur = EXPORT_DE(banc, VXValeurScalaireDouble);
    c.exige(valeur(static_cast<std::int16_t>(n), "rotHorizontale") == 0 &&
                valeur(static_cast<std::int16_t>(n), "rotVerticale") == 0,
            "F7 at EDX did not reach the figure of EAX");
    // The same record sent to a number without a figure gives 0, whereas the plane library's
    // dispatcher answers 1 in that case; a host cannot treat the two answers alike.
    c.exige(appelle(c, f, {70, mot(&message)}).eaxRendu == 0, "EAX is not 0 for figure 70");
    EXPORT_DE(banc, VXdetruitFigureMeme)(n);
}

// The moves shared with the figure numbered in EAX imported: nothing to do
// for a figure without a list, nor for figure 70.
void essaiImporteMouvementVX(Banc& banc, const void* f, Constat& c) {
    tests::FenetreExacte fenetre(40, 30);
    const std::int32_t n = EXPORT_DE(banc, creeFigureVXPourFenetreExterne)(fenetre.hwnd(), nullptr, 0);
    // Neither call has a visible effect to compare: what is tested is that both return, with ESP
    // where it was, when there is nothing to import.
    appelle(c, f, {static_cast<std::uint32_t>(n)});
    appelle(c, f, {70});
    EXPORT_DE(banc, VXdetruitFigureMeme)(n);
}

// The space figure numbered in AX (the rest of EAX is not read) saved as
// the JPEG named by EDX; AL false for figure 65.
void essaiEnregistreImageVX(Banc& banc, const void* f, Constat& c) {
    tests::FenetreExacte fenetre(40, 30);
    const std::int32_t n = EXPORT_DE(banc, creeFigureVXPourFenetreExterne)(fenetre.hwnd(), nullptr, 0);
    const std::string nom = cheminTemporaire("volfig_convention_figure.jpg");
    // An older file of that name is removed first, so the one read below was written by this call.
    std::remove(nom.c_str());
    const AppelRegistre a = appelle(c, f, {dechet(0xF1F1, static_cast<std::uint16_t>(n)), mot(nom.c_str())});
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a saved picture");
    // FF D8 is the marker that opens every JPEG stream; checking these two bytes shows the format
    // without decoding the picture. The dimensions are not looked at.
    c.exige(contenuFichier(nom).rfind("\xFF\xD8", 0) == 0, "the figure in AX is not in the JPEG named by EDX");
    std::remove(nom.c_str());
    const AppelRegistre b = appelle(c, f, {dechet(0xF1F1, 65), mot(nom.c_str())});
    c.exige((b.eaxRendu & 0xFF) == 0, "AL is not false for figure 65");
    EXPORT_DE(banc, VXdetruitFigureMeme)(n);
}

// The space phrase numbered in AX (the rest of EAX is not read), and one
// above 10000 from the plane catalogue, into EDX's short string.
void essaiPhraseVX(Banc&, const void* f, Constat& c) {
    commun::Chaine255 texte;
    texte = "inchang\xE9";
    // 2196 is 0x0894, so EAX holds 0xDEAD0894. The same string serves both calls, and the second
    // phrase, shorter or longer, must replace the first together with its length.
    appelle(c, f, {dechet(0xDEAD, 2196), mot(&texte)});
    // The literal is cut after \xE9 because the next letter, e, is a hexadecimal digit: joined,
    // the compiler would read it as part of the escape.
    c.exige(texte.texte() == "#1 r\xE9" "el libre", "phrase 2196 not written to EDX's string: " + texte.texte());
    appelle(c, f, {dechet(0xBEEF, 11112), mot(&texte)});
    c.exige(texte.texte() == "Chargement impossible", "phrase 11112 not written to EDX's string: " + texte.texte());
}

void essaiTexteNouvellesFiguresVX(Banc& banc, const void* f, Constat& c) {
    const std::string chemin = cheminTemporaire("volfig_convention_modele.k3f");
    const std::string texte = "Figure Volfig\r\nA point libre dans l'espace";
    if (std::FILE* fichier = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(texte.data(), 1, texte.size(), fichier);
        std::fclose(fichier);
    }
    commun::Chaine255 nom(chemin);
    const AppelRegistre a = appelle(c, f, {mot(&nom)});
    // As with the plane template, the file disappears before the check, so the shared record must
    // hold the text itself and not rely on the file.
    std::remove(chemin.c_str());
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a valid file named by EAX");
    c.exige(banc.partage->texteFigureNouvelleEspace != nullptr &&
                std::string(banc.partage->texteFigureNouvelleEspace) == texte,
            "the text of new space figures is not the file's");
}

// ------------------------------------------------------------ pictures

void videPressePapiers() {
    // When another program has the clipboard open this does nothing and says nothing; a format
    // found later could then be an old one.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// A 10 x 10 picture waiting in the slot, taken from a graphic's copy area.
void remplitEmplacement(Banc& banc) {
    // The export reads the area to copy from the shared record, so the five fields must be set
    // before it is called. The 10 x 10 area at the origin lies well inside the 20 x 20 source.
    banc.partage->gaucheCopie = banc.partage->hautCopie = 0;
    banc.partage->largeurCopie = banc.partage->hauteurCopie = 10;
    banc.partage->largeurCopieMm = 10;
    // Created once and kept for the rest of the process, so each row that needs a waiting picture
    // shares the same source.
    static vcl::Bitmap graphique(vcl::creeBitmap32(20, 20));
    EXPORT_DE(banc, remplitBitmapImpressionCopie)(graphique.get());
}

void essaiRemplitImage(Banc& banc, const void* f, Constat& c) {
    banc.partage->gaucheCopie = banc.partage->hautCopie = 0;
    // 7 and 5 differ from each other and from the 20 x 20 graphic, so a copy of the whole picture
    // or swapped dimensions would be noticed.
    banc.partage->largeurCopie = 7;
    banc.partage->hauteurCopie = 5;
    vcl::Bitmap graphique(vcl::creeBitmap32(20, 20));
    appelle(c, f, {mot(graphique.get())});
    BITMAP b{};
    // The order of the conditions matters: the handle is tested first, then GetObjectA must
    // succeed before the fields of b mean anything.
    c.exige(banc.partage->imageCopie != nullptr && GetObjectA(banc.partage->imageCopie, sizeof b, &b) != 0 &&
                b.bmWidth == 7 && b.bmHeight == 5,
            "the slot does not hold the copy area of EAX's graphic");
    appelle(c, f, {0});
    c.exige(banc.partage->imageCopie == nullptr, "a null EAX did not empty the slot");
}

void essaiJpegEnAttente(Banc& banc, const void* f, Constat& c) {
    const std::string nom = cheminTemporaire("flatfig_convention.jpg");
    remplitEmplacement(banc);
    const AppelRegistre a = appelle(c, f, {mot(nom.c_str())});
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a saved picture");
    c.exige(contenuFichier(nom).rfind("\xFF\xD8", 0) == 0, "no JPEG at the name in EAX");
    // The picture is handed over once: each export that uses the waiting image must leave the slot
    // null, or the next one would work on a picture already consumed.
    c.exige(banc.partage->imageCopie == nullptr, "the slot was not emptied");
    std::remove(nom.c_str());
}

void essaiCopieAjusteeAttente(Banc& banc, const void* f, Constat& c) {
    videPressePapiers();
    remplitEmplacement(banc);
    appelle(c, f, {});
    c.exige(IsClipboardFormatAvailable(CF_BITMAP) != FALSE, "no bitmap on the clipboard");
    c.exige(banc.partage->imageCopie == nullptr, "the slot was not emptied");
}

// Both copying exports must meet the same conditions, a bitmap on the clipboard and an empty slot;
// the adjustment that separates them is not examined.
void essaiCopieAttente(Banc& banc, const void* f, Constat& c) { essaiCopieAjusteeAttente(banc, f, c); }

void essaiImprime(Banc& banc, const void* f, Constat& c) {
    remplitEmplacement(banc);
    appelle(c, f, {});
    // The sole visible effect checked is the emptied slot; the row claims nothing about a printed
    // page.
    c.exige(banc.partage->imageCopie == nullptr, "the slot was not emptied");
}

void essaiMetAjourImprimante(Banc&, const void* f, Constat& c) { appelle(c, f, {}); }

void essaiImpressionPossible(Banc& banc, const void* f, Constat& c) {
    const AppelRegistre a = appelle(c, f, {});
    // The answer depends on the machine, so no fixed value is expected: the raw AL must agree with
    // a second call made through the C++ declaration.
    c.exige((a.eaxRendu & 0xFF) == static_cast<std::uint32_t>(EXPORT_DE(banc, impressionPossible)()),
            "AL is not the answer");
}

void essaiEnregistreImage(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    const std::string nom = cheminTemporaire("flatfig_convention_figure.jpg");
    const AppelRegistre a = appelle(c, f, {dechet(0xF1F1, static_cast<std::uint16_t>(figure.numero)), mot(nom.c_str())});
    c.exige((a.eaxRendu & 0xFF) == 1, "AL is not true for a saved picture");
    c.exige(contenuFichier(nom).rfind("\xFF\xD8", 0) == 0, "the figure in AX is not in the JPEG named by EDX");
    std::remove(nom.c_str());
    const AppelRegistre b = appelle(c, f, {dechet(0xF1F1, 65), mot(nom.c_str())});
    c.exige((b.eaxRendu & 0xFF) == 0, "AL is not false for figure 65");
}

// ------------------------------------------------------------ math windows

void essaiAlerte(Banc&, const void* f, Constat& c) {
    const commun::Chaine255 titre("Titre de EDX"), liste("Un,Deux,Trois");
    std::vector<std::string> legendes;
    // 13 is the control the responder presses. The buttons are numbered from 11, so it is the
    // third one, and the export must return its rank 3 rather than its identifier.
    tests::RepondeurBoites r(13);
    r.avantReponse([&](HWND d) {
        // The scan goes past the three expected buttons, to 15, so that an extra one would
        // lengthen the list and fail the comparison. It runs before the answer, while the box
        // still exists.
        for (int id = 11; id <= 15; ++id)
            if (HWND b = GetDlgItem(d, id)) {
                char t[32] = {};
                GetWindowTextA(b, t, sizeof t);
                legendes.emplace_back(t);
            }
    });
    const AppelRegistre a = appelle(c, f, {mot("message"), mot(&titre), mot(&liste)});
    c.exige(r.titre() == "Titre de EDX", "the caption is not EDX's string: " + r.titre());
    c.exige(legendes == std::vector<std::string>{"Un", "Deux", "Trois"}, "the buttons are not ECX's list");
    c.exige(a.eaxRendu == 3, "EAX is not the button pressed");
}

void essaiAlerteEnCours(Banc&, const void* f, Constat& c) {
    const AppelRegistre a = appelle(c, f, {});
    c.exige((a.eaxRendu & 0xFF) == 0, "AL is not false");
}

void essaiMontreExpression(Banc& banc, const void* f, Constat& c) {
    const tests::FenetreHote appelant;
    const commun::Chaine255 formule("\\x^2\\");
    // The left edge is the last register argument and the top the first stacked one; 33 and 44
    // differ so that an exchange shows. If no window is found, r stays zero and both checks are
    // reported.
    appelle(c, f, {mot(appelant.hwnd()), mot(&formule), 33}, {44});
    const HWND fenetre = tests::fenetreDuProgramme(nullptr, "Dessin d'une expression");
    RECT r{};
    if (fenetre != nullptr) GetWindowRect(fenetre, &r);
    c.exige(banc.partage->fenetreExpressionOuverte && fenetre != nullptr, "no expression window");
    c.exige(r.left == 33 && r.top == 44, "not at ECX, stacked top");
    EXPORT_DE(banc, fermeFenetreExpression)();
}

void essaiFermeExpression(Banc& banc, const void* f, Constat& c) {
    const commun::Chaine255 formule("\\x\\");
    // A window is opened first through the C++ declaration. Afterwards both the flag of the shared
    // record and the window itself must be gone, as either could be cleared without the other.
    EXPORT_DE(banc, montreExpression)(nullptr, commun::versHote(&formule), 0, FX_PILE(0));
    appelle(c, f, {});
    c.exige(!banc.partage->fenetreExpressionOuverte && tests::fenetreDuProgramme(nullptr, "Dessin d'une expression") == nullptr,
            "the window is still there");
}

void essaiExpressionActive(Banc& banc, const void* f, Constat& c) {
    const commun::Chaine255 formule("\\x\\");
    EXPORT_DE(banc, montreExpression)(nullptr, commun::versHote(&formule), 0, FX_PILE(0));
    const HWND fenetre = tests::fenetreDuProgramme(nullptr, "Dessin d'une expression");
    if (fenetre != nullptr) SetActiveWindow(fenetre);
    const AppelRegistre a = appelle(c, f, {});
    // The activation may be refused by the system, so the expected answer is taken from
    // GetActiveWindow and not assumed to be 1. The second call, once the window is closed, must
    // give 0 in any case.
    c.exige((a.eaxRendu & 0xFF) == (GetActiveWindow() == fenetre ? 1u : 0u), "AL is not whether it is active");
    EXPORT_DE(banc, fermeFenetreExpression)();
    const AppelRegistre b = appelle(c, f, {});
    c.exige((b.eaxRendu & 0xFF) == 0, "AL is not false once closed");
}

void essaiAfficheInfo(Banc& banc, const void* f, Constat& c) {
    const commun::Chaine255 texte("\\a/b\\");
    appelle(c, f, {150, 120, mot(&texte)});
    const HWND bulle = tests::fenetreDuProgramme(nullptr, "InfoObj");
    RECT r{};
    if (bulle != nullptr) GetWindowRect(bulle, &r);
    c.exige(banc.partage->infoObjetOuverte && bulle != nullptr, "no tip");
    // The tip is placed 8 pixels to the right and 16 below the point given: 150 + 8 = 158 and 120
    // + 16 = 136. The two offsets differ, as do the coordinates, so an exchange of EAX and EDX
    // shows.
    c.exige(r.left == 158 && r.top == 136, "not next to EAX, EDX");
    EXPORT_DE(banc, fermeInfoObj)();
}

void essaiFermeInfo(Banc& banc, const void* f, Constat& c) {
    const commun::Chaine255 texte("x");
    EXPORT_DE(banc, afficheInfoObj)(10, 10, commun::versHote(&texte));
    appelle(c, f, {});
    c.exige(!banc.partage->infoObjetOuverte && tests::fenetreDuProgramme(nullptr, "InfoObj") == nullptr, "the tip is still there");
}

// The figure in EAX takes over the value its list of the shared record marks
// changed; a number of no figure does nothing.
void essaiImporteMouvement(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    // These lines give the figure a free real k worth 1 and turn importing on, after which its
    // list is to be found in the shared record. The literal is cut after \xE9 for the same reason
    // as before: an e would extend the escape.
    EXPORT_DE(banc, FXExecuteLigneFig)(static_cast<std::int16_t>(figure.numero),
                                       "k r\xE9" "el libre\r\nObjet libre k, param\xE8" "tre: 1\r\nImportation active");
    commun::TlisteVariablesPartagees* liste = nullptr;
    // The slot number is not known, so the list is recognised by its content, a single name "k",
    // among slots counted from 1 to nombreEmplacementsListes. Empty slots are null and are passed
    // over.
    for (int s = 1; s <= commun::nombreEmplacementsListes; ++s)
        if (commun::TlisteVariablesPartagees* l = banc.partage->listesInscrites[static_cast<std::size_t>(s)];
            l != nullptr && l->nombreListe == 1 && l->nomsListe[1].vue() == "k")
            liste = l;
    c.exige(liste != nullptr, "the figure registered no list");
    // The following lines dereference the list, so the row stops here; the destructor of the
    // figure still runs.
    if (liste == nullptr) return;
    // This plays the part of another figure sharing k: the new value is written first, then the
    // mark of the object concerned is set. 4 differs from the initial 1, and the import must both
    // take it over and clear the marks.
    liste->valeursListe[1] = 4;
    liste->objetsModifies.set(liste->objetsListe[1]);
    appelle(c, f, {static_cast<std::uint32_t>(figure.numero)});
    const double k = EXPORT_DE(banc, FXValeurScalaireDouble)(static_cast<std::int16_t>(figure.numero), "k");
    c.exige(k == 4, "k is " + std::to_string(k) + ", not the value imported by the figure in EAX");
    c.exige(liste->objetsModifies.none(), "the marks were not cleared");
    appelle(c, f, {65});
}

// The pop-up menu, shown and closed at once from a thread timer that only
// the menu's own loop dispatches.
void CALLBACK fermeMenu(HWND, UINT, UINT_PTR id, DWORD) {
    // The system passes the identifier SetTimer returned. The timer would repeat every 50 ms, so
    // it is stopped at its first tick, before the menu is closed.
    KillTimer(nullptr, id);
    EndMenu();
}

void essaiAfficheMenu(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    // Set before the call because the menu runs its own message loop and the export does not
    // return until the menu closes; without the timer the row would wait for a user.
    const UINT_PTR minuterie = SetTimer(nullptr, 0, 50, &fermeMenu);
    const AppelRegistre a = appelle(c, f, {static_cast<std::uint32_t>(figure.numero)});
    // Normally the callback has already stopped the timer and this fails without effect. It
    // matters when the menu never ran its loop, as the timer would otherwise strike in a later
    // row.
    KillTimer(nullptr, minuterie);
    c.exige(a.eaxRendu == 0, "EAX is not 0 for a menu closed without a choice");
    c.exige(EXPORT_DE(banc, FXMenuDeLaFigure)(figure.numero) != nullptr, "the menu of the figure in EAX was not built");
}

void essaiMenuDeLaFigure(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    // The export is tried in three states: null before the menu has been built, a real menu handle
    // once FXAfficheMenu has run, and null for a number without a figure.
    c.exige(appelle(c, f, {static_cast<std::uint32_t>(figure.numero)}).eaxRendu == 0, "a menu before it was shown");
    const UINT_PTR minuterie = SetTimer(nullptr, 0, 50, &fermeMenu);
    EXPORT_DE(banc, FXAfficheMenu)(figure.numero);
    KillTimer(nullptr, minuterie);
    const AppelRegistre a = appelle(c, f, {static_cast<std::uint32_t>(figure.numero)});
    c.exige(a.eaxRendu != 0 && IsMenu(reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(a.eaxRendu))),
            "EAX is not the menu of the figure in EAX");
    c.exige(appelle(c, f, {65}).eaxRendu == 0, "EAX is not null for figure 65");
}

// Both records: the figure in EAX allows every command, at EDX.
void essaiEtatMenus(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    std::vector<std::uint8_t> etat(896, 0);
    appelle(c, f, {static_cast<std::uint32_t>(figure.numero), mot(etat.data())});
    // The buffer starts at zero, so the FF bytes come from the call. Testing bytes 2 and 33, the
    // first and last of a 32-byte set, fixes both its position and its extent.
    c.exige(etat[2] == 0xFF && etat[33] == 0xFF, "the allowed set is not at EDX + 2");
    // A little-endian number read byte by byte: E8 then 03 is 0x03E8, or 1000. It lies near the
    // end of the 896 bytes, so its place depends on the size of everything before it.
    c.exige(etat[892] == 0xE8 && etat[893] == 0x03, "1000 is not at EDX + 892");
}

void essaiEtatBoutons(Banc& banc, const void* f, Constat& c) {
    FigureExterne figure(banc);
    std::vector<std::uint8_t> etat(65, 0);
    appelle(c, f, {static_cast<std::uint32_t>(figure.numero), mot(etat.data())});
    // In this record the set begins one byte earlier than in that of the menus and occupies bytes
    // 1 to 32.
    c.exige(etat[1] == 0xFF && etat[32] == 0xFF, "the allowed set is not at EDX + 1");
}

// The space library's pop-up menu and state records, for the figure in EAX.
struct FigureExterneVX {
    explicit FigureExterneVX(Banc& b) : banc(b) {
        numero = EXPORT_DE(banc, creeFigureVXPourFenetreExterne)(fenetre.hwnd(), nullptr, 0);
    }
    // As for the plane figure, the body runs before fenetre is destroyed, so the figure is
    // released while its window still exists.
    ~FigureExterneVX() { EXPORT_DE(banc, VXdetruitFigureMeme)(numero); }
    Banc& banc;
    tests::FenetreExacte fenetre{40, 30};
    std::int32_t numero = 0;
};

void essaiAfficheMenuVX(Banc& banc, const void* f, Constat& c) {
    FigureExterneVX figure(banc);
    const UINT_PTR minuterie = SetTimer(nullptr, 0, 50, &fermeMenu);
    const AppelRegistre a = appelle(c, f, {static_cast<std::uint32_t>(figure.numero)});
    KillTimer(nullptr, minuterie);
    c.exige(a.eaxRendu == 0, "EAX is not 0 for a menu closed without a choice");
    c.exige(EXPORT_DE(banc, VXMenuDeLaFigure)(figure.numero) != nullptr, "the menu of the figure in EAX was not built");
}

void essaiMenuDeLaFigureVX(Banc& banc, const void* f, Constat& c) {
    FigureExterneVX figure(banc);
    c.exige(appelle(c, f, {static_cast<std::uint32_t>(figure.numero)}).eaxRendu == 0, "a menu before it was shown");
    // The menu is built by showing it, so the row has to display it once through VXAfficheMenu,
    // with the timer started beforehand to close it.
    const UINT_PTR minuterie = SetTimer(nullptr, 0, 50, &fermeMenu);
    EXPORT_DE(banc, VXAfficheMenu)(figure.numero);
    KillTimer(nullptr, minuterie);
    const AppelRegistre a = appelle(c, f, {static_cast<std::uint32_t>(figure.numero)});
    c.exige(a.eaxRendu != 0 && IsMenu(reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(a.eaxRendu))),
            "EAX is not the menu of the figure in EAX");
    c.exige(appelle(c, f, {65}).eaxRendu == 0, "EAX is not null for figure 65");
}

void essaiEtatMenusVX(Banc& banc, const void* f, Constat& c) {
    FigureExterneVX figure(banc);
    std::vector<std::uint8_t> etat(896, 0);
    appelle(c, f, {static_cast<std::uint32_t>(figure.numero), mot(etat.data())});
    c.exige(etat[2] == 0xFF && etat[33] == 0xFF, "the allowed set is not at EDX + 2");
    c.exige(etat[892] == 0xE8 && etat[893] == 0x03, "1000 is not at EDX + 892");
}

void essaiEtatBoutonsVX(Banc& banc, const void* f, Constat& c) {
    FigureExterneVX figure(banc);
    std::vector<std::uint8_t> etat(65, 0);
    appelle(c, f, {static_cast<std::uint32_t>(figure.numero), mot(etat.data())});
    c.exige(etat[1] == 0xFF && etat[32] == 0xFF, "the allowed set is not at EDX + 1");
}

// nom has three uses: it looks the export up, names the test and heads the failure text. It must
// therefore be the exact exported name, unique in the table, and made of characters Google Test
// accepts in a test name.
struct LigneConvention {
    const char* nom;
    void (*essai)(Banc&, const void* fonction, Constat&);
};
// Google Test finds this function by the namespace of its argument, so it must stay beside the
// type; without it the parameter would be printed as raw bytes.
void PrintTo(const LigneConvention& ligne, std::ostream* sortie) { *sortie << ligne.nom; }

// One row per register-convention export of flatfig.dll and volfig.dll.
const LigneConvention exportsRegistre[] = {
    {"FXTableDesVariablesPartagees", essaiTable},
    {"inscription", essaiInscription},
    {"desinscription", essaiDesinscription},
    {"setVersionComprise", essaiSetVersion},
    {"getVersionComprise", essaiGetVersion},
    {"setVersionCompriseFX0VX0Defaut", essaiVersionDefaut},
    {"FXphraseSansEtCommercial", essaiPhrase},
    {"FXphraseDeNumero", essaiPhraseBrute},
    {"creeFigureFXPourFenetreExterne", essaiCreeExterne},
    {"FXdetruitFigureMeme", essaiDetruitMeme},
    {"installeLangueProvisoire", essaiLangueProvisoire},
    {"desinstalleLangueProvisoire", essaiRetourLangue},
    {"FXappliqueLangue", essaiAppliqueLangue},
    {"AppelAideFX32", essaiAide},
    {"VXappliqueLangue", essaiAppliqueLangueVX},
    {"AppelAideVX32", essaiAideVX},
    {"FXInstalleTexteFigureNouvelle", essaiTexteNouvellesFigures},
    {"FXInstalleTexteFigureNouvelleEspace", essaiTexteNouvellesFiguresEspace},
    {"larg", essaiLarg},
    {"haut", essaiHaut},
    {"CouleurTexte", essaiCouleurTexte},
    {"SetTexteCoul", essaiTexteCoul},
    {"SetFontTaille", essaiTaille},
    {"SetFontTailleEtType", essaiTailleEtType},
    {"EmessG", essaiEmessG},
    {"DessineRectangle", essaiRectangle},
    {"DessineSegment", essaiSegment},
    {"EmessStylePave", essaiPave},
    {"EncombrementExpG", essaiEncombrementG},
    {"EncombrementExp", essaiEncombrement},
    {"EncomBrementTexteG", essaiEncombrementZ},
    {"ExpFormColExpColTxtTypExpTypTxtTaille", essaiExpForm},
    {"expformTexteColExpColTxtTypExpTypTxtTaille", essaiExpFormZ},
    {"expformTexte", essaiExpformTexte},
    {"VXexpformTailleTypCol", essaiVXexpform},
    {"setSaveDCautorise", essaiSaveDC},
    {"testeEgaliteEnsembles", essaiEgaliteEnsembles},
    {"traiteMessageFXParNumero", essaiTraiteMessage},
    {"FXimporteMouvement", essaiImporteMouvement},
    {"largeurCombo", essaiLargeurCombo},
    {"FXEnregistreTexte", essaiEnregistreTexte},
    {"FXEnregistreTexteSous", essaiEnregistreTexteSous},
    {"NomDuFichierAcharger", essaiNomDuFichierAcharger},
    {"copieDessinTexte", essaiCopieDessinTexte},
    {"FXsauveFigure", essaiSauveFigure},
    {"FXsauveFigureSous", essaiSauveFigureSous},
    {"FXfigureModifiee", essaiFigureModifiee},
    {"VXsauveFigure", essaiSauveFigureVX},
    {"VXsauveFigureSous", essaiSauveFigureSousVX},
    {"VXfigureModifiee", essaiFigureModifieeVX},
    {"creeFigureVXPourFenetreExterne", essaiCreeExterneVX},
    {"VXdetruitFigureMeme", essaiDetruitMemeVX},
    {"repeintFigureVXparNumero", essaiRepeintVX},
    {"VXmetAjourFenetre", essaiMetAjourFenetreVX},
    {"VXInstalleTexteFigureNouvelle", essaiTexteNouvellesFiguresVX},
    {"VXPhraseDeNumero", essaiPhraseVX},
    {"traiteMessageVXParNumero", essaiTraiteMessageVX},
    {"VXimporteMouvement", essaiImporteMouvementVX},
    {"VXenregistreImageFigure", essaiEnregistreImageVX},
    {"enregistreImageJpegFigureFlatvol", essaiJpegEnAttente},
    {"remplitBitmapImpressionCopie", essaiRemplitImage},
    {"copieAjusteeBitmapFigureFlatvol", essaiCopieAjusteeAttente},
    {"copieBitmapFigureFlatvol", essaiCopieAttente},
    {"imprimeFigureFlatvol", essaiImprime},
    {"FXmetAjourPrinter", essaiMetAjourImprimante},
    {"impressionPossible", essaiImpressionPossible},
    {"FXenregistreImageFigure", essaiEnregistreImage},
    {"FXalerte", essaiAlerte},
    {"FXalerteEnCours", essaiAlerteEnCours},
    {"montreExpression", essaiMontreExpression},
    {"fermeFenetreExpression", essaiFermeExpression},
    {"expressionSecondaireActive", essaiExpressionActive},
    {"afficheInfoObj", essaiAfficheInfo},
    {"fermeInfoObj", essaiFermeInfo},
    {"FXAfficheMenu", essaiAfficheMenu},
    {"FXMenuDeLaFigure", essaiMenuDeLaFigure},
    {"FXmiseAjourMenus", essaiEtatMenus},
    {"FXmiseAjourBoutons", essaiEtatBoutons},
    {"VXAfficheMenu", essaiAfficheMenuVX},
    {"VXMenuDeLaFigure", essaiMenuDeLaFigureVX},
    {"VXmiseAjourMenus", essaiEtatMenusVX},
    {"VXmiseAjourBoutons", essaiEtatBoutonsVX},
};

class ConventionRegistre : public testing::TestWithParam<LigneConvention> {};

TEST_P(ConventionRegistre, ArgumentsResultatEtPile) {
    const LigneConvention& ligne = GetParam();
    // A new Banc is made for each row. The rows count on the state of the start-up, with size 1,
    // language 1 and figure number 1 free, so what one row changes must not reach the next.
    Banc banc;
    ASSERT_TRUE(banc.flatfig.chargee());
    banc.partage = commun::depuisHote(EXPORT_DE(banc, FXTableDesVariablesPartagees)());
    ASSERT_NE(banc.partage, nullptr);
    // Fetched as a bare address, without a C++ signature: the assembly caller is the only one to
    // use it, and the point is to call it without the compiler's help.
    const void* fonction = banc.fonction<const void*>(ligne.nom);
    ASSERT_NE(fonction, nullptr) << ligne.nom << " is not exported";
    Constat constat;
    ligne.essai(banc, fonction, constat);
    EXPECT_TRUE(constat.bon()) << ligne.nom << ":\n" << constat.texte();
}

// The export's name ends the name of the test, as in
// Exports/ConventionRegistre.ArgumentsResultatEtPile/larg, so a single export can be run with a
// filter.
INSTANTIATE_TEST_SUITE_P(Exports, ConventionRegistre, testing::ValuesIn(exportsRegistre),
                         [](const testing::TestParamInfo<LigneConvention>& info) { return std::string(info.param.nom); });

// ------------------------------------------------------- the test doubles
// The same function declared three ways: as every register-convention
// function with stack arguments is declared, and two ways that look right to
// C++ callers of the same compiler but not to a caller that follows the
// convention.

struct ArgumentsRecus {
    // a, b and c travel in registers; d, e and f on the stack, a double between two smaller
    // values, which makes 1 + 2 + 1 = 4 words or 16 bytes.
    std::int32_t a, b, c, d;
    double e;
    std::uint16_t f;
} recus;

// The result depends on a stack argument and differs from it, and multiplying by 4 is exact in
// binary, so 2.5 gives precisely 10 and 0.5 precisely 2 and the tests may compare with ==.
double retient(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, double e, std::uint16_t f) {
    recus = {a, b, c, d, e, f};
    return e * 4;
}

double FX_REGISTRE doublureJuste(std::int32_t a, std::int32_t b, std::int32_t c,
                                 FX_PILE(std::int32_t d, double e, std::uint16_t f)) {
    // To pass, this declaration has to find d at the highest address, since it is pushed first,
    // and to take the 16 bytes off the stack before returning.
    return retient(a, b, c, d, e, f);
}

// The caller would have to remove the stack arguments.
double __attribute__((regparm(3))) doublureSansNettoyage(std::int32_t a, std::int32_t b, std::int32_t c,
                                                         std::int32_t d, double e, std::uint16_t f) {
    // Without stdcall the function returns with its four words still on the stack, which the
    // assembly caller measures as -16. It also expects its stack arguments in C order, so it fails
    // on two counts.
    return retient(a, b, c, d, e, f);
}

// The stack arguments in C order: the first one at the lowest address.
double __attribute__((regparm(3), stdcall)) doublureOrdreC(std::int32_t a, std::int32_t b, std::int32_t c,
                                                           std::int32_t d, double e, std::uint16_t f) {
    // The word pushed last, 0xBAD00007, lies lowest and is taken for d, while f receives 0x4444
    // from the word meant for d. The double lands right all the same, since it sits in the middle
    // with its low half first: the result in st0 is still 10, and only d and f betray the order.
    return retient(a, b, c, d, e, f);
}

Constat essaiDoublure(const void* f) {
    Constat c;
    std::vector<std::uint32_t> pile{0x44444444u};  // d, e, f in declaration order
    pousseDouble(pile, 2.5);
    pile.push_back(dechet(0xBAD0, 7));
    // Cleared so that values kept from an earlier call cannot satisfy the checks. The call then
    // asks for the floating-point result, which must be popped from st0.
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
    // The C++ side of the same declaration: 0.5 x 4 = 2 comes back and the three stacked values
    // must arrive in their places, so compiled callers and assembly callers agree on one function.
    EXPECT_EQ(doublureJuste(1, 2, 3, FX_PILE(4, 0.5, 6)), 2.0);
    EXPECT_TRUE(recus.d == 4 && recus.e == 0.5 && recus.f == 6);
}

TEST(ConventionRegistreDoublures, LesDeclarationsFaussesEchouent) {
    const Constat sansNettoyage = essaiDoublure(reinterpret_cast<const void*>(doublureSansNettoyage));
    // These two tests prove that the checks can fail: a harness that accepted the wrong
    // declarations would say nothing about the exports. Four words left on the stack make -4 x 4 =
    // -16.
    EXPECT_TRUE(sansNettoyage.signale("ESP moved by -16")) << sansNettoyage.texte();
    EXPECT_TRUE(sansNettoyage.signale("stack arguments misplaced")) << sansNettoyage.texte();

    const Constat ordreC = essaiDoublure(reinterpret_cast<const void*>(doublureOrdreC));
    // stdcall makes the callee remove its 16 bytes, so ESP is right and the misplaced arguments
    // are the only sign: checking the stack pointer alone would let this declaration through.
    EXPECT_FALSE(ordreC.signale("ESP moved")) << "the callee does remove its arguments";
    EXPECT_TRUE(ordreC.signale("stack arguments misplaced")) << ordreC.texte();
}

}  // namespace

#endif
