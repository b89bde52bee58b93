# Sourced by ./play and ./check, from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() elevate=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || elevate=(sudo)
    echo "Installing: ${missing[*]}"
    "${elevate[@]}" apt-get update
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds the named targets, or everything, optimised, into build/. The first build shows its progress; later ones
# print only what the compiler says, so that a start with nothing to build is a silent one.
build() {
    if [[ ! -f build/build.ninja ]]; then
        cmake --preset release
        cmake --build build ${1:+--target "$@"}
        return
    fi
    cmake --build build ${1:+--target "$@"} -- --quiet
}
