# First install step: which of the folders the install writes into do not
# exist yet. The removal takes away exactly those, once they are empty, and
# never a folder that was there before (/usr/local/bin, share/applications …).
# The list grows over repeated installs until a removal has used it. An
# install below DESTDIR (the package, a staging folder) is no installation.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(wurzel "${CMAKE_INSTALL_PREFIX}")
cmake_path(NORMAL_PATH wurzel)
string(REGEX REPLACE "(.)/$" "\\1" wurzel "${wurzel}")
set(neu "")
if(EXISTS "${quorvel_ordnerliste}")
  file(STRINGS "${quorvel_ordnerliste}" neu ENCODING UTF-8)
endif()
foreach(ziel IN LISTS quorvel_ziele)
  set(ordner "${wurzel}/${ziel}")
  while(NOT EXISTS "${ordner}" AND NOT ordner STREQUAL wurzel)
    list(APPEND neu "${ordner}")
    cmake_path(GET ordner PARENT_PATH ordner)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES neu)
list(JOIN neu "\n" text)
file(WRITE "${quorvel_ordnerliste}" "${text}\n")
