# Build speed: each target's files compiled in batches, precompiled headers for the heavy headers
# nearly every file pulls in (Qt, nlohmann::json, QCoro, QtTest) and a faster linker than GNU ld
# when one is installed. Figures in docs/performance.md.

# A batch parses the heavy headers and instantiates their templates once for all its files. Off
# for quicker rebuilds of a single changed file while working on one library.
option(VELKO_UNITY "Compile each target's files in batches" ON)
if(VELKO_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
endif()

option(VELKO_PCH "Precompile the common Qt, JSON and coroutine headers" ON)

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

# velko_precompile(<target> CORE|WIDGETS|TESTS): gives the target its own precompiled header.
function(velko_precompile target kind)
  if(VELKO_PCH)
    target_precompile_headers(${target} PRIVATE ${VELKO_PCH_${kind}})
  endif()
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
