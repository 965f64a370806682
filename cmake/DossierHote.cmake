# cmake -DLIVRAISON=<hote folder> -DPROGRAMME=<host program> -DDOSSIER=<folder> -P DossierHote.cmake
#   makes DOSSIER anew with the hote folder's files and the host program
#   beside them, as a host author lays them out: nothing else is found there.
file(REMOVE_RECURSE ${DOSSIER})
file(COPY ${LIVRAISON}/ DESTINATION ${DOSSIER})
file(COPY ${PROGRAMME} DESTINATION ${DOSSIER})
