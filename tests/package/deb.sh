#!/usr/bin/env bash
# The Debian package made by cpack from the build folder: its control fields,
# its files under /usr, apt taking it, and the unpacked program running.
# usage: deb.sh CPACK BUILD_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"
cpack=$1 build=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The package and cpack's staging go to the scratch folder, so that the build
# folder is left as it was.
if ! (cd "$build" && "$cpack" -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack -G DEB failed"
  finish
fi
debs=("$scratch"/out/vestral_*_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  ls -l "$scratch/out" >&2
  fail "cpack made no single vestral_<version>_<arch>.deb"
  finish
fi
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "vestral_${version}_${arch}.deb" ] ||
  fail "package file $(basename "$deb"), not vestral_${version}_${arch}.deb"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libncursesw6 libtinfo6; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] ||
    fail "Depends does not name $lib: $depends"
done
for field in Package Version Architecture Section Priority Maintainer Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field field"
done
[ "$(dpkg-deb -f "$deb" Package)" = vestral ] || fail "Package is not vestral"
# A summary line and a long description below it.
description=$(dpkg-deb -f "$deb" Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] ||
  fail "Description has no long description: $description"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sort)
expected="./usr/bin/vestral
./usr/share/doc/vestral/README.md
./usr/share/man/man1/vestral.1.gz"
[ "$contents" = "$expected" ] ||
  fail "the package holds:"$'\n'"$contents"$'\n'"expected:"$'\n'"$expected"
owners=$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root/root: $owners"

# apt takes the package and finds every dependency (a simulation: nothing is
# installed).
if ! apt-get install -s -q "$deb" >"$scratch/apt.log" 2>&1; then
  cat "$scratch/apt.log" >&2
  fail "apt-get install -s refuses the package"
fi

root="$scratch/root"
if dpkg-deb -x "$deb" "$root"; then
  for f in usr/bin/vestral usr/share/man/man1/vestral.1.gz usr/share/doc/vestral/README.md; do
    [ -f "$root/$f" ] || fail "unpacked package lacks $f"
  done
  gzip -t "$root/usr/share/man/man1/vestral.1.gz" 2>/dev/null ||
    fail "the packaged manual page is not gzip"
  if [ -x "$root/usr/bin/vestral" ]; then
    out="$scratch/session.txt"
    printf '9\r\r10\r' | "$root/usr/bin/vestral" >"$out" 2>&1
    check_exit_session "packaged usr/bin/vestral" $? "$out"
    grep -qxF ' RULES FOR A AND B TABLE:' "$out" ||
      fail "packaged usr/bin/vestral: no ' RULES FOR A AND B TABLE:' in its output"
  else
    fail "unpacked usr/bin/vestral is not executable"
  fi
else
  fail "dpkg-deb -x failed"
fi
finish
