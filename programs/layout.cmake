# Copies a program's data folder into its program folder, leaving files the
# program wrote itself (diary, settings, saved situations) where they are
# unless data/ has a newer version of them.
if(EXISTS ${SRC})
  file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
  foreach(f IN LISTS files)
    get_filename_component(dir ${DST}/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    if(NOT EXISTS ${DST}/${f} OR ${SRC}/${f} IS_NEWER_THAN ${DST}/${f})
      file(COPY_FILE ${SRC}/${f} ${DST}/${f})
    endif()
  endforeach()
endif()
