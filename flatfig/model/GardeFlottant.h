#pragma once
// The floating-point guard of one evaluation, and the fault test evaluations
// make with it. The caller's environment is set aside while the engine
// computes: its flags cleared and every trap masked, since a host may have
// unmasked exceptions and the engine must read faults as flags, not take them
// as traps. The caller's flags and masks come back on exit; the evaluation's
// own faults are read with fauteLevee before that.
#include <cfenv>
#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace flatfig {

// The faults an evaluation reports: inexact and underflow results are normal.
inline constexpr unsigned int fautesSurveillees = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

#if defined(__i386__) || defined(__x86_64__)
// The status registers are read and written directly: the runtime's
// fetestexcept costs over a microsecond a call (a processor query each time),
// which a run of 30 machine instructions cannot afford, and its fesetenv
// leaves the SSE flags of the run behind. Both units are handled, the
// runtime's libm computing partly on the x87. The FE_ bits are the hardware
// flag bits.
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08);

class GardeFautes {
public:
    // The "memory" clobbers keep the guarded work between the two: without
    // them the compiler may move loads, stores and calls across the switch.
    GardeFautes() {
        __asm__ __volatile__("fnstenv %0\n\tfnclex\n\tstmxcsr %1" : "=m"(x87_), "=m"(sse_) : : "memory");
        // FNSTENV masks every x87 exception on the processor, but not under
        // every emulator (qemu keeps the caller's masks): the masks are set
        // explicitly, from the control word FNSTENV saved first.
        const std::uint16_t controle =
            static_cast<std::uint16_t>(x87_.octets[0] | (x87_.octets[1] << 8) | masquesX87);
        const unsigned int travail = (sse_ | masquesSse) & ~drapeauxSse;
        __asm__ __volatile__("fldcw %0\n\tldmxcsr %1" : : "m"(controle), "m"(travail) : "memory");
    }
    ~GardeFautes() {
        // FLDENV also sets the caller's tag word: no value may live on the x87
        // stack across it (a double returned on i686 is loaded after it).
        __asm__ __volatile__("fnclex\n\tfldenv %0\n\tldmxcsr %1"
                             :
                             : "m"(x87_), "m"(sse_)
                             : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    }
    GardeFautes(const GardeFautes&) = delete;
    GardeFautes& operator=(const GardeFautes&) = delete;

private:
    static constexpr unsigned int masquesX87 = 0x003F;   // control word bits 0..5
    static constexpr unsigned int drapeauxSse = 0x003F;  // MXCSR bits 0..5
    static constexpr unsigned int masquesSse = 0x1F80;   // MXCSR bits 7..12
    struct {
        std::uint8_t octets[28];  // the x87 environment as FNSTENV writes it
    } x87_;
    unsigned int sse_;
};

// Whether a watched fault was raised since the guard started or the last effaceFautes.
inline bool fauteLevee() {
    std::uint16_t x87;
    __asm__ __volatile__("fnstsw %0" : "=m"(x87));
    return ((x87 | _mm_getcsr()) & fautesSurveillees) != 0;
}

inline void effaceFautes() {
    __asm__ __volatile__("fnclex");
    _mm_setcsr(_mm_getcsr() & ~fautesSurveillees);
}
#else
class GardeFautes {
public:
    GardeFautes() { std::feholdexcept(&sauvegarde_); }
    ~GardeFautes() { std::fesetenv(&sauvegarde_); }
    GardeFautes(const GardeFautes&) = delete;
    GardeFautes& operator=(const GardeFautes&) = delete;

private:
    std::fenv_t sauvegarde_;
};

inline bool fauteLevee() { return std::fetestexcept(fautesSurveillees) != 0; }
inline void effaceFautes() { std::feclearexcept(fautesSurveillees); }
#endif

}  // namespace flatfig
