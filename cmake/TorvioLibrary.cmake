# torvio_library(name [GUI | NETWORK] SOURCES files... [LINKS libraries...])
#
# torvio_check_layers(), run once all targets exist, then follows every
# link of the libraries below the windows to the end: one that reaches Qt
# Gui through another library fails the configuration too.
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
    set_property(GLOBAL APPEND PROPERTY TORVIO_BELOW_WINDOWS ${name})
    set_property(TARGET ${name} PROPERTY TORVIO_ALLOWED_QT ${allowed})
  endif()
endfunction()

# torvio_below_windows(program [NETWORK]): a program that runs without a
# display (the command-line tool, the fetcher), checked like the libraries
# below the windows.
function(torvio_below_windows target)
  cmake_parse_arguments(P "NETWORK" "" "" ${ARGN})
  set(allowed Qt6::Core)
  if(P_NETWORK)
    list(APPEND allowed Qt6::Network)
  endif()
  set_property(GLOBAL APPEND PROPERTY TORVIO_BELOW_WINDOWS ${target})
  set_property(TARGET ${target} PROPERTY TORVIO_ALLOWED_QT ${allowed})
endfunction()

# Every library and program linked, directly or through others, by target.
function(torvio_linked_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link ${links})
        # $<LINK_ONLY:X> is X; other generator expressions name no target.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "^\\$<" OR NOT TARGET ${link} OR link IN_LIST seen)
          continue()
        endif()
        get_target_property(alias ${link} ALIASED_TARGET)
        if(alias)
          set(link ${alias})
        endif()
        if(NOT link IN_LIST seen)
          list(APPEND seen ${link})
          list(APPEND todo ${link})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Run once every target is defined: a library or program below the windows
# that reaches a Qt module it may not use, through whatever it links, fails
# the configuration, naming the path's end.
function(torvio_check_layers)
  get_property(below GLOBAL PROPERTY TORVIO_BELOW_WINDOWS)
  foreach(target ${below})
    get_target_property(allowed ${target} TORVIO_ALLOWED_QT)
    set(allowed_real "")
    foreach(qt ${allowed})
      get_target_property(alias ${qt} ALIASED_TARGET)
      list(APPEND allowed_real ${qt} ${alias})
    endforeach()
    torvio_linked_closure(${target} linked)
    foreach(link ${linked})
      get_target_property(imported ${link} IMPORTED)
      if(imported AND link MATCHES "^Qt6::" AND NOT link IN_LIST allowed_real
         AND NOT link MATCHES "^Qt6::(Platform|GlobalConfig|.*Private$)")
        message(FATAL_ERROR "${target} is below the windows and may use ${allowed} only, "
                            "but through what it links it reaches ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()
