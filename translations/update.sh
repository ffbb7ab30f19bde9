#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Brings the .ts files in step with the texts in the code: new texts come in as
# unfinished, texts gone from the code are dropped.
#   translations/update.sh           updates every translations/sumwick_*.ts
#   translations/update.sh xx        starts translations/sumwick_xx.ts as well
#   translations/update.sh -d DIR    updates the .ts files in DIR instead
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
ts_dir=$here
if [ "${1:-}" = "-d" ]; then
    ts_dir=$2
    shift 2
fi
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}

files=("$ts_dir"/sumwick_*.ts)
[ -e "${files[0]}" ] || files=()
for language in "$@"; do
    files+=("$ts_dir/sumwick_$language.ts")
done

for ts in "${files[@]}"; do
    options=(-silent -locations none -no-obsolete -source-language en)
    # English is the language of the code: its file holds only the plural forms.
    [ "$(basename "$ts")" = sumwick_en.ts ] && options+=(-pluralonly)
    language=$(basename "$ts" .ts)
    "$lupdate" "${options[@]}" -target-language "${language#sumwick_}" \
        -I "$source_dir" "$source_dir/window" -ts "$ts"
done
