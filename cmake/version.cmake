# The program's version: the project version and the commit it was built from, written at configure
# time into a generated header of the core library (core/about/buildversion_generated.h).
# Without git (a source tarball) the commit is "unknown" unless -DVELKO_COMMIT=... names it.
set(VELKO_COMMIT "" CACHE STRING "Commit the build is made from; empty: asked of git")
set(velko_commit "${VELKO_COMMIT}")
if(NOT velko_commit)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --always --abbrev=10
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE velko_commit
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE velko_git_result)
    if(NOT velko_git_result EQUAL 0)
      set(velko_commit "")
    endif()
    # A new commit or checkout configures again, so the version never names an older commit.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE velko_git_dir
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(velko_git_dir AND EXISTS ${velko_git_dir}/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${velko_git_dir}/logs/HEAD)
    endif()
  endif()
endif()
if(NOT velko_commit)
  set(velko_commit "unknown")
endif()
set(VELKO_VERSION_COMMIT ${velko_commit})
message(STATUS "Velko Constructor ${PROJECT_VERSION} (${VELKO_VERSION_COMMIT})")
