# The player over a failing network plays real audio for about a minute and a
# half and judges where playback goes on by the position it reports: run alone,
# so that a loaded machine's other tests do not starve its decoding.
if(TARGET test_player_network)
    set_tests_properties(test_player_network PROPERTIES RUN_SERIAL TRUE)
endif()
