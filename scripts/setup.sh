# Sourced by the other scripts: makes sure the Debian packages the build needs are installed.
VYR_PACKAGES=(cmake ninja-build g++ pkg-config zlib1g-dev libssl-dev libpugixml-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core xvfb xauth)

vyr_missing_packages() {
  local missing=()
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]:-}"
}

vyr_install_packages() {
  local missing
  missing=$(vyr_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: $missing"
    apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "Missing packages: $missing"
    echo "Install them with:  sudo apt-get update && sudo apt-get install -y $missing"
    exit 1
  fi
}

vyr_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }
