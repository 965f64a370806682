#!/usr/bin/env bash
# The compiler launcher of every build (CMAKE_<LANG>_COMPILER_LAUNCHER): ccache,
# set so that a clone in another folder hits what this one compiled. Paths
# under the clone's root are hashed relative to it, the working folder is not
# hashed, and the compilers are given -ffile-prefix-map (cmake) so that no
# absolute path of the clone ends up in an object file.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
# Precompiled headers are only read, never compared by time.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
exec ccache "$@"
