#pragma once
// A variable set for the owner's lifetime and given its previous value back
// when the owner goes, however the scope ends (a return, an exception):
// messages silenced, immediate execution, creation in progress, the error
// report's arguments, the device context being painted into. Owners nest:
// each gives back what it found, so an inner one restores the outer one's
// value and the outer one the original.
#include <type_traits>
#include <utility>

template <class T>
class ValeurProvisoire {
public:
    // The type is the variable's: the value converts to it.
    ValeurProvisoire(T& variable, std::type_identity_t<T> valeur) : variable_(variable), avant_(std::exchange(variable, std::move(valeur))) {}
    ~ValeurProvisoire() { variable_ = std::move(avant_); }
    ValeurProvisoire(const ValeurProvisoire&) = delete;
    ValeurProvisoire& operator=(const ValeurProvisoire&) = delete;

private:
    T& variable_;
    T avant_;
};
