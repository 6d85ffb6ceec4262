# Puts the delivered databases into the program's tables folder:
#   cmake -DENTREGADAS=... -DTABLAS=... -P instalar_bases.cmake
file(MAKE_DIRECTORY ${TABLAS})
file(COPY_FILE ${ENTREGADAS}/VUDUDODU.mdb ${TABLAS}/VUDUDODU.mdb ONLY_IF_DIFFERENT)
if(NOT EXISTS ${TABLAS}/RIZIVIRI.mdb)
  file(COPY_FILE ${ENTREGADAS}/RIZIVIRI.mdb ${TABLAS}/RIZIVIRI.mdb)
endif()
