# The window's texts in other languages. Each vantel_<language>.ts here is compiled by lrelease
# into :/translations/vantel_<language>.qm, inside the program, so that the build tree and the
# installed program find the same translations. Included by resources/CMakeLists.txt, which
# finds the files (`translation_files`) and embeds the ones this adds to `embedded_files`.
#
# lupdate reads C++ only, so the texts to translate reach it through a generated file of
# markers: every caption of the layouts, and every literal that the program passes to
# Translated(...). The goal vantel_update_translations brings the .ts files up to date from
# it; the test resources.TranslationsCoverEveryText fails while any text lacks a translation,
# or the desktop files lack a language's summary.
file(GLOB translated_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h
  ${PROJECT_SOURCE_DIR}/about/*.cpp ${PROJECT_SOURCE_DIR}/about/*.h
  ${PROJECT_SOURCE_DIR}/dialogs/*.cpp ${PROJECT_SOURCE_DIR}/dialogs/*.h)
set(translated_layouts)
foreach(file IN LISTS layout_files)
  list(APPEND translated_layouts ${CMAKE_CURRENT_SOURCE_DIR}/${file})
endforeach()
foreach(template IN LISTS layout_templates)
  string(REGEX REPLACE "\\.in$" "" file ${template})
  list(APPEND translated_layouts ${generated}/${file})
endforeach()

foreach(ts IN LISTS translation_files)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${generated}/translations/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/translations
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling the translation ${name}")
  set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS translations/${name}.qm)
  list(APPEND embedded_files ${qm})
endforeach()

# The reader of a .ts file, also for the tests of the catalogs that a build without Qt reads.
add_library(vantel_translation_file STATIC tools/TranslationFile.cpp)
target_include_directories(vantel_translation_file PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tools)
target_link_libraries(vantel_translation_file PUBLIC Qt6::Core)

add_executable(vantel_translationtool tools/translationtool.cpp tools/TranslatableTexts.cpp
  tools/TranslationCheck.cpp)
# The tool takes the texts' context from the toolkit, which looks them up there.
target_include_directories(vantel_translationtool PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(vantel_translationtool PRIVATE vantel_translation_file)

set(translation_markers ${generated}/translation-markers.cpp)
add_custom_command(OUTPUT ${translation_markers}
  COMMAND vantel_translationtool markers ${translation_markers} ${translated_layouts}
    -- ${translated_sources}
  DEPENDS vantel_translationtool ${translated_layouts} ${translated_sources}
  COMMENT "Collecting the texts to translate")
add_custom_target(vantel_update_translations
  COMMAND Qt6::lupdate -silent -locations none -no-obsolete ${translation_markers}
    -ts ${translation_files}
  DEPENDS ${translation_markers}
  COMMENT "Bringing the .ts files up to date with the layouts and the sources")

# For the check in tests/resources: the texts, and the summary of the desktop files, in every
# language.
set(VANTEL_TRANSLATION_CHECK vantel_translationtool check ${translated_layouts}
  -- ${translated_sources} -- ${translation_files}
  -- ${generated}/${VANTEL_APP_ID}.desktop ${generated}/${VANTEL_APP_ID}.metainfo.xml
  PARENT_SCOPE)
