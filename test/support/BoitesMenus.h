#pragma once
// A host that steps in from a box a library shows while one of its annex
// windows applies a command to a figure. Checked the same way for both
// libraries, whose exports come in as callables.
#include <windows.h>

#include <cstdint>
#include <functional>

#include "test/support/BoitesHote.h"
#include "test/support/HoteDll.h"

namespace tests {

// The reminders chooser of class `classeChoix`, opened by the deletion
// command (92, given through `commande`) on figure n made from x.ancien,
// every line chosen and Ok pressed: a protected dependant refuses the
// deletion with a box. From its loop the host destroys the figure, destroys
// it and creates its own from x.nouveau in the same slot, or makes the slot
// anew in place from it. The host is then told of no change, the slot holds
// nothing or exactly the host's figure, which has no last command to repeat
// (81 opens no chooser).
void verifieHoteDansLaSuppressionDuChoix(FenetreHote& hote, const ExportsBoites& x, const char* classeChoix,
                                         const std::function<void(std::int16_t n, std::uint32_t c)>& commande);

}  // namespace tests
