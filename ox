#!/usr/bin/env bash
# Builds, runs, tests and measures Corbello on Debian 12, installing the packages that it lacks.
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")
build=${OX_BUILD_DIR:-$root/build}
test_launcher=()
# The sanitizers of GCC 12 cannot place their shadow memory under the address randomisation of newer kernels.
sanitizer_launcher=(setarch --addr-no-randomize)

build_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev libgl-dev
    libyaml-dev libsqlite3-dev libsodium-dev libdeflate-dev zlib1g-dev libpugixml-dev libpcre2-dev
    libgraphicsmagick++1-dev libturbojpeg0-dev libopenjp2-7-dev
    libisofs-dev libburn-dev genisoimage
    libhunspell-dev hunspell-en-us
)
design_packages=(qt6-qpa-plugins fonts-dejavu-core)
test_packages=(
    libgtest-dev libgmock-dev clang-format
    mono-devel mono-xbuild nunit-console libnunit-framework2.6.3-cil
    libjpeg-turbo-progs pngcheck poppler-utils libopenjp2-tools libimage-exiftool-perl libtiff-tools gifsicle
    xorriso 7zip udftools strace hunspell e2fsprogs
    xvfb xauth xdotool
)
bench_packages=(python3 time make xvfb xauth xdotool rsync graphicsmagick libjpeg-turbo-progs xorriso hunspell 7zip)

usage() {
    cat <<'TEXT'
usage: ./ox COMMAND

  run PROJECT [OPTION]...   run a project
  design [PROJECT]          open the designer
  build                     build into build/bin
  test [CTEST OPTION]...    run the tests, for example: ./ox test -R Copy
  sanitize address|thread   run the tests under ASan and UBSan, or those that stop a run under TSan
  fuzz NAME [SECONDS]       fuzz a parser for a minute, or that long; the names are the folders of Tests/Fuzz/Inputs
  bench [NAME]...           run the benchmarks, or those named
  docs                      write Docs/Actions.md from the catalogue
  format [--check]          format the sources, or only check them
TEXT
}

usage_error() {
    usage >&2
    exit 2
}

install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Whether mcs has been installed since the build folder was configured without it, so that the MSBuild logger, which
# only mcs builds, is still missing.
mcs_has_come() {
    command -v mcs >/dev/null && grep -q '^OX_CSHARP_COMPILER:FILEPATH=.*NOTFOUND' "$build/CMakeCache.txt" 2>/dev/null
}

# Builds with the given CMake options. It reports on standard error, which leaves the output to the command.
build() {
    install_packages "${build_packages[@]}"
    if (($#)) || [[ ! -f $build/build.ninja ]] || mcs_has_come; then
        cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "$@" >&2
    fi
    cmake --build "$build" --parallel "$(nproc)" >&2
}

# Builds the tests with the given CMake options.
build_tests() {
    install_packages "${build_packages[@]}" "${design_packages[@]}" "${test_packages[@]}"
    build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR="${OX_WARNINGS_AS_ERRORS:-OFF}" "$@"
}

run_tests() {
    "${test_launcher[@]}" ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

sanitize() {
    local sanitizers selection=()
    case ${1:-} in
    address) sanitizers=address,undefined ;;
    thread)
        # The trees of thousands of levels test depth, not threads, and take minutes under the sanitizer.
        sanitizers=thread selection=(-R 'Stop|Interrupt|CopyQueue|CopyMove|CopyTools|XCopy|Robocopy|Directories' -E 'AnyDepth')
        export TSAN_OPTIONS="suppressions=$root/Tests/ThreadSanitizer.supp ${TSAN_OPTIONS:-}"
        ;;
    *) usage_error ;;
    esac
    build=$build-$1
    shift
    build_tests -DOX_SANITIZERS="$sanitizers"
    test_launcher=("${sanitizer_launcher[@]}")
    run_tests "${selection[@]}" "$@"
}

# What the fuzzer learns stays in the build folder for the next run, and so does an input that finds a fault.
fuzz() {
    local name=${1:-} seconds=${2:-60}
    local inputs=$root/Tests/Fuzz/Inputs/$name
    [[ -n $name && -d $inputs ]] || usage_error
    build=$(readlink -m "$build-address")
    install_packages libfuzzer-14-dev
    build_tests -DOX_SANITIZERS=address,undefined
    cmake --build "$build" --target Fuzzer >&2

    local results=$build/fuzz/$name
    mkdir -p "$results"/{corpus,work}
    cd "$results/work"
    OX_FUZZ_TARGET=$name CORBELLO_HOME=$PWD exec "${sanitizer_launcher[@]}" "$build/tests/Fuzzer" \
        -max_total_time="$seconds" -timeout=20 -len_control=0 -artifact_prefix="$results/" "$results/corpus" "$inputs"
}

format() {
    local mode=(-i)
    [[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
    install_packages clang-format
    find "$root"/{Src,Tests,Benchmarks} \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -P "$(nproc)" -n 50 clang-format "${mode[@]}"
}

command=${1:-}
shift || true
case $command in
build) build "$@" ;;
run)
    build
    exec "$build/bin/corbello" run "$@"
    ;;
design)
    install_packages "${design_packages[@]}"
    build
    exec "$build/bin/corbello-designer" "$@"
    ;;
test)
    build_tests
    run_tests "$@"
    ;;
sanitize) sanitize "$@" ;;
fuzz) fuzz "$@" ;;
bench)
    install_packages "${design_packages[@]}" "${bench_packages[@]}"
    build
    exec python3 "$root/Benchmarks/run.py" "$build" "$@"
    ;;
docs)
    build_tests
    OX_WRITE_DOCS=1 run_tests -R ActionReference
    ;;
format) format "$@" ;;
-h | --help) usage ;;
*) usage_error ;;
esac
