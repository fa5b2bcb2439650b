#!/usr/bin/env bash
# The AppStream metadata as the build makes it, through appstreamcli's pedantic validation: it may say nothing but
# its two notes on the component ID, which is also the desktop entry's, the icons' and the session bus's name: the
# ID has capitals, and its first part, "example", is no top-level domain that the validator knows. Exit 77
# (skipped) where appstreamcli is not installed.
# Usage: check-metainfo.sh METAINFO
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli (package appstream) is not installed"; exit 77; }
status=0
said=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || status=$?
echo "$said"
id='example\.zuzorov\.Zuzorov'
others=$(grep -E '^[EWIP]: ' <<<"$said" |
    grep -vE "^(I: $id:[0-9]+: cid-maybe-not-rdns|P: $id:[0-9]+: cid-contains-uppercase-letter) $id\$" || true)
if [ "$status" -ne 0 ] || [ -n "$others" ]; then
    echo "FAIL: appstreamcli finds fault with the metainfo (exit status $status):"
    echo "$others"
    exit 1
fi
echo "metainfo: ok"
