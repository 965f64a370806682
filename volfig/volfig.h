/* volfig.dll: dynamic-geometry figures in space inside a host's windows.
 *
 * The interface of the library for a host, in C (C99) or C++: every export
 * its module-definition file lists. It needs only <windows.h> and
 * <stdint.h>; link with the import library beside it, or load the library
 * and take the exports by name. Loading volfig.dll loads flatfig.dll, the
 * plane library, which it is linked to by name: keep both in one folder.
 *
 * The space library is only its frame yet: it answers its version and hands
 * on the plane library's FXNumeroVersion under its own name (the same
 * function as flatfig.dll's, declared alike in flatfig.h).
 *
 * Exports marked WINAPI (stdcall) are for any host; every export runs on the
 * host's user-interface thread, never on another.
 */
#ifndef VOLFIG_VOLFIG_H
#define VOLFIG_VOLFIG_H

#include <stdint.h>
#include <windows.h>

/* The version text VXNumeroVersion copies (7 characters). */
#define VOLFIG_VERSION "1.6.0.0"

#ifdef __cplusplus
extern "C" {
#endif

/* VOLFIG_VERSION and its zero into the buffer (nothing for a null buffer): 7. */
int32_t WINAPI VXNumeroVersion(char* tampon);
/* The plane library's version, handed on: "1.6.0.0" into the buffer: 7. */
int32_t WINAPI FXNumeroVersion(char* tampon);

#ifdef __cplusplus
}
#endif

#endif /* VOLFIG_VOLFIG_H */
