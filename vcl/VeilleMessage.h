#pragma once
// A watch on one message of a window owned by another layer: when the
// message arrives, the action runs and the message is answered 0; every
// other message keeps the window's own handling. The dialogs layers watch
// their library's mother window this way for the requests the window layer
// recorded (FileDemandes.h).
#include <windows.h>

#include "vcl/SousClasseFenetre.h"

namespace vcl {

class VeilleMessage final : public SousClasseFenetre {
public:
    VeilleMessage(UINT message, void (*action)()) : message_(message), action_(action) {}

private:
    bool traite(UINT message, WPARAM, LPARAM, LRESULT& resultat) override {
        if (message != message_) return false;
        action_();
        resultat = 0;
        return true;
    }
    UINT message_;
    void (*action_)();
};

}  // namespace vcl
