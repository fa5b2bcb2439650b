#!/usr/bin/env bash
# The version has one source, the CMake project version; the Debian changelog, the installed metainfo's
# release and the manual page must name the same one, and the release's date must be the changelog entry's.
# Usage: check-version.sh PROJECT_VERSION SOURCE_DIR BUILD_DIR
set -euo pipefail
version=$1 source=$2 build=$3
fail=0
check() {
    if [ "$2" != "$version" ]; then echo "FAIL: $1 says '$2', the project version is $version"; fail=1; fi
}
check debian/changelog "$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$source/debian/changelog")"
check "the metainfo release" "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$build/example.zuzorov.Zuzorov.metainfo.xml")"
check "the manual page" "$(sed -n 's/^\.TH [^"]*"[^"]*" "zuzorov \([^"]*\)".*/\1/p' "$build/zuzorov.1")"
released=$(date -u -d "$(sed -n '/^ -- /{s/.*>  //p;q}' "$source/debian/changelog")" +%F)
dated=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$build/example.zuzorov.Zuzorov.metainfo.xml")
if [ "$dated" != "$released" ]; then echo "FAIL: the metainfo release is dated '$dated', debian/changelog $released"; fail=1; fi
[ "$fail" -eq 0 ] && echo "version $version everywhere: ok"
exit "$fail"
