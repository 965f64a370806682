#pragma once
// Object numbers that work holds across a call out to the host's code. A
// drag keeps the number of the object it moves, and of the keyboard-driven
// object it gives back at the release, from the press to the release; the
// host's handler of a notice, or its own code between two messages, may
// delete objects of the figure meanwhile, which renumbers every object above
// the deleted ones. A number kept as a plain byte would then name another
// object, or one past the figure's count.
//
// An ObjetSuivi is such a number, bound to its figure record: every
// renumbering of that record's objects (each engine's renumbering of the
// references its record holds calls renumeroteObjetsSuivis) renumbers it,
// and a deletion of its object leaves it 0 and parti():
//   const ObjetSuivi saisi(f, a);
//   signaleMouvement(...);          // the host may delete objects here
//   if (saisi.parti()) return;      // the work's object went
//   choisitMobile(f, saisi.numero());
//
// The record is named by its address: a copy of it (a backup, a trial) is
// another record, whose renumberings leave these numbers alone. Work keeps a
// follower no longer than it works on the figure; the net keeps a record the
// host destroyed meanwhile until the host's call returns (AppelsBibliotheque.h).
#include <cstdint>

#include "commun/OrdreObjets.h"

namespace commun {

class ObjetSuivi {
public:
    // Follows nothing: number 0.
    ObjetSuivi() = default;
    template <class Figure>
    ObjetSuivi(const Figure& figure, std::uint8_t numero) : figure_(&figure), numero_(numero) {
        rejoint();
    }
    // The copy follows the same object of the same record.
    ObjetSuivi(const ObjetSuivi& autre) : figure_(autre.figure_), numero_(autre.numero_), parti_(autre.parti_) {
        rejoint();
    }
    ObjetSuivi& operator=(const ObjetSuivi& autre) {
        if (this == &autre) return *this;
        quitte();
        figure_ = autre.figure_;
        numero_ = autre.numero_;
        parti_ = autre.parti_;
        rejoint();
        return *this;
    }
    ~ObjetSuivi() { quitte(); }

    // The object's number now; 0 once it was deleted, and for none.
    std::uint8_t numero() const { return numero_; }
    // The object was deleted while followed.
    bool parti() const { return parti_; }

    // Every number followed in the record at `figure` takes its new number;
    // one mapped to 0 is marked gone.
    static void renumerote(const void* figure, const TrenumerotationObjets& nouveau) {
        for (ObjetSuivi* s = premier(); s != nullptr; s = s->suivant_) {
            if (s->figure_ != figure || s->numero_ == 0) continue;
            s->numero_ = nouveau[s->numero_];
            if (s->numero_ == 0) s->parti_ = true;
        }
    }

private:
    // The library's followers (each library compiles its own).
    static ObjetSuivi*& premier() {
        static ObjetSuivi* p = nullptr;
        return p;
    }
    void rejoint() {
        if (figure_ == nullptr) return;
        suivant_ = premier();
        if (suivant_ != nullptr) suivant_->precedent_ = this;
        premier() = this;
    }
    void quitte() {
        if (figure_ == nullptr) return;
        if (precedent_ != nullptr) precedent_->suivant_ = suivant_;
        else premier() = suivant_;
        if (suivant_ != nullptr) suivant_->precedent_ = precedent_;
        precedent_ = suivant_ = nullptr;
        figure_ = nullptr;
    }

    const void* figure_ = nullptr;
    ObjetSuivi* precedent_ = nullptr;
    ObjetSuivi* suivant_ = nullptr;
    std::uint8_t numero_ = 0;
    bool parti_ = false;
};

// The followed numbers of figure record f after a renumbering of its objects.
template <class Figure>
void renumeroteObjetsSuivis(const Figure& f, const TrenumerotationObjets& nouveau) {
    ObjetSuivi::renumerote(&f, nouveau);
}

}  // namespace commun
