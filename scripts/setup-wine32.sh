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
# The root also gets the fonts and the font configuration the machine's wine64
# finds (see install_fonts), so that both builds' tests draw the same glyphs.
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
fonts_ready="$base/.polices"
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

# --- fonts: those the machine's wine64 finds ----------------------------------
# wine64 has no font of its own here (its fonts folder, /usr/share/wine/fonts,
# is empty without the recommended fonts-wine), and no face the libraries ask
# for ("Courier New", "Arial", "Symbol", "MS Sans Serif"...) exists under that
# name: its font system falls back on fontconfig's "monospace" for a
# fixed-pitch request and "sans-serif" for the others, which the machine's
# configuration (fontconfig-config's conf.d) makes DejaVu Sans Mono and DejaVu
# Sans. The i386 libfontconfig reads the same paths, which qemu-i386 looks for
# in the root first: fontconfig-config is an amd64 package, which the
# unpacking of the i386 Wine leaves out; the root would then hold
# fonts-dejavu-core's own conf.d alone, without the generic families, and
# "Courier New" would come out proportional.
# So the root gets, at the machine's versions, fontconfig-config and every
# package whose fonts the machine's fontconfig and Wine folders hold, with the
# machine's conf.d links (the package's and those of its install script:
# hinting, bitmaps), made relative so that they stay inside the root.
# Fonts installed outside packages (/usr/local/share/fonts, the home folder)
# are not copied: the root does not hide those folders, so both Wines see them.
font_packages() {
  local p
  {
    echo fontconfig-config
    dpkg-query -S /usr/share/fonts /usr/share/wine/fonts 2> /dev/null | sed 's/: .*//' | tr ',' '\n'
  } | tr -d ' ' | sed 's/:.*//' | grep -vx -e '' -e libwine | sort -u | while read -r p; do
    dpkg-query -W -f='${Package}:${Architecture}=${Version}\n' "$p" 2> /dev/null
  done | sed 's/:all=/=/'
}
install_fonts() {
  local list dir="$base/polices-debs" p l name
  list=$(font_packages)
  rm -rf "$dir"
  mkdir -p "$dir"
  for p in $list; do
    if ! (cd "$dir" && papt download "$p"); then
      papt update
      if ! (cd "$dir" && papt download "$p"); then
        echo "setup-wine32: $p is no longer in the archive; its current version is taken" >&2
        (cd "$dir" && papt download "${p%%=*}")
      fi
    fi
  done
  rm -rf "$winroot/etc/fonts" "$winroot/usr/share/fonts" "$winroot/usr/share/fontconfig"
  for deb in "$dir"/*.deb; do
    dpkg-deb -x "$deb" "$winroot"
  done
  rm -rf "$dir"
  local confd="$winroot/etc/fonts/conf.d"
  mkdir -p "$confd"
  for l in "$confd"/*.conf; do
    [ -L "$l" ] || continue
    name=${l##*/}
    if [ ! -e "/etc/fonts/conf.d/$name" ]; then
      rm -f "$l"
    elif [[ $(readlink "$l") == /* ]]; then
      ln -sfn "../../..$(readlink "$l")" "$l"
    fi
  done
  for l in /etc/fonts/conf.d/*.conf; do
    name=${l##*/}
    if [ ! -e "$confd/$name" ] && [ -f "$winroot/usr/share/fontconfig/conf.avail/$name" ]; then
      ln -s "../../../usr/share/fontconfig/conf.avail/$name" "$confd/$name"
    fi
  done
  # The i386 fontconfig writes its caches into the machine's
  # /var/cache/fontconfig (qemu-i386 looks for a file in the root only when it
  # exists there), keyed by folder and valid while the folder's time is the
  # same: unpacked, a folder takes its package's time, the one it had in a
  # root unpacked earlier with fewer fonts. Its time now makes those stale.
  [ ! -d "$winroot/usr/share/fonts" ] || find "$winroot/usr/share/fonts" -type d -exec touch {} +
  echo "$list" > "$fonts_ready"
}

if [ -f "$ready" ] && [ "$(cat "$ready")" = "$version" ] && [ -x "$qemu" ]; then
  # A root of an earlier set-up, or fonts installed on the machine since.
  [ "$(cat "$fonts_ready" 2> /dev/null)" = "$(font_packages)" ] || install_fonts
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

install_fonts
# Downloads are no longer needed once unpacked.
rm -rf "$apt_dir/cache" "$apt_dir/debs"
echo "$version" > "$ready"
register_binfmt
