#include "volfig/langage/VXlectureTexte.h"

namespace volfig {

bool commandesDemarrageAutorisees = false;
flatfig::Chaine255 derniereLigneRefusee;

}  // namespace volfig
