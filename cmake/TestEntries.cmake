# Run after a test program links (cmake -P): lists its cases and writes the ctest entries for them,
# one entry per test suite (GROUP "suite"), so one process runs a suite's cases. Most of a small
# case's time under the sanitizers is the process's start and exit (loading and relocating the shared
# game library, the leak scan), so one process per case cost about four times the tests themselves.
# With GROUP "program" (CI) one entry runs all of a program's suites but the ones TestCosts.cmake
# names, which keep entries of their own: the suites that play the whole program keep one entry per
# case, and the long ones one per suite, so they spread over the jobs. When an entry fails,
# GoogleTest's summary at the end of its output names the failing cases.
#
# Inputs: EXE (the test program), OUT (the file to write), WORKDIR, LABEL, TIMEOUT, GROUP.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/TestCosts.cmake)

execute_process(COMMAND ${EXE} --gtest_list_tests
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "Listing the cases of ${EXE} failed (${rc}):\n${listing}\n${errors}")
endif()

# An entry's cost: the seconds TestCosts.cmake gives, else a guess from its number of cases, so on a
# clean build that has no timings yet ctest starts the long entries first and the larger ones next.
function(hf_case_seconds cases out)
    # Beside the process's start, a case takes about a fifth of a second under the sanitizers.
    math(EXPR seconds "(${cases} + 4) / 5")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# The number a "key=number" list gives `name`, else `fallback`.
function(hf_listed_number list name fallback out)
    set(number ${fallback})
    foreach(pair IN LISTS ${list})
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 key)
        if(name STREQUAL key)
            list(GET pair 1 number)
        endif()
    endforeach()
    set(${out} ${number} PARENT_SCOPE)
endfunction()

function(hf_entry_cost name fallback out)
    hf_listed_number(HF_TEST_COSTS "${name}" ${fallback} cost)
    set(${out} ${cost} PARENT_SCOPE)
endfunction()

# An entry's memory in tenths of a gigabyte: its own line in HF_TEST_MEMORY, else its suite's, else
# the default.
function(hf_entry_memory name suite out)
    hf_listed_number(HF_TEST_MEMORY "${suite}" ${HF_TEST_MEMORY_DEFAULT} memory)
    hf_listed_number(HF_TEST_MEMORY "${name}" ${memory} memory)
    set(${out} ${memory} PARENT_SCOPE)
endfunction()

set(script "")
macro(hf_add_entry name filter cost timeout suite)
    hf_entry_memory("${name}" "${suite}" memory)
    string(APPEND script
        "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
        "LABELS [==[${LABEL}]==] TIMEOUT ${timeout} COST ${cost} RESOURCE_GROUPS [==[memory:${memory}]==])\n")
endmacro()

set(rest_cases 0)
set(own_entries "")
macro(hf_flush_suite)
    if(suite AND cases)
        list(LENGTH cases n)
        hf_entry_cost("${suite}" 0 named_cost)
        if(GROUP STREQUAL "program" AND NOT suite IN_LIST HF_TESTS_PER_CASE AND named_cost EQUAL 0)
            math(EXPR rest_cases "${rest_cases} + ${n}")
        elseif(suite IN_LIST HF_TESTS_PER_CASE)
            list(APPEND own_entries "${suite}.*")
            hf_entry_cost("${suite}" 1 case_cost)
            foreach(c IN LISTS cases)
                hf_entry_cost("${suite}.${c}" ${case_cost} cost)
                hf_add_entry("${suite}.${c}" "${suite}.${c}" ${cost} ${TIMEOUT} "${suite}")
            endforeach()
        else()
            list(APPEND own_entries "${suite}.*")
            hf_case_seconds(${n} guess)
            hf_entry_cost("${suite}" ${guess} cost)
            hf_add_entry("${suite}.*" "${suite}.*" ${cost} ${TIMEOUT} "${suite}")
        endif()
    endif()
    set(cases "")
endmacro()

# The listing: "Suite." lines (a typed suite adds "  # TypeParam = ...") each followed by
# "  Case" lines (a value-parameterised case adds "  # GetParam() = ..."). Cases and suites
# whose names start with DISABLED_ are left out, as GoogleTest leaves them out of a run.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(cases "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" name)
    if(name STREQUAL "")
        continue()
    endif()
    if(line MATCHES "^[ ]")
        if(NOT name MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
            list(APPEND cases "${name}")
        endif()
    elseif(name MATCHES "^(.+)\\.$")
        hf_flush_suite()
        set(suite "${CMAKE_MATCH_1}")
    endif()
endforeach()
hf_flush_suite()

if(rest_cases GREATER 0)
    get_filename_component(program ${EXE} NAME)
    set(filter "*")
    if(own_entries)
        list(JOIN own_entries ":" others)
        set(filter "*-${others}")
    endif()
    hf_case_seconds(${rest_cases} guess)
    # A program's hundreds of cases may take minutes on a loaded machine; a hung case still ends it.
    math(EXPR timeout "${TIMEOUT} + 2 * ${rest_cases}")
    hf_add_entry("${program}" "${filter}" ${guess} ${timeout} "${program}")
endif()

file(WRITE ${OUT} "${script}")
