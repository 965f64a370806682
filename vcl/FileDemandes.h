#pragma once
// A queue of requests from a library's window layer to its dialogs layer, as
// data: the window layer records a request and posts one message to the
// library's mother window; the dialogs layer, which watches that window,
// takes the whole queue when the message arrives (after the handler that
// asked has returned) and serves each request in order. Each library keeps
// its own queue of its own kind of request.
#include <cstddef>
#include <utility>
#include <vector>

#include <windows.h>

namespace vcl {

template <class Demande>
class FileDemandes {
public:
    FileDemandes(UINT message, std::size_t capacite) : message_(message), capacite_(capacite) {}
    // Records a request and, unless one is on its way, posts the message;
    // false when the queue is full (a flood of keys must not grow it without end).
    bool ajoute(const Demande& demande) {
        if (demandes_.size() >= capacite_) return false;
        demandes_.push_back(demande);
        if (!poste_) poste_ = destinataire_ != nullptr && PostMessageA(destinataire_, message_, 0, 0) != 0;
        return true;
    }
    // The window the message goes to (the mother window, for its lifetime).
    void fixeDestinataire(HWND fenetre) { destinataire_ = fenetre; }
    // Every recorded request, in order; the queue is emptied.
    std::vector<Demande> prend() {
        poste_ = false;
        return std::exchange(demandes_, {});
    }

private:
    UINT message_;
    std::size_t capacite_;
    std::vector<Demande> demandes_;
    bool poste_ = false;
    HWND destinataire_ = nullptr;
};

}  // namespace vcl
