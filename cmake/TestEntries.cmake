# Run after a test program links (cmake -P): lists its cases and writes the ctest entries for them,
# one entry per test suite, so one process runs a suite's cases. Most of a small case's time under
# the sanitizers is the process's start and exit (loading and relocating the shared game library,
# the leak scan), so one process per case cost about four times the tests themselves. The suites
# named in TestCosts.cmake that need a fresh process per case, and those long enough to be worth
# spreading over the jobs, keep one entry per case. When a suite fails, GoogleTest's summary at the
# end of its output names the failing cases.
#
# Inputs: EXE (the test program), OUT (the file to write), WORKDIR, LABEL, TIMEOUT.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/TestCosts.cmake)

execute_process(COMMAND ${EXE} --gtest_list_tests
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "Listing the cases of ${EXE} failed (${rc}):\n${listing}\n${errors}")
endif()

# The ctest name of a suite entry and of a case entry; a cost falls back to the number of cases,
# so ctest starts the larger suites first on a clean build that has no timings yet.
function(hf_entry_cost name fallback out)
    set(cost ${fallback})
    foreach(pair IN LISTS HF_TEST_COSTS)
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 key)
        list(GET pair 1 seconds)
        if(name STREQUAL key)
            set(cost ${seconds})
        endif()
    endforeach()
    set(${out} ${cost} PARENT_SCOPE)
endfunction()

set(script "")
macro(hf_add_entry name filter cost)
    string(APPEND script
        "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
        "LABELS [==[${LABEL}]==] TIMEOUT ${TIMEOUT} COST ${cost})\n")
endmacro()

macro(hf_flush_suite)
    if(suite AND cases)
        list(LENGTH cases n)
        if(suite IN_LIST HF_TESTS_PER_CASE)
            hf_entry_cost("${suite}" 1 case_cost)
            foreach(c IN LISTS cases)
                hf_entry_cost("${suite}.${c}" ${case_cost} cost)
                hf_add_entry("${suite}.${c}" "${suite}.${c}" ${cost})
            endforeach()
        else()
            hf_entry_cost("${suite}" ${n} cost)
            hf_add_entry("${suite}.*" "${suite}.*" ${cost})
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

file(WRITE ${OUT} "${script}")
