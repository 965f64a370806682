#pragma once
// Thin owners of the child controls of the engine's own dialogs: a push
// button, a label and a list box with several choices that can be dragged
// onto another window. Each owns its HWND; the parent receives the
// notifications as usual (WM_COMMAND with the control's id) and a dragged
// list's drop as messageDepotListe. A control may also hand its keys and
// mouse presses to its parent first (transmetTouches), so that one handler
// of the parent sees the keys of every control of a form.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Sent to a list's parent when a drag that started in the list ends:
// wParam the list's handle, lParam the window under the cursor.
inline constexpr UINT messageDepotListe = WM_APP + 0x31;
// Sent to the parent of a control that hands on its keys, for each key
// pressed in it: wParam the key, lParam the control's id. A non-zero answer
// takes the key (the control does not see it, nor the character it makes).
inline constexpr UINT messageToucheControle = WM_APP + 0x33;
// Sent to the same parent for a press (low word of wParam 1) or release (0)
// of the left mouse button on the control, the control's id in the high word
// of wParam, lParam the point in the control's client coordinates as the
// mouse message gave it; the control then handles it as usual.
inline constexpr UINT messageSourisControle = WM_APP + 0x34;

class Controle {
public:
    Controle() = default;
    ~Controle();
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;
    HWND handle() const { return hwnd_; }
    void fixeTexte(const std::string& texte) const;
    std::string texte() const;
    void fixePolice(HFONT police) const;
    void montre(bool visible) const;
    bool visible() const;
    void place(RECT r) const;
    void focalise() const;
    // From now on the keys and mouse presses go to the parent first
    // (messageToucheControle, messageSourisControle).
    void transmetTouches();

protected:
    bool creeControle(const char* classe, const char* texte, DWORD style, HWND parent, int id, RECT r);
    HWND hwnd_ = nullptr;

private:
    static LRESULT CALLBACK procedureTransmission(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    WNDPROC procedureControle_ = nullptr;
    bool touchePrise_ = false;
};

class BoutonPoussoir : public Controle {
public:
    bool cree(HWND parent, int id, const char* texte, RECT r);
};

class Etiquette : public Controle {
public:
    bool cree(HWND parent, const char* texte, RECT r);
};

// A one-line edit.
class ChampSaisie : public Controle {
public:
    bool cree(HWND parent, int id, RECT r);
    // At most that many characters typed or set.
    void limite(int longueur) const;
    // The selection (or caret) as start and end character positions.
    void selection(int& debut, int& fin) const;
    void selectionne(int debut, int fin) const;
    void remplaceSelection(const std::string& texte) const;
};

// The non-empty items of a ";"-separated list, as a combo offers them.
std::vector<std::string> itemsListe(std::string_view liste);

// A drop-down list without typing; its list drops `hauteurListe` pixels.
class ListeDeroulante : public Controle {
public:
    bool cree(HWND parent, int id, RECT r, int hauteurListe);
    void remplit(const std::vector<std::string>& textes) const;
    void choisit(int index) const;
    int choix() const;
    std::string texteChoisi() const;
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
