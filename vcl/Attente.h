#pragma once
// The busy state of a window while a long piece of work runs in it (a figure
// loading): the hourglass, the mouse captured by the window, and, at the end,
// the previous cursor back and every mouse message that piled up for the
// window thrown away, so that clicks made meanwhile do not reach a
// half-built figure afterwards. One busy state per library: a busy state
// taken inside another does nothing.
#include <windows.h>

namespace vcl {

class Attente {
public:
    // Nothing for a null window or while another busy state holds.
    explicit Attente(HWND fenetre);
    ~Attente();
    Attente(const Attente&) = delete;
    Attente& operator=(const Attente&) = delete;

private:
    HWND fenetre_;
    bool proprietaire_;
};

// The same busy state as a pair of calls, for work that does not fit one
// scope: nothing when already busy or for a null window; the end does
// nothing when not busy.
void debutAttente(HWND fenetre);
void finAttente(HWND fenetre);

// The system's hourglass and arrow, each loaded once while the library is
// loaded (a system cursor is shared by the process and never freed).
HCURSOR curseurOccupe();
HCURSOR curseurFleche();

// Whether a busy state holds.
bool attenteEnCours();

}  // namespace vcl
