# What ./play and ./check share. Source it from the root of the tree.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job a core, as far as memory allows: a compiler can take over a gigabyte.
job_count() {
    local cores by_memory
    cores=$(nproc)
    by_memory=$(awk '/MemTotal/ { print int($2 / 1500000) + 1 }' /proc/meminfo)
    echo $((cores < by_memory ? cores : by_memory))
}

# build PRESET WARNINGS_AS_ERRORS [TARGET...]
build() {
    local preset=$1 werror=$2
    shift 2
    cmake --preset "$preset" -DHALVEK_WERROR="$werror" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}"
}
