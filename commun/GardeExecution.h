#pragma once
// The run of one function record, refused while the same record runs: its
// registers and the cache of a sequence belong to that run. Both engines'
// function records carry the `enCours` mark; a function that reaches itself
// through its calls is refused at the inner call instead of followed down the
// stack.
namespace commun {

template <class Fonction>
class GardeExecution {
public:
    explicit GardeExecution(Fonction& f) : fonction_(f), admise_(!f.enCours) { fonction_.enCours = true; }
    ~GardeExecution() {
        if (admise_) fonction_.enCours = false;
    }
    GardeExecution(const GardeExecution&) = delete;
    GardeExecution& operator=(const GardeExecution&) = delete;
    // False when the record was already running: the mark stays its holder's.
    bool admise() const { return admise_; }

private:
    Fonction& fonction_;
    bool admise_;
};

}  // namespace commun
