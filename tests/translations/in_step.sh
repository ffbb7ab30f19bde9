#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Fails when a shipped .ts file lacks a text of the code, holds one the code no longer
# has, or leaves one untranslated: lupdate on a copy must change nothing.
set -euo pipefail

source_dir=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$source_dir"/translations/sumwick_*.ts "$copy"/
"$source_dir"/translations/update.sh -d "$copy"

status=0
for ts in "$source_dir"/translations/sumwick_*.ts; do
    name=$(basename "$ts")
    if ! diff -u "$ts" "$copy/$name"; then
        echo "$name is out of step with the code: run translations/update.sh" >&2
        status=1
    fi
    if grep -nE 'type="(unfinished|obsolete|vanished)"|<translation></translation>|<numerusform></numerusform>' "$ts"; then
        echo "$name has unfinished or obsolete entries" >&2
        status=1
    fi
done
exit $status
