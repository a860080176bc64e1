# The four programs. Each is built into its own program folder under run/,
# which the build lays out from data/ and fills with the generated sound files:
# a program finds everything relative to its current folder. The same folder
# is laid out once more, whole and anew on every build, under layout/: no
# program ever runs there, so the tests and the CI runs copy from it what the
# build lays out, whatever a user's runs have left in run/.
set(SIM_LAYOUT_DIR ${CMAKE_BINARY_DIR}/layout)
set(SIM_PROGRAMS "Dorvik:dorvik" "telvo9:telvo9" "telvo3u:telvo3u" "telvo3n:telvo3n")
foreach(entry IN LISTS SIM_PROGRAMS)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 exe)
  list(GET parts 1 folder)
  add_executable(${exe} ${CMAKE_SOURCE_DIR}/programs/${folder}.cpp)
  target_link_libraries(${exe} PRIVATE simsystem)
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SIM_RUN_DIR}/${folder})
  add_custom_target(layout_${folder} ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SIM_RUN_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data/${folder} -DDST=${SIM_RUN_DIR}/${folder}
            -P ${CMAKE_SOURCE_DIR}/programs/layout.cmake
    COMMAND zvuky ${SIM_RUN_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${SIM_LAYOUT_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/${folder} ${SIM_LAYOUT_DIR}/${folder}
    COMMAND zvuky ${SIM_LAYOUT_DIR}/${folder}
    DEPENDS zvuky
    COMMENT "Laying out the program folder run/${folder} and its copy layout/${folder}")
  add_dependencies(${exe} layout_${folder})
endforeach()
