# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Builds the Debian package from a build tree's CPack configuration. Source this
# file; build_deb CPACK_CONFIG DIR writes the package into DIR and sets deb to its
# path, or prints cpack's log and fails.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/ready.sh"

build_deb()
{
    local config=$1 dir=$2 debs
    if ! cpack -G DEB --config "$config" -B "$dir" >"$dir/cpack.log" 2>&1; then
        cat "$dir/cpack.log" >&2
        fail "cpack failed"
    fi
    debs=("$dir"/sumwick_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "cpack made no single sumwick_*.deb"
    fi
    deb=${debs[0]}
}
