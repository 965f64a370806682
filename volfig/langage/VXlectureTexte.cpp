#include "volfig/langage/VXlectureTexte.h"

namespace volfig {

bool commandesDemarrageAutorisees = false;
bool lectureTexteEntier = false;
commun::Chaine255 derniereLigneRefusee;

}  // namespace volfig
