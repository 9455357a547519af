# Compiling through Debian's ccache when it is installed (./run and ./test install it). Its cache
# stays where ccache keeps it by default, in the user's cache folder, never in the clone, so a
# fresh clone in another folder (CI's) reuses what an earlier one compiled: paths under the
# clone are hashed relative to it. The precompiled headers need the sloppiness: ccache cannot see
# which macros a compile takes from them. Read by `include` from the desktop build and by
# `cmake -C` from the web build.
get_filename_component(DRAV_CLONE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
find_program(DRAV_CCACHE_PROGRAM ccache)
if(DRAV_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env "CCACHE_BASEDIR=${DRAV_CLONE_ROOT}" "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    "${DRAV_CCACHE_PROGRAM}"
    CACHE STRING "Runs the compiler through ccache")
endif()
