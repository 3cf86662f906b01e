# zelta_add_catalogue(TARGET NAME name SOURCES files... [INCLUDE_DIRECTORIES dirs...])
# The product's texts in Spanish and English: the Qt Linguist catalogues
# translations/NAME_es.ts and translations/NAME_en.ts hold the translations of
# the tr() texts of SOURCES; lrelease compiles them and they are built into
# TARGET as ":/i18n/NAME_es.qm" and ":/i18n/NAME_en.qm", where the language
# dispatcher finds every catalogue of the program and its libraries.
#   cmake --build build --target update_translations
# brings the catalogues in the tree up to date with the sources (new texts
# come in unfinished, for a translator to fill in Qt Linguist or by hand).
# The test test_catalogues runs lupdate again on a copy of every catalogue in
# translations/ and fails on any text left without a translation; it learns
# the sources of each catalogue from build/translations/NAME.sources and the
# folders lupdate reads their headers from (where it learns the classes and
# namespaces that name the texts' contexts; src/ and include/ unless given)
# from build/translations/NAME.includes.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(zelta_add_catalogue target)
  cmake_parse_arguments(C "" "NAME" "SOURCES;INCLUDE_DIRECTORIES" ${ARGN})
  if(NOT C_INCLUDE_DIRECTORIES)
    set(C_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
  endif()
  set(ts_files ${PROJECT_SOURCE_DIR}/translations/${C_NAME}_es.ts ${PROJECT_SOURCE_DIR}/translations/${C_NAME}_en.ts)
  qt_add_translations(${target}
    TS_FILES ${ts_files}
    SOURCES ${C_SOURCES}
    INCLUDE_DIRECTORIES ${C_INCLUDE_DIRECTORIES}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -source-language pt_BR -locations none -no-obsolete -no-ui-lines)
  string(REPLACE ";" "\n" listed "${C_SOURCES}")
  file(WRITE ${CMAKE_BINARY_DIR}/translations/${C_NAME}.sources "${listed}\n")
  string(REPLACE ";" "\n" listed "${C_INCLUDE_DIRECTORIES}")
  file(WRITE ${CMAKE_BINARY_DIR}/translations/${C_NAME}.includes "${listed}\n")
endfunction()
