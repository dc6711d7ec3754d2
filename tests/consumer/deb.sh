#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian packages of a build tree with cpack and checks them: the
# program package holds the programs, their manual pages and each desktop
# program's entry, metainfo and icons, and depends on the Qt libraries the
# programs link; the engine package holds the headers, the static libraries,
# the CMake package and the pkg-config module.
#   deb.sh CPACK BUILD_DIR WORK_DIR SIZES PROGRAM=APP_ID...
# SIZES lists the icon sizes, separated by commas ("16,22,24"); each
# PROGRAM=APP_ID names a desktop program and the id of its entry, metainfo and
# icon.
# Exits 77 (skipped) when dpkg-deb or dpkg-shlibdeps is missing.
set -euo pipefail

usage="usage: deb.sh CPACK BUILD_DIR WORK_DIR SIZES PROGRAM=APP_ID..."
cpack=${1:?$usage}
build_dir=${2:?$usage}
work=${3:?$usage}
IFS=, read -ra sizes <<<"${4:?$usage}"
shift 4
(($# > 0)) || { echo "$usage" >&2; exit 2; }

for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (tools/install-deps installs it)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; echo "FAILED: cpack" >&2; exit 1; }

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# The one package whose file name starts NAME_.
package() {
    local found=("$work"/"$1"_*.deb)
    if ((${#found[@]} != 1)) || [[ ! -f "${found[0]}" ]]; then
        echo "FAILED: no single $1 package" >&2
        exit 1
    fi
    echo "${found[0]}"
}

# Fails for each of the paths that the package does not hold.
expect_files() {
    local deb=$1 path
    shift
    local contents
    contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t)
    for path in "$@"; do
        grep -qx "\./usr/$path" <<<"$contents" || fail "$(basename "$deb") lacks /usr/$path"
    done
}

program=$(package levora)
engine=$(package levora-engine-dev)
echo "$(basename "$program"), $(basename "$engine")"

expected=(bin/levora-estimate share/man/man1/levora-estimate.1.gz share/doc/levora/copyright)
for pair in "$@"; do
    app_id=${pair#*=}
    expected+=("bin/${pair%%=*}" "share/man/man1/${pair%%=*}.1.gz" "share/applications/$app_id.desktop"
        "share/metainfo/$app_id.metainfo.xml")
    for size in "${sizes[@]}"; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    done
done
expect_files "$program" "${expected[@]}"
if dpkg-deb --fsys-tarfile "$program" | tar -t | grep -E '^\./usr/(include|lib)/'; then
    fail "the program package holds engine files"
fi
depends=$(dpkg-deb -f "$program" Depends)
echo "Depends: $depends"
# Levora Distribution draws its charts with Qt Charts.
for library in libqt6widgets6 libqt6charts6; do
    grep -Eq "(^|, )$library( |,|\$)" <<<"$depends" || fail "the program package does not depend on $library"
done

expect_files "$engine" include/levora/estimation_request.h include/levora/conversions.h \
    lib/liblevora_engine.a lib/liblevora_conversions.a lib/cmake/LevoraEngine/LevoraEngineConfig.cmake \
    lib/cmake/LevoraEngine/LevoraEngineConfigVersion.cmake lib/pkgconfig/levora-engine.pc \
    share/doc/levora-engine-dev/copyright
if dpkg-deb --fsys-tarfile "$engine" | tar -t | grep -E '^\./usr/(bin|share/applications)/'; then
    fail "the engine package holds program files"
fi

# Each package's copyright file names the licence and where Debian keeps its text.
for deb in "$program" "$engine"; do
    notice=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$(dpkg-deb -f "$deb" Package)/copyright")
    if ! grep -qx "License: GPL-3+" <<<"$notice" || ! grep -q "/usr/share/common-licenses/GPL-3" <<<"$notice"; then
        fail "the copyright file of $(basename "$deb") does not grant GPL-3+ or say where its text is"
    fi
done

((failures == 0)) || exit 1
echo "both packages hold what they should"
