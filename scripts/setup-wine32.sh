#!/usr/bin/env bash
# Prepares the 32-bit run of the i686 test programs, once; later runs reuse it.
#
# This machine runs no 32-bit code natively, so the i686 programs run under
# user-mode emulation: a static qemu-i386 (from bookworm-backports: bookworm's
# own qemu takes about a minute per Wine process start) runs the i386 build of
# Wine, served by the machine's 64-bit wineserver (same version, so the same
# protocol). Installing the i386 Wine packages through dpkg would upgrade many
# of the machine's amd64 packages to keep multiarch versions equal, so they are
# downloaded with an apt configuration of their own and unpacked into a private
# root instead:
#   wine32/apt/   sources list, package lists and downloads
#   wine32/root/  the i386 Wine and its libraries (QEMU_LD_PREFIX)
#   wine32/qemu/  qemu-user of bookworm-backports; usr/bin/qemu-i386
# all in the cache folder (scripts/cache.sh), shared by every clone.
# The root's font configuration and font folders are links to the machine's
# (see link_fonts), so that both builds' tests draw with the same fonts.
# Last, the kernel is told to hand every i386 ELF file to that qemu-i386: Wine
# starts its loader again and its services as new 32-bit processes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/cache.sh"
base="$cache_dir/wine32"
mkdir -p "$cache_dir"
# Another clone's run may be setting it up at the same time.
exec 9> "$cache_dir/.verrou-wine32"
flock 9
apt_dir="$base/apt"
winroot="$base/root"
qemu="$base/qemu/usr/bin/qemu-i386"
version=$(dpkg-query -W -f='${Version}' wine64)
ready="$base/.pret"
papt() { apt-get -c "$apt_dir/apt.conf" -qq "$@"; }

# --- binfmt_misc: every i386 ELF goes to the static qemu-i386 ----------------
register_binfmt() {
  local dir=/proc/sys/fs/binfmt_misc entry=figures-i386
  if [ ! -e "$dir/register" ]; then
    mount -t binfmt_misc binfmt_misc "$dir"
  fi
  if [ -e "$dir/$entry" ]; then
    # Kept when it already hands files to an identical qemu-i386 (another
    # checkout of the project may have registered its own copy).
    local current
    current=$(sed -n 's/^interpreter //p' "$dir/$entry")
    if grep -qx enabled "$dir/$entry" && [ -f "$current" ] && cmp -s "$current" "$qemu"; then
      return 0
    fi
    echo -1 > "$dir/$entry"
  fi
  # ELF, 32-bit, little-endian, executable or shared object, machine 3 (i386).
  # F: the kernel opens qemu-i386 now, so it serves every later file as is.
  printf '%s' ":$entry:M::"'\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$qemu:F" \
    > "$dir/register"
}

# --- fonts: the machine's own, for both Wines ---------------------------------
# Both Wines must draw with the same fonts, chosen the same way: wine64 reads
# the machine's font configuration (/etc/fonts, whose conf.d links name files
# of /usr/share/fontconfig), the font folders it names (/usr/share/fonts,
# /usr/local/share/fonts, the home folder's) and Wine's own
# /usr/share/wine/fonts.
# The i386 packages unpacked into the root bring copies of some of these
# (fonts-dejavu-core and its conf.d files, an empty Wine fonts folder), and
# qemu-i386 looks for every path in the root first: a copy there hides the
# machine's folder from the 32-bit Wine. A copy of the machine's font packages
# was not enough: a font the machine holds outside its packages (one an
# install script downloads, one copied by hand), a configuration file written
# on the machine, or a font package installed since, was seen by wine64 alone,
# and the two Wines then chose other faces for the same request (the dialog
# and menu fonts: other menus, captions and labels). So each of these paths
# of the root is a link to the machine's own: the 32-bit Wine reads the same
# files as wine64, whatever the machine holds now or later. (The root holds
# no /usr/local/share/fonts nor home folder: those are the machine's already.)
# The i386 fontconfig writes its caches into the machine's
# /var/cache/fontconfig, beside the 64-bit ones, under names of their own.
font_paths=(etc/fonts usr/share/fonts usr/share/fontconfig usr/share/wine/fonts)
link_fonts() {
  local p
  for p in "${font_paths[@]}"; do
    [ "$(readlink "$winroot/$p" 2> /dev/null)" = "/$p" ] && continue
    rm -rf "${winroot:?}/$p"
    mkdir -p "$(dirname "$winroot/$p")"
    ln -s "/$p" "$winroot/$p"
  done
}

if [ -f "$ready" ] && [ "$(cat "$ready")" = "$version" ] && [ -x "$qemu" ]; then
  # A root of an earlier set-up may hold copies of the font folders.
  link_fonts
  register_binfmt
  exit 0
fi

# --- a private apt configuration ---------------------------------------------
# The same Debian archive the machine's own sources name.
archive_sites() {
  apt-get indextargets --format '$(SITE) $(RELEASE) $(TARGET_OF)' 2>/dev/null | sort -u
}
sites=$(archive_sites)
if [ -z "$sites" ]; then
  apt-get update -qq
  sites=$(archive_sites)
fi
main_site=$(awk '$2 == "bookworm" && $3 == "deb" { print $1; exit }' <<< "$sites")
security_site=$(awk '$2 == "bookworm-security" && $3 == "deb" { print $1; exit }' <<< "$sites")
if [ -z "$main_site" ]; then
  echo "setup-wine32: the machine's apt sources name no Debian bookworm archive" >&2
  exit 1
fi
[ -n "$security_site" ] || security_site="$main_site-security"

rm -rf "$base"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/preferences.d" "$apt_dir/lists/partial" \
  "$apt_dir/cache/archives/partial" "$apt_dir/debs" "$winroot" "$base/qemu"
: > "$apt_dir/status"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$apt_dir/sources.list" <<EOF
deb [signed-by=$keyring] $main_site bookworm main
deb [signed-by=$keyring] $main_site bookworm-updates main
deb [signed-by=$keyring] $main_site bookworm-backports main
deb [signed-by=$keyring] $security_site bookworm-security main
EOF
# Read after the machine's own configuration (a proxy there still applies).
cat > "$apt_dir/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt_dir/sources.list";
Dir::Etc::sourceparts "$apt_dir/sources.list.d";
Dir::Etc::preferences "$apt_dir/preferences";
Dir::Etc::preferencesparts "$apt_dir/preferences.d";
Dir::State::lists "$apt_dir/lists";
Dir::State::status "$apt_dir/status";
Dir::Cache "$apt_dir/cache";
Dir::Cache::archives "$apt_dir/cache/archives";
APT::Architecture "amd64";
#clear APT::Architectures;
APT::Architectures { "amd64"; "i386"; };
Acquire::Languages "none";
APT::Sandbox::User "root";
Acquire::IndexTargets::deb::Contents-deb::DefaultEnabled "false";
EOF
papt update

# --- qemu-i386 -----------------------------------------------------------------
(cd "$apt_dir/debs" && papt download qemu-user/bookworm-backports)
dpkg-deb --fsys-tarfile "$apt_dir"/debs/qemu-user_*.deb | tar -x -C "$base/qemu" ./usr/bin/qemu-i386
if readelf -l "$qemu" | grep -q 'program interpreter'; then
  echo "setup-wine32: $qemu is not a static program" >&2
  exit 1
fi

# --- the i386 Wine at the version of the machine's wine64 ------------------------
# The dependency closure as apt resolves it on an empty system; only the i386
# and architecture-independent packages go into the root.
papt install --download-only -y --no-install-recommends \
  "wine32:i386=$version" "libwine:i386=$version" libz-mingw-w64
for deb in "$apt_dir"/cache/archives/*.deb; do
  case "$(dpkg-deb -f "$deb" Architecture)" in
    i386|all) dpkg-deb -x "$deb" "$winroot" ;;
  esac
done

# What libwine's install script does: Wine's builtin zlib is the mingw build,
# marked as a Wine builtin DLL (the text at offset 64 of the file).
for pair in i686:i386 x86_64:x86_64; do
  mingw=${pair%%:*} wine=${pair##*:}
  in="$winroot/usr/$mingw-w64-mingw32/lib/zlib1.dll"
  out="$winroot/usr/lib/i386-linux-gnu/wine/$wine-windows/zlib1.dll"
  mkdir -p "$(dirname "$out")"
  {
    head -c 64 "$in"
    printf 'Wine builtin DLL'
    head -c 16 /dev/zero
    tail -c +97 "$in"
  } > "$out"
done

# The dynamic loader of the root finds its libraries through its own cache.
if [ ! -f "$winroot/etc/ld.so.conf" ]; then
  echo 'include /etc/ld.so.conf.d/*.conf' > "$winroot/etc/ld.so.conf"
fi
ldconfig -r "$winroot"
[ -x "$winroot/usr/lib/wine/wine" ] || {
  echo "setup-wine32: no 32-bit Wine loader in $winroot" >&2
  exit 1
}

link_fonts
# Downloads are no longer needed once unpacked.
rm -rf "$apt_dir/cache" "$apt_dir/debs"
echo "$version" > "$ready"
register_binfmt
