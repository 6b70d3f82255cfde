# Sourced by every script: where things are, and how to build them.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${VANTREL_BUILD:-$root/build}

say() { printf '\n== %s\n' "$*"; }

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    [[ -f $build/$preset/build.ninja ]] ||
        cmake -S "$root" --preset "$preset" -B "$build/$preset" --log-level=WARNING >/dev/null
    cmake --build "$build/$preset" --target "${@:-all}" -- --quiet
}

# sources [FOLDER...]: the C++ files, by their paths from the root.
sources() {
    (($# > 0)) || set -- platform engine graphs ui app driver sim tests bench
    (cd "$root" && find "$@" -name '*.cpp' -o -name '*.h' | sort)
}
