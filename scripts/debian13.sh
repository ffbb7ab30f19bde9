#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# A Debian 13 (trixie) root, made with Debian's mmdebstrap and the packages that
# `scripts/setup.sh cross` installs, for building and testing Sumwick on Debian 13
# from a Debian 12 machine. It is made once into the cache and anew whenever the
# package lists change. Each command runs on a layer of its own over the root, thrown
# away afterwards, so that a package installed by one run is gone for the next, and
# two runs at once do not meet. Needs root.
#   scripts/debian13.sh                   makes the root if needed and prints its folder
#   scripts/debian13.sh COMMAND [ARG...]  runs the command inside, in the current folder,
#                                         with the checkout around it
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/qt-build.sh"

die()
{
    echo "debian13: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || die "making and entering the Debian 13 root needs root"
lists=$(cat "$here/packages.sh" "$here/setup.sh" | sha256sum)
home="$cache/debian13-${lists:0:12}"
root="$home/root"
# About 2 GB unpacked, and room for apt's downloads while it is made.
needed_mb=4000

make_root()
{
    command -v mmdebstrap >/dev/null || die "mmdebstrap is not installed: run scripts/setup.sh"
    local free_mb log="$home/mmdebstrap.log" started=$SECONDS
    mkdir -p "$cache"
    free_mb=$(df --output=avail -BM "$cache" | tail -n 1 | tr -dc 0-9)
    [ "$free_mb" -ge "$needed_mb" ] ||
        die "only $free_mb MB free in $cache; making the Debian 13 root needs $needed_mb MB"
    # Roots made from older package lists.
    find "$cache" -maxdepth 1 -name 'debian13-*' -exec rm -rf {} +
    rm -rf "$home"
    mkdir -p "$home"
    echo "making the Debian 13 root in $root; the log is $log" >&2
    # The hooks run this checkout's own set-up inside the new root, which picks the
    # names that Debian 13 has from the same lists as on the machine.
    if ! mmdebstrap --mode=root --variant=apt \
        --customize-hook='mkdir "$1/tmp/sumwick-setup"' \
        --customize-hook="copy-in $here/packages.sh $here/setup.sh /tmp/sumwick-setup" \
        --customize-hook='chroot "$1" bash /tmp/sumwick-setup/setup.sh cross' \
        --customize-hook='rm -r "$1/tmp/sumwick-setup"' \
        trixie "$root.new" \
        "deb http://deb.debian.org/debian trixie main" \
        "deb http://deb.debian.org/debian trixie-updates main" \
        "deb http://deb.debian.org/debian-security trixie-security main" >"$log" 2>&1; then
        rm -rf "$root.new"
        die "the Debian 13 root could not be made: $(grep -m1 -E '^(E|setup):' "$log" || tail -n 1 "$log") (the whole log is $log)"
    fi
    mv "$root.new" "$root"
    touch "$home/.complete"
    echo "Debian 13 root made in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
}

# Runs in new mount and process namespaces, as their first process: mounts the layer
# over the root and what a test needs from the machine, then runs the command
# inside. Every process the command left behind ends with the namespace.
enter()
{
    local root=$1 layer=$2 checkout=$3 git_dir=$4 folder=$5 cache=$6 merged
    shift 6
    merged=$layer/merged
    mkdir -p "$layer/upper" "$layer/work" "$merged"
    mount -t overlay overlay \
        -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$merged"
    mount -t proc proc "$merged/proc"
    mount --rbind /sys "$merged/sys"
    mount --rbind /dev "$merged/dev"
    # The machine's /tmp, where X servers claim their display numbers.
    mount --bind /tmp "$merged/tmp"
    # The machine's trusted authorities, as its way out to the npm registry may pass
    # through an authority of its own.
    if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
        touch "$merged/etc/ssl/certs/ca-certificates.crt"
        mount --bind -o ro /etc/ssl/certs/ca-certificates.crt "$merged/etc/ssl/certs/ca-certificates.crt"
    fi
    # The cache, so that what the root builds there (Qt for Windows and the browser)
    # outlives the layer.
    mkdir -p "$merged$cache"
    mount --bind "$cache" "$merged$cache"
    mount -t tmpfs tmpfs "$merged/run"
    mkdir -p "$merged$checkout"
    mount --bind "$checkout" "$merged$checkout"
    # A worktree's history lies outside it; the package's time stamp comes from there.
    if [ -n "$git_dir" ] && [ ! -d "$merged$git_dir" ]; then
        mkdir -p "$merged$git_dir"
        mount --bind "$git_dir" "$merged$git_dir"
    fi
    local name environment=(PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root
        LANG=C.UTF-8 SUMWICK_CACHE=$cache)
    for name in TERM CI QT_QPA_PLATFORM; do
        [ -z "${!name+set}" ] || environment+=("$name=${!name}")
    done
    chroot "$merged" /usr/bin/env -i "${environment[@]}" \
        bash -c 'cd "$1" && shift && "$@"' bash "$folder" "$@"
}

if [ ! -f "$home/.complete" ]; then
    mkdir -p "$cache"
    # One run makes the root; another one at the same time waits for it.
    exec 9>"$cache/debian13.lock"
    flock 9
    [ -f "$home/.complete" ] || make_root
    flock -u 9
fi
if [ $# -eq 0 ]; then
    echo "$root"
    exit 0
fi

checkout=$(git rev-parse --show-toplevel 2>/dev/null || pwd)
git_dir=$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
layer=$(mktemp -d "$home/run.XXXXXX")
trap 'rm -rf "$layer"' EXIT
unshare --mount --pid --fork --kill-child --propagation private \
    bash -c "$(declare -f enter); enter \"\$@\"" bash "$root" "$layer" "$checkout" "$git_dir" "$PWD" "$cache" "$@"
