#!/usr/bin/env bash
# installtree.sh BUILD_DIR EXPECTED_LIST PRIVATE_LIBDIR
set -euo pipefail
build=$1
expected=$2
libdir=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

mapfile -t patterns < <(grep -v '^#' "$expected" | grep -v '^$' | sed "s|^\(?\?\)LIBDIR/|\1$libdir/|")
mapfile -t files < <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
status=0
declare -A used
for file in "${files[@]}"; do
  matched=0
  for pattern in "${patterns[@]}"; do
    # shellcheck disable=SC2053
    if [[ $file == ${pattern#\?} ]]; then matched=1; used[$pattern]=1; fi
  done
  if [ $matched = 0 ]; then echo "FAIL: not expected in an installation: $file"; status=1; fi
done
for pattern in "${patterns[@]}"; do
  if [ -z "${used[$pattern]:-}" ] && [[ $pattern != \?* ]]; then echo "FAIL: missing from the installation: $pattern"; status=1; fi
done
if [ -n "$(find "$prefix/share/icons/hicolor" -name '*.png' -print -quit)" ]; then
  for size in 16 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/velko.png" ] \
      || { echo "FAIL: no ${size}x${size} icon"; status=1; }
  done
fi

unset LD_LIBRARY_PATH
# The programs find their libraries through their RPATH, not the build tree's.
if ! out=$("$prefix/bin/velko-cli" --version); then
  echo "FAIL: velko-cli --version does not run from the installation"; status=1
fi
echo "$out"
if ldd "$prefix/bin/velko-cli" | grep -q "$build/"; then
  echo "FAIL: velko-cli takes libraries from the build tree"; status=1
fi
for library in libApp.so libvelko_avprobe.so; do
  if ldd "$prefix/$libdir/$library" | grep -q "not found"; then
    echo "FAIL: $library misses a library"; ldd "$prefix/$libdir/$library" | grep "not found"
    status=1
  fi
done

# The window: App loaded and its first frame painted, with the installed assets.
if ! out=$(HOME=$prefix XDG_DATA_HOME=$prefix/data XDG_CONFIG_HOME=$prefix/config \
  bash "$(dirname "$0")/../../scripts/first-frame.sh" "$prefix/bin/velko" 2>&1); then
  status=1
fi
echo "$out"
if grep -q "$build" <<<"$out"; then echo "FAIL: velko used the build tree"; status=1; fi
[ $status = 0 ] && echo "installation of ${#files[@]} files checked"
exit $status
