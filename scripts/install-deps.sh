#!/usr/bin/env bash
# Installs the Debian packages the project needs, with apt (Debian 12 or a derivative).
#   install-deps.sh run         what the game needs to build and run (`make run`)
#   install-deps.sh [all]       that and what the tests, benchmarks and CI tools need (`make test`)
#   install-deps.sh --check SET exits 0 when every package of SET (run, test or all) is installed,
#                               1 otherwise; installs nothing
# Safe to run again: it does nothing when everything is present.
set -euo pipefail

# The compiler and build tools, the libraries the game links, its fonts (Nanum for the editor's
# Korean texts) and the certificates of the https game server.
run_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libcairo2-dev fonts-dejavu-core fonts-nanum
  nlohmann-json3-dev zlib1g-dev libssl-dev libcurl4-openssl-dev libsqlite3-dev libfmt-dev
  libcpp-httplib-dev ca-certificates
)
# The test and benchmark libraries, clang for the sanitizer build and the fuzz targets, clang-format
# for the format check, valgrind for the frame-cost script.
test_packages=(
  git clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
)

usage() {
  echo "usage: $0 [run|all] | --check run|test|all" >&2
  exit 2
}

packages_of() {
  case "$1" in
    run) echo "${run_packages[@]}" ;;
    test) echo "${test_packages[@]}" ;;
    all) echo "${run_packages[@]}" "${test_packages[@]}" ;;
    *) usage ;;
  esac
}

missing_of() {
  local p
  for p in $(packages_of "$1"); do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

if [ "${1:-}" = "--check" ]; then
  [ $# -eq 2 ] || usage
  case "$2" in run | test | all) ;; *) usage ;; esac
  [ -z "$(missing_of "$2")" ]
  exit
fi
[ $# -le 1 ] || usage
set_name="${1:-all}"
[ "$set_name" = run ] || [ "$set_name" = all ] || usage

mapfile -t missing < <(missing_of "$set_name")
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if ! command -v apt-get >/dev/null; then
  echo "missing packages: ${missing[*]}" >&2
  echo "this script installs them with apt (Debian 12 or a derivative); install them another way" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
