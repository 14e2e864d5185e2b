# The key state table under ThreadSanitizer: keyboard callbacks on several threads against the hotkey
# test. TSan cannot be combined with ASan, so the sanitizer build goes without this target.
if(NOT ORV_SANITIZE)
    find_package(Threads REQUIRED)
    add_executable(keyboard-tsan ${CMAKE_SOURCE_DIR}/src/host/keyboard.cpp
                                 ${CMAKE_SOURCE_DIR}/src/host/platform.cpp
                                 ${CMAKE_CURRENT_SOURCE_DIR}/tsan/keyboard_tsan_main.cpp)
    target_include_directories(keyboard-tsan PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(keyboard-tsan PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(keyboard-tsan PRIVATE -fsanitize=thread)
    target_link_libraries(keyboard-tsan PRIVATE Threads::Threads)
    add_test(NAME keyboard.tsan COMMAND keyboard-tsan)
    set_tests_properties(keyboard.tsan PROPERTIES ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66"
                                                  TIMEOUT 300)
endif()
