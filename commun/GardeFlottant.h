#pragma once
// The floating-point guard of one evaluation, and the fault test evaluations
// make with it. The caller's environment is set aside while the engine
// computes: its flags cleared and every trap masked, since a host may have
// unmasked exceptions and the engine must read faults as flags, not take them
// as traps. The caller's flags and masks come back on exit; the evaluation's
// own faults are read with fauteLevee before that.
#include <cfenv>
#include <cstdint>
#include <optional>

#if defined(__i386__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace commun {

// The faults an evaluation reports: inexact and underflow results are normal.
inline constexpr unsigned int fautesSurveillees = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

#if defined(__i386__) || defined(__x86_64__)
// The status registers are read and written directly: the runtime's
// fetestexcept costs over a microsecond a call (a processor query each time),
// which a run of 30 machine instructions cannot afford, and its fesetenv
// leaves the SSE flags of the run behind. Both units are handled: the
// runtime's maths computes on the x87 (and on i686 returns its doubles on the
// x87 stack). The FE_ bits are the hardware flag bits.
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08);

// Which x87 flags of the caller a guard gives back exactly.
enum class DrapeauxRendus : bool {
    // All of them: a guard at the library's boundary leaves the host's status as it was.
    tous,
    // The watched faults only: the inexact, underflow and denormal flags an
    // evaluation raises inside the library are left (they are normal, and the
    // boundary's guard gives the host its own back). Clearing them again
    // after every run would cost more than the rest of the guard.
    surveilles,
};

// Only what a computation can change is saved: the x87 control word, the x87
// exception flags and MXCSR (about 10 ns, where saving and reloading the whole
// x87 environment cost over 100). The x87 flags are written back through the
// environment only when the caller held some and the work changed them, the
// one case no cheaper instruction covers.
class GardeFautes {
public:
    // The "memory" clobbers keep the guarded work between the two: without
    // them the compiler may move loads, stores and calls across the switch.
    explicit GardeFautes(DrapeauxRendus rendus = DrapeauxRendus::tous)
        : rendus_(rendus == DrapeauxRendus::tous ? drapeauxX87 : fautesSurveillees) {
        __asm__ __volatile__("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
                             : "=m"(controle_), "=m"(etat_), "=m"(sse_)
                             :
                             : "memory");
        const std::uint16_t masque = static_cast<std::uint16_t>(controle_ | masquesX87);
        if (masque != controle_) __asm__ __volatile__("fldcw %0" : : "m"(masque) : "memory");
        if ((etat_ & rendus_) != 0) __asm__ __volatile__("fnclex" : : : "memory");
        const unsigned int travail = (sse_ | masquesSse) & ~drapeauxSse;
        __asm__ __volatile__("ldmxcsr %0" : : "m"(travail) : "memory");
    }
    ~GardeFautes() {
        std::uint16_t etat = etatFinal_;
        if (!finLue_) __asm__ __volatile__("fnstsw %0" : "=m"(etat) : : "memory");
        // The flags go back before the control word: a flag of an exception
        // the caller unmasked, left pending, would trap at its next x87 instruction.
        if (((etat ^ etat_) & rendus_) != 0) {
            if ((etat_ & drapeauxX87) == 0) __asm__ __volatile__("fnclex" : : : "memory");
            else rendDrapeauxX87();
        }
        __asm__ __volatile__("fldcw %0\n\tldmxcsr %1" : : "m"(controle_), "m"(sse_) : "memory");
    }
    GardeFautes(const GardeFautes&) = delete;
    GardeFautes& operator=(const GardeFautes&) = delete;

    // The watched faults of the work (FE_ bits), read once it is over: the
    // exit then reads the x87 status no more, so nothing may compute after
    // this call.
    unsigned int fautesFinales() {
        unsigned int sse;
        __asm__ __volatile__("fnstsw %0\n\tstmxcsr %1" : "=m"(etatFinal_), "=m"(sse) : : "memory");
        finLue_ = true;
        return (etatFinal_ | sse) & fautesSurveillees;
    }

private:
    static constexpr unsigned int masquesX87 = 0x003F;   // control word bits 0..5
    static constexpr unsigned int drapeauxX87 = 0x003F;  // status word bits 0..5
    static constexpr unsigned int drapeauxSse = 0x003F;  // MXCSR bits 0..5
    static constexpr unsigned int masquesSse = 0x1F80;   // MXCSR bits 7..12

    // The caller's x87 flags written back through the environment, taken just
    // before so that the stack tags stay those of the moment (a double
    // returned on i686 may be on the stack). The control word goes back with it.
    void rendDrapeauxX87() const {
        struct {
            std::uint16_t mots[14];  // the x87 environment as FNSTENV writes it
        } env;
        __asm__ __volatile__("fnclex\n\tfnstenv %0" : "=m"(env) : : "memory");
        env.mots[0] = controle_;
        env.mots[2] = static_cast<std::uint16_t>((env.mots[2] & ~drapeauxX87) | (etat_ & drapeauxX87));
        __asm__ __volatile__("fldenv %0" : : "m"(env) : "memory");
    }

    unsigned int rendus_;  // the x87 flag bits given back exactly
    std::uint16_t controle_;
    std::uint16_t etat_;
    unsigned int sse_;
    std::uint16_t etatFinal_ = 0;
    bool finLue_ = false;
};

// The watched faults raised since the guard started or the last effaceFautes
// (FE_ bits, both units).
inline unsigned int fautesLevees() {
    std::uint16_t x87;
    __asm__ __volatile__("fnstsw %0" : "=m"(x87) : : "memory");
    return (x87 | _mm_getcsr()) & fautesSurveillees;
}

inline void effaceFautes() {
    __asm__ __volatile__("fnclex" : : : "memory");
    _mm_setcsr(_mm_getcsr() & ~fautesSurveillees);
}

// Raises the given watched faults again (in MXCSR, which fauteLevee reads
// with the x87 flags), all exceptions being masked inside a guard.
inline void releveFautes(unsigned int fautes) { _mm_setcsr(_mm_getcsr() | (fautes & fautesSurveillees)); }
#else
enum class DrapeauxRendus : bool { tous, surveilles };

class GardeFautes {
public:
    explicit GardeFautes(DrapeauxRendus = DrapeauxRendus::tous) { std::feholdexcept(&sauvegarde_); }
    ~GardeFautes() { std::fesetenv(&sauvegarde_); }
    GardeFautes(const GardeFautes&) = delete;
    GardeFautes& operator=(const GardeFautes&) = delete;

    unsigned int fautesFinales() { return static_cast<unsigned int>(std::fetestexcept(fautesSurveillees)); }

private:
    std::fenv_t sauvegarde_;
};

inline unsigned int fautesLevees() { return static_cast<unsigned int>(std::fetestexcept(fautesSurveillees)); }
inline void effaceFautes() { std::feclearexcept(fautesSurveillees); }
inline void releveFautes(unsigned int fautes) { std::feraiseexcept(static_cast<int>(fautes & fautesSurveillees)); }
#endif

// Whether a watched fault was raised since the guard started or the last effaceFautes.
inline bool fauteLevee() { return fautesLevees() != 0; }

// The guard of one evaluation on the engine's thread (one drag step, one
// locus, one run of the calculation machine): the outermost one sets the
// caller's environment aside (GardeFautes, the watched x87 flags given back);
// one opened inside it, such as the run of a user function called from a
// run, costs a counter only. Like the machine, it belongs to the thread that
// evaluates figures.
class GardeEvaluation {
public:
    GardeEvaluation() {
        if (profondeur_++ == 0) garde_.emplace(DrapeauxRendus::surveilles);
    }
    ~GardeEvaluation() {
        if (--profondeur_ == 0) garde_.reset();
    }
    GardeEvaluation(const GardeEvaluation&) = delete;
    GardeEvaluation& operator=(const GardeEvaluation&) = delete;

    static bool active() { return profondeur_ > 0; }
    // Whether this guard is the outermost one: the flags were cleared at its
    // start and go back to the caller's at its end.
    bool exterieure() const { return garde_.has_value(); }
    // Whether the work raised a watched fault, read once it is over (see
    // GardeFautes::fautesFinales).
    bool fautesFinales() { return garde_ ? garde_->fautesFinales() != 0 : fauteLevee(); }

private:
    inline static int profondeur_ = 0;
    std::optional<GardeFautes> garde_;
};

// The faults of one computation inside an evaluation guard, told apart from
// those raised before it: these are set aside at the start and raised again
// at the end, after the computation's own were read and cleared.
class SuiviFautes {
public:
    SuiviFautes() : avant_(garde_.exterieure() ? 0 : fautesLevees()) {
        if (avant_ != 0) effaceFautes();
    }
    ~SuiviFautes() {
        if (garde_.exterieure()) return;  // the guard gives the caller its flags back
        if (!finLue_ ? fauteLevee() : fautesVues_) effaceFautes();
        if (avant_ != 0) releveFautes(avant_);
    }
    SuiviFautes(const SuiviFautes&) = delete;
    SuiviFautes& operator=(const SuiviFautes&) = delete;

    // Whether the computation raised a watched fault, read once it is over:
    // nothing may compute after this call (the guard does not look again).
    bool fautesFinales() {
        finLue_ = true;
        fautesVues_ = garde_.fautesFinales();
        return fautesVues_;
    }

private:
    GardeEvaluation garde_;  // first: the environment is set aside before the flags are read
    unsigned int avant_;
    bool finLue_ = false;
    bool fautesVues_ = false;
};

}  // namespace commun
