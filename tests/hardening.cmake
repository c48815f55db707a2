# The application of an optimised build carries Debian's hardening (set in
# the top CMakeLists.txt), read back from the binary as scripts/package reads
# it from the packaged one.
if(TARGET vorsai AND VORSAI_HARDENED)
    add_test(NAME test_hardening
        COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-hardening" "$<TARGET_FILE:vorsai>")
    set_tests_properties(test_hardening PROPERTIES TIMEOUT 60)
endif()
