#pragma once
// A window watched from another unit: its window procedure replaced for the
// life of this object (installed on construction, the former one put back on
// destruction). The messages `traite` does not handle go on to the former
// procedure. One watcher per window.
#include <windows.h>

namespace vcl {

class SousClasseFenetre {
public:
    SousClasseFenetre() = default;
    virtual ~SousClasseFenetre();
    SousClasseFenetre(const SousClasseFenetre&) = delete;
    SousClasseFenetre& operator=(const SousClasseFenetre&) = delete;

    // Starts watching `fenetre`; false when it is no window or already watched.
    bool installe(HWND fenetre);
    // Puts the former procedure back; nothing when not watching.
    void restaure();
    HWND handle() const { return hwnd_; }

protected:
    // One message of the window: true when handled, with its result.
    virtual bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) = 0;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    HWND hwnd_ = nullptr;
    WNDPROC ancienne_ = nullptr;
};

}  // namespace vcl
