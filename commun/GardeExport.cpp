/*
 * Keeps one pending start-up phase in a slot that arming overwrites and running empties.
 */
#include "commun/GardeExport.h"

namespace commun {

namespace {
void (*demarrageDiffere)() = nullptr;
}  // namespace

void armeDemarrageDiffere(void (*phase)()) { demarrageDiffere = phase; }

void executeDemarrageDiffere() {
    void (*phase)() = demarrageDiffere;
    if (phase == nullptr) return;
    // Cleared before the call, so a phase that throws is not retried.
    demarrageDiffere = nullptr;
    phase();
}

}  // namespace commun
