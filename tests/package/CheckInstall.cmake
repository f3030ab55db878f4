# cmake -DBUILD=build-folder -DROOT=scratch-folder -DVERSION=x.y -P CheckInstall.cmake
# Installs a build into a scratch root as the Debian package does (prefix /usr) and checks what
# lands there: both programs, the decks, backgrounds and sounds in share/zelvar (where an
# installed program looks for them), the desktop entry, the AppStream metadata, the icon and a
# copyright file that covers every deck.
file(REMOVE_RECURSE ${ROOT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()
set(usr ${ROOT}/usr)

set(expected
  bin/zelvar
  bin/zelvar-sim
  share/applications/org.zelvar.CardGames.desktop
  share/metainfo/org.zelvar.CardGames.metainfo.xml
  share/icons/hicolor/scalable/apps/org.zelvar.CardGames.svg
  share/doc/zelvar/copyright)
foreach(deck classic hearts seasons oldish)
  foreach(suit RANGE 1 4)
    foreach(rank RANGE 1 13)
      list(APPEND expected share/zelvar/images/${deck}/${suit}${rank}.bmp)
    endforeach()
  endforeach()
  list(APPEND expected share/zelvar/images/${deck}/back1.bmp share/zelvar/images/${deck}/b00.bmp
       share/zelvar/images/${deck}/deck.jpg share/zelvar/images/${deck}/deck.svgz)
endforeach()
foreach(background classic night natural)
  list(APPEND expected share/zelvar/images/back/${background}.jpg)
endforeach()
foreach(sound Start Winner Finish CardPlace CardDeal CardPickUp)
  list(APPEND expected share/zelvar/sounds/${sound}.wav)
endforeach()
set(missing)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${usr}/${file} OR IS_DIRECTORY ${usr}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "not installed under ${usr}:\n  ${missing}")
endif()

# The installed program runs and names this version.
execute_process(COMMAND ${usr}/bin/zelvar --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^Zelvar Card Games ${VERSION}\n")
  message(FATAL_ERROR "installed zelvar --version answered ${status}: ${version}")
endif()

# The desktop entry starts an installed program with an installed icon, and the metainfo
# launches that entry.
file(STRINGS ${usr}/share/applications/org.zelvar.CardGames.desktop exec REGEX "^Exec=")
file(STRINGS ${usr}/share/applications/org.zelvar.CardGames.desktop icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${usr}/bin/${exec})
  message(FATAL_ERROR "the desktop entry starts '${exec}', which is not in bin/")
endif()
if(NOT EXISTS ${usr}/share/icons/hicolor/scalable/apps/${icon}.svg)
  message(FATAL_ERROR "the desktop entry's icon '${icon}' is not installed")
endif()
file(READ ${usr}/share/metainfo/org.zelvar.CardGames.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">org.zelvar.CardGames.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch the installed desktop entry")
endif()

# Machine-readable copyright: every paragraph of files names its copyright and a licence whose
# text is given, and every installed deck folder has its own paragraph.
file(READ ${usr}/share/doc/zelvar/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
  message(FATAL_ERROR "the copyright file is not in the machine-readable format")
endif()
string(REGEX MATCHALL "\nFiles: [^\n]*\nCopyright: [^\n]*(\n [^\n]*)*\nLicense: [^\n]*" files
       "${copyright}")
string(REGEX MATCHALL "\nFiles: " headers "${copyright}")
list(LENGTH files complete)
list(LENGTH headers paragraphs)
if(NOT complete EQUAL paragraphs)
  message(FATAL_ERROR "a Files paragraph of the copyright file lacks its Copyright or License")
endif()
foreach(paragraph IN LISTS files)
  string(REGEX REPLACE ".*\nLicense: " "" licence "${paragraph}")
  string(FIND "${copyright}" "\n\nLicense: ${licence}\n " text)
  if(text EQUAL -1)
    message(FATAL_ERROR "the copyright file names '${licence}' without its text")
  endif()
endforeach()
file(GLOB folders LIST_DIRECTORIES true ${usr}/share/zelvar/images/*)
foreach(folder IN LISTS folders)
  get_filename_component(name ${folder} NAME)
  if(IS_DIRECTORY ${folder} AND NOT name STREQUAL "back"
     AND NOT copyright MATCHES "\nFiles: images/${name}/\\*\n")
    message(FATAL_ERROR "the deck folder ${name}/ has no paragraph in the copyright file")
  endif()
endforeach()

file(REMOVE_RECURSE ${ROOT})
