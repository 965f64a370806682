#pragma once
// What the engine core takes from the platform: the handle, colour and
// geometry types its records hold, and the message-box flags and answers it
// passes to the user interface. On Windows they are the system's own; the
// native build (Linux, for the sanitizers and the fuzzer) defines the same
// names with the same sizes and values. This is the only core file that
// includes <windows.h>.
#include <array>
#include <cstddef>
#include <cstdint>

#if defined(_WIN32)

// Only the core parts of <windows.h> (a unit that needs more includes it):
// the rest is most of a small unit's compile time.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#else

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;  // 32 bits on both Windows targets
using UINT = unsigned int;
using UINT_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using COLORREF = DWORD;

// Distinct pointer types, as Windows declares them under STRICT.
#define FX_DECLARE_HANDLE(nom) \
    struct nom##__ {           \
        int inutilise;         \
    };                         \
    using nom = nom##__*
FX_DECLARE_HANDLE(HWND);
FX_DECLARE_HANDLE(HDC);
FX_DECLARE_HANDLE(HBITMAP);
FX_DECLARE_HANDLE(HMENU);
FX_DECLARE_HANDLE(HINSTANCE);
#undef FX_DECLARE_HANDLE

struct RECT {
    LONG left, top, right, bottom;
};
struct POINT {
    LONG x, y;
};

#define TRUE 1
#define FALSE 0
#define MAX_PATH 260

#define RGB(r, g, b) \
    (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>(c))
#define GetGValue(c) (static_cast<BYTE>(static_cast<WORD>(c) >> 8))
#define GetBValue(c) (static_cast<BYTE>((c) >> 16))

// Message-box buttons, icons and modality.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_ICONHAND 0x00000010u
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION 0x00000040u
#define MB_DEFBUTTON2 0x00000100u
#define MB_TASKMODAL 0x00002000u

// Answers of a message box.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

#define WM_KEYUP 0x0101u
#define WM_COMMAND 0x0111u
#define WM_TIMER 0x0113u
#define WM_USER 0x0400u

// WinHelp command the help exports pass through.
#define HELP_CONTEXT 0x0001u

#endif

namespace commun {

// A text block either engine may free, whichever allocated it: a global
// memory block on Windows (GlobalAlloc/GlobalFree, one heap for the process),
// the C heap on the native build. Null when the memory is short.
char* alloueTextePartage(std::size_t octets);
// Frees what alloueTextePartage gave; null is ignored.
void libereTextePartage(char* texte);

// The plane library's phrase n in its current language, through its export
// FXphraseDeNumeroEx found by name in the process, as a host reaches it: at
// most 255 characters and a zero into `tampon`. False, `tampon` empty, when
// no plane library is loaded (always so in the native build).
using TamponPhrasePlane = std::array<char, 257>;
bool phraseBibliothequePlane(std::uint16_t numero, TamponPhrasePlane& tampon);

}  // namespace commun
