# Build speed: each target's files compiled in batches, precompiled headers for the heavy headers
# nearly every file pulls in (Qt, nlohmann::json, QCoro, QtTest) and a faster linker than GNU ld
# when one is installed. Figures in docs/performance.md.

# A batch parses the heavy headers and instantiates their templates once for all its files. Off
# for quicker rebuilds of a single changed file while working on one library.
option(VELKO_UNITY "Compile each target's files in batches" ON)
if(VELKO_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(VELKO_UNITY_BATCH 24 CACHE STRING "Files per batch of a unity build")
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VELKO_UNITY_BATCH})
endif()

option(VELKO_PCH "Precompile the common Qt, JSON and coroutine headers" ON)

# moc needs none of a target's dependencies built, only its own sources: without this, each
# target's moc step waited for every library it links to and held up all of its compiling (the
# UI library's moc alone ran for over a minute after the core library was linked).
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# velko_fast_moc(): every target's moc runs through cmake/moc-own-includes.sh.in, which hides the
# include folders of other libraries than Qt from moc (see there). Called once all targets exist.
option(VELKO_FAST_MOC "Run moc with the project's and Qt's include folders only" ON)
function(velko_fast_moc)
  if(NOT VELKO_FAST_MOC)
    return()
  endif()
  get_target_property(VELKO_MOC Qt6::moc LOCATION)
  get_target_property(VELKO_QT_INCLUDES Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(GET VELKO_QT_INCLUDES 0 VELKO_QT_INCLUDES)
  get_filename_component(VELKO_QT_INCLUDES ${VELKO_QT_INCLUDES} DIRECTORY)
  set(wrapper ${CMAKE_BINARY_DIR}/moc-own-includes)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-own-includes.sh.in ${wrapper} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
  endwhile()
endfunction()

# What the model layer's files include most; nlohmann::json alone costs about a second per file.
set(VELKO_PCH_CORE
    <algorithm> <functional> <memory> <optional> <string> <variant> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QPointer> <QString>
    <QStringList> <QTimer> <QImage>
    <nlohmann/json.hpp> <QCoroTask>)
set(VELKO_PCH_WIDGETS ${VELKO_PCH_CORE}
    <QApplication> <QEvent> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPushButton>
    <QScrollArea> <QTabWidget> <QToolButton> <QVBoxLayout> <QWidget>)
set(VELKO_PCH_TESTS ${VELKO_PCH_WIDGETS} <QSignalSpy> <QTemporaryDir> <QtTest>)

# velko_precompile(<target> CORE|WIDGETS|TESTS [SHARED]): gives the target its own precompiled
# header, unless its files make a single batch: that batch parses the headers once anyway, and
# making the header would cost as much again (20-35 s for the host, the command-line tool, the test
# support). SHARED: other targets reuse the header, so it is made whatever the target's size.
function(velko_precompile target kind)
  if(NOT VELKO_PCH)
    return()
  endif()
  if(VELKO_UNITY AND NOT "SHARED" IN_LIST ARGN)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS_EQUAL CMAKE_UNITY_BUILD_BATCH_SIZE)
      return()
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${VELKO_PCH_${kind}})
endfunction()

# velko_reuse_precompiled(<target> <from>): shares the header of a target built with the same
# flags (GCC only takes a header made with the same options, -fPIE versus -fPIC included).
function(velko_reuse_precompiled target from)
  if(VELKO_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# ccache caches files built with a precompiled header only when told to ignore its time stamps.
if(CCACHE_PROGRAM AND VELKO_PCH)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

# lld links the 60-odd test programs against the two shared libraries several times faster
# than GNU ld.
option(VELKO_FAST_LINKER "Link with mold or lld when installed" ON)
if(VELKO_FAST_LINKER)
  include(CheckLinkerFlag)
  foreach(linker IN ITEMS mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" VELKO_HAS_LINKER_${linker})
    if(VELKO_HAS_LINKER_${linker})
      add_link_options("-fuse-ld=${linker}")
      break()
    endif()
  endforeach()
endif()

# velko_test_optimisation(<target>): test code at -Og in optimised builds. Added after the build
# type's -O2, so it wins; a sanitizer or Debug build keeps its own level.
function(velko_test_optimisation target)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$" AND NOT VELKO_SANITIZE)
    target_compile_options(${target} PRIVATE -Og)
  endif()
endfunction()
