# Sourced by the scripts: the folder outside the clone where what is
# downloaded or built once is kept, so that a fresh clone of the project on
# the same machine neither fetches nor builds it again:
#   deps/<target>   libjpeg-turbo for each mingw target (scripts/setup-deps.sh)
#   wine32/         the 32-bit Wine under qemu-i386 (scripts/setup-wine32.sh)
# and the compiler cache's own folder (ccache's usual one, ~/.cache/ccache),
# shared by every clone: scripts/ccache.sh makes its hashes independent of
# the clone's folder.
cache_dir=${FIGURES_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/figures}
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
mkdir -p "$cache_dir"
