# zelta_folder_headers(TARGET [INTERFACE] [BASE DIR])
# Makes the headers of the folder being configured reachable, for TARGET and
# for whatever links it, under the folder's path below BASE (src/ unless
# given): "custody/files/ArquivoNovo.h". Only that folder: the include root is
# a folder of the build tree holding one link to it, so that a target sees
# its own headers and those of the targets it links, and an include of any
# other folder fails to build.
function(zelta_folder_headers target)
  cmake_parse_arguments(F "INTERFACE" "BASE" "" ${ARGN})
  if(NOT F_BASE)
    set(F_BASE ${PROJECT_SOURCE_DIR}/src)
  endif()
  file(RELATIVE_PATH path ${F_BASE} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${path} SYMBOLIC)
  if(F_INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# zelta_folder_sources(VAR [EXCLUDE names...])
# The sources and headers of the folder being configured, its subfolders
# excepted (each is a target of its own): a file added to a folder joins the
# folder's target.
function(zelta_folder_sources var)
  cmake_parse_arguments(F "" "" "EXCLUDE" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(name ${F_EXCLUDE})
    list(REMOVE_ITEM files ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()
