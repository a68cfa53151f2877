# Helpers that turn the folder layout into targets, so adding a module never means editing a list.

# Collects the production sources below the given roots: every .cpp except tests/ folders and
# program entry points (main.cpp), which get targets of their own.
function(hf_collect_sources out)
    set(result)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
        foreach(f IN LISTS found)
            if(f MATCHES "/tests/" OR f MATCHES "/main\\.cpp$")
                continue()
            endif()
            list(APPEND result ${f})
        endforeach()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Compiles a target's sources in batches of up to HF_UNITY_LIBRARY_BATCH files of one folder (sources' local names
# must then be unique within their folder). Batching by folder keeps a new file from reshuffling the
# batches of every other folder, so incremental and cached builds stay small; under the sanitizers
# a batch compiles in well under half the time of its files one by one, as the inline code they
# share is instantiated and optimised once.
function(hf_unity_by_folder target)
    if(NOT HF_UNITY_LIBRARY)
        return()
    endif()
    get_target_property(srcs ${target} SOURCES)
    set(count_of)
    foreach(f IN LISTS srcs)
        # The heaviest sources (the network stack's templates, the main context's table of bindings)
        # compile alone, beside the batches, instead of making one batch the longest job of the build.
        file(STRINGS ${f} heavy REGEX "#include <boost/(beast|asio)" LIMIT_COUNT 1)
        if(heavy OR f MATCHES "/MainContext\\.cpp$")
            set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            continue()
        endif()
        get_filename_component(d ${f} DIRECTORY)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${d})
        string(MAKE_C_IDENTIFIER "${rel}" key)
        if(NOT DEFINED n_${key})
            set(n_${key} 0)
        endif()
        math(EXPR batch "${n_${key}} / ${HF_UNITY_LIBRARY_BATCH}")
        math(EXPR n_${key} "${n_${key}} + 1")
        set_source_files_properties(${f} PROPERTIES UNITY_GROUP "${key}_${batch}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# One test executable per module folder that has a tests/ folder, labelled with the folder's path.
function(hf_add_module_tests)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
        set(dirs)
        foreach(f IN LISTS all_sources)
            if(f MATCHES "/tests/")
                string(REGEX REPLACE "/tests/.*$" "" d ${f})
                list(APPEND dirs ${d})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES dirs)
        foreach(d IN LISTS dirs)
            file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${d})
            string(REPLACE "/" "_" name "test_${rel}")
            file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${d}/tests/*.cpp)
            add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/cmake/TestDataDir.cpp)
            target_link_libraries(${name} PRIVATE hf_test_libs GTest::gmock_main)
            hf_precompile_test_headers(${name})
            hf_test_optimisation(${name})
            # Most of a test source's compile time goes into the test framework's and the game's
            # templates it instantiates; batching shares them.
            if(HF_UNITY_TESTS)
                set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HF_UNITY_TEST_BATCH})
                set_source_files_properties(${CMAKE_SOURCE_DIR}/cmake/TestDataDir.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
            target_compile_definitions(${name} PRIVATE HF_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                       HF_TEST_DATA_DIR="${d}/tests/data")
            set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
            # The program's own tests play the whole scripted run, several minutes under the sanitizers;
            # a case of the returning player plays it twice.
            set(timeout 300)
            if(rel STREQUAL "app")
                set(timeout 2400)
                # Beside the program itself, its tests check the program's own start-up objects.
                target_link_libraries(${name} PRIVATE horsefarm_app)
            endif()
            hf_register_test_entries(${name} "${rel}" ${timeout})
        endforeach()
    endforeach()
endfunction()

# Once the test program links, TestEntries.cmake lists its cases and writes its ctest entries (one
# per suite, or per program with HF_TEST_ENTRIES=program; see there); listing at build time runs
# beside the other build jobs rather than one program after another when ctest starts. ctest reads
# the entries through a small include file that stands in an entry failing the run while the program
# is not built.
function(hf_register_test_entries target label timeout)
    set(entries ${CMAKE_BINARY_DIR}/${target}_entries.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${entries}
                -DWORKDIR=${CMAKE_BINARY_DIR} -DLABEL=${label} -DTIMEOUT=${timeout}
                -DGROUP=${HF_TEST_ENTRIES}
                -P ${CMAKE_SOURCE_DIR}/cmake/TestEntries.cmake
        BYPRODUCTS ${entries}
        COMMENT "Listing the tests of ${target}" VERBATIM)
    set(include_file ${CMAKE_BINARY_DIR}/${target}_include.cmake)
    set(exe ${CMAKE_BINARY_DIR}/tests/${target})
    set(script ${CMAKE_SOURCE_DIR}/cmake/TestEntries.cmake)
    set(costs ${CMAKE_SOURCE_DIR}/cmake/TestCosts.cmake)
    # The entries are written again here only when the lists in TestCosts.cmake or the script
    # changed since the program last linked.
    file(WRITE ${include_file}
"if(EXISTS \"${exe}\")
  if(NOT EXISTS \"${entries}\" OR NOT \"${entries}\" IS_NEWER_THAN \"${exe}\"
     OR NOT \"${entries}\" IS_NEWER_THAN \"${script}\" OR NOT \"${entries}\" IS_NEWER_THAN \"${costs}\")
    set(EXE \"${exe}\")
    set(OUT \"${entries}\")
    set(WORKDIR \"${CMAKE_BINARY_DIR}\")
    set(LABEL \"${label}\")
    set(TIMEOUT ${timeout})
    set(GROUP ${HF_TEST_ENTRIES})
    include(\"${script}\")
  endif()
  include(\"${entries}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Parsing the standard, JSON and GoogleTest headers again in every source is a large share of the
# build. The library and its test support each precompile the same header (a shared library's
# header can't be reused by another target: its export macro differs); the test programs share
# another, built once by hf_test_pch.
function(hf_precompile_library_headers)
    if(NOT HF_PCH OR HF_FUZZ)
        return()
    endif()
    target_precompile_headers(horsefarm_lib PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/Library.h)
    target_precompile_headers(horsefarm_testing PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/Library.h)
    add_library(hf_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/Empty.cpp)
    target_link_libraries(hf_test_pch PRIVATE hf_test_libs GTest::gmock_main)
    target_precompile_headers(hf_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/Tests.h)
    hf_test_optimisation(hf_test_pch)
endfunction()

# Under the sanitizers most of a test source's compile time goes into optimising the code it
# instantiates; the tests themselves are small and the sanitizers find as much at -O0, so the test
# programs (and their precompiled header, which must match) are not optimised. The library keeps
# the build type's level.
function(hf_test_optimisation target)
    if(HF_SANITIZE)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

function(hf_precompile_test_headers target)
    if(TARGET hf_test_pch)
        target_precompile_headers(${target} REUSE_FROM hf_test_pch)
    endif()
endfunction()

# Programs that live beside libraries (local servers): each <dir>/main.cpp below testing/servers.
function(hf_add_programs)
    file(GLOB mains CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/testing/servers/*/main.cpp)
    foreach(m IN LISTS mains)
        get_filename_component(d ${m} DIRECTORY)
        get_filename_component(n ${d} NAME)
        add_executable(hf_${n}_server ${m})
        target_link_libraries(hf_${n}_server PRIVATE hf_test_libs)
    endforeach()
endfunction()

# Copies assets/ next to the program and builds StreamingAssets/DB/game.db from assets/db/*.sql.
function(hf_add_assets)
    set(out ${CMAKE_BINARY_DIR}/app/assets)
    file(GLOB sql_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/db/*.sql)
    list(SORT sql_files)
    add_custom_target(hf_assets ALL
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/Resources ${out}/Resources
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/StreamingAssets
        COMMENT "Copying assets")
    if(EXISTS ${CMAKE_SOURCE_DIR}/assets/StreamingAssets)
        add_custom_command(TARGET hf_assets POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy_directory
            ${CMAKE_SOURCE_DIR}/assets/StreamingAssets ${out}/StreamingAssets)
    endif()
    if(sql_files)
        find_program(SQLITE3_EXE sqlite3 REQUIRED)
        set(db ${out}/StreamingAssets/DB/game.db)
        # A list would be split into separate arguments on the command line.
        string(REPLACE ";" "|" sql_arg "${sql_files}")
        add_custom_command(OUTPUT ${db}
            COMMAND ${CMAKE_COMMAND} -DSQLITE3=${SQLITE3_EXE} -DOUT=${db} "-DSQL_FILES=${sql_arg}"
                    -P ${CMAKE_SOURCE_DIR}/cmake/BuildDatabase.cmake
            DEPENDS ${sql_files} ${CMAKE_SOURCE_DIR}/cmake/BuildDatabase.cmake
            COMMENT "Building game.db from assets/db" VERBATIM)
        add_custom_target(hf_game_db ALL DEPENDS ${db})
        add_dependencies(hf_game_db hf_assets)
    endif()
endfunction()

function(hf_add_benchmarks)
    find_package(benchmark REQUIRED)
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
    foreach(b IN LISTS benches)
        get_filename_component(n ${b} NAME_WE)
        add_executable(bench_${n} ${b})
        # The program's objects (its scenes and start-up) and the assets it boots from.
        target_link_libraries(bench_${n} PRIVATE horsefarm_app hf_test_libs benchmark::benchmark_main)
        target_compile_definitions(bench_${n} PRIVATE HF_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                      HF_PROGRAM_DIR="${CMAKE_BINARY_DIR}/app")
        if(TARGET hf_game_db)
            add_dependencies(bench_${n} hf_game_db)
        endif()
        set_target_properties(bench_${n} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    endforeach()
endfunction()

function(hf_add_fuzzers)
    file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
    foreach(f IN LISTS fuzzers)
        get_filename_component(n ${f} NAME_WE)
        add_executable(fuzz_${n} ${f})
        # The compile options of the whole build already instrument these (see HF_FUZZ); the targets
        # add libFuzzer's driver when they link.
        target_link_options(fuzz_${n} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(fuzz_${n} PRIVATE hf_program_lib)
        set_target_properties(fuzz_${n} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    endforeach()
endfunction()

# Each fuzz target built with the plain replay driver, and a test that runs it over its seed corpus
# ("fuzz/<name>_corpus"), so the targets build and their corpora pass in every build with tests.
function(hf_add_fuzz_replays)
    file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
    add_library(hf_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/replay/ReplayMain.cpp)
    foreach(f IN LISTS fuzzers)
        get_filename_component(n ${f} NAME_WE)
        add_executable(fuzzreplay_${n} ${f} $<TARGET_OBJECTS:hf_fuzz_replay_main>)
        target_link_libraries(fuzzreplay_${n} PRIVATE hf_program_lib)
        set_target_properties(fuzzreplay_${n} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
        add_test(NAME fuzz/${n} COMMAND fuzzreplay_${n} ${CMAKE_SOURCE_DIR}/fuzz/${n}_corpus)
        set_tests_properties(fuzz/${n} PROPERTIES LABELS fuzz TIMEOUT 300 RESOURCE_GROUPS memory:8)
    endforeach()
endfunction()
