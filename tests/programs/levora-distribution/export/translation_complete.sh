#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of Levora Distribution has a finished Simplified Chinese
# translation: lupdate, run over the program's sources into a copy of the
# translation, finds no text that lacks one.
# Usage: translation_complete.sh LUPDATE SOURCE_FOLDER TS_FILE
set -eu
lupdate=$1
sources=$2
translation=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$translation" "$work/check.ts"
"$lupdate" -silent -no-obsolete "$sources" -ts "$work/check.ts"
unfinished=$(grep -c 'type="unfinished"' "$work/check.ts" || true)
if [ "$unfinished" -ne 0 ]; then
    echo "texts without a finished translation in $translation: $unfinished"
    grep -B3 'type="unfinished"' "$work/check.ts" | grep '<source>'
    echo "run lupdate over $sources into it and translate them"
    exit 1
fi
echo "every text of $sources is translated in $(basename "$translation")"
