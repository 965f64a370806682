#pragma once
// Thin owners of the child controls of the engine's own dialogs: a push
// button, a label and a list box with several choices that can be dragged
// onto another window. Each owns its HWND; the parent receives the
// notifications as usual (WM_COMMAND with the control's id) and a dragged
// list's drop as messageDepotListe.
#include <windows.h>

#include <string>
#include <vector>

namespace vcl {

// Sent to a list's parent when a drag that started in the list ends:
// wParam the list's handle, lParam the window under the cursor.
inline constexpr UINT messageDepotListe = WM_APP + 0x31;

class Controle {
public:
    Controle() = default;
    ~Controle();
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;
    HWND handle() const { return hwnd_; }
    void fixeTexte(const std::string& texte) const;
    void fixePolice(HFONT police) const;

protected:
    bool creeControle(const char* classe, const char* texte, DWORD style, HWND parent, int id, RECT r);
    HWND hwnd_ = nullptr;
};

class BoutonPoussoir : public Controle {
public:
    bool cree(HWND parent, int id, const char* texte, RECT r);
};

class Etiquette : public Controle {
public:
    bool cree(HWND parent, const char* texte, RECT r);
};

// What every list box of the engine offers: its lines as texts and the
// selected ones (a single-selection list answers its one line, or none).
class ListeBase : public Controle {
public:
    void vide() const;
    void ajoute(const std::string& texte) const;
    // Replaces the whole content, drawn once at the end rather than after
    // every line (a list of hundreds of lines is filled at each move).
    void remplit(const std::vector<std::string>& textes) const;
    int nombre() const;
    std::string texte(int index) const;
    // The selected entries' indexes, in order.
    std::vector<int> selection() const;
    void selectionne(int index, bool choisi) const;
    // Scrolls so that line `index` is the top one.
    void fixePremiereVisible(int index) const;

protected:
    bool choixUnique_ = false;
};

// A list box with extended multiple selection. A press, a move beyond the
// drag distance and a release over another window send messageDepotListe to
// the parent.
class ListeChoix : public ListeBase {
public:
    bool cree(HWND parent, int id, RECT r);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    WNDPROC procedureListe_ = nullptr;
    POINT depart_{};
    bool enfonce_ = false, glisse_ = false;
};

// A list box whose parent draws each line (WM_DRAWITEM) and gives each its
// own height (WM_MEASUREITEM, sent as the line is added: the parent knows
// the line's height before adding it). The lines keep their texts, so that
// LB_GETTEXT reads them. Single selection, or extended multiple selection.
// The parent receives the list's keys as WM_VKEYTOITEM (-1: the list's own
// handling; -2: handled).
class ListeDessinee : public ListeBase {
public:
    bool cree(HWND parent, int id, RECT r, bool choixMultiple);
    // The largest height the platform gives a line of such a list.
    static constexpr int hauteurLigneMax = 255;
};

}  // namespace vcl
