#pragma once
// The printer of the process: the one chosen in the printer set-up dialog
// (its device mode and names kept for every later print), else the system's
// default printer.
#include <string>

#include <windows.h>

namespace vcl {

// A printer device context, deleted with the owner.
class ContexteImprimante {
public:
    ContexteImprimante() = default;
    explicit ContexteImprimante(HDC dc) : dc_(dc) {}
    ~ContexteImprimante();
    ContexteImprimante(ContexteImprimante&& autre) noexcept;
    ContexteImprimante& operator=(ContexteImprimante&&) = delete;
    ContexteImprimante(const ContexteImprimante&) = delete;
    ContexteImprimante& operator=(const ContexteImprimante&) = delete;
    HDC dc() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_ = nullptr;
};

// Shows the printer set-up dialog, opened on the printer chosen before; when
// the user accepts, the choice is kept in place of the old one. True when
// accepted.
bool configureImprimante(HWND proprietaire);
// Keeps a device mode and device names (global memory blocks, either may be
// null) as the chosen printer; the blocks become this unit's, the old ones
// are freed.
void prendChoixImprimante(HGLOBAL modeAppareil, HGLOBAL nomsAppareil);
// The device name of the chosen printer, empty when none was chosen.
std::string imprimanteChoisie();
// A context of the chosen printer with its device mode, else of the
// default printer; empty when there is none.
ContexteImprimante contexteImprimante();
// Frees the kept choice (at unload).
void oublieImprimante();

}  // namespace vcl
