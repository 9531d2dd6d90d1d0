#!/usr/bin/env bash
# Every catalogue holds exactly the texts the code has (lupdate finds nothing new and
# nothing gone) and translates every one of them (lrelease finds nothing unfinished); the
# texts that fail either way are listed.
#
#   check-catalogues.sh LUPDATE LRELEASE SOURCE_DIR CATALOGUE... -- LUPDATE_OPTION...
set -euo pipefail

lupdate=$1 lrelease=$2 source_dir=$3
shift 3
catalogues=()
while (($#)) && [[ $1 != -- ]]; do
    catalogues+=("$1")
    shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find "$source_dir" \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)

# The source texts of the messages that a catalogue leaves unfinished.
unfinished() {
    awk '/<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
         /type="unfinished"/ { print "    " source }' "$1"
}

status=0
for catalogue in "${catalogues[@]}"; do
    name=$(basename "$catalogue")
    cp "$catalogue" "$work/$name"
    said=$("$lupdate" "$@" "${sources[@]}" -ts "$work/$name" 2>&1)
    if ! grep -q "(0 new and" <<<"$said" || grep -q "obsolete" <<<"$said"; then
        echo "$name is behind the code (cmake --build build --target update_translations):"
        echo "$said"
        unfinished "$work/$name"
        status=1
    fi
    said=$("$lrelease" "$catalogue" -qm "$work/${name%.ts}.qm" 2>&1)
    if ! grep -q " 0 unfinished)" <<<"$said" || grep -qi "untranslated\|warning\|error" <<<"$said"; then
        echo "$name leaves texts untranslated:"
        echo "$said"
        unfinished "$catalogue"
        status=1
    fi
done
exit $status
