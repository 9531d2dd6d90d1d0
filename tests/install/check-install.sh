#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs of it: both
# programs and the print module, the desktop entry, the icon in every theme size, the
# metainfo, and that the desktop's own validators accept the entry and the metainfo.
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.example.fli2011
expect=(
    bin/fli2011
    bin/fli-formula
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/man/man1/fli2011.1.gz
    share/man/man1/fli-formula.1.gz
    share/doc/fli2011/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    expect+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for f in "${expect[@]}"; do
    if [[ ! -s $prefix/$f ]]; then
        echo "missing from the install tree: $f"
        status=1
    fi
done
[[ -x $prefix/bin/fli2011 && -x $prefix/bin/fli-formula ]] || { echo "programs not executable"; status=1; }
# The print module lies where the program looks for it, beside its own directory; only the
# module needs Qt's print support, so the program starts without loading it.
module=$(sed -n 's/^#define FLI_PRINT_MODULE "\(.*\)"$/\1/p' "$build/generated/ProgramIdentity.h")
[[ -n $module && -s $prefix/bin/$module ]] || { echo "no print module at bin/$module"; status=1; }
# ldd's whole answer is read first: grep -q stops early, and ldd, cut off, would fail the
# pipe.
program_needs=$(ldd "$prefix/bin/fli2011")
module_needs=$(ldd "$prefix/bin/$module" 2>&1 || true)
if grep -q 'libQt6PrintSupport' <<<"$program_needs"; then
    echo "the program links Qt's print support, which only its print module needs"
    status=1
fi
grep -q 'libQt6PrintSupport' <<<"$module_needs" || { echo "the print module lacks Qt's print support"; status=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || { echo "desktop entry names another icon"; status=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || { echo "metainfo launches another entry"; status=1; }
# A desktop set to any language the program speaks lists it in that language.
for lang in ru uk en; do
    for key in Name GenericName Comment; do
        grep -q "^$key\[$lang\]=" "$prefix/share/applications/$id.desktop" ||
            { echo "desktop entry has no $key[$lang]"; status=1; }
    done
done
for lang in uk en; do
    grep -q "<name xml:lang=\"$lang\">" "$prefix/share/metainfo/$id.metainfo.xml" ||
        { echo "metainfo has no $lang name"; status=1; }
done

if ((status == 0)); then
    echo "install tree: ${#expect[@]} files in place, desktop entry and metainfo valid"
fi
exit $status
