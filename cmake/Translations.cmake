# The window's translations: translations/quorvik_<code>.ts are the sources
# (translators edit them; scripts/update-translations.sh refreshes them from
# the code with lupdate), compiled here with lrelease into .qm catalogues
# that go into the program as the resources :/i18n/quorvik_<code>.qm, on
# Linux and Windows alike. Qt's own catalogues (qtbase_<code>.qm, standard
# dialog buttons) go in beside them where Qt ships one.
#
# lrelease runs on the build machine (Debian's qt6-l10n-tools), also for the
# Windows cross build: the .qm format is the same everywhere.

set(QUORVIK_LANGUAGES de es fr ja pl pt_BR ru zh_CN)

find_program(QUORVIK_LRELEASE NAMES lrelease lrelease-qt6
  HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Qt's own catalogues of the build machine's Qt (the same 6.4 as the
# Windows build's); Debian ships them in qt6-translations-l10n.
find_path(QUORVIK_QT_TRANSLATIONS qtbase_de.qm
  HINTS /usr/share/qt6/translations
  NO_CMAKE_FIND_ROOT_PATH)

function(quorvik_add_translations target)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(qm_files)
  foreach(lang IN LISTS QUORVIK_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/quorvik_${lang}.ts)
    set(qm ${out_dir}/quorvik_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${QUORVIK_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "lrelease quorvik_${lang}.ts"
      VERBATIM)
    list(APPEND qm_files ${qm})
    if(QUORVIK_QT_TRANSLATIONS AND EXISTS ${QUORVIK_QT_TRANSLATIONS}/qtbase_${lang}.qm)
      configure_file(${QUORVIK_QT_TRANSLATIONS}/qtbase_${lang}.qm ${out_dir}/qtbase_${lang}.qm
                     COPYONLY)
      list(APPEND qm_files ${out_dir}/qtbase_${lang}.qm)
    else()
      message(STATUS "No Qt catalogue for ${lang}: Qt's own buttons stay English there")
    endif()
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  # On a static library Qt links the resource's object into every program
  # that links the library, so the catalogues cannot be dropped.
  qt_add_resources(${target} quorvik_translations
    PREFIX /i18n
    BASE ${out_dir}
    FILES ${qm_files})
endfunction()
