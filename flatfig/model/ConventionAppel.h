#pragma once
// Calling conventions of the exports, the same in both libraries.
// Functions for any host use stdcall. Functions meant for the other library,
// or for hosts built with the same tools, use the register convention: the
// first three arguments in EAX, EDX, ECX on i686; x86_64 has one convention.
#if defined(__i386__)
#define FX_REGISTRE __attribute__((regparm(3)))
#else
#define FX_REGISTRE
#endif
#if defined(_WIN32)
#define FX_STDCALL __stdcall
#else
#define FX_STDCALL  // the native build of the core has one convention
#endif
