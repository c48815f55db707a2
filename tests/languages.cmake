# The tests of the languages read catalogues of their own, a few texts in
# each language, from :/test-i18n: the shipped ones may still be empty.
file(GLOB test_catalogues CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/i18n/*.ts")
set_source_files_properties(${test_catalogues} PROPERTIES OUTPUT_LOCATION "${CMAKE_CURRENT_BINARY_DIR}/test-i18n")
qt_add_lrelease(test_languages NO_GLOBAL_TARGET
    TS_FILES ${test_catalogues}
    QM_FILES_OUTPUT_VARIABLE test_catalogue_files)
foreach(test IN ITEMS test_languages test_system_tray test_preferences_dialog)
    qt_add_resources(${test} ${test}_catalogues
        PREFIX /test-i18n
        BASE "${CMAKE_CURRENT_BINARY_DIR}/test-i18n"
        FILES ${test_catalogue_files})
endforeach()
