#pragma once
// Calling conventions of the exports, the same in both libraries.
// Functions for any host use stdcall. Functions meant for the other library,
// or for hosts built with the same tools, use the register convention (i686):
// - the first three integer, character or pointer arguments in EAX, EDX, ECX;
// - the others pushed in declaration order, so the last one lies at the
//   lowest address; doubles always go on the stack and take no register;
// - the callee removes its stack arguments;
// - results in EAX (EDX:EAX for 64 bits), doubles on the x87 stack (st0).
// GCC's regparm(3) places the register arguments; stdcall adds the callee's
// cleanup; GCC still pushes in C order (first argument at the lowest address),
// so the stack arguments are declared reversed, which FX_PILE does.
// x86_64 has a single convention: both macros change nothing there.
//
// Writing a register-convention function with stack arguments:
// - the register arguments first, then every stack argument (doubles
//   included, wherever they stand among the integers) inside FX_PILE, each
//   group in declaration order; the definition repeats the same list:
//     void FX_REGISTRE DessineRectangle(HDC dc, std::uint8_t epaisseur,
//         COLORREF couleur, FX_PILE(double x1, double y1, double x2, double y2));
// - a call through such a declaration or a pointer type declared the same
//   way wraps its stack arguments too: f(dc, 1, couleur, FX_PILE(x1, y1, x2, y2)).
//   Inside a library, C++ code calls the export's internal function instead.
// - a short-string result is one more parameter after the declared ones, the
//   address of the caller's Chaine255: in the next free register, else last in
//   FX_PILE. Never return a string or a record by value.
// - 8- and 16-bit arguments may arrive with garbage in the upper bits; GCC's
//   callee widens them itself. No 64-bit integers or records by value.
#if defined(__i386__)
#define FX_REGISTRE __attribute__((regparm(3), stdcall))
#define FX_PILE(...) FX_PILE_RENVERSE_(FX_PILE_NOMBRE_(__VA_ARGS__), __VA_ARGS__)
#else
#define FX_REGISTRE
#define FX_PILE(...) __VA_ARGS__
#endif
#if defined(_WIN32)
#define FX_STDCALL __stdcall
#else
#define FX_STDCALL  // the native build of the core has one convention
#endif

// The list reversed, for up to twelve stack arguments.
#define FX_PILE_NOMBRE_(...) FX_PILE_DOUZIEME_(__VA_ARGS__, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define FX_PILE_DOUZIEME_(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, n, ...) n
#define FX_PILE_RENVERSE_(n, ...) FX_PILE_COLLE_(FX_PILE_INVERSE_, n)(__VA_ARGS__)
#define FX_PILE_COLLE_(a, b) FX_PILE_COLLE2_(a, b)
#define FX_PILE_COLLE2_(a, b) a##b
#define FX_PILE_INVERSE_1(a) a
#define FX_PILE_INVERSE_2(a, ...) FX_PILE_INVERSE_1(__VA_ARGS__), a
#define FX_PILE_INVERSE_3(a, ...) FX_PILE_INVERSE_2(__VA_ARGS__), a
#define FX_PILE_INVERSE_4(a, ...) FX_PILE_INVERSE_3(__VA_ARGS__), a
#define FX_PILE_INVERSE_5(a, ...) FX_PILE_INVERSE_4(__VA_ARGS__), a
#define FX_PILE_INVERSE_6(a, ...) FX_PILE_INVERSE_5(__VA_ARGS__), a
#define FX_PILE_INVERSE_7(a, ...) FX_PILE_INVERSE_6(__VA_ARGS__), a
#define FX_PILE_INVERSE_8(a, ...) FX_PILE_INVERSE_7(__VA_ARGS__), a
#define FX_PILE_INVERSE_9(a, ...) FX_PILE_INVERSE_8(__VA_ARGS__), a
#define FX_PILE_INVERSE_10(a, ...) FX_PILE_INVERSE_9(__VA_ARGS__), a
#define FX_PILE_INVERSE_11(a, ...) FX_PILE_INVERSE_10(__VA_ARGS__), a
#define FX_PILE_INVERSE_12(a, ...) FX_PILE_INVERSE_11(__VA_ARGS__), a
