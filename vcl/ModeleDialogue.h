#pragma once
// An in-memory dialog template for the modal boxes the stand-in makes with
// the system's dialog manager (class #32770): its own modal loop, keyboard
// navigation, and the boxes found by the tests' answering helper.
#include <vector>

#include <windows.h>

namespace vcl {

// An in-memory dialog template: DLGTEMPLATE and its items, each aligned on
// a DWORD. The texts are Windows-1252: they are set through the ANSI calls
// once the box exists, not written into the template.
class ModeleDialogue {
public:
    void mot(WORD w) { octets_.push_back(w); }
    void aligne() {
        if (octets_.size() % 2 != 0) octets_.push_back(0);
    }
    void chaine(const wchar_t* s) {
        for (; *s != 0; ++s) octets_.push_back(static_cast<WORD>(*s));
        octets_.push_back(0);
    }
    void double_(DWORD d) {
        mot(LOWORD(d));
        mot(HIWORD(d));
    }
    // The box's header: its styles (DS_SETFONT among them), item count and
    // size in dialog units at 0, 0, no menu, the standard class, no caption
    // (set through the ANSI calls), MS Shell Dlg of 8 points.
    void entete(DWORD style, DWORD styleEtendu, WORD elements, short cx, short cy) {
        double_(style);
        double_(styleEtendu);
        mot(elements);
        mot(0);
        mot(0);
        mot(static_cast<WORD>(cx));
        mot(static_cast<WORD>(cy));
        mot(0);  // no menu
        mot(0);  // standard class
        mot(0);  // no caption
        mot(8);
        chaine(L"MS Shell Dlg");
    }
    void element(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classe) {
        aligne();
        double_(style | WS_CHILD | WS_VISIBLE);
        double_(0);
        mot(static_cast<WORD>(x));
        mot(static_cast<WORD>(y));
        mot(static_cast<WORD>(cx));
        mot(static_cast<WORD>(cy));
        mot(id);
        mot(0xFFFF);
        mot(classe);
        mot(0);  // no text: set after creation
        mot(0);  // no creation data
    }
    const DLGTEMPLATE* modele() const { return reinterpret_cast<const DLGTEMPLATE*>(octets_.data()); }

private:
    std::vector<WORD> octets_;
};

}  // namespace vcl
