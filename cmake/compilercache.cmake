# With ccache as the compiler launcher (scripts/deps.sh passes it when it is
# installed), three of its settings decide what a build from an empty cache
# costs:
# - depend mode takes a source's headers from the compiler's own dependency
#   file; otherwise every miss first runs the preprocessor over the source
#   (measured: a fifth to a quarter more CPU time per source);
# - the inode cache hashes a header once per build instead of once per source
#   that includes it, which matters for a precompiled header of 30 MB;
# - the sloppiness ccache documents for precompiled headers, without which it
#   compiles such a source without caching it.
# A warm cache hits as before.
find_program(LUMARION_ENV_PROGRAM env)
foreach(_lang C CXX)
    set(_launcher "${CMAKE_${_lang}_COMPILER_LAUNCHER}")
    if(LUMARION_ENV_PROGRAM AND _launcher MATCHES "(^|/)ccache$")
        set(CMAKE_${_lang}_COMPILER_LAUNCHER ${LUMARION_ENV_PROGRAM}
            CCACHE_DEPEND=1 CCACHE_INODECACHE=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${_launcher})
    endif()
endforeach()
