#include "flatfig/window/FXpreDes.h"

namespace flatfig {

void nouveauBlocDessin(TblocDessin*& bloc) {
    libereBlocDessin(bloc);
    bloc = new TblocDessin();
}

void libereBlocDessin(TblocDessin*& bloc) {
    delete bloc;
    bloc = nullptr;
}

}  // namespace flatfig
