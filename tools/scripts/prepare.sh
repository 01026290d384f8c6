# Shared by ./play and ./check: installs what is missing, and builds. Sourced, with $root set to the repository.

install_packages() {
    local wanted missing as_root=()
    wanted=$(grep -v '^#' "$root/packages.txt" | sort)
    if ! command -v apt-get >/dev/null; then
        # Said until the first build has been set up; after that they are evidently there.
        [ -f "$root/build/release/build.ninja" ] ||
            echo "This system has no apt. Install its equivalents of these Debian packages:" $wanted >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort))
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing; install them as root:" $missing >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing:" $missing >&2
    "${as_root[@]}" apt-get update -q >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1 jobs
    shift
    # A compiler can take a gigabyte. MATCH3_JOBS caps the jobs on a machine shared with other builds.
    jobs=${MATCH3_JOBS:-$(awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1000000); print fit < 1 ? 1 : fit < cores ? fit : cores }' /proc/meminfo)}
    [ -f "$root/build/$preset/build.ninja" ] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING >&2)
    ninja -C "$root/build/$preset" -j "$jobs" "$@" >&2
}
