# torvio_library(name [GUI | NETWORK] SOURCES files... [LINKS libraries...])
#
# Every library of the program is made by this function, so that all share
# the same compile rules: headers are found from src/, no implicit
# conversion from 8-bit strings to QString, and the Qt module the layer may
# use. Libraries below src/ui are Qt Core only; a Qt Gui or Widgets include
# there fails to compile. GUI libraries (richtext and everything in src/ui)
# say GUI and link what they need through LINKS. The one library that fetches
# from the net says NETWORK: Qt Core and Qt Network, still no Qt Gui.
function(torvio_library name)
  cmake_parse_arguments(L "GUI;NETWORK" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
  if(L_GUI)
    target_link_libraries(${name} PUBLIC ${L_LINKS} Qt6::Gui)
  else()
    set(allowed Qt6::Core)
    if(L_NETWORK)
      list(APPEND allowed Qt6::Network)
    endif()
    foreach(lib ${L_LINKS})
      if(lib MATCHES "^Qt6::" AND NOT lib IN_LIST allowed)
        message(FATAL_ERROR "${name} is below the windows and may link ${allowed} only, not ${lib}")
      endif()
    endforeach()
    target_link_libraries(${name} PUBLIC ${L_LINKS} ${allowed})
  endif()
endfunction()
