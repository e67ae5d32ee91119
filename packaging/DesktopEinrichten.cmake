# Last install step: the desktop entry names the installed program, bin/ gets
# links to the programs, and the desktop's MIME and menu databases learn about
# both. What is written here goes into the list of installed files as well,
# so that the removal takes it away too.
set(wurzel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

file(READ "${quorvel_vorlage}" eintrag)
string(REPLACE "@PROGRAMM@" "${CMAKE_INSTALL_PREFIX}/${quorvel_programmordner}/turnier" eintrag "${eintrag}")
string(REPLACE "@SYMBOL@" "quorvel" eintrag "${eintrag}")
file(WRITE "${quorvel_arbeitsordner}/quorvel.desktop" "${eintrag}")
# file(INSTALL) adds DESTDIR itself and records the file.
file(INSTALL "${quorvel_arbeitsordner}/quorvel.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")

file(MAKE_DIRECTORY "${wurzel}/bin")
foreach(programm IN LISTS quorvel_programme)
  if(EXISTS "${wurzel}/${quorvel_programmordner}/${programm}")
    set(link "${wurzel}/bin/${programm}")
    file(REMOVE "${link}")
    file(CREATE_LINK "../${quorvel_programmordner}/${programm}" "${link}" SYMBOLIC)
    message(STATUS "Installing: ${link}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
  endif()
endforeach()

# A package leaves this to the triggers of the system's packages.
if("$ENV{DESTDIR}" STREQUAL "")
  # The installation's own list for the removal: CMake's install_manifest.txt
  # is overwritten by every staged install, cpack's included.
  list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" dateien)
  file(WRITE "${quorvel_dateiliste}" "${dateien}\n")
  find_program(mime_werkzeug update-mime-database)
  find_program(menue_werkzeug update-desktop-database)
  if(mime_werkzeug)
    execute_process(COMMAND "${mime_werkzeug}" "${wurzel}/share/mime" OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(menue_werkzeug)
    execute_process(COMMAND "${menue_werkzeug}" -q "${wurzel}/share/applications" OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()
