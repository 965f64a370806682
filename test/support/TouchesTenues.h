#pragma once
// Keys held as the keyboard state of the thread (what GetKeyState answers),
// for the object's lifetime; the state before comes back after.
#include <initializer_list>

#include <windows.h>

namespace tests {

class TouchesTenues {
public:
    explicit TouchesTenues(std::initializer_list<int> touches) {
        GetKeyboardState(avant_);
        BYTE etat[256] = {};
        for (int t : touches) etat[t] = 0x80;
        SetKeyboardState(etat);
    }
    ~TouchesTenues() { SetKeyboardState(avant_); }
    TouchesTenues(const TouchesTenues&) = delete;
    TouchesTenues& operator=(const TouchesTenues&) = delete;

private:
    BYTE avant_[256] = {};
};

}  // namespace tests
