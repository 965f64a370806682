#include "commun/GardeExport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace commun {
namespace {

// ---- Exceptions come back as the failure value ----

TEST(AppelGarde, UneExceptionDevientLaValeurDEchec) {
    struct Cas {
        const char* nom;
        void (*lance)();
    };
    const Cas cas[] = {
        {"nothing", [] {}},
        {"runtime_error", [] { throw std::runtime_error("travail"); }},
        {"bad_alloc", [] { throw std::bad_alloc(); }},
        {"int", [] { throw 7; }},
        {"text", [] { throw "texte"; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const bool reussit = std::string(c.nom) == "nothing";
        EXPECT_EQ(appelGarde(-1, [&] {
                      c.lance();
                      return 42;
                  }),
                  reussit ? 42 : -1);
        int tampon = 0;
        const int* pointeur = appelGarde(nullptr, [&]() -> const int* {
            c.lance();
            return &tampon;
        });
        EXPECT_EQ(pointeur, reussit ? &tampon : nullptr);
        // Without an answer the work simply stops where it threw.
        bool termine = false;
        appelGarde([&] {
            c.lance();
            termine = true;
        });
        EXPECT_EQ(termine, reussit);
    }
}

TEST(AppelGarde, LeTypeDeLaReponseEstCeluiDuTravail) {
    // The failure value is converted to the work's type, never the reverse:
    // a wide answer is not cut to the literal's int.
    const std::int64_t grand = std::int64_t{1} << 40;
    EXPECT_EQ(appelGarde(0, [&] { return grand; }), grand);
    static_assert(std::is_same_v<decltype(appelGarde(0, [] { return std::intptr_t{1}; })), std::intptr_t>);
    EXPECT_EQ(appelGarde(0.5, []() -> double { throw 1; }), 0.5);
}

TEST(AppelGarde, UnAppelImbriqueRepondPourLuiSeul) {
    // An export calling another: the inner failure is the inner answer and
    // the outer work goes on.
    const int reponse = appelGarde(-1, [] { return 10 + appelGarde(-2, []() -> int { throw 1; }); });
    EXPECT_EQ(reponse, 8);
}

#if defined(__i386__) || defined(__x86_64__)

// ---- The caller's floating-point environment ----

// A host that unmasks invalid, division by zero and overflow, as some
// development tools' runtimes do, and carries an inexact flag of its own
// (inexact stays masked: a flag of an unmasked x87 exception would trap at
// the next instruction).
constexpr std::uint16_t controleHote = 0x0272;  // x87: IM, ZM, OM cleared
constexpr std::uint32_t mxcsrHote = 0x1920;     // SSE: IM, ZM, OM cleared; PE flag set
constexpr std::uint16_t drapeauPrecision = 0x0020;

struct EtatFlottant {
    std::uint16_t controle = 0;
    std::uint16_t drapeaux = 0;  // x87 exception flags, status word bits 0..5
    std::uint32_t mxcsr = 0;
    bool operator==(const EtatFlottant&) const = default;
};

EtatFlottant litEtat() {
    EtatFlottant e;
    std::uint16_t etat = 0;
    __asm__ __volatile__("fnstcw %0\n\tfnstsw %1" : "=m"(e.controle), "=m"(etat));
    e.drapeaux = etat & 0x3F;
    e.mxcsr = _mm_getcsr();
    return e;
}

// Sets control word, x87 flags and MXCSR as given.
void fixeEtat(std::uint16_t controle, std::uint16_t drapeaux, std::uint32_t mxcsr) {
    struct {
        std::uint8_t octets[28];
    } env;
    __asm__ __volatile__("fnstenv %0" : "=m"(env));
    std::uint16_t etat;
    std::memcpy(&etat, env.octets + 4, 2);
    etat = static_cast<std::uint16_t>((etat & ~0x00FF) | drapeaux);
    std::memcpy(env.octets, &controle, 2);
    std::memcpy(env.octets + 4, &etat, 2);
    __asm__ __volatile__("fldenv %0" : : "m"(env));
    _mm_setcsr(mxcsr);
}

const EtatFlottant etatHote{controleHote, drapeauPrecision, mxcsrHote};

// The state a test found, given back (and checked) when it ends.
class EnvironnementHote : public ::testing::Test {
protected:
    void SetUp() override { origine_ = litEtat(); }
    void TearDown() override {
        fixeEtat(origine_.controle, origine_.drapeaux, origine_.mxcsr);
        armeDemarrageDiffere(nullptr);
    }
    void prendEtatHote() { fixeEtat(controleHote, drapeauPrecision, mxcsrHote); }
    void rendEtatOrigine() { fixeEtat(origine_.controle, origine_.drapeaux, origine_.mxcsr); }

private:
    EtatFlottant origine_;
};

// What the work saw of the environment and of its own faults.
struct Vu {
    EtatFlottant avant;
    bool fauteSse = false, fauteX87 = false, fauteInvalide = false, fauteDepassement = false;
};

// Faults of both units, each read through the evaluation's fault test.
void fautes(Vu& vu) {
    volatile double zero = 0, grand = 1e308;
    vu.avant = litEtat();
    volatile double q = 1 / zero;
    vu.fauteSse = fauteLevee();
    effaceFautes();
    volatile double r = zero / zero;
    vu.fauteInvalide = fauteLevee();
    effaceFautes();
    volatile double d = grand * 10;
    vu.fauteDepassement = fauteLevee();
    effaceFautes();
    volatile long double zeroX87 = 0;  // long double computes on the x87
    volatile long double qx = 1.0L / zeroX87;
    vu.fauteX87 = fauteLevee();
    (void)q, (void)r, (void)d, (void)qx;
}

TEST_F(EnvironnementHote, PasDePiegeEtLEtatDeLHoteRevient) {
    Vu vu, vuEchec;
    prendEtatHote();
    const int reponse = appelGarde(-1, [&] {
        fautes(vu);
        return 1;
    });
    const EtatFlottant apres = litEtat();
    // The work changes precision and denormal handling (as some system
    // libraries do), leaves a fault flag behind and throws.
    const int reponseEchec = appelGarde(-1, [&]() -> int {
        fautes(vuEchec);
        fixeEtat(0x037F, 0x0004, 0x9FC4);
        throw std::runtime_error("apres un changement de l'environnement");
    });
    const EtatFlottant apresEchec = litEtat();
    rendEtatOrigine();

    EXPECT_EQ(reponse, 1);
    EXPECT_EQ(reponseEchec, -1);
    for (const Vu* v : {&vu, &vuEchec}) {
        // Every exception masked for the work, the host's flags out of its way.
        EXPECT_EQ(v->avant.controle & 0x3F, 0x3F);
        EXPECT_EQ(v->avant.controle & ~0x3F, controleHote & ~0x3F) << "precision and rounding are the host's";
        EXPECT_EQ(v->avant.drapeaux, 0);
        EXPECT_EQ(v->avant.mxcsr, (mxcsrHote | 0x1F80) & ~0x3Fu);
        EXPECT_TRUE(v->fauteSse);
        EXPECT_TRUE(v->fauteInvalide);
        EXPECT_TRUE(v->fauteDepassement);
        EXPECT_TRUE(v->fauteX87);
    }
    // Control word, x87 flags and MXCSR as the host set them, its inexact
    // flag kept and none of the work's faults added.
    EXPECT_EQ(apres, etatHote);
    EXPECT_EQ(apresEchec, etatHote);
}

// ---- The deferred start-up ----

std::vector<std::string> journal;
EtatFlottant etatPendantDemarrage;

void phaseJournalisee() {
    etatPendantDemarrage = litEtat();
    journal.push_back("demarrage");
    // An export called by the phase does not run it again.
    appelGarde([] { journal.push_back("export du demarrage"); });
}

TEST_F(EnvironnementHote, DemarrageDiffereAuPremierExport) {
    journal.clear();
    armeDemarrageDiffere(phaseJournalisee);
    prendEtatHote();
    appelGarde([] { journal.push_back("accesseur"); }, EntreeGardee::sansDemarrage);
    appelGarde([] { journal.push_back("export 1"); });
    appelGarde([] { journal.push_back("export 2"); });
    const EtatFlottant apres = litEtat();
    rendEtatOrigine();

    EXPECT_EQ(journal, (std::vector<std::string>{"accesseur", "demarrage", "export du demarrage", "export 1",
                                                 "export 2"}));
    EXPECT_EQ(etatPendantDemarrage.controle & 0x3F, 0x3F) << "the start-up runs masked too";
    EXPECT_EQ(etatPendantDemarrage.mxcsr & 0x1F80, 0x1F80u);
    EXPECT_EQ(apres, etatHote);
}

TEST_F(EnvironnementHote, UnDemarrageQuiEchoueFaitEchouerLExport) {
    armeDemarrageDiffere([] { throw std::bad_alloc(); });
    prendEtatHote();
    const int premier = appelGarde(-1, [] { return 1; });
    const int second = appelGarde(-1, [] { return 2; });
    const EtatFlottant apres = litEtat();
    rendEtatOrigine();
    EXPECT_EQ(premier, -1);
    EXPECT_EQ(second, 2) << "the phase runs once, even when it fails";
    EXPECT_EQ(apres, etatHote);
}

#endif

}  // namespace
}  // namespace commun
